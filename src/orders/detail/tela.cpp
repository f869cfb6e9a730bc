// The order detail form's widgets and layout. Owners fill the tab pages and group boxes left empty here.
#include "orders/detail/detalhe.h"

#include "orders/list/digitacao_pedido.h"
#include "platform/forms/layout.h"
#include "platform/grid/grid.h"
#include "platform/grid/view.h"

#include <algorithm>

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QLayout>

namespace karvo {

using namespace layout;

namespace {

// For names of widgets and fields, which are plain ASCII here; Latin-1 turns each byte into one
// character, so accented text must go through T instead.
QString N(const char* nome)
{
    return QString::fromLatin1(nome);
}

// For text the user reads. The literals hold UTF-8, where a letter such as "ç" takes two bytes; N
// would turn it into two wrong characters.
QString T(const char* texto)
{
    return QString::fromUtf8(texto);
}

// The hint announces F3, but neither the key nor a click is connected here: the button does
// nothing until its OnClick is set by whoever uses it.
TSpeedButton* BotaoPesquisa(QWidget* pai, const char* nome)
{
    auto* b = new TSpeedButton(pai, N(nome));
    b->SetIcon(QStyle::SP_FileDialogContentsView);
    b->SetHint(T("Pesquisar (F3)"));
    return b;
}

// The text is bound to the field through the data source, so no code here copies values into it.
// The source is passed by address and has to outlive the widget.
TDBText* Texto(QWidget* pai, const char* nome, TDataSource* fonte, const char* campo)
{
    return new TDBText(pai, N(nome), fonte, N(campo));
}

// A description beside a code: it takes the room there is and never widens the form.
TDBText* Descricao(QWidget* pai, const char* nome, TDataSource* fonte, const char* campo)
{
    auto* t = new TDBText(pai, N(nome), fonte, N(campo));
    // With the Ignored policy the layout disregards the length of the text, and its minimum would
    // fall to zero; the explicit 120 pixels keep some of the description in view.
    t->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    t->setMinimumWidth(120);
    return t;
}

// Captions of the header's code rows share one width, so that every edit of the block lines up.
constexpr int kLarguraRotulo = 132;

TLabel* Rotulo(QWidget* pai, const char* texto)
{
    // The label gets an empty object name, so it can't be looked up by name. Its width is fixed: a
    // caption longer than 132 pixels is cut, not given more room.
    auto* l = new TLabel(pai, {}, T(texto));
    l->setFixedWidth(kLarguraRotulo);
    return l;
}

// Nested panels of the header add no margins of their own, and keep their rows close.
void Justo(QWidget* painel)
{
    // Works on the layout that SetContent installs, so it has to run after it; on a panel still
    // without a layout it does nothing.
    if (painel->layout()) {
        painel->layout()->setContentsMargins(0, 0, 0, 0);
        painel->layout()->setSpacing(3);
        // An empty layout has no item 0, hence the test before the dereference. If the first item
        // is a widget, layout() gives null and is skipped; only the first nested layout is
        // tightened, not its siblings or deeper ones.
        if (!painel->layout()->isEmpty())
            if (QLayout* interno = painel->layout()->itemAt(0)->layout())
                interno->setSpacing(3);
    }
}

// The width is counted in characters and is only visual: it doesn't limit what can be typed. A
// field with a limit needs SetMaxLength as well, as DBEdit12 has.
TDBEdit* Edit(QWidget* pai, const char* nome, TDataSource* fonte, const char* campo, int largura = 10)
{
    auto* e = new TDBEdit(pai, N(nome), fonte, N(campo));
    e->SetWidthChars(largura);
    return e;
}

// Sets no size: on the tab pages Grow stretches the memo over the page, while montaObservacoes
// gives its memos a fixed height.
TDBMemo* Memo(QWidget* pai, const char* nome, TDataSource* fonte, const char* campo)
{
    return new TDBMemo(pai, N(nome), fonte, N(campo));
}

} // namespace

// Builds the form once. ToolBar1 and B_Sair must already exist, and the three montaX calls must
// come before SetClient, which lays out the widgets whose pointers they fill in.
void TF_DigitacaoPedidoDetalhe::montaTela()
{
    SetCaption(T("Detalhe Pedido"));
    B_FecharPedido = new TSpeedButton(ToolBar1, N("B_FecharPedido"), T("&Fechar"));
    B_FecharPedido->SetHint(T("Fechar Pedido"));
    B_FecharPedido->SetIcon(QStyle::SP_DialogApplyButton);
    // The button goes in front of B_Sair, whose index is then looked up again because the
    // insertion moves it. With B_Sair at 5, the button takes 5, B_Sair moves to 6, and the divider
    // goes in at 6, between the two.
    ToolBar1->Insert(ToolBar1->IndexOf(B_Sair), B_FecharPedido);
    ToolBar1->InsertDivider(ToolBar1->IndexOf(B_Sair));

    montaCabecalho();
    montaAbas();
    montaObservacoes();

    // The header takes the spare width and the tab pages take the spare height. The Stretch below
    // the three status boxes keeps them at the top, also when one of them is hidden.
    SetClient(Column{
        Row{Grow{Panel_Abaixo_DbEdits}, Column{gbSituacaoCliente, pnlSituacaoPagamento, gbConsultaSefaz, Stretch{}}},
        Grow{PageControl1},
        pnObervacao,
    });
    // A fixed width here leaves every change of the form's width to the header beside it. The list
    // names QWidget* because group boxes and a panel have no common type the compiler would
    // deduce.
    for (QWidget* w : std::initializer_list<QWidget*>{gbSituacaoCliente, pnlSituacaoPagamento, gbConsultaSefaz})
        w->setFixedWidth(340);
    // The designed size, no higher than the screen the clerk has (less the window's title bar): on a low
    // screen the item grid gives way.
    constexpr int kBarraDeTitulo = 32;
    // With 728 pixels available the height becomes 728 - 32 = 696; with 1040 it would be 1008, so
    // 771 stands. The screen starts to matter below 803. With no primary screen the designed
    // height is kept.
    int altura = 771;
    if (const QScreen* tela = QGuiApplication::primaryScreen())
        altura = std::min(altura, tela->availableGeometry().height() - kBarraDeTitulo);
    // This is only the starting size, and the user can still change it. The width isn't compared
    // with the screen.
    resize(1016, altura);
}

// Each panel is created first, then its widgets as its children, and only then its content is laid
// out. The visible order therefore comes from the SetContent calls near the end, not from the
// order of creation.
void TF_DigitacaoPedidoDetalhe::montaCabecalho()
{
    TDataSource* ds = &DS_MainTable;
    Panel_Abaixo_DbEdits = new TPanel(this, N("Panel_Abaixo_DbEdits"));

    Panel7 = new TPanel(Panel_Abaixo_DbEdits, N("Panel7"));
    DBText13 = Texto(Panel7, "DBText13", ds, "NUMERO_PEDIDO");
    DBText13->SetBold(true);
    DBText13->SetFontColor(QColor(0, 0, 128));
    {
        // font() can't be changed in place, so a copy is altered and set back. Taking the copy
        // after SetBold keeps what the earlier calls put into the widget's font.
        QFont f = DBText13->font();
        f.setPixelSize(21);
        DBText13->setFont(f);
    }
    txtSituacaoPedido = Texto(Panel7, "txtSituacaoPedido", ds, "SITUACAO_PED");
    txtSituacaoPedido->SetAlignment(TAlignment::Center);
    txtSituacaoPedido->SetBold(true);
    txtSituacaoPedido->SetFontColor(Qt::white);
    txtSituacaoPedido->SetColor(QColor(30, 144, 255));
    // Qt leaves a child's background to its parent unless this is on; without the blue fill the
    // white status text would stand on the panel's own colour.
    txtSituacaoPedido->setAutoFillBackground(true);
    txtSituacaoPedido->setMinimumWidth(160);
    auto* lbPedido = new TLabel(Panel7, N("Label_Pedido"), T("Pedido"));
    lbPedido->SetBold(true);
    Panel7->SetContent(Row{lbPedido, DBText13, Spacing{16}, txtSituacaoPedido, Stretch{}});

    Panel_Agente_Cliente = new TPanel(Panel_Abaixo_DbEdits, N("Panel_Agente_Cliente"));
    DBText17 = Descricao(Panel_Agente_Cliente, "DBText17", ds, "REGIAO_VENDA");
    // The company name comes from the order list's data, not from DS_MainTable like its
    // neighbours, so the form needs Lista alive for as long as this text exists.
    DBText14 = Descricao(Panel_Agente_Cliente, "DBText14", &Lista.Dados.DsQ_Empresa, "RAZAO_SOCIAL");
    DBText15 = Texto(Panel_Agente_Cliente, "DBText15", ds, "DATA_EMISSAO");
    dbCriacao = Texto(Panel_Agente_Cliente, "dbCriacao", ds, "CRIACAO");
    // The left block holds the two long descriptions and grows; the right one, with the two dates,
    // keeps its natural width.
    Panel_Agente_Cliente->SetContent(Row{Grow{Fields{{"Região de Venda", DBText17}, {"Empresa", DBText14}}},
        Spacing{12}, Fields{{"Data", DBText15}, {"Criação", dbCriacao}}});

    Panel_Secao = new TPanel(Panel_Abaixo_DbEdits, N("Panel_Secao"));
    DBEdit9 = Edit(Panel_Secao, "DBEdit9", ds, "ID_SECAO_COMERCIAL", 8);
    b_secao = BotaoPesquisa(Panel_Secao, "b_secao");
    DBText30 = Descricao(Panel_Secao, "DBText30", ds, "DESCRICAO_SECAO_COMERCIAL");

    Panel_Categoria_Tabela_Condi_Esp = new TPanel(Panel_Abaixo_DbEdits, N("Panel_Categoria_Tabela_Condi_Esp"));
    QWidget* pc = Panel_Categoria_Tabela_Condi_Esp;
    pnlNotaDevolucao = new TPanel(pc, N("pnlNotaDevolucao"));
    DBNotaDevolucao = Edit(pnlNotaDevolucao, "DBNotaDevolucao", ds, "NOTA_DEVOLUCAO", 12);
    b_nota_dev = BotaoPesquisa(pnlNotaDevolucao, "b_nota_dev");
    DBtDev = Descricao(pnlNotaDevolucao, "DBtDev", ds, "DESC_ENTRADA_DEV");
    // Starts hidden, and Qt layouts give a hidden widget no room, so the rows below move up.
    // Showing the panel later brings caption, code, button and description back together.
    pnlNotaDevolucao->SetVisible(false);

    pnlDataEntrega = new TPanel(pc, N("pnlDataEntrega"));
    CheckBox1 = new TCheckBox(pnlDataEntrega, N("CheckBox1"), T("Data Entrega"));
    edtDataEntrega = new TDBDateEdit(pnlDataEntrega, N("edtDataEntrega"), ds, N("DATA_ENTREGA"));
    // The date can't be typed at first. Nothing in this method ties the edit to CheckBox1, so
    // ticking the box has no effect on it until a handler is set.
    edtDataEntrega->SetEnabled(false);
    // The width is measured in the edit's own font, so it follows the font in use. The sample has
    // 11 characters, one more than a dd/mm/yyyy date, and 40 pixels are added to it.
    edtDataEntrega->setMinimumWidth(
        edtDataEntrega->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 40);
    // The check box stands where the other rows have their caption; the same width puts the date
    // edit in line with the code edits.
    CheckBox1->setFixedWidth(kLarguraRotulo);
    pnlDataEntrega->SetContent(Row{CheckBox1, edtDataEntrega, Stretch{}});

    Panel4 = new TPanel(pc, N("Panel4"));
    DBEdit3 = Edit(Panel4, "DBEdit3", ds, "SEQUENCIAL_CATEGORIA_PEDIDO", 8);
    B_Categoria = BotaoPesquisa(Panel4, "B_Categoria");
    DBText1 = Descricao(Panel4, "DBText1", ds, "DESCRICAO_CATEGORIA");
    DBEdit5 = Edit(Panel4, "DBEdit5", ds, "NUMERO_TABELA", 8);
    B_TabelaPreco = BotaoPesquisa(Panel4, "B_TabelaPreco");
    DBText3 = Descricao(Panel4, "DBText3", ds, "DESCRICAO_TABELA_PRECO");
    DBEdit6 = Edit(Panel4, "DBEdit6", ds, "CODIGO_CONDICAO_PAGAMENTO", 8);
    B_CondicaoPagamento = BotaoPesquisa(Panel4, "B_CondicaoPagamento");
    DBText4 = Descricao(Panel4, "DBText4", ds, "DESCRICAO_CONDICAO_PAGAMENTO");
    DBEdit11 = Edit(Panel4, "DBEdit11", ds, "ID_ESPECIE_COBRANCA", 8);
    B_EspeciePagamento = BotaoPesquisa(Panel4, "B_EspeciePagamento");
    DBText5 = Descricao(Panel4, "DBText5", ds, "DESCRICAO_ESPECIE_COBRANCA");

    Panel_AgenteCliente = new TPanel(Panel_Abaixo_DbEdits, N("Panel_AgenteCliente"));
    DBEdit4 = Edit(Panel_AgenteCliente, "DBEdit4", ds, "CODIGO_ENTIDADE_CLIENTE", 8);
    B_Cliente = BotaoPesquisa(Panel_AgenteCliente, "B_Cliente");
    DBText2 = Descricao(Panel_AgenteCliente, "DBText2", ds, "NOME_CLIENTE");
    DBEdit1 = Edit(Panel_AgenteCliente, "DBEdit1", ds, "CODIGO_ENTIDADE_REPRESENTANTE", 8);
    b_representante = BotaoPesquisa(Panel_AgenteCliente, "b_representante");
    DBText16 = Descricao(Panel_AgenteCliente, "DBText16", ds, "NOME_FANTASIA_REPRESENTANTE");

    Panel_EquipeVenda = new TPanel(Panel_Abaixo_DbEdits, N("Panel_EquipeVenda"));
    dbEquipeVenda = Edit(Panel_EquipeVenda, "dbEquipeVenda", ds, "CODIGO_EQUIPE_VENDA", 8);
    b_EquipeVenda = BotaoPesquisa(Panel_EquipeVenda, "b_EquipeVenda");
    DBText31 = Descricao(Panel_EquipeVenda, "DBText31", ds, "DESCRICAO_EQUIPE_VENDA");

    // One column of captions for every code row of the header, so the edits line up.
    // Every code row: caption, code, search button and description. The agent comes before the customer:
    // the form starts on the agent (or the team) and the clerk tabs down from there.
    auto linha = [](QWidget* pai, const char* rotulo, TDBEdit* e, TSpeedButton* b, TDBText* t) {
        // An "&" in the caption makes Alt plus that letter jump to the edit, which works only
        // through SetFocusControl. The row returned isn't on screen yet: the caller passes it to
        // SetContent of the same panel it gave as pai.
        TLabel* l = Rotulo(pai, rotulo);
        l->SetFocusControl(e);
        return Row{l, e, b, Grow{t}};
    };
    Panel_EquipeVenda->SetContent(linha(Panel_EquipeVenda, "Equipe de &Venda", dbEquipeVenda, b_EquipeVenda, DBText31));
    Panel_AgenteCliente->SetContent(Column{
        linha(Panel_AgenteCliente, "&Agente", DBEdit1, b_representante, DBText16),
        linha(Panel_AgenteCliente, "C&liente", DBEdit4, B_Cliente, DBText2),
    });
    Panel_Secao->SetContent(linha(Panel_Secao, "Seção", DBEdit9, b_secao, DBText30));
    pnlNotaDevolucao->SetContent(linha(pnlNotaDevolucao, "Chave Nota Devolução", DBNotaDevolucao, b_nota_dev, DBtDev));
    Panel4->SetContent(Column{
        linha(Panel4, "Ca&tegoria", DBEdit3, B_Categoria, DBText1),
        linha(Panel4, "Tabela Preço", DBEdit5, B_TabelaPreco, DBText3),
        linha(Panel4, "C&ondição Pagamento", DBEdit6, B_CondicaoPagamento, DBText4),
        linha(Panel4, "Espécie Cobrança", DBEdit11, B_EspeciePagamento, DBText5),
    });
    // The registry group's minimum height goes below the lookups, not between the delivery date and them.
    Panel_Categoria_Tabela_Condi_Esp->SetContent(Column{pnlNotaDevolucao, pnlDataEntrega, Panel4, Stretch{}});
    // The order listed here is the order seen from top to bottom. The last Stretch takes the spare
    // height, so the rows stay close together instead of spreading.
    Panel_Abaixo_DbEdits->SetContent(Column{Panel7, Panel_Agente_Cliente, Panel_EquipeVenda, Panel_AgenteCliente,
        Panel_Secao, Panel_Categoria_Tabela_Condi_Esp, Stretch{}});
    // Runs after the last SetContent of the header, since Justo needs the layouts in place. A
    // panel added to the header must join this list too, or its default margins push its edits out
    // of line.
    for (QWidget* p : std::initializer_list<QWidget*>{Panel7, Panel_Agente_Cliente, Panel_EquipeVenda,
             Panel_AgenteCliente, Panel_Secao, pnlNotaDevolucao, pnlDataEntrega, Panel4,
             Panel_Categoria_Tabela_Condi_Esp, Panel_Abaixo_DbEdits})
        Justo(p);
    // Hidden only once its content is complete. Like the return note panel it takes no room until
    // it is shown.
    Panel_Secao->SetVisible(false);

    gbSituacaoCliente = new TGroupBox(this, N("gbSituacaoCliente"), T("Situação do Cliente "));
    pnlSituacaoPagamento = new TPanel(this, N("pnlSituacaoPagamento"));
    DBTextSituacaoCartao = Texto(pnlSituacaoPagamento, "DBTextSituacaoCartao", ds, "DESCRICAO_CARTAO_SITUACAO");
    btnSituacaoPagamento = new TSpeedButton(pnlSituacaoPagamento, N("btnSituacaoPagamento"));
    btnSituacaoPagamento->SetHint(T("Consultar Histórico das Transações de Pagamento"));
    btnSituacaoPagamento->SetIcon(QStyle::SP_FileDialogDetailedView);
    // Grow around the text pushes the history button to the right edge, whatever the length of the
    // situation shown.
    pnlSituacaoPagamento->SetContent(
        Row{Labelled{"Situação Pagamento", Grow{DBTextSituacaoCartao}}, btnSituacaoPagamento});
    // Hidden from the start; the column on the right closes up, and the Sefaz group moves directly
    // below the customer's situation.
    pnlSituacaoPagamento->SetVisible(false);
    gbConsultaSefaz = new TGroupBox(this, N("gbConsultaSefaz"), T("Situação Cliente Sefaz"));
    // Created without text, and bound to no field: it stays blank until a result is written to it.
    txtSituacaoConsultaSefaz = new TLabel(gbConsultaSefaz, N("txtSituacaoConsultaSefaz"));
    txtSituacaoConsultaSefaz->SetBold(true);
    btnHabilitaPedido = new TButton(gbConsultaSefaz, N("btnHabilitaPedido"), T("&Habilitar Pedido"));
    btnHabilitaPedido->SetIcon(QStyle::SP_DialogYesButton);
    gbConsultaSefaz->SetContent(Row{Grow{txtSituacaoConsultaSefaz}, btnHabilitaPedido});
}

// The tabs appear in the order they are created here, so moving a line moves its tab. The order's
// own fields use DS_MainTable, while the notes use the observations source of the list; both are
// used by the pages below.
void TF_DigitacaoPedidoDetalhe::montaAbas()
{
    TDataSource* ds = &DS_MainTable;
    TDataSource* obs = &Lista.Dados.DS_Observacoes;
    PageControl1 = new TPageControl(this, N("PageControl1"));
    Tab_Produto = new TTabSheet(PageControl1, N("Tab_Produto"), T("&Produtos"));
    TabSheet1 = new TTabSheet(PageControl1, N("TabSheet1"), T("&Descontos"));
    Tab_LocalEntrega = new TTabSheet(PageControl1, N("Tab_LocalEntrega"), T("&Entrega"));
    TabFretes = new TTabSheet(PageControl1, N("TabFretes"), T("&Fretes"));
    Tab_Exp = new TTabSheet(PageControl1, N("Tab_Exp"), T("E&xportação"));
    tabRemessaContaOrdem = new TTabSheet(PageControl1, N("tabRemessaContaOrdem"), T("Remessa por Conta e Ordem"));
    tabDistribuicaoRede = new TTabSheet(PageControl1, N("tabDistribuicaoRede"), T("Distribuição Rede"));
    tabComissao = new TTabSheet(PageControl1, N("tabComissao"), T("Comissão"));
    tbObservacoesPrincipal = new TTabSheet(PageControl1, N("tbObservacoesPrincipal"), T("Observações"));

    // "&Entrega".
    QWidget* e = Tab_LocalEntrega;
    // Caption and edit share a small panel, so hiding the panel removes both at once and leaves no
    // caption behind.
    pnlOrdem = new TPanel(e, N("pnlOrdem"));
    DBEdit10 = Edit(pnlOrdem, "DBEdit10", ds, "ORDEM_CARREGAMENTO", 6);
    pnlOrdem->SetContent(Row{Labelled{"Ordem", DBEdit10}});
    panelPedidoCliente = new TPanel(e, N("panelPedidoCliente"));
    DBEdit12 = Edit(panelPedidoCliente, "DBEdit12", ds, "PEDIDO_CLIENTE", 15);
    // Limits the text itself to 15 characters; the 15 passed to Edit only sets the width. DBEdit16
    // beside it has the same width but no such limit.
    DBEdit12->SetMaxLength(15);
    DBEdit12->SetHint(T("Tamanho máximo de 15 posições - TecnoSpeed"));
    DBEdit16 = Edit(panelPedidoCliente, "DBEdit16", ds, "OBS_CONT", 15);
    panelPedidoCliente->SetContent(
        Row{Labelled{"Pedido Cl&iente", DBEdit12}, Spacing{12}, Labelled{"Filial Cliente", DBEdit16}});
    pnlNumeroReservado = new TPanel(e, N("pnlNumeroReservado"));
    dbtnumres = Edit(pnlNumeroReservado, "dbtnumres", ds, "NUMERO_RESERVADO_NOTA", 10);
    dbEdtSerieRes = Edit(pnlNumeroReservado, "dbEdtSerieRes", ds, "SERIE_RESERVADO_NOTA", 4);
    pnlNumeroReservado->SetContent(
        Row{Labelled{"Número Nota  Fiscal", dbtnumres}, Spacing{12}, Labelled{"Série", dbEdtSerieRes}});

    PgC_LocalEntrega = new TPageControl(e, N("PgC_LocalEntrega"));
    TbS_Local = new TTabSheet(PgC_LocalEntrega, N("TbS_Local"), T("Local"));
    GroupBox6 = new TGroupBox(TbS_Local, N("GroupBox6"), T("Cliente"));
    // The customer texts follow the current record of DS_LocalEntrega, which also supplies the
    // list of DBLookupComboBox2. Moving that record changes what this box shows.
    DBTextRazaoSocialCliente = Texto(GroupBox6, "DBTextRazaoSocialCliente", &DS_LocalEntrega, "RAZAO_SOCIAL");
    DBTextCgcCliente = Texto(GroupBox6, "DBTextCgcCliente", &DS_LocalEntrega, "CGC");
    DBTextEnderecoCliente = Texto(GroupBox6, "DBTextEnderecoCliente", &DS_LocalEntrega, "ENDERECO_CLIENTE");
    DBTextBairroCliente = Texto(GroupBox6, "DBTextBairroCliente", &DS_LocalEntrega, "BAIRRO_CLIENTE");
    DBTextCidadeCliente = Texto(GroupBox6, "DBTextCidadeCliente", &DS_LocalEntrega, "CIDADE_CLIENTE");
    DBTextCepCliente = Texto(GroupBox6, "DBTextCepCliente", &DS_LocalEntrega, "CEP_CLIENTE");
    DBTextUfCliente = Texto(GroupBox6, "DBTextUfCliente", &DS_LocalEntrega, "UF_CLIENTE");
    GroupBox6->SetContent(
        Column{DBTextRazaoSocialCliente, Row{DBTextCgcCliente, Spacing{12}, DBTextUfCliente}, DBTextEnderecoCliente,
            Row{DBTextBairroCliente, Spacing{12}, DBTextCidadeCliente, Spacing{12}, DBTextCepCliente}, Stretch{}});
    GroupBox1 = new TGroupBox(TbS_Local, N("GroupBox1"), T("Local de Entrega"));
    check_enderecoprincipal = new TCheckBox(GroupBox1, N("check_enderecoprincipal"), T("Endereço Principal"));
    check_outro = new TCheckBox(GroupBox1, N("check_outro"), T("Outro"));
    B_Local_Entrega = BotaoPesquisa(GroupBox1, "B_Local_Entrega");
    DBLookupComboBox2 = new TDBLookupComboBox(GroupBox1, N("DBLookupComboBox2"));
    // Two datasets meet here. The data source and field say where the chosen key is stored, in the
    // order; KeyField, ListField and the list source say which record supplies it and what the
    // user reads. The key has the same name on both sides.
    DBLookupComboBox2->SetDataSource(ds);
    DBLookupComboBox2->SetDataField(N("SEQUENCIAL_LOCAL_ENTREGA"));
    DBLookupComboBox2->KeyField = N("SEQUENCIAL_LOCAL_ENTREGA");
    DBLookupComboBox2->ListField = N("ENDERECO_LOCAL_ENTREGA");
    DBLookupComboBox2->SetListSource(&DS_LocalEntrega);
    // These four labels are plain, not bound to a field: a change of delivery address reaches them
    // only when code writes their captions.
    lb_bairro_local_entrega = new TLabel(GroupBox1, N("lb_bairro_local_entrega"));
    lb_cidade_local_entrega = new TLabel(GroupBox1, N("lb_cidade_local_entrega"));
    lb_cep_local_entrega = new TLabel(GroupBox1, N("lb_cep_local_entrega"));
    lb_uf_local_entrega = new TLabel(GroupBox1, N("lb_uf_local_entrega"));
    GroupBox1->SetContent(Column{Row{check_enderecoprincipal, Spacing{12}, check_outro, Stretch{}},
        Row{Grow{DBLookupComboBox2}, B_Local_Entrega},
        Row{lb_bairro_local_entrega, Spacing{12}, lb_cidade_local_entrega},
        Row{lb_cep_local_entrega, Spacing{12}, lb_uf_local_entrega}, Stretch{}});
    // The addresses read as short lists: their lines close together, so the tab stays low.
    for (QWidget* g : std::initializer_list<QWidget*>{GroupBox6, GroupBox1})
        g->layout()->setSpacing(2);
    // Both boxes grow alike, so the customer's address and the delivery address share the width of
    // the page.
    TbS_Local->SetContent(Row{Grow{GroupBox6}, Grow{GroupBox1}});
    TbS_HistoricoReentrega = new TTabSheet(PgC_LocalEntrega, N("TbS_HistoricoReentrega"), T("Histórico Reentrega"));
    // Only the empty grid is made here; its columns and its source have to be set before it can
    // show anything.
    View_HistoricoReentrega = new TDBGrid(TbS_HistoricoReentrega, N("View_HistoricoReentrega"));
    TbS_HistoricoReentrega->SetContent(Grow{View_HistoricoReentrega});
    pnlDistribuirPedidoFilho = new TPanel(e, N("pnlDistribuirPedidoFilho"));
    ckbDistribuirPedidoFilho = new TCheckBox(
        pnlDistribuirPedidoFilho, N("ckbDistribuirPedidoFilho"), T("Dividir em pedidos filhos para o mesmo cliente"));
    pnlDistribuirPedidoFilho->SetContent(Row{ckbDistribuirPedidoFilho, Stretch{}});
    // The Stretch sits before the last panel, which puts the option of splitting the order at the
    // right edge; the inner pages take all the height left.
    Tab_LocalEntrega->SetContent(Column{Row{pnlOrdem, Spacing{12}, panelPedidoCliente, Spacing{12}, pnlNumeroReservado,
                                            Stretch{}, pnlDistribuirPedidoFilho},
        Grow{PgC_LocalEntrega}});

    // "&Fretes".
    lblValorFrete = new TLabel(TabFretes, N("lblValorFrete"), T("Valor do Frete "));
    edtValorFrete = Edit(TabFretes, "edtValorFrete", ds, "VALOR_FRETE", 12);
    edtValorFrete->SetAlignment(TAlignment::Right);
    lblValorFrete->SetFocusControl(edtValorFrete);
    dblkModalidadeFrete = new TDBLookupComboBox(TabFretes, N("dblkModalidadeFrete"));
    // Stores the chosen code in the order and shows the description from DS_ModalidadePadrao, the
    // same pairing as the delivery address list.
    dblkModalidadeFrete->SetDataSource(ds);
    dblkModalidadeFrete->SetDataField(N("CODIGO_MODALIDADE_FRETE"));
    dblkModalidadeFrete->KeyField = N("CODIGO_MODALIDADE_FRETE");
    dblkModalidadeFrete->ListField = N("DESC_MODALIDADE");
    dblkModalidadeFrete->SetListSource(&DS_ModalidadePadrao);
    dblkModalidadeFrete->setMinimumWidth(360);
    chkCobrarFrete
        = new TDBCheckBox(TabFretes, N("chkCobrarFrete"), T("Cobrar Frete do Cliente"), ds, N("COBRAR_FRETE_VENDA"));
    // The field holds 1 when ticked and 0 when not; other code that reads COBRAR_FRETE_VENDA
    // depends on these two values.
    chkCobrarFrete->SetValues(N("1"), N("0"));
    // The Stretch beside each control keeps it at its own width; without it the amount edit would
    // run across the whole page.
    TabFretes->SetContent(Column{Fields{{"&Modalidade Frete", Row{dblkModalidadeFrete, Stretch{}}},
                                     {lblValorFrete, Row{edtValorFrete, Stretch{}}}},
        chkCobrarFrete, Stretch{}});

    // "E&xportação".
    DBEdit14 = Edit(Tab_Exp, "DBEdit14", ds, "SEQUENCIAL_PORTO", 8);
    b_porto = BotaoPesquisa(Tab_Exp, "b_porto");
    DBText7 = Descricao(Tab_Exp, "DBText7", ds, "DESCRICAO_PORTO");
    Tab_Exp->SetContent(Column{Fields{{"Porto Origem", Row{DBEdit14, b_porto, Grow{DBText7}}}}, Stretch{}});

    // "Remessa por Conta e Ordem".
    QWidget* r = tabRemessaContaOrdem;
    DBEdit15 = Edit(r, "DBEdit15", ds, "CODIGO_CLIENTE_REMESSA", 8);
    SpeedButton4 = BotaoPesquisa(r, "SpeedButton4");
    DBText8 = Descricao(r, "DBText8", ds, "RAZAO_CLIENTE_REMESSA");
    tabRemessaContaOrdemPanelSituacaoSEFAZ = new TPanel(r, N("tabRemessaContaOrdemPanelSituacaoSEFAZ"));
    // The wording is fixed, so the state is told by the panel alone: it is shown when the text
    // applies and stays hidden otherwise.
    auto* inativoNaSefaz = new TLabel(tabRemessaContaOrdemPanelSituacaoSEFAZ, {}, T("NEGATIVADO - INATIVO NA SEFAZ"));
    inativoNaSefaz->SetBold(true);
    inativoNaSefaz->SetFontColor(Qt::red);
    tabRemessaContaOrdemPanelSituacaoSEFAZ->SetContent(Row{Labelled{"Situação SEFAZ", inativoNaSefaz}, Stretch{}});
    tabRemessaContaOrdemPanelSituacaoSEFAZ->SetVisible(false);
    // This page mixes two sources: the customer's code above belongs to the order, the note to the
    // observations. Both have to be posted for the page to be saved in full.
    DBMemo6 = Memo(r, "DBMemo6", obs, "OBSERVACAO_NOTA_REMESSA");
    // The memo's caption goes above it: beside a memo as high as the page it would float in the middle.
    auto* lbObservacaoRemessa = new TLabel(r, {}, T("Observação Dados Adic. Nota Remessa"));
    lbObservacaoRemessa->SetFocusControl(DBMemo6);
    tabRemessaContaOrdem->SetContent(
        Column{Fields{{"Cliente Nota Remessa", Row{DBEdit15, SpeedButton4, Grow{DBText8}}}},
            tabRemessaContaOrdemPanelSituacaoSEFAZ, lbObservacaoRemessa, Grow{DBMemo6}});

    // "Observações".
    pgObservacoesPedido = new TPageControl(tbObservacoesPrincipal, N("pgObservacoesPedido"));
    // The sheet and the memo come in by reference because the members themselves are assigned
    // here. pgObservacoesPedido is read when the lambda is called, so it must be created before
    // the first call.
    auto folha = [&](TTabSheet*& sheet, TDBMemo*& memo, const char* nome, const char* titulo, const char* memoNome,
                     const char* campo) {
        sheet = new TTabSheet(pgObservacoesPedido, N(nome), T(titulo));
        memo = Memo(sheet, memoNome, obs, campo);
        sheet->SetContent(Grow{memo});
    };
    folha(tbObsPedido, mmObsPedido, "tbObsPedido", "Observações do Pedido", "mmObsPedido", "OBSERVACAO_PEDIDO");
    // The field names don't follow the captions: the shipping notes are in OBSERVACAO, the
    // invoicing notes in OBSERVACAO_NOTA. The strip below the tabs uses the same pairs, so a
    // change here has to be made in montaObservacoes too.
    folha(tbObsExpedicao, mmObsExpedicao, "tbObsExpedicao", "Observações da Expedição", "mmObsExpedicao", "OBSERVACAO");
    folha(tbObsCorpoNota, mmObsCorpoNota, "tbObsCorpoNota", "Observações do Corpo da Nota", "mmObsCorpoNota",
        "OBSERVACAO_CORPO_NOTA");
    folha(tbObsFaturamento, mmObsFaturamento, "tbObsFaturamento", "Observações Faturamento", "mmObsFaturamento",
        "OBSERVACAO_NOTA");
    tbObservacoesPrincipal->SetContent(Grow{pgObservacoesPedido});
}

// Adjusts only layouts that already exist, so it must be called after the pages are filled;
// montaTela doesn't call it. A page filled later keeps the default margins.
void TF_DigitacaoPedidoDetalhe::ajustaAbas()
{
    for (int i = 0; i < PageControl1->PageCount(); ++i) {
        TTabSheet* aba = PageControl1->Page(i);
        if (QLayout* l = aba->layout()) {
            l->setContentsMargins(4, 4, 4, 4);
            l->setSpacing(4);
        }
        // Panels inside a page only group their controls: no margins of their own.
        for (TPanel* p : aba->findChildren<TPanel*>())
            if (QLayout* l = p->layout())
                l->setContentsMargins(0, 0, 0, 0);
        // findChildren goes down through every level, so sheets of page controls inside a page are
        // reached as well: Tab_LocalEntrega gets margins of 4, and TbS_Local inside it gets 2.
        for (TTabSheet* interna : aba->findChildren<TTabSheet*>())
            if (QLayout* l = interna->layout())
                l->setContentsMargins(2, 2, 2, 2);
    }
}

// Builds the strip of four note boxes below the tabs. Each memo is bound to the same source and
// field as its larger one on the notes tab, so both work on one value and no text is copied
// between them.
void TF_DigitacaoPedidoDetalhe::montaObservacoes()
{
    TDataSource* obs = &Lista.Dados.DS_Observacoes;
    pnObervacao = new TPanel(this, N("pnObervacao"));
    auto caixa = [&](TGroupBox*& gb, TDBMemo*& memo, TSpeedButton*& botao, const char* nome, const char* titulo,
                     const char* memoNome, const char* campo, const char* botaoNome) {
        gb = new TGroupBox(pnObervacao, N(nome), T(titulo));
        memo = Memo(gb, memoNome, obs, campo);
        // Room for two lines of text plus 12 pixels: with a line spacing of 16 that is 2 * 16 + 12
        // = 44. The fixed height keeps the strip low, so the spare height goes to the tabs.
        memo->setFixedHeight(memo->fontMetrics().lineSpacing() * 2 + 12);
        botao = new TSpeedButton(gb, N(botaoNome));
        botao->SetIcon(QStyle::SP_ArrowUp);
        botao->SetHint(T("Abrir na aba Observações"));
        // The Stretch under the button holds it at the top of the box, beside the first line of
        // the memo.
        gb->SetContent(Row{Grow{memo}, Column{botao, Stretch{}}});
    };
    caixa(gbObservacaoPedido, DBMemo5, btnObsPedido, "gbObservacaoPedido", " Observações do Pedido   ", "DBMemo5",
        "OBSERVACAO_PEDIDO", "btnObsPedido");
    caixa(gbObservacaoCorpoNota, DBMemo2, btnObsCorpoNota, "gbObservacaoCorpoNota", " Observações do Corpo da Nota   ",
        "DBMemo2", "OBSERVACAO_CORPO_NOTA", "btnObsCorpoNota");
    // The second string is the caption and the fourth the field. All of them are plain text, so
    // the compiler won't notice two that are swapped.
    caixa(gbObservacaoExpedicao, DBMemo1, btnObsExpedicao, "gbObservacaoExpedicao", " Observações de Expedição   ",
        "DBMemo1", "OBSERVACAO", "btnObsExpedicao");
    caixa(gbObservacaoFaturamento, DBMemo3, btnObsFaturamento, "gbObservacaoFaturamento", " Observações Faturamento   ",
        "DBMemo3", "OBSERVACAO_NOTA", "btnObsFaturamento");
    // Equal stretch gives each visible box the strip's width divided by the number shown.
    pnObervacao->SetContent(Row{Grow{gbObservacaoPedido}, Grow{gbObservacaoCorpoNota}, Grow{gbObservacaoExpedicao},
        Grow{gbObservacaoFaturamento}});
}

} // namespace karvo
