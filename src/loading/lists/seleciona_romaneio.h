#pragma once
// The list chooser: the user names an existing loading list to add orders to, by number or through the
// search, among the lists of the owner's sales teams (or regions) that have no seal yet and are recent.

#include "platform/data/query.h"
#include "shell/bases.h"
#include "shell/numedit.h"

namespace karvo {

class TDialogoRomaneio;

class TF_DigitacaoPedidoSelecionaRomaneio : public TF_Single_Form5 {
public:
    // `chamador`: the loading-list dialog that receives the chosen list.
    TF_DigitacaoPedidoSelecionaRomaneio(TDialogoRomaneio& chamador, QWidget* owner = nullptr);
    ~TF_DigitacaoPedidoSelecionaRomaneio() override;

    TLabel* Label1;
    TNumEdit* NumEdit1;
    TSpeedButton* SpeedButton1;
    TSpeedButton* SpeedButton3;
    TQuery Query1{QStringLiteral("Query1")};

    QString vFiltroDigitacaoPedido = QStringLiteral("R");
    bool cancela = true;

    void FormCreate();
    void FormShow();
    void SpeedButton1Click();
    void B_SairClick();
    void SpeedButton3Click();

private:
    bool porRegiao() const { return vFiltroDigitacaoPedido == QLatin1String("R"); }
    TDialogoRomaneio& chamador_;
};

extern TF_DigitacaoPedidoSelecionaRomaneio* F_DigitacaoPedidoSelecionaRomaneio;

} // namespace karvo
