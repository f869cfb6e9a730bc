/*
 * Writes and reads fixed-width records by one-based, inclusive positions. The writer builds the
 * text from left to right: each field method brings its value to the field's width and passes it
 * to poe, which has confere check the position before appending. texto() then hands out the record
 * only when it is full. The reader cuts fields out of a line and converts them, and its failures
 * go through recusa, which adds the record number and the positions. Layout mistakes raise
 * std::logic_error, while unusable data raises ErroCobranca on writing and EConvertError on
 * reading.
 */
#include "payments/cnab/registro.h"

#include "payments/boleto/digitos.h"
#include "payments/boleto/erro.h"

#include <stdexcept>

namespace karvo::cobranca {

RegistroEscrito::RegistroEscrito(int tamanho, QString contexto)
    : tamanho_(tamanho)
    , contexto_(std::move(contexto))
{
    texto_.reserve(tamanho);
}

// After 38 characters the next field must start at 39, and a field 39-46 must bring exactly 8
// characters.
void RegistroEscrito::confere(int inicio, int fim, qsizetype largura) const
{
    // A layout that skips, overlaps or mis-sizes a field is a fault of the table, not of the data.
    if (inicio != texto_.size() + 1 || fim < inicio || fim > tamanho_ || largura != fim - inicio + 1)
        throw std::logic_error(QStringLiteral("campo %1-%2 de largura %3 mal posicionado após a posição %4")
                                   .arg(inicio)
                                   .arg(fim)
                                   .arg(largura)
                                   .arg(texto_.size())
                                   .toStdString());
}

// The check comes before the append, so a refused field leaves the text unchanged.
RegistroEscrito& RegistroEscrito::poe(int inicio, int fim, const QString& campo)
{
    confere(inicio, fim, campo.size());
    texto_ += campo;
    return *this;
}

// Does no padding or cutting: the text must already have the width of the field.
RegistroEscrito& RegistroEscrito::fixo(int inicio, int fim, const QString& texto)
{
    return poe(inicio, fim, texto);
}

RegistroEscrito& RegistroEscrito::num(int inicio, int fim, const QString& texto)
{
    return poe(inicio, fim, Formatar(texto, fim - inicio + 1, false, u'0'));
}

RegistroEscrito& RegistroEscrito::alfa(int inicio, int fim, const QString& texto)
{
    return poe(inicio, fim, Formatar(texto, fim - inicio + 1, true, u' '));
}

RegistroEscrito& RegistroEscrito::brancos(int inicio, int fim)
{
    return poe(inicio, fim, QString(fim - inicio + 1, u' '));
}

RegistroEscrito& RegistroEscrito::zeros(int inicio, int fim)
{
    return poe(inicio, fim, QString(fim - inicio + 1, u'0'));
}

// Writes the amount in cents, without a separator and filled with zeros on the left: 1,234.56 in
// 13 positions becomes 0000000123456. A negative or too large amount raises, because a cut one
// would be a different amount.
RegistroEscrito& RegistroEscrito::valor(int inicio, int fim, Money valor)
{
    const int largura = fim - inicio + 1;
    const std::int64_t centavos = valor.cents();
    std::int64_t limite = 1;
    // limite becomes the first value that needs one digit too many, 10^13 for 13 positions. It
    // stops at 10^18, since two more factors of ten would overflow 64 bits.
    for (int i = 0; i < largura && limite < 1'000'000'000'000'000'000; ++i)
        limite *= 10;
    if (centavos < 0 || centavos >= limite)
        throw ErroCobranca(QStringLiteral("Valor %1 não cabe nas posições %2-%3 do arquivo - %4")
                               .arg(QString::fromStdString(valor.toBr()))
                               .arg(inicio)
                               .arg(fim)
                               .arg(contexto_));
    return poe(inicio, fim, QStringLiteral("%1").arg(centavos, largura, 10, QChar(u'0')));
}

// A width of 6 gives a two-digit year and other widths a four-digit one: 5 March 2024 is 050324 or
// 05032024. A blank date raises, so callers with an optional date must write the filler
// themselves.
RegistroEscrito& RegistroEscrito::data(int inicio, int fim, const QDate& data)
{
    if (!data.isValid())
        throw ErroCobranca(
            QStringLiteral("Data em branco nas posições %1-%2 do arquivo - %3").arg(inicio).arg(fim).arg(contexto_));
    return poe(inicio, fim, data.toString(fim - inicio + 1 == 6 ? u"ddMMyy" : u"ddMMyyyy"));
}

// A zero date is turned into a null QDate so that the other overload refuses it with its usual
// message.
RegistroEscrito& RegistroEscrito::data(int inicio, int fim, TDateTime data)
{
    return this->data(inicio, fim, data.IsZero() ? QDate() : data.ToQDate());
}

// Unlike a date, an invalid time does not raise and is written as 000000.
RegistroEscrito& RegistroEscrito::hora(int inicio, int fim, const QTime& hora)
{
    return poe(inicio, fim, (hora.isValid() ? hora : QTime(0, 0)).toString(u"HHmmss"));
}

QString RegistroEscrito::texto() const
{
    if (texto_.size() != tamanho_)
        throw std::logic_error(
            QStringLiteral("registro incompleto: %1 de %2 posições").arg(texto_.size()).arg(tamanho_).toStdString());
    return texto_;
}

// Accepts leading blanks, one sign and then digits up to the end, so a trailing blank makes it
// fail. valor is assigned only on success.
bool LeInteiro(QStringView t, std::int64_t& valor)
{
    qsizetype i = 0;
    while (i < t.size() && t[i] == u' ')
        ++i;
    bool negativo = false;
    if (i < t.size() && (t[i] == u'-' || t[i] == u'+'))
        negativo = t[i++] == u'-';
    // Refuses a field without digits. The limit of 18 digits, leading zeros included, keeps the
    // sum below within 64 bits.
    if (i == t.size() || t.size() - i > 18)
        return false;
    std::int64_t v = 0;
    for (; i < t.size(); ++i) {
        if (t[i] < u'0' || t[i] > u'9')
            return false;
        v = v * 10 + (t[i].unicode() - u'0');
    }
    valor = negativo ? -v : v;
    return true;
}

RegistroLido::RegistroLido(const QString& linha, int numeroLinha)
    : linha_(linha)
    , numero_(numeroLinha)
{
}

void RegistroLido::recusa(const QString& molde, int inicio, int fim) const
{
    throw EConvertError(QStringLiteral("%1 (registro %2, posições %3-%4)")
                            .arg(molde.arg(texto(inicio, fim)))
                            .arg(numero_)
                            .arg(inicio)
                            .arg(fim));
}

// Positions 4-17 become mid(3, 14). Past the end of the line the result is shorter than asked or
// empty, without an error.
QString RegistroLido::texto(int inicio, int fim) const
{
    return linha_.mid(inicio - 1, fim - inicio + 1);
}

// apara removes blanks at the end, which LeInteiro does not accept. A blank field raises with or
// without it.
std::int64_t RegistroLido::inteiro(int inicio, int fim, bool apara) const
{
    std::int64_t v = 0;
    const QString t = texto(inicio, fim);
    if (!LeInteiro(apara ? t.trimmed() : t, v))
        recusa(QStringLiteral("'%1' não é um valor inteiro válido"), inicio, fim);
    return v;
}

// The digits are cents, the reverse of RegistroEscrito::valor: 0000000123456 is read as 1,234.56.
Money RegistroLido::valor(int inicio, int fim, bool apara) const
{
    std::int64_t v = 0;
    const QString t = texto(inicio, fim);
    if (!LeInteiro(apara ? t.trimmed() : t, v))
        recusa(QStringLiteral("'%1' não é um valor inteiro válido"), inicio, fim);
    return Money::fromCents(v);
}

// Reads day, month and year in that order, the year being whatever follows the fourth character.
// With zeroEhVazio, a field of blanks or zeros gives a null date; without it, such a field raises.
QDate RegistroLido::data(int inicio, int fim, bool seculo, bool zeroEhVazio) const
{
    const QString t = texto(inicio, fim);
    if (zeroEhVazio && (t.trimmed().isEmpty() || t.count(u'0') == t.size()))
        return {};
    const int largura = fim - inicio + 1;
    std::int64_t d = 0, m = 0, a = 0;
    // The size test catches a line that ends inside the field, which could otherwise pass with a
    // shortened year.
    if (t.size() != largura || !LeInteiro(QStringView(t).mid(0, 2), d) || !LeInteiro(QStringView(t).mid(2, 2), m)
        || !LeInteiro(QStringView(t).mid(4), a))
        recusa(QStringLiteral("'%1' não é uma data válida"), inicio, fim);
    // Two-digit years turn at 70: 69 becomes 2069 and 70 becomes 1970.
    if (seculo)
        a += a > 69 ? 1900 : 2000;
    QDate data(static_cast<int>(a), static_cast<int>(m), static_cast<int>(d));
    // QDate accepts years before 1, so the year needs its own test.
    if (!data.isValid() || d < 1 || m < 1 || a < 1)
        recusa(QStringLiteral("'%1' não é uma data válida"), inicio, fim);
    return data;
}

QDate RegistroLido::data6(int inicio, int fim, bool zeroEhVazio) const
{
    return data(inicio, fim, true, zeroEhVazio);
}

QDate RegistroLido::data8(int inicio, int fim, bool zeroEhVazio) const
{
    return data(inicio, fim, false, zeroEhVazio);
}

} // namespace karvo::cobranca
