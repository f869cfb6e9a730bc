#pragma once
// Credit-limit requests: the list "Solicitação de Limite de Crédito" (by period and customer; new, change,
// delete) and its detail, which is also what the order detail's "Solicitar &Crédito" opens for the order's
// customer without showing the list. Requests are evaluated outside the module; it only reads the results.

#include "platform/data/query.h"
#include "platform/forms/dbcontrols.h"
#include "platform/grid/dataset_source.h"
#include "shell/detailgrid.h"
#include "shell/entrygrid.h"
#include "shell/numedit.h"

namespace karvo {

class TF_Solicita_Alteracao_Limite_Credito_Detalhe;

namespace pedidos {
// The request query, wrapped so that it carries the marker lines of the criteria filter and of sorting.
QStringList SqlSolicitacoesLimite();
QString SqlSituacaoCliente();
// The origin's and the state's texts ("MA" "Manual", "P" "Pendente" ...), empty for an unknown code.
QString TextoOrigemSolicitacao(const QString& origem);
} // namespace pedidos

class TF_Solicita_Alteracao_Limite_Credito : public TF_EntryGrid5 {
public:
    explicit TF_Solicita_Alteracao_Limite_Credito(QWidget* owner = nullptr);
    ~TF_Solicita_Alteracao_Limite_Credito() override;

    TPanel* Panel_Top;
    TDateEdit* edtDataInicial;
    TDateEdit* edtDataFinal;
    TNumEdit* edtCliente;
    TSpeedButton* B_ClienteSolicitaLimite;
    TLabel* lblCliente;
    TGrid* gridManutencaoCredito;
    TGridView* gridManutencaoCreditoDBBandedTableView1;
    TMenuItem* Localiza1;
    TQuery Q_ValidaUsuario{QStringLiteral("Q_ValidaUsuario")};
    std::unique_ptr<DataSetSource> Fonte;
    TF_Solicita_Alteracao_Limite_Credito_Detalhe* F_Solicita_Alteracao_Limite_Credito_Detalhe = nullptr;

    void FormShow();
    void FormClose(TCloseAction& action);
    void B_LocalizaClick();
    void B_NovoClick();
    void B_AlteraClick();
    void B_ExcluiClick();
    void B_PrintClick();
    void MainTableAfterOpen();
    void MainTableAfterInsert();
    void edtClienteExit();
    void B_ClienteSolicitaLimiteClick();
    // Whether the user may ask for credit; otherwise the error box and the list closes itself.
    bool ValidaPermissaoSolicitacao();

    // Reads the requests of the period and customer typed.
    void AbreSolicitacoes();
};

class TF_Solicita_Alteracao_Limite_Credito_Detalhe : public TF_DetailGrid5 {
public:
    explicit TF_Solicita_Alteracao_Limite_Credito_Detalhe(TF_Solicita_Alteracao_Limite_Credito& lista);

    TDBEdit* DBE_Codigo;
    TSpeedButton* B_ProcuraCliente;
    TLabel* LBL_CNPJ;
    TLabel* LBL_RazaoSocial;
    TLabel* LBL_NomeFantasia;
    TDBText* DBT_CNPJ;
    TDBText* DBT_RazaoSocial;
    TDBText* DBT_NomeFantasia;
    TDBEdit* DBE_LimiteSolicitado;
    TDBMemo* DBM_Motivo;
    TGroupBox* GroupBox1;
    TDBText* DBT_Situacao;
    TDBText* DBT_User;
    TDBText* DBT_DataUser;
    TDBText* DBT_AprovadoPor;
    TDBText* DBT_Origem;
    TGroupBox* GBX_SituacaoCliente;
    TQuery Q_Situacao_Cliente{QStringLiteral("Q_Situacao_Cliente")};
    TDataSource DS_Situacao_Cliente{&Q_Situacao_Cliente};
    // The amounts of the customer column and of the network column, in the order of their rows.
    std::vector<TDBText*> ValoresCliente;
    std::vector<TDBText*> ValoresRede;
    TDBText* DBT_DescricaoSituacao;
    // The document mask the person type chose for the request's CGC.
    QString MascaraDocumento;

    // The order detail's entry: a new request of `ACodigoCliente` with origin `AOrigem`, customer fixed.
    void DadosCliente(double ACodigoCliente, const QString& AOrigem);
    void FormShow();
    void FormClose(TCloseAction& action);
    void B_GravaClick();
    void B_ProcuraClienteClick();
    void DBE_CodigoExit();
    void ConfiguraTipoPessoa(const QString& tipo);
    void ConfiguraDocumento(const QString& documento, const QString& nome, const QString& mascara);
    void ExibeColunasRede();
    void ConfiguraMascaraValorSolicitado();

private:
    TF_Solicita_Alteracao_Limite_Credito& lista_;
};

namespace pedidos {
// "Solicitar &Crédito" of the order detail: a request for the order's customer with its origin ("PD"), saved
// from the detail alone; the list is made for it and freed afterwards, never shown.
void SolicitaLimiteCreditoDoPedido(QWidget* owner, double codigoCliente, const QString& origem = QStringLiteral("PD"));
} // namespace pedidos

} // namespace karvo
