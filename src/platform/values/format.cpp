/*
 * Formats numbers by a text mask and reads typed numbers back. Formatting runs through formata,
 * which splits the mask into sections, picks one by sign and by whether the rounded value is zero,
 * has analisa parse it into a Secao, and lets aplica lay out the digits. Values arrive there as
 * Decimal, so doubles and Money share one path. Reading goes the other way: normaliza settles
 * which separator is the decimal one, then the C parser converts. Output uses a comma for decimals
 * and a point for thousands.
 */
#include "platform/values/format.h"

#include "platform/values/decimal.h"
#include "platform/values/errors.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace karvo {
namespace {

using decimal::Decimal;

// One section of a numeric mask, parsed.
struct Secao {
    QString prefixo, sufixo; // literal text before the first and after the last placeholder
    // A literal entry is stored with a leading "L", which keeps a quoted "0" distinct from a
    // placeholder.
    QList<QString> inteiros; // integer part: "0", "#" or literal text, left to right
    QList<QString> fracao;   // fraction part, the same
    bool temPonto = false;
    bool milhar = false;
    // For "#,##0.0#" this is 1, with casas 2 and minimoCasas 1.
    int minimoInteiros = 0; // placeholders from the first '0' to the point
    int casas = 0;          // fraction placeholders
    int minimoCasas = 0;    // up to the last '0' of the fraction
    bool cientifico = false;
    bool expoenteComSinal = false; // "E+" shows '+', "E-" only '-'
    int digitosExpoente = 0;
    QChar letraExpoente;
};

QList<QString> divideSecoes(const QString& mascara)
{
    QList<QString> secoes;
    QString atual;
    QChar aspa;
    for (QChar c : mascara) {
        // A semicolon inside quotes does not split. The quotes stay in the section because analisa
        // still needs them.
        if (!aspa.isNull()) {
            if (c == aspa)
                aspa = QChar();
            atual += c;
        } else if (c == u'"' || c == u'\'') {
            aspa = c;
            atual += c;
        } else if (c == u';') {
            secoes.append(atual);
            atual.clear();
        } else {
            atual += c;
        }
    }
    // Appended even when empty, so there is at least one section and formata can take secoes[0].
    secoes.append(atual);
    return secoes;
}

Secao analisa(const QString& texto)
{
    Secao s;
    // Tokens: placeholders, '.', ',', exponent, literal runs.
    struct Token {
        enum Tipo { Digito, Ponto, Literal } tipo;
        QString texto;
    };
    QList<Token> tokens;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        QChar c = texto[i];
        if (c == u'"' || c == u'\'') {
            qsizetype fim = texto.indexOf(c, i + 1);
            if (fim < 0)
                fim = texto.size();
            tokens.append(Token{Token::Literal, texto.mid(i + 1, fim - i - 1)});
            i = fim;
        } else if (c == u'0' || c == u'#') {
            tokens.append(Token{Token::Digito, QString(c)});
        } else if (c == u'.') {
            // Points after the first are ignored.
            if (s.temPonto)
                continue;
            s.temPonto = true;
            tokens.append(Token{Token::Ponto, {}});
        } else if (c == u',') {
            // The position of the comma does not matter: one anywhere before the exponent turns
            // grouping on.
            s.milhar = true;
        } else if ((c == u'E' || c == u'e') && i + 1 < texto.size() && (texto[i + 1] == u'+' || texto[i + 1] == u'-')) {
            s.cientifico = true;
            s.letraExpoente = c;
            s.expoenteComSinal = texto[i + 1] == u'+';
            i += 2;
            while (i < texto.size() && texto[i] == u'0') {
                ++s.digitosExpoente;
                ++i;
            }
            // Everything after the exponent zeros is suffix text.
            s.sufixo += texto.mid(i);
            break;
        } else {
            tokens.append(Token{Token::Literal, QString(c)});
        }
    }
    qsizetype primeiro = -1, ultimo = -1;
    for (qsizetype i = 0; i < tokens.size(); ++i)
        if (tokens[i].tipo != Token::Literal) {
            if (primeiro < 0)
                primeiro = i;
            ultimo = i;
        }
    // With no placeholder and no point the section is fixed text, which aplica prints without the
    // number.
    if (primeiro < 0) {
        for (const auto& t : tokens)
            s.prefixo += t.texto;
        return s;
    }
    for (qsizetype i = 0; i < primeiro; ++i)
        s.prefixo += tokens[i].texto;
    QString sufixoLiteral;
    for (qsizetype i = ultimo + 1; i < tokens.size(); ++i)
        sufixoLiteral += tokens[i].texto;
    // Literals between the last placeholder and the exponent go ahead of the text that followed
    // the exponent.
    s.sufixo = sufixoLiteral + s.sufixo;
    bool depois = false;
    for (qsizetype i = primeiro; i <= ultimo; ++i) {
        const Token& t = tokens[i];
        if (t.tipo == Token::Ponto) {
            depois = true;
            continue;
        }
        (depois ? s.fracao : s.inteiros).append(t.tipo == Token::Digito ? t.texto : QStringLiteral("L") + t.texto);
    }
    // From the first '0' onward a '#' forces a digit too, so "0##" asks for at least three.
    bool achouZero = false;
    for (const QString& t : s.inteiros) {
        if (t == u"0")
            achouZero = true;
        if (achouZero && (t == u"0" || t == u"#"))
            ++s.minimoInteiros;
    }
    for (qsizetype i = 0; i < s.fracao.size(); ++i) {
        if (s.fracao[i] == u"0" || s.fracao[i] == u"#") {
            ++s.casas;
            // Overwritten at each '0', so the last one decides: "0.0#0#" has 4 places, of which 3
            // are always shown.
            if (s.fracao[i] == u"0")
                s.minimoCasas = s.casas;
        }
    }
    return s;
}

QString agrupa(const QString& digitos)
{
    QString r;
    qsizetype n = digitos.size();
    for (qsizetype i = 0; i < n; ++i) {
        // A point goes in where a multiple of three digits remains: "1234567" gives "1.234.567".
        // The i > 0 test prevents a leading point.
        if (i > 0 && (n - i) % 3 == 0)
            r += u'.';
        r += digitos[i];
    }
    return r;
}

// Places the integer digits in the integer part of the mask, right to left.
QString parteInteira(const Secao& s, QString digitos)
{
    // A zero integer part shows nothing unless the mask asks for it: 0.5 is ",5" under "#.##" and
    // "0,5" under "0.##".
    if (digitos == u"0")
        digitos.clear();
    while (digitos.size() < s.minimoInteiros)
        digitos.prepend(u'0');
    bool literais = false;
    for (const QString& t : s.inteiros)
        literais = literais || t.startsWith(u'L');
    // Without literals the digits need no placing. Grouping applies only here, not to masks with
    // text among the digits.
    if (!literais)
        return s.milhar ? agrupa(digitos) : digitos;
    QString r;
    qsizetype resta = digitos.size();
    qsizetype marcadores = 0;
    for (const QString& t : s.inteiros)
        marcadores += t.startsWith(u'L') ? 0 : 1;
    // Mask "00-00" with 12345 places 5 and 4, then the hyphen, then 3, and the leftmost
    // placeholder takes "12", giving "123-45". No digit is lost when the number is longer than the
    // mask.
    for (qsizetype i = s.inteiros.size(); i-- > 0;) {
        const QString& t = s.inteiros[i];
        if (t.startsWith(u'L')) {
            r.prepend(t.mid(1));
            continue;
        }
        --marcadores;
        if (marcadores == 0) {
            r.prepend(digitos.left(resta)); // the leftmost placeholder takes every digit left
            resta = 0;
        } else if (resta > 0) {
            r.prepend(digitos[--resta]);
        }
    }
    return r;
}

QString parteFracionaria(const Secao& s, QString digitos)
{
    // Optional zeros are trimmed: under "0.##", 2.50 keeps "5" and 2.00 keeps nothing, which also
    // drops the comma below.
    while (digitos.size() > s.minimoCasas && digitos.endsWith(u'0'))
        digitos.chop(1);
    if (digitos.isEmpty())
        return {};
    QString r = QStringLiteral(",");
    qsizetype usados = 0;
    for (const QString& t : s.fracao) {
        if (t.startsWith(u'L')) {
            // Text among the fraction digits appears only while digits remain to follow it.
            if (usados < digitos.size())
                r += t.mid(1);
        } else if (usados < digitos.size()) {
            r += digitos[usados++];
        }
    }
    return r;
}

QString aplica(const Secao& s, const Decimal& valor)
{
    if (s.inteiros.isEmpty() && s.fracao.isEmpty() && !s.temPonto)
        return s.prefixo + s.sufixo;
    if (s.cientifico) {
        // Mantissa with as many integer digits as the mask has before the point (at least one).
        int inteiros = std::max<int>(1, static_cast<int>(s.inteiros.size()));
        Decimal m = valor;
        int exp = 0;
        if (!m.zero()) {
            int tamanho = static_cast<int>(m.digitos.size()) + m.expoente; // digits before the point
            // Shifts the point so that the mantissa has the wanted integer digits. For 12345 under
            // "0.00E+00" the length is 5, exp is 4, the mantissa rounds to 1.23 and the result is
            // "1,23E+04".
            exp = tamanho - inteiros;
            m.expoente -= exp;
            m = decimal::Arredonda(m, s.casas, Arredondamento::MetadeParaLonge);
            // Rounding can add an integer digit: 9.999 becomes 10.00, so the point moves once more
            // and the result is "1,00E+01".
            if (static_cast<int>(m.digitos.size()) + m.expoente > inteiros) {
                m.expoente -= 1;
                ++exp;
                m = decimal::Arredonda(m, s.casas, Arredondamento::MetadeParaLonge);
            }
        }
        // Padding never shortens, so an exponent of 100 keeps its three digits under "E+00".
        QString e = QString::number(std::abs(exp)).rightJustified(s.digitosExpoente, u'0');
        QString sinal = exp < 0 ? QStringLiteral("-") : (s.expoenteComSinal ? QStringLiteral("+") : QString());
        return s.prefixo + parteInteira(s, QString::fromStdString(decimal::ParteInteira(m)))
            + parteFracionaria(s, QString::fromStdString(decimal::ParteFracionaria(m, s.casas))) + s.letraExpoente
            + sinal + e + s.sufixo;
    }
    return s.prefixo + parteInteira(s, QString::fromStdString(decimal::ParteInteira(valor)))
        + parteFracionaria(s, QString::fromStdString(decimal::ParteFracionaria(valor, s.casas))) + s.sufixo;
}

QString formata(const QString& mascara, Decimal valor)
{
    if (mascara.isEmpty()) {
        // No mask: the plain number.
        int casas = valor.expoente < 0 ? -valor.expoente : 0;
        QString t = QString::fromStdString(decimal::ParteInteira(valor));
        if (casas > 0)
            t += u',' + QString::fromStdString(decimal::ParteFracionaria(valor, casas));
        return (valor.negativo ? QStringLiteral("-") : QString()) + t;
    }
    QList<QString> secoes = divideSecoes(mascara);
    Secao positiva = analisa(secoes[0]);
    bool negativo = valor.negativo;
    Secao escolhida = positiva;
    bool usaMenos = negativo;
    // A section for negatives supplies its own sign: "0.00;(0.00)" prints -1.5 as "(1,50)". When
    // that section is empty, the first one is used with a minus in front.
    if (negativo && secoes.size() >= 2 && !secoes[1].isEmpty()) {
        escolhida = analisa(secoes[1]);
        usaMenos = false;
    }
    Decimal arredondado
        = decimal::Arredonda(valor, escolhida.cientifico ? 15 : escolhida.casas, Arredondamento::MetadeParaLonge);
    // Zero is judged after rounding, so -0.004 under "0.00" prints "0,00" without a minus, or uses
    // the third section if there is one.
    if (arredondado.zero()) {
        if (secoes.size() >= 3 && !secoes[2].isEmpty())
            return aplica(analisa(secoes[2]), arredondado);
        escolhida = positiva;
        usaMenos = false;
    }
    arredondado.negativo = false;
    return (usaMenos ? QStringLiteral("-") : QString()) + aplica(escolhida, arredondado);
}

// Normalises a typed number to C form: the last of '.' and ',' is the decimal separator when both
// appear; a lone ',' is decimal; repeated '.' alone group thousands.
std::optional<std::string> normaliza(const QString& texto)
{
    QString t = texto.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    qsizetype virgula = t.lastIndexOf(u','), ponto = t.lastIndexOf(u'.');
    QChar decimal;
    if (virgula >= 0 && ponto >= 0)
        decimal = virgula > ponto ? u',' : u'.';
    else if (virgula >= 0)
        decimal = t.count(u',') == 1 ? u',' : QChar();
    else if (ponto >= 0)
        decimal = t.count(u'.') == 1 ? u'.' : QChar();
    std::string r;
    for (QChar c : t) {
        if (c == decimal)
            r += '.';
        else if (c == u'.' || c == u',')
            continue;
        else if (c.unicode() < 128)
            r += static_cast<char>(c.unicode());
        else
            return std::nullopt;
    }
    return r;
}

} // namespace

QString FormatFloat(const QString& mascara, double valor)
{
    // 1.005 under "0.00" gives "1,01": its 15 digits read exactly 1.005, although the stored
    // binary value lies slightly below.
    return formata(mascara, decimal::DeDouble(valor));
}

QString FormatFloat(const QString& mascara, Money valor)
{
    return formata(mascara, decimal::DeMoney(valor));
}

QString FloatToStr(double valor)
{
    // Named here so that the text does not depend on how printf spells these values.
    if (std::isnan(valor))
        return QStringLiteral("NAN");
    if (std::isinf(valor))
        return valor > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    char buf[64];
    // G drops trailing zeros and switches to an exponent from 1E+15 upward and below 0.0001.
    std::snprintf(buf, sizeof buf, "%.15G", valor);
    QString t = QString::fromLatin1(buf);
    t.replace(u'.', u',');
    return t;
}

std::optional<double> TryStrToFloat(const QString& texto)
{
    auto c = normaliza(texto);
    if (!c)
        return std::nullopt;
    const char* inicio = c->c_str();
    char* fim = nullptr;
    // Only digits, one point, a sign and an exponent: strtod alone would take "0x1" or "inf".
    for (char ch : *c)
        if (!((ch >= '0' && ch <= '9') || ch == '.' || ch == '-' || ch == '+' || ch == 'e' || ch == 'E'))
            return std::nullopt;
    double v = std::strtod(inicio, &fim);
    // The whole text must be consumed, which refuses "1-2", and an overflow such as "1e999" is
    // refused as not finite.
    if (fim == inicio || *fim != '\0' || !std::isfinite(v))
        return std::nullopt;
    return v;
}

double StrToFloat(const QString& texto)
{
    if (auto v = TryStrToFloat(texto))
        return *v;
    throw EConvertError(QStringLiteral("'%1' não é um valor numérico válido").arg(texto));
}

double StrToFloatDef(const QString& texto, double padrao)
{
    // The default also stands in for empty text.
    return TryStrToFloat(texto).value_or(padrao);
}

std::optional<qint64> TryStrToInt(const QString& texto)
{
    bool ok = false;
    // Base 10 is fixed, so "010" is 10 and "0x10" is refused. Grouped digits such as "1.000" and
    // values beyond 64 bits fail as well.
    qint64 v = texto.trimmed().toLongLong(&ok, 10);
    if (!ok)
        return std::nullopt;
    return v;
}

qint64 StrToInt(const QString& texto)
{
    if (auto v = TryStrToInt(texto))
        return *v;
    throw EConvertError(QStringLiteral("'%1' não é um valor inteiro válido").arg(texto));
}

qint64 StrToIntDef(const QString& texto, qint64 padrao)
{
    return TryStrToInt(texto).value_or(padrao);
}

} // namespace karvo
