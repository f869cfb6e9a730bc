#pragma once
// Two small dialogs of the order detail: the card transactions of an order, and the reason a user gives for
// releasing an order whose customer failed the taxpayer-registry check.

#include "platform/data/query.h"
#include "platform/grid/dataset_source.h"
#include "shell/bases.h"

#include <optional>

namespace karvo {

class TGrid;

class TF_HistoricoTransacaoPagamento : public TF_Single_Form5 {
public:
    explicit TF_HistoricoTransacaoPagamento(QWidget* owner = nullptr);
    ~TF_HistoricoTransacaoPagamento() override;

    TQuery Q_HistoricoTransacaoPagamento{QStringLiteral("Q_HistoricoTransacaoPagamento")};
    DataSetSource Fonte{Q_HistoricoTransacaoPagamento};
    TGrid* cxGridTransacao;

    void SetSequencialPedido(double ASequencialPedido) { VSequencialPedido = ASequencialPedido; }
    void FormShow();

private:
    double VSequencialPedido = 0;
};

class TF_MotivoSintegra : public TF_Single_Form5 {
public:
    explicit TF_MotivoSintegra(QWidget* owner = nullptr);

    bool ok = false;
    TMemo* Memo1;
    TSpeedButton* SpeedButton1;

    void FormShow();
    void B_SairClick();
    void SpeedButton1Click();
};

extern TF_MotivoSintegra* F_MotivoSintegra;

namespace pedidos {
// The order detail's payment-history button: the card transactions of the order, modally.
void MostraHistoricoTransacaoPagamento(QWidget* owner, double sequencialPedido);
// The order detail's release action: the reason typed and confirmed, none when the user cancelled.
std::optional<QString> PedeMotivoLiberacao(QWidget* owner);
} // namespace pedidos

} // namespace karvo
