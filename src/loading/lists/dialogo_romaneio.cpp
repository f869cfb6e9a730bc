/*
 * Holds what the two loading-list dialogs share: the window, the available orders on the left, the
 * list's orders on the right, and the steps between them. Q_Pedidos runs one of four stored
 * statements, Q_Pedido_Romaneio reads the list named by sequencial_romaneio, and sql_ does the
 * writing. After a write both datasets are closed and opened again; their AfterOpen and
 * AfterScroll handlers then set the buttons. The derived classes supply the period and the add,
 * remove and send clicks, and call CriaRomaneio, IncluiPedidos, the renumbering steps and
 * EnviaParaExpedicao in the order they need. Refusals show a message and leave through Abort.
 */
#include "loading/lists/dialogo_romaneio.h"

#include "loading/dispatch/consulta_cliente_sefaz.h"
#include "loading/lists/regras_lista.h"
#include "loading/lists/seleciona_romaneio.h"
#include "platform/data/database.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/guard.h"
#include "platform/grid/dataset_source.h"
#include "platform/values/clock.h"
#include "platform/values/errors.h"
#include "platform/values/format.h"
#include "shell/banco.h"
#include "shell/direitos.h"
#include "shell/pesquisa.h"

#include <QtWidgets/QLayout>

#include <unordered_map>

namespace karvo {

using romaneio::Dialogo;

namespace {

const QString kMarchantUmPorRomaneio
    = QStringLiteral(" É necessário criar um Romaneio para cada Pedido de Representante do tipo Marchant ! ");
const QString kSelecione
    = QStringLiteral("Selecione o(s) pedido(s) mantendo a tecla CTRL pressionada e clicando na linha desejada !");

// One grid column: field, title and width. `data` asks for the dd/mm/yyyy format.
struct Coluna {
    const char* campo;
    const char* titulo;
    int largura;
    bool data = false;
};

// The left grid's columns; "Nome Fantasia Cliente" is the sixth in both grids and both dialogs.
const Coluna kPedidosRomaneio[] = {{"NUMERO_PEDIDO", "Pedido", 60}, {"DATA_EMISSAO", "Emissão", 75, true},
    {"DATA_ENTREGA", "Entrega", 75, true}, {"VALOR_TOTAL", "Valor", 80}, {"CODIGO_CLIENTE", "Código", 55},
    {"FANTASIA", "Nome Fantasia Cliente", 160}, {"LOCAL_ENTREGA", "Local de Entrega", 200},
    {"CODIGO_MODALIDADE_FRETE", "Frete", 40}, {"CEP", "CEP", 70}, {"CIDADE", "Cidade", 110}, {"UF", "UF", 30},
    {"BAIRRO", "Bairro", 100}, {"DESCRICAO_COMPOSICAO", "Tipo Comissão", 90},
    {"DATA_ENTREGA", "Previsão Embarque", 75, true}, {"PESO_TOTAL_PEDIDO", "Peso Pedido", 80}};
// Differs from the table above: delivery comes before emission, freight is read from FRETE instead
// of CODIGO_MODALIDADE_FRETE, and there is no commission type. DATA_ENTREGA appears twice in both,
// the second time as the loading forecast.
const Coluna kPedidosCarregamento[] = {{"NUMERO_PEDIDO", "Pedido", 60}, {"DATA_ENTREGA", "Entrega", 75, true},
    {"DATA_EMISSAO", "Emissão", 75, true}, {"VALOR_TOTAL", "Valor", 80}, {"CODIGO_CLIENTE", "Código", 55},
    {"FANTASIA", "Nome Fantasia Cliente", 160}, {"LOCAL_ENTREGA", "Local de Entrega", 200}, {"FRETE", "Frete", 40},
    {"CEP", "CEP", 70}, {"CIDADE", "Cidade", 110}, {"UF", "UF", 30}, {"BAIRRO", "Bairro", 100},
    {"DATA_ENTREGA", "Previsão Embarque", 75, true}, {"PESO_TOTAL_PEDIDO", "Peso Pedido", 80}};
// The list's grids lead with the load order and show DATA_ENTREGA once, as the loading forecast.
const Coluna kRomaneioRomaneio[] = {{"ORDEM_CARREGAMENTO", "Ord.", 35}, {"NUMERO_PEDIDO", "Pedido", 60},
    {"DATA_EMISSAO", "Emissão", 75, true}, {"VALOR_TOTAL", "Valor", 80}, {"CODIGO_CLIENTE", "Código", 55},
    {"FANTASIA", "Nome Fantasia Cliente", 160}, {"LOCAL_ENTREGA", "Local de Entrega", 200},
    {"CODIGO_MODALIDADE_FRETE", "Frete", 40}, {"DATA_ENTREGA", "Previsão Embarque", 75, true},
    {"CIDADE", "Cidade", 110}, {"UF", "UF", 30}, {"BAIRRO", "Bairro", 100}, {"PESO_TOTAL_PEDIDO", "Peso Pedido", 80}};
const Coluna kRomaneioCarregamento[] = {{"ORDEM_CARREGAMENTO", "Ord.", 35}, {"NUMERO_PEDIDO", "Pedido", 60},
    {"DATA_EMISSAO", "Emissão", 75, true}, {"VALOR_TOTAL", "Valor", 80}, {"CODIGO_CLIENTE", "Código", 55},
    {"FANTASIA", "Nome Fantasia Cliente", 160}, {"LOCAL_ENTREGA", "Local de Entrega", 200}, {"FRETE", "Frete", 40},
    {"CIDADE", "Cidade", 110}, {"UF", "UF", 30}, {"BAIRRO", "Bairro", 100},
    {"DATA_ENTREGA", "Previsão Embarque", 75, true}, {"PESO_TOTAL_PEDIDO", "Peso Pedido", 80}};

// Adds a table's columns to a grid and returns the two customer-name columns through the
// references. They are set only when the table has FANTASIA, as these four do; a table without it
// would leave rdgNomeSocialRazaoSocialPropertiesChange with unset pointers.
template <std::size_t N>
void colunas(TDBGrid* grade, const Coluna (&lista)[N], TGridColumn*& fantasia, TGridColumn*& razao)
{
    TGridView* v = grade->view();
    for (const Coluna& c : lista) {
        const QString campo = QString::fromLatin1(c.campo);
        TGridColumn* col = v->addColumn(grade->objectName() + campo, campo, QString::fromUtf8(c.titulo), c.largura);
        if (c.data)
            col->format = GridFormat(QStringLiteral("dd/mm/yyyy"));
        if (campo == QLatin1String("FANTASIA")) {
            fantasia = col;
            // The company name takes the trade name's place when the clerk chooses it.
            razao = v->addColumn(grade->objectName() + QStringLiteral("RAZAO_SOCIAL_CLIENTE"),
                QStringLiteral("RAZAO_SOCIAL_CLIENTE"), QStringLiteral("Razão Social"), 200);
            razao->setVisible(false);
        }
    }
}

// Sets a parameter the statement in use has; the delivery-date forms lack some.
void defineParam(TQuery& q, const QString& nome, const QVariant& valor, TFieldType tipo)
{
    if (TParam* p = q.Params().FindParam(nome)) {
        p->DataType = tipo;
        p->SetValue(valor);
    }
}

} // namespace

QVariant PesquisaRomaneio(QWidget* dono, const QString& sql, int campoPadrao, int operadorPadrao)
{
    // The shared search form is used when it exists; otherwise one is made for this call and
    // destroyed on return. An invalid or null result means that nothing was chosen.
    std::unique_ptr<TF_PesquisaGlobal5> propria;
    TF_PesquisaGlobal5* pesquisa = F_PesquisaGlobal5;
    if (!pesquisa) {
        propria = std::make_unique<TF_PesquisaGlobal5>(dono);
        pesquisa = propria.get();
    }
    return pesquisa->Open(sql, 1, campoPadrao, operadorPadrao, pgWordSearch, QString());
}

QString TextoChave(const QVariant& chave)
{
    // Turns a key into text for captions, messages and clauses. A number loses its fraction and
    // never shows a decimal point or exponent, so 1234.0 gives "1234". Null gives an empty text,
    // and a text that is no number comes back trimmed.
    if (!chave.isValid() || chave.isNull())
        return {};
    bool ok = false;
    const double d = chave.toDouble(&ok);
    return ok ? QString::number(static_cast<qint64>(d)) : chave.toString().trimmed();
}

TDialogoRomaneio::TDialogoRomaneio(ContextoRomaneio& lista, Dialogo dialogo, QWidget* owner, const QString& name)
    : TF_Single_Form5(owner, name)
    , b_enviar(new TSpeedButton(ToolBar1,
          dialogo == Dialogo::Romaneio ? QStringLiteral("b_enviar") : QStringLiteral("b_Enviar"),
          QStringLiteral("&Enviar Expedição")))
    , b_Romaneio(new TSpeedButton(ToolBar1, QStringLiteral("b_Romaneio"), QStringLiteral("Romaneio")))
    , Panel2(new TPanel(this, QStringLiteral("Panel2")))
    , lblIdentificar(new TLabel(Panel2, QStringLiteral("lblIdentificar"), QStringLiteral("Identificar clientes por")))
    , rdgNomeSocialRazaoSocial(new TRadioGroup(Panel2, QStringLiteral("rdgNomeSocialRazaoSocial")))
    , CHK_FiltroData(new TCheckBox(Panel2, QStringLiteral("CHK_FiltroData"), QStringLiteral("Data Entrega")))
    , EDT_DataInicial(new TDateEdit(Panel2, QStringLiteral("EDT_DataInicial")))
    , EDT_DataFinal(new TDateEdit(Panel2, QStringLiteral("EDT_DataFinal")))
    , B_Filtrar(new TSpeedButton(Panel2, QStringLiteral("B_Filtrar")))
    , Label1(new TLabel(this, QStringLiteral("Label1"), QStringLiteral("Observações")))
    , Edit1(new TEdit(this, QStringLiteral("Edit1")))
    , GroupBox1(new TGroupBox(this, QStringLiteral("GroupBox1"), QStringLiteral("Pedidos")))
    , DBGrid1(new TDBGrid(GroupBox1, QStringLiteral("DBGrid1")))
    , Panel4(new TPanel(this, QStringLiteral("Panel4")))
    , b_Adiciona_Todos(new TButton(Panel4, QStringLiteral("b_Adiciona_Todos"), QStringLiteral(">>")))
    , b_Adiciona(new TButton(Panel4, QStringLiteral("b_Adiciona"), QStringLiteral(">")))
    , b_Remove_Todos(new TButton(Panel4, QStringLiteral("b_Remove_Todos"), QStringLiteral("<<")))
    , b_Remove(new TButton(Panel4, QStringLiteral("b_Remove"), QStringLiteral("<")))
    , GroupBox2(new TGroupBox(this, QStringLiteral("GroupBox2"), QStringLiteral("Romaneio")))
    , DBGrid2(new TDBGrid(GroupBox2, QStringLiteral("DBGrid2")))
    , Panel3(new TPanel(this, QStringLiteral("Panel3")))
    , b_Sobe(new TButton(Panel3, QStringLiteral("b_Sobe")))
    , b_Desce(new TButton(Panel3, QStringLiteral("b_Desce")))
    , Panel5(new TPanel(this, QStringLiteral("Panel5")))
    , Label3(new TLabel(Panel5, QStringLiteral("Label3"), QStringLiteral("Quantidade Pedidos")))
    , Label4(new TLabel(Panel5, QStringLiteral("Label4"), QStringLiteral("0")))
    , Label6(new TLabel(Panel5, QStringLiteral("Label6"), QStringLiteral("Peso")))
    , Label5(new TLabel(Panel5, QStringLiteral("Label5"), QStringLiteral("0.000")))
    , lista_(lista)
    , sql_(dialogo, lista.banco ? lista.banco->DatabaseName() : QStringLiteral("Data_Base"))
{
    // These two controls belong to one dialog only, so shared code tests chkMeusPedidos before
    // using it.
    if (dialogo == Dialogo::Romaneio) {
        chkMeusPedidos = new TCheckBox(
            Panel2, QStringLiteral("chkMeusPedidos"), QStringLiteral("Visualizar Somente  meus Pedidos"));
        Label2 = new TLabel(Panel2, QStringLiteral("Label2"), QStringLiteral("a"));
    }
    // The queries run on the same database as sql_, so what sql_ writes and what the grids read
    // meet there.
    for (TQuery* q : {&Q_Pedidos, &Q_PedidosEquipe, &Q_PedidosRegiao, &Q_PedidoEquipeFiltroData,
             &Q_PedidoRegiaoFiltroData, &Q_Pedido_Romaneio})
        q->SetDatabaseName(sql_.banco());
    // These four queries serve as stores of statement text: sqlDisponiveis picks one and Q_Pedidos
    // runs it. The flags are region, then delivery-date filter.
    Q_PedidosEquipe.SQL().SetText(romaneio::SqlPedidosDisponiveis({dialogo, false, false}));
    Q_PedidosRegiao.SQL().SetText(romaneio::SqlPedidosDisponiveis({dialogo, true, false}));
    Q_PedidoEquipeFiltroData.SQL().SetText(romaneio::SqlPedidosDisponiveis({dialogo, false, true}));
    Q_PedidoRegiaoFiltroData.SQL().SetText(romaneio::SqlPedidosDisponiveis({dialogo, true, true}));
    Q_Pedido_Romaneio.SQL().SetText(romaneio::SqlPedidoRomaneio(dialogo));
    montaTela();

    // The handlers are set after montaTela, so building the window does not set them off. The
    // clicks are virtual and reached through lambdas, so the derived class's version runs once the
    // dialog is built.
    OnShow = [this] { FormShow(); };
    Q_Pedidos.AfterOpen = [this](TDataSet&) { Q_PedidosAfterOpen(); };
    Q_Pedido_Romaneio.AfterOpen = [this](TDataSet&) { Q_Pedido_RomaneioAfterOpen(); };
    Q_Pedido_Romaneio.AfterScroll = [this](TDataSet&) { Q_Pedido_RomaneioAfterScroll(); };
    rdgNomeSocialRazaoSocial->OnClick = [this] { rdgNomeSocialRazaoSocialPropertiesChange(); };
    CHK_FiltroData->OnClick = [this] { CHK_FiltroDataClick(); };
    B_Filtrar->OnClick = [this] { B_FiltrarClick(); };
    b_Romaneio->OnClick = [this] { b_RomaneioClick(); };
    b_enviar->OnClick = [this] { b_EnviarClick(); };
    b_Adiciona->OnClick = [this] { b_AdicionaClick(); };
    b_Adiciona_Todos->OnClick = [this] { b_Adiciona_TodosClick(); };
    b_Remove->OnClick = [this] { b_RemoveClick(); };
    b_Remove_Todos->OnClick = [this] { b_Remove_TodosClick(); };
    b_Sobe->OnClick = [this] { b_SobeClick(); };
    b_Desce->OnClick = [this] { b_DesceClick(); };
    DBGrid1->view()->onDblClick = [this](int) { forms::Guard([this] { b_AdicionaClick(); }); };
    DBGrid1->view()->onTitleClick = [this](TGridColumn* c) { forms::Guard([this, c] { CliqueTitulo(c); }); };
}

TDialogoRomaneio::~TDialogoRomaneio()
{
    // The grids let go of the datasets before these go.
    DBGrid1->view()->setSource(nullptr);
    DBGrid2->view()->setSource(nullptr);
}

void TDialogoRomaneio::montaTela()
{
    const bool romaneio = sql_.dialogo() == Dialogo::Romaneio;
    // Placed by the exit button's index, so the two buttons follow it wherever it stands on the
    // bar.
    const int depoisDoSair = ToolBar1->IndexOf(B_Sair) + 1;
    ToolBar1->Insert(depoisDoSair, b_enviar);
    ToolBar1->Insert(depoisDoSair + 1, b_Romaneio);
    b_enviar->SetBold(true);
    b_enviar->SetFontColor(QColor(0, 0, 128));
    b_enviar->SetIcon(QStyle::SP_DialogApplyButton);
    b_enviar->SetHint(QStringLiteral("Enviar o romaneio para a expedição"));
    // Sending is offered only once a list is open; the add steps and b_RomaneioClick enable it.
    b_enviar->SetEnabled(false);
    b_Romaneio->SetIcon(QStyle::SP_DirOpenIcon);
    b_Romaneio->SetHint(QStringLiteral("Abrir um romaneio seu ainda não expedido"));
    b_Romaneio->SetEnabled(false);

    rdgNomeSocialRazaoSocial->SetItems({QStringLiteral("Nome Fantasia"), QStringLiteral("Razão Social")});
    rdgNomeSocialRazaoSocial->SetColumns(2);
    // Matches the columns as colunas leaves them: trade name shown, company name hidden.
    rdgNomeSocialRazaoSocial->SetItemIndexSilent(0);
    B_Filtrar->SetIcon(QStyle::SP_FileDialogContentsView);
    B_Filtrar->SetHint(QStringLiteral("Filtrar pela data de entrega"));
    Edit1->SetColor(QColor(255, 255, 225)); // the info background
    Edit1->SetWidthChars(30);

    b_Adiciona_Todos->SetIcon(QStyle::SP_MediaSeekForward);
    b_Adiciona->SetIcon(QStyle::SP_ArrowRight);
    b_Remove_Todos->SetIcon(QStyle::SP_MediaSeekBackward);
    b_Remove->SetIcon(QStyle::SP_ArrowLeft);
    b_Adiciona_Todos->SetHint(QStringLiteral("Incluir todos os pedidos no romaneio"));
    b_Adiciona->SetHint(QStringLiteral("Incluir os pedidos selecionados no romaneio"));
    b_Remove_Todos->SetHint(QStringLiteral("Retirar todos os pedidos do romaneio"));
    b_Remove->SetHint(QStringLiteral("Retirar os pedidos selecionados do romaneio"));
    b_Remove_Todos->SetEnabled(false);
    b_Remove->SetEnabled(false);
    b_Sobe->SetIcon(QStyle::SP_ArrowUp);
    b_Desce->SetIcon(QStyle::SP_ArrowDown);
    b_Sobe->SetHint(QStringLiteral("Carregar o pedido antes"));
    b_Desce->SetHint(QStringLiteral("Carregar o pedido depois"));

    for (TDBGrid* g : {DBGrid1, DBGrid2}) {
        g->setReadOnly(true);
        g->view()->multiSelect = true;
        g->view()->columnFilters = false;
        // The grid's own sorting is off because title clicks go through CliqueTitulo, on the left
        // grid in both dialogs and on the list's grid only where the derived class wires it.
        g->view()->sortOnTitleClick = false;
    }
    DBGrid1->setToolTip(kSelecione);
    if (romaneio) {
        colunas(DBGrid1, kPedidosRomaneio, colunaFantasia_[0], colunaRazaoSocial_[0]);
        colunas(DBGrid2, kRomaneioRomaneio, colunaFantasia_[1], colunaRazaoSocial_[1]);
    } else {
        colunas(DBGrid1, kPedidosCarregamento, colunaFantasia_[0], colunaRazaoSocial_[0]);
        colunas(DBGrid2, kRomaneioCarregamento, colunaFantasia_[1], colunaRazaoSocial_[1]);
    }
    // The grids get plain pointers to these sources, which the dialog owns; the destructor
    // detaches them before the members go.
    fontePedidos_ = std::make_unique<DataSetSource>(Q_Pedidos);
    fonteRomaneio_ = std::make_unique<DataSetSource>(Q_Pedido_Romaneio);
    DBGrid1->view()->setSource(fontePedidos_.get());
    DBGrid2->view()->setSource(fonteRomaneio_.get());

    if (romaneio)
        Panel2->SetContent(Column{Row{chkMeusPedidos, Spacing{16}, lblIdentificar, rdgNomeSocialRazaoSocial, Stretch{}},
            Row{CHK_FiltroData, EDT_DataInicial, Label2, EDT_DataFinal, B_Filtrar, Stretch{}}});
    else
        Panel2->SetContent(Column{Row{lblIdentificar, rdgNomeSocialRazaoSocial, Stretch{}},
            Row{CHK_FiltroData, EDT_DataInicial, EDT_DataFinal, B_Filtrar, Stretch{}}});
    GroupBox1->SetContent(Grow{DBGrid1});
    GroupBox2->SetContent(Grow{DBGrid2});
    Panel4->SetContent(
        Column{Stretch{}, b_Adiciona_Todos, b_Adiciona, Spacing{16}, b_Remove_Todos, b_Remove, Stretch{}});
    Panel3->SetContent(Column{Stretch{}, b_Sobe, b_Desce, Stretch{}});
    Panel5->SetContent(Row{Label3, Label4, Spacing{24}, Label6, Label5, Stretch{}});
    Label4->SetBold(true);
    Label5->SetBold(true);
    // The remark sits above the list's side, where the list starts, in a strip as high as the filters: both
    // grids then start at the same height.
    auto* observacoes = new TPanel(this, QStringLiteral("pnlObservacoes"));
    observacoes->SetContent(Column{Row{Label1, Grow{Edit1}}, Stretch{}});
    // Panel2 must have its content by now, since its size hint sets this height.
    observacoes->setFixedHeight(Panel2->sizeHint().height());
    const QMargins margens = observacoes->layout()->contentsMargins();
    // The side margins go to zero, while the top and bottom ones stay so that the remark lines up
    // with the filters.
    observacoes->layout()->setContentsMargins(0, margens.top(), 0, margens.bottom());
    SetClient(Column{
        Grow{Row{
            Grow{Column{Panel2, Grow{GroupBox1}}},
            Panel4,
            Grow{Column{observacoes, Grow{GroupBox2}}},
            Panel3,
        }},
        Panel5,
    });
    Label1->SetFocusControl(Edit1);
    // Tab goes through the filters, the orders, the buttons between the grids, the remark and the list: the
    // filter controls were put in their panel after the window's other controls, which would send them last.
    std::vector<QWidget*> ordem;
    if (chkMeusPedidos)
        ordem.push_back(chkMeusPedidos);
    for (int i = 0; i < rdgNomeSocialRazaoSocial->Items().size(); ++i)
        ordem.push_back(rdgNomeSocialRazaoSocial->Button(i));
    for (QWidget* w : std::initializer_list<QWidget*>{CHK_FiltroData, EDT_DataInicial, EDT_DataFinal, DBGrid1,
             b_Adiciona_Todos, b_Adiciona, b_Remove_Todos, b_Remove, Edit1, DBGrid2, b_Sobe, b_Desce})
        ordem.push_back(w);
    // setTabOrder links only two widgets at a time, so the chain is built pair by pair from the
    // front.
    for (std::size_t i = 1; i < ordem.size(); ++i)
        QWidget::setTabOrder(ordem[i - 1], ordem[i]);
    setWindowState(Qt::WindowMaximized);
}

// --- showing and the three refreshes -----------------------------------------------------------------------

QString TDialogoRomaneio::sqlDisponiveis(bool porRegiao, bool filtroEntrega) const
{
    // The delivery filter picks the pair, the region flag the query within it: (true, false) gives
    // the text of Q_PedidosRegiao.
    const TQuery& q = filtroEntrega ? (porRegiao ? Q_PedidoRegiaoFiltroData : Q_PedidoEquipeFiltroData)
                                    : (porRegiao ? Q_PedidosRegiao : Q_PedidosEquipe);
    return q.SQL().Text();
}

void TDialogoRomaneio::FormShow()
{
    TF_Single_Form5::FormShow();
    // State from an earlier showing is reset. Exactly one of FIsRegiao and FIsEquipe ends up true,
    // and ParametrosPedidos and the filters rely on that choice.
    existe_romaneio = false;
    FIsRegiao = false;
    FIsEquipe = false;
    const bool romaneio = sql_.dialogo() == Dialogo::Romaneio;
    // Orders preselected in the order list are offered whatever their emission date.
    const int filtrarData = romaneio && sql_.HaPreSelecao() ? 0 : 1;
    Q_Pedidos.Close();
    if (vFiltro_digitacao_pedido == QLatin1String("R")) {
        Q_Pedidos.SQL().SetText(sqlDisponiveis(true, false));
        FIsRegiao = true;
    } else {
        Q_Pedidos.SQL().SetText(sqlDisponiveis(false, false));
        FIsEquipe = true;
    }
    // Kept so that B_FiltrarClick can return to the statement without the delivery filter.
    FSQLRomaneio = Q_Pedidos.SQL().Text();
    ParametrosPedidos();
    // Bound here because ParametrosPedidos does not touch it. It is 0 only in the list dialog with
    // orders preselected, otherwise 1.
    defineParam(Q_Pedidos, QStringLiteral("FILTRAR_DATA"), filtrarData, TFieldType::ftInteger);
    Q_Pedidos.Open();
    HabilitaBotaoRomaneio();
    if (chkMeusPedidos) {
        // A user limited to their own orders gets the box ticked and locked; others start with it
        // clear and may change it.
        if (lista_.visualizaPedidosUsuario == 1) {
            chkMeusPedidos->SetChecked(true);
            chkMeusPedidos->SetEnabled(false);
        } else {
            chkMeusPedidos->SetChecked(false);
            chkMeusPedidos->SetEnabled(true);
        }
    }
    EDT_DataInicial->SetEnabled(CHK_FiltroData->Checked());
    EDT_DataFinal->SetEnabled(CHK_FiltroData->Checked());
    B_Filtrar->SetEnabled(CHK_FiltroData->Checked());
    if (romaneio)
        rdgNomeSocialRazaoSocialPropertiesChange();
}

void TDialogoRomaneio::ParametrosPedidos()
{
    if (FIsRegiao) {
        // A search text that is no number fails here, with the grid closed.
        const QString regiao = lista_.regVenda.trimmed();
        // An empty region counts as "0", which stands for every region.
        defineParam(Q_Pedidos, QStringLiteral("SEQUENCIAL_REGIAO_VENDA"),
            static_cast<double>(StrToInt(regiao.isEmpty() ? QStringLiteral("0") : regiao)), TFieldType::ftFloat);
    } else {
        defineParam(Q_Pedidos, QStringLiteral("CODIGO_EQUIPE_VENDA"), lista_.eqpVenda.trimmed(), TFieldType::ftString);
    }
    defineParam(Q_Pedidos, QStringLiteral("CODIGO_EMPRESA"), lista_.codigoEmpresa, TFieldType::ftFloat);
    // The period comes from the derived class: one dialog gives that of the last search, the other
    // the one in the date edits.
    defineParam(
        Q_Pedidos, QStringLiteral("DATA"), QVariant::fromValue(periodoInicio().ToQDateTime()), TFieldType::ftDateTime);
    defineParam(Q_Pedidos, QStringLiteral("DATA_FINAL"), QVariant::fromValue(periodoFim().ToQDateTime()),
        TFieldType::ftDateTime);
}

void TDialogoRomaneio::AtualizaPedidos()
{
    // The statement in use is kept, so a delivery filter set with B_Filtrar still holds after an
    // add or a removal.
    Q_Pedidos.Close();
    ParametrosPedidos();
    Q_Pedidos.Open();
}

void TDialogoRomaneio::AtualizaRomaneio()
{
    Q_Pedido_Romaneio.Close();
    Q_Pedido_Romaneio.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(lista_.codigoEmpresa);
    Q_Pedido_Romaneio.ParamByName(QStringLiteral("ROMANEIO")).SetAsString(sequencial_romaneio);
    Q_Pedido_Romaneio.Open();
    // The count is a column of the rows themselves, so an empty list gives an empty text, which is
    // shown as "0".
    Label4->SetCaption(Q_Pedido_Romaneio.FieldByName(QStringLiteral("QUANTIDADE_REGISTROS")).AsString());
    if (Label4->Caption().isEmpty())
        Label4->SetCaption(QStringLiteral("0"));
}

void TDialogoRomaneio::PesaRomaneio()
{
    // On an empty list the label keeps its last weight; SemRomaneio is what puts it back to zero.
    if (romaneioVazio())
        return;
    Label5->SetCaption(
        FormatFloat(QStringLiteral("###,###,##0.000"), sql_.PesoRomaneio(sequencial_romaneio)) + QStringLiteral(" KG"));
}

void TDialogoRomaneio::HabilitaBotaoRomaneio()
{
    // Without an open list of the user the button disappears altogether instead of only turning
    // grey.
    const bool tem = sql_.UsuarioTemRomaneioAberto();
    b_Romaneio->SetEnabled(tem);
    b_Romaneio->SetVisible(tem);
}

void TDialogoRomaneio::rdgNomeSocialRazaoSocialPropertiesChange()
{
    const bool razao = rdgNomeSocialRazaoSocial->ItemIndex() == 1;
    // Index 0 is the left grid and 1 the list's, so both identify customers the same way. One name
    // column is visible at a time.
    for (int i = 0; i < 2; ++i) {
        colunaFantasia_[i]->setVisible(!razao);
        colunaRazaoSocial_[i]->setVisible(razao);
    }
}

void TDialogoRomaneio::CHK_FiltroDataClick()
{
    const bool marcado = CHK_FiltroData->Checked();
    // Ticking proposes today for both ends and clearing empties them. The orders are not read
    // here; that waits for B_Filtrar.
    if (marcado) {
        EDT_DataInicial->SetDate(Date().ToQDate());
        EDT_DataFinal->SetDate(Date().ToQDate());
    } else {
        EDT_DataInicial->Clear();
        EDT_DataFinal->Clear();
    }
    EDT_DataInicial->SetEnabled(marcado);
    EDT_DataFinal->SetEnabled(marcado);
    B_Filtrar->SetEnabled(marcado);
}

void TDialogoRomaneio::B_FiltrarClick()
{
    Q_Pedidos.DisableControls();
    // Its destructor turns the controls back on even when the opening fails; otherwise the left
    // grid would stay cut off from Q_Pedidos.
    struct Reativa {
        TQuery& q;
        ~Reativa() { q.EnableControls(); }
    } reativa{Q_Pedidos};
    Q_Pedidos.Close();
    if (CHK_FiltroData->Checked()) {
        Q_Pedidos.SQL().SetText(sqlDisponiveis(FIsRegiao, true));
        Q_Pedidos.ParamByName(QStringLiteral("DATA_INICIAL_FILTRO"))
            .SetAsDate(TDateTime::From(EDT_DataInicial->Date()));
        Q_Pedidos.ParamByName(QStringLiteral("DATA_FINAL_FILTRO")).SetAsDate(TDateTime::From(EDT_DataFinal->Date()));
        // An empty edit has no date to send, so its parameter is cleared and goes out as null.
        // Each end can be left open on its own.
        if (EDT_DataInicial->Date().isNull())
            Q_Pedidos.ParamByName(QStringLiteral("DATA_INICIAL_FILTRO")).Clear();
        if (EDT_DataFinal->Date().isNull())
            Q_Pedidos.ParamByName(QStringLiteral("DATA_FINAL_FILTRO")).Clear();
    } else {
        Q_Pedidos.SQL().SetText(FSQLRomaneio);
        if (sql_.dialogo() == Dialogo::Romaneio) {
            ParametrosPedidos();
        } else {
            // The load-order dialog keeps the team or region it bound before.
            defineParam(Q_Pedidos, QStringLiteral("CODIGO_EMPRESA"), lista_.codigoEmpresa, TFieldType::ftFloat);
            defineParam(Q_Pedidos, QStringLiteral("DATA"), QVariant::fromValue(periodoInicio().ToQDateTime()),
                TFieldType::ftDateTime);
            defineParam(Q_Pedidos, QStringLiteral("DATA_FINAL"), QVariant::fromValue(periodoFim().ToQDateTime()),
                TFieldType::ftDateTime);
        }
    }
    Q_Pedidos.Open();
}

void TDialogoRomaneio::CliqueTitulo(TGridColumn* column)
{
    OrdenaPelaColuna(column, QuemOrdena::Detalhe);
}

void TDialogoRomaneio::Q_PedidosAfterOpen()
{
    // The fields are looked up with FindField, so a statement without one of them still opens.
    if (TField* f = Q_Pedidos.FindField(QStringLiteral("VALOR_TOTAL")))
        f->DisplayFormat = QStringLiteral(",0.00");
    if (TField* f = Q_Pedidos.FindField(QStringLiteral("PESO_TOTAL_PEDIDO")))
        f->DisplayFormat = QStringLiteral("###,###0.000");
    b_Adiciona->SetEnabled(!Q_Pedidos.IsEmpty());
    b_Adiciona_Todos->SetEnabled(!Q_Pedidos.IsEmpty());
}

void TDialogoRomaneio::Q_Pedido_RomaneioAfterOpen()
{
    if (TField* f = Q_Pedido_Romaneio.FindField(QStringLiteral("VALOR_TOTAL")))
        f->DisplayFormat = QStringLiteral(",0.00");
    if (TField* f = Q_Pedido_Romaneio.FindField(QStringLiteral("PESO_TOTAL_PEDIDO")))
        f->DisplayFormat = QStringLiteral("###,###0.000");
    const bool temPedidos = !Q_Pedido_Romaneio.IsEmpty();
    // The routing lock outranks the presence of rows: a re-read must not give the removal buttons
    // back while it holds.
    b_Remove->SetEnabled(temPedidos && !travadoPeloRoteirizador_);
    b_Remove_Todos->SetEnabled(temPedidos && !travadoPeloRoteirizador_);
    // Only the load-order dialog ties its exit to an empty list, in step with its FormClose.
    if (sql_.dialogo() == Dialogo::Carregamento)
        B_Sair->SetEnabled(!temPedidos);
}

void TDialogoRomaneio::Q_Pedido_RomaneioAfterScroll()
{
    if (!Q_Pedido_Romaneio.Active())
        return;
    // No order comes off while expedited items are on it (the whole list, or the current order).
    const bool livre = !Q_Pedido_Romaneio.IsEmpty() && !travadoPeloRoteirizador_
        && Q_Pedido_Romaneio.FieldByName(QStringLiteral("QDTE_EXPEDIDO")).AsFloat() <= 0;
    b_Remove->SetEnabled(livre);
    b_Remove_Todos->SetEnabled(livre);
    // The order in place 1 cannot go up and the one in the highest place cannot go down.
    const int posicao = Q_Pedido_Romaneio.FieldByName(QStringLiteral("ORDEM_CARREGAMENTO")).AsInteger();
    const bool move = !Q_Pedido_Romaneio.IsEmpty() && !travadoPeloRoteirizador_;
    b_Sobe->SetEnabled(move && posicao != 1);
    // The highest place is asked for only if the list may be changed at all, since && stops before
    // the call on an empty or locked list.
    b_Desce->SetEnabled(move && posicao != sql_.MaiorOrdemCarregamento(sequencial_romaneio));
}

void TDialogoRomaneio::ReposicionaRegistro()
{
    // The key is noted before the re-read, because closing the dataset loses the current row. With
    // the list closed the value stays invalid and no row is sought.
    const QVariant atual = Q_Pedido_Romaneio.Active()
        ? Q_Pedido_Romaneio.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).Value()
        : QVariant();
    AtualizaRomaneio();
    if (atual.isValid())
        Q_Pedido_Romaneio.Locate(QStringLiteral("SEQUENCIAL_PEDIDO"), atual);
}

// --- opening a list ------------------------------------------------------------------------------------------

void TDialogoRomaneio::MostraRomaneioAberto()
{
    GroupBox2->SetCaption(QStringLiteral(" Romaneio Número - ") + sequencial_romaneio);
}

void TDialogoRomaneio::NoRomaneioAberto(const std::function<void()>& passos)
{
    // For steps that run once a list is open. On a failure, Abort included, the grids are read
    // again to show what was really written, and sending is enabled so that the list is not
    // stranded. A second failure during this is swallowed so that the caller gets the first one.
    try {
        passos();
    } catch (...) {
        try {
            AtualizaPedidos();
            AtualizaRomaneio();
            B_Sair->SetEnabled(false);
            b_enviar->SetEnabled(true);
        } catch (...) {
        }
        throw;
    }
}

void TDialogoRomaneio::b_RomaneioClick()
{
    const QVariant escolhido = PesquisaRomaneio(this, romaneio::SqlRomaneiosDoUsuario(sql_.dialogo()), 1, 1);
    if (!escolhido.isValid() || escolhido.isNull())
        return;
    const QString chave = TextoChave(escolhido);
    // Checked before sequencial_romaneio changes, so a refused choice leaves the dialog on the
    // list it had.
    ValidaAlteracaoRomaneioIntegrado(chave);
    sequencial_romaneio = chave;
    // Cleared before AtualizaRomaneio, whose handlers read it; a lock left from the previous list
    // would keep the removal buttons off.
    travadoPeloRoteirizador_ = false;
    AtualizaRomaneio();
    MostraRomaneioAberto();
    VerificaRoteirizacao(chave);
    B_Sair->SetEnabled(false);
    b_enviar->SetEnabled(true);
    // In this dialog later adds then keep the places given at the inclusion instead of renumbering
    // the list.
    if (sql_.dialogo() == Dialogo::Carregamento)
        existe_romaneio = true;
}

void TDialogoRomaneio::ValidaAlteracaoRomaneioIntegrado(const QString& chave)
{
    // Passes when the list was not integrated with a router or when the user holds the permission;
    // only both failing together stops the action.
    const romaneio::Roteirizacao r = sql_.VerificaRoteirizacao(chave);
    if (!r.integrado || sql_.PermissaoUsuario(romaneio::Permissao::AlterarRomIntegrado) == 1)
        return;
    MessageDlg(
        QStringLiteral("Atenção! Usuário sem permissão para alterar a carga de um romaneio que já foi integrado no ")
            + r.roteirizador + QStringLiteral("! Verifique!"),
        mtWarning, {mbOK});
    Abort();
}

void TDialogoRomaneio::VerificaRoteirizacao(const QString& chave)
{
    // Only ever takes the list-changing buttons away; what enabled them (rows, expedited items) stays in force.
    const romaneio::Roteirizacao r = sql_.VerificaRoteirizacao(chave);
    if (!r.integrado || sql_.PermissaoUsuario(romaneio::Permissao::AlterarRomIntegrado) == 1)
        return;
    // The flag is kept besides disabling the buttons, because the next re-read or scroll of the
    // list sets some of them again.
    travadoPeloRoteirizador_ = true;
    for (TButton* b : {b_Adiciona, b_Adiciona_Todos, b_Remove, b_Remove_Todos, b_Sobe, b_Desce})
        b->SetEnabled(false);
}

QVariant TDialogoRomaneio::ObjetoCustoPedido(double pedido)
{
    return sql_.ObjetoCustoPedido(pedido);
}

void TDialogoRomaneio::AtualizaOrdemCarregamento(double pedido, int posicao)
{
    sql_.AtualizaOrdemCarregamento(pedido, posicao);
}

void TDialogoRomaneio::CriaRomaneio()
{
    // The current row of Q_Pedidos is the opening order, so the caller must have the cursor on the
    // order that is to lend its data. The method ends with sequencial_romaneio naming either an
    // existing list from the chooser or a new one.
    const double pedido = Q_Pedidos.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat();
    const double empresa = Q_Pedidos.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat();
    TField& modalidade = Q_Pedidos.FieldByName(QStringLiteral("CODIGO_MODALIDADE_FRETE"));
    QString frete = modalidade.AsString();
    // A missing freight mode takes the company's default, and "0" if there is none either.
    if (modalidade.IsNull())
        frete = sql_.FretePadrao(empresa).value_or(QStringLiteral("0"));

    // The user's ALTERAR_PEDIDOS now, not when the dialog opened: the right may have been revoked since.
    if (TemDireito(QStringLiteral("ALTERAR_PEDIDOS"))
        && MessageDlg(QStringLiteral("Deseja gerar um novo romaneio? "), mtConfirmation, {mbYes, mbNo}) != mrYes) {
        // Reached only by a user who may change orders and declines a new list. Without that right
        // no question is asked and a new list is made.
        auto seletor = std::make_unique<TF_DigitacaoPedidoSelecionaRomaneio>(*this, this);
        F_DigitacaoPedidoSelecionaRomaneio = seletor.get();
        seletor->vFiltroDigitacaoPedido = vFiltro_digitacao_pedido;
        seletor->ShowModal();
        if (seletor->cancela)
            Abort();
        // A chosen list passes the same checks as one opened directly, and one that already holds
        // a Marchant order takes no more.
        ValidaAlteracaoRomaneioIntegrado(sequencial_romaneio);
        if (sql_.QuantidadeMarchant(sequencial_romaneio) > 0) {
            MessageDlg(kMarchantUmPorRomaneio, mtError, {mbOK});
            Abort();
        }
        return;
    }

    // The key is drawn from the sequence before the insert, so the dialog knows the list's number
    // without reading the row back.
    const double chave = ProximoSequencial(QStringLiteral("Karvo_Ven.SQ_Romaneio"));
    sequencial_romaneio = TextoChave(chave);
    codigo_empresa = static_cast<int>(empresa);
    romaneio::NovoRomaneio novo;
    novo.sequencial = chave;
    novo.codigoEmpresa = empresa;
    // The list's departure date starts as the opening order's emission date; region and cost
    // object come from the same order.
    novo.dataSaida = Q_Pedidos.FieldByName(QStringLiteral("DATA_EMISSAO")).Value();
    novo.regiaoVenda = Q_Pedidos.FieldByName(QStringLiteral("SEQUENCIAL_REGIAO_VENDA")).Value();
    novo.objetoCusto = ObjetoCustoPedido(pedido);
    novo.modalidadeFrete = frete;
    sql_.InsereRomaneio(novo);
}

// --- rows of the two grids -----------------------------------------------------------------------------------

QVariant TDialogoRomaneio::ValorPedido(int linha, const QString& campo) const
{
    // Rows count from 0 in the grids and from 1 in LeRegistro, hence the + 1. The value stays
    // invalid, and converts to 0, if the callback is not run.
    QVariant v;
    Q_Pedidos.LeRegistro(linha + 1, [&] { v = Q_Pedidos.FieldByName(campo).Value(); });
    return v;
}

QVariant TDialogoRomaneio::ValorRomaneio(int linha, const QString& campo) const
{
    QVariant v;
    Q_Pedido_Romaneio.LeRegistro(linha + 1, [&] { v = Q_Pedido_Romaneio.FieldByName(campo).Value(); });
    return v;
}

TDialogoRomaneio::Escolha TDialogoRomaneio::SeparaMarchant(const std::vector<int>& linhas) const
{
    // An order counts as Marchant only with COMPOSICAO "R" and QTDE_MARCHANT above 0; either alone
    // puts it among the others. Both groups keep the sequence of the rows given.
    Escolha e;
    for (int linha : linhas) {
        double chave = 0;
        bool marchant = false;
        Q_Pedidos.LeRegistro(linha + 1, [&] {
            chave = Q_Pedidos.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat();
            marchant = Q_Pedidos.FieldByName(QStringLiteral("COMPOSICAO")).AsString() == QLatin1String("R")
                && Q_Pedidos.FieldByName(QStringLiteral("QTDE_MARCHANT")).AsFloat() > 0;
        });
        if (marchant) {
            e.marchant.push_back(chave);
            e.textoMarchant += TextoChave(chave) + QStringLiteral(", ");
        } else {
            e.outros.push_back(chave);
        }
    }
    return e;
}

std::vector<double> TDialogoRomaneio::PedidosDoRomaneio() const
{
    std::vector<double> chaves;
    if (!Q_Pedido_Romaneio.Active())
        return chaves;
    // The keys come in the order the grid shows, a title sort included, and RenumeraDoTopo turns
    // that order into the load order. A closed list gives no keys.
    for (int linha : DBGrid2->view()->shownRows())
        chaves.push_back(ValorRomaneio(linha, QStringLiteral("SEQUENCIAL_PEDIDO")).toDouble());
    return chaves;
}

void TDialogoRomaneio::RenumeraPorPosicao()
{
    // Each order takes the POSICAO that the list's query gave it. The re-read waits until the loop
    // is done, so the numbers come from one reading.
    const int n = Q_Pedido_Romaneio.RecordCount();
    for (int linha = 0; linha < n; ++linha)
        sql_.Renumera(ValorRomaneio(linha, QStringLiteral("SEQUENCIAL_PEDIDO")).toDouble(),
            ValorRomaneio(linha, QStringLiteral("POSICAO")).toInt());
    AtualizaRomaneio();
}

void TDialogoRomaneio::RenumeraDoTopo()
{
    // Orders shown as 40, 12, 33 get the places 1, 2, 3. The keys are collected before the first
    // write, so renumbering cannot disturb the loop.
    int posicao = 0;
    for (double chave : PedidosDoRomaneio())
        sql_.Renumera(chave, ++posicao);
    AtualizaRomaneio();
}

std::vector<double> TDialogoRomaneio::IncluiPedidos(
    const std::vector<double>& chaves, std::optional<int> posicao, const std::map<qint64, int>& posicoes)
{
    // Where each order is in the left grid.
    std::unordered_map<qint64, int> linhas;
    // With the left grid closed the map stays empty, and the orders are then checked without their
    // row's data.
    const int n = Q_Pedidos.Active() ? Q_Pedidos.RecordCount() : 0;
    for (int linha = 0; linha < n; ++linha)
        linhas.emplace(static_cast<qint64>(ValorPedido(linha, QStringLiteral("SEQUENCIAL_PEDIDO")).toDouble()), linha);

    std::vector<double> incluidos;
    for (double chave : chaves) {
        // An order that is not in the left grid keeps these values: the empty production state
        // passes the first check, and the customer check gets customer and company 0.
        QString producao;
        double cliente = 0;
        double empresa = 0;
        if (auto it = linhas.find(static_cast<qint64>(chave)); it != linhas.end()) {
            Q_Pedidos.LeRegistro(it->second + 1, [&] {
                producao = Q_Pedidos.FieldByName(QStringLiteral("SITUACAO_PRODUCAO")).AsString();
                cliente = Q_Pedidos.FieldByName(QStringLiteral("CODIGO_CLIENTE")).AsFloat();
                empresa = Q_Pedidos.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat();
            });
        }
        // Applies only to companies that produce to order. "ES", "FI" and an empty state pass;
        // another state brings the message and skips this order, while the rest of the batch goes
        // on.
        if (!producao.isEmpty() && lista_.utilizaProducaoEncomenda == 1 && producao != QLatin1String("ES")
            && producao != QLatin1String("FI")) {
            MessageDlg(QStringLiteral("Atenção! Pedido ") + TextoChave(chave)
                    + QStringLiteral(" está em produção! É necessário fazer a Liberação para Expedição antes de "
                                     "incluir no Romaneio."),
                mtInformation, {mbOK});
            continue;
        }
        // Must come directly before the inclusion: for the order at hand this check writes the
        // user and time into lista_, which IncluiPedido stores.
        if (!romaneio::ValidaClienteInadimplenteRomaneio(lista_, cliente, empresa))
            continue;
        // A place of the order's own outranks the shared one. With 31 mapped to 5 and a shared
        // place of 8, order 31 gets 5 and an unmapped order gets 8.
        const auto propria = posicoes.find(static_cast<qint64>(chave));
        sql_.IncluiPedido(chave, sequencial_romaneio, lista_.usuarioInclusaoRomaneio, lista_.dataInclusaoRomaneio,
            propria != posicoes.end() ? std::optional<int>(propria->second) : posicao);
        incluidos.push_back(chave);
    }
    // May be shorter than the keys given, since skipped orders are missing.
    return incluidos;
}

std::vector<double> TDialogoRomaneio::PedidosParaRetirar(const std::vector<int>& linhas) const
{
    // Nothing is written here, so it can also be called just for its check. One invoiced order
    // ("F") stops the whole action, and the keys come back only if each row passed.
    std::vector<double> chaves;
    for (int linha : linhas) {
        const double chave = ValorRomaneio(linha, QStringLiteral("SEQUENCIAL_PEDIDO")).toDouble();
        if (ValorRomaneio(linha, QStringLiteral("SITUACAO")).toString() == QLatin1String("F")) {
            MessageDlg(QStringLiteral("Operação não Permitida! O Pedido (") + TextoChave(chave)
                    + QStringLiteral("), está Faturado!"),
                mtError, {mbOK});
            Abort();
        }
        chaves.push_back(chave);
    }
    return chaves;
}

void TDialogoRomaneio::SemRomaneio()
{
    // Closing the dataset sets off no AfterOpen, so the labels and buttons are put back by hand.
    // sequencial_romaneio keeps its value, and b_Romaneio stays hidden until HabilitaBotaoRomaneio
    // asks again.
    Q_Pedido_Romaneio.Close();
    travadoPeloRoteirizador_ = false;
    Label4->SetCaption(QStringLiteral("0"));
    Label5->SetCaption(QStringLiteral("0.000"));
    GroupBox2->SetCaption(QStringLiteral("Romaneio"));
    B_Sair->SetEnabled(true);
    b_enviar->SetEnabled(false);
    b_Romaneio->SetEnabled(false);
    b_Romaneio->SetVisible(false);
    b_Remove->SetEnabled(false);
    b_Remove_Todos->SetEnabled(false);
}

// --- reordering ----------------------------------------------------------------------------------------------

void TDialogoRomaneio::b_SobeClick()
{
    // The list and the order both come from the current row; `true` moves the order up.
    // ReposicionaRegistro then returns to the same order, so repeated clicks keep moving it.
    sql_.MovePedido(Q_Pedido_Romaneio.FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsFloat(),
        Q_Pedido_Romaneio.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat(), true);
    ReposicionaRegistro();
}

void TDialogoRomaneio::b_DesceClick()
{
    // The counterpart of b_SobeClick: `false` moves the order down.
    sql_.MovePedido(Q_Pedido_Romaneio.FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsFloat(),
        Q_Pedido_Romaneio.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat(), false);
    ReposicionaRegistro();
}

// --- sending -------------------------------------------------------------------------------------------------

void TDialogoRomaneio::EnviaParaExpedicao(bool consultaSempre, bool podeInverter)
{
    // The freight and registry checks come before the transaction, so a refusal by them has
    // nothing to undo. An empty list number fails in this conversion.
    const double chave = StrToFloat(sequencial_romaneio);
    if (!romaneio::ValidaTipoFretePedidoRomaneio(lista_, chave))
        Abort();

    // The list's own company decides, whatever the grid shows.
    const double empresaDoRomaneio = sql_.EmpresaDoRomaneio(sequencial_romaneio).value_or(lista_.codigoEmpresa);
    // With consultaSempre set, the company's setting is not even read.
    if (consultaSempre || ConsultaSefazObrigatoria(QStringLiteral("ROMANEIO"), empresaDoRomaneio, 0)) {
        auto consulta = std::make_unique<TF_ExpedicaoNovoConsultaClienteSefaz>(this);
        F_ExpedicaoNovoConsultaClienteSefaz = consulta.get();
        consulta->gerenciaConsultaClienteSefaz(chave);
        // The results are read after the run. A blocked customer ends the sending outright, with
        // the reasons from sMsg in the message.
        if (consulta->bloqueado) {
            MessageDlg(QStringLiteral("OPERAÇÃO NÃO PERMITIDA! O Romaneio (") + sequencial_romaneio
                    + QStringLiteral(") possui Cliente(s) Bloqueado(s). ") + QLatin1Char('\r') + consulta->sMsg,
                mtError, {mbOK});
            Abort();
        }
        // Orders that could not be consulted leave the decision to the clerk, but even after a
        // "yes" validarPedidosSemConsulta can still refuse.
        if (consulta->qtdeNaoConsultado > 0) {
            if (MessageDlg(QStringLiteral("Existem pedidos que não puderam ser consultados na Sefaz. Deseja Liberar o "
                                          "Romaneio para Expedição?"),
                    mtConfirmation, {mbYes, mbNo})
                != mrYes)
                Abort();
            if (!consulta->validarPedidosSemConsulta())
                Abort();
        }
    }

    TDatabase& banco = lista_.banco ? *lista_.banco : Q_Pedido_Romaneio.Database();
    // A transaction already open on this database is joined, not nested, and the commit or
    // rollback below then ends that one too.
    if (!banco.InTransaction())
        banco.StartTransaction();
    try {
        if (podeInverter) {
            const std::optional<int> inverte = sql_.UtilizaOrdemEntrega(lista_.codigoEmpresa);
            // No value means that the company never configured the setting, which stops the
            // sending; 1 reverses the load order and another value leaves it. This Abort passes
            // through the catch below, so the transaction is rolled back.
            if (!inverte) {
                MessageDlg(QStringLiteral("É necessário configurar o tipo da ordem do romaneio ") + QLatin1Char('\r')
                        + QStringLiteral("no programa de parâmetros de vendas. "),
                    mtWarning, {mbOK});
                Abort();
            }
            if (*inverte == 1)
                sql_.InverteOrdem(sequencial_romaneio);
        }
        // The reversal and the dispatch share one transaction, so the list is never left reversed
        // without being sent.
        sql_.Expede(sequencial_romaneio, Edit1->Text());
        if (banco.InTransaction())
            banco.Commit();
    } catch (...) {
        // Takes the reversal back as well, so another try starts from the load order the clerk
        // arranged. The error then goes on to the caller.
        if (banco.InTransaction())
            banco.Rollback();
        throw;
    }

    // The list is sent: the dialog lets go of it before anything that may still fail, so that a second send
    // (which would reverse the load order back) is never offered.
    GroupBox2->SetCaption(QStringLiteral("Romaneio"));
    B_Sair->SetEnabled(true);
    b_enviar->SetEnabled(false);
    Q_Pedido_Romaneio.Close();
    travadoPeloRoteirizador_ = false;
    // Emptied so that this list's remark does not go out with the next one.
    Edit1->SetText(QString());
    // Asks the database again whether the user still has an open list, now that this one is sent.
    HabilitaBotaoRomaneio();
}

} // namespace karvo
