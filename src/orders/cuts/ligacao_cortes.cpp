#include "orders/cuts/ligacao_cortes.h"

#include "orders/cuts/corte_produto.h"
#include "orders/cuts/lista_cortes.h"
#include "orders/detail/detalhe.h"
#include "orders/items/itens_pedido.h"
#include "platform/forms/controls.h"

namespace karvo::pedidos {
namespace {

void AbreListaCortes(TF_DigitacaoPedidoDetalhe& form, ItensDoPedido& itens)
{
    if (itens.btnListaCortesProdutos && !itens.btnListaCortesProdutos->Enabled())
        return;
    const PedidoDaLista pedido{.codigoCliente = form.Campo("CODIGO_CLIENTE").AsFloat(),
        .sequencialPedido = form.Campo("SEQUENCIAL_PEDIDO").AsFloat()};
    // Whatever happened in the list, the order's items, weight and credit are read again.
    const auto reabre = [&form, &itens] {
        itens.AbreItens();
        form.Chamadas.AtualizaCreditoCliente();
    };
    try {
        TF_DigitacaoPedidoListaCortesProdutos lista(&form, pedido, LimitesDoDetalheParaCorte(form, itens));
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

LimitesDoPedido LimitesDoDetalheParaCorte(TF_DigitacaoPedidoDetalhe& form, ItensDoPedido& itens)
{
    return LimitesDoPedido{
        .RecarregaCliente =
            [&form, &itens] {
                itens.FechaCreditoCliente();
                form.AbreCliente(form.Campo("CODIGO_ENTIDADE_CLIENTE").Value(), form.Campo("CODIGO_EMPRESA").Value());
            },
        .TipoLimitePedido
        = [&form] { return form.Q_Cliente.FieldByName(QStringLiteral("TIPO_LIMITE_PEDIDO")).AsString(); },
        .UltrapassouLimiteCredito
        = [&form](
              double valor, bool atualizaItem) { return form.Chamadas.UltrapassouLimiteCredito(valor, atualizaItem); },
        .UltrapassouLimitePedido = [&form](double valor) { return form.Chamadas.UltrapassouLimitePedido(valor); },
        .UltrapassouLimiteDia = [&itens](double valor) { return itens.UltrapassouLimiteDia(valor); },
    };
}

void LigaCortes(TF_DigitacaoPedidoDetalhe& form, ItensDoPedido& itens)
{
    itens.AbreCorteProduto = [&form, &itens] {
        TF_DigitacaoPedidoCorteProduto corte(&form, ItemParaCortar::De(itens.Q_Item_Pedido));
        corte.ShowModal();
    };
    itens.AbreListaCortes = [&form, &itens] { AbreListaCortes(form, itens); };
}

} // namespace karvo::pedidos
