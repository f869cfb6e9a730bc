// Qualdren transit guide: a lot-marking guide on a page of 48 lines at 8 lines per inch.
#include "certificates/exportacoes.h"
#include "certificates/layouts/comuns.h"
#include "certificates/marcacao_lote.h"

namespace karvo::certificados {
namespace {

using namespace campo;

const std::vector<Campo> kBloco = BlocoLote(
    {{{33, 18}, {33, 41}, {33, 68}, {33, 86}, {33, 115}, {36, 22}, {36, 83}, {38, 22}, {38, 83}, {40, 32}, {40, 83},
        {42, 25}, {42, 83}, {44, 42}, {44, 83}, {46, 81}, {49, 33}, {49, 73}, {49, 83}, {49, 123}}},
    PlacasRod, AnoEmissao4);

// Columns are absolute: the layout sits seven columns left of the family's.
constexpr ColunasItem kItens = {.descricao = 1, .peso = 68, .quantidade = 86, .natureza = 108};

const TLayoutCertificadoLote kGuia = {
    .comestivel = {.primeiraLinha = 17, .linhas = 14, .itens = kItens, .bloco = kBloco},
    .naoComestivel = {.primeiraLinha = 17, .linhas = 14, .itens = kItens, .bloco = kBloco},
    .largura = 131,
    .dataDoRelatorio = true,
    .antesDaVerificacao =
        [](Form& f) {
            TRDprint& rd = *f.RDprint1;
            rd.TamanhoQteLPP = Oito;
            rd.TamanhoQteLinhas = 48;
            rd.TamanhoQteColunas = 136;
            rd.FonteTamanhoPadrao = S17cpp;
        },
};

} // namespace

void impressao_guia_transito_qualdren(Form*& formulario)
{
    ImprimeCertificadoMarcacaoLote(*formulario, kGuia);
}

} // namespace karvo::certificados
