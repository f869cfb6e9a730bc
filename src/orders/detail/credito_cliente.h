#pragma once
// The credit of an order's customer without any widget: the credit row in its two forms (live figures, or
// the history replicated from the head office), its refresh, and the three limit checks. The detail form's
// credit owner binds it to the form's header, customer and category queries and shows what it reads.

#include "orders/detail/limites_pedido.h"
#include "platform/data/query.h"

#include <QtCore/QString>
#include <QtCore/QVariant>
#include <functional>

namespace karvo::pedidos {

class CreditoDoCliente {
public:
    // What the credit reads and moves of the detail form; every reference outlives this object.
    struct Ligacoes {
        TQuery& MainTable;   // the list's header dataset
        TQuery& Q_Cliente;   // the order's customer, by entity code and company
        TQuery& Q_Categoria; // the order's category
        const double& vUtilizaLimiteCreditoRpl;
        bool& vExecutouAtualizacaoLimiteCredCliente;
        // The item dataset whose current row receives the available credit; null without items.
        std::function<TDataSet*()> ItemAtual;
        // The panel's layout, run first by every refresh.
        std::function<void()> AjustaPainel;
    };

    explicit CreditoDoCliente(Ligacoes ligacoes);
    CreditoDoCliente(const CreditoDoCliente&) = delete;
    CreditoDoCliente& operator=(const CreditoDoCliente&) = delete;

    TQuery Q_Credito_Cliente{QStringLiteral("Q_Credito_Cliente")};
    TDataSource DsQ_Credito_Cliente{&Q_Credito_Cliente};
    // The two forms of the credit row, whose texts the row takes before it opens; never opened themselves.
    TQuery Q_CreditoCliente{QStringLiteral("Q_CreditoCliente")};
    TQuery Q_CreditoClienteRPL{QStringLiteral("Q_CreditoClienteRPL")};
    TQuery Q_Pedidos_Dia{QStringLiteral("Q_Pedidos_Dia")};
    TStoredProc prcAtualizaHistCreditoCliente{QStringLiteral("prcAtualizaHistCreditoCliente")};

    static const QString& SqlCreditoCliente();
    static const QString& SqlCreditoClienteRPL();
    static const QString& SqlPedidosDia();

    void UsaCreditoAoVivo();
    void AtualizaCreditoCliente();
    bool UltrapassouLimiteCredito(double valorPendente, bool atualizaItem);
    bool UltrapassouLimitePedido(double valorPendente);
    bool UltrapassouLimiteDia(double valorPendente);
    // The three checks as every operation that raises the order's value asks them (an item's save, a cut
    // recovered, a re-invoiced item): the customer's row read again as the refresh reads it, the credit row
    // closed so that the credit check recomputes it, and the customer's kind of limit read from that row.
    LimitesDoPedido Limites();

    // The limit that applies: the customer's own when above 0; with none (exactly 0) the network's when
    // above 0; a negative own limit means no limit at all. 0 answers "no limit".
    static double LimiteAplicavel(double limiteCliente, double limiteRede);
    // Whether the replicated history is in use (the form's vUtilizaLimiteCreditoRpl is 1).
    bool UsaHistoricoReplicado() const;

private:
    // Closes the credit row and reopens the customer's for the header's entity code and company, as numbers.
    void reabreCliente();
    void atualizaHistorico();
    // The credit row's per-order and network limits; 0 when the customer was not found.
    double limiteDoCliente();
    Ligacoes l_;
};

} // namespace karvo::pedidos
