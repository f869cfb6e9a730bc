#pragma once
// A grid view: the columns, bands, footers and events of one level of a grid, and the rows it shows
// (filtered, sorted, selected, expanded). It knows no widget, so its rules are testable alone; TGrid
// paints it. All row numbers here are the source's row numbers unless a name says "shown".

#include "platform/grid/source.h"

#include <QColor>
#include <QFont>
#include <QSet>
#include <QStringList>

#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace karvo {

class TGridView;

enum class GridFixed { None, Left, Right };
enum class GridEditor { Text, Check, Button };
enum class GridSummary { Sum, Count, Min, Max, Average, Text };

class TGridBand {
public:
    QString caption;
    GridFixed fixed = GridFixed::None;
    bool sizable = true; // its columns can be widened by dragging their header edge

    bool visible() const { return visible_; }
    void setVisible(bool v);
    // 0: as wide as its visible columns. Otherwise the columns share this width, none below its minimum.
    int width() const { return width_; }
    void setWidth(int w);

private:
    friend class TGridView;
    explicit TGridBand(TGridView* view)
        : view_(view)
    {
    }
    TGridView* view_;
    bool visible_ = true;
    int width_ = 0;
};

class TGridColumn {
public:
    // Set before the grid shows.
    QString name;  // component name, e.g. "view_PedidoSELECIONA"
    QString field; // field of the source; empty for a column that only draws (a button)
    GridEditor editor = GridEditor::Text;
    int minWidth = 20;
    Qt::Alignment alignment;                          // none set: numbers right, the rest left
    Qt::Alignment headerAlignment = Qt::AlignHCenter; // captions sit vertically centred
    int decimals = -1;                                // numeric editor: decimals shown while editing (-1: as typed)
    QVariant checkedValue = QStringLiteral("1");
    QVariant uncheckedValue = 0;
    bool immediatePost = false; // a change posts the row at once (check boxes of a selection mark)
    QString buttonCaption;
    // Display text of a value; unset: the source's own display text.
    std::function<QString(const QVariant&)> format;
    // Refuses a typed value: set error (and errorText) to keep the editor open. May rewrite the value.
    std::function<void(QVariant& displayValue, QString& errorText, bool& error)> onValidate;
    std::function<void(int row)> onButtonClick;

    QString caption() const { return caption_; }
    void setCaption(const QString& c);
    bool visible() const { return visible_; }
    void setVisible(bool v);
    int width() const { return width_; }
    void setWidth(int w);
    bool readOnly() const { return readOnly_; }
    void setReadOnly(bool r);
    TGridBand* band() const { return band_; }
    void setBand(TGridBand* b);

    Qt::SortOrder sortOrder() const { return sortOrder_; }
    bool sorted() const { return sorted_; }
    TGridView* view() const { return view_; }

private:
    friend class TGridView;
    explicit TGridColumn(TGridView* view)
        : view_(view)
    {
    }
    TGridView* view_;
    QString caption_;
    bool visible_ = true;
    int width_ = 80;
    bool readOnly_ = false;
    TGridBand* band_ = nullptr;
    bool sorted_ = false;
    Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
};

struct TGridFooter {
    GridSummary kind = GridSummary::Sum;
    QString field;                                  // summed field (may differ from the column's)
    TGridColumn* column = nullptr;                  // where it shows; none: the first visible column
    QString text;                                   // GridSummary::Text
    std::function<QString(const QVariant&)> format; // text of the summary value
};

// A display format for columns and footers: a numeric mask ("#,##0.00;(#,##0.00)") for numbers, a date
// mask ("dd/mm/yyyy") for dates; null shows empty.
std::function<QString(const QVariant&)> GridFormat(const QString& mascara);

// What a custom-draw handler may change for one cell.
struct TGridDrawCell {
    const TGridView* view;
    GridSource* source;
    int row;
    const TGridColumn* column;
    bool selected;
    bool focused;
    QString text;
    QColor textColor;
    QColor brush;
    QFont font;
};

class TGridView {
public:
    explicit TGridView(QString name = {});
    ~TGridView();
    TGridView(const TGridView&) = delete;
    TGridView& operator=(const TGridView&) = delete;

    QString name() const { return name_; }

    // --- layout ---
    TGridColumn* addColumn(const QString& name, const QString& field, const QString& caption, int width = 80);
    TGridBand* addBand(const QString& caption, GridFixed fixed = GridFixed::None);
    // Removes a column (with its sort, filter and footers); the pointer dies with it.
    void removeColumn(TGridColumn* c);
    void clearColumns();
    TGridColumn* column(const QString& name) const;
    TGridColumn* columnByField(const QString& field) const;
    const std::vector<std::unique_ptr<TGridColumn>>& columns() const { return columns_; }
    const std::vector<std::unique_ptr<TGridBand>>& bands() const { return bands_; }
    std::vector<TGridColumn*> visibleColumns() const;
    TGridFooter* addFooter(TGridFooter f);
    const std::vector<std::unique_ptr<TGridFooter>>& footers() const { return footers_; }

    // Options, set before the grid shows.
    bool editable = false;
    bool multiSelect = false;
    bool showNewItemRow = false;
    bool enterMovesToNextCell = false;
    bool autoWidth = false;
    bool sortOnTitleClick = true; // unless a title-click handler is set
    bool columnFilters = true;
    int headerHeight = 0; // 0: one text line
    int rowHeight = 20;

    // --- events ---
    std::function<void(TGridDrawCell&)> onCustomDrawCell;
    std::function<void(int row)> onDblClick;
    std::function<void(int previous, int current)> onFocusedRecordChanged;
    std::function<void(TGridColumn*)> onTitleClick;
    std::function<void()> onSelectionChanged;
    std::function<void(int row, TGridColumn*)> onEditValueChanged;

    // --- data ---
    // The source is not owned (a form's dataset), unless given by unique_ptr.
    void setSource(GridSource* source);
    void setSource(std::unique_ptr<GridSource> source);
    void setSource(std::nullptr_t) { setSource(static_cast<GridSource*>(nullptr)); }
    GridSource* source() const { return source_; }

    // The column's field in this view's source; -1 without one.
    int fieldOf(const TGridColumn* c) const;
    QString displayText(int row, const TGridColumn* c) const;
    QVariant value(int row, const TGridColumn* c) const;
    bool checked(int row, const TGridColumn* c) const;

    // Sorting by one column (typed values, nulls first); toggles when it is already the sort column.
    void sortBy(TGridColumn* c, std::optional<Qt::SortOrder> order = std::nullopt);
    void clearSort();

    // Column filters: a row is shown when, for every filtered column, its display text is listed.
    void setColumnFilter(TGridColumn* c, const QStringList& allowed);
    void clearColumnFilter(TGridColumn* c);
    void clearFilters();
    bool filtered(const TGridColumn* c) const;
    QStringList columnFilter(const TGridColumn* c) const;
    // Distinct display texts of a column over every row, sorted: the filter's choices.
    QStringList distinctTexts(const TGridColumn* c) const;
    // A filter of the owner's own (e.g. by the situation boxes) besides the column filters.
    std::function<bool(int row)> rowFilter;
    void refilter();

    // The rows shown, in display order.
    int shownCount() const { return static_cast<int>(shown_.size()); }
    int shownRow(int shownIndex) const { return shown_.at(shownIndex); }
    int shownIndexOf(int row) const; // -1 when filtered out
    const std::vector<int>& shownRows() const { return shown_; }
    // Walks the shown rows in display order; the walk may edit and post rows.
    void forEachShownRow(const std::function<void(int row)>& fn) const;

    // Focus and selection.
    int focusedRow() const { return focused_; }
    void setFocusedRow(int row);
    TGridColumn* focusedColumn() const { return focusedColumn_; }
    void setFocusedColumn(TGridColumn* c);
    bool isSelected(int row) const;
    void select(int row, bool on = true);
    void selectRange(int fromRow, int toRow);
    void selectAll();
    void clearSelection();
    std::vector<int> selectedRows() const; // in display order

    // Footers over the shown rows.
    QVariant footerValue(const TGridFooter* f) const;
    QString footerText(const TGridFooter* f) const;

    // Detail level: rows loaded when a master row is expanded.
    void setDetail(TGridView* detail, std::function<std::unique_ptr<GridSource>(int masterRow)> load);
    TGridView* detail() const { return detail_; }
    bool expanded(int row) const;
    void expand(int row);
    void collapse(int row);
    void collapseAll();
    void expandAll();
    // The loaded detail source of an expanded row (nullptr when collapsed).
    GridSource* detailSource(int row) const;
    // A read-only view of the detail level over one expanded row's rows (for painting and export).
    TGridView* detailView(int row) const;

    // Reports a refused edit or failed handler: the form layer installs its guard here.
    static void setErrorHandler(std::function<void(std::exception_ptr)> h);
    static void reportError(std::exception_ptr e);
    // Runs fn; false when it threw (the error has been reported).
    static bool guarded(const std::function<void()>& fn);

    // The widget listening to changes (layout, rows, focus).
    std::function<void()> onChanged;
    void changed() const;
    // Bumped whenever the shown rows or expansions change shape (not on focus or value changes).
    int generation() const { return generation_; }

private:
    friend class TGridColumn;
    void sourceChanged(GridSource::Change c, int row);
    void rebuild();
    void invalidateFooters() const { footersValid_ = false; }
    void computeFooters() const;

    QString name_;
    std::vector<std::unique_ptr<TGridColumn>> columns_;
    std::vector<std::unique_ptr<TGridBand>> bands_;
    std::vector<std::unique_ptr<TGridFooter>> footers_;
    GridSource* source_ = nullptr;
    std::unique_ptr<GridSource> owned_;
    std::vector<int> shown_;
    std::vector<int> shownIndex_; // source row -> shown index or -1
    std::vector<char> selected_;
    int focused_ = -1;
    TGridColumn* focusedColumn_ = nullptr;
    TGridColumn* sortColumn_ = nullptr;
    std::map<const TGridColumn*, QSet<QString>> filters_;
    mutable std::vector<QVariant> footerValues_;
    mutable bool footersValid_ = false;

    TGridView* detail_ = nullptr;
    std::function<std::unique_ptr<GridSource>(int)> loadDetail_;
    struct Expansion {
        std::unique_ptr<TGridView> view; // shares the detail's layout, owns the loaded rows
    };
    std::map<int, Expansion> expansions_;
    const TGridView* layoutOf_ = nullptr; // a detail clone takes columns and events from here
    TGridView* owner_ = nullptr;          // and tells its master of changes
    mutable std::unordered_map<const TGridColumn*, int> fieldCache_;
    int generation_ = 0;
    void bump();

public:
    // The view whose columns and events a detail clone uses.
    const TGridView& layout() const { return layoutOf_ ? *layoutOf_ : *this; }
};

} // namespace karvo
