#pragma once
// The report viewer: one page of a laid-out report at a time, zoomed to the page width, the whole page or
// a percentage, scrolled by keys or bars. Pages are painted from the report's page pictures.

#include "platform/print/report.h"

#include <QAbstractScrollArea>

#include <functional>

namespace karvo {

class TReportViewer : public QAbstractScrollArea {
public:
    enum class Zoom { PageWidth, WholePage, Percent };

    explicit TReportViewer(QWidget* parent = nullptr, const QString& name = {});

    void setReport(TReport* report);
    TReport* report() const { return report_; }

    // 1-based; out of range is clamped.
    int page() const { return page_; }
    void setPage(int page);
    int pageCount() const { return report_ ? report_->pageCount() : 0; }
    void firstPage() { setPage(1); }
    void priorPage() { setPage(page_ - 1); }
    void nextPage() { setPage(page_ + 1); }
    void lastPage() { setPage(pageCount()); }

    void setZoom(Zoom mode, int percent = 100);
    // Layout units to screen pixels at the current zoom.
    qreal scale() const;

    // Scrolling within the page, in increments of the bars' single step.
    bool atTop() const;
    bool atBottom() const;
    void scrollBy(int dx, int dy); // increments
    void scrollToTop();
    void scrollToBottom();

    // "Página 2 de 5" and the like, for a status line.
    QString statusText() const;

    std::function<void()> onPageChange;
    std::function<void()> onStatusChange;

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    void relayout();
    QSize pageSizePixels() const;
    TReport* report_ = nullptr;
    int page_ = 0;
    Zoom zoomMode_ = Zoom::PageWidth;
    int percent_ = 100;
};

} // namespace karvo
