// Yarnholtnorte sanitary certificate (one per invoice of the orders selected in the grid) and transit
// guide (its observation always fills eight lines).
#include "certificates/agrupado.h"
#include "certificates/exportacoes.h"
#include "certificates/layouts/comuns.h"
#include "certificates/passo_unico.h"
#include "platform/data/query.h"

namespace karvo::certificados {
namespace {

using namespace campo;

// The sender is read from the query row at the time the block prints, not from the references,
// which is why ReferenciasDaNota() does not set it.
const Campo kBlocoCertificado[] = {
    {.linha = 24, .coluna = 22, .texto = NotaFechada},
    {.linha = 24, .coluna = 52, .texto = Serie},
    {.linha = 24, .coluna = 76, .texto = Peso15},
    {.linha = 24, .coluna = 96, .texto = QuantidadePagina<10>},
    {.linha = 24, .coluna = 116, .texto = Temperatura},
    {.linha = 26, .coluna = 86, .texto = [](const Bloco& b) -> QString { return b.col("REMETENTE"); }},
    {.linha = 27, .coluna = 86, .texto = ConsignatarioDiversos},
    {.linha = 28, .coluna = 86, .texto = NomeEmpresa},
    {.linha = 29, .coluna = 29, .texto = MeioTransporte},
    {.linha = 29, .coluna = 86, .texto = DestinoRefDiversos},
    {.linha = 30, .coluna = 30, .texto = HoraLacre},
    {.linha = 30, .coluna = 86, .texto = NumeroLacre},
    {.linha = 31, .coluna = 61, .texto = Vias},
    {.linha = 34, .coluna = 76, .fonte = normal, .texto = DiaEmissao},
    {.linha = 34, .coluna = 86, .fonte = normal, .texto = MesEmissao},
    {.linha = 34, .coluna = 126, .fonte = normal, .texto = AnoEmissao2},
};

QString Estabelecimento(const Bloco& b)
{
    return b.col("ESTABELECIMENTO_ORIGEM");
}

// The establishment stands at column 30, or at column 24 when the block is printed because the
// items broke to another sheet. The two conditions are exact opposites, so one of the entries
// applies on every occasion.
const Campo kBlocoGuia[] = {
    {.linha = 24, .coluna = 22, .texto = NotasRelatorio},
    {.linha = 24, .coluna = 52, .texto = Serie},
    {.linha = 24, .coluna = 76, .texto = Peso15},
    {.linha = 24, .coluna = 96, .texto = QuantidadePagina<10>},
    {.linha = 24, .coluna = 116, .texto = Temperatura},
    {.linha = 26, .coluna = 86, .texto = [](const Bloco& b) -> QString { return b.col("REMETENTE"); }},
    {.linha = 27, .coluna = 86, .texto = ConsignatarioDiversos},
    {.linha = 28,
        .coluna = 30,
        .texto = Estabelecimento,
        .quando = [](const Bloco& b) -> bool { return b.ocasiao != Ocasiao::QuebraItens; }},
    {.linha = 28,
        .coluna = 24,
        .texto = Estabelecimento,
        .quando = [](const Bloco& b) -> bool { return b.ocasiao == Ocasiao::QuebraItens; }},
    {.linha = 28, .coluna = 86, .texto = [](const Bloco& b) -> QString { return b.col("EMBARCADOR"); }},
    {.linha = 29, .coluna = 28, .texto = MeioTransporte},
    {.linha = 29, .coluna = 86, .texto = DestinoDiversos},
    {.linha = 30, .coluna = 30, .texto = HoraLacre},
    {.linha = 30, .coluna = 86, .texto = NumeroLacreSif},
    {.linha = 31, .coluna = 61, .texto = Vias},
    {.linha = 34, .coluna = 78, .fonte = normal, .texto = DiaEmissao},
    {.linha = 34, .coluna = 88, .fonte = normal, .texto = MesEmissao},
    {.linha = 34, .coluna = 128, .fonte = normal, .texto = AnoEmissao2},
};

const ParametrosPassoUnico kCertificado = {
    .primeiraLinha = 11,
    .linhas = 12,
    .item = {.descricao = {9}, .peso = {76, 15}, .quantidade = {97, 10}, .natureza = {110}},
    .quebraPorNota = true,
    .continuacao = Continuacao::UltimaLinhaItem,
    .colunaContinua = 124,
    .asteriscos = 73,
    .colunaRegua = 9,
};

// There is no break by invoice here, so one set of references taken from the first row serves the
// whole guide.
const ParametrosPassoUnico kGuia = {
    .primeiraLinha = 11,
    .linhas = 12,
    .item = {.descricao = {9}, .peso = {76, 15}, .quantidade = {97, 9}, .natureza = {110}},
    .asteriscos = 74,
    .colunaRegua = 9,
};

// Each invoice's document names its own consignee and destination.
void ReferenciasDaNota(PassoUnico& p)
{
    // Reads the row the query stands on, so it has to run while that row belongs to the invoice
    // being printed, and after base.f is set. It leaves the issue date alone, which therefore
    // holds for every invoice.
    TQuery* q = p.base.f->Q_Relatorio;
    p.ref.consignatario = Texto(q, "CONSIGNATARIO");
    p.ref.destino = Texto(q, "DESTINO");
}

} // namespace

void impressao_certificado_sanitario_yarnholtnorte(Form*& formulario)
{
    Form& f = *formulario;
    // The order list is reloaded first and the report reopened next, before the items and the
    // references read any row.
    RecarregaClausulaIn(f);
    ReabreRelatorio(*f.Q_Relatorio, ConsultaNotasAgrupadas(false));
    ItensDoRelatorio itens(f);
    ObservacaoPedacos observacao(f.Memo1.Text, !LinhasDoMemo(f.Memo1).isEmpty(), 126, 9, 3);
    PassoUnico pu(*f.RDprint2, kCertificado, itens, observacao, kBlocoCertificado);
    pu.base.f = &f;
    // The same function serves twice: as the handler for a change of invoice and, called directly
    // just below, for the first one.
    pu.aoMudarNota = ReferenciasDaNota;
    // The first invoice needs its consignee and destination before printing starts. The call has
    // to stay after base.f is assigned, because the function reaches the query through it.
    ReferenciasDaNota(pu);
    pu.ref.emissao = Hoje();
    pu.imprime();
}

void impressao_guia_transito_yarnholtnorte(Form*& formulario)
{
    Form& f = *formulario;
    // Declared before the other locals, so it is destroyed after them: the observation and the
    // printer are finished with the memo by the time this object goes away, also when printing
    // ends with an exception.
    RestauraMemo restaura(f.Memo1, f.Memo1.Text);
    f.Q_Relatorio->First();
    ItensDoRelatorio itens(f);
    // The observation works on the form's own memo and not on a copy of its text, which is why the
    // text on entry is kept above.
    ObservacaoLinhasMemo observacao(f.Memo1,
        {.colunaRotulo = 5,
            .fonteRotulo = normal,
            .colunaTexto = 9,
            .fonteTexto = normal,
            .justifica = 74,
            .preenchimentos = 584,
            .maximoLinhas = 8});
    PassoUnico pu(*f.RDprint2, kGuia, itens, observacao, kBlocoGuia);
    pu.base.f = &f;
    // Sender and shipper are not filled in, because kBlocoGuia takes both straight from the
    // query's columns.
    pu.ref.consignatario = Texto(f.Q_Relatorio, "CONSIGNATARIO");
    pu.ref.emissao = Hoje();
    pu.imprime();
}

} // namespace karvo::certificados
