#pragma once
// Cancelling an order: the card payment is undone first when the order was paid through the card checkout,
// then the ERP cancels the order for the chosen reason. The rules live in CancelamentoPedido; the dialog
// TF_DigitacaoPedidoCancelamento only asks for the reason.

#include "platform/data/query.h"
#include "shell/bases.h"

#include <functional>

namespace karvo {

class TDBLookupComboBox;

namespace pedidos {

// The checkout's card operations: each takes the order key as text and the reply (out), and answers "OK" or
// an error text. By default each runs on its own TCieloCheckout.
struct OperacoesCartao {
    std::function<QString(const QString& pedido, QString& json)> ConsultarPagamentoIDLink;
    std::function<QString(const QString& pedido, QString& json)> CancelarTransacao;
    std::function<QString(const QString& pedido, QString& json)> ExcluirLinkPagamento;
};
OperacoesCartao OperacoesDoCheckout();

class CancelamentoPedido {
public:
    explicit CancelamentoPedido(OperacoesCartao cartao = OperacoesDoCheckout());

    // The card step: true when the order may be cancelled. Answers other than "OK" are shown and the
    // cancellation goes on; an exception of an operation comes back with the operation's prefix.
    bool CancelaPagamentoCartao(const QString& pedido);
    // KARVO_VEN.PKG_PEDIDO.CANCELAR in one block that commits.
    void Cancela(double pedido, double motivo);
    // Both, in order: false when the card step kept the order.
    bool CancelaPedido(double pedido, double motivo);

private:
    OperacoesCartao cartao_;
};

} // namespace pedidos

class TF_DigitacaoPedidoCancelamento : public TF_Single_Form5 {
public:
    explicit TF_DigitacaoPedidoCancelamento(
        QWidget* owner = nullptr, pedidos::OperacoesCartao cartao = pedidos::OperacoesDoCheckout());
    ~TF_DigitacaoPedidoCancelamento() override;

    double pedido = 0;
    TQuery Q_Motivo{QStringLiteral("Q_Motivo")};
    TDataSource DS_Motivo{&Q_Motivo};
    TLabel* Label1;
    TDBLookupComboBox* cmbMotivo;
    TSpeedButton* btnConfirmar;
    // Whether the order was cancelled.
    bool Cancelado() const { return cancelado_; }

    void FormShow();
    void btnConfirmarClick();

private:
    pedidos::CancelamentoPedido cancelamento_;
    bool cancelado_ = false;
};

} // namespace karvo
