// Every statement of the order detail's "&Novo" fails once: the open order is saved with the invoice number
// reserved for it, then a new order is started, numbered from the company's sequence, with its first
// occurrence written at once because the numbering is controlled.
#include "host/oracle_driver/oracle_driver.h"
#include "orders/detail/detalhe.h"
#include "orders/detail/fechamento.h"
#include "platform/forms/controls.h"
#include "platform/forms/guard.h"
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

namespace {

// The position, among the statements the new order sends, of the first whose text holds `trecho`.
int Posicao(const QString& trecho)
{
    NovoPedido cena;
    int n = 0, achada = 0;
    host::AntesDeCadaInstrucao(cena.conexao(), [&](const QString& sql) {
        ++n;
        if (!sql.contains(trecho, Qt::CaseInsensitive))
            return false;
        achada = n;
        return true;
    });
    cena.executa();
    host::AntesDeCadaInstrucao(cena.conexao(), {});
    return achada;
}

} // namespace

// A new order whose first occurrence cannot be written is abandoned: the form is back on the saved order,
// nothing of the number taken is stored, and the next "&Novo" starts a new order with the next number of the
// sequence (the abandoned one is a gap) and writes its occurrence once.
TEST(NovoAposFalha, ASecondNewOrderAfterItsOccurrenceFailedTakesTheNextNumberAndWritesOneOccurrence)
{
    const int n = Posicao(QStringLiteral("INTO KARVO_ven.ocorrencia_pedido"));
    ASSERT_GT(n, 0);
    NovoPedido cena;
    const QString ocorrencias = QStringLiteral(
        "select coalesce(string_agg(sequencial_pedido::text, ' ' order by sequencial_pedido), '-') from "
        "karvo_ven.ocorrencia_pedido where sequencial_pedido > 100118");
    host::FalhaNaInstrucao(cena.conexao(), n, 20999, QString::fromLatin1(kFalhaSimulada));
    QStringList erros;
    auto anterior = forms::SetErrorHandler([&](const std::exception& e) { erros << QString::fromUtf8(e.what()); });
    EXPECT_FALSE(forms::Guard([&] { cena.executa(); }));
    host::FalhaNaInstrucao(cena.conexao(), 0, 0, {});
    ASSERT_EQ(erros.size(), 1);
    EXPECT_TRUE(erros[0].contains(QString::fromLatin1(kFalhaSimulada))) << erros[0].toStdString();
    const double abandonado
        = LinhasPg(cena.banco(), QStringLiteral("select last_value from karvo_ven.sq_pedido")).toDouble();
    EXPECT_GT(abandonado, 100118);
    EXPECT_EQ(cena.campo("SEQUENCIAL_PEDIDO").AsFloat(), 100101);
    EXPECT_EQ(cena.p.cabecalho().State(), TDataSetState::dsEdit);
    EXPECT_EQ(LinhasPg(cena.banco(), ocorrencias), QStringLiteral("-"));

    erros.clear();
    EXPECT_TRUE(forms::Guard([&] { cena.executa(); })) << erros.join(u'|').toStdString();
    forms::SetErrorHandler(std::move(anterior));
    EXPECT_EQ(cena.p.cabecalho().State(), TDataSetState::dsInsert);
    EXPECT_EQ(cena.campo("SEQUENCIAL_PEDIDO").AsFloat(), abandonado + 1);
    EXPECT_EQ(cena.campo("NUMERO_PEDIDO").AsString(), QString::number(abandonado + 1, 'f', 0));
    EXPECT_EQ(LinhasPg(cena.banco(), ocorrencias), QString::number(abandonado + 1, 'f', 0));
    // Each save of the order writes its reservation again in place of the last one.
    EXPECT_EQ(LinhasPg(cena.banco(),
                  QStringLiteral("select count(*) || ' ' || min(numero_inicial) from karvo_mat.inutilizacao_nfe where "
                                 "sequencial_pedido = 100101")),
        QStringLiteral("1 15300"));
    EXPECT_EQ(LinhasPg(cena.banco(),
                  QStringLiteral("select count(*) from karvo_ven.pedido where sequencial_pedido in (%1, %1 + 1)")
                      .arg(abandonado, 0, 'f', 0)),
        QStringLiteral("0"));
}
