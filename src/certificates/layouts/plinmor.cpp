// Plinmor transit guide, and the lower block of the guides whose firm prints its invoice data.
#include "certificates/exportacoes.h"
#include "certificates/layouts/comuns.h"
#include "certificates/paginado.h"

namespace karvo::certificados {
namespace {

using namespace campo;

const Campo kPaginaGuiaPlinmor[] = {
    {.linha = 23, .coluna = 25, .texto = Notas},
    {.linha = 23, .coluna = 55, .texto = Serie},
    {.linha = 23, .coluna = 71, .texto = Peso15},
    {.linha = 23, .coluna = 92, .texto = QuantidadePagina<9>},
    {.linha = 23, .coluna = 107, .texto = Temperatura},
    {.linha = 24, .coluna = 31, .texto = PontoEmbarque},
    {.linha = 24, .coluna = 95, .texto = RemetenteRelatorio},
    {.linha = 25, .coluna = 28, .texto = Marca},
    {.linha = 25, .coluna = 98, .texto = Consignatario},
    {.linha = 26, .coluna = 39, .texto = EstabelecimentoDigitado, .quando = Divisao},
    {.linha = 26, .coluna = 39, .texto = OrigemRelatorio, .quando = SemDivisaoMetodoC},
    {.linha = 26, .coluna = 45, .texto = TextoSif, .quando = NaoMetodoC},
    {.linha = 26, .coluna = 50, .quando = NaoMetodoC, .lista = SifsComEspaco},
    {.linha = 26, .coluna = 52, .quando = MetodoC, .lista = SifsComVirgula},
    {.linha = 26, .coluna = 97, .texto = EmbarcadorRelatorio},
    {.linha = 27, .coluna = 30, .texto = MeioTransporte},
    {.linha = 27, .coluna = 92, .texto = Destino},
    {.linha = 28, .coluna = 96, .texto = NumeroLacre},
    {.linha = 28, .coluna = 40, .texto = HoraLacre, .quando = TemHoraLacre},
    {.linha = 29, .coluna = 75, .texto = Vias, .quando = NaoMetodoC},
    {.linha = 29, .coluna = 80, .texto = Vias, .quando = MetodoC},
    {.linha = 30, .coluna = 15, .texto = ObservacaoCertificado1, .quando = MetodoC},
    {.linha = 31, .coluna = 15, .texto = ObservacaoCertificado2, .quando = MetodoC},
    {.linha = 32, .coluna = 25, .fonte = normal, .texto = CidadeRelatorio24, .quando = MetodoC},
    {.linha = 32, .coluna = 77, .fonte = normal, .texto = DiaHoje, .quando = MetodoC},
    {.linha = 32, .coluna = 95, .fonte = normal, .texto = MesHoje, .quando = MetodoC},
    {.linha = 32, .coluna = 126, .fonte = normal, .texto = AnoHoje4, .quando = MetodoC},
    {.linha = 33, .coluna = 45, .fonte = normal, .texto = CidadeRelatorio24, .quando = NaoMetodoC},
    {.linha = 33, .coluna = 86, .fonte = normal, .texto = DiaHoje, .quando = NaoMetodoC},
    {.linha = 33, .coluna = 96, .fonte = normal, .texto = MesHoje, .quando = NaoMetodoC},
    {.linha = 34, .coluna = 125, .fonte = normal, .texto = AnoHoje4, .quando = NaoMetodoC},
};

const Campo kRodapeGuia[] = {
    {.linha = 22, .coluna = 25, .texto = Notas},
    {.linha = 22, .coluna = 49, .texto = Serie},
    {.linha = 22, .coluna = 71, .texto = Peso15},
    {.linha = 22, .coluna = 92, .texto = QuantidadePagina<9>},
    {.linha = 22, .coluna = 107, .texto = Temperatura},
    {.linha = 25, .coluna = 31, .texto = [](const Bloco& b) -> QString { return b.col("PONTO_EMBARQUE"); }},
    {.linha = 25, .coluna = 95, .texto = [](const Bloco& b) -> QString { return b.col("REMETENTE"); }},
    {.linha = 26, .coluna = 31, .texto = [](const Bloco&) -> QString { return QString::fromUtf8(kLocalMorlaven); }},
    {.linha = 26, .coluna = 95, .texto = Consignatario},
    {.linha = 28,
        .coluna = 31,
        .texto = [](const Bloco& b) -> QString {
            const QString origem = b.col("ESTABELECIMENTO_ORIGEM");
            return !origem.isEmpty() ? origem
                                     : QString::fromUtf8(kLocalMorlaven) + QStringLiteral(" - S.I.F ") + b.col("SIF");
        }},
    {.linha = 28, .coluna = 95, .texto = [](const Bloco& b) -> QString { return b.col("EMBARCADOR"); }},
    {.linha = 29, .coluna = 30, .texto = MeioTransporte},
    {.linha = 29, .coluna = 95, .texto = Destino},
    {.linha = 30, .coluna = 40, .texto = [](const Bloco& b) -> QString { return b.col("HORA_LACRE"); }},
    {.linha = 31, .coluna = 40, .texto = HoraLacre, .quando = TemHoraLacre},
    {.linha = 31, .coluna = 96, .texto = NumeroLacreSif},
    {.linha = 33, .coluna = 71, .texto = Vias},
    {.linha = 36, .coluna = 48, .fonte = normal, .texto = CidadeRelatorio24},
    {.linha = 36, .coluna = 92, .fonte = normal, .texto = DiaHoje},
    {.linha = 36, .coluna = 104, .fonte = normal, .texto = MesHoje},
    {.linha = 36, .coluna = 134, .fonte = normal, .texto = AnoHoje2},
};

const LayoutPaginado kGuiaPlinmor = {
    .primeiraLinha = 11,
    .linhasPorPagina = 12,
    .itens = {.descricao = 10, .peso = 68, .quantidade = 92, .larguraQuantidade = 9, .natureza = 108},
    .asteriscos = 73,
    .colunaRegua = 8,
    .bloco =
        [](Paginado& p) {
            if (UsaRodapeGuia(p.f))
                ImprimeRodapeGuia(p);
            else
                BlocoDoFormulario(p, kPaginaGuiaPlinmor);
        },
};

} // namespace

void ImprimeRodapeGuia(Paginado& p)
{
    BlocoDoFormulario(p, kRodapeGuia, false);
}

void ImpressaoGuiaTransitoPlinmor(Form*& formulario)
{
    Paginado(*formulario, kGuiaPlinmor).imprime();
}

} // namespace karvo::certificados
