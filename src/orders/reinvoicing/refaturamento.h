#pragma once
// The returns-bulletin panel of the order detail form: filling the order with the bulletin's goods still to be
// sold again (after putting the order on the bulletin's loading list) and replacing an item by the parts of its
// product's composition. The bulletin screens hand their data over in the list's ContextoRefaturamento.

#include "orders/release/item_refaturado.h"
#include "platform/data/query.h"

namespace karvo {
class TF_DigitacaoPedidoDetalhe;
}

namespace karvo::pedidos {

struct ContextoRefaturamento;

class RefaturamentoDoPedido {
public:
    explicit RefaturamentoDoPedido(TF_DigitacaoPedidoDetalhe& form);
    RefaturamentoDoPedido(const RefaturamentoDoPedido&) = delete;
    RefaturamentoDoPedido& operator=(const RefaturamentoDoPedido&) = delete;

    // The bulletin's goods for one customer (ID_BOLETIM_OCORRENCIA_DEV, CLIENTE_REFATURAMENTO), grouped by
    // product, price and unit, with the returned order item's columns beside them.
    TQuery Q_boletim_ocorrencia_dev_item{QStringLiteral("Q_boletim_ocorrencia_dev_item")};
    // The quantity, weight and gross weight of a product still to be re-invoiced.
    TStoredProc spQuantidadeRefaturar{QStringLiteral("spQuantidadeRefaturar")};
    // The parts of a product (SEQUENCIAL_PRODUTO).
    TQuery Q_Composicao{QStringLiteral("Q_Composicao")};
    // Q_IncluirItemRefaturamento: every item from the bulletin passes the limits and is stored at once.
    ItensRefaturados Refaturados;

    void B_AdicionaItensClick();
    void b_ComposicaoClick();

private:
    TF_DigitacaoPedidoDetalhe& form_;
    ContextoRefaturamento& contexto() const;
    double pedido() const;
    // Saves the header, keeps it in the context's order slot when there is one, and edits it again.
    void gravaCabecalho(ContextoRefaturamento* contexto);
    bool situacaoSefazPermite();
    void incluiItensDoBoletim(double sequencialPedido);
    // Appends and posts the bulletin row's item; false when the limits refused it.
    bool incluiItem(double sequencialPedido, int permiteCarregar);
};

} // namespace karvo::pedidos
