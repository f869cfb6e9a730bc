// Anonymous PL/SQL blocks as the ERP's screens send them.
#include "tests/host/oracle_driver/esquema_de_teste.h"
#include "tests/support/banco_de_teste.h"

#include <gtest/gtest.h>

#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>

namespace karvo::test {
namespace {

// GoogleTest builds a new fixture for each test, so a test may commit, delete or rename rows
// without cleaning up for the next. The expected values rest on three products: 10 Picanha at
// 89.9, 20 Alcatra at 49.5, and 30 with no description at 0.25.
class Blocos : public ::testing::Test {
protected:
    void SetUp() override
    {
        banco_.executaAdmin(EsquemaDeTeste());
        db_ = banco_.admin();
    }
    // Reads the first column of the first row through the test's own session, so it also sees work
    // that session has not committed. A failure throws instead of returning an empty QVariant,
    // which toInt() would turn into a believable 0.
    QVariant valor(const QString& sql)
    {
        QSqlQuery q(db_);
        // Has to be set before exec(). Numbers then arrive as text, not as a rounded double, which
        // is why callers can compare exact strings such as "0".
        q.setNumericalPrecisionPolicy(QSql::HighPrecision);
        if (!q.exec(sql) || !q.next())
            throw std::runtime_error(q.lastError().text().toStdString());
        return q.value(0);
    }
    // Declared before db_ because members are destroyed in reverse order: the connection handle
    // goes first, the database it points to afterwards.
    BancoDeTeste banco_;
    QSqlDatabase db_;
};

TEST_F(Blocos, CursoresLacosCondicoesESaida)
{
    QSqlQuery q(db_);
    // The first loop adds 89.9 and 49.5 and sends 0.25 into the ELSIF, whose NULL does nothing, so
    // the total is 139.4. The second loop counts the codes from 20 up, which are 20 and 30, so it
    // ends at 2.
    ASSERT_TRUE(q.prepare(QStringLiteral(R"(
        DECLARE
          v_total NUMBER := 0;
          v_linhas PLS_INTEGER := 0;
          CURSOR c_prod IS SELECT PRECO FROM KARVO_TST.PRODUTO WHERE PRECO IS NOT NULL;
        BEGIN
          FOR r IN c_prod LOOP
            IF r.PRECO > 1 THEN
              v_total := v_total + r.PRECO;
            ELSIF r.PRECO < 1 THEN
              NULL;
            END IF;
          END LOOP;
          FOR linha IN (SELECT CODIGO FROM KARVO_TST.PRODUTO WHERE CODIGO >= :MINIMO) LOOP
            v_linhas := v_linhas + 1;
          END LOOP;
          :TOTAL := v_total;
          :LINHAS := v_linhas || ' linhas';
        END;)")));
    q.bindValue(QStringLiteral(":MINIMO"), 20);
    // An output has no value to send, but the null QVariant still carries a type, here double, and
    // the null QString below does the same for text.
    q.bindValue(QStringLiteral(":TOTAL"), QVariant(QMetaType::fromType<double>()), QSql::Out);
    q.bindValue(QStringLiteral(":LINHAS"), QString(), QSql::Out);
    ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
    EXPECT_DOUBLE_EQ(q.boundValue(QStringLiteral(":TOTAL")).toDouble(), 139.4);
    EXPECT_EQ(q.boundValue(QStringLiteral(":LINHAS")).toString(), QStringLiteral("2 linhas"));
    // An input bind keeps its value after the block has written the two outputs around it.
    EXPECT_EQ(q.boundValue(QStringLiteral(":MINIMO")).toInt(), 20);
}

TEST_F(Blocos, CursorComParametrosAbertoALaMao)
{
    QSqlQuery q(db_);
    // EXIT WHEN has to follow the FETCH directly: a FETCH that finds no row leaves the variables
    // as they were, so appending first would list Alcatra twice. v_lista starts as NULL, and the
    // concatenation works only because Oracle treats NULL as an empty string; PostgreSQL's own ||
    // would make the whole list NULL.
    ASSERT_TRUE(q.prepare(QStringLiteral(R"(
        DECLARE
          CURSOR c_acima(p_minimo NUMBER) IS
            SELECT DESCRICAO, PRECO FROM KARVO_TST.PRODUTO WHERE PRECO > p_minimo ORDER BY CODIGO;
          v_desc VARCHAR2(40);
          v_preco NUMBER(12, 4);
          v_lista VARCHAR2(200);
          v_data DATE := TO_DATE('01/03/2024', 'DD/MM/YYYY');
        BEGIN
          OPEN c_acima(:MINIMO);
          LOOP
            FETCH c_acima INTO v_desc, v_preco;
            EXIT WHEN c_acima%NOTFOUND;
            v_lista := v_lista || v_desc || '=' || v_preco || ';';
          END LOOP;
          CLOSE c_acima;
          :LISTA := v_lista || TO_CHAR(v_data + 1, 'DD/MM') || ' ' || 7/2;
        END;)")));
    q.bindValue(QStringLiteral(":MINIMO"), 1);
    q.bindValue(QStringLiteral(":LISTA"), QString(), QSql::Out);
    ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
    // Product 30 is left out, as 0.25 is not above 1. Prices show a decimal comma and no padding
    // to the four decimals of v_preco, 01/03 plus 1 is the next day, and 7/2 is 3,5 where
    // PostgreSQL's integer division would give 3.
    EXPECT_EQ(q.boundValue(QStringLiteral(":LISTA")).toString(), QStringLiteral("Picanha=89,9;Alcatra=49,5;02/03 3,5"));
}

TEST_F(Blocos, ErrosDeAplicacaoEManipuladores)
{
    // :COD stands in two places, inside the UPDATE and inside the message, and one bindValue by
    // name serves both. SQL%NOTFOUND and SQL%ROWCOUNT refer to the UPDATE just run, so no other
    // SQL statement may come between.
    const QString sql = QStringLiteral(R"(
        BEGIN
          UPDATE KARVO_TST.PRODUTO SET PRECO = PRECO + 1 WHERE CODIGO = :COD;
          IF SQL%NOTFOUND THEN
            RAISE_APPLICATION_ERROR(-20001, 'Produto ' || :COD || ' não existe');
          END IF;
          :LINHAS := SQL%ROWCOUNT;
        END;)");
    QSqlQuery q(db_);
    ASSERT_TRUE(q.prepare(sql));
    q.bindValue(QStringLiteral(":COD"), 999);
    q.bindValue(QStringLiteral(":LINHAS"), 0, QSql::Out);
    EXPECT_FALSE(q.exec());
    // Compared whole, not by prefix, so neither the accented letter may be damaged nor any server
    // context be appended to the message.
    EXPECT_EQ(q.lastError().text().trimmed(), QStringLiteral("ORA-20001: Produto 999 não existe"));
    // The same prepared block runs again after its failure. Only :COD is bound anew; :LINHAS keeps
    // its output binding from the first run.
    q.bindValue(QStringLiteral(":COD"), 20);
    ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
    EXPECT_EQ(q.boundValue(QStringLiteral(":LINHAS")).toInt(), 1);

    QSqlQuery h(db_);
    // The inner block handles its own missing row and lets execution go on to VALIDA(-1), whose
    // error goes to the outer handler. v_desc keeps 'nenhum' across both, and since the outer
    // handler swallows the error, exec() reports success.
    ASSERT_TRUE(h.prepare(QStringLiteral(R"(
        DECLARE
          v_desc KARVO_TST.PRODUTO.DESCRICAO%TYPE;
        BEGIN
          BEGIN
            SELECT DESCRICAO INTO v_desc FROM KARVO_TST.PRODUTO WHERE CODIGO = :COD;
          EXCEPTION
            WHEN NO_DATA_FOUND THEN v_desc := 'nenhum';
            WHEN TOO_MANY_ROWS OR DUP_VAL_ON_INDEX THEN v_desc := 'varios';
          END;
          KARVO_TST.VALIDA(-1);
        EXCEPTION
          WHEN OTHERS THEN :R := v_desc || ' / ' || SQLERRM;
        END;)")));
    h.bindValue(QStringLiteral(":COD"), 555);
    h.bindValue(QStringLiteral(":R"), QString(), QSql::Out);
    ASSERT_TRUE(h.exec()) << h.lastError().text().toStdString();
    EXPECT_EQ(h.boundValue(QStringLiteral(":R")).toString(), QStringLiteral("nenhum / ORA-20005: Valor negativo"));

    QSqlQuery c(db_);
    // No row has code -1. This is the case where SQLCODE and the message number differ: Oracle
    // gives 100 for no data found, while SQLERRM says ORA-01403. Other errors have the negated ORA
    // number as their SQLCODE.
    ASSERT_TRUE(c.prepare(QStringLiteral("DECLARE v NUMBER; BEGIN SELECT CODIGO INTO v FROM KARVO_TST.PRODUTO "
                                         "WHERE CODIGO = -1; EXCEPTION WHEN OTHERS THEN :R := SQLCODE || ' ' || "
                                         "SQLERRM; END;")));
    c.bindValue(QStringLiteral(":R"), QString(), QSql::Out);
    ASSERT_TRUE(c.exec()) << c.lastError().text().toStdString();
    EXPECT_EQ(c.boundValue(QStringLiteral(":R")).toString(), QStringLiteral("100 ORA-01403: no data found"));
}

TEST_F(Blocos, RotinasDePacoteComESemParenteses)
{
    QSqlQuery q(db_);
    ASSERT_TRUE(q.prepare(QStringLiteral("BEGIN KARVO_TST.PKG_PRECO.AJUSTA(:COD, :NOVO); "
                                         "KARVO_TST.PKG_PRECO.ZERA_NULOS; END;")));
    ASSERT_TRUE(q.exec(QStringLiteral("UPDATE KARVO_TST.PRODUTO SET PRECO = NULL WHERE CODIGO = 30")));
    // Running the UPDATE as text through q replaced the block prepared above, so it is prepared
    // again before its values are bound.
    ASSERT_TRUE(q.prepare(QStringLiteral("BEGIN KARVO_TST.PKG_PRECO.AJUSTA(:COD, :NOVO); "
                                         "KARVO_TST.PKG_PRECO.ZERA_NULOS; END;")));
    q.bindValue(QStringLiteral(":COD"), 20);
    // InOut, because the routine hands the new price back through the same placeholder; bound as a
    // plain input, it would still read 0.0 below.
    q.bindValue(QStringLiteral(":NOVO"), 0.0, QSql::InOut);
    ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
    // 54.45 is 49.5 times 1.1.
    EXPECT_DOUBLE_EQ(q.boundValue(QStringLiteral(":NOVO")).toDouble(), 54.45);
    // Product 30 was set to NULL above, so the 0 shows that the second call, written without
    // parentheses, ran as well.
    EXPECT_EQ(
        valor(QStringLiteral("SELECT PRECO FROM KARVO_TST.PRODUTO WHERE CODIGO = 30")).toString(), QStringLiteral("0"));
    QSqlQuery semBinds(db_);
    // Executed with nothing bound: a placeholder needs a bind even when the block assigns it
    // before reading it.
    EXPECT_FALSE(semBinds.exec(QStringLiteral("BEGIN :X := 1; KARVO_TST.VALIDA(:X - 2); END;")));
    EXPECT_TRUE(semBinds.lastError().text().startsWith(QStringLiteral("ORA-01008")))
        << semBinds.lastError().text().toStdString();
    QSqlQuery e(db_);
    // An unknown routine is reported as a PL/SQL compilation error, ORA-06550, and not with
    // PostgreSQL's wording for a missing function.
    EXPECT_FALSE(e.exec(QStringLiteral("BEGIN KARVO_TST.PKG_PRECO.NAO_EXISTE; END;")));
    EXPECT_TRUE(e.lastError().text().startsWith(QStringLiteral("ORA-06550"))) << e.lastError().text().toStdString();
}

// A block is atomic up to its COMMIT, and its COMMIT ends the caller's transaction too.
TEST_F(Blocos, CommitDentroDoBloco)
{
    // A second session sees only what was committed, so counting through it separates permanent
    // rows from rows db_ alone can see.
    QSqlDatabase outra = banco_.conecta();
    auto contaNaOutra = [&] {
        QSqlQuery q(outra);
        EXPECT_TRUE(q.exec(QStringLiteral("SELECT COUNT(*) FROM KARVO_TST.PRODUTO")));
        q.next();
        return q.value(0).toInt();
    };
    // VALIDA refuses negative values, so the sign of :COD picks the path: -50 goes through the
    // handler, which rolls back and raises the error again, and 50 reaches the COMMIT.
    const QString bloco = QStringLiteral(R"(
        BEGIN
          INSERT INTO KARVO_TST.PRODUTO (CODIGO, DESCRICAO) VALUES (:COD, 'Costela');
          KARVO_TST.VALIDA(:COD);
          COMMIT;
        EXCEPTION
          WHEN OTHERS THEN ROLLBACK; RAISE;
        END;)");
    QSqlQuery q(db_);
    ASSERT_TRUE(q.prepare(bloco));
    q.bindValue(QStringLiteral(":COD"), -50);
    EXPECT_FALSE(q.exec());
    EXPECT_TRUE(q.lastError().text().startsWith(QStringLiteral("ORA-20005"))) << q.lastError().text().toStdString();
    // The row -50 had been inserted before the error, so a count of 3 shows that the handler's
    // ROLLBACK removed it.
    EXPECT_EQ(contaNaOutra(), 3);
    q.bindValue(QStringLiteral(":COD"), 50);
    ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
    EXPECT_EQ(contaNaOutra(), 4);

    ASSERT_TRUE(db_.transaction());
    QSqlQuery antes(db_);
    ASSERT_TRUE(antes.exec(QStringLiteral("DELETE KARVO_TST.PRODUTO WHERE CODIGO = 50")));
    // The caller's DELETE of 50 is still open when this block commits. The three initial products
    // plus 60 make 4; had the DELETE stayed pending, the other session would count 5.
    q.bindValue(QStringLiteral(":COD"), 60);
    ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
    EXPECT_EQ(contaNaOutra(), 4); // 50 went, 60 came, both committed by the block
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM KARVO_TST.PRODUTO WHERE CODIGO = 60")).toInt(), 1);
    // The caller still believes it is inside its transaction, so work after the block's COMMIT
    // must remain undoable and rollback() must succeed. The final 4 shows that this DELETE did not
    // commit on its own.
    ASSERT_TRUE(antes.exec(QStringLiteral("DELETE KARVO_TST.PRODUTO WHERE CODIGO = 60")));
    ASSERT_TRUE(db_.rollback());
    EXPECT_EQ(contaNaOutra(), 4);
}

// What a block's COMMIT made permanent stays when a later statement of the block fails, and the failure
// reaches the caller; the statements after the COMMIT are undone, as the block's own statement is.
TEST_F(Blocos, FalhaDepoisDoCommit)
{
    QSqlDatabase outra = banco_.conecta();
    auto naOutra = [&](const QString& sql) {
        QSqlQuery q(outra);
        EXPECT_TRUE(q.exec(sql) && q.next()) << q.lastError().text().toStdString();
        return q.value(0).toString();
    };
    // The row passes through two states on either side of the COMMIT: 'Costela' is committed,
    // 'Alterada' comes later. The description another session reads therefore tells how far the
    // block's work was kept, and :VALOR decides whether the tail fails.
    const QString bloco = QStringLiteral(R"(
        BEGIN
          INSERT INTO KARVO_TST.PRODUTO (CODIGO, DESCRICAO) VALUES (:COD, 'Costela');
          COMMIT;
          UPDATE KARVO_TST.PRODUTO SET DESCRICAO = 'Alterada' WHERE CODIGO = :COD;
          KARVO_TST.VALIDA(:VALOR);
          :LINHAS := SQL%ROWCOUNT;
        END;)");
    // MAX without GROUP BY returns a row even when no product matches, so naOutra always has one
    // to read, and NVL turns its NULL into 'nenhum'. %1 is filled in by QString::arg.
    const QString descricao
        = QStringLiteral("SELECT NVL(MAX(DESCRICAO), 'nenhum') FROM KARVO_TST.PRODUTO WHERE CODIGO = %1");
    QSqlQuery q(db_);
    ASSERT_TRUE(q.prepare(bloco));
    q.bindValue(QStringLiteral(":COD"), 50);
    q.bindValue(QStringLiteral(":VALOR"), -1);
    // A recognisable starting value: the failed block must leave it alone, so -7 is expected again
    // after the error.
    q.bindValue(QStringLiteral(":LINHAS"), -7, QSql::Out);
    EXPECT_FALSE(q.exec());
    EXPECT_EQ(q.lastError().text().trimmed(), QStringLiteral("ORA-20005: Valor negativo"));
    // The UPDATE to 'Alterada' ran after the COMMIT and before the failure, and is gone; the
    // INSERT before the COMMIT stays.
    EXPECT_EQ(naOutra(descricao.arg(50)), QStringLiteral("Costela"));
    EXPECT_EQ(q.boundValue(QStringLiteral(":LINHAS")).toInt(), -7);

    q.bindValue(QStringLiteral(":COD"), 51);
    // With a positive value the tail succeeds and must be committed too, without a COMMIT of its
    // own, since no transaction of the caller is open.
    q.bindValue(QStringLiteral(":VALOR"), 1);
    ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
    EXPECT_EQ(naOutra(descricao.arg(51)), QStringLiteral("Alterada"));

    // A COMMIT that ends a branch, or that handlers follow, has nothing after it to fail.
    QSqlQuery ramo(db_);
    // The COMMIT is the last statement of the branch taken, and nothing but the end of the IF and
    // the handler section follows it. This shape is accepted, whereas a statement after it in the
    // same branch is refused in RecusaPeloNomeOQueNaoRoda.
    ASSERT_TRUE(ramo.exec(QStringLiteral(R"(
        BEGIN
          IF 1 = 1 THEN
            UPDATE KARVO_TST.PRODUTO SET DESCRICAO = 'No ramo' WHERE CODIGO = 51;
            COMMIT;
          ELSIF 1 = 2 THEN
            UPDATE KARVO_TST.PRODUTO SET DESCRICAO = 'Outro' WHERE CODIGO = 51;
          ELSE
            BEGIN NULL; END;
          END IF;
        EXCEPTION
          WHEN OTHERS THEN RAISE;
        END;)")))
        << ramo.lastError().text().toStdString();
    EXPECT_EQ(naOutra(descricao.arg(51)), QStringLiteral("No ramo"));

    // Inside the caller's transaction the COMMIT takes the caller's work too, and the caller goes on.
    ASSERT_TRUE(db_.transaction());
    QSqlQuery antes(db_);
    // Done by the caller before the block starts. Although the block then fails, its COMMIT has
    // already made this deletion permanent, so the other session finds 'nenhum' for 20 and
    // 'Costela' for 52.
    ASSERT_TRUE(antes.exec(QStringLiteral("DELETE KARVO_TST.PRODUTO WHERE CODIGO = 20")));
    q.bindValue(QStringLiteral(":COD"), 52);
    q.bindValue(QStringLiteral(":VALOR"), -1);
    EXPECT_FALSE(q.exec());
    EXPECT_TRUE(q.lastError().text().startsWith(QStringLiteral("ORA-20005"))) << q.lastError().text().toStdString();
    EXPECT_EQ(naOutra(descricao.arg(20)), QStringLiteral("nenhum"));
    EXPECT_EQ(naOutra(descricao.arg(52)), QStringLiteral("Costela"));
    // The error after the COMMIT must leave the caller in a usable transaction: this DELETE works,
    // and the rollback brings Picanha back.
    ASSERT_TRUE(antes.exec(QStringLiteral("DELETE KARVO_TST.PRODUTO WHERE CODIGO = 10")));
    ASSERT_TRUE(db_.rollback());
    EXPECT_EQ(naOutra(descricao.arg(10)), QStringLiteral("Picanha"));
}

// Each failure after the block's COMMIT: the committed row stays, what came after it is undone, and the error
// is Oracle's.
TEST_F(Blocos, CadaFalhaDepoisDoCommit)
{
    // Each block commits row 60 as 'Guardada', renames it to 'Desfeita' and then fails in its own
    // way. Reading 'Guardada' afterwards proves both halves at once: the row survived and the
    // rename did not. erro is a prefix, so an entry may give the code alone or the message too.
    const struct {
        const char* bloco;
        const char* erro;
    } casos[] = {
        {"BEGIN INSERT INTO KARVO_TST.PRODUTO (CODIGO, DESCRICAO) VALUES (60, 'Guardada'); COMMIT; "
         "UPDATE KARVO_TST.PRODUTO SET DESCRICAO = 'Desfeita' WHERE CODIGO = 60; "
         "INSERT INTO KARVO_TST.PRODUTO (CODIGO) VALUES (10); END;",
            "ORA-00001"},
        {"DECLARE v NUMBER; BEGIN INSERT INTO KARVO_TST.PRODUTO (CODIGO, DESCRICAO) VALUES (60, 'Guardada'); COMMIT; "
         "UPDATE KARVO_TST.PRODUTO SET DESCRICAO = 'Desfeita' WHERE CODIGO = 60; "
         "SELECT CODIGO INTO v FROM KARVO_TST.PRODUTO WHERE CODIGO < 0; END;",
            "ORA-01403"},
        {"BEGIN INSERT INTO KARVO_TST.PRODUTO (CODIGO, DESCRICAO) VALUES (60, 'Guardada'); COMMIT; "
         "UPDATE KARVO_TST.PRODUTO SET DESCRICAO = 'Desfeita' WHERE CODIGO = 60; "
         "UPDATE KARVO_TST.PRODUTO SET PRECO = PRECO / 0 WHERE CODIGO = 20; END;",
            "ORA-01476"},
        {"BEGIN INSERT INTO KARVO_TST.PRODUTO (CODIGO, DESCRICAO) VALUES (60, 'Guardada'); COMMIT; "
         "UPDATE KARVO_TST.PRODUTO SET DESCRICAO = 'Desfeita' WHERE CODIGO = 60; "
         "RAISE_APPLICATION_ERROR(-20010, 'Depois do commit'); END;",
            "ORA-20010: Depois do commit"},
        {"BEGIN INSERT INTO KARVO_TST.PRODUTO (CODIGO, DESCRICAO) VALUES (60, 'Guardada'); COMMIT; "
         "UPDATE KARVO_TST.PRODUTO SET DESCRICAO = 'Desfeita' WHERE CODIGO = 60; "
         "INSERT INTO KARVO_TST.PRODUTO (DESCRICAO) VALUES ('Sem codigo'); END;",
            "ORA-01400: cannot insert NULL into (\"PRODUTO\".\"CODIGO\")"},
        {"BEGIN INSERT INTO KARVO_TST.PRODUTO (CODIGO, DESCRICAO) VALUES (60, 'Guardada'); COMMIT; "
         "UPDATE KARVO_TST.PRODUTO SET DESCRICAO = 'Desfeita' WHERE CODIGO = 60; "
         "UPDATE KARVO_TST.PRODUTO SET PRECO = 123456789 WHERE CODIGO = 20; END;",
            "ORA-01438"},
        {"BEGIN INSERT INTO KARVO_TST.PRODUTO (CODIGO, DESCRICAO) VALUES (60, 'Guardada'); COMMIT; "
         "UPDATE KARVO_TST.PRODUTO SET DESCRICAO = 'Desfeita' WHERE CODIGO = 60; "
         "UPDATE KARVO_TST.PRODUTO SET DESCRICAO = RPAD('x', 41, 'x') WHERE CODIGO = 20; END;",
            "ORA-12899"},
    };
    QSqlDatabase outra = banco_.conecta();
    for (const auto& c : casos) {
        QSqlQuery q(db_);
        EXPECT_FALSE(q.exec(QString::fromUtf8(c.bloco))) << c.bloco;
        EXPECT_TRUE(q.lastError().text().startsWith(QString::fromUtf8(c.erro))) << c.bloco << "\n"
                                                                                << q.lastError().text().toStdString();
        // Both sessions are asked because each could be wrong alone: db_ might still see the
        // undone rename, and outra might miss the row if the COMMIT had not taken effect.
        for (QSqlDatabase* sessao : {&db_, &outra}) {
            QSqlQuery o(*sessao);
            ASSERT_TRUE(o.exec(QStringLiteral("SELECT DESCRICAO FROM KARVO_TST.PRODUTO WHERE CODIGO = 60")) && o.next())
                << c.bloco;
            EXPECT_EQ(o.value(0).toString(), QStringLiteral("Guardada")) << c.bloco;
        }
        // The next block inserts code 60 again and would otherwise stop with ORA-00001 before
        // reaching its own failure.
        ASSERT_TRUE(q.exec(QStringLiteral("DELETE KARVO_TST.PRODUTO WHERE CODIGO = 60")));
    }
    // A handler reads the same codes in SQLCODE and SQLERRM.
    const struct {
        const char* instrucao;
        const char* esperado;
    } capturadas[] = {
        {"INSERT INTO KARVO_TST.PRODUTO (CODIGO) VALUES (10)",
            "-1 ORA-00001: unique constraint (PRODUTO_PKEY) violated"},
        {"INSERT INTO KARVO_TST.PRODUTO (DESCRICAO) VALUES ('x')",
            "-1400 ORA-01400: cannot insert NULL into (\"PRODUTO\".\"CODIGO\")"},
        {"UPDATE KARVO_TST.PRODUTO SET PRECO = 123456789 WHERE CODIGO = 20",
            "-1438 ORA-01438: value larger than specified precision allowed for this column"},
        {"UPDATE KARVO_TST.PRODUTO SET DESCRICAO = RPAD('x', 41, 'x') WHERE CODIGO = 20", "-12899 ORA-12899"},
        {"UPDATE KARVO_TST.PRODUTO SET PRECO = TO_NUMBER('x') WHERE CODIGO = 20", "-1722 ORA-01722: invalid number"},
    };
    for (const auto& c : capturadas) {
        QSqlQuery q(db_);
        // The statement is pasted into the block's text with arg(), so each entry is written
        // without a final semicolon; the template supplies it.
        ASSERT_TRUE(
            q.prepare(QStringLiteral("BEGIN %1; EXCEPTION WHEN OTHERS THEN :R := SQLCODE || ' ' || SQLERRM; END;")
                          .arg(QString::fromUtf8(c.instrucao))));
        q.bindValue(QStringLiteral(":R"), QString(), QSql::Out);
        // The handler swallows the error, so exec() must succeed and the failure shows only in :R.
        ASSERT_TRUE(q.exec()) << c.instrucao << "\n" << q.lastError().text().toStdString();
        EXPECT_TRUE(q.boundValue(QStringLiteral(":R")).toString().startsWith(QString::fromUtf8(c.esperado)))
            << c.instrucao << "\n"
            << q.boundValue(QStringLiteral(":R")).toString().toStdString();
    }
}

// EXECUTE IMMEDIATE of a statement written in the block, PL/SQL's CASE statement, %TYPE and a table's
// %ROWTYPE.
TEST_F(Blocos, ExecuteImmediateCaseETiposDeclarados)
{
    // The order of the entries matters because they share one database. The first counts 3
    // products; the DELETE of the row without description removes 30 for good, which leaves two
    // for the ROWNUM case. The entry that renames product 10 to O'Brien comes after the one that
    // reads Picanha.
    const struct {
        const char* bloco;
        const char* esperado; // :R after the block, or the error's code
    } casos[] = {
        {"DECLARE v NUMBER; BEGIN EXECUTE IMMEDIATE 'SELECT COUNT(*) FROM KARVO_TST.PRODUTO' INTO v; :R := v; END;",
            "3"},
        {"DECLARE v VARCHAR2(40); BEGIN EXECUTE IMMEDIATE 'SELECT DESCRICAO FROM KARVO_TST.PRODUTO WHERE CODIGO = :C' "
         "INTO v USING 20; :R := v; END;",
            "Alcatra"},
        {"BEGIN EXECUTE IMMEDIATE 'UPDATE KARVO_TST.PRODUTO SET PRECO = :P WHERE CODIGO > :C' USING 2.5, 15; "
         ":R := SQL%ROWCOUNT; END;",
            "2"},
        {"BEGIN EXECUTE IMMEDIATE 'DELETE KARVO_TST.PRODUTO WHERE DESCRICAO IS NULL'; :R := SQL%ROWCOUNT; END;", "1"},
        {"BEGIN EXECUTE IMMEDIATE 'UPDATE KARVO_TST.PRODUTO SET PRECO = :P'; END;", "ORA-01008"},
        {"BEGIN EXECUTE IMMEDIATE 'UPDATE KARVO_TST.PRODUTO SET PRECO = :P' USING 1, 2; END;", "ORA-01006"},
        {"DECLARE v NUMBER := 20; BEGIN CASE v WHEN 10 THEN :R := 'dez'; WHEN 20 THEN :R := 'vinte'; "
         "ELSE :R := 'outro'; END CASE; END;",
            "vinte"},
        {"DECLARE v NUMBER := 5; BEGIN CASE WHEN v > 10 THEN :R := 'grande'; WHEN v > 1 THEN "
         "CASE WHEN v = 5 THEN :R := 'cinco'; ELSE NULL; END CASE; END CASE; END;",
            "cinco"},
        {"DECLARE v NUMBER := 7; BEGIN CASE v WHEN 1 THEN :R := 'um'; END CASE; END;", "ORA-06592"},
        {"DECLARE v NUMBER := 7; BEGIN CASE v WHEN 1 THEN :R := 'um'; END CASE; "
         "EXCEPTION WHEN CASE_NOT_FOUND THEN :R := 'nenhum'; END;",
            "nenhum"},
        {"DECLARE v KARVO_TST.PRODUTO.PRECO%TYPE; BEGIN SELECT PRECO INTO v FROM KARVO_TST.PRODUTO "
         "WHERE CODIGO = 20; :R := TO_CHAR(v * 2); END;",
            "99"},
        {"DECLARE p KARVO_TST.PRODUTO%ROWTYPE; BEGIN SELECT * INTO p FROM KARVO_TST.PRODUTO WHERE CODIGO = 10; "
         ":R := p.DESCRICAO || ' ' || p.PRECO; END;",
            "Picanha 89,9"},
        // placeholders of a dynamic statement take the USING values by position, a repeated name too
        {"DECLARE v NUMBER; BEGIN EXECUTE IMMEDIATE 'UPDATE KARVO_TST.PRODUTO SET PRECO = :X WHERE CODIGO = :X' "
         "USING 7, 20; SELECT PRECO INTO v FROM KARVO_TST.PRODUTO WHERE CODIGO = 20; :R := TO_CHAR(v); END;",
            "7"},
        {"BEGIN EXECUTE IMMEDIATE 'UPDATE KARVO_TST.PRODUTO SET PRECO = :X WHERE CODIGO = :X' USING 7; END;",
            "ORA-01008"},
        {"DECLARE v NUMBER := 10; BEGIN execute  immediate 'UPDATE KARVO_TST.PRODUTO SET PRECO = :P WHERE CODIGO = :C' "
         "using v * 2, v + 10; SELECT PRECO INTO v FROM KARVO_TST.PRODUTO WHERE CODIGO = 20; :R := TO_CHAR(v); END;",
            "20"},
        {"DECLARE a NUMBER := 3; b a%TYPE := 4; BEGIN :R := a * b; END;", "12"},
        // ROWNUM counts the rows before COUNT does, in a block as in a query (two are left here)
        {"DECLARE v NUMBER; BEGIN SELECT COUNT(*) INTO v FROM KARVO_TST.PRODUTO WHERE ROWNUM <= 1; :R := TO_CHAR(v); "
         "END;",
            "1"},
        {"DECLARE p KARVO_TST.PRODUTO%ROWTYPE; BEGIN p.PRECO := 2; p.DESCRICAO := 'x'; :R := p.DESCRICAO || p.PRECO * "
         "2; "
         "END;",
            "x4"},
        {"DECLARE v NUMBER := 2; BEGIN case v when 1 then :R := 'um'; when 2 then :R := CASE WHEN v > 1 THEN 'dois' "
         "ELSE 'x' END; end case; END;",
            "dois"},
        {"DECLARE t VARCHAR2(1) := 'b'; BEGIN CASE t WHEN 'a' THEN :R := 'a'; WHEN 'b' THEN :R := 'bê'; END CASE; END;",
            "bê"},
        {"DECLARE v VARCHAR2(40); BEGIN EXECUTE IMMEDIATE 'UPDATE KARVO_TST.PRODUTO SET DESCRICAO = ''O''''Brien'' "
         "WHERE CODIGO = 10'; SELECT DESCRICAO INTO v FROM KARVO_TST.PRODUTO WHERE CODIGO = 10; :R := v; END;",
            "O'Brien"},
    };
    // A CASE statement without ELSE raises ORA-06592 when nothing matches, unlike a CASE
    // expression, which gives NULL. The doubled quotes unfold twice: ''O''''Brien'' in the block
    // is 'O''Brien' in the dynamic statement and O'Brien in the table.
    for (const auto& c : casos) {
        QSqlQuery q(db_);
        ASSERT_TRUE(q.prepare(QString::fromUtf8(c.bloco))) << c.bloco;
        // Bound in each pass, also for blocks that never mention :R, such as those expected to
        // fail for a wrong number of USING values.
        q.bindValue(QStringLiteral(":R"), QString(), QSql::Out);
        // Nine characters are exactly one code, "ORA-" and five digits, so a result and an error
        // can be compared with the same column of the table.
        const QString obtido = q.exec() ? q.boundValue(QStringLiteral(":R")).toString() : q.lastError().text().left(9);
        EXPECT_EQ(obtido.toStdString(), c.esperado) << c.bloco << "\n" << q.lastError().text().toStdString();
        // Several entries overwrite the price of 20 and are committed at once. The %TYPE entry
        // relies on this reset: it expects 99, which is 49.5 times 2.
        banco_.executaAdmin(QStringLiteral("UPDATE karvo_tst.produto SET preco = 49.5 WHERE codigo = 20"));
    }
}

// What the module's blocks never use and this server cannot run is refused by name.
TEST_F(Blocos, RecusaPeloNomeOQueNaoRoda)
{
    // construcao is the name the error has to mention. The last three entries put statements after
    // a COMMIT inside a loop, inside a branch, or under an exception handler; the same tail
    // directly in the body of a block without handlers is accepted, as FalhaDepoisDoCommit shows.
    const struct {
        const char* bloco;
        const char* construcao;
    } casos[] = {
        {"DECLARE PRAGMA AUTONOMOUS_TRANSACTION; BEGIN INSERT INTO KARVO_TST.PRODUTO (CODIGO) VALUES (1); COMMIT; END;",
            "PRAGMA AUTONOMOUS_TRANSACTION"},
        {"DECLARE v VARCHAR2(100) := 'DELETE KARVO_TST.PRODUTO'; BEGIN EXECUTE IMMEDIATE v; END;",
            "EXECUTE IMMEDIATE of a statement built at run time"},
        {"BEGIN EXECUTE IMMEDIATE 'BEGIN NULL; END;'; END;", "EXECUTE IMMEDIATE of a block"},
        {"DECLARE v NUMBER; BEGIN EXECUTE IMMEDIATE 'UPDATE KARVO_TST.PRODUTO SET PRECO = :P' USING OUT v; END;",
            "USING IN/OUT"},
        {"DECLARE TYPE t_lista IS TABLE OF NUMBER; BEGIN NULL; END;", "TYPE declarations"},
        {"DECLARE CURSOR c IS SELECT CODIGO FROM KARVO_TST.PRODUTO; r c%ROWTYPE; BEGIN NULL; END;",
            "a cursor's %ROWTYPE"},
        {"BEGIN UPDATE KARVO_TST.PRODUTO SET PRECO = 1; COMMIT; UPDATE KARVO_TST.PRODUTO SET PRECO = 2; COMMIT; END;",
            "COMMIT or ROLLBACK after a COMMIT"},
        // Statements after a COMMIT that cannot run apart from what the COMMIT keeps
        {"BEGIN FOR r IN (SELECT CODIGO FROM KARVO_TST.PRODUTO) LOOP UPDATE KARVO_TST.PRODUTO SET PRECO = 1 "
         "WHERE CODIGO = r.CODIGO; COMMIT; END LOOP; END;",
            "a COMMIT followed by more statements"},
        {"BEGIN IF 1 = 1 THEN COMMIT; UPDATE KARVO_TST.PRODUTO SET PRECO = 1; END IF; END;",
            "a COMMIT followed by more statements"},
        {"BEGIN UPDATE KARVO_TST.PRODUTO SET PRECO = 1; COMMIT; UPDATE KARVO_TST.PRODUTO SET PRECO = 2; "
         "EXCEPTION WHEN OTHERS THEN NULL; END;",
            "a COMMIT followed by more statements"},
    };
    for (const auto& c : casos) {
        QSqlQuery q(db_);
        EXPECT_FALSE(q.exec(QString::fromUtf8(c.bloco))) << c.bloco;
        const QString erro = q.lastError().text();
        // Both parts are required: the code alone would not tell which construct of the block was
        // refused.
        EXPECT_TRUE(erro.startsWith(QStringLiteral("ORA-03001: unimplemented feature: "))
            && erro.contains(QString::fromUtf8(c.construcao)))
            << c.bloco << "\n"
            << erro.toStdString();
    }
    // Refusal must come before any of the block runs. Several of these blocks have valid
    // statements ahead of or beside the refused construct, yet the count is still 3 and the sum
    // 89.9 + 49.5 + 0.25 = 139.65.
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) || '/' || SUM(PRECO) FROM KARVO_TST.PRODUTO")).toString(),
        QStringLiteral("3/139,65"));
}

// Touch the row, or insert one copied from the first other row: as the order items do with their
// chain-distribution rows.
TEST_F(Blocos, AtualizaOuInsereCopiandoAPrimeiraLinha)
{
    QSqlQuery q(db_);
    // The UPDATE sets the code to itself, so it changes nothing and serves only to find out
    // whether the row exists. SUM ignores the NULL added by UNION ALL, so the copied price is that
    // of the one row ROWNUM lets through, 49.5.
    ASSERT_TRUE(q.prepare(QStringLiteral(R"(
        BEGIN
          UPDATE KARVO_TST.PRODUTO SET CODIGO = :COD WHERE CODIGO = :COD;
          IF SQL%NOTFOUND THEN
            INSERT INTO KARVO_TST.PRODUTO (CODIGO, DESCRICAO, PRECO)
            SELECT :COD, 'Copia', SUM(PRECO)
              FROM (SELECT PRECO FROM KARVO_TST.PRODUTO WHERE CODIGO >= 20 AND ROWNUM = 1
                    UNION ALL SELECT NULL FROM DUAL);
          END IF;
        END;)")));
    // Values added by position need one entry per occurrence, and :COD is written three times:
    // twice in the UPDATE and once in the SELECT. Binding by name would need just one.
    q.addBindValue(70);
    q.addBindValue(70);
    q.addBindValue(70);
    ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
    // The second run finds the row the first one inserted and skips the INSERT, hence a count of 1
    // below.
    ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) || '/' || MAX(PRECO) FROM KARVO_TST.PRODUTO WHERE CODIGO = 70"))
                  .toString(),
        QStringLiteral("1/49,5"));
}

TEST_F(Blocos, RecusaOQueNaoEOracle)
{
    QSqlQuery q(db_);
    // PostgreSQL knows LIMIT and accepts a SELECT without FROM, as in the next block, so both need
    // refusing on purpose, with the codes Oracle gives. The third block lacks the semicolon after
    // NULL, a PL/SQL syntax error.
    EXPECT_FALSE(q.exec(QStringLiteral("BEGIN UPDATE KARVO_TST.PRODUTO SET PRECO = 1 LIMIT 1; END;")));
    EXPECT_TRUE(q.lastError().text().startsWith(QStringLiteral("ORA-00933")));
    EXPECT_FALSE(q.exec(QStringLiteral("DECLARE v NUMBER; BEGIN SELECT 1 INTO v; END;")));
    EXPECT_TRUE(q.lastError().text().startsWith(QStringLiteral("ORA-00923")));
    EXPECT_FALSE(q.exec(QStringLiteral("BEGIN NULL END;")));
    EXPECT_TRUE(q.lastError().text().startsWith(QStringLiteral("ORA-06550")));
}

} // namespace
} // namespace karvo::test
