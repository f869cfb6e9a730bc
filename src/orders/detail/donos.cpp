// The owners of the order detail form and the calls each answers. Every area fills its own function
// below: include the owner's header, construct it with CriaDono and connect its entries of Chamadas.
#include "orders/detail/detalhe.h"

namespace karvo {

void TF_DigitacaoPedidoDetalhe::ligaDonos()
{
    ligaCliente();
    ligaCredito();
    ligaFechamento();
    ligaItens();
    ligaDistribuicao();
}

// Customer, category, price table, condition, species, agent and team, export and remittance.
void TF_DigitacaoPedidoDetalhe::ligaCliente()
{
}

// The credit panel and the three limits.
void TF_DigitacaoPedidoDetalhe::ligaCredito()
{
}

// Saving, closing, reopening and the close query.
void TF_DigitacaoPedidoDetalhe::ligaFechamento()
{
}

// The items and discounts tabs.
void TF_DigitacaoPedidoDetalhe::ligaItens()
{
}

// The store-chain distribution and commission tabs.
void TF_DigitacaoPedidoDetalhe::ligaDistribuicao()
{
}

} // namespace karvo
