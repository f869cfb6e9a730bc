#pragma once
// What the files of the item side share and the rest of the module does not see.

#include "orders/items/itens_pedido.h"
#include "platform/grid/dataset_source.h"

#include <QtCore/QVariant>
#include <map>
#include <optional>

namespace karvo::pedidos {

// The item grid's rows: the dataset, with the minimum price computed for each item shown in place of the
// dataset's placeholder (the dataset itself is not touched).
class FonteDosItens : public DataSetSource {
public:
    FonteDosItens(TDataSet& ds, const std::map<double, QString>& minimos);
    QString displayText(int row, int field) const override;

private:
    const std::map<double, QString>& minimos_;
};

struct ItensDoPedido::Impl {
    // The order's total before the item being saved or deleted counted in it.
    std::optional<QVariant> totalAntes;
    // The minimum price of each item, by its key, formatted for the grid.
    std::map<double, QString> minimos;
    std::unique_ptr<FonteDosItens> fonte;
    TDataSetNotifyEvent categoriaAfterOpenAnterior;
    // The item's quantity as stored before the save applied it.
    double quantidadeAntiga = 0;
    // A delete refreshes the customer's credit once its transaction has ended.
    bool creditoPendente = false;
    // The grid row under the last hint shown; -1 for none.
    int linhaDaDica = -1;
    // An add action is running.
    bool adicionando = false;
};

// The "Nº Itens" hint over the grid.
void InstalaDicaDosItens(ItensDoPedido& itens);

} // namespace karvo::pedidos
