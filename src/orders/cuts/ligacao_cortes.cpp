#include "orders/cuts/ligacao_cortes.h"

#include "orders/cuts/corte_produto.h"
#include "orders/cuts/lista_cortes.h"
#include "orders/detail/detalhe.h"
#include "orders/items/itens_pedido.h"
#include "platform/forms/controls.h"

namespace karvo::pedidos {
namespace {

// The list is owned by the detail form for as long as it is shown.
void btnListaCortesProdutosClick(TF_DigitacaoPedidoDetalhe& form, ItensDoPedido& itens)
{
    if (itens.btnListaCortesProdutos && !itens.btnListaCortesProdutos->Enabled())
        return;
    const PedidoDaLista pedido{.codigoCliente = form.Campo("CODIGO_CLIENTE").AsFloat(),
        .sequencialPedido = form.Campo("SEQUENCIAL_PEDIDO").AsFloat()};
    // Whatever happened in the list, the order's items, weight and credit are read again.
    const auto reabre = [&form, &itens] {
        itens.AbreItens();
        form.Lados.Credito().AtualizaCreditoCliente();
    };
    try {
        TF_DigitacaoPedidoListaCortesProdutos lista(&form, pedido, form.Lados.Credito().Limites());
        lista.ShowModal();
    } catch (...) {
        try {
            reabre();
        } catch (...) {
        }
        throw;
    }
    reabre();
}

} // namespace

void LigaCortes(TF_DigitacaoPedidoDetalhe& form, ItensDoPedido& itens)
{
    itens.AbreCorteProduto = [&form, &itens] {
        TF_DigitacaoPedidoCorteProduto corte(&form, ItemParaCortar::De(itens.Q_Item_Pedido));
        corte.ShowModal();
    };
    itens.AbreListaCortes = [&form, &itens] { btnListaCortesProdutosClick(form, itens); };
}

} // namespace karvo::pedidos
