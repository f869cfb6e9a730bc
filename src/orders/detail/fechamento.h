#pragma once
// The road out of the order detail form: saving ("&Grava", "&Novo"), closing the order (server validation,
// the closed mark, production situation, store-chain distribution and child orders, the card-payment link),
// reopening it, the automatic close of an open order that sits on a loading list, and the form's close
// query. `alterarPedido` tells the item side whether the open order may still be changed here.

#include "platform/data/query.h"

#include <QtCore/QString>

namespace karvo {

class TF_DigitacaoPedidoDetalhe;

namespace pedidos {

class FechamentoDoPedido {
public:
    explicit FechamentoDoPedido(TF_DigitacaoPedidoDetalhe& form);
    ~FechamentoDoPedido();
    FechamentoDoPedido(const FechamentoDoPedido&) = delete;
    FechamentoDoPedido& operator=(const FechamentoDoPedido&) = delete;

    // The payment species of the order: type, integration and its texts.
    TQuery Q_EspecieCobranca{QStringLiteral("Q_EspecieCobranca")};

    void B_GravaClick();
    void B_NovoClick();
    // "&Fechar" or "&Reabrir" by the caption; `doBotao` is true for a click and for the automatic close.
    void B_FecharPedidoClick(bool doBotao = true);
    // Whether the form may close; raises EAbort (the form stays open) after a refusal's message.
    void FormCloseQuery(bool& CanClose);
    // The part of the form's close that is the order's: false when the user cancelled the save question,
    // and the rest of the close must be skipped.
    bool AoFecharFormulario();

    void FechaPedido();
    void ReabrePedido();
    bool GeraSuperLinkCartao();
    bool ExcluiSuperLinkCartao();
    void ValidaFecharAutomatico();
    void ValidaPedidoCliente();
    void AtualizaBotaoFechar();
    // Whether the current open order may still be changed on this screen.
    bool alterarPedido();

private:
    TF_DigitacaoPedidoDetalhe& form_;
};

} // namespace pedidos
} // namespace karvo
