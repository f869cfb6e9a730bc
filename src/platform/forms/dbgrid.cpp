#include "platform/forms/dbgrid.h"

namespace karvo {

namespace {

QMetaType::Type tipoDe(TFieldType t)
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
    case TFieldType::ftTime:
    case TFieldType::ftDateTime:
        return QMetaType::QDateTime;
    case TFieldType::ftBlob:
        return QMetaType::QByteArray;
    default:
        return QMetaType::QString;
    }
}

} // namespace

DataSetGridSource::DataSetGridSource(TDataSource* source)
    : fonte_(source)
{
    id_ = fonte_->AddDataLink([this](TDataEvent e, TField* f) { ouve(e, f); });
    Reload();
}

DataSetGridSource::~DataSetGridSource()
{
    if (fonte_)
        fonte_->RemoveDataLink(id_);
}

QVariant DataSetGridSource::value(int row, int field) const
{
    return valores_.at(static_cast<size_t>(row)).at(static_cast<size_t>(field));
}

QString DataSetGridSource::displayText(int row, int field) const
{
    return textos_.at(static_cast<size_t>(row)).at(static_cast<size_t>(field));
}

void DataSetGridSource::setCurrentRow(int row)
{
    TDataSet* ds = fonte_ ? fonte_->DataSet() : nullptr;
    if (!ds || !ds->Active() || row < 0 || row >= rowCount())
        return;
    if (ds->RecNo() != row + 1)
        ds->SetRecNo(row + 1);
    current_ = ds->RecNo() - 1;
}

void DataSetGridSource::Reload()
{
    nomes_.clear();
    tipos_.clear();
    valores_.clear();
    textos_.clear();
    current_ = -1;
    TDataSet* ds = fonte_ ? fonte_->DataSet() : nullptr;
    if (ds && ds->Active()) {
        const int n = ds->FieldCount();
        for (int i = 0; i < n; ++i) {
            nomes_.push_back(ds->Fields(i).FieldName());
            tipos_.push_back(tipoDe(ds->Fields(i).DataType()));
        }
        lendo_ = true;
        const auto antes = ds->BeforeScroll;
        const auto depois = ds->AfterScroll;
        ds->BeforeScroll = nullptr;
        ds->AfterScroll = nullptr;
        ds->DisableControls();
        const int atual = ds->RecNo();
        struct Restaura {
            TDataSet* ds;
            int atual;
            TDataSetNotifyEvent antes, depois;
            bool& lendo;
            ~Restaura()
            {
                if (atual > 0)
                    ds->SetRecNo(atual);
                ds->EnableControls();
                ds->BeforeScroll = antes;
                ds->AfterScroll = depois;
                lendo = false;
            }
        } restaura{ds, atual, antes, depois, lendo_};
        valores_.reserve(static_cast<size_t>(ds->RecordCount()));
        textos_.reserve(static_cast<size_t>(ds->RecordCount()));
        for (ds->First(); !ds->Eof(); ds->Next()) {
            std::vector<QVariant> v(static_cast<size_t>(n));
            std::vector<QString> t(static_cast<size_t>(n));
            for (int i = 0; i < n; ++i) {
                TField& f = ds->Fields(i);
                v[static_cast<size_t>(i)] = f.Value();
                t[static_cast<size_t>(i)] = f.DisplayText();
            }
            valores_.push_back(std::move(v));
            textos_.push_back(std::move(t));
        }
        current_ = atual - 1;
    }
    notify(Change::Reset);
}

void DataSetGridSource::linhaAtual()
{
    TDataSet* ds = fonte_ ? fonte_->DataSet() : nullptr;
    if (!ds || !ds->Active())
        return;
    const int linha = ds->RecNo() - 1;
    if (linha < 0 || linha >= rowCount() || ds->FieldCount() != fieldCount()) {
        Reload();
        return;
    }
    for (int i = 0; i < fieldCount(); ++i) {
        valores_[static_cast<size_t>(linha)][static_cast<size_t>(i)] = ds->Fields(i).Value();
        textos_[static_cast<size_t>(linha)][static_cast<size_t>(i)] = ds->Fields(i).DisplayText();
    }
    notify(Change::RowChanged, linha);
}

void DataSetGridSource::ouve(TDataEvent e, TField*)
{
    if (lendo_)
        return;
    switch (e) {
    case TDataEvent::deDataSetChange:
    case TDataEvent::deLayoutChange:
        Reload();
        break;
    case TDataEvent::deFieldChange:
    case TDataEvent::deRecordChange:
        linhaAtual();
        break;
    case TDataEvent::deDataSetScroll: {
        TDataSet* ds = fonte_->DataSet();
        current_ = ds && ds->Active() ? ds->RecNo() - 1 : -1;
        notify(Change::Current, current_);
        break;
    }
    case TDataEvent::deDataSetDestroy:
        fonte_ = nullptr;
        id_ = 0;
        valores_.clear();
        textos_.clear();
        notify(Change::Reset);
        break;
    default:
        break;
    }
}

void AddColumnsForFields(TGridView& view, const TDataSet& dataSet)
{
    for (int i = 0; i < dataSet.FieldCount(); ++i) {
        const TField& f = dataSet.Fields(i);
        if (!f.Visible)
            continue;
        const QString rotulo = f.DisplayLabel.isEmpty() ? f.FieldName() : f.DisplayLabel;
        const int largura = std::clamp(f.Size() > 0 ? f.Size() * 7 : 90, 60, 320);
        view.addColumn(f.FieldName(), f.FieldName(), rotulo, largura);
    }
}

} // namespace karvo
