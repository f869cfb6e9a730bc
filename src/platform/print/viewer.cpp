/*
 * Shows one page of an already laid-out report in a scrolling viewport. The page number and the
 * zoom are the shared state: scale() turns them and the viewport's size into pixels per layout
 * unit, pageSizePixels() applies that to the page, and relayout() sizes the scroll bars from the
 * result. Changes of report, page, zoom or size therefore go through relayout(), and painting
 * takes the same scale plus the bars' values as its offset. The report is a borrowed pointer.
 */
#include "platform/print/viewer.h"

#include <QPainter>
#include <QScrollBar>

namespace karvo {

namespace {
constexpr int kBorda = 12; // grey margin around the page
}

TReportViewer::TReportViewer(QWidget* parent, const QString& name)
    : QAbstractScrollArea(parent)
{
    setObjectName(name);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setBackgroundRole(QPalette::Dark);
    viewport()->setAutoFillBackground(true);
    verticalScrollBar()->setSingleStep(20);
    horizontalScrollBar()->setSingleStep(20);
}

void TReportViewer::setReport(TReport* report)
{
    report_ = report;
    // Page 0 means there is nothing to show; scale(), statusText() and painting test for it before
    // indexing pages with page_ - 1.
    page_ = report && report->pageCount() > 0 ? 1 : 0;
    relayout();
    if (onPageChange)
        onPageChange();
    if (onStatusChange)
        onStatusChange();
}

void TReportViewer::setPage(int page)
{
    const int n = pageCount();
    // Zero pages is handled apart because std::clamp is undefined when its low bound, 1, exceeds
    // its high one. With 5 pages, 9 becomes 5 and 0 becomes 1, so stepping past either end changes
    // nothing and fires no callback.
    const int novo = n == 0 ? 0 : std::clamp(page, 1, n);
    if (novo == page_)
        return;
    page_ = novo;
    relayout();
    viewport()->update();
    if (onPageChange)
        onPageChange();
    if (onStatusChange)
        onStatusChange();
}

void TReportViewer::setZoom(Zoom mode, int percent)
{
    zoomMode_ = mode;
    percent_ = percent;
    relayout();
    viewport()->update();
    if (onStatusChange)
        onStatusChange();
}

qreal TReportViewer::scale() const
{
    if (!report_ || page_ == 0)
        return 1;
    const QSizeF s = report_->pages().at(page_ - 1).size;
    // At least one pixel, so that a viewport narrower than its margins still gives a positive
    // scale.
    const qreal w = std::max(1, viewport()->width() - 2 * kBorda);
    const qreal h = std::max(1, viewport()->height() - 2 * kBorda);
    switch (zoomMode_) {
    case Zoom::PageWidth:
        return w / s.width();
    case Zoom::WholePage:
        return std::min(w / s.width(), h / s.height());
    case Zoom::Percent:
        break;
    }
    // At 96 dpi, 150 percent gives 1.5; at 120 dpi it gives 1.875.
    return percent_ / 100.0 * logicalDpiX() / 96.0;
}

QSize TReportViewer::pageSizePixels() const
{
    if (!report_ || page_ == 0)
        return {};
    return (report_->pages().at(page_ - 1).size * scale()).toSize();
}

void TReportViewer::relayout()
{
    const QSize s = pageSizePixels();
    // The range is what does not fit: an 1123-pixel-high page in a 600-pixel viewport scrolls 1123
    // + 24 - 600 = 547.
    horizontalScrollBar()->setRange(0, std::max(0, s.width() + 2 * kBorda - viewport()->width()));
    verticalScrollBar()->setRange(0, std::max(0, s.height() + 2 * kBorda - viewport()->height()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    verticalScrollBar()->setPageStep(viewport()->height());
}

void TReportViewer::resizeEvent(QResizeEvent* e)
{
    QAbstractScrollArea::resizeEvent(e);
    relayout();
}

bool TReportViewer::atTop() const
{
    return verticalScrollBar()->value() == verticalScrollBar()->minimum();
}

bool TReportViewer::atBottom() const
{
    return verticalScrollBar()->value() == verticalScrollBar()->maximum();
}

void TReportViewer::scrollBy(int dx, int dy)
{
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() + dx * horizontalScrollBar()->singleStep());
    verticalScrollBar()->setValue(verticalScrollBar()->value() + dy * verticalScrollBar()->singleStep());
}

void TReportViewer::scrollToTop()
{
    verticalScrollBar()->setValue(verticalScrollBar()->minimum());
}

void TReportViewer::scrollToBottom()
{
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

QString TReportViewer::statusText() const
{
    if (!report_ || page_ == 0)
        return QStringLiteral("...");
    return QStringLiteral("Página %1 de %2").arg(page_).arg(pageCount());
}

void TReportViewer::paintEvent(QPaintEvent*)
{
    QPainter p(viewport());
    if (!report_ || page_ == 0)
        return;
    const QSize s = pageSizePixels();
    // Centres a narrow page; a wide one starts at the margin and moves with the bar.
    const int x = std::max(kBorda, (viewport()->width() - s.width()) / 2) - horizontalScrollBar()->value();
    const int y = kBorda - verticalScrollBar()->value();
    const QRect pagina(x, y, s.width(), s.height());
    p.fillRect(pagina.translated(3, 3), QColor(60, 60, 60));
    p.fillRect(pagina, Qt::white);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.translate(x, y);
    report_->paintPage(p, page_ - 1, scale());
}

} // namespace karvo
