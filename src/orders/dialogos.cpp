/*
 * Gives the order list the functions that open its cancelling, printing, stock and moving dialogs,
 * so that the list can call them through Telas() without including their headers.
 */
#include "orders/dialogos.h"

#include "orders/cancelling/cancelamento.h"
#include "orders/list/digitacao_pedido.h"
#include "orders/moving/mover_pedido.h"
#include "orders/printing/parametro_relatorio.h"
#include "orders/stock/consulta_saldo.h"

namespace karvo::pedidos {

// Must run before the list uses one of these entries. Each dialog lives on the stack and is
// destroyed once ShowModal returns.
void LigaDialogosDaLista()
{
    TelasDaLista& telas = Telas();
    telas.CancelamentoPedido = [](TF_DigitacaoPedido& lista, double pedido) {
        TF_DigitacaoPedidoCancelamento dialogo(&lista);
        dialogo.pedido = pedido;
        dialogo.ShowModal();
    };
    telas.ImpressaoPedidos = [](TF_DigitacaoPedido& lista) {
        TF_DigitacaoPedidoParametroRelatorio dialogo(&lista, OrigemImpressao::Da(lista));
        dialogo.ShowModal();
    };
    telas.SaldoEstoque = [](TF_DigitacaoPedido& lista) {
        TF_DigitacaoPedidoConsultaSaldo dialogo(&lista, OrigemSaldo::Da(lista));
        dialogo.ShowModal();
    };
    telas.MoverPedido = [](TF_DigitacaoPedido& lista) { MoverPedidoDaLista(lista); };
}

} // namespace karvo::pedidos
