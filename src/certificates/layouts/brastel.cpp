// Brastel sanitary certificate and transit guide (single pass).
#include "certificates/exportacoes.h"
#include "certificates/layouts/comuns.h"
#include "certificates/passo_unico.h"
#include "platform/data/query.h"
#include "platform/values/text.h"

namespace karvo::certificados {
namespace {

using namespace campo;

// With CheckBox2 on, the typed brand replaces the whole text and gets no inspection number.
// Otherwise two columns are joined: NOME_FANTASIA "BOI" and SIF_EMPRESA "123" give "BOI - S.I.F.:
// 123".
QString MarcaBrastel(const Bloco& b)
{
    return b.f->CheckBox2 ? b.f->edtMarca
                          : b.col("NOME_FANTASIA") + QStringLiteral(" - S.I.F.: ") + b.col("SIF_EMPRESA");
}
QString EstabelecimentoBrastel(const Bloco& b)
{
    return b.f->CheckBox2 ? b.f->edtEstabelecimentoOrigem : b.col("ESTABELECIMENTO_ORIGEM");
}
// The parentheses make the cut apply to the typed text and to the column alike: a boarding point
// of 30 characters loses its last 9, and one of 21 or fewer prints whole.
QString Embarque21(const Bloco& b)
{
    return (b.f->CheckBox2 ? b.f->edtPontoEmbarque : b.col("PONTO_EMBARQUE")).left(21);
}
// Adds the inspection number while the page block prints, so it must be paired with
// ReferenciasDigitadas, whose sender has no number yet. With ReferenciasComSif the number would
// print twice: "123 - 123 - NAME". A sender typed for the CheckBox2 case prints as it stands,
// without the number.
QString RemetenteComSif(const Bloco& b)
{
    return b.f->CheckBox2 ? b.f->edtRemetente : b.col("SIF_EMPRESA") + QStringLiteral(" - ") + b.ref->remetente;
}
// Follows the same pairing rule as the sender: b.ref->embarcador must come without the number,
// since the prefix is added here.
QString EmbarcadorComSif(const Bloco& b)
{
    return b.f->CheckBox2 ? b.f->edtEmbarcador : b.col("SIF_EMPRESA") + QStringLiteral(" - ") + b.ref->embarcador;
}

// Weight at column 68 and quantity at column 92 repeat the item columns of kCertificado, so the
// page totals stand under the figures they add up. Change both tables together. Fields with a
// quando are left out when it returns false, such as the seal time when none was given.
const Campo kBlocoCertificado[] = {
    {.linha = 25, .coluna = 22, .texto = NotasRelatorio},
    {.linha = 25, .coluna = 52, .texto = Serie},
    {.linha = 25, .coluna = 68, .texto = Peso15},
    {.linha = 25, .coluna = 92, .texto = QuantidadePagina<10>},
    {.linha = 27, .coluna = 90, .texto = RemetenteRef},
    {.linha = 28, .coluna = 28, .texto = MarcaBrastel},
    {.linha = 28, .coluna = 90, .texto = ConsignatarioDiversos},
    {.linha = 29, .coluna = 35, .texto = EstabelecimentoBrastel},
    {.linha = 29, .coluna = 90, .texto = EmbarcadorRef},
    {.linha = 30, .coluna = 52, .texto = PlacaVeiculo},
    {.linha = 30, .coluna = 90, .texto = DestinoDiversos},
    {.linha = 31, .coluna = 35, .texto = HoraLacre, .quando = TemHoraLacre},
    {.linha = 31, .coluna = 90, .texto = NumeroLacre},
    {.linha = 33, .coluna = 71, .texto = Vias, .quando = TemVias, .operacao = Operacao::Imp},
    {.linha = 35, .coluna = 54, .fonte = normal, .texto = Embarque21},
    {.linha = 35, .coluna = 92, .fonte = normal, .texto = DiaEmissao},
    {.linha = 35, .coluna = 102, .fonte = normal, .texto = MesEmissao},
    {.linha = 35, .coluna = 132, .fonte = normal, .texto = AnoEmissao2},
};

const Campo kBlocoGuia[] = {
    {.linha = 25, .coluna = 22, .texto = NotasRelatorio},
    {.linha = 25, .coluna = 52, .texto = Serie},
    {.linha = 25, .coluna = 70, .texto = Peso15},
    {.linha = 25, .coluna = 90, .texto = QuantidadePagina<9>},
    {.linha = 25, .coluna = 110, .texto = TemperaturaRotulada},
    {.linha = 27, .coluna = 90, .texto = RemetenteComSif},
    {.linha = 28, .coluna = 25, .texto = MarcaBrastel},
    {.linha = 28, .coluna = 90, .texto = ConsignatarioDiversos},
    {.linha = 29, .coluna = 35, .texto = EstabelecimentoBrastel},
    {.linha = 29, .coluna = 90, .texto = EmbarcadorComSif},
    {.linha = 30, .coluna = 50, .texto = PlacaVeiculo},
    {.linha = 30, .coluna = 90, .texto = DestinoDiversos},
    {.linha = 31, .coluna = 35, .texto = HoraLacre, .quando = TemHoraLacre},
    {.linha = 31, .coluna = 90, .texto = NumeroLacreSif},
    {.linha = 35, .coluna = 54, .fonte = normal, .texto = Embarque21},
    {.linha = 35, .coluna = 91, .fonte = normal, .texto = DiaEmissao},
    {.linha = 35, .coluna = 103, .fonte = normal, .texto = MesEmissao},
    {.linha = 35, .coluna = 132, .fonte = normal, .texto = AnoEmissao2},
};

const ParametrosPassoUnico kCertificado = {
    .primeiraLinha = 15,
    .linhas = 10,
    .item = {.descricao = {6}, .peso = {68, 15}, .quantidade = {92, 10}, .natureza = {110}},
    .continuacao = Continuacao::UltimaLinhaItem,
    .colunaContinua = 124,
    .asteriscos = 73,
    .colunaRegua = 6,
    .colunaTemperatura = 6,
};

const ParametrosPassoUnico kGuia = {
    .primeiraLinha = 15,
    .linhas = 10,
    .item = {.descricao = {6}, .peso = {70, 15}, .quantidade = {90, 9}, .natureza = {110}},
    .asteriscos = 74,
    .colunaRegua = 6,
};

} // namespace

// Sender and shipper carry the firm's inspection number; the consignee's typed text is trimmed.
Referencias ReferenciasComSif(const Form& f)
{
    // The columns come from the current row, so callers must have moved Q_Relatorio to its first
    // row before this call.
    TQuery* q = f.Q_Relatorio;
    // The prefix goes before typed and stored names alike: "123" and a typed "ABC" give "123 -
    // ABC".
    const QString sif = Texto(q, "SIF_EMPRESA") + QStringLiteral(" - ");
    Referencias r;
    r.remetente = sif + Preferido(f.edit_remetente, Texto(q, "REMETENTE"));
    r.consignatario = Vazio(f.edit_consignatario) ? Texto(q, "CONSIGNATARIO") : Trim(f.edit_consignatario);
    r.embarcador = sif + Preferido(f.edit_embarcador, Texto(q, "REMETENTE"));
    // A zero date means that none was typed, and the report's DATA_EMISSAO then takes its place.
    r.emissao = f.edit_data_emissao.Value() > 0 ? f.edit_data_emissao : Data(q, "DATA_EMISSAO");
    return r;
}

// Typed edits as they stand; the page block adds the firm's inspection number.
Referencias ReferenciasDigitadas(const Form& f)
{
    TQuery* q = f.Q_Relatorio;
    Referencias r;
    // No number is added here because RemetenteComSif and EmbarcadorComSif add it while the block
    // prints. The shipper falls back to its own EMBARCADOR column, unlike in ReferenciasComSif,
    // which falls back to REMETENTE.
    r.remetente = Preferido(f.edit_remetente, Texto(q, "REMETENTE"));
    r.consignatario = Preferido(f.edit_consignatario, Texto(q, "CONSIGNATARIO"));
    r.embarcador = Preferido(f.edit_embarcador, Texto(q, "EMBARCADOR"));
    r.emissao = f.edit_data_emissao.Value() > 0 ? f.edit_data_emissao : Data(q, "DATA_EMISSAO");
    return r;
}

void impressao_certificado_sanitario_brastel(Form*& formulario)
{
    Form& f = *formulario;
    f.RDprint2->FonteTamanhoPadrao = S17cpp;
    // Rewinds the report before the references are read from it, as the host may have left the
    // cursor on another row.
    f.Q_Relatorio->First();
    ItensDoRelatorio itens(f);
    // The memo and the order's observation are joined into a new string, so the form's memo stays
    // unchanged and needs no restoring. The flag beside the text is taken from the memo's own
    // lines, not from the joined text.
    ObservacaoPedacos observacao(Trim(f.Memo1.Text + QLatin1Char(' ') + Texto(f.Q_Pedidos, "OBSERVACAO_CERTIFICADO")),
        !LinhasDoMemo(f.Memo1).isEmpty(), 126, 6);
    PassoUnico pu(*f.RDprint1, kCertificado, itens, observacao, kBlocoCertificado);
    // The form and the references must be in place before imprime, because the block's functions
    // read them through b.f and b.ref.
    pu.base.f = &f;
    pu.ref = ReferenciasComSif(f);
    pu.imprime();
}

void impressao_guia_transito_brastel(Form*& formulario)
{
    Form& f = *formulario;
    f.RDprint2->FonteTamanhoPadrao = S17cpp;
    f.Q_Relatorio->First();
    // Must come before the join below, which writes into the form's memo. When the function ends,
    // the memo gets back the text it had here; otherwise the next print would append the
    // observation a second time.
    RestauraMemo restaura(f.Memo1, f.Memo1.Text);
    UneObservacaoAoMemo(f, true);
    ItensDoRelatorio itens(f);
    // Built from the memo after the join, so that its lines include the report's observation.
    ObservacaoLinhasMemo observacao(
        f.Memo1, {.colunaRotulo = 6, .fonteRotulo = comp17, .colunaTexto = 12, .fonteTexto = comp17, .justifica = 72});
    PassoUnico pu(*f.RDprint2, kGuia, itens, observacao, kBlocoGuia);
    pu.base.f = &f;
    pu.ref = ReferenciasDigitadas(f);
    pu.imprime();
}

} // namespace karvo::certificados
