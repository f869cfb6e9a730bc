// Brastel sanitary certificate and transit guide of the dunvik plant: 14 item lines, a page block
// from line 30.
#include "certificates/exportacoes.h"
#include "certificates/layouts/comuns.h"
#include "certificates/passo_unico.h"
#include "platform/data/query.h"
#include "platform/values/text.h"

namespace karvo::certificados {
namespace {

using namespace campo;

QString EstabelecimentoDunvik(const Bloco& b)
{
    return b.f->CheckBox2 ? b.f->edtEstabelecimentoOrigem : b.col("ESTABELECIMENTO_ORIGEM");
}
// Needs a sender without a number in b.ref, as ReferenciasDigitadas supplies it, because the
// prefix is added here. The typed sender of the CheckBox2 case prints unchanged.
QString RemetenteComSif(const Bloco& b)
{
    return b.f->CheckBox2 ? b.f->edtRemetente : b.col("SIF_EMPRESA") + QStringLiteral(" - ") + b.ref->remetente;
}
// The shipper's counterpart, with the same need for a reference that has no number yet.
QString EmbarcadorComSif(const Bloco& b)
{
    return b.f->CheckBox2 ? b.f->edtEmbarcador : b.col("SIF_EMPRESA") + QStringLiteral(" - ") + b.ref->embarcador;
}
// A sheet filled while the memo lines print has the invoice and series a few columns apart.
bool FolhaDaObservacao(const Bloco& b)
{
    return b.ocasiao == Ocasiao::QuebraObservacao;
}
// The exact opposite of FolhaDaObservacao. Fields that come in pairs, one under each condition,
// therefore print once on a sheet, neither twice nor not at all.
bool OutraFolha(const Bloco& b)
{
    return b.ocasiao != Ocasiao::QuebraObservacao;
}

// The totals at columns 66 and 85 repeat the weight and quantity columns of kCertificado and must
// move with them. Unlike the other brastel certificate, this block has no fields for brand,
// boarding point or copies.
const Campo kBlocoCertificado[] = {
    {.linha = 30, .coluna = 23, .texto = NotasRelatorio},
    {.linha = 30, .coluna = 53, .texto = Serie},
    {.linha = 30, .coluna = 66, .texto = Peso15},
    {.linha = 30, .coluna = 85, .texto = QuantidadePagina<10>},
    {.linha = 32, .coluna = 88, .texto = RemetenteRef},
    {.linha = 33, .coluna = 88, .texto = ConsignatarioDiversos},
    {.linha = 34, .coluna = 36, .texto = EstabelecimentoDunvik},
    {.linha = 34, .coluna = 88, .texto = EmbarcadorRef},
    {.linha = 35, .coluna = 50, .texto = PlacaVeiculo},
    {.linha = 35, .coluna = 88, .texto = DestinoDiversos},
    {.linha = 36, .coluna = 35, .texto = HoraLacre, .quando = TemHoraLacre},
    {.linha = 36, .coluna = 88, .texto = NumeroLacre},
    {.linha = 40, .coluna = 75, .fonte = normal, .texto = DiaEmissao},
    {.linha = 40, .coluna = 98, .fonte = normal, .texto = MesEmissao},
    {.linha = 40, .coluna = 125, .fonte = normal, .texto = AnoEmissao4},
};

// Invoice and series appear twice with opposite conditions: columns 23 and 53 on ordinary sheets,
// 27 and 50 on a sheet filled while the observation prints. When changing one entry of a pair,
// keep its condition, or the two texts will overlap on the same line.
const Campo kBlocoGuia[] = {
    {.linha = 30, .coluna = 23, .texto = NotasRelatorio, .quando = OutraFolha},
    {.linha = 30, .coluna = 27, .texto = NotasRelatorio, .quando = FolhaDaObservacao},
    {.linha = 30, .coluna = 53, .texto = Serie, .quando = OutraFolha},
    {.linha = 30, .coluna = 50, .texto = Serie, .quando = FolhaDaObservacao},
    {.linha = 30, .coluna = 66, .texto = Peso15},
    {.linha = 30, .coluna = 85, .texto = QuantidadePagina<10>},
    {.linha = 30, .coluna = 108, .texto = TemperaturaRotulada},
    {.linha = 32, .coluna = 88, .texto = RemetenteComSif},
    {.linha = 33, .coluna = 88, .texto = ConsignatarioDiversos},
    {.linha = 34, .coluna = 90, .texto = EmbarcadorComSif},
    {.linha = 35, .coluna = 50, .texto = PlacaVeiculo},
    {.linha = 35, .coluna = 88, .texto = DestinoDiversos},
    {.linha = 36, .coluna = 35, .texto = HoraLacre, .quando = TemHoraLacre},
    {.linha = 36, .coluna = 88, .texto = NumeroLacreSif},
    {.linha = 40, .coluna = 75, .fonte = normal, .texto = DiaEmissao},
    {.linha = 40, .coluna = 98, .fonte = normal, .texto = MesEmissao},
    {.linha = 40, .coluna = 125, .fonte = normal, .texto = AnoEmissao4},
};

const ParametrosPassoUnico kCertificado = {
    .primeiraLinha = 15,
    .linhas = 14,
    .item = {.descricao = {4}, .peso = {66, 15}, .quantidade = {85, 10}, .natureza = {108}},
    .continuacao = Continuacao::UltimaLinhaItem,
    .colunaContinua = 122,
    .asteriscos = 73,
    .colunaRegua = 4,
    .colunaTemperatura = 4,
};

// Has the same item area as the certificate, but leaves the continuation and temperature settings
// at their defaults. The temperature is a field of kBlocoGuia instead.
const ParametrosPassoUnico kGuia = {
    .primeiraLinha = 15,
    .linhas = 14,
    .item = {.descricao = {4}, .peso = {66, 15}, .quantidade = {85, 9}, .natureza = {108}},
    .asteriscos = 74,
    .colunaRegua = 4,
};

} // namespace

void impressao_certificado_sanitario_brastel_dunvik(Form*& formulario)
{
    Form& f = *formulario;
    f.RDprint2->FonteTamanhoPadrao = S17cpp;
    // Joined outside the form, so the memo keeps what the user typed. The space between the two
    // parts is trimmed away when either is empty: an empty memo and "FRAGIL" give "FRAGIL", and
    // two empty parts give an empty text.
    const QString texto = Trim(f.Memo1.Text + QLatin1Char(' ') + Texto(f.Q_Pedidos, "OBSERVACAO_CERTIFICADO"));
    f.Q_Relatorio->First();
    ItensDoRelatorio itens(f);
    // The flag tests the joined text, so an observation that comes from the order alone also sets
    // it. Column 4 matches the description column of the items.
    ObservacaoPedacos observacao(texto, !texto.isEmpty(), 126, 4, 3);
    PassoUnico pu(*f.RDprint2, kCertificado, itens, observacao, kBlocoCertificado);
    pu.base.f = &f;
    // These references already carry the inspection number, which is why the certificate's block
    // uses RemetenteRef and EmbarcadorRef rather than the ComSif functions of this file.
    pu.ref = ReferenciasComSif(f);
    pu.imprime();
}

void impressao_guia_transito_brastel_dunvik(Form*& formulario)
{
    Form& f = *formulario;
    f.RDprint2->FonteTamanhoPadrao = S17cpp;
    // UneObservacaoAoMemo and ReferenciasDigitadas read the current row, so the rewind has to come
    // before both.
    f.Q_Relatorio->First();
    // The memo keeps its text trimmed, also when the print fails.
    f.Memo1.Text = Trim(f.Memo1.Text);
    // Has to stand between the trim and the join: the text passed here is what the memo returns
    // to, so the report's observation does not stay in it and pile up from print to print.
    RestauraMemo restaura(f.Memo1, f.Memo1.Text);
    UneObservacaoAoMemo(f, true);
    ItensDoRelatorio itens(f);
    ObservacaoLinhasMemo observacao(
        f.Memo1, {.colunaRotulo = 4, .fonteRotulo = normal, .colunaTexto = 10, .fonteTexto = normal, .justifica = 72});
    PassoUnico pu(*f.RDprint2, kGuia, itens, observacao, kBlocoGuia);
    pu.base.f = &f;
    // The references come without a number, as the ComSif fields of kBlocoGuia require.
    pu.ref = ReferenciasDigitadas(f);
    pu.imprime();
}

} // namespace karvo::certificados
