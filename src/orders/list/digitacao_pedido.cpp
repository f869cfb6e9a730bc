// The order list's widgets and layout; every handler forwards to the list's data side or to the grid's.
#include "orders/list/digitacao_pedido.h"

#include "orders/list/consulta_pedido.h"
#include "platform/forms/layout.h"
#include "platform/values/errors.h"
#include "shell/banco.h"
#include "shell/conexoes.h"
#include "shell/pesquisa.h"

namespace karvo {

using namespace layout;

namespace pedidos {
// One table of hooks for the program, created at the first call, so modules can fill it during
// start-up in any order. It is returned by reference to be changed: a screen's module assigns its
// function over the default. The defaults raise, so that pressing a button whose screen is not
// connected gives the user a message instead of calling an empty function.
TelasDaLista& Telas()
{
    static TelasDaLista telas{
        .DetalhePedido
        = [](TF_DigitacaoPedido&,
              bool) { throw Exception(QStringLiteral("O detalhe do pedido não faz parte deste módulo.")); },
        .ImpressaoPedidos =
            [](TF_DigitacaoPedido&) {
                throw Exception(QStringLiteral("A impressão de pedidos não faz parte deste módulo."));
            },
        .CancelamentoPedido
        = [](TF_DigitacaoPedido&,
              double) { throw Exception(QStringLiteral("O cancelamento de pedidos não faz parte deste módulo.")); },
        .SaldoEstoque =
            [](TF_DigitacaoPedido&) {
                throw Exception(QStringLiteral("O saldo de estoque não faz parte deste módulo."));
            },
        .MoverPedido
        = [](TF_DigitacaoPedido&) { throw Exception(QStringLiteral("Mover pedidos não faz parte deste módulo.")); },
    };
    return telas;
}
} // namespace pedidos

namespace {

// Boxes start ticked, so the list opens with no situation or production stage filtered out by
// them. The title is read as UTF-8 because several have accents, and a colour left out is invalid
// and keeps the default font colour.
TCheckBox* Caixa(QWidget* pai, const char* nome, const char* titulo, QColor cor = {})
{
    auto* c = new TCheckBox(pai, QString::fromLatin1(nome), QString::fromUtf8(titulo));
    c->SetCheckedSilent(true);
    if (cor.isValid())
        c->SetFontColor(cor);
    return c;
}

// The order list on the module's life cycle.
class ListaDoModulo final : public ListaDePedidos {
public:
    // The owner passed in becomes the form's parent and may destroy it before this object goes.
    explicit ListaDoModulo(QWidget* dono)
        : form_(new TF_DigitacaoPedido(dono))
    {
    }
    // If the owner has already destroyed the form, the pointer has turned null and the delete does
    // nothing; otherwise the form goes with this object.
    ~ListaDoModulo() override { delete form_.data(); }
    // Null after the owner has destroyed the form, so callers should test it; ShowModal and Show
    // need the form alive.
    TF_DigitacaoPedido* Formulario() override { return form_.data(); }
    QWidget* Janela() override { return form_.data(); }
    void ShowModal() override { form_->ShowModal(); }
    void Show() override { form_->Show(); }

private:
    // A guarded pointer, because two sides can delete the form: this object and its Qt parent.
    QPointer<TF_DigitacaoPedido> form_;
};

} // namespace

// Only stores a factory: no form exists until the module asks for a list, and each call gives a
// new one that the caller owns.
void LigaDigitacaoPedido(ConexoesDoModulo& conexoes)
{
    conexoes.CriaDigitacaoPedido
        = [](QWidget* dono) -> std::unique_ptr<ListaDePedidos> { return std::make_unique<ListaDoModulo>(dono); };
}

// Dados starts with an empty panel because the widgets its functions read do not exist yet. The
// steps below depend on each other: montaTela creates the widgets and the grid, montaGrade works
// on that grid, then the panel functions and dataset events are connected, and FormCreate comes
// last, when everything it could trigger is in place.
TF_DigitacaoPedido::TF_DigitacaoPedido(QWidget* owner)
    : TF_EntryGrid5(owner, QStringLiteral("F_DigitacaoPedido"))
    , Dados(MainTable, UPD_MainTable, {})
{
    SetCaption(QStringLiteral("Digitação Pedido Venda"));
    montaTela();
    montaGrade();
    // The functions read the widgets at the moment of the call, so Dados sees the current filter
    // and keeps no copy that could become stale.
    Dados.Painel = pedidos::PainelDaLista{
        .Empresa = [this] { return ComboEmpresa->KeyValue(); },
        .RegVenda = [this] { return RegVenda(); },
        .EqpVenda = [this] { return EqpVenda(); },
        .NomeRegiao = [this] { return lbRegiaoVenda->Caption(); },
        .DescricaoEquipe = [this] { return lblEqpVenda->Caption(); },
        .Data = [this] { return TDateTime::From(Data->Date()); },
    };
    // Assigning the event replaces what was there, so the base form's step is called by hand.
    // Formats are put on after each open, and a column that the query does not return is passed
    // over. The items are opened last, once the headers are there.
    MainTable.AfterOpen = [this](TDataSet&) {
        TF_EntryGrid5::MainTableAfterOpen();
        for (const pedidos::FormatoCampo& f : pedidos::kFormatosCabecalho)
            if (TField* campo = MainTable.FindField(QString::fromLatin1(f.campo)))
                campo->DisplayFormat = QString::fromLatin1(f.formato);
        AbreItensPedido();
    };
    // Takes the place of the handler that Dados installed in its constructor, hence the explicit
    // call at the end. The base form's step is left out while vSelecao is set or
    // validarGravacaoPedido is off; the step of Dados runs in either case. Since BeforeEdit clears
    // vSelecao, code that wants the short path must set it after the row has entered edit mode and
    // before the post.
    MainTable.AfterPost = [this](TDataSet&) {
        if (!Dados.vSelecao && Dados.validarGravacaoPedido)
            TF_EntryGrid5::MainTableAfterPost();
        Dados.MainTableAfterPost();
    };
    // Runs for every row the cursor reaches and gives the move button the caption that fits the
    // order. An empty list leaves the caption as it was, as there is no record to read.
    MainTable.AfterScroll = [this](TDataSet&) {
        if (MainTable.IsEmpty())
            return;
        // A cancelled order counts as not moved even if a destination company is recorded. With
        // CODIGO_EMPRESA_MOVIDO = 3 the button reads "Desfazer Mover", unless CONDICAO_PEDIDO is
        // "CANCELADO", when it reads "Mover".
        const bool movido
            = MainTable.FieldByName(QStringLiteral("CONDICAO_PEDIDO")).AsString() != QLatin1String("CANCELADO")
            && !MainTable.FieldByName(QStringLiteral("CODIGO_EMPRESA_MOVIDO")).IsNull();
        B_MoverPedido->SetCaption(movido ? QStringLiteral("Desfazer &Mover") : QStringLiteral("&Mover"));
        // A new caption puts the text beside the glyph again; the action bar keeps it under.
        B_MoverPedido->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    };
    B_Localiza->OnClick = [this] { B_LocalizaClick(); };
    B_Novo->OnClick = [this] { B_NovoClick(); };
    B_Altera->OnClick = [this] { B_AlteraClick(); };
    B_Print->OnClick = [this] { B_PrintClick(); };
    // The base form's general search button is reused for the stock balance. The hook is looked up
    // at the click, so a screen connected after this form was built is still found.
    B_Pesquisa_Principal->SetCaption(QStringLiteral("Est&oque"));
    B_Pesquisa_Principal->OnClick = [this] { pedidos::Telas().SaldoEstoque(*this); };
    B_Pesquisa_Principal->SetVisible(true);
    cxButton1 = new TSpeedButton(ToolBar1, QStringLiteral("cxButton1"));
    cxButton1->SetIcon(QStyle::SP_DialogSaveButton);
    cxButton1->SetVisible(false);
    cxButton1->OnClick = [this] { cxButton1Click(); };
    ToolBar1->Add(cxButton1);
    // Deletion is withdrawn from both places that offer it, the bar and the context menu; hiding
    // just one would leave the other usable.
    B_Exclui->SetVisible(false);
    Exclui1->SetVisible(false);
    // A change refused or barred for the focused order keeps the menu from opening it anyway.
    Altera1->OnClick = [this] {
        if (B_Altera->Enabled())
            B_Altera->Click();
    };
    // The menu entries press the toolbar buttons instead of calling the handlers, so both ways
    // share whatever the button does.
    Localiza1
        = PopupMenu1->Add(QStringLiteral("Localiza1"), QStringLiteral("Localiza"), {}, [this] { B_Localiza->Click(); });
    Estoque1 = PopupMenu1->Add(
        QStringLiteral("Estoque1"), QStringLiteral("Estoque"), {}, [this] { B_Pesquisa_Principal->Click(); });
    // Connected after the widgets exist, because opening or positioning the companies moves the
    // cursor and fires this event.
    Dados.Q_Empresa.AfterScroll = [this](TDataSet&) { EmpresaMudou(); };
    OnShow = [this] { FormShow(); };
    FormCreate();
}

// The order is deliberate: events off, then the widgets that read datasets, then the datasets.
// Members such as Dados are destroyed when this body ends, but child widgets left to Qt would go
// later still and would touch datasets that no longer exist.
TF_DigitacaoPedido::~TF_DigitacaoPedido()
{
    Dados.Q_Empresa.AfterScroll = nullptr;
    // The grid and the company combo read datasets that go before the form's own widgets do.
    delete grd_Pedido;
    // Takes its children with it, including the company combo that is bound to Dados.DsQ_Empresa.
    delete pnTop;
    MainTable.Close();
    // These lambdas capture the form and reach widgets and data that are gone or about to go, so
    // no later event may find them.
    MainTable.AfterOpen = nullptr;
    MainTable.AfterPost = nullptr;
    MainTable.AfterScroll = nullptr;
}

// Builds the widgets first and arranges them afterwards, since the layout needs existing pointers.
// Handlers are attached on the way but read other widgets only when they fire. The grid is merely
// created here; montaGrade sets it up.
void TF_DigitacaoPedido::montaTela()
{
    pnTop = new TPanel(this, QStringLiteral("pnTop"));
    ComboEmpresa = new TDBLookupComboBox(pnTop, QStringLiteral("ComboEmpresa"));
    // KeyValue is therefore the company code, which is what Painel.Empresa hands to Dados, while
    // the user sees the code and name composed by the query, such as "(01)" before the name for
    // company 1.
    ComboEmpresa->KeyField = QStringLiteral("CODIGO_EMPRESA");
    ComboEmpresa->ListField = QStringLiteral("RAZAO_SOCIAL");
    ComboEmpresa->SetListSource(&Dados.DsQ_Empresa);
    ComboEmpresa->OnCloseUp = [this] { ComboEmpresaCloseUp(); };
    ComboTipoData = new TComboBox(pnTop, QStringLiteral("ComboTipoData"));
    ComboTipoData->SetItems({QStringLiteral("Emitidos"), QStringLiteral("Faturados")});
    ComboTipoData->SetItemIndex(0);
    ComboPeriodo = new TComboBox(pnTop, QStringLiteral("ComboPeriodo"));
    ComboPeriodo->SetItems({QStringLiteral("Hoje"), QStringLiteral("Ontem"), QStringLiteral("Esta Semana"),
        QStringLiteral("Semana Passada"), QStringLiteral("Este Mês"), QStringLiteral("Mês Passado"),
        QStringLiteral("Periodo Personalizado")});
    ComboPeriodo->SetItemIndex(0);
    ComboPeriodo->OnCloseUp = [this] { ComboPeriodoCloseUp(); };
    pnData = new TPanel(pnTop, QStringLiteral("pnData"));
    Data = new TDateEdit(pnData, QStringLiteral("Data"));
    DataFinal = new TDateEdit(pnData, QStringLiteral("DataFinal"));
    // Room for a full date with one digit to spare, plus 48 pixels; measured from the font so that
    // larger fonts do not cut the date.
    for (TDateEdit* d : {Data, DataFinal})
        d->setMinimumWidth(d->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 48);
    lb1 = new TLabel(pnData, QStringLiteral("lb1"), QStringLiteral("a"));
    pnData->SetContent(Row{Data, lb1, DataFinal});
    // Hidden at the start because the period begins at "Hoje", which needs no typed dates.
    pnData->SetVisible(false);

    ComboCampo = new TComboBox(pnTop, QStringLiteral("ComboCampo"));
    // The positions carry meaning: ItemIndex is compared with pedidos::kEquipeVenda and
    // pedidos::kRegiaoVenda and passed to PesquisaPorNumero. Inserting or moving an entry requires
    // the same change in those constants.
    ComboCampo->SetItems({QStringLiteral("Número Pedido"), QStringLiteral("Categoria"), QStringLiteral("Romaneio"),
        QStringLiteral("Cliente"), QStringLiteral("CNPJ/CPF Cliente"), QStringLiteral("Equipe de Venda"),
        QStringLiteral("Região de Venda")});
    ComboCampo->SetItemIndex(0);
    ComboCampo->OnCloseUp = [this] { ComboCampoCloseUp(); };
    ComboOperador = new TComboBox(pnTop, QStringLiteral("ComboOperador"));
    // pedidos::kIgual is the position of "=" in this list, counted from 0, and has to follow if
    // the entries are reordered.
    ComboOperador->SetItems({QStringLiteral("Contendo"), QStringLiteral("Iniciado"), QStringLiteral("Finalizado"),
        QStringLiteral("="), QStringLiteral("<"), QStringLiteral("<="), QStringLiteral(">"), QStringLiteral(">="),
        QStringLiteral("<>")});
    ComboOperador->SetItemIndex(pedidos::kIgual);
    Word_Search = new TEdit(pnTop, QStringLiteral("Word_Search"));
    Word_Search->SetCharCase(TEditCharCase::UpperCase);
    // Checked again at each change of the text: while field and text amount to a search by number,
    // the period filters are turned off, and they come back as soon as this is no longer so.
    Word_Search->OnChange
        = [this] { HabilitaFiltrosPeriodo(!pedidos::PesquisaPorNumero(ComboCampo->ItemIndex(), Word_Search->Text())); };
    Word_Search->OnExit = [this] { Word_SearchExit(); };
    // Rights are read again when the user is about to type a team or region, so a change made
    // since the list was opened is taken into account.
    Word_Search->OnEnter = [this] {
        if (ComboCampo->ItemIndex() == pedidos::kEquipeVenda || ComboCampo->ItemIndex() == pedidos::kRegiaoVenda)
            Dados.BuscaPermissaoUsuario();
    };
    Word_Search->OnKeyDown = [this](int& key, Qt::KeyboardModifiers) { Word_SearchKeyDown(key); };
    // Builds one name panel: a search button and a label beside the search text. The panel and
    // label arrive as references to the form's own pointers, which this fills. The SQL comes as a
    // function that is copied into the click handler, so the text is composed at each click from
    // the company and rights of that moment. The panel starts hidden.
    auto painelDeNome = [this](TPanel*& painel, TLabel*& rotulo, const char* nome, const char* nomeRotulo,
                            const char* nomeBotao, std::function<QString()> sql) {
        painel = new TPanel(pnTop, QString::fromLatin1(nome));
        rotulo = new TLabel(painel, QString::fromLatin1(nomeRotulo));
        auto* botao = new TSpeedButton(painel, QString::fromLatin1(nomeBotao));
        botao->SetIcon(QStyle::SP_FileDialogContentsView);
        botao->OnClick = [this, sql] { PesquisaDoCampo(sql()); };
        painel->SetContent(Row{botao, rotulo});
        painel->SetVisible(false);
    };
    // The second column follows the current company's setting: 'R' lists customers by
    // RAZAO_SOCIAL, any other value, null included, by NOME_FANTAZIA. This is the same split that
    // the company query makes for DESC_NOME_CLIENTE.
    painelDeNome(pnPesqCliente, lbCliente, "pnPesqCliente", "lbCliente", "btnPesquisaCliente", [this] {
        QString sql = QStringLiteral("SELECT DISTINCT C.CODIGO_CLIENTE \"Código\", ");
        if (Dados.Q_Empresa.FieldByName(QStringLiteral("TIPO_NOME_CLIENTE")).AsString() == QLatin1String("R"))
            sql += QStringLiteral(" C.RAZAO_SOCIAL \"Razão Social\" ");
        else
            sql += QStringLiteral(" C.NOME_FANTAZIA \"Nome Fantasia\" ");
        sql += QStringLiteral("  FROM  KARVO_FIN.CLIENTE C ");
        return sql;
    });
    // Offers just the teams that the database login belongs to, through the join with
    // EQUIPE_VENDA_USUARIO.
    painelDeNome(pnPesqEquipeVendas, lbEquipeVendas, "pnPesqEquipeVendas", "lbEquipeVendas", "btnPesqEquipeVendas", [] {
        return QStringLiteral(
            " SELECT /*PRG #0263*/ DISTINCT         EQP.CODIGO_EQUIPE_VENDA \"Código\",         "
            "EQP.DESCRICAO \"Descrição\"    FROM KARVO_VEN.EQUIPE_VENDA EQP,         "
            "KARVO_VEN.EQUIPE_VENDA_USUARIO EQP_U   WHERE EQP.ID_EQUIPE_VENDA = EQP_U.ID_EQUIPE_VENDA     "
            "AND EQP_U.USERNAME = USER   ORDER BY EQP.DESCRICAO ");
    });
    // The first row, code 0, means every region and matches the "0" that RegVenda returns for no
    // restriction. Without the VISUALIZAR_PEDIDOS right, which also reads 0 when the user has no
    // employee row, the regions are narrowed to the user's own.
    painelDeNome(pnPesqRegiaoVenda, lbRegiaoVenda, "pnPesqRegiaoVenda", "lbRegiaoVenda", "btnPesqRegiaoVenda", [this] {
        QString sql = QStringLiteral("SELECT 0 \"Código\", '< Todas >' \"Nome\" FROM DUAL UNION ALL "
                                     "SELECT DISTINCT R.SEQUENCIAL_REGIAO_VENDA \"Código\", R.NOME \"Nome\" "
                                     "FROM KARVO_FIN.REGIAO_VENDA R ");
        // The text is appended after the UNION ALL, so it restricts the second SELECT only and the
        // "< Todas >" row stays available to users with limited regions.
        if (Dados.Permissao(QStringLiteral("VISUALIZAR_PEDIDOS")) == 0)
            sql += QStringLiteral("JOIN KARVO_FIN.REGIAO_USUARIO RU ON RU.SEQUENCIAL_REGIAO_VENDA = "
                                  "R.SEQUENCIAL_REGIAO_VENDA WHERE RU.USUARIO = USER ");
        return sql;
    });
    // Never laid out as visible text at the start: it carries the team description that a new
    // order reads through Painel.DescricaoEquipe.
    lblEqpVenda = new TLabel(pnTop, QStringLiteral("lblEqpVenda"), QStringLiteral("-"));
    lblEqpVenda->SetVisible(false);

    pnl_aguardando_liberacao_preco = new TPanel(pnTop, QStringLiteral("pnl_aguardando_liberacao_preco"));
    cb_somente_aguardando_liberacao
        = new TCheckBox(pnl_aguardando_liberacao_preco, QStringLiteral("cb_somente_aguardando_liberacao"),
            QStringLiteral("Somente Pedidos aguardando li&beração de preço"));
    // Ticking or clearing the box repeats the search at once, through the same button the user
    // would press.
    cb_somente_aguardando_liberacao->OnClick = [this] { B_Localiza->Click(); };
    pnl_aguardando_liberacao_preco->SetContent(Row{cb_somente_aguardando_liberacao});

    pnlProducaoEncomenda = new TPanel(pnTop, QStringLiteral("pnlProducaoEncomenda"));
    ckbProducaoSobEncomenda = Caixa(pnlProducaoEncomenda, "ckbProducaoSobEncomenda", "&Produção sob Encomenda");
    ckbProducaoSobEncomendaPlanejamento
        = Caixa(pnlProducaoEncomenda, "ckbProducaoSobEncomendaPlanejamento", "Planejamento");
    ckbProducaoSobEncomendaProduzindo = Caixa(pnlProducaoEncomenda, "ckbProducaoSobEncomendaProduzindo", "Produzindo");
    ckbProducaoSobEncomendaFinalizado = Caixa(pnlProducaoEncomenda, "ckbProducaoSobEncomendaFinalizado", " Finalizado");
    ckbProducaoSobEncomendaEstoque = Caixa(pnlProducaoEncomenda, "ckbProducaoSobEncomendaEstoque", " Estoque");
    // The main box passes its state on to the four stages. They are set silently so that this does
    // not run ProducaoEncomendaClick once for each of them.
    ckbProducaoSobEncomenda->OnClick = [this] {
        for (TCheckBox* c : {ckbProducaoSobEncomendaPlanejamento, ckbProducaoSobEncomendaProduzindo,
                 ckbProducaoSobEncomendaFinalizado, ckbProducaoSobEncomendaEstoque})
            c->SetCheckedSilent(ckbProducaoSobEncomenda->Checked());
    };
    // Each box is captured by value, so every handler keeps its own pointer after the loop has
    // ended; a box added to the group has to join this list and the one above.
    for (TCheckBox* c : {ckbProducaoSobEncomendaPlanejamento, ckbProducaoSobEncomendaProduzindo,
             ckbProducaoSobEncomendaFinalizado, ckbProducaoSobEncomendaEstoque})
        c->OnClick = [this, c] { ProducaoEncomendaClick(c); };
    pnlProducaoEncomenda->SetContent(
        Column{ckbProducaoSobEncomenda, Row{ckbProducaoSobEncomendaPlanejamento, ckbProducaoSobEncomendaProduzindo},
            Row{ckbProducaoSobEncomendaFinalizado, ckbProducaoSobEncomendaEstoque}});

    gbSituacoes = new TGroupBox(pnTop, QStringLiteral("gbSituacoes"));
    cbSituacoes = Caixa(gbSituacoes, "cbSituacoes", " &Todas Situações ", Qt::black);
    cbIncompletos = Caixa(gbSituacoes, "cbIncompletos", " Incompletos", Qt::red);
    cbPendentes = Caixa(gbSituacoes, "cbPendentes", " Pendentes", QColor(30, 144, 255));
    cbAprovados = Caixa(gbSituacoes, "cbAprovados", " Aprovados", Qt::blue);
    cbEmExpedicao = Caixa(gbSituacoes, "cbEmExpedicao", " Em Expedição", QColor(60, 179, 113));
    cbFaturados = Caixa(gbSituacoes, "cbFaturados", " Faturados", QColor(128, 128, 128));
    cbCancelados = Caixa(gbSituacoes, "cbCancelados", " Cancelados", QColor(140, 0, 140));
    cbReprovados = Caixa(gbSituacoes, "cbReprovados", " Reprovados", QColor(255, 111, 40));
    cbExpedidos = Caixa(gbSituacoes, "cbExpedidos", " Expedidos", QColor(0, 128, 0));
    cbSituacoes->OnClick = [this] { cbSituacoesClick(); };
    // The eight situations share one handler that is told which box was clicked, while cbSituacoes
    // has its own for the group as a whole.
    for (TCheckBox* c :
        {cbIncompletos, cbPendentes, cbAprovados, cbEmExpedicao, cbFaturados, cbCancelados, cbReprovados, cbExpedidos})
        c->OnClick = [this, c] { SituacaoClick(c); };
    gbSituacoes->SetContent(Column{cbSituacoes, Row{cbIncompletos, cbPendentes, cbAprovados},
        Row{cbEmExpedicao, cbFaturados, cbCancelados}, Row{cbReprovados, cbExpedidos, Stretch{}}});

    // The hidden panels are laid out too, so each has its place beside the search text when it is
    // shown. The stretches keep the controls to the left when the window is widened.
    pnTop->SetContent(Row{
        Column{
            Row{Labelled{"Emp&resa", ComboEmpresa}, ComboTipoData, ComboPeriodo, pnData, Stretch{}},
            Row{ComboCampo, ComboOperador, Word_Search, pnPesqCliente, pnPesqEquipeVendas, pnPesqRegiaoVenda,
                lblEqpVenda, Stretch{}},
            Row{pnl_aguardando_liberacao_preco, Stretch{}},
        },
        pnlProducaoEncomenda,
        gbSituacoes,
    });

    // The view is obtained from the grid and goes away with it, so view_Pedido must not be used
    // after the grid is deleted.
    grd_Pedido = new TGrid(this, QStringLiteral("grd_Pedido"));
    view_Pedido = grd_Pedido->view();

    b_SelecionarTodos = new TButton(this, QStringLiteral("b_SelecionarTodos"), QStringLiteral("Selecionar Todos"));
    b_DesmarcarTodos = new TButton(this, QStringLiteral("b_DesmarcarTodos"), QStringLiteral("Desmarcar Todos"));
    b_InverterSelecao = new TButton(this, QStringLiteral("b_InverterSelecao"), QStringLiteral("Inverter Seleção"));
    b_Expandir = new TButton(this, QStringLiteral("b_Expandir"), QStringLiteral("Expandir Ítens"));
    b_Retrair = new TButton(this, QStringLiteral("b_Retrair"), QStringLiteral("Retrair Ítens"));
    btnExportaExcel = new TButton(this, QStringLiteral("btnExportaExcel"), QStringLiteral("Exportar para Excel"));
    b_SelecionarTodos->SetIcon(QStyle::SP_DialogApplyButton);
    b_DesmarcarTodos->SetIcon(QStyle::SP_DialogResetButton);
    b_InverterSelecao->SetIcon(QStyle::SP_BrowserReload);
    b_Expandir->SetIcon(QStyle::SP_ArrowDown);
    b_Retrair->SetIcon(QStyle::SP_ArrowUp);
    btnExportaExcel->SetIcon(QStyle::SP_DialogSaveButton);
    // The argument is the mark given to the orders: 1 selects, 0 clears.
    b_SelecionarTodos->OnClick = [this] { MarcaTodosPedidos(1); };
    b_DesmarcarTodos->OnClick = [this] { MarcaTodosPedidos(0); };
    b_InverterSelecao->OnClick = [this] { InverteSelecaoPedidos(); };
    b_Expandir->OnClick = [this] { view_Pedido->expandAll(); };
    b_Retrair->OnClick = [this] { view_Pedido->collapseAll(); };

    B_Carregamento = new TSpeedButton(this, QStringLiteral("B_Carregamento"), QStringLiteral("&Gerar Romaneio"));
    B_Carregamento->SetHint(QStringLiteral("Gerar Romaneio"));
    B_Carregamento->OnClick = [this] { B_CarregamentoClick(); };
    B_Cancela = new TSpeedButton(this, QStringLiteral("B_Cancela"), QStringLiteral("&Cancela"));
    B_Cancela->SetHint(QStringLiteral("Cancelar Pedido"));
    B_Cancela->OnClick = [this] { B_CancelaClick(); };
    B_MoverPedido = new TSpeedButton(this, QStringLiteral("B_MoverPedido"), QStringLiteral("&Mover"));
    B_MoverPedido->SetHint(QStringLiteral("Mover o pedido para outra Empresa"));
    B_MoverPedido->OnClick = [this] { pedidos::Telas().MoverPedido(*this); };
    // Wide enough for "Desfazer Mover", so that the bar does not move when the caption changes.
    B_MoverPedido->setMinimumWidth(
        B_MoverPedido->fontMetrics().horizontalAdvance(QStringLiteral("Desfazer Mover")) + 16);
    for (TSpeedButton* b : {B_Carregamento, B_Cancela, B_MoverPedido}) {
        b->SetBold(true);
        b->SetFontColor(QColor(0, 0, 128));
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    }
    B_Carregamento->SetIcon(QStyle::SP_ArrowRight);
    B_Cancela->SetIcon(QStyle::SP_DialogCancelButton);
    B_MoverPedido->SetIcon(QStyle::SP_FileDialogToParent);

    // The grid takes the spare height, so resizing the window changes the number of visible orders
    // and not the button rows.
    SetClient(Column{pnTop, Grow{grd_Pedido},
        Row{b_SelecionarTodos, b_DesmarcarTodos, b_InverterSelecao, b_Expandir, b_Retrair, Stretch{}, btnExportaExcel},
        Row{B_Carregamento, B_Cancela, B_MoverPedido, Stretch{}}});
    resize(1249, 661);
}

// Lets the user pick a row and puts its value into the search text. A dialog closed without a
// choice returns no value and leaves the text as it was. Raises when the global search form has
// not been created.
void TF_DigitacaoPedido::PesquisaDoCampo(const QString& sql)
{
    if (!F_PesquisaGlobal5)
        throw Exception(QStringLiteral("A pesquisa global não está disponível."));
    const QVariant valor = F_PesquisaGlobal5->Open(sql, 1, 2, 1, pgWordSearch);
    if (!valor.isValid() || valor.isNull())
        return;
    Word_Search->SetText(valor.toString());
    // Setting the text from code does not move the focus, so the step that normally follows
    // leaving the field is run here. Choosing "< Todas >" for a region puts "0" in the text, and
    // RegVenda then returns "0", which stands for every region.
    Word_SearchExit();
}

// The text is a team only while the search field is set to teams: " 12 " gives "12" then, and "0"
// when the field is, say, the customer.
QString TF_DigitacaoPedido::EqpVenda() const
{
    return ComboCampo->ItemIndex() == pedidos::kEquipeVenda ? Word_Search->Text().trimmed() : QStringLiteral("0");
}

// Besides a different search field, an empty text also gives "0", so a region search with nothing
// typed covers every region instead of passing an empty code on.
QString TF_DigitacaoPedido::RegVenda() const
{
    return ComboCampo->ItemIndex() == pedidos::kRegiaoVenda && !Word_Search->Text().isEmpty()
        ? Word_Search->Text().trimmed()
        : QStringLiteral("0");
}

} // namespace karvo
