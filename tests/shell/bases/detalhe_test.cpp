// The record editor base: saving in one transaction, the close question, deleting, the read-only lock.

#include "clerk/clerk.h"
#include "platform/forms/dbcontrols.h"
#include "platform/forms/guard.h"
#include "platform/forms/layout.h"
#include "platform/grid/grid.h"
#include "platform/values/errors.h"
#include "sessao.h"
#include "shell/detailgrid.h"

#include <gtest/gtest.h>

using namespace karvo;

namespace {

// The smallest editor that can be used with the base: one bound field, a button and a grid. These
// are the three kinds of control whose state the lock tests watch.
class Editor : public TF_DetailGrid5 {
public:
    explicit Editor(TDataSource* fonte)
        : cliente(new TDBEdit(this, "DBEdit1", fonte, "CLIENTE"))
        , busca(new TSpeedButton(this, "B_Cliente", "..."))
        , grade(new TDBGrid(this, "DBGrid1"))
    {
        SetClient(Column{Row{cliente, busca}, Grow{grade}});
        PopupMenu2->Add("Outro1", "Outro");
        // This control has the focus when the editor opens, which lets the tests type without
        // clicking first.
        FirstTabField = cliente;
    }
    TDBEdit* cliente;
    TSpeedButton* busca;
    TDBGrid* grade;
};

// The session and the tables are shared by the whole suite, while the dataset, its update
// statements, the editor and the clerk are new for each test. SetUp therefore has to clean the
// rows, not create the tables.
class Detalhe : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        sessao_ = new test::Sessao;
        // The trigger refuses an insert or update of an order while pedido_editor_trava holds a
        // row, which lets a test switch a database error on and off without touching the editor.
        // Deletes are not covered by it.
        sessao_->banco.executaAdmin(QStringLiteral(R"(
            CREATE TABLE karvo.pedido_editor (numero numeric(10) PRIMARY KEY, cliente varchar(40));
            CREATE TABLE karvo.pedido_editor_log (numero numeric(10), acao numeric(1));
            CREATE TABLE karvo.pedido_editor_trava (motivo varchar(40));
            CREATE FUNCTION karvo.pedido_editor_recusa() RETURNS trigger LANGUAGE plpgsql AS $$
            BEGIN
                IF EXISTS (SELECT 1 FROM karvo.pedido_editor_trava) THEN
                    RAISE EXCEPTION 'recusado pela trava do banco';
                END IF;
                RETURN NEW;
            END $$;
            CREATE TRIGGER pedido_editor_recusa BEFORE INSERT OR UPDATE ON karvo.pedido_editor
              FOR EACH ROW EXECUTE FUNCTION karvo.pedido_editor_recusa();
            GRANT ALL ON karvo.pedido_editor, karvo.pedido_editor_log, karvo.pedido_editor_trava TO karvo_user;
        )"));
    }
    static void TearDownTestSuite()
    {
        delete sessao_;
        sessao_ = nullptr;
    }
    void SetUp() override
    {
        // The lock table is emptied before the two orders are inserted, because the trigger would
        // refuse them while a lock row is there.
        sessao_->banco.executaAdmin(QStringLiteral(R"(
            DELETE FROM karvo.pedido_editor_trava;
            DELETE FROM karvo.pedido_editor; DELETE FROM karvo.pedido_editor_log; DELETE FROM karvo.permissao_usuario;
            INSERT INTO karvo.pedido_editor VALUES (1, 'Frigorífico Alfa'), (2, 'Açougue Beta');
        )"));
        // Edits are held in the dataset until applied, and escrita then turns each one into its
        // SQL statement. The OLD_ parameters carry the key as it was read, so the row is found
        // even if the key field has been changed.
        lista.SetCachedUpdates(true);
        lista.UpdateObject = &escrita;
        lista.SQL().SetText("SELECT NUMERO, CLIENTE FROM KARVO.PEDIDO_EDITOR ORDER BY NUMERO");
        escrita.ModifySQL.SetText("UPDATE KARVO.PEDIDO_EDITOR SET CLIENTE = :CLIENTE WHERE NUMERO = :OLD_NUMERO");
        escrita.InsertSQL.SetText("INSERT INTO KARVO.PEDIDO_EDITOR (NUMERO, CLIENTE) VALUES (:NUMERO, :CLIENTE)");
        escrita.DeleteSQL.SetText("DELETE FROM KARVO.PEDIDO_EDITOR WHERE NUMERO = :OLD_NUMERO");
        // 1 and 2 are taken by the seeded rows, so 3 is the first free number.
        lista.AfterInsert = [](TDataSet& d) { d.FieldByName("NUMERO").SetAsInteger(3); };
        lista.Open();
        // The log row is written first and the failure thrown after it. If the log is still empty
        // after a failed save, the hook's statement was rolled back together with the record. The
        // tests see acao 0 for a save and 1 for a delete.
        editor.OnCommit = [this](int acao) {
            TQuery log;
            log.SQL().SetText("INSERT INTO KARVO.PEDIDO_EDITOR_LOG VALUES (:N, :A)");
            log.ParamByName("N").SetAsInteger(lista.FieldByName("NUMERO").AsInteger());
            log.ParamByName("A").SetAsInteger(acao);
            log.ExecSQL();
            if (falhaNoCommit)
                throw Exception("ORA-20001: recusado pelo gancho");
        };
    }
    // Gives the first column of the first row as text. No row, a null and a failed query all come
    // back as an empty string, so a misspelt query shows up as a mismatch, not as an error.
    static QString valor(const QString& sql)
    {
        QSqlQuery q(sessao_->conexao);
        q.exec(sql);
        return q.next() ? q.value(0).toString() : QString();
    }
    static test::Sessao* sessao_;
    test::Clerk clerk;
    TQuery lista{"MainTable"};
    TUpdateSQL escrita;
    // The order of these members matters: fonte takes the address of lista, and editor hands the
    // address of fonte to its field, so each must exist before the next.
    TDataSource fonte{&lista};
    Editor editor{&fonte};
    bool falhaNoCommit = false;
};
test::Sessao* Detalhe::sessao_ = nullptr;

} // namespace

TEST_F(Detalhe, SavingRunsTheHookInOneTransactionAndAFailureLeavesNothing)
{
    // The script is registered before AlteraRegistro because the editor is shown and closed within
    // that call; the lines after the call see the finished result.
    clerk.expectForm("Editor", [&](TForm&) {
        EXPECT_EQ(editor.ActiveControl(), editor.cliente);
        clerk.retype(*editor.cliente, "Mercado Sul");
        falhaNoCommit = true;
        clerk.click(*editor.B_Grava);
        // After the failed commit the record is back in edit with the typed text, and the second
        // click can save it with nothing typed again.
        EXPECT_EQ(lista.State(), TDataSetState::dsEdit);
        EXPECT_EQ(editor.cliente->Text(), "Mercado Sul");
        EXPECT_EQ(valor("SELECT COUNT(*) FROM karvo.pedido_editor_log"), "0");
        falhaNoCommit = false;
        clerk.click(*editor.B_Grava);
    });
    QStringList erros;
    // Errors raised while the form runs go to this handler, not to the caller, so they are
    // collected here. The former handler is put back before the checks, since the lambda refers to
    // a local list.
    auto anterior = forms::SetErrorHandler([&](const std::exception& e) { erros << QString::fromUtf8(e.what()); });
    editor.AlteraRegistro(lista);
    forms::SetErrorHandler(std::move(anterior));
    EXPECT_EQ(erros.size(), 1);
    EXPECT_EQ(valor("SELECT cliente FROM karvo.pedido_editor WHERE numero = 1"), "Mercado Sul");
    EXPECT_EQ(valor("SELECT acao FROM karvo.pedido_editor_log"), "0");
    EXPECT_FALSE(lista.UpdatesPending());
}

// A new record whose save the database refuses is a new record again, with what was typed and its key
// (nothing starts another one); the close then asks about it, and Yes stores it.
TEST_F(Detalhe, ANewRecordWhoseSaveFailsIsANewRecordAgain)
{
    int novos = 0;
    // Each insert takes the next number, so a second one would show as 4. Finding 3 after the
    // refusal proves it is still the same record.
    lista.AfterInsert = [&](TDataSet& d) { d.FieldByName("NUMERO").SetAsInteger(3 + novos++); };
    clerk.expectForm("Editor", [&](TForm&) {
        clerk.type(*editor.cliente, "Casa de Carnes Gama");
        falhaNoCommit = true;
        clerk.click(*editor.B_Grava);
        EXPECT_EQ(lista.State(), TDataSetState::dsInsert);
        EXPECT_EQ(lista.FieldByName("NUMERO").AsInteger(), 3);
        EXPECT_EQ(editor.cliente->Text(), "Casa de Carnes Gama");
        EXPECT_EQ(valor("SELECT COUNT(*) FROM karvo.pedido_editor"), "2");
        falhaNoCommit = false;
        // The answer is announced before the key is pressed, because the question comes up while
        // the key press is being handled. The save chosen by Yes now succeeds, as the failure was
        // switched off just above.
        clerk.expectMessage("Dados alterados. Deseja gravar o registro?", mrYes);
        clerk.press(Qt::Key_Escape);
    });
    QStringList erros;
    auto anterior = forms::SetErrorHandler([&](const std::exception& e) { erros << QString::fromUtf8(e.what()); });
    editor.NovoRegistro(lista);
    forms::SetErrorHandler(std::move(anterior));
    EXPECT_EQ(erros.size(), 1);
    EXPECT_EQ(novos, 1);
    EXPECT_EQ(valor("SELECT cliente FROM karvo.pedido_editor WHERE numero = 3"), "Casa de Carnes Gama");
    EXPECT_EQ(valor("SELECT acao FROM karvo.pedido_editor_log"), "0");
}

// A check of the save that gives the record up (it cancels it and closes the editor) is obeyed: no other
// record is taken up, nothing is written, and the close chosen by the clerk goes on.
TEST_F(Detalhe, ASaveWhoseCheckGivesTheRecordUpClosesTheEditor)
{
    int novos = 0, edicoes = 0;
    lista.AfterInsert = [&](TDataSet& d) { d.FieldByName("NUMERO").SetAsInteger(3 + novos++); };
    lista.BeforeEdit = [&](TDataSet&) { ++edicoes; };
    // Cancel comes first, so the dataset has left insert when Close runs. Abort then stops the
    // post that is still in progress; without it the post would go on with a record that no longer
    // exists.
    lista.BeforePost = [&](TDataSet& d) {
        d.Cancel();
        editor.Close();
        Abort();
    };
    clerk.expectForm("Editor", [&](TForm&) {
        clerk.type(*editor.cliente, "Casa de Carnes Gama");
        clerk.expectMessage("Dados alterados. Deseja gravar o registro?", mrYes);
        clerk.press(Qt::Key_Escape);
    });
    editor.NovoRegistro(lista);
    EXPECT_EQ(novos, 1);
    // A count of zero shows that the editor did not put one of the existing rows into edit after
    // the new record was given up.
    EXPECT_EQ(edicoes, 0);
    EXPECT_EQ(lista.State(), TDataSetState::dsBrowse);
    EXPECT_EQ(lista.RecordCount(), 2);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM karvo.pedido_editor"), "2");
    EXPECT_EQ(valor("SELECT COUNT(*) FROM karvo.pedido_editor_log"), "0");
}

// A save the database refuses twice (a trigger on the write, or the descendant's statements after it),
// then the clerk's next step. After each refusal the record is as typed, in insert for a new record and in
// edit for a changed one, nothing is written and no transaction is left open; the after-insert work ran
// once. Saving, or leaving with Yes, stores it once; leaving with No (Esc, "&Sair" or the window's close)
// stores nothing and gives the changed record its old values back.
TEST_F(Detalhe, ARecordRefusedTwiceByTheDatabaseIsKeptUntilTheClerkSavesOrGivesItUp)
{
    // What the clerk does after the two refusals. SairSimAindaRecusado answers Yes while the
    // database still refuses, which makes a third refusal, and then Yes again once it accepts.
    enum class Saida { Grava, Novo, EscNao, SairSimAindaRecusado, FechaJanelaNao };
    struct Caso {
        const char* nome;
        bool novo;
        bool noGancho; // refused by the descendant's statements after the write, else by the write itself
        Saida saida;
    };
    const Caso casos[] = {
        {"new, trigger, Grava", true, false, Saida::Grava},
        {"new, hook, Grava", true, true, Saida::Grava},
        {"new, trigger, Novo", true, false, Saida::Novo},
        {"new, hook, Novo", true, true, Saida::Novo},
        {"new, trigger, Esc No", true, false, Saida::EscNao},
        {"new, hook, window No", true, true, Saida::FechaJanelaNao},
        {"new, trigger, Sair Yes", true, false, Saida::SairSimAindaRecusado},
        {"changed, trigger, Grava", false, false, Saida::Grava},
        {"changed, hook, Novo", false, true, Saida::Novo},
        {"changed, trigger, Esc No", false, false, Saida::EscNao},
        {"changed, hook, Esc No", false, true, Saida::EscNao},
        {"changed, trigger, window No", false, false, Saida::FechaJanelaNao},
        {"changed, hook, Sair Yes", false, true, Saida::SairSimAindaRecusado},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // One fixture serves all cases, so SetUp is called by hand to restore the rows. It also
        // assigns AfterInsert, so the counting version has to be set after it.
        SetUp();
        int novos = 0;
        lista.AfterInsert = [&](TDataSet& d) { d.FieldByName("NUMERO").SetAsInteger(3 + novos++); };
        // Switches the chosen refusal on or off. The lock row is written outside the editor's
        // save, so the rollback of a refused save does not remove it and the second attempt is
        // refused too.
        auto recusa = [&](bool sim) {
            if (c.noGancho)
                falhaNoCommit = sim;
            else
                sessao_->banco.executaAdmin(sim ? QStringLiteral("INSERT INTO karvo.pedido_editor_trava VALUES ('x')")
                                                : QStringLiteral("DELETE FROM karvo.pedido_editor_trava"));
        };
        // A new record gets 3 from the counter. A changed one is row 1, the first in the list's
        // order.
        const int numero = c.novo ? 3 : 1;
        const TDataSetState editando = c.novo ? TDataSetState::dsInsert : TDataSetState::dsEdit;
        auto nadaGravado = [&] {
            EXPECT_EQ(valor("SELECT COUNT(*) FROM karvo.pedido_editor"), "2");
            EXPECT_EQ(valor("SELECT cliente FROM karvo.pedido_editor WHERE numero = 1"), "Frigorífico Alfa");
            EXPECT_EQ(valor("SELECT COUNT(*) FROM karvo.pedido_editor_log"), "0");
        };
        // The state expected after each refusal. The record must still be in its own mode, since a
        // new record that fell back to edit would be saved with an UPDATE that finds no row.
        auto comoDigitado = [&] {
            EXPECT_TRUE(editor.isVisible());
            EXPECT_EQ(lista.State(), editando);
            EXPECT_EQ(lista.FieldByName("NUMERO").AsInteger(), numero);
            EXPECT_EQ(editor.cliente->Text(), "Casa de Carnes Gama");
            EXPECT_FALSE(lista.Database().InTransaction());
            EXPECT_EQ(novos, c.novo ? 1 : 0);
            nadaGravado();
        };
        clerk.expectForm("Editor", [&](TForm&) {
            clerk.retype(*editor.cliente, "Casa de Carnes Gama");
            recusa(true);
            // B_Novo saves the current record before it starts another, so it meets the same
            // refusal as B_Grava and must not move on to a new record.
            TSpeedButton& botao = c.saida == Saida::Novo ? *editor.B_Novo : *editor.B_Grava;
            // The second round starts from what the first refusal left behind, so it shows that
            // this state can be saved again and fails in the same way.
            for (int vez = 0; vez < 2; ++vez) {
                SCOPED_TRACE(vez);
                clerk.click(botao);
                comoDigitado();
            }
            switch (c.saida) {
            case Saida::Grava:
                recusa(false);
                clerk.click(*editor.B_Grava);
                break;
            // Once the save is accepted the editor goes straight to another record. The counter
            // decides its number: a new record already used 3, so the next is 4, while after a
            // changed one the first insert gets 3.
            case Saida::Novo:
                recusa(false);
                clerk.click(*editor.B_Novo);
                EXPECT_TRUE(editor.isVisible());
                EXPECT_EQ(lista.State(), TDataSetState::dsInsert);
                EXPECT_EQ(lista.FieldByName("NUMERO").AsInteger(), c.novo ? 4 : 3);
                EXPECT_TRUE(editor.cliente->Text().isEmpty());
                EXPECT_EQ(novos, c.novo ? 2 : 1);
                // The new record holds its number: the close asks, and No drops it.
                clerk.expectMessage("Dados alterados. Deseja gravar o registro?", mrNo);
                clerk.press(Qt::Key_Escape);
                break;
            case Saida::EscNao:
                // The refusal is lifted before the answer No. Nothing would stop a write now, so a
                // table without the record proves that none was tried.
                recusa(false);
                clerk.expectMessage("Dados alterados. Deseja gravar o registro?", mrNo);
                clerk.press(Qt::Key_Escape);
                break;
            case Saida::FechaJanelaNao:
                recusa(false);
                clerk.expectMessage("Dados alterados. Deseja gravar o registro?", mrNo);
                editor.close(); // the title bar's close
                break;
            case Saida::SairSimAindaRecusado:
                // This Yes is still refused, so the close must be called off and the editor stay
                // open with everything typed. The next attempt has to ask again, as the record is
                // still unsaved.
                clerk.expectMessage("Dados alterados. Deseja gravar o registro?", mrYes);
                clerk.click(*editor.B_Sair);
                comoDigitado();
                recusa(false);
                clerk.expectMessage("Dados alterados. Deseja gravar o registro?", mrYes);
                clerk.click(*editor.B_Sair);
                break;
            }
        });
        QStringList erros;
        auto anterior = forms::SetErrorHandler([&](const std::exception& e) { erros << QString::fromUtf8(e.what()); });
        if (c.novo)
            editor.NovoRegistro(lista);
        else
            editor.AlteraRegistro(lista);
        forms::SetErrorHandler(std::move(anterior));
        clerk.verify();
        // One error for each of the two clicks, plus one for the first Yes in the case that leaves
        // while still refused.
        EXPECT_EQ(erros.size(), c.saida == Saida::SairSimAindaRecusado ? 3 : 2);
        for (const QString& e : erros)
            EXPECT_TRUE(e.contains(c.noGancho ? "recusado pelo gancho" : "recusado pela trava do banco"))
                << e.toStdString();
        EXPECT_FALSE(lista.Database().InTransaction());
        EXPECT_EQ(lista.State(), TDataSetState::dsBrowse);
        EXPECT_FALSE(lista.UpdatesPending());
        // Novo counts as saved because the typed record was stored before the next one began; only
        // that next one is dropped.
        const bool gravou = c.saida == Saida::Grava || c.saida == Saida::Novo || c.saida == Saida::SairSimAindaRecusado;
        if (gravou) {
            EXPECT_EQ(valor(QStringLiteral("SELECT cliente FROM karvo.pedido_editor WHERE numero = %1").arg(numero)),
                "Casa de Carnes Gama");
            EXPECT_EQ(valor("SELECT COUNT(*) FROM karvo.pedido_editor"), c.novo ? "3" : "2");
            // "1:0" means one log row with acao 0. The refused attempts before it also reached or
            // preceded the log statement, so a second row would mean that one of them was not
            // undone.
            EXPECT_EQ(valor("SELECT COUNT(*) || ':' || MIN(acao) FROM karvo.pedido_editor_log"), "1:0");
            // The record started by Novo and dropped with No must not remain in the list: for a
            // new record that makes 2 + 1 = 3 rows, not 4.
            EXPECT_EQ(lista.RecordCount(), c.novo ? 3 : 2);
        } else {
            nadaGravado();
            EXPECT_EQ(lista.RecordCount(), 2);
            // Two refused inserts must leave no row in the dataset either, not just in the table.
            EXPECT_FALSE(lista.Locate("NUMERO", 3));
            if (!c.novo) {
                // The ASSERT makes sure the next line reads row 1 and not whichever row happens to
                // be current.
                ASSERT_TRUE(lista.Locate("NUMERO", 1));
                EXPECT_EQ(lista.FieldByName("CLIENTE").AsString(), "Frigorífico Alfa");
            }
        }
        // A new record inserts once and a changed one not at all; leaving through Novo adds one to
        // either.
        EXPECT_EQ(novos, c.novo ? (c.saida == Saida::Novo ? 2 : 1) : (c.saida == Saida::Novo ? 1 : 0));
        // Closing makes the next SetUp open the query again and read the restored rows.
        // falhaNoCommit is reset here because SetUp does not touch it.
        lista.Close();
        falhaNoCommit = false;
    }
}

TEST_F(Detalhe, ClosingAsksOnlyAboutChangesAndNoKeepsTheRowAsItWas)
{
    // Nothing is typed, so leaving must bring no question, although the record was opened for
    // editing.
    clerk.expectForm("Editor", [&](TForm&) { clerk.click(*editor.B_Sair); });
    editor.AlteraRegistro(lista);
    EXPECT_TRUE(clerk.messages().isEmpty());

    clerk.expectForm("Editor", [&](TForm&) {
        clerk.retype(*editor.cliente, "Outro Nome");
        // Cancel calls off the close and keeps the typed text, so the second Escape has to ask
        // again.
        clerk.expectMessage("Dados alterados. Deseja gravar o registro?", mrCancel);
        clerk.press(Qt::Key_Escape);
        EXPECT_TRUE(editor.isVisible());
        clerk.expectMessage("Dados alterados. Deseja gravar o registro?", mrNo);
        clerk.press(Qt::Key_Escape);
    });
    editor.AlteraRegistro(lista);
    // The old value must be back in the dataset as well as in the table, since the list would
    // otherwise show a name that was never stored.
    EXPECT_EQ(lista.FieldByName("CLIENTE").AsString(), "Frigorífico Alfa");
    EXPECT_EQ(valor("SELECT cliente FROM karvo.pedido_editor WHERE numero = 1"), "Frigorífico Alfa");
}

TEST_F(Detalhe, DeletingAsksUnlessTheAnswerIsGiven)
{
    // retorno works both ways. With false as second argument it is read as the answer, so mrNo
    // deletes nothing and no question appears; with true the question is asked and its answer is
    // stored in it.
    int retorno = mrNo;
    editor.ExcluiRegistro(lista, false, retorno);
    EXPECT_EQ(lista.RecordCount(), 2);
    clerk.expectMessage("Deseja excluir registro?", mrYes);
    editor.ExcluiRegistro(lista, true, retorno);
    EXPECT_EQ(retorno, mrYes);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM karvo.pedido_editor"), "1");
    EXPECT_EQ(valor("SELECT acao FROM karvo.pedido_editor_log"), "1");
    retorno = mrYes;
    editor.ExcluiRegistro(lista, false, retorno);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM karvo.pedido_editor"), "0");
}

TEST_F(Detalhe, WithoutTheUpdateRightTheEditorIsLockedAndANewRecordUnlocksExactlyWhatWasEnabled)
{
    // The first flag is the update right and the second the insert right. Once the row is removed,
    // further down, the editor is fully enabled, so a user without a row is not restricted. The
    // name is stored in capitals.
    sessao_->banco.executaAdmin(QStringLiteral("INSERT INTO karvo.permissao_usuario VALUES (upper('%1'), 0, 1, 1)")
                                    .arg(sessao_->login.usuario));
    editor.busca->SetEnabled(false); // disabled before the lock: it must stay so afterwards
    editor.grade->setReadOnly(false);
    // The editor is opened locked twice in a row. If the second opening remembered the locked
    // state as the original one, the later unlock would leave the buttons disabled and the grid
    // read-only.
    for (int vez = 0; vez < 2; ++vez) {
        clerk.expectForm("Editor", [&](TForm&) {
            EXPECT_FALSE(editor.B_Grava->Enabled());
            EXPECT_FALSE(editor.B_Novo->Enabled());
            EXPECT_FALSE(editor.Grava1->Enabled());
            EXPECT_TRUE(editor.B_Sair->Enabled());
            EXPECT_TRUE(editor.Sair1->Enabled());
            // Adding stays possible because the insert right is present, while changing depends on
            // the missing update right.
            EXPECT_TRUE(editor.Adiciona1->Enabled());
            EXPECT_FALSE(editor.Modifica1->Enabled());
            EXPECT_FALSE(editor.Exclui1->Enabled());
            EXPECT_TRUE(editor.grade->readOnly());
            // The field still accepts typing, but closing neither asks nor stores it, as the
            // checks after the loop confirm.
            clerk.retype(*editor.cliente, "Não grava");
            clerk.press(Qt::Key_Escape); // no question without the update right
        });
        editor.AlteraRegistro(lista);
    }
    EXPECT_TRUE(clerk.messages().isEmpty());
    EXPECT_EQ(valor("SELECT cliente FROM karvo.pedido_editor WHERE numero = 1"), "Frigorífico Alfa");

    sessao_->banco.executaAdmin("DELETE FROM karvo.permissao_usuario");
    clerk.expectForm("Editor", [&](TForm&) {
        EXPECT_TRUE(editor.B_Grava->Enabled());
        EXPECT_TRUE(editor.B_Novo->Enabled());
        EXPECT_TRUE(editor.Grava1->Enabled());
        // Unlocking gives back the state from before the lock and does not simply enable
        // everything, so the button switched off at the start stays off while the grid can be
        // edited again.
        EXPECT_FALSE(editor.busca->Enabled());
        EXPECT_FALSE(editor.grade->readOnly());
        EXPECT_EQ(lista.State(), TDataSetState::dsInsert);
        // Nothing was typed, but a new record already holds its number and so counts as changed.
        clerk.expectMessage("Dados alterados. Deseja gravar o registro?", mrNo);
        clerk.press(Qt::Key_Escape);
    });
    editor.NovoRegistro(lista);
    EXPECT_EQ(lista.State(), TDataSetState::dsBrowse);

    // Without the insert right the editor offers no new record.
    sessao_->banco.executaAdmin(QStringLiteral("INSERT INTO karvo.permissao_usuario VALUES (upper('%1'), 1, 0, 0)")
                                    .arg(sessao_->login.usuario));
    clerk.expectForm("Editor", [&](TForm&) {
        EXPECT_FALSE(editor.B_Novo->Enabled());
        EXPECT_FALSE(editor.Novo1->Enabled());
        // The update right is present, so saving the existing record stays possible; only the ways
        // to a new one are off.
        EXPECT_TRUE(editor.B_Grava->Enabled());
        clerk.click(*editor.B_Sair);
    });
    editor.AlteraRegistro(lista);
}

TEST_F(Detalhe, ConsultingDisablesSavingAndNewAndGivesEachItsOwnStateBack)
{
    editor.Novo1->SetEnabled(false); // off before: it stays off, the others come back on
    clerk.expectForm("Editor", [&](TForm&) {
        for (TSpeedButton* b : {editor.B_Grava, editor.B_Novo})
            EXPECT_FALSE(b->Enabled()) << b->objectName().toStdString();
        EXPECT_FALSE(editor.Grava1->Enabled());
        EXPECT_FALSE(editor.Novo1->Enabled());
        // Consulting leaves the dataset in browse, whereas AlteraRegistro puts the record into
        // edit.
        EXPECT_EQ(lista.State(), TDataSetState::dsBrowse);
        clerk.click(*editor.B_Sair);
    });
    editor.ConsultaRegistro(lista);
    // The states come back when the editor closes, so they can be checked only after the call has
    // returned.
    EXPECT_TRUE(editor.B_Grava->Enabled());
    EXPECT_TRUE(editor.B_Novo->Enabled());
    EXPECT_TRUE(editor.Grava1->Enabled());
    EXPECT_FALSE(editor.Novo1->Enabled());
}
