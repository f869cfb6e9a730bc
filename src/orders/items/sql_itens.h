#pragma once
// The statements of the order's item dataset, shared by the detail form and the tests that check the rows.

#include <QtCore/QString>

namespace karvo::pedidos::sql_itens {

// The items of :SEQUENCIAL_PEDIDO with their computed columns; :V_INDICE_DOLAR is the dollar index or null.
const QString& ItensDoPedido();
// The update object's three statements; the modify statement without and with the commission.
const QString& InsereItem();
const QString& AlteraItem();
const QString& AlteraItemComComissao();
const QString& ExcluiItem();
// The minimum price of each item of :SEQUENCIAL_PEDIDO under the order's conditions (bound by name).
const QString& PrecosMinimos();
// The order's gross weight (PESO_BRUTO) over its items that are not cancelled.
const QString& PesoDoPedido();

} // namespace karvo::pedidos::sql_itens
