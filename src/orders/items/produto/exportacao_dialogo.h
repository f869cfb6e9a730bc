#pragma once
// The dialog of one indirect-export link of an item: the inbound invoice, the registration number and the
// exported quantity. It edits the item form's link query and lives as long as the item form.

#include "shell/detailgrid.h"

namespace karvo {

class TDBText;
class TF_DigitacaoPedidoDetalheProduto;

class TF_DigitacaoPedidoDetalheProdutoExportacao : public TF_DetailGrid5 {
public:
    explicit TF_DigitacaoPedidoDetalheProdutoExportacao(TF_DigitacaoPedidoDetalheProduto& item);

    TDBEdit* DBEditRE;
    TDBEdit* DBEditnota;
    TSpeedButton* btnNE;
    TDBText* DBTextNota;
    TDBText* DBTextSerie;
    TDBText* DBTextData;
    TDBText* DBTextFornecedor;
    TDBEdit* DBEditqtd;

    void btnNEClick();
    void DBEditnotaExit();

private:
    TF_DigitacaoPedidoDetalheProduto& item_;
};

} // namespace karvo
