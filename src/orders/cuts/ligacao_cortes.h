#pragma once
// Connects the item buttons of the order detail to the cut dialog and the cut list.

#include "orders/cuts/cortes.h"

namespace karvo {
class TF_DigitacaoPedidoDetalhe;
}

namespace karvo::pedidos {

class ItensDoPedido;

void LigaCortes(TF_DigitacaoPedidoDetalhe& form, ItensDoPedido& itens);

} // namespace karvo::pedidos
