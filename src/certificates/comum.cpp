#include "certificates/comum.h"

#include "platform/data/query.h"
#include "platform/values/clock.h"
#include "platform/values/format.h"
#include "platform/values/text.h"
#include "shell/banco.h"
#include "shell/texto.h"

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

QStringList LinhasDoMemo(const TMemoCertificado& memo)
{
    QStringList linhas;
    if (memo.Text.isEmpty())
        return linhas;
    QString texto = memo.Text;
    texto.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList paragrafos = texto.split(QLatin1Char('\n'));
    if (paragrafos.size() > 1 && paragrafos.back().isEmpty())
        paragrafos.removeLast(); // a final line break opens no line
    const int largura = std::max(1, memo.Colunas);
    for (QString p : paragrafos) {
        // Words wrap at the last blank that fits; a word longer than the line is cut.
        while (p.size() > largura) {
            const qsizetype quebra = p.lastIndexOf(QLatin1Char(' '), largura);
            if (quebra > 0) {
                linhas << p.left(quebra);
                p = p.mid(quebra + 1);
            } else {
                linhas << p.left(largura);
                p = p.mid(largura);
            }
        }
        linhas << p;
    }
    return linhas;
}

void MantemLinhasDoMemo(TMemoCertificado& memo, int n)
{
    const QStringList linhas = LinhasDoMemo(memo);
    if (linhas.size() > n)
        memo.Text = linhas.mid(0, n).join(QLatin1String("\r\n"));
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
