// Plinmor_orvetta transit guide: a paged guide whose page block prints from the layout's own state.
#include "certificates/exportacoes.h"
#include "certificates/layouts/comuns.h"
#include "certificates/paginado.h"

namespace karvo::certificados {
namespace {

using namespace campo;

bool OVias(const Bloco& b)
{
    return !b.metodoC && TemVias(b);
}
bool MVias(const Bloco& b)
{
    return b.metodoC && TemVias(b);
}

const Campo kFechaPagina[] = {
    {.linha = 24, .coluna = 20, .texto = Notas},
    {.linha = 24, .coluna = 50, .texto = Serie},
    {.linha = 24, .coluna = 68, .texto = Peso15},
    {.linha = 24, .coluna = 91, .texto = QuantidadePagina<9>},
    {.linha = 24, .coluna = 107, .texto = Temperatura},
    {.linha = 26, .coluna = 21, .texto = PontoEmbarque},
    {.linha = 26, .coluna = 84, .texto = RemetenteRef},
    {.linha = 27, .coluna = 20, .texto = Marca},
    {.linha = 27, .coluna = 85, .texto = Consignatario},
    {.linha = 28, .coluna = 22, .texto = EstabelecimentoDigitado, .quando = Divisao},
    {.linha = 28, .coluna = 22, .texto = OrigemRelatorio, .quando = SemDivisaoMetodoC},
    {.linha = 28, .coluna = 28, .texto = TextoSif, .quando = NaoMetodoC},
    {.linha = 28, .coluna = 33, .quando = NaoMetodoC, .lista = SifsComEspaco},
    {.linha = 28, .coluna = 47, .quando = MetodoC, .lista = SifsComVirgula},
    {.linha = 28, .coluna = 84, .texto = EmbarcadorRef},
    {.linha = 29, .coluna = 20, .texto = MeioTransporte},
    {.linha = 29, .coluna = 79, .texto = Destino},
    {.linha = 30, .coluna = 83, .texto = NumeroLacre},
    {.linha = 30, .coluna = 31, .texto = HoraLacre, .quando = TemHoraLacre},
    {.linha = 31, .coluna = 59, .texto = Vias, .quando = OVias},
    {.linha = 31, .coluna = 55, .texto = Vias, .quando = MVias},
    {.linha = 32, .coluna = 10, .texto = ObservacaoCertificado1, .quando = MetodoC},
    {.linha = 33, .coluna = 10, .texto = ObservacaoCertificado2, .quando = MetodoC},
    {.linha = 35, .coluna = 40, .fonte = normal, .texto = CidadeRelatorio24, .quando = NaoMetodoC},
    {.linha = 35, .coluna = 81, .fonte = normal, .texto = DiaEmissao, .quando = NaoMetodoC},
    {.linha = 35, .coluna = 91, .fonte = normal, .texto = MesEmissao, .quando = NaoMetodoC},
    {.linha = 36, .coluna = 120, .fonte = normal, .texto = AnoEmissao4, .quando = NaoMetodoC},
    {.linha = 34, .coluna = 20, .fonte = normal, .texto = CidadeRelatorio24, .quando = MetodoC},
    {.linha = 34, .coluna = 70, .fonte = normal, .texto = DiaEmissao, .quando = MetodoC},
    {.linha = 34, .coluna = 90, .fonte = normal, .texto = MesEmissao, .quando = MetodoC},
    {.linha = 34, .coluna = 115, .fonte = normal, .texto = AnoEmissao2, .quando = MetodoC},
};

void FechaPagina(Paginado& p)
{
    Bloco b;
    b.f = &p.f;
    b.ref = &p.ref;
    b.sifs = &p.sifs;
    b.metodoC = MetodoC();
    if (b.metodoC) {
        p.folha.quantidade = p.f.QuantidadePagina;
        p.folha.peso = p.f.PesoPagina;
    }
    b.peso = p.folha.peso;
    b.quantidade = p.folha.quantidade;
    Imprime(p.folha.rd, kFechaPagina, b);
}

const LayoutPaginado kGuiaPlinmorOrvetta = {
    .primeiraLinha = 11,
    .linhasPorPagina = 12,
    .itens = {.descricao = 2, .peso = 68, .quantidade = 92, .larguraQuantidade = 9, .natureza = 108},
    .consignatario = LayoutPaginado::Consignatario::Digitado,
    .asteriscos = 76,
    .colunaRegua = 2,
    .bloco = FechaPagina,
};

} // namespace

void impressao_guia_transito_plinmor_orvetta(Form*& formulario)
{
    Paginado(*formulario, kGuiaPlinmorOrvetta).imprime();
}

} // namespace karvo::certificados
