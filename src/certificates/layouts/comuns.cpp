/*
 * Supplies small text sources and conditions that the layouts' field tables name, along with two
 * helpers that the print routines call before printing. The field functions take what they need
 * from the block or its form and change nothing. The helpers do write: one replaces sender and
 * shipper in the references, the other extends the form's memo, so a caller that wants the typed
 * memo back must restore it.
 */
#include "certificates/layouts/comuns.h"

#include "platform/values/text.h"
#include "shell/texto.h"

namespace karvo::certificados::campo {

QString EstabelecimentoDigitado(const Bloco& b)
{
    return b.f->edtEstabelecimentoOrigem;
}

bool SemDivisaoMetodoC(const Bloco& b)
{
    return !b.f->CheckBox2 && b.metodoC;
}

QString TextoSif(const Bloco&)
{
    return QStringLiteral("S.I.F.");
}

// The cut comes before the trim, so spaces and line breaks count towards the 82 characters. This
// line takes characters 1 to 82 and the next function 83 to 164; anything beyond that is not
// printed by the pair.
QString ObservacaoCertificado1(const Bloco& b)
{
    return RemoveQuebraLinha(Trim(Copy(b.col("OBSERVACAO_CERTIFICADO"), 1, 82)));
}

QString ObservacaoCertificado2(const Bloco& b)
{
    return RemoveQuebraLinha(Trim(Copy(b.col("OBSERVACAO_CERTIFICADO"), 83, 82)));
}

QString CidadeRelatorio24(const Bloco& b)
{
    return AlinhaDireita(b.col("CIDADE"), 24);
}

// The comma is added before aligning and so counts towards the 24: "CAMPINAS," takes 9 characters
// and gets 15 spaces in front.
QString CidadeRelatorioVirgula24(const Bloco& b)
{
    return AlinhaDireita(b.col("CIDADE") + QLatin1Char(','), 24);
}

QString CidadeEmpresa(const Bloco& b)
{
    return Texto(b.f->Q_Empresa, "CIDADE");
}

QString CidadeEmpresa30(const Bloco& b)
{
    return AlinhaDireita(CidadeEmpresa(b), 30);
}

QString NomeEmpresa(const Bloco& b)
{
    return Texto(b.f->Q_Empresa, "NOME_EMPRESA");
}

} // namespace karvo::certificados::campo

namespace karvo::certificados {

bool ReferenciasMolvestra(const Form& f, Referencias& ref)
{
    // The comparison is exact, including case. On any other sender ref is left untouched; on a
    // match consignee and issue date still keep their values.
    if (Texto(f.Q_Relatorio, "REMETENTE") != QLatin1String(kRemetenteMolvestra))
        return false;
    ref.remetente = RazaoSocialEmpresa(kEmpresaMolvestra);
    ref.embarcador = QString::fromUtf8(kEmbarcadorMolvestra);
    return true;
}

void UneObservacaoAoMemo(Form& f, bool apara)
{
    const QString observacao = Texto(f.Q_Relatorio, "OBSERVACAO_CERTIFICADO");
    if (Vazio(observacao))
        return;
    // With an empty observation the memo is not even trimmed. The outer Trim cleans the ends of
    // the result, so apara matters for the spaces at the join: "A  " and "B" give "A B" with it
    // and "A", three spaces, "B" without it.
    f.Memo1.Text = Trim((apara ? Trim(f.Memo1.Text) : f.Memo1.Text) + QLatin1Char(' ') + observacao);
}

} // namespace karvo::certificados
