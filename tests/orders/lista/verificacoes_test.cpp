// The route-planner check, the remittance customer's registry situation and the removal routines.
#include "tests/support/pedidos/lista_de_teste.h"

#include <gtest/gtest.h>

using namespace karvo;

// The lookup answers two keys, the route planner's and that of its row for the order, and both are
// zero where the order has no return or belongs to another company. The second key, 9101, is what
// the removal takes, together with the company.
TEST(Verificacoes, RoutePlannerReturn)
{
    test::ListaDeTeste t;
    const pedidos::TRetornoPedido com = t.lista.verificaPedidoTemRoteirizador(1, 100102);
    EXPECT_EQ(com.idRoteirizador, 71);
    EXPECT_EQ(com.idRoteirizadorPedido, 9101);
    const pedidos::TRetornoPedido sem = t.lista.verificaPedidoTemRoteirizador(1, 100101);
    EXPECT_EQ(sem.idRoteirizador, 0);
    EXPECT_EQ(sem.idRoteirizadorPedido, 0);
    EXPECT_EQ(t.lista.verificaPedidoTemRoteirizador(2, 100102).idRoteirizador, 0);
    t.lista.excluiPedidoRoteirizador(2, 9101); // another company's: untouched
    // Counted without a condition, as the table holds a single row: 1 means untouched and 0 means
    // removed.
    EXPECT_EQ(t.sessao.conta(QStringLiteral("karvo_ven.retorno_roteirizador_pedido")), 1);
    t.lista.excluiPedidoRoteirizador(1, 9101);
    EXPECT_EQ(t.sessao.conta(QStringLiteral("karvo_ven.retorno_roteirizador_pedido")), 0);
}

TEST(Verificacoes, RemovingAnOrderTakesItsItemsAndIntegrationInOneGoWithinItsCompany)
{
    test::ListaDeTeste t;
    t.sessao.sql(QStringLiteral(
        "insert into karvo_ven.pedido_integracao (sequencial_pedido, codigo_empresa) values (100101, 1)"));
    // The order exists but under company 1. The wrong company must leave the order's dependent
    // rows alone as well, not just the order.
    t.lista.excluiPedido(2, 100101);
    EXPECT_EQ(t.sessao.conta(QStringLiteral("karvo_ven.item_pedido where sequencial_pedido = 100101")), 2);
    EXPECT_EQ(t.sessao.conta(QStringLiteral("karvo_ven.pedido_integracao")), 1);
    t.lista.excluiPedido(1, 100101);
    EXPECT_EQ(t.sessao.conta(QStringLiteral("karvo_ven.item_pedido where sequencial_pedido = 100101")), 0);
    EXPECT_EQ(t.sessao.conta(QStringLiteral("karvo_ven.pedido_integracao")), 0);
    EXPECT_EQ(t.sessao.conta(QStringLiteral("karvo_ven.pedido where sequencial_pedido = 100101")), 0);

    // an order that cannot go (an invoice refers to it) keeps its items too
    EXPECT_ANY_THROW(t.lista.excluiPedido(1, 100106));
    EXPECT_EQ(t.sessao.conta(QStringLiteral("karvo_ven.item_pedido where sequencial_pedido = 100106")), 2);

    t.sessao.sql(QStringLiteral(
        "insert into karvo_ven.pedido_integracao (sequencial_pedido, codigo_empresa) values (100102, 1)"));
    // Removes the integration row by itself. The count of zero is exact because the row of order
    // 100101 already went with its order.
    t.lista.excluiIntegracao(1, 100102);
    EXPECT_EQ(t.sessao.conta(QStringLiteral("karvo_ven.pedido_integracao")), 0);
}

// Calls the check directly, three times on the same edit: first with a category that has a
// remittance note, then with one that has none, and last without a remittance customer.
TEST(Verificacoes, RemittanceCustomerSituationOnlyForCategoriesWithARemittanceNote)
{
    test::ListaDeTeste t;
    t.detalhe.consultaSefaz = true;
    t.cadastro->resultado = 1;
    t.pesquisa(QStringLiteral("100118")); // sold for future delivery, remittance to 30005
    t.MainTable.Edit();
    t.lista.ConsultaClienteNotaRemessaSituacaoSEFAZ();
    // Registry result 1 becomes B, the same translation as for the order's own customer.
    EXPECT_EQ(t.campo("SITUACAO_SEFAZ_REMESSA").AsString(), QStringLiteral("B"));
    // Stops the test before back() would be called on an empty container.
    ASSERT_FALSE(t.detalhe.paineisRemessa.empty());
    EXPECT_TRUE(t.detalhe.paineisRemessa.back()); // now blocked as inactive at the registry

    t.campo("SEQUENCIAL_CATEGORIA_PEDIDO").SetAsInteger(401); // no remittance note
    t.lista.ConsultaClienteNotaRemessaSituacaoSEFAZ();
    // The B of the first call must be emptied, not kept, or the order would carry a situation that
    // no longer applies to its category.
    EXPECT_TRUE(t.campo("SITUACAO_SEFAZ_REMESSA").IsNull());
    t.campo("CODIGO_CLIENTE_REMESSA").Clear();
    t.lista.ConsultaClienteNotaRemessaSituacaoSEFAZ();
    EXPECT_TRUE(t.campo("SITUACAO_SEFAZ_REMESSA").IsNull());
    // The last notification to the form is false, so the panel raised by the first call does not
    // stay up.
    EXPECT_FALSE(t.detalhe.paineisRemessa.back());
    t.MainTable.Cancel();
}

TEST(Verificacoes, AuditLogOnlyWhenAuditingIsOn)
{
    test::ListaDeTeste t;
    QString log = QStringLiteral("(Alteração): Pedido: 100101");
    t.lista.Registra_Log_Karvo(log, QStringLiteral("Alteração"), QStringLiteral("TF_DigitacaoPedido"));
    // The text is passed by reference and emptied once its row is written, so the caller can start
    // collecting the next entry.
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(t.sessao.conta(QStringLiteral("karvo.log_karvo where form = 'TF_DigitacaoPedido' and action = 'Alteração'"
                                            " and observacao = '(Alteração): Pedido: 100101' and usuario = '%1'")
                                 .arg(t.sessao.usuario())),
        1);
    // With this column at 1 the call writes nothing and leaves the caller's text as it was.
    t.sessao.sql(QStringLiteral("update karvo.config_karvo set ativa_log_auditoria = 1"));
    // A new text is needed because the first call emptied the variable; otherwise an untouched
    // text and an emptied one would look the same.
    log = QStringLiteral("kept");
    t.lista.Registra_Log_Karvo(log, QStringLiteral("Alteração"), QStringLiteral("TF_DigitacaoPedido"));
    EXPECT_EQ(log, QStringLiteral("kept"));
    // Counts the whole table: the one row is from the first call.
    EXPECT_EQ(t.sessao.conta(QStringLiteral("karvo.log_karvo")), 1);
}
