/*
 * Lists a customer's pending and discarded cuts on two pages and lets the user recover marked
 * pending cuts into the current order or discard them. Opening a query first runs its BeforeOpen
 * handler, which takes the parameters from the order and the radio group. The marks live in the
 * FLAG field of the pending query, in memory only. An action collects the marked keys with
 * marcados, hands them to SelecionaCortes and then runs its statement through grava, which
 * supplies the transaction and rereads the lists on failure.
 */
#include "orders/cuts/lista_cortes.h"

#include "platform/forms/controls.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/layout.h"
#include "platform/forms/menu.h"
#include "platform/grid/grid.h"
#include "platform/values/errors.h"

namespace karvo {

using namespace layout;

namespace {

// The item's key identifies a cut throughout: it finds the row again when marking and is what goes
// under the scratch key.
const QString kItem = QStringLiteral("SEQUENCIAL_ITEM_PEDIDO");
// 1 means marked and 0 not marked. The query delivers 0 for each row, so reopening the pending
// list clears the marks.
const QString kFlag = QStringLiteral("FLAG");

struct Coluna {
    const char* nome;
    const char* campo;
    const char* titulo;
    int largura;
    // Zero-based index into the bands passed to Colunas; it is not checked, so it must be smaller
    // than their number.
    int banda;
    // When null, the column gets no format of its own and the field's DisplayFormat, set after
    // each open, is left to apply.
    const char* formato = nullptr;
};

// Adds the columns in the order given. Titles are read as UTF-8 because they carry accents, while
// names and fields are plain ASCII. All columns start read-only, and an editable one must be
// released afterwards.
void Colunas(TGridView* v, const std::vector<TGridBand*>& bandas, std::initializer_list<Coluna> colunas)
{
    for (const Coluna& c : colunas) {
        TGridColumn* col = v->addColumn(
            QString::fromLatin1(c.nome), QString::fromLatin1(c.campo), QString::fromUtf8(c.titulo), c.largura);
        col->setBand(bandas[static_cast<std::size_t>(c.banda)]);
        col->setReadOnly(true);
        if (c.formato)
            col->format = GridFormat(QString::fromLatin1(c.formato));
    }
}

// The column is looked up by its name, so it must have been added by Colunas before.
void Soma(TGridView* v, const char* coluna, const char* formato)
{
    TGridColumn* c = v->column(QString::fromLatin1(coluna));
    v->addFooter(
        {.kind = GridSummary::Sum, .field = c->field, .column = c, .format = GridFormat(QString::fromLatin1(formato))});
}

// The lists' quantities and values show in the fields' own formats.
void Formatos(TDataSet& ds, std::initializer_list<std::pair<const char*, const char*>> formatos)
{
    for (const auto& [campo, formato] : formatos)
        ds.FieldByName(QString::fromLatin1(campo)).DisplayFormat = QString::fromLatin1(formato);
}

// The rows stay where they are while the dataset is walked; the cursor goes back to its row.
class CursorParado {
public:
    // The bookmark is taken before the controls are disabled and before the caller moves the
    // cursor.
    explicit CursorParado(TDataSet& ds)
        : ds_(ds)
        , marca_(ds.GetBookmark())
    {
        ds_.DisableControls();
    }
    ~CursorParado()
    {
        // The dataset may have been closed or the row may be gone by now, and then the cursor
        // stays where it is. Moving back comes before EnableControls, so that the controls wake up
        // on the old row.
        if (ds_.Active() && ds_.BookmarkValid(marca_))
            ds_.GotoBookmark(marca_);
        ds_.EnableControls();
    }
    // A copy would enable the controls a second time for a single disable.
    CursorParado(const CursorParado&) = delete;
    CursorParado& operator=(const CursorParado&) = delete;

private:
    TDataSet& ds_;
    TBookmark marca_;
};

} // namespace

// Builds both pages but opens no query; that waits for FormShow. The order and the limits are
// taken by value and kept for as long as the form lives.
TF_DigitacaoPedidoListaCortesProdutos::TF_DigitacaoPedidoListaCortesProdutos(
    QWidget* owner, pedidos::PedidoDaLista pedido, pedidos::LimitesDoPedido limites)
    : TF_Single_Form5(owner, QStringLiteral("F_DigitacaoPedidoListaCortesProdutos"))
    , btnRecuperar(new TSpeedButton(ToolBar1, QStringLiteral("btnRecuperar"), QStringLiteral("&Recuperar")))
    , btnDescartar(new TSpeedButton(ToolBar1, QStringLiteral("btnDescartar"), QStringLiteral("&Descartar")))
    , rdgTipoFiltro(new TRadioGroup(this, QStringLiteral("rdgTipoFiltro")))
    , pgCtlListaCortesProdutos(new TPageControl(this, QStringLiteral("pgCtlListaCortesProdutos")))
    , tsPendentes(new TTabSheet(pgCtlListaCortesProdutos, QStringLiteral("tsPendentes"), QStringLiteral("Pendentes")))
    , tsDescartados(
          new TTabSheet(pgCtlListaCortesProdutos, QStringLiteral("tsDescartados"), QStringLiteral("Descartados")))
    , cxGridPendentes(new TGrid(tsPendentes, QStringLiteral("cxGridPendentes")))
    , cxGridPendentesDBBandedTableView1(cxGridPendentes->view())
    , pnlBotoes(new TPanel(tsPendentes, QStringLiteral("pnlBotoes")))
    , btnSelecionarTodos(
          new TButton(pnlBotoes, QStringLiteral("btnSelecionarTodos"), QStringLiteral("Selecionar Todos")))
    , btnDesmarcarTodos(new TButton(pnlBotoes, QStringLiteral("btnDesmarcarTodos"), QStringLiteral("Desmarcar Todos")))
    , btnInverterSelecao(
          new TButton(pnlBotoes, QStringLiteral("btnInverterSelecao"), QStringLiteral("Inverter Seleção")))
    , cxGridDescartes(new TGrid(tsDescartados, QStringLiteral("cxGridDescartes")))
    , cxGridDescartesDBBandedTableView1(cxGridDescartes->view())
    , pedido_(pedido)
    , limites_(std::move(limites))
{
    SetCaption(QStringLiteral("Lista de Cortes de Produtos"));
    btnRecuperar->SetHint(QStringLiteral("Recuperar Produto"));
    btnRecuperar->SetIcon(QStyle::SP_ArrowUp);
    btnDescartar->SetHint(QStringLiteral("Descartar Produto"));
    btnDescartar->SetIcon(QStyle::SP_TrashIcon);
    ToolBar1->Insert(ToolBar1->IndexOf(B_Sair), btnRecuperar);
    ToolBar1->Insert(ToolBar1->IndexOf(B_Sair), btnDescartar);
    Recuperar1 = PopupMenu3->Add(
        QStringLiteral("Recuperar1"), QStringLiteral("Recuperar "), {}, [this] { btnRecuperarClick(); });
    Descartar1 = PopupMenu3->Add(
        QStringLiteral("Descartar1"), QStringLiteral("Descartar"), {}, [this] { btnDescartarClick(); });

    rdgTipoFiltro->SetItems({QStringLiteral("Todos"), QStringLiteral("Meu Pedido")});
    rdgTipoFiltro->SetColumns(2);
    // The first entry, every order of the customer, is the starting choice; it is set silently so
    // that it does not count as a click, which would open the lists.
    rdgTipoFiltro->SetItemIndexSilent(0);

    Q_Pendentes.SQL().SetText(pedidos::SqlCortesPendentes());
    // With cached updates a posted mark stays in the dataset instead of going to the server.
    Q_Pendentes.SetCachedUpdates(true);
    // The marks only choose rows; nothing of the list is written back.
    UpdQ_Pendentes.ModifySQL.SetText(QStringLiteral("/* the marks stay in memory */"));
    UpdQ_Pendentes.InsertSQL.SetText(QStringLiteral("/* the marks stay in memory */"));
    UpdQ_Pendentes.DeleteSQL.SetText(QStringLiteral("/* the marks stay in memory */"));
    Q_Pendentes.UpdateObject = &UpdQ_Pendentes;
    Q_Descartados.SQL().SetText(pedidos::SqlCortesDescartados());
    // The open handlers must be in place before the first open: without BeforeOpen the queries
    // would run with their parameters unset.
    Q_Pendentes.BeforeOpen = [this](TDataSet&) { Q_PendentesBeforeOpen(); };
    Q_Pendentes.AfterOpen = [this](TDataSet&) { Q_PendentesAfterOpen(); };
    Q_Descartados.BeforeOpen = [this](TDataSet&) { Q_DescartadosBeforeOpen(); };
    Q_Descartados.AfterOpen = [this](TDataSet&) { Q_DescartadosAfterOpen(); };

    montaPendentes();
    montaDescartados();
    pnlBotoes->SetContent(Row{btnSelecionarTodos, btnDesmarcarTodos, btnInverterSelecao, Stretch{}});
    tsPendentes->SetContent(Column{Grow{cxGridPendentes}, pnlBotoes});
    tsDescartados->SetContent(Column{Grow{cxGridDescartes}});
    SetClient(Column{Row{rdgTipoFiltro, Stretch{}}, Grow{pgCtlListaCortesProdutos}});
    resize(1340, 620);

    btnRecuperar->OnClick = [this] { btnRecuperarClick(); };
    btnDescartar->OnClick = [this] { btnDescartarClick(); };
    rdgTipoFiltro->OnClick = [this] { rdgTipoFiltroClick(); };
    btnSelecionarTodos->OnClick = [this] { btnSelecionarTodosClick(); };
    btnDesmarcarTodos->OnClick = [this] { btnDesmarcarTodosClick(); };
    btnInverterSelecao->OnClick = [this] { btnInverterSelecaoClick(); };
    OnShow = [this] { FormShow(); };
}

// The queries are members and are destroyed before the grids, which are child widgets freed later
// with the form. Grids and handlers are therefore detached first, so that nothing reaches a query
// that is gone or a form already half destroyed.
TF_DigitacaoPedidoListaCortesProdutos::~TF_DigitacaoPedidoListaCortesProdutos()
{
    cxGridPendentesDBBandedTableView1->setSource(nullptr);
    cxGridDescartesDBBandedTableView1->setSource(nullptr);
    Q_Pendentes.BeforeOpen = Q_Pendentes.AfterOpen = nullptr;
    Q_Descartados.BeforeOpen = Q_Descartados.AfterOpen = nullptr;
}

void TF_DigitacaoPedidoListaCortesProdutos::montaPendentes()
{
    TGridView* v = cxGridPendentesDBBandedTableView1;
    // The view as a whole has to be editable for the check column to work; the other columns stay
    // read-only through Colunas.
    v->editable = true;
    v->columnFilters = false;
    // The order of the bands matters, as the last number of each column below is an index into
    // this vector: 1 is the cut, 3 the stock, and the untitled ones hold the rest.
    const std::vector<TGridBand*> b{v->addBand(QString()), v->addBand(QStringLiteral("Corte")), v->addBand(QString()),
        v->addBand(QStringLiteral("Estoque Diponível")), v->addBand(QString())};
    Colunas(v, b,
        {
            {"cxGridPendentesDBBandedTableView1FLAG", "FLAG", "...", 30, 0},
            {"cxGridPendentesDBBandedTableView1CODIGO_PRODUTO", "CODIGO_PRODUTO", "Código", 60, 0},
            {"cxGridPendentesDBBandedTableView1DESCRICAO_PRODUTO", "DESCRICAO_PRODUTO", "Descrição", 215, 0},
            {"cxGridPendentesDBBandedTableView1NUMERO_PEDIDO", "NUMERO_PEDIDO", "Pedido", 60, 0},
            {"cxGridPendentesDBBandedTableView1QTDE_CORTE", "QTDE_CORTE", "Qtde", 60, 1, "###,##0"},
            {"cxGridPendentesDBBandedTableView1PESO_CORTE", "PESO_CORTE", "KG", 80, 1},
            {"cxGridPendentesDBBandedTableView1CODIGO_UNIDADE_MEDIDO", "CODIGO_UNIDADE_MEDIDO", "Unid.", 45, 2},
            {"cxGridPendentesDBBandedTableView1VALOR_UNITARIO", "VALOR_UNITARIO", "Vlr. Unit.", 80, 2},
            {"cxGridPendentesDBBandedTableView1VALOR_TOTAL_ITEM", "VALOR_TOTAL_ITEM", "Vlr. Total Item", 90, 2},
            {"cxGridPendentesDBBandedTableView1DISPONIVEL_CAIXA", "DISPONIVEL_CAIXA", "Qtde", 60, 3, "###,##0"},
            {"cxGridPendentesDBBandedTableView1DISPONIVEL_PESO", "DISPONIVEL_PESO", "KG", 80, 3},
            {"cxGridPendentesDBBandedTableView1DATA_CORTE", "DATA_CORTE", "Data Corte", 115, 4, "dd/mm/yyyy hh:nn"},
            {"cxGridPendentesDBBandedTableView1USUARIO_CORTE", "USUARIO_CORTE", "Usuário Corte", 90, 4},
            {"cxGridPendentesDBBandedTableView1SEQUENCIAL_ITEM_PEDIDO", "SEQUENCIAL_ITEM_PEDIDO",
                "SEQUENCIAL_ITEM_PEDIDO", 80, 4},
            {"cxGridPendentesDBBandedTableView1JUSTIFICATIVA_CORTE", "JUSTIFICATIVA_CORTE", "Justificativa Corte", 240,
                4},
        });
    // The key is no use to the reader, so its column is hidden.
    v->column(QStringLiteral("cxGridPendentesDBBandedTableView1SEQUENCIAL_ITEM_PEDIDO"))->setVisible(false);
    // Only the selection mark is edited, and each change is posted at once.
    TGridColumn* marca = v->column(QStringLiteral("cxGridPendentesDBBandedTableView1FLAG"));
    // The check values 1 and 0 must agree with what marca writes and marcados tests. Posting at
    // once means that a mark just clicked is already in the dataset when a button reads it.
    marca->editor = GridEditor::Check;
    marca->checkedValue = 1;
    marca->uncheckedValue = 0;
    marca->immediatePost = true;
    marca->setReadOnly(false);
    Soma(v, "cxGridPendentesDBBandedTableView1QTDE_CORTE", "###,##0");
    Soma(v, "cxGridPendentesDBBandedTableView1PESO_CORTE", "###,##0.000");
    Soma(v, "cxGridPendentesDBBandedTableView1DISPONIVEL_CAIXA", "###,##0");
    Soma(v, "cxGridPendentesDBBandedTableView1DISPONIVEL_PESO", "###,##0.000");
    v->setSource(&DS_Pendentes);
}

// This page is for reading only, so it has no mark column, and neither action takes rows from it.
void TF_DigitacaoPedidoListaCortesProdutos::montaDescartados()
{
    TGridView* v = cxGridDescartesDBBandedTableView1;
    v->editable = false;
    v->columnFilters = false;
    const std::vector<TGridBand*> b{v->addBand(QString()), v->addBand(QStringLiteral("Corte")), v->addBand(QString())};
    Colunas(v, b,
        {
            {"cxGridDescartesDBBandedTableView1CODIGO_PRODUTO", "CODIGO_PRODUTO", "Código", 60, 0},
            {"cxGridDescartesDBBandedTableView1DESCRICAO_PRODUTO", "DESCRICAO_PRODUTO", "Descrição", 280, 0},
            {"cxGridDescartesDBBandedTableView1NUMERO_PEDIDO", "NUMERO_PEDIDO", "Pedido", 70, 0},
            {"cxGridDescartesDBBandedTableView1QTDE_CORTE", "QTDE_CORTE", "Qtde", 60, 1, "###,##0"},
            {"cxGridDescartesDBBandedTableView1PESO_CORTE", "PESO_CORTE", "KG", 80, 1},
            {"cxGridDescartesDBBandedTableView1CODIGO_UNIDADE_MEDIDO", "CODIGO_UNIDADE_MEDIDO", "Unid.", 45, 2},
            {"cxGridDescartesDBBandedTableView1VALOR_UNITARIO", "VALOR_UNITARIO", "Vlr. Unit.", 85, 2},
            {"cxGridDescartesDBBandedTableView1DATA_DESCARTE", "DATA_DESCARTE", "Data Descarte", 120, 2,
                "dd/mm/yyyy hh:nn"},
            {"cxGridDescartesDBBandedTableView1USUARIO_DESCARTE", "USUARIO_DESCARTE", "Usuário Descarte", 150, 2},
        });
    Soma(v, "cxGridDescartesDBBandedTableView1QTDE_CORTE", "###,##0");
    Soma(v, "cxGridDescartesDBBandedTableView1PESO_CORTE", "###,##0.000");
    v->setSource(&DS_Descartados);
}

// The lists are opened here rather than in the constructor, so each showing of the form starts on
// the pending page with freshly read rows.
void TF_DigitacaoPedidoListaCortesProdutos::FormShow()
{
    TF_Single_Form5::FormShow();
    pgCtlListaCortesProdutos->SetActivePage(tsPendentes);
    AbreListas();
}

// Closing first forces the queries to run again with the current filter. All marks are lost in the
// process, so they must be collected before this is called.
void TF_DigitacaoPedidoListaCortesProdutos::AbreListas()
{
    Q_Pendentes.Close();
    Q_Pendentes.Open();
    Q_Descartados.Close();
    Q_Descartados.Open();
}

// Runs one write in its own transaction. The transaction object lives inside the try block, so on
// an error its rollback is over before the handler rereads the lists.
void TF_DigitacaoPedidoListaCortesProdutos::grava(const std::function<void()>& escrita)
{
    try {
        pedidos::TransacaoDoCorte transacao;
        escrita();
        transacao.Confirma();
    } catch (...) {
        // The block commits what it wrote before a later failure: the lists show what the server holds, so
        // that nothing done is offered again.
        try {
            // An error while rereading is dropped, so that the caller gets the original one, which
            // tells why the write failed.
            AbreListas();
        } catch (...) {
        }
        throw;
    }
}

void TF_DigitacaoPedidoListaCortesProdutos::rdgTipoFiltroClick()
{
    AbreListas();
}

void TF_DigitacaoPedidoListaCortesProdutos::Q_PendentesBeforeOpen()
{
    // Index 1 restricts the list to this order; index 0, or no choice at all, gives every order.
    // The customer restricts it in either case.
    pedidos::ParametrosDaLista(
        Q_Pendentes, pedido_.codigoCliente, rdgTipoFiltro->ItemIndex() == 1 ? 1 : 0, pedido_.sequencialPedido);
}

// Without pending rows there is nothing to mark, recover or discard, so all the buttons go off
// together; they come back as soon as an open finds rows.
void TF_DigitacaoPedidoListaCortesProdutos::Q_PendentesAfterOpen()
{
    const bool temLinhas = !Q_Pendentes.IsEmpty();
    btnRecuperar->SetEnabled(temLinhas);
    btnDescartar->SetEnabled(temLinhas);
    pnlBotoes->SetEnabled(temLinhas);
    for (TButton* b : {btnSelecionarTodos, btnDesmarcarTodos, btnInverterSelecao})
        b->SetEnabled(temLinhas);
    // These are the fields whose columns were given no format of their own, apart from texts and
    // numbers shown as they are.
    Formatos(Q_Pendentes,
        {{"PESO_CORTE", "###,##0.000"}, {"VALOR_UNITARIO", "###,##0.0000"}, {"VALOR_TOTAL_ITEM", "###,##0.00"},
            {"DISPONIVEL_PESO", "###,##0.000"}});
}

void TF_DigitacaoPedidoListaCortesProdutos::Q_DescartadosBeforeOpen()
{
    // Uses the same choice as the pending list, so that both pages always cover the same orders.
    pedidos::ParametrosDaLista(
        Q_Descartados, pedido_.codigoCliente, rdgTipoFiltro->ItemIndex() == 1 ? 1 : 0, pedido_.sequencialPedido);
}

void TF_DigitacaoPedidoListaCortesProdutos::Q_DescartadosAfterOpen()
{
    Formatos(Q_Descartados, {{"PESO_CORTE", "###,##0.000"}, {"VALOR_UNITARIO", "###,##0.0000"}});
}

// Applies novo to the mark of each row the grid shows; rows hidden by the grid keep theirs. The
// function gets the present mark and returns the new one, and being a plain function pointer it
// accepts only lambdas without captures.
void TF_DigitacaoPedidoListaCortesProdutos::marca(int (*novo)(int atual))
{
    TGridView* v = cxGridPendentesDBBandedTableView1;
    // Collapsed groups are opened first, since their rows would otherwise not be among the shown
    // ones.
    v->expandAll();
    const int campo = DS_Pendentes.fieldIndex(kItem);
    // The keys are gathered before anything is edited, because posting a row can make the grid
    // rebuild or reorder its rows in the middle of the walk.
    std::vector<QVariant> itens;
    v->forEachShownRow([&](int linha) { itens.push_back(DS_Pendentes.value(linha, campo)); });
    for (const QVariant& item : itens) {
        if (!Q_Pendentes.Locate(kItem, item))
            continue;
        TField& flag = Q_Pendentes.FieldByName(kFlag);
        const int atual = flag.AsInteger();
        const int valor = novo(atual);
        // Rows that already have the wanted mark are skipped, which saves an edit and a post for
        // each.
        if (valor == atual)
            continue;
        Q_Pendentes.Edit();
        flag.SetAsInteger(valor);
        Q_Pendentes.Post();
    }
}

void TF_DigitacaoPedidoListaCortesProdutos::btnSelecionarTodosClick()
{
    marca([](int) { return 1; });
}

void TF_DigitacaoPedidoListaCortesProdutos::btnDesmarcarTodosClick()
{
    marca([](int) { return 0; });
}

void TF_DigitacaoPedidoListaCortesProdutos::btnInverterSelecaoClick()
{
    // Anything other than 1 counts as unmarked and becomes 1.
    marca([](int atual) { return atual == 1 ? 0 : 1; });
}

// Returns the keys of the marked rows, walking the whole dataset, including rows the grid does not
// show. contados counts all marked rows, while the result and valor cover only those that pass the
// stock test. With three marked and one of them out of stock, contados grows by 3, two keys come
// back and valor grows by two totals. Both pointers may be null; they are added to and not reset,
// so the caller starts them at zero.
std::vector<double> TF_DigitacaoPedidoListaCortesProdutos::marcados(bool comEstoque, int* contados, Money* valor)
{
    std::vector<double> itens;
    if (!Q_Pendentes.Active())
        return itens;
    CursorParado parado(Q_Pendentes);
    for (Q_Pendentes.First(); !Q_Pendentes.Eof(); Q_Pendentes.Next()) {
        if (Q_Pendentes.FieldByName(kFlag).AsInteger() != 1)
            continue;
        if (contados)
            ++*contados;
        // Weight and boxes must both be above zero; a cut with 20 kg but 0 boxes available is left
        // out.
        if (comEstoque
            && (Q_Pendentes.FieldByName(QStringLiteral("DISPONIVEL_PESO")).AsMoney() <= Money()
                || Q_Pendentes.FieldByName(QStringLiteral("DISPONIVEL_CAIXA")).AsMoney() <= Money()))
            continue;
        itens.push_back(Q_Pendentes.FieldByName(kItem).AsFloat());
        if (valor)
            *valor += Q_Pendentes.FieldByName(QStringLiteral("VALOR_TOTAL_ITEM")).AsMoney();
    }
    return itens;
}

void TF_DigitacaoPedidoListaCortesProdutos::btnDescartarClick()
{
    // The menu entry calls this method without going through the button, so the disabled state is
    // tested here too.
    if (!btnDescartar->Enabled())
        return;
    // Stock does not matter for discarding, so every marked cut is taken.
    const std::vector<double> itens = marcados(false);
    // Runs even for an empty choice, which empties the scratch key and removes what an earlier
    // action left there.
    pedidos::SelecionaCortes(itens);
    if (itens.empty()) {
        MessageDlg(QStringLiteral("Não há itens selecionados para realizar o descarte!"), mtWarning, {mbOK});
        return;
    }
    if (MessageDlg(QStringLiteral("Os itens selecionados serão descartados e não aparecerão mais como corte a ser "
                                  "resgatado. Confirma Operação?"),
            mtConfirmation, {mbYes, mbNo})
        != mrYes)
        return;
    grava([] { pedidos::DescartaCortesSelecionados(); });
    // Both lists are read again, as the discarded rows move from one to the other.
    AbreListas();
}

void TF_DigitacaoPedidoListaCortesProdutos::btnRecuperarClick()
{
    if (!btnRecuperar->Enabled())
        return;
    int selecionados = 0;
    Money valor;
    // Cuts without stock are left out, and their totals do not count towards the value that is
    // checked against the limits.
    const std::vector<double> itens = marcados(true, &selecionados, &valor);
    // The key is filled before the limits are asked, and a refusal leaves it so: every action clears it first.
    pedidos::SelecionaCortes(itens);
    // The value of the recovered cuts is tested against the limits the form was given when it was
    // made; an empty text means that nothing stands in the way.
    const QString recusa = pedidos::LimiteUltrapassado(limites_, valor.toDouble());
    if (!recusa.isEmpty()) {
        MessageBox(recusa, QStringLiteral(".:: Advertência ::."), MB_ICONWARNING);
        // Abort must leave the method here, as the recovery would otherwise go ahead in spite of
        // the refusal.
        Abort();
    }
    if (selecionados == 0) {
        MessageDlg(QStringLiteral("Não há itens selecionados para recuperar!"), mtWarning, {mbOK});
        return;
    }
    // The cuts go into the order this form was opened for, whichever order they were taken from.
    grava([this] { pedidos::RecuperaCortesSelecionados(pedido_.sequencialPedido); });
    // Only the pending list is read again, because a recovery does not touch discarded cuts. An
    // error in grava skips this and leaves the form open.
    Q_Pendentes.Close();
    Q_Pendentes.Open();
    Close();
}

} // namespace karvo
