#pragma once
// Connects the order list's new and change actions to the order detail form.

namespace karvo::pedidos {

// The list's Novo and Altera open a fresh detail form modally on the list's header, and free it after.
void LigaDetalhePedido();

} // namespace karvo::pedidos
