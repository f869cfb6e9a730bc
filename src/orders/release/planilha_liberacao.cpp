// The release sheet's widgets: the header of keys, the grid of products and its buttons. The header's lookups
// are in planilha_cabecalho.cpp, the grid's rows in planilha_grade.cpp, saving a row in planilha_gravacao.cpp
// and the default products in planilha_padrao.cpp.
#include "orders/release/planilha_liberacao.h"

#include "orders/release/precos_liberacao.h"
#include "orders/release/regra_faixa.h"
#include "platform/forms/layout.h"
#include "platform/grid/dataset_source.h"
#include "platform/values/errors.h"
#include "platform/values/format.h"

namespace karvo {

using namespace layout;

namespace {

const QColor kTurquesa(204, 236, 236);
const QColor kAmareloClaro(255, 255, 204);

} // namespace

TF_LiberacaoPrecoProduto::TF_LiberacaoPrecoProduto(QWidget* owner)
    : TF_Single_Form5(owner, QStringLiteral("F_LiberacaoPrecoProduto"))
{
    SetCaption(QStringLiteral("Planilha de Liberação"));
    preparaCabecalho();
    preparaGrade();
    liberacao::PreparaPermissaoUsuario(Q_PermissaoUsuario);
    montaTela();
    montaGrade();
    ligaPesquisas();
    Q_Produtos.BeforeOpen = [this](TDataSet&) { Q_ProdutosBeforeOpen(); };
    Q_Produtos.AfterOpen = [this](TDataSet&) { Q_ProdutosAfterOpen(); };
    Q_Produtos.AfterScroll = [this](TDataSet&) { Q_ProdutosAfterScroll(); };
    Q_Produtos.AfterInsert = [this](TDataSet&) { Q_ProdutosAfterInsert(); };
    Q_Produtos.BeforePost = [this](TDataSet&) { Q_ProdutosBeforePost(); };
    OnShow = [this] { FormShow(); };
    KeyPreview = true;
    OnKeyDown = [this](int& key, Qt::KeyboardModifiers) { FormKeyDown(key); };
    B_Sair->OnClick = [this] { B_SairClick(); };
    resize(1040, 600);
}

TF_LiberacaoPrecoProduto::~TF_LiberacaoPrecoProduto()
{
    delete cxGrid3;
    delete dblEmpresa;
    Q_Produtos.BeforeOpen = nullptr;
    Q_Produtos.AfterOpen = nullptr;
    Q_Produtos.AfterScroll = nullptr;
    Q_Produtos.AfterInsert = nullptr;
    Q_Produtos.BeforePost = nullptr;
    Q_Produtos.Close();
}

void TF_LiberacaoPrecoProduto::montaTela()
{
    auto botao = [this](const char* nome, const char* dica) {
        auto* b = new TSpeedButton(this, QString::fromLatin1(nome));
        b->SetIcon(QStyle::SP_FileDialogContentsView);
        b->SetHint(QString::fromUtf8(dica));
        return b;
    };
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
    for (TDateEdit* d : {dtInicial, dtFinal})
        d->setMinimumWidth(d->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 40);
    auto* ate = new TLabel(this, QStringLiteral("lblAte"), QStringLiteral("até"));
    CheckBox1 = new TCheckBox(this, QStringLiteral("CheckBox1"), QStringLiteral("&Rede"));
    b_execute = new TButton(this, QStringLiteral("b_execute"), QStringLiteral("E&xecutar"));
    b_execute->SetIcon(QStyle::SP_BrowserReload);
    b_execute->SetHint(QStringLiteral("Atualiza a planilha (F9)"));
    PopupMenu1 = new TPopupMenu(this, QStringLiteral("PopupMenu1"));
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

void TF_LiberacaoPrecoProduto::montaGrade()
{
    TGridView* v = DTVProduto;
    v->editable = true;
    v->showNewItemRow = true;
    v->enterMovesToNextCell = true;
    v->columnFilters = false;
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
    v->addFooter({.kind = GridSummary::Count,
        .field = QStringLiteral("CODIGO_PRODUTO"),
        .column = DTVProdutoDESCRICAO,
        .format = [](const QVariant& n) { return QStringLiteral("%1 produtos").arg(n.toInt()); }});
    v->onCustomDrawCell = [this](TGridDrawCell& c) {
        if (c.selected)
            return;
        if (c.column == DTVProdutoPESO_MINIMO_LIBERACAO || c.column == DTVProdutoPRECO_LIBERADO
            || c.column == DTVProdutoVENDA_LIBERADA)
            c.brush = kTurquesa;
        else if (c.column == DTVProdutoALTERA_COMISSAO || c.column == DTVProdutoCOMISSAO)
            c.brush = kAmareloClaro;
    };
    auto pesquisaProduto = [this](int) {
        const QVariant codigo = TF_LiberacaoPrecoProdutoPadrao::PesquisaProduto();
        if (!codigo.isValid() || codigo.isNull() || codigo.toString().isEmpty())
            return;
        if (Q_Produtos.State() == TDataSetState::dsBrowse)
            Q_Produtos.Edit();
        campo("CODIGO_PRODUTO").SetValue(codigo);
        BuscaProdutoPlanilha();
    };
    pesquisa->onButtonClick = pesquisaProduto;
    pesquisaProduto_ = pesquisaProduto;
    DTVProdutoCODIGO_PRODUTO->onValidate = [this](QVariant& valor, QString& erro, bool& recusado) {
        if (Q_Produtos.State() == TDataSetState::dsBrowse)
            Q_Produtos.Edit();
        campo("CODIGO_PRODUTO").SetValue(valor);
        try {
            BuscaProdutoPlanilha();
        } catch (const EAbort&) {
            // What was typed stays in the open editor for the user to correct.
            recusado = true;
            erro = QStringLiteral("Produto não encontrado!");
        }
    };
    DTVProdutoPESO_MINIMO_LIBERACAO->onValidate = [this](QVariant& valor, QString&, bool&) {
        const auto s = Q_Produtos.State();
        if (v_variacao_unidade_vendida != 1 || (s != TDataSetState::dsEdit && s != TDataSetState::dsInsert))
            return;
        const double quantidade = TryStrToFloat(valor.toString()).value_or(0);
        if (auto preco = liberacao::BuscaPrecoDeTabela(v_sequencial_tabela_preco, campo("SEQUENCIAL_PRODUTO").AsFloat(),
                v_sequencial_condicao_pagamento, quantidade)) {
            campo("PRECO_ANTERIOR").SetAsMoney(preco->preco);
            campo("PESO_MINIMO_LIBERACAO").SetAsFloat(quantidade);
        }
    };
    auto dica = [this] {
        lblDica->SetCaption(DTVProduto->focusedColumn() == DTVProdutoVENDA_LIBERADA
                ? QStringLiteral("* Forçar Venda Liberada: A Venda para o produto ficará liberada independentemente de "
                                 "estar bloqueada na tabela de preço")
                : QString());
    };
    v->onFocusedRecordChanged = [dica](int, int) { dica(); };
    v->onEditValueChanged = [dica](int, TGridColumn*) { dica(); };
    v->onDblClick = [this](int) { SpeedButton8->Click(); };
    v->setSource(std::make_unique<DataSetSource>(Q_Produtos));
}

} // namespace karvo
