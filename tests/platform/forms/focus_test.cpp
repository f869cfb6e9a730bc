// Enter and exit handlers: when they run, in which order, and how an abort vetoes the move.

#include "clerk/clerk.h"
#include "platform/forms/controls.h"
#include "platform/forms/guard.h"
#include "platform/forms/layout.h"
#include "platform/grid/grid.h"
#include "platform/values/errors.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>

using namespace karvo;

namespace {

// The event handlers append to log, so one list comparison checks both which handlers ran and
// their order. Members are initialised in declaration order, and painel must stay above codigo and
// nome because it is passed to their constructors.
struct Ficha : TForm {
    TToolBar* barra = new TToolBar(this, "ToolBar1");
    TSpeedButton* localiza = new TSpeedButton(this, "B_Localiza", "&Localiza");
    TPanel* painel = new TPanel(this, "Panel1");
    TEdit* codigo = new TEdit(painel, "Codigo");
    TEdit* nome = new TEdit(painel, "Nome");
    TButton* ok = new TButton(this, "B_OK", "&OK");
    QStringList log;
    // Read each time the exit handler of codigo runs, so a test can switch the refusal on after
    // the form is built.
    bool recusaSaidaDoCodigo = false;

    Ficha()
    {
        barra->Add(localiza);
        painel->SetContent(Column{codigo, nome});
        SetContent(Column{barra, painel, Row{Stretch{}, ok}});
        // The panel is in the list so that crossing its border shows up in log. The pointer c is
        // captured by value because the loop variable is gone by the time a handler runs.
        for (TControl* c : std::initializer_list<TControl*>{codigo, nome, ok, painel}) {
            c->OnEnter = [this, c] { log << "enter " + c->Name(); };
            c->OnExit = [this, c] { log << "exit " + c->Name(); };
        }
        // Replaces the exit handler the loop has just set for codigo, so it must come after the
        // loop. It logs before aborting, which means a refused exit still leaves one entry.
        codigo->OnExit = [this] {
            log << "exit Codigo";
            if (recusaSaidaDoCodigo)
                Abort();
        };
        localiza->OnClick = [this] { log << "click B_Localiza"; };
        ok->OnClick = [this] { log << "click B_OK"; };
    }
};

} // namespace

TEST(Foco, TabAndMouseRunExitThenEnterAndAnAbortVetoesTheMove)
{
    test::Clerk clerk;
    Ficha f;
    clerk.show(f);
    ASSERT_EQ(f.ActiveControl(), f.codigo);
    // Showing the form has already focused the first edit; the container's enter runs before that
    // of the control inside it.
    EXPECT_EQ(f.log, QStringList({"enter Panel1", "enter Codigo"}));

    f.log.clear();
    clerk.press(Qt::Key_Tab);
    // Both edits sit in Panel1, so the panel's own handlers stay silent.
    EXPECT_EQ(f.log, QStringList({"exit Codigo", "enter Nome"}));
    EXPECT_EQ(QApplication::focusWidget(), f.nome);

    // Leaving the panel runs its exit after the control's, and the button's enter after that.
    f.log.clear();
    clerk.click(*f.ok);
    EXPECT_EQ(f.log, QStringList({"exit Nome", "exit Panel1", "enter B_OK", "click B_OK"}));

    // Refused exit: neither Tab nor a click moves the focus, and the click never reaches the button.
    clerk.click(*f.codigo);
    // Set only after the click that returns to codigo, and followed by a clear, so the log holds
    // nothing but the two refused moves.
    f.recusaSaidaDoCodigo = true;
    f.log.clear();
    clerk.press(Qt::Key_Tab);
    clerk.click(*f.ok);
    // One entry per attempt, Tab and click. The abort cuts the sequence short, so there is no
    // "exit Panel1", no enter and no "click B_OK".
    EXPECT_EQ(f.log, QStringList({"exit Codigo", "exit Codigo"}));
    EXPECT_EQ(f.ActiveControl(), f.codigo);
    EXPECT_EQ(QApplication::focusWidget(), f.codigo);

    // From code the abort reaches the caller.
    EXPECT_THROW(f.nome->SetFocus(), EAbort);
    EXPECT_EQ(f.ActiveControl(), f.codigo);
}

TEST(Foco, ToolButtonsTakeNoFocusAndClearingTheActiveControlRunsItsExit)
{
    test::Clerk clerk;
    Ficha f;
    clerk.show(f);
    f.log.clear();
    clerk.click(*f.localiza);
    EXPECT_EQ(f.log, QStringList({"click B_Localiza"}));
    EXPECT_EQ(f.ActiveControl(), f.codigo);

    f.log.clear();
    f.SetActiveControl(nullptr);
    // Exits run from the inside out: first the control, then the panel around it.
    EXPECT_EQ(f.log, QStringList({"exit Codigo", "exit Panel1"}));
    EXPECT_EQ(f.ActiveControl(), nullptr);

    // A disabled or hidden control cannot be focused; nothing runs.
    f.log.clear();
    // Nothing is active at this point, so a SetFocus that took effect would log an enter line.
    // That is what makes the empty log below a real check, once for a disabled control and once
    // for a hidden one.
    f.nome->SetEnabled(false);
    f.nome->SetFocus();
    f.ok->SetVisible(false);
    f.ok->SetFocus();
    EXPECT_TRUE(f.log.isEmpty());
    EXPECT_EQ(f.ActiveControl(), nullptr);
}

TEST(Foco, AnotherWindowTakingAndReturningTheFocusRunsNothing)
{
    test::Clerk clerk;
    Ficha f;
    clerk.show(f);
    clerk.click(*f.nome);
    f.log.clear();

    // A message box asked from the exit handler: the box takes the focus, the move still happens once.
    clerk.expectMessage("Confira o nome");
    // Takes the place of the handler set by the form's constructor. The expected message is
    // registered beforehand because the box opens while the Tab key press further down is still
    // being handled.
    f.nome->OnExit = [&] {
        f.log << "exit Nome";
        MessageDlg("Confira o nome", mtWarning, {mbOK});
    };
    QWidget outra;
    outra.setWindowTitle("outra");
    outra.show();
    outra.activateWindow();
    // Activation arrives asynchronously. Without waiting for it, the log could be empty simply
    // because nothing had happened yet.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&outra));
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    EXPECT_TRUE(f.log.isEmpty()) << f.log.join(", ").toStdString();

    clerk.press(Qt::Key_Tab);
    // The message box took the focus in the middle of the move, yet "exit Nome" appears once and
    // the move still ends on the button.
    EXPECT_EQ(f.log, QStringList({"exit Nome", "exit Panel1", "enter B_OK"}));
    EXPECT_EQ(clerk.messages(), QStringList({"Confira o nome"}));
}

TEST(Foco, AFormNeverShownStillWorks)
{
    Ficha f;
    // Before the form is shown, ActiveControl is recorded and cleared without running handlers,
    // which the empty log below confirms.
    f.nome->SetFocus();
    EXPECT_EQ(f.ActiveControl(), f.nome);
    f.SetActiveControl(nullptr);
    f.codigo->SetText("12");
    EXPECT_TRUE(f.log.isEmpty());
    EXPECT_EQ(f.codigo->Text(), "12");
}

TEST(Foco, AGridIsAComponentWithItsOwnFlagsAndHandlers)
{
    // The panel gets no handlers here, unlike in Ficha, so moving in and out of the grid logs only
    // the edit and the grid. As before, painel is declared ahead of the child built on it.
    struct ComGrade : TForm {
        TEdit* codigo = new TEdit(this, "Codigo");
        TPanel* painel = new TPanel(this, "Panel1");
        TGrid* grade = new TGrid(painel, "cxGrid1");
        QStringList log;
        ComGrade()
        {
            painel->SetContent(Column{Grow{grade}});
            SetContent(Column{codigo, Grow{painel}});
            for (TControl* c : std::initializer_list<TControl*>{codigo, grade}) {
                c->OnEnter = [this, c] { log << "enter " + c->Name(); };
                c->OnExit = [this, c] { log << "exit " + c->Name(); };
            }
        }
    };
    test::Clerk clerk;
    ComGrade f;
    clerk.show(f);
    EXPECT_EQ(f.Find<TGrid>("cxGrid1"), f.grade);

    f.log.clear();
    clerk.click(*f.grade);
    EXPECT_EQ(f.log, QStringList({"exit Codigo", "enter cxGrid1"}));
    EXPECT_EQ(f.ActiveControl(), f.grade);
    f.log.clear();
    clerk.click(*f.codigo);
    EXPECT_EQ(f.log, QStringList({"exit cxGrid1", "enter Codigo"}));

    // Its own flags, whatever its parent does.
    f.painel->SetVisible(false);
    EXPECT_TRUE(f.grade->Visible());
    f.painel->SetVisible(true);
    f.grade->SetEnabled(false);
    EXPECT_FALSE(f.grade->Enabled());
    // The edit has the focus after the last click, so a grid that accepted SetFocus would log
    // "exit Codigo" and "enter cxGrid1".
    f.log.clear();
    f.grade->SetFocus();
    EXPECT_TRUE(f.log.isEmpty()) << "a disabled grid took the focus";
}
