// The release detail's widgets and layout, its show and close, and the hand-over from an order item; the
// field handlers and proposals are in detalhe_campos.cpp.
#include "orders/release/liberacao_detalhe.h"

#include "orders/release/liberacao_preco.h"
#include "platform/forms/binder.h"
#include "platform/forms/layout.h"

namespace karvo {

using namespace layout;

namespace {

// Backgrounds of an edit that is open to the user and of one that is locked; travaEdit picks
// between them.
const QColor kJanela(Qt::white);
const QColor kFaceBotao(240, 240, 240);

// The hint is decoded as UTF-8 because it may hold accents, as in "Condições"; the component name
// is plain Latin-1.
TSpeedButton* BotaoPesquisa(QWidget* pai, const char* nome, const char* dica)
{
    auto* b = new TSpeedButton(pai, QString::fromLatin1(nome));
    b->SetIcon(QStyle::SP_FileDialogContentsView);
    b->SetHint(QString::fromUtf8(dica));
    return b;
}

} // namespace

TCF_LiberacaoPrecoDetalhe::TCF_LiberacaoPrecoDetalhe(QWidget* owner, const QString& name)
    : TF_DetailGrid5(owner, name)
{
    SetCaption(QStringLiteral("Detalhes da Liberação de Preço"));
}

TF_LiberacaoPrecoDetalhe::TF_LiberacaoPrecoDetalhe(TF_LiberacaoPreco& lista)
    : TCF_LiberacaoPrecoDetalhe(&lista, QStringLiteral("F_LiberacaoPrecoDetalhe"))
    , lista_(lista)
{
    Q_Entidade.SQL().SetText(QStringLiteral("SELECT ID_ENTIDADE, FANTASIA, ATIVA FROM KARVO_VEN.ENTIDADE"
                                            " WHERE CODIGO_ENTIDADE = :CODIGO_ENTIDADE"));
    // The controls must exist before the form can be shown, since FormShow uses them without
    // testing the pointers.
    montaTela();
    ligaPesquisas();
    OnShow = [this] { FormShow(); };
    OnClose = [this](TCloseAction& a) { FormClose(a); };
}

TF_LiberacaoPrecoDetalhe::~TF_LiberacaoPrecoDetalhe()
{
    // The controls read the list's dataset, which outlives this form only until the list goes.
    delete Panel1;
    delete Panel2;
    delete Panel3;
}

// The form keeps no row of its own: each field comes from the list's MainTable, so a write here
// changes the list's current record. The method can be const and still return a writable field
// because lista_ is a reference.
TField& TF_LiberacaoPrecoDetalhe::campo(const char16_t* nome) const
{
    return lista_.MainTable.FieldByName(QString::fromUtf16(nome));
}

// Tells whether the list's row accepts writes. The check box handlers ask it before they zero a
// field, so that merely viewing a row leaves it unchanged.
bool TF_LiberacaoPrecoDetalhe::editando() const
{
    const auto s = lista_.MainTable.State();
    return s == TDataSetState::dsEdit || s == TDataSetState::dsInsert;
}

void TF_LiberacaoPrecoDetalhe::poeEmEdicao()
{
    if (!editando())
        lista_.MainTable.Edit();
}

// Creates the controls bound to the list's data source, lays out the three panels, evens out the
// caption widths and connects the events last, so that none of these handlers can run on a
// half-built form.
void TF_LiberacaoPrecoDetalhe::montaTela()
{
    TDataSource* ds = &lista_.DS_MainTable;
    auto edit = [&](QWidget* pai, const char* nome, const char16_t* campo, int largura) {
        auto* e = new TDBEdit(pai, QString::fromLatin1(nome), ds, QString::fromUtf16(campo));
        e->SetWidthChars(largura);
        return e;
    };
    auto texto = [&](QWidget* pai, const char* nome, const char16_t* campo) {
        auto* t = new TDBText(pai, QString::fromLatin1(nome), ds, QString::fromUtf16(campo));
        t->setMinimumWidth(260);
        return t;
    };
    auto caixa = [&](QWidget* pai, const char* nome, const char* titulo, const char16_t* campo) {
        auto* c
            = new TDBCheckBox(pai, QString::fromLatin1(nome), QString::fromUtf8(titulo), ds, QString::fromUtf16(campo));
        // The bound columns hold 1 for checked and 0 for unchecked, the same convention in which
        // the values from an order are copied into them.
        c->SetValues(QStringLiteral("1"), QStringLiteral("0"));
        return c;
    };

    Panel1 = new TPanel(this, QStringLiteral("Panel1"));
    DBEdit3 = edit(Panel1, "DBEdit3", u"CODIGO_ENTIDADE_REPRESENTANTE", 8);
    SpeedButton2 = BotaoPesquisa(Panel1, "SpeedButton2", "Pesquisa Representantes");
    DBText3 = texto(Panel1, "DBText3", u"Representante");
    DBEdit1 = edit(Panel1, "DBEdit1", u"CODIGO_ENTIDADE_CLIENTE", 8);
    SpeedButton8 = BotaoPesquisa(Panel1, "SpeedButton8", "Pesquisa Clientes");
    DBText1 = texto(Panel1, "DBText1", u"Cliente");
    DBEdit5 = edit(Panel1, "DBEdit5", u"Número Tabela", 8);
    SpeedButton3 = BotaoPesquisa(Panel1, "SpeedButton3", "Pesquisa Tabela de Preços");
    DBText5 = texto(Panel1, "DBText5", u"Tabela Preço");
    DBEdit6 = edit(Panel1, "DBEdit6", u"CODIGO_CONDICAO_PAGAMENTO", 8);
    SpeedButton4 = BotaoPesquisa(Panel1, "SpeedButton4", "Pesquisa Condições de Pagamento");
    DBText6 = texto(Panel1, "DBText6", u"Condição Pagamento");
    DBEdit2 = edit(Panel1, "DBEdit2", u"CODIGO_PRODUTO", 8);
    SpeedButton1 = BotaoPesquisa(Panel1, "SpeedButton1", "Pesquisa Produtos");
    DBText2 = texto(Panel1, "DBText2", u"Produto");
    DBDateEdit1 = new TDBDateEdit(Panel1, QStringLiteral("DBDateEdit1"), ds, QStringLiteral("Data"));
    // The sample text has one digit more than a full date and is measured in the control's own
    // font; the extra 40 pixels leave space beside the text.
    DBDateEdit1->setMinimumWidth(DBDateEdit1->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 40);
    ckhLiberarRede = caixa(Panel1, "ckhLiberarRede", "Liberar Rede", u"REDE");

    gbAcordoComercial = new TGroupBox(Panel1, QStringLiteral("gbAcordoComercial"), QStringLiteral("Acordo Comercial"));
    dblblDescontoFixo = new TLabel(gbAcordoComercial, QStringLiteral("dblblDescontoFixo"));
    dblblDescontoFixo->SetAlignment(TAlignment::Right);
    dblblDescontoFixo->setMinimumWidth(50);
    auto* lblPercentual = new TLabel(gbAcordoComercial, QStringLiteral("lblPercentual"), QStringLiteral("%"));
    chkDescontoAcrescido = new TCheckBox(
        gbAcordoComercial, QStringLiteral("chkDescontoAcrescido"), QStringLiteral("Desconto Acrescido"));
    // For display only: this box is not bound to a field, and the user cannot change it.
    chkDescontoAcrescido->SetEnabled(false);
    lblValorTabela = new TLabel(gbAcordoComercial, QStringLiteral("lblValorTabela"), QStringLiteral("Valor Tabela"));
    lblVlrValorTabela = new TLabel(gbAcordoComercial, QStringLiteral("lblVlrValorTabela"));
    lblVlrValorTabela->SetAlignment(TAlignment::Right);
    lblVlrValorTabela->setMinimumWidth(90);
    gbAcordoComercial->SetContent(Row{Labelled{QStringLiteral("Desconto"), dblblDescontoFixo}, lblPercentual,
        chkDescontoAcrescido, Spacing{16}, Labelled{lblValorTabela, lblVlrValorTabela}, Stretch{}});
    // Hidden from the start; FormShow ends with AtualizaAcordoComercial, once the row's fields are
    // settled.
    gbAcordoComercial->SetVisible(false);

    // One caption column for the three panels, so that their fields line up.
    std::vector<TLabel*> rotulos;
    // Makes a caption, ties it to its control so that the & letter moves the focus there, and
    // records it for the width pass below. A caption made without this helper must be added to
    // rotulos by hand.
    auto rotulo = [&](QWidget* pai, const char* nome, const char* texto, QWidget* controle) {
        auto* l = new TLabel(pai, QString::fromLatin1(nome), QString::fromUtf8(texto));
        l->SetFocusControl(controle);
        rotulos.push_back(l);
        return l;
    };
    Panel1->SetContent(Column{
        Fields{
            {rotulo(Panel1, "lblRepresentante", "&Representante", DBEdit3), Row{DBEdit3, SpeedButton2, Grow{DBText3}}},
            {rotulo(Panel1, "lblCliente", "&Cliente", DBEdit1), Row{DBEdit1, SpeedButton8, Grow{DBText1}}},
            {rotulo(Panel1, "lblTabela", "&Tabela Preço", DBEdit5), Row{DBEdit5, SpeedButton3, Grow{DBText5}}},
            {rotulo(Panel1, "lblCondicao", "C&ondição Pagamento", DBEdit6), Row{DBEdit6, SpeedButton4, Grow{DBText6}}},
            {rotulo(Panel1, "lblProduto", "&Produto", DBEdit2), Row{DBEdit2, SpeedButton1, Grow{DBText2}}},
            {rotulo(Panel1, "lblData", "&Data", DBDateEdit1), Row{DBDateEdit1, Spacing{16}, ckhLiberarRede, Stretch{}}},
        },
        gbAcordoComercial,
    });

    Panel2 = new TPanel(this, QStringLiteral("Panel2"));
    DBEdit9 = edit(Panel2, "DBEdit9", u"PESO_MINIMO_LIBERACAO", 12);
    DBEdit9->SetAlignment(TAlignment::Right);
    Panel2->SetContent(
        Fields{{rotulo(Panel2, "lblQuantidade", "&Quantidade Prevista", DBEdit9), Row{DBEdit9, Stretch{}}}});

    Panel3 = new TPanel(this, QStringLiteral("Panel3"));
    DBText4 = new TDBText(Panel3, QStringLiteral("DBText4"), ds, QStringLiteral("Preço Anterior"));
    DBText4->SetAlignment(TAlignment::Right);
    DBText4->setMinimumWidth(90);
    lblPrecoLiberado = new TLabel(Panel3, QStringLiteral("lblPrecoLiberado"), QStringLiteral("Preço &Liberado"));
    DBEdit4 = edit(Panel3, "DBEdit4", u"Preço Liberado", 12);
    DBEdit4->SetAlignment(TAlignment::Right);
    cxDBCheckBox2 = caixa(Panel3, "cxDBCheckBox2", "Altera Co&missão", u"ALTERA_COMISSAO");
    DBEdit7 = edit(Panel3, "DBEdit7", u"COMISSAO", 8);
    DBEdit7->SetAlignment(TAlignment::Right);
    DBText8 = new TDBText(Panel3, QStringLiteral("DBText8"), ds, QStringLiteral("PRECO_CUSTO_ANTERIOR"));
    DBText8->SetAlignment(TAlignment::Right);
    DBText8->setMinimumWidth(90);
    cxDBCheckBox1 = caixa(Panel3, "cxDBCheckBox1", "Altera Preço C&usto", u"ALTERA_PRECO_CUSTO");
    DBEdit8 = edit(Panel3, "DBEdit8", u"PRECO_CUSTO_LIBERADO", 12);
    DBEdit8->SetAlignment(TAlignment::Right);
    DBChk_VendaLiberada = caixa(Panel3, "DBChk_VendaLiberada", "&Forçar Venda Liberada", u"VENDA_LIBERADA");
    DBChk_VendaLiberada->SetHint(QStringLiteral(
        "A venda para o produto ficará liberada, independentemente de estar bloqueada na tabela de preços"));
    DBText7 = new TDBText(Panel3, QStringLiteral("DBText7"), ds, QStringLiteral("Usuário Liberação"));
    DBText7->setMinimumWidth(120);
    lblPrecoLiberado->SetFocusControl(DBEdit4);
    // This caption is a member because FormShow enables it by itself, so it is made outside the
    // helper and has to be recorded here to share the common width.
    rotulos.push_back(lblPrecoLiberado);
    // The check box row gets an empty caption so that its control starts in the same column as the
    // fields above it.
    Panel3->SetContent(Fields{
        {rotulo(Panel3, "lblPrecoAnterior", "Preço Anterior", DBText4), Row{DBText4, Stretch{}}},
        {lblPrecoLiberado, Row{DBEdit4, Stretch{}}},
        {rotulo(Panel3, "lblComissao", "Comissão", DBEdit7), Row{DBEdit7, cxDBCheckBox2, Stretch{}}},
        {rotulo(Panel3, "lblCustoAnterior", "Preço Custo Anterior", DBText8), Row{DBText8, Stretch{}}},
        {rotulo(Panel3, "lblCustoLiberado", "Preço Custo Liberado", DBEdit8), Row{DBEdit8, cxDBCheckBox1, Stretch{}}},
        {rotulo(Panel3, "lblVendaLiberada", "", DBChk_VendaLiberada), Row{DBChk_VendaLiberada, Stretch{}}},
        {rotulo(Panel3, "lblUsuario", "Usuário Liberação", DBText7), Row{DBText7, Stretch{}}},
    });
    // The widest caption sets the width for all: natural widths of 90, 140 and 120 all become 140.
    // This must come after the last caption is recorded, or the late ones would stay out of line.
    int largura = 0;
    for (TLabel* l : rotulos)
        largura = std::max(largura, l->sizeHint().width());
    for (TLabel* l : rotulos)
        l->setMinimumWidth(largura);
    for (TPanel* p : {Panel1, Panel2, Panel3})
        p->SetBorder(true);
    SetClient(Column{Panel1, Panel2, Panel3, Stretch{}});

    DBEdit4->OnExit = [this] { DBEdit4Exit(); };
    DBEdit9->OnExit = [this] { DBEdit9Exit(); };
    DBDateEdit1->OnExit = [this] { DataExit(); };
    cxDBCheckBox2->OnClick = [this] { AlteraComissaoClick(); };
    cxDBCheckBox1->OnClick = [this] { cxDBCheckBox1Click(); };
    FirstTabField = DBEdit3;
    resize(640, 560);
}

// Locks by disabling and greying the edit, so it cannot take the focus. This is separate from
// SetReadOnly, which leaves the edit enabled, and FormShow sets both.
void TF_LiberacaoPrecoDetalhe::travaEdit(TDBEdit* edit, bool ligado)
{
    edit->SetEnabled(ligado);
    edit->SetColor(ligado ? kJanela : kFaceBotao);
}

// Prepares the form for the row the list stands on. The order matters: first the locks of an
// earlier opening are undone, then the check boxes set the state of their edits, then data from an
// order is loaded with its own locks, and only then are the panels and the focus decided.
void TF_LiberacaoPrecoDetalhe::FormShow()
{
    TF_DetailGrid5::FormShow();
    const auto estado = lista_.MainTable.State();
    const bool inserindo = estado == TDataSetState::dsInsert;
    if (estado == TDataSetState::dsEdit || inserindo) {
        for (TDBEdit* e : {DBEdit3, DBEdit1, DBEdit5, DBEdit6, DBEdit2, DBEdit9}) {
            // The key fields can be typed only in a new row; in an existing one they stay enabled
            // but read-only, and their search buttons are off.
            e->SetReadOnly(!inserindo);
            // A previous opening from an order may have left them locked.
            travaEdit(e, true);
        }
        DBDateEdit1->SetReadOnly(!inserindo);
        DBDateEdit1->SetEnabled(true);
        for (TSpeedButton* b : {SpeedButton2, SpeedButton8, SpeedButton3, SpeedButton4, SpeedButton1})
            b->SetEnabled(inserindo);
    }
    // These are controls that a previous opening from an order may have disabled. DBEdit7 and
    // DBEdit8 are not among them because their state follows the two check boxes, applied a few
    // lines down.
    for (TControl* c : std::initializer_list<TControl*>{
             DBEdit4, lblPrecoLiberado, cxDBCheckBox2, cxDBCheckBox1, ckhLiberarRede, DBChk_VendaLiberada})
        c->SetEnabled(true);
    travaEdit(DBEdit4, true);
    // Must be set before the two calls below, which return at once while Ativo is false and would
    // leave DBEdit7 and DBEdit8 with their old locks.
    Ativo = true;
    AlteraComissaoClick();
    cxDBCheckBox1Click();
    ConfiguraVariacaoUnidade(campo(u"VARIACAO_UNIDADE_VENDIDA").AsInteger() == 1);
    // An entry in this list means the form was opened from an order item. It is loaded after the
    // check box handlers so that its locks replace the ones they have just set.
    if (!vLiberacaoTelaPedido.empty())
        CarregaLiberacaoTelaPedido();
    // Tested after the load, which may itself write SEQUENCIAL_ITEM_PEDIDO. A row tied to an order
    // item is closed to changes when opened from the visible list; with the list not showing, the
    // panels stay enabled even for such a row.
    const bool doItem = lista_.Showing() && !campo(u"SEQUENCIAL_ITEM_PEDIDO").IsNull();
    for (TPanel* p : {Panel1, Panel2, Panel3})
        p->SetEnabled(!doItem);
    // Fails when the panel is disabled or DBEdit3 was locked by the load from an order; the focus
    // then stays where it was.
    if (DBEdit3->CanFocus())
        DBEdit3->SetFocus();
    AtualizaAcordoComercial();
}

void TF_LiberacaoPrecoDetalhe::FormClose(TCloseAction& action)
{
    TF_DetailGrid5::FormClose(action);
    // The inherited close may refuse by setting caNone. The form then remains in use, so its
    // handlers must stay active; after a real close they must not write to the list's dataset.
    if (action != caNone)
        Ativo = false;
}

// Keeps the commission and its box in step: checked opens the edit, unchecked locks it and zeroes
// the field, so a commission of 5 does not stay behind a cleared box. FormShow also calls it, to
// apply the state of the row just opened.
void TF_LiberacaoPrecoDetalhe::AlteraComissaoClick()
{
    if (!Ativo)
        return;
    const bool ligado = cxDBCheckBox2->Checked();
    travaEdit(DBEdit7, ligado);
    if (ligado) {
        // FormShow may get here before the form is visible, when the focus must not be moved yet.
        if (DBEdit7->CanFocus() && isVisible())
            DBEdit7->SetFocus();
    } else if (editando()) {
        campo(u"COMISSAO").SetAsInteger(0);
    }
}

// The same rule for the cost price: clearing the box locks DBEdit8 and zeroes PRECO_CUSTO_LIBERADO
// when the row is being edited. PRECO_CUSTO_ANTERIOR is not touched.
void TF_LiberacaoPrecoDetalhe::cxDBCheckBox1Click()
{
    if (!Ativo)
        return;
    const bool ligado = cxDBCheckBox1->Checked();
    travaEdit(DBEdit8, ligado);
    if (ligado) {
        if (DBEdit8->CanFocus() && isVisible())
            DBEdit8->SetFocus();
    } else if (editando()) {
        campo(u"PRECO_CUSTO_LIBERADO").SetAsInteger(0);
    }
}

// Copies the first waiting order entry into the row, then narrows the form to what may be changed
// from an order. The caller must have checked that the list is not empty, since front() has no
// meaning otherwise.
void TF_LiberacaoPrecoDetalhe::CarregaLiberacaoTelaPedido()
{
    const TLiberacaoTelaPedido& r = vLiberacaoTelaPedido.front();
    TDataSet& ds = lista_.MainTable;
    if (ds.State() == TDataSetState::dsEdit) {
        // An existing release already has its keys and other values, so only the new price is
        // taken from the order.
        campo(u"Preço Liberado").SetAsFloat(r.PRECO_LIBERADO);
    } else if (ds.State() == TDataSetState::dsInsert) {
        // Setting a field from code does not move the focus, so no exit event follows; each exit
        // handler is therefore called by hand right after its code is written, one code at a time.
        campo(u"CODIGO_EMPRESA").SetAsFloat(r.CODIGO_EMPRESA);
        campo(u"CODIGO_ENTIDADE_REPRESENTANTE").SetAsFloat(r.CODIGO_REPRESENTANTE);
        DBEdit3Exit();
        campo(u"CODIGO_ENTIDADE_CLIENTE").SetAsFloat(r.CODIGO_CLIENTE);
        DBEdit1Exit();
        campo(u"Número Tabela").SetAsString(r.NUMERO_TABELA);
        DBEdit5Exit();
        campo(u"CODIGO_PRODUTO").SetAsFloat(r.CODIGO_PRODUTO);
        DBEdit2Exit();
        // Written after the four exit handlers, so that the order's figures replace whatever those
        // may have put in these fields.
        campo(u"Preço Anterior").SetAsFloat(r.PRECO_ANTERIOR);
        campo(u"Preço Liberado").SetAsFloat(r.PRECO_LIBERADO);
        campo(u"Data").SetAsDateTime(r.DATA);
        campo(u"COMISSAO").SetAsFloat(r.COMISSAO);
        campo(u"ALTERA_COMISSAO").SetAsFloat(r.ALTERA_COMISSAO);
        campo(u"PRECO_CUSTO_ANTERIOR").SetAsFloat(r.PRECO_CUSTO_ANTERIOR);
        campo(u"PRECO_CUSTO_LIBERADO").SetAsFloat(r.PRECO_CUSTO_LIBERADO);
        campo(u"ALTERA_PRECO_CUSTO").SetAsFloat(r.ALTERA_PRECO_CUSTO);
        campo(u"VENDA_LIBERADA").SetAsFloat(r.VENDA_LIBERADA);
        campo(u"LIBERADO_PRECO_FORA_ALCADA").SetAsFloat(r.LIBERADO_PRECO_FORA_ALCADA);
        // Ties the release to the order item; FormShow reads this field when it decides whether
        // the panels stay open.
        campo(u"SEQUENCIAL_ITEM_PEDIDO").SetAsFloat(r.SEQUENCIAL_ITEM_PEDIDO);
        // FormShow has just made this edit writable for a new row, so finding it read-only means
        // that a later step closed the payment condition; the order's own condition is then not
        // written.
        if (!DBEdit6->ReadOnly()) {
            campo(u"SEQUENCIAL_CONDICAO_PAGAMENTO").SetAsFloat(r.SEQUENCIAL_CONDICAO_PAGAMENTO);
            campo(u"CODIGO_CONDICAO_PAGAMENTO").SetAsString(r.CODIGO_CONDICAO_PAGAMENTO);
            DBEdit6Exit();
        }
        AtualizaPreco();
        campo(u"PESO_MINIMO_LIBERACAO").SetAsFloat(r.PESO_MINIMO_LIBERACAO);
        // This second call runs with the order's PESO_MINIMO_LIBERACAO in the row, which the first
        // one did not have.
        AtualizaPreco();
        // Passes the released price through the same handler that runs when the user leaves the
        // field.
        DBEdit4Exit();
        // Only one entry is taken from the order, so no further row may be started with this
        // button.
        B_Novo->SetEnabled(false);
    }
    // From an order only the released price and the forced sale are the user's.
    for (TDBEdit* e : {DBEdit3, DBEdit1, DBEdit5, DBEdit6, DBEdit2, DBEdit9, DBEdit4, DBEdit7, DBEdit8})
        travaEdit(e, false);
    // The date control is not a TDBEdit, so travaEdit cannot take it and its two steps are done
    // here.
    DBDateEdit1->SetEnabled(false);
    DBDateEdit1->SetColor(kFaceBotao);
    for (TControl* c : std::initializer_list<TControl*>{SpeedButton2, SpeedButton8, SpeedButton3, SpeedButton4,
             SpeedButton1, cxDBCheckBox2, cxDBCheckBox1, ckhLiberarRede})
        c->SetEnabled(false);
    DBChk_VendaLiberada->SetEnabled(true);
    lblPrecoLiberado->SetEnabled(true);
    // Must follow the loop above, which locked all nine edits, this one included.
    travaEdit(DBEdit4, true);
}

} // namespace karvo
