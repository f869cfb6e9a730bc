// The list base and its criteria filter over the real server.

#include "clerk/clerk.h"
#include "platform/forms/layout.h"
#include "platform/grid/dataset_source.h"
#include "sessao.h"
#include "shell/entrygrid.h"
#include "shell/filtro.h"
#include "shell/marcadores_sql.h"

#include <gtest/gtest.h>

using namespace karvo;

namespace {

// Runs the order list window, its filter dialog and its print preview against four orders,
// numbered 10 to 40, in a database session that the whole suite shares. A test sets the user's
// rights with direitos, lets mostra load this query and show the window, and then works the
// buttons or reads the rows back with numeros. Dialogs open inside a click, so their handler is
// given to clerk.expectForm before that click. The marker lines below the wrapped SELECT show
// where the filter and sort lines belong.
const char* const kPedidos = R"(SELECT * FROM (SELECT P.NUMERO, P.CLIENTE, P.EMISSAO
  FROM KARVO.PEDIDO_LISTA P
 WHERE P.NUMERO >= :MINIMO) X
/* Clausula WHERE */
/* Clausula ORDER BY */
ORDER BY NUMERO)";

class Lista : public ::testing::Test {
protected:
    // Runs once, before the first test. The tests only read these orders, so they can share one
    // table.
    static void SetUpTestSuite()
    {
        sessao_ = new test::Sessao;
        sessao_->banco.executaAdmin(QStringLiteral(R"(
            CREATE TABLE karvo.pedido_lista (numero numeric(10) PRIMARY KEY, cliente varchar(40), emissao date);
            GRANT SELECT ON karvo.pedido_lista TO karvo_user;
            INSERT INTO karvo.pedido_lista VALUES (10, 'Frigorífico Alfa', date '2024-03-01'),
                (20, 'Açougue Beta', date '2024-03-05'), (30, 'Beta Carnes', date '2024-04-02'),
                (40, 'Mercado Sul', date '2024-04-10');
        )"));
    }
    static void TearDownTestSuite()
    {
        delete sessao_;
        sessao_ = nullptr;
    }
    // Replaces all permission rows with a single one for the session's user, so nothing is left
    // from an earlier case. The values are denials: insert = 1 turns B_Novo off and excluir = 1
    // turns B_Exclui off, while 0 allows them.
    void direitos(int insert, int update, int excluir)
    {
        sessao_->banco.executaAdmin(
            QStringLiteral("DELETE FROM karvo.permissao_usuario; INSERT INTO karvo.permissao_usuario VALUES "
                           "(upper('%1'), %2, %3, %4)")
                .arg(sessao_->login.usuario)
                .arg(insert)
                .arg(update)
                .arg(excluir));
    }
    // The old result is closed before the text changes, and MINIMO is bound after SetText because
    // the parameter comes from the text. Nothing here opens the query: showing the window does.
    void mostra(int minimo)
    {
        lista.MainTable.Close();
        lista.MainTable.SQL().SetText(QString::fromUtf8(kPedidos));
        lista.MainTable.ParamByName("MINIMO").SetAsInteger(minimo);
        clerk.show(lista);
    }
    // Returns the numbers in the order of the query, so a comparison checks the sort as well as
    // the rows. It leaves the cursor at the end of the data.
    QStringList numeros()
    {
        QStringList n;
        for (lista.MainTable.First(); !lista.MainTable.Eof(); lista.MainTable.Next())
            n << lista.MainTable.FieldByName("NUMERO").AsString();
        return n;
    }
    // Adds one criterion through the dialog's own controls and dataset.
    void criterio(TF_FiltroGlobal2& f, const QString& conector, const QString& campo, const QString& op,
        const QString& v1, const QString& v2 = {})
    {
        // The row has to be inserted before its fields can be set.
        clerk.click(*f.DBNavigator1->BotaoInserir());
        f.Q_Criterio.FieldByName("CONECTOR").SetAsString(conector);
        f.Q_Criterio.FieldByName("CAMPO").SetAsString(campo);
        f.Q_Criterio.FieldByName("OPERADOR").SetAsString(op);
        clerk.type(*f.DBCtrlGrid1->DBEdit1, v1);
        // Only an operator with two values, such as ENTRE, needs the second field.
        if (!v2.isEmpty()) {
            f.DBEdit2Click();
            clerk.type(*f.DBCtrlGrid1->DBEdit2, v2);
        }
        f.Q_Criterio.Post();
    }
    // The dialog opens with the criteria kept from the last accepted filter, so a test that wants
    // only its own must empty it first.
    void limpa(TF_FiltroGlobal2& f)
    {
        while (!f.Q_Criterio.IsEmpty())
            clerk.click(*f.DBNavigator1->BotaoExcluir());
    }
    static test::Sessao* sessao_;
    test::Clerk clerk;
    // Built anew for every test, while the session and its permission rows live on. That is why
    // each test sets the rights again.
    TF_EntryGrid5 lista;
};
test::Sessao* Lista::sessao_ = nullptr;

} // namespace

TEST_F(Lista, TheButtonsFollowTheRightsAndTheRows)
{
    struct Caso {
        int semInsert, semDelete, minimo;
        bool novo, altera, exclui;
    };
    // A minimum of 99 is above the highest order, 40, and gives an empty list. With full rights
    // and no rows, as in the last case, only B_Novo stays on, since the other buttons need a row.
    for (const Caso& c : {Caso{0, 1, 0, true, true, false}, Caso{1, 0, 0, false, true, true},
             Caso{1, 0, 99, false, false, false}, Caso{0, 0, 99, true, false, false}}) {
        direitos(c.semInsert, 0, c.semDelete);
        // Hidden first, so that mostra shows the window afresh with the new rights and rows.
        lista.Hide();
        mostra(c.minimo);
        EXPECT_EQ(lista.B_Novo->Enabled(), c.novo);
        EXPECT_EQ(lista.Novo1->Enabled(), c.novo);
        EXPECT_EQ(lista.B_Altera->Enabled(), c.altera);
        EXPECT_EQ(lista.B_Print->Enabled(), c.altera);
        EXPECT_EQ(lista.B_Exclui->Enabled(), c.exclui);
        EXPECT_EQ(lista.Exclui1->Enabled(), c.exclui);
    }
}

TEST_F(Lista, ATitleClickSortsBetweenTheMarkerLines)
{
    direitos(0, 0, 0);
    mostra(0);
    TQuery& q = lista.MainTable;
    // The statement put in here has no marker lines, so the title click must add both of them as
    // well as the sort.
    q.Close();
    q.SQL().SetText("SELECT NUMERO, CLIENTE FROM KARVO.PEDIDO_LISTA");
    q.Open();
    TDBGrid grade(&lista, "DBGrid1");
    DataSetSource fonte(q);
    grade.view()->addColumn("CLIENTE", "CLIENTE", "Cliente");
    grade.view()->setSource(&fonte);
    lista.CliqueTitulo(grade.view()->column("CLIENTE"));
    EXPECT_EQ(q.SQL().Lines(),
        QStringList({"SELECT NUMERO, CLIENTE FROM KARVO.PEDIDO_LISTA", kMarcadorWhere, kMarcadorOrderBy,
            "ORDER BY \"CLIENTE\""}));
    // By number the first row would be Frigorífico Alfa, so this shows that the sorted query was
    // really run again.
    EXPECT_EQ(q.FieldByName("CLIENTE").AsString(), "Açougue Beta");
    // fonte is declared after grade and is destroyed before it, so the grid must let go of it
    // first.
    grade.view()->setSource(static_cast<GridSource*>(nullptr));
}

// The steps build on each other in one window: a filter accepted, one cancelled, two refused, and
// one emptied.
TEST_F(Lista, TheFilterRewritesTheQueryAndKeepsItsCriteriaAndParameters)
{
    direitos(0, 0, 0);
    mostra(15);
    ASSERT_EQ(numeros(), QStringList({"20", "30", "40"}));

    // IGUAL, then OU with CONTENDO (a new row goes in before the current one); the list's own parameter
    // keeps its value.
    clerk.expectForm("TF_FiltroGlobal2", [&](TForm& f) {
        auto& filtro = static_cast<TF_FiltroGlobal2&>(f);
        criterio(filtro, "OU", "CLIENTE", "CONTENDO", "Beta");
        criterio(filtro, "E", "NUMERO", "IGUAL", "40");
        clerk.click(*filtro.B_OK);
    });
    clerk.click(*lista.B_Filtro);
    // Order 40 matches by number, and 20 and 30 contain Beta, so the rows equal the unfiltered
    // list. The checks on the SQL lines are what show that the filter was written.
    EXPECT_EQ(numeros(), QStringList({"20", "30", "40"}));
    const QStringList linhas = lista.MainTable.SQL().Lines();
    const qsizetype where = linhas.indexOf(kMarcadorWhere);
    // Stops the test when the marker is missing, as where would be -1 and the indexes below would
    // point at the wrong lines.
    ASSERT_GT(where, 0);
    EXPECT_EQ(linhas[where + 1], "WHERE ");
    // The first criterion loses its connector, here E, and gets blanks instead. The OU of the
    // second becomes OR.
    EXPECT_TRUE(linhas[where + 2].startsWith("  \"NUMERO\" = :")) << linhas[where + 2].toStdString();
    EXPECT_TRUE(linhas[where + 3].startsWith("OR  \"CLIENTE\" LIKE :")) << linhas[where + 3].toStdString();
    EXPECT_EQ(linhas.last(), "ORDER BY NUMERO");
    EXPECT_EQ(lista.Q_Criterio_Filtro2.RecordCount(), 2);

    // Cancelled: the kept criteria stay. A bad date and a text for a number change nothing.
    clerk.expectForm("TF_FiltroGlobal2", [&](TForm& f) {
        auto& filtro = static_cast<TF_FiltroGlobal2&>(f);
        EXPECT_EQ(filtro.Q_Criterio.RecordCount(), 2);
        // Insert and Ctrl+Delete in a criteria field add and drop a row, as the navigator does.
        clerk.press(*filtro.DBCtrlGrid1->DBEdit1, Qt::Key_Insert);
        EXPECT_EQ(filtro.Q_Criterio.RecordCount(), 3);
        EXPECT_EQ(filtro.Q_Criterio.FieldByName("OPERADOR").AsString().trimmed(), "IGUAL");
        clerk.press(*filtro.DBCtrlGrid1->DBEdit1, Qt::Key_Delete, Qt::ControlModifier);
        EXPECT_EQ(filtro.Q_Criterio.RecordCount(), 2);
        clerk.press(*filtro.DBCtrlGrid1->DBEdit1, Qt::Key_Escape);
        clerk.click(*filtro.B_Cancela);
    });
    clerk.click(*lista.B_Filtro);
    EXPECT_EQ(lista.Q_Criterio_Filtro2.RecordCount(), 2);
    // February has no 31st, so the end of the ENTRE range is refused as a date, while "dez" is
    // refused as a number with the general message.
    for (const auto& [campo, op, v1, v2, mensagem] :
        {std::tuple{"EMISSAO", "ENTRE", "01/03/2024", "31/02/2024", "Data Inválida!"},
            std::tuple{"NUMERO", "MAIOR", "dez", "", "Erro no Critério de Seleção!"}}) {
        clerk.expectForm("TF_FiltroGlobal2", [&](TForm& f) {
            auto& filtro = static_cast<TF_FiltroGlobal2&>(f);
            limpa(filtro);
            criterio(filtro, "E", campo, op, v1, v2);
            clerk.expectMessage(mensagem);
            clerk.click(*filtro.B_OK);
        });
        clerk.click(*lista.B_Filtro);
        EXPECT_EQ(numeros(), QStringList({"20", "30", "40"})) << campo;
    }

    // No criteria at all: the filter lines go, the sort stays.
    clerk.expectForm("TF_FiltroGlobal2", [&](TForm& f) {
        auto& filtro = static_cast<TF_FiltroGlobal2&>(f);
        limpa(filtro);
        clerk.click(*filtro.B_OK);
    });
    clerk.click(*lista.B_Filtro);
    EXPECT_EQ(lista.MainTable.SQL().Lines().indexOf(kMarcadorWhere), -1);
    EXPECT_EQ(lista.MainTable.SQL().Lines().last(), "ORDER BY NUMERO");
    // With the filter gone, MINIMO = 15 alone keeps order 10 out.
    EXPECT_EQ(numeros(), QStringList({"20", "30", "40"}));
    EXPECT_EQ(lista.MainTable.ParamByName("MINIMO").AsInteger(), 15);
}

TEST_F(Lista, PrintListsTheScreensGridInAPreview)
{
    direitos(0, 0, 0);
    mostra(0);
    lista.SetCaption("Pedidos");
    TDBGrid grade(&lista, "DBGrid1");
    DataSetSource fonte(lista.MainTable);
    grade.view()->addColumn("NUMERO", "NUMERO", "Número");
    grade.view()->addColumn("CLIENTE", "CLIENTE", "Cliente");
    grade.view()->setSource(&fonte);
    // B_Print lists the grid that this pointer names, so it is set before the click.
    lista.Grid = &grade;
    clerk.expectForm("TF_Preview", [&](TForm& f) { clerk.click(clerk.find<TSpeedButton>(f, "B_Sair")); });
    clerk.click(*lista.B_Print);
    // The prefix brings its own trailing blank: "Listagem " and "Pedidos" make the title.
    EXPECT_EQ(TF_EntryGrid5::IDS_0() + lista.Caption(), "Listagem Pedidos");
    grade.view()->setSource(static_cast<GridSource*>(nullptr));
}
