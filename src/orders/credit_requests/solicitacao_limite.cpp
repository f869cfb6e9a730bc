/*
 * Lists the credit limit requests of a period and customer, edits one in a detail form, and opens
 * that same form for an order. The detail's controls are bound to the list's data source, so both
 * forms work on one current row of MainTable. Changes stay cached until they are applied, and
 * UPD_MainTable then writes only the request's own columns. AbreSolicitacoes has to open the table
 * before a row can be inserted or edited. The customer's amounts come from a separate query that
 * the detail runs whenever it is shown.
 */
#include "orders/credit_requests/solicitacao_limite.h"

#include "orders/comum/consulta.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/layout.h"
#include "platform/grid/view.h"
#include "platform/values/errors.h"
#include "shell/banco.h"
#include "shell/marcadores_sql.h"
#include "shell/pesquisa.h"

#include <QtCore/QMetaObject>
#include <QtWidgets/QGridLayout>

namespace karvo {
namespace pedidos {
namespace {

// The outer SELECT turns INFO_SITUACAO and ORIGEM_SOLICITACAO into plain columns that a condition
// added after it can name. A code of 0 switches the customer filter off. DATA carries a time, so
// one day is added to the end: a period from the 10th to the 10th reaches to the 11th at 00:00,
// and a request made on the 10th at 15:30 is found.
constexpr char16_t kSqlSolicitacoes[] = uR"(SELECT * FROM (
SELECT /*PRG#270*/ LS.ID_LIMITE_SOLICITACAO, LS.CODIGO_CLIENTE, LS.DATA, LS.USUARIO, LS.VALOR_SOLICITADO, LS.MOTIVO,
       LS.SITUACAO, LS.ORIGEM, LS.DATA_SITUACAO, LS.VALOR_ANTERIOR, LS.VALOR_APROVADO, LS.VALOR_RECOMENDADO,
       LS.OBSERVACAO, LS.SEQUENCIAL_SITUACAO_CLIENTE, LS.SITUACAO_APROVADA, LS.DATA_APROVACAO, LS.USUARIO_APROVACAO,
       CASE LS.SITUACAO WHEN 'P' THEN 'Pendente' WHEN 'E' THEN 'Em Avaliação' WHEN 'A' THEN 'Aprovada'
                        WHEN 'C' THEN 'Recusada' END INFO_SITUACAO,
       CASE LS.ORIGEM WHEN 'MA' THEN 'Manual' WHEN 'TE' THEN 'Telemarketing' WHEN 'EN' THEN 'Entidade Novo'
                      WHEN 'ES' THEN 'Entidade Solicitação' WHEN 'PD' THEN 'Pedido Desktop' WHEN 'PW' THEN 'Pedido Web'
                      WHEN 'FC' THEN 'Perfil Cliente' END ORIGEM_SOLICITACAO,
       C.TIPO_PESSOA, C.CGC, C.RAZAO_SOCIAL, C.NOME_FANTAZIA
  FROM KARVO_FIN.LIMITE_SOLICITACAO LS
  JOIN KARVO_FIN.CLIENTE C ON C.CODIGO_CLIENTE = LS.CODIGO_CLIENTE
 WHERE (:codigo_cliente = 0 OR LS.CODIGO_CLIENTE = :codigo_cliente)
   AND LS.DATA BETWEEN :DATA_INICIO AND :DATA_FINAL + 1
) SOLICITACOES)";

// Customer and network amounts: limit, debit, pending orders, the category's tolerance, what is left. The
// network's order limit is its head office's, the customer of the lowest code under the head office's CNPJ.
constexpr char16_t kSqlSituacao[] = uR"(SELECT /*PRG#270*/ S.*,
       NVL(S.VALOR_DEBITO_FINANCEIRO, 0) + NVL(S.VALOR_DEBITO_PED_EXIBICAO, 0) VALOR_DEBITO_TOTAL,
       NVL(S.VALOR_CREDITO_TOTAL, 0) + NVL(S.VALOR_TOLERANCIA_CTG, 0) - NVL(S.VALOR_DEBITO_FINANCEIRO, 0)
           - NVL(S.VALOR_DEBITO_PED_EXIBICAO, 0) VALOR_DISPONIVEL_EXIBICAO
  FROM (
SELECT C.CODIGO_CLIENTE,
       KARVO_FIN.PKG_CLIENTE.LIMITE_CREDITO(C.CODIGO_CLIENTE) VALOR_CREDITO_TOTAL,
       KARVO_FIN.PKG_CLIENTE.VALOR_DEBITO(C.CODIGO_CLIENTE) VALOR_DEBITO_FINANCEIRO,
       KARVO_FIN.PKG_CLIENTE.PEDIDOS_PENDENTES(C.CODIGO_CLIENTE, 0, 0) VALOR_DEBITO_PED_EXIBICAO,
       NVL(KARVO_FIN.PKG_CLIENTE.LIMITE_CREDITO(C.CODIGO_CLIENTE), 0)
           * NVL((SELECT CP.TOLERANCIA FROM KARVO_VEN.CATEGORIA_PEDIDO CP
                   WHERE CP.SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO), 0) / 100 VALOR_TOLERANCIA_CTG,
       NVL(C.LIMITE_PEDIDO, 0) VALOR_LIMITE_PEDIDO,
       NVL((SELECT M.LIMITE_PEDIDO FROM KARVO_FIN.CLIENTE M
             WHERE M.CODIGO_CLIENTE = (SELECT MIN(R.CODIGO_CLIENTE) FROM KARVO_FIN.CLIENTE R
                                        WHERE R.CGC = C.CGC_MATRIZ AND R.CODIGO_CLIENTE <> C.CODIGO_CLIENTE)), 0)
           VALOR_LIMITE_PEDIDO_REDE,
       UPPER(TRIM(REPLACE(REPLACE(REPLACE(C.INSCRICAO_ESTADUAL, '.', ''), '-', ''), '/', ''))) INSCRICAO_ESTADUAL,
       C.UF, C.TIPO_PESSOA, C.CGC_MATRIZ, SC.DESCRICAO DESCRICAO_SITUACAO, C.BLOQUEIO_LIMITE BLOQUEIO_LIMITE_CLIENTE
  FROM KARVO_FIN.CLIENTE C
  LEFT JOIN KARVO_FIN.SITUACAO_CLIENTE SC ON SC.SEQUENCIAL_SITUACAO_CLIENTE = C.SEQUENCIAL_SITUACAO_CLIENTE
 WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE) S)";

// The company's switch is read whether or not the user has a permission row.
constexpr char16_t kSqlValidaUsuario[]
    = uR"(SELECT /*PRG#270*/ NVL(P.ATIVAR_CONTROLE_ANALI_CREDITO, 0) ATIVAR_CONTROLE_ANALI_CREDITO,
       NVL(PAC.SOLICITAR_CREDITO, 0) SOLICITAR_CREDITO
  FROM KARVO_VEN.PARAMETROS P
  LEFT JOIN KARVO_VEN.PERMISSAO_ANALISE_CREDITO PAC
    ON PAC.CODIGO_EMPRESA = P.CODIGO_EMPRESA AND PAC.USUARIO = :USUARIO
 WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA)";

constexpr char16_t kSqlPesquisaCliente[]
    = uR"(SELECT /*PRG# 9086*/ C.CODIGO_CLIENTE "Código", C.RAZAO_SOCIAL "Razão Social", C.CGC "CNPJ" FROM KARVO_FIN.CLIENTE C ORDER BY C.RAZAO_SOCIAL)";

constexpr char16_t kSqlCliente[] = uR"(SELECT /*PRG#270*/ CODIGO_CLIENTE, CGC, RAZAO_SOCIAL, NOME_FANTAZIA, TIPO_PESSOA
  FROM KARVO_FIN.CLIENTE WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE)";

const QString kValor = QStringLiteral("###,###,##0.00");
const QString kValorSituacao = QStringLiteral("#,###,###,##0.00");

// Uses the shared search form when there is one and otherwise makes its own, which propria frees
// on return. Both callers take a null or invalid result as no choice and keep the code they had.
QVariant PesquisaCliente(QWidget* owner)
{
    std::unique_ptr<TF_PesquisaGlobal5> propria;
    TF_PesquisaGlobal5* pesquisa = F_PesquisaGlobal5;
    if (!pesquisa) {
        propria = std::make_unique<TF_PesquisaGlobal5>(owner);
        pesquisa = propria.get();
    }
    return pesquisa->Open(QString::fromUtf16(kSqlPesquisaCliente), 1, 2, 3, pgWordSearch);
}

} // namespace

// Split into lines so that the two markers stand on lines of their own, after the parenthesis that
// closes the query. The WHERE marker has to stay ahead of ORDER BY DATA, since SQL takes no
// condition after the ordering.
QStringList SqlSolicitacoesLimite()
{
    QStringList linhas = QString::fromUtf16(kSqlSolicitacoes).split(QLatin1Char('\n'));
    linhas << kMarcadorWhere << kMarcadorOrderBy << QStringLiteral("ORDER BY DATA");
    return linhas;
}

// The statement reads a missing amount as 0. With a limit of 10,000, a category tolerance of 5
// percent, a debit of 3,000 and pending orders of 2,000, the tolerance is 500, the total debit
// 5,000 and the available amount 10,000 + 500 - 3,000 - 2,000 = 5,500.
QString SqlSituacaoCliente()
{
    return QString::fromUtf16(kSqlSituacao);
}

QString TextoOrigemSolicitacao(const QString& o)
{
    // These pairs repeat the CASE in kSqlSolicitacoes, because an inserted row has not been
    // through the query and gets its text from here. A code added to one must be added to the
    // other. An unknown code gives a null string, as the CASE gives NULL.
    static const std::pair<const char*, const char*> textos[]
        = {{"MA", "Manual"}, {"TE", "Telemarketing"}, {"EN", "Entidade Novo"}, {"ES", "Entidade Solicitação"},
            {"PD", "Pedido Desktop"}, {"PW", "Pedido Web"}, {"FC", "Perfil Cliente"}};
    for (const auto& [codigo, texto] : textos)
        if (o == QLatin1String(codigo))
            return QString::fromUtf8(texto);
    return {};
}

} // namespace pedidos

using namespace pedidos;
using namespace layout;

// The panel is parent to the filter controls and the view is taken from the grid. Members are
// initialised in the order of their declaration, so the panel and the grid must stay declared
// before what depends on them.
TF_Solicita_Alteracao_Limite_Credito::TF_Solicita_Alteracao_Limite_Credito(QWidget* owner)
    : TF_EntryGrid5(owner, QStringLiteral("F_Solicita_Alteracao_Limite_Credito"))
    , Panel_Top(new TPanel(this, QStringLiteral("Panel_Top")))
    , edtDataInicial(new TDateEdit(Panel_Top, QStringLiteral("edtDataInicial")))
    , edtDataFinal(new TDateEdit(Panel_Top, QStringLiteral("edtDataFinal")))
    , edtCliente(new TNumEdit(Panel_Top, QStringLiteral("edtCliente")))
    , B_ClienteSolicitaLimite(new TSpeedButton(Panel_Top, QStringLiteral("B_ClienteSolicitaLimite")))
    , lblCliente(new TLabel(Panel_Top, QStringLiteral("lblCliente"), QStringLiteral("< Todos >")))
    , gridManutencaoCredito(new TGrid(this, QStringLiteral("gridManutencaoCredito")))
    , gridManutencaoCreditoDBBandedTableView1(gridManutencaoCredito->view())
{
    SetCaption(QStringLiteral("Solicitação de Limite de Crédito"));
    edtCliente->SetDecimals(0);
    edtCliente->SetWidthChars(10);
    B_ClienteSolicitaLimite->SetIcon(QStyle::SP_FileDialogContentsView);
    lblCliente->SetFontColor(QColor(0, 0, 128));
    Panel_Top->SetContent(Row{
        Labelled{"Período",
            Row{edtDataInicial, new TLabel(Panel_Top, QStringLiteral("Label_a"), QStringLiteral("a")), edtDataFinal}},
        Labelled{"Cliente", Row{edtCliente, B_ClienteSolicitaLimite, lblCliente}}, Stretch{}});

    MainTable.SQL().Assign(SqlSolicitacoesLimite());
    // The list is a join with computed columns, so the statements below tell how a cached row is
    // written. Customer name, document and status text can therefore be set on the row for display
    // without reaching the database.
    MainTable.SetCachedUpdates(true);
    MainTable.UpdateObject = &UPD_MainTable;
    UPD_MainTable.InsertSQL.SetText(QStringLiteral(
        "INSERT /*PRG#270*/ INTO KARVO_FIN.LIMITE_SOLICITACAO (ID_LIMITE_SOLICITACAO, CODIGO_CLIENTE, DATA, USUARIO,"
        " MOTIVO, VALOR_SOLICITADO, SITUACAO, ORIGEM) VALUES (:ID_LIMITE_SOLICITACAO, :CODIGO_CLIENTE, :DATA, :USUARIO,"
        " :MOTIVO, :VALOR_SOLICITADO, :SITUACAO, :ORIGEM)"));
    // Only the reason and the amount of a stored request can change through this statement. The
    // OLD_ parameter holds the key as it was read.
    UPD_MainTable.ModifySQL.SetText(QStringLiteral(
        "UPDATE /*PRG#270*/ KARVO_FIN.LIMITE_SOLICITACAO SET MOTIVO = :MOTIVO, VALOR_SOLICITADO = :VALOR_SOLICITADO"
        " WHERE ID_LIMITE_SOLICITACAO = :OLD_ID_LIMITE_SOLICITACAO"));
    UPD_MainTable.DeleteSQL.SetText(QStringLiteral("DELETE /*PRG#270*/ FROM KARVO_FIN.LIMITE_SOLICITACAO WHERE "
                                                   "ID_LIMITE_SOLICITACAO = :OLD_ID_LIMITE_SOLICITACAO"));
    Q_ValidaUsuario.SQL().SetText(QString::fromUtf16(kSqlValidaUsuario));

    TGridView* v = gridManutencaoCreditoDBBandedTableView1;
    TGridBand* solicitacao = v->addBand(QStringLiteral("Solicitação"));
    TGridBand* aprovacao = v->addBand(QStringLiteral("Aprovação"));
    // The two flags at the end of each entry pick the band (aprovacao) and the money format
    // (valor). Both bands have columns titled Valor, Data and Usuário, so the name in the first
    // place is what tells them apart.
    const struct {
        const char* nome;
        const char* campo;
        const char* titulo;
        int largura;
        bool aprovacao;
        bool valor;
    } colunas[] = {{"ID", "ID_LIMITE_SOLICITACAO", "ID", 50, false, false},
        {"Origem", "ORIGEM_SOLICITACAO", "Origem", 110, false, false},
        {"CodigoCliente", "CODIGO_CLIENTE", "Código Cliente", 120, false, false},
        {"RazaoSocial", "RAZAO_SOCIAL", "Razão Social", 260, false, false}, {"Data", "DATA", "Data", 140, false, false},
        {"Usuario", "USUARIO", "Usuário", 80, false, false}, {"Motivo", "MOTIVO", "Motivo", 220, false, false},
        {"Valor", "VALOR_SOLICITADO", "Valor", 100, false, true},
        {"ValorAprovado", "VALOR_APROVADO", "Valor", 100, true, true},
        {"DataAprovacao", "DATA_APROVACAO", "Data", 140, true, false},
        {"UsuarioAprovacao", "USUARIO_APROVACAO", "Usuário", 80, true, false},
        {"Situacao", "INFO_SITUACAO", "Situação", 100, true, false}};
    for (const auto& c : colunas) {
        TGridColumn* coluna
            = v->addColumn(QStringLiteral("gridManutencaoCreditoDBBandedTableView1") + QLatin1String(c.nome),
                QString::fromLatin1(c.campo), QString::fromUtf8(c.titulo), c.largura);
        coluna->setBand(c.aprovacao ? aprovacao : solicitacao);
        coluna->setReadOnly(true);
        if (c.valor)
            coluna->format = GridFormat(kValor);
    }
    // A pending request shows in red; the selected row white on dark blue.
    v->onCustomDrawCell = [](TGridDrawCell& cell) {
        // The selection is settled first and returns, so a selected pending row is white and not
        // red on the dark blue.
        if (cell.selected) {
            cell.textColor = Qt::white;
            cell.brush = QColor(10, 36, 106);
            return;
        }
        // The status is looked up by the cell's row and not by its own column, so the whole row
        // turns red. The index is -1 without a source, and the cell then keeps its colour.
        const int campo = cell.source ? cell.source->fieldIndex(QStringLiteral("INFO_SITUACAO")) : -1;
        if (campo >= 0 && cell.source->value(cell.row, campo).toString() == QLatin1String("Pendente"))
            cell.textColor = Qt::red;
    };
    Fonte = std::make_unique<DataSetSource>(MainTable);
    v->setSource(Fonte.get());
    cxGridBandTV = v;
    SetClient(Column{Panel_Top, Grow{gridManutencaoCredito}});
    resize(1200, 560);

    Localiza1 = PopupMenu1->Add(QStringLiteral("Localiza1"), QStringLiteral("&Localiza"), QKeySequence(Qt::Key_F9),
        [this] { B_Localiza->Click(); });
    B_Localiza->OnClick = [this] { B_LocalizaClick(); };
    B_Novo->OnClick = [this] { B_NovoClick(); };
    B_Altera->OnClick = [this] { B_AlteraClick(); };
    B_Exclui->OnClick = [this] { B_ExcluiClick(); };
    B_Print->OnClick = [this] { B_PrintClick(); };
    v->onDblClick = [this](int) { B_AlteraClick(); };
    MainTable.AfterOpen = [this](TDataSet&) { MainTableAfterOpen(); };
    MainTable.AfterInsert = [this](TDataSet&) { MainTableAfterInsert(); };
    edtCliente->OnExit = [this] { edtClienteExit(); };
    edtCliente->OnKeyDown = [this](int& key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_F3)
            B_ClienteSolicitaLimite->Click();
    };
    B_ClienteSolicitaLimite->OnClick = [this] { B_ClienteSolicitaLimiteClick(); };
    OnShow = [this] { FormShow(); };
    OnClose = [this](TCloseAction& a) { FormClose(a); };

    // FormCreate: the detail lives with the list; the period is today.
    F_Solicita_Alteracao_Limite_Credito_Detalhe = new TF_Solicita_Alteracao_Limite_Credito_Detalhe(*this);
    // The whole date shows beside the calendar button.
    for (TDateEdit* e : {edtDataInicial, edtDataFinal})
        e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 40);
    // The period starts as the server's day without its time. New requests are stamped from
    // DataHoraServidor too, so one made today falls inside the period whatever the workstation's
    // clock says.
    edtDataInicial->SetDate(DateOf(DataHoraServidor()).ToQDateTime().date());
    edtDataFinal->SetDate(edtDataInicial->Date());
}

TF_Solicita_Alteracao_Limite_Credito::~TF_Solicita_Alteracao_Limite_Credito()
{
    // The view lets go of its source before the members, Fonte among them, are destroyed.
    gridManutencaoCreditoDBBandedTableView1->setSource(nullptr);
    // The detail was made without an owner, so it is freed here. Its controls point to
    // DS_MainTable and it holds a reference to this list, so it has to go while both still exist.
    delete F_Solicita_Alteracao_Limite_Credito_Detalhe;
}

// Closes first so that the query runs again with the values now in the filter fields. The list's
// show, the search button and DadosCliente all come through here, which keeps the binding of the
// filter in one place.
void TF_Solicita_Alteracao_Limite_Credito::AbreSolicitacoes()
{
    MainTable.Close();
    MainTable.ParamByName(QStringLiteral("codigo_cliente")).SetAsFloat(edtCliente->Value());
    MainTable.ParamByName(QStringLiteral("DATA_INICIO")).SetAsDate(TDateTime::From(edtDataInicial->Date()));
    MainTable.ParamByName(QStringLiteral("DATA_FINAL")).SetAsDate(TDateTime::From(edtDataFinal->Date()));
    MainTable.Open();
}

// The result of the permission test is not needed here, because on a refusal
// ValidaPermissaoSolicitacao itself shows the message and queues the closing.
void TF_Solicita_Alteracao_Limite_Credito::FormShow()
{
    AbreSolicitacoes();
    TF_EntryGrid5::FormShow();
    ValidaPermissaoSolicitacao();
}

void TF_Solicita_Alteracao_Limite_Credito::FormClose(TCloseAction& action)
{
    TF_EntryGrid5::FormClose(action);
    MainTable.Close();
}

void TF_Solicita_Alteracao_Limite_Credito::B_LocalizaClick()
{
    TF_EntryGrid5::B_LocalizaClick();
    AbreSolicitacoes();
    // F9 can run the search while the cursor is still in the code field, so the customer's name is
    // looked up here as well.
    edtClienteExit();
}

void TF_Solicita_Alteracao_Limite_Credito::B_NovoClick()
{
    F_Solicita_Alteracao_Limite_Credito_Detalhe->NovoRegistro(MainTable);
    // Going through the button reads the list again, so it shows what the database holds under the
    // current filter.
    B_Localiza->Click();
}

void TF_Solicita_Alteracao_Limite_Credito::B_AlteraClick()
{
    // The double click comes here too, also on an empty list; without an open table or a row there
    // is nothing to edit.
    if (!MainTable.Active() || MainTable.IsEmpty())
        return;
    F_Solicita_Alteracao_Limite_Credito_Detalhe->AlteraRegistro(MainTable);
}

void TF_Solicita_Alteracao_Limite_Credito::B_ExcluiClick()
{
    if (!MainTable.Active() || MainTable.IsEmpty())
        return;
    int resposta = mrNo;
    F_Solicita_Alteracao_Limite_Credito_Detalhe->ExcluiRegistro(MainTable, true, resposta);
}

void TF_Solicita_Alteracao_Limite_Credito::B_PrintClick()
{
    cxGridBandTV = gridManutencaoCreditoDBBandedTableView1;
    TF_EntryGrid5::B_PrintClick();
}

void TF_Solicita_Alteracao_Limite_Credito::MainTableAfterOpen()
{
    TF_EntryGrid5::MainTableAfterOpen();
    MainTable.FieldByName(QStringLiteral("VALOR_SOLICITADO")).DisplayFormat = kValor;
    MainTable.FieldByName(QStringLiteral("VALOR_APROVADO")).DisplayFormat = kValor;
}

// Gives an inserted row its starting values. The key is drawn from the sequence at once, so an
// abandoned request leaves a gap in the numbers. INFO_SITUACAO and ORIGEM_SOLICITACAO are computed
// by the query and empty in a new row, so their texts are set by hand to match P and MA.
void TF_Solicita_Alteracao_Limite_Credito::MainTableAfterInsert()
{
    MainTable.FieldByName(QStringLiteral("ID_LIMITE_SOLICITACAO"))
        .SetAsFloat(ProximoSequencial(QStringLiteral("KARVO_FIN.SQ_LIMITE_SOLICITACAO")));
    MainTable.FieldByName(QStringLiteral("DATA")).SetAsDateTime(DataHoraServidor());
    MainTable.FieldByName(QStringLiteral("USUARIO")).SetAsString(UsuarioAtual());
    MainTable.FieldByName(QStringLiteral("SITUACAO")).SetAsString(QStringLiteral("P"));
    MainTable.FieldByName(QStringLiteral("INFO_SITUACAO")).SetAsString(QStringLiteral("Pendente"));
    MainTable.FieldByName(QStringLiteral("ORIGEM")).SetAsString(QStringLiteral("MA"));
    MainTable.FieldByName(QStringLiteral("ORIGEM_SOLICITACAO"))
        .SetAsString(TextoOrigemSolicitacao(QStringLiteral("MA")));
}

void TF_Solicita_Alteracao_Limite_Credito::edtClienteExit()
{
    if (edtCliente->Value() == 0) {
        lblCliente->SetCaption(QStringLiteral("< Todos >"));
        return;
    }
    // The code goes out as plain digits: with the default format of QString::number, 1234567 would
    // become 1.23457e+06 and match no customer.
    const QVariant nome = BuscaCampo(QStringLiteral("KARVO_FIN.CLIENTE"), QStringLiteral("RAZAO_SOCIAL"),
        QStringLiteral("CODIGO_CLIENTE"), QString(), QString::number(edtCliente->Value(), 'f', 0));
    if (nome.isNull()) {
        MessageDlg(QStringLiteral("Cliente não Cadastrado no Sistema!"), mtWarning, {mbOK});
        // 0 takes the customer filter off, in line with the caption, and the text is emptied so
        // that no 0 is left in the field.
        edtCliente->SetValue(0);
        edtCliente->SetText(QString());
        lblCliente->SetCaption(QStringLiteral("< Todos >"));
        edtCliente->SetFocus();
        return;
    }
    lblCliente->SetCaption(nome.toString());
}

void TF_Solicita_Alteracao_Limite_Credito::B_ClienteSolicitaLimiteClick()
{
    const QVariant codigo = PesquisaCliente(this);
    if (codigo.isValid() && !codigo.isNull())
        edtCliente->SetValue(codigo.toDouble());
    edtClienteExit();
}

// Needs both the company's switch and the user's permission, and says which one is missing: switch
// 1 with permission 0 gives the first message, switch 0 gives the second whatever the permission.
// A user without a permission row counts as 0. On a refusal it returns false while the form is
// still open, since the closing waits in the event queue until FormShow has finished.
bool TF_Solicita_Alteracao_Limite_Credito::ValidaPermissaoSolicitacao()
{
    Q_ValidaUsuario.Close();
    Q_ValidaUsuario.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(EmpresaAtual().toDouble());
    Q_ValidaUsuario.ParamByName(QStringLiteral("USUARIO")).SetAsString(UsuarioAtual());
    Q_ValidaUsuario.Open();
    const bool ligado = Q_ValidaUsuario.FieldByName(QStringLiteral("ATIVAR_CONTROLE_ANALI_CREDITO")).AsInteger() != 0;
    const bool pode = Q_ValidaUsuario.FieldByName(QStringLiteral("SOLICITAR_CREDITO")).AsInteger() != 0;
    if (ligado && pode)
        return true;
    if (ligado)
        MessageDlg(QStringLiteral("Atenção! Usuário concectado não possui permissão para Solicitar Crédito! Por favor, "
                                  "verifique em Parâmetros de Vendas, abas Crédito e Cobrança, Análise de Crédito."),
            mtError, {mbOK});
    else
        MessageDlg(QStringLiteral("Atenção! Só é permitido utilizar esse programa se o Parâmetro de Vendas \"Ativar "
                                  "Controle de Análise de Crédito\" estiver marcado. Por favor, verifique!"),
            mtError, {mbOK});
    // The list closes itself once the running handler is done.
    QMetaObject::invokeMethod(
        this, [this] { Close(); }, Qt::QueuedConnection);
    return false;
}

// Has no owner; the list's destructor frees it. The request's controls are bound to the list's
// DS_MainTable, so what is typed goes into the list's current row and needs no copying back.
TF_Solicita_Alteracao_Limite_Credito_Detalhe::TF_Solicita_Alteracao_Limite_Credito_Detalhe(
    TF_Solicita_Alteracao_Limite_Credito& lista)
    : TF_DetailGrid5(nullptr, QStringLiteral("F_Solicita_Alteracao_Limite_Credito_Detalhe"))
    , DBE_Codigo(new TDBEdit(this, QStringLiteral("DBE_Codigo"), &lista.DS_MainTable, QStringLiteral("CODIGO_CLIENTE")))
    , B_ProcuraCliente(new TSpeedButton(this, QStringLiteral("B_ProcuraCliente")))
    , LBL_CNPJ(new TLabel(this, QStringLiteral("LBL_CNPJ"), QStringLiteral("CNPJ")))
    , LBL_RazaoSocial(new TLabel(this, QStringLiteral("LBL_RazaoSocial"), QStringLiteral("Razão Social")))
    , LBL_NomeFantasia(new TLabel(this, QStringLiteral("LBL_NomeFantasia"), QStringLiteral("Nome Fantasia")))
    , DBT_CNPJ(new TDBText(this, QStringLiteral("DBT_CNPJ"), &lista.DS_MainTable, QStringLiteral("CGC")))
    , DBT_RazaoSocial(
          new TDBText(this, QStringLiteral("DBT_RazaoSocial"), &lista.DS_MainTable, QStringLiteral("RAZAO_SOCIAL")))
    , DBT_NomeFantasia(
          new TDBText(this, QStringLiteral("DBT_NomeFantasia"), &lista.DS_MainTable, QStringLiteral("NOME_FANTAZIA")))
    , DBE_LimiteSolicitado(new TDBEdit(
          this, QStringLiteral("DBE_LimiteSolicitado"), &lista.DS_MainTable, QStringLiteral("VALOR_SOLICITADO")))
    , DBM_Motivo(new TDBMemo(this, QStringLiteral("DBM_Motivo")))
    , GroupBox1(new TGroupBox(this, QStringLiteral("GroupBox1"), QStringLiteral("Esta Solicitação")))
    , DBT_Situacao(
          new TDBText(GroupBox1, QStringLiteral("DBT_Situacao"), &lista.DS_MainTable, QStringLiteral("INFO_SITUACAO")))
    , DBT_User(new TDBText(GroupBox1, QStringLiteral("DBT_User"), &lista.DS_MainTable, QStringLiteral("USUARIO")))
    , DBT_DataUser(
          new TDBText(GroupBox1, QStringLiteral("DBT_DataUser"), &lista.DS_MainTable, QStringLiteral("DATA_SITUACAO")))
    , DBT_AprovadoPor(new TDBText(
          GroupBox1, QStringLiteral("DBT_AprovadoPor"), &lista.DS_MainTable, QStringLiteral("USUARIO_APROVACAO")))
    , DBT_Origem(new TDBText(
          GroupBox1, QStringLiteral("DBT_Origem"), &lista.DS_MainTable, QStringLiteral("ORIGEM_SOLICITACAO")))
    , GBX_SituacaoCliente(
          new TGroupBox(this, QStringLiteral("GBX_SituacaoCliente"), QStringLiteral("Situação do Cliente")))
    , lista_(lista)
{
    SetCaption(QStringLiteral("Detalhes Solicitação de Limite de Crédito"));
    DBM_Motivo->SetDataSource(&lista.DS_MainTable);
    DBM_Motivo->SetDataField(QStringLiteral("MOTIVO"));
    B_ProcuraCliente->SetIcon(QStyle::SP_FileDialogContentsView);
    Q_Situacao_Cliente.SQL().SetText(SqlSituacaoCliente());
    // Runs on each open, so the formats are in place before FormShow refreshes the amount texts.
    Q_Situacao_Cliente.AfterOpen = [this](TDataSet&) {
        for (const char* campo :
            {"VALOR_DISPONIVEL_EXIBICAO", "VALOR_DEBITO_FINANCEIRO", "VALOR_CREDITO_TOTAL", "VALOR_TOLERANCIA_CTG",
                "VALOR_LIMITE_PEDIDO", "VALOR_LIMITE_PEDIDO_REDE", "VALOR_DEBITO_PED_EXIBICAO"})
            Q_Situacao_Cliente.FieldByName(QString::fromLatin1(campo)).DisplayFormat = kValorSituacao;
    };
    // linhas and campos run in parallel: entry i of each makes one line of the box. A new line
    // needs an entry in both, a higher loop limit, and a shift of the description and the stretch,
    // which stand in rows 7 and 8.
    const char* const linhas[]
        = {"Saldo", "Débito", "Limite Crédito", "Tolerância Categ.", "Limite p/ Pedido", "Pedidos Pendentes"};
    const char* const campos[] = {"VALOR_DISPONIVEL_EXIBICAO", "VALOR_DEBITO_FINANCEIRO", "VALOR_CREDITO_TOTAL",
        "VALOR_TOLERANCIA_CTG", "VALOR_LIMITE_PEDIDO", "VALOR_DEBITO_PED_EXIBICAO"};
    auto* grade = new QGridLayout;
    grade->addWidget(
        new TLabel(GBX_SituacaoCliente, QStringLiteral("LBL_ColunaCliente"), QStringLiteral("Cliente")), 0, 1);
    grade->addWidget(new TLabel(GBX_SituacaoCliente, QStringLiteral("LBL_ColunaRede"), QStringLiteral("Rede")), 0, 2);
    for (int i = 0; i < 6; ++i) {
        // Row 0 holds the headings, so entry i goes to row i + 1 and the six entries fill rows 1
        // to 6.
        grade->addWidget(
            new TLabel(GBX_SituacaoCliente, QStringLiteral("LBL_Situacao%1").arg(i), QString::fromUtf8(linhas[i])),
            i + 1, 0);
        auto* cliente = new TDBText(GBX_SituacaoCliente, QStringLiteral("DBT_Cliente%1").arg(i), &DS_Situacao_Cliente,
            QString::fromLatin1(campos[i]));
        // Entry 4, the order limit, has a network field of its own; the other entries read the
        // same field in both columns.
        const QString campoRede = i == 4 ? QStringLiteral("VALOR_LIMITE_PEDIDO_REDE") : QString::fromLatin1(campos[i]);
        auto* rede
            = new TDBText(GBX_SituacaoCliente, QStringLiteral("DBT_Rede%1").arg(i), &DS_Situacao_Cliente, campoRede);
        cliente->SetAlignment(TAlignment::Right);
        rede->SetAlignment(TAlignment::Right);
        grade->addWidget(cliente, i + 1, 1);
        grade->addWidget(rede, i + 1, 2);
        ValoresCliente.push_back(cliente);
        ValoresRede.push_back(rede);
    }
    DBT_DescricaoSituacao = new TDBText(GBX_SituacaoCliente, QStringLiteral("DBT_DescricaoSituacao"),
        &DS_Situacao_Cliente, QStringLiteral("DESCRICAO_SITUACAO"));
    grade->addWidget(DBT_DescricaoSituacao, 7, 0, 1, 3);
    // The figures stay together at the top of the box instead of spreading over its height.
    grade->setRowStretch(8, 1);
    GBX_SituacaoCliente->setLayout(grade);
    GroupBox1->SetContent(Fields{{"Situação", DBT_Situacao}, {"Solicitado Por", DBT_User}, {"Data", DBT_DataUser},
        {"Aprovado Por", DBT_AprovadoPor}, {"Origem", DBT_Origem}});
    SetClient(Row{Column{Fields{{"Cliente", Row{DBE_Codigo, B_ProcuraCliente, Stretch{}}}, {LBL_CNPJ, DBT_CNPJ},
                             {LBL_RazaoSocial, DBT_RazaoSocial}, {LBL_NomeFantasia, DBT_NomeFantasia},
                             {"Limite Solicitado", DBE_LimiteSolicitado}, {"Motivo", DBM_Motivo}},
                      GroupBox1},
        GBX_SituacaoCliente});
    resize(820, 420);

    B_ProcuraCliente->OnClick = [this] { B_ProcuraClienteClick(); };
    DBE_Codigo->OnExit = [this] { DBE_CodigoExit(); };
    DBE_Codigo->OnKeyDown = [this](int& key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_F3)
            B_ProcuraCliente->Click();
    };
    B_Grava->OnClick = [this] { B_GravaClick(); };
    OnShow = [this] { FormShow(); };
    OnClose = [this](TCloseAction& a) { FormClose(a); };
}

// Starts a request for a given customer and waits until the form is closed. It sets MainTable and
// opens the table itself, so it also works when the list was never shown.
void TF_Solicita_Alteracao_Limite_Credito_Detalhe::DadosCliente(double ACodigoCliente, const QString& AOrigem)
{
    MainTable = &lista_.MainTable;
    lista_.AbreSolicitacoes();
    lista_.MainTable.Insert();
    lista_.MainTable.FieldByName(QStringLiteral("CODIGO_CLIENTE")).SetAsFloat(ACodigoCliente);
    // Insert has just run MainTableAfterInsert, which sets the origin to MA, so the caller's
    // origin has to be written after it. Code and text are set together to keep them in step.
    lista_.MainTable.FieldByName(QStringLiteral("ORIGEM")).SetAsString(AOrigem);
    lista_.MainTable.FieldByName(QStringLiteral("ORIGEM_SOLICITACAO")).SetAsString(TextoOrigemSolicitacao(AOrigem));
    DBE_CodigoExit();
    // The request is for this customer alone, so adding another and changing the customer are
    // blocked before the form is shown. FormShow then skips the focus on the disabled code field,
    // and FormClose enables it again.
    lista_.B_Novo->SetEnabled(false);
    lista_.Novo1->SetEnabled(false);
    DBE_Codigo->SetEnabled(false);
    B_ProcuraCliente->SetEnabled(false);
    ShowModal();
    // A row still in insert or edit after the form has closed was not saved and is dropped. A
    // saved one has been posted, which took the table out of these states.
    const auto s = lista_.MainTable.State();
    if (s == TDataSetState::dsInsert || s == TDataSetState::dsEdit)
        lista_.MainTable.Cancel();
}

// Prepares the form for the state in which MainTable arrives: an insert leaves the customer field
// as the caller set it, dsEdit locks it, and dsBrowse is turned into an edit near the end by
// DBE_CodigoExit. The customer's amounts are read anew each time, since the form is kept between
// uses.
void TF_Solicita_Alteracao_Limite_Credito_Detalhe::FormShow()
{
    TF_DetailGrid5::FormShow();
    Q_Situacao_Cliente.Close();
    TQuery& m = *MainTable;
    ConfiguraTipoPessoa(m.FieldByName(QStringLiteral("TIPO_PESSOA")).AsString());
    // ModifySQL does not write the customer code, so the customer of a stored request is locked.
    // The focus is moved first, so that it does not rest on a field about to be disabled.
    if (m.State() == TDataSetState::dsEdit) {
        GBX_SituacaoCliente->SetFocus();
        DBE_Codigo->SetEnabled(false);
        B_ProcuraCliente->SetEnabled(false);
        B_Novo->SetEnabled(false);
        Novo1->SetEnabled(false);
        // An approved request can only be viewed: amount, reason and saving stay locked until
        // FormClose.
        if (m.FieldByName(QStringLiteral("SITUACAO")).AsString() == QLatin1String("A")) {
            DBE_LimiteSolicitado->SetEnabled(false);
            DBM_Motivo->SetEnabled(false);
            B_Grava->SetEnabled(false);
        }
    }
    Q_Situacao_Cliente.ParamByName(QStringLiteral("CODIGO_CLIENTE"))
        .SetAsFloat(m.FieldByName(QStringLiteral("CODIGO_CLIENTE")).AsFloat());
    TParam& categoria = Q_Situacao_Cliente.ParamByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"));
    // No order category is given on this form. With a null parameter the subselect for the
    // tolerance finds no row, NVL makes it 0, and the available amount is the limit less the two
    // debits. The type is stated because a null value does not show that the parameter is a
    // number.
    categoria.Clear();
    categoria.DataType = TFieldType::ftFloat;
    Q_Situacao_Cliente.Open();
    // The amounts show through the display formats set as the query opened.
    Q_Situacao_Cliente.First();
    for (TDBText* t : ValoresCliente)
        t->SetDataField(t->Field() ? t->Field()->FieldName() : QString());
    for (TDBText* t : ValoresRede)
        t->SetDataField(t->Field() ? t->Field()->FieldName() : QString());
    DBT_Situacao->SetFontColor(m.FieldByName(QStringLiteral("INFO_SITUACAO")).AsString() == QLatin1String("Pendente")
            ? Qt::red
            : QColor(0, 0, 128));
    ExibeColunasRede();
    if (DBE_Codigo->Enabled())
        DBE_Codigo->SetFocus();
    // DBE_CodigoExit writes to the row, so it takes a row in browse state into edit and renews the
    // customer's data.
    if (m.State() == TDataSetState::dsBrowse)
        DBE_CodigoExit();
    ConfiguraMascaraValorSolicitado();
}

// The same form serves the next request, so the locks that FormShow and DadosCliente put on the
// customer, amount, reason and save button are undone here. Otherwise a new request opened after
// an approved one could not be filled in.
void TF_Solicita_Alteracao_Limite_Credito_Detalhe::FormClose(TCloseAction& action)
{
    TF_DetailGrid5::FormClose(action);
    DBE_Codigo->SetEnabled(true);
    B_ProcuraCliente->SetEnabled(true);
    B_ProcuraCliente->SetVisible(true);
    lista_.B_Novo->SetEnabled(true);
    lista_.Novo1->SetEnabled(true);
    DBE_LimiteSolicitado->SetEnabled(true);
    DBM_Motivo->SetEnabled(true);
    B_Grava->SetEnabled(true);
}

void TF_Solicita_Alteracao_Limite_Credito_Detalhe::B_GravaClick()
{
    ExecutaOnExit();
    // The reason has room for 128 characters: a longer one is refused before anything is written.
    if (MainTable && MainTable->FieldByName(QStringLiteral("MOTIVO")).AsString().size() > 128) {
        // The limit itself is allowed: 128 characters pass and 129 are refused. Abort ends the
        // click, so neither the base's save nor the post below is reached.
        MessageDlg(QStringLiteral("O motivo deve ter no máximo 128 caracteres."), mtWarning, {mbOK});
        DBM_Motivo->SetFocus();
        Abort();
    }
    TF_DetailGrid5::B_GravaClick();
    // A request still being inserted is posted and written.
    if (MainTable && MainTable->State() == TDataSetState::dsInsert) {
        // With cached updates Post only places the row in the cache, and ApplyUpdates then runs
        // InsertSQL, so the two must stay in this order.
        MainTable->Post();
        MainTable->ApplyUpdates();
    }
}

void TF_Solicita_Alteracao_Limite_Credito_Detalhe::B_ProcuraClienteClick()
{
    if (DBE_Codigo->Enabled())
        DBE_Codigo->SetFocus();
    const QVariant codigo = PesquisaCliente(this);
    if (!codigo.isValid() || codigo.isNull())
        return;
    // The code is written to the row and not typed into the control, so the exit handler is called
    // by hand to bring in the customer's data.
    MainTable->FieldByName(QStringLiteral("CODIGO_CLIENTE")).SetAsFloat(codigo.toDouble());
    DBE_CodigoExit();
}

// Copies the customer's document, names and person type into the request, so that the bound texts
// follow the code without reading the list again. The columns serve display only: neither
// InsertSQL nor ModifySQL writes them. MainTable must be set before this is called.
void TF_Solicita_Alteracao_Limite_Credito_Detalhe::DBE_CodigoExit()
{
    TQuery& m = *MainTable;
    Consulta cliente(QString::fromUtf16(kSqlCliente));
    cliente.Com(QStringLiteral("CODIGO_CLIENTE"), m.FieldByName(QStringLiteral("CODIGO_CLIENTE")).AsFloat()).Abre();
    // Fields can be written only while the row is in insert or edit, so a row that is just being
    // browsed is put into edit first.
    if (m.State() == TDataSetState::dsBrowse)
        m.Edit();
    m.FieldByName(QStringLiteral("CGC")).SetAsString(cliente.FieldByName(QStringLiteral("CGC")).AsString());
    m.FieldByName(QStringLiteral("RAZAO_SOCIAL"))
        .SetAsString(cliente.FieldByName(QStringLiteral("RAZAO_SOCIAL")).AsString());
    m.FieldByName(QStringLiteral("NOME_FANTAZIA"))
        .SetAsString(cliente.FieldByName(QStringLiteral("NOME_FANTAZIA")).AsString());
    m.FieldByName(QStringLiteral("TIPO_PESSOA"))
        .SetAsString(cliente.FieldByName(QStringLiteral("TIPO_PESSOA")).AsString());
    ConfiguraTipoPessoa(cliente.FieldByName(QStringLiteral("TIPO_PESSOA")).AsString());
}

// F is a person with a CPF, J a company with a CNPJ. Another or an empty type changes nothing, so
// the labels keep what the last customer gave them.
void TF_Solicita_Alteracao_Limite_Credito_Detalhe::ConfiguraTipoPessoa(const QString& tipo)
{
    if (tipo == QLatin1String("F"))
        ConfiguraDocumento(QStringLiteral("CPF "), QStringLiteral("Nome "), QStringLiteral("999.999.999-99;0;_"));
    else if (tipo == QLatin1String("J"))
        ConfiguraDocumento(
            QStringLiteral("CNPJ "), QStringLiteral("Razão Social "), QStringLiteral("99.999.999/9999-99;0;_"));
}

void TF_Solicita_Alteracao_Limite_Credito_Detalhe::ConfiguraDocumento(
    const QString& documento, const QString& nome, const QString& mascara)
{
    LBL_CNPJ->SetCaption(documento);
    LBL_RazaoSocial->SetCaption(nome);
    MascaraDocumento = mascara;
}

// The network figures show only for a customer with a head office CNPJ. Active is tested first, so
// with a closed query they are hidden and the field is not looked up.
void TF_Solicita_Alteracao_Limite_Credito_Detalhe::ExibeColunasRede()
{
    const bool rede = Q_Situacao_Cliente.Active()
        && !Q_Situacao_Cliente.FieldByName(QStringLiteral("CGC_MATRIZ")).AsString().isEmpty();
    for (TDBText* t : ValoresRede)
        t->SetVisible(rede);
}

void TF_Solicita_Alteracao_Limite_Credito_Detalhe::ConfiguraMascaraValorSolicitado()
{
    MainTable->FieldByName(QStringLiteral("VALOR_SOLICITADO")).DisplayFormat = kValor;
}

namespace pedidos {

// Returns once the dialog is closed. The list is a local object that is not shown: it lends its
// table, statements and detail form, and they are gone when the function returns. The origin is
// stored as given, but only a code known to TextoOrigemSolicitacao, such as PD, gets a text.
void SolicitaLimiteCreditoDoPedido(QWidget* owner, double codigoCliente, const QString& origem)
{
    TF_Solicita_Alteracao_Limite_Credito lista(owner);
    lista.F_Solicita_Alteracao_Limite_Credito_Detalhe->DadosCliente(codigoCliente, origem);
}

} // namespace pedidos
} // namespace karvo
