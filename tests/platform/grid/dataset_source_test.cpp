/*
 * Checks the link between a grid view and a dataset in both directions: moving in the grid moves
 * the dataset's cursor, a Locate moves the grid's focused row, and typing in a cell becomes an
 * edit that is posted on leaving the row. The dataset generates its rows when opened, so expected
 * values can be worked out from the row index. Grid rows count from 0 while RecNo counts from 1.
 * The second test expands master rows whose details all come from one reused dataset, copied at
 * each expansion.
 */
#include "platform/grid/dataset_source.h"
#include "platform/grid/grid.h"
#include "platform/values/errors.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace karvo;

namespace {

class Pedidos : public TDataSet {
public:
    Pedidos()
        : TDataSet(QStringLiteral("MainTable"))
    {
    }
    // Read while the cursor opens, so a new value takes effect only after Close and Open.
    int n = 300;

protected:
    void AbreCursor() override
    {
        DefineColunas({{"SEQUENCIAL_PEDIDO", TFieldType::ftFloat, 0}, {"NOME_CLIENTE", TFieldType::ftString, 60},
            {"VALOR_TOTAL", TFieldType::ftFloat, 0}});
        for (int i = 0; i < n; ++i) {
            // The cells follow the order given to DefineColunas. Row i holds 1000 + i, "Cliente i"
            // and 1234.5 + i.
            QVariant* p = NovaLinha();
            p[0] = double(1000 + i);
            p[1] = QString("Cliente %1").arg(i);
            p[2] = 1234.5 + i;
        }
    }
};

} // namespace

TEST(DataSetSource, GridPaintsWithoutMovingTheCursorAndFollowsIt)
{
    Pedidos ds;
    ds.Open();
    ds.FieldByName("VALOR_TOTAL").DisplayFormat = "#,##0.00";
    int rolagens = 0;
    // Attached after Open, so the counter covers only what the grid and the test do from here on.
    ds.AfterScroll = [&](TDataSet&) { ++rolagens; };
    TGrid grid(nullptr, "grd_Pedido");
    auto* total = grid.view()->addColumn("view_PedidoVALOR_TOTAL", "VALOR_TOTAL", "Total", 120);
    auto* nome = grid.view()->addColumn("view_PedidoNOME_CLIENTE", "NOME_CLIENTE", "Cliente", 200);
    grid.view()->editable = true;
    grid.view()->setSource(std::make_unique<DataSetSource>(ds));
    grid.resize(500, 400);
    grid.show();
    // Grabbing the viewport forces a paint, which has to read many rows without moving the cursor.
    grid.viewport()->grab();
    EXPECT_EQ(rolagens, 0);
    // Row 5 holds 1234.5 + 5 = 1239.5, shown through the field's DisplayFormat with a point for
    // thousands and a decimal comma.
    EXPECT_EQ(grid.view()->displayText(5, total), "1.239,50");
    EXPECT_EQ(ds.RecNo(), 1);

    // The user moves the grid: the dataset follows, once.
    ASSERT_TRUE(grid.focusRow(10));
    EXPECT_EQ(ds.RecNo(), 11);
    EXPECT_EQ(rolagens, 1);
    // Code moves the dataset: the grid follows.
    ASSERT_TRUE(ds.Locate("SEQUENCIAL_PEDIDO", 1200.0));
    // The key 1200 belongs to row 1200 - 1000 = 200.
    EXPECT_EQ(grid.view()->focusedRow(), 200);

    // Typing edits the dataset; leaving the row posts it, unless before-post refuses.
    int recusas = 0;
    // Aborting here stops the post: the dataset stays in dsEdit with the emptied name, and the
    // grid keeps its row.
    ds.BeforePost = [&](TDataSet& d) {
        if (d.FieldByName("NOME_CLIENTE").AsString().isEmpty()) {
            ++recusas;
            Abort();
        }
    };
    ASSERT_TRUE(grid.focusCell(200, nome));
    grid.setFocus();
    QTest::keyClick(&grid, Qt::Key_F2);
    grid.editor()->clear();
    QTest::keyClick(grid.editor(), Qt::Key_Down);
    EXPECT_EQ(recusas, 1);
    EXPECT_EQ(ds.State(), TDataSetState::dsEdit);
    EXPECT_EQ(grid.view()->focusedRow(), 200);
    // Rows around the edited one still read their own values.
    EXPECT_EQ(grid.view()->displayText(199, nome), "Cliente 199");
    EXPECT_EQ(grid.view()->displayText(200, nome), "");
    // Second attempt on the same row, now with a name, so Down posts it and moves on to row 201,
    // which is RecNo 202.
    QTest::keyClick(&grid, Qt::Key_F2);
    grid.editor()->setText("Açougue");
    QTest::keyClick(grid.editor(), Qt::Key_Down);
    EXPECT_EQ(ds.State(), TDataSetState::dsBrowse);
    EXPECT_EQ(ds.RecNo(), 202);
    // Back to the edited record, row 200 in the grid, to read what was posted.
    ds.SetRecNo(201);
    EXPECT_EQ(ds.FieldByName("NOME_CLIENTE").AsString(), "Açougue");

    ds.Close();
    EXPECT_EQ(grid.view()->shownCount(), 0);
}

TEST(DataSetSource, DetailCopiesKeepTheirRowsWhenTheQueryMovesOn)
{
    // One items query serves every expanded order: each expansion keeps a copy of its rows.
    Pedidos pedidos;
    pedidos.n = 3;
    pedidos.Open();
    Pedidos itens;
    TGridView master("view_Pedido"), detalhe("view_ItemPedido");
    auto* total = detalhe.addColumn("view_ItemPedidoVALOR_TOTAL", "VALOR_TOTAL", "Total");
    total->format = GridFormat(",0.00;(,0.00)");
    master.setSource(std::make_unique<DataSetSource>(pedidos));
    // Reopens the shared dataset with row + 1 records, so row 0 gets one and row 2 gets three.
    // Returning a copy is what lets an earlier expansion outlive the next reopening.
    master.setDetail(&detalhe, [&](int row) {
        itens.Close();
        itens.n = row + 1;
        itens.Open();
        itens.FieldByName("NOME_CLIENTE").DisplayFormat = "";
        return CopiaDoDataSet(itens);
    });
    master.expand(0);
    master.expand(2);
    // The dataset now holds the rows of the last expansion, while the detail of row 0 must still
    // show its single row.
    EXPECT_EQ(itens.RecordCount(), 3);
    ASSERT_EQ(master.detailView(0)->shownCount(), 1);
    EXPECT_EQ(master.detailView(2)->shownCount(), 3);
    EXPECT_EQ(master.detailView(2)->displayText(2, total), "1.236,50");
    // The part after the semicolon formats negative numbers, so the parentheses replace the minus
    // sign.
    EXPECT_EQ(GridFormat(",0.00;(,0.00)")(-2.5), "(2,50)");
    EXPECT_EQ(GridFormat("dd/mm/yyyy")(QDate(2026, 12, 14)), "14/12/2026");
    EXPECT_EQ(GridFormat(",0.000")(QVariant()), "");
}
