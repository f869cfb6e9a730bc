// The owners of the order detail form and the calls each answers. Every area fills its own function
// below: include the owner's header, construct it with CriaDono and connect its entries of Chamadas.
#include "orders/cuts/ligacao_cortes.h"
#include "orders/detail/detalhe.h"
#include "orders/items/itens_pedido.h"
#include "orders/items/produto/item_no_detalhe.h"
#include "orders/reinvoicing/refaturamento.h"
#include "orders/release/liberacao_item.h"

#include "orders/credit_requests/solicitacao_limite.h"
#include "orders/detail/cliente/cliente_pedido.h"
#include "orders/detail/credito.h"
#include "orders/detail/fechamento.h"
#include "orders/distribution/distribuicao.h"
#include "shell/aplicacao.h"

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
    // The owner wires its own handlers and answers its calls of Chamadas.
    Cliente = CriaDono<pedidos::ClienteDoPedido>(*this);
    // The price tables the order may use, for the header's search and the item form's list.
    Chamadas.alimentaSqlTabelaPreco = [this](const QString& origem) { return alimentaSqlTabelaPreco(origem); };
}

// The credit panel and the three limits.
void TF_DigitacaoPedidoDetalhe::ligaCredito()
{
    Credito = CriaDono<pedidos::CreditoDoPedido>(*this);
    pedidos::CreditoDoPedido& c = *Credito;
    Chamadas.UsaCreditoAoVivo = [&c] { c.UsaCreditoAoVivo(); };
    Chamadas.AtualizaCreditoCliente = [&c] { c.AtualizaCreditoCliente(); };
    Chamadas.UltrapassouLimiteCredito
        = [&c](double valor, bool atualizaItem) { return c.UltrapassouLimiteCredito(valor, atualizaItem); };
    Chamadas.UltrapassouLimitePedido = [&c](double valor) { return c.UltrapassouLimitePedido(valor); };
    Chamadas.ExibeCreditoRede = [&c] { c.ExibeCreditoRede(); };
    Chamadas.AjustaPainelSituacaoCliente = [&c] { c.AjustaPainelSituacaoCliente(); };
    Chamadas.HabilitaSolicitaCredito = [&c] { c.HabilitaSolicitaCredito(); };
    // Enabling every control gives the credit buttons their own locks back.
    Chamadas.ReaplicaTravasCredito = [&c] { c.ReaplicaTravas(); };
    // The request screens, owned by the module's application object and never shown.
    c.SolicitaCredito = [](double codigoCliente, const QString& origem) {
        pedidos::SolicitaLimiteCreditoDoPedido(Application ? Application->Dono() : nullptr, codigoCliente, origem);
    };
}

// Saving, closing, reopening and the close query.
void TF_DigitacaoPedidoDetalhe::ligaFechamento()
{
    Fechamento = CriaDono<pedidos::FechamentoDoPedido>(*this);
    pedidos::FechamentoDoPedido& f = *Fechamento;
    if (Credito)
        f.Vizinhos.ReaplicaTravasCredito = [this] { Credito->ReaplicaTravas(); };
    f.Vizinhos.atualizaSituacao = [this] { atualizaSituacao(); };
    f.Vizinhos.dblkModalidadeFreteCloseUp = [this] { dblkModalidadeFreteCloseUp(); };
    f.Vizinhos.HabilitaControlesSituacao = [this] { HabilitaControlesSituacao(); };
    Chamadas.B_GravaClick = [&f] { f.B_GravaClick(); };
    Chamadas.B_NovoClick = [&f] { f.B_NovoClick(); };
    Chamadas.B_FecharPedidoClick = [&f] { f.B_FecharPedidoClick(true); };
    Chamadas.FormCloseQuery = [&f](bool& podeFechar) { f.FormCloseQuery(podeFechar); };
    // The form's close asks it on the way out: only for an order the user may still write.
    Chamadas.ValidaFecharAutomatico = [&f] { f.AoFecharFormulario(); };
    Chamadas.AtualizaBotaoFechar = [&f] { f.AtualizaBotaoFechar(); };
    Chamadas.alterarPedido = [&f] { return f.alterarPedido(); };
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
    // The item buttons open the item form.
    if (Itens)
        Itens->CriaFormularioItem = pedidos::CriaFormularioDoItem;
    // The item's release button drives the form's hidden price release list.
    auto liberacao = std::make_shared<pedidos::LiberacaoDoPedido>(*this);
    Itens->LiberaPrecoVenda = [liberacao] { liberacao->btnLiberarPrecoVendaClick(); };
    // The cut buttons open the cut dialog and the cut list.
    pedidos::LigaCortes(*this, i);
    // The returns-bulletin panel: the bulletin's goods and the composition of an item.
    auto refaturamento = std::make_shared<pedidos::RefaturamentoDoPedido>(*this);
    Itens->AdicionaItensBoletim = [refaturamento] { refaturamento->B_AdicionaItensClick(); };
    Itens->AdicionaItensComposicao = [refaturamento] { refaturamento->b_ComposicaoClick(); };
}

// The store-chain distribution and commission tabs.
void TF_DigitacaoPedidoDetalhe::ligaDistribuicao()
{
    Distribuicao = CriaDono<pedidos::DistribuicaoDoPedido>(*this);
    pedidos::DistribuicaoDoPedido& d = *Distribuicao;
    Chamadas.AbreDistribuicao = [&d] { d.AbreDistribuicao(); };
    Chamadas.QuantidadesDistribuicaoEditaveis = [&d](bool editavel) { d.QuantidadesDistribuicaoEditaveis(editavel); };
    Chamadas.HabilitaObservacoesPedidoFilho = [&d] { d.HabilitaObservacoesPedidoFilho(); };
    Chamadas.PedidoOrigemDistribuido = [&d] { return d.PedidoOrigemDistribuido(); };
    Chamadas.PageControl1Change = [&d] { d.PageControl1Change(); };
    if (Fechamento) {
        // The close posts a pending distribution edit and asks whether the order has child orders.
        Fechamento->Vizinhos.ItemDistribuicaoRede = [&d] { return d.ItemDistribuicaoRede(); };
        Fechamento->Vizinhos.PossuiPedidosFilhos = [&d] { return d.PossuiPedidosFilhos(); };
    }
}

} // namespace karvo
