#pragma once
// The grid control: paints one view (and its detail level) over a row source. Only the rows on screen are
// read and drawn, so a grid over 20,000 rows costs what one over 200 does. The view holds the rules; this
// widget turns keys and clicks into them and keeps one in-place editor.

#include "platform/forms/control.h"
#include "platform/grid/view.h"

#include <QAbstractScrollArea>

#include <memory>

class QLineEdit;
class QLabel;

namespace karvo {

// A component of its form like any other: own visible and enabled flags, enter and exit handlers, found by
// name. Its in-place editor belongs to it, so moving into the editor is no exit.
class TGrid : public QAbstractScrollArea, public TControl {
public:
    explicit TGrid(QWidget* parent = nullptr, const QString& name = {});
    ~TGrid() override;

    // The master level, owned by the grid.
    TGridView* view() const { return view_.get(); }
    // Adds the detail level of the master view; `load` gives the rows of one master row when it is expanded.
    TGridView* addDetail(const QString& name, std::function<std::unique_ptr<GridSource>(int masterRow)> load);
    TGridView* detail() const { return detail_.get(); }

    // In-place editing of the focused cell.
    bool editing() const;
    QLineEdit* editor() const { return editor_; }
    void showEditor(const QString& initialText = {}, bool replace = false);
    // Validates and stores the typed value; false (editor kept open, error shown) when refused.
    bool postEditor();
    void cancelEditor();
    // The refusal text of the last validation, while the editor stays open.
    QString errorText() const { return errorText_; }

    // Focus moves that post the row being left; false when its post was refused.
    bool focusRow(int row);
    bool focusCell(int row, TGridColumn* c);
    // The focused detail row (row of the expanded master's detail source), or -1.
    int focusedDetailRow() const { return detailRow_; }

    // Geometry in viewport coordinates, for tests and for the forms' clerk driver.
    QRect cellRect(int row, const TGridColumn* c);
    QRect detailCellRect(int masterRow, int detailRow, const TGridColumn* c);
    QRect headerRect(const TGridColumn* c) const;
    QRect filterButtonRect(const TGridColumn* c) const;
    QRect expanderRect(int row);
    QRect newItemRowRect() const;
    void ensureVisible(int row);
    int visibleLineCount() const;

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;
    void scrollContentsBy(int dx, int dy) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void focusOutEvent(QFocusEvent*) override;

private:
    struct Impl;
    std::unique_ptr<TGridView> view_;
    std::unique_ptr<TGridView> detail_;
    std::unique_ptr<Impl> d_;
    QLineEdit* editor_ = nullptr;
    QLabel* errorLabel_ = nullptr;
    QString errorText_;
    int detailRow_ = -1;
};

// The plain data grid of list and search screens: one level, no bands, title clicks for sorting by SQL.
class TDBGrid : public TGrid {
public:
    explicit TDBGrid(QWidget* parent = nullptr, const QString& name = {});
    bool readOnly() const { return !view()->editable; }
    void setReadOnly(bool r);
    // The selected column, moved by Enter in a form (wrapping from the last to the first).
    TGridColumn* selectedColumn() const { return view()->focusedColumn(); }
    void setSelectedColumn(TGridColumn* c) { view()->setFocusedColumn(c); }
    void selectNextColumn();
};

} // namespace karvo
