/*
 * Turns digit strings into check digits: the recipes weigh the digits, take a remainder and map it
 * to text, each with its own treatment of remainders that give no plain digit. Most stand alone,
 * but ChaveAsbace chains two of them and the second may alter the first one's digit. DataJuliano
 * works on a date instead and returns a number.
 */
#include "payments/banks/regra.h"

#include "payments/boleto/erro.h"

namespace karvo::cobranca {

QString M10(const QString& t)
{
    return Modulo10(t);
}

QString M11(const QString& t)
{
    return Modulo11(t, 9, false);
}

QString ReceitaP(const QString& t)
{
    // The result is used as the remainder itself, so 4 gives 7; 1 would give 10, which is written
    // as P.
    int r = Modulo11(t, 7, true).toInt();
    if (r == 1)
        return QStringLiteral("P");
    return QString::number(r == 0 ? 0 : 11 - r);
}

QString Modulo11Safra(const QString& t)
{
    int r = Modulo11(t, 9, true).toInt();
    return QString::number(r == 0 ? 1 : r == 1 ? 0 : 11 - r);
}

QString Modulo10Rural(const QString& t)
{
    // The first character weighs 0, and characters past the 21st add nothing.
    static const int kPesos[] = {0, 1, 9, 7, 3, 1, 9, 7, 3, 1, 9, 7, 3, 1, 9, 7, 3, 1, 9, 7, 3};
    int soma = 0;
    for (qsizetype i = 0; i < t.size(); ++i)
        soma += ValorDigito(t[i]) * (i < 21 ? kPesos[i] : 0);
    int d = soma % 10;
    return QString::number(d == 0 ? 0 : 10 - d);
}

QString Modulo10Asbace(const QString& t)
{
    int soma = 0;
    int peso = 2;
    for (qsizetype i = t.size() - 1; i >= 0; --i) {
        int p = ValorDigito(t[i]) * peso;
        // Subtracting 9 equals adding the product's two digits: 7 * 2 = 14 counts as 5.
        soma += p > 9 ? p - 9 : p;
        peso = peso == 2 ? 1 : 2;
    }
    return QString::number(soma % 10 == 0 ? 0 : 10 - soma % 10);
}

QString Modulo11Asbace(const QString& k, QString& d1)
{
    // A remainder of 1 has no digit: the first digit goes up by one and the sum is taken again.
    for (;;) {
        int r = Modulo11(k + d1, 7, true).toInt();
        if (r != 1)
            return QString::number(r == 0 ? 0 : 11 - r);
        d1 = QString::number((d1.toInt() + 1) % 10);
    }
}

QString ChaveAsbace(const QString& k)
{
    QString d1 = Modulo10Asbace(k);
    // d1 goes by reference and may change here, so the two digits are joined only afterwards.
    QString d2 = Modulo11Asbace(k, d1);
    return d1 + d2;
}

QString CalcularDVSicoob(const QString& t)
{
    static const int kPesos[] = {3, 1, 9, 7};
    int soma = 0;
    for (qsizetype i = 0; i < t.size(); ++i)
        soma += ValorDigito(t[i]) * kPesos[i % 4];
    int r = soma % 11;
    return QString::number(r <= 1 ? 0 : 11 - r);
}

int DataJuliano(const QDate& data)
{
    // Day 75 of 2021 gives 751; the leading zero of a four-digit field is left to the caller.
    return data.isValid() ? data.dayOfYear() * 10 + data.year() % 10 : 0;
}

} // namespace karvo::cobranca
