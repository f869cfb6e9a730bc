#pragma once
// "Distribuição Pedidos Filhos - Entregas": the delivery dates of the child orders of one customer, at most 50.
// The dialog holds one transaction from its opening: "&Confirma" commits the dates and gives every distribution
// column its date (clearing the quantities), "&Sair" or the window's close box rolls everything back.

#include "platform/data/query.h"
#include "platform/values/datetime.h"
#include "shell/bases.h"

namespace karvo {

class TGrid;

class TF_DigitacaoPedidoDetalheDistribuicaoFilho : public TF_Single_Form5 {
public:
    explicit TF_DigitacaoPedidoDetalheDistribuicaoFilho(QWidget* owner);
    ~TF_DigitacaoPedidoDetalheDistribuicaoFilho() override;

    // Set by the detail before showing.
    double FSequencialPedido = 0;
    TDateTime FDataEmissaoPedido;
    double FCodigoCliente = 0;
    QString FNomeCliente;
    bool FPossuiDistribuicao = false;

    TQuery Q_Entregas{QStringLiteral("Q_Entregas")};
    TUpdateSQL UPD_Entregas{QStringLiteral("UPD_Entregas")};
    TDataSource DS_Entregas{&Q_Entregas};

    TSpeedButton* B_Confirma;
    TSpeedButton* B_Adiciona;
    TSpeedButton* B_Altera;
    TSpeedButton* B_Exclui;
    TPanel* pnlBotoes;
    TGrid* cxGridEntregas;

    void FormShow();
    void B_AdicionaClick();
    void B_AlteraClick();
    void B_ExcluiClick();
    void B_ConfirmaClick();
    void B_SairClick();
    void Q_EntregasAfterInsert();
    void Q_EntregasBeforePost();
    void Q_EntregasAfterPost();

private:
    void reabre();
    void desfaz();
    void focaData();
    int maiorEntrega_ = 0;
};

} // namespace karvo
