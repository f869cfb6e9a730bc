#pragma once
// The item side of the order detail form: the order's items in their dataset and grid, the item buttons,
// the checks and adjustments at an item's save, the work after a save or delete, the minimum-price column,
// the negotiated mix recalculation and the discounts tab. Items are changed only through the item form,
// which edits Q_Item_Pedido directly.

#include "orders/detail/lados.h"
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
struct TGridDrawCell;
} // namespace karvo

namespace karvo::pedidos {

class DadosDaLista;

class ItensDoPedido : public LadoItens {
public:
    explicit ItensDoPedido(TF_DigitacaoPedidoDetalhe& form);
    ~ItensDoPedido() override;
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

    // "&Produtos" page, built into the detail form's empty tab. pnlOpcoesProduto is the strip beside the
    // shipment date where the distribution side puts its switch.
    TDBDateEdit* cxDBDateEdit1 = nullptr;
    TPanel* pnlOpcoesProduto = nullptr;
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

    // What the detail form's show and state rules ask of the items.
    // The price-table columns, the item update statement by the company's commission switch, the cut buttons.
    void PreparaItens() override;
    // Reopens the items and the order's weight.
    void AbreItens() override;
    // The item buttons by the billing method and the list's origin, and the returns-bulletin panel.
    void HabilitaBotoesItens() override;
    // The first item, the columns of unit variation and the price release button.
    void MostraItens() override;
    // View-only opening: no item may be added or deleted from the item menu.
    void SomenteVisualizacaoItens() override;
    void HabilitaGradeItens(bool habilita) override;
    // Whether a double click on the grid opens the item (the grid itself stays navigable when locked).
    bool GradeItensHabilitada = true;
    bool TemItens() const override;
    double ValorTotalGeralPedido() const override;
    TDataSet& DadosDosItens() override;
    bool ModoBoletim() const override;
    void HabilitaLiberarPreco(bool habilita) override;
    void HabilitaPaineisItens() override;
    void DesabilitaCalcular() override;
    void MostraMixDoFechamento(bool fechado, bool temItens) override;

    // Number of the order's stored items.
    double QuantidadeItensPedido(double seqPedido);
    // The price index of the order's price table, for a plant that prices in dollars.
    void ValidaIndiceDolar() override;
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
    void AtualizaPrecoMinimoItens() override;
    // The minimum price shown for a row of the grid ("0.0000" until computed).
    QString PrecoMinimoDaLinha(int linha) const;
    double Truncar(double valor) const { return pedidos::Truncar(valor); }
    // The discounts tab: maxima, visibility and the granted discounts.
    void Visualiza_Descontos() override;

    // Dataset events.
    void Q_Item_PedidoBeforeOpen();
    void Q_Item_PedidoAfterOpen();
    void Q_Item_PedidoBeforeInsert();
    void Q_Item_PedidoAfterInsert();
    void Q_Item_PedidoAfterScroll() override;
    void Q_Item_PedidoBeforePost();
    void Q_Item_PedidoAfterPost();
    void Q_Item_PedidoBeforeDelete();
    void Q_Item_PedidoAfterDelete();
    void Q_PesoAfterOpen();
    // The category query opened: the category's item settings.
    void Q_CategoriaAfterOpen();

    // Item buttons and grid.
    void B_AdicionaClick() override;
    void B_AlteraClick();
    void B_ExcluiClick();
    void cxGridItensDBTVDblClick();
    void cxGridItensDBTVCustomDrawCell(TGridDrawCell& celula);
    void btnCortarProdutoPedidoClick();
    void cxGridItensDBTVMouseMove(const QPoint& posicao);
    void cxGridItensDBTVMouseLeave();
    // The grid row whose "Nº Itens" hint shows; -1 when none does.
    int LinhaDaDica() const;

    // Negotiated mix.
    void edtQuantidadePrevistaExit() override;
    void btnCalcularClick();

    // Reopens the items for the header's order.
    void ReabreItens() override;

    TF_DigitacaoPedidoDetalhe& Form() const { return form_; }
    // The order header (the list's MainTable) and the list's data side.
    TQuery& Cabecalho() const;
    DadosDaLista& Lista() const;
    // The list's company (its Q_Empresa).
    double EmpresaDaLista() const;
    bool CabecalhoEditando() const;
    void ReabrePeso();
    // Refreshes the child-order distribution panel when the category changes (the distribution side's).
    std::function<void()> AtualizaPainelDistribuicao;

    // The item's value in the order's total, counted once: a failed save or delete puts the total back.
    void SomaAoTotalDoPedido(double valor);
    void RestauraTotalDoPedido();
    void ConfirmaTotalDoPedido();
    template <typename F> void NaTransacaoDoItem(F&& passos);
    void AposGravarItem();

    // Actions of other areas on the item buttons: the cut dialog, the cut list, the price release, the
    // returns-bulletin products and the composition products. Each raises until its area connects it.
    std::function<void()> AbreCorteProduto;
    std::function<void()> AbreListaCortes;
    std::function<void()> LiberaPrecoVenda;
    std::function<void()> AdicionaItensBoletim;
    std::function<void()> AdicionaItensComposicao;

private:
    struct Impl;
    TF_DigitacaoPedidoDetalhe& form_;
    std::unique_ptr<Impl> d;
    // The order's total as it stood before a new item, which the new row shows until it is posted.
    double totalAntesDoNovo_ = 0;
    void montaProdutos();
    void montaDescontos();
    void ligaEventos();
};

} // namespace karvo::pedidos
