/*
 * Presents a dataset to grids and reports as a table of rows and fields counted from 0, while the
 * dataset counts its records from 1. Reads fetch a record through LeRegistro; edits move the
 * cursor, enter edit state and set the field, until post or cancel ends that state. The link made
 * in the constructor brings dataset events to evento, which turns them into grid notifications.
 * CopiaDoDataSet instead copies every record into a table that no longer needs the dataset.
 */
#include "platform/grid/dataset_source.h"

namespace karvo {

// Field types not listed are shown as text. BCD fields become Double, so the grid handles them as
// numbers.
QMetaType::Type MetaTypeOf(TFieldType t)
{
    switch (t) {
    case TFieldType::ftSmallint:
    case TFieldType::ftInteger:
        return QMetaType::Int;
    case TFieldType::ftLargeint:
        return QMetaType::LongLong;
    case TFieldType::ftFloat:
    case TFieldType::ftBCD:
        return QMetaType::Double;
    case TFieldType::ftBoolean:
        return QMetaType::Bool;
    case TFieldType::ftDate:
        return QMetaType::QDate;
    case TFieldType::ftDateTime:
        return QMetaType::QDateTime;
    case TFieldType::ftTime:
        return QMetaType::QTime;
    case TFieldType::ftBlob:
        return QMetaType::QByteArray;
    default:
        return QMetaType::QString;
    }
}

DataSetSource::DataSetSource(TDataSet& ds)
    : ds_(&ds)
{
    // The callback holds this, so the link must be removed before the source dies.
    link_ = ds.AddDataLink([this](TDataEvent e, TField*) { evento(e); });
}

DataSetSource::~DataSetSource()
{
    if (ds_)
        ds_->RemoveDataLink(link_);
}

void DataSetSource::evento(TDataEvent e)
{
    switch (e) {
    case TDataEvent::deDataSetChange:
    case TDataEvent::deLayoutChange:
        notify(Change::Reset);
        break;
    case TDataEvent::deDataSetScroll:
        notify(Change::Current, currentRow());
        break;
    case TDataEvent::deFieldChange:
    case TDataEvent::deRecordChange:
    case TDataEvent::deUpdateState:
        notify(Change::RowChanged, currentRow());
        break;
    case TDataEvent::deDataSetDestroy:
        // Cleared before the notification, so that whoever reads again on Reset finds zero rows
        // instead of a dataset being destroyed.
        ds_ = nullptr;
        notify(Change::Reset);
        break;
    case TDataEvent::deUpdateRecord:
        break;
    }
}

int DataSetSource::rowCount() const
{
    return ds_ && ds_->Active() ? ds_->RecordCount() : 0;
}

int DataSetSource::fieldCount() const
{
    return ds_ && ds_->Active() ? ds_->FieldCount() : 0;
}

// Needs an index from 0 to fieldCount() - 1; with the dataset closed or gone that range is empty.
QString DataSetSource::fieldName(int field) const
{
    return ds_->Fields(field).FieldName();
}

int DataSetSource::fieldIndex(const QString& name) const
{
    if (!ds_ || !ds_->Active())
        return -1;
    TField* f = ds_->FindField(name);
    return f ? f->Index() : -1;
}

QMetaType::Type DataSetSource::fieldType(int field) const
{
    return MetaTypeOf(ds_->Fields(field).DataType());
}

QVariant DataSetSource::value(int row, int field) const
{
    QVariant v;
    // Row 0 is record 1. The value is copied out inside the callback, while that record is the one
    // being read.
    ds_->LeRegistro(row + 1, [&] { v = ds_->Fields(field).Value(); });
    return v;
}

QString DataSetSource::displayText(int row, int field) const
{
    QString t;
    ds_->LeRegistro(row + 1, [&] { t = ds_->Fields(field).DisplayText(); });
    return t;
}

void DataSetSource::setValue(int row, int field, const QVariant& valor)
{
    // The cursor moves first because Edit applies to the current record. A record just appended is
    // in dsInsert, not dsBrowse, so Edit is skipped for it.
    if (row != currentRow())
        ds_->SetRecNo(row + 1);
    if (ds_->State() == TDataSetState::dsBrowse)
        ds_->Edit();
    ds_->Fields(field).SetValue(valor);
}

void DataSetSource::post()
{
    if (editing())
        ds_->Post();
}

void DataSetSource::cancel()
{
    if (editing())
        ds_->Cancel();
}

bool DataSetSource::editing() const
{
    return ds_ && (ds_->State() == TDataSetState::dsEdit || ds_->State() == TDataSetState::dsInsert);
}

int DataSetSource::insertRow()
{
    ds_->Append();
    return currentRow();
}

int DataSetSource::currentRow() const
{
    return ds_ && ds_->Active() ? ds_->RecNo() - 1 : -1;
}

void DataSetSource::setCurrentRow(int row)
{
    if (ds_ && ds_->Active() && row >= 0 && row + 1 != ds_->RecNo())
        ds_->SetRecNo(row + 1);
}

namespace {

// Keeps the display texts beside the values, in the same row order; at() throws on a row or field
// out of range.
class Copia : public TabelaGrid {
public:
    using TabelaGrid::TabelaGrid;
    std::vector<std::vector<QString>> textos;
    QString displayText(int row, int field) const override { return textos.at(row).at(field); }
};

} // namespace

std::unique_ptr<GridSource> CopiaDoDataSet(const TDataSet& ds)
{
    std::vector<TabelaGrid::Campo> campos;
    // A closed dataset gives a copy with no fields and no rows.
    const int n = ds.Active() ? ds.FieldCount() : 0;
    for (int i = 0; i < n; ++i)
        campos.push_back({ds.Fields(i).FieldName(), MetaTypeOf(ds.Fields(i).DataType())});
    auto c = std::make_unique<Copia>(std::move(campos));
    const int linhas = ds.Active() ? ds.RecordCount() : 0;
    c->reserve(linhas);
    c->textos.reserve(linhas);
    for (int r = 1; r <= linhas; ++r)
        ds.LeRegistro(r, [&] {
            std::vector<QVariant> v(n);
            std::vector<QString> t(n);
            for (int i = 0; i < n; ++i) {
                v[i] = ds.Fields(i).Value();
                t[i] = ds.Fields(i).DisplayText();
            }
            c->textos.push_back(std::move(t));
            c->append(std::move(v));
        });
    return c;
}

} // namespace karvo
