// Kelvarno transit guide.
#include "certificates/exportacoes.h"
#include "certificates/layouts/comuns.h"
#include "certificates/passo_unico.h"
#include "platform/data/query.h"

namespace karvo::certificados {
namespace {

using namespace campo;

// A transfer-split edit replaces its field only when it holds text.
QString Dividido(const Bloco& b, const QString& edicao, const QString& padrao)
{
    // The whole && expression is the test of the conditional: with CheckBox2 off typed text is
    // ignored, and with it on an empty edit still falls back to padrao.
    return b.f->CheckBox2 && !edicao.isEmpty() ? edicao : padrao;
}

// Designated initialisers must follow the declaration order of Campo, so an entry keeps linha,
// coluna, fonte, texto, quando, lista in that order or it does not compile.
const Campo kBloco[] = {
    {.linha = 24, .coluna = 25, .texto = NotasRelatorio},
    {.linha = 24, .coluna = 52, .texto = Serie},
    {.linha = 24, .coluna = 70, .texto = Peso15},
    {.linha = 24, .coluna = 90, .texto = QuantidadePagina<9>},
    {.linha = 24, .coluna = 110, .texto = TemperaturaRotulada},
    {.linha = 27,
        .coluna = 31,
        .texto = [](const Bloco& b) -> QString {
            // The cut comes after the choice, so a typed value and the report's own are both held
            // to 21 characters.
            return Dividido(b, b.f->edtPontoEmbarque, b.col("PONTO_EMBARQUE")).left(21);
        }},
    {.linha = 27,
        .coluna = 90,
        .texto = [](const Bloco& b) -> QString { return Dividido(b, b.f->edtRemetente, b.col("REMETENTE")); }},
    {.linha = 28,
        .coluna = 25,
        .texto
        = [](const Bloco& b) -> QString { return Dividido(b, b.f->edtMarca, QString::fromUtf8(kFirmaKelvarno)); }},
    {.linha = 28, .coluna = 90, .texto = ConsignatarioDiversos},
    {.linha = 29,
        .coluna = 35,
        .texto = [](const Bloco& b) -> QString {
            return Dividido(b, b.f->edtEstabelecimentoOrigem, b.col("ESTABELECIMENTO_ORIGEM"));
        }},
    {.linha = 29,
        .coluna = 90,
        .texto = [](const Bloco& b) -> QString { return Dividido(b, b.f->edtEmbarcador, b.col("EMBARCADOR")); }},
    {.linha = 30, .coluna = 50, .texto = PlacaVeiculo},
    {.linha = 30, .coluna = 90, .texto = DestinoDiversos},
    {.linha = 31, .coluna = 39, .texto = HoraLacre, .quando = TemHoraLacre},
    {.linha = 31, .coluna = 90, .texto = NumeroLacreSif},
    {.linha = 32, .coluna = 80, .texto = ViasTexto},
    {.linha = 35, .coluna = 33, .fonte = normal, .texto = CidadeEmpresa30},
    {.linha = 35, .coluna = 88, .fonte = normal, .texto = DiaEmissao},
    {.linha = 35, .coluna = 99, .fonte = normal, .texto = MesEmissao},
    {.linha = 35, .coluna = 126, .fonte = normal, .texto = AnoEmissao2},
};

// Ten item rows from row 14 take rows 14 to 23, and kBloco begins on row 24: a longer item area
// needs the block moved down. Weight at 70 and quantity at 90 stand over their totals in kBloco.
const ParametrosPassoUnico kGuia = {
    .primeiraLinha = 14,
    .linhas = 10,
    .item = {.descricao = {6}, .peso = {70, 15}, .quantidade = {90, 9}, .natureza = {110}},
    .asteriscos = 74,
    .colunaRegua = 6,
};

} // namespace

void impressao_guia_transito_kelvarno(Form*& formulario)
{
    Form& f = *formulario;
    f.RDprint2->FonteTamanhoPadrao = S17cpp;
    TQuery* q = f.Q_Relatorio;
    // The consignee and the company code below are read from the current record, so the query has
    // to stand on the first one before them.
    q->First();
    // Takes the memo's text before UneObservacaoAoMemo runs; swapped, it would be given the text
    // left by that call. As a named local it lives until imprime() has returned.
    RestauraMemo restaura(f.Memo1, f.Memo1.Text);
    UneObservacaoAoMemo(f, true);
    Referencias ref;
    ref.consignatario = Texto(q, "CONSIGNATARIO");
    // The billing date of the firm, today when it has none.
    ref.emissao = DataFaturamento(Inteiro(q, "CODIGO_EMPRESA"));
    ItensDoRelatorio itens(f);
    ObservacaoLinhasMemo observacao(
        f.Memo1, {.colunaRotulo = 6, .fonteRotulo = comp17, .colunaTexto = 12, .fonteTexto = comp17, .corta = 72});
    PassoUnico pu(*f.RDprint2, kGuia, itens, observacao, kBloco);
    // Must be set before imprime(), since the functions in kBloco read the edits and CheckBox2
    // through b.f.
    pu.base.f = &f;
    pu.ref = ref;
    pu.imprime();
}

} // namespace karvo::certificados
