/*
 * Holds the text helpers that the PIX code shares: cleaning names and numbers, checking documents,
 * making identifiers and bringing response bodies to UTF-8. The functions keep no state between
 * calls. The document checks expect bare digits, so formatted input has to go through SoDigitos
 * first.
 */
#include "payments/pix/texto.h"

#include "platform/values/ansi.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <QUuid>

namespace karvo::pix {

QString SemAcentos(const QString& texto)
{
    // Decomposition splits ã into a plain a and a combining tilde; the loop drops the tilde and
    // keeps the letter.
    QString decomposto = texto.normalized(QString::NormalizationForm_D);
    QString out;
    out.reserve(decomposto.size());
    for (QChar c : decomposto) {
        if (c.category() != QChar::Mark_NonSpacing)
            out += c;
    }
    return out.normalized(QString::NormalizationForm_C);
}

QString SoDigitos(const QString& texto)
{
    QString out;
    for (QChar c : texto) {
        // Compares with ASCII digits only, so digits of other scripts are dropped too.
        if (c >= u'0' && c <= u'9')
            out += c;
    }
    return out;
}

namespace {

// Check digit of modulus 11 over the digits with the given weights.
int DigitoModulo11(const QString& digitos, const int* pesos, int n)
{
    int soma = 0;
    for (int i = 0; i < n; ++i)
        soma += (digitos[i].unicode() - u'0') * pesos[i];
    // For 111444777 with weights 10 to 2 the sum is 162, the remainder 8 and the digit 3.
    // Remainders 0 and 1 would give 11 and 10, so they become 0.
    int resto = soma % 11;
    return resto < 2 ? 0 : 11 - resto;
}

bool SoNumeros(const QString& s, int tamanho)
{
    return s.size() == tamanho && std::all_of(s.begin(), s.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

} // namespace

bool CPFValido(const QString& d)
{
    // Must come first, because the tests below index fixed positions.
    if (!SoNumeros(d, 11))
        return false;
    static const int p1[] = {10, 9, 8, 7, 6, 5, 4, 3, 2};
    static const int p2[] = {11, 10, 9, 8, 7, 6, 5, 4, 3, 2};
    return DigitoModulo11(d, p1, 9) == d[9].unicode() - u'0' && DigitoModulo11(d, p2, 10) == d[10].unicode() - u'0';
}

bool CNPJValido(const QString& d)
{
    if (!SoNumeros(d, 14))
        return false;
    static const int p1[] = {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    static const int p2[] = {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    return DigitoModulo11(d, p1, 12) == d[12].unicode() - u'0' && DigitoModulo11(d, p2, 13) == d[13].unicode() - u'0';
}

bool EmailValido(const QString& texto)
{
    static const QRegularExpression re(QStringLiteral(
        R"(^[A-Za-z0-9.!#$%&'*+/=?^_`{|}~-]+@[A-Za-z0-9](?:[A-Za-z0-9-]*[A-Za-z0-9])?(?:\.[A-Za-z0-9](?:[A-Za-z0-9-]*[A-Za-z0-9])?)+$)"));
    return re.match(texto).hasMatch();
}

QString NovoGUID()
{
    return QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
}

QString NovoTxId()
{
    return QUuid::createUuid().toString(QUuid::Id128);
}

std::string CorpoComoUtf8(const QByteArray& corpo)
{
    // Stateless makes a sequence cut off at the end count as an error instead of being held for a
    // next call.
    QStringDecoder utf8Decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // Storing into a QString forces the decoding, which must happen before hasError is asked.
    QString texto = utf8Decoder.decode(corpo);
    if (!utf8Decoder.hasError())
        return corpo.toStdString();
    return DeWindows1252(corpo).toStdString();
}

} // namespace karvo::pix
