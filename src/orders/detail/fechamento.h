#pragma once
// The road out of the order detail form: saving ("&Grava", "&Novo"), closing the order (server validation,
// the closed mark, production situation, store-chain distribution and child orders, the card-payment link),
// reopening it, the automatic close of an open order that sits on a loading list, and the form's close
// query. `alterarPedido` tells the item side whether the open order may still be changed here.
//
// What the database does is in fechamento_banco.h; this owner sequences it with the form.

#include "orders/detail/lados.h"
#include "platform/data/query.h"

#include <QtCore/QString>
#include <functional>

namespace karvo {

class TDataSet;
class TF_DigitacaoPedidoDetalhe;

namespace pedidos {

// What the close asks of parts of the form that other areas build; the form's assembly (orders/donos_detalhe.cpp) sets
// every entry. Where "none" is the truth (no distribution dataset while none was built) the entry has a default.
struct VizinhosDoFechamento {
    // The store-chain distribution rows of the order, null when there are none.
    std::function<TDataSet*()> ItemDistribuicaoRede = [] { return static_cast<TDataSet*>(nullptr); };
    // The order state's situation label and controls; the freight modality's dependent controls.
    std::function<void()> atualizaSituacao;
    std::function<void()> dblkModalidadeFreteCloseUp;
    // Whether the order is a distribution parent with child orders (default: the header's switches and the
    // stored child orders).
    std::function<bool()> PossuiPedidosFilhos;
    // The credit side's own locks, applied again after every control was enabled.
    std::function<void()> ReaplicaTravasCredito = [] {};
    // The enabling of the form's controls by the order's state, with the narrower locks of the header rules.
    std::function<void()> HabilitaControlesSituacao;
};

class FechamentoDoPedido : public LadoFechamento {
public:
    explicit FechamentoDoPedido(TF_DigitacaoPedidoDetalhe& form);
    ~FechamentoDoPedido() override;
    FechamentoDoPedido(const FechamentoDoPedido&) = delete;
    FechamentoDoPedido& operator=(const FechamentoDoPedido&) = delete;

    // The payment species of the order: type and card integration.
    TQuery Q_EspecieCobranca{QStringLiteral("Q_EspecieCobranca")};
    VizinhosDoFechamento Vizinhos;

    void B_GravaClick() override;
    void B_NovoClick() override;
    // "&Fechar" or "&Reabrir" by the caption; `doBotao` is true for a click and for the automatic close.
    void B_FecharPedidoClick(bool doBotao = true) override;
    // Whether the form may close. A refusal shows its message and leaves `sair` and `GravandoPedido` down.
    void FormCloseQuery(bool& CanClose) override;
    // The order's part of the form's close, after the save question (not after its Cancel): the automatic
    // close of an order left open on a loading list, unless the user may not write this order.
    void AoFecharFormulario() override;

    void FechaPedido();
    void ReabrePedido();
    bool GeraSuperLinkCartao();
    // Deletes a card order's payment link; nothing in the module calls it: for a screen or host that offers it.
    bool ExcluiSuperLinkCartao();
    void ValidaFecharAutomatico();
    void ValidaPedidoCliente();
    void AtualizaBotaoFechar() override;
    // Whether the current open order may still be changed on this screen.
    bool alterarPedido() override;
    bool PossuiPedidosFilhos();

private:
    TF_DigitacaoPedidoDetalhe& form_;
    // The order the form was last seen editing; leaving writes nothing to any other row.
    double pedidoEmEdicao_ = 0;

    TQuery& cabecalho() const;
    TField& campo(const char* nome) const;
    bool editando() const;
    double pedido() const;
    bool modoBoletim() const;
    bool temItens() const;
    TDataSet* itens() const;
    void postaDistribuicao(bool tambemInsercao);
    void abreEspecie();
    void releSituacaoGravada();
    bool podeEscreverAoSair() const;
    void habilitaTudo();
    // The order closed, as the database now holds it: the cached mark, the close button and the mix button.
    void mostraFechado();
};

} // namespace pedidos
} // namespace karvo
