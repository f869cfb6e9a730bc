// Painting a screenful of a grid must not depend on how many rows the grid holds.
#include "platform/grid/dataset_source.h"
#include "platform/grid/grid.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPixmap>
#include <QScrollBar>

#include <cstdio>

using namespace karvo;

namespace {

// Makes its rows in memory, so no database time enters the figures. n must be set before Open,
// since AbreCursor reads it to fill the rows.
class Pedidos : public TDataSet {
public:
    int n = 0;

protected:
    void AbreCursor() override
    {
        DefineColunas({{"PEDIDO", TFieldType::ftFloat, 0}, {"CLIENTE", TFieldType::ftString, 60},
            {"SITUACAO", TFieldType::ftString, 20}, {"EMISSAO", TFieldType::ftDate, 0},
            {"PESO", TFieldType::ftFloat, 0}, {"TOTAL", TFieldType::ftFloat, 0}});
        for (int i = 0; i < n; ++i) {
            // The cells are filled by position, so p[0] to p[5] must follow the order given to
            // DefineColunas.
            QVariant* p = NovaLinha();
            p[0] = double(i);
            p[1] = QString("Cliente %1").arg(i);
            p[2] = i % 3 ? "Aprovado" : "Pendente";
            p[3] = QDateTime(QDate(2026, 1, 1).addDays(i % 300), QTime(0, 0));
            p[4] = i * 1.5;
            p[5] = i * 10.25;
        }
    }
};

// Builds a new grid for each size and source, with the same columns, footer and drawing hook, so
// only the number and origin of the rows differ between calls.
double FastestPaint(int linhas, bool dataset)
{
    TGrid grid(nullptr, "grd_Bench");
    TGridView* v = grid.view();
    v->addBand("Pedido", GridFixed::Left);
    v->addColumn("c0", "PEDIDO", "Pedido", 70);
    v->addBand("Dados");
    for (const char* f : {"CLIENTE", "SITUACAO", "EMISSAO", "PESO", "TOTAL"})
        v->addColumn(QString("c") + f, f, f, 110);
    v->addFooter({.kind = GridSummary::Sum, .field = "TOTAL", .column = v->column("cTOTAL")});
    // Runs while cells are drawn, so its cost is part of every paint. Field 2 is SITUACAO in both
    // sources; moving that field in either one would break the colouring.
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
    Pedidos ds;
    if (dataset) {
        // The row count goes in before Open, and the dataset is already open when the grid's
        // source is made from it.
        ds.n = linhas;
        ds.Open();
        ds.FieldByName("TOTAL").DisplayFormat = "#,##0.00";
        v->setSource(std::make_unique<DataSetSource>(ds));
    } else {
        v->setSource(std::move(t));
    }
    grid.resize(900, 700);
    grid.show();
    // Taken after the resize and show, so the picture has the size of the area really painted.
    QPixmap alvo(grid.viewport()->size());
    grid.viewport()->render(&alvo); // warm-up: footers and lines are built once, not per paint
    std::vector<double> tempos;
    for (int i = 0; i < 80; ++i) {
        // Steps of 37 modulo 150 visit 0, 37, 74, 111, 148, 35 and so on, without repeating a
        // position in 80 paints. Both sizes use the same positions, and the scrolling itself
        // happens before the clock starts.
        grid.verticalScrollBar()->setValue((i * 37) % 150);
        QElapsedTimer tm;
        tm.start();
        grid.viewport()->render(&alvo);
        tempos.push_back(tm.nsecsElapsed() / 1e6);
    }
    // The fastest paint: the machine's other load only ever adds to a paint's time.
    return *std::min_element(tempos.begin(), tempos.end());
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    for (bool dataset : {false, true}) {
        const char* nome = dataset ? "grid_dataset_pintura" : "grid_pintura";
        const double pequeno = FastestPaint(200, dataset);
        const double grande = FastestPaint(20000, dataset);
        std::printf("%s_200_ms %.3f -\n", nome, pequeno);
        std::printf("%s_20000_ms %.3f -\n", nome, grande);
        // The rows grow a hundredfold, from 200 to 20,000, while the paint may take at most 1.5
        // times as long: 2 ms against 2.4 ms gives 1.200 and stays within the limit.
        std::printf("%s_20000_sobre_200 %.3f 1.5\n", nome, grande / pequeno);
    }
    return 0;
}
