#pragma once
// The customer's credit and order (or day) limits, as every path that adds value to an order asks them: an item
// saved on the item form, an item that comes in from a returns bulletin and a cut recovered into the order.

#include <QtCore/QString>
#include <functional>

namespace karvo::pedidos {

// What the limits ask of the order detail.
struct LimitesDoPedido {
    // Recomputes the credit at the next check: the customer's row for the header's customer and company.
    std::function<void()> RecarregaCliente;
    // The customer's TIPO_LIMITE_PEDIDO ("D": limits per day).
    std::function<QString()> TipoLimitePedido;
    std::function<bool(double valor, bool atualizaItem)> UltrapassouLimiteCredito;
    std::function<bool(double valor)> UltrapassouLimitePedido;
    std::function<bool(double valor)> UltrapassouLimiteDia;
};

// The refusal text of the first limit that `valor` passes, after the customer's row was read again: credit
// first (updating the item's available credit), then per order or per day by the customer's kind; empty when
// none. The caller shows it and decides what the refusal undoes.
QString LimiteUltrapassado(const LimitesDoPedido& limites, double valor);

} // namespace karvo::pedidos
