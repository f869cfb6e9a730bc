#pragma once
// Everything of the order list that is not a widget: its queries, its fields, and the events of the header
// dataset, which run at every insert and post of a header whoever triggers them (the list, the detail form
// or its dialogs). The list form builds the widgets around it and fills PainelDaLista.

#include "orders/list/editor_cabecalho.h"
#include "orders/list/situacao_sefaz.h"
#include "platform/data/query.h"
#include "platform/values/datetime.h"

#include <QtCore/QString>
#include <QtCore/QVariant>
#include <functional>
#include <memory>

namespace karvo::pedidos {

struct ContextoRefaturamento;

// The opened order detail form opens view-only while this is set (set through visualizaPedido).
extern bool PedidoSomenteVisualizacao;

// What the list's rules read of its filter panel.
struct PainelDaLista {
    std::function<QVariant()> Empresa;        // the company combo's key
    std::function<QString()> RegVenda;        // the quick search's sales region, "0" for every region
    std::function<QString()> EqpVenda;        // the quick search's sales team, "0" for every team
    std::function<QString()> NomeRegiao;      // the region name label of the quick search
    std::function<QString()> DescricaoEquipe; // the sales-team label read by a new order
    std::function<TDateTime()> Data;          // the start of the searched period
};

// The route-planner return of an order, both 0 without one.
struct TRetornoPedido {
    int idRoteirizador = 0;
    int idRoteirizadorPedido = 0;
};

class DadosDaLista {
public:
    DadosDaLista(TQuery& mainTable, TUpdateSQL& updMainTable, PainelDaLista painel);
    ~DadosDaLista();
    DadosDaLista(const DadosDaLista&) = delete;
    DadosDaLista& operator=(const DadosDaLista&) = delete;

    TQuery& MainTable;
    TUpdateSQL& UPD_MainTable;
    TQuery Q_Empresa{QStringLiteral("Q_Empresa")};
    TDataSource DsQ_Empresa{&Q_Empresa};
    TQuery Q_Parametros{QStringLiteral("Q_Parametros")};
    TQuery Q_VerificaPermissao{QStringLiteral("Q_VerificaPermissao")};
    TQuery Q_Funcionario{QStringLiteral("Q_Funcionario")};
    TQuery Q_Nota_Saida{QStringLiteral("Q_Nota_Saida")};
    TQuery Q_VerificaBoletimOcorrencia{QStringLiteral("Q_VerificaBoletimOcorrencia")};
    TQuery Q_EspecieCobranca{QStringLiteral("Q_EspecieCobranca")};
    TQuery Q_Observacoes{QStringLiteral("Q_Observacoes")};
    TUpdateSQL UPD_Observacoes{QStringLiteral("UPD_Observacoes")};
    TDataSource DS_Observacoes{&Q_Observacoes};
    TQuery Q_ItemPedido{QStringLiteral("Q_ItemPedido")};
    TDataSource DS_ItemPedido{&Q_ItemPedido};

    PainelDaLista Painel;
    // The detail form while it edits the header; none: EditorAusente.
    EditorDoCabecalho* Editor = nullptr;
    EditorDoCabecalho& editor();
    // This list's own registry query form, from its creation to its end.
    std::unique_ptr<ConsultaCadastroContribuinte> F_SEFAZ;

    QString SqlItemPedido;
    QString Log;
    QString vFiltro_digitacao_pedido;
    int v_controla_numeracao_pedido = 0;
    bool vSelecao = false;
    bool vValidouDuplicidadePedido = false;
    bool novo = false;
    bool altera = false;
    double codigo_agente = 0;
    double CODIGO_CLIENTE_REFATURAMENTO = 0;
    int vGerarRomaneioPedido = 0;
    QString origem;
    // What the returns-bulletin screens hand over when they open an order with origem "BO"; theirs to keep.
    ContextoRefaturamento* Refaturamento = nullptr;
    QStringList MainTableOriginal;
    QString usuarioInclusaoRomaneio;
    TDateTime dataInclusaoRomaneio;
    bool validarGravacaoPedido = false;
    QString vCalculoFaturamento;
    bool vExibirQtdeNegociadaMixProduto = false;
    bool vQtdeNegociadaPorItem = false;
    bool ProcessoSimplificadoExpedicaoManual = false;
    bool ChamadaTelaDetalhe = false;
    // The price index of the order's price table, shared with the detail and item forms.
    double CodigoIndicePreco = 0;

    // The data side of the list's creation and showing.
    void Cria(const QVariant& empresaDaSessao);
    void Mostra();

    // The user's rights, read again before every decision that needs them.
    void BuscaPermissaoUsuario();
    // A right of the user's employee row as it stands now (the permission query is reopened for every
    // read, so a right revoked while the list is open is refused at the next action); 0 without a row.
    int Permissao(const QString& campo);
    // The company's sales parameters, as the company combo chose them.
    void AbreParametros(const QVariant& codigoEmpresa);
    // A sales parameter of the chosen company (null reads 0).
    QVariant Parametro(const QString& campo);
    void setFiltroDigitacaoPedido(const QString& tipo) { vFiltro_digitacao_pedido = tipo; }

    // The species a region restricts to: the given one, or all of them for 0.
    void AbreEspecieCobranca(double sequencialRegiaoVenda, double idEspecieCobranca);

    // Header dataset events.
    void MainTableAfterInsert();
    void MainTableBeforePost();
    void MainTableAfterPost();
    void MainTableBeforeEdit() { vSelecao = false; }
    void MainTableBeforeDelete();
    void MainTableNewRecord() { editor().HabilitaAgente(); }

    // The registry situation letter of a customer ("H", "B" or "N"), recorded as the customer's occurrence.
    QString SituacaoSefazCliente(double codigoCliente, double codigoEmpresa);
    // Keeps the header's reserved invoice number as the order's one reservation.
    void geraRegistroNumeroReservado();
    // The remittance customer's registry situation of the current header.
    void ConsultaClienteNotaRemessaSituacaoSEFAZ();

    TRetornoPedido verificaPedidoTemRoteirizador(int codigoEmpresa, int pedido);
    void excluiPedidoRoteirizador(int codigoEmpresa, int idRoteirizadorPedido);
    void excluiPedido(int codigoEmpresa, int sequencialPedido);
    void excluiIntegracao(int codigoEmpresa, int sequencialPedido);
    void verificaPedidoPedentes();
    void verificaPedidoEntregaFutura();

    // Writes one audit row when auditing is on (and then clears `log`).
    void Registra_Log_Karvo(QString& log, const QString& action, const QString& form);

    // The loading-list checks of the dispatch side, called by the loading-list forms; each is connected by
    // that side and raises until it is.
    std::function<bool(double sequencialRomaneio)> ValidaTipoFretePedidoRomaneio;
    std::function<bool(double codigoCliente, double codigoEmpresa)> validaClienteInadimplenteRomaneio;

    // The company chosen in the combo, as a number.
    double EmpresaEscolhida() const;

private:
    EditorAusente semEditor_;
};

} // namespace karvo::pedidos
