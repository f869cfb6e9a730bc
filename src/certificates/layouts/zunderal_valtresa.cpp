// Zunderal sanitary certificate and transit guide of the valtresa plant.
#include "certificates/exportacoes.h"
#include "certificates/layouts/comuns.h"
#include "certificates/marcacao_lote.h"

namespace karvo::certificados {
namespace {

using namespace campo;

// Line and column pairs whose order ties each one to a field of the block. Both blocks below use
// them, so a change moves certificate and guide together.
constexpr PosicoesLote kPosicoes
    = {{{35, 30}, {35, 60}, {35, 80}, {35, 103}, {35, 122}, {37, 37}, {37, 106}, {39, 37}, {39, 106}, {41, 49},
        {41, 106}, {43, 36}, {43, 106}, {45, 49}, {45, 106}, {47, 99}, {50, 64}, {50, 101}, {50, 115}, {50, 150}}};

const std::vector<Campo> kBloco = BlocoLote(kPosicoes, PlacasRod, AnoEmissao4);

// The guide's last page moves the year two columns left when the firm prints its invoice data.
const std::vector<Campo> kBlocoGuiaComestivel = [] {
    std::vector<Campo> campos = BlocoLote(kPosicoes, PlacasRod, AnoEmissao4);
    // The exact negation of the condition given to the added field, so one year prints on each
    // block. Change both together.
    campos[LAno].quando
        = [](const Bloco& b) -> bool { return !(b.ocasiao == Ocasiao::Final && b.dadosCertificado == 1); };
    Campo fim = campos[LAno];
    // Fixed at 150 - 2 = 148, so it does not follow if the year's column in kPosicoes changes.
    fim.coluna = 148;
    fim.quando = [](const Bloco& b) -> bool { return b.ocasiao == Ocasiao::Final && b.dadosCertificado == 1; };
    campos.push_back(fim);
    return campos;
}();

constexpr ColunasItem kItens = {.descricao = 8, .peso = 80, .quantidade = 103, .natureza = 122};

const TLayoutCertificadoLote kCertificado = {
    .comestivel = {.primeiraLinha = 16, .linhas = 18, .itens = kItens, .bloco = kBloco},
    .naoComestivel = {.primeiraLinha = 16, .linhas = 18, .itens = kItens, .bloco = kBloco},
    .marcacao = {.laco = "8274", .atualizacao = true},
};

// Only edible products get the block with the movable year. Setting .atualizacao puts the tag in
// the UPDATE as well as in the loop's query.
const TLayoutCertificadoLote kGuia = {
    .comestivel = {.primeiraLinha = 16, .linhas = 18, .itens = kItens, .bloco = kBlocoGuiaComestivel},
    .naoComestivel = {.primeiraLinha = 16, .linhas = 18, .itens = kItens, .bloco = kBloco},
    .tagComestivel = "8273",
    .marcacao = {.laco = "8273", .atualizacao = true},
};

} // namespace

void ImpressaoCertificadoSanitarioZunderalValtresa(Form*& formulario)
{
    ImprimeCertificadoMarcacaoLote(*formulario, kCertificado);
}

void ImpressaoGuiaTransitoZunderalValtresa(Form*& formulario)
{
    ImprimeCertificadoMarcacaoLote(*formulario, kGuia);
}

} // namespace karvo::certificados
