/*
 * Gives row sources their default lookup, display text and refusal to write, and implements an
 * in-memory table that edits one row at a time. Edits go straight into the stored rows while a
 * copy of the old row is kept, so posting only closes the edit and cancelling copies the row back.
 * Changes to rows or to the current row are announced through notify, after the data is updated.
 */
#include "platform/grid/source.h"

#include "platform/values/format.h"

#include <stdexcept>

namespace karvo {

int GridSource::fieldIndex(const QString& name) const
{
    // Case is ignored, and the first match wins if names repeat.
    for (int i = 0, n = fieldCount(); i < n; ++i)
        if (fieldName(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QString GridSource::displayText(int row, int field) const
{
    const QVariant v = value(row, field);
    if (!v.isValid() || v.isNull())
        return {};
    if (v.typeId() == QMetaType::QDate)
        return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float)
        return FloatToStr(v.toDouble()); // a decimal comma, whatever the machine's locale
    return v.toString();
}

void GridSource::setValue(int, int, const QVariant&)
{
    throw std::logic_error("grid source is read-only");
}

int GridSource::insertRow()
{
    throw std::logic_error("grid source takes no new rows");
}

void GridSource::setCurrentRow(int row)
{
    // Setting the same row again sends no notification, so a listener may set it back without
    // looping.
    if (row == current_)
        return;
    current_ = row;
    notify(Change::Current, row);
}

bool IsNumericType(QMetaType::Type t)
{
    switch (t) {
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Float:
    case QMetaType::Double:
        return true;
    default:
        return false;
    }
}

bool IsDateType(QMetaType::Type t)
{
    return t == QMetaType::QDate || t == QMetaType::QDateTime;
}

void TabelaGrid::append(std::vector<QVariant> linha)
{
    // Short rows are padded with invalid values and long ones cut, so each field index stays valid
    // for value().
    linha.resize(campos_.size());
    linhas_.push_back(std::move(linha));
    notify(Change::Reset);
}

void TabelaGrid::clear()
{
    linhas_.clear();
    editRow_ = -1;
    current_ = -1;
    notify(Change::Reset);
}

QVariant TabelaGrid::value(int row, int field) const
{
    return linhas_.at(row).at(field);
}

void TabelaGrid::setValue(int row, int field, const QVariant& valor)
{
    // With row 2 in edit, writing to row 5 posts row 2 first; if beforePost throws, row 5 is
    // untouched.
    if (editRow_ >= 0 && editRow_ != row)
        post();
    if (editRow_ < 0) {
        editRow_ = row;
        // Copied only on the first write, so cancel undoes all later writes too.
        original_ = linhas_.at(row);
    }
    linhas_.at(row).at(field) = valor;
    notify(Change::RowChanged, row);
}

void TabelaGrid::post()
{
    if (editRow_ < 0)
        return;
    if (beforePost)
        beforePost(editRow_); // a throw leaves the row in edit
    editRow_ = -1;
    inserted_ = false;
    ++posts_;
}

void TabelaGrid::cancel()
{
    if (editRow_ < 0)
        return;
    const int row = editRow_;
    // Cleared before notify, so listeners already find no row in edit.
    editRow_ = -1;
    if (inserted_) {
        linhas_.erase(linhas_.begin() + row);
        inserted_ = false;
        notify(Change::Reset);
        return;
    }
    linhas_.at(row) = original_;
    notify(Change::RowChanged, row);
}

int TabelaGrid::insertRow()
{
    // Must come first: a refused post throws before the new row is added.
    post();
    linhas_.emplace_back(campos_.size());
    editRow_ = rowCount() - 1;
    original_ = linhas_.back();
    inserted_ = true;
    notify(Change::Reset);
    return editRow_;
}

} // namespace karvo
