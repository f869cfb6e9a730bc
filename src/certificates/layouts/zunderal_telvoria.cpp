// Zunderal sanitary certificate of the telvoria plant: some fields move by the occasion of the block.
#include "certificates/exportacoes.h"
#include "certificates/layouts/comuns.h"
#include "certificates/marcacao_lote.h"

namespace karvo::certificados {
namespace {

using namespace campo;

// Together with NaoFechamento() and QuebraDeItens(), this chooses between two columns for the same
// text. Where two entries share a text, their conditions have to exclude each other.
bool Fechamento(const Bloco& b)
{
    return b.ocasiao == Ocasiao::Final;
}
bool NaoFechamento(const Bloco& b)
{
    return b.ocasiao != Ocasiao::Final;
}
bool QuebraDeItens(const Bloco& b)
{
    return b.ocasiao == Ocasiao::QuebraItens;
}

// The consignee keeps 36 characters; "DIVERSOS" prints whole.
QString ConsignatarioDigitado(const Bloco& b)
{
    return b.f->edit_consignatario.left(36);
}
// Tests the typed field itself and not the cut text. SemConsignatarioDigitado() is its opposite,
// so either the typed or the resolved consignee prints, not both.
bool TemConsignatarioDigitado(const Bloco& b)
{
    return !b.f->edit_consignatario.isEmpty();
}
QString ConsignatarioResolvido(const Bloco& b)
{
    // The flag wins over the reference, and the cut applies to the reference alone.
    return b.f->Diversos ? QStringLiteral("DIVERSOS") : b.ref->consignatario.left(36);
}
bool SemConsignatarioDigitado(const Bloco& b)
{
    return b.f->edit_consignatario.isEmpty();
}
QString DestinoDigitado(const Bloco& b)
{
    // Its entry has no condition: when nothing was typed the text is empty, and the entry with
    // DestinoDiversos supplies the destination instead.
    return b.f->edit_destino;
}
bool SemDestinoDigitado(const Bloco& b)
{
    return b.f->edit_destino.isEmpty();
}
QString HoraLacreOuMarca(const Bloco& b)
{
    // A missing sealing time is crossed out with a mark so that the space on the form does not
    // stay blank.
    return TemHoraLacre(b) ? HoraLacre(b) : QStringLiteral("XXXXXX");
}

// Lists first what both kinds of product share, with small column differences chosen by the
// argument, and then adds the fields whose column depends on the occasion. A typed consignee stays
// at column 112 on every occasion.
std::vector<Campo> BlocoTelvoria(bool comestivel)
{
    std::vector<Campo> c = {
        {.linha = 38, .coluna = 30, .texto = Notas},
        {.linha = 38, .coluna = 60, .texto = Serie},
        {.linha = 38, .coluna = 77, .texto = Peso15},
        {.linha = 38, .coluna = 100, .texto = QuantidadePagina<10>},
        {.linha = 38, .coluna = comestivel ? 132 : 130, .texto = Temperatura, .quando = GrauInformado},
        {.linha = 40, .coluna = 37, .texto = PontoEmbarque},
        {.linha = 40, .coluna = 110, .texto = RemetenteRef},
        {.linha = 42, .coluna = 37, .texto = Marca},
        {.linha = 42, .coluna = 112, .texto = ConsignatarioDigitado, .quando = TemConsignatarioDigitado},
        {.linha = 44, .coluna = 40, .texto = OrigemLote},
        {.linha = 44, .coluna = 112, .texto = EmbarcadorRef},
        {.linha = 46, .coluna = 34, .texto = PlacasRod},
        {.linha = 46, .coluna = 112, .texto = DestinoDigitado},
        {.linha = 48, .coluna = 49, .texto = HoraLacreOuMarca},
        {.linha = 50, .coluna = 90, .texto = Vias, .quando = TemVias},
        {.linha = 53, .coluna = comestivel ? 64 : 62, .texto = CidadeEmpresa30},
        {.linha = 53, .coluna = 101, .texto = DiaEmissao},
        {.linha = 53, .coluna = 117, .texto = MesEmissao},
        {.linha = 53, .coluna = 150, .texto = AnoEmissao2},
    };
    // On the edible form the destination and the seal number move from column 112 to 115 on the
    // final block, while the consignee stays at 112. With nothing typed, the final block prints
    // them at 112, 115 and 115 for consignee, destination and seal.
    if (comestivel) {
        c.push_back({.linha = 42, .coluna = 112, .texto = ConsignatarioResolvido, .quando = SemConsignatarioDigitado});
        // This entry and the next cover the two halves of the same case, no typed destination, so
        // a change in one condition needs its mirror in the other.
        c.push_back({.linha = 46, .coluna = 112, .texto = DestinoDiversos, .quando = [](const Bloco& b) -> bool {
                         return SemDestinoDigitado(b) && !Fechamento(b);
                     }});
        c.push_back({.linha = 46, .coluna = 115, .texto = DestinoDiversos, .quando = [](const Bloco& b) -> bool {
                         return SemDestinoDigitado(b) && Fechamento(b);
                     }});
        c.push_back({.linha = 48, .coluna = 112, .texto = NumeroLacre, .quando = NaoFechamento});
        c.push_back({.linha = 48, .coluna = 115, .texto = NumeroLacre, .quando = Fechamento});
    } else {
        // On the other form it is the consignee that moves to 115 on the final block, and the
        // destination stays at 112.
        c.push_back({.linha = 42, .coluna = 112, .texto = ConsignatarioResolvido, .quando = [](const Bloco& b) -> bool {
                         return SemConsignatarioDigitado(b) && !Fechamento(b);
                     }});
        c.push_back({.linha = 42, .coluna = 115, .texto = ConsignatarioResolvido, .quando = [](const Bloco& b) -> bool {
                         return SemConsignatarioDigitado(b) && Fechamento(b);
                     }});
        c.push_back({.linha = 46, .coluna = 112, .texto = DestinoDiversos, .quando = SemDestinoDigitado});
        // The seal number follows a different occasion here: it moves to 115 when the items break
        // to another sheet, and the final block keeps it at 112.
        c.push_back({.linha = 48, .coluna = 112, .texto = NumeroLacre, .quando = [](const Bloco& b) -> bool {
                         return !QuebraDeItens(b);
                     }});
        c.push_back({.linha = 48, .coluna = 115, .texto = NumeroLacre, .quando = QuebraDeItens});
    }
    return c;
}

// Both blocks are built once at start-up and have to stay above kCertificado, which uses them and
// is initialized after them.
const std::vector<Campo> kComestivel = BlocoTelvoria(true);
const std::vector<Campo> kNaoComestivel = BlocoTelvoria(false);

const TLayoutCertificadoLote kCertificado = {
    .comestivel = {.primeiraLinha = 20,
        .linhas = 16,
        .itens = {.descricao = 8, .peso = 77, .quantidade = 100, .natureza = 130},
        .bloco = kComestivel},
    .naoComestivel = {.primeiraLinha = 20,
        .linhas = 16,
        .itens = {.descricao = 8, .peso = 77, .quantidade = 100, .natureza = 130},
        .bloco = kNaoComestivel},
    .marcacao = {.laco = "6111"},
};

} // namespace

void impressao_certificado_sanitario_zunderal_telvoria(Form*& formulario)
{
    ImprimeCertificadoMarcacaoLote(*formulario, kCertificado);
}

} // namespace karvo::certificados
