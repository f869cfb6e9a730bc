#pragma once
// The queries of the order print: the orders of print key 2 that the user may see, in the shape of the list's
// header query with what the layouts read besides, and the items of one order with their print values.

#include <QtCore/QString>

namespace karvo::pedidos {

// Parameters: CODIGO_EMPRESA (the list's company). Ordered by the order key.
QString SqlPedidosImpressao();
// Parameter: SEQUENCIAL_PEDIDO. Ordered by the item key; a "/*FILTRO*/" placeholder stays in the text.
QString SqlItensImpressao();
// Marks the printed orders (parameter SEQUENCIAL_PEDIDO).
QString SqlMarcaImpresso();

} // namespace karvo::pedidos
