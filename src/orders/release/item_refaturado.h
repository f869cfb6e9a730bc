#pragma once
// Items that come into an order from a returns bulletin go through a dataset of their own: each row passes the
// customer's credit and order (or day) limits before it is stored, the order's total grows by it, and the row is
// written at once. A refused row leaves nothing behind; a failed insert gives the header its total back.

#include "orders/detail/limites_pedido.h"
#include "platform/data/query.h"

namespace karvo::pedidos {

class ItensRefaturados {
public:
    // `cabecalho` is the order header whose Valor_Total the rows raise.
    ItensRefaturados(TDataSet& cabecalho, LimitesDoPedido limites);
    ~ItensRefaturados();
    ItensRefaturados(const ItensRefaturados&) = delete;
    ItensRefaturados& operator=(const ItensRefaturados&) = delete;

    TQuery Q_IncluirItemRefaturamento{QStringLiteral("Q_IncluirItemRefaturamento")};
    TUpdateSQL UpdQ_Item_Refaturado{QStringLiteral("UpdQ_Item_Refaturado")};

    // The order's stored items, ready for rows to be appended.
    void Abre(double sequencialPedido);

    void Q_IncluirItemRefaturamentoBeforePost();
    void Q_IncluirItemRefaturamentoAfterPost();

    inline static const QString kTituloAdvertencia = QStringLiteral(".:: Advertência ::.");

private:
    TDataSet& cabecalho_;
    LimitesDoPedido limites_;
    QVariant totalAnterior_; // the header's total before the row being posted
};

} // namespace karvo::pedidos
