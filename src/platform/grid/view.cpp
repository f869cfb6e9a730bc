/*
 * Maps a source's rows to the rows a grid shows, and keeps focus, selection, footers and expanded
 * details in step with that mapping. The source reports through its listener to sourceChanged;
 * rebuild then sorts and filters into shown_ and its inverse shownIndex_. Focus and selection hold
 * source row numbers, so a new order does not disturb them. Footer values and field indexes are
 * cached until invalidated. An expanded row holds a second view that borrows the detail's columns
 * and handlers through layout() and passes its changes up through owner_.
 */
#include "platform/grid/view.h"

#include "platform/forms/guard.h"
#include "platform/values/datetime.h"
#include "platform/values/format.h"

#include <QCollator>
#include <QDateTime>
#include <QLocale>

#include <numeric>

namespace karvo {

namespace {

// Unset: errors go to the forms' guard (silent aborts swallowed, the rest to the error window).
std::function<void(std::exception_ptr)>& errorHandler()
{
    static std::function<void(std::exception_ptr)> h;
    return h;
}

bool isNull(const QVariant& v)
{
    return !v.isValid() || v.isNull();
}

} // namespace

std::function<QString(const QVariant&)> GridFormat(const QString& mascara)
{
    return [mascara](const QVariant& v) -> QString {
        if (isNull(v))
            return {};
        if (v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime)
            return FormatDateTime(mascara,
                v.typeId() == QMetaType::QDate ? TDateTime::From(v.toDate()) : TDateTime::From(v.toDateTime()));
        bool ok = false;
        const double d = v.toDouble(&ok);
        return ok ? FormatFloat(mascara, d) : v.toString();
    };
}

// ---- bands and columns ----

void TGridBand::setVisible(bool v)
{
    visible_ = v;
    view_->changed();
}

void TGridBand::setWidth(int w)
{
    width_ = w;
    view_->changed();
}

void TGridColumn::setCaption(const QString& c)
{
    caption_ = c;
    view_->changed();
}

void TGridColumn::setVisible(bool v)
{
    visible_ = v;
    view_->changed();
}

void TGridColumn::setWidth(int w)
{
    width_ = std::max(w, minWidth);
    view_->changed();
}

void TGridColumn::setReadOnly(bool r)
{
    readOnly_ = r;
    view_->changed();
}

void TGridColumn::setBand(TGridBand* b)
{
    band_ = b;
    view_->changed();
}

// ---- view ----

TGridView::TGridView(QString name)
    : name_(std::move(name))
{
}

TGridView::~TGridView()
{
    // The source may outlive the view, and its listener captures this. An owned source is
    // destroyed after this body, and its Gone notice then finds no listener.
    if (source_)
        source_->setListener({});
}

TGridColumn* TGridView::addColumn(const QString& name, const QString& field, const QString& caption, int width)
{
    auto c = std::unique_ptr<TGridColumn>(new TGridColumn(this));
    c->name = name;
    c->field = field;
    c->caption_ = caption;
    c->width_ = width;
    // A column created narrower than the default minimum lowers its own: width 12 gives minWidth
    // 12, so a later setWidth(12) is not widened to 20.
    c->minWidth = std::min(c->minWidth, width);
    // New columns join the band added last, so a band goes in before its columns.
    if (!bands_.empty())
        c->band_ = bands_.back().get();
    columns_.push_back(std::move(c));
    if (!focusedColumn_)
        focusedColumn_ = columns_.back().get();
    changed();
    return columns_.back().get();
}

TGridBand* TGridView::addBand(const QString& caption, GridFixed fixed)
{
    auto b = std::unique_ptr<TGridBand>(new TGridBand(this));
    b->caption = caption;
    b->fixed = fixed;
    bands_.push_back(std::move(b));
    changed();
    return bands_.back().get();
}

void TGridView::removeColumn(TGridColumn* c)
{
    auto it = std::find_if(columns_.begin(), columns_.end(), [&](const auto& p) { return p.get() == c; });
    if (it == columns_.end())
        return;
    // The erase stands left of the || so that it runs even when c is also the sort column. Either
    // case changes which rows show or their order, hence the rebuild below.
    const bool refiltra = filters_.erase(c) != 0 || sortColumn_ == c;
    if (sortColumn_ == c)
        sortColumn_ = nullptr;
    std::erase_if(footers_, [&](const auto& f) { return f->column == c; });
    fieldCache_.erase(c);
    if (focusedColumn_ == c)
        focusedColumn_ = nullptr;
    // This destroys the column, so c must not be dereferenced from here on.
    columns_.erase(it);
    if (!focusedColumn_ && !columns_.empty())
        focusedColumn_ = columns_.front().get();
    invalidateFooters();
    if (refiltra)
        rebuild();
    changed();
}

void TGridView::clearColumns()
{
    while (!columns_.empty())
        removeColumn(columns_.back().get());
}

TGridColumn* TGridView::column(const QString& name) const
{
    for (const auto& c : layout().columns_)
        if (c->name.compare(name, Qt::CaseInsensitive) == 0)
            return c.get();
    return nullptr;
}

TGridColumn* TGridView::columnByField(const QString& field) const
{
    for (const auto& c : layout().columns_)
        if (c->field.compare(field, Qt::CaseInsensitive) == 0)
            return c.get();
    return nullptr;
}

std::vector<TGridColumn*> TGridView::visibleColumns() const
{
    std::vector<TGridColumn*> out;
    for (const auto& c : layout().columns_)
        if (c->visible() && (!c->band() || c->band()->visible()))
            out.push_back(c.get());
    // Fixed bands keep their side whatever their place in the list.
    std::stable_sort(out.begin(), out.end(), [](TGridColumn* a, TGridColumn* b) {
        // Left bands rank 0, unfixed bands and columns without a band 1, right bands 2; the stable
        // sort keeps list order within a rank.
        auto rank = [](TGridColumn* c) {
            const GridFixed f = c->band() ? c->band()->fixed : GridFixed::None;
            return f == GridFixed::Left ? 0 : f == GridFixed::None ? 1 : 2;
        };
        return rank(a) < rank(b);
    });
    return out;
}

TGridFooter* TGridView::addFooter(TGridFooter f)
{
    footers_.push_back(std::make_unique<TGridFooter>(std::move(f)));
    invalidateFooters();
    changed();
    return footers_.back().get();
}

void TGridView::changed() const
{
    if (onChanged)
        onChanged();
    if (owner_)
        owner_->changed();
}

void TGridView::bump()
{
    // The count also rises in the masters, so a reader of the top view's generation() notices a
    // change inside an expanded detail.
    ++generation_;
    if (owner_)
        owner_->bump();
}

void TGridView::setSource(GridSource* source)
{
    // The old listener goes before owned_ is reset: destroying an owned source fires Gone, which
    // would otherwise run sourceChanged in the middle of the switch.
    if (source_)
        source_->setListener({});
    owned_.reset();
    source_ = source;
    if (source_)
        source_->setListener([this](GridSource::Change c, int row) { sourceChanged(c, row); });
    sourceChanged(GridSource::Change::Reset, -1);
}

void TGridView::setSource(std::unique_ptr<GridSource> source)
{
    // The raw overload comes first because it resets owned_; a source stored before the call would
    // be destroyed there.
    setSource(source.get());
    owned_ = std::move(source);
}

int TGridView::fieldOf(const TGridColumn* c) const
{
    if (!source_ || !c || c->field.isEmpty())
        return -1;
    // The lookup by name is kept, -1 included, until a Reset or the column's removal, so changing
    // a column's field after its first lookup has no effect before then.
    auto it = fieldCache_.find(c);
    if (it != fieldCache_.end())
        return it->second;
    const int f = source_->fieldIndex(c->field);
    fieldCache_.emplace(c, f);
    return f;
}

QVariant TGridView::value(int row, const TGridColumn* c) const
{
    // fieldOf gives -1 without a source, so the test on f also guards the source_ calls after it.
    const int f = fieldOf(c);
    if (f < 0 || row < 0 || row >= source_->rowCount())
        return {};
    return source_->value(row, f);
}

QString TGridView::displayText(int row, const TGridColumn* c) const
{
    const int f = fieldOf(c);
    if (f < 0 || row < 0 || row >= source_->rowCount())
        return {};
    if (c->format)
        return c->format(source_->value(row, f));
    return source_->displayText(row, f);
}

bool TGridView::checked(int row, const TGridColumn* c) const
{
    const QVariant v = value(row, c);
    // Compared as text, so an integer 1 matches the default checkedValue "1"; null counts as
    // unchecked.
    return !isNull(v) && v.toString() == c->checkedValue.toString();
}

void TGridView::sourceChanged(GridSource::Change c, int row)
{
    // The source is being destroyed, so it is let go before the reset below, which then runs with
    // no rows and reads nothing from it.
    if (c == GridSource::Change::Gone) {
        source_ = nullptr;
        c = GridSource::Change::Reset;
    }
    switch (c) {
    case GridSource::Change::Reset: {
        // A reopened source may have other fields and rows, so cached field indexes and expansions
        // keyed by row number no longer apply.
        fieldCache_.clear();
        expansions_.clear();
        bump();
        const int n = source_ ? source_->rowCount() : 0;
        selected_.assign(n, 0);
        rebuild();
        int cur = source_ ? source_->currentRow() : -1;
        // A cursor past the end falls back to the last row: 9 with 5 rows gives 4. Without a
        // cursor the first shown row takes the focus, which is why rebuild runs earlier. focused_
        // is set directly and the source's cursor stays put.
        if (cur >= n)
            cur = n - 1;
        if (cur < 0 && n > 0 && !shown_.empty())
            cur = shown_.front();
        const int prev = focused_;
        focused_ = cur;
        if (prev != cur && onFocusedRecordChanged && !layoutOf_)
            guarded([&] { onFocusedRecordChanged(prev, cur); });
        break;
    }
    case GridSource::Change::RowChanged:
        if (rowFilter || !filters_.empty() || sortColumn_)
            rebuild(); // the row may have left the filter or moved in the order
        ++generation_; // values repaint; footers read again
        invalidateFooters();
        break;
    case GridSource::Change::Current:
        // setFocusedRow stores focused_ before moving the cursor, so the notice this causes finds
        // the rows equal and the event does not fire twice.
        if (row != focused_) {
            const int prev = focused_;
            focused_ = row;
            if (onFocusedRecordChanged && !layoutOf_)
                guarded([&] { onFocusedRecordChanged(prev, row); });
        }
        break;
    case GridSource::Change::Gone: // read as a reset above
        break;
    }
    changed();
}

// ---- order and filter ----

void TGridView::rebuild()
{
    const int n = source_ ? source_->rowCount() : 0;
    std::vector<int> order(n);
    std::iota(order.begin(), order.end(), 0);

    // A sort column whose field the source lacks leaves the rows in source order.
    if (sortColumn_ && fieldOf(sortColumn_) >= 0) {
        const int f = fieldOf(sortColumn_);
        const bool desc = sortColumn_->sortOrder() == Qt::DescendingOrder;
        const QMetaType::Type t = source_->fieldType(f);
        if (IsNumericType(t) || IsDateType(t)) {
            // Keys are read once per row so that comparisons do not go back to the source. Dates
            // become day numbers and timestamps milliseconds, which keep their order as doubles.
            std::vector<double> keys(n);
            std::vector<char> nulls(n);
            for (int r = 0; r < n; ++r) {
                const QVariant v = source_->value(r, f);
                nulls[r] = isNull(v);
                if (nulls[r])
                    continue;
                if (t == QMetaType::QDate)
                    keys[r] = static_cast<double>(v.toDate().toJulianDay());
                else if (t == QMetaType::QDateTime)
                    keys[r] = static_cast<double>(v.toDateTime().toMSecsSinceEpoch());
                else
                    keys[r] = v.toDouble();
            }
            // Nulls come first ascending and last descending: values 5, null, 3 give rows 1, 2, 0
            // ascending and 0, 2, 1 descending. Descending swaps the comparison instead of
            // reversing the result, so equal values keep source order both ways.
            std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
                if (nulls[a] != nulls[b])
                    return desc ? nulls[b] > nulls[a] : nulls[a] > nulls[b];
                if (nulls[a])
                    return false;
                return desc ? keys[a] > keys[b] : keys[a] < keys[b];
            });
        } else {
            // Other types sort by their displayed text under Brazilian Portuguese rules, ignoring
            // case, with each row's collation key built once.
            QCollator col(QLocale(QLocale::Portuguese, QLocale::Brazil));
            col.setCaseSensitivity(Qt::CaseInsensitive);
            std::vector<QCollatorSortKey> keys;
            keys.reserve(n);
            for (int r = 0; r < n; ++r)
                keys.push_back(col.sortKey(source_->displayText(r, f)));
            std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
                const int cmp = keys[a].compare(keys[b]);
                return desc ? cmp > 0 : cmp < 0;
            });
        }
    }

    // Column filters compare display texts; resolve each filtered column once.
    std::vector<std::pair<const TGridColumn*, const QSet<QString>*>> active;
    for (const auto& [c, allowed] : filters_)
        active.emplace_back(c, &allowed);

    shown_.clear();
    shown_.reserve(n);
    // shown_ maps position to row and shownIndex_ the reverse. With order 2, 0, 3, 1 and row 0
    // filtered out, shown_ is 2, 3, 1 and shownIndex_ is -1, 2, 0, 1.
    shownIndex_.assign(n, -1);
    for (int r : order) {
        bool ok = true;
        for (const auto& [c, allowed] : active)
            if (!allowed->contains(displayText(r, c))) {
                ok = false;
                break;
            }
        if (ok && rowFilter && !rowFilter(r))
            ok = false;
        if (ok) {
            shownIndex_[r] = static_cast<int>(shown_.size());
            shown_.push_back(r);
        }
    }
    invalidateFooters();
    bump();
}

void TGridView::sortBy(TGridColumn* c, std::optional<Qt::SortOrder> order)
{
    // c must not be null. One column at a time carries the sorted mark, so the previous one loses
    // it first. Without an explicit order a new column starts ascending, and repeated calls
    // alternate.
    if (sortColumn_ && sortColumn_ != c)
        sortColumn_->sorted_ = false;
    if (!order)
        order = (sortColumn_ == c && c->sortOrder_ == Qt::AscendingOrder) ? Qt::DescendingOrder : Qt::AscendingOrder;
    sortColumn_ = c;
    c->sorted_ = true;
    c->sortOrder_ = *order;
    rebuild();
    changed();
}

void TGridView::clearSort()
{
    if (sortColumn_)
        sortColumn_->sorted_ = false;
    sortColumn_ = nullptr;
    rebuild();
    changed();
}

void TGridView::setColumnFilter(TGridColumn* c, const QStringList& allowed)
{
    // An empty list is still a filter and hides every row; clearColumnFilter lifts it.
    filters_[c] = QSet<QString>(allowed.begin(), allowed.end());
    refilter();
}

void TGridView::clearColumnFilter(TGridColumn* c)
{
    filters_.erase(c);
    refilter();
}

void TGridView::clearFilters()
{
    filters_.clear();
    refilter();
}

bool TGridView::filtered(const TGridColumn* c) const
{
    return filters_.count(c) != 0;
}

QStringList TGridView::columnFilter(const TGridColumn* c) const
{
    auto it = filters_.find(c);
    if (it == filters_.end())
        return {};
    QStringList l(it->second.begin(), it->second.end());
    l.sort();
    return l;
}

QStringList TGridView::distinctTexts(const TGridColumn* c) const
{
    // Hidden rows are read too, so the choices do not shrink as filters are applied. The texts
    // come from displayText, the same ones rebuild compares.
    QSet<QString> seen;
    const int n = source_ ? source_->rowCount() : 0;
    for (int r = 0; r < n; ++r)
        seen.insert(displayText(r, c));
    QStringList l(seen.begin(), seen.end());
    QCollator col(QLocale(QLocale::Portuguese, QLocale::Brazil));
    std::sort(l.begin(), l.end(), [&](const QString& a, const QString& b) { return col.compare(a, b) < 0; });
    return l;
}

void TGridView::refilter()
{
    // Call refilter after changing rowFilter, which has no setter to do it. If no row passes,
    // focused_ keeps its hidden row.
    rebuild();
    // The focus stays on a shown row when there is one.
    if (focused_ >= 0 && shownIndexOf(focused_) < 0 && !shown_.empty())
        guarded([&] { setFocusedRow(shown_.front()); });
    changed();
}

int TGridView::shownIndexOf(int row) const
{
    if (row < 0 || row >= static_cast<int>(shownIndex_.size()))
        return -1;
    return shownIndex_[row];
}

void TGridView::forEachShownRow(const std::function<void(int row)>& fn) const
{
    // A copy: the walk may post rows, which can rebuild the order underneath.
    const std::vector<int> rows = shown_;
    for (int r : rows)
        fn(r);
}

// ---- focus and selection ----

void TGridView::setFocusedRow(int row)
{
    // Setting the same row again does nothing and fires no event. Exceptions from the source or
    // the handler reach the caller, so refilter wraps its call in guarded.
    if (row == focused_)
        return;
    const int prev = focused_;
    focused_ = row;
    if (source_ && row >= 0)
        source_->setCurrentRow(row); // the source notifies Current, already matching
    if (!multiSelect && row >= 0 && row < static_cast<int>(selected_.size())) {
        std::fill(selected_.begin(), selected_.end(), 0);
        selected_[row] = 1;
    }
    if (onFocusedRecordChanged && !layoutOf_)
        onFocusedRecordChanged(prev, row);
    changed();
}

void TGridView::setFocusedColumn(TGridColumn* c)
{
    focusedColumn_ = c;
    changed();
}

bool TGridView::isSelected(int row) const
{
    if (!multiSelect)
        return row == focused_ && row >= 0;
    return row >= 0 && row < static_cast<int>(selected_.size()) && selected_[row];
}

void TGridView::select(int row, bool on)
{
    if (row < 0 || row >= static_cast<int>(selected_.size()))
        return;
    selected_[row] = on ? 1 : 0;
    // The handler comes from layout(), so the view of an expanded row calls the one set on the
    // detail.
    if (layout().onSelectionChanged)
        guarded(layout().onSelectionChanged);
    changed();
}

void TGridView::selectRange(int fromRow, int toRow)
{
    // The range runs over display positions, not row numbers, in either direction: with shown_ 2,
    // 3, 1, going from row 1 to row 2 marks all three. A hidden end leaves the selection
    // untouched; otherwise it is replaced.
    int a = shownIndexOf(fromRow), b = shownIndexOf(toRow);
    if (a < 0 || b < 0)
        return;
    if (a > b)
        std::swap(a, b);
    std::fill(selected_.begin(), selected_.end(), 0);
    for (int i = a; i <= b; ++i)
        selected_[shown_[i]] = 1;
    if (layout().onSelectionChanged)
        guarded(layout().onSelectionChanged);
    changed();
}

void TGridView::selectAll()
{
    // Adds the shown rows to the selection; marks on hidden rows stay as they were.
    for (int r : shown_)
        selected_[r] = 1;
    if (layout().onSelectionChanged)
        guarded(layout().onSelectionChanged);
    changed();
}

void TGridView::clearSelection()
{
    std::fill(selected_.begin(), selected_.end(), 0);
    if (layout().onSelectionChanged)
        guarded(layout().onSelectionChanged);
    changed();
}

std::vector<int> TGridView::selectedRows() const
{
    // Walking shown_ gives display order and leaves out selected rows that a filter hides.
    std::vector<int> out;
    for (int r : shown_)
        if (isSelected(r))
            out.push_back(r);
    return out;
}

// ---- footers ----

void TGridView::computeFooters() const
{
    const auto& fs = layout().footers_;
    // One slot per footer of the layout, at the same index. Text footers and fields the source
    // lacks keep an invalid value.
    footerValues_.assign(fs.size(), {});
    for (std::size_t i = 0; i < fs.size(); ++i) {
        const TGridFooter& f = *fs[i];
        if (f.kind == GridSummary::Text || !source_)
            continue;
        const int field = source_->fieldIndex(f.field.isEmpty() && f.column ? f.column->field : f.field);
        if (field < 0)
            continue;
        double sum = 0, mn = 0, mx = 0;
        long long count = 0;
        for (int r : shown_) {
            const QVariant v = source_->value(r, field);
            if (isNull(v))
                continue;
            const double d = v.toDouble();
            // The first non-null value seeds both ends; starting from 0 would give 3 and 7 a
            // minimum of 0.
            if (count == 0)
                mn = mx = d;
            mn = std::min(mn, d);
            mx = std::max(mx, d);
            sum += d;
            ++count;
        }
        // Nulls are left out: 2, null, 4 gives sum 6, count 2 and average 3. With no values, sum
        // and count are 0, while minimum, maximum and average are null.
        switch (f.kind) {
        case GridSummary::Sum:
            footerValues_[i] = sum;
            break;
        case GridSummary::Count:
            footerValues_[i] = count;
            break;
        case GridSummary::Min:
            footerValues_[i] = count ? QVariant(mn) : QVariant();
            break;
        case GridSummary::Max:
            footerValues_[i] = count ? QVariant(mx) : QVariant();
            break;
        case GridSummary::Average:
            footerValues_[i] = count ? QVariant(sum / count) : QVariant();
            break;
        case GridSummary::Text:
            break;
        }
    }
    footersValid_ = true;
}

QVariant TGridView::footerValue(const TGridFooter* f) const
{
    if (!footersValid_)
        computeFooters();
    const auto& fs = layout().footers_;
    for (std::size_t i = 0; i < fs.size(); ++i)
        if (fs[i].get() == f)
            return footerValues_[i];
    return {};
}

QString TGridView::footerText(const TGridFooter* f) const
{
    if (f->kind == GridSummary::Text)
        return f->text;
    const QVariant v = footerValue(f);
    // The format also receives a null summary and decides its text; one made by GridFormat answers
    // empty.
    if (f->format)
        return f->format(v);
    return isNull(v) ? QString() : v.toString();
}

// ---- detail level ----

void TGridView::setDetail(TGridView* detail, std::function<std::unique_ptr<GridSource>(int masterRow)> load)
{
    // Existing expansions point at the old detail through layoutOf_, so they are dropped. The
    // detail is not owned and must outlive the expansions made from it.
    detail_ = detail;
    loadDetail_ = std::move(load);
    expansions_.clear();
    bump();
    changed();
}

bool TGridView::expanded(int row) const
{
    return expansions_.count(row) != 0;
}

void TGridView::expand(int row)
{
    if (!detail_ || !loadDetail_ || expanded(row) || row < 0 || !source_ || row >= source_->rowCount())
        return;
    auto v = std::make_unique<TGridView>(detail_->name());
    // layoutOf_ is set before the source, so the first rebuild already sees the detail's layout.
    // owner_ is set after it, so loading does not notify the master, which is told once below. If
    // the loader throws, no expansion is recorded.
    v->layoutOf_ = detail_;
    v->setSource(loadDetail_(row));
    v->owner_ = this;
    expansions_[row].view = std::move(v);
    bump();
    changed();
}

void TGridView::collapse(int row)
{
    // Erasing destroys the row's view and the source it owns, so pointers taken from detailView or
    // detailSource die here.
    if (expansions_.erase(row)) {
        bump();
        changed();
    }
}

void TGridView::collapseAll()
{
    expansions_.clear();
    bump();
    changed();
}

void TGridView::expandAll()
{
    for (int r : shown_)
        expand(r);
}

GridSource* TGridView::detailSource(int row) const
{
    auto it = expansions_.find(row);
    return it == expansions_.end() ? nullptr : it->second.view->source();
}

TGridView* TGridView::detailView(int row) const
{
    auto it = expansions_.find(row);
    return it == expansions_.end() ? nullptr : it->second.view.get();
}

// ---- errors ----

void TGridView::setErrorHandler(std::function<void(std::exception_ptr)> h)
{
    errorHandler() = std::move(h);
}

void TGridView::reportError(std::exception_ptr e)
{
    if (errorHandler()) {
        errorHandler()(e);
        return;
    }
    // Rethrowing inside the guard lets it treat a stored exception like one thrown by the code it
    // runs.
    forms::Guard([&] { std::rethrow_exception(e); });
}

bool TGridView::guarded(const std::function<void()>& fn)
{
    // Without an installed handler the forms' guard runs fn and its answer is returned; with one,
    // each exception goes to the handler and the result is false.
    if (!errorHandler())
        return forms::Guard(fn);
    try {
        fn();
        return true;
    } catch (...) {
        reportError(std::current_exception());
        return false;
    }
}

} // namespace karvo
