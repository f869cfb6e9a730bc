#pragma once
// "Cortar Produto do Pedido": cuts part of the order detail's current item. The caller reopens the items.

#include "orders/cuts/cortes.h"
#include "shell/bases.h"

namespace karvo {

class TLabel;
class TMemo;
class TNumEdit;

class TF_DigitacaoPedidoCorteProduto : public TF_Single_Form5 {
public:
    TF_DigitacaoPedidoCorteProduto(QWidget* owner, pedidos::ItemParaCortar item);

    TLabel* lblProduto;
    TLabel* lblQuantidade;
    TLabel* lblValorUnitario;
    TLabel* lblQuantidadeOriginal;
    TLabel* lblQuantidadeCorte;
    TNumEdit* nedtQtdeCortar;
    TMemo* mmJustificativa;
    TSpeedButton* btnCortarProduto;
    TMenuItem* CortarProduto1;

    void FormShow();
    void btnCortarProdutoClick();
    void FormKeyUp(int& key);

    static constexpr int kTamanhoJustificativa = 100;

private:
    pedidos::ItemParaCortar item_;
};

} // namespace karvo
