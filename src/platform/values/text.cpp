/*
 * Offers 1-based text functions over QString's 0-based ones, counting UTF-16 units.
 */
#include "platform/values/text.h"

namespace karvo {
namespace {

bool ehBranco(QChar c)
{
    return c.unicode() <= 32;
}

} // namespace

qsizetype Length(const QString& texto)
{
    return texto.size();
}

QString Copy(const QString& texto, qsizetype inicio, qsizetype quantidade)
{
    // A start below 1 moves to 1 without shortening the count, so Copy("abc", 0, 2) gives "ab".
    if (inicio < 1)
        inicio = 1;
    if (quantidade <= 0 || inicio > texto.size())
        return {};
    return texto.mid(inicio - 1, quantidade);
}

qsizetype Pos(const QString& procurado, const QString& texto)
{
    // indexOf finds an empty text at 0, which would come out as position 1. For an absent text its
    // -1 becomes 0.
    if (procurado.isEmpty())
        return 0;
    return texto.indexOf(procurado) + 1;
}

QString UpperCase(const QString& texto)
{
    return texto.toUpper();
}

QString LowerCase(const QString& texto)
{
    return texto.toLower();
}

QString TrimLeft(const QString& texto)
{
    qsizetype i = 0;
    while (i < texto.size() && ehBranco(texto[i]))
        ++i;
    return texto.mid(i);
}

QString TrimRight(const QString& texto)
{
    qsizetype n = texto.size();
    while (n > 0 && ehBranco(texto[n - 1]))
        --n;
    return texto.left(n);
}

QString Trim(const QString& texto)
{
    return TrimLeft(TrimRight(texto));
}

} // namespace karvo
