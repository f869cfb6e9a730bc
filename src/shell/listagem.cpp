/*
 * Builds a report frame with a page header and footer, then fills it at run time with one header
 * label and one data text per grid column. Both CriaRelatorio overloads hand the view's source to
 * the report, walk the columns in order and pass each to coluna, which places it to the right of
 * the previous one. A running left edge carries the position between those calls; the first column
 * that overflows turns the page to landscape, and what still overflows is dropped. The logo is
 * fetched only when printing starts.
 */
#include "shell/listagem.h"

#include "platform/grid/grid.h"
#include "shell/banco.h"

namespace karvo {

namespace {

QFont arial(int pontos, bool negrito = false)
{
    QFont f(QStringLiteral("Arial"), pontos);
    f.setBold(negrito);
    return f;
}

constexpr qreal kMoveRodape = 328; // what a page gains in width when it turns to landscape

} // namespace

TF_Relatorio_Default5::TF_Relatorio_Default5()
    : TReport(QStringLiteral("F_Relatorio_Default5"))
{
    // A4 portrait, 10 mm margins.
    QRBand2 = addBand(ReportBandKind::PageHeader, QStringLiteral("QRBand2"), 60);
    QRImage1 = QRBand2->add({.name = QStringLiteral("QRImage1"),
        .kind = ReportItemKind::Image,
        .rect = {0, 0, 150, 50},
        .imageStretch = false});
    QRLabel1 = QRBand2->add({.name = QStringLiteral("QRLabel1"),
        .kind = ReportItemKind::Label,
        .rect = {160, 14, bandWidth() - 160, 24},
        .text = QStringLiteral("Título do Relatório"),
        .font = arial(14, true),
        .alignment = Qt::AlignLeft | Qt::AlignVCenter});
    QRShape1 = QRBand2->add(
        {.name = QStringLiteral("QRShape1"), .kind = ReportItemKind::Line, .rect = {0, 54, bandWidth(), 2}});
    // This hook and the report's own beforePrint capture `this`, so the report must stay at its
    // address while they are set.
    QRBand2->beforePrint = [this](TReportBand&, bool&) { QRBand2BeforePrint(); };

    QRBand4 = addBand(ReportBandKind::PageFooter, QStringLiteral("QRBand4"), 26);
    QRShape2 = QRBand4->add(
        {.name = QStringLiteral("QRShape2"), .kind = ReportItemKind::Line, .rect = {0, 0, bandWidth(), 2}});
    QRLabel4 = QRBand4->add({.name = QStringLiteral("QRLabel4"),
        .kind = ReportItemKind::Label,
        .rect = {0, 6, 260, 16},
        .text = QStringLiteral(" KARVO - Sistemas Corporativos"),
        .font = arial(8)});
    QRLabel5 = QRBand4->add({.name = QStringLiteral("QRLabel5"),
        .kind = ReportItemKind::Label,
        .rect = {330, 6, 55, 16},
        .text = QStringLiteral("Emissão:"),
        .font = arial(8)});
    QRSysData1 = QRBand4->add({.name = QStringLiteral("QRSysData1"),
        .kind = ReportItemKind::SysData,
        .rect = {385, 6, 130, 16},
        .font = arial(8),
        .sysData = SysDataKind::DateTime});
    QRLabel6 = QRBand4->add({.name = QStringLiteral("QRLabel6"),
        .kind = ReportItemKind::Label,
        .rect = {600, 6, 50, 16},
        .text = QStringLiteral("Página:"),
        .font = arial(8)});
    QRSysData2 = QRBand4->add({.name = QStringLiteral("QRSysData2"),
        .kind = ReportItemKind::SysData,
        .rect = {650, 6, 60, 16},
        .font = arial(8),
        .sysData = SysDataKind::PageNumber});
    beforePrint = [this](TReport&) { QuickRepBeforePrint(); };
    // Just the default: a caller can put another function here until the first print with a
    // visible image.
    CarregaLogotipo = [] { return LogotipoEmpresa(); };
}

void TF_Relatorio_Default5::carregaLogo()
{
    // Both print hooks end up here, and the mark lets only the first one load. A hidden image
    // leaves the mark at 0, so it can still load once made visible.
    if (!QRImage1->visible || LogoCarregado != 0)
        return;
    // Set before the attempt, so a missing logo or a failed load is not tried again on later
    // calls.
    LogoCarregado = 1;
    // Without a logo, or when it cannot be read, the report prints without the image.
    try {
        if (CarregaLogotipo)
            if (auto logo = CarregaLogotipo())
                QRImage1->image = *logo;
    } catch (...) {
    }
}

void TF_Relatorio_Default5::QuickRepBeforePrint()
{
    carregaLogo();
}

void TF_Relatorio_Default5::QRBand2BeforePrint()
{
    carregaLogo();
}

TF_Listagem5::TF_Listagem5()
{
    name = QStringLiteral("F_Listagem5");
    ColumnHeaderBand1 = addBand(ReportBandKind::ColumnHeader, QStringLiteral("ColumnHeaderBand1"), 20);
    DetailBand1 = addBand(ReportBandKind::Detail, QStringLiteral("DetailBand1"), 16);
}

// Places one column at the running left edge. Widths 100 and 60 give lefts 0 and 100, text widths
// 96 and 56, and a next edge of 160. A width of 4 or less still gets a text 1 wide.
void TF_Listagem5::coluna(const QString& titulo, int largura, const QString& campo, bool direita)
{
    const Qt::Alignment a = (direita ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    const qreal esquerda = proximaEsquerda_;
    // A little room between a right-aligned column and the next one.
    const qreal texto = std::max<qreal>(1, largura - 4);
    TReportItem* rotulo = ColumnHeaderBand1->add({.name = QStringLiteral("QRLabel_") + campo,
        .kind = ReportItemKind::Label,
        .rect = {esquerda, 2, texto, 16},
        .text = titulo,
        .font = arial(8, true),
        .alignment = a});
    TReportItem* dado = DetailBand1->add({.name = QStringLiteral("QRDBText_") + campo,
        .kind = ReportItemKind::DataText,
        .rect = {esquerda, 0, texto, 16},
        .field = campo,
        .font = arial(8),
        .alignment = a});
    // Advances even if the column is removed below, so the columns after a dropped one start past
    // the page edge and are dropped too, rather than filling the gap out of order.
    proximaEsquerda_ += largura;
    // Calls bandWidth() afresh each time, so the second test below measures the landscape page.
    // With a portrait width of 700, a column at 650 of width 100 ends at 750 and overflows, but
    // fits once the page gains 328.
    const auto passa = [&] { return esquerda + largura > bandWidth(); };
    if (passa() && !landscape) {
        landscape = true;
        // Keeps the footer items from shifting twice should `landscape` be reset and this branch
        // run again.
        if (!movido_) {
            for (TReportItem* i : {QRLabel5, QRSysData1, QRLabel6, QRSysData2})
                i->rect.translate(kMoveRodape, 0);
            movido_ = true;
        }
        // The frame's rules and title follow the wider page.
        QRShape1->rect.setWidth(bandWidth());
        QRShape2->rect.setWidth(bandWidth());
        QRLabel1->rect.setWidth(bandWidth() - QRLabel1->rect.left());
    }
    if (passa()) {
        // Still too wide: the column is left out.
        ColumnHeaderBand1->remove(rotulo);
        // Label and data text go together, so no heading is left without its data.
        DetailBand1->remove(dado);
    }
}

void TF_Listagem5::CriaRelatorio(TDBGrid& grid)
{
    TGridView& v = *grid.view();
    setSource(v.source());
    // Without a source there are no field types to ask for, so the report gets no columns.
    if (!v.source())
        return;
    for (const auto& c : v.columns()) {
        const int f = v.fieldOf(c.get());
        // A negative index means the column has no field; the test must come first, and such a
        // column is left-aligned.
        const bool numero = f >= 0 && IsNumericType(v.source()->fieldType(f));
        coluna(c->caption(), c->width(), c->field, numero);
    }
}

void TF_Listagem5::CriaRelatorio(TGridView& v, bool banded)
{
    setSource(v.source());
    if (!v.source())
        return;
    for (const auto& c : v.columns()) {
        if (banded && !c->visible())
            continue;
        const int f = v.fieldOf(c.get());
        // A column without a field gets the unknown type, which matches none of the right-aligned
        // cases below.
        const QMetaType::Type t = f >= 0 ? v.source()->fieldType(f) : QMetaType::UnknownType;
        const bool direita = IsNumericType(t) || t == QMetaType::QString || t == QMetaType::QDateTime;
        coluna(c->caption(), c->width(), c->field, direita);
    }
}

} // namespace karvo
