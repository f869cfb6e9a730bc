/*
 * Prints a laid-out report, either through the print dialog or through a replacement function, and
 * shows a report in a modal window with paging and zoom. The replacement sits in one slot shared
 * by the whole process: the two setters fill or clear it, and ImprimeRelatorio consults it before
 * opening a dialog. In the window, Execute lays out the report, hands its address to the viewer
 * and blocks until the window closes. The toolbar, menu and keys act on the viewer, and the
 * viewer's callbacks bring the page number and status text back into the controls, so the viewer
 * holds the current page.
 */
#include "shell/preview.h"

#include "platform/forms/layout.h"
#include "platform/values/errors.h"

#include <QtPrintSupport/QPrintDialog>
#include <QtPrintSupport/QPrinter>

namespace karvo {

using namespace layout;

namespace {

// The slot is a function-local static, built on first use and returned by reference, so the
// setters and ImprimeRelatorio work on the same object. While it is empty, printing goes through
// the dialog.
std::function<bool(TReport&)>& impressao()
{
    static std::function<bool(TReport&)> f;
    return f;
}

} // namespace

void SetImpressaoRelatorio(std::function<void(TReport&)> imprime)
{
    // An empty function has to clear the slot here. Wrapped in the lambda below it would make the
    // slot look filled, and the next print would throw std::bad_function_call instead of showing
    // the dialog.
    if (!imprime) {
        impressao() = nullptr;
        return;
    }
    // The adapter answers true because a void function cannot say whether it printed.
    impressao() = [imprime = std::move(imprime)](TReport& r) {
        imprime(r);
        return true;
    };
}

void SetImpressaoRelatorioConfirmada(std::function<bool(TReport&)> imprime)
{
    // No wrapping is needed, so an empty function empties the slot and brings the dialog back.
    impressao() = std::move(imprime);
}

bool ImprimeRelatorio(TReport& r, QWidget* parent)
{
    // The layout comes first because the page count is used twice below: to refuse an empty report
    // and to bound the dialog's page range.
    r.prepare();
    if (r.pageCount() == 0)
        return false;
    // Tested after the page count, so a replacement is not called for a report without pages, and
    // the caller gets false just as it would with the dialog.
    if (impressao())
        return impressao()(r);
    QPrinter printer;
    printer.setDocName(r.title.isEmpty() ? r.name : r.title);
    QPrintDialog dialogo(&printer, parent);
    dialogo.setOptions(QAbstractPrintDialog::PrintPageRange | QAbstractPrintDialog::PrintToFile);
    dialogo.setMinMax(1, r.pageCount());
    if (dialogo.exec() != QDialog::Accepted)
        return false;
    // Qt gives 0 for both limits when no range was set on the printer, so print() must accept 0, 0
    // as well as a range such as 2, 5.
    r.print(printer, printer.fromPage(), printer.toPage());
    return true;
}

TF_Preview::TF_Preview(QWidget* owner, const QString& name)
    : TForm(owner, name)
{
    SetCaption(QStringLiteral("Visualização"));
    setWindowState(Qt::WindowMaximized);

    ToolBar1 = new TToolBar(this, QStringLiteral("ToolBar1"));
    B_Sair = new TSpeedButton(ToolBar1, QStringLiteral("B_Sair"), QStringLiteral("&Sair"));
    B_Sair->SetHint(QStringLiteral("Fechar a janela"));
    B_Sair->SetIcon(QStyle::SP_DialogCloseButton);
    B_Imprime = new TSpeedButton(ToolBar1, QStringLiteral("B_Imprime"), QStringLiteral("&Imprime"));
    B_Imprime->SetHint(QStringLiteral("Imprimir o relatório"));
    B_Imprime->SetIcon(QStyle::SP_FileDialogInfoView);

    Paginacao = new TGroupBox(ToolBar1, QStringLiteral("Paginacao"), QStringLiteral("Paginação"));
    SpeedButton3 = new TSpeedButton(Paginacao, QStringLiteral("SpeedButton3"), QString());
    SpeedButton3->SetIcon(QStyle::SP_MediaSkipBackward);
    SpeedButton3->SetHint(QStringLiteral("Primeira página"));
    SpeedButton4 = new TSpeedButton(Paginacao, QStringLiteral("SpeedButton4"), QString());
    SpeedButton4->SetIcon(QStyle::SP_MediaSeekBackward);
    SpeedButton4->SetHint(QStringLiteral("Página anterior"));
    SpeedButton5 = new TSpeedButton(Paginacao, QStringLiteral("SpeedButton5"), QString());
    SpeedButton5->SetIcon(QStyle::SP_MediaSeekForward);
    SpeedButton5->SetHint(QStringLiteral("Próxima página"));
    SpeedButton6 = new TSpeedButton(Paginacao, QStringLiteral("SpeedButton6"), QString());
    SpeedButton6->SetIcon(QStyle::SP_MediaSkipForward);
    SpeedButton6->SetHint(QStringLiteral("Última página"));
    NumEdit1 = new TNumEdit(Paginacao, QStringLiteral("NumEdit1"));
    NumEdit1->SetHint(QStringLiteral("Ir para a página ..."));
    NumEdit1->SetAlignment(TAlignment::Center);
    NumEdit1->SetDecimals(0);
    NumEdit1->SetShowSeparator(false);
    NumEdit1->setMaximumWidth(70);
    Paginacao->SetContent(Row{SpeedButton3, SpeedButton4, NumEdit1, SpeedButton5, SpeedButton6});

    Zoom = new TGroupBox(ToolBar1, QStringLiteral("Zoom"), QStringLiteral("Zoom"));
    ComboZoom = new TComboBox(Zoom, QStringLiteral("ComboZoom"));
    ComboZoom->SetHint(QStringLiteral("Zoom"));
    // ComboZoomChange recognises these entries by their text, so a renamed item must be changed
    // there too. Entry 0 is the zoom applied at each showing. OnChange is bound further down, so
    // filling the list triggers no zoom.
    ComboZoom->SetItems({QStringLiteral("Largura da Página"), QStringLiteral("Página Inteira"),
        QStringLiteral("Tamanho Normal"), QStringLiteral("10%"), QStringLiteral("25%"), QStringLiteral("50%"),
        QStringLiteral("75%"), QStringLiteral("100%"), QStringLiteral("150%")});
    Zoom->SetContent(Row{ComboZoom});

    ToolBar1->Add(B_Sair);
    ToolBar1->Add(B_Imprime);
    ToolBar1->AddDivider();
    ToolBar1->Add(Paginacao);
    ToolBar1->Add(Zoom);
    ToolBar1->AddStretch();

    ppViewer1 = new TReportViewer(this, QStringLiteral("ppViewer1"));
    Panel1 = new TPanel(this, QStringLiteral("Panel1"));
    L_Status = new TLabel(Panel1, QStringLiteral("L_Status"), QStringLiteral("..."));
    Panel1->SetContent(Row{L_Status, Stretch{}});

    PopupMenu1 = new TPopupMenu(this, QStringLiteral("PopupMenu1"));
    PopupMenu1->Add(QStringLiteral("Imprime1"), QStringLiteral("Imprime"), QKeySequence(QStringLiteral("Ctrl+P")),
        [this] { B_ImprimeClick(); });
    PopupMenu1->AddSeparator();
    PopupMenu1->Add(QStringLiteral("IrParaPagina1"), QStringLiteral("Ir para página ..."),
        QKeySequence(QStringLiteral("Ctrl+G")), [this] { NumEdit1->SetFocus(); });
    PopupMenu1->Add(QStringLiteral("Zoom1"), QStringLiteral("Zoom"), QKeySequence(QStringLiteral("Ctrl+Z")),
        [this] { ComboZoom->SetFocus(); });
    PopupMenu1->AddSeparator();
    PopupMenu1->Add(QStringLiteral("Sair1"), QStringLiteral("Sair"), QKeySequence(Qt::Key_Escape), [this] { Close(); });
    TControl::PopupMenu = PopupMenu1;

    SetContent(Column{ToolBar1, Grow{ppViewer1}, Panel1});

    B_Sair->OnClick = [this] { Close(); };
    B_Imprime->OnClick = [this] { B_ImprimeClick(); };
    SpeedButton3->OnClick = [this] { ppViewer1->firstPage(); };
    SpeedButton4->OnClick = [this] { ppViewer1->priorPage(); };
    SpeedButton5->OnClick = [this] { ppViewer1->nextPage(); };
    SpeedButton6->OnClick = [this] { ppViewer1->lastPage(); };
    ComboZoom->OnChange = [this] { ComboZoomChange(); };
    NumEdit1->OnEnter = [this] { NumEdit1Enter(); };
    NumEdit1->OnExit = [this] { NumEdit1Exit(); };
    NumEdit1->OnKeyDown = [this](int& key, Qt::KeyboardModifiers shift) { NumEdit1KeyDown(key, shift); };
    ppViewer1->onPageChange = [this] { ppViewer1PageChange(); };
    ppViewer1->onStatusChange = [this] { ppViewer1StatusChange(); };
    OnShow = [this] { FormShow(); };
}

// The viewer receives a pointer, so the caller's report must stay alive while the window is open.
void TF_Preview::Execute(TReport& report)
{
    // Laid out anew at every showing: the same report object serves one run after another.
    report.prepare();
    ppViewer1->setReport(&report);
    ShowModal();
}

void TF_Preview::FormShow()
{
    executed_ = false;
    ComboZoom->SetItemIndex(0);
    // Called explicitly so that the zoom is applied even when entry 0 was already selected from
    // the previous showing.
    ComboZoomChange();
}

// The three named entries are compared first; other entries are read as a percentage by dropping
// the last character, so "75%" becomes "75" and then 75. A text that fits neither form leaves the
// zoom as it was.
void TF_Preview::ComboZoomChange()
{
    const QString z = ComboZoom->Text();
    if (z == QLatin1String("Largura da Página"))
        ppViewer1->setZoom(TReportViewer::Zoom::PageWidth);
    else if (z == QLatin1String("Página Inteira"))
        ppViewer1->setZoom(TReportViewer::Zoom::WholePage);
    else if (z == QLatin1String("Tamanho Normal"))
        ppViewer1->setZoom(TReportViewer::Zoom::Percent, 100);
    else if (z.endsWith(QLatin1Char('%')))
        ppViewer1->setZoom(TReportViewer::Zoom::Percent, z.chopped(1).toInt());
    // Focus returns to the page box because the scrolling keys are handled there, in
    // NumEdit1KeyDown. The test skips this while the window is not showing.
    if (Showing())
        NumEdit1->SetFocus();
}

void TF_Preview::B_ImprimeClick()
{
    // Without an attached report the click does nothing. ImprimeRelatorio lays the report out
    // again before printing.
    if (TReport* r = ppViewer1->report())
        ImprimeRelatorio(*r, this);
}

void TF_Preview::NumEdit1Enter()
{
    // Every page number can be reached once all pages are laid out.
    if (!executed_) {
        // A report that is already laid out keeps its pages. The check runs once per showing:
        // executed_ is set even without a report, and FormShow resets it.
        if (TReport* r = ppViewer1->report(); r && !r->prepared())
            r->prepare();
        executed_ = true;
    }
}

// Zero or a negative number does not move the viewer. The box is then rewritten from the viewer,
// so typing 0 while page 3 is showing puts 3 back.
void TF_Preview::vaiParaPagina()
{
    const int n = static_cast<int>(NumEdit1->Value());
    if (n > 0)
        ppViewer1->setPage(n);
    ppViewer1PageChange();
}

void TF_Preview::NumEdit1Exit()
{
    vaiParaPagina();
}

// Handled keys come back as 0, even when there was nothing left to scroll; other keys return early
// with their value untouched, so digits still reach the box.
void TF_Preview::NumEdit1KeyDown(int& key, Qt::KeyboardModifiers shift)
{
    const bool ctrl = shift & Qt::ControlModifier;
    TReportViewer& v = *ppViewer1;
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        vaiParaPagina();
        break;
    case Qt::Key_PageUp:
        // Scrolls within the page first; only at its top does it go back a page, landing at the
        // bottom so that reading continues upwards. At the top of page 1 nothing moves.
        if (!v.atTop()) {
            v.scrollBy(0, -10);
        } else if (v.page() > 1) {
            v.priorPage();
            v.scrollToBottom();
        }
        break;
    case Qt::Key_PageDown:
        // The mirror of PageUp: from the bottom of page 2 of 3 it goes to the top of page 3, and
        // at the bottom of the last page it stays put.
        if (!v.atBottom()) {
            v.scrollBy(0, 10);
        } else if (v.page() < v.pageCount()) {
            v.nextPage();
            v.scrollToTop();
        }
        break;
    case Qt::Key_End:
        if (ctrl)
            v.lastPage();
        else
            v.scrollToBottom();
        break;
    case Qt::Key_Home:
        if (ctrl)
            v.firstPage();
        else
            v.scrollToTop();
        break;
    case Qt::Key_Left:
        v.scrollBy(-1, 0);
        break;
    case Qt::Key_Right:
        v.scrollBy(1, 0);
        break;
    case Qt::Key_Up:
        v.scrollBy(0, -1);
        break;
    case Qt::Key_Down:
        v.scrollBy(0, 1);
        break;
    default:
        return;
    }
    key = 0;
}

void TF_Preview::ppViewer1PageChange()
{
    NumEdit1->SetValue(ppViewer1->page());
}

void TF_Preview::ppViewer1StatusChange()
{
    L_Status->SetCaption(ppViewer1->statusText());
}

} // namespace karvo
