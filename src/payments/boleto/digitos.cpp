/*
 * Computes the check digits and the due-date factor and fits texts to fixed widths or edit masks.
 * The modulo functions read each character through ValorDigito, so a non-digit ends them with a
 * conversion error instead of a wrong digit. Formatar trims and upper-cases before it replaces
 * accents, while FormatarMascara parses its mask first and then merges the text into it. No
 * function keeps state that changes between calls.
 */
#include "payments/boleto/digitos.h"

#include "payments/boleto/erro.h"

#include <cmath>

namespace karvo::cobranca {

void ErroInteiroInvalido(const QString& texto)
{
    throw EConvertError(QStringLiteral("'%1' não é um valor inteiro válido").arg(texto));
}

int ValorDigito(QChar c)
{
    if (c < u'0' || c > u'9')
        ErroInteiroInvalido(QString(c));
    return c.unicode() - u'0';
}

QString FatorVencimento(TDateTime data)
{
    static const TDateTime kBase = EncodeDate(1997, 10, 7);
    static const TDateTime kNovaBase = EncodeDate(2025, 2, 22);
    if (data.IsZero())
        throw ErroCobranca(QStringLiteral("Data de vencimento em branco"));
    if (data < kBase)
        throw ErroCobranca(QStringLiteral("Data de vencimento %1 anterior a 07/10/1997").arg(DateToStr(data)));
    const auto dias = [&](TDateTime base) { return static_cast<qint64>(std::trunc(data - base)); };
    // Counting from the first base, 21/02/2025 gives 9999; the next day takes the branch below and
    // gives 1000.
    if (data < kNovaBase)
        return QString::number(dias(kBase));
    // 9000 days after each restart the four digits would overflow; the count restarts at 1000.
    return QString::number(dias(kNovaBase) % 9000 + 1000);
}

QString Modulo10(const QString& digitos)
{
    int soma = 0;
    int peso = 2;
    for (qsizetype i = digitos.size() - 1; i >= 0; --i) {
        int produto = ValorDigito(digitos[i]) * peso;
        // A product is at most 18, so its quotient and remainder by ten are its two digits. For
        // "27", 7 * 2 = 14 adds 5 and 2 * 1 adds 2; the sum 7 gives check digit 3.
        soma += produto / 10 + produto % 10;
        peso = peso == 2 ? 1 : 2;
    }
    int d = 10 - soma % 10;
    return QString::number(d == 10 ? 0 : d);
}

QString Modulo11(const QString& digitos, int pesoMaximo, bool bruto)
{
    int soma = 0;
    int peso = 2;
    for (qsizetype i = digitos.size() - 1; i >= 0; --i) {
        soma += ValorDigito(digitos[i]) * peso;
        peso = peso >= pesoMaximo ? 2 : peso + 1;
    }
    // For "27" the sum is 7 * 2 + 2 * 3 = 20, so the raw result is 9 and the check digit 2. A raw
    // result can be "10", two characters long.
    if (bruto)
        return QString::number(soma % 11);
    int d = 11 - soma % 11;
    return QString::number(d > 9 ? 0 : d);
}

QString Modulo11b(const QString& digitos)
{
    return Modulo11(digitos, 9, false);
}

namespace {

bool LetraOuDigitoAscii(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

// Control characters count as blanks at the ends, as the platform's trim does.
QString Apara(const QString& s)
{
    qsizetype i = 0, f = s.size();
    while (i < f && s[i].unicode() <= u' ')
        ++i;
    while (f > i && s[f - 1].unicode() <= u' ')
        --f;
    return s.mid(i, f - i);
}

QChar SemAcento(QChar c)
{
    // Handles capitals only, so the caller must upper-case first. Each character gives exactly
    // one, which keeps the length; "?" and whatever has no mapping become a blank.
    char16_t u = c.unicode();
    if (u >= u' ' && u <= u'~' && u != u'?')
        return c;
    if (u >= 0xC0 && u <= 0xC4)
        return u'A';
    if (u == 0xC7)
        return u'C';
    if (u >= 0xC8 && u <= 0xCB)
        return u'E';
    if (u >= 0xCC && u <= 0xCF)
        return u'I';
    if (u == 0xD1)
        return u'N';
    if (u >= 0xD2 && u <= 0xD6)
        return u'O';
    if (u >= 0xD9 && u <= 0xDC)
        return u'U';
    return u' ';
}

} // namespace

QString Formatar(const QString& texto, int largura, bool alinhadoEsquerda, QChar preenchimento)
{
    // Qt's left and right return the whole text for a negative count, so such a width has to leave
    // here.
    if (largura <= 0)
        return {};
    if (!LetraOuDigitoAscii(preenchimento))
        preenchimento = u' ';
    QString s = Apara(texto.toUpper());
    for (QChar& c : s)
        c = SemAcento(c);
    qsizetype n = largura;
    QString r;
    if (alinhadoEsquerda) {
        r = s.left(n);
        r += QString(n - r.size(), preenchimento);
    } else {
        // Right alignment keeps the end of a long text: "12345" in width 3 gives "345", where left
        // alignment gives "123".
        QString fim = s.right(n);
        r = QString(n - fim.size(), preenchimento) + fim;
    }
    return r.toUpper();
}

QString FormatarMascara(const QString& mascara, const QString& texto)
{
    // Split "mask;save;blank" on unescaped semicolons.
    QString corpo;
    QStringList partes;
    for (qsizetype i = 0; i < mascara.size(); ++i) {
        if (mascara[i] == u'\\' && i + 1 < mascara.size()) {
            // The backslash stays in the field, because the pass over the mold below still needs
            // it to recognise the literal.
            corpo += mascara[i];
            corpo += mascara[++i];
        } else if (mascara[i] == u';') {
            partes << corpo;
            corpo.clear();
        } else {
            corpo += mascara[i];
        }
    }
    partes << corpo;
    const QString molde = partes[0];
    const bool guardaLiterais = partes.size() < 2 || partes[1] != u"0";
    const QChar branco = partes.size() >= 3 && !partes[2].isEmpty() ? partes[2][0] : u' ';

    struct Posicao {
        bool vaga;
        QChar literal;
        int caixa; // 1 upper, -1 lower, 0 as is
    };
    QList<Posicao> posicoes;
    bool daDireita = false;
    int caixa = 0;
    for (qsizetype i = 0; i < molde.size(); ++i) {
        QChar c = molde[i];
        if (c == u'\\' && i + 1 < molde.size()) {
            posicoes.push_back({false, molde[++i], 0});
        } else if (c == u'!') {
            daDireita = true;
        } else if (c == u'>') {
            caixa = 1;
        } else if (c == u'<') {
            if (i + 1 < molde.size() && molde[i + 1] == u'>') {
                caixa = 0;
                ++i;
            } else {
                caixa = -1;
            }
        } else if (QStringView(u"09#LlAaCc").contains(c)) {
            // The mask letter only marks a place and fixes the current case; the character put
            // there is not checked against it.
            posicoes.push_back({true, {}, caixa});
        } else {
            posicoes.push_back({false, c == u'_' ? QChar(u' ') : c, 0});
        }
    }

    // The text fills the positions that take characters (every position when it keeps its literals).
    qsizetype vagas = 0;
    for (const auto& p : posicoes)
        if (p.vaga || guardaLiterais)
            ++vagas;
    // After this step corpoTexto holds exactly `vagas` characters, so the merge below cannot read
    // past its end. Excess text goes before the result when filling from the right, otherwise
    // after it.
    QString antes, depois, corpoTexto = texto;
    if (corpoTexto.size() > vagas) {
        if (daDireita) {
            antes = corpoTexto.left(corpoTexto.size() - vagas);
            corpoTexto = corpoTexto.right(vagas);
        } else {
            depois = corpoTexto.mid(vagas);
            corpoTexto = corpoTexto.left(vagas);
        }
    } else if (daDireita) {
        corpoTexto = QString(vagas - corpoTexto.size(), branco) + corpoTexto;
    } else {
        corpoTexto += QString(vagas - corpoTexto.size(), branco);
    }

    QString r = antes;
    qsizetype k = 0;
    for (const auto& p : posicoes) {
        if (p.vaga) {
            QChar c = corpoTexto[k++];
            r += p.caixa > 0 ? c.toUpper() : p.caixa < 0 ? c.toLower() : c;
        } else {
            // A text that holds its literals spends one character here, but the mask's own literal
            // is written. With "00000-000;0;_", which holds none, "123" becomes "123__-___".
            if (guardaLiterais)
                ++k;
            r += p.literal;
        }
    }
    return r + depois;
}

QString RemoveZerosEsquerda(const QString& texto)
{
    // Skips whatever comes before the first match, not just zeros: "0,50" gives "50". Zeros after
    // a minus sign stay, so "00-05" gives "-05".
    for (qsizetype i = 0; i < texto.size(); ++i)
        if (texto[i] == u'-' || (texto[i] >= u'1' && texto[i] <= u'9'))
            return texto.mid(i);
    return {};
}

} // namespace karvo::cobranca
