#pragma once
// Connects the order list's dialogs (printing, cancelling, stock balance, moving) to its buttons.

namespace karvo::pedidos {

void LigaDialogosDaLista();

} // namespace karvo::pedidos
