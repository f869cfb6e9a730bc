/*
 * Drives a list screen: a query shown in a grid, with buttons and menu items to create, change,
 * delete, filter and print. FormShow opens the filter criteria, reads the user's rights and then
 * opens MainTable. Opening, posting and deleting on that query all lead to Ativa_Desativa_Botoes,
 * which works out the buttons again from the rights and the presence of rows. The criteria live in
 * Q_Criterio_Filtro2 between uses of the filter dialog, and CopiaCriterios carries them in and
 * out. Printing hands a request to MostraListagem, a function object that can be replaced.
 */
#include "shell/entrygrid.h"

#include "platform/forms/dialogs.h"
#include "platform/forms/layout.h"
#include "platform/grid/dataset_source.h"
#include "platform/values/errors.h"
#include "shell/aplicacao.h"
#include "shell/bases.h"
#include "shell/filtro.h"
#include "shell/listagem.h"
#include "shell/preview.h"

#include <QtWidgets/QBoxLayout>

namespace karvo {

// The request must hold a grid or a view, since the view is dereferenced when there is no grid;
// B_PrintClick returns early when it has neither. The report is declared before the preview, so it
// outlives the window that shows it.
std::function<void(const PedidoDeListagem&)> MostraListagem = [](const PedidoDeListagem& pedido) {
    TF_Listagem5 listagem;
    if (pedido.grid)
        listagem.CriaRelatorio(*pedido.grid);
    else
        listagem.CriaRelatorio(*pedido.view, pedido.banded);
    listagem.QRLabel1->text = pedido.titulo;
    TF_Preview preview(Application ? Application->Dono() : nullptr);
    preview.Execute(listagem);
};

void CopiaCriterios(TDataSet& de, TDataSet& para)
{
    static const char* const colunas[] = {"CONECTOR", "CAMPO", "OPERADOR", "VALOR1", "VALOR2"};
    // The target is reopened before the source is checked, so it is open on return even when the
    // source is inactive and no row is copied.
    para.Close();
    para.Open();
    if (!de.Active())
        return;
    // The source's controls are frozen during the walk, and the guard releases them also when a
    // copy throws. The source is left standing at its end, not on its former row.
    de.DisableControls();
    struct Fim {
        TDataSet& d;
        ~Fim() { d.EnableControls(); }
    } fim{de};
    for (de.First(); !de.Eof(); de.Next()) {
        para.Append();
        for (const char* c : colunas)
            para.FieldByName(QString::fromUtf8(c)).SetValue(de.FieldByName(QString::fromUtf8(c)).Value());
        para.Post();
    }
}

TF_EntryGrid5::TF_EntryGrid5(QWidget* owner, const QString& name)
    : TForm(owner, name)
    , Template_Panel1(new TPanel(this, QStringLiteral("Template_Panel1")))
    , Panel_ToolBar(new TPanel(Template_Panel1, QStringLiteral("Panel_ToolBar")))
    , ToolBar1(new TToolBar(Panel_ToolBar, QStringLiteral("ToolBar1")))
    , PopupMenu1(new TPopupMenu(this, QStringLiteral("PopupMenu1")))
{
    SetCaption(QStringLiteral("EntryGrid5"));
    KeyPreview = true;
    // Each entry refers to the member pointer itself, so the loop below fills B_Novo and the
    // others while it creates the buttons. The order of the table is the order on the tool bar.
    struct Botao {
        TSpeedButton*& b;
        const char* nome;
        const char* titulo;
        const char* dica;
        QStyle::StandardPixmap icone;
    };
    const Botao botoes[] = {
        {B_Novo, "B_Novo", "&Novo", "Cria um novo registro", QStyle::SP_FileIcon},
        {B_Altera, "B_Altera", "&Altera", "Altera o registro corrente", QStyle::SP_FileDialogDetailedView},
        {B_Exclui, "B_Exclui", "&Exclui", "Exclui o registro corrente", QStyle::SP_TrashIcon},
        {B_Localiza, "B_Localiza", "&Localiza", "Localiza um registro", QStyle::SP_FileDialogContentsView},
        {B_Pesquisa_Principal, "B_Pesquisa_Principal", "&Pesquisa", "", QStyle::SP_FileDialogContentsView},
        {B_Filtro, "B_Filtro", "&Filtro", "Filtra os dados", QStyle::SP_FileDialogListView},
        {B_Print, "B_Print", "&Imprime", "Imprime relatório de conferência", QStyle::SP_FileDialogInfoView},
        {B_Sair, "B_Sair", "&Sair", "Fechar a janela", QStyle::SP_DialogCloseButton},
    };
    for (const Botao& b : botoes) {
        b.b = new TSpeedButton(ToolBar1, QString::fromUtf8(b.nome), QString::fromUtf8(b.titulo));
        b.b->SetHint(QString::fromUtf8(b.dica));
        b.b->SetIcon(b.icone);
        ToolBar1->Add(b.b);
        // A divider follows the editing buttons and another follows printing, which sets the exit
        // button apart.
        if (b.b == B_Exclui || b.b == B_Print)
            ToolBar1->AddDivider();
    }
    ToolBar1->AddStretch();
    B_Pesquisa_Principal->SetVisible(false);
    B_Sair->WritesTypedText = false;
    auto* barra = new QVBoxLayout(Panel_ToolBar);
    barra->setContentsMargins(0, 0, 0, 0);
    barra->addWidget(ToolBar1);
    Panel_ToolBar->SetColor(Qt::white);

    // The menu items click the matching buttons, so each action has a single handler.
    // Ativa_Desativa_Botoes keeps four of the items enabled and disabled together with their
    // buttons.
    Novo1 = PopupMenu1->Add(
        QStringLiteral("Novo1"), QStringLiteral("&Novo"), QKeySequence(Qt::Key_Insert), [this] { B_Novo->Click(); });
    Altera1 = PopupMenu1->Add(QStringLiteral("Altera1"), QStringLiteral("&Altera"),
        QKeySequence(Qt::AltModifier | Qt::Key_Return), [this] { B_Altera->Click(); });
    Exclui1 = PopupMenu1->Add(QStringLiteral("Exclui1"), QStringLiteral("&Exclui"),
        QKeySequence(Qt::ControlModifier | Qt::Key_Delete), [this] { B_Exclui->Click(); });
    PopupMenu1->AddSeparator();
    Filtro1 = PopupMenu1->Add(QStringLiteral("Filtro1"), QStringLiteral("&Filtro"),
        QKeySequence(Qt::ControlModifier | Qt::Key_F), [this] { B_Filtro->Click(); });
    Imprime1 = PopupMenu1->Add(QStringLiteral("Imprime1"), QStringLiteral("&Imprime"),
        QKeySequence(Qt::ControlModifier | Qt::Key_P), [this] { B_Print->Click(); });
    PopupMenu1->AddSeparator();
    Sair1 = PopupMenu1->Add(QStringLiteral("Sair1"), QStringLiteral("&Sair"),
        QKeySequence(Qt::AltModifier | Qt::Key_F4), [this] { B_Sair->Click(); });
    PopupMenu = PopupMenu1;

    // Changes wait in the cache until they are applied. The closing question of TF_DetailGrid5
    // also depends on this setting, as it is asked only for a query with cached updates.
    MainTable.SetCachedUpdates(true);
    MainTable.UpdateObject = &UPD_MainTable;
    MainTable.AfterOpen = [this](TDataSet&) { MainTableAfterOpen(); };
    MainTable.AfterPost = [this](TDataSet&) { MainTableAfterPost(); };
    MainTable.AfterDelete = [this](TDataSet&) { MainTableAfterDelete(); };
    Q_Criterio_Filtro2.SQL().SetText(QString::fromUtf8(kSqlCriterios));
    PreparaCriterios(Q_Criterio_Filtro2, Upd_Criterio);

    B_Localiza->OnClick = [this] { B_LocalizaClick(); };
    B_Filtro->OnClick = [this] { B_FiltroClick(); };
    B_Print->OnClick = [this] { B_PrintClick(); };
    B_Sair->OnClick = [this] { B_SairClick(); };
    B_Altera->OnClick = [this] { B_AlteraClick(); };
    B_Exclui->OnClick = [this] { B_ExcluiClick(); };
    OnShow = [this] { FormShow(); };
    OnClose = [this](TCloseAction& a) { FormClose(a); };
    OnKeyPress = [this](QChar& key) { FormKeyPress(key); };
    cliente_ = new TPanel(this, QStringLiteral("Panel_Client"));
    Template_Panel1->SetContent(Column{Panel_ToolBar});
    Template_Panel1->layout()->setContentsMargins(0, 0, 0, 0);
    SetContent(Column{Template_Panel1, Grow{cliente_}});
    resize(720, 460);
}

TF_EntryGrid5::~TF_EntryGrid5()
{
    // The query is closed while this object's members still exist, as they are destroyed only
    // after this body.
    FormDestroy();
}

QString TF_EntryGrid5::IDS_0()
{
    switch (forms::IdiomaAtual()) {
    case 2:
        return QStringLiteral("Listado");
    case 3:
        return QStringLiteral("Report");
    default:
        return QStringLiteral("Listagem ");
    }
}

void TF_EntryGrid5::SetClient(const layout::Item& content)
{
    cliente_->SetContent(content);
}

void TF_EntryGrid5::FormShow()
{
    Q_Criterio_Filtro2.Close();
    Q_Criterio_Filtro2.Open();
    forms::ProcessMessages();
    // The rights must be read before the table opens, because its AfterOpen handler already sets
    // the buttons from them.
    direitos_ = LeDireitos();
    // The buttons are set once more afterwards, which also covers a table that was already open
    // and may not report a new opening.
    MainTable.Open();
    Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::FormClose(TCloseAction&)
{
    Q_Criterio_Filtro2.Close();
}

void TF_EntryGrid5::FormDestroy()
{
    MainTable.Close();
}

void TF_EntryGrid5::FormKeyPress(QChar& key)
{
    EnterPassaAoProximo(*this, key, false, false);
}

void TF_EntryGrid5::B_LocalizaClick()
{
    SetActiveControl(nullptr);
}

void TF_EntryGrid5::B_FiltroClick()
{
    std::unique_ptr<TF_FiltroGlobal2> dialogo(new TF_FiltroGlobal2(this));
    F_FiltroGlobal2 = dialogo.get();
    // This guard is declared after the dialog and so runs first: the member is null again before
    // the dialog is destroyed, also when the filter throws.
    struct Fim {
        TF_FiltroGlobal2*& f;
        ~Fim() { f = nullptr; }
    } fim{F_FiltroGlobal2};
    // The dialog works on a copy of the criteria. They are copied back only on OK, so any other
    // way out leaves the stored ones as they were.
    CopiaCriterios(Q_Criterio_Filtro2, dialogo->Q_Criterio);
    dialogo->Filtro(MainTable);
    if (dialogo->ModalResult() == mrOk)
        CopiaCriterios(dialogo->Q_Criterio, Q_Criterio_Filtro2);
}

void TF_EntryGrid5::B_PrintClick()
{
    PedidoDeListagem pedido;
    // The first one present is printed, in this order: Grid, the plain view, the banded view. With
    // none of them there is nothing to print.
    if (Grid)
        pedido.grid = Grid;
    else if (cxGridTV)
        pedido.view = cxGridTV;
    else if (cxGridBandTV) {
        pedido.view = cxGridBandTV;
        pedido.banded = true;
    } else {
        return;
    }
    pedido.titulo = IDS_0() + Caption();
    MostraListagem(pedido);
}

void TF_EntryGrid5::B_SairClick()
{
    Close();
}

void TF_EntryGrid5::MainTableAfterOpen()
{
    Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::MainTableAfterPost()
{
    Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::MainTableAfterDelete()
{
    Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::Ativa_Desativa_Botoes()
{
    B_Novo->SetEnabled(!direitos_.NO_Insert);
    // An open query without rows counts as having none: edit, print and delete go off, while the
    // new button depends on the insert right alone.
    const bool registros = MainTable.Active() && !MainTable.IsEmpty();
    // NO_Update plays no part here: the edit button needs only a row. Hidden buttons keep the
    // state they had.
    for (TSpeedButton* b : {B_Altera, B_Print}) {
        if (b->Visible())
            b->SetEnabled(registros);
    }
    if (B_Exclui->Visible())
        B_Exclui->SetEnabled(registros && !direitos_.NO_Delete);
    // The menu items copy the final button states, so this comes last.
    Novo1->SetEnabled(B_Novo->Enabled());
    Altera1->SetEnabled(B_Altera->Enabled());
    Exclui1->SetEnabled(B_Exclui->Enabled());
    Imprime1->SetEnabled(B_Print->Enabled());
}

void TF_EntryGrid5::CliqueTitulo(TGridColumn* column)
{
    OrdenaPelaColuna(column, QuemOrdena::Lista);
}

void TF_EntryGrid5::CliqueTituloCxGrid(TGridView* view, TGridColumn* column)
{
    if (!view || !column)
        return;
    // Only a column already sorted ascending turns to DESC. An unsorted or descending one gets
    // ASC, so repeated clicks give ASC, DESC, ASC as long as the column shows the new order.
    const bool crescente = column->sorted() && column->sortOrder() == Qt::AscendingOrder;
    OrdenaPelaColuna(column, QuemOrdena::Lista, crescente ? QStringLiteral("DESC") : QStringLiteral("ASC"));
}

} // namespace karvo
