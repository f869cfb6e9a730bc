/*
 * Drives a TGrid with synthetic mouse and key events, then checks the view, the source table and
 * the geometry the grid reports. The fixture builds a grid with a left, a middle and a right band
 * over an in-memory table, hands that table to the view and keeps a plain pointer to it, so a test
 * can act on one side and look at the other. A typical test sets options and callbacks, shows the
 * window, asks the grid where a cell or header lies and clicks there. Rows go by their index in
 * the source, whatever order the view shows them in.
 */
#include "platform/grid/grid.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace karvo;

namespace {

// Counts the values the grid reads, to show that painting touches only the rows on screen.
class Contadora : public TabelaGrid {
public:
    using TabelaGrid::TabelaGrid;
    mutable long leituras = 0;
    QVariant value(int row, int field) const override
    {
        ++leituras;
        return TabelaGrid::value(row, field);
    }
};

// Row i holds code i + 1, so row 3 is code 4. The field order matters, because tests address
// fields by index: 0 CODIGO, 1 NOME, 2 SELECIONA, 3 QUANTIDADE. Each row starts unmarked, with a
// quantity of 10.
std::unique_ptr<Contadora> Linhas(int n)
{
    auto t = std::make_unique<Contadora>(std::vector<TabelaGrid::Campo>{{"CODIGO", QMetaType::Double},
        {"NOME", QMetaType::QString}, {"SELECIONA", QMetaType::Double}, {"QUANTIDADE", QMetaType::Double}});
    t->reserve(n);
    for (int i = 0; i < n; ++i)
        t->append({double(i + 1), QString("Cliente %1").arg(i + 1), 0.0, 10.0});
    return t;
}

// Gives the widget a known size and asks for activation, since keyboard focus depends on an active
// window. The result of the wait is dropped, so a platform that does not activate the window does
// not fail here.
void Mostra(QWidget& w)
{
    w.resize(640, 300);
    w.show();
    w.activateWindow();
    (void)QTest::qWaitForWindowActive(&w);
    if (const QByteArray dir = qgetenv("KARVO_SCREENSHOTS"); !dir.isEmpty())
        w.grab().save(QString::fromLocal8Bit(dir) + "/TGrid.png");
}

// The view takes over the source in setSource(), so t is a borrowed pointer, usable while the view
// keeps that source.
struct Grade {
    TGrid grid{nullptr, "grd_Teste"};
    Contadora* t;
    TGridColumn *codigo, *nome, *marca, *qtd;
    explicit Grade(int n = 50)
    {
        TGridView* v = grid.view();
        // A column goes into the band added last: codigo is fixed on the left, nome and qtd scroll
        // in the middle, marca is fixed on the right. The widths add up to 60 + 300 + 200 + 35 =
        // 595 pixels, so a narrower grid has to scroll.
        v->addBand("Pedido", GridFixed::Left);
        codigo = v->addColumn("view_TesteCODIGO", "CODIGO", "Código", 60);
        v->addBand("Dados");
        nome = v->addColumn("view_TesteNOME", "NOME", "Nome", 300);
        qtd = v->addColumn("view_TesteQUANTIDADE", "QUANTIDADE", "Qtde", 200);
        v->addBand("", GridFixed::Right);
        marca = v->addColumn("view_TesteSELECIONA", "SELECIONA", "Imprime", 35);
        marca->editor = GridEditor::Check;
        marca->immediatePost = true;
        auto src = Linhas(n);
        t = src.get();
        v->setSource(std::move(src));
    }
};

} // namespace

TEST(Grid, PaintingReadsOnlyTheRowsOnScreen)
{
    long leituras[2];
    int i = 0;
    for (int n : {200, 20000}) {
        Grade g(n);
        Mostra(g.grid);
        // Showing the window may already have painted, so the count restarts right before the one
        // grab that is measured.
        g.t->leituras = 0;
        g.grid.viewport()->grab();
        leituras[i++] = g.t->leituras;
        // Allows two reads in each of the four columns, plus one line for a row cut off at the
        // bottom: ten visible lines would give at most 11 * 4 * 2 = 88 reads.
        EXPECT_LE(g.t->leituras, long(g.grid.visibleLineCount() + 1) * 4 * 2) << n;
    }
    EXPECT_EQ(leituras[0], leituras[1]);
}

TEST(Grid, CheckCellPostsAtOnceOnClickAndFixedBandsStayWhileScrolling)
{
    Grade g;
    g.grid.view()->editable = true;
    Mostra(g.grid);
    QRect r = g.grid.cellRect(3, g.marca);
    ASSERT_FALSE(r.isNull());
    QTest::mouseClick(g.grid.viewport(), Qt::LeftButton, {}, r.center());
    EXPECT_EQ(g.t->value(3, 2).toString(), "1");
    EXPECT_EQ(g.t->posts(), 1);
    EXPECT_FALSE(g.t->editing());
    QTest::mouseClick(g.grid.viewport(), Qt::LeftButton, {}, g.grid.cellRect(3, g.marca).center());
    EXPECT_EQ(g.t->value(3, 2).toInt(), 0);

    // The fixed bands keep their place while the middle scrolls under them.
    g.grid.resize(420, 300);
    QTest::qWait(1);
    const QRect codigoAntes = g.grid.cellRect(0, g.codigo), nomeAntes = g.grid.cellRect(0, g.nome);
    const QRect marcaAntes = g.grid.cellRect(0, g.marca);
    EXPECT_EQ(marcaAntes.right(), g.grid.viewport()->width() - 1);
    ASSERT_GT(g.grid.horizontalScrollBar()->maximum(), 0);
    // The 595 pixels of columns exceed a viewport of at most 420 by at least 175, so 120 is within
    // the bar's range and is not clamped.
    g.grid.horizontalScrollBar()->setValue(120);
    EXPECT_EQ(g.grid.cellRect(0, g.codigo), codigoAntes);
    EXPECT_EQ(g.grid.cellRect(0, g.marca), marcaAntes);
    EXPECT_EQ(g.grid.cellRect(0, g.nome).left(), nomeAntes.left() - 120);
}

TEST(Grid, RefusedCellKeepsTheEditorOpenWithTheErrorText)
{
    // An item of 10 spread over two columns: 4 + 6 is accepted, 4 + 6,001 is refused.
    Grade g;
    TGridView* v = g.grid.view();
    v->editable = true;
    v->enterMovesToNextCell = true;
    auto* q1 = v->addColumn("Q1", "CODIGO", "Loja 1", 100); // reuse CODIGO as a second quantity
    g.t->setValue(0, 0, 4.0);
    g.t->post();
    const QString msg = "Operação não permitida! A quantidade total distribuída não pode ultrapassar a quantidade do "
                        "pedido. Por favor verifique.";
    g.nome->setVisible(false);
    g.codigo->setVisible(false);
    auto* q2 = g.qtd;
    // Adds the new share to the one stored in field 0 of the focused row: 4 + 6.001 = 10.001 is
    // over 10 and refused, while 4 + 6 = 10 is not over it and passes.
    q2->onValidate = [&](QVariant& display, QString& erro, bool& refused) {
        const QString s = display.toString().trimmed();
        const double novo = s.isEmpty() ? 0 : QString(s).replace(',', '.').toDouble();
        if (g.t->value(v->focusedRow(), 0).toDouble() + novo > 10) {
            refused = true;
            erro = msg;
        }
    };
    (void)q1;
    Mostra(g.grid);
    g.grid.setFocus();
    ASSERT_TRUE(g.grid.focusCell(0, q2));
    QTest::keyClicks(&g.grid, "6,001");
    ASSERT_TRUE(g.grid.editing());
    QTest::keyClick(g.grid.editor(), Qt::Key_Return);
    EXPECT_TRUE(g.grid.editing());
    EXPECT_EQ(g.grid.errorText(), msg);
    EXPECT_EQ(g.grid.editor()->text(), "6,001");
    EXPECT_DOUBLE_EQ(g.t->value(0, 3).toDouble(), 10.0);
    // Leaving the row is refused too while the editor holds a refused value.
    EXPECT_FALSE(g.grid.focusRow(1));
    EXPECT_EQ(v->focusedRow(), 0);

    g.grid.editor()->setText("6");
    QTest::keyClick(g.grid.editor(), Qt::Key_Return);
    EXPECT_FALSE(g.grid.editing());
    EXPECT_EQ(g.grid.errorText(), "");
    EXPECT_DOUBLE_EQ(g.t->value(0, 3).toDouble(), 6.0);
    EXPECT_EQ(v->focusedColumn(), g.marca); // Enter moved to the next cell

    // An empty text is accepted as nothing distributed.
    ASSERT_TRUE(g.grid.focusCell(0, q2));
    QTest::keyClick(&g.grid, Qt::Key_F2);
    g.grid.editor()->clear();
    QTest::keyClick(g.grid.editor(), Qt::Key_Return);
    // Nothing distributed is stored as an invalid QVariant, which differs from a stored 0.
    EXPECT_FALSE(g.t->value(0, 3).isValid());
}

TEST(Grid, RefusedPostKeepsTheRowAndTitleClicksSortOrGoToTheOwner)
{
    Grade g;
    TGridView* v = g.grid.view();
    v->editable = true;
    g.t->beforePost = [&](int) { throw std::runtime_error("recusado"); };
    std::vector<std::string> erros;
    // The handler is set on the class, not on one view, and this one captures the local erros by
    // reference. It has to be reset before the test ends, or a later error would be written to a
    // dead vector.
    TGridView::setErrorHandler([&](std::exception_ptr e) {
        try {
            std::rethrow_exception(e);
        } catch (const std::exception& ex) {
            erros.push_back(ex.what());
        }
    });
    Mostra(g.grid);
    g.grid.setFocus();
    ASSERT_TRUE(g.grid.focusCell(0, g.nome));
    QTest::keyClicks(&g.grid, "X");
    // Down stores the cell and tries to leave the row, which means posting it. The post throws, so
    // the focus stays on row 0, the row stays in edit and the error is reported once.
    QTest::keyClick(g.grid.editor(), Qt::Key_Down);
    EXPECT_EQ(v->focusedRow(), 0);
    EXPECT_TRUE(g.t->editing());
    EXPECT_EQ(erros, (std::vector<std::string>{"recusado"}));
    QTest::keyClick(&g.grid, Qt::Key_Escape); // cancels the row
    EXPECT_FALSE(g.t->editing());
    EXPECT_EQ(g.t->value(0, 1).toString(), "Cliente 1");
    g.t->beforePost = nullptr;
    TGridView::setErrorHandler(nullptr);

    // The first click sorts by code ascending and the second reverses it, so the last of the 50
    // rows, index 49, comes first.
    QTest::mouseClick(g.grid.viewport(), Qt::LeftButton, {}, g.grid.headerRect(g.codigo).center());
    QTest::mouseClick(g.grid.viewport(), Qt::LeftButton, {}, g.grid.headerRect(g.codigo).center());
    EXPECT_EQ(v->shownRow(0), 49);
    TGridColumn* clicada = nullptr;
    v->onTitleClick = [&](TGridColumn* c) { clicada = c; };
    QTest::mouseClick(g.grid.viewport(), Qt::LeftButton, {}, g.grid.headerRect(g.nome).center());
    EXPECT_EQ(clicada, g.nome);
    EXPECT_EQ(v->shownRow(0), 49); // the owner sorts (by SQL), not the grid
}

TEST(Grid, NewItemRowAndDetailLevel)
{
    Grade g(3);
    TGridView* v = g.grid.view();
    v->editable = true;
    v->showNewItemRow = true;
    // With the code read-only, the new row's editor opens on the name, field 1.
    g.codigo->setReadOnly(true);
    int carregou = 0, duplo = -1;
    TGridView* itens = g.grid.addDetail("view_Itens", [&](int master) {
        ++carregou;
        auto t = std::make_unique<TabelaGrid>(std::vector<TabelaGrid::Campo>{{"PRODUTO", QMetaType::QString}});
        t->append({QString("P%1").arg(master)});
        t->append({QString("Q%1").arg(master)});
        return t;
    });
    auto* produto = itens->addColumn("view_ItensPRODUTO", "PRODUTO", "Produto", 120);
    itens->onDblClick = [&](int r) { duplo = r; };
    Mostra(g.grid);

    QTest::mouseClick(g.grid.viewport(), Qt::LeftButton, {}, g.grid.newItemRowRect().center());
    EXPECT_EQ(g.t->rowCount(), 4);
    EXPECT_EQ(v->focusedRow(), 3);
    ASSERT_TRUE(g.grid.editing());
    QTest::keyClicks(g.grid.editor(), "Novo");
    QTest::keyClick(g.grid.editor(), Qt::Key_Return);
    EXPECT_EQ(g.t->value(3, 1).toString(), "Novo"); // the first editable column
    // Enter stores the cell but does not post the row; that waits until the focus leaves it.
    EXPECT_TRUE(g.t->editing());
    const int postsAntes = g.t->posts();

    QTest::mouseClick(g.grid.viewport(), Qt::LeftButton, {}, g.grid.expanderRect(1).center());
    EXPECT_TRUE(v->expanded(1));
    QTest::mouseClick(g.grid.viewport(), Qt::LeftButton, {}, g.grid.cellRect(1, g.nome).center());
    EXPECT_EQ(g.t->posts(), postsAntes + 1); // leaving the new row posted it
    EXPECT_EQ(carregou, 1);
    // The arguments are the master row and then the row within its detail, so this is the cell
    // that reads Q1.
    const QRect r = g.grid.detailCellRect(1, 1, produto);
    ASSERT_FALSE(r.isNull());
    EXPECT_GT(r.top(), g.grid.cellRect(1, g.nome).top());
    EXPECT_LT(r.top(), g.grid.cellRect(2, g.nome).top());
    QTest::mouseDClick(g.grid.viewport(), Qt::LeftButton, {}, r.center());
    EXPECT_EQ(duplo, 1);
    QTest::mouseClick(g.grid.viewport(), Qt::LeftButton, {}, r.center());
    EXPECT_EQ(g.grid.focusedDetailRow(), 1);
    Mostra(g.grid);
}

TEST(Grid, CtrlAndShiftClicksSelectRowsInDisplayOrder)
{
    Grade g(10);
    TGridView* v = g.grid.view();
    v->multiSelect = true;
    v->sortBy(g.codigo, Qt::DescendingOrder); // rows 9, 8, 7 ...
    Mostra(g.grid);
    auto clica = [&](int row, Qt::KeyboardModifiers m = {}) {
        QTest::mouseClick(g.grid.viewport(), Qt::LeftButton, m, g.grid.cellRect(row, g.nome).center());
    };
    clica(8);
    clica(5, Qt::ShiftModifier);
    EXPECT_EQ(v->selectedRows(), (std::vector<int>{8, 7, 6, 5}));
    clica(2, Qt::ControlModifier);
    clica(7, Qt::ControlModifier);
    // Control added row 2 and took row 7 out. The result follows the display order, not the order
    // of the clicks.
    EXPECT_EQ(v->selectedRows(), (std::vector<int>{8, 6, 5, 2}));
    clica(0);
    EXPECT_EQ(v->selectedRows(), (std::vector<int>{0}));
    QTest::keyClick(&g.grid, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(v->selectedRows().size(), 10u);
}

TEST(Grid, FilterButtonOffersTheColumnsValues)
{
    Grade g(6);
    for (int r = 0; r < 6; ++r)
        g.t->setValue(r, 1, r % 2 ? "Pendente" : "Aprovado");
    g.t->post();
    Mostra(g.grid);
    auto escolhe = [&](const QString& texto) {
        // The timer is set before the click, because the menu has to be answered while the click
        // may still be waiting for it to close. The text is captured by value, so the lambda does
        // not depend on the caller's string.
        QTimer::singleShot(50, [texto] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            for (QAction* a : menu->actions())
                if (a->text() == texto)
                    menu->setActiveAction(a);
            QTest::keyClick(menu, Qt::Key_Return);
        });
        QTest::mouseClick(g.grid.viewport(), Qt::LeftButton, {}, g.grid.filterButtonRect(g.nome).center());
    };
    escolhe("Pendente");
    EXPECT_EQ(g.grid.view()->shownRows(), (std::vector<int>{1, 3, 5}));
    EXPECT_TRUE(g.grid.view()->filtered(g.nome));
    escolhe("(Todos)");
    EXPECT_EQ(g.grid.view()->shownCount(), 6);
}

TEST(Grid, DraggingAHeaderEdgeResizesItsColumnUnlessTheBandIsFixedInSize)
{
    Grade g;
    Mostra(g.grid);
    const QRect h = g.grid.headerRect(g.nome);
    // The press lands just inside the right edge of the header. Going from right - 1 to right + 39
    // is a drag of 40 pixels, which takes the width from 300 to 340.
    QTest::mousePress(g.grid.viewport(), Qt::LeftButton, {}, QPoint(h.right() - 1, h.center().y()));
    // Built by hand so that the move reports the left button as held, which is what tells a drag
    // from a hover.
    QMouseEvent move(
        QEvent::MouseMove, QPointF(h.right() + 39, h.center().y()), QPointF(), Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(g.grid.viewport(), &move);
    QTest::mouseRelease(g.grid.viewport(), Qt::LeftButton, {}, QPoint(h.right() + 39, h.center().y()));
    EXPECT_EQ(g.nome->width(), 340);
    EXPECT_FALSE(g.nome->sorted()); // not a title click

    g.codigo->band()->sizable = false;
    g.grid.view()->columnFilters = false;
    const QRect c = g.grid.headerRect(g.codigo);
    QTest::mousePress(g.grid.viewport(), Qt::LeftButton, {}, QPoint(c.right() - 1, c.center().y()));
    QMouseEvent arrasta(
        QEvent::MouseMove, QPointF(c.right() + 30, c.center().y()), QPointF(), Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(g.grid.viewport(), &arrasta);
    QTest::mouseRelease(g.grid.viewport(), Qt::LeftButton, {}, QPoint(c.right() + 30, c.center().y()));
    EXPECT_EQ(g.codigo->width(), 60);
    EXPECT_TRUE(g.codigo->sorted()); // a plain title click there
}

// A footer too wide for its column reads on over the footer-less columns beside it, and stops at the next
// column that has a footer of its own.
TEST(Grid, AWideFooterSpillsOverTheEmptyFooterCellsBesideIt)
{
    TGrid grid{nullptr, "grd_Rodape"};
    TGridView* v = grid.view();
    TGridColumn* codigo = v->addColumn("view_RodapeCODIGO", "CODIGO", "Código", 40);
    v->addColumn("view_RodapeNOME", "NOME", "Nome", 200);
    TGridColumn* qtd = v->addColumn("view_RodapeQUANTIDADE", "QUANTIDADE", "Qtde", 200);
    v->setSource(Linhas(3));
    v->addFooter({.kind = GridSummary::Text, .column = codigo, .text = QString(60, u'M')});
    v->addFooter({.kind = GridSummary::Sum, .field = "QUANTIDADE", .column = qtd});
    Mostra(grid);
    const QImage img = grid.viewport()->grab().toImage();
    // Top of the footer band, counted up from the bottom of the picture. A grabbed picture is
    // measured in device pixels, so the fixed positions below hold at a device pixel ratio of 1.
    const int y0 = img.height() - v->rowHeight - 2;
    // Dark pixels of the text in the footer band between x0 and x1.
    auto tinta = [&](int x0, int x1) {
        int n = 0;
        for (int y = y0; y < img.height() - 2; ++y)
            for (int x = x0; x < x1; ++x)
                n += qGray(img.pixel(x, y)) < 100;
        return n;
    };
    // The row indicator comes first: code from about 12 to 52, name to 252, quantity to 452.
    EXPECT_GT(tinta(70, 240), 50) << "the text goes on under the name column";
    // Under the quantity column only its own sum (30, right-aligned) shows: the wide text stops before it.
    EXPECT_EQ(tinta(262, 400), 0);
    EXPECT_GT(tinta(400, 452), 0);
}

TEST(Grid, FittedColumnsAndTheScrollBarsAgreeAsSoonAsTheGridIsResized)
{
    // No events are processed between a resize and the checks: what a picture taken at once would see.
    for (int linhas : {5, 200}) {
        // Five rows fit the height and need no vertical bar, while 200 do. The bar takes width
        // from the viewport, so the fit has to come out right both with and without it.
        Grade g(linhas);
        g.grid.resize(300, 300);
        g.grid.show();
        EXPECT_TRUE(g.grid.horizontalScrollBar()->isVisibleTo(&g.grid)) << linhas;
        // Fitted to a wider grid, the columns end at the viewport's edge, beside the vertical bar when there is
        // one, and nothing is left to scroll sideways.
        g.grid.view()->autoWidth = true;
        g.grid.resize(700, 300);
        EXPECT_EQ(g.grid.verticalScrollBar()->isVisibleTo(&g.grid), linhas == 200) << linhas;
        EXPECT_FALSE(g.grid.horizontalScrollBar()->isVisibleTo(&g.grid)) << linhas;
        EXPECT_EQ(g.grid.cellRect(0, g.marca).right(), g.grid.viewport()->width() - 1) << linhas;
        // right() is inclusive, so the fixed column has to start at right() + 1, with neither a
        // gap nor an overlap.
        EXPECT_EQ(g.grid.cellRect(0, g.qtd).right() + 1, g.grid.cellRect(0, g.marca).left()) << linhas;
        // Narrowed below the columns' own widths, the middle scrolls again.
        g.grid.view()->autoWidth = false;
        g.grid.resize(300, 300);
        EXPECT_TRUE(g.grid.horizontalScrollBar()->isVisibleTo(&g.grid)) << linhas;
        EXPECT_GT(g.grid.horizontalScrollBar()->maximum(), 0) << linhas;
    }
}
