/*
 * Asks the limits in turn and returns at the first one passed, so a credit refusal hides the
 * others.
 */
#include "orders/detail/limites_pedido.h"

namespace karvo::pedidos {

QString LimiteUltrapassado(const LimitesDoPedido& limites, double valor)
{
    limites.RecarregaCliente();
    if (limites.UltrapassouLimiteCredito(valor, true))
        return QStringLiteral("Valor do Pedido Ultrapassou o limite de Crédito do Cliente !");
    // A kind other than "D", an empty one included, is checked per order.
    if (limites.TipoLimitePedido() != QLatin1String("D")) {
        if (limites.UltrapassouLimitePedido(valor))
            return QStringLiteral("Valor do Pedido Ultrapassou o limite por Pedido do Cliente !");
    } else if (limites.UltrapassouLimiteDia(valor)) {
        return QStringLiteral("Valor do Pedido Ultrapassou o limite por Dia do Cliente !");
    }
    return {};
}

} // namespace karvo::pedidos
