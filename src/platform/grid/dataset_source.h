#pragma once
// A grid or report source over a dataset: rows are read in place without moving the cursor; the
// focused row is the dataset's cursor; edits go through the dataset's own edit and post.

#include "platform/data/dataset.h"
#include "platform/grid/source.h"

namespace karvo {

class DataSetSource : public GridSource {
public:
    explicit DataSetSource(TDataSet& ds);
    ~DataSetSource() override;
    DataSetSource(const DataSetSource&) = delete;
    DataSetSource& operator=(const DataSetSource&) = delete;

    TDataSet* dataSet() const { return ds_; }

    int rowCount() const override;
    int fieldCount() const override;
    QString fieldName(int field) const override;
    int fieldIndex(const QString& name) const override;
    QMetaType::Type fieldType(int field) const override;
    QVariant value(int row, int field) const override;
    QString displayText(int row, int field) const override;

    bool canEdit() const override { return ds_ != nullptr; }
    void setValue(int row, int field, const QVariant& valor) override;
    void post() override;
    void cancel() override;
    bool editing() const override;
    int insertRow() override;

    int currentRow() const override;
    void setCurrentRow(int row) override;

private:
    void evento(TDataEvent e);
    TDataSet* ds_;
    int link_ = 0;
};

QMetaType::Type MetaTypeOf(TFieldType t);

// The dataset's rows as they are now, values and display texts, read without moving its cursor: a
// detail level keeps them while its one query is reopened for another master row.
std::unique_ptr<GridSource> CopiaDoDataSet(const TDataSet& ds);

} // namespace karvo
