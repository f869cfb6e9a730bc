// Hendraval sanitary certificate: the family's layout four columns to the right, a shipper fixed by
// company for non-edible shipments, and the date by the firm's invoice-data switch.
#include "certificates/exportacoes.h"
#include "certificates/layouts/comuns.h"
#include "certificates/marcacao_lote.h"
#include "platform/data/query.h"

namespace karvo::certificados {
namespace {

using namespace campo;

// Day, month and year must test the same switch. If one of them differed, a sheet could mix the
// issue date with today's, such as the day of one and the month of the other.
QString Dia(const Bloco& b)
{
    return DadosUm(b) ? DiaEmissao(b) : DiaHoje(b);
}
QString Mes(const Bloco& b)
{
    return DadosUm(b) ? MesEmissao(b) : MesHoje(b);
}
QString Ano(const Bloco& b)
{
    return DadosUm(b) ? AnoEmissao4(b) : AnoHoje4(b);
}

// Starts from the family's block and replaces the day and month through their indexes; the year is
// handed to BlocoLote as an argument. A change to the date rule therefore has to reach all three.
std::vector<Campo> BlocoHendraval(const PosicoesLote& p)
{
    std::vector<Campo> campos = BlocoLote(p, PlacasRod, Ano);
    campos[LDia].texto = Dia;
    campos[LMes].texto = Mes;
    return campos;
}

// The pairs are line and column, and their order decides which field they place, so none may be
// dropped or swapped. The third and fourth, columns 80 and 103, match the weight and quantity
// columns of the items. Objects in this file are initialised from top to bottom, so both tables
// must stay above kCertificado, which uses them.
const std::vector<Campo> kComestivel = BlocoHendraval(
    {{{35, 30}, {35, 60}, {35, 80}, {35, 103}, {35, 122}, {37, 37}, {37, 106}, {39, 37}, {39, 106}, {41, 49}, {41, 106},
        {43, 36}, {43, 106}, {45, 49}, {45, 106}, {47, 99}, {49, 53}, {49, 92}, {49, 108}, {49, 142}}});

const std::vector<Campo> kNaoComestivel = BlocoHendraval(
    {{{34, 30}, {34, 60}, {34, 78}, {34, 100}, {34, 120}, {36, 37}, {36, 106}, {38, 37}, {38, 106}, {40, 49}, {40, 106},
        {42, 36}, {42, 106}, {45, 49}, {45, 106}, {47, 95}, {49, 62}, {49, 101}, {49, 115}, {49, 150}}});

const TLayoutCertificadoLote kCertificado = {
    .comestivel = {.primeiraLinha = 18,
        .linhas = 16,
        .itens = {.descricao = 8, .peso = 80, .quantidade = 103, .natureza = 122},
        .bloco = kComestivel},
    .naoComestivel = {.primeiraLinha = 18,
        .linhas = 14,
        .itens = {.descricao = 8, .peso = 78, .quantidade = 100, .natureza = 119},
        .bloco = kNaoComestivel},
    .deslocamento = 4,
    .marcacao = {.laco = "8159"},
    .dataDoRelatorio = true,
    .memoSemAparar = true,
    .ajustaReferencias =
        [](const Form& f, Referencias& ref, bool comestivel) {
            // Edible shipments keep the shipper worked out before this hook.
            if (comestivel)
                return;
            switch (Inteiro(f.Q_Relatorio, "CODIGO_EMPRESA")) {
            case 2:
                ref.embarcador = QString::fromUtf8(kEmbarcadorHendravalEmpresa2);
                break;
            case 6:
                ref.embarcador = QString::fromUtf8(kEmbarcadorHendravalEmpresa6);
                break;
            // Other companies keep their shipper too, so the fixed names replace it just for codes
            // 2 and 6.
            default:
                break;
            }
        },
};

} // namespace

void impressao_certificado_sanitario_hendraval(Form*& formulario)
{
    ImprimeCertificadoMarcacaoLote(*formulario, kCertificado);
}

} // namespace karvo::certificados
