/*
 * Checks TGridView without any window: sorting, filtering, footers, selection, focus, detail rows
 * and the life of the source. The fixture puts five columns over a table of four orders and keeps
 * a borrowed pointer to that table, so a test can change the data behind the view's back and see
 * how the view follows. Most expectations are lists of order numbers gathered by walking the shown
 * rows, which tests order and filter at once.
 */
#include "platform/grid/view.h"

#include <gtest/gtest.h>

using namespace karvo;

namespace {

// The rows are picked for their edge cases: names in mixed case and with an accent, a null total
// in row 1 and a null date in row 2. Row r has order number 101 + r.
std::unique_ptr<TabelaGrid> Pedidos()
{
    auto t = std::make_unique<TabelaGrid>(std::vector<TabelaGrid::Campo>{
        {"SEQUENCIAL_PEDIDO", QMetaType::Double},
        {"NOME_CLIENTE", QMetaType::QString},
        {"SITUACAO_PED", QMetaType::QString},
        {"VALOR_TOTAL", QMetaType::Double},
        {"DATA_EMISSAO", QMetaType::QDate},
    });
    t->append({101.0, "Érico", "Pendente", 10.5, QDate(2026, 3, 2)});
    t->append({102.0, "abel", "Aprovado", QVariant(), QDate(2026, 1, 5)});
    t->append({103.0, "Bruno", "Pendente", 2.25, QVariant()});
    t->append({104.0, "carla", "Faturado", 100.0, QDate(2025, 12, 31)});
    return t;
}

struct Fixture {
    TGridView v{"view_Pedido"};
    TabelaGrid* t;
    TGridColumn* numero;
    TGridColumn* nome;
    TGridColumn* situacao;
    TGridColumn* total;
    TGridColumn* emissao;
    Fixture()
    {
        numero = v.addColumn("view_PedidoSEQUENCIAL_PEDIDO", "SEQUENCIAL_PEDIDO", "Pedido");
        // The field name is in lower case here, unlike in the source, so the tests that use this
        // column also need the lookup to ignore case.
        nome = v.addColumn("view_PedidoNOME_CLIENTE", "nome_cliente", "Cliente");
        situacao = v.addColumn("view_PedidoSITUACAO_PED", "SITUACAO_PED", "Situação");
        total = v.addColumn("view_PedidoVALOR_TOTAL", "VALOR_TOTAL", "Total");
        emissao = v.addColumn("view_PedidoDATA_EMISSAO", "DATA_EMISSAO", "Emissão");
        auto src = Pedidos();
        t = src.get();
        v.setSource(std::move(src));
    }
    std::vector<double> numeros() const
    {
        std::vector<double> out;
        v.forEachShownRow([&](int r) { out.push_back(t->value(r, 0).toDouble()); });
        return out;
    }
};

} // namespace

TEST(GridView, SortsByTypedValuesWithNullsFirstAndTextByCollation)
{
    Fixture f;
    f.v.sortBy(f.total);
    EXPECT_EQ(f.numeros(), (std::vector<double>{102, 103, 101, 104})); // null first, 2.25 < 10.5 < 100
    f.v.sortBy(f.total);                                               // second click: descending
    EXPECT_EQ(f.total->sortOrder(), Qt::DescendingOrder);
    EXPECT_EQ(f.numeros(), (std::vector<double>{104, 101, 103, 102}));
    // Text ignores case and accents the way a Brazilian reader sorts: abel, Bruno, carla, Érico.
    f.v.sortBy(f.nome, Qt::AscendingOrder);
    EXPECT_FALSE(f.total->sorted());
    EXPECT_EQ(f.numeros(), (std::vector<double>{102, 103, 104, 101}));
    f.v.sortBy(f.emissao, Qt::AscendingOrder);
    // The null date comes first, then 2025-12-31, 2026-01-05 and 2026-03-02.
    EXPECT_EQ(f.numeros(), (std::vector<double>{103, 104, 102, 101}));
    f.v.clearSort();
    EXPECT_EQ(f.numeros(), (std::vector<double>{101, 102, 103, 104}));
}

TEST(GridView, ColumnFiltersAndOwnerFilterNarrowTheWalkAndTheFooters)
{
    Fixture f;
    auto* soma = f.v.addFooter({.kind = GridSummary::Sum, .field = "VALOR_TOTAL", .column = f.total});
    auto* conta = f.v.addFooter({.kind = GridSummary::Count, .field = "SEQUENCIAL_PEDIDO", .column = f.numero});
    auto* texto = f.v.addFooter({.kind = GridSummary::Text, .text = "Quantidade->"});
    // 10.5 + 2.25 + 100 = 112.75; the null total adds nothing.
    EXPECT_DOUBLE_EQ(f.v.footerValue(soma).toDouble(), 112.75);
    EXPECT_EQ(f.v.footerValue(conta).toInt(), 4);
    EXPECT_EQ(f.v.footerText(texto), "Quantidade->");

    f.v.setColumnFilter(f.situacao, {"Pendente"});
    EXPECT_EQ(f.numeros(), (std::vector<double>{101, 103}));
    EXPECT_DOUBLE_EQ(f.v.footerValue(soma).toDouble(), 12.75);
    // The list covers the hidden rows too. If it followed the filter, a user could not pick
    // another value once one was chosen.
    EXPECT_EQ(f.v.distinctTexts(f.situacao), (QStringList{"Aprovado", "Faturado", "Pendente"}));

    f.v.rowFilter = [&](int r) { return f.t->value(r, 0).toDouble() != 103; };
    // Assigning rowFilter does not recompute the rows by itself, so refilter() has to follow. Both
    // filters then apply together: Pendente leaves 101 and 103, and the owner's filter removes
    // 103.
    f.v.refilter();
    EXPECT_EQ(f.numeros(), (std::vector<double>{101}));
    // The argument is a source row: row 2 is order 103, which is now hidden.
    EXPECT_EQ(f.v.shownIndexOf(2), -1);

    // A footer with its own format: empty when the sum reads "0".
    auto* pedidos = f.v.addFooter(
        {.kind = GridSummary::Count, .field = "SEQUENCIAL_PEDIDO", .column = f.numero, .format = [](const QVariant& v) {
             return v.toInt() == 0 ? QString() : QString::number(v.toInt()) + " Pedidos";
         }});
    EXPECT_EQ(f.v.footerText(pedidos), "1 Pedidos");
    f.v.setColumnFilter(f.situacao, {"Cancelado"});
    EXPECT_EQ(f.v.shownCount(), 0);
    EXPECT_EQ(f.v.footerText(pedidos), "");

    f.v.clearFilters();
    f.v.rowFilter = nullptr;
    f.v.refilter();
    EXPECT_EQ(f.v.shownCount(), 4);
}

TEST(GridView, WalkMayPostRowsThatLeaveTheFilter)
{
    // Marking every shown order while a filter on the mark is active must visit each row once.
    Fixture f;
    f.v.rowFilter = [&](int r) { return f.t->value(r, 2).toString() == "Pendente"; };
    f.v.refilter();
    std::vector<int> visitados;
    // Each post makes the current row fail the filter. A walk by position over the live list would
    // drop row 0, find row 2 moved into its place and step past it, so the walk must not depend on
    // the list as it shrinks.
    f.v.forEachShownRow([&](int r) {
        visitados.push_back(r);
        f.t->setValue(r, 2, "Aprovado");
        f.t->post();
    });
    EXPECT_EQ(visitados, (std::vector<int>{0, 2}));
    EXPECT_EQ(f.v.shownCount(), 0);
}

TEST(GridView, FocusFollowsTheSourceCursorAndSelectionIsInDisplayOrder)
{
    Fixture f;
    std::vector<std::pair<int, int>> mudancas;
    f.v.onFocusedRecordChanged = [&](int a, int b) { mudancas.emplace_back(a, b); };
    f.t->setCurrentRow(2); // code moves the dataset
    EXPECT_EQ(f.v.focusedRow(), 2);
    f.v.setFocusedRow(3); // the user moves the grid
    EXPECT_EQ(f.t->currentRow(), 3);
    // Each pair is the old and the new row, and both directions report: the source moving the view
    // and the view moving the source.
    EXPECT_EQ(mudancas, (std::vector<std::pair<int, int>>{{0, 2}, {2, 3}}));

    EXPECT_EQ(f.v.selectedRows(), (std::vector<int>{3})); // single selection is the focused row
    f.v.multiSelect = true;
    f.v.clearSelection();
    f.v.sortBy(f.total, Qt::DescendingOrder); // 104 101 103 102
    // Both ends are source rows, but the range runs along the display. Rows 0 and 2 are neighbours
    // there, so row 1 is not taken in.
    f.v.selectRange(0, 2);                    // rows 101 .. 103 in display order
    EXPECT_EQ(f.v.selectedRows(), (std::vector<int>{0, 2}));
    f.v.selectAll();
    EXPECT_EQ(f.v.selectedRows(), (std::vector<int>{3, 0, 2, 1}));
}

TEST(GridView, DetailRowsLoadOnlyWhenExpandedAndAreDroppedOnReopen)
{
    Fixture f;
    TGridView itens("view_ItemPedido");
    itens.addColumn("view_ItemPedidoNOME", "NOME", "Descrição");
    itens.addFooter({.kind = GridSummary::Sum, .field = "TOTAL"});
    std::vector<int> carregados;
    // Master row n gets n + 1 items of 1.5 each, so row 2 has three items and a footer sum of 4.5.
    f.v.setDetail(&itens, [&](int master) {
        carregados.push_back(master);
        auto t = std::make_unique<TabelaGrid>(
            std::vector<TabelaGrid::Campo>{{"NOME", QMetaType::QString}, {"TOTAL", QMetaType::Double}});
        for (int i = 0; i <= master; ++i)
            t->append({QString("item %1").arg(i), 1.5});
        return t;
    });
    EXPECT_TRUE(carregados.empty());
    f.v.expand(2);
    f.v.expand(2);
    EXPECT_EQ(carregados, (std::vector<int>{2}));
    ASSERT_NE(f.v.detailView(2), nullptr);
    EXPECT_EQ(f.v.detailView(2)->shownCount(), 3);
    // The footer belongs to itens, the view given to setDetail(), yet it serves to ask the view of
    // one expanded row for its own total.
    EXPECT_DOUBLE_EQ(f.v.detailView(2)->footerValue(itens.footers().front().get()).toDouble(), 4.5);
    EXPECT_EQ(f.v.detailView(2)->displayText(1, itens.column("view_ItemPedidoNOME")), "item 1");
    f.v.expandAll();
    // Row 2 was loaded already, so expanding everything adds three loads to the first one.
    EXPECT_EQ(carregados.size(), 4u);
    f.t->append({105.0, "Dora", "Pendente", 1.0, QVariant()}); // reopened: expansions are stale
    EXPECT_FALSE(f.v.expanded(2));
}

TEST(GridView, RemovingAColumnDropsItsSortFilterAndFooters)
{
    Fixture f;
    f.v.sortBy(f.total);
    f.v.setColumnFilter(f.situacao, {"Pendente"});
    f.v.addFooter({.kind = GridSummary::Sum, .field = "VALOR_TOTAL", .column = f.total});
    f.v.setFocusedColumn(f.total);
    // At this point the column carries the sort, a footer and the focus, and each must go with it,
    // or the view would be left with a pointer to a removed column.
    f.v.removeColumn(f.total);
    f.v.removeColumn(f.situacao);
    EXPECT_EQ(f.v.columns().size(), 3u);
    EXPECT_TRUE(f.v.footers().empty());
    EXPECT_EQ(f.v.focusedColumn(), f.numero);
    EXPECT_EQ(f.numeros(), (std::vector<double>{101, 102, 103, 104}));
    f.v.clearColumns();
    EXPECT_TRUE(f.v.columns().empty());
    EXPECT_EQ(f.v.focusedColumn(), nullptr);
}

// A source destroyed while its view still stands (a form whose construction failed after its grid got the
// source) leaves the view empty, and the view no longer reads it when it is changed or goes.
TEST(GridView, ASourceDestroyedBeforeItsViewLeavesTheViewEmpty)
{
    TGridView v{"view_Pedido"};
    v.addColumn("view_PedidoNOME_CLIENTE", "NOME_CLIENTE", "Cliente");
    {
        auto t = Pedidos();
        // Passing a plain pointer leaves the ownership with t, so the source dies at the end of
        // this block while the view lives on.
        v.setSource(t.get());
        ASSERT_EQ(v.source(), t.get());
    }
    EXPECT_EQ(v.source(), nullptr);
    auto outra = Pedidos();
    v.setSource(outra.get());
    EXPECT_EQ(v.source(), outra.get());
    v.setSource(nullptr);
}
