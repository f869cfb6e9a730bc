#pragma once
// A grid's rows read from a dataset: the rows are copied when the dataset opens or changes as a whole
// (without its scroll handlers seeing the walk), the current row follows the dataset's cursor, and
// moving in the grid moves the cursor.

#include "platform/data/dataset.h"
#include "platform/grid/grid.h"

namespace karvo {

class DataSetGridSource : public GridSource {
public:
    explicit DataSetGridSource(TDataSource* source);
    ~DataSetGridSource() override;

    int rowCount() const override { return static_cast<int>(valores_.size()); }
    int fieldCount() const override { return static_cast<int>(nomes_.size()); }
    QString fieldName(int field) const override { return nomes_.at(static_cast<size_t>(field)); }
    QMetaType::Type fieldType(int field) const override { return tipos_.at(static_cast<size_t>(field)); }
    QVariant value(int row, int field) const override;
    QString displayText(int row, int field) const override;
    void setCurrentRow(int row) override;

    // Reads the rows again.
    void Reload();
    TDataSource* DataSource() const { return fonte_; }

private:
    void ouve(TDataEvent e, TField* f);
    void linhaAtual();
    TDataSource* fonte_;
    int id_ = 0;
    std::vector<QString> nomes_;
    std::vector<QMetaType::Type> tipos_;
    std::vector<std::vector<QVariant>> valores_;
    std::vector<std::vector<QString>> textos_;
    bool lendo_ = false;
};

// Columns for every visible field of the dataset, captioned by their display labels.
void AddColumnsForFields(TGridView& view, const TDataSet& dataSet);

} // namespace karvo
