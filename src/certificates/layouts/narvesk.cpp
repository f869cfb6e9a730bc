// Narvesk sanitary certificate and transit guide; the guide has a nine-line and a twelve-line form.
#include "certificates/aninhado.h"
#include "certificates/exportacoes.h"
#include "certificates/layouts/comuns.h"
#include "certificates/lotes.h"

namespace karvo::certificados {
namespace {

using namespace campo;

// Closes a page of the certificate. Weight, quantity and temperature on row 24 use columns 78, 95
// and 111, the same as the item columns in kCertificado, so the totals fall under their items. Row
// 25 is left free for the continuation mark of that layout.
const Campo kFechaPaginaCertificado[] = {
    {.linha = 24, .coluna = 20, .texto = Notas},
    {.linha = 24, .coluna = 54, .texto = Serie},
    {.linha = 24, .coluna = 78, .texto = Peso15},
    {.linha = 24, .coluna = 95, .texto = QuantidadePagina3<9>},
    {.linha = 24, .coluna = 111, .texto = Temperatura},
    {.linha = 26, .coluna = 25, .texto = PontoEmbarque},
    {.linha = 26, .coluna = 93, .texto = RemetenteRef},
    {.linha = 27, .coluna = 24, .texto = Marca},
    {.linha = 27, .coluna = 94, .texto = Consignatario},
    {.linha = 28, .coluna = 28, .texto = Origem},
    {.linha = 28, .coluna = 93, .texto = EmbarcadorRef},
    {.linha = 29, .coluna = 25, .texto = Rodoviario},
    {.linha = 29, .coluna = 92, .texto = Destino},
    {.linha = 30, .coluna = 29, .texto = HoraLacre, .quando = TemHoraLacre},
    {.linha = 30, .coluna = 93, .texto = NumeroLacre},
    {.linha = 31, .coluna = 61, .texto = Vias, .quando = TemVias},
    {.linha = 33, .coluna = 95, .fonte = normal, .texto = DiaEmissao},
    {.linha = 33, .coluna = 105, .fonte = normal, .texto = MesEmissao},
    {.linha = 33, .coluna = 134, .fonte = normal, .texto = AnoEmissao2},
};

// Unlike the other two tables, row 30 here prints a fixed word and then the shipper's reference at
// column 55. The word has ten characters, so from column 30 it ends at 39, well before that
// reference. Row 29 takes its shipper from EmbarcadorRelatorio, not from the reference.
const Campo kFechaPaginaGuia9[] = {
    {.linha = 25, .coluna = 25, .texto = Notas},
    {.linha = 25, .coluna = 57, .texto = Serie},
    {.linha = 25, .coluna = 70, .texto = Peso15},
    {.linha = 25, .coluna = 90, .texto = QuantidadePagina3<9>},
    {.linha = 25, .coluna = 110, .texto = Temperatura},
    {.linha = 27, .coluna = 32, .texto = PontoEmbarque},
    {.linha = 27, .coluna = 92, .texto = RemetenteRef},
    {.linha = 28, .coluna = 30, .texto = Marca},
    {.linha = 28, .coluna = 97, .texto = Consignatario},
    {.linha = 29, .coluna = 37, .texto = Origem},
    {.linha = 29, .coluna = 95, .texto = EmbarcadorRelatorio},
    {.linha = 30, .coluna = 30, .texto = [](const Bloco&) -> QString { return QStringLiteral("RODOVIARIO"); }},
    {.linha = 30, .coluna = 55, .texto = [](const Bloco& b) -> QString { return b.ref->embarcador; }},
    {.linha = 30, .coluna = 90, .texto = Destino},
    {.linha = 31, .coluna = 39, .texto = HoraLacre, .quando = TemHoraLacre},
    {.linha = 31, .coluna = 92, .texto = NumeroLacre},
    {.linha = 33, .coluna = 78, .texto = Vias, .quando = TemVias},
    {.linha = 35, .coluna = 50, .fonte = normal, .texto = CidadeRelatorioVirgula24},
    {.linha = 35, .coluna = 95, .fonte = normal, .texto = DiaEmissao},
    {.linha = 35, .coluna = 108, .fonte = normal, .texto = MesEmissao},
    {.linha = 35, .coluna = 134, .fonte = normal, .texto = AnoEmissao2},
};

// The fields stand on every second row from 29 to 41, and the date drops to row 49, while the
// nine-line form packs most of the same fields into adjacent rows. The two tables are therefore
// not a plain shift of each other, and a field added to one needs its own row in the other.
const Campo kFechaPaginaGuia12[] = {
    {.linha = 29, .coluna = 32, .texto = Notas},
    {.linha = 29, .coluna = 63, .texto = Serie},
    {.linha = 29, .coluna = 70, .texto = Peso15},
    {.linha = 29, .coluna = 90, .texto = QuantidadePagina3<9>},
    {.linha = 29, .coluna = 114, .texto = Temperatura},
    {.linha = 31, .coluna = 27, .texto = PontoEmbarque},
    {.linha = 31, .coluna = 98, .texto = RemetenteRef},
    {.linha = 33, .coluna = 26, .texto = Marca},
    {.linha = 33, .coluna = 103, .texto = Consignatario},
    {.linha = 35, .coluna = 35, .texto = Origem},
    {.linha = 35, .coluna = 102, .texto = EmbarcadorRef},
    {.linha = 37, .coluna = 28, .texto = Rodoviario},
    {.linha = 37, .coluna = 97, .texto = Destino},
    {.linha = 39, .coluna = 36, .texto = HoraLacre, .quando = TemHoraLacre},
    {.linha = 39, .coluna = 100, .texto = NumeroLacre},
    {.linha = 41, .coluna = 75, .texto = Vias, .quando = TemVias},
    {.linha = 49, .coluna = 50, .fonte = normal, .texto = CidadeRelatorioVirgula24},
    {.linha = 49, .coluna = 92, .fonte = normal, .texto = DiaEmissao},
    {.linha = 49, .coluna = 103, .fonte = normal, .texto = MesEmissao},
    {.linha = 49, .coluna = 134, .fonte = normal, .texto = AnoEmissao2},
};

// Rows 14 to 23 hold the items and the block starts on row 24. linhaContinua is the row just after
// the totals, 24 + 1 = 25, which kFechaPaginaCertificado leaves empty; a field placed there could
// meet the mark at column 125. Of the three layouts this is the one that sets separaFontes, and it
// is wider, 132 against 128.
const LayoutAninhado kCertificado = {
    .primeiraLinha = 14,
    .linhasItens = 10,
    .linhasObservacao = 10,
    .itens = {.descricao = 5, .peso = 78, .quantidade = 95, .larguraQuantidade = 9, .natureza = 111},
    .separaFontes = true,
    .largura = 132,
    .linhaContinua = 25,
    .colunaContinua = 125,
    .bloco = kFechaPaginaCertificado,
};

// Items take rows 15 to 23 and the totals row 25, so the continuation mark goes on row 26, free in
// kFechaPaginaGuia9. linhasItens and linhasObservacao are equal in each of the three layouts.
const LayoutAninhado kGuia9 = {
    .primeiraLinha = 15,
    .linhasItens = 9,
    .linhasObservacao = 9,
    .itens = {.descricao = 8, .peso = 70, .quantidade = 90, .larguraQuantidade = 9, .natureza = 110},
    .largura = 128,
    .linhaContinua = 26,
    .colunaContinua = 125,
    .bloco = kFechaPaginaGuia9,
};

// Three more rows than kGuia9, 16 to 27, with totals on row 29 and the mark on row 30. The nature
// column moves from 110 to 114 along with the temperature in kFechaPaginaGuia12.
const LayoutAninhado kGuia12 = {
    .primeiraLinha = 16,
    .linhasItens = 12,
    .linhasObservacao = 12,
    .itens = {.descricao = 8, .peso = 70, .quantidade = 90, .larguraQuantidade = 9, .natureza = 114},
    .largura = 128,
    .linhaContinua = 30,
    .colunaContinua = 125,
    .bloco = kFechaPaginaGuia12,
};

} // namespace

void impressao_certificado_sanitario_narvesk(Form*& formulario)
{
    // Comes before any printing. No result is tested here, so the certificate is printed whenever
    // this call returns normally.
    VerificaProdutoComestivelPedidos(*formulario, "8936");
    ImprimeAninhado(*formulario, kCertificado);
}

void impressao_guia_transito_narvesk(Form*& formulario)
{
    // Any value other than zero picks the twelve-line form. Both operands are objects of the same
    // const type, so the conditional yields the chosen layout itself and not a copy.
    ImprimeAninhado(*formulario, formulario->ModoDozeLinhas != 0 ? kGuia12 : kGuia9);
}

} // namespace karvo::certificados
