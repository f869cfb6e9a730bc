#pragma once
// "Redes Lojas": the stores of the order customer's retail chain, of which the user ticks at most 50 to
// receive part of the order. Confirming writes the chosen stores into the order's distribution columns.

#include "platform/data/query.h"
#include "shell/bases.h"

namespace karvo {

class TGrid;
struct TGridDrawCell;

class TF_DigitacaoPedidoDetalhesRedeLojas : public TF_Single_Form5 {
public:
    TF_DigitacaoPedidoDetalhesRedeLojas(QWidget* owner, double sequencialPedido);
    ~TF_DigitacaoPedidoDetalhesRedeLojas() override;

    // The chain's stores with whether each is a column of the order already (OLD_SELECAO) and now
    // (SELECIONADO); edited in memory only.
    TQuery Q_RedesLojas{QStringLiteral("Q_RedesLojas")};
    TDataSource DS_RedesLojas{&Q_RedesLojas};
    TSpeedButton* B_Adicionar;
    TGrid* cxGridRedesLojas;

    void FormShow();
    void cxGridRedesLojasDBTVSELECIONADOPropertiesChange();
    void B_AdicionarClick();
    void cxGridRedesLojasDBTVCustomDrawCell(TGridDrawCell& cell);
    // Writes the chosen stores in one transaction: all or nothing.
    void GravaLojasDistribuicao();

    int QtdeAdicionada() const { return qtdeAdicionada; }

private:
    double sequencialPedido_;
    int qtdeAdicionada = 0;
};

} // namespace karvo
