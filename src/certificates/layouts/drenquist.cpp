// Drenquist sanitary certificate and transit guide: 22 item lines, validity rows and a page block at
// fixed lines 38 to 51.
#include "certificates/aninhado.h"
#include "certificates/exportacoes.h"
#include "certificates/layouts/comuns.h"

namespace karvo::certificados {
namespace {

using namespace campo;

// The typed establishment wins when CheckBox2 is on. Otherwise the report's origin prints if
// metodoC is set, and an empty text if it is not.
QString OrigemDrenquist(const Bloco& b)
{
    if (b.f->CheckBox2)
        return b.f->edtEstabelecimentoOrigem;
    return b.metodoC ? OrigemRelatorio(b) : QString();
}

// Shared by the certificate and the guide, so moving a field here moves it on both documents. The
// weight at column 93 and the temperature at column 130 stand under the weight and natureza
// columns of the items. There is a total for the weight but none for the quantity.
const Campo kFechaPagina[] = {
    {.linha = 38, .coluna = 20, .texto = Notas},
    {.linha = 38, .coluna = 78, .texto = Serie},
    {.linha = 38, .coluna = 93, .texto = Peso15},
    {.linha = 38, .coluna = 130, .texto = Temperatura},
    {.linha = 41, .coluna = 29, .texto = PontoEmbarque},
    {.linha = 41, .coluna = 96, .texto = RemetenteRef},
    {.linha = 42, .coluna = 28, .texto = Marca},
    {.linha = 42, .coluna = 98, .texto = Consignatario},
    {.linha = 43, .coluna = 35, .texto = OrigemDrenquist},
    {.linha = 43, .coluna = 95, .texto = EmbarcadorRef},
    {.linha = 44, .coluna = 28, .texto = MeioTransporte},
    {.linha = 44, .coluna = 93, .texto = Destino},
    {.linha = 45, .coluna = 43, .texto = HoraLacre, .quando = TemHoraLacre},
    {.linha = 46, .coluna = 25, .texto = NumeroLacre},
    {.linha = 47, .coluna = 94, .texto = Vias, .quando = TemVias},
    {.linha = 51, .coluna = 67, .fonte = normal, .texto = CidadeRelatorio24},
    {.linha = 51, .coluna = 115, .fonte = normal, .texto = DiaEmissao},
    {.linha = 51, .coluna = 124, .fonte = normal, .texto = MesEmissao},
    {.linha = 51, .coluna = 152, .fonte = normal, .texto = AnoEmissao4},
};

const LayoutAninhado kCertificado = {
    .primeiraLinha = 15,
    .linhasItens = 22,
    .linhasObservacao = 22,
    .itens = {.descricao = 7, .peso = 93, .quantidade = 113, .larguraQuantidade = 12, .natureza = 130},
    .tresFontes = false,
    .largura = 150,
    .colunaContinua = 135,
    .continuaNaUltimaLinhaItem = true,
    .validade = true,
    .tag6111 = true,
    .bloco = kFechaPagina,
};

const LayoutAninhado kGuia = {
    .primeiraLinha = 15,
    .linhasItens = 21,
    .linhasObservacao = 22,
    .itens = {.descricao = 7, .peso = 93, .quantidade = 113, .larguraQuantidade = 9, .natureza = 130},
    .tresFontes = false,
    .largura = 150,
    .colunaContinua = 135,
    .validade = true,
    .reabreSif = true,
    .bloco = kFechaPagina,
};

} // namespace

// The pointer is dereferenced without a test, so the host must pass the address of a filled
// record. The layout table holds all that sets this document apart from the guide.
void impressao_certificado_sanitario_drenquist(Form*& formulario)
{
    ImprimeAninhado(*formulario, kCertificado);
}

void impressao_guia_transito_drenquist(Form*& formulario)
{
    ImprimeAninhado(*formulario, kGuia);
}

} // namespace karvo::certificados
