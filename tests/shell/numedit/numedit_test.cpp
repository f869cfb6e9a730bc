// The numeric edit: what its text reads as, the key rules, the range check and the painted text.

#include "clerk/clerk.h"
#include "platform/forms/layout.h"
#include "shell/numedit.h"

#include <gtest/gtest.h>

using namespace karvo;

namespace {

struct Ficha : TForm {
    TNumEdit* valor = new TNumEdit(this, "NumEdit1");
    TEdit* outro = new TEdit(this, "Edit1");
    Ficha() { SetContent(Column{valor, outro}); }
};

} // namespace

TEST(NumEdit, TheTextReadsAsItsDigitsAndTheFirstSeparator)
{
    Ficha f;
    struct Caso {
        const char* texto;
        double valor;
    };
    for (const Caso& c : {Caso{"", 0}, Caso{"-", 0}, Caso{"-12,5", -12.5}, Caso{"12-5", 125}, Caso{"1.234,56", 1234.56},
             Caso{"1,2,3", 1.23}, Caso{"R$ 7,5x", 7.5}, Caso{"NumEdit1", 0}}) {
        f.valor->setText(QString::fromUtf8(c.texto));
        EXPECT_DOUBLE_EQ(f.valor->Value(), c.valor) << c.texto;
    }
    f.valor->SetValue(1234.5);
    EXPECT_EQ(f.valor->Text(), "1234,50");
    f.valor->SetDecimals(0);
    EXPECT_EQ(f.valor->Text(), "1235");
}

TEST(NumEdit, KeysAreFilteredAndTheDecimalsKeptWithinTheirCount)
{
    test::Clerk clerk;
    Ficha f;
    clerk.show(f);
    // The second separator moves the caret behind the first; a digit there pushes the last one out.
    clerk.type(*f.valor, "1.234,5");
    EXPECT_EQ(f.valor->Text(), "1,52");

    f.valor->SetValue(10);
    f.valor->setCursorPosition(2);
    clerk.press(*f.valor, Qt::Key_Minus);
    EXPECT_EQ(f.valor->Text(), "-10,00");
    EXPECT_EQ(f.valor->SelStart(), 3); // the caret keeps its place among the digits
    clerk.press(*f.valor, Qt::Key_Minus);
    EXPECT_EQ(f.valor->Text(), "10,00");
    f.valor->SetValue(0);
    f.valor->setCursorPosition(1);
    clerk.press(*f.valor, Qt::Key_Minus);
    EXPECT_EQ(f.valor->Text(), "0,00");

    // Letters never get in; nothing before the minus sign; copying a full decimal part deletes nothing.
    f.valor->SetValue(-3.25);
    f.valor->setCursorPosition(0);
    clerk.type(*f.valor, "a9");
    EXPECT_EQ(f.valor->Text(), "-3,25");
    f.valor->end(false);
    clerk.press(*f.valor, Qt::Key_C, Qt::ControlModifier);
    clerk.press(*f.valor, Qt::Key_7);
    EXPECT_EQ(f.valor->Text(), "-3,25");

    f.valor->SetDecimals(0);
    f.valor->SetValue(8);
    f.valor->end(false);
    clerk.press(*f.valor, Qt::Key_Comma);
    EXPECT_EQ(f.valor->Text(), "8");
}

TEST(NumEdit, AValueOutOfRangeKeepsTheFocusAndTheUnfocusedTextIsFormatted)
{
    test::Clerk clerk;
    Ficha f;
    int foraDaFaixa = 0;
    int saidas = 0;
    f.valor->MinValue = 1;
    f.valor->MaxValue = 10;
    f.valor->OnOutOfRange = [&] { ++foraDaFaixa; };
    f.valor->OnExit = [&] { ++saidas; };
    clerk.show(f);
    clerk.click(*f.valor);
    clerk.press(Qt::Key_Tab);
    EXPECT_EQ(foraDaFaixa, 1);
    EXPECT_EQ(saidas, 0);
    EXPECT_EQ(f.ActiveControl(), f.valor);

    clerk.retype(*f.valor, "1234567,891");
    f.valor->MaxValue = 1e9;
    clerk.press(Qt::Key_Tab);
    EXPECT_EQ(saidas, 1);
    EXPECT_EQ(f.ActiveControl(), f.outro);
    EXPECT_EQ(f.valor->DisplayText(), "1.234.567,89");
    f.valor->SetShowSeparator(false);
    EXPECT_EQ(f.valor->DisplayText(), "1234567,89");
}
