// The dialog bases' keys: Enter moves to the next field (a data grid moves its column, a memo keeps
// it), Esc closes.

#include "clerk/clerk.h"
#include "platform/forms/layout.h"
#include "platform/grid/grid.h"
#include "shell/bases.h"

#include <gtest/gtest.h>

using namespace karvo;

namespace {

// A dialog with one field of each kind that treats Enter differently, stacked in the order Enter
// should follow.
struct Dialogo : TF_Single_Form5 {
    TEdit* codigo = new TEdit(this, "Codigo");
    TMemo* obs = new TMemo(this, "Memo1");
    TDBGrid* grade = new TDBGrid(this, "DBGrid1");
    TEdit* fim = new TEdit(this, "Fim");
    TabelaGrid linhas{{{"A"}, {"B"}, {"C"}}};
    Dialogo()
    {
        for (const char* c : {"A", "B", "C"})
            grade->view()->addColumn(c, c, c);
        linhas.append({"1", "2", "3"});
        grade->view()->setSource(&linhas);
        SetClient(Column{codigo, obs, grade, fim});
    }
    // The grid is a child that the base class destroys after linhas is gone, so its source is
    // detached first. The cast picks the overload that takes a plain pointer.
    ~Dialogo() override { grade->view()->setSource(static_cast<GridSource*>(nullptr)); }
};

} // namespace

TEST(Dialogos, EnterMovesOnAGridWrapsItsColumnAMemoKeepsItAndEscCloses)
{
    test::Clerk clerk;
    Dialogo d;
    // Registered before ShowModal, because that call blocks until the Esc at the end of these
    // steps.
    clerk.expectForm("Dialogo", [&](TForm&) {
        EXPECT_EQ(d.ActiveControl(), d.codigo);
        clerk.press(Qt::Key_Return);
        EXPECT_EQ(d.ActiveControl(), d.obs);
        clerk.type(*d.obs, "linha");
        clerk.press(Qt::Key_Return);
        EXPECT_EQ(d.obs->Text(), "linha\r\n");
        d.grade->setFocus();
        d.grade->setSelectedColumn(d.grade->view()->column("C"));
        clerk.press(Qt::Key_Return);
        // From the last column Enter goes back to the first; the focus does not pass on to fim.
        EXPECT_EQ(d.grade->selectedColumn(), d.grade->view()->column("A"));
        clerk.press(Qt::Key_Escape);
    });
    EXPECT_EQ(d.ShowModal(), mrCancel);
}

TEST(Dialogos, TheFilterBaseMovesOnWithEnterAndItsButtonsOnlyClose)
{
    test::Clerk clerk;
    TFilter f;
    auto* um = new TEdit(&f, "Um");
    auto* dois = new TEdit(&f, "Dois");
    f.SetClient(Column{um, dois});
    clerk.expectForm("TFilter", [&](TForm&) {
        clerk.press(Qt::Key_Return);
        EXPECT_EQ(f.ActiveControl(), dois);
        clerk.click(*f.B_OK);
    });
    // The OK button closes without setting a result of its own, so the caller still gets mrCancel.
    EXPECT_EQ(f.ShowModal(), mrCancel);
}
