#pragma once
// What the order detail form asks of the owners that fill it (customer side, credit, closing, items,
// distribution) and of dialogs of other areas. The owners connect every call in donos.cpp; a call whose owner
// is missing (a form built without one, as some tests do) raises into the error window instead of doing
// nothing.

#include <QtCore/QString>
#include <QtCore/QVariant>
#include <functional>

namespace karvo::pedidos {

[[noreturn]] void FalhaNaoLigado(const char* nome);

// A function that raises "<nome> ... não está ligado" until it is replaced.
template <class F> std::function<F> NaoLigado(const char* nome)
{
    return [nome](auto&&...) -> typename std::function<F>::result_type { FalhaNaoLigado(nome); };
}

struct ChamadasDoDetalhe {
    // Customer side: category tabs, reserved numbering, team, payment condition.
    std::function<void()> AtualizaAbasCategoria = NaoLigado<void()>("AtualizaAbasCategoria");
    std::function<void()> AtualizaNumeracaoReservada = NaoLigado<void()>("AtualizaNumeracaoReservada");
    std::function<QVariant(double codigoRepresentante)> EquipeVendaRepresentante
        = NaoLigado<QVariant(double)>("EquipeVendaRepresentante");
    std::function<void()> dbEquipeVendaExit = NaoLigado<void()>("dbEquipeVendaExit");
    std::function<void()> HabilitaCondicaoPagamento = NaoLigado<void()>("HabilitaCondicaoPagamento");
    // The exit handlers of the agent and customer edits.
    std::function<void()> DBEdit1Exit = NaoLigado<void()>("DBEdit1Exit");
    std::function<void()> DBEdit4Exit = NaoLigado<void()>("DBEdit4Exit");
    // The statement of the price tables the order may use; "P" asks for those of an item.
    std::function<QString(const QString& origem)> alimentaSqlTabelaPreco
        = NaoLigado<QString(const QString&)>("alimentaSqlTabelaPreco");

    // Credit.
    std::function<void()> UsaCreditoAoVivo = NaoLigado<void()>("UsaCreditoAoVivo");
    std::function<void()> AtualizaCreditoCliente = NaoLigado<void()>("AtualizaCreditoCliente");
    std::function<bool(double valor, bool atualizaItem)> UltrapassouLimiteCredito
        = NaoLigado<bool(double, bool)>("UltrapassouLimiteCredito");
    std::function<bool(double valor)> UltrapassouLimitePedido = NaoLigado<bool(double)>("UltrapassouLimitePedido");
    std::function<void()> ExibeCreditoRede = NaoLigado<void()>("ExibeCreditoRede");
    std::function<void()> AjustaPainelSituacaoCliente = NaoLigado<void()>("AjustaPainelSituacaoCliente");
    // The credit request button by the company's analysis switch and the user's permission.
    std::function<void()> HabilitaSolicitaCredito = NaoLigado<void()>("HabilitaSolicitaCredito");
    // The credit panel's own locks, given back after every control of an open order was enabled; none
    // until the credit side has some.
    std::function<void()> ReaplicaTravasCredito = [] {};

    // Saving, closing and reopening.
    std::function<void()> B_GravaClick = NaoLigado<void()>("B_GravaClick");
    std::function<void()> B_NovoClick = NaoLigado<void()>("B_NovoClick");
    std::function<void()> B_FecharPedidoClick = NaoLigado<void()>("B_FecharPedidoClick");
    std::function<void(bool& podeFechar)> FormCloseQuery = NaoLigado<void(bool&)>("FormCloseQuery");
    std::function<void()> ValidaFecharAutomatico = NaoLigado<void()>("ValidaFecharAutomatico");
    std::function<void()> AtualizaBotaoFechar = NaoLigado<void()>("AtualizaBotaoFechar");
    std::function<bool()> alterarPedido = NaoLigado<bool()>("alterarPedido");

    // Items.
    std::function<void()> ValidaIndiceDolar = NaoLigado<void()>("ValidaIndiceDolar");
    // The item grid's price-table columns, the item update statement and the cut buttons, as set at show.
    std::function<void()> PreparaItens = NaoLigado<void()>("PreparaItens");
    std::function<void()> Visualiza_Descontos = NaoLigado<void()>("Visualiza_Descontos");
    // Reopens the items and their weights for the order.
    std::function<void()> AbreItens = NaoLigado<void()>("AbreItens");
    // The item buttons by the billing method and the list's origin, and the returns-bulletin panel.
    std::function<void()> HabilitaBotoesItens = NaoLigado<void()>("HabilitaBotoesItens");
    // The first item, the columns of unit variation and the price release button.
    std::function<void()> MostraItens = NaoLigado<void()>("MostraItens");
    std::function<void()> AtualizaPrecoMinimoItens = NaoLigado<void()>("AtualizaPrecoMinimoItens");
    std::function<void()> Q_Item_PedidoAfterScroll = NaoLigado<void()>("Q_Item_PedidoAfterScroll");
    // View-only opening: no item may be added or deleted from the item menu.
    std::function<void()> SomenteVisualizacaoItens = NaoLigado<void()>("SomenteVisualizacaoItens");
    std::function<void(bool habilita)> HabilitaGradeItens = NaoLigado<void(bool)>("HabilitaGradeItens");
    std::function<void()> B_AdicionaClick = NaoLigado<void()>("B_AdicionaClick");
    std::function<bool()> TemItens = NaoLigado<bool()>("TemItens");
    std::function<double()> ValorTotalGeralPedido = NaoLigado<double()>("ValorTotalGeralPedido");

    // Store-chain distribution.
    std::function<void()> AbreDistribuicao = NaoLigado<void()>("AbreDistribuicao");
    std::function<void(bool editavel)> QuantidadesDistribuicaoEditaveis
        = NaoLigado<void(bool)>("QuantidadesDistribuicaoEditaveis");
    std::function<void()> HabilitaObservacoesPedidoFilho = NaoLigado<void()>("HabilitaObservacoesPedidoFilho");
    std::function<bool()> PedidoOrigemDistribuido = NaoLigado<bool()>("PedidoOrigemDistribuido");
    std::function<void()> PageControl1Change = NaoLigado<void()>("PageControl1Change");

    // Dialogs of other areas: the reason for releasing an order by hand (false when not confirmed), and
    // the card payment history of an order.
    std::function<bool(QString& motivo)> MotivoSintegra = NaoLigado<bool(QString&)>("MotivoSintegra");
    std::function<void(double sequencialPedido)> HistoricoTransacaoPagamento
        = NaoLigado<void(double)>("HistoricoTransacaoPagamento");
};

} // namespace karvo::pedidos
