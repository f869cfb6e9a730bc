// Siskarn sanitary certificate: a narrow sheet at 10 characters per inch, the firm's billing date when no
// issue date is typed.
#include "certificates/exportacoes.h"
#include "certificates/layouts/comuns.h"
#include "certificates/passo_unico.h"
#include "platform/data/query.h"
#include "platform/values/text.h"

namespace karvo::certificados {
namespace {

using namespace campo;

constexpr Operacao Imp = Operacao::Imp;

const Campo kBloco[] = {
    {.linha = 24, .coluna = 12, .texto = NotasRelatorio, .operacao = Imp},
    {.linha = 24, .coluna = 45, .texto = Serie, .operacao = Imp},
    {.linha = 24, .coluna = 75, .texto = Temperatura, .operacao = Imp},
    {.linha = 26, .coluna = 18, .texto = [](const Bloco& b) -> QString { return b.ref->remetente; }, .operacao = Imp},
    {.linha = 26, .coluna = 56, .texto = ConsignatarioDiversos, .operacao = Imp},
    {.linha = 27,
        .coluna = 17,
        .texto = [](const Bloco& b) -> QString { return QString::fromUtf8(kNomeSiskarn) + " - SIF " + b.col("SIF"); },
        .operacao = Imp},
    {.linha = 28,
        .coluna = 23,
        .texto = [](const Bloco&) -> QString { return QString::fromUtf8(kNomeSiskarn); },
        .operacao = Imp},
    {.linha = 28, .coluna = 56, .texto = NomeEmpresa, .operacao = Imp},
    {.linha = 29, .coluna = 18, .texto = PlacaVeiculo, .operacao = Imp},
    {.linha = 29, .coluna = 53, .texto = DestinoDiversos, .operacao = Imp},
    {.linha = 30, .coluna = 24, .texto = HoraLacre, .quando = TemHoraLacre, .operacao = Imp},
    {.linha = 31, .coluna = 13, .texto = NumeroLacre, .operacao = Imp},
    {.linha = 32, .coluna = 55, .texto = ViasTexto, .quando = TemVias, .operacao = Imp},
    {.linha = 34, .coluna = 47, .texto = [](const Bloco& b) -> QString { return b.col("PONTO_EMBARQUE").left(21); }},
    {.linha = 34, .coluna = 66, .texto = DiaEmissao, .operacao = Imp},
    {.linha = 34, .coluna = 71, .texto = MesEmissao, .operacao = Imp},
    {.linha = 34, .coluna = 89, .texto = AnoEmissao2, .operacao = Imp},
};

const ParametrosPassoUnico kCertificado = {
    .primeiraLinha = 12,
    .linhas = 10,
    .item = {.descricao = {4},
        .cortaDescricao = 50,
        .peso = {55, 10, Imp},
        .quantidade = {66, 7, Imp},
        .natureza = {78, 0, Imp}},
    .continuacao = Continuacao::LinhaSeguinte,
    .colunaContinua = 4,
    .operacaoContinua = Imp,
    .asteriscos = 90,
    .colunaRegua = 3,
    .operacaoRegua = Imp,
};

} // namespace

void impressao_certificado_sanitario_siskarn(Form*& formulario)
{
    Form& f = *formulario;
    TRDprint& rd = *f.RDprint1;
    rd.TamanhoQteLinhas = 44;
    rd.TamanhoQteColunas = 94;
    rd.FonteTamanhoPadrao = S10cpp;
    const QString texto = Trim(f.Memo1.Text + QLatin1Char(' ') + Texto(f.Q_Pedidos, "OBSERVACAO_CERTIFICADO"));
    TQuery* q = f.Q_Relatorio;
    q->First();
    Referencias ref;
    ref.remetente = Preferido(f.edit_remetente, Texto(q, "REMETENTE"));
    ref.consignatario = Preferido(f.edit_consignatario, Texto(q, "CONSIGNATARIO"));
    ref.emissao = f.edit_data_emissao.Value() > 0 ? f.edit_data_emissao : DataFaturamento(Inteiro(q, "CODIGO_EMPRESA"));
    ItensDoRelatorio itens(f);
    ObservacaoPedacos observacao(texto, !texto.isEmpty(), 86, 4, 3, Imp);
    PassoUnico pu(rd, kCertificado, itens, observacao, kBloco);
    pu.base.f = &f;
    pu.ref = ref;
    pu.imprime();
}

} // namespace karvo::certificados
