/*
 * Works out which PostgreSQL server to use, starts it when it is the private one, and gets the ERP
 * database and its logins ready. Prepara drives the sequence: server, database, credentials file,
 * then the passwords on the server when either the database or the file is new. ExecutaAdmin and
 * ValorAdmin open a connection for each call, so session settings do not carry over from one call
 * to the next. Failed commands and queries surface as std::runtime_error, except where BancoExiste
 * turns them into an answer.
 */
#include "host/servidor.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QRandomGenerator>
#include <QtCore/QThread>
#include <cstdio>
#include <fcntl.h>
#include <libpq-fe.h>
#include <memory>
#include <stdexcept>
#include <unistd.h>
#include <vector>

namespace karvo::host {
namespace {

// Letters and digits, beginning with a letter: an Oracle password given unquoted is an identifier.
QString TextoAleatorio(int tamanho)
{
    static const char letras[] = "abcdefghijkmnpqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    // The table starts with 24 small and 24 capital letters, followed by 8 digits; l, o, I, O, 0
    // and 1 are left out. The first character is drawn from indexes 0 to 47 and the later ones
    // from 0 to 55, which stops short of the terminator. Keep the letters first, and this count in
    // step with them, when changing the table.
    constexpr int kSoLetras = 48;
    QString texto;
    for (int i = 0; i < tamanho; ++i)
        texto += QLatin1Char(letras[QRandomGenerator::system()->bounded(i == 0 ? kSoLetras : int(sizeof letras) - 1)]);
    return texto;
}

// Makes an SQL string constant by doubling the single quotes: O'Neil becomes 'O''Neil'.
// Backslashes pass through unchanged, which relies on standard_conforming_strings being on, the
// PostgreSQL default.
QString Literal(const QString& texto)
{
    return u'\'' + QString(texto).replace(u'\'', QStringLiteral("''")) + u'\'';
}

// The text may hold several statements, which is how a whole SQL file is run in one call.
// PostgreSQL treats them as one transaction unless the text has transaction commands of its own,
// so CREATE DATABASE has to be sent alone.
void Executa(PGconn* conexao, const QString& sql)
{
    std::unique_ptr<PGresult, decltype(&PQclear)> resultado(PQexec(conexao, sql.toUtf8().constData()), &PQclear);
    const auto estado = PQresultStatus(resultado.get());
    if (estado != PGRES_COMMAND_OK && estado != PGRES_TUPLES_OK)
        throw std::runtime_error("database server: " + std::string(PQerrorMessage(conexao)));
}

// Quoting keeps the letter case of the name, and an inner double quote is doubled: a"b becomes
// "a""b".
QString Identificador(const QString& nome)
{
    return u'"' + QString(nome).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

void Roda(const QString& programa, const QStringList& argumentos)
{
    QProcess processo;
    processo.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    processo.start(programa, argumentos);
    // A program that cannot start, crashes, returns a non-zero code or runs longer than ten
    // minutes ends in the same exception. Its own error output has already gone to our stderr.
    if (!processo.waitForFinished(600'000) || processo.exitStatus() != QProcess::NormalExit || processo.exitCode() != 0)
        throw std::runtime_error(QStringLiteral("%1 %2 failed").arg(programa, argumentos.join(u' ')).toStdString());
}

// The SQL files of the ERP database, in the order they are applied.
QStringList ArquivosSql(const QString& raiz)
{
    QStringList arquivos;
    // Folder order matters, and within a folder files go by name as text, so "10.sql" comes before
    // "2.sql". A folder that does not exist adds nothing.
    for (const char* pasta : {"host/oracle_driver/sql", "host/erp/sql", "host/demo/sql"}) {
        QDir dir(raiz + u'/' + QLatin1String(pasta));
        for (const QString& nome : dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name))
            arquivos << dir.filePath(nome);
    }
    return arquivos;
}

} // namespace

// Only reads the environment; no server is contacted until a later call. An empty KARVO_PGHOST
// counts as not set.
Servidor Servidor::DasConfiguracoes(const QString& raiz)
{
    Servidor s;
    s.raiz_ = raiz;
    const QString host = qEnvironmentVariable("KARVO_PGHOST");
    s.privado_ = host.isEmpty();
    // libpq takes a host that begins with a slash as a socket folder, so raiz has to be an
    // absolute path.
    s.host_ = s.privado_ ? raiz + QStringLiteral("/var/pg/socket") : host;
    s.porta_ = qEnvironmentVariable("KARVO_PGPORT");
    s.banco_ = qEnvironmentVariable("KARVO_PGDATABASE", QStringLiteral("karvo"));
    s.admin_ = s.privado_ ? QStringLiteral("karvo_admin")
                          : qEnvironmentVariable("KARVO_PGADMIN", QStringLiteral("karvo_admin"));
    // Each database on another server gets its own file, such as var/credenciais-karvo, so its
    // passwords do not mix with those of the private server.
    s.arquivoCredenciais_
        = raiz + QStringLiteral("/var/credenciais") + (s.privado_ ? QString() : QStringLiteral("-") + s.banco_);
    return s;
}

std::unique_ptr<PGconn, void (*)(PGconn*)> Servidor::ConexaoAdmin(const QString& banco) const
{
    // The parameter arrays hold bare pointers into these byte arrays, which therefore must live
    // until the connection call returns.
    const QByteArray host = host_.toUtf8(), porta = porta_.toUtf8(), nome = banco.toUtf8(), admin = admin_.toUtf8();
    std::vector<const char*> chaves{"host", "dbname", "user", "client_encoding"};
    std::vector<const char*> valores{host.constData(), nome.constData(), admin.constData(), "UTF8"};
    // Without a port the key is left out, and libpq falls back to its own default.
    if (!porta.isEmpty()) {
        chaves.push_back("port");
        valores.push_back(porta.constData());
    }
    chaves.push_back(nullptr);
    valores.push_back(nullptr);
    // The pointer takes ownership before the status check, because a failed connection also has to
    // be finished and still holds the error message.
    std::unique_ptr<PGconn, void (*)(PGconn*)> conexao(PQconnectdbParams(chaves.data(), valores.data(), 0), &PQfinish);
    if (PQstatus(conexao.get()) != CONNECTION_OK)
        throw std::runtime_error("database server: " + std::string(PQerrorMessage(conexao.get())));
    return conexao;
}

void Servidor::ExecutaAdmin(const QString& banco, const QString& sql) const
{
    auto conexao = ConexaoAdmin(banco);
    Executa(conexao.get(), sql);
}

QString Servidor::ValorAdmin(const QString& sql) const
{
    auto conexao = ConexaoAdmin(QStringLiteral("postgres"));
    std::unique_ptr<PGresult, decltype(&PQclear)> resultado(PQexec(conexao.get(), sql.toUtf8().constData()), &PQclear);
    if (PQresultStatus(resultado.get()) != PGRES_TUPLES_OK)
        throw std::runtime_error("database server: " + std::string(PQerrorMessage(conexao.get())));
    // A query without rows and an SQL NULL both come back as an empty string, and the two compare
    // equal.
    return PQntuples(resultado.get()) > 0 ? QString::fromUtf8(PQgetvalue(resultado.get(), 0, 0)) : QString();
}

// Any failure to connect or to run the query counts as "does not exist", a refused login included.
// Prepara then goes on to ConstroiBanco, whose own commands raise.
bool Servidor::BancoExiste() const
{
    try {
        ExecutaAdmin(banco_, QStringLiteral("SELECT 1"));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void Servidor::ConstroiBanco() const
{
    if (privado_) {
        // The same builder as the test template, then a copy of it that is ours to keep.
        Roda(raiz_ + QStringLiteral("/tools/test-db"), {QStringLiteral("template"), raiz_ + QStringLiteral("/var/pg")});
        // Sent through "postgres" because PostgreSQL refuses to copy a template while other
        // sessions are connected to it.
        ExecutaAdmin(QStringLiteral("postgres"),
            QStringLiteral("CREATE DATABASE %1 TEMPLATE karvo_template").arg(Identificador(banco_)));
        // The template's comment tells which SQL files it was built from; the copy keeps it.
        ExecutaAdmin(QStringLiteral("postgres"),
            QStringLiteral("COMMENT ON DATABASE %1 IS %2").arg(Identificador(banco_), Literal(VersaoDoModelo())));
        return;
    }
    // template0 can be copied with any encoding, whereas template1 would tie the new database to
    // its own.
    ExecutaAdmin(QStringLiteral("postgres"),
        QStringLiteral("CREATE DATABASE %1 TEMPLATE template0 ENCODING 'UTF8'").arg(Identificador(banco_)));
    ExecutaAdmin(banco_, QStringLiteral("CREATE EXTENSION IF NOT EXISTS orafce"));
    for (const QString& arquivo : ArquivosSql(raiz_)) {
        QFile entrada(arquivo);
        if (!entrada.open(QIODevice::ReadOnly))
            throw std::runtime_error("cannot read " + arquivo.toStdString());
        try {
            // Each file runs on a new connection, so a SET made in one file does not reach the
            // next.
            ExecutaAdmin(banco_, QString::fromUtf8(entrada.readAll()));
        } catch (const std::exception& e) {
            throw std::runtime_error(QFileInfo(arquivo).fileName().toStdString() + ": " + e.what());
        }
    }
}

Credenciais Servidor::LeOuCriaCredenciais(bool& novas) const
{
    Credenciais c;
    QFile arquivo(arquivoCredenciais_);
    if (arquivo.open(QIODevice::ReadOnly)) {
        for (const QByteArray& linha : arquivo.readAll().split('\n')) {
            // The line is cut at its first '=', so a value may contain more of them: "ana=x=y"
            // gives login ana the password "x=y". Lines with no name before the sign are skipped.
            const qsizetype igual = linha.indexOf('=');
            if (igual <= 0)
                continue;
            const QString chave = QString::fromUtf8(linha.left(igual)), valor = QString::fromUtf8(linha.mid(igual + 1));
            if (chave == QLatin1String("KARVO_USER"))
                c.senhaPapel = valor;
            else
                c.logins[chave] = valor;
        }
        novas = false;
        return c;
    }
    // This password later stands unquoted in SET ROLE when the session is opened, so it has to
    // stay a plain identifier.
    c.senhaPapel = TextoAleatorio(29);
    for (const char* login : kLoginsDemo)
        c.logins[QLatin1String(login)] = TextoAleatorio(20);
    QByteArray texto = "KARVO_USER=" + c.senhaPapel.toUtf8() + '\n';
    for (auto it = c.logins.cbegin(); it != c.logins.cend(); ++it)
        texto += it.key().toUtf8() + '=' + it.value().toUtf8() + '\n';
    // Readable by this user alone from the moment it exists.
    QDir().mkpath(QFileInfo(arquivoCredenciais_).absolutePath());
    // O_EXCL makes the call fail if the file already exists, so a file that could not be opened
    // for reading above is not overwritten.
    const int fd = ::open(QFile::encodeName(arquivoCredenciais_).constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    // A short write counts as a failure, and close is checked because it can report a late write
    // error.
    if (fd < 0 || ::write(fd, texto.constData(), size_t(texto.size())) != texto.size() || ::close(fd) != 0)
        throw std::runtime_error("cannot write " + arquivoCredenciais_.toStdString());
    novas = true;
    return c;
}

QString Servidor::VersaoDoModelo() const
{
    return ValorAdmin(QStringLiteral("SELECT shobj_description(oid, 'pg_database') FROM pg_database "
                                     "WHERE datname = 'karvo_template'"));
}

void Servidor::AvisaSeOSqlMudou() const
{
    // The template builder runs first, so the comparison uses the template's comment as that run
    // leaves it. A difference only prints a note; the kept database is not touched.
    Roda(raiz_ + QStringLiteral("/tools/test-db"), {QStringLiteral("template"), raiz_ + QStringLiteral("/var/pg")});
    const QString feito = ValorAdmin(QStringLiteral("SELECT shobj_description(oid, 'pg_database') FROM pg_database "
                                                    "WHERE datname = %1")
                                         .arg(Literal(banco_)));
    if (feito != VersaoDoModelo())
        std::fprintf(stderr,
            "note: the ERP's SQL files changed since var/ was made; its database keeps the "
            "old tables (rm -rf var to rebuild it with the demo data)\n");
}

bool Servidor::Duravel() const
{
    // The settings are joined in name order, so fsync off gives "off on on". Values of
    // synchronous_commit other than "on", such as "local", count as not durable too.
    return ValorAdmin(QStringLiteral("SELECT string_agg(setting, ' ' ORDER BY name) FROM pg_settings WHERE name IN "
                                     "('fsync', 'synchronous_commit', 'full_page_writes')"))
        == QLatin1String("on on on");
}

void Servidor::AvisaSeNaoForDuravel() const
{
    // A reload reaches the server's processes a moment later.
    for (int tentativa = 0; tentativa < 50; ++tentativa) {
        if (Duravel())
            return;
        // Fifty tries with this pause wait about five seconds; after that the warning is printed
        // and startup continues.
        QThread::msleep(100);
    }
    std::fprintf(stderr,
        "warning: the server in var/pg does not flush its commits to disk (fsync); a machine that "
        "stops may lose the demo data\n");
}

Credenciais Servidor::Prepara(bool& novas)
{
    if (privado_) {
        const QString pasta = raiz_ + QStringLiteral("/var/pg");
        QProcess status;
        status.start(raiz_ + QStringLiteral("/tools/pg"), {QStringLiteral("status"), pasta});
        status.waitForFinished();
        // Asked before the start command, since afterwards the server would be running in either
        // case and Encerra could not tell who started it.
        const bool rodava = status.exitCode() == 0;
        // The demo plant's data are kept: every commit reaches the disk (a running server takes it at once).
        Roda(raiz_ + QStringLiteral("/tools/pg"), {QStringLiteral("start"), pasta, QStringLiteral("--durable")});
        iniciadoAqui_ = !rodava;
        AvisaSeNaoForDuravel();
    }
    const bool construir = !BancoExiste();
    if (construir)
        ConstroiBanco();
    else if (privado_)
        AvisaSeOSqlMudou();
    Credenciais c = LeOuCriaCredenciais(novas);
    if (construir || novas) {
        // Passwords are set on the server each time they are made, so a rebuilt database and a kept
        // credentials file agree.
        ExecutaAdmin(
            banco_, QStringLiteral("SELECT karvo_ora.define_senha_papel('karvo_user', %1)").arg(Literal(c.senhaPapel)));
        auto conexao = ConexaoAdmin(banco_);
        for (auto it = c.logins.cbegin(); it != c.logins.cend(); ++it) {
            // Roles belong to the whole server, not to one database, so they may outlive a dropped
            // one, and CREATE ROLE has no IF NOT EXISTS of its own. NOINHERIT keeps the rights of
            // karvo_user away from the login until it runs SET ROLE.
            Executa(conexao.get(),
                QStringLiteral("DO $$ BEGIN IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = %1) "
                               "THEN CREATE ROLE %2 LOGIN NOINHERIT; END IF; END $$")
                    .arg(Literal(it.key()), Identificador(it.key())));
            // Only the server's verifier of the password travels, never the password itself.
            const QByteArray login = it.key().toUtf8(), senha = it.value().toUtf8();
            // libpq allocates the verifier, so it is released with PQfreemem; null means it could
            // not be made.
            std::unique_ptr<char, decltype(&PQfreemem)> verificador(
                PQencryptPasswordConn(conexao.get(), senha.constData(), login.constData(), "scram-sha-256"),
                &PQfreemem);
            if (!verificador)
                throw std::runtime_error("database server: " + std::string(PQerrorMessage(conexao.get())));
            Executa(conexao.get(),
                QStringLiteral("ALTER ROLE %1 LOGIN NOINHERIT PASSWORD %2")
                    .arg(Identificador(it.key()), Literal(QString::fromUtf8(verificador.get()))));
            Executa(conexao.get(), QStringLiteral("GRANT karvo_user TO %1").arg(Identificador(it.key())));
        }
    }
    return c;
}

void Servidor::Encerra()
{
    if (privado_ && iniciadoAqui_) {
        Roda(raiz_ + QStringLiteral("/tools/pg"), {QStringLiteral("stop"), raiz_ + QStringLiteral("/var/pg")});
        // Cleared only after the stop succeeded: a second call then does nothing, while a failed
        // stop can be tried again.
        iniciadoAqui_ = false;
    }
}

} // namespace karvo::host
