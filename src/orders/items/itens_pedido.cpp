// The item side of the order detail: the item dataset and its events, the page of items and its buttons.
#include "orders/items/itens_pedido.h"

#include "orders/comum/consulta.h"
#include "orders/detail/detalhe.h"
#include "orders/items/gravacao_item.h"
#include "orders/items/itens_internos.h"
#include "orders/items/sql_itens.h"
#include "orders/list/dados_lista.h"
#include "orders/list/digitacao_pedido.h"
#include "platform/forms/controls.h"
#include "platform/forms/dbcontrols.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/layout.h"
#include "platform/forms/menu.h"
#include "platform/grid/grid.h"
#include "platform/values/errors.h"
#include "platform/values/format.h"
#include "platform/values/rounding.h"
#include "shell/banco.h"
#include "shell/controles.h"

#include <QtGui/QColor>

namespace karvo::pedidos {

using namespace layout;

namespace {

// Stands in for an operation that nothing has been assigned to yet. It throws instead of
// returning, so a missing connection shows up at the first use with the operation's name in the
// message, rather than as a call on an empty function.
[[noreturn]] void NaoLigadoItens(const char* operacao)
{
    throw Exception(QStringLiteral("%1 não está ligado.").arg(QString::fromLatin1(operacao)));
}

// Builds a handler that throws only when it is run, so the constructor can install it without
// failing. The handler keeps the pointer and not the text, so nome must outlive it, as the string
// literals passed by the constructor do.
std::function<void()> AcaoNaoLigada(const char* nome)
{
    return [nome] { NaoLigadoItens(nome); };
}

} // namespace

// Keeps a reference to the map, not a copy. A minimum price written to the map later is therefore
// seen at the next displayText, and the map must outlive this source; in Impl it is declared
// before fonte, so it is destroyed after it.
FonteDosItens::FonteDosItens(TDataSet& ds, const std::map<double, QString>& minimos)
    : DataSetSource(ds)
    , minimos_(minimos)
{
}

// Replaces the text of one column only. The row's SEQUENCIAL_ITEM_PEDIDO is looked up in the map,
// and a row without an entry, like any other field, falls through to the dataset's own text.
QString FonteDosItens::displayText(int row, int field) const
{
    if (dataSet() && fieldName(field).compare(QLatin1String("PRECO_MINIMO"), Qt::CaseInsensitive) == 0) {
        // The key is compared as an exact double. That works for whole sequence numbers, which a
        // double holds without rounding; a key that came out of a calculation might not be found.
        const QVariant chave = value(row, fieldIndex(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")));
        auto it = minimos_.find(chave.toDouble());
        if (it != minimos_.end())
            return it->second;
    }
    return DataSetSource::displayText(row, field);
}

ItensDoPedido::ItensDoPedido(TF_DigitacaoPedidoDetalhe& form)
    : form_(form)
    , d(std::make_unique<Impl>())
{
    Q_Item_Pedido.SQL().SetText(sql_itens::ItensDoPedido());
    // With cached updates a posted row waits in the dataset until the updates are applied, and the
    // update object then supplies the insert, update and delete statements set below.
    Q_Item_Pedido.SetCachedUpdates(true);
    Q_Item_Pedido.UpdateObject = &UpdQ_Item_Pedido;
    UpdQ_Item_Pedido.InsertSQL.SetText(sql_itens::InsereItem());
    UpdQ_Item_Pedido.ModifySQL.SetText(sql_itens::AlteraItem());
    UpdQ_Item_Pedido.DeleteSQL.SetText(sql_itens::ExcluiItem());
    // Holds the alternative update text, the one with the commission. PreparaItens copies it into
    // ModifySQL when the parameter asks for it; until then the plain AlteraItem set above applies.
    Q_UpdateItemPedido.SQL().SetText(sql_itens::AlteraItemComComissao());
    Q_Peso.SQL().SetText(sql_itens::PesoDoPedido());

    // Needs its own lambda because it has a return type. NaoLigadoItens never returns, so no value
    // has to be produced here.
    CriaFormularioItem = [](TF_DigitacaoPedidoDetalhe&) -> std::unique_ptr<FormularioDoItem> {
        NaoLigadoItens("O formulário do item");
    };
    AbreCorteProduto = AcaoNaoLigada("O corte de produto");
    AbreListaCortes = AcaoNaoLigada("A lista de cortes de produtos");
    LiberaPrecoVenda = AcaoNaoLigada("A liberação de preço de venda");
    AdicionaItensBoletim = AcaoNaoLigada("A inclusão de produtos do boletim de ocorrência");
    AdicionaItensComposicao = AcaoNaoLigada("A inclusão de produtos de composição");

    montaProdutos();
    montaDescontos();
    ligaEventos();
}

// Undoes the two links that reach outside this object. The grid is created on a page of the form,
// while its source belongs to Impl and dies with it, so the grid must let go of the source first.
ItensDoPedido::~ItensDoPedido()
{
    if (cxGridItens)
        cxGridItens->view()->setSource(nullptr);
    // The handler installed by ligaEventos captures this object. Putting the earlier one back
    // keeps a later opening of the category from calling into a destroyed ItensDoPedido.
    form_.Q_Categoria.AfterOpen = d->categoriaAfterOpenAnterior;
}

// Builds the items page from top to bottom and leaves the layout to the end, when all the widgets
// it places exist. The date and the negotiated quantity are bound to the order's header through
// DS_MainTable; the grid alone shows the item dataset.
void ItensDoPedido::montaProdutos()
{
    QWidget* pagina = form_.Tab_Produto;
    TDataSource* cab = &form_.DS_MainTable;

    pnlOpcoesProduto = new TPanel(pagina, QStringLiteral("pnlOpcoesProduto"));
    cxDBDateEdit1 = new TDBDateEdit(pagina, QStringLiteral("cxDBDateEdit1"), cab, QStringLiteral("DATA_EMBARQUE"));

    gbQtdeNegociadaMixProduto = new TGroupBox(pagina, QStringLiteral("gbQtdeNegociadaMixProduto"),
        QStringLiteral("Quantidade Negociada Por Pedido (Mix de Produtos)"));
    edtQuantidadePrevista = new TDBEdit(
        gbQtdeNegociadaMixProduto, QStringLiteral("edtQuantidadePrevista"), cab, QStringLiteral("QUANTIDADE_PREVISTA"));
    DBText9 = new TDBText(
        gbQtdeNegociadaMixProduto, QStringLiteral("DBText9"), cab, QStringLiteral("RESTANTE_MIX_PRODUTO"));
    DBText9->SetBold(true);
    DBText9->SetFontColor(QColor(0, 0, 128));
    btnCalcular
        = new TSpeedButton(gbQtdeNegociadaMixProduto, QStringLiteral("btnCalcular"), QStringLiteral("&Calcular"));
    btnCalcular->SetHint(QStringLiteral("Calcula Preço Mínimo para os itens do pedido"));
    btnCalcular->SetBold(true);
    btnCalcular->SetFontColor(QColor(0, 0, 128));
    gbQtdeNegociadaMixProduto->SetContent(Row{
        Labelled{"Quantidade Prevista", edtQuantidadePrevista}, Labelled{"Restante", DBText9}, btnCalcular, Stretch{}});

    cxGridItens = new TDBGrid(pagina, QStringLiteral("cxGridItens"));
    TGridView* v = cxGridItens->view();
    v->editable = false;
    v->showNewItemRow = false;
    struct Coluna {
        const char* nome;
        const char* campo;
        const char* titulo;
        int largura;
        bool visivel;
    };
    // The visibility given here is only the starting state. PreparaItens switches the two price
    // table columns, MostraItens the number of items and the minimum price, and
    // HabilitaBotoesItens the QUANTIDADE_EXPEDIDO column, each finding its column by the name in
    // the first field; a name changed here must change there too.
    const Coluna colunas[] = {
        {"cxGridItensDBTVCODIGO_PRODUTO", "CODIGO_PRODUTO", "Produto", 77, true},
        {"cxGridItensDBTVNOME", "NOME", "Descrição", 328, true},
        {"cxGridItensDBTVDATA_VALIDADE", "DATA_VALIDADE", "Validade", 121, true},
        {"cxGridItensDBTVUNIDADES_VENDIDAS", "QUANTIDADE_ITEM_FATOR", "Nº Itens", 79, false},
        {"cxGridItensDBTVQUANTIDADE_ITEM", "QUANTIDADE_ITEM", "Quantidade", 81, true},
        {"cxGridItensDBTVPESO_ITEM", "PESO_ITEM", "Peso", 81, true},
        {"cxGridItensDBTVTIPO_UNIDADE_MEDIDA", "TIPO_UNIDADE_MEDIDA", "Und", 40, true},
        {"cxGridItensDBTVVALOR_UNITARIO", "VALOR_UNITARIO", "Unitário", 86, true},
        {"cxGridItensDBTVPRECO_MINIMO", "PRECO_MINIMO", "Preço Mínimo", 74, false},
        {"cxGridItensDBTVVALOR_TOTAL", "VALOR_TOTAL", "Total", 75, true},
        {"cxGridItensDBTVQUANTIDADE_ORIGINAL", "QUANTIDADE_ORIGINAL", "Qtde Original", 88, true},
        {"cxGridItensDBTVQUANTIDADE_EXPEDIDO", "QUANTIDADE_EXPEDIDO", "Unidade", 55, true},
        {"cxGridItensDBTVSEQUENCIAL_ITEM_PEDIDO", "SEQUENCIAL_ITEM_PEDIDO", "SEQUENCIAL_ITEM_PEDIDO", 80, false},
        {"cxGridItensDBTVSEQUENCIAL_PRODUTO", "SEQUENCIAL_PRODUTO", "SEQUENCIAL_PRODUTO", 80, false},
        {"cxGridItensDBTVTOTAL_QUANTIDADE_ITEM", "TOTAL_QUANTIDADE_ITEM", "TOTAL_QUANTIDADE_ITEM", 80, false},
        {"cxGridItensDBTVSEQUENCIAL_LINHA", "SEQUENCIAL_LINHA", "SEQUENCIAL_LINHA", 80, false},
        {"cxGridItensDBTVQUANTIDADE_ITEM_FATOR", "QUANTIDADE_ITEM_FATOR", "QUANTIDADE_ITEM_FATOR", 80, false},
        {"cxGridItensDBTVID_CAMPANHA_FIFO", "ID_CAMPANHA_FIFO", "ID_CAMPANHA_FIFO", 80, false},
        {"cxGridItensDBTVSEQUENCIAL_TABELA_PRECO", "SEQUENCIAL_TABELA_PRECO", "SEQUENCIAL_TABELA_PRECO", 80, false},
        {"cxGridItensDBTVNUMERO_TABELA", "NUMERO_TABELA", "Código", 60, true},
        {"cxGridItensDBTVDESCRICAO_TABELA", "DESCRICAO_TABELA", "Tabela de Preço", 237, true},
    };
    for (const Coluna& c : colunas) {
        // The titles carry accents and are read as UTF-8, while the column and field names are
        // plain ASCII, for which Latin-1 gives the same text.
        TGridColumn* col = v->addColumn(
            QString::fromLatin1(c.nome), QString::fromLatin1(c.campo), QString::fromUtf8(c.titulo), c.largura);
        col->setVisible(c.visivel);
        // Cells are never edited in place. An item is changed through the item form, whose save
        // runs the steps of BeforePost.
        col->setReadOnly(true);
    }
    v->column(QStringLiteral("cxGridItensDBTVPRECO_MINIMO"))->alignment = Qt::AlignRight | Qt::AlignVCenter;
    // Adds a footer under a column, finding the column by name, so it can only run after the loop
    // above has added the columns. The field is given apart from the column: the footer of the
    // number of items uses QUANTIDADE_ITEM_FATOR under the column named UNIDADES_VENDIDAS.
    auto rodape = [v](const char* campo, const char* coluna, const char* mascara) {
        TGridFooter f;
        f.field = QString::fromLatin1(campo);
        f.column = coluna ? v->column(QString::fromLatin1(coluna)) : nullptr;
        f.format = GridFormat(QString::fromLatin1(mascara));
        v->addFooter(std::move(f));
    };
    rodape("PESO_ITEM", "cxGridItensDBTVPESO_ITEM", "###,##0.000");
    rodape("VALOR_TOTAL", "cxGridItensDBTVVALOR_TOTAL", "###,##0.00");
    rodape("QUANTIDADE_ORIGINAL", "cxGridItensDBTVQUANTIDADE_ORIGINAL", "###,##0.000");
    rodape("QUANTIDADE_ITEM_FATOR", "cxGridItensDBTVUNIDADES_VENDIDAS", ",##0");
    // The source wraps the live dataset and the map of minimum prices, so both the grid and
    // PrecoMinimoDaLinha read the same replaced text. Impl owns it; the grid only receives a plain
    // pointer, which the destructor clears.
    d->fonte = std::make_unique<FonteDosItens>(Q_Item_Pedido, d->minimos);
    v->setSource(d->fonte.get());

    pnlMensagemGrid = new TPanel(pagina, QStringLiteral("pnlMensagemGrid"));
    auto* aviso = new TLabel(pnlMensagemGrid, QStringLiteral("lblMensagemGrid"),
        QStringLiteral("* Preço unitário venda menor que o preço mínimo permitido"));
    aviso->SetFontColor(Qt::red);
    pnlMensagemGrid->SetContent(Row{aviso, Stretch{}});
    // Starts hidden, since the warning only makes sense once some item has been found below its
    // minimum price.
    pnlMensagemGrid->SetVisible(false);

    Panel2 = new TPanel(pagina, QStringLiteral("Panel2"));
    auto botao = [this](const char* nome, const char* dica, QStyle::StandardPixmap icone) {
        auto* b = new TSpeedButton(Panel2, QString::fromLatin1(nome));
        b->SetHint(QString::fromUtf8(dica));
        b->SetIcon(icone);
        return b;
    };
    B_Adiciona = botao("B_Adiciona", "Inclui Itens Pedido", QStyle::SP_FileDialogNewFolder);
    B_Altera = botao("B_Altera", "Altera Itens Pedido", QStyle::SP_FileDialogDetailedView);
    B_Exclui = botao("B_Exclui", "Exclui Itens Pedido", QStyle::SP_TrashIcon);
    btnLiberarPrecoVenda = botao("btnLiberarPrecoVenda", "Liberar Preço de Venda", QStyle::SP_DialogApplyButton);
    btnCortarProdutoPedido
        = botao("btnCortarProdutoPedido", "Cortar Produto do Pedido", QStyle::SP_DialogDiscardButton);
    btnListaCortesProdutos
        = botao("btnListaCortesProdutos", "Lista de Cortes de Produtos", QStyle::SP_FileDialogListView);
    gbAdicionaItensBO = new TGroupBox(Panel2, QStringLiteral("gbAdicionaItensBO"));
    B_AdicionaItens = new TSpeedButton(gbAdicionaItensBO, QStringLiteral("B_AdicionaItens"));
    B_AdicionaItens->SetHint(QStringLiteral("Inclui Produto do Boletim de Ocorrência"));
    B_AdicionaItens->SetIcon(QStyle::SP_ArrowDown);
    b_Composicao = new TSpeedButton(gbAdicionaItensBO, QStringLiteral("b_Composicao"));
    b_Composicao->SetHint(QStringLiteral("Inclui Produto Composição"));
    b_Composicao->SetIcon(QStyle::SP_ArrowRight);
    // Starts disabled; HabilitaBotoesItens later sets the state of the whole group through
    // HabilitaControles.
    b_Composicao->SetEnabled(false);
    gbAdicionaItensBO->SetContent(Row{B_AdicionaItens, b_Composicao});
    // The item buttons make one row under the grid, so that on a low screen the grid gives way, not them.
    Panel2->SetContent(Row{B_Adiciona, B_Altera, B_Exclui, btnLiberarPrecoVenda, btnCortarProdutoPedido,
        btnListaCortesProdutos, gbAdicionaItensBO, Stretch{}});

    // Other methods reach these entries by position, and the separators count: 0 Adiciona, 1
    // Modifica, 2 Exclui, 3 separator, 4 and 5 the cuts, 6 separator, 7 and 8 the incident report
    // and composition products. Inserting or moving an entry means correcting the indexes in
    // PreparaItens, HabilitaBotoesItens and SomenteVisualizacaoItens.
    PopupMenu5 = new TPopupMenu(cxGridItens, QStringLiteral("PopupMenu5"));
    PopupMenu5->Add(QStringLiteral("Adiciona2"), QStringLiteral("&Adiciona"), QKeySequence(Qt::Key_Insert),
        [this] { B_AdicionaClick(); });
    PopupMenu5->Add(QStringLiteral("Modifica2"), QStringLiteral("&Modifica"), QKeySequence(Qt::CTRL | Qt::Key_Return));
    PopupMenu5->Add(QStringLiteral("Exclui2"), QStringLiteral("Exclui"), QKeySequence(Qt::CTRL | Qt::Key_Delete),
        [this] { B_ExcluiClick(); });
    PopupMenu5->AddSeparator();
    PopupMenu5->Add(QStringLiteral("ListadeCortesdeProdutos1"), QStringLiteral("Lista de Cortes de Produtos"), {},
        [this] { AbreListaCortes(); });
    PopupMenu5->Add(QStringLiteral("CortarProduto1"), QStringLiteral("Cortar Produto"), {},
        [this] { btnCortarProdutoPedidoClick(); });
    PopupMenu5->AddSeparator();
    PopupMenu5->Add(QStringLiteral("IncluirProdutodoBoletimOcorrncia1"),
        QStringLiteral("Incluir Produto do Boletim Ocorrência"), {}, [this] { AdicionaItensBoletim(); });
    PopupMenu5->Add(QStringLiteral("IncluirProdutoComposio1"), QStringLiteral("Incluir Produto Composição"), {},
        [this] { AdicionaItensComposicao(); });
    cxGridItens->PopupMenu = PopupMenu5;

    // The shipping forecast and the negotiated mix share the first row; the grid takes what height is left.
    form_.Tab_Produto->SetContent(Column{
        Row{Labelled{"Previsão de Embarque", cxDBDateEdit1}, pnlOpcoesProduto, Spacing{12}, gbQtdeNegociadaMixProduto,
            Stretch{}},
        Grow{cxGridItens},
        pnlMensagemGrid,
        Panel2,
    });
}

// The three discounts belong to the order and not to an item: the edits are bound to the header's
// data source, so they follow the header's row and edit state.
void ItensDoPedido::montaDescontos()
{
    QWidget* pagina = form_.TabSheet1;
    TDataSource* cab = &form_.DS_MainTable;
    Label14 = new TLabel(pagina, QStringLiteral("Label14"), QStringLiteral("Desconto Promocional"));
    DBEdit2 = new TDBEdit(pagina, QStringLiteral("DBEdit2"), cab, QStringLiteral("DESCONTO_PROMOCIONAL"));
    Label19 = new TLabel(pagina, QStringLiteral("Label19"), QStringLiteral("%"));
    Label34 = new TLabel(pagina, QStringLiteral("Label34"), QStringLiteral("* Desconto referênte ao Suframa"));
    Label34->SetBold(true);
    Label34->SetFontColor(QColor(0, 0, 128));
    // The Suframa note starts hidden; it takes its place in the row beside the promotional
    // discount so that showing it needs no new layout.
    Label34->SetVisible(false);
    Label15 = new TLabel(pagina, QStringLiteral("Label15"), QStringLiteral("Desconto Especial"));
    DBEdit7 = new TDBEdit(pagina, QStringLiteral("DBEdit7"), cab, QStringLiteral("DESCONTO_ESPECIAL"));
    Label21 = new TLabel(pagina, QStringLiteral("Label21"), QStringLiteral("%"));
    Label16 = new TLabel(pagina, QStringLiteral("Label16"), QStringLiteral("Desconto Financeiro"));
    DBEdit8 = new TDBEdit(pagina, QStringLiteral("DBEdit8"), cab, QStringLiteral("DESCONTO_DUPLICATA"));
    Label22 = new TLabel(pagina, QStringLiteral("Label22"), QStringLiteral("%"));
    for (TDBEdit* e : {DBEdit2, DBEdit7, DBEdit8})
        e->SetWidthChars(10);
    // One column of captions, so the three edits line up.
    form_.TabSheet1->SetContent(Column{
        Fields{
            {Label14, Row{DBEdit2, Label19, Label34, Stretch{}}},
            {Label15, Row{DBEdit7, Label21, Stretch{}}},
            {Label16, Row{DBEdit8, Label22, Stretch{}}},
        },
        Stretch{},
    });
}

// Links the dataset, the buttons and the grid to the methods of this class. It must run exactly
// once, after the widgets exist: a second run would save its own category handler as the earlier
// one, and that handler would then call itself without end.
void ItensDoPedido::ligaEventos()
{
    Q_Item_Pedido.BeforeOpen = [this](TDataSet&) { Q_Item_PedidoBeforeOpen(); };
    Q_Item_Pedido.AfterOpen = [this](TDataSet&) { Q_Item_PedidoAfterOpen(); };
    Q_Item_Pedido.BeforeInsert = [this](TDataSet&) { Q_Item_PedidoBeforeInsert(); };
    Q_Item_Pedido.AfterInsert = [this](TDataSet&) { Q_Item_PedidoAfterInsert(); };
    Q_Item_Pedido.AfterScroll = [this](TDataSet&) { Q_Item_PedidoAfterScroll(); };
    Q_Item_Pedido.BeforePost = [this](TDataSet&) { Q_Item_PedidoBeforePost(); };
    Q_Item_Pedido.AfterPost = [this](TDataSet&) { Q_Item_PedidoAfterPost(); };
    Q_Item_Pedido.BeforeDelete = [this](TDataSet&) { Q_Item_PedidoBeforeDelete(); };
    Q_Item_Pedido.AfterDelete = [this](TDataSet&) { Q_Item_PedidoAfterDelete(); };
    Q_Peso.AfterOpen = [this](TDataSet&) { Q_PesoAfterOpen(); };
    // The form's category query may already have a handler. It is kept and called first, so the
    // form's own reaction to the opening still happens before the item side reads the category's
    // flags.
    d->categoriaAfterOpenAnterior = form_.Q_Categoria.AfterOpen;
    form_.Q_Categoria.AfterOpen = [this](TDataSet& ds) {
        if (d->categoriaAfterOpenAnterior)
            d->categoriaAfterOpenAnterior(ds);
        Q_CategoriaAfterOpen();
    };

    B_Adiciona->OnClick = [this] { B_AdicionaClick(); };
    B_Altera->OnClick = [this] { B_AlteraClick(); };
    B_Exclui->OnClick = [this] { B_ExcluiClick(); };
    btnCortarProdutoPedido->OnClick = [this] { btnCortarProdutoPedidoClick(); };
    // Like the menu entries, the buttons look the action up at each click, so it does not matter
    // whether the real action is assigned before or after this wiring.
    btnListaCortesProdutos->OnClick = [this] { AbreListaCortes(); };
    btnLiberarPrecoVenda->OnClick = [this] { LiberaPrecoVenda(); };
    B_AdicionaItens->OnClick = [this] { AdicionaItensBoletim(); };
    b_Composicao->OnClick = [this] { AdicionaItensComposicao(); };
    btnCalcular->OnClick = [this] { btnCalcularClick(); };
    edtQuantidadePrevista->OnExit = [this] { edtQuantidadePrevistaExit(); };

    TGridView* v = cxGridItens->view();
    v->onDblClick = [this](int) { cxGridItensDBTVDblClick(); };
    v->onCustomDrawCell = [this](TGridDrawCell& c) { cxGridItensDBTVCustomDrawCell(c); };
    InstalaDicaDosItens(*this);
}

// ---- the order and the list around the items ----

TQuery& ItensDoPedido::Cabecalho() const
{
    return form_.Cabecalho();
}

DadosDaLista& ItensDoPedido::Lista() const
{
    return form_.Lista.Dados;
}

// The company of the open company query wins; the one chosen in the list serves only while that
// query is closed or has no row.
double ItensDoPedido::EmpresaDaLista() const
{
    TQuery& empresa = Lista().Q_Empresa;
    if (empresa.Active() && !empresa.IsEmpty())
        return empresa.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat();
    return Lista().EmpresaEscolhida();
}

bool ItensDoPedido::CabecalhoEditando() const
{
    const auto s = Cabecalho().State();
    return s == TDataSetState::dsEdit || s == TDataSetState::dsInsert;
}

// Adds the item's value to a remembered starting total instead of to the current one, so repeating
// the call for the same save does not count the item twice. With an order of 100, a call with 20
// gives 120, and a second call with 30 gives 130, not 150. ConfirmaTotalDoPedido or
// RestauraTotalDoPedido ends the round.
void ItensDoPedido::SomaAoTotalDoPedido(double valor)
{
    TField& total = Cabecalho().FieldByName(QStringLiteral("VALOR_TOTAL"));
    // Kept as a variant and not as a number, so that a null total can be put back as null; in the
    // sum a null counts as zero.
    if (!d->totalAntes)
        d->totalAntes = total.Value();
    total.SetAsFloat(d->totalAntes->toDouble() + valor);
}

// Puts the header's total back to what it was before the first SomaAoTotalDoPedido. Without a
// remembered total it does nothing, so a failure that comes before the total was touched can call
// it freely.
void ItensDoPedido::RestauraTotalDoPedido()
{
    if (!d->totalAntes)
        return;
    TQuery& cab = Cabecalho();
    // A field can only be written while its dataset is in edit, so a header that is merely being
    // browsed is put in edit first. It is not posted here.
    if (cab.State() == TDataSetState::dsBrowse)
        cab.Edit();
    cab.FieldByName(QStringLiteral("VALOR_TOTAL")).SetValue(*d->totalAntes);
    d->totalAntes.reset();
}

// Accepts the new total by forgetting the old one. If this were left out after a successful save,
// the next item would be added to the total from before this one, and a later failure would undo
// both.
void ItensDoPedido::ConfirmaTotalDoPedido()
{
    d->totalAntes.reset();
}

TDataSet& ItensDoPedido::DadosDosItens()
{
    return Q_Item_Pedido;
}

// ---- interfaces ----

double ItensDoPedido::QuantidadeItensPedido(double seqPedido)
{
    Consulta q(QStringLiteral("SELECT /*PRG#4189*/ COUNT(*) QTD_ITENS FROM KARVO_VEN.ITEM_PEDIDO "
                              "WHERE SEQUENCIAL_PEDIDO = :PEDIDO"));
    q.Com(QStringLiteral("PEDIDO"), seqPedido);
    return q.Valor(QStringLiteral("QTD_ITENS")).toDouble();
}

// Finds the index of the order's price table and leaves it in the list's CodigoIndicePreco.
// BeforeOpen passes that value to the item query and AfterOpen picks decimals by it, so it has to
// be current before the items are opened. For other countries it leaves the value alone, and
// BeforeOpen sets it to zero.
void ItensDoPedido::ValidaIndiceDolar()
{
    if (LeConfiguracao(QStringLiteral("codigo_pais_empresa")).toString() != QLatin1String("5860"))
        return;
    Consulta q(QStringLiteral(R"(SELECT /*PRG#270*/ I.DESCRICAO, I.CODIGO_INDICE
  FROM KARVO_VEN.TABELA_PRECO T
  JOIN KARVO_FIN.INDICE I ON I.CODIGO_INDICE = T.CODIGO_INDICE
 WHERE T.NUMERO_TABELA = :NUMERO_TABELA
   AND T.CODIGO_EMPRESA = :CODIGO_EMPRESA)"));
    q.ParamByName(QStringLiteral("NUMERO_TABELA"))
        .SetAsString(Cabecalho().FieldByName(QStringLiteral("NUMERO_TABELA")).AsString());
    // Written with no decimals and in fixed notation, so a large company code cannot turn into
    // exponent form in the text parameter.
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsString(QString::number(EmpresaDaLista(), 'f', 0));
    q.Open();
    Lista().CodigoIndicePreco = q.FieldByName(QStringLiteral("CODIGO_INDICE")).AsFloat();
}

// Allows the cut unless the item already has at least one row in ITEM_PEDIDO_LOTE. The left join
// keeps an item without lots in the result with a count of 0, which allows the cut, as does an
// item that is not found. A refusal shows its own message, so the caller need not add one.
bool ItensDoPedido::PermiteCorteItem(const QString&, double sequencialItemPedido)
{
    Consulta q(QStringLiteral(R"(SELECT /*PRG#270*/ I.EXPEDIDO, P.CODIGO_PRODUTO || ' - ' || P.DESCRICAO DESCRICAO,
       COUNT(L.ID_ITEM_PEDIDO_LOTE) TEM_ITEM_LOTE
  FROM KARVO_VEN.ITEM_PEDIDO I
  JOIN KARVO_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
  LEFT JOIN KARVO_VEN.ITEM_PEDIDO_LOTE L ON L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO
 WHERE I.SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO
 GROUP BY P.CODIGO_PRODUTO || ' - ' || P.DESCRICAO, I.EXPEDIDO)"));
    q.Com(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), sequencialItemPedido).Abre();
    if (q.IsEmpty() || q.FieldByName(QStringLiteral("TEM_ITEM_LOTE")).AsFloat() <= 0)
        return true;
    MessageDlg(QStringLiteral("ATENÇÃO: O produto ") + q.FieldByName(QStringLiteral("DESCRICAO")).AsString()
            + QStringLiteral(" encontra-se em expedição! Não será possível realizar o corte de produtos."),
        mtInformation, {mbOK});
    return false;
}

bool ItensDoPedido::ValidaTabelaPreco()
{
    try {
        const QVariant v = LeConfiguracao(QStringLiteral("UTILIZA_TABELA_PRECO"));
        // Only the value 1 turns the price tables on; a null or any other number counts as off.
        return !v.isNull() && v.toDouble() == 1;
    } catch (const std::exception& e) {
        // A configuration without the column uses no price table. Any other failure stops the save: taking
        // it for "no table" would let an item below the minimum price through.
        if (QString::fromUtf8(e.what()).contains(QLatin1String("ORA-00904")))
            return false;
        throw;
    }
}

// Lets the price pass by returning and refuses it with a message and Abort, which stops the save
// that called it. The exemptions come in order: no price or a price within the maximum, a FIFO
// campaign item, a price within the released one, and last an order that will go to approval.
void ItensDoPedido::ValidaPrecoMaximo(double valorUnitario, double, double precoLiberado, double precoMaximo)
{
    TQuery& categoria = form_.Q_Categoria;
    // The category is read again even when the price turns out to be fine, because
    // necessitaAprovacao stays on the form for others to read. The opening also runs
    // Q_CategoriaAfterOpen, which refreshes the form's other category flags.
    categoria.Close();
    categoria.ParamByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"))
        .SetValue(Cabecalho().FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).Value());
    categoria.Open();
    const QString aprova = categoria.FieldByName(QStringLiteral("NECESSITA_APROVACAO")).AsString();
    form_.necessitaAprovacao = !categoria.IsEmpty() && (aprova == QLatin1String("S") || aprova == QLatin1String("1"));

    // Both sides are rounded to four decimals, the precision shown to the user, so leftovers of a
    // calculation do not cause a refusal: with a maximum of 10, a price of 10.00004 passes and
    // 10.0002 goes on to the checks below.
    if (valorUnitario == 0 || ArredondaValor(4, valorUnitario) <= ArredondaValor(4, precoMaximo))
        return;
    if (Q_Item_Pedido.FieldByName(QStringLiteral("ID_CAMPANHA_FIFO")).AsFloat() != 0)
        return;
    double limite = precoMaximo;
    // A released price replaces the maximum as the limit. With a maximum of 10 and a release of
    // 12, a price of 11.50 passes, while 12.50 is stopped and the message names 12.0000.
    if (precoLiberado > 0) {
        if (valorUnitario <= precoLiberado)
            return;
        limite = precoLiberado;
    }
    const QString texto
        = QStringLiteral("O valor máximo permitido é de R$ ") + FormatFloat(QStringLiteral("#,##0.0000"), limite);
    // Both conditions are needed. The category must require approval and the calculation must be
    // METODO_O; then the message only warns and the save goes on.
    if (form_.necessitaAprovacao
        && LeConfiguracao(QStringLiteral("CALCULO_FATURAMENTO")).toString() == QLatin1String("METODO_O")) {
        MessageDlg(texto + QStringLiteral(". O Pedido será enviado para Aprovação!"), mtWarning, {mbOK});
        return;
    }
    MessageDlg(texto, mtWarning, {mbOK});
    Abort();
}

void ItensDoPedido::ConsultaPrecoMinimoTabela(double tabelaPreco, double produto, double empresa, double cliente,
    double condicaoPagamento, double linha, double regiaoVenda, double representante, double especieCobranca,
    double secaoComercial, double peso, double quantidadePrevista, double itemPedido, double campanhaFifo,
    TDateTime data)
{
    Precos.ConsultaPrecoMinimoTabela(tabelaPreco, produto, empresa, cliente, condicaoPagamento, linha, regiaoVenda,
        representante, especieCobranca, secaoComercial, peso, quantidadePrevista, itemPedido, campanhaFifo, data);
}

// Reads through the grid's source and not the dataset, so the caller gets the same text the user
// sees, with the computed minimum where there is one.
QString ItensDoPedido::PrecoMinimoDaLinha(int linha) const
{
    return d->fonte->displayText(linha, d->fonte->fieldIndex(QStringLiteral("PRECO_MINIMO")));
}

// ---- dataset events ----

void ItensDoPedido::Q_Item_PedidoBeforeOpen()
{
    if (LeConfiguracao(QStringLiteral("CODIGO_PAIS_EMPRESA")).toDouble() == 5860) {
        Q_Item_Pedido.ParamByName(QStringLiteral("V_INDICE_DOLAR")).SetAsFloat(Lista().CodigoIndicePreco);
    } else {
        Lista().CodigoIndicePreco = 0;
        Q_Item_Pedido.ParamByName(QStringLiteral("V_INDICE_DOLAR")).Clear();
    }
}

// Sets the display formats at every opening, then refreshes what depends on the rows just read:
// the remainder of the negotiated mix and the minimum prices.
void ItensDoPedido::Q_Item_PedidoAfterOpen()
{
    auto formato = [this](const char* campo, const QString& mascara) {
        Q_Item_Pedido.FieldByName(QString::fromLatin1(campo)).DisplayFormat = mascara;
    };
    formato("DESCONTO", QStringLiteral("#,###,###,##0.00"));
    formato("VALOR_UNITARIO", QStringLiteral("###,##0.0000"));
    formato("VALOR_UNITARIO_FATURAMENTO", QStringLiteral("###,##0.0000"));
    formato("PRECO_CUSTO", QStringLiteral("###,##0.00"));
    formato("PESO_MINIMO_EXPEDICAO", QStringLiteral("###,##0.00"));
    formato("VALOR_TOTAL_FATURAMENTO", QStringLiteral("###,##0.00"));
    formato("QUANTIDADE_FATURAMENTO", QStringLiteral("###,###0.000"));
    formato("QUANTIDADE_AUXILIAR", QStringLiteral("###,###0.000"));
    formato("QUANTIDADE_EXPEDIDO", QStringLiteral("###,###0.000"));
    formato("PESO_ITEM", QStringLiteral("###,###0.000"));
    formato("QUANTIDADE_ITEM", QStringLiteral("###,##0.#"));
    // The totals show three decimals only when the price table's index is the foreign currency of
    // the configuration, and two otherwise.
    const bool dolar = LeConfiguracao(QStringLiteral("CODIGO_PAIS_EMPRESA")).toDouble() == 5860
        && LeConfiguracao(QStringLiteral("CODIGO_MOEDA_ESTRANGEIRA1")).toDouble() == Lista().CodigoIndicePreco;
    formato("VALOR_TOTAL", dolar ? QStringLiteral("###,###0.000") : QStringLiteral("#,###,###,##0.00"));
    formato("VALOR_TOTAL_GERAL_PEDIDO", dolar ? QStringLiteral("###,##0.000") : QStringLiteral("###,##0.00"));

    // The order's remainder of its negotiated mix; the header is written only while it is being edited.
    if (Lista().vExibirQtdeNegociadaMixProduto && CabecalhoEditando()) {
        TQuery& cab = Cabecalho();
        const double total = Q_Item_Pedido.FieldByName(QStringLiteral("TOTAL_QUANTIDADE_ITEM")).AsFloat();
        // The total is rounded to a whole number before the subtraction, and an exceeded forecast
        // shows as zero. A forecast of 20 with 12.3 in the items leaves 8; with 25 in the items it
        // leaves 0, not -5.
        const double restante = cab.FieldByName(QStringLiteral("QUANTIDADE_PREVISTA")).AsFloat()
            - ArredondaDecimal(total, 0, Arredondamento::MetadeParaPar);
        cab.FieldByName(QStringLiteral("RESTANTE_MIX_PRODUTO")).SetAsFloat(restante < 0 ? 0 : restante);
    }
    AtualizaPrecoMinimoItens();
}

// Refuses the new item before the dataset creates its row, so an abort here leaves nothing to
// cancel. The two refusals are a customer with SITUACAO_SINTEGRA B and a negotiated mix whose
// forecast quantity is zero or less.
void ItensDoPedido::Q_Item_PedidoBeforeInsert()
{
    TQuery& cab = Cabecalho();
    if (cab.FieldByName(QStringLiteral("SITUACAO_SINTEGRA")).AsString() == QLatin1String("B")) {
        MessageDlg(QStringLiteral("Operação não permitida! O Cliente está com a Situação Bloqueado na Sefaz"), mtError,
            {mbOK});
        Abort();
    }
    if (Lista().vExibirQtdeNegociadaMixProduto
        && cab.FieldByName(QStringLiteral("QUANTIDADE_PREVISTA")).AsFloat() <= 0) {
        MessageDlg(QStringLiteral("Operação não permitida, foi utilizado Tabela de Preço que possui Quantidade "
                                  "Negociada por Pedido (Mix de Produtos) e não foi informado a Quantidade Prevista!"),
            mtError, {mbOK});
        Abort();
    }
    // Taken now, while the rows are still those of the order without the new one; AfterInsert
    // copies it into the new row.
    totalAntesDoNovo_ = ValorTotalGeralPedido();
}

// Fills in what the new row needs before the user types: its key, the link to the order and the
// defaults. The key is given here and not at the save, so the item can already be identified while
// it is in edit.
void ItensDoPedido::Q_Item_PedidoAfterInsert()
{
    auto campo = [this](const char* nome) -> TField& { return Q_Item_Pedido.FieldByName(QString::fromLatin1(nome)); };
    campo("SEQUENCIAL_ITEM_PEDIDO").SetAsFloat(ProximoSequencial(QStringLiteral("KARVO_VEN.SQ_ITEM_PEDIDO")));
    campo("SEQUENCIAL_PEDIDO").SetValue(Cabecalho().FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).Value());
    campo("TIPO_UNIDADE_MEDIDA").SetAsString(QStringLiteral("U"));
    campo("DESCONTO").SetAsFloat(0);
    campo("PRODUTO_ENCOMENDA").SetAsFloat(0);
    // The order's total is a column of every stored row; a new row has none of its own.
    campo("VALOR_TOTAL_GERAL_PEDIDO").SetAsFloat(totalAntesDoNovo_);
    // Either condition alone is enough for B: the manual simplified expedition or the return note
    // panel being visible.
    const bool manual = Lista().ProcessoSimplificadoExpedicaoManual || form_.pnlNotaDevolucao->Visible();
    campo("MODO_EMBARQUE").SetAsString(manual ? QStringLiteral("B") : QStringLiteral("L"));
    campo("PRECO_CUSTO").SetAsFloat(0);
    campo("DESATIVAR_CONTRATO").SetAsFloat(0);
    campo("PERMITE_CARREGAR_PRODUCAO_DIA")
        .SetAsFloat(
            LeConfiguracao(QStringLiteral("CALCULO_FATURAMENTO")).toString() == QLatin1String("METODO_J") ? 1 : 0);
    form_.Lados.Credito().ReabreCredito();
}

// Runs the whole save through one context. An exception that leaves this handler stops the post,
// so each step can refuse simply by throwing.
void ItensDoPedido::Q_Item_PedidoBeforePost()
{
    // The values are given by position, so they must follow the order of the members in
    // GravacaoDoItem. The form pointer may be null, and novo is read from the state now, while the
    // dataset still tells an insert from an edit.
    GravacaoDoItem g{*this, form_, Q_Item_Pedido, Cabecalho(), Lista(), F_DigitacaoPedidoDetalheProduto,
        Q_Item_Pedido.State() == TDataSetState::dsInsert};
    try {
        ExecutaGravacao(g);
    } catch (...) {
        // Any failure, the silent abort of a refusal included, takes the item's value back out of
        // the order's total. The exception is then passed on unchanged, since swallowing it would
        // let the post go ahead.
        RestauraTotalDoPedido();
        throw;
    }
}

void ItensDoPedido::Q_PesoAfterOpen()
{
    Q_Peso.FieldByName(QStringLiteral("PESO_BRUTO")).DisplayFormat = QStringLiteral("#,###,###,##0.000");
}

// Copies the category's rules to the form at each opening, including the one made by
// ValidaPrecoMaximo during a save. The auxiliary quantity is demanded only under METODO_M; under
// other methods or without a category it is 0.
void ItensDoPedido::Q_CategoriaAfterOpen()
{
    TQuery& categoria = form_.Q_Categoria;
    form_.vExigeInfQtdeAuxiliar = (!categoria.IsEmpty() && Lista().vCalculoFaturamento == QLatin1String("METODO_M"))
        ? categoria.FieldByName(QStringLiteral("INFORMAR_QTDE_AUX_MOV_ESTOQUE")).AsInteger()
        : 0;
    form_.vValidarCotaEstoqueComercial = categoria.FieldByName(QStringLiteral("UTILIZA_COTA_ESTOQUE")).AsFloat() == 1;
    if (AtualizaPainelDistribuicao)
        AtualizaPainelDistribuicao();
}

// ---- what the form's show and state rules ask ----

void ItensDoPedido::ReabreItens()
{
    Q_Item_Pedido.Close();
    Q_Item_Pedido.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO"))
        .SetValue(Cabecalho().FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).Value());
    Q_Item_Pedido.Open();
}

void ItensDoPedido::ReabrePeso()
{
    Q_Peso.Close();
    Q_Peso.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO"))
        .SetValue(Cabecalho().FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).Value());
    Q_Peso.Open();
}

void ItensDoPedido::AbreItens()
{
    ReabreItens();
    ReabrePeso();
}

// Applies the configuration and the parameters to the page: the price table columns, the update
// statement and the cut commands.
void ItensDoPedido::PreparaItens()
{
    TGridView* v = cxGridItens->view();
    const bool multiTabela = LeConfiguracao(QStringLiteral("MULTI_TABELA_APP_PEDIDO")).toDouble() == 1;
    v->column(QStringLiteral("cxGridItensDBTVNUMERO_TABELA"))->setVisible(multiTabela);
    v->column(QStringLiteral("cxGridItensDBTVDESCRICAO_TABELA"))->setVisible(multiTabela);
    // With the two table columns shown, the columns keep their own widths instead of being fitted
    // to the grid.
    v->autoWidth = !multiTabela;

    form_.vUpdateItemPedido = sql_itens::AlteraItem();
    const bool comComissao = Lista().Parametro(QStringLiteral("altera_comissao_item_pedido")).toDouble() != 0;
    // The update statement is replaced as a whole, so the two texts must stay in step: a column
    // added to one and not to the other would be saved only under one setting of the parameter.
    UpdQ_Item_Pedido.ModifySQL.SetText(comComissao ? Q_UpdateItemPedido.SQL().Text() : form_.vUpdateItemPedido);

    const bool cortes = Lista().Parametro(QStringLiteral("corte_automatico_pedido")).toDouble() != 0;
    for (TSpeedButton* b : {btnListaCortesProdutos, btnCortarProdutoPedido}) {
        b->SetEnabled(cortes);
        b->SetVisible(cortes);
    }
    // Positions 4 and 5 are the list of cuts and the cut itself, hidden together with their
    // buttons.
    PopupMenu5->Item(4)->SetVisible(cortes);
    PopupMenu5->Item(5)->SetVisible(cortes);
}

// Decides the add and delete buttons from the order's origin, its invoicing state and the
// configuration. Under METODO_C that decision is skipped and both keep the state they had; what
// follows the block applies to every method.
void ItensDoPedido::HabilitaBotoesItens()
{
    if (LeConfiguracao(QStringLiteral("CALCULO_FATURAMENTO")).toString() != QLatin1String("METODO_C")) {
        TQuery& cab = Cabecalho();
        const QString origem = Lista().origem;
        const bool faturado = cab.FieldByName(QStringLiteral("SITUACAO_PED")).AsString() == QLatin1String("Faturado");
        // Read from the row the dataset stands on, so the delete button's state is right for that
        // item only and has to be worked out again when the row changes.
        const bool semLote = Q_Item_Pedido.FieldByName(QStringLiteral("EXPEDIDO")).AsFloat() <= 0;
        if (LeConfiguracao(QStringLiteral("forma_faturamento")).toString() == QLatin1String("R")) {
            if (origem == QLatin1String("BO") && !faturado) {
                B_Adiciona->SetEnabled(false);
                B_Altera->SetEnabled(true);
                B_Exclui->SetEnabled(true);
            } else if ((cab.FieldByName(QStringLiteral("NUMERO_LACRE")).IsNull() && origem == QLatin1String("CA"))
                || (cab.FieldByName(QStringLiteral("MODO_EMBARQUE")).AsFloat() > 0 && !faturado
                    && cab.FieldByName(QStringLiteral("PEDIDO_REFATURADO")).AsFloat() != 1)) {
                // Two ways lead here: origin CA with NUMERO_LACRE still null, or MODO_EMBARQUE
                // above zero on an order neither invoiced nor re-invoiced. An order from CA that
                // has a seal number can therefore still get here by the second way.
                B_Adiciona->SetEnabled(true);
                B_Altera->SetEnabled(true);
                B_Exclui->SetEnabled(semLote);
            } else {
                B_Adiciona->SetEnabled(false);
                B_Exclui->SetEnabled(false);
            }
        } else if (cab.FieldByName(QStringLiteral("CONDICAO_PEDIDO")).AsString() == QLatin1String("FATURADO")
            || (cab.FieldByName(QStringLiteral("PEDIDO_REFATURADO")).AsFloat() == 1 && origem != QLatin1String("BO"))) {
            B_Adiciona->SetEnabled(false);
            B_Exclui->SetEnabled(false);
        } else if (origem == QLatin1String("CA")) {
            B_Adiciona->SetEnabled(true);
            B_Altera->SetEnabled(true);
            B_Exclui->SetEnabled(semLote);
        } else if (origem == QLatin1String("BO")) {
            B_Adiciona->SetEnabled(false);
            B_Altera->SetEnabled(true);
            B_Exclui->SetEnabled(true);
        } else {
            B_Adiciona->SetEnabled(false);
            B_Exclui->SetEnabled(false);
        }
    }
    // Altering stays enabled whatever the branches above decided, so this line has the last word
    // on B_Altera.
    B_Altera->SetEnabled(true);
    const bool boletim = Lista().origem == QLatin1String("BO");
    gbAdicionaItensBO->SetVisible(boletim);
    PopupMenu5->Item(7)->SetVisible(boletim);
    PopupMenu5->Item(8)->SetVisible(boletim);
    cxGridItens->view()->column(QStringLiteral("cxGridItensDBTVQUANTIDADE_EXPEDIDO"))->setVisible(boletim);
    // The group needs more than the origin BO: the header must be in edit and the order not yet
    // invoiced, so it can be visible and still disabled.
    HabilitaControles(gbAdicionaItensBO,
        boletim && CabecalhoEditando()
            && Cabecalho().FieldByName(QStringLiteral("SITUACAO_PED")).AsString() != QLatin1String("Faturado"));
}

// Goes to the first item and shows the columns and the release button that depend on the order now
// open. The number of items and the minimum price appear only when the header's
// VARIACAO_UNIDADE_VENDIDA is above zero.
void ItensDoPedido::MostraItens()
{
    Q_Item_Pedido.First();
    const bool variacao = Cabecalho().FieldByName(QStringLiteral("VARIACAO_UNIDADE_VENDIDA")).AsFloat() > 0;
    cxGridItens->view()->column(QStringLiteral("cxGridItensDBTVUNIDADES_VENDIDAS"))->setVisible(variacao);
    cxGridItens->view()->column(QStringLiteral("cxGridItensDBTVPRECO_MINIMO"))->setVisible(variacao);
    // The button's caption serves as the sign that the order can still be closed, so changing that
    // text, the ampersand included, would disable the price release. An order that has an order of
    // origin does not get it either.
    btnLiberarPrecoVenda->SetEnabled(form_.B_FecharPedido->Caption() == QLatin1String("&Fechar")
        && Cabecalho().FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO_ORIGEM")).IsNull());
    btnLiberarPrecoVenda->SetVisible(form_.vPERMITE_LIBERAR_PRECO_VENDA);
}

// Positions 0 and 2 are the add and delete entries of the menu; the other entries stay as they
// are.
void ItensDoPedido::SomenteVisualizacaoItens()
{
    PopupMenu5->Item(0)->SetEnabled(false);
    PopupMenu5->Item(2)->SetEnabled(false);
}

void ItensDoPedido::HabilitaGradeItens(bool habilita)
{
    // A locked grid still moves from item to item; it only stops opening them.
    GradeItensHabilitada = habilita;
}

// A closed dataset counts as having no items, so this can be asked before the first opening.
bool ItensDoPedido::TemItens() const
{
    return Q_Item_Pedido.Active() && !Q_Item_Pedido.IsEmpty();
}

// The sum over the rows as they stand now: the column that the query brings is only as fresh as its last
// opening, and a new row has none.
double ItensDoPedido::ValorTotalGeralPedido() const
{
    if (!Q_Item_Pedido.Active())
        return 0;
    // The fields are looked up once; inside LeRegistro they give the values of the record being
    // read. Records are numbered from 1, so the loop includes RecordCount.
    const TField& valor = Q_Item_Pedido.FieldByName(QStringLiteral("VALOR_TOTAL"));
    const TField& rotulo = Q_Item_Pedido.FieldByName(QStringLiteral("ROTULO"));
    double total = 0;
    for (int linha = 1; linha <= Q_Item_Pedido.RecordCount(); ++linha) {
        Q_Item_Pedido.LeRegistro(linha, [&] {
            // Cancelled items stay in the dataset but do not count: rows of 100, 50 marked
            // CANCELADO and 30 add up to 130.
            if (rotulo.AsString() != QLatin1String("CANCELADO"))
                total += valor.AsFloat();
        });
    }
    return total;
}

} // namespace karvo::pedidos
