#pragma once
// Grid columns made from a dataset's fields.

#include "platform/data/dataset.h"
#include "platform/grid/dataset_source.h"
#include "platform/grid/grid.h"

namespace karvo {

// Columns for every visible field of the dataset, captioned by their display labels.
void AddColumnsForFields(TGridView& view, const TDataSet& dataSet);

} // namespace karvo
