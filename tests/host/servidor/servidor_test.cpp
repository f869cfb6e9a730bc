// The development host's server and session on a real server: the ERP database made once with its demo
// logins, the credentials kept private, and the session as the ERP hands it to the module.
#include "host/servidor.h"
#include "host/sessao.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QRandomGenerator>
#include <QtCore/QTemporaryDir>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>
#include <gtest/gtest.h>
#include <libpq-fe.h>

namespace karvo::host {
namespace {

// Opens its own connection to the postgres database, because PostgreSQL refuses to drop the
// database a session is connected to. The statement goes out alone, outside a transaction block,
// as DROP DATABASE requires. The result is freed unread, so a failed cleanup does not fail the
// test.
void Admin(const QString& sql)
{
    // Must stay a named variable: the array of values below keeps a pointer into its bytes until
    // the connection is made.
    const QByteArray servidor = qgetenv("KARVO_TEST_PGHOST");
    // Keys and values are matched by position, and libpq stops at the null key.
    const char* chaves[] = {"host", "dbname", "user", nullptr};
    const char* valores[] = {servidor.constData(), "postgres", "karvo_admin", nullptr};
    PGconn* conexao = PQconnectdbParams(chaves, valores, 0);
    PQclear(PQexec(conexao, sql.toUtf8().constData()));
    PQfinish(conexao);
}

// Gives a test a temporary root folder and a database name of its own. The demo logins are roles
// of the whole server and not of that database, so the teardown has to remove them separately.
class ServidorDoHost : public ::testing::Test {
protected:
    QTemporaryDir raiz;
    // The random number is 32 bits wide, as in karvo_h_305419896. Lower case, digits and
    // underscores let the name go unquoted into DROP DATABASE.
    QString banco = QStringLiteral("karvo_h_%1").arg(QRandomGenerator::system()->generate());

    void SetUp() override
    {
        // A fatal failure here keeps the test body from running, but TearDown still runs.
        ASSERT_FALSE(qEnvironmentVariableIsEmpty("KARVO_TEST_PGHOST"));
        // The SQL files are read from the checkout; everything written goes below the temporary folder.
        ASSERT_TRUE(QFile::link(QStringLiteral(KARVO_SOURCE_DIR "/host"), raiz.filePath(QStringLiteral("host"))));
        // These must be in place before a test body calls DasConfiguracoes.
        qputenv("KARVO_PGHOST", qgetenv("KARVO_TEST_PGHOST"));
        qputenv("KARVO_PGDATABASE", banco.toUtf8());
        qputenv("KARVO_PGADMIN", "karvo_admin");
    }
    void TearDown() override
    {
        // The connections go first, which frees the name "erp" for the next test that opens a
        // session under it. connectionNames() returns its own list, so removing entries does not
        // disturb the loop.
        for (const QString& nome : QSqlDatabase::connectionNames())
            QSqlDatabase::removeDatabase(nome);
        // FORCE ends sessions still connected, which would otherwise make the drop fail. The
        // database goes before the roles because PostgreSQL will not drop a role that still owns
        // objects or holds privileges in it.
        Admin(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(banco));
        for (const char* login : kLoginsDemo)
            Admin(QStringLiteral("DROP ROLE IF EXISTS %1").arg(QLatin1String(login)));
        // The environment belongs to the process, so values left here would reach the tests that
        // run afterwards.
        for (const char* v : {"KARVO_PGHOST", "KARVO_PGDATABASE", "KARVO_PGADMIN"})
            qunsetenv(v);
    }
};

// Prepares twice through two separate Servidor objects on the same root, so the second can only
// return the same passwords if the first stored them outside itself.
TEST_F(ServidorDoHost, CriaUmaVezEGuardaAsSenhasSoParaOUsuario)
{
    Servidor servidor = Servidor::DasConfiguracoes(raiz.path());
    // Starts false so that the first check proves Prepara set it. It is still true when the second
    // call begins, so that check proves Prepara also clears it.
    bool novas = false;
    const Credenciais primeira = servidor.Prepara(novas);
    EXPECT_TRUE(novas);
    EXPECT_EQ(
        primeira.logins.keys(), (QStringList{QStringLiteral("ana"), QStringLiteral("bruno"), QStringLiteral("carla")}));
    EXPECT_EQ(primeira.senhaPapel.size(), 29);
    EXPECT_TRUE(primeira.senhaPapel.at(0).isLetter());

    const QFileInfo arquivo(raiz.filePath(QStringLiteral("var/credenciais-") + banco));
    ASSERT_TRUE(arquivo.exists());
    // Qt reports the current user's rights next to the owner's, so those two bits are masked out.
    // What remains must be exactly owner read and write; a single group, other or execute bit
    // fails the comparison.
    EXPECT_EQ(arquivo.permissions() & ~(QFile::ReadUser | QFile::WriteUser), QFile::ReadOwner | QFile::WriteOwner);

    const Credenciais segunda = Servidor::DasConfiguracoes(raiz.path()).Prepara(novas);
    EXPECT_FALSE(novas);
    EXPECT_EQ(segunda.logins, primeira.logins);
    EXPECT_EQ(segunda.senhaPapel, primeira.senhaPapel);
}

TEST_F(ServidorDoHost, SessaoDoErpComAsLinhasParaOModulo)
{
    Servidor servidor = Servidor::DasConfiguracoes(raiz.path());
    bool novas = false;
    const Credenciais credenciais = servidor.Prepara(novas);

    DadosDaSessao dados{servidor.host(), servidor.porta(), servidor.banco(), QStringLiteral("bruno"),
        credenciais.logins.value(QStringLiteral("bruno")), credenciais.senhaPapel, 2, 2};
    QSqlDatabase sessao = AbreSessaoDoErp(dados, QStringLiteral("erp"));
    // Written through the same connection that reads the rows back below.
    GravaLinhasDeSessao(sessao, dados);

    QSqlQuery consulta(sessao);
    ASSERT_TRUE(consulta.exec(QStringLiteral("SELECT NAME, C_VALUE FROM KARVO.KARVO_SESSION ORDER BY N_VALUE")))
        << consulta.lastError().text().toStdString();
    QStringList linhas;
    // A row named *BDE*USER NAME with the value bruno becomes "*BDE*USER NAME=bruno". Only the
    // server row is checked by its place in the N_VALUE order; the others just have to be present.
    while (consulta.next())
        linhas << consulta.value(0).toString() + u'=' + consulta.value(1).toString();
    EXPECT_EQ(linhas.first(), QStringLiteral("*BDE*SERVER NAME=") + servidor.host() + u'/' + banco);
    for (const QString& esperada :
        {QStringLiteral("*BDE*USER NAME=bruno"), QString(QStringLiteral("*BDE*PASSWORD=") + dados.senha),
            QStringLiteral("*BDE*LANGUAGE=2"), QStringLiteral("*BDE*DEFAULT COMPANY=2")})
        EXPECT_TRUE(linhas.contains(esperada)) << esperada.toStdString();

    // The demo employee of the login, the company and the role are those of the session.
    ASSERT_TRUE(consulta.exec(QStringLiteral("SELECT F.NOME, KARVO.PKG_KARVO.GET_EMPRESA FROM KARVO_RH.FUNCIONARIO F "
                                             "WHERE F.USERNAME = USER")));
    // USER is the role the session runs as, so a row comes back only if an employee is tied to
    // that login.
    ASSERT_TRUE(consulta.next());
    EXPECT_EQ(consulta.value(0).toString(), QStringLiteral("BRUNO CARVALHO NETO"));
    EXPECT_EQ(consulta.value(1).toInt(), 2);
    sessao.close();
}

TEST_F(ServidorDoHost, SenhaErradaNaoApareceNoErro)
{
    Servidor servidor = Servidor::DasConfiguracoes(raiz.path());
    bool novas = false;
    const Credenciais credenciais = servidor.Prepara(novas);
    const QString errada = QStringLiteral("Errada123456789");
    // Only the login's password is wrong; the role's password is the one Prepara returned.
    DadosDaSessao dados{servidor.host(), servidor.porta(), servidor.banco(), QStringLiteral("ana"), errada,
        credenciais.senhaPapel, 1, 1};
    try {
        AbreSessaoDoErp(dados, QStringLiteral("erp"));
        // Without this line the test would also pass when no exception is thrown.
        ADD_FAILURE() << "a wrong password opened the session";
    } catch (const std::exception& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()).indexOf(errada), -1) << e.what();
    }
}

// tools/pg on a folder below `raiz`; answers what it printed.
QString Pg(const QString& raiz, const QStringList& argumentos)
{
    // The EXPECT checks below do not stop the function: gtest's ASSERT macros work only in
    // functions that return void, and this one returns text.
    QProcess p;
    p.start(raiz + QStringLiteral("/tools/pg"), argumentos);
    EXPECT_TRUE(p.waitForFinished(120000));
    EXPECT_EQ(p.exitCode(), 0) << argumentos.join(u' ').toStdString() << ": " << p.readAllStandardError().toStdString();
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// Asks the running server itself for the values in force. The ORDER BY inside string_agg fixes
// their order, so the answer can be compared as one string.
QString Ajustes(const QString& raiz)
{
    return Pg(raiz,
        {QStringLiteral("psql"), raiz + QStringLiteral("/var/pg"), QStringLiteral("-At"), QStringLiteral("-c"),
            QStringLiteral("SELECT string_agg(name || '=' || setting, ' ' ORDER BY name) FROM pg_settings WHERE name "
                           "IN ('fsync', 'synchronous_commit', 'full_page_writes')")});
}

// The private server in var/ flushes every commit to disk, also when its folder was made fast as the test
// servers are (by an earlier host): once the host has started it, whoever starts it next starts it so.
TEST(ServidorPrivado, OsDadosDeVarChegamAoDiscoACadaCommit)
{
    // host and tools are linked side by side because the script is started from this root, while
    // the server's data lands in var/pg below it.
    QTemporaryDir raiz;
    for (const char* pasta : {"host", "tools"})
        ASSERT_TRUE(QFile::link(
            QStringLiteral(KARVO_SOURCE_DIR "/") + QLatin1String(pasta), raiz.filePath(QString::fromLatin1(pasta))));
    qunsetenv("KARVO_PGHOST");
    const QString pasta = raiz.filePath(QStringLiteral("var/pg"));
    // Started by the script alone, the server has all three settings off. Checking that first
    // shows that the later "on" comes from Prepara.
    Pg(raiz.path(), {QStringLiteral("start"), pasta});
    EXPECT_EQ(Ajustes(raiz.path()), QStringLiteral("fsync=off full_page_writes=off synchronous_commit=off"));

    Servidor servidor = Servidor::DasConfiguracoes(raiz.path());
    ASSERT_TRUE(servidor.privado());
    bool novas = false;
    servidor.Prepara(novas);
    EXPECT_TRUE(servidor.Duravel());
    EXPECT_EQ(Ajustes(raiz.path()), QStringLiteral("fsync=on full_page_writes=on synchronous_commit=on"));

    // This restart bypasses the Servidor object, so the settings must have been kept with the data
    // folder to survive it.
    Pg(raiz.path(), {QStringLiteral("stop"), pasta});
    Pg(raiz.path(), {QStringLiteral("start"), pasta});
    EXPECT_EQ(Ajustes(raiz.path()), QStringLiteral("fsync=on full_page_writes=on synchronous_commit=on"));
    // No fixture cleans up here, so the server is stopped before the temporary folder that holds
    // its data is deleted.
    Pg(raiz.path(), {QStringLiteral("stop"), pasta});
}

} // namespace
} // namespace karvo::host
