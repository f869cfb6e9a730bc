// Zunderal sanitary certificates and transit guides of the zunderal and fostrane plants.
#include "certificates/exportacoes.h"
#include "certificates/layouts/comuns.h"
#include "certificates/marcacao_lote.h"

namespace karvo::certificados {
namespace {

using namespace campo;

// The guides' last page moves the year two columns left when the firm prints its invoice data.
bool AnoDoFim(const Bloco& b)
{
    // Both parts are needed: on the last page without the firm's invoice data, and on earlier
    // pages with it, the year keeps its usual column.
    return b.ocasiao == Ocasiao::Final && b.dadosCertificado == 1;
}
// Written as the negation of AnoDoFim() so that on every block exactly one of the two year fields
// applies.
bool AnoComum(const Bloco& b)
{
    return !AnoDoFim(b);
}

std::vector<Campo> BlocoGuiaComestivel(const PosicoesLote& p, Conteudo placas = PlacasRod)
{
    std::vector<Campo> campos = BlocoLote(p, placas, AnoEmissao4);
    campos[LAno].quando = AnoComum;
    // The copy is taken after BlocoLote() has filled the field, so it keeps the line, font and
    // text of the year; only the column and the condition change.
    Campo fim = campos[LAno];
    fim.coluna -= 2;
    fim.quando = AnoDoFim;
    // Added at the end, so the positions that LAno and the other indexes refer to do not shift.
    campos.push_back(fim);
    return campos;
}

// The pairs are line and column, and their order is the meaning: each place in the list belongs to
// one field of the block, so pairs may be changed but not reordered or dropped.
const std::vector<Campo> kCertificadoComestivel = BlocoLote(
    {{{35, 30}, {35, 60}, {35, 80}, {35, 103}, {35, 122}, {37, 37}, {37, 106}, {39, 37}, {39, 106}, {41, 49}, {41, 106},
        {43, 36}, {43, 106}, {45, 49}, {45, 106}, {47, 99}, {50, 64}, {50, 101}, {50, 115}, {50, 150}}},
    PlacasRod, AnoEmissao4);

const std::vector<Campo> kCertificadoNaoComestivel = BlocoLote(
    {{{34, 30}, {34, 60}, {34, 78}, {34, 100}, {34, 120}, {36, 37}, {36, 106}, {38, 37}, {38, 106}, {40, 49}, {40, 106},
        {42, 36}, {42, 106}, {45, 49}, {45, 106}, {47, 95}, {49, 62}, {49, 101}, {49, 115}, {49, 150}}},
    PlacasRod, AnoEmissao4);

// Shared by both certificates of the plant, so a change here moves the field on the two forms at
// once.
constexpr PosicoesLote kPosicoesFostrane
    = {{{29, 30}, {29, 60}, {29, 85}, {29, 106}, {29, 132}, {33, 37}, {33, 106}, {35, 37}, {35, 106}, {37, 40},
        {37, 106}, {39, 34}, {39, 106}, {41, 49}, {41, 106}, {43, 85}, {47, 64}, {47, 101}, {47, 117}, {47, 150}}};

const std::vector<Campo> kCertificadoFostraneComestivel = BlocoLote(kPosicoesFostrane, PlacaVeiculoRod, AnoEmissao4);

// The shared positions are constant, so a local copy is adjusted: LLocal goes to column 62 and
// everything else stays as on the edible form.
const std::vector<Campo> kCertificadoFostraneNaoComestivel = [] {
    PosicoesLote p = kPosicoesFostrane;
    p[LLocal].coluna = 62;
    return BlocoLote(p, PlacaVeiculoRod, AnoEmissao4);
}();

// Uses the plain block, so the year stays at column 150 on the last page too; only the edible
// guides split it.
const std::vector<Campo> kGuiaNaoComestivel = BlocoLote(
    {{{35, 30}, {35, 60}, {35, 80}, {35, 103}, {35, 122}, {37, 37}, {37, 107}, {39, 37}, {39, 107}, {42, 49}, {42, 107},
        {44, 36}, {44, 107}, {46, 49}, {46, 107}, {48, 104}, {50, 64}, {50, 101}, {50, 115}, {50, 150}}},
    PlacasRod, AnoEmissao4);

const std::vector<Campo> kGuiaComestivel = BlocoGuiaComestivel(
    {{{36, 30}, {36, 60}, {36, 80}, {36, 103}, {36, 122}, {38, 37}, {38, 107}, {40, 37}, {40, 107}, {42, 49}, {42, 107},
        {44, 37}, {44, 107}, {47, 49}, {47, 107}, {49, 104}, {51, 64}, {51, 101}, {51, 115}, {51, 150}}});

constexpr PosicoesLote kPosicoesGuiaFostrane
    = {{{29, 30}, {29, 60}, {29, 85}, {29, 106}, {29, 132}, {33, 37}, {33, 107}, {35, 37}, {35, 107}, {37, 40},
        {37, 107}, {39, 37}, {39, 107}, {41, 49}, {41, 107}, {43, 85}, {47, 64}, {47, 101}, {47, 117}, {47, 150}}};

const std::vector<Campo> kGuiaFostraneNaoComestivel = BlocoLote(kPosicoesGuiaFostrane, PlacaVeiculoRod, AnoEmissao4);

// The plates field is moved to column 34 before the block is built, because the block takes its
// columns from these positions. The year is then split as on the other edible guide.
const std::vector<Campo> kGuiaFostraneComestivel = [] {
    PosicoesLote p = kPosicoesGuiaFostrane;
    p[LPlacas].coluna = 34;
    return BlocoGuiaComestivel(p, PlacaVeiculoRod);
}();

const TLayoutCertificadoLote kCertificado = {
    .comestivel = {.primeiraLinha = 16,
        .linhas = 18,
        .itens = {.descricao = 8, .peso = 80, .quantidade = 103, .natureza = 122},
        .bloco = kCertificadoComestivel},
    .naoComestivel = {.primeiraLinha = 19,
        .linhas = 14,
        .itens = {.descricao = 8, .peso = 78, .quantidade = 100, .natureza = 119},
        .bloco = kCertificadoNaoComestivel},
    .marcacao = {.laco = "6111"},
    .dataDoRelatorio = true,
};

const TLayoutCertificadoLote kCertificadoFostrane = {
    .comestivel = {.primeiraLinha = 17,
        .linhas = 12,
        .itens = {.descricao = 8, .peso = 85, .quantidade = 106, .natureza = 130},
        .bloco = kCertificadoFostraneComestivel},
    .naoComestivel = {.primeiraLinha = 17,
        .linhas = 12,
        .itens = {.descricao = 8, .peso = 85, .quantidade = 106, .natureza = 130},
        .bloco = kCertificadoFostraneNaoComestivel},
    .marcacao = {.laco = "6111"},
};

const TLayoutCertificadoLote kGuia = {
    .comestivel = {.primeiraLinha = 17,
        .linhas = 18,
        .itens = {.descricao = 8, .peso = 80, .quantidade = 103, .natureza = 122},
        .bloco = kGuiaComestivel},
    .naoComestivel = {.primeiraLinha = 17,
        .linhas = 17,
        .itens = {.descricao = 8, .peso = 80, .quantidade = 103, .natureza = 122},
        .bloco = kGuiaNaoComestivel},
};

const TLayoutCertificadoLote kGuiaFostrane = {
    .comestivel = {.primeiraLinha = 17,
        .linhas = 12,
        .itens = {.descricao = 8, .peso = 85, .quantidade = 106, .natureza = 130},
        .bloco = kGuiaFostraneComestivel},
    .naoComestivel = {.primeiraLinha = 17,
        .linhas = 12,
        .itens = {.descricao = 8, .peso = 85, .quantidade = 106, .natureza = 130},
        .bloco = kGuiaFostraneNaoComestivel},
};

} // namespace

void impressao_certificado_sanitario_zunderal(Form*& formulario)
{
    // The host passes the address of its form variable, which has to point to an existing form
    // here, since it is dereferenced at once. The other three routines rely on the same.
    ImprimeCertificadoMarcacaoLote(*formulario, kCertificado);
}

void impressao_certificado_sanitario_zunderal_fostrane(Form*& formulario)
{
    ImprimeCertificadoMarcacaoLote(*formulario, kCertificadoFostrane);
}

void impressao_guia_transito_zunderal(Form*& formulario)
{
    ImprimeCertificadoMarcacaoLote(*formulario, kGuia);
}

void impressao_guia_transito_zunderal_fostrane(Form*& formulario)
{
    ImprimeCertificadoMarcacaoLote(*formulario, kGuiaFostrane);
}

} // namespace karvo::certificados
