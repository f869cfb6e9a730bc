#pragma once
// The distribution tab of the order detail: one row per item, one column per store (or delivery date) in use,
// and in each cell the quantity of the item that goes there. The grid never lets an item's quantities add up to
// more than the item's quantity. "Destinos" and "Entregas" open the dialogs that choose the columns.

#include "orders/distribution/plano_distribuicao.h"
#include "platform/data/query.h"

#include <QtCore/QVariant>
#include <array>

namespace karvo {
class TF_DigitacaoPedidoDetalhe;
class TButton;
class TGrid;
class TGridBand;
class TGridColumn;
} // namespace karvo

namespace karvo::pedidos {

class AbaDistribuicao {
public:
    explicit AbaDistribuicao(TF_DigitacaoPedidoDetalhe& form);
    ~AbaDistribuicao();
    AbaDistribuicao(const AbaDistribuicao&) = delete;
    AbaDistribuicao& operator=(const AbaDistribuicao&) = delete;

    // The items with their distribution rows, in cached updates; each post writes the row's 50 quantities.
    TQuery Q_ItemDistribuicaoRede{QStringLiteral("Q_ItemDistribuicaoRede")};
    TUpdateSQL UPD_ItemDistribuicaoRede{QStringLiteral("UPD_ItemDistribuicaoRede")};
    TDataSource DS_ItemDistribuicaoRede{&Q_ItemDistribuicaoRede};
    // The customer of every used column of the order.
    TQuery Q_LocalizaColuna{QStringLiteral("Q_LocalizaColuna")};
    // The order's delivery dates in date order (child-order mode).
    TQuery Q_Entregas{QStringLiteral("Q_Entregas")};

    TButton* btnDestinos = nullptr;
    TButton* btnEntregas = nullptr;
    TGrid* cxGridDistribuicaoRede = nullptr;
    TGridBand* bandaProduto = nullptr;
    TGridBand* bandaDistribuicao = nullptr;
    std::array<TGridColumn*, distribuicao::kColunas> colunasQuantidade{};

    // Reopens the distribution rows for the order.
    void AbreItens();
    void MontaColunasDistribuicao();
    void CompletaDistribuicaoItens();
    // The current row's distributed total with `novoValor` in column `coluna`; 0 when closed or empty.
    Money calculaTotalDistribuido(const QVariant& novoValor, int coluna);
    // The validator of quantity column `coluna`.
    void ValidaQuantidade(int coluna, QVariant& displayValue, QString& errorText, bool& error);
    void QuantidadesEditaveis(bool editavel);

    void Q_ItemDistribuicaoRedeAfterOpen();
    void Q_ItemDistribuicaoRedeBeforePost();
    void Q_ItemDistribuicaoRedeAfterPost();
    void cxGridDistribuicaoRedeExit();
    void btnDestinosClick();
    void btnEntregasClick();

private:
    void montaTela();
    double pedido() const;
    // Saves a header being typed (and puts it back into edit) before a dialog writes on its order.
    void gravaCabecalho();
    TF_DigitacaoPedidoDetalhe& form_;
};

} // namespace karvo::pedidos
