// The search dialog over the real server: single pick, word search, sort, bound values.

#include "clerk/clerk.h"
#include "sessao.h"
#include "shell/pesquisa.h"

#include <QtWidgets/QApplication>
#include <gtest/gtest.h>

using namespace karvo;

namespace {

// Drives three generations of the search dialog against five customers in a session that the suite
// shares. A test hands clerk.expectForm a handler that plays the user, then calls Open, which
// shows the dialog and returns one column of the chosen row once it closes. The column to return
// is counted from 1. The newest dialog takes statement, columns and mode as arguments of Open,
// while the oldest has them set on its members beforehand.
class Pesquisa : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        sessao_ = new test::Sessao;
        // The rows are picked for the searches: one name with Alfa, two with Beta, one with a
        // quote, one with a percent sign, and two customers in Cuiabá.
        sessao_->banco.executaAdmin(QStringLiteral(R"(
            CREATE TABLE karvo.cliente_pesquisa (codigo numeric(10) PRIMARY KEY, nome varchar(40), cidade varchar(30));
            GRANT SELECT ON karvo.cliente_pesquisa TO karvo_user;
            INSERT INTO karvo.cliente_pesquisa VALUES (1, 'Frigorífico Alfa', 'Cuiabá'), (2, 'Açougue Beta', 'Goiânia'),
                (3, 'Mercado O''Brien', 'Cuiabá'), (4, 'Casa 50% Carnes', 'Campo Grande'), (5, 'Beta Alimentos', 'Goiânia');
        )"));
    }
    static void TearDownTestSuite()
    {
        delete sessao_;
        sessao_ = nullptr;
    }
    static test::Sessao* sessao_;
    test::Clerk clerk;
    TF_PesquisaGlobal5 dialogo;
};
test::Sessao* Pesquisa::sessao_ = nullptr;

// The quoted aliases keep case and accents, so columns are looked up as "Código" and "Nome". ROWID
// is selected so that a test can check that it stays hidden.
const QString kClientes
    = QStringLiteral("SELECT codigo \"Código\", nome \"Nome\", cidade \"Cidade\", ROWID FROM karvo.cliente_pesquisa");

} // namespace

TEST_F(Pesquisa, APlainPickListReturnsTheChosenRowsColumnOrNullOnCancel)
{
    clerk.expectForm("TF_PesquisaGlobal5", [&](TForm&) {
        EXPECT_FALSE(dialogo.Panel1->isVisible());
        // Sorted by Código, the cursor starts on customer 1. Down moves to customer 2, and column
        // 2 of that row is the name.
        clerk.press(*dialogo.DBGrid1, Qt::Key_Down);
        clerk.press(*dialogo.DBGrid1, Qt::Key_Return);
    });
    EXPECT_EQ(dialogo.Open(kClientes, 2, 1, 1, pgSingle, "Código").toString(), "Açougue Beta");

    clerk.expectForm("TF_PesquisaGlobal5", [&](TForm&) { clerk.press(Qt::Key_Escape); });
    // A null value tells the caller that nothing was chosen, and the query is left closed.
    EXPECT_TRUE(dialogo.Open(kClientes, 1, 1, 1, pgSingle).isNull());
    EXPECT_FALSE(dialogo.Query.Active());

    // Another lookup with other columns: the same grid, with the new statement's columns only.
    TDBGrid* grade = dialogo.DBGrid1;
    clerk.expectForm("TF_PesquisaGlobal5", [&](TForm&) {
        // Checked before columns()[0] is read. One column also means that nothing remains from the
        // four-column statement before it.
        ASSERT_EQ(dialogo.DBGrid1->view()->columns().size(), 1u);
        EXPECT_EQ(dialogo.DBGrid1->view()->columns()[0]->field.toUpper(), "CIDADE");
        clerk.press(*dialogo.DBGrid1, Qt::Key_Return);
    });
    EXPECT_EQ(
        dialogo.Open("SELECT DISTINCT cidade FROM karvo.cliente_pesquisa", 1, 1, 1, pgSingle, "CIDADE").toString(),
        "Campo Grande");
    // The grid object must survive a change of columns, both as the member and when found by name.
    EXPECT_EQ(dialogo.DBGrid1, grade);
    EXPECT_EQ(dialogo.Find<TDBGrid>("DBGrid1"), grade);
}

TEST_F(Pesquisa, AWordThatFindsOneRowReturnsItAtOnceAndRowidIsNeverOffered)
{
    clerk.expectForm("TF_PesquisaGlobal5", [&](TForm&) {
        EXPECT_FALSE(dialogo.ComboBox1->Items().contains("ROWID"));
        EXPECT_FALSE(dialogo.DBGrid1->view()->column("ROWID")->visible());
        EXPECT_EQ(dialogo.ComboBox1->Text(), "Nome");
        EXPECT_EQ(dialogo.ComboBox2->Text(), "Contendo");
        // The button stays off until a word is typed.
        EXPECT_FALSE(dialogo.B_Localiza->Enabled());
        clerk.type(*dialogo.Word_Search, "alfa"); // upper-case mode: the stored case does not matter
        clerk.press(Qt::Key_Return);
    });
    // The handler never picks a row: Return runs the search, and its single hit, customer 1,
    // closes the dialog.
    EXPECT_EQ(dialogo.Open(kClientes, 1, 2, 3, pgWordSearch, "Nome").toInt(), 1);
}

TEST_F(Pesquisa, SeveralRowsStayAndATitleClickKeepsTheSearch)
{
    clerk.expectForm("TF_PesquisaGlobal5", [&](TForm&) {
        clerk.type(*dialogo.Word_Search, "beta");
        clerk.press(Qt::Key_Return);
        ASSERT_EQ(dialogo.Query.RecordCount(), 2);
        // The search finds customers 2 and 5. The sort runs the statement again, so a count still
        // at 2 shows that the word was kept.
        dialogo.DBGrid1TitleClick(dialogo.DBGrid1->view()->column("Código"));
        EXPECT_EQ(dialogo.Query.RecordCount(), 2);
        EXPECT_EQ(dialogo.Query.FieldByName("Nome").AsString(), "Açougue Beta");
        EXPECT_EQ(dialogo.Query.SQL().Lines().last(), "ORDER BY \"Código\"");
        clerk.press(*dialogo.DBGrid1, Qt::Key_Down);
        clerk.click(*dialogo.B_OK);
    });
    EXPECT_EQ(dialogo.Open(kClientes, 2, 2, 3, pgWordSearch, "Nome").toString(), "Beta Alimentos");
}

TEST_F(Pesquisa, QuotesAndPercentSignsAreOnlyValuesAndCallersBindTheirOwn)
{
    struct Caso {
        const char* palavra;
        int operador; // position in the operator list
        int linhas;
    };
    // The last word would match all five rows if it were pasted into the statement. As a bound
    // value it matches no name.
    for (const Caso& c : {Caso{"o'brien", 3, 1}, Caso{"50%", 3, 1}, Caso{"' OR 1=1 --", 3, 0}}) {
        clerk.expectForm("TF_PesquisaGlobal5", [&](TForm&) {
            dialogo.RadioMaiuscula->SetChecked(true);
            // Caso counts operators from 1 and the combo box from 0, so 3 becomes index 2.
            dialogo.ComboBox2->SetItemIndex(c.operador - 1);
            dialogo.Word_Search->SetText(c.palavra);
            dialogo.B_Localiza->Click();
            EXPECT_EQ(dialogo.Query.RecordCount(), c.linhas) << c.palavra;
            clerk.press(Qt::Key_Escape);
        });
        dialogo.Open(kClientes, 1, 2, 3, pgWordSearch);
    }

    clerk.expectForm("TF_PesquisaGlobal5", [&](TForm&) {
        EXPECT_EQ(dialogo.Query.RecordCount(), 2);
        clerk.press(Qt::Key_Escape);
    });
    // The caller's own :CIDADE is filled from the list in the last argument, which leaves
    // customers 1 and 3.
    dialogo.Open(kClientes + " WHERE cidade = :CIDADE", 1, 2, 3, pgSingle, {}, {{"CIDADE", "Cuiabá"}});
}

TEST_F(Pesquisa, TheOlderDialogsKeepTheirOwnRules)
{
    // The second generation: its search button is always on and one row found does not close it.
    TF_PesquisaGlobal2 segundo;
    clerk.expectForm("TF_PesquisaGlobal2", [&](TForm&) {
        EXPECT_TRUE(segundo.B_Localiza->Enabled());
        // The member and the component name differ here, so a lookup by name has to use
        // B_Pesquisa.
        EXPECT_EQ(segundo.B_Localiza->Name(), "B_Pesquisa");
        EXPECT_EQ(segundo.ComboBox2->Text(), "Contendo");
        clerk.type(*segundo.Word_Search, "alfa");
        clerk.press(Qt::Key_Return);
        EXPECT_EQ(segundo.Query.RecordCount(), 1);
        EXPECT_TRUE(segundo.isVisible());
        clerk.click(*segundo.B_OK);
    });
    EXPECT_EQ(segundo.Open(kClientes, 2, 2, 1, pgWordSearch).toString(), "Frigorífico Alfa");

    // The first generation: the caller's whole statement with :WordSearch; a title click toggles the sort.
    TF_PesquisaGlobal primeiro;
    // Text, ResultField and WordSearch must be in place before Open, which takes no arguments
    // here.
    primeiro.Query.SQL().SetText(
        "SELECT codigo \"CODIGO\", nome \"NOME\" FROM karvo.cliente_pesquisa WHERE UPPER(nome) LIKE :WordSearch");
    primeiro.ResultField = 1;
    primeiro.WordSearch = true;
    clerk.expectForm("TF_PesquisaGlobal", [&](TForm&) {
        // Before any word is typed, the list shows all five customers.
        EXPECT_EQ(primeiro.Query.RecordCount(), 5);
        clerk.type(*primeiro.Word_Search, "beta");
        clerk.click(*primeiro.B_Localiza);
        EXPECT_EQ(primeiro.Query.RecordCount(), 2);
        TGridColumn* nome = primeiro.DBGrid1->view()->column("NOME");
        primeiro.CliqueTitulo(nome);
        // The statement carries its direction in a comment after the sort. The first click writes
        // ASC, and the second turns it into DESC.
        EXPECT_TRUE(primeiro.Query.SQL().Text().contains("order by \"NOME\" ASC /* ORDER ASC */"));
        EXPECT_EQ(primeiro.Query.FieldByName("NOME").AsString(), "Açougue Beta");
        // The column is looked up again instead of using nome, so the test does not depend on
        // column objects outliving a sort.
        primeiro.CliqueTitulo(primeiro.DBGrid1->view()->column("NOME"));
        EXPECT_TRUE(primeiro.Query.SQL().Text().contains("order by \"NOME\" DESC /* ORDER DESC */"));
        EXPECT_EQ(primeiro.Query.FieldByName("NOME").AsString(), "Beta Alimentos");
        EXPECT_EQ(primeiro.Query.RecordCount(), 2);
        clerk.click(*primeiro.B_OK);
    });
    // In descending order Beta Alimentos comes first, so B_OK takes customer 5. GetResults can
    // still read the other columns of that row after the dialog has closed.
    EXPECT_EQ(primeiro.Open().toInt(), 5);
    EXPECT_EQ(primeiro.GetResults(2).toString(), "Beta Alimentos");
}
