// Wexholm sanitary certificate (its geometry follows the edible check) and transit guide.
#include "certificates/aninhado.h"
#include "certificates/exportacoes.h"
#include "certificates/layouts/comuns.h"
#include "certificates/lotes.h"
#include "shell/texto.h"

namespace karvo::certificados {
namespace {

using namespace campo;

QString CidadeVirgula30(const Bloco& b)
{
    return AlinhaDireita(CidadeEmpresa(b) + QLatin1Char(','), 30);
}

const Campo kFechaPaginaCertificado[] = {
    {.linha = 25, .coluna = 22, .texto = Notas},
    {.linha = 25, .coluna = 55, .texto = Serie},
    {.linha = 25, .coluna = 72, .texto = Peso15, .quando = Comestivel},
    {.linha = 25, .coluna = 76, .texto = Peso15, .quando = NaoComestivel},
    {.linha = 25, .coluna = 92, .texto = QuantidadePagina3<9>, .quando = Comestivel},
    {.linha = 25, .coluna = 96, .texto = QuantidadePagina3<9>, .quando = NaoComestivel},
    {.linha = 25, .coluna = 109, .texto = Temperatura, .quando = Comestivel},
    {.linha = 25, .coluna = 113, .texto = Temperatura, .quando = NaoComestivel},
    {.linha = 27, .coluna = 33, .texto = PontoEmbarque, .quando = Comestivel},
    {.linha = 27, .coluna = 89, .texto = RemetenteRelatorio},
    {.linha = 28, .coluna = 33, .texto = Marca, .quando = Comestivel},
    {.linha = 28, .coluna = 89, .texto = Consignatario},
    {.linha = 29, .coluna = 33, .texto = Origem, .quando = Comestivel},
    {.linha = 29, .coluna = 89, .texto = EmbarcadorRelatorio},
    {.linha = 30, .coluna = 33, .texto = Rodoviario, .quando = Comestivel},
    {.linha = 30, .coluna = 89, .texto = Destino},
    {.linha = 31, .coluna = 33, .texto = HoraLacre, .quando = TemHoraLacre},
    {.linha = 31, .coluna = 89, .texto = NumeroLacre},
    {.linha = 33, .coluna = 71, .texto = Vias, .quando = Comestivel},
    {.linha = 35, .coluna = 62, .texto = CidadeVirgula30, .quando = Comestivel},
    {.linha = 35, .coluna = 94, .fonte = normal, .texto = DiaHoje, .quando = Comestivel},
    {.linha = 35, .coluna = 75, .fonte = normal, .texto = DiaHoje, .quando = NaoComestivel},
    {.linha = 35, .coluna = 107, .fonte = normal, .texto = MesHoje, .quando = Comestivel},
    {.linha = 35, .coluna = 103, .fonte = normal, .texto = MesHoje, .quando = NaoComestivel},
    {.linha = 35, .coluna = 130, .fonte = normal, .texto = AnoHoje2, .quando = Comestivel},
    {.linha = 35, .coluna = 121, .fonte = normal, .texto = AnoHoje2, .quando = NaoComestivel},
};

const Campo kFechaPaginaGuia[] = {
    {.linha = 26, .coluna = 20, .texto = Notas},
    {.linha = 26, .coluna = 53, .texto = Serie},
    {.linha = 26, .coluna = 77, .texto = Peso15},
    {.linha = 26, .coluna = 97, .texto = QuantidadePagina3<9>},
    {.linha = 26, .coluna = 114, .texto = Temperatura},
    {.linha = 28, .coluna = 34, .texto = PontoEmbarque},
    {.linha = 28, .coluna = 90, .texto = RemetenteRelatorio},
    {.linha = 29, .coluna = 34, .texto = Marca},
    {.linha = 29, .coluna = 90, .texto = Consignatario},
    {.linha = 30, .coluna = 34, .texto = Origem},
    {.linha = 30, .coluna = 90, .texto = EmbarcadorRelatorio},
    {.linha = 31, .coluna = 34, .texto = Rodoviario},
    {.linha = 31, .coluna = 90, .texto = Destino},
    {.linha = 32, .coluna = 34, .texto = HoraLacre, .quando = TemHoraLacre},
    {.linha = 32, .coluna = 90, .texto = NumeroLacre},
    {.linha = 34, .coluna = 70, .texto = Vias},
    {.linha = 36, .coluna = 95, .fonte = normal, .texto = DiaHoje},
    {.linha = 36, .coluna = 108, .fonte = normal, .texto = MesHoje},
    {.linha = 36, .coluna = 131, .fonte = normal, .texto = AnoHoje2},
};

const LayoutAninhado kCertificadoComestivel = {
    .primeiraLinha = 15,
    .linhasItens = 10,
    .linhasObservacao = 10,
    .itens = {.descricao = 4, .peso = 72, .quantidade = 92, .larguraQuantidade = 9, .natureza = 109},
    .primeiraLinhaApenas = true,
    .largura = 132,
    .linhaContinua = 25,
    .colunaContinua = 124,
    .reabreSif = true,
    .bloco = kFechaPaginaCertificado,
};

const LayoutAninhado kCertificadoNaoComestivel = {
    .primeiraLinha = 12,
    .linhasItens = 12,
    .linhasObservacao = 12,
    .itens = {.descricao = 4, .peso = 76, .quantidade = 96, .larguraQuantidade = 9, .natureza = 113},
    .primeiraLinhaApenas = true,
    .largura = 132,
    .linhaContinua = 25,
    .colunaContinua = 124,
    .reabreSif = true,
    .bloco = kFechaPaginaCertificado,
};

const LayoutAninhado kGuia = {
    .primeiraLinha = 15,
    .linhasItens = 10,
    .linhasObservacao = 10,
    .itens = {.descricao = 5, .peso = 77, .quantidade = 97, .larguraQuantidade = 9, .natureza = 114},
    .primeiraLinhaApenas = true,
    .largura = 132,
    .linhaContinua = 26,
    .colunaContinua = 125,
    .reabreSif = true,
    .bloco = kFechaPaginaGuia,
};

} // namespace

void impressao_certificado_sanitario_wexholm(Form*& formulario)
{
    const bool comestivel = VerificaProdutoComestivelPedidos(*formulario, "8641");
    ImprimeAninhado(*formulario, comestivel ? kCertificadoComestivel : kCertificadoNaoComestivel, comestivel);
}

void ImpressaoGuiaTransitoWexholm(Form*& formulario)
{
    VerificaProdutoComestivelPedidos(*formulario, "8637");
    ImprimeAninhado(*formulario, kGuia);
}

} // namespace karvo::certificados
