#pragma once
// The banded report. A report walks its rows and prints bands (title, page header, column header,
// group headers and footers, detail, child bands and sub-reports, summary, page footer) into pages. It is
// laid out once into page pictures; the same pictures paint the preview, the printer, a PDF with real
// text and an image.
//
// Units are the report's layout units: 96 to the inch, so an A4 page is 794 x 1123. Fonts are in points.

#include "platform/grid/source.h"

#include <QColor>
#include <QDateTime>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QPainter;
class QPrinter;

namespace karvo {

class TReport;
class TReportBand;

enum class ReportBandKind {
    Title,        // once, on the first page under the page header
    PageHeader,   // top of every page
    ColumnHeader, // every page, under the page header (and the title on the first)
    GroupHeader,  // when the group's key changes
    Detail,       // once per row
    GroupFooter,  // after the last row of a group
    Summary,      // once, after the last row
    PageFooter,   // bottom of every page
    Child,        // right after its parent band, each time the parent prints
    SubReport,    // right after its parent band: the whole of a report of its own
};

enum class ReportItemKind {
    Label,    // fixed text
    DataText, // a field of the band's rows
    Memo,     // lines of text, wrapped; may stretch its band
    Line,     // a rule along the item's rectangle (horizontal when it is wider than high)
    Rect,     // a frame
    Image,    // a picture, stretched or kept in proportion
    SysData,  // page number, page count, print date and time
    Custom,   // painted by a function (barcodes, QR codes)
};

enum class SysDataKind { PageNumber, PageCount, PageNofM, DateTime, Date, Time };

class TReportItem {
public:
    QString name;
    ReportItemKind kind = ReportItemKind::Label;
    QRectF rect; // relative to the band's top-left corner
    bool visible = true;

    QString text;  // a label's text, a memo's text, or SysData's pattern ("%1", "Página %1 de %2")
    QString field; // DataText
    std::function<QString(const QVariant&)> format;
    QFont font = QFont(QStringLiteral("Arial"), 10);
    QColor color = Qt::black;
    QColor background = Qt::transparent;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    bool wordWrap = false;
    bool stretch = false; // a memo taller than its rectangle grows the band
    bool justify = false; // a memo's lines filled to both margins

    qreal penWidth = 1;
    Qt::PenStyle penStyle = Qt::SolidLine;

    QImage image;
    bool imageStretch = true;

    SysDataKind sysData = SysDataKind::PageNumber;

    // Paints a Custom item into its rectangle (layout units).
    std::function<void(QPainter&, const QRectF&)> paint;

    // Fires before the item's text is taken, each time its band prints.
    std::function<void(TReportItem&)> beforePrint;
};

class TReportBand {
public:
    QString name;
    ReportBandKind kind = ReportBandKind::Detail;
    qreal height = 20;
    bool enabled = true;

    TReportItem* add(TReportItem item);
    TReportItem* item(const QString& name) const;
    const std::vector<std::unique_ptr<TReportItem>>& items() const { return items_; }
    void remove(TReportItem* item);

    // Group header: the key of a row (by default the text of `groupField`).
    QString groupField;
    std::function<QString(int row)> groupKey;
    bool keepTogether = false;     // the group starts on a new page when it does not fit where it is
    bool newPage = false;          // every group but the first starts a new page
    bool reprintOnNewPage = false; // repeated at the top of each page that the group continues on
    TReportBand* footer = nullptr; // its group footer

    // Child and sub-report bands.
    TReportBand* parent = nullptr;
    std::unique_ptr<TReport> subReport;

    // Before the band prints: clearing `print` skips it this time.
    std::function<void(TReportBand&, bool& print)> beforePrint;
    std::function<void(TReportBand&)> afterPrint;

    TReport* report() const { return report_; }

private:
    friend class TReport;
    TReport* report_ = nullptr;
    std::vector<std::unique_ptr<TReportItem>> items_;
};

// One placed item of a laid-out page: its text already taken, in page coordinates.
struct TPrintedItem {
    ReportItemKind kind;
    QRectF rect;
    QString text;
    QFont font;
    QColor color;
    QColor background;
    Qt::Alignment alignment;
    bool wordWrap;
    bool justify;
    qreal penWidth;
    Qt::PenStyle penStyle;
    QImage image;
    bool imageStretch;
    SysDataKind sysData;
    std::function<void(QPainter&, const QRectF&)> paint;
};

struct TPrintedBand {
    QString name;
    ReportBandKind kind;
    qreal top;
    qreal height;
};

struct TPrintedPage {
    QSizeF size;
    std::vector<TPrintedItem> items;
    std::vector<TPrintedBand> bands; // where each band landed, for tests and the viewer
};

class TReport {
public:
    explicit TReport(QString name = {});
    ~TReport();
    TReport(const TReport&) = delete;
    TReport& operator=(const TReport&) = delete;

    QString name;
    QString title; // the print job's and the preview's caption

    // Page set-up.
    bool landscape = false;
    QSizeF paper{794, 1123}; // portrait size; landscape swaps it
    qreal marginLeft = 38, marginTop = 38, marginRight = 38, marginBottom = 38;
    QSizeF pageSize() const { return landscape ? paper.transposed() : paper; }
    qreal bandWidth() const { return pageSize().width() - marginLeft - marginRight; }
    // Pages print even when there are no rows (title, summary and their children).
    bool printIfEmpty = true;

    TReportBand* addBand(ReportBandKind kind, const QString& name = {}, qreal height = 20);
    TReportBand* band(const QString& name) const;
    TReportItem* item(const QString& name) const; // in any band
    const std::vector<std::unique_ptr<TReportBand>>& bands() const { return bands_; }
    // A sub-report band under `parent`; its report walks its own rows.
    TReport* addSubReport(TReportBand* parent, const QString& name = {});

    // The rows walked by detail bands. Not owned. Without one, detail bands print once.
    void setSource(GridSource* source) { source_ = source; }
    GridSource* source() const { return source_; }
    // The row being printed, for handlers.
    int row() const { return row_; }
    // The text of a field of the current row.
    QString fieldText(const QString& field) const;
    QVariant fieldValue(const QString& field) const;

    std::function<void(TReport&)> beforePrint;
    std::function<void(TReport&)> afterPrint;

    // Lays the report out. Handlers fire in print order. Throws what they throw.
    void prepare();
    bool prepared() const { return prepared_; }
    const std::vector<TPrintedPage>& pages() const { return pages_; }
    int pageCount() const { return static_cast<int>(pages_.size()); }

    // Painting, once for every output. `page` is 0-based; the painter is in device units and the page is
    // scaled to `scale` device units per layout unit.
    void paintPage(QPainter& p, int page, qreal scale) const;
    QImage pageImage(int page, qreal scale = 1.0) const;
    // Writes every page to a PDF file (text stays text); throws with a message when it cannot be written.
    void exportPdf(const QString& path) const;
    // Prints pages `from`..`to` (1-based, 0 = all) on a printer that the caller set up.
    void print(QPrinter& printer, int from = 0, int to = 0) const;

private:
    struct Layout;
    friend struct Layout;
    QString name_;
    std::vector<std::unique_ptr<TReportBand>> bands_;
    GridSource* source_ = nullptr;
    int row_ = -1;
    std::vector<TPrintedPage> pages_;
    bool prepared_ = false;
    QDateTime printedAt_; // when the pages were laid out: the print date and time shown by SysData items
};

} // namespace karvo
