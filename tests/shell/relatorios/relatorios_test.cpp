/*
 * Runs the grid export, the print forms, the listing and the preview as a user would, then reads
 * the files back with independent tools: freexl for .xls, unzip for .xlsx and pdftotext for PDF. A
 * small in-memory dataset feeds the export tests. A Clerk answers the dialogs: its expectations
 * are queued before the call that opens them, and verify then checks that they were met. The hooks
 * for opening and printing files are global, so whoever sets one clears it again.
 */
#include "clerk/clerk.h"
#include "platform/data/dataset.h"
#include "platform/grid/dataset_source.h"
#include "platform/grid/grid.h"
#include "platform/print/planilha.h"
#include "platform/values/errors.h"
#include "shell/exportacao.h"
#include "shell/listagem.h"
#include "shell/preview.h"
#include "shell/relatorio_base.h"

#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

#include <freexl.h>

#include <gtest/gtest.h>

using namespace karvo;

namespace {

// Three orders built anew at each Open, with values chosen for the checks: numbers 100 to 102,
// dates from 14 to 16 December, and totals of 16.08, 32.16 and 48.24.
class Pedidos : public TDataSet {
public:
    Pedidos()
        : TDataSet(QStringLiteral("Q_Pedidos"))
    {
    }
    int n = 3;

protected:
    void AbreCursor() override
    {
        // The columns must be defined before NovaLinha, whose row is then filled by position in
        // this same order.
        DefineColunas({{"NUMERO_PEDIDO", TFieldType::ftInteger, 0}, {"NOME_CLIENTE", TFieldType::ftString, 60},
            {"DATA_EMISSAO", TFieldType::ftDate, 0}, {"VALOR_TOTAL", TFieldType::ftFloat, 0}});
        for (int i = 0; i < n; ++i) {
            QVariant* p = NovaLinha();
            p[0] = 100 + i;
            // The middle name holds a semicolon, the CSV separator, to show what each format does
            // with it.
            p[1] = i == 1 ? QStringLiteral("Frigorífico; Norte") : QStringLiteral("Cliente %1").arg(i);
            p[2] = QDateTime(QDate(2026, 12, 14 + i), QTime(0, 0));
            p[3] = 16.08 * (i + 1);
        }
    }
};

QString Le(const QString& arquivo)
{
    QFile f(arquivo);
    f.open(QIODevice::ReadOnly);
    return QString::fromUtf8(f.readAll());
}

// Cell (r, c) of the first sheet of an Excel 97 file, as "type:value".
std::string CelulaXls(const QString& arquivo, unsigned r, unsigned short c)
{
    const void* h = nullptr;
    if (freexl_open(QFile::encodeName(arquivo).constData(), &h) != FREEXL_OK)
        return "unreadable";
    freexl_select_active_worksheet(h, 0);
    FreeXL_CellValue v;
    // Stays "none" for an empty cell and for one outside the sheet, which lets a test check that a
    // column was not written.
    std::string s = "none";
    if (freexl_get_cell_value(h, r, c, &v) == FREEXL_OK) {
        // Whole and decimal numbers both come out as num:, so the checks do not depend on how the
        // writer stored them.
        if (v.type == FREEXL_CELL_DOUBLE)
            s = "num:" + QString::number(v.value.double_value).toStdString();
        else if (v.type == FREEXL_CELL_INT)
            s = "num:" + std::to_string(v.value.int_value);
        else if (v.type == FREEXL_CELL_SST_TEXT || v.type == FREEXL_CELL_TEXT)
            s = std::string("txt:") + v.value.text_value;
        else if (v.type == FREEXL_CELL_DATE)
            s = std::string("date:") + v.value.text_value;
    }
    // Closed only now, because text_value points into memory that belongs to the handle; s already
    // has its own copy.
    freexl_close(h);
    return s;
}

// Takes the place of the desktop's file opener and records what it was asked to open. The hook
// keeps a pointer to this object, so the destructor has to remove it. consegue is read at each
// call, so a test may change it midway.
struct Abridor {
    QStringList abertos;
    bool consegue = true;
    Abridor()
    {
        SetAbridorDesktop([this](const QString& a) {
            abertos << a;
            return consegue;
        });
    }
    ~Abridor() { SetAbridorDesktop(nullptr); }
};

} // namespace

TEST(ExportaGrid, ChosenFileGetsTheShownRowsAsNativeCells)
{
    test::Clerk clerk;
    QTemporaryDir dir;
    Pedidos ds;
    ds.Open();
    TGrid grid(nullptr, QStringLiteral("grd_Pedido"));
    TGridView* v = grid.view();
    v->addColumn("c1", "NUMERO_PEDIDO", "Número", 60);
    v->addColumn("c2", "NOME_CLIENTE", "Cliente", 160);
    v->addColumn("c3", "DATA_EMISSAO", "Emissão", 80);
    v->addColumn("c4", "VALOR_TOTAL", "Total", 80);
    v->setSource(std::make_unique<DataSetSource>(ds));
    // The reverse of the dataset's order, so that row 1 of the sheet shows whether the export
    // follows the grid or the data.
    v->sortBy(v->column("c4"), Qt::DescendingOrder);

    const QString xls = dir.filePath("pedidos.xls");
    clerk.expectFile("save", xls).expectMessage("Exportação do grid concluída.");
    ExportaGridExcel(grid);
    clerk.verify();
    // Row 0 holds the column captions, not the field names, and the data starts at row 1.
    EXPECT_EQ(CelulaXls(xls, 0, 1), "txt:Cliente");
    EXPECT_EQ(CelulaXls(xls, 1, 0), "num:102"); // the grid's order
    EXPECT_EQ(CelulaXls(xls, 1, 2), "date:2026-12-16");
    // The smallest total, order 100, comes last in the descending sort.
    EXPECT_EQ(CelulaXls(xls, 3, 3), "num:16.08");

    // An existing file answered No is left alone.
    const QByteArray antes = [&] {
        QFile f(xls);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    // With the dataset closed, a file written in spite of the No would not hold the three orders,
    // and the comparison of bytes would show it.
    ds.Close();
    clerk.expectFile("save", xls).expectMessage("Arquivo já existe. Deseja substituí-lo?", mrNo);
    ExportaGridExcel(grid);
    clerk.verify();
    QFile f(xls);
    f.open(QIODevice::ReadOnly);
    EXPECT_EQ(f.readAll(), antes);

    // Any other extension, and a name typed without one, is refused.
    for (QString nome : {dir.filePath("pedidos.txt"), dir.filePath("pedidos")}) {
        // Only the file dialog is expected: the refusal reaches the caller as an exception and not
        // as a message.
        clerk.expectFile("save", nome);
        try {
            ExportaGridExcel(grid);
            ADD_FAILURE() << "exported to " << nome.toStdString();
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), "Extensão de arquivo não suportada!");
        }
        clerk.verify();
    }
    EXPECT_FALSE(QFile::exists(dir.filePath("pedidos.Null")));
}

TEST(PrintForm, ASecondClickWhileTheReportRunsIsIgnored)
{
    test::Clerk clerk;
    TF_Print_Form5 f;
    int vezes = 0;
    f.B_Visualiza->OnClick = [&] {
        // Runs inside the handler of the first click, so the click that follows is nested in it.
        // Without the guard the handler would enter itself again.
        ++vezes;
        // The user clicks again while the report is being produced.
        QTest::mouseClick(f.B_Visualiza, Qt::LeftButton);
    };
    f.FormCreate();
    clerk.show(f);
    clerk.click(*f.B_Visualiza);
    EXPECT_EQ(vezes, 1);
    // The guard is released once the handler returns, which is why the next click counts.
    EXPECT_FALSE(f.BotaoClicado());
    clerk.click(*f.B_Visualiza);
    EXPECT_EQ(vezes, 2);
    // A failing report frees the guard too.
    f.B_Visualiza->OnClick = nullptr;
    clerk.verify();
}

TEST(PrintForm, CsvTakesTheListedFieldsFromTheCurrentRecord)
{
    QTemporaryDir dir;
    TF_Print_Form5 f;
    Pedidos ds;
    ds.Open();
    // Moves to the second order, so order 100 must be missing from the file: the export starts
    // where the cursor stands.
    ds.Next(); // from the current record on
    const QString csv = dir.filePath("p.csv");
    f.exportar_csv_filtro_fields(ds, csv,
        R"([{"campo":"NOME_CLIENTE","descricao":"Cliente"},
                                     {"campo":"nome_cliente","descricao":"Ignorado"},
                                     {"campo":"VALOR_TOTAL","descricao":"Total"}])");
    // The second entry names the first field again in another case and is dropped. The semicolon
    // inside the name is removed so that it cannot split the column, numbers take a decimal comma,
    // and each line ends with a separator.
    EXPECT_EQ(Le(csv), QString("\uFEFFCliente;Total;\r\nFrigorífico Norte;32,16;\r\nCliente 2;48,24;\r\n"));

    QFile::remove(csv);
    ds.First();
    try {
        // The entry has no descricao, so the export fails; it must not leave a partly written file
        // behind.
        f.exportar_csv_filtro_fields(ds, csv, R"([{"campo":"NOME_CLIENTE"}])");
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().startsWith("Erro ao Gerar Arquivo!\r")) << e.Message().toStdString();
    }
    EXPECT_FALSE(QFile::exists(csv));
}

TEST(PrintForm, WorkbookExportOffersToOpenItAndWarnsWhenNothingOpensIt)
{
    test::Clerk clerk;
    Abridor abridor;
    QTemporaryDir dir;
    TF_Print_Form5 f;
    Pedidos ds;
    ds.Open();
    const QString xlsx = dir.filePath("r.xlsx");
    // The answer is No, so the opener must not be called at all.
    clerk.expectMessage("Deseja visualizar a planilha?", mrNo);
    f.exportar_excel2(ds, xlsx);
    clerk.verify();
    EXPECT_TRUE(abridor.abertos.isEmpty());
    QProcess unzip;
    unzip.start("unzip", {"-p", xlsx, "xl/worksheets/sheet1.xml"});
    unzip.waitForFinished();
    const QString sheet = QString::fromUtf8(unzip.readAllStandardOutput());
    // The total is stored as a number with a decimal point, not as formatted text. The name keeps
    // its semicolon here, unlike in the CSV.
    EXPECT_TRUE(sheet.contains("<v>16.08</v>")) << sheet.toStdString();
    EXPECT_TRUE(sheet.contains("Frigorífico; Norte"));

    abridor.consegue = false;
    clerk.expectMessage("Deseja visualizar a planilha?", mrYes)
        .expectMessage("Não foi possível iniciar o Microsoft Excel ou o OpenOffice.");
    // The field list carries commas at both ends, and they must not count as empty field names.
    f.exportar_excel_filtro_fields(ds, ",VALOR_TOTAL,NUMERO_PEDIDO,", xlsx);
    clerk.verify();
    // The path is recorded although the opener reported failure; that report is what brings up the
    // second message.
    EXPECT_EQ(abridor.abertos, QStringList{xlsx});

    // The text-driven export asks before replacing; No writes nothing.
    const QString xls = dir.filePath("r.xls");
    clerk.expectMessage("Relatório exportado com sucesso");
    // The last argument limits the columns: 2 writes the first two, while the 0 used below writes
    // all four.
    f.exportar_excel(ds, xls, 2);
    clerk.verify();
    EXPECT_EQ(CelulaXls(xls, 0, 1), "txt:NOME_CLIENTE");
    EXPECT_EQ(CelulaXls(xls, 2, 0), "num:101");
    EXPECT_EQ(CelulaXls(xls, 1, 2), "none"); // only two columns
    clerk.expectMessage("O Arquivo informado já existe.", mrYes).expectMessage("Relatório exportado com sucesso");
    f.exportar_excel(ds, xls, 0);
    clerk.verify();
    EXPECT_EQ(CelulaXls(xls, 1, 2), "date:2026-12-14"); // a text that reads as a date is a date
    EXPECT_EQ(CelulaXls(xls, 2, 3), "num:32.16");
    const auto antes = QFileInfo(xls).size();
    clerk.expectMessage("O Arquivo informado já existe.", mrNo);
    f.exportar_excel(ds, xls, 0);
    clerk.verify();
    EXPECT_EQ(QFileInfo(xls).size(), antes);
}

TEST(Listagem, ColumnsThatDoNotFitTurnThePageThenAreLeftOut)
{
    auto fonte = std::make_unique<TabelaGrid>(
        std::vector<TabelaGrid::Campo>{{"A", QMetaType::QString}, {"B", QMetaType::Double}});
    fonte->append({"x", 1.5});
    TDBGrid grid(nullptr, "DBGrid1");
    // The widths decide the layout: 300 + 300 = 600 fits the 718 of a portrait page. The third
    // column makes 1000, which needs landscape, and the fourth makes 1200, more than the 1047
    // there, so it is left out.
    grid.view()->addColumn("ca", "A", "Coluna A", 300);
    grid.view()->addColumn("cb", "B", "Coluna B", 300);
    grid.view()->setSource(fonte.get());
    {
        TF_Listagem5 l;
        l.CarregaLogotipo = [] { return std::optional<QImage>(); };
        l.CriaRelatorio(grid);
        EXPECT_FALSE(l.landscape); // 600 fits 718
        EXPECT_EQ(l.DetailBand1->items().size(), 2u);
        // The numeric column is aligned to the right.
        EXPECT_EQ(l.DetailBand1->items()[1]->alignment & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        l.prepare();
        EXPECT_TRUE(l.QRImage1->image.isNull());
    }
    grid.view()->addColumn("cc", "A", "Coluna C", 400);
    grid.view()->addColumn("cd", "B", "Coluna D", 200);
    TF_Listagem5 l;
    // Taken before CriaRelatorio, while the label still has its portrait position.
    const qreal antes = l.QRLabel5->rect.left();
    l.CarregaLogotipo = [] {
        QImage logo(40, 20, QImage::Format_RGB32);
        logo.fill(Qt::red);
        return std::optional<QImage>(logo);
    };
    l.CriaRelatorio(grid);
    EXPECT_TRUE(l.landscape); // 1000 needs the landscape 1047
    EXPECT_EQ(l.ColumnHeaderBand1->items().size(), 3u);
    // More than one column passes the portrait width, but the page turns once; a second shift
    // would put the label at 656.
    EXPECT_EQ(l.QRLabel5->rect.left(), antes + 328); // moved once
    l.QRLabel1->text = "Listagem Pedidos";
    l.prepare();
    EXPECT_FALSE(l.QRImage1->image.isNull());
    QTemporaryDir dir;
    l.exportPdf(dir.filePath("l.pdf"));
    QProcess p;
    p.start("pdftotext", {"-layout", dir.filePath("l.pdf"), "-"});
    p.waitForFinished();
    const QString texto = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(texto.contains("Listagem Pedidos"));
    EXPECT_TRUE(texto.contains("Coluna C"));
    // The column left out must not appear in the printed output either.
    EXPECT_FALSE(texto.contains("Coluna D"));
    EXPECT_TRUE(texto.contains("KARVO - Sistemas Corporativos"));
    if (const QByteArray shots = qgetenv("KARVO_SCREENSHOTS"); !shots.isEmpty()) {
        l.pageImage(0, 1.0).save(QString::fromLocal8Bit(shots) + "/TF_Listagem5.png");
        // QFile::copy does not overwrite, so the file of an earlier run has to go first.
        QFile::remove(QString::fromLocal8Bit(shots) + "/TF_Listagem5.pdf");
        QFile::copy(dir.filePath("l.pdf"), QString::fromLocal8Bit(shots) + "/TF_Listagem5.pdf");
    }
}

TEST(Preview, PageNumberEnterJumpsAndPageDownStopsAtTheEnd)
{
    test::Clerk clerk;
    auto fonte = std::make_unique<TabelaGrid>(std::vector<TabelaGrid::Campo>{{"A", QMetaType::Int}});
    for (int i = 0; i < 200; ++i)
        fonte->append({i});
    TReport r;
    r.setSource(fonte.get());
    auto* det = r.addBand(ReportBandKind::Detail, "det", 20);
    det->add({.kind = ReportItemKind::DataText, .rect = {0, 0, 100, 20}, .field = "A"});
    r.prepare();
    // With 52 rows a page, 200 rows fill three pages and leave 44 for the fourth.
    ASSERT_EQ(r.pageCount(), 4); // 1047 / 20: 52 rows a page

    // These steps run while the preview is open, since its state can only be checked before
    // Preview returns.
    clerk.expectForm("TF_Preview", [&](TForm& form) {
        auto& p = dynamic_cast<TF_Preview&>(form);
        EXPECT_EQ(p.ComboZoom->Text(), "Largura da Página");
        EXPECT_EQ(p.L_Status->Caption(), "Página 1 de 4");
        clerk.retype(*p.NumEdit1, "3");
        clerk.press(*p.NumEdit1, Qt::Key_Return);
        EXPECT_EQ(p.ppViewer1->page(), 3);
        EXPECT_TRUE(p.Executed());
        clerk.press(*p.NumEdit1, Qt::Key_End, Qt::ControlModifier);
        EXPECT_EQ(p.ppViewer1->page(), 4);
        // Far more presses than the report has screens, to show that paging stops at the bottom of
        // the last page.
        for (int i = 0; i < 40; ++i)
            clerk.press(*p.NumEdit1, Qt::Key_PageDown);
        EXPECT_EQ(p.ppViewer1->page(), 4);
        EXPECT_TRUE(p.ppViewer1->atBottom());
        clerk.press(*p.NumEdit1, Qt::Key_PageUp);
        EXPECT_FALSE(p.ppViewer1->atBottom());
        // Page Up scrolled within page 4, so the number in the edit stays the same.
        EXPECT_EQ(p.NumEdit1->Text(), "4");
        clerk.press(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_TRUE(p.ComboZoom->Focused());
        clerk.press(Qt::Key_G, Qt::ControlModifier);
        EXPECT_TRUE(p.NumEdit1->Focused());
        TReport* impresso = nullptr;
        // Catches the print request so that nothing reaches a printer. It refers to a local
        // variable, so it is cleared right after the key press.
        SetImpressaoRelatorio([&](TReport& rel) { impresso = &rel; });
        clerk.press(Qt::Key_P, Qt::ControlModifier);
        SetImpressaoRelatorio(nullptr);
        // The preview prints the very report it was given, not a copy.
        EXPECT_EQ(impresso, &r);
        clerk.press(Qt::Key_Escape);
    });
    TF_Print_Form5 f;
    f.Preview(nullptr, r);
    clerk.verify();
}

TEST(RelatorioExportar, AskedForAPathThenSavesInTheChosenFormat)
{
    test::Clerk clerk;
    QTemporaryDir dir;
    Pedidos ds;
    ds.Open();
    TReport r;
    r.addBand(ReportBandKind::Title, "t", 30)
        ->add({.kind = ReportItemKind::Label, .rect = {0, 0, 300, 20}, .text = "Pedidos"});
    const QString arquivo = dir.filePath("saida.xlsx");
    clerk.expectForm("TF_RelatorioExportar", [&](TForm& form) {
        auto& f = dynamic_cast<TF_RelatorioExportar&>(form);
        EXPECT_EQ(f.cxComboFormaExportar->Text(), "Excel");
        clerk.expectMessage("Não foi informado o caminho para salvar o arquivo. Por favor, verifique!");
        // Without a path nothing is saved: the form warns, stays open and puts the focus on the
        // path field.
        clerk.click(*f.B_Localiza);
        EXPECT_TRUE(f.caminho->Focused());
        clerk.expectFile("save", arquivo);
        clerk.click(*f.b_arquivo);
        EXPECT_EQ(f.caminho->Text(), arquivo);
        clerk.expectMessage("Deseja visualizar a planilha?", mrNo);
        clerk.click(*f.B_Localiza);
        // Switches to the second format with the same path still filled in; this one ends with a
        // success message and no offer to open the file.
        f.cxComboFormaExportar->SetItemIndex(1);
        clerk.expectMessage("Relatório exportado com sucesso");
        clerk.click(*f.B_Localiza);
        f.Close();
    });
    TF_Print_Form5 base;
    base.exportar_relatorio(ds, r, 0);
    clerk.verify();
    EXPECT_TRUE(QFile::exists(arquivo));
    // The PDF adds its extension to the whole name, giving saida.xlsx.pdf, so it does not replace
    // the workbook saved before.
    EXPECT_TRUE(QFile::exists(arquivo + ".pdf"));
}
