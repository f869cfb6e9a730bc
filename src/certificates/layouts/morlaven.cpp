// Morlaven transit guide and sanitary certificate.
#include "certificates/exportacoes.h"
#include "certificates/layouts/comuns.h"
#include "certificates/paginado.h"

namespace karvo::certificados {
namespace {

using namespace campo;

// Two variants of one page share this table, told apart by metodoC. A field that moves between
// them has two entries with opposite conditions: Vias goes to row 31, column 80 under MetodoC and
// to row 32, column 75 otherwise. Change such entries in pairs, or one variant loses the field or
// prints it twice. The list of SIFs starts at column 52 under MetodoC, and at 58 otherwise, where
// TextoSif takes column 52.
const Campo kPaginaGuiaMorlaven[] = {
    {.linha = 23, .coluna = 25, .texto = Notas},
    {.linha = 23, .coluna = 49, .texto = Serie},
    {.linha = 23, .coluna = 71, .texto = Peso15},
    {.linha = 23, .coluna = 92, .texto = QuantidadePagina<9>},
    {.linha = 23, .coluna = 107, .texto = Temperatura},
    {.linha = 26, .coluna = 31, .texto = PontoEmbarque},
    {.linha = 26, .coluna = 95, .texto = RemetenteRelatorio},
    {.linha = 27, .coluna = 28, .texto = Marca},
    {.linha = 27, .coluna = 98, .texto = Consignatario},
    {.linha = 28, .coluna = 39, .texto = EstabelecimentoDigitado, .quando = Divisao},
    {.linha = 28, .coluna = 39, .texto = OrigemRelatorio, .quando = SemDivisaoMetodoC},
    {.linha = 28, .coluna = 52, .texto = TextoSif, .quando = NaoMetodoC},
    {.linha = 28, .coluna = 58, .quando = NaoMetodoC, .lista = SifsComEspaco},
    {.linha = 28, .coluna = 52, .quando = MetodoC, .lista = SifsComVirgula},
    {.linha = 28, .coluna = 97, .texto = EmbarcadorRelatorio},
    {.linha = 29, .coluna = 30, .texto = MeioTransporte},
    {.linha = 29, .coluna = 92, .texto = Destino},
    {.linha = 30, .coluna = 96, .texto = NumeroLacre},
    {.linha = 31, .coluna = 40, .texto = HoraLacre, .quando = TemHoraLacre},
    {.linha = 32, .coluna = 75, .texto = Vias, .quando = NaoMetodoC},
    {.linha = 31, .coluna = 80, .texto = Vias, .quando = MetodoC},
    {.linha = 32, .coluna = 15, .texto = ObservacaoCertificado1, .quando = MetodoC},
    {.linha = 33, .coluna = 15, .texto = ObservacaoCertificado2, .quando = MetodoC},
    {.linha = 34, .coluna = 45, .fonte = normal, .texto = CidadeRelatorio24, .quando = MetodoC},
    {.linha = 34, .coluna = 90, .fonte = normal, .texto = DiaHoje, .quando = MetodoC},
    {.linha = 34, .coluna = 100, .fonte = normal, .texto = MesHoje, .quando = MetodoC},
    {.linha = 34, .coluna = 130, .fonte = normal, .texto = AnoHoje4, .quando = MetodoC},
    {.linha = 33, .coluna = 45, .fonte = normal, .texto = CidadeRelatorio24, .quando = NaoMetodoC},
    {.linha = 33, .coluna = 86, .fonte = normal, .texto = DiaHoje, .quando = NaoMetodoC},
    {.linha = 33, .coluna = 96, .fonte = normal, .texto = MesHoje, .quando = NaoMetodoC},
    {.linha = 34, .coluna = 125, .fonte = normal, .texto = AnoHoje4, .quando = NaoMetodoC},
};

// M1, MNao1, O1 and ONao1 split the blocks by metodoC and by dadosCertificado being 1, so exactly
// one of the four holds for a given block. With metodoC set and dadosCertificado 2, for example,
// it is MNao1. The date entries of the certificate lean on this to print one date and not two.
bool M1(const Bloco& b)
{
    return b.metodoC && b.dadosCertificado == 1;
}
// Whatever is not 1 lands here, 0 included, so a new value of dadosCertificado takes this position
// without a change to the table.
bool MNao1(const Bloco& b)
{
    return b.metodoC && b.dadosCertificado != 1;
}
bool O1(const Bloco& b)
{
    return !b.metodoC && b.dadosCertificado == 1;
}
// The only one of the four cases without metodoC that prints the city beside the date; O1 has the
// city on row 26 through DadosUm instead.
bool ONao1(const Bloco& b)
{
    return !b.metodoC && b.dadosCertificado != 1;
}
// A Campo has a single condition, so a field that depends both on the variant and on having a
// value needs a combined predicate such as this one and the three like it.
bool MVias(const Bloco& b)
{
    return b.metodoC && TemVias(b);
}
bool OVias(const Bloco& b)
{
    return !b.metodoC && TemVias(b);
}
bool MLacre(const Bloco& b)
{
    return b.metodoC && TemHoraLacre(b);
}
bool OLacre(const Bloco& b)
{
    return !b.metodoC && TemHoraLacre(b);
}
// Gives the edit as it stands, without a trim or a fallback to the report.
QString ObsGeral(const Bloco& b)
{
    return b.f->edObsGeral;
}

// The entries are not sorted by row: the DadosUm entry on row 28 comes before MetodoC entries on
// row 27, and HoraLacre on row 29 follows entries on rows 30 and 31. DadosUm is used next to both
// variants, so before placing a field on rows 26 to 28 compare it with those entries as well as
// with the ones of its own variant.
const Campo kPaginaCertificadoMorlaven[] = {
    {.linha = 22,
        .coluna = 80,
        .texto = [](const Bloco&) -> QString { return QStringLiteral("Totais"); },
        .quando = MetodoC},
    {.linha = 22, .coluna = 88, .texto = Peso15, .quando = MetodoC},
    {.linha = 22, .coluna = 107, .texto = QuantidadePagina<12>, .quando = MetodoC},
    {.linha = 23, .coluna = 25, .texto = Notas, .quando = MetodoC},
    {.linha = 23, .coluna = 75, .texto = Serie, .quando = MetodoC},
    {.linha = 23, .coluna = 129, .texto = Temperatura, .quando = MetodoC},
    {.linha = 24, .coluna = 5, .fonte = expandido, .texto = ObsGeral, .quando = MetodoC},
    {.linha = 25, .coluna = 28, .texto = PontoEmbarque, .quando = MetodoC},
    {.linha = 25,
        .coluna = 92,
        .texto = [](const Bloco& b) -> QString {
            // CheckBox2 decides first: with it on, edtRemetente is used even when empty, with no
            // fallback. With it off, a filled edit_remetente wins over the REMETENTE column.
            return b.f->CheckBox2 ? b.f->edtRemetente
                                  : (!b.f->edit_remetente.isEmpty() ? b.f->edit_remetente : b.col("REMETENTE"));
        },
        .quando = MetodoC},
    {.linha = 23, .coluna = 30, .texto = Notas, .quando = NaoMetodoC},
    {.linha = 23, .coluna = 60, .texto = Serie, .quando = NaoMetodoC},
    {.linha = 23, .coluna = 77, .texto = Peso15, .quando = NaoMetodoC},
    {.linha = 23, .coluna = 97, .texto = QuantidadePagina<10>, .quando = NaoMetodoC},
    {.linha = 23, .coluna = 113, .texto = Temperatura, .quando = NaoMetodoC},
    {.linha = 25, .coluna = 15, .fonte = expandido, .texto = ObsGeral, .quando = NaoMetodoC},
    {.linha = 26, .coluna = 37, .texto = CidadeEmpresa, .quando = DadosUm},
    {.linha = 26, .coluna = 103, .texto = NomeEmpresa, .quando = O1},
    {.linha = 27, .coluna = 33, .texto = Marca, .quando = NaoMetodoC},
    {.linha = 27, .coluna = 103, .texto = Consignatario, .quando = NaoMetodoC},
    {.linha = 26,
        .coluna = 27,
        .texto
        = [](const Bloco& b) -> QString { return b.f->CheckBox2 ? b.f->edtMarca : QString::fromUtf8(kLocalMorlaven); },
        .quando = MetodoC},
    {.linha = 26, .coluna = 96, .texto = Consignatario, .quando = MetodoC},
    {.linha = 27,
        .coluna = 36,
        .texto = [](const Bloco& b) -> QString {
            // With the box on, an empty edit leaves the field empty; the report column counts only
            // with the box off.
            return b.f->CheckBox2 ? b.f->edtEstabelecimentoOrigem : b.col("ESTABELECIMENTO_ORIGEM");
        },
        .quando = MetodoC},
    {.linha = 27, .coluna = 93, .texto = EmbarcadorRelatorio, .quando = MetodoC},
    {.linha = 28,
        .coluna = 47,
        .texto = [](const Bloco& b) -> QString { return "S.I.F. " + b.col("SIF"); },
        .quando = DadosUm},
    {.linha = 28, .coluna = 103, .texto = NomeEmpresa, .quando = O1},
    {.linha = 27, .coluna = 52, .texto = TextoSif, .quando = MetodoC},
    {.linha = 27, .coluna = 58, .quando = MetodoC, .lista = SifsComEspaco},
    {.linha = 28, .coluna = 52, .quando = NaoMetodoC, .lista = SifsComEspaco},
    {.linha = 28, .coluna = 27, .texto = MeioTransporte, .quando = MetodoC},
    {.linha = 29, .coluna = 35, .texto = MeioTransporte, .quando = ONao1},
    {.linha = 29,
        .coluna = 39,
        .texto = [](const Bloco& b) -> QString { return QStringLiteral("Rodoviário - ") + b.col("MEIO_TRANSPORTE"); },
        .quando = O1},
    {.linha = 28, .coluna = 88, .texto = Destino, .quando = MetodoC},
    {.linha = 29, .coluna = 96, .texto = Destino, .quando = NaoMetodoC},
    {.linha = 29, .coluna = 74, .texto = ObservacaoCertificado1, .quando = MetodoC},
    {.linha = 30, .coluna = 74, .texto = ObservacaoCertificado2, .quando = MetodoC},
    {.linha = 30, .coluna = 47, .texto = HoraLacre, .quando = OLacre},
    {.linha = 30, .coluna = 100, .texto = NumeroLacre, .quando = NaoMetodoC},
    {.linha = 31, .coluna = 87, .texto = Vias, .quando = OVias},
    {.linha = 29, .coluna = 39, .texto = HoraLacre, .quando = MLacre},
    {.linha = 30, .coluna = 20, .texto = NumeroLacre, .quando = MetodoC},
    {.linha = 31, .coluna = 93, .texto = Vias, .quando = MVias},
    {.linha = 34, .coluna = 55, .fonte = normal, .texto = CidadeEmpresa, .quando = ONao1},
    {.linha = 34, .coluna = 94, .fonte = normal, .texto = DiaEmissao, .quando = ONao1},
    {.linha = 34, .coluna = 106, .fonte = normal, .texto = MesEmissao, .quando = ONao1},
    {.linha = 34, .coluna = 135, .fonte = normal, .texto = AnoEmissao4, .quando = ONao1},
    {.linha = 33, .coluna = 71, .fonte = normal, .texto = CidadeEmpresa, .quando = MNao1},
    {.linha = 33, .coluna = 109, .fonte = normal, .texto = DiaEmissao, .quando = MNao1},
    {.linha = 33, .coluna = 121, .fonte = normal, .texto = MesEmissao, .quando = MNao1},
    {.linha = 33, .coluna = 150, .fonte = normal, .texto = AnoEmissao4, .quando = MNao1},
    {.linha = 34, .coluna = 94, .fonte = normal, .texto = DiaEmissao, .quando = O1},
    {.linha = 34, .coluna = 106, .fonte = normal, .texto = MesEmissao, .quando = O1},
    {.linha = 34, .coluna = 135, .fonte = normal, .texto = AnoEmissao4, .quando = O1},
    {.linha = 34, .coluna = 84, .fonte = normal, .texto = DiaEmissao, .quando = M1},
    {.linha = 34, .coluna = 96, .fonte = normal, .texto = MesEmissao, .quando = M1},
    {.linha = 34, .coluna = 125, .fonte = normal, .texto = AnoEmissao4, .quando = M1},
};

// Nine item rows from row 13 end on row 21, clear of the totals that kPaginaGuiaMorlaven prints on
// row 23. Weight at 71 and quantity at 92, nine wide, share their columns with those totals, so
// move both together.
const LayoutPaginado kGuiaMorlaven = {
    .primeiraLinha = 13,
    .linhasPorPagina = 9,
    .itens = {.descricao = 10, .peso = 71, .quantidade = 92, .larguraQuantidade = 9, .natureza = 108},
    .consignatario = LayoutPaginado::Consignatario::Digitado,
    .asteriscos = 73,
    .colunaRegua = 8,
    .bloco =
        [](Paginado& p) {
            // One or the other, decided at each call: when the guide footer is used,
            // kPaginaGuiaMorlaven is not read at all, so an edit to that table does not show
            // there.
            if (UsaRodapeGuia(p.f))
                ImprimeRodapeGuia(p);
            else
                BlocoDoFormulario(p, kPaginaGuiaMorlaven);
        },
};

// The shift of -10 under metodoC is what lines the items up with that variant's totals: weight 98
// - 10 = 88 and quantity 117 - 10 = 107 are the columns of Peso15 and QuantidadePagina<12> on row
// 22. Ten item rows from row 12 end on row 21, just above them. A change to the shift, to the item
// columns or to the totals has to keep these sums equal.
const LayoutPaginado kCertificadoMorlaven = {
    .primeiraLinha = 12,
    .linhasPorPagina = 10,
    .deslocamento = 0,
    .deslocamentoMetodoC = -10,
    .itens = {.descricao = 20, .peso = 98, .quantidade = 117, .larguraQuantidade = 12, .natureza = 137},
    .asteriscos = 89,
    .colunaRegua = 15,
    .observacao = ObservacaoPaginada::Pedacos,
    .continua = true,
    .tag6111 = true,
    .bloco = [](Paginado& p) { BlocoDoFormulario(p, kPaginaCertificadoMorlaven); },
};

} // namespace

void impressao_guia_transito_morlaven(Form*& formulario)
{
    // The Paginado is a temporary that lives until imprime() returns, so no state passes from one
    // print to the next through it. The pointer is dereferenced at once and must not be null.
    Paginado(*formulario, kGuiaMorlaven).imprime();
}

void impressao_certificado_sanitario_morlaven(Form*& formulario)
{
    // Runs through the same Paginado as the guide; what sets the two documents apart here is the
    // layout handed over.
    Paginado(*formulario, kCertificadoMorlaven).imprime();
}

} // namespace karvo::certificados
