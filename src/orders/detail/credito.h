#pragma once
// The customer's credit on the order detail form: the credit row (live from the customer's financial data
// or from the replicated credit history), its refresh, the panel that shows it, and the three limit checks
// that every operation raising an order's value asks first. The checks show nothing: their callers warn
// and refuse.

#include "platform/data/query.h"

#include <QtCore/QString>

namespace karvo {

class TF_DigitacaoPedidoDetalhe;

namespace pedidos {

class CreditoDoPedido {
public:
    explicit CreditoDoPedido(TF_DigitacaoPedidoDetalhe& form);
    ~CreditoDoPedido();
    CreditoDoPedido(const CreditoDoPedido&) = delete;
    CreditoDoPedido& operator=(const CreditoDoPedido&) = delete;

    // The credit row of the order's customer; its text is one of the two forms below, chosen at each refresh.
    TQuery Q_Credito_Cliente{QStringLiteral("Q_Credito_Cliente")};
    TDataSource DsQ_Credito_Cliente{&Q_Credito_Cliente};
    // The orders of the customer (or its network) issued on the order's day.
    TQuery Q_Pedidos_Dia{QStringLiteral("Q_Pedidos_Dia")};
    // The outside credit bureau's logo, for a customer it analyses.
    TQuery Q_LogoAnaliseCredito{QStringLiteral("Q_LogoAnaliseCredito")};
    TDataSource DsLogoAnaliseCredito{&Q_LogoAnaliseCredito};
    TStoredProc prcAtualizaHistCreditoCliente{QStringLiteral("prcAtualizaHistCreditoCliente")};

    // The two texts of the credit row: live figures, and the replicated history.
    static const QString& SqlCreditoCliente();
    static const QString& SqlCreditoClienteRPL();

    // Puts the live text in place (the form's show does it before its first refresh).
    void UsaCreditoAoVivo();

    // Reloads the customer query and the credit row. Only a customer that is not found leaves the row
    // closed without an error; any other failure reaches the caller after the row was opened.
    void AtualizaCreditoCliente();
    // True when `valorPendente` passes the available credit of a customer and category that block by limit.
    // With `atualizaItem` the current item also receives the available credit.
    bool UltrapassouLimiteCredito(double valorPendente, bool atualizaItem);
    // True when the order's value plus `valorPendente` passes the per-order limit.
    bool UltrapassouLimitePedido(double valorPendente);
    // True when the day's other orders, this order and `valorPendente` pass the per-day limit.
    bool UltrapassouLimiteDia(double valorPendente);

    // The heights of the panel's parts, and the registry group placed right below it.
    void AjustaPainelSituacaoCliente();
    // The customer or the network column of the panel.
    void ExibeCreditoRede();

    // After the credit row opens: number formats, colours, the bureau logo, the refresh and request buttons.
    void Q_Credito_ClienteAfterOpen();
    void btnAtualizaLimiteCreditoClick();
    void B_SolicitaCreditoClick();

private:
    TF_DigitacaoPedidoDetalhe& form_;
};

} // namespace pedidos
} // namespace karvo
