// Exports and listings of ten times the rows take at most twelve times as long.
#include "platform/print/planilha.h"
#include "platform/print/report.h"

#include <QApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>

using namespace karvo;

namespace {

// Processor time of this thread, in ms: on a shared machine the wall clock also counts the time other
// programs held the processor, which swung the ratios by a third.
class Cronometro {
public:
    // Counting starts at construction, so the place where the object is declared decides what is
    // timed. ms() does not stop it and may be read more than once.
    Cronometro() { inicio_ = agora(); }
    double ms() const { return (agora() - inicio_) / 1e6; }

private:
    static double agora()
    {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return double(t.tv_sec) * 1e9 + double(t.tv_nsec);
    }
    double inicio_ = 0;
};

// Customer names repeat after 5,000 rows and dates after 300: row 5001 is again "Cliente 1". From
// 5,000 to 50,000 rows the cells grow tenfold while the set of distinct names stays the same.
std::unique_ptr<TabelaGrid> Linhas(int n)
{
    auto t = std::make_unique<TabelaGrid>(std::vector<TabelaGrid::Campo>{{"PEDIDO", QMetaType::Double},
        {"CLIENTE", QMetaType::QString}, {"EMISSAO", QMetaType::QDate}, {"TOTAL", QMetaType::Double}});
    t->reserve(n);
    for (int i = 0; i < n; ++i)
        t->append({double(i), QString("Cliente %1").arg(i % 5000), QDate(2026, 1, 1).addDays(i % 300), i * 10.25});
    return t;
}

double ExportaPlanilha(Planilha::Formato f, const QString& arq, int n)
{
    // The rows are built before the clock starts, so the export alone is measured.
    auto t = Linhas(n);
    const Cronometro tm;
    auto p = Planilha::Cria(f, arq, "Relatório");
    for (int r = 0; r < t->rowCount(); ++r)
        p->linha(r,
            {CelulaPlanilha::DeNumero(t->value(r, 0).toDouble()), CelulaPlanilha::DeTexto(t->value(r, 1).toString()),
                CelulaPlanilha::DeData(t->value(r, 2).toDate()), CelulaPlanilha::DeNumero(t->value(r, 3).toDouble())});
    // Closing belongs to the timed part, so whatever the writer leaves for the end is counted too.
    p->fecha();
    return tm.ms();
}

double Listagem(const QString& arq, int n)
{
    auto t = Linhas(n);
    const Cronometro tm;
    TReport r;
    // The report receives a bare pointer, so t must outlive it; being declared earlier, t is
    // destroyed later.
    r.setSource(t.get());
    auto* cab = r.addBand(ReportBandKind::PageHeader, "cab", 40);
    cab->add({.kind = ReportItemKind::Label, .rect = {0, 0, 400, 20}, .text = "Listagem"});
    auto* det = r.addBand(ReportBandKind::Detail, "det", 16);
    qreal x = 0;
    for (const char* f : {"PEDIDO", "CLIENTE", "EMISSAO", "TOTAL"}) {
        det->add({.kind = ReportItemKind::DataText, .rect = {x, 0, 170, 16}, .field = f});
        // Columns are 170 wide with a gap of 10: they start at 0, 180, 360 and 540, and the last
        // ends at 710.
        x += 180;
    }
    auto* rod = r.addBand(ReportBandKind::PageFooter, "rod", 20);
    rod->add({.kind = ReportItemKind::SysData,
        .rect = {500, 0, 200, 16},
        .text = "Página %1 de %2",
        .sysData = SysDataKind::PageNofM});
    // The pages are laid out first and then exported; both steps are timed, including the page
    // total that the footer shows.
    r.prepare();
    r.exportPdf(arq);
    return tm.ms();
}

// The best of five runs of n rows and of three of 10 n, after a warm-up.
template <class F> void Mede(const char* nome, F f, int n)
{
    // The warm-up result is dropped, so one-time costs such as loading fonts weigh less on the
    // first measured run.
    f(n / 10);
    double um = f(n), dez = f(10 * n);
    for (int i = 0; i < 4; ++i)
        um = std::min(um, f(n));
    for (int i = 0; i < 2; ++i)
        dez = std::min(dez, f(10 * n));
    // The two times carry a dash where the ratio below carries its limit of 12. With n = 5000 the
    // names end in _5000_ms and _50000_ms.
    std::printf("%s_%d_ms %.1f -\n", nome, n, um);
    std::printf("%s_%d_ms %.1f -\n", nome, 10 * n, dez);
    std::printf("%s_dez_vezes %.2f 12\n", nome, dez / um);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    Mede(
        "exporta_xlsx", [&](int n) { return ExportaPlanilha(Planilha::Formato::Xlsx, dir.filePath("a.xlsx"), n); },
        5000);
    Mede(
        "exporta_xls", [&](int n) { return ExportaPlanilha(Planilha::Formato::Xls, dir.filePath("a.xls"), n); }, 5000);
    Mede(
        "listagem_pdf", [&](int n) { return Listagem(dir.filePath("a.pdf"), n); }, 1000);
    return 0;
}
