// Data-aware controls: typing puts the dataset into edit, the text reaches the field on exit or post,
// a lookup list follows the chosen key.

#include "clerk/clerk.h"
#include "platform/forms/binder.h"
#include "platform/forms/dbcontrols.h"
#include "platform/forms/guard.h"
#include "platform/forms/layout.h"

#include <gtest/gtest.h>

#include <QtCore/QPointer>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCalendarWidget>

using namespace karvo;

namespace {

// Rows in memory: the columns and values given.
class Tabela : public TDataSet {
public:
    Tabela(std::vector<Coluna> colunas, std::vector<QVariantList> linhas)
        : colunas_(std::move(colunas))
        , linhas_(std::move(linhas))
    {
    }

protected:
    void AbreCursor() override
    {
        DefineColunas(colunas_);
        for (const auto& l : linhas_) {
            QVariant* v = NovaLinha();
            for (qsizetype i = 0; i < l.size(); ++i)
                v[i] = l[i];
        }
    }

private:
    std::vector<Coluna> colunas_;
    std::vector<QVariantList> linhas_;
};

struct Pedido : TForm {
    Tabela pedido{{{"NUMERO", TFieldType::ftInteger, 0}, {"CLIENTE", TFieldType::ftString, 20},
                      {"EMPRESA", TFieldType::ftInteger, 0}, {"ENTREGA", TFieldType::ftDateTime, 0}},
        {{1, "ACME", 2, QVariant()}}};
    Tabela empresas{{{"CODIGO", TFieldType::ftInteger, 0}, {"NOME", TFieldType::ftString, 30}},
        {{1, "Matriz"}, {2, "Filial Norte"}, {3, "Filial Sul"}}};
    TDataSource ds{&pedido};
    TDataSource dsEmpresas{&empresas};
    TDBEdit* cliente = new TDBEdit(this, "DBEdit1", &ds, "CLIENTE");
    TDBEdit* numero = new TDBEdit(this, "DBEdit2", &ds, "NUMERO");
    TDBLookupComboBox* empresa = new TDBLookupComboBox(this, "ComboEmpresa");
    TDBDateEdit* entrega = new TDBDateEdit(this, "edtDataEntrega", &ds, "ENTREGA");
    TSpeedButton* grava = new TSpeedButton(this, "B_Grava", "&Grava");
    TSpeedButton* consulta = new TSpeedButton(this, "B_Consulta", "&Consulta");

    Pedido()
    {
        empresa->KeyField = "CODIGO";
        empresa->ListField = "NOME";
        empresa->SetDataSource(&ds);
        empresa->SetDataField("EMPRESA");
        empresa->SetListSource(&dsEmpresas);
        SetContent(Column{grava, consulta, cliente, numero, empresa, entrega});
        grava->OnClick = [this] { pedido.Post(); };
        empresas.Open();
        pedido.Open();
    }
};

} // namespace

TEST(ControlesDeDados, TypingEditsAndThePostTakesTheFocusedText)
{
    test::Clerk clerk;
    Pedido p;
    clerk.show(p);
    EXPECT_EQ(p.cliente->Text(), "ACME");

    clerk.type(*p.cliente, "X");
    EXPECT_EQ(p.pedido.State(), TDataSetState::dsEdit);
    EXPECT_EQ(p.pedido.FieldByName("CLIENTE").AsString(), "ACME"); // not yet: the edit still has it
    clerk.click(*p.grava);                                         // a tool button: the focus stays
    EXPECT_EQ(p.pedido.State(), TDataSetState::dsBrowse);
    EXPECT_EQ(p.pedido.FieldByName("CLIENTE").AsString(), "ACMEX");

    // A tool button that reads the record reads what is typed in the focused edit, by a click or by its letter,
    // and the focus stays in the edit.
    QStringList lidos;
    p.consulta->OnClick = [&] { lidos << p.pedido.FieldByName("CLIENTE").AsString(); };
    clerk.type(*p.cliente, "Q");
    clerk.click(*p.consulta);
    clerk.type(*p.cliente, "R");
    clerk.press(Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(lidos, QStringList({"ACMEXQ", "ACMEXQR"}));
    EXPECT_TRUE(p.cliente->hasFocus());
    p.pedido.Cancel();
    EXPECT_EQ(p.cliente->Text(), "ACMEX");

    // Leaving the edit writes the field; Esc before leaving puts the field's text back.
    clerk.type(*p.cliente, "Y");
    clerk.press(Qt::Key_Tab);
    EXPECT_EQ(p.pedido.FieldByName("CLIENTE").AsString(), "ACMEXY");
    clerk.type(*p.numero, "7");
    clerk.press(Qt::Key_Escape);
    EXPECT_EQ(p.numero->Text(), "1");

    // A dataset that refuses to edit swallows the key.
    p.pedido.Cancel();
    p.pedido.BeforeEdit = [](TDataSet&) { Abort(); };
    clerk.click(*p.cliente);
    clerk.type(*p.cliente, "Z");
    EXPECT_EQ(p.cliente->Text(), "ACMEX");
    EXPECT_EQ(p.pedido.State(), TDataSetState::dsBrowse);
}

TEST(ControlesDeDados, ALookupComboMovesItsListAndADateEditWritesWholeDates)
{
    test::Clerk clerk;
    Pedido p;
    QStringList movimentos;
    p.empresas.AfterScroll = [&](TDataSet& d) { movimentos << d.FieldByName("NOME").AsString(); };
    clerk.show(p);
    EXPECT_EQ(p.empresa->Text(), "Filial Norte");
    EXPECT_TRUE(movimentos.isEmpty()) << "reading the list moved its cursor in sight";

    clerk.click(*p.empresa);
    clerk.press(*p.empresa, Qt::Key_Down);
    EXPECT_EQ(p.pedido.FieldByName("EMPRESA").AsInteger(), 3);
    EXPECT_EQ(p.empresas.FieldByName("NOME").AsString(), "Filial Sul");
    EXPECT_EQ(movimentos, QStringList({"Filial Sul"}));

    p.empresa->SetKeyValue(1);
    EXPECT_EQ(p.empresas.FieldByName("NOME").AsString(), "Matriz");
    EXPECT_EQ(p.empresa->Text(), "Matriz");

    // The key that comes from the field, and a list opened again, leave the list on the row shown: what a
    // screen reads of the list's current row is the row the combo shows.
    p.pedido.Cancel();
    EXPECT_EQ(p.empresa->Text(), "Filial Norte");
    EXPECT_EQ(p.empresas.FieldByName("NOME").AsString(), "Filial Norte");
    p.empresas.Close();
    p.empresas.Open();
    EXPECT_EQ(p.empresas.FieldByName("NOME").AsString(), "Filial Norte");
    movimentos.clear();
    p.pedido.Edit();
    p.pedido.FieldByName("EMPRESA").SetAsInteger(1);
    EXPECT_EQ(p.empresas.FieldByName("NOME").AsString(), "Matriz");
    p.pedido.FieldByName("NUMERO").SetAsInteger(2); // another field: the list does not move
    EXPECT_EQ(movimentos, QStringList({"Matriz"}));

    clerk.click(*p.entrega);
    clerk.type(*p.entrega, "150320");
    EXPECT_TRUE(p.pedido.FieldByName("ENTREGA").IsNull()) << "a half-typed date was reported";
    clerk.type(*p.entrega, "24");
    ASSERT_EQ(p.pedido.State(), TDataSetState::dsEdit);
    const TDateTime d = p.pedido.FieldByName("ENTREGA").AsDateTime();
    EXPECT_EQ(d.ToQDate(), QDate(2024, 3, 15));
    EXPECT_EQ(d, DateOf(d));

    // Alt+Down drops the calendar on the shown date; Enter on another day writes that whole date. The
    // calendar's own window taking the focus is no exit from the field.
    int saidas = 0;
    p.entrega->OnExit = [&] { ++saidas; };
    clerk.press(*p.entrega, Qt::Key_Down, Qt::AltModifier);
    QPointer<QCalendarWidget> calendario = qobject_cast<QCalendarWidget*>(QApplication::activePopupWidget());
    ASSERT_TRUE(calendario) << "no calendar dropped down";
    EXPECT_EQ(calendario->selectedDate(), QDate(2024, 3, 15));
    calendario->setSelectedDate(QDate(2024, 3, 20));
    QTest::keyClick(calendario->focusWidget() ? calendario->focusWidget() : calendario, Qt::Key_Return);
    EXPECT_TRUE(!calendario || !calendario->isVisible()) << "the calendar stayed open";
    EXPECT_EQ(p.entrega->text(), "20/03/2024");
    EXPECT_EQ(p.pedido.FieldByName("ENTREGA").AsDateTime().ToQDate(), QDate(2024, 3, 20));
    EXPECT_EQ(saidas, 0);
}

TEST(ControlesDeDados, ALookupComboMovesItsListOnlyToARowItShows)
{
    test::Clerk clerk;
    Pedido p;
    QStringList movimentos;
    p.empresas.AfterScroll = [&](TDataSet& d) { movimentos << d.FieldByName("NOME").AsString(); };
    clerk.show(p);
    ASSERT_EQ(p.empresas.FieldByName("NOME").AsString(), "Filial Norte");
    TField& empresa = p.pedido.FieldByName("EMPRESA");
    auto lista = [&] { return p.empresas.FieldByName("NOME").AsString(); };

    // A key the list has no row for, null or unknown, shows nothing and leaves the list where it is.
    p.pedido.Edit();
    struct Caso {
        QVariant chave;
        const char* texto;
        const char* linha;
    };
    const Caso casos[] = {
        {QVariant(), "", "Filial Norte"},
        {9, "", "Filial Norte"},
        {3, "Filial Sul", "Filial Sul"},
        {3, "Filial Sul", "Filial Sul"}, // the same key again: no second move
        {9, "", "Filial Sul"},
        {1, "Matriz", "Matriz"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.chave.toString().toStdString());
        empresa.SetValue(c.chave);
        EXPECT_EQ(p.empresa->Text(), c.texto);
        EXPECT_EQ(lista(), c.linha);
    }
    EXPECT_EQ(movimentos, QStringList({"Filial Sul", "Matriz"}));

    // Opened again the list stands on the key's row, or on its first row when it has none for the key.
    empresa.SetAsInteger(3);
    p.empresas.Close();
    EXPECT_EQ(p.empresa->Text(), "");
    p.empresas.Open();
    EXPECT_EQ(lista(), "Filial Sul");
    EXPECT_EQ(p.empresa->Text(), "Filial Sul");
    empresa.SetAsInteger(9);
    p.empresas.Close();
    p.empresas.Open();
    EXPECT_EQ(lista(), "Matriz");
    EXPECT_EQ(p.empresa->Text(), "");

    // A key changed by code while the list is being edited shows its row, and the list keeps its edit:
    // nothing typed there is posted or lost behind the screen's back.
    empresa.SetAsInteger(2);
    ASSERT_EQ(lista(), "Filial Norte");
    p.empresas.Edit();
    p.empresas.FieldByName("NOME").SetAsString("Filial Norte Nova");
    empresa.SetAsInteger(1);
    EXPECT_EQ(p.empresa->Text(), "Matriz");
    EXPECT_EQ(p.empresas.State(), TDataSetState::dsEdit);
    EXPECT_EQ(lista(), "Filial Norte Nova");
    p.empresas.Cancel();
    EXPECT_EQ(lista(), "Filial Norte");
}

TEST(ControlesDeDados, TheCloseUpOfALookupListSeesTheChoiceJustMade)
{
    test::Clerk clerk;
    Pedido p;
    QStringList vistos;
    p.empresa->OnCloseUp
        = [&] { vistos << p.empresa->KeyValue().toString() + u' ' + p.empresas.FieldByName("NOME").AsString(); };
    clerk.show(p);
    ASSERT_EQ(p.empresa->Text(), "Filial Norte");

    // Chosen by the keyboard and by the mouse: the close-up reads the new key, its row and its field.
    clerk.click(*p.empresa);
    clerk.press(Qt::Key_Down);
    clerk.press(Qt::Key_Return);
    EXPECT_EQ(vistos, QStringList({"3 Filial Sul"}));
    EXPECT_EQ(p.pedido.FieldByName("EMPRESA").AsInteger(), 3);
    clerk.click(*p.empresa);
    auto* lista = qobject_cast<QAbstractItemView*>(QApplication::focusWidget());
    ASSERT_TRUE(lista) << "the list did not drop down";
    const QRect primeira = lista->visualRect(lista->model()->index(0, 0));
    QTest::qWait(QApplication::doubleClickInterval() + 50); // a list just dropped ignores a release
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, primeira.center());
    EXPECT_EQ(vistos, QStringList({"3 Filial Sul", "1 Matriz"}));

    // Esc closes the list without a choice: the close-up sees the key as it was, once.
    clerk.click(*p.empresa);
    clerk.press(Qt::Key_Down);
    clerk.press(Qt::Key_Escape);
    QTest::qWait(0);
    EXPECT_EQ(vistos, QStringList({"3 Filial Sul", "1 Matriz", "1 Matriz"}));
    EXPECT_EQ(p.pedido.FieldByName("EMPRESA").AsInteger(), 1);

    // The form hides and shows again with the list shut: no list closed, so no close-up runs.
    p.hide();
    QTest::qWait(0);
    clerk.show(p);
    QTest::qWait(0);
    EXPECT_EQ(vistos.size(), 3) << vistos.join(u'|').toStdString();
}

TEST(ControlesDeDados, AToolButtonOverTextTheFieldRefusesSaysWhyAndKeepsTheText)
{
    test::Clerk clerk;
    Pedido p;
    QStringList erros;
    auto anterior = forms::SetErrorHandler([&](const std::exception& e) { erros << QString::fromUtf8(e.what()); });
    QStringList lidos;
    p.consulta->OnClick = [&] { lidos << p.pedido.FieldByName("NUMERO").AsString(); };
    auto* sair = new TSpeedButton(&p, "B_Sair", "&Sair");
    sair->WritesTypedText = false;
    sair->OnClick = [&] { lidos << "sair " + p.pedido.FieldByName("NUMERO").AsString(); };
    clerk.show(p);

    // By a click and by its letter, pressed twice: each time the reason, the text as typed, the focus in the
    // edit, and the button does not act on the record as it was.
    clerk.type(*p.numero, "x");
    clerk.click(*p.consulta);
    clerk.press(Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(erros, QStringList(2, QStringLiteral("'1x' não é um valor inteiro válido")));
    EXPECT_TRUE(lidos.isEmpty());
    EXPECT_EQ(p.numero->Text(), "1x");
    EXPECT_TRUE(p.numero->hasFocus());
    EXPECT_EQ(p.pedido.State(), TDataSetState::dsEdit);
    EXPECT_EQ(p.pedido.FieldByName("NUMERO").AsInteger(), 1);

    // A button that only leaves acts at once and leaves the typed text where it is.
    sair->click();
    clerk.press(Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(lidos, QStringList({"sair 1", "sair 1"}));
    EXPECT_EQ(p.numero->Text(), "1x");

    // Mended, the same button goes through with the number typed.
    clerk.retype(*p.numero, "12");
    clerk.click(*p.consulta);
    EXPECT_EQ(lidos, QStringList({"sair 1", "sair 1", "12"}));
    EXPECT_EQ(erros.size(), 2);
    forms::SetErrorHandler(std::move(anterior));
}

TEST(ControlesDeDados, ACodeFieldSearchesOnF3AndChecksTheChosenCode)
{
    test::Clerk clerk;
    Pedido p;
    auto* botao = new TSpeedButton(&p, "B_Cliente", "...");
    QStringList log;
    QVariant resposta = "BETA";
    BindCodeField({.edit = p.cliente,
        .button = botao,
        .search =
            [&] {
                log << "search";
                return resposta;
            },
        .exit = [&] { log << "exit " + p.pedido.FieldByName("CLIENTE").AsString(); }});
    clerk.show(p);
    clerk.click(*p.cliente);
    clerk.press(*p.cliente, Qt::Key_F3);
    EXPECT_EQ(log, QStringList({"search", "exit BETA"}));
    EXPECT_EQ(p.cliente->Text(), "BETA");
    EXPECT_EQ(p.pedido.State(), TDataSetState::dsEdit);

    // Nothing chosen: no exit check; a disabled button leaves F3 alone.
    log.clear();
    resposta = QVariant();
    clerk.click(*botao);
    botao->SetEnabled(false);
    clerk.press(*p.cliente, Qt::Key_F3);
    EXPECT_EQ(log, QStringList({"search"}));
}
