// The item form opened by the order detail's add button on a demo order: the item checks of the detail read
// the form while it is open, and the item is stored through them.
#include "orders/detail/detalhe.h"
#include "orders/items/itens_pedido.h"
#include "orders/items/produto/formulario_item.h"
#include "orders/list/digitacao_pedido.h"
#include "orders/list/pesquisa.h"
#include "tests/support/pedidos/lados_de_teste.h"
#include "tests/support/pedidos/sessao_pedidos.h"

#include "clerk/clerk.h"

#include <QtWidgets/QApplication>

#include <gtest/gtest.h>

using namespace karvo;

namespace {

// Creates the one QApplication the process may have, or leaves an existing one alone. It is not
// deleted here, so later tests in the same process can go on using it.
void Aplicacao()
{
    // QApplication keeps references to argc and argv, so they must outlive this call; hence the
    // statics.
    static int argc = 1;
    static char nome[] = "test_orders_item_form";
    static char* argv[] = {nome, nullptr};
    if (!QApplication::instance())
        new QApplication(argc, argv);
}

// Gives an empty string when no control has the focus, so a comparison fails with a readable
// message instead of dereferencing null.
QString foco(const TF_DigitacaoPedidoDetalheProduto& f)
{
    TControl* c = f.ActiveControl();
    return c ? c->Name() : QString();
}

} // namespace

TEST(ItemNoDetalhe, TheAddButtonOpensTheItemFormAndItsChecksStoreTheItem)
{
    Aplicacao();
    test::SessaoDePedidos sessao;
    // Declared before the detail, which is built on it and points at its MainTable, so it is
    // destroyed after the detail.
    TF_DigitacaoPedido lista;
    lista.Show();
    lista.ComboPeriodo->SetItemIndex(pedidos::kPersonalizado);
    lista.ComboPeriodoCloseUp();
    lista.Data->SetDate(QDate::currentDate().addDays(-90));
    lista.DataFinal->SetDate(QDate::currentDate().addDays(30));
    lista.ComboCampo->SetItemIndex(pedidos::kNumeroPedido);
    lista.Word_Search->SetText(QStringLiteral("100101"));
    lista.B_Localiza->Click();
    // The rest works on the current record, so the test stops here unless exactly one order was
    // found.
    ASSERT_EQ(lista.MainTable.RecordCount(), 1);
    auto detalhe = std::make_unique<TF_DigitacaoPedidoDetalhe>(lista);
    detalhe->MainTable = &lista.MainTable;
    ASSERT_TRUE(detalhe->Itens);
    test::LadosDeTeste::Chamadas& c = test::LadosDeTeste::Substitui(*detalhe);
    // The three limit checks answer "not exceeded", so credit cannot refuse the item.
    c.UltrapassouLimiteCredito = [](double, bool) { return false; };
    c.UltrapassouLimitePedido = [](double) { return false; };
    c.UltrapassouLimiteDia = [](double) { return false; };
    c.AtualizaCreditoCliente = [] {};
    c.alterarPedido = [] { return true; };
    lista.MainTable.Edit();
    // The customer the detail opens when it shows the order.
    detalhe->AbreCliente(lista.MainTable.FieldByName(QStringLiteral("CODIGO_ENTIDADE_CLIENTE")).Value(),
        lista.MainTable.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
    detalhe->Itens->AbreItens();
    // Counted beforehand, so the final check holds however many items the order already has.
    const int antes = sessao.conta(QStringLiteral("karvo_ven.item_pedido where sequencial_pedido = 100101"));

    test::Clerk clerk;
    // Registered before the click below, because the form opens and closes inside B_AdicionaClick.
    clerk.expectForm(QStringLiteral("TF_DigitacaoPedidoDetalheProduto"), [&](TForm&) {
        TF_DigitacaoPedidoDetalheProduto& f = *F_DigitacaoPedidoDetalheProduto;
        clerk.type(*f.Codigo_Produto, QStringLiteral("7003"));
        clerk.press(Qt::Key_Return);
        EXPECT_EQ(foco(f), QStringLiteral("DBEdit2"));
        clerk.type(*f.DBEdit2, QStringLiteral("8"));
        clerk.press(Qt::Key_Return);
        // Contrafilé on table 21: a minimum of 41,00 a kilo.
        EXPECT_DOUBLE_EQ(f.Item().FieldByName(QStringLiteral("VALOR_UNITARIO")).AsFloat(), 41.0);
        // Enter on the price stores the item and returns to an empty product code; Enter there
        // closes the form without a second item.
        clerk.press(Qt::Key_Return);
        EXPECT_EQ(foco(f), QStringLiteral("Codigo_Produto"));
        clerk.press(Qt::Key_Return);
    });
    detalhe->Itens->B_AdicionaClick();
    clerk.verify();
    EXPECT_EQ(sessao.conta(QStringLiteral("karvo_ven.item_pedido where sequencial_pedido = 100101")), antes + 1);
    // The typed code 7003 is stored as product 5003, with the typed 8 and the proposed 41.
    EXPECT_EQ(sessao.conta(QStringLiteral("karvo_ven.item_pedido where sequencial_pedido = 100101 and "
                                          "sequencial_produto = 5003 and quantidade = 8 and valor_unitario = 41 "
                                          "and tipo_unidade = 'P'")),
        1);
    // The global pointer is set only while the form is open.
    EXPECT_EQ(F_DigitacaoPedidoDetalheProduto, nullptr);
}
