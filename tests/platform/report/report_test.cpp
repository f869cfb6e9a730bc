#include "platform/print/report.h"

#include <QDir>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace karvo;

namespace {

std::unique_ptr<TabelaGrid> Linhas(const std::vector<std::pair<QString, int>>& grupos)
{
    auto t = std::make_unique<TabelaGrid>(
        std::vector<TabelaGrid::Campo>{{"PEDIDO", QMetaType::QString}, {"ITEM", QMetaType::Int}});
    for (const auto& [pedido, n] : grupos)
        for (int i = 1; i <= n; ++i)
            t->append({pedido, i});
    return t;
}

// Names of the bands on each page, in print order.
std::vector<std::vector<QString>> Bandas(const TReport& r, bool comCabecalhos = false)
{
    std::vector<std::vector<QString>> out;
    for (const auto& p : r.pages()) {
        out.emplace_back();
        for (const auto& b : p.bands)
            if (comCabecalhos || (b.kind != ReportBandKind::PageHeader && b.kind != ReportBandKind::PageFooter))
                out.back().push_back(b.name);
    }
    return out;
}

QString PdfText(const QString& pdf)
{
    QProcess p;
    p.start("pdftotext", {"-layout", pdf, "-"});
    p.waitForFinished();
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

TEST(Report, DetailsFillEachPageAndTheFooterTellsPageNofM)
{
    // A4 less margins 38 + 38, a 40 header and a 30 footer leave 977 units: 48 rows of 20 a page.
    auto dados = Linhas({{"A", 100}});
    TReport r("Listagem");
    r.setSource(dados.get());
    auto* cab = r.addBand(ReportBandKind::PageHeader, "cab", 40);
    cab->add({.kind = ReportItemKind::Label, .rect = {0, 0, 400, 20}, .text = "Pedidos de Venda"});
    auto* det = r.addBand(ReportBandKind::Detail, "det", 20);
    det->add({.kind = ReportItemKind::DataText, .rect = {0, 0, 200, 20}, .field = "ITEM"});
    auto* rod = r.addBand(ReportBandKind::PageFooter, "rod", 30);
    rod->add({.kind = ReportItemKind::SysData,
        .rect = {500, 0, 200, 20},
        .text = "Página %1 de %2",
        .sysData = SysDataKind::PageNofM});
    r.prepare();
    ASSERT_EQ(r.pageCount(), 3);
    const auto b = Bandas(r);
    EXPECT_EQ(b[0].size(), 48u);
    EXPECT_EQ(b[1].size(), 48u);
    EXPECT_EQ(b[2].size(), 4u);
    // The footer sits at the bottom of every page, the last one too.
    EXPECT_DOUBLE_EQ(r.pages()[2].bands.back().top, 1123 - 38 - 30);

    QTemporaryDir dir;
    const QString pdf = dir.filePath("lista.pdf");
    r.exportPdf(pdf);
    const QString texto = PdfText(pdf);
    EXPECT_TRUE(texto.contains("Página 1 de 3"));
    EXPECT_TRUE(texto.contains("Página 3 de 3"));
    EXPECT_TRUE(texto.contains("Pedidos de Venda"));
    EXPECT_EQ(texto.count("Pedidos de Venda"), 3);
    EXPECT_THROW(r.exportPdf(dir.filePath("nao/existe/lista.pdf")), std::runtime_error);

    // The printer gets the same pages; a range prints only those.
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setOutputFormat(QPrinter::PdfFormat);
    impressora.setOutputFileName(dir.filePath("impresso.pdf"));
    r.print(impressora, 2, 3);
    const QString impresso = PdfText(dir.filePath("impresso.pdf"));
    EXPECT_FALSE(impresso.contains("Página 1 de 3"));
    EXPECT_TRUE(impresso.contains("Página 2 de 3"));
    EXPECT_TRUE(impresso.contains("Página 3 de 3"));
}

TEST(Report, GroupsKeepTogetherReprintTheirHeaderAndMoveBandsWhole)
{
    // Body of a page: 1123 - 76 = 1047 units. Groups: header 47 + items of 100.
    auto dados = Linhas({{"P1", 6}, {"P2", 6}, {"P3", 12}});
    TReport r;
    r.setSource(dados.get());
    auto* g = r.addBand(ReportBandKind::GroupHeader, "grupo", 47);
    g->groupField = "PEDIDO";
    g->keepTogether = true;
    g->reprintOnNewPage = true;
    r.addBand(ReportBandKind::Detail, "item", 100);
    auto* rodape = r.addBand(ReportBandKind::GroupFooter, "total", 50);
    g->footer = rodape;
    QStringList ultimos;
    rodape->beforePrint = [&](TReportBand&, bool&) { ultimos << QString::number(r.fieldValue("ITEM").toInt()); };
    r.prepare();
    const auto b = Bandas(r);
    ASSERT_EQ(b.size(), 4u);
    // P1 (47 + 600 + 50 = 697) fits page 1; P2 would end at 1394: it moves whole to page 2.
    EXPECT_EQ(b[0], (std::vector<QString>{"grupo", "item", "item", "item", "item", "item", "item", "total"}));
    EXPECT_EQ(b[1].front(), "grupo");
    EXPECT_EQ(b[1].back(), "total");
    // P3 (47 + 1200 + 50) fits no page: it starts on a fresh one, and its header repeats on the next.
    EXPECT_EQ(b[2].size(), 11u); // 47 + 10 * 100 = 1047
    EXPECT_EQ(b[3], (std::vector<QString>{"grupo", "item", "item", "total"}));
    // Each footer sees the last row of its own group.
    EXPECT_EQ(ultimos, (QStringList{"6", "6", "12"}));
}

TEST(Report, NewPageSwitchSetAfterEachGroupHeaderAndSubReportRowsPerOrder)
{
    // Two orders a page: the handler turns the group's new-page switch on for every third order.
    auto pedidos = Linhas({{"1", 1}, {"2", 1}, {"3", 1}, {"4", 1}, {"5", 1}});
    TabelaGrid itens({{"PRODUTO", QMetaType::QString}});
    TReport r;
    r.setSource(pedidos.get());
    auto* g = r.addBand(ReportBandKind::GroupHeader, "pedido", 30);
    g->groupField = "PEDIDO";
    auto* numero
        = g->add({.name = "numero", .kind = ReportItemKind::DataText, .rect = {0, 0, 100, 20}, .field = "PEDIDO"});
    // The items are reopened when the order number prints.
    numero->beforePrint = [&](TReportItem&) {
        itens.clear();
        const int n = r.fieldText("PEDIDO").toInt();
        for (int i = 0; i < n; ++i)
            itens.append({QString("P%1-%2").arg(n).arg(i)});
    };
    int qtde = 1;
    g->afterPrint = [&](TReportBand& b) {
        ++qtde;
        b.newPage = qtde >= 3;
        if (qtde >= 3)
            qtde = 1;
    };
    auto* det = r.addBand(ReportBandKind::Detail, "det", 10);
    TReport* sub = r.addSubReport(det, "itens");
    sub->setSource(&itens);
    sub->addBand(ReportBandKind::ColumnHeader, "colunas", 15);
    auto* linha = sub->addBand(ReportBandKind::Detail, "produto", 12);
    linha->add({.kind = ReportItemKind::DataText, .rect = {0, 0, 100, 12}, .field = "PRODUTO"});
    r.prepare();
    const auto b = Bandas(r);
    ASSERT_EQ(b.size(), 3u);
    auto count = [](const std::vector<QString>& v, const char* n) { return std::count(v.begin(), v.end(), n); };
    EXPECT_EQ(count(b[0], "pedido"), 2);
    EXPECT_EQ(count(b[1], "pedido"), 2);
    EXPECT_EQ(count(b[2], "pedido"), 1);
    EXPECT_EQ(count(b[0], "produto"), 1 + 2);
    EXPECT_EQ(count(b[2], "produto"), 5);
    std::vector<QString> textos;
    for (const auto& it : r.pages()[2].items)
        textos.push_back(it.text);
    EXPECT_NE(std::find(textos.begin(), textos.end(), "P5-4"), textos.end());
}

TEST(Report, ChildBandsFollowTheirParentAndDisabledOnesDoNotPrint)
{
    // A boleto page: title band, two children, a summary; no rows at all.
    TReport r;
    auto* titulo = r.addBand(ReportBandKind::Title, "entrega", 187);
    auto* recibo = r.addBand(ReportBandKind::Child, "recibo", 367);
    recibo->parent = titulo;
    auto* ficha = r.addBand(ReportBandKind::Child, "ficha", 339);
    ficha->parent = titulo;
    r.addBand(ReportBandKind::Summary, "compensacao", 378);
    titulo->enabled = false;
    r.prepare();
    EXPECT_EQ(Bandas(r), (std::vector<std::vector<QString>>{{"compensacao"}})); // children go with the parent
    titulo->enabled = true;
    ficha->enabled = false;
    r.prepare();
    EXPECT_EQ(Bandas(r), (std::vector<std::vector<QString>>{{"entrega", "recibo", "compensacao"}}));
    EXPECT_DOUBLE_EQ(r.pages()[0].bands[2].top, 38 + 187 + 367);

    // A memo longer than its box stretches its band.
    auto* obs = r.addBand(ReportBandKind::Summary, "obs", 20);
    obs->add({.kind = ReportItemKind::Memo,
        .rect = {0, 0, 100, 20},
        .text = QString("palavra ").repeated(60),
        .stretch = true});
    r.prepare();
    EXPECT_GT(r.pages().back().bands.back().height, 100);
}
