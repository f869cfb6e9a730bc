#pragma once
// Connects the order list's new and change actions to the order detail form.

#include <functional>

namespace karvo {
class TF_DigitacaoPedidoDetalhe;
}

namespace karvo::pedidos {

// The list's Novo and Altera open a fresh detail form modally on the list's header, and free it after.
// `prepara` runs on each new form before it opens (a caller that opens it from a loading list sets its
// flags there).
void LigaDetalhePedido(std::function<void(TF_DigitacaoPedidoDetalhe&)> prepara = {});

} // namespace karvo::pedidos
