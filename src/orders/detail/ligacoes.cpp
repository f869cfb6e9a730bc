// What the form asks of the customer side's field handlers, and the workbench dialogs the form opens.
#include "orders/detail/cliente/cliente_pedido.h"
#include "orders/detail/detalhe.h"
#include "orders/payment_history/historico_pagamento.h"

namespace karvo {

void TF_DigitacaoPedidoDetalhe::ligaPartesDoFormulario()
{
    // The release reason and the card payment history are the workbench dialogs'.
    pedidos::LigaDialogosDoDetalhe(Chamadas, this);
    if (!Cliente)
        return;
    pedidos::ClienteDoPedido& lado = *Cliente;
    Chamadas.DBEdit1Exit = [&lado] { lado.DBEdit1Exit(); };
    Chamadas.DBEdit4Exit = [&lado] { lado.DBEdit4Exit(); };
}

} // namespace karvo
