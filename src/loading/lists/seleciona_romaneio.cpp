/*
 * Lets the user pick an existing loading list and hands its number to the dialog that opened the
 * chooser. The number is typed or filled in by the search; confirming looks it up again under the
 * same selection rules, then writes it into the caller and clears the cancel flag. The caller
 * learns the outcome from `cancela` and from its own two fields, which change only on a successful
 * confirmation. The form keeps a reference to the caller, which must therefore outlive it.
 */
#include "loading/lists/seleciona_romaneio.h"

#include "loading/lists/dialogo_romaneio.h"
#include "loading/lists/instrucoes.h"
#include "platform/forms/dialogs.h"
#include "shell/pesquisa.h"

namespace karvo {

TF_DigitacaoPedidoSelecionaRomaneio* F_DigitacaoPedidoSelecionaRomaneio = nullptr;

TF_DigitacaoPedidoSelecionaRomaneio::TF_DigitacaoPedidoSelecionaRomaneio(TDialogoRomaneio& chamador, QWidget* owner)
    : TF_Single_Form5(owner, QStringLiteral("F_DigitacaoPedidoSelecionaRomaneio"))
    , Label1(new TLabel(this, QStringLiteral("Label1"), QStringLiteral("&Romaneio")))
    , NumEdit1(new TNumEdit(this, QStringLiteral("NumEdit1")))
    , SpeedButton1(new TSpeedButton(this, QStringLiteral("SpeedButton1")))
    , SpeedButton3(new TSpeedButton(ToolBar1, QStringLiteral("SpeedButton3"), QStringLiteral("&Cancel")))
    , chamador_(chamador)
{
    SetCaption(QStringLiteral("Selecione o Romaneio"));
    B_Sair->SetCaption(QStringLiteral("&Ok"));
    B_Sair->SetHint(QStringLiteral("Confirmar o romaneio informado"));
    B_Sair->SetIcon(QStyle::SP_DialogOkButton);
    SpeedButton3->SetHint(QStringLiteral("Sair do programa"));
    SpeedButton3->SetIcon(QStyle::SP_DialogCancelButton);
    // The cancel button is placed directly after the confirm button, whatever stands before it in
    // the toolbar.
    ToolBar1->Insert(ToolBar1->IndexOf(B_Sair) + 1, SpeedButton3);
    // Enter confirms the typed number.
    Sair1->SetCaption(QStringLiteral("C&onfirma"));
    // Qt tells the main Enter key (Key_Return) from the keypad one (Key_Enter), so each needs its
    // own shortcut.
    Sair1->SetShortCut(QKeySequence(Qt::Key_Return));
    PopupMenu3->Add(QStringLiteral("Confirma2"), QStringLiteral("C&onfirma"), QKeySequence(Qt::Key_Enter),
        [this] { B_Sair->Click(); });
    // List numbers are whole, so no decimals are accepted.
    NumEdit1->SetDecimals(0);
    NumEdit1->SetShowSeparator(true);
    NumEdit1->SetAlignment(TAlignment::Right);
    NumEdit1->SetWidthChars(12);
    SpeedButton1->SetIcon(QStyle::SP_FileDialogContentsView);
    SpeedButton1->SetHint(QStringLiteral("Pesquisar os romaneios"));
    Label1->SetFocusControl(NumEdit1);
    SetClient(Row{Labelled{Label1, Row{NumEdit1, SpeedButton1}}, Stretch{}});

    B_Sair->OnClick = [this] { B_SairClick(); };
    SpeedButton1->OnClick = [this] { SpeedButton1Click(); };
    SpeedButton3->OnClick = [this] { SpeedButton3Click(); };
    OnShow = [this] { FormShow(); };
    // Runs last in the constructor and resets the filter to "R"; a caller that wants the
    // sales-team lists must set the filter after construction.
    FormCreate();
}

TF_DigitacaoPedidoSelecionaRomaneio::~TF_DigitacaoPedidoSelecionaRomaneio()
{
    // Clears the global pointer only when it names this form, so destroying another instance
    // leaves it alone.
    if (F_DigitacaoPedidoSelecionaRomaneio == this)
        F_DigitacaoPedidoSelecionaRomaneio = nullptr;
}

void TF_DigitacaoPedidoSelecionaRomaneio::FormCreate()
{
    // "R" makes porRegiao() true, which picks the by-region form of both the search and the
    // confirmation statement.
    vFiltroDigitacaoPedido = QStringLiteral("R");
}

void TF_DigitacaoPedidoSelecionaRomaneio::FormShow()
{
    TF_Single_Form5::FormShow();
    // Closed in any way but the confirmation, the choice counts as cancelled.
    cancela = true;
    NumEdit1->SetFocus();
}

void TF_DigitacaoPedidoSelecionaRomaneio::SpeedButton1Click()
{
    NumEdit1->SetFocus();
    const QVariant escolhido = PesquisaRomaneio(this, romaneio::SqlRomaneiosSelecionaveis(porRegiao(), false), 2, 3);
    // A search that ends without a choice keeps the number already typed.
    if (escolhido.isValid() && !escolhido.isNull())
        NumEdit1->SetValue(escolhido.toDouble());
}

void TF_DigitacaoPedidoSelecionaRomaneio::B_SairClick()
{
    TQuery q({}, chamador_.Sql().banco());
    // A typed number need not come from the search, so it is tested against the same kind of
    // statement, this time with the condition on the number.
    q.SQL().SetText(romaneio::SqlRomaneiosSelecionaveis(porRegiao(), true));
    q.ParamByName(QStringLiteral("sequencial_romaneio")).SetAsFloat(NumEdit1->Value());
    q.Open();
    // The form stays open with the caller unchanged, and the user can correct the number.
    if (q.IsEmpty()) {
        MessageDlg(QStringLiteral("Atenção! Romaneio não encontrado."), mtInformation, {mbOK});
        return;
    }
    chamador_.sequencial_romaneio = TextoChave(NumEdit1->Value());
    chamador_.existe_romaneio = true;
    // Has to be cleared before the base handler takes over, since FormShow set it to true.
    cancela = false;
    TF_Single_Form5::B_SairClick();
}

void TF_DigitacaoPedidoSelecionaRomaneio::SpeedButton3Click()
{
    cancela = true;
    Close();
}

} // namespace karvo
