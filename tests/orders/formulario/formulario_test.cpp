// The order list's form on the demo plant: search, grid, marks, cancel button and a picture of it.
#include "orders/list/digitacao_pedido.h"
#include "shell/banco.h"
#include "tests/support/pedidos/sessao_pedidos.h"

#include <QtWidgets/QApplication>

#include <gtest/gtest.h>

using namespace karvo;

namespace {

struct Aplicacao {
    Aplicacao()
    {
        static int argc = 1;
        static char nome[] = "test_orders_formulario";
        static char* argv[] = {nome, nullptr};
        if (!QApplication::instance())
            new QApplication(argc, argv);
    }
};

} // namespace

TEST(FormularioLista, SearchShowsTheCompanysOrdersAndMarksStayOffTheRows)
{
    Aplicacao app;
    test::SessaoDePedidos sessao;
    TF_DigitacaoPedido lista;
    lista.Show();
    lista.ComboPeriodo->SetItemIndex(pedidos::kPersonalizado);
    lista.ComboPeriodoCloseUp();
    lista.Data->SetDate((DateOf(DataHoraServidor()) - 60).ToQDate());
    lista.DataFinal->SetDate((DateOf(DataHoraServidor()) + 7).ToQDate());
    lista.B_Localiza->Click();
    EXPECT_EQ(lista.MainTable.RecordCount(), 17);
    EXPECT_EQ(lista.view_Pedido->shownCount(), 17);
    EXPECT_TRUE(lista.B_Cancela->Enabled()); // the newest order is open and the user may cancel

    lista.MarcaTodosPedidos(1);
    EXPECT_EQ(lista.QuantidadePedidosSelecionados(), 17);
    EXPECT_FALSE(lista.MainTable.UpdatesPending());
    lista.InverteSelecaoPedidos();
    EXPECT_EQ(lista.QuantidadePedidosSelecionados(), 0);

    // the footer of the order numbers
    const TGridFooter* pedidos = lista.view_Pedido->footers()[3].get();
    EXPECT_EQ(lista.view_Pedido->footerText(pedidos), QStringLiteral("17 Pedidos"));

    lista.view_Pedido->expand(0);
    ASSERT_NE(lista.view_Pedido->detailSource(0), nullptr);
    EXPECT_GT(lista.view_Pedido->detailSource(0)->rowCount(), 0);

    lista.ComboCampo->SetItemIndex(pedidos::kNumeroPedido);
    lista.Word_Search->SetText(QStringLiteral("100107")); // cancelled: nothing to cancel
    lista.B_Localiza->Click();
    ASSERT_EQ(lista.MainTable.RecordCount(), 1);
    EXPECT_FALSE(lista.B_Cancela->Enabled());
    EXPECT_FALSE(lista.Data->Enabled());

    lista.Word_Search->SetText(QString());
    lista.B_Localiza->Click();
    lista.resize(1249, 661);
    const QString arquivo = QString::fromLocal8Bit(qgetenv("KARVO_BUILD_DIR")) + QStringLiteral("/lista_pedidos.png");
    EXPECT_TRUE(lista.grab().save(arquivo));
}
