#pragma once
// The item level of the order list: one order's items with their weights and values, read when the grid
// expands the order.

#include <memory>

namespace karvo {
class TQuery;
class TDataSet;
} // namespace karvo

namespace karvo::pedidos {

// Gives the list's item query its text; parameters SEQUENCIAL_PEDIDO, CODIGO_EMPRESA and CODIGO_INDICE.
void PreparaItensDaLista(TQuery& itens);

// Binds the item query for the order row of `pedido` (its key, company and price index) and opens it.
void AbreItensDoPedido(TQuery& itens, const TDataSet& pedido);

} // namespace karvo::pedidos
