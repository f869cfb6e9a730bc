// The whole road through the module as the ERP drives it: the built library loaded with dlopen, bound to the
// ERP's own session by DBSync, the order list opened by its export, and a clerk who types a new order on the
// demo plant by keyboard (header, then two items in the item form), closes it, and leaves. The rows the
// module wrote are then read back from the server.
#include "tests/main_road/erp_de_teste.h"

#include <QtWidgets/QApplication>
#include <gtest/gtest.h>
#include <memory>

using namespace karvo;

namespace {

class EstradaPrincipal : public ::testing::Test {
protected:
    void SetUp() override
    {
        banco.executaAdmin(QString::fromUtf8(test::kPedidosDeHoje));
        erp = std::make_unique<test::SessaoDoErp>(banco, QStringLiteral("erp_estrada"));
    }
    void TearDown() override { erp.reset(); }

    QVariant valor(const QString& consulta)
    {
        QSqlDatabase admin = banco.admin();
        QSqlQuery q(admin);
        if (!q.exec(consulta))
            test::Clerk::fail(consulta + QStringLiteral(": ") + q.lastError().text());
        return q.next() ? q.value(0) : QVariant();
    }

    test::BancoDeTeste banco;
    std::unique_ptr<test::SessaoDoErp> erp;
};

QWidget& Componente(test::Clerk& clerk, const TForm& form, const char* nome)
{
    return clerk.find(form, QString::fromLatin1(nome));
}

} // namespace

TEST_F(EstradaPrincipal, ANewOrderTypedItemByItemAndClosedLeavesItsRows)
{
    // The customer's own orders so far in the clerk's company (the one of its order 100102): each company
    // numbers its orders apart, and the new one comes after them.
    const QString daEmpresa = QStringLiteral("karvo_ven.pedido where codigo_cliente = 30001 and codigo_empresa = "
                                             "(select codigo_empresa from karvo_ven.pedido where sequencial_pedido "
                                             "= 100102)");
    const double ultimo = valor(QStringLiteral("select max(sequencial_pedido) from ") + daEmpresa).toDouble();
    test::Modulo modulo;
    modulo.DBSync(erp->sessao);
    // DBSync read the session rows the host wrote, and took them.
    EXPECT_EQ(valor(QStringLiteral("select count(*) from karvo.karvo_session where name like '*BDE*%'")).toInt(), 0);

    test::Clerk clerk;
    clerk.expectForm(QStringLiteral("TF_DigitacaoPedido"), [&](TForm& lista) {
        clerk.expectMessage(QStringLiteral("Existem pedidos pendentes digitados em dias anteriores"));
        clerk.expectForm(QStringLiteral("TF_DigitacaoPedidoDetalhe"), [&](TForm& f) {
            // Agent, then customer: customer 2001 buys through its butcher's section, whose price table is
            // 21 ("TABELA GOIÁS").
            clerk.retype(Componente(clerk, f, "DBEdit1"), QStringLiteral("2101"));
            clerk.press(Qt::Key_Tab);
            clerk.type(Componente(clerk, f, "DBEdit4"), QStringLiteral("2001"));
            clerk.press(Qt::Key_Tab);
            clerk.type(Componente(clerk, f, "DBEdit9"), QStringLiteral("1401"));
            clerk.press(Qt::Key_Tab);
            // Delivery in two days, the category as proposed, condition 12 (28 days), species 901 (boleto).
            clerk.press(Qt::Key_Space);
            clerk.press(Qt::Key_Tab);
            clerk.type(Componente(clerk, f, "edtDataEntrega"),
                QDate::currentDate().addDays(2).toString(QStringLiteral("ddMMyyyy")));
            clerk.press(Qt::Key_Tab);
            clerk.press(Qt::Key_Tab);
            clerk.type(Componente(clerk, f, "DBEdit6"), QStringLiteral("12"));
            clerk.press(Qt::Key_Tab);
            clerk.type(Componente(clerk, f, "DBEdit11"), QStringLiteral("901"));
            // The customer's demo order 100102 is due the same day.
            clerk.expectMessage(QStringLiteral("Esse cliente já possui pedido para a entrega no dia"), mrYes);
            // The complete header opens the item form: two weight items at the table's minimum prices.
            clerk.expectForm(QStringLiteral("TF_DigitacaoPedidoDetalheProduto"), [&](TForm& item) {
                clerk.type(Componente(clerk, item, "Codigo_Produto"), QStringLiteral("7001")); // picanha
                clerk.press(Qt::Key_Return);
                clerk.type(Componente(clerk, item, "DBEdit2"), QStringLiteral("12,5"));
                clerk.press(Qt::Key_Return);
                clerk.press(Qt::Key_Return); // the proposed price; Enter there stores the item
                clerk.type(Componente(clerk, item, "Codigo_Produto"), QStringLiteral("7003")); // contrafilé
                clerk.press(Qt::Key_Return);
                clerk.type(Componente(clerk, item, "DBEdit2"), QStringLiteral("8"));
                clerk.press(Qt::Key_Return);
                clerk.press(Qt::Key_Return);
                clerk.press(Qt::Key_Return); // an empty product leaves the form
            });
            clerk.press(Qt::Key_Tab);
            // Closing posts the header four times, and each post asks about the other delivery again: the
            // check before the close, the card link's save, the save before the close block and the one
            // after it. Then the form closes.
            for (int post = 0; post < 4; ++post)
                clerk.expectMessage(QStringLiteral("Esse cliente já possui pedido para a entrega no dia"), mrYes);
            clerk.click(Componente(clerk, f, "B_FecharPedido"));
        });
        clerk.click(Componente(clerk, lista, "B_Novo"));
        lista.Close();
    });
    modulo.Ex_F_DigitacaoPedido(true);
    clerk.verify();
    modulo.LibExit();
    EXPECT_EQ(modulo.descarrega(), 0);

    // One new order, by this clerk, for customer 30001 and agent 40001 on table 21, condition 28 days, boleto.
    const QString novos = daEmpresa + QStringLiteral(" and sequencial_pedido > %1").arg(ultimo, 0, 'f', 0);
    ASSERT_EQ(valor(QStringLiteral("select count(*) from ") + novos).toInt(), 1);
    const double pedido = valor(QStringLiteral("select sequencial_pedido from ") + novos).toDouble();
    const auto coluna = [&](const char* nome, const char* tabela = "pedido", const char* filtro = "1 = 1") {
        return valor(QStringLiteral("select %1 from karvo_ven.%2 where %3 and sequencial_pedido = %4")
                         .arg(QString::fromLatin1(nome), QString::fromLatin1(tabela), QString::fromLatin1(filtro))
                         .arg(pedido, 0, 'f', 0));
    };
    EXPECT_EQ(coluna("codigo_cliente").toInt(), 30001);
    EXPECT_EQ(coluna("codigo_representante").toInt(), 40001);
    EXPECT_EQ(coluna("sequencial_tabela_preco").toInt(), 1201);
    EXPECT_EQ(coluna("id_especie_cobranca").toInt(), 901);
    EXPECT_EQ(coluna("usuario_digitacao").toString(), erp->usuario);
    EXPECT_EQ(coluna("count(*)", "pedido", "trunc(data_entrega) = trunc(sysdate) + 2").toInt(), 1);
    // Closed, still open for approval (A), from stock.
    EXPECT_EQ(coluna("fechado").toInt(), 1);
    EXPECT_EQ(coluna("situacao").toString(), QStringLiteral("A"));
    EXPECT_EQ(coluna("situacao_producao").toString(), QStringLiteral("ES"));
    // 12,5 kg x 62,00 = 775,00 and 8 kg x 41,00 = 328,00 (the minimums of table 21): 1.103,00.
    // The order's value is its items': the header shows it as a sum over them, and no statement of the
    // module stores it in the order row (neither the header's insert and update nor the close write VALOR).
    EXPECT_DOUBLE_EQ(coluna("sum(quantidade * valor_unitario)", "item_pedido").toDouble(), 1103.00);
    EXPECT_EQ(coluna("count(*)", "item_pedido").toInt(), 2);
    EXPECT_EQ(coluna("count(*)", "item_pedido",
                  "sequencial_produto = 5001 and quantidade = 12.5 and valor_unitario = 62 and tipo_unidade = 'P'")
                  .toInt(),
        1);
    EXPECT_EQ(coluna("count(*)", "item_pedido",
                  "sequencial_produto = 5003 and quantidade = 8 and valor_unitario = 41 and tipo_unidade = 'P'")
                  .toInt(),
        1);
}

int main(int argc, char** argv)
{
    QApplication aplicacao(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
