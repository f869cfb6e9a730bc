#pragma once
// What a grid shows: rows of named, typed fields with random access. A dataset adapter implements it
// over its cached rows; detail levels and tests use the in-memory table below. The grid reads values only
// for the rows it paints, so a source must answer value() without moving its cursor.

#include <QMetaType>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

namespace karvo {

class GridSource {
public:
    enum class Change {
        Reset,      // rows replaced (reopened, refiltered): everything is read again
        RowChanged, // one row's values changed
        Current,    // the source's own cursor moved
        Gone,       // the source is being destroyed: its view lets go of it
    };
    using Listener = std::function<void(Change, int row)>;

    // A source destroyed before its view (a form whose construction failed half way) tells the view, which
    // would otherwise read it again when it goes.
    virtual ~GridSource() { notify(Change::Gone); }

    virtual int rowCount() const = 0;
    virtual int fieldCount() const = 0;
    virtual QString fieldName(int field) const = 0;
    // Case-insensitive; -1 when the source has no such field.
    virtual int fieldIndex(const QString& name) const;
    // The field's value type (QMetaType::Double, Int, LongLong, QString, QDate, QDateTime ...).
    virtual QMetaType::Type fieldType(int field) const = 0;
    // Null reads as an invalid QVariant.
    virtual QVariant value(int row, int field) const = 0;
    // The text the field shows by its own display settings; by default the value's plain text.
    virtual QString displayText(int row, int field) const;

    // Editing. The grid calls setValue for a cell and post() when the row is left (or at once for a view
    // that posts each change). Either may throw to refuse: the grid then keeps the row in edit.
    virtual bool canEdit() const { return false; }
    virtual void setValue(int row, int field, const QVariant& valor);
    virtual void post() { }
    virtual void cancel() { }
    virtual bool editing() const { return false; }
    // Appends an empty row (the grid's new-item row) and returns its index.
    virtual int insertRow();

    // The source's cursor; moving it fires the dataset's own scroll events.
    virtual int currentRow() const { return current_; }
    virtual void setCurrentRow(int row);

    void setListener(Listener l) { listener_ = std::move(l); }

protected:
    void notify(Change c, int row = -1) const
    {
        if (listener_)
            listener_(c, row);
    }
    int current_ = -1;

private:
    Listener listener_;
};

bool IsNumericType(QMetaType::Type t);
bool IsDateType(QMetaType::Type t);

// A small table kept in memory: detail levels loaded on expansion, listings of computed rows, tests.
class TabelaGrid : public GridSource {
public:
    struct Campo {
        QString nome;
        QMetaType::Type tipo = QMetaType::QString;
    };
    explicit TabelaGrid(std::vector<Campo> campos)
        : campos_(std::move(campos))
    {
    }

    void append(std::vector<QVariant> linha);
    void clear();
    void reserve(std::size_t n) { linhas_.reserve(n); }
    // Called before a posted change is kept; throwing refuses it (like a before-post handler).
    std::function<void(int row)> beforePost;

    int rowCount() const override { return static_cast<int>(linhas_.size()); }
    int fieldCount() const override { return static_cast<int>(campos_.size()); }
    QString fieldName(int field) const override { return campos_.at(field).nome; }
    QMetaType::Type fieldType(int field) const override { return campos_.at(field).tipo; }
    QVariant value(int row, int field) const override;

    bool canEdit() const override { return true; }
    void setValue(int row, int field, const QVariant& valor) override;
    void post() override;
    void cancel() override;
    bool editing() const override { return editRow_ >= 0; }
    int insertRow() override;
    int posts() const { return posts_; }

private:
    std::vector<Campo> campos_;
    std::vector<std::vector<QVariant>> linhas_;
    int editRow_ = -1;
    std::vector<QVariant> original_;
    bool inserted_ = false;
    int posts_ = 0;
};

} // namespace karvo
