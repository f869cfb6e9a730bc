// Showing and closing forms, controls changed from code, key order, memos, layout and the event guard.

#include "clerk/clerk.h"
#include "platform/forms/controls.h"
#include "platform/forms/guard.h"
#include "platform/forms/layout.h"
#include "platform/forms/menu.h"
#include "platform/values/errors.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QtTest/QTest>

using namespace karvo;

namespace {

// Logs the form's life cycle together with a last line from both click handlers. Where that last
// line falls relative to "closequery" tells whether closing began inside the handler or waited for
// it to return.
struct Dialogo : TForm {
    TEdit* valor = new TEdit(this, "Valor");
    TButton* ok = new TButton(this, "B_OK", "&OK");
    TSpeedButton* sair = new TSpeedButton(this, "B_Sair", "&Sair");
    QStringList log;
    bool podeFechar = true;

    Dialogo()
    {
        SetContent(Column{valor, Row{Stretch{}, ok, sair}});
        OnShow = [this] { log << "show"; };
        OnActivate = [this] { log << "activate"; };
        // The answer goes back through the reference. It is read from podeFechar at each query, so
        // a test can refuse one attempt and allow the next.
        OnCloseQuery = [this](bool& pode) {
            log << "closequery";
            pode = podeFechar;
        };
        OnClose = [this](TCloseAction&) { log << "close"; };
        ok->OnClick = [this] {
            SetModalResult(mrOk);
            log << "ok handler finished";
        };
        sair->OnClick = [this] {
            Close();
            log << "sair handler finished";
        };
    }
};

} // namespace

TEST(Formulario, ModalCloseWaitsForTheHandlerAndRunsCloseQueryOnce)
{
    test::Clerk clerk;
    Dialogo d;
    // Registered before ShowModal because that call does not return until the form closes; the
    // callback does its clicking in the meantime.
    clerk.expectForm("Dialogo", [&](TForm&) {
        d.podeFechar = false;
        clerk.click(*d.ok); // vetoed: stays open
        d.podeFechar = true;
        clerk.click(*d.sair);
    });
    // The mrOk from the refused attempt does not linger: the form finally closes through Close(),
    // which yields mrCancel.
    EXPECT_EQ(d.ShowModal(), mrCancel);
    // There is one "closequery" per attempt, each after its handler's last line, and "close"
    // appears only for the attempt that was accepted.
    EXPECT_EQ(d.log,
        QStringList(
            {"show", "activate", "ok handler finished", "closequery", "sair handler finished", "closequery", "close"}));

    // Every showing runs show and one activate.
    d.log.clear();
    clerk.expectForm("Dialogo", [&](TForm&) {
        // Activates a window that has just been shown; the log must still hold a single
        // "activate".
        d.activateWindow();
        clerk.click(*d.ok);
    });
    EXPECT_EQ(d.ShowModal(), mrOk);
    EXPECT_EQ(d.log, QStringList({"show", "activate", "ok handler finished", "closequery", "close"}));
}

TEST(Formulario, TheClerkFailsOnAModalFormLeftOpenOrUnexpected)
{
    Dialogo d;
    ::testing::TestPartResultArray falhas;
    {
        ::testing::ScopedFakeTestPartResultReporter reporter(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &falhas);
        // Declared after the reporter and therefore destroyed before it, so failures raised up to
        // the end of the clerk's life land in falhas instead of failing this test.
        test::Clerk clerk;
        // The only form announced, with a callback that closes nothing. The first ShowModal is
        // thus reported as left open, the second as unexpected, and the message box as
        // unannounced. All three calls still return an answer, so the test does not hang.
        clerk.expectForm("Dialogo", [](TForm&) {});
        EXPECT_EQ(d.ShowModal(), mrCancel);
        EXPECT_EQ(d.ShowModal(), mrCancel);
        EXPECT_EQ(MessageDlg("Sem resposta?", mtConfirmation, {mbYes, mbNo}), mrNo);
    }
    // An assertion rather than an expectation, because the lines below index three results.
    ASSERT_EQ(falhas.size(), 3);
    EXPECT_NE(std::string(falhas.GetTestPartResult(0).message()).find("left open"), std::string::npos);
    EXPECT_NE(std::string(falhas.GetTestPartResult(1).message()).find("unexpected modal form"), std::string::npos);
    EXPECT_NE(std::string(falhas.GetTestPartResult(2).message()).find("Sem resposta?"), std::string::npos);
}

TEST(Formulario, OwnFlagsClicksAndTicksFromCode)
{
    TForm f;
    auto* paginas = new TPageControl(&f, "PageControl1");
    auto* aba1 = new TTabSheet(paginas, "Tab1", "&Um");
    auto* aba2 = new TTabSheet(paginas, "Tab2", "&Dois");
    auto* edit = new TEdit(aba2, "Edit1");
    auto* botao = new TButton(aba1, "Button1", "Botão");
    auto* caixa = new TCheckBox(aba1, "CheckBox1", "Caixa");
    auto* grupo = new TRadioGroup(aba1, "RadioGroup1", "Tipo");
    aba2->SetContent(Column{edit});
    aba1->SetContent(Column{botao, caixa, grupo});
    f.SetContent(Column{paginas});
    f.show();

    EXPECT_EQ(edit->objectName(), "Edit1");
    // The lookup ignores case: "edit1" finds the control named "Edit1".
    EXPECT_EQ(f.Find<TEdit>("edit1"), edit);
    // On the tab not shown the control is still visible by its own flag, but cannot take the focus.
    EXPECT_TRUE(edit->Visible());
    EXPECT_FALSE(edit->CanFocus());
    // Enabled() reports the control's own flag, while Qt's isEnabled() also takes the parents into
    // account. Disabling the sheet therefore changes only the second for the button on it.
    aba1->SetEnabled(false);
    EXPECT_TRUE(botao->Enabled());
    EXPECT_FALSE(botao->isEnabled());
    aba2->SetVisible(false);
    // Index 1 is aba2, the second sheet created. Hiding the sheet removes its tab but leaves the
    // edit's own flag alone.
    EXPECT_FALSE(paginas->isTabVisible(1));
    EXPECT_TRUE(edit->Visible());

    int cliques = 0;
    botao->OnClick = [&] { ++cliques; };
    botao->SetEnabled(false);
    // A click made from code runs the handler even though the button and its sheet are both
    // disabled.
    botao->Click();
    EXPECT_EQ(cliques, 1);

    int marcacoes = 0;
    caixa->OnClick = [&] { ++marcacoes; };
    // Only a real change counts: the first call ticks the box and runs OnClick, the repeat changes
    // nothing, and the silent call unticks it without the handler. Total 1.
    caixa->SetChecked(true);
    caixa->SetChecked(true);
    caixa->SetCheckedSilent(false);
    EXPECT_EQ(marcacoes, 1);
    EXPECT_FALSE(caixa->Checked());

    int escolhas = 0;
    grupo->SetItems({"Unidade", "Quilos"});
    grupo->OnClick = [&] { ++escolhas; };
    // Choosing 1 counts, repeating it does not, the silent change to 0 does not, and clearing to
    // -1 does. Total 2.
    grupo->SetItemIndex(1);
    grupo->SetItemIndex(1);
    grupo->SetItemIndexSilent(0);
    grupo->SetItemIndex(-1);
    EXPECT_EQ(escolhas, 2);
    EXPECT_EQ(grupo->ItemIndex(), -1);
}

TEST(Formulario, TheFocusedControlsShortcutsBeatTheFormsAndPreviewComesFirst)
{
    test::Clerk clerk;
    TForm f;
    auto* busca = new TEdit(&f, "Word_Search");
    auto* outro = new TEdit(&f, "Outro");
    f.SetContent(Column{busca, outro});
    QStringList log;
    auto* doForm = new TPopupMenu(&f, "PopupMenu1");
    doForm->Add("OK1", "OK", QKeySequence(Qt::Key_Return), [&] { log << "form OK"; });
    auto* daBusca = new TPopupMenu(&f, "PopupMenu2");
    auto* localizar
        = daBusca->Add("Localizar1", "Localizar", QKeySequence(Qt::Key_Return), [&] { log << "localizar"; });
    // Both menus bind Return, so the log shows which one answered. The edit outro has no menu of
    // its own.
    f.PopupMenu = doForm;
    busca->PopupMenu = daBusca;
    f.KeyPreview = true;
    // Logs F3 alone, so the Return presses leave only the menu entries in the list.
    f.OnKeyDown = [&](int& k, Qt::KeyboardModifiers) {
        if (k == Qt::Key_F3)
            log << "form F3";
    };
    outro->OnKeyDown = [&](int& k, Qt::KeyboardModifiers) {
        if (k == Qt::Key_F3) {
            log << "edit F3";
            k = 0;
        }
    };
    // The character is passed by reference, and the edit inserts whatever the handler leaves in
    // it: typing "1.5" produces "1,5".
    outro->OnKeyPress = [&](QChar& c) {
        if (c == QLatin1Char('.'))
            c = QLatin1Char(',');
    };
    clerk.show(f);

    // The first Return goes to the menu of busca. With its item disabled, the second falls through
    // to the form's menu, and the third, pressed in outro, goes there directly. F3 then reaches
    // the form before the edit.
    clerk.press(*busca, Qt::Key_Return);
    localizar->SetEnabled(false); // a disabled item lets the next menu have the key
    clerk.press(*busca, Qt::Key_Return);
    clerk.click(*outro);
    clerk.press(*outro, Qt::Key_Return);
    clerk.press(*outro, Qt::Key_F3);
    clerk.type(*outro, "1.5");
    EXPECT_EQ(log, QStringList({"localizar", "form OK", "form OK", "form F3", "edit F3"}));
    EXPECT_EQ(outro->Text(), "1,5");
}

TEST(Formulario, MemoLinesAreWrappedLinesAndItsTextUsesCrLf)
{
    TForm f;
    auto* memo = new TMemo(&f, "Memo1");
    f.SetContent(Column{memo});
    // Narrow enough that the second sentence must wrap, which the line count below relies on.
    f.resize(220, 200);
    f.show();
    memo->SetText("primeira linha\nsegunda linha bem mais comprida que a largura do memo inteiro");
    EXPECT_EQ(memo->Text(), "primeira linha\r\nsegunda linha bem mais comprida que a largura do memo inteiro");
    const QStringList linhas = memo->Lines();
    ASSERT_GT(linhas.size(), 2);
    EXPECT_EQ(linhas[0], "primeira linha");
    // Joining with no separator restores the sentence exactly, so wrapping neither drops nor adds
    // a character, not even the space at a break.
    EXPECT_EQ(linhas.mid(1).join(QString()), "segunda linha bem mais comprida que a largura do memo inteiro");
    memo->SetWordWrap(false);
    // Without wrapping, only the real line break separates lines.
    EXPECT_EQ(memo->Lines().size(), 2);
}

TEST(Formulario, LayoutClipsNothingAtALargeFontAndTabOrderFollowsIt)
{
    TForm f;
    auto* codigo = new TEdit(&f, "Codigo");
    auto* busca = new TSpeedButton(&f, "B_Busca", "...");
    auto* descricao = new TLabel(&f, "Descricao", "Descrição da categoria escolhida");
    auto* obs = new TEdit(&f, "Obs");
    auto* grava = new TButton(&f, "B_Grava", "&Grava");
    codigo->SetWidthChars(8);
    // Created in another order than shown: the tab order still follows the layout.
    f.SetContent(Column{
        Fields{Labelled{"&Categoria", Row{codigo, busca, descricao}}, Labelled{"Observação", obs}},
        Row{Stretch{}, grava},
    });
    // The larger font is set before the form is shown, so the sizes measured below are those of a
    // layout made for it.
    QFont grande = f.font();
    grande.setPointSize(22);
    f.setFont(grande);
    f.show();
    QCoreApplication::processEvents();
    for (QWidget* w : f.findChildren<QWidget*>()) {
        if (!w->isVisible())
            continue;
        EXPECT_GE(w->width(), w->minimumSizeHint().width()) << w->objectName().toStdString();
        // Labels are also measured against their text. The ampersand is removed first because it
        // marks the shortcut letter and is not drawn; text() returns a copy, so the label itself
        // stays unchanged.
        if (auto* l = qobject_cast<QLabel*>(w); l && !l->text().isEmpty()) {
            EXPECT_GE(l->width(), l->fontMetrics().horizontalAdvance(l->text().remove('&'))) << l->text().toStdString();
        }
    }
    // The order is codigo, obs, grava and back to codigo. The speed button and the label between
    // the first two are skipped, and the last step wraps round to the start.
    codigo->SetFocus();
    f.SelectNext();
    EXPECT_EQ(f.ActiveControl(), obs);
    f.SelectNext();
    EXPECT_EQ(f.ActiveControl(), grava);
    f.SelectNext();
    EXPECT_EQ(f.ActiveControl(), codigo);
}

// A dialog opens centred over the window that opened it, unless its code placed it; a caption beside a memo
// stands at the memo's top, one beside an edit level with it.
TEST(Formulario, ADialogOpensOverItsOwnerAndCaptionsStandBesideTheLineTheyName)
{
    TForm dono;
    dono.setGeometry(100, 80, 700, 500);
    dono.Show();
    TForm dialogo(&dono);
    auto* nome = new TEdit(&dialogo, "Nome");
    auto* motivo = new TMemo(&dialogo, "Motivo");
    dialogo.SetContent(Fields{Labelled{"Nome", nome}, Labelled{"Motivo", motivo}});
    dialogo.Show();
    QCoreApplication::processEvents();
    // The Manhattan length adds the horizontal and vertical offsets, so the two centres may differ
    // by 8 pixels in total.
    EXPECT_LE((dialogo.geometry().center() - dono.geometry().center()).manhattanLength(), 8);
    auto rotulo = [&](const char* texto) {
        for (auto* l : dialogo.findChildren<QLabel*>())
            if (l->text() == QLatin1String(texto))
                return l;
        // The cast is needed because all returns of the lambda must deduce the same type, and a
        // bare nullptr would not. A missing caption gives null, which the assertion below catches
        // before it is dereferenced.
        return static_cast<QLabel*>(nullptr);
    };
    ASSERT_TRUE(rotulo("Motivo") && rotulo("Nome"));
    EXPECT_EQ(rotulo("Motivo")->y(), motivo->y());
    // One pixel of tolerance covers the rounding of a centre when a height is even.
    EXPECT_LE(std::abs(rotulo("Nome")->geometry().center().y() - nome->geometry().center().y()), 1);

    TForm colocado(&dono);
    colocado.resize(200, 100);
    // Moving the form before Show counts as placing it, so the centring over the owner is not
    // applied.
    colocado.move(10, 20);
    colocado.Show();
    EXPECT_EQ(colocado.pos(), QPoint(10, 20));
}

TEST(Guarda, AbortIsSilentAndOtherErrorsReachTheErrorWindow)
{
    QStringList mostrados;
    // Setting a handler returns the one it replaces, which is kept so that it can be restored. The
    // new one captures a local list by reference and must not stay installed after this test.
    auto anterior = forms::SetErrorHandler([&](const std::exception& e) { mostrados << QString::fromUtf8(e.what()); });
    // Guard returns true only when the callable finishes. Both exceptions give false, but just the
    // second reaches the handler, so the list ends up with "Falhou" alone.
    EXPECT_FALSE(forms::Guard([] { Abort(); }));
    EXPECT_FALSE(forms::Guard([] { throw Exception("Falhou"); }));
    EXPECT_TRUE(forms::Guard([] {}));
    EXPECT_EQ(mostrados, QStringList({"Falhou"}));

    // When the error window itself fails, a plain error box shows what it could not.
    test::Clerk clerk;
    clerk.expectMessage("Sem conexão");
    // This handler throws in its turn. The box then shows the handler's own error, "Sem conexão",
    // and the exception does not escape Guard.
    forms::SetErrorHandler([](const std::exception&) { throw Exception("Sem conexão"); });
    EXPECT_FALSE(forms::Guard([] { throw Exception("Outra"); }));
    // Puts the saved handler back, so tests run later in the same process do not meet the throwing
    // one.
    forms::SetErrorHandler(std::move(anterior));
}
