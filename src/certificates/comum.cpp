#include "certificates/comum.h"

#include "platform/data/query.h"
#include "platform/values/clock.h"
#include "platform/values/format.h"
#include "platform/values/text.h"
#include "shell/banco.h"
#include "shell/texto.h"

#include <vector>

namespace karvo::certificados {

QString Texto(TQuery* q, const char* coluna)
{
    return q->FieldByName(QString::fromLatin1(coluna)).AsString();
}

double Numero(TQuery* q, const char* coluna)
{
    return q->FieldByName(QString::fromLatin1(coluna)).AsFloat();
}

qint64 Inteiro(TQuery* q, const char* coluna)
{
    return q->FieldByName(QString::fromLatin1(coluna)).AsLargeInt();
}

TDateTime Data(TQuery* q, const char* coluna)
{
    return q->FieldByName(QString::fromLatin1(coluna)).AsDateTime();
}

bool Vazio(const QString& texto)
{
    return Trim(texto).isEmpty();
}

QString Preferido(const QString& digitado, const QString& padrao)
{
    return Vazio(digitado) ? padrao : digitado;
}

bool MetodoC()
{
    return LeConfiguracao(QStringLiteral("calculo_faturamento")).toString() == QLatin1String("METODO_C");
}

void VerificaConsignatarioDestinoDiversos(Form& f)
{
    if (MetodoC()) {
        f.ConsignatarioReferencia = f.ConsignatarioAlternativo;
        f.DestinoReferencia = f.DestinoAlternativo;
    }
    f.ConsignatarioAtual = Texto(f.Q_Relatorio, "CONSIGNATARIO");
    f.DestinoAtual = Texto(f.Q_Relatorio, "DESTINO");
    if (f.DiversosVerificado)
        return;
    f.Diversos = f.ConsignatarioReferencia != f.ConsignatarioAtual && f.DestinoReferencia != f.DestinoAtual
        && f.QuantidadeRegistros > 1;
    f.DiversosVerificado = true;
}

QString RemoveQuebraLinha(const QString& texto)
{
    QString r = texto;
    const qsizetype n = Length(Trim(texto));
    for (qsizetype i = 0; i < n && i < r.size(); ++i)
        if (r[i] == QChar(13) || r[i] == QChar(10))
            r[i] = QLatin1Char(' ');
    return r;
}

QString TipoDocumentoCertificado(const Form& f)
{
    return f.rgTipoDocumento == 0 ? QStringLiteral("G") : QStringLiteral("C");
}

QString Peso(double valor, int largura)
{
    return AlinhaDireita(FormatFloat(QStringLiteral(",0.000"), valor), largura);
}

QString Quantidade(double valor, int largura)
{
    return AlinhaDireita(FormatFloat(QStringLiteral(",0.00"), valor), largura);
}

QString Quantidade3(double valor, int largura)
{
    return AlinhaDireita(FormatFloat(QStringLiteral(",0.000"), valor), largura);
}

QString Dia(TDateTime d)
{
    return FormatDateTime(QStringLiteral("dd"), d);
}

QString Mes(TDateTime d)
{
    return NomeMes(DecodificaDataHora(d).mes);
}

QString Ano(TDateTime d, bool quatroDigitos)
{
    return FormatDateTime(quatroDigitos ? QStringLiteral("yyyy") : QStringLiteral("yy"), d);
}

TDateTime Hoje()
{
    return Date();
}

bool TemHoraLacre(const Form& f)
{
    return !TimeOf(f.edHoraLacre).IsZero();
}

QString HoraLacre(const Form& f)
{
    return TimeToStr(f.edHoraLacre);
}

bool TemVias(const Form& f)
{
    return f.edVias.Value > 0;
}

QString Vias(const Form& f)
{
    return FormatFloat(QStringLiteral("00"), f.edVias.Value);
}

namespace {

struct Trecho {
    qsizetype inicio = 0, tamanho = 0;
};

// Where each display line of the memo lies in its text. A line break (CR LF, CR or LF) ends a line;
// a longer line wraps at the last blank that fits, which belongs to neither line, and a word longer
// than the line is cut.
std::vector<Trecho> TrechosDoMemo(const TMemoCertificado& memo)
{
    std::vector<Trecho> trechos;
    const QString& texto = memo.Text;
    if (texto.isEmpty())
        return trechos;
    const qsizetype largura = std::max(1, memo.Colunas);
    qsizetype inicio = 0;
    for (;;) {
        qsizetype fim = inicio;
        while (fim < texto.size() && texto.at(fim) != u'\r' && texto.at(fim) != u'\n')
            ++fim;
        // A final line break opens no line.
        if (inicio == texto.size() && !trechos.empty())
            break;
        qsizetype pos = inicio;
        while (fim - pos > largura) {
            qsizetype quebra = -1;
            for (qsizetype i = pos + largura; i > pos; --i)
                if (texto.at(i) == u' ') {
                    quebra = i;
                    break;
                }
            if (quebra > 0) {
                trechos.push_back({pos, quebra - pos});
                pos = quebra + 1;
            } else {
                trechos.push_back({pos, largura});
                pos += largura;
            }
        }
        trechos.push_back({pos, fim - pos});
        if (fim == texto.size())
            break;
        inicio = fim + (texto.at(fim) == u'\r' && fim + 1 < texto.size() && texto.at(fim + 1) == u'\n' ? 2 : 1);
    }
    return trechos;
}

} // namespace

QStringList LinhasDoMemo(const TMemoCertificado& memo)
{
    QStringList linhas;
    for (const Trecho& t : TrechosDoMemo(memo))
        linhas << memo.Text.mid(t.inicio, t.tamanho);
    return linhas;
}

void MantemLinhasDoMemo(TMemoCertificado& memo, int n)
{
    // As the memo control deletes its lines: the text of the lines kept stays as it was, soft wraps
    // included, so positions in the text still point at the same characters. The last line kept keeps
    // the line break that ends it, if one does: without it an empty last line would be no line at all.
    const std::vector<Trecho> trechos = TrechosDoMemo(memo);
    if (static_cast<qsizetype>(trechos.size()) <= n)
        return;
    if (n <= 0) {
        memo.Text.clear();
        return;
    }
    const QString& texto = memo.Text;
    qsizetype fim = trechos[n - 1].inicio + trechos[n - 1].tamanho;
    if (texto.at(fim) == u'\r')
        fim += fim + 1 < texto.size() && texto.at(fim + 1) == u'\n' ? 2 : 1;
    else if (texto.at(fim) == u'\n')
        ++fim;
    memo.Text = texto.left(fim);
}

TDateTime DataFaturamento(qint64 empresa)
{
    // The billing date is a nicety on the document: any failure falls back to today.
    try {
        TQuery q;
        q.SQL().Add(
            QStringLiteral("SELECT KARVO_VEN.PKG_NOTA_SAIDA.DATA_FATURAMENTO(:CODIGO_EMPRESA) Data_Faturamento"));
        q.SQL().Add(QStringLiteral("  FROM DUAL"));
        q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsInteger(empresa);
        q.Open();
        if (!q.IsEmpty() && !q.FieldByName(QStringLiteral("Data_Faturamento")).IsNull())
            return q.FieldByName(QStringLiteral("Data_Faturamento")).AsDateTime();
    } catch (const std::exception&) {
    }
    return Hoje();
}

QString RazaoSocialEmpresa(int codigoEmpresa)
{
    TQuery q;
    q.SQL().Add(QStringLiteral("SELECT RAZAO_SOCIAL FROM KARVO_FIS.EMPRESA WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"));
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsInteger(codigoEmpresa);
    q.Open();
    return q.FieldByName(QStringLiteral("RAZAO_SOCIAL")).AsString();
}

} // namespace karvo::certificados
