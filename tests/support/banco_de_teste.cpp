/*
 * Gives each test object a database of its own on a PostgreSQL test server, cloned from a template
 * and dropped at the end. Administrative SQL goes through short libpq connections as karvo_admin,
 * while the connections handed to tests go through the Oracle driver registered with Qt. The
 * object records the connections and logins it creates, and the destructor works through those
 * lists: connections first, then the database, then the logins.
 */
#include "tests/support/banco_de_teste.h"

#include <libpq-fe.h>
#include <unistd.h>

#include <QtCore/QDir>
#include <QtCore/QProcess>
#include <QtCore/QRandomGenerator>
#include <QtSql/QSqlError>

#include "host/oracle_driver/oracle_driver.h"

namespace karvo::test {
namespace {

// The server's socket folder: given by the CTest fixture, or started here when a test runs on its own.
QString SocketDoServidor()
{
    const QByteArray dado = qgetenv("KARVO_TEST_PGHOST");
    if (!dado.isEmpty())
        return QString::fromLocal8Bit(dado);
    // The server is started at most once per process. If the lambda throws, the static stays
    // uninitialised and the next call tries again. The wait is limited to ten minutes.
    static const QString iniciado = [] {
        QProcess processo;
        processo.setProcessChannelMode(QProcess::ForwardedChannels);
        processo.start(QStringLiteral(KARVO_SOURCE_DIR "/tools/test-db"),
            {QStringLiteral("template"), QStringLiteral(KARVO_TEST_DB_DIR)});
        if (!processo.waitForFinished(600'000) || processo.exitCode() != 0)
            throw std::runtime_error("tools/test-db could not start the test server");
        return QStringLiteral(KARVO_TEST_DB_DIR "/socket");
    }();
    return iniciado;
}

// Runs administrative SQL through libpq on one database of the test server.
void ExecutaComoAdmin(const QString& servidor, const QString& banco, const QString& sql)
{
    const char* chaves[] = {"host", "dbname", "user", "client_encoding", nullptr};
    const QByteArray host = servidor.toUtf8(), nome = banco.toUtf8();
    const char* valores[] = {host.constData(), nome.constData(), "karvo_admin", "UTF8", nullptr};
    // libpq returns an object even when the connection fails, and it must still be released with
    // PQfinish. It also holds the error text, so it has to outlive the message built from it.
    std::unique_ptr<PGconn, decltype(&PQfinish)> conexao(PQconnectdbParams(chaves, valores, 0), &PQfinish);
    if (PQstatus(conexao.get()) != CONNECTION_OK)
        throw std::runtime_error("test server: " + std::string(PQerrorMessage(conexao.get())));
    std::unique_ptr<PGresult, decltype(&PQclear)> resultado(PQexec(conexao.get(), sql.toUtf8().constData()), &PQclear);
    const auto estado = PQresultStatus(resultado.get());
    // A SELECT that calls a function returns rows, so PGRES_TUPLES_OK is a success too.
    if (estado != PGRES_COMMAND_OK && estado != PGRES_TUPLES_OK)
        throw std::runtime_error("test server: " + std::string(PQerrorMessage(conexao.get())));
}

QString Literal(const QString& texto)
{
    return QLatin1Char('\'') + QString(texto).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

} // namespace

QString TextoAleatorio(int tamanho)
{
    static const char letras[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QString texto;
    // sizeof counts the terminating zero, so it is 37; less one, bounded(36) gives indexes 0 to
    // 35.
    for (int i = 0; i < tamanho; ++i)
        texto += QLatin1Char(letras[QRandomGenerator::system()->bounded(int(sizeof letras) - 1)]);
    return texto;
}

// The process id and random text keep test programs that run at the same time from choosing the
// same name. The role password has 1 + 28 = 29 characters, under the module's limit of 30 bytes.
BancoDeTeste::BancoDeTeste()
    : servidor_(SocketDoServidor())
    , nome_(QStringLiteral("karvo_t_%1_%2").arg(getpid()).arg(TextoAleatorio(8)))
    // Oracle reads an unquoted password as a name, which starts with a letter.
    , senhaPapel_(QLatin1Char('k') + TextoAleatorio(28))
{
    host::registraDriverOracle();
    ExecutaComoAdmin(
        servidor_, QStringLiteral("postgres"), QStringLiteral("CREATE DATABASE %1 TEMPLATE karvo_template").arg(nome_));
    ExecutaComoAdmin(servidor_, nome_,
        QStringLiteral("SELECT karvo_ora.define_senha_papel('karvo_user', %1)").arg(Literal(senhaPapel_)));
}

BancoDeTeste::~BancoDeTeste()
{
    // Passing false looks the connection up without opening it, and the temporary handle is gone
    // before removeDatabase, which expects no handle in use.
    for (const QString& conexao : conexoes_) {
        QSqlDatabase::database(conexao, false).close();
        QSqlDatabase::removeDatabase(conexao);
    }
    try {
        ExecutaComoAdmin(servidor_, QStringLiteral("postgres"),
            QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(nome_));
        // Roles belong to the whole server and cannot be dropped while objects or grants in a
        // database depend on them, so the database goes first.
        for (const QString& login : logins_)
            ExecutaComoAdmin(
                servidor_, QStringLiteral("postgres"), QStringLiteral("DROP ROLE IF EXISTS %1").arg(login));
    } catch (const std::exception&) {
        // The fixture's cleanup drops whatever a failed drop leaves behind.
    }
}

QSqlDatabase BancoDeTeste::admin()
{
    if (conexoes_.isEmpty())
        conecta();
    return QSqlDatabase::database(conexoes_.first(), false);
}

QSqlDatabase BancoDeTeste::conecta(const Login& login)
{
    const QString nomeConexao = QStringLiteral("%1_%2").arg(nome_).arg(conexoes_.size());
    QSqlDatabase banco = QSqlDatabase::addDatabase(QString::fromLatin1(host::kDriverOracle), nomeConexao);
    // Recorded before open(), so the destructor also removes a connection that failed to open. The
    // list only grows, which keeps the numbered names unique.
    conexoes_ << nomeConexao;
    banco.setHostName(servidor_);
    banco.setDatabaseName(nome_);
    banco.setUserName(login.usuario.isEmpty() ? QStringLiteral("karvo_admin") : login.usuario);
    banco.setPassword(login.senha);
    if (!banco.open())
        throw std::runtime_error("test database: " + banco.lastError().text().toStdString());
    return banco;
}

Login BancoDeTeste::criaLogin(const QStringList& papeis)
{
    Login login{QStringLiteral("karvo_t_%1").arg(TextoAleatorio(10)), TextoAleatorio(20)};
    QString sql
        = QStringLiteral("CREATE ROLE %1 LOGIN NOINHERIT PASSWORD %2;").arg(login.usuario, Literal(login.senha));
    for (const QString& papel : papeis)
        sql += QStringLiteral("GRANT %1 TO %2;").arg(papel, login.usuario);
    // Noted before the role exists; DROP ROLE IF EXISTS copes if creation fails. PQexec runs the
    // whole string as one transaction, so the role is not left without its grants.
    logins_ << login.usuario;
    ExecutaComoAdmin(servidor_, nome_, sql);
    return login;
}

void BancoDeTeste::executaAdmin(const QString& sql)
{
    ExecutaComoAdmin(servidor_, nome_, sql);
}

} // namespace karvo::test
