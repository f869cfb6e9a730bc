// Valtresa transit guide: everything on one page, with the order's certificate observation appended to
// the body observation for the time of the print.
#include "certificates/exportacoes.h"
#include "certificates/layouts/comuns.h"
#include "certificates/paginado.h"
#include "platform/data/query.h"
#include "platform/values/text.h"
#include "shell/texto.h"

namespace karvo::certificados {
namespace {

using namespace campo;

const Campo kPaginaGuiaValtresa[] = {
    {.linha = 27, .coluna = 26, .texto = Notas},
    {.linha = 27, .coluna = 53, .texto = Serie},
    {.linha = 27, .coluna = 80, .texto = Peso15},
    {.linha = 27, .coluna = 101, .texto = QuantidadePagina<9>},
    {.linha = 27, .coluna = 116, .texto = Temperatura},
    {.linha = 29, .coluna = 40, .texto = [](const Bloco& b) -> QString { return b.col("PONTO_EMBARQUE"); }},
    {.linha = 29, .coluna = 104, .texto = [](const Bloco& b) -> QString { return b.col("REMETENTE"); }},
    {.linha = 30, .coluna = 40, .texto = Marca},
    {.linha = 30, .coluna = 104, .texto = Consignatario},
    {.linha = 31,
        .coluna = 40,
        .texto = [](const Bloco& b) -> QString {
            const QString origem = b.col("ESTABELECIMENTO_ORIGEM");
            return !origem.isEmpty() ? origem : QStringLiteral(" - S.I.F ") + b.col("SIF");
        }},
    {.linha = 31, .coluna = 104, .texto = [](const Bloco& b) -> QString { return b.col("EMBARCADOR"); }},
    {.linha = 32, .coluna = 39, .texto = MeioTransporte},
    {.linha = 32, .coluna = 104, .texto = Destino},
    {.linha = 33, .coluna = 49, .texto = [](const Bloco& b) -> QString { return b.col("HORA_LACRE"); }},
    {.linha = 33, .coluna = 49, .texto = HoraLacre, .quando = TemHoraLacre},
    {.linha = 33, .coluna = 105, .texto = NumeroLacreSif},
    {.linha = 34, .coluna = 89, .texto = Vias},
    {.linha = 40, .coluna = 49, .fonte = normal, .texto = CidadeRelatorio24},
    {.linha = 40, .coluna = 99, .fonte = normal, .texto = DiaHoje},
    {.linha = 40, .coluna = 113, .fonte = normal, .texto = MesHoje},
    {.linha = 40, .coluna = 143, .fonte = normal, .texto = AnoHoje2},
};

const LayoutPaginado kGuiaValtresa = {
    .primeiraLinha = 15,
    .linhasPorPagina = 9, // only for the rule: this guide never breaks the page
    .umaPagina = true,
    .itens = {.descricao = 7, .peso = 80, .quantidade = 101, .larguraQuantidade = 9, .natureza = 117},
    .consignatario = LayoutPaginado::Consignatario::Aparado,
    .asteriscos = 73,
    .colunaRegua = 6,
    .bloco = [](Paginado& p) { BlocoDoFormulario(p, kPaginaGuiaValtresa, false); },
};

} // namespace

void impressao_guia_transito_valtresa(Form*& formulario)
{
    Form& f = *formulario;
    f.Q_Relatorio->First();
    // Afterwards the memo holds its own text on one line, also when the print fails.
    RestauraMemo restaura(f.Memo1, TextoEmUmaLinha(f.Memo1.Text));
    const QString observacao = Trim(Texto(f.Q_Relatorio, "OBSERVACAO_CERTIFICADO"));
    if (!observacao.isEmpty())
        f.Memo1.Text = Trim(Trim(f.Memo1.Text) + QLatin1Char(' ') + Texto(f.Q_Relatorio, "OBSERVACAO_CERTIFICADO"));
    Paginado(f, kGuiaValtresa).imprime();
}

} // namespace karvo::certificados
