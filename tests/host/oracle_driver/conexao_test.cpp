// Transactions, logins, the role, failures of the connection and the statement trace.
#include "host/oracle_driver/oracle_driver.h"
#include "tests/host/oracle_driver/esquema_de_teste.h"
#include "tests/support/banco_de_teste.h"

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QTemporaryDir>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>

#include <sys/stat.h>

namespace karvo::test {
namespace {

// As each test gets its own database, the counts below start from the three products of the schema
// and can be followed by adding and subtracting rows.
class Conexao : public ::testing::Test {
protected:
    void SetUp() override
    {
        banco_.executaAdmin(EsquemaDeTeste());
        db_ = banco_.admin();
    }
    // The session is a parameter because the tests compare what different sessions see. The
    // default filter keeps the WHERE valid when all rows are wanted.
    static int Conta(QSqlDatabase db, const QString& filtro = QStringLiteral("1 = 1"))
    {
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM KARVO_TST.PRODUTO WHERE ") + filtro) || !q.next())
            throw std::runtime_error(q.lastError().text().toStdString());
        return q.value(0).toInt();
    }
    static bool Executa(QSqlDatabase db, const QString& sql, QString* erro = nullptr)
    {
        QSqlQuery q(db);
        const bool ok = q.exec(sql);
        // Written on success too, so a text left by an earlier failure does not survive in a
        // variable the tests reuse.
        if (erro)
            *erro = q.lastError().text();
        return ok;
    }
    BancoDeTeste banco_;
    QSqlDatabase db_;
};

TEST_F(Conexao, FalhaDeUmaInstrucaoDesfazSoElaETransacaoContinua)
{
    // cloneDatabase copies the settings but not the open state, hence the open() below. The new
    // connection name is built from the database's name.
    QSqlDatabase outra = QSqlDatabase::cloneDatabase(db_, banco_.nome() + QStringLiteral("_clone"));
    ASSERT_TRUE(outra.open()) << outra.lastError().text().toStdString();
    ASSERT_TRUE(db_.transaction());
    EXPECT_TRUE(Executa(db_, QStringLiteral("INSERT INTO KARVO_TST.PRODUTO (CODIGO) VALUES (41)")));
    QString erro;
    // PostgreSQL by itself rejects everything after an error until the transaction is rolled back.
    // Here the failed statement alone is undone: 41 stays, the division by zero does no harm, and
    // 42 still goes in, giving 3 + 2 = 5 after the commit.
    EXPECT_FALSE(Executa(db_, QStringLiteral("INSERT INTO KARVO_TST.PRODUTO (CODIGO) VALUES (41)"), &erro));
    EXPECT_TRUE(erro.startsWith(QStringLiteral("ORA-00001: unique constraint (KARVO_TST.PRODUTO_PKEY) violated")))
        << erro.toStdString();
    EXPECT_FALSE(Executa(db_, QStringLiteral("SELECT 1/0 FROM DUAL")));
    EXPECT_TRUE(Executa(db_, QStringLiteral("INSERT INTO KARVO_TST.PRODUTO (CODIGO) VALUES (42)")));
    EXPECT_EQ(Conta(outra), 3); // nothing is visible before the commit
    ASSERT_TRUE(db_.commit());
    EXPECT_EQ(Conta(outra), 5);

    ASSERT_TRUE(db_.transaction());
    EXPECT_TRUE(Executa(db_, QStringLiteral("DELETE KARVO_TST.PRODUTO WHERE CODIGO > 40")));
    ASSERT_TRUE(db_.rollback());
    EXPECT_EQ(Conta(outra), 5);
    // Savepoints of the caller's own.
    ASSERT_TRUE(db_.transaction());
    EXPECT_TRUE(Executa(db_, QStringLiteral("INSERT INTO KARVO_TST.PRODUTO (CODIGO) VALUES (45)")));
    EXPECT_TRUE(Executa(db_, QStringLiteral("SAVEPOINT ANTES_DO_46")));
    EXPECT_TRUE(Executa(db_, QStringLiteral("INSERT INTO KARVO_TST.PRODUTO (CODIGO) VALUES (46)")));
    // Undoes 46 but not 45, and leaves the transaction open for the commit, so one of the two
    // codes is found.
    EXPECT_TRUE(Executa(db_, QStringLiteral("ROLLBACK TO SAVEPOINT ANTES_DO_46")));
    ASSERT_TRUE(db_.commit());
    EXPECT_EQ(Conta(outra, QStringLiteral("CODIGO IN (45, 46)")), 1);
    EXPECT_TRUE(Executa(db_, QStringLiteral("DELETE KARVO_TST.PRODUTO WHERE CODIGO = 45")));
    // A COMMIT statement ends the transaction, and what follows is a new one.
    ASSERT_TRUE(db_.transaction());
    EXPECT_TRUE(Executa(db_, QStringLiteral("INSERT INTO KARVO_TST.PRODUTO (CODIGO) VALUES (43)")));
    EXPECT_TRUE(Executa(db_, QStringLiteral("COMMIT")));
    EXPECT_TRUE(Executa(db_, QStringLiteral("INSERT INTO KARVO_TST.PRODUTO (CODIGO) VALUES (44)")));
    // The rows are the initial three plus 41, 42 and 43; 44 belongs to the transaction that began
    // after the COMMIT statement and is not visible yet. The count stays 6 after the rollback
    // because 44 is the only row it removes.
    EXPECT_EQ(Conta(outra), 6);
    ASSERT_TRUE(db_.rollback());
    EXPECT_EQ(Conta(outra), 6);
    EXPECT_TRUE(Executa(db_, QStringLiteral("DELETE KARVO_TST.PRODUTO WHERE CODIGO = 43")));
    // Outside a transaction each statement commits at once.
    EXPECT_TRUE(Executa(db_, QStringLiteral("DELETE KARVO_TST.PRODUTO WHERE CODIGO = 42")));
    // With 43 and 42 deleted, only 41 remains beside the initial three.
    EXPECT_EQ(Conta(outra), 4);
    outra.close();
    QSqlDatabase::removeDatabase(banco_.nome() + QStringLiteral("_clone"));
}

TEST_F(Conexao, PapelProtegidoPorSenha)
{
    const Login login = banco_.criaLogin();
    QSqlDatabase usuario = banco_.conecta(login);
    QString erro;
    // A new login can connect but not read the tables; that right comes with the role, which needs
    // its password.
    EXPECT_FALSE(Executa(usuario, QStringLiteral("SELECT COUNT(*) FROM KARVO_TST.PRODUTO"), &erro));
    EXPECT_TRUE(erro.startsWith(QStringLiteral("ORA-01031"))) << erro.toStdString();
    const QString errada = QStringLiteral("senhaerrada123");
    EXPECT_FALSE(Executa(usuario, QStringLiteral("SET ROLE KARVO_USER IDENTIFIED BY ") + errada, &erro));
    EXPECT_EQ(erro.trimmed(), QStringLiteral("ORA-01979: missing or invalid password for role 'KARVO_USER'"));
    // Leaving the password out gives the same code as a wrong one, so the role cannot be taken
    // without it.
    EXPECT_FALSE(Executa(usuario, QStringLiteral("SET ROLE KARVO_USER"), &erro));
    EXPECT_TRUE(erro.startsWith(QStringLiteral("ORA-01979")));
    EXPECT_TRUE(Executa(usuario, QStringLiteral("SET ROLE KARVO_USER IDENTIFIED BY ") + banco_.senhaPapel(), &erro))
        << erro.toStdString();
    EXPECT_EQ(Conta(usuario), 3);
    EXPECT_TRUE(
        Executa(usuario, QStringLiteral("BEGIN DELETE KARVO_TST.PRODUTO WHERE CODIGO = 30; COMMIT; END;"), &erro))
        << erro.toStdString();
    EXPECT_EQ(Conta(db_), 2);
    QSqlQuery q(usuario);
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT USER FROM DUAL")) && q.next());
    // Taking the role must not change who the user is: PostgreSQL's current_user would now name
    // the role, while Oracle's USER stays the login, in capitals.
    EXPECT_EQ(q.value(0).toString(), login.usuario.toUpper());
}

TEST_F(Conexao, SenhaDoPapelEhLidaComoEscrita)
{
    // Whatever the password starts with or holds, it is read whole, and never reaches the trace.
    const QString senha = QStringLiteral("9a1e5'x--y/*z");
    banco_.executaAdmin(QStringLiteral("SELECT karvo_ora.define_senha_papel('karvo_user', '9a1e5''x--y/*z')"));
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("rastro.jsonl"));
    qputenv("KARVO_SQL_TRACE", arquivo.toLocal8Bit());
    QSqlDatabase usuario = banco_.conecta(banco_.criaLogin());
    // Cleared as soon as the connection is open; its later statements are still traced, so the
    // variable matters when connecting, and connections opened afterwards are not affected.
    qunsetenv("KARVO_SQL_TRACE");
    QString erro;
    // The part before the quote must be refused; otherwise a reader that stopped at the quote
    // could go unnoticed.
    EXPECT_FALSE(Executa(usuario, QStringLiteral("SET ROLE KARVO_USER IDENTIFIED BY 9a1e5"), &erro));
    EXPECT_TRUE(erro.startsWith(QStringLiteral("ORA-01979"))) << erro.toStdString();
    // The semicolon ends the statement and is not part of the password, just as the double quotes
    // in the next form only enclose it.
    EXPECT_TRUE(Executa(usuario, QStringLiteral("set role karvo_user identified by ") + senha + u';', &erro))
        << erro.toStdString();
    EXPECT_EQ(Conta(usuario), 3);
    EXPECT_TRUE(Executa(usuario, QStringLiteral("SET ROLE KARVO_USER IDENTIFIED BY \"") + senha + u'"', &erro))
        << erro.toStdString();
    QSqlQuery preparado(usuario); // as the module's queries run it
    ASSERT_TRUE(preparado.prepare(QStringLiteral("SET ROLE KARVO_USER IDENTIFIED BY ") + senha));
    EXPECT_TRUE(preparado.exec()) << preparado.lastError().text().toStdString();
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray rastro = f.readAll();
    EXPECT_FALSE(rastro.contains("9a1e5")) << rastro.toStdString();
    // The search is case-sensitive, so it counts the three statements written in capitals: the
    // refused one, the quoted one and the prepared one. The refused attempt is traced as well,
    // with its password masked.
    EXPECT_EQ(rastro.count("IDENTIFIED BY ********"), 3) << rastro.toStdString();
}

TEST_F(Conexao, LoginsErradosEServidorAusente)
{
    const Login login = banco_.criaLogin();
    // An unknown user and a wrong password must give the same code, so the answer does not reveal
    // which logins exist.
    struct Caso {
        QString servidor, usuario, senha, esperado;
    } casos[] = {
        {banco_.servidor(), login.usuario, QStringLiteral("errada"), QStringLiteral("ORA-01017")},
        {banco_.servidor(), QStringLiteral("ninguem"), QStringLiteral("x"), QStringLiteral("ORA-01017")},
        {QStringLiteral("/nao/existe"), login.usuario, login.senha, QStringLiteral("ORA-12541")},
    };
    for (const Caso& c : casos) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QString::fromLatin1(host::kDriverOracle), QStringLiteral("ruim"));
        db.setHostName(c.servidor);
        db.setDatabaseName(banco_.nome());
        db.setUserName(c.usuario);
        db.setPassword(c.senha);
        EXPECT_FALSE(db.open());
        EXPECT_TRUE(db.lastError().text().startsWith(c.esperado)) << db.lastError().text().toStdString();
        // For the second case the password is "x", so this passes only while the message has no
        // lowercase x at all.
        EXPECT_FALSE(db.lastError().text().contains(c.senha));
        // The handle has to be released before removeDatabase, which expects no live copies, and
        // the next pass registers the same connection name again.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("ruim"));
    }
}

TEST_F(Conexao, FalhaInjetadaEConexaoPerdida)
{
    const long antes = host::InstrucoesRecebidas(db_);
    // The position is counted from this call: the first statement passes, the second fails with
    // the given code and text, and the third passes because the failure fires once.
    host::FalhaNaInstrucao(db_, 2, 20123, QStringLiteral("falha simulada"));
    QString erro;
    EXPECT_TRUE(Executa(db_, QStringLiteral("SELECT 1 FROM DUAL")));
    EXPECT_FALSE(Executa(db_, QStringLiteral("SELECT 1 FROM DUAL"), &erro));
    EXPECT_EQ(erro.trimmed(), QStringLiteral("ORA-20123: falha simulada"));
    EXPECT_TRUE(Executa(db_, QStringLiteral("SELECT 1 FROM DUAL")));
    EXPECT_EQ(host::InstrucoesRecebidas(db_) - antes, 3);

    // A commit counts, and the one that fails leaves nothing of its transaction.
    ASSERT_TRUE(db_.transaction());
    EXPECT_TRUE(Executa(db_, QStringLiteral("DELETE KARVO_TST.PRODUTO")));
    host::FalhaNaInstrucao(db_, 1, 3135, QStringLiteral("connection lost contact"));
    EXPECT_FALSE(db_.commit());
    EXPECT_TRUE(db_.lastError().text().contains(QStringLiteral("ORA-03135"))) << db_.lastError().text().toStdString();
    // The three statements above plus the DELETE and the commit make 5; opening the transaction is
    // not counted. That is why position 1, armed after the DELETE, hits the commit.
    EXPECT_EQ(host::InstrucoesRecebidas(db_) - antes, 5);
    // The injected 3135 is only an error report, so the same connection goes on working and can
    // show that the DELETE was undone.
    EXPECT_EQ(Conta(db_), 3);

    ASSERT_TRUE(db_.transaction());
    EXPECT_TRUE(Executa(db_, QStringLiteral("DELETE KARVO_TST.PRODUTO")));
    host::DerrubaConexao(db_);
    // The first statement after the loss reports the break as ORA-03113; later ones get ORA-03114,
    // not connected. Neither they nor the commit may reconnect silently, since the open DELETE
    // would be lost without notice.
    EXPECT_FALSE(Executa(db_, QStringLiteral("SELECT 1 FROM DUAL"), &erro));
    EXPECT_TRUE(erro.startsWith(QStringLiteral("ORA-03113"))) << erro.toStdString();
    EXPECT_FALSE(Executa(db_, QStringLiteral("SELECT 1 FROM DUAL"), &erro));
    EXPECT_TRUE(erro.startsWith(QStringLiteral("ORA-03114"))) << erro.toStdString();
    EXPECT_FALSE(db_.commit());
    QSqlDatabase nova = banco_.conecta();
    EXPECT_EQ(Conta(nova), 3); // the lost transaction was not committed
}

// Armed over every connection, the n-th statement fails on whichever connection sends it, counted in the
// order they come, failed or not.
TEST_F(Conexao, FalhaInjetadaEmQualquerConexaoContaAsInstrucoesDeTodas)
{
    QSqlDatabase outra = QSqlDatabase::cloneDatabase(db_, banco_.nome() + QStringLiteral("_outra"));
    ASSERT_TRUE(outra.open()) << outra.lastError().text().toStdString();
    // This counter spans all connections and is not reset by the test, so only the difference from
    // this reading is meaningful.
    const long antes = host::InstrucoesDeTodasAsConexoes();
    host::FalhaNaInstrucaoDeQualquerConexao(3, 20124, QStringLiteral("falha em qualquer uma"));
    QString erro;
    EXPECT_TRUE(Executa(db_, QStringLiteral("SELECT 1 FROM DUAL")));
    EXPECT_TRUE(Executa(outra, QStringLiteral("SELECT 2 FROM DUAL")));
    // Second statement on outra but third overall, and the shared position is the one that counts.
    EXPECT_FALSE(Executa(outra, QStringLiteral("SELECT 3 FROM DUAL"), &erro));
    EXPECT_EQ(erro.trimmed(), QStringLiteral("ORA-20124: falha em qualquer uma"));
    EXPECT_EQ(host::InstrucaoFalhadaDeQualquerConexao(), QStringLiteral("SELECT 3 FROM DUAL"));
    EXPECT_TRUE(Executa(db_, QStringLiteral("SELECT 4 FROM DUAL")));

    // A failure armed on one connection counts among all of them as well.
    host::FalhaNaInstrucao(db_, 1, 20123, QStringLiteral("falha simulada"));
    EXPECT_FALSE(Executa(db_, QStringLiteral("SELECT 5 FROM DUAL")));
    // Four statements from the first part, the failed one included, plus the one that failed on
    // db_ alone.
    EXPECT_EQ(host::InstrucoesDeTodasAsConexoes() - antes, 5);
    outra.close();
}

TEST_F(Conexao, RastroGuardaOTextoSemValoresNemSenha)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("rastro.jsonl"));
    // The umask belongs to the whole process, so the previous one is kept and put back once the
    // file has been created.
    const mode_t mascara = ::umask(022); // a usual one, which alone would leave the file readable by all
    qputenv("KARVO_SQL_TRACE", arquivo.toLocal8Bit());
    const Login login = banco_.criaLogin();
    QSqlDatabase db = banco_.conecta(login);
    qunsetenv("KARVO_SQL_TRACE");
    EXPECT_TRUE(Executa(db, QStringLiteral("SET ROLE KARVO_USER IDENTIFIED BY ") + banco_.senhaPapel()));
    ::umask(mascara);
    struct stat st { };
    ASSERT_EQ(::stat(QFile::encodeName(arquivo).constData(), &st), 0);
    // A file created with the usual 0666 under this umask would end up 0644, so 0600 shows that
    // the trace sets its own permissions.
    EXPECT_EQ(st.st_mode & 0777, 0600u) << "the trace is the user's alone";
    QSqlQuery q(db);
    ASSERT_TRUE(q.prepare(QStringLiteral("SELECT DESCRICAO FROM KARVO_TST.PRODUTO WHERE CODIGO = :COD")));
    q.bindValue(QStringLiteral(":COD"), 987654);
    ASSERT_TRUE(q.exec());
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> linhas = f.readAll().split('\n');
    // Creating the login and opening the connection leave no lines, and split() yields an empty
    // third element after the last line break.
    ASSERT_EQ(linhas.size(), 3); // two statements and the final line break
    EXPECT_EQ(QJsonDocument::fromJson(linhas[0]).object().value(QStringLiteral("sql")).toString(),
        QStringLiteral("SET ROLE KARVO_USER IDENTIFIED BY ********"));
    EXPECT_EQ(QJsonDocument::fromJson(linhas[1]).object().value(QStringLiteral("sql")).toString(),
        QStringLiteral("SELECT DESCRICAO FROM KARVO_TST.PRODUTO WHERE CODIGO = :COD"));
    // The values themselves are searched for in the raw line, so a copy in any other JSON field
    // would be caught too.
    EXPECT_FALSE(linhas[0].contains(banco_.senhaPapel().toUtf8()));
    EXPECT_FALSE(linhas[1].contains("987654"));
}

// A trace an earlier run left readable by all becomes the user's alone at its next line, and keeps its lines.
TEST_F(Conexao, RastroDeixadoLegivelPorTodosFicaSoDoUsuario)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("rastro.jsonl"));
    {
        // The inner scope closes the file, and so flushes it, before the traced connection starts
        // appending.
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("{\"sql\":\"antiga\"}\n");
    }
    // Set explicitly, because the mode after creation depends on the umask of whoever runs the
    // test.
    ASSERT_EQ(::chmod(QFile::encodeName(arquivo).constData(), 0644), 0);
    qputenv("KARVO_SQL_TRACE", arquivo.toLocal8Bit());
    QSqlDatabase db = banco_.conecta();
    qunsetenv("KARVO_SQL_TRACE");
    EXPECT_TRUE(Executa(db, QStringLiteral("SELECT 1 FROM DUAL")));
    struct stat st { };
    ASSERT_EQ(::stat(QFile::encodeName(arquivo).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> linhas = f.readAll().split('\n');
    // The old line, the new statement and the empty rest after the last line break: the trace
    // appends and does not truncate.
    ASSERT_EQ(linhas.size(), 3);
    EXPECT_EQ(linhas[0], "{\"sql\":\"antiga\"}");
}

} // namespace
} // namespace karvo::test
