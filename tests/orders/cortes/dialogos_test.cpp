// The cut dialog and the cut list driven by a clerk from the order detail's item buttons, on the demo order
// 100101 (customer 30001, whose order 100113 has three hamburger boxes cut and whose order 100115 had sirloin
// cut and discarded): rows checked on the server, the items read again afterwards.
#include "orders/comum/consulta.h"
#include "orders/cuts/corte_produto.h"
#include "orders/cuts/lista_cortes.h"
#include "platform/forms/controls.h"
#include "platform/grid/grid.h"
#include "shell/numedit.h"
#include "tests/orders/itens/pedido_aberto.h"
#include "tests/support/clerk/clerk.h"

#include <QtTest/QTest>
#include <gtest/gtest.h>

using namespace karvo;
using namespace karvo::test;

namespace {

// A null column comes back as 0 here. Where null and zero must be told apart, ask p.banco directly
// and use isNull().
double Numero(PedidoAberto& p, const QString& consulta)
{
    return p.banco(consulta).toDouble();
}

// Writes a key as plain digits for use in SQL. The default format of QString::number keeps six
// significant digits and would turn 1234567 into 1.23457e+06.
QString Item(double chave)
{
    return QString::number(chave, 'f', 0);
}

// Adds an item that was cut completely: nothing left in quantidade, and the same amount as
// original and cut quantity, at a unit price of 10. The amounts come as text so that the decimals
// reach the SQL exactly as written. The caller picks a key not yet in use.
void CriaCorte(
    PedidoAberto& p, int item, int pedido, int produto, const char* tipo, const char* corte, const char* medio)
{
    // The three integers fill %1 to %3, then the last call fills %4 to %6 together. %5 appears
    // twice, which is what keeps the original and the cut quantity equal.
    p.sessao.sql(QStringLiteral("insert into karvo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido,"
                                " sequencial_produto, quantidade, quantidade_original, valor_unitario,"
                                " tipo_unidade_medida, peso_medio_estoque, quantidade_corte, data_corte,"
                                " usuario_corte, justificativa_corte, modo_embarque) values (%1, %2, %3, 0, %5, 10,"
                                " '%4', %6, %5, localtimestamp(0), 'ANA', 'SEM ESTOQUE', 'L')")
                     .arg(item)
                     .arg(pedido)
                     .arg(produto)
                     .arg(QString::fromLatin1(tipo), QString::fromLatin1(corte), QString::fromLatin1(medio)));
}

} // namespace

// The dialog's checks run in a fixed order: a quantity above zero, a justification, then the limit
// of the original quantity. Each refusal must leave the dialog open with what was typed, since the
// next step builds on it.
TEST(CorteNoPedido, TheItemButtonCutsTheCurrentItemAfterItsChecksAndTheItemsAreReadAgain)
{
    PedidoAberto p;
    // The button cuts the current item, so the dataset has to stand on the product first.
    ASSERT_TRUE(p.item().Locate(QStringLiteral("CODIGO_PRODUTO"), 7006));
    const double chave = p.item().FieldByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).AsFloat();
    // Enabled by hand, so the rule that enables the button is not covered here.
    p.itens().btnCortarProdutoPedido->SetEnabled(true);
    Clerk clerk;
    clerk.expectForm(QStringLiteral("TF_DigitacaoPedidoCorteProduto"), [&](TForm& f) {
        // The cast relies on expectForm having matched the class name.
        auto& c = static_cast<TF_DigitacaoPedidoCorteProduto&>(f);
        EXPECT_EQ(c.Caption(), QStringLiteral("Cortar Produto do Pedido"));
        EXPECT_EQ(c.lblProduto->Caption(), QStringLiteral("7006 - HAMBÚRGUER BOVINO CX 36 UN"));
        EXPECT_EQ(c.lblQuantidade->Caption(), QStringLiteral("12 UNIDADE"));
        EXPECT_EQ(c.lblValorUnitario->Caption(), QStringLiteral("98,0000"));
        EXPECT_EQ(c.lblQuantidadeCorte->Caption(), QStringLiteral("0 UNIDADE"));
        // An item sold by unit takes whole numbers.
        EXPECT_EQ(c.nedtQtdeCortar->Decimals(), 0);
        EXPECT_TRUE(c.nedtQtdeCortar->hasFocus());

        clerk.expectMessage(QStringLiteral("A quantidade à cortar deve ser maior que zero!"));
        clerk.click(*c.btnCortarProduto);
        // 13 is one more than the 12 ordered, yet the missing justification is reported first.
        clerk.type(*c.nedtQtdeCortar, QStringLiteral("13"));
        clerk.expectMessage(QStringLiteral("A Justificativa deve ser preenchida!"));
        clerk.click(*c.btnCortarProduto);
        EXPECT_TRUE(c.mmJustificativa->hasFocus());
        clerk.type(*c.mmJustificativa, QStringLiteral("Sem estoque"));
        // With the justification filled in, the same 13 gets as far as the limit check.
        clerk.expectMessage(QStringLiteral("A Quantidade de Corte não pode ser maior que a Quantidade Original"));
        clerk.click(*c.btnCortarProduto);
        EXPECT_TRUE(c.Showing());
        // Enter with a quantity and a justification cuts.
        c.nedtQtdeCortar->SetFocus();
        // 4 replaces the refused 13.
        clerk.retype(*c.nedtQtdeCortar, QStringLiteral("4"));
        clerk.press(Qt::Key_Return);
    });
    p.itens().btnCortarProdutoPedido->Click();
    clerk.verify();
    const QString onde = QStringLiteral(" from karvo_ven.item_pedido where sequencial_item_pedido = ") + Item(chave);
    // 12 ordered less 4 cut leaves 8, and the 4 is kept in its own column.
    EXPECT_EQ(Numero(p, QStringLiteral("select quantidade") + onde), 8);
    EXPECT_EQ(Numero(p, QStringLiteral("select quantidade_corte") + onde), 4);
    EXPECT_EQ(p.banco(QStringLiteral("select justificativa_corte") + onde).toString(), QStringLiteral("Sem estoque"));
    // The cut must have ended its transaction by the time the dialog is gone.
    EXPECT_FALSE(p.sessao.db.InTransaction());
    // Looks the item up again by key in the detail's own dataset; the new quantities there show
    // that it was read again after the cut.
    ASSERT_TRUE(p.item().Locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), chave));
    EXPECT_EQ(p.item().FieldByName(QStringLiteral("QUANTIDADE")).AsFloat(), 8);
    EXPECT_EQ(p.item().FieldByName(QStringLiteral("QUANTIDADE_CORTE")).AsFloat(), 4);
}

TEST(CorteNoPedido, AWeightItemTakesThreeDecimalsAndAClosedDialogCutsNothing)
{
    PedidoAberto p;
    ASSERT_TRUE(p.item().Locate(QStringLiteral("CODIGO_PRODUTO"), 7001));
    const double chave = p.item().FieldByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).AsFloat();
    p.itens().btnCortarProdutoPedido->SetEnabled(true);
    Clerk clerk;
    clerk.expectForm(QStringLiteral("TF_DigitacaoPedidoCorteProduto"), [&](TForm& f) {
        auto& c = static_cast<TF_DigitacaoPedidoCorteProduto&>(f);
        EXPECT_EQ(c.lblQuantidade->Caption(), QStringLiteral("30,000 QUILOS"));
        EXPECT_EQ(c.nedtQtdeCortar->Decimals(), 3);
        // Quantity and justification are both acceptable, so Escape is the sole reason that
        // nothing is cut.
        clerk.type(*c.nedtQtdeCortar, QStringLiteral("2,5"));
        clerk.type(*c.mmJustificativa, QString(120, QLatin1Char('x')));
        // The 120 characters typed are clipped to the field's limit.
        EXPECT_EQ(c.mmJustificativa->Text().size(), TF_DigitacaoPedidoCorteProduto::kTamanhoJustificativa);
        clerk.press(Qt::Key_Escape);
    });
    p.itens().btnCortarProdutoPedido->Click();
    clerk.verify();
    // coalesce makes an item with no cut recorded read as 0.
    EXPECT_EQ(Numero(p,
                  QStringLiteral("select coalesce(quantidade_corte, 0) from karvo_ven.item_pedido where "
                                 "sequencial_item_pedido = ")
                      + Item(chave)),
        0);
    EXPECT_FALSE(p.sessao.db.InTransaction());
}

// Works through one open list: filter, marks, discard, two refused recoveries and a successful
// one. The steps depend on each other, because the discard removes the hamburgers of this order
// and leaves two cuts for the recovery.
TEST(ListaDeCortes, AClerkDiscardsOneCutAndRecoversAnotherIntoTheOrderPastTheLimits)
{
    PedidoAberto p;
    CriaCorte(p, 900101, 100104, 5001, "P", "10.5", "2.5"); // 5 boxes of picanha, 105.00
    CriaCorte(p, 900102, 100101, 5006, "U", "3", "4.31");   // this order's own hamburgers
    CriaCorte(p, 900103, 100104, 5003, "P", "5", "2.5");    // sirloin: no stock row
    // The order's picanha line with the lowest key is the one expected to receive the recovered
    // weight.
    const QString picanha = QStringLiteral("select min(sequencial_item_pedido) from karvo_ven.item_pedido where "
                                           "sequencial_pedido = 100101 and sequencial_produto = 5001");
    const double item = Numero(p, picanha);
    const QString quantidade
        = QStringLiteral("select quantidade from karvo_ven.item_pedido where sequencial_item_pedido = ") + Item(item);
    const double antes = Numero(p, quantidade);
    // Taken before the list opens, to show afterwards that the credit was read again.
    const int creditoAntes = p.atualizacoesDeCredito;
    p.itens().btnListaCortesProdutos->SetEnabled(true);

    Clerk clerk;
    clerk.expectForm(QStringLiteral("TF_DigitacaoPedidoListaCortesProdutos"), [&](TForm& f) {
        auto& l = static_cast<TF_DigitacaoPedidoListaCortesProdutos&>(f);
        EXPECT_EQ(l.pgCtlListaCortesProdutos->ActivePage(), l.tsPendentes);
        // Three pending: the picanha, this order's hamburgers and those of 100113. The sirloin
        // 900103 has no stock row and is left out. The one discarded cut comes from 100115.
        ASSERT_EQ(l.Q_Pendentes.RecordCount(), 3);
        ASSERT_EQ(l.Q_Descartados.RecordCount(), 1);
        EXPECT_TRUE(l.btnRecuperar->Enabled());
        TGridView* v = l.cxGridPendentesDBBandedTableView1;
        // 10.5 kg of picanha and 6 hamburger boxes at 4.31 and 4.32 kg.
        EXPECT_EQ(v->footerText(v->footers()[1].get()), QStringLiteral("36,390"));
        ASSERT_TRUE(l.Q_Pendentes.Locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), 900101));
        EXPECT_EQ(l.Q_Pendentes.FieldByName(QStringLiteral("VALOR_UNITARIO")).DisplayText(), QStringLiteral("10,0000"));
        // 10.5 kg at the unit price of 10 gives 105,00.
        EXPECT_EQ(
            l.Q_Pendentes.FieldByName(QStringLiteral("VALOR_TOTAL_ITEM")).DisplayText(), QStringLiteral("105,00"));
        EXPECT_EQ(l.Q_Pendentes.FieldByName(QStringLiteral("PESO_CORTE")).DisplayText(), QStringLiteral("10,500"));
        // The discarded list shows its unit price to four places too.
        EXPECT_EQ(
            l.Q_Descartados.FieldByName(QStringLiteral("VALOR_UNITARIO")).DisplayText().section(u',', 1).size(), 4);

        // "Meu Pedido" lists only this order's cut.
        clerk.click(*l.rdgTipoFiltro->Button(1));
        // The filter acts on both lists: the discarded cut belongs to another order, so that list
        // becomes empty.
        ASSERT_EQ(l.Q_Pendentes.RecordCount(), 1);
        EXPECT_EQ(l.Q_Pendentes.FieldByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).AsFloat(), 900102);
        EXPECT_EQ(l.Q_Descartados.RecordCount(), 0);
        clerk.click(*l.rdgTipoFiltro->Button(0));
        ASSERT_EQ(l.Q_Pendentes.RecordCount(), 3);

        clerk.expectMessage(QStringLiteral("Não há itens selecionados para realizar o descarte!"));
        clerk.click(*l.btnDescartar);
        // Select all, invert: nothing is marked; then the hamburgers are marked and discarded.
        clerk.click(*l.btnSelecionarTodos);
        // Reads the current row alone; the inversion after it must bring the marks back to 0.
        EXPECT_EQ(l.Q_Pendentes.FieldByName(QStringLiteral("FLAG")).AsInteger(), 1);
        clerk.click(*l.btnInverterSelecao);
        ASSERT_TRUE(l.Q_Pendentes.Locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), 900102));
        EXPECT_EQ(l.Q_Pendentes.FieldByName(QStringLiteral("FLAG")).AsInteger(), 0);
        // The mark is the one cell a click changes, and it is posted at once.
        TGridColumn* marca = v->column(QStringLiteral("cxGridPendentesDBBandedTableView1FLAG"));
        // RecNo counts from 1 and the grid's rows from 0.
        const int linha = l.Q_Pendentes.RecNo() - 1;
        QTest::mouseClick(
            l.cxGridPendentes->viewport(), Qt::LeftButton, {}, l.cxGridPendentes->cellRect(linha, marca).center());
        // A click on the quantity cell must neither open an editor nor disturb the mark just made.
        QTest::mouseClick(l.cxGridPendentes->viewport(), Qt::LeftButton, {},
            l.cxGridPendentes->cellRect(linha, v->column(QStringLiteral("cxGridPendentesDBBandedTableView1QTDE_CORTE")))
                .center());
        EXPECT_FALSE(l.cxGridPendentes->editing());
        ASSERT_TRUE(l.Q_Pendentes.Locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), 900102));
        EXPECT_EQ(l.Q_Pendentes.FieldByName(QStringLiteral("FLAG")).AsInteger(), 1);
        // Browse state shows that the mark was posted; an edit still pending would leave the
        // dataset in dsEdit.
        EXPECT_EQ(l.Q_Pendentes.State(), TDataSetState::dsBrowse);
        // Answering No keeps all three cuts pending. Answering Yes moves the marked one across:
        // pending goes from 3 to 2, discarded from 1 to 2.
        clerk.expectMessage(QStringLiteral("Confirma Operação?"), mrNo);
        clerk.click(*l.btnDescartar);
        EXPECT_EQ(l.Q_Pendentes.RecordCount(), 3);
        clerk.expectMessage(QStringLiteral("Confirma Operação?"), mrYes);
        clerk.click(*l.btnDescartar);
        ASSERT_EQ(l.Q_Pendentes.RecordCount(), 2);
        ASSERT_EQ(l.Q_Descartados.RecordCount(), 2);
        ASSERT_TRUE(l.Q_Descartados.Locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), 900102));
        EXPECT_EQ(l.Q_Descartados.FieldByName(QStringLiteral("USUARIO_DESCARTE")).AsString(), p.sessao.usuario());
        // Pictures are taken just when the variable names a folder. The pending page is brought
        // back because the steps below work on it.
        if (const QString pasta = qEnvironmentVariable("KARVO_SCREENSHOTS"); !pasta.isEmpty()) {
            l.pgCtlListaCortesProdutos->SetActivePage(l.tsDescartados);
            l.grab().save(pasta + QStringLiteral("/TF_DigitacaoPedidoListaCortesProdutos_descartados.png"));
            l.pgCtlListaCortesProdutos->SetActivePage(l.tsPendentes);
        }

        // The picanha and the other order's hamburgers go past the credit limit, then past the order limit,
        // and then in.
        clerk.expectMessage(QStringLiteral("Não há itens selecionados para recuperar!"));
        // The marked cut left with the discard, so nothing is selected now and the recovery is
        // refused.
        clerk.click(*l.btnRecuperar);
        clerk.click(*l.btnSelecionarTodos);
        // These switches make the opened order report a limit as exceeded. The credit limit is
        // tried first, then the limit per order once credit is free.
        p.acimaDoCredito = true;
        clerk.expectMessage(QStringLiteral("Valor do Pedido Ultrapassou o limite de Crédito do Cliente !"));
        clerk.click(*l.btnRecuperar);
        // The refusal leaves the chosen cuts under the scratch key; the next action clears it first.
        pedidos::Consulta chave(QStringLiteral("SELECT COUNT(*) N FROM KARVO.CLAUSULA_IN WHERE CHAVE = 19"));
        chave.Open();
        // One row for each of the two chosen cuts.
        EXPECT_EQ(chave.FieldByName(QStringLiteral("N")).AsInteger(), 2);
        p.acimaDoCredito = false;
        p.acimaDoPedido = true;
        clerk.expectMessage(QStringLiteral("Valor do Pedido Ultrapassou o limite por Pedido do Cliente !"));
        clerk.click(*l.btnRecuperar);
        // Neither refusal may have changed the order's item.
        EXPECT_EQ(Numero(p, quantidade), antes);
        EXPECT_TRUE(l.Showing());
        p.acimaDoPedido = false;
        // No message is expected this time: both limits are clear and the recovery goes through.
        clerk.click(*l.btnRecuperar);
    });
    p.itens().btnListaCortesProdutos->Click();
    clerk.verify();
    // The 10.5 kg are added to the line the order already had.
    EXPECT_DOUBLE_EQ(Numero(p, quantidade), antes + 10.5);
    EXPECT_DOUBLE_EQ(Numero(p,
                         QStringLiteral("select quantidade_resgatada from karvo_ven.item_pedido where "
                                        "sequencial_item_pedido = 900101")),
        10.5);
    // The hamburgers are recovered in boxes, 3 of them, not in kilograms.
    EXPECT_DOUBLE_EQ(Numero(p,
                         QStringLiteral("select quantidade_resgatada from karvo_ven.item_pedido where "
                                        "sequencial_pedido = 100113 and sequencial_produto = 5006")),
        3);
    EXPECT_FALSE(p.sessao.db.InTransaction());
    // The detail read its items and the credit again.
    ASSERT_TRUE(p.item().Locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), item));
    EXPECT_DOUBLE_EQ(p.item().FieldByName(QStringLiteral("QUANTIDADE")).AsFloat(), antes + 10.5);
    // Compared as greater, so the number of refreshes is left open.
    EXPECT_GT(p.atualizacoesDeCredito, creditoAntes);
}

// A marked cut with no weight available passes the selection check, but must change neither the
// order nor the cut itself.
TEST(ListaDeCortes, ACutWithoutWeightInStockCountsAsChosenButAddsNothing)
{
    PedidoAberto p;
    CriaCorte(p, 900111, 100104, 5001, "P", "10.5", "2.5");
    // The picanha boxes in stock weigh nothing: the row shows, but there is no weight to recover.
    p.sessao.sql(QStringLiteral("update karvo_pcp.lote_entrada set peso_liquido = 0 where sequencial_produto = 5001"));
    // Sums the whole order, so a quantity added to another line or to a new one would show too.
    const QString total = QStringLiteral("select sum(quantidade) from karvo_ven.item_pedido where sequencial_pedido = "
                                         "100101");
    const double antes = Numero(p, total);
    p.itens().btnListaCortesProdutos->SetEnabled(true);
    Clerk clerk;
    clerk.expectForm(QStringLiteral("TF_DigitacaoPedidoListaCortesProdutos"), [&](TForm& f) {
        auto& l = static_cast<TF_DigitacaoPedidoListaCortesProdutos&>(f);
        ASSERT_TRUE(l.Q_Pendentes.Locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), 900111));
        EXPECT_EQ(l.Q_Pendentes.FieldByName(QStringLiteral("DISPONIVEL_PESO")).AsFloat(), 0);
        // Marks the row through the dataset; the mouse path is covered by the test above.
        l.Q_Pendentes.Edit();
        l.Q_Pendentes.FieldByName(QStringLiteral("FLAG")).SetAsInteger(1);
        l.Q_Pendentes.Post();
        // No "nothing selected" warning: the list closes having recovered nothing.
        clerk.click(*l.btnRecuperar);
    });
    p.itens().btnListaCortesProdutos->Click();
    clerk.verify();
    EXPECT_EQ(Numero(p, total), antes);
    // The recovered quantity has to stay null, not become 0, so this asks the database directly
    // instead of going through Numero.
    EXPECT_TRUE(p.banco(QStringLiteral("select quantidade_resgatada from karvo_ven.item_pedido where "
                                       "sequencial_item_pedido = 900111"))
                    .isNull());
}
