// Painting a screenful of a grid must not depend on how many rows the grid holds.
#include "platform/grid/grid.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPixmap>
#include <QScrollBar>

#include <cstdio>

using namespace karvo;

namespace {

double MedianPaint(int linhas)
{
    TGrid grid(nullptr, "grd_Bench");
    TGridView* v = grid.view();
    v->addBand("Pedido", GridFixed::Left);
    v->addColumn("c0", "PEDIDO", "Pedido", 70);
    v->addBand("Dados");
    for (const char* f : {"CLIENTE", "SITUACAO", "EMISSAO", "PESO", "TOTAL"})
        v->addColumn(QString("c") + f, f, f, 110);
    v->addFooter({.kind = GridSummary::Sum, .field = "TOTAL", .column = v->column("cTOTAL")});
    v->onCustomDrawCell = [](TGridDrawCell& c) {
        if (c.source->displayText(c.row, 2) == "Pendente")
            c.textColor = QColor(30, 144, 255);
    };
    auto t = std::make_unique<TabelaGrid>(std::vector<TabelaGrid::Campo>{{"PEDIDO", QMetaType::Double},
        {"CLIENTE", QMetaType::QString}, {"SITUACAO", QMetaType::QString}, {"EMISSAO", QMetaType::QDate},
        {"PESO", QMetaType::Double}, {"TOTAL", QMetaType::Double}});
    t->reserve(linhas);
    for (int i = 0; i < linhas; ++i)
        t->append({double(i), QString("Cliente %1").arg(i), i % 3 ? "Aprovado" : "Pendente",
            QDate(2026, 1, 1).addDays(i % 300), i * 1.5, i * 10.25});
    v->setSource(std::move(t));
    grid.resize(900, 700);
    grid.show();
    QPixmap alvo(grid.viewport()->size());
    grid.viewport()->render(&alvo); // warm-up: footers and lines are built once, not per paint
    std::vector<double> tempos;
    for (int i = 0; i < 30; ++i) {
        grid.verticalScrollBar()->setValue((i * 37) % 150);
        QElapsedTimer tm;
        tm.start();
        grid.viewport()->render(&alvo);
        tempos.push_back(tm.nsecsElapsed() / 1e6);
    }
    std::sort(tempos.begin(), tempos.end());
    return tempos[tempos.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const double pequeno = MedianPaint(200);
    const double grande = MedianPaint(20000);
    std::printf("grid_pintura_200_ms %.3f -\n", pequeno);
    std::printf("grid_pintura_20000_ms %.3f -\n", grande);
    std::printf("grid_pintura_20000_sobre_200 %.3f 1.5\n", grande / pequeno);
    return 0;
}
