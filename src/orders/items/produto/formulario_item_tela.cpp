// The item form's widgets, their layout and the wiring of their handlers to the tab owners.
#include "orders/items/produto/abas_item.h"
#include "orders/items/produto/exportacao_dialogo.h"
#include "platform/forms/binder.h"
#include "platform/forms/guard.h"
#include "platform/forms/layout.h"
#include "platform/grid/dataset_source.h"
#include "platform/grid/grid.h"

#include <QtWidgets/QLayout>

namespace karvo {

using namespace pedidos::item;

namespace {

// One column of a grid, in the order the grid shows it. campo is the dataset field and is read as
// Latin-1, so it must stay plain ASCII, while titulo and formato are read as UTF-8 and may carry
// accents. formato defaults to null, so a text column such as {"ID_PALLET", "Pallet", 55} leaves
// it out.
struct ColunaGrade {
    const char* campo;
    const char* titulo;
    int largura;
    const char* formato = nullptr;
};

// Adds the columns of a table to a grid that has none yet. The table is taken as a reference to an
// array, so N is deduced and no count or end marker has to be kept in step with it. A plain
// pointer to ColunaGrade would not match.
template <std::size_t N> void colunas(TDBGrid* grade, const ColunaGrade (&lista)[N])
{
    for (const ColunaGrade& c : lista) {
        const QString campo = QString::fromLatin1(c.campo);
        // The column name is the grid's object name followed by the field. ID_PALLET appears in
        // both reservation tables, and this gives DBGridReservaCaixasID_PALLET and
        // DBGridResrvaPalletID_PALLET, two distinct names. Renaming a grid therefore renames its
        // columns too.
        TGridColumn* col
            = grade->view()->addColumn(grade->objectName() + campo, campo, QString::fromUtf8(c.titulo), c.largura);
        // A null formato leaves the column's own default format. The test is also needed because
        // the text is converted straight from the pointer.
        if (c.formato)
            col->format = GridFormat(QString::fromUtf8(c.formato));
    }
    // The grids filled here only display rows. Changes go through the buttons beside them, whose
    // handlers are wired in the constructor.
    grade->setReadOnly(true);
    grade->view()->columnFilters = false;
}

const ColunaGrade kCriterios[] = {{"DATA_INICIAL", "Data Inicial", 90, "dd/mm/yyyy"},
    {"DATA_FINAL", "Data Final", 90, "dd/mm/yyyy"}, {"QUANTIDADE", "Quantidade", 90, "###,###0.000"}};
// The rows of this table come from Q_ReservaCaixa and those of the next from Q_ReservaPallet. The
// pallet table adds two quantities, formatted without decimals, where the other tables show
// quantities with three.
const ColunaGrade kReservaCaixas[] = {{"ID_LOTE_ENTRADA", "Número Caixa", 115}, {"ID_PALLET", "Pallet", 55},
    {"DESCRICAO_CAMARA", "Câmara", 175}, {"DESCRICAO_ENDERECO", "Endereço", 150}};
const ColunaGrade kReservaPallets[]
    = {{"ID_PALLET", "Pallet", 55}, {"DESCRICAO_CAMARA", "Câmara", 175}, {"DESCRICAO_ENDERECO", "Endereço", 150},
        {"QUANTIDADE", "Qtde.", 50, "###,##0"}, {"QUANTIDADE_RESERVADA", "Reserva", 60, "###,##0"}};
// The position of QUANTIDADE_EXPORTADA matters here: counting from zero it is column 6, and
// montaTela attaches the grid footer to that index. Inserting, removing or moving a column before
// it means changing the index there as well.
const ColunaGrade kExportacao[] = {{"ESPECIE", "Espécie", 60}, {"SERIE", "Série", 45},
    {"NOTA_ENTRADA", "Documento", 85}, {"FORNECEDOR", "Fornecedor", 280}, {"DATA_ENTRADA", "Emissão", 85, "dd/mm/yyyy"},
    {"QUANTIDADE", "Qtd. Compra", 100, "###,###0.000"}, {"QUANTIDADE_EXPORTADA", "Qtd. Exportada", 115, "###,###0.000"},
    {"NUMERO_RE", "Nro. RE", 120}};

TLabel* rotulo(QWidget* pai, const QString& nome, const QString& texto)
{
    return new TLabel(pai, nome, texto);
}

} // namespace

// Builds the form in a strict order: widgets, tab owners, handlers, export dialog. The data
// sources and queries are members with initializers, so they already exist when the body starts
// and montaTela can bind to them. Detalhe is kept as a reference, so the detail object must
// outlive the form.
TF_DigitacaoPedidoDetalheProduto::TF_DigitacaoPedidoDetalheProduto(pedidos::DetalheDoItem& detalhe, QWidget* owner)
    : TF_DetailGrid5(owner, QStringLiteral("F_DigitacaoPedidoDetalheProduto"))
    , Detalhe(detalhe)
{
    // The widget members are raw pointers without initial values, so until this call returns none
    // of them may be read. The tab owners receive the whole form and the handlers below are set on
    // these widgets, so both have to come later.
    montaTela();
    Geral = std::make_unique<AbaGeral>(*this);
    Criterios = std::make_unique<AbaCriterioExpedicao>(*this);
    Reservas = std::make_unique<ReservasDoItem>(*this);
    Faturamento = std::make_unique<AbaFaturamento>(*this);
    Exportacao = std::make_unique<AbaExportacao>(*this);

    // Wraps a callback without arguments so that its body runs inside forms::Guard. The page
    // change below uses it; the double click on DBGrid1 calls Guard by hand because that callback
    // receives an int.
    auto guarda = [](auto fn) { return [fn] { forms::Guard(fn); }; };
    OnShow = [this] { FormShow(); };
    OnActivate = [this] { FormActivate(); };
    OnClose = [this](TCloseAction& a) { FormClose(a); };
    OnKeyPress = [this](QChar& key) { FormKeyPress(key); };
    B_Novo->OnClick = [this] { B_NovoClick(); };
    B_Grava->OnClick = [this] { B_GravaClick(); };
    B_Sair->OnClick = [this] { B_SairClick(); };
    // Novo1 and Grava1 forward to the tool bar buttons instead of calling the handlers directly.
    // The Enabled test makes the button's state the one place that decides: while B_Grava is
    // disabled, Grava1 does nothing either.
    Novo1->OnClick = [this] {
        if (B_Novo->Enabled())
            B_Novo->Click();
    };
    Grava1->OnClick = [this] {
        if (B_Grava->Enabled())
            B_Grava->Click();
    };

    // The handlers capture this local reference by reference and still work after the constructor
    // ends, because what they bind to is the object owned by Geral. The same holds for c, r, fat
    // and x below. The owners must therefore not be replaced while the form lives, and turning one
    // of these locals into a pointer or a copy would leave the handlers dangling.
    AbaGeral& g = *Geral;
    // The search slot stays empty because the button gets its own click handler below. Of the code
    // fields bound in this constructor, this is the one that also passes a key handler, which goes
    // to the form itself and not to the tab owner.
    BindCodeField({.edit = Codigo_Produto,
        .button = B_Produto,
        .search = {},
        .exit = [&g] { g.Codigo_ProdutoExit(); },
        .keys = [this](int& key, Qt::KeyboardModifiers shift) { Codigo_ProdutoKeyDown(key, shift); }});
    // The product search acts only while its button is enabled, and runs the exit itself.
    B_Produto->OnClick = [&g] { g.B_ProdutoClick(); };
    Codigo_Produto->OnEnter = [&g] { g.Codigo_ProdutoEnter(); };
    // The three quantity fields (QUANTIDADE, QUANTIDADE_EXPEDIDO and QUANTIDADE_AUXILIAR) share
    // one enter and one exit handler. Neither receives the field that fired it, so a change made
    // in them for DBEdit2 also takes effect for the other two.
    for (TDBEdit* e : {DBEdit2, edtQtdeExpedido, DBEdit10}) {
        e->OnEnter = [&g] { g.DBEdit2Enter(); };
        e->OnExit = [&g] { g.DBEdit2Exit(); };
    }
    dbRgTipoUnidadeMedida->OnClick = [&g] { g.dbRgTipoUnidadeMedidaClick(); };
    dbRgTipoUnidadeMedida->OnExit = [&g] { g.dbRgTipoUnidadeMedidaExit(); };
    rgModoEmbarque->OnClick = [&g] { g.rgModoEmbarqueClick(); };
    DBEdit3->OnExit = [&g] { g.DBEdit3Exit(); };
    DBEdit5->OnExit = [&g] { g.DBEdit5Exit(); };
    DBEdit5->OnKeyDown = [&g](int& key, Qt::KeyboardModifiers shift) { g.DBEdit5KeyDown(key, shift); };
    DBEdit1->OnExit = [&g] { g.DBEdit1Exit(); };
    // The price table is handled at two moments. Closing the list reacts to a choice at once, and
    // the exit covers a value that was set without dropping the list. Choosing from the list and
    // then leaving the field runs both handlers, one after the other.
    cmbTabelaPreco->OnCloseUp = [&g] { g.cmbTabelaPrecoCloseUp(); };
    cmbTabelaPreco->OnExit = [&g] { g.cmbTabelaPrecoExit(); };
    BindCodeField(
        {.edit = edtI_CamanhaFIFO, .button = B_Campanha, .search = {}, .exit = [&g] { g.edtI_CamanhaFIFOExit(); }});
    // Set after BindCodeField so that this is the handler the button ends up with. The order,
    // billing product, unit and market buttons below follow the same sequence.
    B_Campanha->OnClick = [&g] { g.B_CampanhaClick(); };
    btnAtualizaEstoque->OnClick = [&g] { g.btnAtualizaEstoqueClick(); };
    SpeedButton1->OnClick = [&g] { g.SpeedButton1Click(); };

    AbaCriterioExpedicao& c = *Criterios;
    B_Adiciona->OnClick = [&c] { c.b_adicionaClick(); };
    B_Altera->OnClick = [&c] { c.b_alteraClick(); };
    B_Exclui->OnClick = [&c] { c.B_ExcluiClick(); };
    // A double click does the same as B_Altera. The int argument is ignored, so the handler works
    // on the dataset's current record and not on a row passed to it.
    DBGrid1->view()->onDblClick = [&c](int) { forms::Guard([&c] { c.b_alteraClick(); }); };
    // Both radio buttons call the same method without saying which was clicked, so it has to work
    // from their state.
    RBDataProducao->OnClick = [&c] { c.AjustaColunasCriterio(); };
    RbDataValidade->OnClick = [&c] { c.AjustaColunasCriterio(); };
    BindCodeField({.edit = DBEdit9, .button = b_OrdemVenda, .search = {}, .exit = [&c] { c.DBEdit9Exit(); }});
    b_OrdemVenda->OnClick = [&c] { c.b_OrdemVendaClick(); };
    DBCheckBox2->OnClick = [&c] { c.DBCheckBox2Click(); };
    BindCodeField({.edit = dbedtDestinoAbate, .button = btnDestinoAbate, .search = {}, .exit = [&c] {
                       c.dbedtDestinoAbateExit();
                   }});
    btnDestinoAbate->OnClick = [&c] { c.btnDestinoAbateClick(); };
    // These events belong to the query, so they fire however the change was started, by a button
    // or by code. AjustaCriterioFifo follows both a post and a delete, which keeps it in step with
    // additions, alterations and removals. The handlers use Criterios, so the query must not be
    // posted or deleted from once that owner is gone.
    Q_CriterioExpedicao.AfterInsert = [&c](TDataSet&) { c.Q_CriterioExpedicaoAfterInsert(); };
    Q_CriterioExpedicao.BeforePost = [&c](TDataSet&) { c.Q_CriterioExpedicaoBeforePost(); };
    Q_CriterioExpedicao.AfterPost = [&c](TDataSet&) { c.AjustaCriterioFifo(); };
    Q_CriterioExpedicao.AfterDelete = [&c](TDataSet&) { c.AjustaCriterioFifo(); };

    ReservasDoItem& r = *Reservas;
    btnReservaCaixa->OnClick = [&r] { r.btnReservaCaixaClick(); };
    btnReservaPallet->OnClick = [&r] { r.btnReservaPalletClick(); };
    btnExcluiReservaCaixa->OnClick = [&r] { r.btnExcluiReservaCaixaClick(); };
    btnExcluiReservaPallet->OnClick = [&r] { r.btnExcluiReservaPalletClick(); };

    AbaFaturamento& fat = *Faturamento;
    BindCodeField({.edit = DBEdit4, .button = b_DescFaturamento, .search = {}, .exit = [&fat] { fat.DBEdit4Exit(); }});
    b_DescFaturamento->OnClick = [&fat] { fat.b_DescFaturamentoClick(); };
    BindCodeField({.edit = DBEdit6, .button = btnUnidade, .search = {}, .exit = [&fat] { fat.DBEdit6Exit(); }});
    btnUnidade->OnClick = [&fat] { fat.btnUnidadeClick(); };
    // Quantity and unit value share the calculation, so leaving either field runs it and the order
    // in which they are filled in does not matter.
    DBEdit7->OnExit = [&fat] { fat.CalculaValorFaturamento(); };
    DBEdit8->OnExit = [&fat] { fat.CalculaValorFaturamento(); };

    AbaExportacao& x = *Exportacao;
    btnincluiNEEXP->OnClick = [&x] { x.btnincluiNEEXPClick(); };
    btnAlteraItemExp->OnClick = [&x] { x.btnAlteraItemExpClick(); };
    btnexcluiItemExp->OnClick = [&x] { x.btnexcluiItemExpClick(); };
    Q_ItemPedidoExportacao.AfterInsert = [&x](TDataSet&) { x.Q_ItemPedidoExportacaoAfterInsert(); };
    Q_ItemPedidoExportacao.BeforePost = [&x](TDataSet&) { x.Q_ItemPedidoExportacaoBeforePost(); };
    // The display formats are set again at each opening, when the query's fields can be looked up.
    // FindField gives null for a field the query does not have, and that field is skipped. Inside
    // this handler c is the dataset field, not the criteria tab owner declared above.
    Q_ItemPedidoExportacao.AfterOpen = [this](TDataSet&) {
        for (const char* campo : {"QUANTIDADE_EXPORTADA", "QUANTIDADE"})
            if (TField* c = Q_ItemPedidoExportacao.FindField(QString::fromLatin1(campo)))
                c->DisplayFormat = QStringLiteral("###,###0.000");
    };
    // The export tab's owner hears of every page change, not just a change to its own page. The
    // handler gets no argument, so it has to look at PageControl1 to know which tab is now open.
    PageControl1->OnChange = guarda([&x] { x.PageControl1Change(); });

    // The export dialog lives with the form; the campaign panel starts hidden.
    F_DigitacaoPedidoDetalheProdutoExportacao = std::make_unique<TF_DigitacaoPedidoDetalheProdutoExportacao>(*this);
    PnlItemPedidoCampanhaFIFO->SetVisible(false);
}

// The destructor is defined in this source file because the header merely forward-declares the tab
// owners and the dialog, and unique_ptr needs their complete types to delete them.
TF_DigitacaoPedidoDetalheProduto::~TF_DigitacaoPedidoDetalheProduto()
{
    // The grids are child widgets, which the Qt base class deletes after the members of this class
    // are gone. Their sources were built on the form's queries, which are such members. Dropping
    // the sources here means that no grid is left reading a query that has already been destroyed.
    // A new grid over one of the form's queries has to join this list.
    for (TDBGrid* g : {DBGrid1, DBGridReservaCaixas, DBGridResrvaPallet, cxGridExportacao})
        g->view()->setSource(nullptr);
    // The dialog was built on the whole form, so it goes first, while queries and tab owners still
    // exist. Left to member order it would go after the tab owners, since it is declared before
    // them and members are destroyed in reverse.
    F_DigitacaoPedidoDetalheProdutoExportacao.reset();
}

// Creates the controls tab by tab and then places them, once per form. The widgets belong to the
// Qt parents passed to their constructors, so nothing here is deleted by hand. No handler is
// assigned and no tab owner exists yet, so the starting values set here reach neither.
void TF_DigitacaoPedidoDetalheProduto::montaTela()
{
    SetCaption(QStringLiteral("Detalhe Itens"));
    // The source of the detail's item dataset, shared by the data-aware controls of all tabs
    // except the stock texts, which read the form's own queries. Controls bound to it follow the
    // current item without further code. It belongs to Detalhe, and the controls keep its address.
    TDataSource* ds = &Detalhe.DSQ_Item_Pedido();

    PageControl1 = new TPageControl(this, QStringLiteral("PageControl1"));
    TabSheet1 = new TTabSheet(PageControl1, QStringLiteral("TabSheet1"), QStringLiteral("Geral"));
    TabSheet2 = new TTabSheet(PageControl1, QStringLiteral("TabSheet2"), QStringLiteral("Critério Expedição"));
    TabSheet3 = new TTabSheet(PageControl1, QStringLiteral("TabSheet3"), QStringLiteral("Critério Faturamento"));
    tabObs = new TTabSheet(PageControl1, QStringLiteral("tabObs"), QStringLiteral("Observação"));
    TabSheetExport = new TTabSheet(PageControl1, QStringLiteral("TabSheetExport"), QStringLiteral("Exportação"));

    // "Geral"
    QWidget* g = TabSheet1;
    Codigo_Produto = new TDBEdit(g, QStringLiteral("Codigo_Produto"), ds, QStringLiteral("CODIGO_PRODUTO"));
    Codigo_Produto->SetWidthChars(10);
    B_Produto = new TSpeedButton(g, QStringLiteral("B_Produto"));
    B_Produto->SetIcon(QStyle::SP_FileDialogContentsView);
    B_Produto->SetHint(QStringLiteral("Pesquisar produto (F3)"));
    DBText1 = new TDBText(g, QStringLiteral("DBText1"), ds, QStringLiteral("NOME"));
    dbRgTipoUnidadeMedida = new TDBRadioGroup(g, QStringLiteral("dbRgTipoUnidadeMedida"),
        QStringLiteral("Tipo de Medida"), ds, QStringLiteral("TIPO_UNIDADE_MEDIDA"));
    // The first list holds the captions and the second the values stored in the field, paired by
    // position: "Quilos" stores P, not Q. In the next group "Manual" stores B. Reorder or extend
    // both lists together, or existing items will show the wrong choice.
    dbRgTipoUnidadeMedida->SetItems(
        {QStringLiteral("Unidade"), QStringLiteral("Quilos")}, {QStringLiteral("U"), QStringLiteral("P")});
    dbRgTipoUnidadeMedida->SetColumns(2);
    rgModoEmbarque = new TDBRadioGroup(
        g, QStringLiteral("rgModoEmbarque"), QStringLiteral("Forma de Expedição"), ds, QStringLiteral("MODO_EMBARQUE"));
    rgModoEmbarque->SetItems(
        {QStringLiteral("Leitor"), QStringLiteral("Manual")}, {QStringLiteral("L"), QStringLiteral("B")});
    rgModoEmbarque->SetColumns(2);
    lblTipoVenda = rotulo(g, QStringLiteral("lblTipoVenda"), QStringLiteral("Tipo Venda"));
    rgTipoVenda
        = new TDBRadioGroup(g, QStringLiteral("rgTipoVenda"), QString(), ds, QStringLiteral("PRODUTO_ENCOMENDA"));
    rgTipoVenda->SetItems(
        {QStringLiteral("Estoque"), QStringLiteral("Por Encomenda")}, {QStringLiteral("0"), QStringLiteral("1")});
    rgTipoVenda->SetColumns(2);
    // Takes the sale type out of the Tab sequence. The group and its buttons are separate widgets
    // with their own focus policies, so the buttons need the setting too. The loop's 2 matches the
    // two items set above.
    rgTipoVenda->setFocusPolicy(Qt::NoFocus);
    for (int i = 0; i < 2; ++i)
        rgTipoVenda->Button(i)->setFocusPolicy(Qt::NoFocus);
    DBEdit2 = new TDBEdit(g, QStringLiteral("DBEdit2"), ds, QStringLiteral("QUANTIDADE"));
    DBEdit2->SetAlignment(TAlignment::Right);
    DBEdit2->SetWidthChars(12);
    DBText5 = new TDBText(g, QStringLiteral("DBText5"), ds, QStringLiteral("DESC_UNIDADE"));
    lbDescMedia = rotulo(g, QStringLiteral("lbDescMedia"), QStringLiteral("Peso Médio :"));
    lbMedia = rotulo(g, QStringLiteral("lbMedia"), QStringLiteral("0,000"));
    // Label and field of this row live inside the panel, so showing or hiding the panel acts on
    // both at once. The other pnl rows of this tab work the same way.
    pnlRefaturamento = new TPanel(g, QStringLiteral("pnlRefaturamento"));
    edtQtdeExpedido
        = new TDBEdit(pnlRefaturamento, QStringLiteral("edtQtdeExpedido"), ds, QStringLiteral("QUANTIDADE_EXPEDIDO"));
    edtQtdeExpedido->SetAlignment(TAlignment::Right);
    edtQtdeExpedido->SetWidthChars(12);
    DBEdit3 = new TDBEdit(g, QStringLiteral("DBEdit3"), ds, QStringLiteral("VALOR_UNITARIO"));
    DBEdit3->SetAlignment(TAlignment::Right);
    DBEdit3->SetWidthChars(12);
    lb_descricao_preco = rotulo(g, QStringLiteral("lb_descricao_preco"), QString());
    lb_descricao_preco->SetFontColor(QColor(0, 0, 160));
    lblDesconto = rotulo(g, QStringLiteral("lblDesconto"), QStringLiteral("Desconto"));
    DBEdit5 = new TDBEdit(g, QStringLiteral("DBEdit5"), ds, QStringLiteral("DESCONTO"));
    DBEdit5->SetAlignment(TAlignment::Right);
    DBEdit5->SetWidthChars(7);
    lblDescontoPct = rotulo(g, QStringLiteral("lblDescontoPct"), QStringLiteral("%"));
    Label9 = rotulo(g, QStringLiteral("Label9"), QStringLiteral("Comissão"));
    DBEdit1 = new TDBEdit(g, QStringLiteral("DBEdit1"), ds, QStringLiteral("COMISSAO"));
    DBEdit1->SetAlignment(TAlignment::Right);
    DBEdit1->SetWidthChars(7);
    Label12 = rotulo(g, QStringLiteral("Label12"), QStringLiteral("%"));
    DBText3 = new TDBText(g, QStringLiteral("DBText3"), ds, QStringLiteral("VALOR_TOTAL"));
    DBText4 = new TDBText(g, QStringLiteral("DBText4"), ds, QStringLiteral("VALOR_TOTAL_GERAL_PEDIDO"));
    // Reserves room for a total as wide as 9.999.999,99 plus 8 pixels, so the columns beside it do
    // not move as smaller amounts change. Bold is set before measuring because bold digits are
    // wider; measured the other way round, the reserved width would be too small.
    for (TDBText* t : {DBText3, DBText4}) {
        t->SetAlignment(TAlignment::Right);
        t->SetBold(true);
        t->setMinimumWidth(t->fontMetrics().horizontalAdvance(QStringLiteral("9.999.999,99")) + 8);
    }
    pnlItemPedidoQtdeAuxiliar = new TPanel(g, QStringLiteral("pnlItemPedidoQtdeAuxiliar"));
    DBEdit10
        = new TDBEdit(pnlItemPedidoQtdeAuxiliar, QStringLiteral("DBEdit10"), ds, QStringLiteral("QUANTIDADE_AUXILIAR"));
    DBEdit10->SetAlignment(TAlignment::Right);
    DBEdit10->SetWidthChars(12);
    DBText12 = new TDBText(
        pnlItemPedidoQtdeAuxiliar, QStringLiteral("DBText12"), ds, QStringLiteral("DESC_UNIDADE_PRODUTO"));
    PnlItemPedidoCampanhaFIFO = new TPanel(g, QStringLiteral("PnlItemPedidoCampanhaFIFO"));
    edtI_CamanhaFIFO = new TDBEdit(
        PnlItemPedidoCampanhaFIFO, QStringLiteral("edtI_CamanhaFIFO"), ds, QStringLiteral("ID_CAMPANHA_FIFO"));
    edtI_CamanhaFIFO->SetWidthChars(10);
    B_Campanha = new TSpeedButton(PnlItemPedidoCampanhaFIFO, QStringLiteral("B_Campanha"));
    B_Campanha->SetIcon(QStyle::SP_FileDialogContentsView);
    B_Campanha->SetHint(QStringLiteral("Pesquisar campanha FIFO (F3)"));
    DBText13
        = new TDBText(PnlItemPedidoCampanhaFIFO, QStringLiteral("DBText13"), ds, QStringLiteral("DESCRICAO_CAMPANHA"));
    pnlProdutoCliente = new TPanel(g, QStringLiteral("pnlProdutoCliente"));
    edtItemPedidoCliente = new TDBEdit(
        pnlProdutoCliente, QStringLiteral("edtItemPedidoCliente"), ds, QStringLiteral("CODIGO_ITEM_PEDIDO_CLIENTE"));
    edtItemPedidoCliente->SetWidthChars(8);
    edtCodigoProdutoCliente = new TDBEdit(
        pnlProdutoCliente, QStringLiteral("edtCodigoProdutoCliente"), ds, QStringLiteral("CODIGO_PRODUTO_CLIENTE"));
    edtCodigoProdutoCliente->SetWidthChars(16);
    pnlTabelaPreco = new TPanel(g, QStringLiteral("pnlTabelaPreco"));
    // This combo works with two sources. The item's SEQUENCIAL_TABELA_PRECO is read and written
    // through ds, while the choices come from Q_TabelaPreco through dsTabelaPreco. That query must
    // deliver both SEQUENCIAL_TABELA_PRECO, to match the item, and DESCRICAO, to show.
    cmbTabelaPreco = new TDBLookupComboBox(pnlTabelaPreco, QStringLiteral("cmbTabelaPreco"));
    cmbTabelaPreco->SetDataSource(ds);
    cmbTabelaPreco->SetDataField(QStringLiteral("SEQUENCIAL_TABELA_PRECO"));
    cmbTabelaPreco->KeyField = QStringLiteral("SEQUENCIAL_TABELA_PRECO");
    cmbTabelaPreco->ListField = QStringLiteral("DESCRICAO");
    cmbTabelaPreco->SetListSource(&dsTabelaPreco);
    cmbTabelaPreco->setMinimumContentsLength(28);
    gbEstoqueVirtual = new TGroupBox(g, QStringLiteral("gbEstoqueVirtual"), QStringLiteral("Estoque Comercial"));
    // These texts read Q_Estoque_venda, and those in the next group read Q_Disponibilidade. They
    // do not follow the item by themselves: after a change of product the queries have to be run
    // again.
    DBTextCaixa = new TDBText(
        gbEstoqueVirtual, QStringLiteral("DBTextCaixa"), &DS_Estoque_venda, QStringLiteral("DISPONIVEL_CAIXA"));
    DBTextPeso = new TDBText(
        gbEstoqueVirtual, QStringLiteral("DBTextPeso"), &DS_Estoque_venda, QStringLiteral("DISPONIVEL_PESO"));
    DBTextUnidade = new TDBText(
        gbEstoqueVirtual, QStringLiteral("DBTextUnidade"), &DS_Estoque_venda, QStringLiteral("UNIDADE_MEDIDA"));
    btnAtualizaEstoque = new TSpeedButton(gbEstoqueVirtual, QStringLiteral("btnAtualizaEstoque"));
    btnAtualizaEstoque->SetIcon(QStyle::SP_BrowserReload);
    btnAtualizaEstoque->SetHint(QStringLiteral("Atualizar o estoque comercial"));
    gbEstoqueDisponibilidade
        = new TGroupBox(g, QStringLiteral("gbEstoqueDisponibilidade"), QStringLiteral("Estoque Vendas (Cota)"));
    DBTextDisponivel = new TDBText(gbEstoqueDisponibilidade, QStringLiteral("DBTextDisponivel"), &DS_Disponibilidade,
        QStringLiteral("DISPONIVEL"));
    DBTextDisponivelPeso = new TDBText(gbEstoqueDisponibilidade, QStringLiteral("DBTextDisponivelPeso"),
        &DS_Disponibilidade, QStringLiteral("DISPONIVEL_PESO"));
    DBTextDisponivelUnidade = new TDBText(gbEstoqueDisponibilidade, QStringLiteral("DBTextDisponivelUnidade"),
        &DS_Disponibilidade, QStringLiteral("UNIDADE_MEDIDA"));
    SpeedButton1 = new TSpeedButton(gbEstoqueDisponibilidade, QStringLiteral("SpeedButton1"));
    SpeedButton1->SetIcon(QStyle::SP_BrowserReload);
    SpeedButton1->SetHint(QStringLiteral("Atualizar o estoque da cota"));
    for (TDBText* t : {DBTextCaixa, DBTextPeso, DBTextDisponivel, DBTextDisponivelPeso}) {
        t->SetAlignment(TAlignment::Right);
        t->setMinimumWidth(t->fontMetrics().horizontalAdvance(QStringLiteral("999.999,999")) + 8);
    }

    // Every row of the tab starts its control at the same column, in panels or not.
    const int coluna = fontMetrics().horizontalAdvance(QStringLiteral("Quantidade Auxiliar")) + 12;
    // Makes a label of the common column width and ties it to its control. The width is that of
    // "Quantidade Auxiliar" plus 12 pixels; if that text measures 110, each label gets 122. A
    // longer caption does not widen the column and would be cut, so such a caption has to become
    // the measured text.
    auto fixo = [coluna](QWidget* pai, const QString& nome, const QString& texto, QWidget* controle) {
        TLabel* l = rotulo(pai, nome, texto);
        l->setFixedWidth(coluna);
        l->SetFocusControl(controle);
        return l;
    };
    // Without its margins, a panel's content starts at the same left edge as the rows placed
    // directly on the tab. A panel has no layout until its content is set, hence the test.
    auto semMargem = [](TPanel* painel) {
        if (painel->layout())
            painel->layout()->setContentsMargins(0, 0, 0, 0);
    };
    pnlRefaturamento->SetContent(
        Row{fixo(pnlRefaturamento, QStringLiteral("lblQtdeExpedido"), QStringLiteral("Unidade"), edtQtdeExpedido),
            edtQtdeExpedido, Stretch{}});
    pnlItemPedidoQtdeAuxiliar->SetContent(Row{fixo(pnlItemPedidoQtdeAuxiliar, QStringLiteral("lblQtdeAuxiliar"),
                                                  QStringLiteral("Quantidade Auxiliar"), DBEdit10),
        DBEdit10, DBText12, Stretch{}});
    PnlItemPedidoCampanhaFIFO->SetContent(Row{
        fixo(PnlItemPedidoCampanhaFIFO, QStringLiteral("lblCampanha"), QStringLiteral("Campanha"), edtI_CamanhaFIFO),
        edtI_CamanhaFIFO, B_Campanha, Grow{DBText13}});
    pnlProdutoCliente->SetContent(Row{fixo(pnlProdutoCliente, QStringLiteral("lblItemPedidoCliente"),
                                          QStringLiteral("Item Pedido Cliente"), edtItemPedidoCliente),
        edtItemPedidoCliente, Spacing{16}, Labelled{"Código Produto Cliente", edtCodigoProdutoCliente}, Stretch{}});
    pnlTabelaPreco->SetContent(
        Row{fixo(pnlTabelaPreco, QStringLiteral("lblTabelaPreco"), QStringLiteral("Tabela Preço"), cmbTabelaPreco),
            cmbTabelaPreco, Stretch{}});
    // This must follow the SetContent calls above. Run earlier, semMargem would find no layout, do
    // nothing and raise no error, and the panel rows would stand indented against the others.
    for (TPanel* painel :
        {pnlRefaturamento, pnlItemPedidoQtdeAuxiliar, PnlItemPedidoCampanhaFIFO, pnlProdutoCliente, pnlTabelaPreco})
        semMargem(painel);
    // These two labels are members, hidden below by name, so they were created apart from fixo and
    // get the column width here.
    lblDesconto->setFixedWidth(coluna);
    Label9->setFixedWidth(coluna);
    gbEstoqueVirtual->SetContent(
        Row{Fields{Labelled{"Volumes", DBTextCaixa}, Labelled{"Quantidade", Row{DBTextPeso, DBTextUnidade}}},
            Column{btnAtualizaEstoque, Stretch{}}});
    gbEstoqueDisponibilidade->SetContent(
        Row{Fields{Labelled{"Volumes", DBTextDisponivel},
                Labelled{"Quantidade", Row{DBTextDisponivelPeso, DBTextDisponivelUnidade}}},
            Column{SpeedButton1, Stretch{}}});
    // Each panel is a row of its own. Qt layouts give hidden widgets no space, so hiding one
    // closes the gap and the rows below move up. The optional rows can thus sit in their natural
    // place, with no positions to recalculate.
    TabSheet1->SetContent(Column{
        pnlTabelaPreco,
        Row{fixo(g, QStringLiteral("lblProduto"), QStringLiteral("Produto"), Codigo_Produto), Codigo_Produto, B_Produto,
            Grow{DBText1}},
        PnlItemPedidoCampanhaFIFO,
        Row{fixo(g, QStringLiteral("lblQuantidade"), QStringLiteral("Quantidade"), DBEdit2), DBEdit2, DBText5,
            Spacing{16}, lbDescMedia, lbMedia, Stretch{}},
        pnlRefaturamento,
        pnlItemPedidoQtdeAuxiliar,
        Row{fixo(g, QStringLiteral("lblUnitario"), QStringLiteral("Unitário"), DBEdit3), DBEdit3, Spacing{8},
            Grow{lb_descricao_preco}},
        Row{lblDesconto, DBEdit5, lblDescontoPct, Stretch{}},
        Row{Label9, DBEdit1, Label12, Stretch{}},
        pnlProdutoCliente,
        Row{dbRgTipoUnidadeMedida, rgModoEmbarque, Column{lblTipoVenda, rgTipoVenda}, Stretch{}},
        Row{Column{Row{fixo(g, QStringLiteral("lblTotalItem"), QStringLiteral("Total do Item"), DBText3), DBText3},
                Row{fixo(g, QStringLiteral("lblTotalPedido"), QStringLiteral("Total do Pedido"), DBText4), DBText4},
                Stretch{}},
            Spacing{16}, gbEstoqueVirtual, gbEstoqueDisponibilidade, Stretch{}},
        Stretch{},
    });
    // Discount and commission start hidden, but stay bound to their fields and keep their
    // handlers. The list type is spelled out because labels and edits have different pointer
    // types, from which the loop could not deduce one. AsControl then gets from the plain QWidget
    // back to an object with SetVisible.
    for (QWidget* w : std::initializer_list<QWidget*>{lblDesconto, DBEdit5, lblDescontoPct, Label9, DBEdit1, Label12})
        AsControl(w)->SetVisible(false);
    pnlRefaturamento->SetVisible(false);

    // "Critério Expedição"
    QWidget* c = TabSheet2;
    DBCheckBox1 = new TDBCheckBox(c, QStringLiteral("DBCheckBox1"), QStringLiteral("Permite Carregar Produção Dia"), ds,
        QStringLiteral("PERMITE_CARREGAR_PRODUCAO_DIA"));
    // The first value is stored when the box is checked and the second when it is not, so the
    // field holds "1" or "0".
    DBCheckBox1->SetValues(QStringLiteral("1"), QStringLiteral("0"));
    pnlDesativarValidacaoOrdemVenda = new TPanel(c, QStringLiteral("pnlDesativarValidacaoOrdemVenda"));
    DBCheckBox2 = new TDBCheckBox(pnlDesativarValidacaoOrdemVenda, QStringLiteral("DBCheckBox2"),
        QStringLiteral("Desativar Validação da Ordem de Venda"), ds, QStringLiteral("DESATIVAR_CONTRATO"));
    DBCheckBox2->SetValues(QStringLiteral("1"), QStringLiteral("0"));
    pnlDesativarValidacaoOrdemVenda->SetContent(Row{DBCheckBox2});
    lblOrdemVenda = rotulo(c, QStringLiteral("lblOrdemVenda"), QStringLiteral("Ordem de Venda"));
    DBEdit9 = new TDBEdit(c, QStringLiteral("DBEdit9"), ds, QStringLiteral("ID_ORDEM_VENDA"));
    DBEdit9->SetWidthChars(10);
    b_OrdemVenda = new TSpeedButton(c, QStringLiteral("b_OrdemVenda"));
    b_OrdemVenda->SetIcon(QStyle::SP_FileDialogContentsView);
    b_OrdemVenda->SetHint(QStringLiteral("Pesquisar ordem de venda (F3)"));
    DBText9 = new TDBText(c, QStringLiteral("DBText9"), ds, QStringLiteral("DESC_ORDEM_VENDA"));
    lblDestinoAbate = rotulo(c, QStringLiteral("lblDestinoAbate"), QStringLiteral("Mercado Destino"));
    dbedtDestinoAbate = new TDBEdit(c, QStringLiteral("dbedtDestinoAbate"), ds, QStringLiteral("ID_DESTINO_ABATE"));
    dbedtDestinoAbate->SetWidthChars(10);
    btnDestinoAbate = new TSpeedButton(c, QStringLiteral("btnDestinoAbate"));
    btnDestinoAbate->SetIcon(QStyle::SP_FileDialogContentsView);
    btnDestinoAbate->SetHint(QStringLiteral("Pesquisar mercado de destino (F3)"));
    DBText15 = new TDBText(c, QStringLiteral("DBText15"), ds, QStringLiteral("DESCRICAO_DESTINO_ABATE"));
    gbFifoFefo = new TGroupBox(c, QStringLiteral("gbFifoFefo"), QStringLiteral(" FIFO / FEFO "));
    RBDataProducao = new TRadioButton(gbFifoFefo, QStringLiteral("RBDataProducao"), QStringLiteral("Data de Produção"));
    RbDataValidade = new TRadioButton(gbFifoFefo, QStringLiteral("RbDataValidade"), QStringLiteral("Data de Validade"));
    // Production date is the starting choice. Criterios does not exist yet at this point, so the
    // selection must not reach the handler that the constructor later gives to this button.
    RBDataProducao->SetCheckedSilent(true);
    gbFifoFefo->SetContent(Row{RBDataProducao, RbDataValidade});
    B_Adiciona = new TButton(c, QStringLiteral("B_Adiciona"), QStringLiteral("Adiciona"));
    B_Altera = new TButton(c, QStringLiteral("B_Altera"), QStringLiteral("Altera"));
    B_Exclui = new TButton(c, QStringLiteral("B_Exclui"), QStringLiteral("Exclui"));
    B_Adiciona->SetIcon(QStyle::SP_FileIcon);
    B_Altera->SetIcon(QStyle::SP_FileDialogDetailedView);
    B_Exclui->SetIcon(QStyle::SP_TrashIcon);
    DBGrid1 = new TDBGrid(c, QStringLiteral("DBGrid1"));
    colunas(DBGrid1, kCriterios);
    // The view takes ownership of the source, but the query under it remains a member of the form.
    // That split is why the destructor has to detach the source. The other three grids are
    // connected in the same way.
    DBGrid1->view()->setSource(std::make_unique<DataSetSource>(Q_CriterioExpedicao));
    gbReservas = new TGroupBox(c, QStringLiteral("gbReservas"), QStringLiteral(" Reservas "));
    DBGridReservaCaixas = new TDBGrid(gbReservas, QStringLiteral("DBGridReservaCaixas"));
    colunas(DBGridReservaCaixas, kReservaCaixas);
    DBGridReservaCaixas->view()->setSource(std::make_unique<DataSetSource>(Q_ReservaCaixa));
    btnReservaCaixa = new TButton(gbReservas, QStringLiteral("btnReservaCaixa"), QStringLiteral("Caixas"));
    btnExcluiReservaCaixa = new TButton(gbReservas, QStringLiteral("btnExcluiReservaCaixa"), QStringLiteral("Excluir"));
    DBGridResrvaPallet = new TDBGrid(gbReservas, QStringLiteral("DBGridResrvaPallet"));
    colunas(DBGridResrvaPallet, kReservaPallets);
    DBGridResrvaPallet->view()->setSource(std::make_unique<DataSetSource>(Q_ReservaPallet));
    btnReservaPallet = new TButton(gbReservas, QStringLiteral("btnReservaPallet"), QStringLiteral("Pallets"));
    btnExcluiReservaPallet
        = new TButton(gbReservas, QStringLiteral("btnExcluiReservaPallet"), QStringLiteral("Excluir"));
    btnReservaCaixa->SetIcon(QStyle::SP_FileDialogNewFolder);
    btnReservaPallet->SetIcon(QStyle::SP_FileDialogNewFolder);
    btnExcluiReservaCaixa->SetIcon(QStyle::SP_TrashIcon);
    btnExcluiReservaPallet->SetIcon(QStyle::SP_TrashIcon);
    btnReservaCaixa->SetHint(QStringLiteral("Reservar caixas para o item"));
    btnReservaPallet->SetHint(QStringLiteral("Reservar pallets para o item"));
    btnExcluiReservaCaixa->SetHint(QStringLiteral("Excluir a caixa da reserva"));
    btnExcluiReservaPallet->SetHint(QStringLiteral("Excluir o pallet da reserva"));
    lblTotalDoITemValor = rotulo(gbReservas, QStringLiteral("lblTotalDoITemValor"), QStringLiteral("00"));
    lblFaltamValor = rotulo(gbReservas, QStringLiteral("lblFaltamValor"), QStringLiteral("0"));
    lblTotalDoITemValor->SetBold(true);
    lblFaltamValor->SetBold(true);
    lblFaltamValor->SetFontColor(QColor(160, 0, 0));
    // Each grid has its buttons at its right, so the two "Excluir" buttons are told apart by
    // position and hint. Both grids sit in Grow and share the width left over by the buttons.
    gbReservas->SetContent(Column{
        Row{Grow{DBGridReservaCaixas}, Column{btnReservaCaixa, btnExcluiReservaCaixa, Stretch{}}, Spacing{12},
            Grow{DBGridResrvaPallet}, Column{btnReservaPallet, btnExcluiReservaPallet, Stretch{}}},
        Row{Labelled{"Total do Ítem:", lblTotalDoITemValor}, Spacing{24}, Labelled{"Faltam:", lblFaltamValor},
            Stretch{}},
    });
    // The criteria row and the reservations are both in Grow, so they share the height that
    // remains, while the rows above keep their natural height.
    TabSheet2->SetContent(Column{
        Row{DBCheckBox1, Spacing{16}, pnlDesativarValidacaoOrdemVenda, Stretch{}},
        Fields{Labelled{lblOrdemVenda, Row{DBEdit9, b_OrdemVenda, Grow{DBText9}}},
            Labelled{lblDestinoAbate, Row{dbedtDestinoAbate, btnDestinoAbate, Grow{DBText15}}}},
        Row{gbFifoFefo, Stretch{}},
        Grow{Row{Grow{DBGrid1}, Column{B_Adiciona, B_Altera, B_Exclui, Stretch{}}}},
        Grow{gbReservas},
    });

    // "Critério Faturamento"
    QWidget* fat = TabSheet3;
    DBEdit4 = new TDBEdit(fat, QStringLiteral("DBEdit4"), ds, QStringLiteral("CODIGO_PRODUTO_FATURAMENTO"));
    DBEdit4->SetWidthChars(10);
    b_DescFaturamento = new TSpeedButton(fat, QStringLiteral("b_DescFaturamento"));
    DBText6 = new TDBText(fat, QStringLiteral("DBText6"), ds, QStringLiteral("NOME_PRODUTO_FATURAMENTO"));
    DBEdit6 = new TDBEdit(fat, QStringLiteral("DBEdit6"), ds, QStringLiteral("UNIDADE_MEDIDA_FATURAMENTO"));
    // Unit codes are turned to upper case as they are typed, so the code looked up and stored does
    // not depend on how the user entered it.
    DBEdit6->SetCharCase(TEditCharCase::UpperCase);
    DBEdit6->SetWidthChars(6);
    btnUnidade = new TSpeedButton(fat, QStringLiteral("btnUnidade"));
    for (TSpeedButton* b : {b_DescFaturamento, btnUnidade}) {
        b->SetIcon(QStyle::SP_FileDialogContentsView);
        b->SetHint(QStringLiteral("Pesquisar (F3)"));
    }
    DBText7 = new TDBText(fat, QStringLiteral("DBText7"), ds, QStringLiteral("DESC_UNIDADE_MEDIDA_FAT"));
    DBEdit7 = new TDBEdit(fat, QStringLiteral("DBEdit7"), ds, QStringLiteral("QUANTIDADE_FATURAMENTO"));
    DBEdit8 = new TDBEdit(fat, QStringLiteral("DBEdit8"), ds, QStringLiteral("VALOR_UNITARIO_FATURAMENTO"));
    for (TDBEdit* e : {DBEdit7, DBEdit8}) {
        e->SetAlignment(TAlignment::Right);
        e->SetWidthChars(12);
    }
    DBText8 = new TDBText(fat, QStringLiteral("DBText8"), ds, QStringLiteral("VALOR_TOTAL_FATURAMENTO"));
    DBText8->SetBold(true);
    TabSheet3->SetContent(
        Column{Fields{Labelled{"Produto Faturamento", Row{DBEdit4, b_DescFaturamento, Grow{DBText6}}},
                   Labelled{"Código Unidade Medida", Row{DBEdit6, btnUnidade, Grow{DBText7}}},
                   Labelled{"Quantidade Faturamento", Row{DBEdit7, Stretch{}}},
                   Labelled{"Valor Unitário Faturamento", Row{DBEdit8, Stretch{}}}, Labelled{"Total Pedido", DBText8}},
            Stretch{}});

    DBMemo1 = new TDBMemo(tabObs, QStringLiteral("DBMemo1"), ds, QStringLiteral("OBSERVACAO"));
    tabObs->SetContent(Column{Grow{DBMemo1}});

    // "Exportação"
    QWidget* x = TabSheetExport;
    // Shows the same NOME field as DBText1 on the first tab, so the product name here follows the
    // item without code. The quantity and weight labels beside it are plain labels that start
    // empty and have to be filled by code.
    DBTextProdExpo = new TDBText(x, QStringLiteral("DBTextProdExpo"), ds, QStringLiteral("NOME"));
    lblqtdexp = rotulo(x, QStringLiteral("lblqtdexp"), QStringLiteral("Quantidade"));
    lblQuantExpt = rotulo(x, QStringLiteral("lblQuantExpt"), QString());
    lblpesoexpr = rotulo(x, QStringLiteral("lblpesoexpr"), QString());
    DBEditdrAWN = new TDBEdit(x, QStringLiteral("DBEditdrAWN"), ds, QStringLiteral("NUMERO_DRAWNBACK"));
    DBEditdrAWN->SetWidthChars(20);
    GroupBoxExp = new TGroupBox(
        x, QStringLiteral("GroupBoxExp"), QStringLiteral("Nota Entrada Referenciada (Exportação Indireta)"));
    cxGridExportacao = new TDBGrid(GroupBoxExp, QStringLiteral("cxGridExportacao"));
    colunas(cxGridExportacao, kExportacao);
    cxGridExportacao->view()->setSource(std::make_unique<DataSetSource>(Q_ItemPedidoExportacao));
    {
        // Index 6 is QUANTIDADE_EXPORTADA in kExportacao, so field and column name the same data.
        // If a column were inserted before it and the 6 stayed, the footer would stand under
        // QUANTIDADE while still working on the exported quantity. The pointer is borrowed from
        // the view, which keeps the column, so colunas must have run first. The block ends the
        // life of soma right after it is moved from.
        TGridFooter soma;
        soma.field = QStringLiteral("QUANTIDADE_EXPORTADA");
        soma.column = cxGridExportacao->view()->columns()[6].get();
        soma.format = GridFormat(QStringLiteral(" ,0.000;- ,0.000"));
        cxGridExportacao->view()->addFooter(std::move(soma));
    }
    Panel5expindireta = new TPanel(GroupBoxExp, QStringLiteral("Panel5expindireta"));
    // These three buttons get no caption, so the icon and the hint set below are all that tells
    // the user what they do. A new button in this panel needs both.
    btnincluiNEEXP = new TButton(Panel5expindireta, QStringLiteral("btnincluiNEEXP"));
    btnAlteraItemExp = new TButton(Panel5expindireta, QStringLiteral("btnAlteraItemExp"));
    btnexcluiItemExp = new TButton(Panel5expindireta, QStringLiteral("btnexcluiItemExp"));
    btnincluiNEEXP->SetIcon(QStyle::SP_FileIcon);
    btnAlteraItemExp->SetIcon(QStyle::SP_FileDialogDetailedView);
    btnexcluiItemExp->SetIcon(QStyle::SP_TrashIcon);
    btnincluiNEEXP->SetHint(QStringLiteral("Inclui Nota Referenciada"));
    btnAlteraItemExp->SetHint(QStringLiteral("Altera Nota Relacionada de exportação"));
    btnexcluiItemExp->SetHint(QStringLiteral("Exclui Nota Relacionada de Exportação"));
    Panel5expindireta->SetContent(Column{btnincluiNEEXP, btnAlteraItemExp, btnexcluiItemExp, Stretch{}});
    GroupBoxExp->SetContent(Row{Grow{cxGridExportacao}, Panel5expindireta});
    TabSheetExport->SetContent(Column{
        Fields{Labelled{"Produto", DBTextProdExpo}, Labelled{lblqtdexp, Row{lblQuantExpt, lblpesoexpr, Stretch{}}},
            Labelled{"Drawnback", Row{DBEditdrAWN, Stretch{}}}},
        Grow{GroupBoxExp}});

    SetClient(Grow{PageControl1});
    // Needs Codigo_Produto to exist already, so it comes after the tabs are built. It names the
    // product code as the field where entry starts.
    FirstTabField = Codigo_Produto;
    // This is the opening size, not a limit: the user can still resize the window, and the Grow
    // parts take up the difference.
    resize(1180, 660);
}

} // namespace karvo
