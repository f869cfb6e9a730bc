// Tolbek sanitary certificate and transit guide.
#include "certificates/aninhado.h"
#include "certificates/exportacoes.h"
#include "certificates/layouts/comuns.h"
#include "certificates/lotes.h"

namespace karvo::certificados {
namespace {

using namespace campo;

// At most 34 characters of a typed consignee.
QString Consignatario34(const Bloco& b)
{
    if (!b.f->edit_consignatario.isEmpty())
        return b.f->edit_consignatario.left(34);
    return ConsignatarioDiversos(b);
}

const Campo kFechaPaginaCertificado[] = {
    {.linha = 24, .coluna = 25, .texto = Notas},
    {.linha = 24, .coluna = 55, .texto = Serie},
    {.linha = 24, .coluna = 75, .texto = Peso15},
    {.linha = 24, .coluna = 95, .texto = QuantidadePagina3<9>},
    {.linha = 24, .coluna = 120, .texto = Temperatura},
    {.linha = 26, .coluna = 25, .texto = PontoEmbarque},
    {.linha = 26, .coluna = 87, .texto = RemetenteRef},
    {.linha = 27, .coluna = 23, .texto = Marca},
    {.linha = 27, .coluna = 89, .texto = Consignatario34},
    {.linha = 28, .coluna = 32, .texto = Origem},
    {.linha = 28, .coluna = 88, .texto = EmbarcadorRef},
    {.linha = 29, .coluna = 25, .texto = Rodoviario},
    {.linha = 29, .coluna = 84, .texto = Destino},
    {.linha = 30, .coluna = 32, .texto = HoraLacre, .quando = TemHoraLacre},
    {.linha = 30, .coluna = 87, .texto = NumeroLacre},
    {.linha = 31, .coluna = 64, .texto = Vias, .quando = TemVias},
    {.linha = 34, .coluna = 87, .fonte = normal, .texto = DiaEmissao},
    {.linha = 34, .coluna = 95, .fonte = normal, .texto = MesEmissao},
    {.linha = 34, .coluna = 132, .fonte = normal, .texto = AnoEmissao2},
};

const Campo kFechaPaginaGuia[] = {
    {.linha = 24, .coluna = 33, .texto = Notas},
    {.linha = 24, .coluna = 64, .texto = Serie},
    {.linha = 24, .coluna = 75, .texto = Peso15},
    {.linha = 24, .coluna = 95, .texto = QuantidadePagina3<9>},
    {.linha = 24, .coluna = 119, .texto = Temperatura},
    {.linha = 25, .coluna = 36, .texto = PontoEmbarque},
    {.linha = 25, .coluna = 100, .texto = RemetenteRef},
    {.linha = 26, .coluna = 30, .texto = [](const Bloco& b) -> QString { return b.f->edtMarca; }, .quando = Divisao},
    {.linha = 26,
        .coluna = 34,
        .texto = [](const Bloco& b) -> QString { return b.col("MARCA"); },
        .quando = SemDivisao},
    {.linha = 26, .coluna = 104, .texto = Consignatario34},
    {.linha = 27, .coluna = 44, .texto = Origem},
    {.linha = 27, .coluna = 102, .texto = EmbarcadorRef},
    {.linha = 28, .coluna = 36, .texto = Rodoviario},
    {.linha = 28, .coluna = 97, .texto = Destino},
    {.linha = 29, .coluna = 45, .texto = HoraLacre, .quando = TemHoraLacre},
    {.linha = 29, .coluna = 101, .texto = NumeroLacre},
    {.linha = 30, .coluna = 87, .texto = Vias, .quando = TemVias},
    {.linha = 33, .coluna = 38, .fonte = normal, .texto = CidadeRelatorioVirgula24},
    {.linha = 33, .coluna = 84, .fonte = normal, .texto = DiaEmissao},
    {.linha = 33, .coluna = 95, .fonte = normal, .texto = MesEmissao},
    {.linha = 33, .coluna = 132, .fonte = normal, .texto = AnoEmissao2},
};

const LayoutAninhado kCertificado = {
    .primeiraLinha = 12,
    .linhasItens = 11,
    .linhasObservacao = 11,
    .itens = {.descricao = 7, .peso = 75, .quantidade = 95, .larguraQuantidade = 9, .natureza = 120},
    .cortaConsignatario = 34,
    .separaFontes = true,
    .largura = 130,
    .linhaContinua = 25,
    .colunaContinua = 125,
    .bloco = kFechaPaginaCertificado,
};

const LayoutAninhado kGuia = {
    .primeiraLinha = 12,
    .linhasItens = 12,
    .linhasObservacao = 12,
    .itens = {.descricao = 13, .peso = 75, .quantidade = 95, .larguraQuantidade = 9, .natureza = 119},
    .largura = 125,
    .linhaContinua = 24,
    .colunaContinua = 125,
    .bloco = kFechaPaginaGuia,
};

} // namespace

void impressao_certificado_sanitario_tolbek_alimentos(Form*& formulario)
{
    VerificaProdutoComestivelPedidos(*formulario, "8992");
    ImprimeAninhado(*formulario, kCertificado);
}

void impressao_guia_transito_tolbek_alimentos(Form*& formulario)
{
    ImprimeAninhado(*formulario, kGuia);
}

} // namespace karvo::certificados
