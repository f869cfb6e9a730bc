// Cancelling an order from its reason dialog: the card step against answers of the checkout as a test wants
// them (service down included), the ERP's cancel routine, and what it gives back to the day's stock for sale.
#include "orders/cancelling/cancelamento.h"
#include "platform/forms/dbcontrols.h"
#include "platform/values/errors.h"
#include "tests/orders/dialogos/apoio.h"

#include <gtest/gtest.h>

using namespace karvo;

namespace {

// A checkout whose answers the test sets; it records the calls.
struct CheckoutDeTeste {
    // The answers start as OK, so a test sets just the ones it wants refused.
    QString consulta = QStringLiteral("OK"), cancelamento = QStringLiteral("OK"), exclusao = QStringLiteral("OK");
    QString json = QStringLiteral(R"({"orderNumber": "ORD-4521", "payment": {"status": 2}})");
    bool falha = false;
    QStringList chamadas;
    pedidos::OperacoesCartao operacoes()
    {
        // Builds one operation. It keeps a pointer to the answer and reads it at the call, so a
        // test can change an answer after operacoes() has been handed over. The checkout must
        // therefore outlive the operations it returns.
        auto op = [this](const char* nome, QString* resposta) {
            return [this, nome, resposta](const QString& pedido, QString& j) {
                // Recorded before the failure is thrown, so a call that fails still counts, as for
                // example "cancela 100113".
                chamadas << QString::fromLatin1(nome) + u' ' + pedido;
                if (falha)
                    throw Exception(QStringLiteral("conexão recusada"));
                j = json;
                return *resposta;
            };
        };
        // The order is that of the fields of OperacoesCartao: query, void, delete the link.
        return {op("consulta", &consulta), op("cancela", &cancelamento), op("exclui", &exclusao)};
    }
};

// Fixture that opens the dialog, or calls the cancel itself, over a checkout controlled by the
// test, and reads the outcome from the database.
class Cancelamento : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::Aplicacao();
        // Two card species that differ in tipo_integracao_api: 9911 with 1 goes through the
        // checkout, 9912 with 2 does not. The sale days move to today and the sold quantities are
        // recalculated, so there is a known figure for a cancel to give back.
        sessao.sql(QStringLiteral(
            "insert into karvo_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, tipo_integracao_api) values"
            " (9911, 'CARTÃO LINK', 'CT', 1), (9912, 'CARTÃO MAQUININHA', 'CT', 2);"
            "update karvo_ven.disponibilidade_venda set data = current_date where id_disponibilidade_venda in (1, 2);"
            "call karvo_ven.pkg_disponibilidade__recalcula_vendido(1, current_date)"));
    }

    // Confirms the dialog on `pedido` with `motivo`; false when the click was refused.
    bool Confirma(double pedido, int motivo)
    {
        // A new dialog for each call, with pedido set before Show. True means just that the click
        // raised no EAbort, not that the order was cancelled: a species outside the checkout also
        // gives true. Other exceptions go on to the caller.
        TF_DigitacaoPedidoCancelamento d(nullptr, checkout.operacoes());
        d.pedido = pedido;
        d.Show();
        d.cmbMotivo->SetKeyValue(motivo);
        try {
            d.btnConfirmar->Click();
        } catch (const EAbort&) {
            return false;
        }
        return true;
    }
    // Joins situation and reason so one comparison covers both: "C/2" is cancelled for reason 2,
    // "A/-" has no reason.
    QString Situacao(int pedido)
    {
        return sessao
            .valor(QStringLiteral("select situacao || '/' || NVL(TO_CHAR(sequencial_motivo_cancelamento), '-')"
                                  " from karvo_ven.pedido where sequencial_pedido = %1")
                       .arg(pedido))
            .toString();
    }
    // A null link or numero is written as SQL null, not as an empty text. Cartao(100113, 9911,
    // "LNK-1", nullptr) sets id_link = 'LNK-1' and order_number_link = null.
    void Cartao(int pedido, int especie, const char* link, const char* numero)
    {
        sessao.sql(QStringLiteral("update karvo_ven.pedido set id_especie_cobranca = %2, id_link = %3,"
                                  " order_number_link = %4 where sequencial_pedido = %1")
                       .arg(pedido)
                       .arg(especie)
                       .arg(link ? QStringLiteral("'%1'").arg(QLatin1String(link)) : QStringLiteral("null"),
                           numero ? QStringLiteral("'%1'").arg(QLatin1String(numero)) : QStringLiteral("null")));
    }

    test::SessaoDePedidos sessao;
    CheckoutDeTeste checkout;
};

} // namespace

TEST_F(Cancelamento, ReasonIsRequiredAndReasonOneIsNotOffered)
{
    TF_DigitacaoPedidoCancelamento d(nullptr, checkout.operacoes());
    d.pedido = 100101;
    d.Show();
    QList<int> chaves;
    for (d.Q_Motivo.First(); !d.Q_Motivo.Eof(); d.Q_Motivo.Next())
        chaves << d.Q_Motivo.FieldByName(QStringLiteral("SEQUENCIAL_MOTIVO_CANCELAMENTO")).AsInteger();
    // Key 0 is in the list and is where the dialog starts, but it counts as no choice: confirming
    // with it is refused.
    EXPECT_EQ(chaves, (QList<int>{0, 2, 3, 4, 5}));
    EXPECT_EQ(d.cmbMotivo->KeyValue().toInt(), 0);
    EXPECT_THROW(d.btnConfirmar->Click(), EAbort);
    EXPECT_EQ(sessao.mensagens.last(), QStringLiteral("É Necessário Informar o Motivo de Cancelamento!"));
    EXPECT_TRUE(d.Showing()); // stays open
    EXPECT_EQ(Situacao(100101), QStringLiteral("A/-"));
}

TEST_F(Cancelamento, ABoletoOrderIsCancelledWithoutTheCardServiceAndItsStockGoesBack)
{
    // Sold quantity of one product in one region on one sale day, queried again at each call. The
    // order holds all 30 units, so the cancel brings it to 0.
    auto vendido = [&] {
        return sessao
            .valor(QStringLiteral("select dr.vendido from karvo_ven.disponibilidade_regiao dr"
                                  " join karvo_ven.disponibilidade_produto dp using (id_disponibilidade_produto)"
                                  " where dp.id_disponibilidade_venda = 1 and dp.sequencial_produto = 5001"
                                  " and dr.sequencial_regiao_venda = 801"))
            .toDouble();
    };
    EXPECT_DOUBLE_EQ(vendido(), 30);
    ASSERT_TRUE(Confirma(100101, 2));
    EXPECT_TRUE(checkout.chamadas.isEmpty());
    EXPECT_EQ(Situacao(100101), QStringLiteral("C/2"));
    EXPECT_EQ(
        sessao
            .valor(QStringLiteral("select usuario_cancelamento from karvo_ven.pedido where sequencial_pedido = 100101"))
            .toString(),
        sessao.usuario());
    // In date arithmetic 1 / 24 of a day is one hour, so the cancel must be stamped within the
    // last hour.
    EXPECT_EQ(sessao.conta(QStringLiteral("karvo_ven.pedido where sequencial_pedido = 100101"
                                          " and data_cancelamento > SYSDATE - 1 / 24")),
        1);
    EXPECT_DOUBLE_EQ(vendido(), 0);
}

TEST_F(Cancelamento, CardStepAsksForTheOrderNumberVoidsAndDeletesTheLinkShowingWhatWasRefused)
{
    struct Caso {
        const char* nome;
        const char* link;
        const char* numero;
        QString consulta, cancelamento, exclusao;
        QStringList chamadas;
        QStringList avisos;
    };
    // With no order number the query comes first. If the query fails the void is skipped, so the
    // "-" answer is never used, but the link is still deleted. A refused void does not stop the
    // deletion either. Without a link no call is made.
    const Caso casos[] = {
        {"no order number yet", "LNK-1", nullptr, QStringLiteral("OK"), QStringLiteral("Erro 500"),
            QStringLiteral("OK"),
            {QStringLiteral("consulta 100113"), QStringLiteral("cancela 100113"), QStringLiteral("exclui 100113")},
            {QStringLiteral("Erro cancelamento Cielo (CancelarTransacao) \rErro 500")}},
        {"order number known", "LNK-1", "ORD-1", QStringLiteral("OK"), QStringLiteral("OK"), QStringLiteral("OK"),
            {QStringLiteral("cancela 100113"), QStringLiteral("exclui 100113")}, {}},
        {"service down", "LNK-1", nullptr, QStringLiteral("Erro ao executar: conexão recusada"), QStringLiteral("-"),
            QStringLiteral("Erro ao executar: conexão recusada"),
            {QStringLiteral("consulta 100113"), QStringLiteral("exclui 100113")},
            {QStringLiteral("Erro cancelamento Cielo (ConsultarPagamentoIDLink) \rErro ao executar: conexão recusada"),
                QStringLiteral("Erro cancelamento Cielo(ExcluirLinkPagamento) \rErro ao executar: conexão recusada")}},
        {"no link", nullptr, nullptr, QStringLiteral("OK"), QStringLiteral("OK"), QStringLiteral("OK"), {}, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The previous pass left the order as C/3; putting it back to E without a reason makes the
        // final check prove this pass's own cancel.
        sessao.sql(QStringLiteral("update karvo_ven.pedido set situacao = 'E', sequencial_motivo_cancelamento = null"
                                  " where sequencial_pedido = 100113"));
        Cartao(100113, 9911, c.link, c.numero);
        checkout.consulta = c.consulta;
        checkout.cancelamento = c.cancelamento;
        checkout.exclusao = c.exclusao;
        checkout.chamadas.clear();
        sessao.mensagens.clear();
        ASSERT_TRUE(Confirma(100113, 3));
        EXPECT_EQ(checkout.chamadas, c.chamadas);
        // Compares the whole list, so an extra warning or a different order of warnings also
        // fails.
        EXPECT_EQ(sessao.mensagens, c.avisos);
        EXPECT_EQ(Situacao(100113), QStringLiteral("C/3")); // cancelled whatever the service answered
    }
}

TEST_F(Cancelamento, AFailingCardCallOrACardSpeciesOutsideTheCheckoutLeavesTheOrderAsItWas)
{
    // The order number is known, so the void is the first call made and the error carries its
    // name.
    Cartao(100113, 9911, "LNK-1", "ORD-1");
    // Here the operation throws, unlike the cases above where it answers with an error text. An
    // answer is shown and the cancel goes on; an exception stops it before the order changes.
    checkout.falha = true;
    TF_DigitacaoPedidoCancelamento d(nullptr, checkout.operacoes());
    d.pedido = 100113;
    d.Show();
    d.cmbMotivo->SetKeyValue(4);
    // The button is clicked here and not through Confirma, because the dialog has to be still
    // alive to check that it stays open.
    try {
        d.btnConfirmar->Click();
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()),
            QStringLiteral("Erro cancelamento Cielo (CancelarTransacao) \rconexão recusada"));
    }
    EXPECT_TRUE(d.Showing());
    EXPECT_EQ(Situacao(100113), QStringLiteral("E/-"));

    // A card species the checkout does not serve: nothing happens, silently, and the dialog closes.
    checkout.falha = false;
    // Cleared because the failed void above was recorded too; the check that follows expects no
    // call.
    checkout.chamadas.clear();
    Cartao(100113, 9912, "LNK-1", "ORD-1");
    sessao.mensagens.clear();
    ASSERT_TRUE(Confirma(100113, 4));
    EXPECT_TRUE(checkout.chamadas.isEmpty());
    EXPECT_TRUE(sessao.mensagens.isEmpty());
    EXPECT_EQ(Situacao(100113), QStringLiteral("E/-"));
}

TEST_F(Cancelamento, TheErpAcceptsAnOrderThePaymentQueryCancelledAndRefusesAStandingInvoice)
{
    // Leaves the order cancelled but without a reason, C/-. The routine must accept it and fill in
    // the reason, giving C/5.
    sessao.sql(QStringLiteral("update karvo_ven.pedido set situacao = 'C' where sequencial_pedido = 100113"));
    pedidos::CancelamentoPedido c(checkout.operacoes());
    c.Cancela(100113, 5);
    EXPECT_EQ(Situacao(100113), QStringLiteral("C/5"));

    // Catches std::exception and looks for a part of the message, so the check does not depend on
    // the exception's type or on text around the database's own words.
    try {
        c.Cancela(100106, 2); // invoiced, its invoice stands
        ADD_FAILURE() << "no error";
    } catch (const std::exception& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("possui nota fiscal de saída"))) << e.what();
    }
    EXPECT_EQ(Situacao(100106), QStringLiteral("F/-"));
}
