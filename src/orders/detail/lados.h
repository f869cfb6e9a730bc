#pragma once
// What the order detail form asks of the owners that fill it: one small interface a side, implemented by the
// side's owner (customer, credit, closing, items, distribution). The form is built with all of them or not at
// all: its constructor refuses a form whose assembly left a side out, so no call finds a missing owner later.

#include "orders/detail/limites_pedido.h"

#include <QtCore/QString>

#include <memory>

class QWidget;

namespace karvo {
class TDataSet;
class TF_LiberacaoPreco;

// An owner of the form, deleted by a function that knows its class (so the form's header needs none of them).
template <class T> using Dono = std::unique_ptr<T, void (*)(T*)>;
} // namespace karvo

namespace karvo::pedidos {

// Customer, category, price table, condition, species, agent and team (ClienteDoPedido).
class LadoCliente {
public:
    virtual ~LadoCliente() = default;
    virtual void AtualizaAbasCategoria() = 0;
    virtual void AtualizaNumeracaoReservada() = 0;
    virtual QString EquipeVendaRepresentante(double codigoRepresentante) = 0;
    virtual void dbEquipeVendaExit() = 0;
    virtual void HabilitaCondicaoPagamento() = 0;
    // The exit handlers of the agent and customer edits.
    virtual void DBEdit1Exit() = 0;
    virtual void DBEdit4Exit() = 0;
};

// The credit panel and the three limits (CreditoDoPedido).
class LadoCredito {
public:
    virtual ~LadoCredito() = default;
    virtual void UsaCreditoAoVivo() = 0;
    virtual void AtualizaCreditoCliente() = 0;
    // Closes and reopens the credit row with its current parameters, once it has its text.
    virtual void ReabreCredito() = 0;
    virtual bool UltrapassouLimiteCredito(double valorPendente, bool atualizaItem) = 0;
    virtual bool UltrapassouLimitePedido(double valorPendente) = 0;
    virtual bool UltrapassouLimiteDia(double valorPendente) = 0;
    // The limits as every operation that raises the order's value asks them (see limites_pedido.h).
    virtual LimitesDoPedido Limites() = 0;
    virtual void ExibeCreditoRede() = 0;
    virtual void AjustaPainelSituacaoCliente() = 0;
    // The credit request button by the company's analysis switch and the user's permission.
    virtual void HabilitaSolicitaCredito() = 0;
    // The credit panel's own locks, given back after every control of an open order was enabled.
    virtual void ReaplicaTravas() = 0;
};

// Saving, closing, reopening and the close query (FechamentoDoPedido).
class LadoFechamento {
public:
    virtual ~LadoFechamento() = default;
    virtual void B_GravaClick() = 0;
    virtual void B_NovoClick() = 0;
    virtual void B_FecharPedidoClick(bool doBotao) = 0;
    virtual void FormCloseQuery(bool& podeFechar) = 0;
    // The form's close asks it on the way out: only for an order the user may still write.
    virtual void AoFecharFormulario() = 0;
    virtual void AtualizaBotaoFechar() = 0;
    virtual bool alterarPedido() = 0;
};

// The "&Produtos" and "&Descontos" tabs and the item dataset (ItensDoPedido).
class LadoItens {
public:
    virtual ~LadoItens() = default;
    virtual void ValidaIndiceDolar() = 0;
    // The item grid's price-table columns, the item update statement and the cut buttons, as set at show.
    virtual void PreparaItens() = 0;
    virtual void Visualiza_Descontos() = 0;
    // Reopens the items and their weights for the order.
    virtual void AbreItens() = 0;
    // The item buttons by the billing method and the list's origin, and the returns-bulletin panel.
    virtual void HabilitaBotoesItens() = 0;
    // The first item, the columns of unit variation and the price release button.
    virtual void MostraItens() = 0;
    virtual void AtualizaPrecoMinimoItens() = 0;
    virtual void Q_Item_PedidoAfterScroll() = 0;
    // View-only opening: no item may be added or deleted from the item menu.
    virtual void SomenteVisualizacaoItens() = 0;
    virtual void HabilitaGradeItens(bool habilita) = 0;
    virtual void B_AdicionaClick() = 0;
    virtual bool TemItens() const = 0;
    virtual double ValorTotalGeralPedido() const = 0;
    // The item dataset (Q_Item_Pedido), whose current row receives the customer's available credit.
    virtual TDataSet& DadosDosItens() = 0;
    virtual void ReabreItens() = 0;
    // What the close and the reopen ask of the item tab: the returns-bulletin mode (its panel is shown), the
    // planned quantity's exit, the release button, the grid and buttons enabled again, the mix calculation
    // locked, and the negotiated mix group by the order's close (which sets QuantidadePrevista_OK).
    virtual bool ModoBoletim() const = 0;
    virtual void edtQuantidadePrevistaExit() = 0;
    virtual void HabilitaLiberarPreco(bool habilita) = 0;
    virtual void HabilitaPaineisItens() = 0;
    virtual void DesabilitaCalcular() = 0;
    virtual void MostraMixDoFechamento(bool fechado, bool temItens) = 0;
};

// The "Distribuição Rede" and "Comissão" tabs (DistribuicaoDoPedido).
class LadoDistribuicao {
public:
    virtual ~LadoDistribuicao() = default;
    virtual void AbreDistribuicao() = 0;
    virtual void QuantidadesDistribuicaoEditaveis(bool editavel) = 0;
    virtual void HabilitaObservacoesPedidoFilho() = 0;
    virtual bool PedidoOrigemDistribuido() = 0;
    virtual void PageControl1Change() = 0;
};

// The item's price release (LiberacaoDoPedido): the hidden price release list, made when the form is created
// and owned by it, and the item's release button that drives it.
class LadoLiberacao {
public:
    virtual ~LadoLiberacao() = default;
    virtual Dono<TF_LiberacaoPreco> CriaLiberacaoPreco(QWidget* dono) = 0;
    virtual void btnLiberarPrecoVendaClick() = 0;
};

// Dialogs of other areas that the form opens: the reason for releasing an order by hand (false when not
// confirmed), and the card payment history of an order. The form's own (sefaz.cpp) opens them owned by it.
class DialogosDoDetalhe {
public:
    virtual ~DialogosDoDetalhe() = default;
    virtual bool MotivoSintegra(QString& motivo) = 0;
    virtual void HistoricoTransacaoPagamento(double sequencialPedido) = 0;
};

// The sides of one form. Each is set once, while the form is assembled; `Cliente()` and the others return
// the side, and raise only while the form is being taken apart.
class LadosDoDetalhe {
public:
    LadoCliente* cliente = nullptr;
    LadoCredito* credito = nullptr;
    LadoFechamento* fechamento = nullptr;
    LadoItens* itens = nullptr;
    LadoDistribuicao* distribuicao = nullptr;
    DialogosDoDetalhe* dialogos = nullptr;
    LadoLiberacao* liberacao = nullptr;

    LadoCliente& Cliente() const { return lado(cliente, "cliente"); }
    LadoCredito& Credito() const { return lado(credito, "crédito"); }
    LadoFechamento& Fechamento() const { return lado(fechamento, "fechamento"); }
    LadoItens& Itens() const { return lado(itens, "itens"); }
    LadoDistribuicao& Distribuicao() const { return lado(distribuicao, "distribuição"); }
    DialogosDoDetalhe& Dialogos() const { return lado(dialogos, "diálogos"); }
    LadoLiberacao& Liberacao() const { return lado(liberacao, "liberação de preço"); }

    // Raises, naming the first side that is missing; the form's constructor asks it once assembled.
    void ExigeTodos() const;

private:
    template <class T> static T& lado(T* p, const char* nome)
    {
        if (!p)
            FaltaLado(nome);
        return *p;
    }
    [[noreturn]] static void FaltaLado(const char* nome);
};

} // namespace karvo::pedidos
