/*
 * Turns a dataset's visible fields into grid columns, in field order.
 */
#include "platform/forms/dbgrid.h"

namespace karvo {

void AddColumnsForFields(TGridView& view, const TDataSet& dataSet)
{
    for (int i = 0; i < dataSet.FieldCount(); ++i) {
        const TField& f = dataSet.Fields(i);
        if (!f.Visible)
            continue;
        const QString rotulo = f.DisplayLabel.isEmpty() ? f.FieldName() : f.DisplayLabel;
        // Seven per unit of Size, kept within 60 and 320: 20 gives 140, 5 gives 60.
        const int largura = std::clamp(f.Size() > 0 ? f.Size() * 7 : 90, 60, 320);
        view.addColumn(f.FieldName(), f.FieldName(), rotulo, largura);
    }
}

} // namespace karvo
