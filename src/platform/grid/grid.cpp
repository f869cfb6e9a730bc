/*
 * Draws a master grid with optional detail rows and handles its keyboard, mouse and in-place
 * editor. The view holds columns, filters, selection and focus; Impl flattens its shown rows into
 * screen lines, and painting, hit testing and the rectangle methods take their positions from
 * those lines, the column geometry and the scroll bars. Heights must be measured before positions
 * are computed. Moves of the focus go through focusRow and focusCell, which first commit the open
 * editor and stop if it refuses the value, so a wrong entry keeps the focus on its cell. Handlers
 * and source edits run inside TGridView::guarded, whose false result means that the step failed.
 */
#include "platform/grid/grid.h"

#include "platform/grid/textos.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>

#include <stdexcept>

namespace karvo {

namespace {

// Sizes in pixels. kDetailIndent equals kIndicator plus kExpander (12 + 16 = 28), so unscrolled
// detail rows start exactly where the master columns do; change them together.
constexpr int kIndicator = 12;    // row indicator at the left edge
constexpr int kExpander = 16;     // [+] box of a master row with a detail level
constexpr int kDetailIndent = 28; // detail rows start here
constexpr int kFilterButton = 14;

const QColor kSelectedBrush(10, 36, 106);
const QColor kGridLine(208, 208, 208);
const QColor kHeaderBrush(236, 236, 236);
const QColor kFooterBrush(244, 244, 244);

// One visible column as laid out: x is in viewport coordinates with the scroll already taken off,
// and w is the final width after band sharing and automatic width. It goes stale when a width, the
// scroll position or the viewport changes, so it is computed anew for each use.
struct Geom {
    TGridColumn* c;
    int x;
    int w;
    GridFixed zone;
};

Qt::Alignment alignmentOf(const TGridView& v, const TGridColumn* c)
{
    // An alignment set on the column wins. Only the horizontal bits are returned; callers add the
    // vertical centring themselves.
    if (c->alignment & Qt::AlignHorizontal_Mask)
        return c->alignment & Qt::AlignHorizontal_Mask;
    // The field is looked up in the view passed in, so a detail column is judged by the detail's
    // own source. Numbers go right, everything else left.
    const int f = v.fieldOf(c);
    if (f >= 0 && IsNumericType(v.source()->fieldType(f)))
        return Qt::AlignRight;
    return Qt::AlignLeft;
}

// A footer text wider than its column spills over the footer-less columns to its right, so that a count
// under a narrow first column ("5 Pedidos") reads whole instead of being cut.
QRect footerBox(const QPainter& p, const std::vector<std::unique_ptr<TGridFooter>>& footers,
    const std::vector<Geom>& gs, const Geom& gm, const QRect& r, const QString& text)
{
    // The 8 extra pixels cover the 3-pixel margin that the callers leave on each side of the text.
    const int needed = p.fontMetrics().horizontalAdvance(text) + 8;
    QRect box = r;
    auto it = std::find_if(gs.begin(), gs.end(), [&](const Geom& g) { return g.c == gm.c; });
    // Starts at the column after gm, which must be in gs. The box stops at the zone's edge,
    // because the clip would cut it there anyway. A text needing 80 pixels in a 50-pixel column
    // takes in a free 40-pixel neighbour and gets 90.
    for (++it; box.width() < needed && it != gs.end() && it->zone == gm.zone; ++it) {
        const bool own = std::any_of(footers.begin(), footers.end(),
            [&](const auto& f) { return f->column == it->c || (!f->column && it->c == gs.front().c); });
        if (own)
            break;
        box.setRight(it->x + it->w - 1);
    }
    return box;
}

// Widths after bands with a width of their own shared it among their columns.
std::vector<int> columnWidths(const std::vector<TGridColumn*>& cols)
{
    std::vector<int> w(cols.size());
    for (std::size_t i = 0; i < cols.size(); ++i)
        w[i] = cols[i]->width();
    std::size_t i = 0;
    // Walks runs of neighbouring columns with the same band. A band split by other columns would
    // be shared out once for each run.
    while (i < cols.size()) {
        TGridBand* b = cols[i]->band();
        std::size_t j = i;
        int total = 0;
        while (j < cols.size() && cols[j]->band() == b)
            total += w[j++];
        // A band without a width of its own leaves its columns as they are; the test of total
        // avoids a division by zero.
        if (b && b->width() > 0 && total > 0) {
            int left = b->width();
            for (std::size_t k = i; k < j; ++k) {
                // Each column gets its proportion and the last one the rest, so rounding loses no
                // pixel: a band of 100 over three columns of 50 gives 33, 33 and 34. A minimum
                // width can still make the columns wider than the band.
                const int share = k + 1 == j ? left : w[k] * b->width() / total;
                w[k] = std::max(cols[k]->minWidth, share);
                left -= w[k];
            }
        }
        i = j;
    }
    return w;
}

QString textLines(const QString& s)
{
    QString t = s;
    // The pair must go first; otherwise its \r would be turned into a break of its own and each
    // line end would count twice.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

} // namespace

// Layout, painting and hit testing of one grid. It keeps a plain pointer to the grid that owns it,
// and reads the view through that pointer each time.
struct TGrid::Impl {
    // One row of the screen list, all of the same height. An expanded master row with two detail
    // rows and a footer makes five lines: Master, DetailHeader, two Detail, DetailFooter. The
    // detail field is -1 except on Detail lines.
    struct Line {
        enum Kind { Master, DetailHeader, Detail, DetailFooter } kind;
        int master;
        int detail;
    };
    std::vector<Line> lines;
    // The view's generation from which the lines were built; a different one makes them stale.
    int linesGeneration = -1;
    bool fixingBars = false;
    std::vector<int> masterLine; // source row -> line index, -1 when not shown
    int anchorRow = -1;          // start of a Shift range
    TGridColumn* resizing = nullptr;
    int resizeX = 0, resizeWidth = 0;

    // Heights in pixels, set again by measure. A height of 0 for the bands, the new-item row or
    // the footer means that this part is absent and takes no room.
    int fontH = 16;
    int bandRowH = 0;
    int colRowH = 22;
    int newRowH = 0;
    int footerH = 0;

    TGrid* g;
    explicit Impl(TGrid* grid)
        : g(grid)
    {
    }

    TGridView& v() const { return *g->view_; }
    int lead() const { return kIndicator + (v().detail() ? kExpander : 0); }
    int headerH() const { return bandRowH + colRowH; }
    int bodyTop() const { return headerH() + newRowH; }
    int bodyBottom() const { return g->viewport()->height() - footerH; }
    int rowH() const { return v().rowHeight; }

    // Depends only on the font and the view's settings, not on the lines, so it can run before
    // them. The band row appears only if some visible band has a caption.
    void measure()
    {
        fontH = g->fontMetrics().height();
        bool bands = false;
        for (const auto& b : v().bands())
            if (b->visible() && !b->caption.isEmpty())
                bands = true;
        bandRowH = bands ? fontH + 6 : 0;
        int captionLines = 1;
        for (const auto& c : v().columns())
            captionLines = std::max<int>(captionLines, textLines(c->caption()).count(QLatin1Char('\n')) + 1);
        // A header height set on the view wins. Otherwise the caption with most lines decides: two
        // lines in a 16-pixel font give 2 * 16 + 6 = 38.
        colRowH = v().headerHeight > 0 ? v().headerHeight : captionLines * fontH + 6;
        newRowH = v().showNewItemRow ? rowH() : 0;
        footerH = v().footers().empty() ? 0 : rowH() + 4;
    }

    void buildLines()
    {
        if (linesGeneration == v().generation())
            return;
        // Stored before the work: changing the scroll bars can come back here through
        // scrollContentsBy and cellRect, and that inner call must return at once.
        linesGeneration = v().generation();
        lines.clear();
        const int n = v().source() ? v().source()->rowCount() : 0;
        // Indexed by source row, so it is sized by the source's whole row count and not by the
        // shown rows. Rows filtered out keep -1, which ensureVisible and cellRect test.
        masterLine.assign(n, -1);
        lines.reserve(v().shownCount());
        for (int r : v().shownRows()) {
            masterLine[r] = static_cast<int>(lines.size());
            lines.push_back({Line::Master, r, -1});
            // Only a row for which the view returns a detail view gets detail lines; a detail with
            // no rows still shows its header.
            if (TGridView* dv = v().detailView(r)) {
                lines.push_back({Line::DetailHeader, r, -1});
                for (int dr : dv->shownRows())
                    lines.push_back({Line::Detail, r, dr});
                if (!dv->layout().footers().empty())
                    lines.push_back({Line::DetailFooter, r, -1});
            }
        }
        // Last, because the vertical range depends on the finished line count.
        updateScrollBars();
    }

    // Counts only lines that fit whole: a body of 278 pixels with rows of 20 gives 13. It is at
    // least 1, so the page keys still move in a very low grid.
    int visibleLines() const { return std::max(1, (bodyBottom() - bodyTop()) / rowH()); }

    int middleWidth(const std::vector<Geom>& gs) const
    {
        int w = 0;
        for (const auto& x : gs)
            if (x.zone == GridFixed::None)
                w += x.w;
        return w;
    }

    // Master columns in viewport coordinates; the middle zone is scrolled by `hs`.
    std::vector<Geom> masterGeoms() const
    {
        const auto cols = v().visibleColumns();
        auto widths = columnWidths(cols);
        const int vw = g->viewport()->width();
        auto zoneOf = [](TGridColumn* c) { return c->band() ? c->band()->fixed : GridFixed::None; };
        int leftW = 0, rightW = 0, midW = 0;
        for (std::size_t i = 0; i < cols.size(); ++i) {
            const GridFixed z = zoneOf(cols[i]);
            (z == GridFixed::Left ? leftW : z == GridFixed::Right ? rightW : midW) += widths[i];
        }
        // Automatic width spreads the room left by the lead and the fixed zones over the middle
        // columns in proportion to their widths. With 300 pixels free, widths of 100, 100 and 200
        // become 75, 75 and 150.
        if (v().autoWidth && midW > 0) {
            const int avail = std::max(0, vw - lead() - leftW - rightW);
            int left = avail;
            int lastMid = -1;
            for (std::size_t i = 0; i < cols.size(); ++i)
                if (zoneOf(cols[i]) == GridFixed::None)
                    lastMid = static_cast<int>(i);
            for (std::size_t i = 0; i < cols.size(); ++i) {
                if (zoneOf(cols[i]) != GridFixed::None)
                    continue;
                // The last middle column takes what remains, including rounding losses. Minimum
                // widths still apply, so the sum can exceed the room, and computeRanges then gives
                // the horizontal bar a range.
                const int w = static_cast<int>(i) == lastMid ? left : widths[i] * avail / midW;
                widths[i] = std::max(cols[i]->minWidth, w);
                left -= widths[i];
            }
        }
        std::vector<Geom> out;
        out.reserve(cols.size());
        const int hs = g->horizontalScrollBar()->value();
        // Only the middle zone subtracts the scroll position, which is why fixed bands stay put.
        int xl = lead(), xm = lead() + leftW - hs;
        // In a viewport too narrow for both fixed zones, the right one starts where the left one
        // ends instead of covering it.
        int xr = std::max(vw - rightW, lead() + leftW);
        for (std::size_t i = 0; i < cols.size(); ++i) {
            const GridFixed z = zoneOf(cols[i]);
            // A reference, so that each zone advances its own position while the columns are
            // visited in view order.
            int& x = z == GridFixed::Left ? xl : z == GridFixed::Right ? xr : xm;
            out.push_back({cols[i], x, widths[i], z});
            x += widths[i];
        }
        return out;
    }

    std::vector<Geom> detailGeoms() const
    {
        std::vector<Geom> out;
        if (!v().detail())
            return out;
        const auto cols = v().detail()->visibleColumns();
        const auto widths = columnWidths(cols);
        // Detail columns have no fixed zone: they all scroll with the master's horizontal bar,
        // whatever their bands say.
        int x = kDetailIndent - g->horizontalScrollBar()->value();
        for (std::size_t i = 0; i < cols.size(); ++i) {
            out.push_back({cols[i], x, widths[i], GridFixed::None});
            x += widths[i];
        }
        return out;
    }

    // The clip of a column's zone: the scrolled middle never paints over the fixed bands.
    QRect zoneClip(const std::vector<Geom>& gs, GridFixed z) const
    {
        // Without fixed columns the middle runs from the lead to the viewport's right edge. The
        // left clip starts at 0 and so also takes in the indicator.
        int leftEnd = lead(), rightStart = g->viewport()->width();
        for (const auto& x : gs) {
            if (x.zone == GridFixed::Left)
                leftEnd = std::max(leftEnd, x.x + x.w);
            if (x.zone == GridFixed::Right)
                rightStart = std::min(rightStart, x.x);
        }
        const int h = g->viewport()->height();
        if (z == GridFixed::Left)
            return QRect(0, 0, leftEnd, h);
        if (z == GridFixed::Right)
            return QRect(rightStart, 0, g->viewport()->width() - rightStart, h);
        return QRect(leftEnd, 0, std::max(0, rightStart - leftEnd), h);
    }

    // The ranges, then the bars shown exactly when their range needs them. Left to the scroll area, the bars
    // appear or go only through a queued event, so a grid measured or painted straight after a resize still
    // had the bars (and the column widths) of its earlier size. A bar shown or hidden resizes the viewport,
    // which can change the other bar's range: a few rounds settle it.
    void updateScrollBars()
    {
        computeRanges();
        if (fixingBars)
            return;
        // Changing a policy resizes the viewport and can lead back here; the flag lets such an
        // inner call refresh the ranges but not start rounds of its own.
        fixingBars = true;
        for (int round = 0; round < 3; ++round) {
            const bool v = g->verticalScrollBar()->maximum() > 0;
            // In the last round a vertical bar forces the horizontal one on as well. This ends the
            // case where each bar's presence keeps changing the need for the other.
            const bool h = g->horizontalScrollBar()->maximum() > 0 || (round == 2 && v);
            const auto want = [](bool on) { return on ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff; };
            if (g->verticalScrollBarPolicy() == want(v) && g->horizontalScrollBarPolicy() == want(h))
                break;
            g->setVerticalScrollBarPolicy(want(v));
            g->setHorizontalScrollBarPolicy(want(h));
            computeRanges();
        }
        fixingBars = false;
    }

    void computeRanges()
    {
        // Heights first: the number of visible lines, and with it the vertical range, is taken
        // from them.
        measure();
        const int n = static_cast<int>(lines.size());
        g->verticalScrollBar()->setRange(0, std::max(0, n - visibleLines()));
        g->verticalScrollBar()->setPageStep(visibleLines());
        const auto gs = masterGeoms();
        int fixedW = lead();
        for (const auto& x : gs)
            if (x.zone != GridFixed::None)
                fixedW += x.w;
        int content = middleWidth(gs);
        if (v().detail()) {
            int dw = kDetailIndent;
            for (const auto& x : detailGeoms())
                dw += x.w;
            // A detail wider than the master also extends the horizontal range. The fixed width is
            // taken off because detail lines run under the whole viewport: 500 pixels of detail in
            // a viewport of 400 with 100 fixed give 400 - 300 = 100 to scroll.
            content = std::max(content, dw - fixedW);
        }
        const int avail = std::max(0, g->viewport()->width() - fixedW);
        g->horizontalScrollBar()->setRange(0, std::max(0, content - avail));
        g->horizontalScrollBar()->setPageStep(std::max(1, avail));
    }

    int lineTop(int line) const { return bodyTop() + (line - g->verticalScrollBar()->value()) * rowH(); }

    // The inverse of lineTop. It gives -1 outside the body and also in the empty space below the
    // last line.
    int lineAt(int y) const
    {
        if (y < bodyTop() || y >= bodyBottom())
            return -1;
        const int l = g->verticalScrollBar()->value() + (y - bodyTop()) / rowH();
        return l < static_cast<int>(lines.size()) ? l : -1;
    }

    // ---- painting ----

    void paintHeaderCell(QPainter& p, const QRect& r, const TGridColumn* c)
    {
        p.fillRect(r, kHeaderBrush);
        p.setPen(kGridLine);
        p.drawRect(r.adjusted(0, 0, -1, -1));
        p.setPen(Qt::black);
        // Filters work on texts of the master view, so check and button columns, columns without a
        // field and columns of the detail get no filter button.
        const bool filterable
            = v().columnFilters && !c->field.isEmpty() && c->editor == GridEditor::Text && c->view() == &v();
        QRect tr = r.adjusted(3, 0, filterable ? -kFilterButton : -3, 0);
        p.drawText(tr, (c->headerAlignment & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter | Qt::TextWordWrap,
            textLines(c->caption()));
        if (c->sorted()) {
            // The sort arrow moves left of the filter button when there is one, so that the two
            // never overlap.
            const int cx = r.right() - (filterable ? kFilterButton + 6 : 6);
            const int cy = r.center().y();
            QPolygon tri;
            if (c->sortOrder() == Qt::AscendingOrder)
                tri << QPoint(cx - 3, cy + 2) << QPoint(cx + 3, cy + 2) << QPoint(cx, cy - 2);
            else
                tri << QPoint(cx - 3, cy - 2) << QPoint(cx + 3, cy - 2) << QPoint(cx, cy + 2);
            p.setBrush(Qt::gray);
            p.drawPolygon(tri);
            p.setBrush(Qt::NoBrush);
        }
        if (filterable) {
            const QRect fb(r.right() - kFilterButton + 1, r.top() + 1, kFilterButton - 2, r.height() - 2);
            // A filter in force turns the button blue; otherwise it is grey.
            const bool on = v().filtered(c);
            p.setBrush(on ? QColor(30, 90, 200) : QColor(160, 160, 160));
            p.setPen(Qt::NoPen);
            const int cx = fb.center().x(), cy = fb.center().y();
            p.drawPolygon(QPolygon() << QPoint(cx - 3, cy - 2) << QPoint(cx + 3, cy - 2) << QPoint(cx, cy + 2));
            p.setBrush(Qt::NoBrush);
        }
    }

    void paintCell(
        QPainter& p, const TGridView& view, int row, const Geom& gm, const QRect& r, bool selected, bool focusedCell)
    {
        // The view supplies the row's data, its layout the drawing handler; for a detail row these
        // can be different objects.
        const TGridView& lay = view.layout();
        // Filled with the defaults before the handler runs. Brush, text, text colour and font are
        // read back from this cell afterwards, which is how a handler changes the look. Check and
        // button cells pass an empty text.
        TGridDrawCell cell{&view, view.source(), row, gm.c, selected, focusedCell,
            gm.c->editor == GridEditor::Text ? view.displayText(row, gm.c) : QString(),
            selected ? QColor(Qt::white) : QColor(Qt::black), selected ? kSelectedBrush : QColor(Qt::white), g->font()};
        if (lay.onCustomDrawCell)
            TGridView::guarded([&] { lay.onCustomDrawCell(cell); });
        p.fillRect(r, cell.brush);
        p.setPen(kGridLine);
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
        switch (gm.c->editor) {
        case GridEditor::Text:
            p.setPen(cell.textColor);
            // Set only when it differs, and put back afterwards, so that one cell's font does not
            // leak into the next.
            if (cell.font != g->font())
                p.setFont(cell.font);
            p.drawText(r.adjusted(3, 0, -3, 0), alignmentOf(view, gm.c) | Qt::AlignVCenter, cell.text);
            if (cell.font != g->font())
                p.setFont(g->font());
            break;
        case GridEditor::Check: {
            QStyleOptionButton o;
            o.initFrom(g);
            const int s = std::min(r.height() - 4, 13);
            o.rect = QRect(r.center().x() - s / 2, r.center().y() - s / 2, s, s);
            o.state = QStyle::State_Enabled | (view.checked(row, gm.c) ? QStyle::State_On : QStyle::State_Off);
            g->style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &o, &p, g);
            break;
        }
        case GridEditor::Button: {
            QStyleOptionButton o;
            o.initFrom(g);
            o.rect = r.adjusted(1, 1, -1, -1);
            o.text = gm.c->buttonCaption;
            o.state = QStyle::State_Enabled | QStyle::State_Raised;
            g->style()->drawControl(QStyle::CE_PushButton, &o, &p, g);
            break;
        }
        }
        if (focusedCell) {
            QPen pen(selected ? Qt::white : Qt::black);
            pen.setStyle(Qt::DotLine);
            p.setPen(pen);
            p.drawRect(r.adjusted(1, 1, -2, -2));
        }
    }

    void paint(QPainter& p)
    {
        // Measured on every paint, because a change of font or of a view setting need not change
        // the generation that buildLines checks.
        measure();
        buildLines();
        const QRect vr = g->viewport()->rect();
        p.fillRect(vr, Qt::white);
        const auto gs = masterGeoms();
        const auto ds = detailGeoms();
        const int first = g->verticalScrollBar()->value();
        // One line more than fits whole, so that a line cut off at the bottom is painted too.
        const int last = std::min<int>(static_cast<int>(lines.size()), first + visibleLines() + 1);
        const TGridView& mv = v();
        // The open editor counts as focus of the grid, since it is a child that holds the keyboard
        // in the grid's place.
        const bool hasFocus = g->hasFocus() || (g->editor_ && g->editor_->hasFocus());

        // One pass for each zone with its own clip, the scrolled middle first and the fixed zones
        // after it.
        for (GridFixed zone : {GridFixed::None, GridFixed::Left, GridFixed::Right}) {
            const QRect clip = zoneClip(gs, zone);
            p.save();
            p.setClipRect(clip.intersected(QRect(0, bodyTop(), vr.width(), bodyBottom() - bodyTop())));
            for (int l = first; l < last; ++l) {
                const Line& ln = lines[l];
                const int y = lineTop(l);
                if (ln.kind == Line::Master) {
                    const bool sel = mv.isSelected(ln.master);
                    // While a detail row has the focus, the master row shows no focused cell.
                    const bool focusedRow = ln.master == mv.focusedRow() && g->detailRow_ < 0;
                    for (const auto& gm : gs) {
                        if (gm.zone != zone)
                            continue;
                        const QRect r(gm.x, y, gm.w, rowH());
                        // Columns scrolled out of the clip are skipped, which spares reading their
                        // values and running their drawing handler.
                        if (r.right() < clip.left() || r.left() > clip.right())
                            continue;
                        paintCell(p, mv, ln.master, gm, r, sel, focusedRow && hasFocus && gm.c == mv.focusedColumn());
                    }
                }
            }
            p.restore();
        }
        // Detail lines span the whole width, under no fixed band.
        p.save();
        p.setClipRect(QRect(lead(), bodyTop(), vr.width() - lead(), bodyBottom() - bodyTop()));
        for (int l = first; l < last; ++l)
            if (lines[l].kind != Line::Master)
                paintDetailLine(p, lines[l], lineTop(l), ds);
        p.restore();

        // Indicator and expander column.
        p.save();
        p.setClipRect(QRect(0, bodyTop(), lead(), bodyBottom() - bodyTop()));
        for (int l = first; l < last; ++l) {
            const Line& ln = lines[l];
            const int y = lineTop(l);
            const QRect r(0, y, lead(), rowH());
            p.fillRect(r, kHeaderBrush);
            p.setPen(kGridLine);
            p.drawLine(r.bottomLeft(), r.bottomRight());
            if (ln.kind != Line::Master)
                continue;
            // The arrow marks the focused row even when the keyboard focus is outside the grid.
            if (ln.master == mv.focusedRow()) {
                p.setBrush(Qt::black);
                p.setPen(Qt::NoPen);
                const int cy = y + rowH() / 2;
                p.drawPolygon(QPolygon() << QPoint(3, cy - 4) << QPoint(8, cy) << QPoint(3, cy + 4));
                p.setBrush(Qt::NoBrush);
            }
            if (mv.detail()) {
                const QRect e = expanderBox(y);
                p.setPen(Qt::gray);
                p.drawRect(e);
                p.setPen(Qt::black);
                p.drawLine(e.left() + 2, e.center().y(), e.right() - 2, e.center().y());
                // The horizontal stroke is already there; the vertical one turns the minus of an
                // open row into the plus of a closed one.
                if (!mv.expanded(ln.master))
                    p.drawLine(e.center().x(), e.top() + 2, e.center().x(), e.bottom() - 2);
            }
        }
        p.restore();

        paintHeader(p, gs);
        if (newRowH > 0) {
            const QRect r(0, headerH(), vr.width(), newRowH);
            p.fillRect(r, QColor(250, 250, 230));
            p.setPen(Qt::darkGray);
            p.drawText(
                r.adjusted(lead() + 4, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, TextoDaGrade(GradeNovoRegistro));
            p.setPen(kGridLine);
            p.drawLine(r.bottomLeft(), r.bottomRight());
        }
        if (footerH > 0)
            paintFooter(p, gs);
    }

    // drawRect outlines one pixel more than the rectangle's size, hence the 11 in the centring of
    // a box of 10. In a row of 20 the box starts 4 pixels down.
    QRect expanderBox(int y) const { return QRect(kIndicator + 2, y + (rowH() - 11) / 2, 10, 10); }

    void paintDetailLine(QPainter& p, const Line& ln, int y, const std::vector<Geom>& ds)
    {
        // The view is fetched again from the master row, because a line stores only row numbers.
        TGridView* dv = v().detailView(ln.master);
        if (!dv)
            return;
        const QRect full(lead(), y, g->viewport()->width() - lead(), rowH());
        p.fillRect(full, QColor(248, 248, 252));
        switch (ln.kind) {
        case Line::DetailHeader:
            for (const auto& gm : ds)
                paintHeaderCell(p, QRect(gm.x, y, gm.w, rowH()), gm.c);
            break;
        case Line::Detail: {
            // Detail rows have no selection of their own: the one highlighted is the focused
            // detail row of the focused master row.
            const bool sel = ln.master == v().focusedRow() && ln.detail == g->detailRow_;
            for (const auto& gm : ds)
                paintCell(p, *dv, ln.detail, gm, QRect(gm.x, y, gm.w, rowH()), sel, false);
            break;
        }
        case Line::DetailFooter:
            // All cells are filled before any text is drawn; otherwise the next cell's background
            // would cover a text that spills to the right.
            for (const auto& gm : ds)
                p.fillRect(QRect(gm.x, y, gm.w, rowH()), kFooterBrush);
            for (const auto& gm : ds) {
                const QRect r(gm.x, y, gm.w, rowH());
                for (const auto& f : dv->layout().footers())
                    if (f->column == gm.c || (!f->column && gm.c == ds.front().c)) {
                        const QString text = dv->footerText(f.get());
                        const QRect box = footerBox(p, dv->layout().footers(), ds, gm, r, text);
                        p.setPen(Qt::black);
                        p.drawText(box.adjusted(3, 0, -3, 0),
                            (box.width() > r.width() ? Qt::AlignLeft : alignmentOf(*dv, gm.c)) | Qt::AlignVCenter,
                            text);
                    }
            }
            break;
        case Line::Master:
            break;
        }
    }

    void paintHeader(QPainter& p, const std::vector<Geom>& gs)
    {
        const QRect vr = g->viewport()->rect();
        p.fillRect(QRect(0, 0, vr.width(), headerH()), kHeaderBrush);
        for (GridFixed zone : {GridFixed::None, GridFixed::Left, GridFixed::Right}) {
            p.save();
            p.setClipRect(zoneClip(gs, zone).intersected(QRect(0, 0, vr.width(), headerH())));
            if (bandRowH > 0) {
                std::size_t i = 0;
                while (i < gs.size()) {
                    // Neighbouring columns with the same band share one box, from the left edge of
                    // the first to the right edge of the last. Neighbours without a band are
                    // grouped too and get a box with no caption.
                    std::size_t j = i;
                    while (j < gs.size() && gs[j].c->band() == gs[i].c->band())
                        ++j;
                    if (gs[i].zone == zone) {
                        const QRect r(gs[i].x, 0, gs[j - 1].x + gs[j - 1].w - gs[i].x, bandRowH);
                        p.setPen(kGridLine);
                        p.drawRect(r.adjusted(0, 0, -1, -1));
                        p.setPen(Qt::black);
                        if (gs[i].c->band())
                            p.drawText(r, Qt::AlignCenter, gs[i].c->band()->caption);
                    }
                    i = j;
                }
            }
            for (const auto& gm : gs)
                if (gm.zone == zone)
                    paintHeaderCell(p, QRect(gm.x, bandRowH, gm.w, colRowH), gm.c);
            p.restore();
        }
    }

    void paintFooter(QPainter& p, const std::vector<Geom>& gs)
    {
        const QRect vr = g->viewport()->rect();
        const QRect band(0, vr.height() - footerH, vr.width(), footerH);
        p.fillRect(band, kFooterBrush);
        p.setPen(kGridLine);
        p.drawLine(band.topLeft(), band.topRight());
        for (GridFixed zone : {GridFixed::None, GridFixed::Left, GridFixed::Right}) {
            p.save();
            p.setClipRect(zoneClip(gs, zone).intersected(band));
            for (const auto& gm : gs) {
                if (gm.zone != zone)
                    continue;
                const QRect r(gm.x, band.top() + 2, gm.w, footerH - 4);
                QStringList texts;
                // A footer without a column belongs to the first column. Several footers under one
                // column are joined with spaces into one text.
                for (const auto& f : v().footers())
                    if (f->column == gm.c || (!f->column && gm.c == gs.front().c))
                        texts << v().footerText(f.get());
                if (texts.isEmpty())
                    continue;
                const QString text = texts.join(QLatin1Char(' '));
                // A spilled text is drawn from the left, so that it starts under its own column
                // even when that column is aligned right.
                const QRect box = footerBox(p, v().footers(), gs, gm, r, text);
                p.setPen(kGridLine);
                p.drawRect(box.adjusted(1, 0, -2, -1));
                p.setPen(Qt::black);
                p.drawText(box.adjusted(3, 0, -3, 0),
                    (box.width() > r.width() ? Qt::AlignLeft : alignmentOf(v(), gm.c)) | Qt::AlignVCenter, text);
            }
            p.restore();
        }
    }

    // ---- hit testing ----

    struct Hit {
        enum Area { None, Header, FilterButton, NewRow, Cell, Expander, DetailCell, Footer } area = None;
        TGridColumn* column = nullptr;
        int line = -1;
    };

    Hit hitTest(const QPoint& pt)
    {
        // The lines must match the view before a y position is turned into a row.
        buildLines();
        Hit h;
        const auto gs = masterGeoms();
        auto columnAt = [&](const std::vector<Geom>& list, int x) -> TGridColumn* {
            // Fixed zones lie over the middle one: test them first.
            for (GridFixed z : {GridFixed::Left, GridFixed::Right, GridFixed::None})
                for (const auto& gm : list)
                    if (gm.zone == z && x >= gm.x && x < gm.x + gm.w && zoneClip(list, z).contains(x, 1))
                        return gm.c;
            return nullptr;
        };
        if (pt.y() < headerH()) {
            // The band captions react to nothing, so they count as no area.
            if (pt.y() < bandRowH)
                return h;
            h.column = columnAt(gs, pt.x());
            if (h.column) {
                h.area = Hit::Header;
                // The button lies inside the header cell, so it is tested last and replaces the
                // header as the area.
                if (filterRect(h.column).contains(pt))
                    h.area = Hit::FilterButton;
            }
            return h;
        }
        if (pt.y() < bodyTop()) {
            h.area = Hit::NewRow;
            return h;
        }
        if (pt.y() >= bodyBottom()) {
            h.area = Hit::Footer;
            h.column = columnAt(gs, pt.x());
            return h;
        }
        h.line = lineAt(pt.y());
        if (h.line < 0)
            return h;
        const Line& ln = lines[h.line];
        if (ln.kind == Line::Master) {
            if (pt.x() < lead()) {
                // Only the part of the lead right of the indicator opens or closes a detail, over
                // the full height of the row and not just the drawn box.
                if (v().detail() && pt.x() >= kIndicator)
                    h.area = Hit::Expander;
                return h;
            }
            h.column = columnAt(gs, pt.x());
            h.area = h.column ? Hit::Cell : Hit::None;
        } else if (ln.kind == Line::Detail) {
            // A point right of the last detail column still counts as the detail row, with no
            // column.
            for (const auto& gm : detailGeoms())
                if (pt.x() >= gm.x && pt.x() < gm.x + gm.w)
                    h.column = gm.c;
            h.area = Hit::DetailCell;
        }
        return h;
    }

    // Returns an empty rectangle for a column that is not visible. The heights must have been
    // measured; the public methods do that before they call it.
    QRect headerCell(const TGridColumn* c) const
    {
        for (const auto& gm : masterGeoms())
            if (gm.c == c)
                return QRect(gm.x, bandRowH, gm.w, colRowH);
        return {};
    }

    // An empty rectangle when the column has no filter. It contains no point, so hitTest can use
    // it without a further check.
    QRect filterRect(const TGridColumn* c) const
    {
        if (!v().columnFilters || c->field.isEmpty() || c->editor != GridEditor::Text)
            return {};
        const QRect r = headerCell(c);
        return r.isNull() ? r : QRect(r.right() - kFilterButton + 1, r.top(), kFilterButton, r.height());
    }
};

// ---- TGrid ----

TGrid::TGrid(QWidget* parent, const QString& name)
    : QAbstractScrollArea(parent)
    , TControl(this, name)
    , view_(std::make_unique<TGridView>(name))
    , d_(std::make_unique<Impl>(this))
{
    setFocusPolicy(Qt::StrongFocus);
    // Every paint fills the whole viewport, so Qt need not clear it first; this avoids flicker.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    // The lines are rebuilt only if the set of rows changed. Every change repaints, also one of
    // focus or selection alone.
    view_->onChanged = [this] {
        if (d_->linesGeneration != view_->generation())
            d_->buildLines();
        viewport()->update();
    };
    // A child of the viewport, so that the cell rectangles can be used as its geometry without
    // conversion. One editor serves all cells.
    editor_ = new QLineEdit(viewport());
    editor_->setObjectName(name + QStringLiteral("_Editor"));
    editor_->hide();
    editor_->installEventFilter(this);
    errorLabel_ = new QLabel(viewport());
    errorLabel_->setObjectName(name + QStringLiteral("_Erro"));
    errorLabel_->setStyleSheet(QStringLiteral("background:#fff3c4;color:#a00000;border:1px solid #a00000;"));
    errorLabel_->setWordWrap(true);
    errorLabel_->hide();
}

TGrid::~TGrid()
{
    // The callback holds this, so it is cut before the members it uses are destroyed.
    view_->onChanged = {};
    // The editor goes first, so that losing its focus does not post into a grid half destroyed.
    editor_->removeEventFilter(this);
    delete editor_;
    editor_ = nullptr;
}

TGridView* TGrid::addDetail(const QString& name, std::function<std::unique_ptr<GridSource>(int masterRow)> load)
{
    // The grid owns the detail's layout and the view gets a plain pointer to it. The loader builds
    // the source of one master row's details from that row's number.
    detail_ = std::make_unique<TGridView>(name);
    view_->setDetail(detail_.get(), std::move(load));
    return detail_.get();
}

int TGrid::visibleLineCount() const
{
    // The height can be asked for before the first paint, so the sizes are measured here.
    d_->measure();
    return d_->visibleLines();
}

void TGrid::paintEvent(QPaintEvent*)
{
    QPainter p(viewport());
    d_->paint(p);
}

void TGrid::resizeEvent(QResizeEvent* e)
{
    // The viewport's size, set from inside the scroll area's layout of its bars: the ranges follow it.
    QAbstractScrollArea::resizeEvent(e);
    d_->computeRanges();
}

bool TGrid::event(QEvent* e)
{
    // The scroll area handles the event first, because the ranges depend on the viewport size that
    // its layout produces.
    const bool tratado = QAbstractScrollArea::event(e);
    // The grid's own resize, once the scroll area has laid its bars out: the bars are settled to the ranges.
    // A grid sized while hidden had its bars chosen but not laid out: that is done when it is shown.
    if (e->type() == QEvent::Show)
        setVerticalScrollBarPolicy(verticalScrollBarPolicy());
    if (e->type() == QEvent::Resize || e->type() == QEvent::Show)
        d_->updateScrollBars();
    return tratado;
}

void TGrid::scrollContentsBy(int, int)
{
    // The editor follows its cell. cellRect brings the row back into view, so a vertical scroll
    // cannot carry the edited row away while the editor is open.
    if (editing())
        editor_->setGeometry(cellRect(view_->focusedRow(), view_->focusedColumn()));
    viewport()->update();
}

void TGrid::ensureVisible(int row)
{
    d_->buildLines();
    // Rows out of range or hidden by a filter have no line, and the view stays where it is.
    if (row < 0 || row >= static_cast<int>(d_->masterLine.size()) || d_->masterLine[row] < 0)
        return;
    const int line = d_->masterLine[row];
    auto* sb = verticalScrollBar();
    if (line < sb->value())
        sb->setValue(line);
    else if (line >= sb->value() + d_->visibleLines())
        sb->setValue(line - d_->visibleLines() + 1);
}

QRect TGrid::cellRect(int row, const TGridColumn* c)
{
    // May scroll, so it must come before the position is computed. An empty result means that the
    // row or the column is not shown.
    ensureVisible(row);
    if (row < 0 || row >= static_cast<int>(d_->masterLine.size()) || d_->masterLine[row] < 0)
        return {};
    const int y = d_->lineTop(d_->masterLine[row]);
    for (const auto& gm : d_->masterGeoms())
        if (gm.c == c)
            return QRect(gm.x, y, gm.w, d_->rowH());
    return {};
}

QRect TGrid::detailCellRect(int masterRow, int detailRow, const TGridColumn* c)
{
    d_->buildLines();
    for (std::size_t l = 0; l < d_->lines.size(); ++l) {
        const auto& ln = d_->lines[l];
        if (ln.kind == Impl::Line::Detail && ln.master == masterRow && ln.detail == detailRow) {
            auto* sb = verticalScrollBar();
            const int line = static_cast<int>(l);
            // Unlike ensureVisible, a detail line out of view is brought to the top.
            if (line < sb->value() || line >= sb->value() + d_->visibleLines())
                sb->setValue(line);
            for (const auto& gm : d_->detailGeoms())
                if (gm.c == c)
                    return QRect(gm.x, d_->lineTop(line), gm.w, d_->rowH());
        }
    }
    return {};
}

QRect TGrid::headerRect(const TGridColumn* c) const
{
    d_->measure();
    return d_->headerCell(c);
}

QRect TGrid::filterButtonRect(const TGridColumn* c) const
{
    d_->measure();
    return d_->filterRect(c);
}

QRect TGrid::expanderRect(int row)
{
    ensureVisible(row);
    if (row < 0 || row >= static_cast<int>(d_->masterLine.size()) || d_->masterLine[row] < 0)
        return {};
    return d_->expanderBox(d_->lineTop(d_->masterLine[row]));
}

QRect TGrid::newItemRowRect() const
{
    d_->measure();
    return d_->newRowH ? QRect(0, d_->headerH(), viewport()->width(), d_->newRowH) : QRect();
}

// ---- editing ----

bool TGrid::editing() const
{
    // An open editor is simply a visible one, with no flag to keep in step. The null test covers
    // the destructor, which deletes the editor before the rest.
    return editor_ && editor_->isVisible();
}

void TGrid::showEditor(const QString& initialText, bool replace)
{
    TGridColumn* c = view_->focusedColumn();
    const int row = view_->focusedRow();
    // The editor opens only for a writable text column bound to a field, on a focused row of a
    // source that can be edited. Otherwise the call does nothing, so callers check editing() when
    // they need to know.
    if (!c || row < 0 || !view_->editable || c->readOnly() || c->editor != GridEditor::Text || !view_->source()
        || !view_->source()->canEdit() || view_->fieldOf(c) < 0)
        return;
    const QRect r = cellRect(row, c);
    if (r.isNull())
        return;
    QString text;
    const QVariant v = view_->value(row, c);
    const int f = view_->fieldOf(c);
    // With two decimals 1234.5 is offered as 1234,50; with a negative count of decimals it keeps
    // up to 15 significant digits and becomes 1234,5.
    if (v.isValid() && !v.isNull() && IsNumericType(view_->source()->fieldType(f))) {
        // Edit the plain number with a decimal comma, not its display format.
        text = c->decimals >= 0 ? QString::number(v.toDouble(), 'f', c->decimals)
                                : QString::number(v.toDouble(), 'g', 15);
        text.replace(QLatin1Char('.'), QLatin1Char(','));
    } else {
        text = view_->source()->displayText(row, f);
    }
    editor_->setAlignment(alignmentOf(*view_, c));
    editor_->setGeometry(r);
    // When typing opens the editor, the typed character replaces the old value and is left
    // unselected, so that the next one is added after it. Otherwise the old text is selected as a
    // whole.
    editor_->setText(replace ? initialText : text);
    editor_->show();
    editor_->setFocus();
    if (!replace)
        editor_->selectAll();
    errorText_.clear();
    errorLabel_->hide();
}

// Drops the typed text only. An edit already begun in the source stays open until the source is
// cancelled.
void TGrid::cancelEditor()
{
    if (!editing())
        return;
    editor_->hide();
    errorLabel_->hide();
    errorText_.clear();
    setFocus();
}

// Writes the editor's text to the focused cell. It returns true when no editor is left open, also
// if none was open before; false means that the value was refused and the editor stays, with a
// message below it. Callers must then leave the focus where it is.
bool TGrid::postEditor()
{
    if (!editing())
        return true;
    TGridColumn* c = view_->focusedColumn();
    const int row = view_->focusedRow();
    GridSource* src = view_->source();
    const int f = view_->fieldOf(c);
    // Shows the reason under the editor and returns the false that postEditor passes on. The label
    // is at least 260 pixels wide, so that a message under a narrow column stays readable, and its
    // height follows the wrapped text.
    auto refuse = [&](const QString& text) {
        errorText_ = text;
        errorLabel_->setText(text);
        const QRect r = editor_->geometry();
        errorLabel_->setGeometry(r.left(), r.bottom() + 1, std::max(r.width(), 260),
            errorLabel_->heightForWidth(std::max(r.width(), 260)) + 4);
        errorLabel_->show();
        errorLabel_->raise();
        editor_->setFocus();
        return false;
    };

    // Validation comes before conversion and works on the text as typed; what the handler leaves
    // in display is what gets converted.
    QVariant display = editor_->text();
    QString error;
    bool refused = false;
    if (c->onValidate && !TGridView::guarded([&] { c->onValidate(display, error, refused); }))
        return refuse(TextoDaGrade(GradeValorInvalido));
    if (refused)
        return refuse(error.isEmpty() ? TextoDaGrade(GradeValorInvalido) : error);

    // The typed text becomes the field's type; an empty text is null.
    QVariant value;
    const QString text = display.toString().trimmed();
    const QMetaType::Type t = src->fieldType(f);
    // In a text field an empty entry stays an empty string. The trimmed text serves only the tests
    // and the conversions; a string is stored with its spaces.
    if (text.isEmpty() && t != QMetaType::QString) {
        value = QVariant();
    } else if (IsNumericType(t)) {
        QString n = text;
        // A comma marks the decimals, and points are then thousands: 1.234,56 is read as 1234.56.
        // Without a comma the point is the decimal sign, so 1.5 stays one and a half.
        if (n.contains(QLatin1Char(',')))
            n.remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.'));
        bool ok = false;
        const double d = n.toDouble(&ok);
        if (!ok)
            return refuse(TextoDaGrade(GradeValorInvalido));
        value = d;
    } else if (t == QMetaType::QDate || t == QMetaType::QDateTime) {
        // Only day, month and four-digit year are accepted, and an impossible day such as 31/02 is
        // refused. A date and time field gets midnight.
        const QDate d = QDate::fromString(text, QStringLiteral("dd/MM/yyyy"));
        if (!d.isValid())
            return refuse(TextoDaGrade(GradeDataInvalida));
        value = t == QMetaType::QDate ? QVariant(d) : QVariant(QDateTime(d, QTime(0, 0)));
    } else {
        value = display.toString();
    }
    // The editor is hidden only after the source has taken the value, so that a failure here
    // leaves the text in place to be corrected.
    if (!TGridView::guarded([&] { src->setValue(row, f, value); }))
        return refuse(TextoDaGrade(GradeValorNaoAceito));
    editor_->hide();
    errorLabel_->hide();
    errorText_.clear();
    // The value is already stored at this point; a failure in this handler or in the immediate
    // post does not bring the editor back.
    if (view_->onEditValueChanged)
        TGridView::guarded([&] { view_->onEditValueChanged(row, c); });
    if (c->immediatePost)
        TGridView::guarded([&] { src->post(); });
    setFocus();
    viewport()->update();
    return true;
}

// Moves the focus to another row in a fixed order: commit the editor, post the row being left,
// then move. The first step that fails stops the move and returns false.
bool TGrid::focusRow(int row)
{
    // Staying on the same row commits the editor but does not post the source, so several cells of
    // a row can be edited before it is saved.
    if (row == view_->focusedRow())
        return postEditor();
    if (!postEditor())
        return false;
    GridSource* src = view_->source();
    if (src && src->editing() && !TGridView::guarded([&] { src->post(); }))
        return false; // the row stays in edit and keeps the focus
    if (!TGridView::guarded([&] { view_->setFocusedRow(row); }))
        return false;
    // A detail row belongs to the master row just left, so its focus is given up.
    detailRow_ = -1;
    ensureVisible(row);
    viewport()->update();
    return true;
}

bool TGrid::focusCell(int row, TGridColumn* c)
{
    // The row step also commits the editor. That must happen before the column changes, because
    // postEditor takes its cell from the focused row and column.
    if (!focusRow(row))
        return false;
    if (c != view_->focusedColumn()) {
        if (!postEditor())
            return false;
        view_->setFocusedColumn(c);
    }
    return true;
}

// ---- input ----

void TGrid::focusOutEvent(QFocusEvent* e)
{
    QAbstractScrollArea::focusOutEvent(e);
    // Repaints to remove the dotted frame, which is drawn only while the grid has the focus.
    viewport()->update();
}

bool TGrid::eventFilter(QObject* o, QEvent* e)
{
    if (o == editor_ && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        switch (k->key()) {
        case Qt::Key_Escape:
            cancelEditor();
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Up:
        case Qt::Key_Down:
            // These keys end the edit. If the value is refused the key is swallowed, so neither
            // the editor nor the grid moves.
            if (!postEditor())
                return true;
            // Enter only commits, unless the view makes it move on. The other keys go to the
            // grid's own handler, which finds the editor closed and moves the focus.
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                if (!view_->enterMovesToNextCell)
                    return true;
            }
            keyPressEvent(k);
            return true;
        default:
            break;
        }
    }
    if (o == editor_ && e->type() == QEvent::FocusOut) {
        // Leaving the grid keeps the typed value if it is valid; a refused one stays in the editor.
        if (editing() && !isAncestorOf(QApplication::focusWidget()))
            postEditor();
    }
    return QAbstractScrollArea::eventFilter(o, e);
}

void TGrid::keyPressEvent(QKeyEvent* e)
{
    // No loop arises with eventFilter, which hands a key to this method only after the editor has
    // closed.
    if (editing()) {
        // Keys sent to the grid while its editor is open belong to the editor.
        QApplication::sendEvent(editor_, e);
        return;
    }
    TGridView& v = *view_;
    d_->buildLines();
    const auto cols = v.visibleColumns();
    // A focused column that is missing or hidden counts as the first one.
    auto colIndex = [&](TGridColumn* c) {
        auto it = std::find(cols.begin(), cols.end(), c);
        return it == cols.end() ? 0 : static_cast<int>(it - cols.begin());
    };
    auto moveRows = [&](int delta) {
        if (v.shownCount() == 0)
            return;
        // Moves count shown rows, not source rows, so filtered rows are skipped and sorting is
        // respected. The result is clamped: from index 18 of 20, ten down stops at 19. If the
        // focused row is not shown, the move goes to the first one.
        int i = v.shownIndexOf(v.focusedRow());
        i = std::clamp(i < 0 ? 0 : i + delta, 0, v.shownCount() - 1);
        focusRow(v.shownRow(i));
    };
    const bool ctrl = e->modifiers() & Qt::ControlModifier;
    const bool shift = e->modifiers() & Qt::ShiftModifier;
    // Remembered so that the selection below changes only if the key really moved the focus; a
    // refused edit leaves both alone.
    const int before = v.focusedRow();
    switch (e->key()) {
    case Qt::Key_Up:
        moveRows(-1);
        break;
    case Qt::Key_Down:
        moveRows(1);
        break;
    case Qt::Key_PageUp:
        moveRows(-d_->visibleLines());
        break;
    case Qt::Key_PageDown:
        moveRows(d_->visibleLines());
        break;
    case Qt::Key_Home:
        if (ctrl)
            moveRows(-v.shownCount());
        else if (!cols.empty())
            focusCell(v.focusedRow(), cols.front());
        break;
    case Qt::Key_End:
        if (ctrl)
            moveRows(v.shownCount());
        else if (!cols.empty())
            focusCell(v.focusedRow(), cols.back());
        break;
    case Qt::Key_Left:
        if (!cols.empty() && colIndex(v.focusedColumn()) > 0)
            focusCell(v.focusedRow(), cols[colIndex(v.focusedColumn()) - 1]);
        break;
    case Qt::Key_Right:
        if (!cols.empty() && colIndex(v.focusedColumn()) + 1 < static_cast<int>(cols.size()))
            focusCell(v.focusedRow(), cols[colIndex(v.focusedColumn()) + 1]);
        break;
    case Qt::Key_Tab:
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        const bool enter = e->key() != Qt::Key_Tab;
        // When Enter does not move, it opens the editor on a writable column. Elsewhere it is left
        // unhandled, so that the parent can use it.
        if (enter && !v.enterMovesToNextCell) {
            if (v.editable && !editing() && v.focusedColumn() && !v.focusedColumn()->readOnly()) {
                showEditor();
                break;
            }
            e->ignore();
            return;
        }
        if (cols.empty())
            break;
        const int ci = colIndex(v.focusedColumn());
        if (ci + 1 < static_cast<int>(cols.size())) {
            focusCell(v.focusedRow(), cols[ci + 1]);
        } else {
            // After the last column the move continues at the first column of the next shown row.
            // On the last cell of the grid it stays put.
            const int si = v.shownIndexOf(v.focusedRow());
            if (si + 1 < v.shownCount())
                focusCell(v.shownRow(si + 1), cols.front());
        }
        break;
    }
    case Qt::Key_F2:
        showEditor();
        break;
    case Qt::Key_Space:
        // In a check column Space never reaches the selection or the editor, even when the column
        // cannot be changed.
        if (v.focusedColumn() && v.focusedColumn()->editor == GridEditor::Check) {
            TGridColumn* c = v.focusedColumn();
            const int row = v.focusedRow();
            if (row >= 0 && v.editable && !c->readOnly()) {
                const QVariant nv = v.checked(row, c) ? c->uncheckedValue : c->checkedValue;
                // The change handler and the immediate post run only if the source accepted the
                // new value.
                if (TGridView::guarded([&] { v.source()->setValue(row, v.fieldOf(c), nv); })) {
                    if (v.onEditValueChanged)
                        TGridView::guarded([&] { v.onEditValueChanged(row, c); });
                    if (c->immediatePost)
                        TGridView::guarded([&] { v.source()->post(); });
                }
            }
            break;
        }
        if (v.multiSelect && v.focusedRow() >= 0) {
            v.select(v.focusedRow(), !v.isSelected(v.focusedRow()));
            break;
        }
        // With neither a check column nor multiple selection, Space is an ordinary character and
        // can open the editor below.
        [[fallthrough]];
    default:
        if (ctrl && e->key() == Qt::Key_A && v.multiSelect) {
            v.selectAll();
            break;
        }
        if (e->key() == Qt::Key_Escape) {
            // The editor has had its own Escape already; this one cancels the row's edit in the
            // source. With nothing to cancel, the key is passed on to the parent.
            GridSource* src = v.source();
            if (src && src->editing()) {
                TGridView::guarded([&] { src->cancel(); });
                break;
            }
            e->ignore();
            return;
        }
        // Plus and minus open and close details only where typing could not start; in a writable
        // column they must remain the first character of an entry such as -5.
        if ((e->key() == Qt::Key_Plus || e->key() == Qt::Key_Minus) && v.detail() && v.focusedRow() >= 0
            && (!v.editable || !v.focusedColumn() || v.focusedColumn()->readOnly())) {
            if (e->key() == Qt::Key_Plus)
                v.expand(v.focusedRow());
            else
                v.collapse(v.focusedRow());
            break;
        }
        if (e->key() == Qt::Key_Insert && v.showNewItemRow && v.source() && v.source()->canEdit()) {
            // Asking for the row that already has the focus is a way to commit the open editor; if
            // it refuses, no row is inserted.
            if (focusRow(v.focusedRow())) {
                int row = -1;
                if (TGridView::guarded([&] { row = v.source()->insertRow(); }) && row >= 0)
                    focusRow(row);
            }
            break;
        }
        // Typing a printable character starts an edit with it. If the cell cannot be edited, no
        // editor opens and the key is passed on.
        if (!e->text().isEmpty() && e->text().at(0).isPrint() && !ctrl && v.editable) {
            showEditor(e->text(), true);
            if (editing())
                break;
        }
        e->ignore();
        return;
    }
    // The selection follows the focus: Shift selects from the anchor to the new row, Ctrl moves
    // without selecting, and a plain move selects just the new row and makes it the anchor.
    if (v.multiSelect && v.focusedRow() != before && v.focusedRow() >= 0) {
        if (shift) {
            // The anchor stays where it was, so further Shift moves widen or narrow the same
            // range. Without an anchor the range starts at the row just left.
            v.selectRange(d_->anchorRow >= 0 ? d_->anchorRow : before, v.focusedRow());
        } else if (!ctrl) {
            v.clearSelection();
            v.select(v.focusedRow());
            d_->anchorRow = v.focusedRow();
        }
    }
    e->accept();
}

void TGrid::mousePressEvent(QMouseEvent* e)
{
    setFocus();
    if (e->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(e);
        return;
    }
    TGridView& v = *view_;
    const auto h = d_->hitTest(e->position().toPoint());
    if (h.area == Impl::Hit::Header || h.area == Impl::Hit::FilterButton) {
        // The right edge of a header widens or narrows its column.
        const int x = e->position().toPoint().x();
        // Takes the last 4 pixels, from right - 3 to right, and comes before the switch, so at the
        // edge resizing wins over the filter button. Columns of a band that is not sizable are
        // left out.
        if (x >= d_->headerCell(h.column).right() - 3 && (!h.column->band() || h.column->band()->sizable)) {
            d_->resizing = h.column;
            d_->resizeX = x;
            d_->resizeWidth = h.column->width();
            return;
        }
    }
    switch (h.area) {
    case Impl::Hit::Header:
        if (!postEditor())
            return;
        // A title handler takes the place of the built-in sort. A column without a field has
        // nothing to sort by.
        if (v.onTitleClick)
            TGridView::guarded([&] { v.onTitleClick(h.column); });
        else if (v.sortOnTitleClick && !h.column->field.isEmpty())
            v.sortBy(h.column);
        return;
    case Impl::Hit::FilterButton: {
        if (!postEditor())
            return;
        QMenu menu(this);
        menu.setObjectName(objectName() + QStringLiteral("_Filtro"));
        QAction* all = menu.addAction(TextoDaGrade(GradeFiltroTodos));
        menu.addSeparator();
        const QStringList texts = v.distinctTexts(h.column);
        const QStringList current = v.columnFilter(h.column);
        // The raw text travels in the action's data, because an empty text is listed under another
        // caption and could not be recovered from it.
        for (const QString& t : texts) {
            QAction* a = menu.addAction(t.isEmpty() ? TextoDaGrade(GradeFiltroVazio) : t);
            a->setData(t);
            a->setCheckable(true);
            a->setChecked(current.contains(t));
        }
        const QRect fr = d_->filterRect(h.column);
        QAction* chosen = menu.exec(viewport()->mapToGlobal(fr.bottomLeft()));
        // A chosen text replaces the column's earlier filter with that one value. Closing the menu
        // without a choice gives null and changes nothing.
        if (chosen == all)
            v.clearColumnFilter(h.column);
        else if (chosen)
            v.setColumnFilter(h.column, {chosen->data().toString()});
        return;
    }
    case Impl::Hit::NewRow:
        if (v.showNewItemRow && v.source() && v.source()->canEdit() && focusRow(v.focusedRow())) {
            int row = -1;
            // The editor opens only if the source really returned a row and the focus could move
            // to it.
            if (TGridView::guarded([&] { row = v.source()->insertRow(); }) && row >= 0 && focusRow(row)) {
                // Entry begins in the first visible text column that can be written; if there is
                // none, the new row just has the focus.
                for (TGridColumn* c : v.visibleColumns())
                    if (!c->readOnly() && c->editor == GridEditor::Text) {
                        v.setFocusedColumn(c);
                        showEditor();
                        break;
                    }
            }
        }
        return;
    case Impl::Hit::Expander: {
        const int row = d_->lines[h.line].master;
        if (v.expanded(row))
            v.collapse(row);
        else
            v.expand(row);
        return;
    }
    case Impl::Hit::Cell: {
        // The row is read before the focus moves, because focusCell can rebuild the lines and
        // h.line would then point elsewhere.
        const int row = d_->lines[h.line].master;
        const int before = v.focusedRow();
        // A refused edit ends the click here: selection, check box and button stay untouched.
        if (!focusCell(row, h.column))
            return;
        if (v.multiSelect) {
            const auto mods = e->modifiers();
            if (mods & Qt::ShiftModifier) {
                // The anchor is not moved, so repeated Shift clicks measure from the same row. The
                // plain and the Ctrl click below set it to the clicked row.
                v.selectRange(d_->anchorRow >= 0 ? d_->anchorRow : before, row);
            } else if (mods & Qt::ControlModifier) {
                v.select(row, !v.isSelected(row));
                d_->anchorRow = row;
            } else {
                v.clearSelection();
                v.select(row);
                d_->anchorRow = row;
            }
        }
        if (h.column->editor == GridEditor::Check && v.editable && !h.column->readOnly()) {
            // A click on a check box is played as the Space key, so both share one path for
            // toggling, notifying and posting. The cell already has the focus here.
            QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
            keyPressEvent(&space);
        } else if (h.column->editor == GridEditor::Button && h.column->onButtonClick) {
            TGridView::guarded([&] { h.column->onButtonClick(row); });
        }
        return;
    }
    case Impl::Hit::DetailCell: {
        const auto& ln = d_->lines[h.line];
        if (!focusRow(ln.master))
            return;
        // Set after focusRow, which clears it when the master row changes.
        detailRow_ = ln.detail;
        if (TGridView* dv = v.detailView(ln.master))
            TGridView::guarded([&] { dv->setFocusedRow(ln.detail); });
        viewport()->update();
        return;
    }
    default:
        return;
    }
}

void TGrid::mouseMoveEvent(QMouseEvent* e)
{
    if (d_->resizing) {
        // Measured from the press and not from the last move, so errors do not add up: pressed at
        // 200 with a width of 80, the mouse at 230 asks for 110.
        d_->resizing->setWidth(d_->resizeWidth + e->position().toPoint().x() - d_->resizeX);
        // New widths change the horizontal range, and the open editor then has to follow its cell.
        d_->updateScrollBars();
        if (editing())
            editor_->setGeometry(cellRect(view_->focusedRow(), view_->focusedColumn()));
    }
    e->accept();
}

void TGrid::mouseReleaseEvent(QMouseEvent* e)
{
    d_->resizing = nullptr;
    e->accept();
}

void TGrid::mouseDoubleClickEvent(QMouseEvent* e)
{
    TGridView& v = *view_;
    const auto h = d_->hitTest(e->position().toPoint());
    if (h.area == Impl::Hit::Cell) {
        const int row = d_->lines[h.line].master;
        // A double-click handler takes the place of opening the editor. The press before it has
        // already tried to move the focus to the cell.
        if (v.onDblClick)
            TGridView::guarded([&] { v.onDblClick(row); });
        else if (v.editable)
            showEditor();
    } else if (h.area == Impl::Hit::DetailCell && detail_ && detail_->onDblClick) {
        const int row = d_->lines[h.line].detail;
        TGridView::guarded([&] { detail_->onDblClick(row); });
    }
}

// ---- the plain data grid ----

TDBGrid::TDBGrid(QWidget* parent, const QString& name)
    : TGrid(parent, name)
{
    // The plain grid uses the same view with header filters and sorting by title switched off. A
    // title handler still works, since it is tested separately.
    view()->columnFilters = false;
    view()->sortOnTitleClick = false;
}

void TDBGrid::setReadOnly(bool r)
{
    // Applies to the whole view; columns that are read-only themselves stay so when this is
    // switched off.
    view()->editable = !r;
    viewport()->update();
}

void TDBGrid::selectNextColumn()
{
    const auto cols = view()->visibleColumns();
    if (cols.empty())
        return;
    auto it = std::find(cols.begin(), cols.end(), view()->focusedColumn());
    // Goes round from the last visible column to the first, and also starts there if the focused
    // column is hidden. The first test keeps the iterator from being moved past the end.
    if (it == cols.end() || ++it == cols.end())
        it = cols.begin();
    view()->setFocusedColumn(*it);
}

} // namespace karvo
