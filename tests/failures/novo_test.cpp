// Every statement of the order detail's "&Novo" fails once: the open order is saved with the invoice number
// reserved for it, then a new order is started, numbered from the company's sequence, with its first
// occurrence written at once because the numbering is controlled.
#include "orders/detail/detalhe.h"
#include "orders/detail/fechamento.h"
#include "platform/forms/controls.h"
#include "tests/failures/cenas.h"
#include "tests/failures/laco.h"

#include <gtest/gtest.h>

using namespace karvo;
using namespace karvo::test;

namespace {

// Order 100101 with invoice 15300 of series 1 typed in the reserved-number panel; the close declined. The
// header's save writes the reservation in its transaction; the new order's number and occurrence come
// after it, outside. A new order started is not started again: a second "&Novo" would save the blank one.
class NovoPedido final : public NoDetalhe {
public:
    NovoPedido()
    {
        p.sessao.sql(QStringLiteral("update karvo.config_karvo set controla_numeracao_pedido = 1"));
        p.lista->Dados.v_controla_numeracao_pedido = 1;
        p.detalhe->pnlNumeroReservado->SetVisible(true);
        campo("NUMERO_RESERVADO_NOTA").SetAsInteger(15300);
        campo("SERIE_RESERVADO_NOTA").SetAsString(QStringLiteral("1"));
    }
    // The order, its reservation, and the occurrences of orders of company 1 made today, without keys and
    // numbers (the sequence gives them, and a failed try uses one up).
    QString linhas() override
    {
        return NoDetalhe::linhas() + u'\n'
            + LinhasPg(p.sessao.banco,
                QStringLiteral(
                    "select 'reserva ' || serie || ' ' || numero_inicial || ' ' || numero_final || ' ' || motivo || "
                    "' ' || codigo_empresa || ' ' || sequencial_pedido || ' ' || usuario_criacao from "
                    "karvo_mat.inutilizacao_nfe where sequencial_pedido = 100101 "
                    "union all "
                    "select 'ocorrencias=' || coalesce(string_agg(status_pedido || ' ' || status_faturamento || ' ' "
                    "|| usuario_ult_alt_pedido, ', '), '-') from karvo_ven.ocorrencia_pedido where codigo_empresa = "
                    "1 and sequencial_pedido > 100118 order by 1"));
    }
    void executa() override
    {
        p.sessao.responde({mrNo}); // "Fechar o pedido?"
        p.detalhe->B_Novo->Click();
    }
    // The form holds either the saved order, still as stored, or a new one not yet stored.
    void confere(const std::string& onde) override
    {
        const double atual = campo("SEQUENCIAL_PEDIDO").AsFloat();
        if (atual == 100101)
            return;
        EXPECT_EQ(p.cabecalho().State(), TDataSetState::dsInsert) << onde;
        EXPECT_EQ(LinhasPg(p.sessao.banco,
                      QStringLiteral("select count(*) from karvo_ven.pedido where sequencial_pedido = %1")
                          .arg(atual, 0, 'f', 0))
                      .toStdString(),
            "0")
            << onde;
    }
};

// The pre-close check saves the header as typed, with the reservation; the focused edit's exit then fills
// the agent's discount and the header is saved again; the new order comes last. The registry group of the
// new order is hidden when its settings cannot be read.
const Operacao kNovoPedido{"new order", [] { return std::make_unique<NovoPedido>(); }, {}, false,
    {QStringLiteral("CONSULTAR_SEFAZ_CADASTRO, CONSULTAR_SEFAZ_PEDIDO"),
        QStringLiteral("ignorar_consulta_sefaz from karvo_ven.entidade")},
    {},
    {{QStringLiteral("pedido desconto_duplicata=0.0000"), QStringLiteral("ocorrencias=-")},
        {QStringLiteral("ocorrencias=-")}}};

} // namespace

INSTANTIATE_TEST_SUITE_P(Novo, FalhaEmCadaInstrucao, ::testing::Values(&kNovoPedido), NomeDoTeste);
