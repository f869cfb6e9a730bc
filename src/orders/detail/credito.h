#pragma once
// The customer's credit on the order detail form: the panel "Situação do Cliente " inside the form's
// gbSituacaoCliente, its refresh and credit-request buttons, and the three limit checks that every operation
// raising an order's value asks first. The figures and the checks are CreditoDoCliente's (credito_cliente.h);
// this owner binds them to the form and shows them. The checks show nothing: their callers warn and refuse.

#include "orders/detail/credito_cliente.h"
#include "orders/detail/lados.h"
#include "platform/data/query.h"

#include <QtCore/QString>
#include <functional>

namespace karvo {

class TDataSet;
class TF_DigitacaoPedidoDetalhe;
class TDBMemo;
class TDBText;
class TImage;
class TLabel;
class TPanel;
class TSpeedButton;

namespace pedidos {

class CreditoDoPedido : public LadoCredito {
public:
    explicit CreditoDoPedido(TF_DigitacaoPedidoDetalhe& form);
    ~CreditoDoPedido() override;
    CreditoDoPedido(const CreditoDoPedido&) = delete;
    CreditoDoPedido& operator=(const CreditoDoPedido&) = delete;

    CreditoDoCliente Dados;
    // The credit row of the order's customer; its text is one of the two forms, chosen at each refresh.
    TQuery& Q_Credito_Cliente = Dados.Q_Credito_Cliente;
    TDataSource& DsQ_Credito_Cliente = Dados.DsQ_Credito_Cliente;
    // The orders of the customer (or its network) issued on the order's day.
    TQuery& Q_Pedidos_Dia = Dados.Q_Pedidos_Dia;
    // The outside credit bureau's logo, for a customer it analyses.
    TQuery Q_LogoAnaliseCredito{QStringLiteral("Q_LogoAnaliseCredito")};
    TDataSource DsLogoAnaliseCredito{&Q_LogoAnaliseCredito};

    // The panel, top to bottom.
    TPanel* pnlSituacao;
    TLabel* Label20; // "Limite p/ Pedido" or "Limite p/ Dia"
    TDBText* dbLimitePedidoC;
    TDBText* dbLimitePedidoR;
    TDBText* dbLimiteCreditoC;
    TDBText* dbLimiteCreditoR;
    TDBText* dbTolLimiteCreditoC;
    TDBText* dbTolLimiteCreditoR;
    TDBText* dbDebitoC;
    TDBText* dbDebitoR;
    TDBText* dbPedPendenteC;
    TDBText* dbPedPendenteR;
    TDBText* dbSaldoC;
    TDBText* dbSaldoR;
    TDBText* dbSituacaoCliente;
    TPanel* Panel5;
    TSpeedButton* btnAtualizaLimiteCredito;
    TPanel* pnlLogoAnaliseCredito;
    TImage* imgFoto;
    TDBMemo* dbObsAtualizacaoLimiteCredito;
    TPanel* pnlVencimentos;
    TDBText* dbVencimentos;
    TSpeedButton* B_SolicitaCredito;
    TDBText* dbMinimoParcela;

    // The credit-limit request of the order's customer (the request screens' own): customer code, origin.
    std::function<void(double codigoCliente, const QString& origem)> SolicitaCredito;

    // Puts the live text in place (the form's show does it before its first refresh).
    void UsaCreditoAoVivo() override;
    void AtualizaCreditoCliente() override;
    bool UltrapassouLimiteCredito(double valorPendente, bool atualizaItem) override;
    bool UltrapassouLimitePedido(double valorPendente) override;
    bool UltrapassouLimiteDia(double valorPendente) override;
    LimitesDoPedido Limites() override;
    void ReabreCredito() override;

    // The heights of the panel's parts, and the registry group placed right below it.
    void AjustaPainelSituacaoCliente() override;
    // The customer or the network column of the panel.
    void ExibeCreditoRede() override;
    // The request button by the company's analysis switch and the user's permission.
    void HabilitaSolicitaCredito() override;
    // The credit side's locks again, after something enabled every control of the form.
    void ReaplicaTravas() override;

    // After the credit row opens: number formats, colours, the bureau logo, the refresh and request buttons.
    void Q_Credito_ClienteAfterOpen();
    // The number format of a network credit dataset.
    static void Q_Credito_RedeAfterOpen(TDataSet& rede);
    void btnAtualizaLimiteCreditoClick();
    void B_SolicitaCreditoClick();

    // The store-chain distribution box, which the distribution side builds: enabled, or unticked and disabled.
    // Unset while no such box exists.
    std::function<void(bool habilitado)> HabilitaDistribuicaoRede;

private:
    TF_DigitacaoPedidoDetalhe& form_;
    bool podeSolicitar_ = false;
    bool distribuicaoPermitida_ = false;
    void montaPainel();
};

} // namespace pedidos
} // namespace karvo
