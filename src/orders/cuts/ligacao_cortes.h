#pragma once
// Connects the item buttons of the order detail to the cut dialog and the cut list.

#include "orders/cuts/cortes.h"

namespace karvo {
class TF_DigitacaoPedidoDetalhe;
}

namespace karvo::pedidos {

class ItensDoPedido;

void LigaCortes(TF_DigitacaoPedidoDetalhe& form, ItensDoPedido& itens);

// The customer's limits as the item save asks them of the order detail.
LimitesDoPedido LimitesDoDetalheParaCorte(TF_DigitacaoPedidoDetalhe& form, ItensDoPedido& itens);

} // namespace karvo::pedidos
