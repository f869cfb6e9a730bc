#pragma once
// The item side of the order detail form: the order's items in their dataset and grid, the item buttons,
// the checks and adjustments at an item's save, the work after a save or delete, the minimum-price column,
// the negotiated mix recalculation and the discounts tab. Items are changed only through the item form,
// which edits Q_Item_Pedido directly.

#include "orders/items/formulario_item.h"
#include "orders/items/precos.h"
#include "platform/data/query.h"

#include <QtCore/QPoint>
#include <QtCore/QString>
#include <functional>
#include <memory>

namespace karvo {
class TF_DigitacaoPedidoDetalhe;
class TDBGrid;
class TDBDateEdit;
class TDBEdit;
class TDBText;
class TGroupBox;
class TLabel;
class TPanel;
class TPopupMenu;
class TSpeedButton;
class TTabSheet;
struct TGridDrawCell;
} // namespace karvo

namespace karvo::pedidos {

class ItensDoPedido {
public:
    explicit ItensDoPedido(TF_DigitacaoPedidoDetalhe& form);
    ~ItensDoPedido();
    ItensDoPedido(const ItensDoPedido&) = delete;
    ItensDoPedido& operator=(const ItensDoPedido&) = delete;

    // The order's items over KARVO_VEN.ITEM_PEDIDO (parameter SEQUENCIAL_PEDIDO; V_INDICE_DOLAR for a plant
    // that prices in dollars), in cached updates written by UpdQ_Item_Pedido. Columns as stored plus the
    // computed ones: QUANTIDADE, QUANTIDADE_ORIGINAL (3 decimals), EXPEDIDO_ITEM, EXPEDIDO (lots),
    // TIPO_UNIDADE_MEDIDA ("UN"/"KG"), CODIGO_PRODUTO, NOME, SEQUENCIAL_LINHA, PESO_BRUTO, VALOR_TOTAL,
    // PESO_ITEM, QUANTIDADE_ITEM, QUANTIDADE_ITEM_FATOR, PRECO_MINIMO, PESO_MEDIO, SEQUENCIAL_TABELA_PRECO,
    // NUMERO_TABELA, DESCRICAO_TABELA, VALOR_TOTAL_GERAL_PEDIDO, TOTAL_QUANTIDADE_ITEM, NUM_LINHA ...
    TQuery Q_Item_Pedido{QStringLiteral("Q_Item_Pedido")};
    TUpdateSQL UpdQ_Item_Pedido{QStringLiteral("UpdQ_Item_Pedido")};
    TDataSource DSQ_Item_Pedido{&Q_Item_Pedido};
    // The modify statement that also writes the commission, used when the company lets items change it.
    TQuery Q_UpdateItemPedido{QStringLiteral("Q_UpdateItemPedido")};
    // The order's gross weight.
    TQuery Q_Peso{QStringLiteral("Q_Peso")};
    TDataSource DSQ_Peso{&Q_Peso};
    // The price row of one product under the order's conditions.
    PrecoDoItem Precos;
    TQuery& Q_PPL_TABELA_PRECO = Precos.Q_PPL_TABELA_PRECO;

    // The item form while one item action runs; null otherwise.
    FormularioDoItem* F_DigitacaoPedidoDetalheProduto = nullptr;
    // Creates the item form for one action; raises until the item form is connected.
    std::function<std::unique_ptr<FormularioDoItem>(TF_DigitacaoPedidoDetalhe&)> CriaFormularioItem;

    // "&Produtos" page (filled by MontaAbas).
    TDBDateEdit* cxDBDateEdit1 = nullptr;
    TGroupBox* gbQtdeNegociadaMixProduto = nullptr;
    TDBEdit* edtQuantidadePrevista = nullptr;
    TDBText* DBText9 = nullptr; // RESTANTE_MIX_PRODUTO
    TSpeedButton* btnCalcular = nullptr;
    TDBGrid* cxGridItens = nullptr;
    TPanel* pnlMensagemGrid = nullptr;
    TPanel* Panel2 = nullptr;
    TSpeedButton* B_Adiciona = nullptr;
    TSpeedButton* B_Altera = nullptr;
    TSpeedButton* B_Exclui = nullptr;
    TSpeedButton* btnLiberarPrecoVenda = nullptr;
    TSpeedButton* btnCortarProdutoPedido = nullptr;
    TSpeedButton* btnListaCortesProdutos = nullptr;
    TGroupBox* gbAdicionaItensBO = nullptr;
    TSpeedButton* B_AdicionaItens = nullptr;
    TSpeedButton* b_Composicao = nullptr;
    TPopupMenu* PopupMenu5 = nullptr;
    // "&Descontos" page.
    TLabel* Label14 = nullptr;
    TDBEdit* DBEdit2 = nullptr; // DESCONTO_PROMOCIONAL
    TLabel* Label19 = nullptr;
    TLabel* Label34 = nullptr;
    TLabel* Label15 = nullptr;
    TDBEdit* DBEdit7 = nullptr; // DESCONTO_ESPECIAL
    TLabel* Label21 = nullptr;
    TLabel* Label16 = nullptr;
    TDBEdit* DBEdit8 = nullptr; // DESCONTO_DUPLICATA
    TLabel* Label22 = nullptr;

    // Builds the widgets of the two pages into the detail form's empty tabs.
    void MontaAbas(TTabSheet& Tab_Produto, TTabSheet& TabSheet1);

    // Number of the order's stored items.
    double QuantidadeItensPedido(double seqPedido);
    // The price index of the order's price table, for a plant that prices in dollars.
    void ValidaIndiceDolar();
    // False (after a message) when the item has shipped lots and may not be cut.
    bool PermiteCorteItem(const QString& descricao, double sequencialItemPedido);
    // True when the configuration prices items by table.
    bool ValidaTabelaPreco();
    // The maximum-price check of the item save; aborts after its warning.
    void ValidaPrecoMaximo(double valorUnitario, double precoTabela, double precoLiberado, double precoMaximo);
    // The price row for the form's conditions, left open in Q_PPL_TABELA_PRECO.
    void ConsultaPrecoMinimoTabela(double tabelaPreco, double produto, double empresa, double cliente,
        double condicaoPagamento, double linha, double regiaoVenda, double representante, double especieCobranca,
        double secaoComercial, double peso, double quantidadePrevista, double itemPedido, double campanhaFifo,
        TDateTime data);
    // Recomputes the "Preço Mínimo" cells of the grid.
    void AtualizaPrecoMinimoItens();
    // The minimum price shown for a row of the grid ("0.0000" until computed).
    QString PrecoMinimoDaLinha(int linha) const;
    double Truncar(double valor) const { return pedidos::Truncar(valor); }
    // The discounts tab: maxima, visibility and the granted discounts.
    void Visualiza_Descontos();

    // Dataset events.
    void Q_Item_PedidoBeforeOpen();
    void Q_Item_PedidoAfterOpen();
    void Q_Item_PedidoBeforeInsert();
    void Q_Item_PedidoAfterInsert();
    void Q_Item_PedidoAfterScroll();
    void Q_Item_PedidoBeforePost();
    void Q_Item_PedidoAfterPost();
    void Q_Item_PedidoBeforeDelete();
    void Q_Item_PedidoAfterDelete();
    void Q_PesoAfterOpen();
    // The category query opened: the category's item settings.
    void Q_CategoriaAfterOpen();

    // Item buttons and grid.
    void B_AdicionaClick();
    void B_AlteraClick();
    void B_ExcluiClick();
    void cxGridItensDBTVDblClick();
    void cxGridItensDBTVCustomDrawCell(TGridDrawCell& celula);
    void btnCortarProdutoPedidoClick();
    void cxGridItensDBTVMouseMove(const QPoint& posicao);
    void cxGridItensDBTVMouseLeave();

    // Negotiated mix.
    void edtQuantidadePrevistaExit();
    void btnCalcularClick();

    // Reopens the items for the header's order.
    void ReabreItens();

private:
    struct Impl;
    TF_DigitacaoPedidoDetalhe& form_;
    std::unique_ptr<Impl> d;
};

} // namespace karvo::pedidos
