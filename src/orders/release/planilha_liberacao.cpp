// The release sheet's widgets, header lookups and grid; the saving of a row is in planilha_gravacao.cpp.
#include "orders/release/planilha_liberacao.h"

#include "orders/release/precos_liberacao.h"
#include "orders/release/regra_faixa.h"
#include "platform/forms/binder.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/layout.h"
#include "platform/grid/dataset_source.h"
#include "platform/values/errors.h"
#include "platform/values/format.h"
#include "shell/banco.h"
#include "shell/pesquisa.h"

namespace karvo {

using namespace layout;

namespace {

// Runs the sheet on which prices are released per company, customer, representative, price table,
// payment condition and date window. Leaving a header field turns the typed code into a key held
// in a v_ member, where 0 means not chosen; the customer proposes a representative, that one a
// table, and the table a condition. Reopening Q_Produtos loads the grid: its open hooks bind the
// keys and set which controls are usable. A row still being typed has to be posted before a key
// changes, which GravaPendente does. A second dialog keeps the list of default products, which the
// sheet shows even when they have no release.
constexpr char16_t kSqlEmpresa[] = uR"(SELECT CODIGO_EMPRESA, RAZAO_SOCIAL FROM (
SELECT CODIGO_EMPRESA, '(' || TO_CHAR(CODIGO_EMPRESA, '09') || ') ' || RAZAO_SOCIAL RAZAO_SOCIAL
  FROM KARVO_FIS.EMPRESA
 WHERE KARVO.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1
UNION ALL
SELECT 0, '<Todas>' FROM DUAL)
 ORDER BY 2)";

// A release matches the sheet's keys when its window holds both chosen days.
#define KARVO_CHAVES_LIBERACAO                                                                                         \
    u"       L.CODIGO_EMPRESA = :empresa AND L.CODIGO_REPRESENTANTE = :representante"                                  \
    u"   AND L.CODIGO_CLIENTE = :cliente AND L.SEQUENCIAL_TABELA_PRECO = :tabela_preco"                                \
    u"   AND NVL(L.SEQUENCIAL_CONDICAO_PAGAMENTO, 0) = :condicao_pagamento"                                            \
    u"   AND :data_vencimento BETWEEN L.DATA_VENCIMENTO AND NVL(L.DATA_VENCIMENTO_FINAL, L.DATA_VENCIMENTO)"           \
    u"   AND :data_vencimento_final BETWEEN L.DATA_VENCIMENTO AND NVL(L.DATA_VENCIMENTO_FINAL, L.DATA_VENCIMENTO)"

// Three parts: default products with a release, default products without one (table price, zeros
// elsewhere), and other products with a release. PADRAO is 1 in the first two and 0 in the last.
// Columns pair up by position, so a new one must go in the same place in all three, and ORDER BY 3
// must still point at ORDEM, which sorts 9 before 10. Several matching releases with the same
// condition and sale flag merge into one row: prices 10.00 and 9.50 show as 9.50.
constexpr char16_t kSqlProdutos[]
    = u"SELECT /*PRG #6575*/ P.SEQUENCIAL_PRODUTO, P.CODIGO_PRODUTO,"
      u"       TO_NUMBER(SUBSTR(KARVO.SO_NUMERO(TO_CHAR(P.CODIGO_PRODUTO)), 1, 50)) ORDEM,"
      u"       P.DESCRICAO, MIN(L.PRECO_ANTERIOR) PRECO_ANTERIOR,"
      u"       MIN(L.PRECO_LIBERADO) PRECO_LIBERADO, MAX(L.ALTERA_COMISSAO) ALTERA_COMISSAO,"
      u"       MAX(L.COMISSAO) COMISSAO, MAX(L.PESO_MINIMO_LIBERACAO) PESO_MINIMO_LIBERACAO,"
      u"       L.SEQUENCIAL_CONDICAO_PAGAMENTO, NVL(L.VENDA_LIBERADA, 0) VENDA_LIBERADA, 1 PADRAO\n"
      u"  FROM KARVO_VEN.PRODUTO P\n"
      u"  JOIN KARVO_VEN.LIBERACAO_PRECO L ON L.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO\n"
      u" WHERE EXISTS (SELECT 1 FROM KARVO_VEN.LIBERACAO_PRECO_PRODUTO D"
      u"                WHERE D.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO)\n"
      u"   AND " KARVO_CHAVES_LIBERACAO u"\n"
      u" GROUP BY P.SEQUENCIAL_PRODUTO, P.CODIGO_PRODUTO, P.DESCRICAO,"
      u"          L.SEQUENCIAL_CONDICAO_PAGAMENTO, NVL(L.VENDA_LIBERADA, 0)\n"
      u"UNION ALL\n"
      u"SELECT P.SEQUENCIAL_PRODUTO, P.CODIGO_PRODUTO,"
      u"       TO_NUMBER(SUBSTR(KARVO.SO_NUMERO(TO_CHAR(P.CODIGO_PRODUTO)), 1, 50)),"
      u"       P.DESCRICAO,"
      u"       KARVO_VEN.PKG_TABELA_PRECO.PRECO_MINIMO(:tabela_preco, P.SEQUENCIAL_PRODUTO,"
      u"           :empresa, :cliente, :condicao_pagamento, :data_vencimento, P.SEQUENCIAL_LINHA,"
      u"           (SELECT C.SEQUENCIAL_REGIAO_VENDA FROM KARVO_FIN.CLIENTE C"
      u"             WHERE C.CODIGO_CLIENTE = :cliente), :representante),"
      u"       0, 0, 0, 0, 0, 0, 1\n"
      u"  FROM KARVO_VEN.PRODUTO P\n"
      u" WHERE EXISTS (SELECT 1 FROM KARVO_VEN.LIBERACAO_PRECO_PRODUTO D"
      u"                WHERE D.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO)\n"
      u"   AND NOT EXISTS (SELECT 1 FROM KARVO_VEN.LIBERACAO_PRECO L"
      u"                    WHERE L.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO AND" KARVO_CHAVES_LIBERACAO u")\n"
      u"UNION ALL\n"
      u"SELECT P.SEQUENCIAL_PRODUTO, P.CODIGO_PRODUTO,"
      u"       TO_NUMBER(SUBSTR(KARVO.SO_NUMERO(TO_CHAR(P.CODIGO_PRODUTO)), 1, 50)),"
      u"       P.DESCRICAO, MIN(L.PRECO_ANTERIOR), MIN(L.PRECO_LIBERADO), MAX(L.ALTERA_COMISSAO),"
      u"       MAX(L.COMISSAO), MAX(L.PESO_MINIMO_LIBERACAO), L.SEQUENCIAL_CONDICAO_PAGAMENTO,"
      u"       NVL(L.VENDA_LIBERADA, 0), 0\n"
      u"  FROM KARVO_VEN.PRODUTO P\n"
      u"  JOIN KARVO_VEN.LIBERACAO_PRECO L ON L.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO\n"
      u" WHERE NOT EXISTS (SELECT 1 FROM KARVO_VEN.LIBERACAO_PRECO_PRODUTO D"
      u"                    WHERE D.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO)\n"
      u"   AND " KARVO_CHAVES_LIBERACAO u"\n"
      u" GROUP BY P.SEQUENCIAL_PRODUTO, P.CODIGO_PRODUTO, P.DESCRICAO,"
      u"          L.SEQUENCIAL_CONDICAO_PAGAMENTO, NVL(L.VENDA_LIBERADA, 0)\n"
      u" ORDER BY 3";

// NVL makes an unset option read as 0, which liberarAcordo treats as off.
constexpr char16_t kSqlParametros[] = uR"(SELECT NVL(LIBERAR_PRECO_ACORDO_QTDE_NEG, 0) LIBERAR_PRECO_ACORDO_QTDE_NEG
  FROM KARVO_VEN.PARAMETROS
 WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA)";

// DISTINCT is needed because the join yields one row per representative: a customer linked to
// three would be listed three times. The quoted aliases matter too, as the search is asked to
// order by "Fantasia".
constexpr char16_t kSqlClientes[] = uR"(SELECT DISTINCT E.CODIGO_ENTIDADE "Código", E.FANTASIA "Fantasia",
       E.NOME "Razão Social", E.CPF_CNPJ "CNPJ"
  FROM KARVO_FIN.CLIENTE_REPRESENTANTE CR
  JOIN KARVO_FIN.CLIENTE C ON C.CODIGO_CLIENTE = CR.CODIGO_CLIENTE
  JOIN KARVO_VEN.ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE
 WHERE CR.DATA_EXCLUSAO IS NULL AND CR.USUARIO_EXCLUSAO IS NULL)";

// Lists only representatives with a live link to the chosen customer; links with an exclusion date
// or user are left out.
constexpr char16_t kSqlAgentes[] = uR"(SELECT DISTINCT E.CODIGO_ENTIDADE "Código", E.FANTASIA "Fantasia",
       E.NOME "Razão Social", E.CPF_CNPJ "CNPJ"
  FROM KARVO_FIN.CLIENTE_REPRESENTANTE CR
  JOIN KARVO_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = CR.CODIGO_REPRESENTANTE
  JOIN KARVO_VEN.ENTIDADE E ON E.ID_ENTIDADE = R.ID_ENTIDADE
 WHERE CR.CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND CR.DATA_EXCLUSAO IS NULL AND CR.USUARIO_EXCLUSAO IS NULL)";

// NVL keeps the tables whose CANCELADO is NULL. Without it, NULL <> 1 is not true in SQL and those
// tables would vanish from the list.
constexpr char16_t kSqlTabelasAgente[] = uR"(SELECT T.NUMERO_TABELA "Número Tabela", T.DESCRICAO "Descrição"
  FROM KARVO_VEN.TABELA_PRECO_REPRESENTANTE TR
  JOIN KARVO_VEN.TABELA_PRECO T ON T.SEQUENCIAL_TABELA_PRECO = TR.SEQUENCIAL_TABELA_PRECO
 WHERE TR.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE
   AND T.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND NVL(T.CANCELADO, 0) <> 1)";

// Shared by the sheet's product search and the default products dialog. In the dialog it keeps a
// product that is already on the list from being offered again.
constexpr char16_t kSqlProdutosNaoPadrao[] = uR"(SELECT P.CODIGO_PRODUTO "Código", P.DESCRICAO "Descrição"
  FROM KARVO_VEN.PRODUTO P
 WHERE NOT EXISTS (SELECT 1 FROM KARVO_VEN.LIBERACAO_PRECO_PRODUTO D
                    WHERE D.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO))";

// NumEdit2Exit reads only the first row, so the descending order decides the result: with
// representatives 12 and 40, it proposes 40.
constexpr char16_t kSqlAgentesDoCliente[] = uR"(SELECT DISTINCT E.CODIGO_ENTIDADE
  FROM KARVO_FIN.CLIENTE_REPRESENTANTE CR
  JOIN KARVO_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = CR.CODIGO_REPRESENTANTE
  JOIN KARVO_VEN.ENTIDADE E ON E.ID_ENTIDADE = R.ID_ENTIDADE
 WHERE CR.CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND CR.DATA_EXCLUSAO IS NULL AND CR.USUARIO_EXCLUSAO IS NULL
 ORDER BY E.CODIGO_ENTIDADE DESC)";

// Returns the table's number rather than its key, because the result goes into NumEdit3 and
// NumEdit3Exit finds the key from there.
constexpr char16_t kSqlTabelasDoAgente[] = uR"(SELECT T.NUMERO_TABELA
  FROM KARVO_VEN.TABELA_PRECO T
  JOIN KARVO_VEN.TABELA_PRECO_REPRESENTANTE TR ON TR.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO
 WHERE T.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND TR.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE
   AND NVL(T.CANCELADO, 0) <> 1)";

// The number is looked up together with the company, so the same number can lead to different
// tables under different companies.
constexpr char16_t kSqlTabela[] = uR"(SELECT SEQUENCIAL_TABELA_PRECO, DESCRICAO, TIPO_PRECO,
       NVL(VARIACAO_UNIDADE_VENDIDA, 0) VARIACAO_UNIDADE_VENDIDA
  FROM KARVO_VEN.TABELA_PRECO
 WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND NUMERO_TABELA = :NUMERO_TABELA)";

// The proposed condition hangs on the customer's situation, not on the customer directly. It
// returns the code, which NumEdit4Exit then resolves and checks.
constexpr char16_t kSqlCondicaoDoCliente[] = uR"(SELECT CP.CODIGO_CONDICAO_PAGAMENTO
  FROM KARVO_FIN.CLIENTE C
  JOIN KARVO_FIN.CONDICAO_SITUACAO CS ON CS.SEQUENCIAL_SITUACAO_CLIENTE = C.SEQUENCIAL_SITUACAO_CLIENTE
  JOIN KARVO_VEN.CONDICAO_PAGAMENTO CP ON CP.SEQUENCIAL_CONDICAO_PAGAMENTO = CS.SEQUENCIAL_CONDICAO_PAGAMENTO
 WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE)";

// The fallback for NumEdit3Exit when the typed number matches no table: a table linked to the
// customer that is not cancelled.
constexpr char16_t kSqlTabelaDoCliente[] = uR"(SELECT T.SEQUENCIAL_TABELA_PRECO, T.NUMERO_TABELA, T.DESCRICAO
  FROM KARVO_FIN.CLIENTE_TABELA_PRECO CT
  JOIN KARVO_VEN.TABELA_PRECO T ON T.SEQUENCIAL_TABELA_PRECO = CT.SEQUENCIAL_TABELA_PRECO
 WHERE CT.CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND NVL(T.CANCELADO, 0) <> 1)";

const QColor kTurquesa(204, 236, 236);
const QColor kAmareloClaro(255, 255, 204);

// Callers treat an invalid, null or empty result as nothing picked. A missing search form raises
// an exception instead, so the two cases are not confused.
QVariant Pesquisa(const char16_t* sql, int resultado, int coluna, int operador, const QString& ordem,
    const ValoresPesquisa& valores = {})
{
    if (!F_PesquisaGlobal5)
        throw Exception(QStringLiteral("A pesquisa não está disponível."));
    return F_PesquisaGlobal5->Open(QString::fromUtf16(sql), resultado, coluna, operador, pgWordSearch, ordem, valores);
}

void Erro(const QString& texto)
{
    MessageDlg(texto, mtError, {mbOK});
}

// Returns the query already opened, so callers can test IsEmpty at once. The caller owns it, and
// it lives as long as the returned pointer. Each name in the list must be a parameter of the SQL
// text.
std::unique_ptr<TQuery> Consulta(const char16_t* sql, std::initializer_list<std::pair<const char*, QVariant>> valores)
{
    auto q = std::make_unique<TQuery>();
    q->SQL().SetText(QString::fromUtf16(sql));
    for (const auto& [nome, valor] : valores)
        q->ParamByName(QString::fromLatin1(nome)).SetValue(valor);
    q->Open();
    return q;
}

} // namespace

// The order of the three build steps matters: montaGrade works on the grid made by montaTela, and
// ligaPesquisas on its edits and buttons. The dataset hooks are set after that, since they touch
// those widgets.
TF_LiberacaoPrecoProduto::TF_LiberacaoPrecoProduto(QWidget* owner)
    : TF_Single_Form5(owner, QStringLiteral("F_LiberacaoPrecoProduto"))
{
    SetCaption(QStringLiteral("Planilha de Liberação"));
    QEmpresa.SQL().SetText(QString::fromUtf16(kSqlEmpresa));
    Q_Produtos.SQL().SetText(QString::fromUtf16(kSqlProdutos));
    Q_Produtos.SetCachedUpdates(true);
    // The grid is a buffer: rows are written by the block that saves each one, never by the dataset.
    Q_Produtos.UpdateObject = &UpdQ_Produtos;
    Q_Parametros.SQL().SetText(QString::fromUtf16(kSqlParametros));
    // Q_ProdutosBeforePost hands this query to the price band rule, so it has to be prepared
    // before the first row is posted.
    liberacao::PreparaPermissaoUsuario(Q_PermissaoUsuario);
    // Shared by the customer and representative fields. Each handler closes it, binds its own code
    // and reopens it, so a result is valid only until the other handler runs.
    Q_Entidade.SQL().SetText(QStringLiteral("SELECT ID_ENTIDADE, FANTASIA FROM KARVO_VEN.ENTIDADE"
                                            " WHERE CODIGO_ENTIDADE = :CODIGO_ENTIDADE"));
    montaTela();
    montaGrade();
    ligaPesquisas();
    // Binding the parameters in the open hook means every Open, wherever it is called, reads the
    // header as it stands at that moment.
    Q_Produtos.BeforeOpen = [this](TDataSet&) { Q_ProdutosBeforeOpen(); };
    Q_Produtos.AfterOpen = [this](TDataSet&) { Q_ProdutosAfterOpen(); };
    Q_Produtos.AfterScroll = [this](TDataSet&) { Q_ProdutosAfterScroll(); };
    Q_Produtos.AfterInsert = [this](TDataSet&) { Q_ProdutosAfterInsert(); };
    Q_Produtos.BeforePost = [this](TDataSet&) { Q_ProdutosBeforePost(); };
    OnShow = [this] { FormShow(); };
    // Lets the form see F3, Tab and Enter before the focused control; FormKeyDown depends on it
    // for its grid shortcuts.
    KeyPreview = true;
    OnKeyDown = [this](int& key, Qt::KeyboardModifiers) { FormKeyDown(key); };
    B_Sair->OnClick = [this] { B_SairClick(); };
    resize(1040, 600);
}

// The grid and the company box read from member objects, which C++ destroys before the base class
// would delete its child widgets. Deleting these two by hand keeps them from outliving their data.
TF_LiberacaoPrecoProduto::~TF_LiberacaoPrecoProduto()
{
    delete cxGrid3;
    delete dblEmpresa;
    // The hooks are cleared before Close, so closing cannot call a handler that uses the grid
    // deleted above.
    Q_Produtos.BeforeOpen = nullptr;
    Q_Produtos.AfterOpen = nullptr;
    Q_Produtos.AfterScroll = nullptr;
    Q_Produtos.AfterInsert = nullptr;
    Q_Produtos.BeforePost = nullptr;
    Q_Produtos.Close();
}

// Creates the widgets, lays them out and connects their events. All have a parent, which owns
// them. Handlers that need a key leave it to the v_ members, so the widgets hold only codes and
// captions.
void TF_LiberacaoPrecoProduto::montaTela()
{
    auto botao = [this](const char* nome, const char* dica) {
        auto* b = new TSpeedButton(this, QString::fromLatin1(nome));
        b->SetIcon(QStyle::SP_FileDialogContentsView);
        b->SetHint(QString::fromUtf8(dica));
        return b;
    };
    // For fields that hold codes: no decimals and no thousands separator, so 1234 is not shown as
    // an amount.
    auto numero = [this](const char* nome) {
        auto* n = new TNumEdit(this, QString::fromLatin1(nome));
        n->SetDecimals(0);
        n->SetShowSeparator(false);
        n->SetAlignment(TAlignment::Left);
        n->SetWidthChars(8);
        return n;
    };
    auto rotulo = [this](const char* nome) {
        auto* l = new TLabel(this, QString::fromLatin1(nome));
        l->setMinimumWidth(240);
        return l;
    };
    dblEmpresa = new TDBLookupComboBox(this, QStringLiteral("dblEmpresa"));
    dblEmpresa->KeyField = QStringLiteral("CODIGO_EMPRESA");
    dblEmpresa->ListField = QStringLiteral("RAZAO_SOCIAL");
    dblEmpresa->SetListSource(&DSEmpresa);
    dblEmpresa->setMinimumContentsLength(36);
    NumEdit2 = numero("NumEdit2");
    SpeedButton8 = botao("SpeedButton8", "Pesquisa Clientes");
    Label5 = rotulo("Label5");
    NumEdit1 = numero("NumEdit1");
    SpeedButton2 = botao("SpeedButton2", "Pesquisa Representantes");
    Label2 = rotulo("Label2");
    // Plain text, unlike the customer and representative fields: the table number is compared as a
    // trimmed string. NumEdit4 works the same way.
    NumEdit3 = new TEdit(this, QStringLiteral("NumEdit3"));
    NumEdit3->SetWidthChars(8);
    SpeedButton3 = botao("SpeedButton3", "Pesquisa Tabela de Preços");
    Label6 = rotulo("Label6");
    NumEdit4 = new TEdit(this, QStringLiteral("NumEdit4"));
    NumEdit4->SetWidthChars(8);
    SpeedButton4 = botao("SpeedButton4", "Pesquisa Condições de Pagamento");
    Label9 = rotulo("Label9");
    dtInicial = new TDateEdit(this, QStringLiteral("dtInicial"));
    dtFinal = new TDateEdit(this, QStringLiteral("dtFinal"));
    // The width is measured from a sample date in the current font, so the text still fits when
    // the font is larger.
    for (TDateEdit* d : {dtInicial, dtFinal})
        d->setMinimumWidth(d->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 40);
    auto* ate = new TLabel(this, QStringLiteral("lblAte"), QStringLiteral("até"));
    CheckBox1 = new TCheckBox(this, QStringLiteral("CheckBox1"), QStringLiteral("&Rede"));
    b_execute = new TButton(this, QStringLiteral("b_execute"), QStringLiteral("E&xecutar"));
    b_execute->SetIcon(QStyle::SP_BrowserReload);
    b_execute->SetHint(QStringLiteral("Atualiza a planilha (F9)"));
    PopupMenu1 = new TPopupMenu(this, QStringLiteral("PopupMenu1"));
    // F9 goes through the button's click, so the shortcut and the button cannot drift apart. The
    // grid menu's entries do the same.
    Execute1 = PopupMenu1->Add(QStringLiteral("Execute1"), QStringLiteral("Execute"), QKeySequence(Qt::Key_F9),
        [this] { b_execute->Click(); });
    PopupMenu = PopupMenu1;

    GroupBox1 = new TGroupBox(this, QStringLiteral("GroupBox1"), QStringLiteral(" Produtos "));
    cxGrid3 = new TGrid(GroupBox1, QStringLiteral("cxGrid3"));
    DTVProduto = cxGrid3->view();
    B_Adiciona = new TButton(GroupBox1, QStringLiteral("B_Adiciona"), QStringLiteral("&Incluir"));
    B_Adiciona->SetIcon(QStyle::SP_FileDialogNewFolder);
    B_Exclui = new TButton(GroupBox1, QStringLiteral("B_Exclui"), QStringLiteral("&Excluir"));
    B_Exclui->SetIcon(QStyle::SP_TrashIcon);
    // Stays disabled until Q_ProdutosAfterScroll finds a row that may be deleted.
    B_Exclui->SetEnabled(false);
    b_produtos = new TButton(GroupBox1, QStringLiteral("b_produtos"), QStringLiteral("&Produtos"));
    b_produtos->SetIcon(QStyle::SP_FileDialogListView);
    b_produtos->SetHint(QStringLiteral("Produtos Padrão"));
    PopupMenu2 = new TPopupMenu(cxGrid3, QStringLiteral("PopupMenu2"));
    Incluir1 = PopupMenu2->Add(QStringLiteral("Incluir1"), QStringLiteral("&Incluir"),
        QKeySequence(Qt::ControlModifier | Qt::Key_Insert), [this] { B_Adiciona->Click(); });
    Excluir1 = PopupMenu2->Add(QStringLiteral("Excluir1"), QStringLiteral("&Excluir"),
        QKeySequence(Qt::ControlModifier | Qt::Key_Delete), [this] { B_Exclui->Click(); });
    PopupMenu2->AddSeparator();
    ProdutosPadrao1 = PopupMenu2->Add(
        QStringLiteral("ProdutosPadrao1"), QStringLiteral("&Produtos Padrão"), {}, [this] { b_produtos->Click(); });
    cxGrid3->PopupMenu = PopupMenu2;
    GroupBox1->SetContent(Row{Grow{cxGrid3}, Column{B_Adiciona, B_Exclui, b_produtos, Stretch{}}});

    Panel1 = new TPanel(this, QStringLiteral("Panel1"));
    lblDica = new TLabel(Panel1, QStringLiteral("lblDica"));
    lblDica->setMinimumHeight(lblDica->fontMetrics().height() + 4);
    Panel1->SetContent(Row{lblDica, Stretch{}});
    Panel1->SetBorder(true);

    SetClient(Column{
        Row{Fields{
                {QStringLiteral("Em&presa"), dblEmpresa},
                {QStringLiteral("&Cliente"), Row{NumEdit2, SpeedButton8, Label5}},
                {QStringLiteral("Repre&sentante"), Row{NumEdit1, SpeedButton2, Label2}},
                {QStringLiteral("&Tabela Preço"), Row{NumEdit3, SpeedButton3, Label6}},
                {QStringLiteral("C&ondição"), Row{NumEdit4, SpeedButton4, Label9}},
                {QStringLiteral("&Data"), Row{dtInicial, ate, dtFinal, Spacing{16}, CheckBox1, Stretch{}}},
            },
            Stretch{}, Column{Stretch{}, b_execute}},
        Grow{GroupBox1},
        Panel1,
    });

    NumEdit2->OnExit = [this] { NumEdit2Exit(); };
    NumEdit1->OnExit = [this] { NumEdit1Exit(); };
    NumEdit3->OnExit = [this] { NumEdit3Exit(); };
    NumEdit4->OnExit = [this] { NumEdit4Exit(); };
    // Leaving the last field of the window reloads the grid for the chosen days.
    dtFinal->OnExit = [this] { b_execute->Click(); };
    dblEmpresa->OnChange = [this] { b_execute->Click(); };
    b_execute->OnClick = [this] { b_executeClick(); };
    CheckBox1->OnClick = [this] { CheckBox1Click(); };
    b_produtos->OnClick = [this] { b_produtosClick(); };
    B_Adiciona->OnClick = [this] { B_AdicionaClick(); };
    B_Exclui->OnClick = [this] { B_ExcluiClick(); };
    // A row being typed is saved under the keys it was typed for, before any of them changes.
    for (TControl* c : std::initializer_list<TControl*>{
             dblEmpresa, NumEdit2, NumEdit1, NumEdit3, NumEdit4, dtInicial, dtFinal, CheckBox1, b_execute})
        c->OnEnter = [this] { GravaPendente(); };
}

// Sets up the columns, their editors and the checks that run as a cell is left. The data source is
// attached last, once every column exists.
void TF_LiberacaoPrecoProduto::montaGrade()
{
    TGridView* v = DTVProduto;
    v->editable = true;
    v->showNewItemRow = true;
    v->enterMovesToNextCell = true;
    v->columnFilters = false;
    // Derives both the column's name and its field from one word: "comissao" gives column
    // DTVProdutoCOMISSAO on field COMISSAO.
    auto coluna = [v](const char* campo, const QString& titulo, int largura) {
        return v->addColumn(QStringLiteral("DTVProduto") + QString::fromLatin1(campo).toUpper(),
            QString::fromLatin1(campo).toUpper(), titulo, largura);
    };
    DTVProdutoCODIGO_PRODUTO = coluna("codigo_produto", QStringLiteral("Código"), 70);
    // The code's search button sits in a narrow column of its own beside it.
    TGridColumn* pesquisa = v->addColumn(QStringLiteral("DTVProdutoPESQUISA"), {}, {}, 24);
    pesquisa->editor = GridEditor::Button;
    pesquisa->buttonCaption = QStringLiteral("...");
    pesquisa->minWidth = 24;
    DTVProdutoDESCRICAO = coluna("descricao", QStringLiteral("Descrição"), 220);
    // Read-only because the product lookup fills it; the same holds for the table price below.
    DTVProdutoDESCRICAO->setReadOnly(true);
    DTVProdutoPESO_MINIMO_LIBERACAO = coluna("peso_minimo_liberacao", QStringLiteral("Peso Mínimo"), 90);
    DTVProdutoPESO_MINIMO_LIBERACAO->decimals = 3;
    DTVProdutoPRECO_ANTERIOR = coluna("preco_anterior", QStringLiteral("Preço Tabela"), 90);
    DTVProdutoPRECO_ANTERIOR->setReadOnly(true);
    DTVProdutoPRECO_LIBERADO = coluna("preco_liberado", QStringLiteral("Preço Liberado"), 100);
    DTVProdutoVENDA_LIBERADA = coluna("venda_liberada", QStringLiteral("Forçar Venda Liberada"), 150);
    DTVProdutoVENDA_LIBERADA->editor = GridEditor::Check;
    DTVProdutoVENDA_LIBERADA->checkedValue = QStringLiteral("1");
    DTVProdutoVENDA_LIBERADA->uncheckedValue = QStringLiteral("0");
    DTVProdutoALTERA_COMISSAO = coluna("altera_comissao", QString(), 30);
    DTVProdutoALTERA_COMISSAO->editor = GridEditor::Check;
    DTVProdutoALTERA_COMISSAO->checkedValue = QStringLiteral("1");
    DTVProdutoALTERA_COMISSAO->uncheckedValue = QStringLiteral("0");
    DTVProdutoCOMISSAO = coluna("comissao", QStringLiteral("Comissão"), 80);
    tituloPeso_ = DTVProdutoPESO_MINIMO_LIBERACAO->caption();
    // Counts the rows' product codes but shows the total under the description, for example "12
    // produtos".
    v->addFooter({.kind = GridSummary::Count,
        .field = QStringLiteral("CODIGO_PRODUTO"),
        .column = DTVProdutoDESCRICAO,
        .format = [](const QVariant& n) { return QStringLiteral("%1 produtos").arg(n.toInt()); }});
    // Tints the columns that the user fills in. Selected cells are skipped so that the selection
    // colour stays visible.
    v->onCustomDrawCell = [this](TGridDrawCell& c) {
        if (c.selected)
            return;
        if (c.column == DTVProdutoPESO_MINIMO_LIBERACAO || c.column == DTVProdutoPRECO_LIBERADO
            || c.column == DTVProdutoVENDA_LIBERADA)
            c.brush = kTurquesa;
        else if (c.column == DTVProdutoALTERA_COMISSAO || c.column == DTVProdutoCOMISSAO)
            c.brush = kAmareloClaro;
    };
    // Also kept in pesquisaProduto_, so that F3 does the same as the button. The row number is
    // ignored: the pick goes into the dataset's current row.
    auto pesquisaProduto = [this](int) {
        const QVariant codigo = Pesquisa(kSqlProdutosNaoPadrao, 1, 2, 1, QStringLiteral("Descrição"));
        // A search closed without a choice must leave the row as it is, so this comes before the
        // dataset enters edit state.
        if (!codigo.isValid() || codigo.isNull() || codigo.toString().isEmpty())
            return;
        // Fields can be written only in edit or insert state. A row that is already being inserted
        // or edited keeps its state.
        if (Q_Produtos.State() == TDataSetState::dsBrowse)
            Q_Produtos.Edit();
        campo("CODIGO_PRODUTO").SetValue(codigo);
        BuscaProdutoPlanilha();
    };
    pesquisa->onButtonClick = pesquisaProduto;
    pesquisaProduto_ = pesquisaProduto;
    // Runs when a typed code is about to be accepted. A found product fills the rest of the row;
    // an unknown one is refused through recusado.
    DTVProdutoCODIGO_PRODUTO->onValidate = [this](QVariant& valor, QString& erro, bool& recusado) {
        if (Q_Produtos.State() == TDataSetState::dsBrowse)
            Q_Produtos.Edit();
        // The lookup takes the code from the field, not from an argument, so the field is set
        // first.
        campo("CODIGO_PRODUTO").SetValue(valor);
        try {
            // Only the silent abort of a missing product is caught here. Other errors, such as a
            // failed query, go on to the caller.
            BuscaProdutoPlanilha();
        } catch (const EAbort&) {
            // What was typed stays in the open editor for the user to correct.
            recusado = true;
            erro = QStringLiteral("Produto não encontrado!");
        }
    };
    // When the table varies by quantity, this column holds the expected quantity and the table
    // price depends on it. Typing 500 looks up the price for 500 and puts it in the row.
    DTVProdutoPESO_MINIMO_LIBERACAO->onValidate = [this](QVariant& valor, QString&, bool&) {
        const auto s = Q_Produtos.State();
        if (v_variacao_unidade_vendida != 1 || (s != TDataSetState::dsEdit && s != TDataSetState::dsInsert))
            return;
        // Text that is not a number counts as quantity 0.
        const double quantidade = TryStrToFloat(valor.toString()).value_or(0);
        // If no price is found, the row keeps its table price.
        if (auto preco = liberacao::BuscaPrecoDeTabela(v_sequencial_tabela_preco, campo("SEQUENCIAL_PRODUTO").AsFloat(),
                v_sequencial_condicao_pagamento, quantidade)) {
            campo("PRECO_ANTERIOR").SetAsMoney(preco->preco);
            campo("PESO_MINIMO_LIBERACAO").SetAsFloat(quantidade);
        }
    };
    // The hint belongs to a single column; on any other column the text is cleared, so it never
    // describes the wrong one.
    auto dica = [this] {
        lblDica->SetCaption(DTVProduto->focusedColumn() == DTVProdutoVENDA_LIBERADA
                ? QStringLiteral("* Forçar Venda Liberada: A Venda para o produto ficará liberada independentemente de "
                                 "estar bloqueada na tabela de preço")
                : QString());
    };
    v->onFocusedRecordChanged = [dica](int, int) { dica(); };
    v->onEditValueChanged = [dica](int, TGridColumn*) { dica(); };
    v->onDblClick = [this](int) { SpeedButton8->Click(); };
    // The view takes over the source object, but that object still reads Q_Produtos. This is why
    // the destructor deletes the grid before closing the dataset.
    v->setSource(std::make_unique<DataSetSource>(Q_Produtos));
}

// Ties each code field to its search button and its exit handler. The search functions read the
// keys when they run, not when they are bound here, so a list follows the customer and company
// chosen at that time.
void TF_LiberacaoPrecoProduto::ligaPesquisas()
{
    BindCodeField({.edit = NumEdit2,
        .button = SpeedButton8,
        .search = [] { return Pesquisa(kSqlClientes, 1, 2, 3, QStringLiteral("Fantasia")); },
        .exit = [this] { NumEdit2Exit(); }});
    BindCodeField({.edit = NumEdit1,
        .button = SpeedButton2,
        .search =
            [this] {
                // Limits the list to the chosen customer's representatives; the key is 0 while no
                // customer has been resolved.
                return Pesquisa(kSqlAgentes, 1, 2, 3, QStringLiteral("Fantasia"),
                    {{QStringLiteral("CODIGO_CLIENTE"), v_codigo_cliente}});
            },
        .exit = [this] { NumEdit1Exit(); }});
    BindCodeField({.edit = NumEdit3,
        .button = SpeedButton3,
        .search =
            [this] {
                // Depends on both the representative and the company box, so those two are chosen
                // before the table.
                return Pesquisa(kSqlTabelasAgente, 1, 1, 3, QStringLiteral("Número Tabela"),
                    {{QStringLiteral("CODIGO_REPRESENTANTE"), v_codigo_representante},
                        {QStringLiteral("CODIGO_EMPRESA"), EmpresaDaCaixa()}});
            },
        .exit = [this] { NumEdit3Exit(); }});
    BindCodeField({.edit = NumEdit4,
        .button = SpeedButton4,
        .search =
            [this] {
                // Repeats the check made in Pesquisa, which cannot be used here: it takes a fixed
                // SQL literal, while this text is built by a function.
                if (!F_PesquisaGlobal5)
                    throw Exception(QStringLiteral("A pesquisa não está disponível."));
                return F_PesquisaGlobal5->Open(liberacao::SqlCondicoesPermitidas(), 2, 1, 3, pgWordSearch,
                    QStringLiteral("Descrição"),
                    {{QStringLiteral("CODIGO_CLIENTE"), v_codigo_cliente},
                        {QStringLiteral("SEQUENCIAL_TABELA_PRECO"), v_sequencial_tabela_preco}});
            },
        .exit = [this] { NumEdit4Exit(); }});
}

// The company chosen on the sheet, which may differ from v_codigo_empresa, the one the form opened
// with. It is 0 for "<Todas>"; reading works with 0, but saving and deleting refuse it.
double TF_LiberacaoPrecoProduto::EmpresaDaCaixa() const
{
    return dblEmpresa->KeyValue().toDouble();
}

// The payment condition is left out because a release may have none. The company is not covered
// either, so callers that need one test EmpresaDaCaixa as well.
bool TF_LiberacaoPrecoProduto::chavesEscolhidas() const
{
    return v_codigo_representante != 0 && v_codigo_cliente != 0 && v_sequencial_tabela_preco != 0;
}

// False until the parameters have been read, which first happens when Q_Produtos opens.
bool TF_LiberacaoPrecoProduto::liberarAcordo() const
{
    return Q_Parametros.Active()
        && Q_Parametros.FieldByName(QStringLiteral("LIBERAR_PRECO_ACORDO_QTDE_NEG")).AsInteger() == 1;
}

// Posting runs the checks in Q_ProdutosBeforePost. If they refuse the row, the abort passes
// through the caller too, so a handler that calls this first stops before it changes a key. A
// closed dataset, or one that is only browsing, is left alone.
void TF_LiberacaoPrecoProduto::GravaPendente()
{
    const auto s = Q_Produtos.Active() ? Q_Produtos.State() : TDataSetState::dsInactive;
    if (s == TDataSetState::dsEdit || s == TDataSetState::dsInsert)
        Q_Produtos.Post();
}

void TF_LiberacaoPrecoProduto::FormShow()
{
    TF_Single_Form5::FormShow();
    v_codigo_empresa = EmpresaAtual().toDouble();
    // The day comes from the server, so a wrong workstation clock does not shift the window. The
    // time is cut off because the window is compared by whole days.
    const TDateTime hoje = DateOf(DataHoraServidor());
    // Both days are set before Q_Produtos opens, since its open hook reads them as parameters.
    dtInicial->SetDate(hoje.ToQDate());
    dtFinal->SetDate(hoje.ToQDate());
    QEmpresa.Close();
    QEmpresa.Open();
    // The list is refreshed before the key is set, so that the key can be matched to an entry.
    dblEmpresa->Refresh();
    dblEmpresa->SetKeyValue(v_codigo_empresa);
    Q_Produtos.Close();
    Q_Produtos.Open();
    if (dblEmpresa->CanFocus())
        dblEmpresa->SetFocus();
    lblDica->SetCaption(QString());
}

// Resolves the customer, then fills in the representative and the price table that follow from it.
// Each step uses the key set by the one before, so the order cannot be changed.
void TF_LiberacaoPrecoProduto::NumEdit2Exit()
{
    GravaPendente();
    // Cleared before the lookup, so that leaving early by any path does not keep the previous
    // customer's key.
    v_codigo_cliente = 0;
    const double codigo = NumEdit2->Value();
    Q_Entidade.Close();
    Q_Entidade.ParamByName(QStringLiteral("CODIGO_ENTIDADE")).SetAsFloat(codigo);
    Q_Entidade.Open();
    const double id = Q_Entidade.FieldByName(QStringLiteral("ID_ENTIDADE")).AsFloat();
    if (!Q_Entidade.IsEmpty()) {
        // The typed code names an entity, which need not be a customer. In that case the key stays
        // 0, the search for representatives below finds none, and the handler ends with that
        // message.
        const QVariant cliente = BuscaCampo(QStringLiteral("KARVO_FIN.CLIENTE"), QStringLiteral("CODIGO_CLIENTE"),
            QStringLiteral("ID_ENTIDADE"), {}, id);
        if (cliente.isValid() && !cliente.isNull())
            v_codigo_cliente = cliente.toDouble();
    }
    Label5->SetCaption(Q_Entidade.FieldByName(QStringLiteral("FANTASIA")).AsString());
    // An inactive customer was already given a key above, so it has to be cleared again before the
    // abort.
    if (codigo != 0 && !Q_Entidade.IsEmpty() && EntidadeAtiva(id) == 0) {
        Erro(QStringLiteral(
            "Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "));
        v_codigo_cliente = 0;
        Abort();
    }
    auto agentes = Consulta(kSqlAgentesDoCliente, {{"CODIGO_CLIENTE", v_codigo_cliente}});
    if (agentes->IsEmpty()) {
        Erro(QStringLiteral("Atenção! O cliente informado não está parametrizado em nenhum Representante. Por favor, "
                            "verifique!"));
        Abort();
    }
    NumEdit1->SetValue(agentes->Fields(0).AsFloat());
    // Called by hand because the value was set from code. It sets v_codigo_representante, which
    // the next query binds.
    NumEdit1Exit();
    auto tabelas = Consulta(
        kSqlTabelasDoAgente, {{"CODIGO_EMPRESA", EmpresaDaCaixa()}, {"CODIGO_REPRESENTANTE", v_codigo_representante}});
    // With no table for this representative the number is blanked; NumEdit3Exit then finds nothing
    // under it and tries the customer's own table.
    NumEdit3->SetText(tabelas->IsEmpty() ? QString() : tabelas->Fields(0).AsString());
    NumEdit3Exit();
}

// Resolves the representative in the same two steps as the customer: code to entity, entity to
// representative. A code that matches nothing gives no message but leaves the key at 0, and
// chavesEscolhidas then keeps the grid closed to typing.
void TF_LiberacaoPrecoProduto::NumEdit1Exit()
{
    GravaPendente();
    v_codigo_representante = 0;
    Q_Entidade.Close();
    Q_Entidade.ParamByName(QStringLiteral("CODIGO_ENTIDADE")).SetAsFloat(NumEdit1->Value());
    Q_Entidade.Open();
    const double id = Q_Entidade.FieldByName(QStringLiteral("ID_ENTIDADE")).AsFloat();
    if (!Q_Entidade.IsEmpty()) {
        const QVariant agente = BuscaCampo(QStringLiteral("KARVO_FIN.REPRESENTANTE"),
            QStringLiteral("CODIGO_REPRESENTANTE"), QStringLiteral("ID_ENTIDADE"), {}, id);
        if (agente.isValid() && !agente.isNull()) {
            v_codigo_representante = agente.toDouble();
            // Tested only once the entity is known to be a representative. The key is cleared
            // again before the abort, so an inactive one cannot be saved under.
            if (id != 0 && EntidadeAtiva(id) == 0) {
                Erro(QStringLiteral(
                    "Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "));
                v_codigo_representante = 0;
                Abort();
            }
        }
    }
    Label2->SetCaption(Q_Entidade.FieldByName(QStringLiteral("FANTASIA")).AsString());
}

// Resolves the price table and decides from its price type whether a payment condition applies. It
// uses the company box and the customer key, so both must be set before it runs.
void TF_LiberacaoPrecoProduto::NumEdit3Exit()
{
    GravaPendente();
    v_sequencial_tabela_preco = 0;
    auto tabela
        = Consulta(kSqlTabela, {{"CODIGO_EMPRESA", EmpresaDaCaixa()}, {"NUMERO_TABELA", NumEdit3->Text().trimmed()}});
    if (!tabela->IsEmpty()) {
        v_sequencial_tabela_preco = tabela->FieldByName(QStringLiteral("SEQUENCIAL_TABELA_PRECO")).AsFloat();
        Label6->SetCaption(tabela->FieldByName(QStringLiteral("DESCRICAO")).AsString());
        // Kept for the grid: it decides whether the weight column holds a quantity and whether
        // typing there looks up a price.
        v_variacao_unidade_vendida = tabela->FieldByName(QStringLiteral("VARIACAO_UNIDADE_VENDIDA")).AsFloat();
        // Any price type but "UN" takes a payment condition, so the field is opened and the
        // customer's usual one proposed.
        if (tabela->FieldByName(QStringLiteral("TIPO_PRECO")).AsString() != QLatin1String("UN")) {
            NumEdit4->SetEnabled(true);
            SpeedButton4->SetEnabled(true);
            auto condicao = Consulta(kSqlCondicaoDoCliente, {{"CODIGO_CLIENTE", v_codigo_cliente}});
            NumEdit4->SetText(condicao->IsEmpty() ? QString() : condicao->Fields(0).AsString());
            // Checks the proposed condition as if it had been typed and, if it is accepted,
            // reloads the grid.
            NumEdit4Exit();
        } else {
            NumEdit4->SetText(QString());
            Label9->SetCaption(QString());
            // Tables of type "UN" have no condition. The key is cleared along with the text, or
            // releases would still be sought under the old one.
            v_sequencial_condicao_pagamento = 0;
            NumEdit4->SetEnabled(false);
            SpeedButton4->SetEnabled(false);
        }
    }
    // Reached when the number is blank or unknown for this company. The customer's own table then
    // replaces what was typed.
    if (v_sequencial_tabela_preco == 0) {
        auto doCliente = Consulta(kSqlTabelaDoCliente, {{"CODIGO_CLIENTE", v_codigo_cliente}});
        if (!doCliente->IsEmpty()) {
            v_sequencial_tabela_preco = doCliente->FieldByName(QStringLiteral("SEQUENCIAL_TABELA_PRECO")).AsFloat();
            NumEdit3->SetText(doCliente->FieldByName(QStringLiteral("NUMERO_TABELA")).AsString());
            Label6->SetCaption(doCliente->FieldByName(QStringLiteral("DESCRICAO")).AsString());
        }
    }
}

// Resolves the condition code and accepts it only if it is allowed for the customer and the table,
// so those two keys must be set first. The key stays 0 unless it passes.
void TF_LiberacaoPrecoProduto::NumEdit4Exit()
{
    GravaPendente();
    v_sequencial_condicao_pagamento = 0;
    const QString codigo = NumEdit4->Text().trimmed();
    // A blank code is a valid choice meaning no condition, so it ends without a message.
    if (codigo.isEmpty())
        return;
    const QVariant sequencial = BuscaCampo(QStringLiteral("KARVO_VEN.CONDICAO_PAGAMENTO"),
        QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"), QStringLiteral("CODIGO_CONDICAO_PAGAMENTO"), {}, codigo);
    if (!sequencial.isValid() || sequencial.isNull()) {
        MessageBox(QStringLiteral("Condição não informada ou não cadastrada!"), QStringLiteral("Atenção"),
            MB_OK | MB_ICONWARNING);
        if (NumEdit4->CanFocus())
            NumEdit4->SetFocus();
        return;
    }
    v_sequencial_condicao_pagamento = sequencial.toDouble();
    if (liberacao::CondicaoPermitida(v_codigo_cliente, v_sequencial_tabela_preco, v_sequencial_condicao_pagamento)) {
        Label9->SetCaption(BuscaCampo(QStringLiteral("KARVO_VEN.CONDICAO_PAGAMENTO"), QStringLiteral("DESCRICAO"),
            QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"), {}, v_sequencial_condicao_pagamento)
                               .toString());
        // The condition is part of what selects a release, so an accepted one reloads the grid.
        b_execute->Click();
        return;
    }
    MessageDlg(liberacao::kCondicaoNaoPermitida, mtWarning, {mbOK});
    // The key was set for the check above and must not survive a refusal. The focus goes back so
    // that another code can be typed.
    v_sequencial_condicao_pagamento = 0;
    Label9->SetCaption(QString());
    if (NumEdit4->CanFocus())
        NumEdit4->SetFocus();
}

void TF_LiberacaoPrecoProduto::b_executeClick()
{
    // Must come before Close, which would lose a row still being typed. If that row is refused,
    // the abort also skips the reload.
    GravaPendente();
    Q_Produtos.Close();
    Q_Produtos.Open();
}

// The weight can be typed when the company's option allows it and the box is unchecked, or
// whenever the table varies by quantity. With the box checked and variation 1 it is still open.
void TF_LiberacaoPrecoProduto::pesoEditavel()
{
    if (!Q_Produtos.Active())
        return;
    campo("PESO_MINIMO_LIBERACAO").ReadOnly
        = !((!CheckBox1->Checked() && liberarAcordo()) || v_variacao_unidade_vendida != 0);
    // The field and the column each have their own flag, so both are set to the same value.
    DTVProdutoPESO_MINIMO_LIBERACAO->setReadOnly(campo("PESO_MINIMO_LIBERACAO").ReadOnly);
}

// The save block stores no weight while the box is checked, so the column is closed to match.
void TF_LiberacaoPrecoProduto::CheckBox1Click()
{
    const bool somenteLeitura = CheckBox1->Checked() || !liberarAcordo();
    DTVProdutoPESO_MINIMO_LIBERACAO->setReadOnly(somenteLeitura);
    if (Q_Produtos.Active())
        campo("PESO_MINIMO_LIBERACAO").ReadOnly = somenteLeitura;
}

void TF_LiberacaoPrecoProduto::b_produtosClick()
{
    {
        // The inner block destroys the dialog, and with it its open query, before the sheet
        // reloads with the changed list.
        TF_LiberacaoPrecoProdutoPadrao padrao(this);
        padrao.ShowModal();
    }
    Q_Produtos.Close();
    Q_Produtos.Open();
}

// If the pending row is refused, the abort stops here and the sheet stays open with the row still
// in it.
void TF_LiberacaoPrecoProduto::B_SairClick()
{
    GravaPendente();
    TF_Single_Form5::B_SairClick();
}

void TF_LiberacaoPrecoProduto::B_AdicionaClick()
{
    GravaPendente();
    Q_Produtos.Append();
    cxGrid3->setFocus();
    // A row starts with its code, since the lookup fills the description and the table price from
    // it.
    DTVProduto->setFocusedColumn(DTVProdutoCODIGO_PRODUTO);
}

// The one place where the sheet's query gets its parameters. The names are shared by all three
// parts of the SQL, so one binding serves them all.
void TF_LiberacaoPrecoProduto::Q_ProdutosBeforeOpen()
{
    auto p = [this](const char* nome) -> TParam& { return Q_Produtos.ParamByName(QString::fromLatin1(nome)); };
    p("empresa").SetAsFloat(EmpresaDaCaixa());
    p("representante").SetAsFloat(v_codigo_representante);
    p("cliente").SetAsFloat(v_codigo_cliente);
    p("tabela_preco").SetAsFloat(v_sequencial_tabela_preco);
    p("condicao_pagamento").SetAsFloat(v_sequencial_condicao_pagamento);
    p("data_vencimento").SetAsDate(TDateTime::From(dtInicial->Date()));
    p("data_vencimento_final").SetAsDate(TDateTime::From(dtFinal->Date()));
    // Read again on each open, because the company may have changed. It has to be done before the
    // open finishes, as Q_ProdutosAfterOpen asks liberarAcordo.
    Q_Parametros.Close();
    Q_Parametros.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(EmpresaDaCaixa());
    Q_Parametros.Open();
}

void TF_LiberacaoPrecoProduto::Q_ProdutosAfterOpen()
{
    // Rows are only typed under a company and the three keys.
    const bool chaves = chavesEscolhidas() && EmpresaDaCaixa() != 0;
    B_Adiciona->SetEnabled(chaves);
    Incluir1->SetEnabled(chaves);
    cxGrid3->SetEnabled(chaves);
    // Called directly so that the delete button fits the first row, or an empty grid, right after
    // loading.
    Q_ProdutosAfterScroll();
    for (const char* c : {"PRECO_ANTERIOR", "PRECO_LIBERADO", "COMISSAO"})
        campo(c).DisplayFormat = QStringLiteral(",0.00");
    campo("PESO_MINIMO_LIBERACAO").DisplayFormat = QStringLiteral(",0.000");
    pesoEditavel();
    // With variation 1 the column holds a quantity, so its title changes and the three decimals
    // are dropped.
    if (v_variacao_unidade_vendida == 1) {
        DTVProdutoPESO_MINIMO_LIBERACAO->setCaption(QStringLiteral("Qtde Prevista"));
        campo("PESO_MINIMO_LIBERACAO").DisplayFormat = QStringLiteral(",0");
    } else if (!CheckBox1->Checked() && liberarAcordo()) {
        DTVProdutoPESO_MINIMO_LIBERACAO->setCaption(QStringLiteral("Peso Mínimo"));
    }
}

// Only rows with PADRAO 0 can be deleted. A default product would come back on the next load
// through the query's second part. The dataset tests stand before the field is read, so a closed
// or empty grid never gets that far.
void TF_LiberacaoPrecoProduto::Q_ProdutosAfterScroll()
{
    const bool pode = chavesEscolhidas() && EmpresaDaCaixa() != 0 && Q_Produtos.Active() && !Q_Produtos.IsEmpty()
        && campo("PADRAO").AsInteger() == 0;
    B_Exclui->SetEnabled(pode);
    Excluir1->SetEnabled(pode);
}

// Marks a typed row as not being a default product and gives the two check boxes a definite 0
// instead of NULL.
void TF_LiberacaoPrecoProduto::Q_ProdutosAfterInsert()
{
    for (const char* c : {"PADRAO", "ALTERA_COMISSAO", "VENDA_LIBERADA"})
        campo(c).SetAsInteger(0);
}

// Handles two cases inside the grid: F3 on the code column opens the product search, and Tab or
// Enter on the last column of a new row saves it and starts the next. Other keys pass on
// unchanged.
void TF_LiberacaoPrecoProduto::FormKeyDown(int& key)
{
    if (key == Qt::Key_F3 && DTVProduto->focusedColumn() == DTVProdutoCODIGO_PRODUTO
        && (cxGrid3->hasFocus() || cxGrid3->editing())) {
        key = 0;
        // The half-typed code is thrown away before the search, so it cannot be checked or
        // overwrite the product that is picked.
        if (cxGrid3->editing())
            cxGrid3->cancelEditor();
        pesquisaProduto_(DTVProduto->focusedRow());
        return;
    }
    if (key != Qt::Key_Tab && key != Qt::Key_Return && key != Qt::Key_Enter)
        return;
    if (!cxGrid3->hasFocus() && !(cxGrid3->editing()))
        return;
    // Only a row being inserted continues with a new one. In a row that is being edited the key
    // keeps its usual effect.
    if (DTVProduto->focusedColumn() != DTVProdutoCOMISSAO || Q_Produtos.State() != TDataSetState::dsInsert)
        return;
    key = 0;
    // Moves the typed commission from the cell editor into the row. If the editor refuses it, the
    // row is not posted.
    if (cxGrid3->editing() && !cxGrid3->postEditor())
        return;
    // Post runs every check and writes the release. When it aborts, Append is skipped and the user
    // stays on the refused row.
    Q_Produtos.Post();
    Q_Produtos.Append();
    DTVProduto->setFocusedColumn(DTVProdutoCODIGO_PRODUTO);
}

// --- default products ---------------------------------------------------------------------------------------------

TF_LiberacaoPrecoProdutoPadrao::TF_LiberacaoPrecoProdutoPadrao(QWidget* owner)
    : TF_Single_Form5(owner, QStringLiteral("F_LiberacaoPrecoProdutoPadrao"))
{
    SetCaption(QStringLiteral("Produtos Padrão"));
    // Column 4 is the number taken from the product code, so the list is in the same order as the
    // sheet.
    Q_ProdutosPadrao.SQL().SetText(
        QStringLiteral("SELECT P.SEQUENCIAL_PRODUTO, P.CODIGO_PRODUTO, P.DESCRICAO,"
                       "       TO_NUMBER(SUBSTR(KARVO.SO_NUMERO(TO_CHAR(P.CODIGO_PRODUTO)), 1, 50)) ORDEM"
                       "  FROM KARVO_VEN.PRODUTO P"
                       " WHERE EXISTS (SELECT 1 FROM KARVO_VEN.LIBERACAO_PRECO_PRODUTO D WHERE D.SEQUENCIAL_PRODUTO = "
                       "P.SEQUENCIAL_PRODUTO)"
                       " ORDER BY 4"));
    DBGrid1 = new TDBGrid(this, QStringLiteral("DBGrid1"));
    DBGrid1->setReadOnly(true);
    DBGrid1->view()->addColumn(
        QStringLiteral("DBGrid1CODIGO_PRODUTO"), QStringLiteral("CODIGO_PRODUTO"), QStringLiteral("Produto"), 70);
    DBGrid1->view()->addColumn(
        QStringLiteral("DBGrid1DESCRICAO"), QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), 300);
    DBGrid1->view()->setSource(std::make_unique<DataSetSource>(Q_ProdutosPadrao));
    B_Adiciona = new TButton(this, QStringLiteral("B_Adiciona"), QStringLiteral("&Adicionar"));
    B_Adiciona->SetIcon(QStyle::SP_FileDialogNewFolder);
    B_Exclui = new TButton(this, QStringLiteral("B_Exclui"), QStringLiteral("&Excluir"));
    B_Exclui->SetIcon(QStyle::SP_TrashIcon);
    SetClient(Row{Grow{DBGrid1}, Column{B_Adiciona, B_Exclui, Stretch{}}});
    B_Adiciona->OnClick = [this] { B_AdicionaClick(); };
    B_Exclui->OnClick = [this] { B_ExcluiClick(); };
    OnShow = [this] { FormShow(); };
    resize(520, 420);
}

// Deletes the grid first for the same reason as in the sheet: it reads from a member that is
// destroyed before the child widgets.
TF_LiberacaoPrecoProdutoPadrao::~TF_LiberacaoPrecoProdutoPadrao()
{
    delete DBGrid1;
    Q_ProdutosPadrao.Close();
}

void TF_LiberacaoPrecoProdutoPadrao::FormShow()
{
    TF_Single_Form5::FormShow();
    Q_ProdutosPadrao.Close();
    Q_ProdutosPadrao.Open();
}

// Adds the picked product to the default list. The sheet shows it from its next load, even without
// a release.
void TF_LiberacaoPrecoProdutoPadrao::B_AdicionaClick()
{
    const QVariant codigo = Pesquisa(kSqlProdutosNaoPadrao, 1, 2, 1, QStringLiteral("Descrição"));
    if (!codigo.isValid() || codigo.isNull() || codigo.toString().isEmpty())
        return;
    TQuery insere;
    // INSERT with SELECT turns the picked code into the product's key in one statement. A code
    // that matches no product inserts no row and raises no error.
    insere.SQL().SetText(QStringLiteral(
        "INSERT INTO KARVO_VEN.LIBERACAO_PRECO_PRODUTO (ID_LIBERACAO_PRECO_PRODUTO, SEQUENCIAL_PRODUTO)"
        " SELECT :ID, SEQUENCIAL_PRODUTO FROM KARVO_VEN.PRODUTO WHERE CODIGO_PRODUTO = :CODIGO_PRODUTO"));
    insere.ParamByName(QStringLiteral("ID"))
        .SetAsFloat(ProximoSequencial(QStringLiteral("KARVO_VEN.SQ_LIBERACAO_PRECO_PRODUTO")));
    insere.ParamByName(QStringLiteral("CODIGO_PRODUTO")).SetAsString(codigo.toString());
    insere.ExecSQL();
    Q_ProdutosPadrao.Close();
    Q_ProdutosPadrao.Open();
}

// Takes the product off the default list and leaves its releases alone. If it has one for the
// sheet's keys, the sheet still lists it, now with PADRAO 0 and open to deletion.
void TF_LiberacaoPrecoProdutoPadrao::B_ExcluiClick()
{
    // The empty test comes first, so that no question is asked when there is nothing to delete.
    if (Q_ProdutosPadrao.IsEmpty()
        || MessageDlg(QStringLiteral("Deseja excluir registro?"), mtConfirmation, {mbYes, mbNo}) != mrYes)
        return;
    TQuery exclui;
    exclui.SQL().SetText(
        QStringLiteral("DELETE FROM KARVO_VEN.LIBERACAO_PRECO_PRODUTO WHERE SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO"));
    exclui.ParamByName(QStringLiteral("SEQUENCIAL_PRODUTO"))
        .SetAsFloat(Q_ProdutosPadrao.FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).AsFloat());
    exclui.ExecSQL();
    Q_ProdutosPadrao.Close();
    Q_ProdutosPadrao.Open();
}

} // namespace karvo
