// The order list's form on the demo plant: search, grid, marks, cancel button and a picture of it.
#include "orders/list/digitacao_pedido.h"
#include "shell/banco.h"
#include "tests/support/aplicacao.h"
#include "tests/support/pedidos/sessao_pedidos.h"

#include <QtWidgets/QApplication>

#include <gtest/gtest.h>

using namespace karvo;

namespace {

using test::Aplicacao;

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

    // a moved order offers to undo the move, with the caption under its glyph as on every action button
    ASSERT_TRUE(lista.MainTable.Locate(QStringLiteral("SEQUENCIAL_PEDIDO"), 100111));
    EXPECT_EQ(lista.B_MoverPedido->text(), QStringLiteral("Desfazer &Mover"));
    EXPECT_EQ(lista.B_MoverPedido->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    lista.MainTable.First();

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
    EXPECT_FALSE(lista.lb1->Enabled()); // the period's "a" greys out with its dates

    lista.Word_Search->SetText(QString());
    lista.B_Localiza->Click();
    lista.resize(1249, 661);
    const QString arquivo = QString::fromLocal8Bit(qgetenv("KARVO_BUILD_DIR")) + QStringLiteral("/lista_pedidos.png");
    EXPECT_TRUE(lista.grab().save(arquivo));
}

TEST(FormularioLista, TheMenuSearchesAndNothingOpensAnOrderTheChangeButtonBars)
{
    Aplicacao app;
    test::SessaoDePedidos sessao;
    TF_DigitacaoPedido lista;
    lista.Show();
    struct Volta {
        pedidos::TelasDaLista telas = pedidos::Telas();
        ~Volta() { pedidos::Telas() = telas; }
    } volta;
    int abertos = 0;
    int saldos = 0;
    pedidos::Telas().DetalhePedido = [&](TF_DigitacaoPedido&, bool) { ++abertos; };
    pedidos::Telas().SaldoEstoque = [&](TF_DigitacaoPedido&) { ++saldos; };
    auto enter = [&lista] {
        int tecla = Qt::Key_Return;
        lista.Word_SearchKeyDown(tecla);
    };

    lista.ComboCampo->SetItemIndex(pedidos::kNumeroPedido);
    lista.Word_Search->SetText(QStringLiteral("100116")); // a contract order may not be changed
    lista.Localiza1->Click();
    ASSERT_EQ(lista.MainTable.RecordCount(), 1);
    EXPECT_FALSE(lista.B_Altera->Enabled());
    lista.Altera1->Click();
    enter();
    EXPECT_EQ(abertos, 0);

    lista.Word_Search->SetText(QStringLiteral("100101"));
    enter(); // one order found by its number opens at once
    EXPECT_EQ(abertos, 1);
    lista.Altera1->Click();
    EXPECT_EQ(abertos, 2);

    lista.Estoque1->Click();
    lista.B_Pesquisa_Principal->Click();
    EXPECT_EQ(saldos, 2);
    EXPECT_TRUE(lista.B_Pesquisa_Principal->Visible());

    // The situation boxes saved by the hidden button come back on the next list.
    lista.cbPendentes->SetChecked(false);
    sessao.responde({mrNo});
    lista.cxButton1->Click();
    EXPECT_EQ(sessao.mensagens.last(), QStringLiteral("Deseja salvar as personalização de filtros da tela?"));
    {
        TF_DigitacaoPedido outra;
        outra.Show();
        EXPECT_TRUE(outra.cbPendentes->Checked());
    }
    lista.cxButton1->Click();
    TF_DigitacaoPedido outra;
    outra.Show();
    EXPECT_FALSE(outra.cbPendentes->Checked());
    EXPECT_FALSE(outra.cbSituacoes->Checked());
    EXPECT_TRUE(outra.cbAprovados->Checked());
}

TEST(FormularioLista, EachCompanyChosenBringsItsOwnProductionPanelAndDispatchSwitch)
{
    Aplicacao app;
    test::SessaoDePedidos sessao;
    TF_DigitacaoPedido lista;
    lista.Show();
    EXPECT_TRUE(lista.pnlProducaoEncomenda->Visible()); // the plant works to order
    EXPECT_FALSE(lista.Dados.ProcessoSimplificadoExpedicaoManual);
    lista.ComboEmpresa->SetKeyValue(2);
    EXPECT_FALSE(lista.pnlProducaoEncomenda->Visible());
    EXPECT_FALSE(lista.view_Pedido->column(QStringLiteral("view_PedidoDESCRICAO_SITUACAO_PRODUCAO"))->visible());
    EXPECT_TRUE(lista.Dados.ProcessoSimplificadoExpedicaoManual);
    lista.ComboEmpresa->SetKeyValue(1);
    EXPECT_TRUE(lista.pnlProducaoEncomenda->Visible());
}
