/*
 * Builds the common dialogs in layers: a base constructor lays a tool bar over an empty client
 * panel, derived constructors add buttons to that bar, and SetClient fills the panel. Key presses
 * reach the forms through OnKeyPress and end in one shared Enter routine. Title clicks rewrite the
 * SQL of the query behind the column and reopen it.
 */
#include "shell/bases.h"

#include "platform/data/query.h"
#include "platform/forms/dbgrid.h"
#include "platform/grid/grid.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QBoxLayout>

namespace karvo {

void EnterPassaAoProximo(TForm& form, QChar& key, bool memoKeeps, bool bandedGridKeeps)
{
    if (key != QChar(13))
        return;
    QWidget* foco = form.ActiveWidget();
    // The focus may sit in an editor inside a grid, so the walk goes up the parents to the form
    // and stops at the first grid. TDBGrid is tested first, so `bandedGridKeeps` has no say over
    // it.
    for (QWidget* w = foco; w && w != &form; w = w->parentWidget()) {
        if (auto* grade = dynamic_cast<TGrid*>(w)) {
            if (auto* lista = dynamic_cast<TDBGrid*>(grade)) {
                lista->selectNextColumn();
                return;
            }
            if (bandedGridKeeps)
                return;
            break;
        }
    }
    // With nothing focused, `foco` is null, the cast gives null too, and Enter still moves on.
    if (memoKeeps && dynamic_cast<TCustomMemo*>(foco))
        return;
    // Clearing the reference is what swallows the key; the returns above leave it as it came.
    key = QChar();
    form.SelectNext();
}

TQuery* QueryDaColuna(const TGridColumn* column)
{
    if (!column || !column->view())
        return nullptr;
    // The casts answer null for a source of another kind or a dataset that is not a TQuery, so
    // callers have one null to test for.
    auto* fonte = dynamic_cast<DataSetSource*>(column->view()->source());
    return fonte ? dynamic_cast<TQuery*>(fonte->dataSet()) : nullptr;
}

void OrdenaPelaColuna(const TGridColumn* column, QuemOrdena quem, const QString& direcao)
{
    TQuery* q = QueryDaColuna(column);
    if (!q || column->field.isEmpty())
        return;
    const CursorGuard ampulheta;
    // The new text is worked out while the query is still open, so an exception here leaves the
    // data and the old SQL in place.
    const QStringList linhas = OrdenaSQL(q->SQL().Lines(), column->field, quem, direcao);
    q->Close();
    q->SQL().Assign(linhas);
    q->Open();
}

// --- dialog bases -----------------------------------------------------------------------------------------

TF_Global_Form5::TF_Global_Form5(QWidget* owner, const QString& name)
    : TForm(owner, name)
    , Panel_ToolBar(new TPanel(this, QStringLiteral("Panel_ToolBar")))
    , Panel_TopToolBar(new TPanel(Panel_ToolBar, QStringLiteral("Panel_TopToolBar")))
    , ToolBar1(new TToolBar(Panel_ToolBar, QStringLiteral("ToolBar1")))
    , Panel_Separator_1(new TPanel(ToolBar1, QStringLiteral("Panel_Separator_1")))
    , Bevel_Panel(new TBevel(Panel_ToolBar, QStringLiteral("Bevel_Panel")))
{
    SetCaption(QStringLiteral("<Inserir um Título>"));
    Panel_ToolBar->SetColor(Qt::white);
    Panel_TopToolBar->SetColor(Qt::white);
    Panel_Separator_1->setFixedWidth(4);
    ToolBar1->Add(Panel_Separator_1);
    auto* coluna = new QVBoxLayout(Panel_ToolBar);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(0);
    coluna->addWidget(Panel_TopToolBar);
    coluna->addWidget(ToolBar1);
    coluna->addWidget(Bevel_Panel);
    Panel_TopToolBar->setFixedHeight(2);
    // Created empty and placed once; SetClient later changes what is inside it, so a derived form
    // does not have to lay out the tool bar again.
    cliente_ = new TPanel(this, QStringLiteral("Panel_Client"));
    SetContent(Column{Panel_ToolBar, Grow{cliente_}});
}

void TF_Global_Form5::SetClient(const layout::Item& content)
{
    cliente_->SetContent(content);
}

TF_Single_Form5::TF_Single_Form5(QWidget* owner, const QString& name)
    : TF_Global_Form5(owner, name)
    , B_Sair(new TSpeedButton(ToolBar1, QStringLiteral("B_Sair"), QStringLiteral("&Sair")))
    , PopupMenu3(new TPopupMenu(this, QStringLiteral("PopupMenu3")))
{
    KeyPreview = true;
    B_Sair->SetHint(QStringLiteral("Fechar a tela"));
    B_Sair->WritesTypedText = false;
    B_Sair->SetIcon(QStyle::SP_DialogCloseButton);
    ToolBar1->Add(B_Sair);
    ToolBar1->AddStretch();
    // The Escape shortcut lives on this menu item, so Esc depends on PopupMenu3 and Sair1 being
    // kept.
    Sair1 = PopupMenu3->Add(
        QStringLiteral("Sair1"), QStringLiteral("&Sair"), QKeySequence(Qt::Key_Escape), [this] { Sair1Click(); });
    PopupMenu = PopupMenu3;
    B_Sair->OnClick = [this] { B_SairClick(); };
    OnKeyPress = [this](QChar& key) { FormKeyPress(key); };
    // FormCreate is not virtual, so this version runs even for a derived form, before that form's
    // constructor body. It processes pending messages, so handlers that can fire here must not
    // count on members the derived class has yet to set.
    FormCreate();
}

void TF_Single_Form5::FormCreate()
{
    forms::ProcessMessages();
}

void TF_Single_Form5::FormKeyPress(QChar& key)
{
    EnterPassaAoProximo(*this, key, true, true);
}

void TF_Single_Form5::B_SairClick()
{
    Close();
}

void TF_Single_Form5::Sair1Click()
{
    // Clicks the button instead of closing directly, so a form that replaces B_Sair's OnClick
    // changes what Esc does as well.
    B_Sair->Click();
}

TF_Consult_Form5::TF_Consult_Form5(QWidget* owner, const QString& name)
    : TF_Single_Form5(owner, name)
    , B_Localiza(new TSpeedButton(ToolBar1, QStringLiteral("B_Localiza"), QStringLiteral("&Localizar")))
    , b_detalhe(new TSpeedButton(ToolBar1, QStringLiteral("b_detalhe"), QStringLiteral("&Detalhes")))
    , b_imprime(new TSpeedButton(ToolBar1, QStringLiteral("b_imprime"), QStringLiteral("&Imprime")))
    , b_grafico(new TSpeedButton(ToolBar1, QStringLiteral("b_grafico"), QStringLiteral("&Gráfico")))
{
    B_Sair->SetHint(QStringLiteral("Fechar a janela"));
    B_Localiza->SetHint(QStringLiteral("Localiza um registro"));
    b_detalhe->SetHint(QStringLiteral("Exibir detalhes do item selecionado"));
    b_imprime->SetHint(QStringLiteral("Imprimir os dados da consulta"));
    b_grafico->SetHint(QStringLiteral("Exibir o gráfico da consulta"));
    B_Localiza->SetIcon(QStyle::SP_FileDialogContentsView);
    b_detalhe->SetIcon(QStyle::SP_FileDialogDetailedView);
    b_imprime->SetIcon(QStyle::SP_FileDialogInfoView);
    b_grafico->SetIcon(QStyle::SP_FileDialogListView);
    // Built for every consultation form but hidden; a form that has a chart makes it visible.
    b_grafico->SetVisible(false);
    // The base put the separator panel at 0 and B_Sair at 1, so `posicao` is 2: the divider goes
    // to 2 and the four buttons to 3 through 6, ahead of the stretch. Each index counts the items
    // inserted just before, so the order of these calls matters.
    const int posicao = ToolBar1->IndexOf(B_Sair) + 1;
    ToolBar1->InsertDivider(posicao);
    ToolBar1->Insert(posicao + 1, B_Localiza);
    ToolBar1->Insert(posicao + 2, b_detalhe);
    ToolBar1->Insert(posicao + 3, b_imprime);
    ToolBar1->Insert(posicao + 4, b_grafico);
    // The other three added buttons get no handler here; a form that uses them assigns its own.
    B_Localiza->OnClick = [this] { B_LocalizaClick(); };
}

void TF_Consult_Form5::B_LocalizaClick()
{
    // Does no search itself: it just leaves no control active.
    SetActiveControl(nullptr);
}

void TF_Consult_Form5::CliqueTitulo(TGridColumn* column)
{
    // No direction is passed, so OrdenaSQL receives an empty one and settles the order by its own
    // rule.
    OrdenaPelaColuna(column, QuemOrdena::Detalhe);
}

// Derives from TForm directly, so it repeats the tool bar set-up and does not get the popup menu
// that carries Esc in TF_Single_Form5.
TFilter::TFilter(QWidget* owner, const QString& name)
    : TForm(owner, name)
    , Panel_ToolBar(new TPanel(this, QStringLiteral("Panel_ToolBar")))
    , ToolBar1(new TToolBar(Panel_ToolBar, QStringLiteral("ToolBar1")))
    , B_OK(new TSpeedButton(ToolBar1, QStringLiteral("B_OK"), QStringLiteral("&OK")))
    , B_Cancela(new TSpeedButton(ToolBar1, QStringLiteral("B_Cancela"), QStringLiteral("&Cancela")))
{
    SetCaption(QStringLiteral("Filter"));
    KeyPreview = true;
    Panel_ToolBar->SetColor(Qt::white);
    B_OK->SetIcon(QStyle::SP_DialogOkButton);
    B_Cancela->SetIcon(QStyle::SP_DialogCancelButton);
    B_Cancela->WritesTypedText = false;
    ToolBar1->Add(B_OK);
    ToolBar1->Add(B_Cancela);
    ToolBar1->AddStretch();
    auto* coluna = new QVBoxLayout(Panel_ToolBar);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(0);
    coluna->addWidget(ToolBar1);
    coluna->addWidget(new TBevel(Panel_ToolBar, QStringLiteral("Bevel_Panel")));
    B_OK->OnClick = [this] { B_OKClick(); };
    B_Cancela->OnClick = [this] { B_CancelaClick(); };
    OnKeyPress = [this](QChar& key) { FormKeyPress(key); };
    cliente_ = new TPanel(this, QStringLiteral("Panel_Client"));
    SetContent(Column{Panel_ToolBar, Grow{cliente_}});
}

void TFilter::B_OKClick()
{
    // Closes just as B_CancelaClick does and records no choice; a dialog that must tell the two
    // apart does so in its own handlers.
    Close();
}

void TFilter::B_CancelaClick()
{
    Close();
}

void TFilter::FormKeyPress(QChar& key)
{
    // Unlike in TF_Single_Form5, Enter also leaves a banded grid here; memos still keep it.
    EnterPassaAoProximo(*this, key, true, false);
}

void TFilter::SetClient(const layout::Item& content)
{
    cliente_->SetContent(content);
}

} // namespace karvo
