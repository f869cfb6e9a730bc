#include "orders/detail/abertura.h"

#include "orders/detail/detalhe.h"
#include "orders/list/digitacao_pedido.h"

namespace karvo::pedidos {

void LigaDetalhePedido(std::function<void(TF_DigitacaoPedidoDetalhe&)> prepara)
{
    Telas().DetalhePedido = [prepara](TF_DigitacaoPedido& lista, bool novo) {
        // One form per use; the list's header events see it only while it lives.
        TF_DigitacaoPedidoDetalhe detalhe(lista, &lista);
        detalhe.realiza_consulta = 1;
        detalhe.btnHabilitaPedido->SetEnabled(false);
        if (prepara)
            prepara(detalhe);
        if (novo)
            detalhe.NovoRegistro(lista.MainTable);
        else
            detalhe.AlteraRegistro(lista.MainTable);
    };
}

} // namespace karvo::pedidos
