/*
 * Builds, trims, pads and reshapes strings and adapts the platform's date and rounding helpers,
 * keeping no state between calls. The two one-sided trims are chained by TiraEspacos, and
 * AlinhaDireita pads that result through ReplicaCaractere. Both Replica functions turn a count of
 * zero or less into an empty string, so a caller may pass a difference of lengths without checking
 * its sign.
 */
#include "shell/texto.h"

#include "platform/values/rounding.h"
#include "platform/values/text.h"

namespace karvo {

QString SomenteNumeros(const QString& texto)
{
    QString r;
    for (QChar c : texto)
        if (c >= u'0' && c <= u'9')
            r += c;
    return r;
}

QString AlinhaDireita(const QString& texto, int tamanho)
{
    QString t = TiraEspacos(texto);
    // A trimmed text longer than `tamanho` makes the difference negative; no pad is added and the
    // text comes through whole.
    return ReplicaCaractere(u' ', tamanho - static_cast<int>(t.size())) + t;
}

QString TiraEspacosDireita(const QString& texto)
{
    qsizetype n = texto.size();
    while (n > 0 && texto[n - 1] == u' ')
        --n;
    return texto.left(n);
}

QString TiraEspacosEsquerda(const QString& texto)
{
    qsizetype i = 0;
    while (i < texto.size() && texto[i] == u' ')
        ++i;
    return texto.mid(i);
}

QString TiraEspacos(const QString& texto)
{
    return TiraEspacosEsquerda(TiraEspacosDireita(texto));
}

QString ReplicaCaractere(QChar caractere, int quantidade)
{
    return quantidade > 0 ? QString(quantidade, caractere) : QString();
}

QString ReplicaTexto(const QString& texto, int quantidade)
{
    return quantidade > 0 ? texto.repeated(quantidade) : QString();
}

QString NomeMes(int mes)
{
    static const char16_t* const kNomes[] = {u"Janeiro", u"Fevereiro", u"Março", u"Abril", u"Maio", u"Junho", u"Julho",
        u"Agosto", u"Setembro", u"Outubro", u"Novembro", u"Dezembro"};
    if (mes < 1 || mes > 12)
        return {};
    return QString::fromUtf16(kNomes[mes - 1]);
}

void DecodificaDataHora(TDataHora& registro, TDateTime data)
{
    TDataDecodificada p = Decode(data);
    registro = {static_cast<std::uint16_t>(p.ano), static_cast<std::uint16_t>(p.mes), static_cast<std::uint16_t>(p.dia),
        static_cast<std::uint16_t>(p.hora), static_cast<std::uint16_t>(p.minuto), static_cast<std::uint16_t>(p.segundo),
        static_cast<std::uint16_t>(p.milissegundo)};
}

TDataHora DecodificaDataHora(TDateTime data)
{
    TDataHora r;
    DecodificaDataHora(r, data);
    return r;
}

QString JustificaTexto(const QString& texto, int largura)
{
    if (texto.size() >= largura)
        return texto.left(largura);
    if (!texto.contains(u' '))
        return texto;
    QString t = texto;
    qsizetype p = 0; // 0-based position of the scan
    // One blank goes in per turn. "A B C" to 8 gives "A  B   C": one blank for each of the two
    // gaps, then the third, with no gap left ahead, in front of the last word.
    for (qsizetype falta = largura - texto.size(); falta > 0; --falta) {
        qsizetype branco = t.indexOf(u' ', p);
        if (branco >= 0) {
            t.insert(branco + 1, u' ');
            // Steps over the old blank and the new one; otherwise the next turn would widen the
            // same gap again.
            p = branco + 2;
        } else {
            t.insert(p, u' ');
            p += 1;
        }
    }
    return t;
}

double Arredonda(int casas, double valor)
{
    return ArredondaDecimal(valor, casas, Arredondamento::MetadeParaPar);
}

TDateTime PrimeiroDiaMes(TDateTime data)
{
    return StartOfTheMonth(data);
}

QString SubstituiTodos(const QString& texto, const QString& procurado, const QString& novo)
{
    // An empty search text would match at `de` without moving it, and the loop would never end.
    if (procurado.isEmpty())
        return texto;
    QString r;
    qsizetype de = 0;
    for (;;) {
        qsizetype achou = texto.indexOf(procurado, de);
        if (achou < 0)
            break;
        r += QStringView(texto).mid(de, achou - de);
        r += novo;
        de = achou + procurado.size();
    }
    r += QStringView(texto).mid(de);
    return r;
}

QString TextoEmUmaLinha(const QString& texto)
{
    QString t = texto;
    // Pairs go first: a CR replaced alone would turn each CR LF into two breaks and add an empty
    // line, hence an extra blank.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(u'\r', u'\n');
    QStringList linhas = t.split(u'\n');
    if (!linhas.isEmpty() && linhas.last().isEmpty())
        linhas.removeLast(); // a final line break ends the last line, it starts none
    QString r;
    for (const QString& l : linhas)
        r += Trim(l) + u' ';
    return Trim(r);
}

} // namespace karvo
