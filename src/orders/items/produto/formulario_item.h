#pragma once
// The order item form: one item of the detail's item dataset, with one owner for each of its tabs. It is
// created for one add, change or delete of the detail form and freed when that returns (AbreItemDoPedido).

#include "orders/items/produto/detalhe_do_item.h"
#include "platform/forms/dbcontrols.h"
#include "shell/detailgrid.h"

#include <memory>

namespace karvo {

class TDBGrid;
class DataSetSource;

namespace pedidos::item {
class AbaGeral;
class AbaCriterioExpedicao;
class ReservasDoItem;
class AbaFaturamento;
class AbaExportacao;
} // namespace pedidos::item

class TF_DigitacaoPedidoDetalheProdutoExportacao;

class TF_DigitacaoPedidoDetalheProduto : public TF_DetailGrid5 {
public:
    TF_DigitacaoPedidoDetalheProduto(pedidos::DetalheDoItem& detalhe, QWidget* owner = nullptr);
    ~TF_DigitacaoPedidoDetalheProduto() override;

    pedidos::DetalheDoItem& Detalhe;
    TQuery& Item() const { return Detalhe.Q_Item_Pedido(); }
    TQuery& Cabecalho() const { return Detalhe.Cabecalho(); }

    TPageControl* PageControl1;
    TTabSheet* TabSheet1;
    TTabSheet* TabSheet2;
    TTabSheet* TabSheet3;
    TTabSheet* tabObs;
    TTabSheet* TabSheetExport;

    // "Geral"
    TDBEdit* Codigo_Produto;
    TSpeedButton* B_Produto;
    TDBText* DBText1;
    TDBRadioGroup* dbRgTipoUnidadeMedida;
    TDBRadioGroup* rgModoEmbarque;
    TLabel* lblTipoVenda;
    TDBRadioGroup* rgTipoVenda;
    TDBEdit* DBEdit2;
    TDBText* DBText5;
    TPanel* pnlRefaturamento;
    TDBEdit* edtQtdeExpedido;
    TDBEdit* DBEdit3;
    TLabel* lblDesconto;
    TDBEdit* DBEdit5;
    TLabel* lblDescontoPct;
    TLabel* Label9;
    TDBEdit* DBEdit1;
    TLabel* Label12;
    TDBText* DBText3;
    TDBText* DBText4;
    TLabel* lbDescMedia;
    TLabel* lbMedia;
    TLabel* lb_descricao_preco;
    TPanel* pnlItemPedidoQtdeAuxiliar;
    TDBEdit* DBEdit10;
    TDBText* DBText12;
    TPanel* PnlItemPedidoCampanhaFIFO;
    TDBEdit* edtI_CamanhaFIFO;
    TSpeedButton* B_Campanha;
    TDBText* DBText13;
    TPanel* pnlProdutoCliente;
    TDBEdit* edtItemPedidoCliente;
    TDBEdit* edtCodigoProdutoCliente;
    TPanel* pnlTabelaPreco;
    TDBLookupComboBox* cmbTabelaPreco;
    TGroupBox* gbEstoqueVirtual;
    TDBText* DBTextCaixa;
    TDBText* DBTextPeso;
    TDBText* DBTextUnidade;
    TSpeedButton* btnAtualizaEstoque;
    TGroupBox* gbEstoqueDisponibilidade;
    TDBText* DBTextDisponivel;
    TDBText* DBTextDisponivelPeso;
    TDBText* DBTextDisponivelUnidade;
    TSpeedButton* SpeedButton1;

    // "Critério Expedição"
    TDBCheckBox* DBCheckBox1;
    TPanel* pnlDesativarValidacaoOrdemVenda;
    TDBCheckBox* DBCheckBox2;
    TLabel* lblOrdemVenda;
    TDBEdit* DBEdit9;
    TSpeedButton* b_OrdemVenda;
    TDBText* DBText9;
    TLabel* lblDestinoAbate;
    TDBEdit* dbedtDestinoAbate;
    TSpeedButton* btnDestinoAbate;
    TDBText* DBText15;
    TGroupBox* gbFifoFefo;
    TRadioButton* RBDataProducao;
    TRadioButton* RbDataValidade;
    TButton* B_Adiciona;
    TButton* B_Altera;
    TButton* B_Exclui;
    TDBGrid* DBGrid1;
    TGroupBox* gbReservas;
    TDBGrid* DBGridReservaCaixas;
    TButton* btnReservaCaixa;
    TButton* btnExcluiReservaCaixa;
    TDBGrid* DBGridResrvaPallet;
    TButton* btnReservaPallet;
    TButton* btnExcluiReservaPallet;
    TLabel* lblTotalDoITemValor;
    TLabel* lblFaltamValor;

    // "Critério Faturamento"
    TDBEdit* DBEdit4;
    TSpeedButton* b_DescFaturamento;
    TDBText* DBText6;
    TDBEdit* DBEdit6;
    TSpeedButton* btnUnidade;
    TDBText* DBText7;
    TDBEdit* DBEdit7;
    TDBEdit* DBEdit8;
    TDBText* DBText8;

    // "Observação"
    TDBMemo* DBMemo1;

    // "Exportação"
    TDBText* DBTextProdExpo;
    TLabel* lblqtdexp;
    TLabel* lblQuantExpt;
    TLabel* lblpesoexpr;
    TDBEdit* DBEditdrAWN;
    TGroupBox* GroupBoxExp;
    TDBGrid* cxGridExportacao;
    TPanel* Panel5expindireta;
    TButton* btnincluiNEEXP;
    TButton* btnAlteraItemExp;
    TButton* btnexcluiItemExp;

    // Queries of the form.
    TQuery Q_Estoque_venda{QStringLiteral("Q_Estoque_venda")};
    TDataSource DS_Estoque_venda{&Q_Estoque_venda};
    TQuery Q_Disponibilidade{QStringLiteral("Q_Disponibilidade")};
    TDataSource DS_Disponibilidade{&Q_Disponibilidade};
    TQuery Q_Comissao{QStringLiteral("Q_Comissao")};
    TQuery Q_Parametro_Funcionario{QStringLiteral("Q_Parametro_Funcionario")};
    TQuery Q_TabelaPreco{QStringLiteral("Q_TabelaPreco")};
    TDataSource dsTabelaPreco{&Q_TabelaPreco};
    TQuery Q_CriterioExpedicao{QStringLiteral("Q_CriterioExpedicao")};
    TUpdateSQL Upd_CriterioExpedicao{QStringLiteral("Upd_CriterioExpedicao")};
    TDataSource DS_CriterioExpedicao{&Q_CriterioExpedicao};
    TQuery Q_ReservaCaixa{QStringLiteral("Q_ReservaCaixa")};
    TQuery Q_ReservaPallet{QStringLiteral("Q_ReservaPallet")};
    TQuery Q_Reserva{QStringLiteral("Q_Reserva")};
    TQuery Q_ItemPedidoExportacao{QStringLiteral("Q_ItemPedidoExportacao")};
    TUpdateSQL Upd_ItemPedidoExportacao{QStringLiteral("Upd_ItemPedidoExportacao")};
    TDataSource DS_ItemPedidoExportacao{&Q_ItemPedidoExportacao};

    // The form's fields, as the item checks read them.
    double sequencial_produto = 0;
    double vSequencialTabelaPreco = 0;
    bool vMultiTabelaAppPedido = false;
    double Codigo_Almoxarifado = 0;
    QString Old_produto;
    QString New_produto;
    double Old_quantidade = 0;
    double New_quantidade = 0;
    double quantidade_pedido = 0;
    int situacao_alteracao = 0;
    int peso_anterior = 0;
    bool AlteraPreco = false;
    bool Gravou = false;
    TDBRadioGroup* ChkFormaExpedicaoOLD = nullptr;
    double xPeso = 0;
    double MediaPeso = 0;
    int MediaQuantidade = 0;
    double Quantidade = 0;
    double v_preco_tabela = 0;
    QString vUnidadeMedida = QStringLiteral("UN");
    int vVisualizaCriterioFat = 0;
    double OldComissao = 0;

    std::unique_ptr<TF_DigitacaoPedidoDetalheProdutoExportacao> F_DigitacaoPedidoDetalheProdutoExportacao;

    // Operations the item checks call while the form is open.
    void FocaEditAposMensagem();
    bool validaTabelaPrecoItem();
    void VerificaExpedicao();
    bool ValidaPermissaoUsuario(double valor);
    void Estoque_Vendas(const QString& codigoProduto);
    void ProximoItem(bool avanca);
    void CalculaMedia();
    void Valor_Total();
    double BuscaPrecoTabela(const QString& codigoProduto);
    bool PermiteAlterarPreco(double sequencialTabelaPreco);
    void validaQuantidadeExpIndireta();
    void ConfiguraExportacao();
    void AtualizaDadosReserva();
    void AjustaCriterioFifo();
    void HabilitaFormaExpedicao();
    bool PermiteAlterarFormaExpedicao();
    int LeBloqueiaFormaExpedicao(double codigoEmpresa);
    void HabilitaEdicao();

    // Handlers of the life cycle and the tool bar.
    void FormShow();
    void FormActivate();
    void FormClose(TCloseAction& action);
    void B_NovoClick();
    void B_GravaClick();
    void B_SairClick();
    void Codigo_ProdutoKeyDown(int& key, Qt::KeyboardModifiers shift);
    void FormKeyPress(QChar& key);

    // The tab owners.
    std::unique_ptr<pedidos::item::AbaGeral> Geral;
    std::unique_ptr<pedidos::item::AbaCriterioExpedicao> Criterios;
    std::unique_ptr<pedidos::item::ReservasDoItem> Reservas;
    std::unique_ptr<pedidos::item::AbaFaturamento> Faturamento;
    std::unique_ptr<pedidos::item::AbaExportacao> Exportacao;

    // The item dataset is inserting or editing.
    bool Inserindo() const;
    bool Editando() const;
    // Puts the item into edit when it is browsing.
    void EditaItem();
    // Saves the item through the base form and puts it back into edit (criteria and links need its key).
    void GravaEEdita();

private:
    void montaTela();
    void travaPeloPedido();
    void mostraEstoques();
    // A "&Novo" or "&Grava" is running: a "&Novo" that a field's exit asks for meanwhile is part of it.
    bool gravacaoEmCurso_ = false;
};

// The item form while one item action of the detail form runs; null otherwise.
extern TF_DigitacaoPedidoDetalheProduto* F_DigitacaoPedidoDetalheProduto;

namespace pedidos {

enum class AcaoDoItem { Inclui, Altera, Exclui };

// Creates the item form for one action on the detail's item dataset, runs it (modal for Inclui and Altera;
// Exclui asks and deletes), and frees it, also when the action fails. `retornoExclusao` takes the answer of
// the delete question.
void AbreItemDoPedido(
    DetalheDoItem& detalhe, AcaoDoItem acao, QWidget* owner = nullptr, int* retornoExclusao = nullptr);

} // namespace pedidos
} // namespace karvo
