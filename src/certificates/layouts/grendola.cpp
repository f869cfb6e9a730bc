// Grendola transit guide: a tall form at 8 lines per inch, the firm's billing date when none is typed.
#include "certificates/exportacoes.h"
#include "certificates/layouts/comuns.h"
#include "certificates/passo_unico.h"
#include "platform/data/query.h"
#include "platform/values/text.h"

namespace karvo::certificados {
namespace {

using namespace campo;

// Weight and quantity at columns 73 and 95 match the item columns of kGuia. Brand and plant number
// are fixed texts of the installation, not data of the report. The copies print without a
// condition here, while the seal number is left out when its column is empty, so that no lone
// label or prefix can appear.
const Campo kBloco[] = {
    {.linha = 39, .coluna = 19, .texto = NotasRelatorio},
    {.linha = 39, .coluna = 56, .texto = Serie},
    {.linha = 39, .coluna = 73, .texto = Peso15},
    {.linha = 39, .coluna = 95, .texto = QuantidadePagina<10>},
    {.linha = 42,
        .coluna = 23,
        .fonte = comp20,
        .texto = [](const Bloco& b) -> QString { return b.col("PONTO_EMBARQUE"); }},
    {.linha = 42, .coluna = 84, .fonte = comp20, .texto = [](const Bloco& b) -> QString { return b.ref->remetente; }},
    {.linha = 44,
        .coluna = 23,
        .fonte = comp20,
        .texto = [](const Bloco&) -> QString { return QString::fromUtf8(kMarcaGrendola); }},
    {.linha = 44, .coluna = 88, .fonte = comp20, .texto = ConsignatarioDiversos},
    {.linha = 46,
        .coluna = 33,
        .fonte = comp20,
        .texto = [](const Bloco&) -> QString { return QString::fromUtf8(kSifGrendola); }},
    {.linha = 46, .coluna = 88, .fonte = comp20, .texto = [](const Bloco& b) -> QString { return b.ref->embarcador; }},
    {.linha = 48, .coluna = 26, .fonte = comp20, .texto = MeioTransporte},
    {.linha = 48, .coluna = 84, .fonte = comp20, .texto = DestinoDiversos},
    {.linha = 50, .coluna = 23, .fonte = comp20, .texto = HoraLacre, .quando = TemHoraLacre},
    {.linha = 50,
        .coluna = 84,
        .fonte = comp20,
        .texto = NumeroLacreSif,
        .quando = [](const Bloco& b) -> bool { return !b.col("NUMERO_LACRE").isEmpty(); }},
    {.linha = 51, .coluna = 71, .texto = Vias},
    {.linha = 54, .coluna = 66, .texto = [](const Bloco& b) -> QString { return b.col("CIDADE").left(20); }},
    {.linha = 54, .coluna = 97, .texto = DiaEmissao},
    {.linha = 54, .coluna = 107, .texto = MesEmissao},
    {.linha = 54, .coluna = 127, .texto = AnoEmissao4},
};

const ParametrosPassoUnico kGuia = {
    .primeiraLinha = 19,
    .linhas = 19,
    .item = {.descricao = {4}, .peso = {73, 15}, .quantidade = {95, 9}, .natureza = {115}},
    .asteriscos = 78,
    .colunaRegua = 2,
};

} // namespace

void impressao_guia_transito_grendola(Form*& formulario)
{
    Form& f = *formulario;
    TRDprint& rd = *f.RDprint2;
    rd.FonteTamanhoPadrao = S17cpp;
    // At 8 lines per inch, 68 lines make a page of 8.5 inches. The two settings belong together:
    // changing the pitch alone would change the page length and shift every line number of the
    // tables.
    rd.TamanhoQteLPP = Oito;
    rd.TamanhoQteLinhas = 68;
    TQuery* q = f.Q_Relatorio;
    // The observation, the references and the company code below are taken from the first row, so
    // the rewind comes before them.
    q->First();
    // The memo gets its own text back trimmed, however the print ends.
    RestauraMemo restaura(f.Memo1, Trim(f.Memo1.Text));
    // False is passed, so spaces at the end of the typed text stay in front of the observation.
    // The memo is restored afterwards from the trimmed text given above, not from this joined one.
    UneObservacaoAoMemo(f, false);
    Referencias ref;
    ref.consignatario = Preferido(f.edit_consignatario, Texto(q, "CONSIGNATARIO"));
    ref.remetente = Preferido(f.edit_remetente, Texto(q, "REMETENTE"));
    ref.embarcador = Preferido(f.edit_embarcador, Texto(q, "EMBARCADOR"));
    // A typed issue date wins. When it is zero, the billing date is looked up by the company code
    // of the first row, where the brastel layouts use the report's DATA_EMISSAO.
    ref.emissao = f.edit_data_emissao.Value() > 0 ? f.edit_data_emissao : DataFaturamento(Inteiro(q, "CODIGO_EMPRESA"));
    ItensDoRelatorio itens(f, "NUMERO_VOLUMES", "EMBALAGEM");
    // Reads the memo after the join, and is destroyed before restaura puts the old text back,
    // since locals are destroyed in reverse order.
    ObservacaoLinhasMemo observacao(
        f.Memo1, {.colunaRotulo = 4, .fonteRotulo = comp17, .colunaTexto = 8, .fonteTexto = comp17, .justifica = 74});
    PassoUnico pu(rd, kGuia, itens, observacao, kBloco);
    pu.base.f = &f;
    pu.ref = ref;
    pu.imprime();
    // The record belongs to the host and outlives this call. Clearing both flags keeps the result
    // of this print from carrying over to the next one.
    f.Diversos = false;
    f.DiversosVerificado = false;
}

} // namespace karvo::certificados
