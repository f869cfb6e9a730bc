#pragma once
// The order list "Digitação Pedido Venda": the filter panel, the banded grid of orders with their items,
// the selection bar and the action bar around the list's data side (DadosDaLista), which holds every rule.
// The form builds its widgets and forwards their events.

#include "loading/lists/contexto.h"
#include "orders/list/dados_lista.h"
#include "orders/list/pesquisa.h"
#include "platform/forms/controls.h"
#include "platform/forms/dbcontrols.h"
#include "platform/grid/grid.h"
#include "shell/entrygrid.h"

#include <functional>
#include <memory>
#include <set>

namespace karvo {

class TF_DigitacaoPedido;
struct ConexoesDoModulo;

// Makes the module's life cycle open this order list.
void LigaDigitacaoPedido(ConexoesDoModulo& conexoes);

namespace pedidos {
// The screens the list opens that live in other areas or are not part of the module yet. Each is connected
// by its area; until then it raises, and the list reports it in the error window.
struct TelasDaLista {
    // The order detail form on the list's header: a new order (novo) or a change of the current one.
    std::function<void(TF_DigitacaoPedido& lista, bool novo)> DetalhePedido;
    std::function<void(TF_DigitacaoPedido& lista)> ImpressaoPedidos;
    std::function<void(TF_DigitacaoPedido& lista, double pedido)> CancelamentoPedido;
    std::function<void(TF_DigitacaoPedido& lista)> SaldoEstoque;
    std::function<void(TF_DigitacaoPedido& lista)> MoverPedido;
};
TelasDaLista& Telas();
} // namespace pedidos

class TF_DigitacaoPedido : public TF_EntryGrid5 {
public:
    explicit TF_DigitacaoPedido(QWidget* owner = nullptr);
    ~TF_DigitacaoPedido() override;

    pedidos::DadosDaLista Dados;

    // At the tool bar's right edge, hidden: saves the user's situation boxes.
    TSpeedButton* cxButton1;

    // Filter panel.
    TPanel* pnTop;
    TDBLookupComboBox* ComboEmpresa;
    TComboBox* ComboTipoData;
    TComboBox* ComboPeriodo;
    TPanel* pnData;
    TDateEdit* Data;
    TDateEdit* DataFinal;
    TLabel* lb1;
    TComboBox* ComboCampo;
    TComboBox* ComboOperador;
    TEdit* Word_Search;
    TPanel* pnPesqCliente;
    TLabel* lbCliente;
    TPanel* pnPesqEquipeVendas;
    TLabel* lbEquipeVendas;
    TPanel* pnPesqRegiaoVenda;
    TLabel* lbRegiaoVenda;
    TLabel* lblEqpVenda;
    TPanel* pnl_aguardando_liberacao_preco;
    TCheckBox* cb_somente_aguardando_liberacao;
    TGroupBox* gbSituacoes;
    TCheckBox* cbSituacoes;
    TCheckBox* cbIncompletos;
    TCheckBox* cbPendentes;
    TCheckBox* cbAprovados;
    TCheckBox* cbEmExpedicao;
    TCheckBox* cbFaturados;
    TCheckBox* cbCancelados;
    TCheckBox* cbReprovados;
    TCheckBox* cbExpedidos;
    TPanel* pnlProducaoEncomenda;
    TCheckBox* ckbProducaoSobEncomenda;
    TCheckBox* ckbProducaoSobEncomendaPlanejamento;
    TCheckBox* ckbProducaoSobEncomendaProduzindo;
    TCheckBox* ckbProducaoSobEncomendaFinalizado;
    TCheckBox* ckbProducaoSobEncomendaEstoque;

    // The orders and their items.
    TGrid* grd_Pedido;
    TGridView* view_Pedido;
    TGridView* view_ItemPedido;

    // Selection and action bars.
    TButton* b_SelecionarTodos;
    TButton* b_DesmarcarTodos;
    TButton* b_InverterSelecao;
    TButton* b_Expandir;
    TButton* b_Retrair;
    TButton* btnExportaExcel;
    TSpeedButton* B_Carregamento;
    TSpeedButton* B_Cancela;
    TSpeedButton* B_MoverPedido;
    // The popup menu's own items besides the base form's.
    TMenuItem* Localiza1;
    TMenuItem* Estoque1;

    // Read by the loading-list forms and the stock dialog: the quick search's team and region.
    QString EqpVenda() const;
    QString RegVenda() const;
    void visualizaPedido(bool ativa) { pedidos::PedidoSomenteVisualizacao = ativa; }

    void FormCreate();
    void FormShow();
    void B_LocalizaClick();
    void B_NovoClick();
    void B_AlteraClick();
    void B_CarregamentoClick();
    void B_PrintClick();
    void B_CancelaClick();
    void cxButton1Click();
    void Cancela_Pedido(double pedido);
    void RecarregaPedidos();
    // What the loading-list screens read of the list.
    ContextoRomaneio ContextoDoRomaneio();
    void ComboCampoCloseUp();
    void ComboEmpresaCloseUp();
    // Every move of the company list: the company's own columns, panels and switches.
    void EmpresaMudou();
    void ComboPeriodoCloseUp();
    void HabilitaFiltrosPeriodo(bool habilita);
    void Word_SearchExit();
    // The lookup buttons of the quick search: the chosen code becomes the search text.
    void PesquisaDoCampo(const QString& sql);
    void Word_SearchKeyDown(int& key);
    void cbSituacoesClick();
    void SituacaoClick(TCheckBox* caixa);
    void ProducaoEncomendaClick(TCheckBox* caixa);
    void MarcaTodosPedidos(int valor);
    void InverteSelecaoPedidos();
    int QuantidadePedidosSelecionados() const;
    void AbreItensPedido();
    void view_PedidoFocusedRecordChanged();

private:
    void montaTela();
    void montaGrade();
    pedidos::CriteriosPesquisa criterios() const;
    void atualiza(const std::function<void()>& acao, double pedido);
    void habilitaCancela();
    // The marked orders' keys: a mark lives on the list only and never makes the header's row pending.
    std::set<double> marcados_;
};

} // namespace karvo
