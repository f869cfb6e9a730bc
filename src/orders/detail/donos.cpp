// The owners of the order detail form and the calls each answers. Every area fills its own function
// below: include the owner's header, construct it with CriaDono and connect its entries of Chamadas.
#include "orders/detail/detalhe.h"
#include "orders/items/itens_pedido.h"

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
    Itens = CriaDono<pedidos::ItensDoPedido>(*this);
    pedidos::ItensDoPedido& i = *Itens;
    Chamadas.ValidaIndiceDolar = [&i] { i.ValidaIndiceDolar(); };
    Chamadas.PreparaItens = [&i] { i.PreparaItens(); };
    Chamadas.Visualiza_Descontos = [&i] { i.Visualiza_Descontos(); };
    Chamadas.AbreItens = [&i] { i.AbreItens(); };
    Chamadas.HabilitaBotoesItens = [&i] { i.HabilitaBotoesItens(); };
    Chamadas.MostraItens = [&i] { i.MostraItens(); };
    Chamadas.AtualizaPrecoMinimoItens = [&i] { i.AtualizaPrecoMinimoItens(); };
    Chamadas.Q_Item_PedidoAfterScroll = [&i] { i.Q_Item_PedidoAfterScroll(); };
    Chamadas.SomenteVisualizacaoItens = [&i] { i.SomenteVisualizacaoItens(); };
    Chamadas.HabilitaGradeItens = [&i](bool habilita) { i.HabilitaGradeItens(habilita); };
    Chamadas.B_AdicionaClick = [&i] { i.B_AdicionaClick(); };
    Chamadas.TemItens = [&i] { return i.TemItens(); };
    Chamadas.ValorTotalGeralPedido = [&i] { return i.ValorTotalGeralPedido(); };
}

// The store-chain distribution and commission tabs.
void TF_DigitacaoPedidoDetalhe::ligaDistribuicao()
{
}

} // namespace karvo
