// The release list's widgets, queries and handlers; the new-release defaults and the checks before a post are
// in validacao_liberacao.cpp.
#include "orders/release/liberacao_preco.h"

#include "orders/release/liberacao_detalhe.h"
#include "orders/release/planilha_liberacao.h"
#include "orders/release/regra_faixa.h"
#include "platform/forms/layout.h"
#include "platform/grid/dataset_source.h"
#include "shell/banco.h"

namespace karvo {
namespace {

// The outer select lets a filter or an order refer to the result's aliases, such as "Data". The
// payment condition is left-joined, so a release without one still appears; the other joins drop a
// release whose partner row is absent. A null VENDA_LIBERADA reads as 1 and a null
// VARIACAO_UNIDADE_VENDIDA as 0. Releases of the same date come highest id first.
constexpr char16_t kSqlLiberacoes[] = uR"(SELECT * FROM (
SELECT /*PRG#295*/ L.CODIGO_CLIENTE, EC.CODIGO_ENTIDADE CODIGO_ENTIDADE_CLIENTE, EC.CPF_CNPJ CGC_CLIENTE,
       EC.FANTASIA "Cliente", EC.NOME RAZAO_SOCIAL_CLIENTE, L.SEQUENCIAL_PRODUTO, P.CODIGO_PRODUTO,
       P.DESCRICAO "Produto", L.CODIGO_REPRESENTANTE, ER.CODIGO_ENTIDADE CODIGO_ENTIDADE_REPRESENTANTE,
       ER.NOME RAZAO_SOCIAL_REPRESENTANTE, ER.FANTASIA "Representante", L.DATA_VENCIMENTO "Data",
       L.PRECO_ANTERIOR "Preço Anterior", L.PRECO_LIBERADO "Preço Liberado", L.ID_LIBERACAO_PRECO,
       L.CODIGO_EMPRESA, L.SEQUENCIAL_TABELA_PRECO, L.ALTERA_COMISSAO, T.NUMERO_TABELA "Número Tabela",
       T.DESCRICAO "Tabela Preço", L.SEQUENCIAL_CONDICAO_PAGAMENTO, L.COMISSAO, CP.CODIGO_CONDICAO_PAGAMENTO,
       CP.DESCRICAO "Condição Pagamento", L.USUARIO "Usuário Liberação", L.PRECO_CUSTO_ANTERIOR,
       L.PRECO_CUSTO_LIBERADO, L.ALTERA_PRECO_CUSTO, NVL(L.VENDA_LIBERADA, 1) VENDA_LIBERADA,
       L.LIBERADO_PRECO_FORA_ALCADA, L.PESO_MINIMO_LIBERACAO, NVL(T.VARIACAO_UNIDADE_VENDIDA, 0) VARIACAO_UNIDADE_VENDIDA,
       L.REDE, L.SEQUENCIAL_ITEM_PEDIDO
  FROM KARVO_VEN.LIBERACAO_PRECO L
  JOIN KARVO_VEN.TABELA_PRECO T ON T.SEQUENCIAL_TABELA_PRECO = L.SEQUENCIAL_TABELA_PRECO
  JOIN KARVO_FIN.CLIENTE C ON C.CODIGO_CLIENTE = L.CODIGO_CLIENTE
  JOIN KARVO_VEN.ENTIDADE EC ON EC.ID_ENTIDADE = C.ID_ENTIDADE
  JOIN KARVO_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = L.CODIGO_REPRESENTANTE
  JOIN KARVO_VEN.ENTIDADE ER ON ER.ID_ENTIDADE = R.ID_ENTIDADE
  JOIN KARVO_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO
  LEFT JOIN KARVO_VEN.CONDICAO_PAGAMENTO CP ON CP.SEQUENCIAL_CONDICAO_PAGAMENTO = L.SEQUENCIAL_CONDICAO_PAGAMENTO
 WHERE L.CODIGO_EMPRESA = :CODIGO_EMPRESA
)
/* Clausula WHERE */
/* Clausula ORDER BY */
ORDER BY "Data" DESC, ID_LIBERACAO_PRECO DESC)";

// The parameters carry the column names of the list's select, quoted aliases included: :"Data"
// feeds DATA_VENCIMENTO and :"Preço Liberado" feeds PRECO_LIBERADO. Renaming an alias there means
// renaming it here and in the update. The joined names and descriptions, and USUARIO, are not
// written.
constexpr char16_t kSqlInsere[] = uR"(INSERT /*PRG#295*/ INTO KARVO_VEN.LIBERACAO_PRECO
  (ID_LIBERACAO_PRECO, CODIGO_CLIENTE, CODIGO_EMPRESA, CODIGO_REPRESENTANTE, SEQUENCIAL_TABELA_PRECO,
   SEQUENCIAL_CONDICAO_PAGAMENTO, SEQUENCIAL_PRODUTO, PRECO_ANTERIOR, PRECO_LIBERADO, DATA_VENCIMENTO, COMISSAO,
   ALTERA_COMISSAO, PRECO_CUSTO_ANTERIOR, PRECO_CUSTO_LIBERADO, ALTERA_PRECO_CUSTO, VENDA_LIBERADA,
   LIBERADO_PRECO_FORA_ALCADA, PESO_MINIMO_LIBERACAO, REDE, SEQUENCIAL_ITEM_PEDIDO)
VALUES
  (:ID_LIBERACAO_PRECO, :CODIGO_CLIENTE, :CODIGO_EMPRESA, :CODIGO_REPRESENTANTE, :SEQUENCIAL_TABELA_PRECO,
   :SEQUENCIAL_CONDICAO_PAGAMENTO, :SEQUENCIAL_PRODUTO, :"Preço Anterior", :"Preço Liberado", :"Data", :COMISSAO,
   :ALTERA_COMISSAO, :PRECO_CUSTO_ANTERIOR, :PRECO_CUSTO_LIBERADO, :ALTERA_PRECO_CUSTO, :VENDA_LIBERADA,
   :LIBERADO_PRECO_FORA_ALCADA, :PESO_MINIMO_LIBERACAO, :REDE, :SEQUENCIAL_ITEM_PEDIDO))";

// Keys, previous prices and the due date of a saved release never change.
constexpr char16_t kSqlAltera[] = uR"(UPDATE /*PRG#295*/ KARVO_VEN.LIBERACAO_PRECO
   SET PRECO_LIBERADO = :"Preço Liberado",
       PRECO_CUSTO_LIBERADO = :PRECO_CUSTO_LIBERADO,
       ALTERA_PRECO_CUSTO = :ALTERA_PRECO_CUSTO,
       ALTERA_COMISSAO = :ALTERA_COMISSAO,
       COMISSAO = :COMISSAO,
       VENDA_LIBERADA = :VENDA_LIBERADA,
       LIBERADO_PRECO_FORA_ALCADA = :LIBERADO_PRECO_FORA_ALCADA,
       PESO_MINIMO_LIBERACAO = :PESO_MINIMO_LIBERACAO,
       REDE = :REDE
 WHERE ID_LIBERACAO_PRECO = :OLD_ID_LIBERACAO_PRECO)";

// The OLD_ prefix asks for the id as it was read, before any edit of the row.
constexpr char16_t kSqlExclui[] = uR"(DELETE /*PRG#295*/ FROM KARVO_VEN.LIBERACAO_PRECO
 WHERE ID_LIBERACAO_PRECO = :OLD_ID_LIBERACAO_PRECO)";

// Lists just the companies for which PERMISSAO_EMPRESA returns 1. The code is padded to two digits
// inside the label, and the rows are sorted by that label, so company 2, "( 02) ...", comes before
// company 10, "( 10) ...". The blank is the place TO_CHAR keeps for the sign.
constexpr char16_t kSqlEmpresa[] = uR"(SELECT /*PRG#295*/ CODIGO_EMPRESA,
       '(' || TO_CHAR(CODIGO_EMPRESA, '09') || ') ' || RAZAO_SOCIAL RAZAO_SOCIAL
  FROM KARVO_FIS.EMPRESA
 WHERE KARVO.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1
 ORDER BY 2)";

// A null TABELA_PRECO_DESCENTRALIZADA reads as 0, which TabelaPrecoDescentralizada takes as false.
constexpr char16_t kSqlParametros[] = uR"(SELECT /*PRG#295*/ UTILIZA_ORDEM_CARREGAMENTO, CONSULTA_SINTEGRA,
       CONSULTA_SINTEGRA_MARCHANT, UTILIZA_FRETE_PEDIDO, DIAS_MAXIMO_ENTREGA,
       NVL(TABELA_PRECO_DESCENTRALIZADA, 0) TABELA_PRECO_DESCENTRALIZADA, FILTRO_DIGITACAO_PEDIDO
  FROM KARVO_VEN.PARAMETROS
 WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA)";

} // namespace

using namespace layout;

TCF_LiberacaoPreco::TCF_LiberacaoPreco(QWidget* owner, const QString& name)
    : TF_EntryGrid5(owner, name)
{
    SetCaption(QStringLiteral("Liberação de Preço"));
}

// The order matters: the queries get their SQL before anything opens them, montaTela creates the
// grid, box and button before handlers are hung on them, and FormCreate comes last because it
// opens queries.
TF_LiberacaoPreco::TF_LiberacaoPreco(QWidget* owner)
    : TCF_LiberacaoPreco(owner, QStringLiteral("F_LiberacaoPreco"))
{
    MainTable.SQL().SetText(QString::fromUtf16(kSqlLiberacoes));
    UPD_MainTable.InsertSQL.SetText(QString::fromUtf16(kSqlInsere));
    UPD_MainTable.ModifySQL.SetText(QString::fromUtf16(kSqlAltera));
    UPD_MainTable.DeleteSQL.SetText(QString::fromUtf16(kSqlExclui));
    Q_Empresa.SQL().SetText(QString::fromUtf16(kSqlEmpresa));
    Q_Parametros.SQL().SetText(QString::fromUtf16(kSqlParametros));
    liberacao::PreparaPermissaoUsuario(Q_PermissaoUsuario);
    montaTela();

    MainTable.AfterOpen = [this](TDataSet&) { MainTableAfterOpen(); };
    MainTable.AfterInsert = [this](TDataSet&) { MainTableAfterInsert(); };
    MainTable.BeforePost = [this](TDataSet&) { MainTableBeforePost(); };
    B_Localiza->OnClick = [this] { B_LocalizaClick(); };
    B_Novo->OnClick = [this] { B_NovoClick(B_Novo); };
    B_Altera->OnClick = [this] { B_NovoClick(B_Altera); };
    B_Exclui->OnClick = [this] { B_NovoClick(B_Exclui); };
    B_Print->OnClick = [this] { B_PrintClick(); };
    DBGrid1->view()->onDblClick = [this](int) { B_NovoClick(DBGrid1); };
    DBGrid1->view()->onTitleClick = [this](TGridColumn* c) { CliqueTitulo(c); };
    DBLookupComboBox1->OnCloseUp = [this] { DBLookupComboBox1CloseUp(); };
    SpeedButton1->OnClick = [this] { SpeedButton1Click(); };
    OnShow = [this] { FormShow(); };
    FormCreate();
}

// The clean-up runs in the destructor body, while the datasets and the other members still exist.
TF_LiberacaoPreco::~TF_LiberacaoPreco()
{
    FormDestroy();
}

void TF_LiberacaoPreco::montaTela()
{
    Panel1 = new TPanel(this, QStringLiteral("Panel1"));
    Label1 = new TLabel(Panel1, QStringLiteral("Label1"), QStringLiteral("Empresa"));
    DBLookupComboBox1 = new TDBLookupComboBox(Panel1, QStringLiteral("DBLookupComboBox1"));
    // The box shows the label but hands out the company code, which is what KeyValue returns to
    // the methods below.
    DBLookupComboBox1->KeyField = QStringLiteral("CODIGO_EMPRESA");
    DBLookupComboBox1->ListField = QStringLiteral("RAZAO_SOCIAL");
    DBLookupComboBox1->SetListSource(&DS_Empresa);
    DBLookupComboBox1->setMinimumContentsLength(40);
    Label1->SetFocusControl(DBLookupComboBox1);
    Panel1->SetContent(Row{Label1, DBLookupComboBox1, Stretch{}});

    DBGrid1 = new TDBGrid(this, QStringLiteral("DBGrid1"));
    // Releases are changed through the detail form, not in the cells; a double click on a row
    // opens it.
    DBGrid1->setReadOnly(true);
    DBGrid1->PopupMenu = PopupMenu1;
    TGridView* v = DBGrid1->view();
    struct Coluna {
        const char16_t* campo;
        const char16_t* titulo;
        int largura;
    };
    // The first text is the column's alias in the select, the second the heading and the third
    // value the width, so "Preço Anterior" is shown under "Anterior". An alias changed in the SQL
    // has to be changed here too.
    static constexpr Coluna kColunas[] = {
        {u"Data", u"Data", 82},
        {u"Cliente", u"Cliente", 205},
        {u"Produto", u"Produto", 262},
        {u"Preço Anterior", u"Anterior", 63},
        {u"Preço Liberado", u"Liberado", 63},
        {u"Representante", u"Representante", 240},
    };
    for (const Coluna& c : kColunas)
        v->addColumn(QStringLiteral("DBGrid1_") + QString::fromUtf16(c.campo), QString::fromUtf16(c.campo),
            QString::fromUtf16(c.titulo), c.largura);
    v->setSource(std::make_unique<DataSetSource>(MainTable));

    Panel2 = new TPanel(this, QStringLiteral("Panel2"));
    SpeedButton1 = new TSpeedButton(Panel2, QStringLiteral("SpeedButton1"), QStringLiteral("Planilha de Liberação"));
    SpeedButton1->SetIcon(QStyle::SP_FileDialogListView);
    SpeedButton1->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    SpeedButton1->setAutoRaise(true);
    SpeedButton1->SetFontColor(QColor(0, 0, 128));
    SpeedButton1->SetBold(true);
    Panel2->SetContent(Row{SpeedButton1, Stretch{}});

    SetClient(Column{Panel1, Grow{DBGrid1}, Panel2});
    Grid = DBGrid1;
    resize(940, 520);
}

// The company query is opened before the parameters, because abreParametros falls back on its
// current row while the box has no company yet.
void TF_LiberacaoPreco::FormCreate()
{
    F_LiberacaoPrecoDetalhe = new TF_LiberacaoPrecoDetalhe(*this);
    Q_Empresa.Open();
    abreParametros();
}

// The company is set before the search, which reads it from the box. LiberaPrecoDoItem uses the
// list without going through here and therefore selects the company itself.
void TF_LiberacaoPreco::FormShow()
{
    TF_EntryGrid5::FormShow();
    SelecionaEmpresa(EmpresaAtual().toDouble());
    B_Localiza->Click();
}

// Takes things down in order of dependence: the detail first, as it holds a reference to this
// list, then the widgets that read datasets, then the main dataset.
void TF_LiberacaoPreco::FormDestroy()
{
    delete F_LiberacaoPrecoDetalhe;
    F_LiberacaoPrecoDetalhe = nullptr;
    // The grid and the box read datasets that go before the form's own widgets do.
    delete DBGrid1;
    DBGrid1 = nullptr;
    delete Panel1;
    Panel1 = nullptr;
    MainTable.Close();
    // These handlers capture this form, so they are detached before the form's members are
    // destroyed and cannot call into it during that time.
    MainTable.AfterOpen = nullptr;
    MainTable.AfterInsert = nullptr;
    MainTable.BeforePost = nullptr;
}

// An empty box yields 0, so callers that must tell "no company" apart test KeyValue for validity
// first, as abreParametros does.
double TF_LiberacaoPreco::EmpresaDaCaixa() const
{
    return DBLookupComboBox1->KeyValue().toDouble();
}

// Moves the box and the parameters together but does not reload the releases; the caller runs the
// search afterwards.
void TF_LiberacaoPreco::SelecionaEmpresa(double codigo)
{
    DBLookupComboBox1->SetKeyValue(codigo);
    abreParametros();
}

// Loads the parameters of the company in the box, or of the company query's current row while
// nothing is selected. If that row is company 3, its parameters are loaded at creation;
// SelecionaEmpresa(5) then replaces them with those of company 5.
void TF_LiberacaoPreco::abreParametros()
{
    Q_Parametros.Close();
    Q_Parametros.ParamByName(QStringLiteral("CODIGO_EMPRESA"))
        .SetAsFloat(Q_Empresa.Active() && DBLookupComboBox1->KeyValue().isValid()
                ? EmpresaDaCaixa()
                : Q_Empresa.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat());
    Q_Parametros.Open();
}

// Answers false while the parameters are closed, so it can be asked at any time.
bool TF_LiberacaoPreco::TabelaPrecoDescentralizada() const
{
    return Q_Parametros.Active()
        && Q_Parametros.FieldByName(QStringLiteral("TABELA_PRECO_DESCENTRALIZADA")).AsInteger() == 1;
}

// Reads the releases of the company in the box from the database again. The dataset is closed
// first so that the new company value takes effect on opening; MainTableAfterOpen then sets the
// formats again.
void TF_LiberacaoPreco::B_LocalizaClick()
{
    TF_EntryGrid5::B_LocalizaClick();
    MainTable.Close();
    MainTable.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(EmpresaDaCaixa());
    MainTable.Open();
}

// Releases and parameters both depend on the company, so a new choice reloads the two; otherwise
// TabelaPrecoDescentralizada would answer for the previous company.
void TF_LiberacaoPreco::DBLookupComboBox1CloseUp()
{
    B_LocalizaClick();
    abreParametros();
}

// One handler for the new, change and delete buttons and for the grid's double click; the sender
// decides the action, and an unknown one does nothing. New and change do not look at their
// button's state, so LiberaPrecoDoItem can pass the buttons simply as senders.
void TF_LiberacaoPreco::B_NovoClick(QObject* Sender)
{
    if (Sender == B_Novo) {
        F_LiberacaoPrecoDetalhe->NovoRegistro(MainTable);
    } else if (Sender == B_Altera || Sender == DBGrid1) {
        // Changing needs a current row, so on a closed or empty list the click is ignored.
        if (MainTable.Active() && !MainTable.IsEmpty())
            F_LiberacaoPrecoDetalhe->AlteraRegistro(MainTable);
    } else if (Sender == B_Exclui && B_Exclui->Enabled()) {
        // ExcluiRegistro requires a variable for the answer; its value is not used here.
        int resposta = mrNone;
        F_LiberacaoPrecoDetalhe->ExcluiRegistro(MainTable, true, resposta);
    }
}

void TF_LiberacaoPreco::SpeedButton1Click()
{
    {
        // The inner block destroys the sheet before the list is read again.
        TF_LiberacaoPrecoProduto planilha(this);
        planilha.ShowModal();
    }
    // Reopened to show what the sheet may have changed. No parameter is set, so the list returns
    // for the company of the last search.
    MainTable.Close();
    MainTable.Open();
}

void TF_LiberacaoPreco::B_PrintClick()
{
    // Set again right before the base class prints, so that it works on this grid whatever Grid
    // pointed to in the meantime.
    Grid = DBGrid1;
    TF_EntryGrid5::B_PrintClick();
}

// Runs after each opening, so the formats also hold after a search or a return from the sheet.
// Prices and cost prices get four decimals, 12.5 showing as 12.5000, and the commission two.
void TF_LiberacaoPreco::MainTableAfterOpen()
{
    TF_EntryGrid5::MainTableAfterOpen();
    for (const char16_t* campo :
        {u"Preço Anterior", u"Preço Liberado", u"PRECO_CUSTO_ANTERIOR", u"PRECO_CUSTO_LIBERADO"})
        MainTable.FieldByName(QString::fromUtf16(campo)).DisplayFormat = QStringLiteral("##,###,##0.0000");
    MainTable.FieldByName(QStringLiteral("Comissao")).DisplayFormat = QStringLiteral("##,###,##0.00");
}

} // namespace karvo
