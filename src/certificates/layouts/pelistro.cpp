// Pelistro sanitary certificate: pages of 57 lines of 155 columns at 8 lines and 20 characters per
// inch, the plant's firm as sender.
#include "certificates/exportacoes.h"
#include "certificates/layouts/comuns.h"
#include "certificates/marcacao_lote.h"

namespace karvo::certificados {
namespace {

using namespace campo;

QString Remetente(const Bloco& b)
{
    return b.f->CheckBox2 ? b.f->edtRemetente : QString::fromUtf8(kRemetentePelistro);
}

QString Origem(const Bloco& b)
{
    if (b.f->CheckBox2)
        return b.f->edtEstabelecimentoOrigem;
    const QString origem = b.col("ESTABELECIMENTO_ORIGEM");
    return !origem.isEmpty() ? origem : QStringLiteral("SIF - ") + b.col("SIF");
}

// Edible pages closed by a break show the emission date only when the firm prints its invoice data.
bool DataDaQuebra(const Bloco& b)
{
    return b.ocasiao != Ocasiao::Final && !DadosUm(b);
}
QString DiaComestivel(const Bloco& b)
{
    return DataDaQuebra(b) ? DiaHoje(b) : DiaEmissao(b);
}
QString MesComestivel(const Bloco& b)
{
    return DataDaQuebra(b) ? MesHoje(b) : MesEmissao(b);
}
QString AnoComestivel(const Bloco& b)
{
    return DataDaQuebra(b) ? AnoHoje4(b) : AnoEmissao4(b);
}

std::vector<Campo> BlocoPelistro(const PosicoesLote& p, bool comestivel)
{
    std::vector<Campo> campos = BlocoLote(p, PlacaVeiculoRod, comestivel ? AnoComestivel : AnoEmissao4);
    campos[LRemetente].texto = Remetente;
    campos[LOrigem].texto = Origem;
    if (comestivel) {
        campos[LDia].texto = DiaComestivel;
        campos[LMes].texto = MesComestivel;
    }
    return campos;
}

const std::vector<Campo> kComestivel = BlocoPelistro(
    {{{37, 30}, {37, 60}, {37, 80}, {37, 103}, {37, 122}, {40, 37}, {40, 106}, {41, 37}, {41, 110}, {43, 49}, {43, 110},
        {44, 36}, {44, 106}, {44, 49}, {45, 106}, {47, 88}, {53, 64}, {53, 101}, {53, 115}, {53, 150}}},
    true);

const std::vector<Campo> kNaoComestivel = BlocoPelistro(
    {{{36, 30}, {36, 60}, {36, 78}, {36, 100}, {39, 120}, {39, 37}, {39, 106}, {41, 37}, {41, 106}, {43, 49}, {43, 106},
        {45, 36}, {45, 106}, {45, 49}, {47, 110}, {50, 88}, {53, 52}, {53, 86}, {53, 105}, {53, 140}}},
    false);

const TLayoutCertificadoLote kCertificado = {
    .comestivel = {.primeiraLinha = 20,
        .linhas = 16,
        .itens = {.descricao = 8, .peso = 80, .quantidade = 103, .natureza = 122},
        .bloco = kComestivel},
    .naoComestivel = {.primeiraLinha = 24,
        .linhas = 11,
        .itens = {.descricao = 8, .peso = 78, .quantidade = 100, .natureza = 119},
        .bloco = kNaoComestivel},
    .marcacao = {.laco = "8165"},
    .dataDoRelatorio = true,
    .memoSemAparar = true,
    .depoisDaVerificacao =
        [](Form& f) {
            TRDprint& rd = *f.RDprint1;
            rd.TamanhoQteLinhas = 57;
            rd.TamanhoQteColunas = 155;
            rd.TamanhoQteLPP = Oito;
            rd.FonteTamanhoPadrao = S20cpp;
        },
};

} // namespace

void impressao_certificado_sanitario_pelistro(Form*& formulario)
{
    ImprimeCertificadoMarcacaoLote(*formulario, kCertificado);
}

} // namespace karvo::certificados
