#pragma once
// The order detail form "Detalhe Pedido": the modal editor of one order on the list's header dataset.
//
// The form builds the widgets of the whole screen and keeps the fields every side reads; the rules live in
// owners that it creates once, each constructed with the form and reaching its widgets by their names:
//
//   Cliente       customer, category, price table, condition, species, agent and team, export, remittance
//   Credito       the credit panel and the three limits
//   Fechamento    saving, closing, reopening, the close query
//   Itens         the "&Produtos" and "&Descontos" tabs and the item dataset
//   Distribuicao  the "Distribuição Rede" and "Comissão" tabs
//   Liberacao     the hidden price release list and the item's release button
//
// Each owner implements its side's interface of lados.h, which is all the form and the other sides call.
// Adding an owner: include its header in orders/donos_detalhe.cpp and fill its lines in the matching liga... function
// there (construct it with CriaDono and set its side in `Lados`). An owner's destructor runs before the form's widgets
// go.

#include "orders/detail/estado.h"
#include "orders/detail/lados.h"
#include "orders/list/editor_cabecalho.h"
#include "platform/data/query.h"
#include "platform/forms/dbcontrols.h"
#include "shell/detailgrid.h"
#include "shell/pesquisa.h"

#include <map>
#include <memory>
#include <optional>

namespace karvo {

class TF_DigitacaoPedido;
class TDBGrid;
class TF_LiberacaoPreco;

namespace pedidos {
class ClienteDoPedido;
class CreditoDoPedido;
class FechamentoDoPedido;
class ItensDoPedido;
class DistribuicaoDoPedido;
class LiberacaoDoPedido;
} // namespace pedidos

class TF_DigitacaoPedidoDetalhe : public TF_DetailGrid5 {
public:
    // Makes the owners of one form and sets its sides (`Lados`); `MontaDonos` (orders/donos_detalhe.cpp) makes all of
    // them.
    using Montagem = void (*)(TF_DigitacaoPedidoDetalhe& form);
    static void MontaDonos(TF_DigitacaoPedidoDetalhe& form);

    // Raises, naming the side, when `montagem` left a side without its owner.
    explicit TF_DigitacaoPedidoDetalhe(TF_DigitacaoPedido& lista, QWidget* owner = nullptr,
        Montagem montagem = &TF_DigitacaoPedidoDetalhe::MontaDonos);
    ~TF_DigitacaoPedidoDetalhe() override;

    // The list that opened the form: its header dataset, parameters, company and observations.
    TF_DigitacaoPedido& Lista;
    TDataSource& DS_MainTable;

    // The owners, made by the form's assembly (see orders/donos_detalhe.cpp).
    Dono<pedidos::ClienteDoPedido> Cliente{nullptr, nullptr};
    Dono<pedidos::CreditoDoPedido> Credito{nullptr, nullptr};
    Dono<pedidos::FechamentoDoPedido> Fechamento{nullptr, nullptr};
    Dono<pedidos::ItensDoPedido> Itens{nullptr, nullptr};
    Dono<pedidos::DistribuicaoDoPedido> Distribuicao{nullptr, nullptr};
    Dono<pedidos::LiberacaoDoPedido> Liberacao{nullptr, nullptr};
    // The owners as the sides the form and the other sides ask (lados.h).
    pedidos::LadosDoDetalhe Lados;
    // The dialogs of other areas the form opens, owned by it.
    std::unique_ptr<pedidos::DialogosDoDetalhe> Dialogos;
    // The price release list, hidden, made when the form is created and freed with it; the item's release
    // button drives it.
    Dono<TF_LiberacaoPreco> F_LiberacaoPreco{nullptr, nullptr};

    template <class T> static Dono<T> CriaDono(TF_DigitacaoPedidoDetalhe& form)
    {
        return Dono<T>(new T(form), [](T* p) { delete p; });
    }

    // Tool bar.
    TSpeedButton* B_FecharPedido;

    // Header block.
    TPanel* Panel_Abaixo_DbEdits;
    TPanel* Panel7;
    TDBText* DBText13;
    TDBText* txtSituacaoPedido;
    TPanel* Panel_Agente_Cliente;
    TDBText* DBText17;
    TDBText* DBText14;
    TDBText* DBText15;
    TDBText* dbCriacao;
    TPanel* Panel_Secao;
    TDBEdit* DBEdit9;
    TSpeedButton* b_secao;
    TDBText* DBText30;
    TPanel* Panel_Categoria_Tabela_Condi_Esp;
    TPanel* pnlNotaDevolucao;
    TDBEdit* DBNotaDevolucao;
    TSpeedButton* b_nota_dev;
    TDBText* DBtDev;
    TPanel* pnlDataEntrega;
    TCheckBox* CheckBox1;
    TDBDateEdit* edtDataEntrega;
    TPanel* Panel4;
    TDBEdit* DBEdit3;
    TSpeedButton* B_Categoria;
    TDBText* DBText1;
    TDBEdit* DBEdit5;
    TSpeedButton* B_TabelaPreco;
    TDBText* DBText3;
    TDBEdit* DBEdit6;
    TSpeedButton* B_CondicaoPagamento;
    TDBText* DBText4;
    TDBEdit* DBEdit11;
    TSpeedButton* B_EspeciePagamento;
    TDBText* DBText5;
    TPanel* Panel_AgenteCliente;
    TDBEdit* DBEdit4;
    TSpeedButton* B_Cliente;
    TDBText* DBText2;
    TDBEdit* DBEdit1;
    TSpeedButton* b_representante;
    TDBText* DBText16;
    TPanel* Panel_EquipeVenda;
    TDBEdit* dbEquipeVenda;
    TSpeedButton* b_EquipeVenda;
    TDBText* DBText31;

    // Right of the header: the credit panel (filled by the credit side), the card payment situation and
    // the taxpayer-registry group.
    TGroupBox* gbSituacaoCliente;
    TPanel* pnlSituacaoPagamento;
    TDBText* DBTextSituacaoCartao;
    TSpeedButton* btnSituacaoPagamento;
    TGroupBox* gbConsultaSefaz;
    TLabel* txtSituacaoConsultaSefaz;
    TButton* btnHabilitaPedido;

    // Tabs.
    TPageControl* PageControl1;
    TTabSheet* Tab_Produto;
    TTabSheet* TabSheet1;
    TTabSheet* Tab_LocalEntrega;
    TTabSheet* TabFretes;
    TTabSheet* Tab_Exp;
    TTabSheet* tabRemessaContaOrdem;
    TTabSheet* tabDistribuicaoRede;
    TTabSheet* tabComissao;
    TTabSheet* tbObservacoesPrincipal;

    // "&Entrega".
    TPanel* pnlOrdem;
    TDBEdit* DBEdit10;
    TPanel* panelPedidoCliente;
    TDBEdit* DBEdit12;
    TDBEdit* DBEdit16;
    TPanel* pnlNumeroReservado;
    TDBEdit* dbtnumres;
    TDBEdit* dbEdtSerieRes;
    TPageControl* PgC_LocalEntrega;
    TTabSheet* TbS_Local;
    TGroupBox* GroupBox6;
    TDBText* DBTextRazaoSocialCliente;
    TDBText* DBTextCgcCliente;
    TDBText* DBTextEnderecoCliente;
    TDBText* DBTextBairroCliente;
    TDBText* DBTextCidadeCliente;
    TDBText* DBTextCepCliente;
    TDBText* DBTextUfCliente;
    TGroupBox* GroupBox1;
    TCheckBox* check_enderecoprincipal;
    TCheckBox* check_outro;
    TSpeedButton* B_Local_Entrega;
    TDBLookupComboBox* DBLookupComboBox2;
    TLabel* lb_bairro_local_entrega;
    TLabel* lb_cidade_local_entrega;
    TLabel* lb_cep_local_entrega;
    TLabel* lb_uf_local_entrega;
    TTabSheet* TbS_HistoricoReentrega;
    TDBGrid* View_HistoricoReentrega;
    TPanel* pnlDistribuirPedidoFilho;
    TCheckBox* ckbDistribuirPedidoFilho;

    // "&Fretes".
    TLabel* lblValorFrete;
    TDBEdit* edtValorFrete;
    TDBLookupComboBox* dblkModalidadeFrete;
    TDBCheckBox* chkCobrarFrete;

    // "E&xportação".
    TDBEdit* DBEdit14;
    TSpeedButton* b_porto;
    TDBText* DBText7;

    // "Remessa por Conta e Ordem".
    TDBEdit* DBEdit15;
    TSpeedButton* SpeedButton4;
    TDBText* DBText8;
    TPanel* tabRemessaContaOrdemPanelSituacaoSEFAZ;
    TDBMemo* DBMemo6;

    // "Observações".
    TPageControl* pgObservacoesPedido;
    TTabSheet* tbObsPedido;
    TTabSheet* tbObsExpedicao;
    TTabSheet* tbObsCorpoNota;
    TTabSheet* tbObsFaturamento;
    TDBMemo* mmObsPedido;
    TDBMemo* mmObsExpedicao;
    TDBMemo* mmObsCorpoNota;
    TDBMemo* mmObsFaturamento;

    // Bottom observation strip.
    TPanel* pnObervacao;
    TGroupBox* gbObservacaoPedido;
    TDBMemo* DBMemo5;
    TSpeedButton* btnObsPedido;
    TGroupBox* gbObservacaoCorpoNota;
    TDBMemo* DBMemo2;
    TSpeedButton* btnObsCorpoNota;
    TGroupBox* gbObservacaoExpedicao;
    TDBMemo* DBMemo1;
    TSpeedButton* btnObsExpedicao;
    TGroupBox* gbObservacaoFaturamento;
    TDBMemo* DBMemo3;
    TSpeedButton* btnObsFaturamento;

    // Queries of the header side.
    TQuery Q_Cliente{QStringLiteral("Q_Cliente")};
    TQuery Q_Entidade{QStringLiteral("Q_Entidade")};
    TQuery Q_Categoria{QStringLiteral("Q_Categoria")};
    TQuery Q_LocalEntrega{QStringLiteral("Q_LocalEntrega")};
    TDataSource DS_LocalEntrega{&Q_LocalEntrega};
    TQuery Q_ValidaBotaoSolicitaCredito{QStringLiteral("Q_ValidaBotaoSolicitaCredito")};
    TQuery Q_HistoricoReentrega{QStringLiteral("Q_HistoricoReentrega")};
    TDataSource DS_HistoricoReentrega{&Q_HistoricoReentrega};
    TQuery Q_ExcluirPedido{QStringLiteral("Q_ExcluirPedido")};
    TQuery Q_ModalidadePadrao{QStringLiteral("Q_ModalidadePadrao")};
    TDataSource DS_ModalidadePadrao{&Q_ModalidadePadrao};
    TQuery Q_BuscaSituacao{QStringLiteral("Q_BuscaSituacao")};
    TQuery Q_VerificaTabelaPrecoCliente{QStringLiteral("Q_VerificaTabelaPrecoCliente")};
    TQuery Q_CondicaoDesconto{QStringLiteral("Q_CondicaoDesconto")};

    // The form's own fields.
    bool Agente_OK = false;
    bool Cliente_OK = false;
    bool Categoria_OK = false;
    bool TabelaPreco_OK = false;
    bool CondicaoPagamento_OK = false;
    bool EspeciePagamento_OK = false;
    bool NotaDevolucao_Ok = true;
    bool Secao_OK = false;
    bool QuantidadePrevista_OK = true;
    bool DataEntrega_OK = true;
    bool GravandoPedido = false;
    bool FechandoPedido = false;
    int limite_itens_pedido = 0;
    int especie_pagamento_cliente = 0;
    int especie_pagamento_cliente_padrao = 0;
    int sequencial_linha = 0;
    int qtd_item_expedido = 0;
    double old_sequencial_produto = 0;
    bool modifica_item = false;
    bool inseriu = false;
    double promocional_ate = 0;
    double especial_ate = 0;
    double financeiro_ate = 0;
    double vcodClienteAntigo = 0;
    double vcodClienteNovo = 0;
    bool vExecutouAtualizacaoLimiteCredCliente = false;
    int realiza_consulta = 0;
    bool permiteFechar = true;
    double acrescimoMaximoPermitido = 0;
    bool necessitaAprovacao = false;
    bool FValoresDivergentes = false;
    bool FConsultaRomaneio = false;
    bool FEdicaoDoRomaneio = false;
    bool exibeMensagem = true;
    int vFiltroCategoriaVenda = 0;
    QString vFiltro_digitacao_pedido;
    double vUtilizaLimiteCreditoRpl = 0;
    int vExigeInfPedidoCompraXML = 0;
    int vExigeInfQtdeAuxiliar = 0;
    bool v_gerado_automatico_ordem_transferencia = false;
    bool vPERMITE_LIBERAR_PRECO_VENDA = false;
    bool vValidarCotaEstoqueComercial = false;
    bool vProducaoSobEncomenda = false;

    // Read and written by the customer side and the export rules; private in spirit.
    bool sair = false;
    QString vUf_Cliente;
    bool vRepresentanteDigitando = false;
    QString vTipoRepresentante;
    QString vUpdateItemPedido;
    double v_codigo_pais_empresa = 0;
    double v_total_itens_nota = 0;

    // Life cycle and handlers.
    void FormCreate();
    void FormDestroy();
    void FormShow();
    void FormActivate();
    void FormClose(TCloseAction& action);
    void B_SairClick();
    void CheckBox1Click();
    void HabilitaDataEntrega();
    void GravaObservacoesPedido(bool flag);
    void DBEdit12Exit();
    void ValidaPreFechamento();

    // The header's events: cancel the edit and close; focus a refused field; a new header's agent edit;
    // the focus after a save.
    void CancelaEdicao();
    void Foca(pedidos::CampoDoCabecalho campo);
    void HabilitaAgente();
    void FocaAposGravar();

    // The order's state: situation, colour and the enabling of the controls.
    void atualizaSituacao();
    void atualizaCorSituacaoPedido();
    void HabilitaControlesSituacao();
    void VerificaOrdemTransferencia(double sequencial_pedido);
    void BloqueiaPedidoTransferencia();
    bool PermiteAlterarPedidoCliente();
    pedidos::EstadoDoPedido Estado();
    // A lock that a header rule sets on a control (disabled, painted grey when `pinta`); enabling every
    // control for an open order keeps it. The same call with true lifts it.
    void Trava(TControl* controle, bool habilitado, bool pinta = false);
    void TravaEscrita(TCustomEdit* edit, bool gravavel);

    // Delivery date and place.
    void edtDataEntregaEnter();
    void edtDataEntregaExit();
    void edtDataEntregaPropertiesChange();
    void check_enderecoprincipalClick();
    void check_outroClick();
    void DBLookupComboBox2CloseUp();
    void DBLookupComboBox2Exit();
    void B_Local_EntregaClick();
    void Q_HistoricoReentregaBeforeOpen();
    // Reopens the customer's address and places: `local` 0 for the main address, 1 for the places.
    void AbreLocalEntrega(int local, double sequencialLocal);
    // The order's delivery place as the show sets it: the main address or the stored place, its labels.
    void MostraLocalEntrega();

    // Customer data, region, default agent and commercial section.
    void CarregaDadosCliente();
    void Q_ClienteAfterOpen();
    // Gives Q_Cliente its statement: every owner that opens it binds the same two parameters.
    void PreparaQ_Cliente();
    void Q_CondicaoDescontoBeforeOpen();
    void b_secaoClick();
    void DBEdit9Exit();
    void DBEdit9KeyDown(int& key);
    void DBEdit4Enter();
    // Reopens the customer query for an entity code and company.
    void AbreCliente(const QVariant& codigoEntidade, const QVariant& codigoEmpresa);
    // Label20 by the customer's kind of order limit (per order or per day).
    void MostraTipoLimite();

    // Freight.
    void ModalidadeFretePadrao();
    void dblkModalidadeFreteCloseUp();
    void cxDBCheckBox1PropertiesChange();
    double buscaEspecieCobrancaPadrao(
        double codigoEmpresa, double codigoCliente, double codigoCategoria, double sequencialCondicaoPagamento);

    // Taxpayer registry.
    bool ativaConsultaSEFAZ(double categoriaPedido);
    void btnHabilitaPedidoClick();
    void RegistraOcorrenciaCliente(const QString& historico, double codigo_cliente);

    // Observations, payment history, header heights and the price tables.
    void btnObsPedidoClick(TSpeedButton* botao);
    void tbObservacoesPrincipalShow();
    void btnSituacaoPagamentoClick();
    void AjustaAlturaCabecalho();
    QString alimentaSqlTabelaPreco(const QString& pTipo);

    // The global search dialog in word-search style; null when cancelled.
    QVariant Pesquisa(const QString& sql, int resultado, int coluna, int operador, const ValoresPesquisa& valores = {});

    // The header field (of the list's MainTable).
    TField& Campo(const char* nome) const;
    TQuery& Cabecalho() const;
    bool Inserindo() const;
    bool Editando() const;

    // What the header's events ask of the form; handed to the list while the form is open.
    pedidos::EditorDoCabecalho& Editor() { return *editor_; }

private:
    std::unique_ptr<pedidos::EditorDoCabecalho> editor_;
    enum class TipoTrava { Nenhuma, Desabilitado, SomenteLeitura };
    struct Travado {
        TipoTrava tipo = TipoTrava::Nenhuma;
        bool pinta = false;
    };
    // The locks by kind: a control may be both enabled by one rule and read-only by another.
    std::map<QPointer<QWidget>, Travado> travas_;
    std::map<QPointer<QWidget>, Travado> travasEscrita_;
    // The occurrence of a release by hand, written inside the next save's transaction.
    struct OcorrenciaPendente {
        QString historico;
        double codigoCliente = 0;
    };
    std::optional<OcorrenciaPendente> ocorrenciaPendente_;
    void reaplicaTravas();
    // "Endereço Principal" and "Outro": the box just clicked and its mirror.
    void escolheLocalEntrega(TCheckBox* clicada, TCheckBox* espelho);
    void aplica(const pedidos::Habilitacao& h, const pedidos::EstadoDoPedido& e);
    // The show sequence.
    void preparaFormulario();
    void leParametros();
    void carregaPedido();
    void preparaAgente();
    void mostraPartes();
    void aplicaEstado();
    void agenteDoUsuario();
    void bloqueiosDoAgente();
    // Whether leaving the form may write to this order (delete its items, close it).
    bool podeEscreverAoSair(double pedidoAoAbrir) const;
    void saidaRecusada();
    void montaTela();
    void montaCabecalho();
    void montaAbas();
    void montaObservacoes();
    // Once the owners filled the tabs: their pages keep narrow margins, so the form fits a low screen.
    void ajustaAbas();
    void ligaEventos();
    // orders/donos_detalhe.cpp: each area's owner and the side it answers.
    void ligaCliente();
    void ligaCredito();
    void ligaFechamento();
    void ligaItens();
    void ligaDistribuicao();
    void ligaLiberacao();
};

} // namespace karvo
