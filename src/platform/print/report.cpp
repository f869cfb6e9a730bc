/*
 * Turns a tree of bands and a row source into finished pages, then paints them to an image, a PDF
 * or a printer. prepare() runs in two passes: body() walks the rows and evaluates bands into a
 * flat stream of blocks, then paginate() spreads that stream over pages. The stream has to be
 * complete first, because keeping a group together means looking ahead to its end. Everything is
 * laid out in units of 1/96 inch, and paintPage() serves all three outputs by scaling. The outputs
 * read only the stored pages, so prepare() must run before them.
 */
#include "platform/print/report.h"

#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>
#include <QTextOption>

#include <stdexcept>

namespace karvo {

namespace {

// Text is measured as the page will show it: at the layout's 96 units to the inch.
const QPaintDevice* layoutDevice()
{
    // 3780 dots per metre is 96 dpi. The image exists only to give font metrics that resolution,
    // whatever the screen uses, and it is built once.
    static QImage ref = [] {
        QImage i(1, 1, QImage::Format_RGB32);
        i.setDotsPerMeterX(3780);
        i.setDotsPerMeterY(3780);
        return i;
    }();
    return &ref;
}

int textFlags(const TPrintedItem& it)
{
    // Used for both measuring and drawing, so a stretched memo wraps when painted as it did when
    // measured.
    int f = static_cast<int>(it.alignment);
    if (it.wordWrap)
        f |= Qt::TextWordWrap;
    return f;
}

} // namespace

// ---- bands ----

TReportItem* TReportBand::add(TReportItem item)
{
    // Items are held by pointer, so the address returned stays valid while the list grows, until
    // remove() destroys the item.
    items_.push_back(std::make_unique<TReportItem>(std::move(item)));
    return items_.back().get();
}

TReportItem* TReportBand::item(const QString& n) const
{
    for (const auto& i : items_)
        if (i->name.compare(n, Qt::CaseInsensitive) == 0)
            return i.get();
    return nullptr;
}

void TReportBand::remove(TReportItem* it)
{
    // Destroys the item, so the caller's pointer dangles afterwards. A pointer that is not in this
    // band changes nothing.
    std::erase_if(items_, [&](const auto& p) { return p.get() == it; });
}

// ---- report ----

TReport::TReport(QString n)
    : name(n)
    , name_(std::move(n))
{
}

TReport::~TReport() = default;

TReportBand* TReport::addBand(ReportBandKind kind, const QString& n, qreal height)
{
    auto b = std::make_unique<TReportBand>();
    b->name = n;
    b->kind = kind;
    b->height = height;
    // The report owns the band, and the band only points back to it.
    b->report_ = this;
    bands_.push_back(std::move(b));
    return bands_.back().get();
}

TReportBand* TReport::band(const QString& n) const
{
    // Case is ignored and the first match in adding order wins. A nested report is searched before
    // the bands that follow it, so a name used twice can resolve to the inner one.
    for (const auto& b : bands_) {
        if (b->name.compare(n, Qt::CaseInsensitive) == 0)
            return b.get();
        if (b->subReport)
            if (TReportBand* s = b->subReport->band(n))
                return s;
    }
    return nullptr;
}

TReportItem* TReport::item(const QString& n) const
{
    for (const auto& b : bands_) {
        if (TReportItem* i = b->item(n))
            return i;
        if (b->subReport)
            if (TReportItem* i = b->subReport->item(n))
                return i;
    }
    return nullptr;
}

TReport* TReport::addSubReport(TReportBand* parent, const QString& n)
{
    TReportBand* b = addBand(ReportBandKind::SubReport, n, 0);
    // The band only carries the nested report, which it owns, and has no height of its own.
    // `parent` must belong to this report, because Layout::band() looks for children among the
    // bands of the same report.
    b->parent = parent;
    b->subReport = std::make_unique<TReport>(n);
    return b->subReport.get();
}

QVariant TReport::fieldValue(const QString& field) const
{
    // Outside a valid row the result is a null value, not an error, so hooks may ask before the
    // first row. An unknown field gives the same.
    if (!source_ || row_ < 0 || row_ >= source_->rowCount())
        return {};
    const int f = source_->fieldIndex(field);
    return f < 0 ? QVariant() : source_->value(row_, f);
}

QString TReport::fieldText(const QString& field) const
{
    if (!source_ || row_ < 0 || row_ >= source_->rowCount())
        return {};
    const int f = source_->fieldIndex(field);
    return f < 0 ? QString() : source_->displayText(row_, f);
}

// ---- layout ----

struct TReport::Layout {
    // One evaluated band, or a group marker, in print order.
    struct Block {
        enum Kind { Band, GroupStart, GroupEnd, ColumnHeaderSlot } kind = Band;
        const TReportBand* band = nullptr;
        qreal height = 0;
        // Evaluated copies, so later rows and hooks can change the report's items without touching
        // what is already in the stream.
        std::vector<TPrintedItem> items; // y relative to the band, x relative to the page
        bool keepTogether = false;
        bool newPage = false;
        bool first = false;        // the first group of its level
        std::vector<Block> header; // GroupStart: the header, reprinted on new pages when asked
        bool reprint = false;
    };

    // The outermost report. Margins, page size, page headers and page footers come from it, even
    // while the bands of a nested report are evaluated.
    TReport& main;
    // Must not change once paginate() starts, since openGroups keeps pointers into it.
    std::vector<Block> stream;

    explicit Layout(TReport& r)
        : main(r)
    {
    }

    static TPrintedItem snapshot(const TReport& r, TReportItem& it, qreal left)
    {
        // Shifts the item by the left margin. A memo wraps even when its own wordWrap flag is off.
        TPrintedItem p{it.kind, it.rect.translated(left, 0), {}, it.font, it.color, it.background, it.alignment,
            it.wordWrap || it.kind == ReportItemKind::Memo, it.justify, it.penWidth, it.penStyle, it.image,
            it.imageStretch, it.sysData, it.paint};
        switch (it.kind) {
        case ReportItemKind::DataText: {
            const QVariant v = r.fieldValue(it.field);
            // A format hook receives the raw value; without one the source's display text is used.
            p.text = it.format ? it.format(v) : r.fieldText(it.field);
            break;
        }
        case ReportItemKind::SysData:
            // Only the pattern is stored here. The page count is unknown until pagination ends, so
            // paintPage() fills in the numbers.
            p.text = it.text.isEmpty()
                ? (it.sysData == SysDataKind::PageNofM ? QStringLiteral("%1 / %2") : QStringLiteral("%1"))
                : it.text;
            break;
        default:
            p.text = it.text;
            break;
        }
        return p;
    }

    // Evaluates a band of report `r` with its children; nothing when it is disabled or skipped.
    void band(TReport& r, TReportBand& b, std::vector<Block>& out)
    {
        if (!b.enabled)
            return;
        bool print = true;
        // The hook can veto the band by clearing `print`. The return below then drops its children
        // and nested reports as well.
        if (b.beforePrint)
            b.beforePrint(b, print);
        if (!print)
            return;
        Block blk;
        blk.band = &b;
        blk.height = b.height;
        for (const auto& it : b.items_) {
            if (!it->visible)
                continue;
            if (it->beforePrint)
                it->beforePrint(*it);
            // Checked again because the item's hook may have just hidden it.
            if (!it->visible)
                continue;
            TPrintedItem p = snapshot(r, *it, main.marginLeft);
            if (it->kind == ReportItemKind::Memo && it->stretch) {
                QFontMetricsF fm(p.font, layoutDevice());
                // The height is left practically open so the text can take what it needs. A memo
                // at y 4 with height 16 that needs 48 ends at 52, and a band of 20 grows to 52.
                // Nothing ever shrinks.
                const QRectF need = fm.boundingRect(QRectF(0, 0, p.rect.width(), 1e6), textFlags(p), p.text);
                if (need.height() > p.rect.height())
                    p.rect.setHeight(need.height());
                blk.height = std::max(blk.height, p.rect.bottom());
            }
            blk.items.push_back(std::move(p));
        }
        // The band goes in before its children, so they print below it. Its afterPrint also runs
        // before any child is evaluated.
        out.push_back(std::move(blk));
        if (b.afterPrint)
            b.afterPrint(b);
        for (const auto& c : r.bands_) {
            if (c->parent != &b)
                continue;
            if (c->kind == ReportBandKind::Child)
                band(r, *c, out);
            else if (c->kind == ReportBandKind::SubReport && c->enabled && c->subReport)
                body(*c->subReport, out, false);
        }
    }

    void bandsOf(TReport& r, ReportBandKind k, std::vector<Block>& out)
    {
        for (const auto& b : r.bands_)
            if (b->kind == k && !b->parent)
                band(r, *b, out);
    }

    // The rows of report `r`: groups, details and their children, then the summary.
    void body(TReport& r, std::vector<Block>& out, bool isMain)
    {
        // The main report's own hooks run in prepare() instead, around both passes.
        if (!isMain && r.beforePrint)
            r.beforePrint(r);
        bandsOf(r, ReportBandKind::Title, out);
        // On the first page the column header comes after the title, so only its place is marked
        // here. Later pages get it from startPage().
        if (isMain)
            out.push_back(Block{Block::ColumnHeaderSlot});
        else
            bandsOf(r, ReportBandKind::ColumnHeader, out);

        // Groups nest in the order they were added, the first being the outermost.
        std::vector<TReportBand*> groups;
        for (const auto& b : r.bands_)
            if (b->kind == ReportBandKind::GroupHeader)
                groups.push_back(b.get());
        std::vector<QString> keys(groups.size());
        // Counts openings per level over the whole body, not per enclosing group, so only the very
        // first group of a level has `first` set.
        std::vector<int> started(groups.size(), 0);
        int open = 0; // groups open, outermost first

        // Closes from the innermost group outwards. The footer goes in before the end marker, so
        // it counts towards the height of a group kept together.
        auto closeTo = [&](int level) {
            while (open > level) {
                --open;
                if (TReportBand* f = groups[open]->footer)
                    band(r, *f, out);
                out.push_back(Block{Block::GroupEnd});
            }
        };
        auto keyOf = [&](TReportBand* g, int row) {
            // A key function takes precedence over the field. An unknown field gives every row the
            // same key, so that group never breaks.
            if (g->groupKey)
                return g->groupKey(row);
            const int f = r.source_ ? r.source_->fieldIndex(g->groupField) : -1;
            return f < 0 ? QString() : r.source_->displayText(row, f);
        };

        // Without a source, printIfEmpty runs the loop once so that fixed detail bands still
        // print.
        const int n = r.source_ ? r.source_->rowCount() : (r.printIfEmpty ? 1 : 0);
        for (int row = 0; row < n; ++row) {
            // Keys are read before moving, so a group footer still sees its group's last row.
            int changed = open;
            for (std::size_t g = 0; g < groups.size(); ++g) {
                const QString k = r.source_ ? keyOf(groups[g], row) : QString();
                // Finds the outermost level that changed, since a change there also ends the
                // groups inside it. With two groups open, a new inner key gives 1 and closes one
                // group, while a new outer key gives 0 and closes both. On the first row nothing
                // is open and the result is 0.
                if (static_cast<int>(g) >= open || k != keys[g]) {
                    changed = std::min<int>(changed, static_cast<int>(g));
                }
                keys[g] = k;
            }
            closeTo(changed);
            if (r.source_)
                r.source_->setCurrentRow(row);
            // Moves fieldValue() and fieldText() to this row. It stays on the last row after the
            // loop, which is what the final footers and the summary read.
            r.row_ = row;
            while (open < static_cast<int>(groups.size())) {
                TReportBand* g = groups[open];
                Block start{Block::GroupStart};
                start.keepTogether = g->keepTogether;
                start.newPage = g->newPage;
                start.first = started[open]++ == 0;
                start.reprint = g->reprintOnNewPage;
                // An index, because growing the vector may move its blocks.
                const std::size_t at = out.size();
                out.push_back(std::move(start));
                std::vector<Block> header;
                band(r, *g, header);
                // Keeps the evaluated blocks, so reprinting on a new page shows the same text and
                // runs no hooks again.
                if (g->reprintOnNewPage)
                    out[at].header = header;
                for (auto& h : header)
                    out.push_back(std::move(h));
                ++open;
            }
            for (const auto& b : r.bands_)
                if (b->kind == ReportBandKind::Detail && !b->parent)
                    band(r, *b, out);
        }
        closeTo(0);
        bandsOf(r, ReportBandKind::Summary, out);
        if (!isMain && r.afterPrint)
            r.afterPrint(r);
    }

    // ---- pagination ----

    std::vector<TPrintedPage> pages;
    // Pagination state: `y` is the next free position on the page, `bodyStart` where its headers
    // end, and `bottom` the limit above the page footer.
    qreal y = 0;
    qreal bodyStart = 0;
    qreal bottom = 0;
    std::vector<const Block*> openGroups; // GroupStart blocks still open

    void place(const Block& b)
    {
        TPrintedPage& pg = pages.back();
        // Copies each item, since a reprinted group header is placed more than once and must keep
        // its band-relative position.
        for (TPrintedItem it : b.items) {
            it.rect.translate(0, y);
            pg.items.push_back(std::move(it));
        }
        pg.bands.push_back({b.band->name, b.band->kind, y, b.height});
        y += b.height;
    }

    qreal footerHeight()
    {
        // Sums the set heights without evaluating the bands, so starting a page does not run the
        // footer hooks.
        qreal h = 0;
        for (const auto& b : main.bands_)
            if (b->kind == ReportBandKind::PageFooter && b->enabled)
                h += b->height;
        return h;
    }

    void endPage()
    {
        std::vector<Block> foot;
        // Page footers, like page headers, are evaluated during pagination, after body() has gone
        // through the rows. Their fields therefore read the row that body() left current.
        bandsOf(main, ReportBandKind::PageFooter, foot);
        qreal h = 0;
        for (const auto& b : foot)
            h += b.height;
        // Footers hang from the bottom margin: a page of 1123 with a margin of 40 and footers of
        // 30 starts them at 1053.
        y = main.pageSize().height() - main.marginBottom - h;
        for (const auto& b : foot)
            place(b);
    }

    void startPage(bool withColumnHeader)
    {
        // The previous page gets its footer before the new one is added, because place() writes to
        // the last page.
        if (!pages.empty())
            endPage();
        pages.push_back(TPrintedPage{main.pageSize(), {}, {}});
        y = main.marginTop;
        bottom = main.pageSize().height() - main.marginBottom - footerHeight();
        std::vector<Block> head;
        bandsOf(main, ReportBandKind::PageHeader, head);
        if (withColumnHeader)
            bandsOf(main, ReportBandKind::ColumnHeader, head);
        for (const auto& b : head)
            place(b);
        bodyStart = y;
    }

    void newPage()
    {
        startPage(true);
        for (const Block* g : openGroups)
            if (g->reprint)
                for (const auto& h : g->header)
                    place(h);
        // Moved below the reprinted headers so that they do not count as body. Otherwise a band
        // that still did not fit would start yet another page.
        bodyStart = y;
    }

    bool pageHasBody() const { return y > bodyStart + 0.01; }

    qreal groupHeight(std::size_t i) const
    {
        // Starts at the group's own marker and adds up bands, nested groups included, until the
        // depth returns to zero.
        qreal h = 0;
        int depth = 0;
        for (; i < stream.size(); ++i) {
            const Block& b = stream[i];
            if (b.kind == Block::GroupStart)
                ++depth;
            else if (b.kind == Block::GroupEnd && --depth == 0)
                break;
            else if (b.kind == Block::Band)
                h += b.height;
        }
        return h;
    }

    void paginate()
    {
        // The column header is left out here because the slot in the stream places it after the
        // title.
        startPage(false);
        for (std::size_t i = 0; i < stream.size(); ++i) {
            const Block& b = stream[i];
            switch (b.kind) {
            case Block::ColumnHeaderSlot: {
                std::vector<Block> ch;
                bandsOf(main, ReportBandKind::ColumnHeader, ch);
                for (const auto& c : ch)
                    place(c);
                bodyStart = y;
                break;
            }
            // With y at 900, a limit of 1050 and a group of 200, the group would end at 1100 and
            // moves. On a page without body neither rule applies, which prevents blank pages.
            case Block::GroupStart:
                // A group kept together that does not fit starts on a fresh page, even one taller than a page.
                if (pageHasBody() && ((b.newPage && !b.first) || (b.keepTogether && y + groupHeight(i) > bottom)))
                    newPage();
                // Pushed only after a possible page change, so newPage() does not reprint the
                // header of a group whose header is about to be printed anyway.
                openGroups.push_back(&b);
                break;
            case Block::GroupEnd:
                if (!openGroups.empty())
                    openGroups.pop_back();
                break;
            // The pageHasBody() test lets a band taller than the page print on a fresh page
            // instead of opening page after page.
            case Block::Band:
                // A band that does not fit moves whole to the next page.
                if (y + b.height > bottom + 0.01 && pageHasBody())
                    newPage();
                place(b);
                break;
            }
        }
        // startPage() only closes the page before it, so the last one is closed here.
        endPage();
    }
};

void TReport::prepare()
{
    // Cleared before any hook runs, so an exception on the way leaves no pages from an earlier
    // run.
    prepared_ = false;
    pages_.clear();
    // Taken once, so all pages show the same date and time.
    printedAt_ = QDateTime::currentDateTime();
    if (beforePrint)
        beforePrint(*this);
    Layout l(*this);
    l.body(*this, l.stream, true);
    l.paginate();
    pages_ = std::move(l.pages);
    prepared_ = true;
    if (afterPrint)
        afterPrint(*this);
}

// ---- painting ----

void TReport::paintPage(QPainter& p, int page, qreal scale) const
{
    // Pages count from 0 here, and an index out of range throws.
    const TPrintedPage& pg = pages_.at(page);
    const qreal dpi = p.device() ? p.device()->logicalDpiY() : 96;
    p.save();
    p.scale(scale, scale);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    for (const TPrintedItem& it : pg.items) {
        if (it.background.alpha() > 0 && it.kind != ReportItemKind::Line)
            p.fillRect(it.rect, it.background);
        QFont f = it.font;
        // Qt turns points into pixels using the device's resolution, and the painter's scale would
        // enlarge them again. At 1200 dpi and scale 12.5 a 10 point font is set to 0.8, which
        // comes out at its true size. Fonts sized in pixels report no point size and are left
        // alone.
        if (f.pointSizeF() > 0)
            f.setPointSizeF(f.pointSizeF() * 96.0 / dpi);
        switch (it.kind) {
        case ReportItemKind::Label:
        case ReportItemKind::DataText:
        case ReportItemKind::Memo:
        case ReportItemKind::SysData: {
            QString text = it.text;
            if (it.kind == ReportItemKind::SysData) {
                switch (it.sysData) {
                case SysDataKind::PageNumber:
                    text = text.arg(page + 1);
                    break;
                case SysDataKind::PageCount:
                    text = text.arg(pageCount());
                    break;
                case SysDataKind::PageNofM:
                    text = text.arg(page + 1).arg(pageCount());
                    break;
                case SysDataKind::DateTime:
                    text = text.arg(printedAt_.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")));
                    break;
                case SysDataKind::Date:
                    text = text.arg(printedAt_.date().toString(QStringLiteral("dd/MM/yyyy")));
                    break;
                case SysDataKind::Time:
                    text = text.arg(printedAt_.time().toString(QStringLiteral("hh:mm:ss")));
                    break;
                }
            }
            p.setFont(f);
            p.setPen(it.color);
            if (it.justify) {
                QTextOption o(Qt::AlignJustify);
                o.setWrapMode(QTextOption::WordWrap);
                p.save();
                // Clips justified text to its box; the surrounding save and restore keep the clip
                // from reaching the next items.
                p.setClipRect(it.rect);
                p.drawText(it.rect, text, o);
                p.restore();
            } else {
                p.drawText(it.rect, textFlags(it), text);
            }
            break;
        }
        case ReportItemKind::Line: {
            QPen pen(it.color, it.penWidth, it.penStyle);
            pen.setCapStyle(Qt::FlatCap);
            p.setPen(pen);
            // The longer side of the box sets the direction, and the line runs through the middle
            // of the other one.
            if (it.rect.width() >= it.rect.height()) {
                const qreal yy = it.rect.top() + it.rect.height() / 2;
                p.drawLine(QPointF(it.rect.left(), yy), QPointF(it.rect.right(), yy));
            } else {
                const qreal xx = it.rect.left() + it.rect.width() / 2;
                p.drawLine(QPointF(xx, it.rect.top()), QPointF(xx, it.rect.bottom()));
            }
            break;
        }
        case ReportItemKind::Rect:
            p.setPen(QPen(it.color, it.penWidth, it.penStyle));
            p.setBrush(Qt::NoBrush);
            p.drawRect(it.rect);
            break;
        case ReportItemKind::Image: {
            if (it.image.isNull())
                break;
            QRectF target = it.rect;
            // Fits the image into the box with its proportions kept, at the top left: 200 by 100
            // in a box of 100 by 100 is drawn at 100 by 50.
            if (!it.imageStretch) {
                QSizeF s = QSizeF(it.image.size()).scaled(it.rect.size(), Qt::KeepAspectRatio);
                target = QRectF(it.rect.topLeft(), s);
            }
            p.drawImage(target, it.image);
            break;
        }
        case ReportItemKind::Custom:
            if (it.paint) {
                // Keeps pen, font or transform changes made by the hook away from the items after
                // it.
                p.save();
                it.paint(p, it.rect);
                p.restore();
            }
            break;
        }
    }
    p.restore();
}

QImage TReport::pageImage(int page, qreal scale) const
{
    const QSizeF s = pages_.at(page).size * scale;
    QImage img(qRound(s.width()), qRound(s.height()), QImage::Format_RGB32);
    // Stays at 96 dpi whatever the scale, because enlarging is left to the painter. The fill below
    // is needed since a new QImage has undefined contents.
    img.setDotsPerMeterX(3780);
    img.setDotsPerMeterY(3780);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing);
    paintPage(p, page, scale);
    return img;
}

namespace {

[[noreturn]] void falha(const QString& mensagem)
{
    throw std::runtime_error(mensagem.toStdString());
}

QPageSize pageSizeOf(QSizeF units)
{
    // Always returns the upright size, as callers set the orientation separately. A landscape page
    // of 1123 by 794 is thus recognised as A4, with a tolerance of 2 units for rounding.
    const QSizeF portrait(std::min(units.width(), units.height()), std::max(units.width(), units.height()));
    if (std::abs(portrait.width() - 794) < 2 && std::abs(portrait.height() - 1123) < 2)
        return QPageSize(QPageSize::A4);
    return QPageSize(portrait * 25.4 / 96.0, QPageSize::Millimeter);
}

} // namespace

void TReport::exportPdf(const QString& path) const
{
    if (pages_.empty())
        throw std::runtime_error("relatório sem páginas");
    // Written beside the target and renamed at the end, so a failure leaves an existing file whole.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        falha(QStringLiteral("Não foi possível gravar o arquivo ") + path + QStringLiteral(": ") + file.errorString());
    {
        // The inner scope ends the painter and the writer before commit(), so the PDF is fully
        // written when the file is renamed.
        QPdfWriter w(&file);
        w.setTitle(title.isEmpty() ? name : title);
        w.setCreator(QStringLiteral("KARVO"));
        w.setResolution(1200);
        const QSizeF first = pages_.front().size;
        w.setPageSize(pageSizeOf(first));
        w.setPageOrientation(first.width() > first.height() ? QPageLayout::Landscape : QPageLayout::Portrait);
        w.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter p;
        if (!p.begin(&w)) {
            file.cancelWriting();
            falha(QStringLiteral("Não foi possível gravar o arquivo ") + path);
        }
        for (int i = 0; i < pageCount(); ++i) {
            if (i > 0) {
                const QSizeF s = pages_[i].size;
                // Set before newPage(), because it applies to the page opened next.
                w.setPageOrientation(s.width() > s.height() ? QPageLayout::Landscape : QPageLayout::Portrait);
                w.newPage();
            }
            // One layout unit is 1/96 inch, so 1200 dpi gives a scale of 12.5.
            paintPage(p, i, w.resolution() / 96.0);
        }
        p.end();
    }
    if (!file.commit())
        falha(QStringLiteral("Não foi possível gravar o arquivo ") + path + QStringLiteral(": ") + file.errorString());
}

void TReport::print(QPrinter& printer, int from, int to) const
{
    if (pages_.empty())
        return;
    // The range counts from 1 and includes both ends, and zero or less leaves that end open. From
    // 2 to 3 prints indexes 1 and 2, and an end beyond the last page is cut back.
    const int first = from > 0 ? from - 1 : 0;
    const int last = to > 0 ? std::min(to, pageCount()) - 1 : pageCount() - 1;
    // Coordinates start at the paper's edge, since the layout already contains the margins.
    printer.setFullPage(true);
    printer.setPageSize(pageSizeOf(pages_.front().size));
    printer.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    if (printer.docName().isEmpty())
        printer.setDocName(title.isEmpty() ? name : title);
    QPainter p;
    if (!p.begin(&printer))
        throw std::runtime_error("Não foi possível iniciar a impressão.");
    for (int i = first; i <= last; ++i) {
        if (i > first)
            printer.newPage();
        paintPage(p, i, printer.resolution() / 96.0);
    }
    p.end();
}

} // namespace karvo
