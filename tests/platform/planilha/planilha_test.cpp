/*
 * Exports workbooks as xls and xlsx and reads them back with separate readers: FreeXL for xls, the
 * unzip program with pugixml for xlsx. Both readers reduce a sheet to a map from zero-based row
 * and column to a tagged string, so a test can state its expectations as plain text. Several tests
 * share one small sheet, and the others check the file system around an export: links, file modes,
 * leftovers and the earlier file after a failure. A successful export creates the workbook, writes
 * its rows in ascending order and calls fecha, after which the file is inspected.
 */
#include "platform/print/planilha.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include <freexl.h>
#include <pugixml.hpp>

#include <gtest/gtest.h>

using namespace karvo;

namespace {

// A cell as an independent reader sees it: "type:value".
using Folha = std::map<std::pair<int, int>, std::string>;

// Empty cells get no entry, so a test can check for one with count(). If the file does not open,
// the expectation fails and the map comes back empty, so a later at() throws.
Folha LeXls(const QString& caminho, std::string* nome = nullptr)
{
    const void* h = nullptr;
    EXPECT_EQ(freexl_open(QFile::encodeName(caminho).constData(), &h), FREEXL_OK);
    Folha f;
    if (!h)
        return f;
    if (nome) {
        // The name belongs to the FreeXL handle, so it is copied before freexl_close.
        const char* n = nullptr;
        freexl_get_worksheet_name(h, 0, &n);
        *nome = n ? n : "";
    }
    EXPECT_EQ(freexl_select_active_worksheet(h, 0), FREEXL_OK);
    unsigned int linhas = 0;
    unsigned short colunas = 0;
    freexl_worksheet_dimensions(h, &linhas, &colunas);
    for (unsigned r = 0; r < linhas; ++r)
        for (unsigned short c = 0; c < colunas; ++c) {
            FreeXL_CellValue v;
            EXPECT_EQ(freexl_get_cell_value(h, r, c, &v), FREEXL_OK);
            std::string s;
            switch (v.type) {
            case FREEXL_CELL_NULL:
                continue;
            // Integers and doubles share the "num:" tag, because a whole number may be stored
            // either way: 1234 reads as "num:1234" in both cases.
            case FREEXL_CELL_INT:
                s = "num:" + std::to_string(v.value.int_value);
                break;
            case FREEXL_CELL_DOUBLE:
                // Fifteen significant digits hide the binary rounding tail, so 16.08 reads back as
                // "16.08".
                s = "num:" + QString::number(v.value.double_value, 'g', 15).toStdString();
                break;
            // Text held in the cell and text held in the shared string table get the same tag;
            // where it is stored does not matter to the tests.
            case FREEXL_CELL_TEXT:
            case FREEXL_CELL_SST_TEXT:
                s = std::string("txt:") + v.value.text_value;
                break;
            // FreeXL recognises a date by the cell's number format and returns it as ISO text, so
            // this tag also shows that the format was written.
            case FREEXL_CELL_DATE:
                s = std::string("date:") + v.value.text_value;
                break;
            case FREEXL_CELL_DATETIME:
                s = std::string("datetime:") + v.value.text_value;
                break;
            default:
                s = "other";
            }
            f[{int(r), int(c)}] = s;
        }
    freexl_close(h);
    return f;
}

// The member's bytes go to standard output. A missing member leaves that empty, so a workbook
// without sharedStrings.xml just gives an empty string table. The arguments are passed as a list,
// with no shell to split a path at spaces.
std::string Unzip(const QString& arquivo, const QString& membro)
{
    QProcess p;
    p.start("unzip", {"-p", arquivo, membro});
    p.waitForFinished();
    return p.readAllStandardOutput().toStdString();
}

// Reads sheet1 of an xlsx: numbers, inline or shared strings, and dates by their cell style's format.
Folha LeXlsx(const QString& caminho)
{
    pugi::xml_document sheet, styles, shared;
    sheet.load_string(Unzip(caminho, "xl/worksheets/sheet1.xml").c_str());
    styles.load_string(Unzip(caminho, "xl/styles.xml").c_str());
    shared.load_string(Unzip(caminho, "xl/sharedStrings.xml").c_str());
    // Holds the formats declared in the file itself. Built-in format numbers have no numFmt
    // element, so looking one up gives an empty string and its cells read as plain numbers.
    std::map<int, std::string> formatos;
    for (auto n : styles.child("styleSheet").child("numFmts").children("numFmt"))
        formatos[n.attribute("numFmtId").as_int()] = n.attribute("formatCode").value();
    // Order matters: a cell's "s" attribute is a position in this list, so each xf adds an entry
    // even when its format is empty.
    std::vector<std::string> xfs;
    for (auto x : styles.child("styleSheet").child("cellXfs").children("xf"))
        xfs.push_back(formatos[x.attribute("numFmtId").as_int()]);
    // Shared strings are also found by position; a cell of type "s" holds the index, and at()
    // throws if it is out of range.
    std::vector<std::string> sst;
    for (auto si : shared.child("sst").children("si"))
        sst.push_back(si.child("t").text().get());
    Folha f;
    for (auto row : sheet.child("worksheet").child("sheetData").children("row"))
        for (auto c : row.children("c")) {
            const std::string ref = c.attribute("r").value();
            // Column letters are digits in base 26 with A as 1. For "AB12", A gives 1 and B gives
            // 1 * 26 + 2 = 28, stored as column 27; the remaining "12" becomes row 11.
            int col = 0;
            std::size_t i = 0;
            for (; i < ref.size() && isalpha(ref[i]); ++i)
                col = col * 26 + (ref[i] - 'A' + 1);
            const int r = std::stoi(ref.substr(i)) - 1;
            const std::string t = c.attribute("t").value();
            std::string s;
            if (t == "inlineStr")
                s = std::string("txt:") + c.child("is").child("t").text().get();
            else if (t == "s")
                s = "txt:" + sst.at(c.child("v").text().as_int());
            else {
                // A cell without the attribute uses style 0. A date is stored as a number and
                // differs from one by its format alone, so the format goes into the tag, as in
                // "fmt(dd/mm/yyyy):46370".
                const int estilo = c.attribute("s").as_int();
                const std::string fmt = estilo < int(xfs.size()) ? xfs[estilo] : "";
                s = (fmt.empty() ? "num:" : "fmt(" + fmt + "):") + std::string(c.child("v").text().get());
            }
            f[{r, col - 1}] = s;
        }
    return f;
}

// The tests refer to these cells by position. Row 0 is headings; row 1 has a whole number, text
// with a letter outside Latin-1, a date and a fraction; row 2 has a negative number, an empty
// cell, a date with seconds and an empty text.
void Escreve(Planilha& p)
{
    p.largura(0, 12);
    p.linha(0,
        {CelulaPlanilha::DeTexto("Pedido"), CelulaPlanilha::DeTexto("Cliente"), CelulaPlanilha::DeTexto("Emissão"),
            CelulaPlanilha::DeTexto("Total")});
    p.linha(1,
        {CelulaPlanilha::DeNumero(1234), CelulaPlanilha::DeTexto("Açougue São João Ω"),
            CelulaPlanilha::DeData(QDate(2026, 12, 14)), CelulaPlanilha::DeNumero(16.08)});
    p.linha(2,
        {CelulaPlanilha::DeNumero(-0.25), {},
            CelulaPlanilha::DeDataHora(QDateTime(QDate(2026, 1, 2), QTime(18, 55, 38))), CelulaPlanilha::DeTexto("")});
}

} // namespace

TEST(Planilha, SerialCountsDaysFromTheSpreadsheetsBase)
{
    // Spreadsheets count a 29 February 1900 that never existed: 31 days of January and 29 of
    // February make 60, so 1 March is 61.
    EXPECT_DOUBLE_EQ(SerialPlanilha(QDateTime(QDate(1900, 3, 1), QTime(0, 0))), 61);
    // The time is the fraction of a day, so noon adds 0.5.
    EXPECT_DOUBLE_EQ(SerialPlanilha(QDateTime(QDate(2026, 12, 14), QTime(12, 0))), 46370.5);
}

TEST(Planilha, Excel97KeepsNumbersDatesAndUnicodeText)
{
    QTemporaryDir dir;
    const QString arq = dir.filePath("pedidos.xls");
    auto p = Planilha::Cria(Planilha::Formato::Xls, arq, "Relatório");
    Escreve(*p);
    p->fecha();
    std::string nome;
    const Folha f = LeXls(arq, &nome);
    EXPECT_EQ(nome, "Relatório");
    EXPECT_EQ(f.at({0, 2}), "txt:Emissão");
    EXPECT_EQ(f.at({1, 0}), "num:1234");
    EXPECT_EQ(f.at({1, 1}), "txt:Açougue São João Ω");
    EXPECT_EQ(f.at({1, 2}), "date:2026-12-14");
    EXPECT_EQ(f.at({1, 3}), "num:16.08");
    EXPECT_EQ(f.at({2, 0}), "num:-0.25");
    // The default-constructed cell must read as empty, not as zero or an empty text.
    EXPECT_EQ(f.count({2, 1}), 0u);
    EXPECT_EQ(f.at({2, 2}), "datetime:2026-01-02 18:55:38");
}

TEST(Planilha, Excel97StringTableAndFileSpanManySectors)
{
    // 60,000 distinct texts overflow many records of the string table (split strings included) and
    // the file needs more FAT sectors than the header lists.
    QTemporaryDir dir;
    const QString arq = dir.filePath("grande.xls");
    auto p = Planilha::Cria(Planilha::Formato::Xls, arq, "Relatório");
    const int n = 60000;
    for (int i = 0; i < n; ++i) {
        // Each row has eleven cells: a distinct text, a number, a run of x and eight small
        // numbers. The run is i % 300 long, so its length goes from 0 in row 0 to 299 in row 299
        // and then starts again.
        std::vector<CelulaPlanilha> l{CelulaPlanilha::DeTexto(QString("Cliente número %1 — ação").arg(i)),
            CelulaPlanilha::DeNumero(i * 0.5), CelulaPlanilha::DeTexto(QString("x").repeated(i % 300))};
        for (int k = 0; k < 8; ++k)
            l.push_back(CelulaPlanilha::DeNumero(k));
        p->linha(i, l);
    }
    p->fecha();
    // 109 FAT sectors of 128 entries, each entry standing for a 512-byte sector, cover 7,143,424
    // bytes.
    EXPECT_GT(QFile(arq).size(), 109 * 128 * 512); // past what the header's own FAT list covers
    const Folha f = LeXls(arq);
    EXPECT_EQ(f.at({0, 0}), "txt:Cliente número 0 — ação");
    // The last row is reached through the far end of the string table and of the sector chain, so
    // a break along the way would show here.
    EXPECT_EQ(f.at({n - 1, 0}), QString("txt:Cliente número %1 — ação").arg(n - 1).toStdString());
    // Row 12345 holds 12345 * 0.5 = 6172.5.
    EXPECT_EQ(f.at({12345, 1}), "num:6172.5");
    EXPECT_EQ(f.at({299, 2}), "txt:" + std::string(299, 'x'));
}

TEST(Planilha, XlsxKeepsNumbersDatesAndText)
{
    QTemporaryDir dir;
    const QString arq = dir.filePath("pedidos.xlsx");
    auto p = Planilha::Cria(Planilha::Formato::Xlsx, arq, "Relatório");
    Escreve(*p);
    p->fecha();
    const Folha f = LeXlsx(arq);
    EXPECT_EQ(f.at({0, 2}), "txt:Emissão");
    EXPECT_EQ(f.at({1, 0}), "num:1234");
    EXPECT_EQ(f.at({1, 1}), "txt:Açougue São João Ω");
    // The same day as in the serial test, without the half day for noon.
    EXPECT_EQ(f.at({1, 2}), "fmt(dd/mm/yyyy):46370");
    EXPECT_EQ(f.at({1, 3}), "num:16.08");
    // The 27 characters compared end after "46", the start of the day number 46024. The rest, with
    // the fraction for 18:55:38, is left out, so its exact digits do not matter.
    EXPECT_EQ(f.at({2, 2}).substr(0, 27), "fmt(dd/mm/yyyy hh:mm:ss):46");
    EXPECT_NE(Unzip(arq, "xl/workbook.xml").find("Relatório"), std::string::npos);
}

// A link planted where the workbook used to be written first is not followed: the file it points at stays
// as it was, and the workbook lands at its own name, readable by the user alone.
TEST(Planilha, XlsxWritesThroughAFreshTemporaryFileThatNoPlantedLinkRedirects)
{
    QTemporaryDir dir;
    const QString arq = dir.filePath("pedidos.xlsx");
    const QString vitima = dir.filePath("vitima.txt");
    {
        // The inner block closes the file, so its text is on disk before the export starts.
        QFile f(vitima);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("dados de outro programa");
    }
    ASSERT_TRUE(QFile::link(vitima, dir.filePath(".pedidos.xlsx.parcial")));
    auto p = Planilha::Cria(Planilha::Formato::Xlsx, arq, "Relatório");
    Escreve(*p);
    p->fecha();
    QFile f(vitima);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("dados de outro programa"));
    EXPECT_FALSE(QFileInfo(arq).isSymLink());
    EXPECT_EQ(LeXlsx(arq).at({1, 0}), "num:1234");
    // Masking with the two read bits must leave nothing: neither the group nor others may read the
    // workbook.
    EXPECT_EQ(QFile::permissions(arq) & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
    // Only the target, the planted link and its target remain.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 3);
}

// In either format, a link at the workbook's own name is replaced by the workbook, as a save under that
// name replaces any file: the file it points at, wherever it is, stays as it was.
TEST(Planilha, AWorkbookReplacesALinkAtItsNameAndLeavesItsTargetAlone)
{
    for (auto formato : {Planilha::Formato::Xls, Planilha::Formato::Xlsx}) {
        SCOPED_TRACE(formato == Planilha::Formato::Xls ? "xls" : "xlsx");
        // The link's target lies in a second folder, so anything written by following the link
        // would appear there, apart from the workbook's own folder.
        QTemporaryDir dir, outra;
        const QString arq = dir.filePath(formato == Planilha::Formato::Xls ? "pedidos.xls" : "pedidos.xlsx");
        const QString vitima = outra.filePath("vitima.txt");
        {
            QFile f(vitima);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("dados de outro programa");
        }
        ASSERT_TRUE(QFile::link(vitima, arq));
        auto p = Planilha::Cria(formato, arq, "Relatório");
        Escreve(*p);
        p->fecha();
        QFile f(vitima);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), QByteArray("dados de outro programa"));
        // Unchanged target text is not enough: the name itself must now be a regular file and no
        // longer a link.
        EXPECT_FALSE(QFileInfo(arq).isSymLink());
        EXPECT_EQ(formato == Planilha::Formato::Xls ? LeXls(arq).at({1, 0}) : LeXlsx(arq).at({1, 0}), "num:1234");
        // The target's folder must still hold that one file, so a temporary file placed beside the
        // target would fail the test too.
        EXPECT_EQ(QDir(outra.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
            QStringList{"vitima.txt"});
    }
}

// In either format a new workbook is the user's alone whatever the umask, and one written over a file keeps
// the mode that file had.
TEST(Planilha, ANewWorkbookIsTheUsersAloneAndOneWrittenOverAFileKeepsItsMode)
{
    for (auto formato : {Planilha::Formato::Xls, Planilha::Formato::Xlsx}) {
        SCOPED_TRACE(formato == Planilha::Formato::Xls ? "xls" : "xlsx");
        QTemporaryDir dir;
        const QString arq = dir.filePath(formato == Planilha::Formato::Xls ? "pedidos.xls" : "pedidos.xlsx");
        // Reads the mode afresh at each call, reduced to the permission bits, because the test
        // compares it after each of two exports.
        auto modo = [&] {
            struct stat st { };
            EXPECT_EQ(::stat(QFile::encodeName(arq).constData(), &st), 0);
            return st.st_mode & 07777;
        };
        // Under this umask a file created with the usual 0666 would get 0644, so finding 0600
        // shows that the mode does not come from the umask. The umask belongs to the whole
        // process, so the old one is restored right after the export.
        const mode_t mascara = ::umask(022);
        auto p = Planilha::Cria(formato, arq, "R");
        p->linha(0, {CelulaPlanilha::DeNumero(1)});
        p->fecha();
        ::umask(mascara);
        EXPECT_EQ(modo(), 0600u);
        // 0644 differs from the 0600 of a new workbook, so the second export can only pass by
        // carrying over the mode of the file it replaces.
        ASSERT_EQ(::chmod(QFile::encodeName(arq).constData(), 0644), 0);
        auto q = Planilha::Cria(formato, arq, "R");
        q->linha(0, {CelulaPlanilha::DeNumero(2)});
        q->fecha();
        EXPECT_EQ(modo(), 0644u);
        // Reading 2 instead of 1 shows that the second export replaced the content while the mode
        // stayed.
        EXPECT_EQ(formato == Planilha::Formato::Xls ? LeXls(arq).at({0, 0}) : LeXlsx(arq).at({0, 0}), "num:2");
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
            QStringList{QFileInfo(arq).fileName()});
    }
}

// A link at the workbook's own name is replaced by the workbook, as a save under that name replaces any
// file: the file it points at stays as it was. A second export to the name replaces the first, and nothing
// is left beside it.
TEST(Planilha, XlsxReplacesALinkAtItsNameAndASecondExportReplacesTheFirst)
{
    QTemporaryDir dir, outra;
    const QString arq = dir.filePath("pedidos.xlsx");
    const QString vitima = outra.filePath("vitima.txt");
    {
        QFile f(vitima);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("dados de outro programa");
    }
    ASSERT_TRUE(QFile::link(vitima, arq));
    auto p = Planilha::Cria(Planilha::Formato::Xlsx, arq, "Relatório");
    Escreve(*p);
    p->fecha();
    QFile f(vitima);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("dados de outro programa"));
    EXPECT_FALSE(QFileInfo(arq).isSymLink());
    EXPECT_EQ(LeXlsx(arq).at({1, 0}), "num:1234");

    // The second workbook has a single cell, so any cell left from the first sheet would stand
    // out.
    auto segunda = Planilha::Cria(Planilha::Formato::Xlsx, arq, "Relatório");
    segunda->linha(0, {CelulaPlanilha::DeNumero(77)});
    segunda->fecha();
    EXPECT_EQ(LeXlsx(arq).at({0, 0}), "num:77");
    // Row 1 was written by the first export alone; its absence shows that the file was replaced
    // and not merged.
    EXPECT_EQ(LeXlsx(arq).count({1, 0}), 0u);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
        QStringList{"pedidos.xlsx"});
}

// A folder the user may not write: a clear message naming the file, and nothing left in the folder.
TEST(Planilha, XlsxIntoAFolderTheUserCannotWriteSaysSoAndLeavesNothing)
{
    QTemporaryDir dir;
    // Root writes into any folder of the disk, not into the kernel's.
    const bool root = ::geteuid() == 0;
    // Folder permissions do not stop root, so as root the test uses a kernel folder that refuses
    // new files from any user.
    const QString pasta = root ? QStringLiteral("/proc/self") : dir.filePath("somente_leitura");
    if (!root) {
        ASSERT_TRUE(QDir().mkdir(pasta));
        // Without the write bit the folder can still be listed and entered, which the check for
        // leftovers needs.
        ASSERT_TRUE(QFile::setPermissions(pasta, QFile::ReadOwner | QFile::ExeOwner));
    }
    const QString arq = QDir(pasta).filePath("pedidos.xlsx");
    // The whole export is inside the try, as the test does not fix which step reports the failure.
    try {
        auto p = Planilha::Cria(Planilha::Formato::Xlsx, arq, "Relatório");
        Escreve(*p);
        p->fecha();
        ADD_FAILURE() << "wrote into a read-only folder";
    } catch (const std::runtime_error& e) {
        // The text after the colon is the reason and is not compared, since it depends on the
        // system and the folder used.
        EXPECT_TRUE(QString::fromStdString(e.what()).startsWith("Não foi possível gravar o arquivo " + arq + ": "))
            << e.what();
    }
    // /proc/self has entries of its own, so the check for an empty folder makes sense only for the
    // folder made here.
    if (!root) {
        EXPECT_TRUE(
            QDir(pasta).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).isEmpty());
        // The write permission is given back so that the temporary folder can be removed at the
        // end.
        QFile::setPermissions(pasta, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    EXPECT_FALSE(QFileInfo::exists(arq));
}

TEST(Planilha, AFailedExportSaysSoAndLeavesTheOldFileWhole)
{
    QTemporaryDir dir;
    // Both formats use one folder, xls first, so the files of the first pass are still there in
    // the second.
    for (auto formato : {Planilha::Formato::Xls, Planilha::Formato::Xlsx}) {
        const QString arq = dir.filePath(formato == Planilha::Formato::Xls ? "velho.xls" : "velho.xlsx");
        {
            QFile f(arq);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("conteúdo anterior");
        }
        try {
            auto p = Planilha::Cria(formato, arq, "Relatório");
            p->linha(0, {CelulaPlanilha::DeTexto("novo")});
            // Stands for a caller that fails between rows: unwinding destroys the workbook without
            // a call to fecha, and the old file must survive that.
            throw std::runtime_error("falha da consulta no meio da exportação");
        } catch (const std::runtime_error&) {
        }
        QFile f(arq);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), QByteArray("conteúdo anterior"));
        // The first pass expects velho.xls alone, the second velho.xls and velho.xlsx; a leftover
        // temporary file, hidden ones included, would raise the count.
        EXPECT_EQ(
            QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), formato == Planilha::Formato::Xls ? 1 : 2);

        try {
            // The workbook may refuse at once, the Excel 97 file when it is written.
            auto p = Planilha::Cria(formato, dir.filePath("nao/existe/x.xls"), "Relatório");
            p->linha(0, {CelulaPlanilha::DeNumero(1)});
            p->fecha();
            ADD_FAILURE() << "gravou numa pasta que não existe";
        } catch (const std::runtime_error& e) {
            EXPECT_TRUE(QString::fromStdString(e.what()).startsWith("Não foi possível gravar o arquivo"));
        }
    }
    // Excel 97 holds 65,536 rows: one more is refused before anything is written.
    auto p = Planilha::Cria(Planilha::Formato::Xls, dir.filePath("x.xls"), "R");
    // Rows count from zero, so the last valid one is 65535 and 65536 would be the 65,537th row.
    EXPECT_THROW(p->linha(65536, {CelulaPlanilha::DeNumero(1)}), std::runtime_error);
}
