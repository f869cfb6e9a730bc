/*
 * Runs Oracle statements on one libpq connection behind Qt's SQL driver interface. open() prepares
 * the session, traducao() turns Oracle text into a cached translation, and executa() sends server
 * text with its parameters. Server failures travel as ErroOracle, which the Qt overrides for
 * opening and transactions turn into a QSqlError and a false return. emTransacao_ decides whether
 * a statement gets a savepoint, and the lists of block procedures must follow the transaction,
 * because a rollback also removes the procedures created in it. The free functions at the end
 * reach one connection's driver, or state shared by the whole process, to count statements and
 * inject failures.
 */
#include "host/oracle_driver/driver.h"

#include "host/oracle_driver/erros.h"
#include "host/oracle_driver/oracle_driver.h"
#include "host/oracle_driver/resultado.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QFile>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QTimeZone>
#include <QtSql/QSqlDriverCreator>
#include <QtSql/QSqlError>
#include <QtSql/QSqlField>
#include <QtSql/QSqlRecord>

#include <mutex>
#include <optional>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace karvo::host::ora {
namespace {

// Session settings that make the server read and write values as the ERP's Oracle sessions do.
constexpr char kInicioDeSessao[] = R"(SET search_path = karvo_ora, oracle, pg_catalog, public;
SET datestyle = 'ISO, DMY';
SET intervalstyle = 'postgres';
SELECT karvo_ora.inicia_sessao();)";

QSqlError ErroQt(const ErroOracle& e, QSqlError::ErrorType tipo)
{
    // The full "ORA-nnnnn: ..." text goes in as the database text, and the native code is padded
    // to five digits: 942 becomes "ORA-00942".
    return QSqlError(QString(), e.mensagem(), tipo, QStringLiteral("ORA-%1").arg(e.codigo(), 5, 10, QLatin1Char('0')));
}

} // namespace

DriverOracle::DriverOracle()
    : QSqlDriver(nullptr)
{
    setNumericalPrecisionPolicy(QSql::LowPrecisionDouble);
}

DriverOracle::~DriverOracle()
{
    // A virtual call made in a destructor stays in this class, so this runs DriverOracle::close()
    // and releases the connection.
    close();
}

bool DriverOracle::hasFeature(DriverFeature f) const
{
    switch (f) {
    case Transactions:
    case QuerySize:
    case BLOB:
    case Unicode:
    case PreparedQueries:
    case NamedPlaceholders:
    case PositionalPlaceholders:
    case LowPrecisionNumbers:
    case FinishQuery:
        return true;
    default:
        return false;
    }
}

// Both failure paths leave conn_ null and the open error set, so a failed open can be retried. The
// options argument is ignored.
bool DriverOracle::open(
    const QString& db, const QString& user, const QString& password, const QString& host, int port, const QString&)
{
    // Reopening starts from nothing: the old connection and every cache tied to it go first.
    close();
    rastro_ = qEnvironmentVariable("KARVO_SQL_TRACE");
    // These byte arrays own the text that the pointer lists below refer to, so they must live
    // until PQconnectdbParams returns. A port of zero or less becomes empty and is left out, which
    // leaves the choice to libpq.
    const QByteArray h = host.toUtf8(), d = db.toUtf8(), u = user.toUtf8(), p = password.toUtf8(),
                     porta = port > 0 ? QByteArray::number(port) : QByteArray();
    std::vector<const char*> chaves{
        "dbname", "user", "password", "client_encoding", "application_name", "connect_timeout"};
    std::vector<const char*> valores{d.constData(), u.constData(), p.constData(), "UTF8", "karvo", "10"};
    if (!h.isEmpty()) {
        chaves.push_back("host");
        valores.push_back(h.constData());
    }
    if (!porta.isEmpty()) {
        chaves.push_back("port");
        valores.push_back(porta.constData());
    }
    // libpq takes no count; it stops at the null keyword, so both lists must end with one and stay
    // the same length.
    chaves.push_back(nullptr);
    valores.push_back(nullptr);
    conn_ = PQconnectdbParams(chaves.data(), valores.data(), 0);
    if (PQstatus(conn_) != CONNECTION_OK) {
        // The error text is read from the connection, so it has to be built before PQfinish frees
        // it.
        setLastError(ErroQt(ErroDeConexao(conn_), QSqlError::ConnectionError));
        PQfinish(conn_);
        conn_ = nullptr;
        setOpenError(true);
        return false;
    }
    ResultadoPg inicio{PQexec(conn_, kInicioDeSessao)};
    // PQexec stops at the first failing command and returns the last result, so this single check
    // covers the SETs as well: only a completed final SELECT gives PGRES_TUPLES_OK.
    if (PQresultStatus(inicio.r.get()) != PGRES_TUPLES_OK) {
        setLastError(ErroQt(ErroDoServidor(inicio.r.get(), conn_), QSqlError::ConnectionError));
        PQfinish(conn_);
        conn_ = nullptr;
        setOpenError(true);
        return false;
    }
    // SYSDATE is the clock of the machine the screens run on, as it is where server and client share
    // a site; the server's own zone stays when the system's name means nothing to it.
    const QByteArray zona = QTimeZone::systemTimeZoneId();
    if (!zona.isEmpty()) {
        const char* valores[] = {zona.constData()};
        ResultadoPg r{
            PQexecParams(conn_, "SELECT set_config('TimeZone', $1, false)", 1, nullptr, valores, nullptr, nullptr, 0)};
    }
    setOpen(true);
    setOpenError(false);
    return true;
}

// Can be called repeatedly, and on a driver that never opened. The block procedures live in the
// session's pg_temp and vanish with it; schemas, routines and translations were worked out against
// the database being left, so they are dropped too. The statement counter and armed failures stay.
void DriverOracle::close()
{
    if (conn_)
        PQfinish(conn_);
    conn_ = nullptr;
    emTransacao_ = false;
    traducoes_.clear();
    blocos_.clear();
    blocosDaTransacao_.clear();
    esquemas_.clear();
    rotinas_.clear();
    if (isOpen())
        setOpen(false);
}

QSqlResult* DriverOracle::createResult() const
{
    return new ResultadoOracle(this);
}

QVariant DriverOracle::handle() const
{
    // Qt callers must unwrap this as void*, not PGconn*. The driver keeps ownership, and the
    // pointer is dead after close().
    return QVariant::fromValue(static_cast<void*>(conn_));
}

// Looks only at the state libpq already knows, without a round trip. A link that has just dropped
// passes here and fails in the call that follows, as 3113; later calls then stop here with 3114.
void DriverOracle::verificaConexao()
{
    if (!conn_ || PQstatus(conn_) != CONNECTION_OK)
        throw ErroOracle(3114, QStringLiteral("not connected to ORACLE"));
}

// conn_ itself is kept, in its bad state, until close() frees it. Cached block names must go
// because their temporary procedures ended with the session.
void DriverOracle::perdeuConexao()
{
    // The server ended the transaction with the connection; nothing of it is left to commit.
    emTransacao_ = false;
    blocos_.clear();
    blocosDaTransacao_.clear();
}

// Uses the simple protocol, which accepts several commands in one text, such as "COMMIT; BEGIN";
// executa() cannot do that, as PQexecParams takes a single command. Any rows are discarded.
void DriverOracle::executaSimples(const QString& sql)
{
    verificaConexao();
    ResultadoPg r{PQexec(conn_, sql.toUtf8().constData())};
    const auto estado = PQresultStatus(r.r.get());
    if (estado != PGRES_COMMAND_OK && estado != PGRES_TUPLES_OK) {
        // Built before the state is reset, while the result and the connection still hold the
        // message.
        ErroOracle erro = ErroDoServidor(r.r.get(), conn_);
        if (PQstatus(conn_) != CONNECTION_OK)
            perdeuConexao();
        throw erro;
    }
}

bool DriverOracle::beginTransaction()
{
    try {
        executaSimples(QStringLiteral("BEGIN"));
        // Set only after BEGIN succeeds; from here on statements are wrapped in savepoints.
        emTransacao_ = true;
        return true;
    } catch (const ErroOracle& e) {
        setLastError(ErroQt(e, QSqlError::TransactionError));
        return false;
    }
}

bool DriverOracle::commitTransaction()
{
    try {
        // A commit is a statement too; one that fails ends the transaction, as the server's does.
        try {
            contaInstrucao(QStringLiteral("COMMIT"));
        } catch (const ErroOracle&) {
            // The injected failure is raised before anything reaches the server, so the
            // transaction is still open there and must be ended explicitly. The rethrow then lets
            // the outer handler report the original error.
            rollbackTransaction();
            throw;
        }
        executaSimples(QStringLiteral("COMMIT"));
        emTransacao_ = false;
        // Only the list of provisional names is emptied. The procedures are now committed, so
        // their entries in blocos_ remain usable for the rest of the session.
        blocosDaTransacao_.clear();
        return true;
    } catch (const ErroOracle& e) {
        emTransacao_ = false;
        setLastError(ErroQt(e, QSqlError::TransactionError));
        return false;
    }
}

// The cached names are forgotten before ROLLBACK is sent, so even when that call fails no later
// block calls a procedure that may be gone. Blocks created before the transaction keep their
// entries.
bool DriverOracle::rollbackTransaction()
{
    // Procedures made for blocks inside the transaction go with it.
    for (const QString& chave : std::as_const(blocosDaTransacao_))
        blocos_.remove(chave);
    blocosDaTransacao_.clear();
    try {
        executaSimples(QStringLiteral("ROLLBACK"));
        emTransacao_ = false;
        return true;
    } catch (const ErroOracle& e) {
        emTransacao_ = false;
        setLastError(ErroQt(e, QSqlError::TransactionError));
        return false;
    }
}

// emTransacao_ stays true throughout, because a new transaction opens in the same call. Procedures
// created so far survive the commit and stop being provisional.
void DriverOracle::blocoCommitou()
{
    // Oracle's COMMIT ends the caller's transaction too; the next one starts at once, as it does there.
    executaSimples(QStringLiteral("COMMIT; BEGIN"));
    blocosDaTransacao_.clear();
}

// The counterpart of blocoCommitou(): here the procedures created in the transaction disappear, so
// their names leave the cache too and the next use creates them again.
void DriverOracle::blocoDesfez()
{
    for (const QString& chave : std::as_const(blocosDaTransacao_))
        blocos_.remove(chave);
    blocosDaTransacao_.clear();
    executaSimples(QStringLiteral("ROLLBACK; BEGIN"));
}

QString DriverOracle::escapeIdentifier(const QString& identifier, IdentifierType) const
{
    // A name that starts with a quote is taken as already quoted and returned unchanged, which
    // keeps it from being quoted twice. Otherwise inner quotes are doubled: a"b becomes "a""b".
    if (identifier.startsWith(QLatin1Char('"')))
        return identifier;
    return QLatin1Char('"') + QString(identifier).replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
}

// Names come back in upper case with their schema. Views and system tables give an empty list, as
// does a closed connection.
QStringList DriverOracle::tables(QSql::TableType type) const
{
    QStringList nomes;
    if (!conn_ || type != QSql::Tables)
        return nomes;
    ResultadoPg r{PQexec(conn_,
        "SELECT upper(schemaname || '.' || tablename) FROM pg_tables "
        "WHERE schemaname NOT IN ('pg_catalog', 'information_schema') ORDER BY 1")};
    for (int i = 0; i < PQntuples(r.r.get()); ++i)
        nomes << QString::fromUtf8(PQgetvalue(r.r.get(), i, 0));
    return nomes;
}

// Fields carry names in column order but no type: the QMetaType is left invalid. The table name is
// lowered because the server folds unquoted names that way. An unknown table makes to_regclass
// return null, which matches no column and gives an empty record.
QSqlRecord DriverOracle::record(const QString& tableName) const
{
    QSqlRecord registro;
    if (!conn_)
        return registro;
    const QByteArray nome = tableName.toLower().toUtf8();
    const char* valores[] = {nome.constData()};
    ResultadoPg r{PQexecParams(conn_,
        "SELECT upper(attname), atttypid FROM pg_attribute "
        "WHERE attrelid = to_regclass($1) AND attnum > 0 AND NOT attisdropped ORDER BY attnum",
        1, nullptr, valores, nullptr, nullptr, 0)};
    for (int i = 0; i < PQntuples(r.r.get()); ++i) {
        QSqlField campo(QString::fromUtf8(PQgetvalue(r.r.get(), i, 0)), QMetaType(), tableName);
        registro.append(campo);
    }
    return registro;
}

// Answers 'p' for a procedure, 'f' for any other kind of routine and 0 when there is none. Schema
// and name must be in the case the server stores, since they are compared exactly. Answers, 0
// included, are kept until close().
char DriverOracle::rotina(const QString& esquema, const QString& nome)
{
    if (esquemas_.isEmpty()) {
        ResultadoPg r{PQexec(conn_, "SELECT nspname FROM pg_namespace")};
        for (int i = 0; i < PQntuples(r.r.get()); ++i)
            esquemas_.insert(QString::fromUtf8(PQgetvalue(r.r.get(), i, 0)));
    }
    // A prefix that is no schema, such as a table alias in alias.column, is settled here without a
    // query for each name.
    if (!esquemas_.contains(esquema))
        return 0;
    const QString chave = esquema + QLatin1Char('.') + nome;
    const auto achado = rotinas_.constFind(chave);
    if (achado != rotinas_.constEnd())
        return *achado;
    const QByteArray e = esquema.toUtf8(), n = nome.toUtf8();
    const char* valores[] = {e.constData(), n.constData()};
    // Overloads and same-named routines collapse to one row. 'f' sorts before 'p', so where a
    // function and a procedure share a name the answer is 'f'.
    ResultadoPg r{PQexecParams(conn_,
        "SELECT p.prokind FROM pg_proc p JOIN pg_namespace s ON s.oid = p.pronamespace "
        "WHERE s.nspname = $1 AND p.proname = $2 ORDER BY p.prokind LIMIT 1",
        2, nullptr, valores, nullptr, nullptr, 0)};
    char tipo = 0;
    if (PQntuples(r.r.get()) > 0)
        tipo = PQgetvalue(r.r.get(), 0, 0)[0] == 'p' ? 'p' : 'f';
    rotinas_.insert(chave, tipo);
    return tipo;
}

// The exact text is the key, so a change in spacing or case is translated again. If Traduz throws,
// nothing is cached. Callers share ownership, so a translation in use outlives the emptying of the
// cache.
std::shared_ptr<const Traducao> DriverOracle::traducao(const QString& oracle)
{
    verificaConexao();
    const QString& chave = oracle;
    const auto achada = traducoes_.constFind(chave);
    if (achada != traducoes_.constEnd())
        return *achada;
    auto t = std::make_shared<const Traducao>(Traduz(oracle, *this));
    // A role password must not stay in memory longer than the statement.
    if (t->especie != Especie::DefinePapel) {
        // Texts that carry their values instead of binds would otherwise grow the cache without end.
        if (traducoes_.size() >= 5000)
            traducoes_.clear();
        traducoes_.insert(chave, t);
    }
    return t;
}

namespace {

// "1,5", "-,25", "12,": a number written with the session's decimal comma.
bool NumeroComVirgula(const QByteArray& texto)
{
    // An optional sign is skipped, then only digits and a single comma may follow. "1.234,5" fails
    // on the point, "1,2,3" on the second comma, and "," alone for lack of a digit.
    qsizetype i = texto.startsWith('-') || texto.startsWith('+') ? 1 : 0;
    bool digito = false, virgula = false;
    for (; i < texto.size(); ++i) {
        const char c = texto[i];
        if (c >= '0' && c <= '9')
            digito = true;
        else if (c == ',' && !virgula)
            virgula = true;
        else
            return false;
    }
    return digito && virgula;
}

bool TipoNumerico(Oid tipo)
{
    // Type OIDs of the server's built-in exact, integer and floating-point numbers.
    return tipo == 1700 || tipo == 20 || tipo == 21 || tipo == 23 || tipo == 700 || tipo == 701;
}

} // namespace

// Falls back to the comma when the query fails or does not give exactly one row. Only the first
// byte of the answer is used.
char DriverOracle::separadorDecimal()
{
    ResultadoPg r{PQexec(conn_, "SELECT karvo_ora.separador_decimal()")};
    if (PQresultStatus(r.r.get()) != PGRES_TUPLES_OK || PQntuples(r.r.get()) != 1)
        return ',';
    return PQgetvalue(r.r.get(), 0, 0)[0];
}

// The caller owns the returned result and must PQclear it; a failed statement's result is cleared
// here and the failure raised. Pass salvaguarda as false when a savepoint already surrounds the
// call, as procedimentoDoBloco() does. Outside a transaction no savepoint is made, as the server
// accepts one only inside a transaction.
PGresult* DriverOracle::executa(const QString& sql, const Parametros& p, bool salvaguarda)
{
    verificaConexao();
    const bool ponto = salvaguarda && emTransacao_;
    if (ponto)
        executaSimples(QStringLiteral("SAVEPOINT karvo_instrucao"));
    // Copies, because a decimal comma may be rewritten below while the caller's parameters must
    // stay as they were.
    std::vector<QByteArray> textos = p.valores;
    std::vector<Oid> tipos = p.tipos;
    const QByteArray texto = sql.toUtf8();
    PGresult* r = nullptr;
    // Oracle reads "1,5" as a number where the statement wants one, with the session's ",." separators;
    // the server only reads "1.5". Where an untyped text looks like such a number, the server is asked
    // what the statement makes of each parameter, and the number parameters get the point.
    const bool virgula = [&] {
        for (std::size_t i = 0; i < textos.size(); ++i)
            if (tipos[i] == 0 && !p.nulos[i] && NumeroComVirgula(textos[i]))
                return true;
        return false;
    }();
    // The order spares round trips: the separator is asked for only when some untyped text has the
    // shape of such a number, and the prepare and describe calls follow only if the session uses a
    // comma.
    if (virgula && separadorDecimal() == ',') {
        // Preparing runs nothing; it only makes the server infer the parameter types. If it fails,
        // r keeps the failed result, execution is skipped and the error path below reports it. The
        // unnamed statement needs no cleanup, since the next one replaces it.
        r = PQprepare(conn_, "", texto.constData(), int(tipos.size()), tipos.data());
        if (PQresultStatus(r) == PGRES_COMMAND_OK) {
            PQclear(r);
            r = nullptr;
            ResultadoPg descricao{PQdescribePrepared(conn_, "")};
            if (PQresultStatus(descricao.r.get()) == PGRES_COMMAND_OK) {
                for (std::size_t i = 0; i < textos.size() && int(i) < PQnparams(descricao.r.get()); ++i) {
                    const Oid inferido = PQparamtype(descricao.r.get(), int(i));
                    // Both tests are needed: "1,5" bound to a text column is inferred as text and
                    // must keep its comma, while the same text against a number column becomes
                    // "1.5". Parameters that came with a type are left alone.
                    if (tipos[i] == 0 && !p.nulos[i] && TipoNumerico(inferido) && NumeroComVirgula(textos[i])) {
                        // As an exact number: "2,5" + 1 is 3.5 even where the server guessed a whole number.
                        textos[i].replace(',', '.');
                        tipos[i] = 1700;
                    }
                }
            }
        }
    }
    if (!r) {
        // The pointers are collected after the rewriting above, which may move a text to a new
        // buffer. A null pointer is how libpq takes SQL NULL, as distinct from an empty text.
        std::vector<const char*> valores(textos.size());
        for (std::size_t i = 0; i < textos.size(); ++i)
            valores[i] = p.nulos[i] ? nullptr : textos[i].constData();
        r = PQexecParams(
            conn_, texto.constData(), int(valores.size()), tipos.data(), valores.data(), nullptr, nullptr, 0);
    }
    const auto estado = PQresultStatus(r);
    if (estado == PGRES_COMMAND_OK || estado == PGRES_TUPLES_OK) {
        if (ponto)
            executaSimples(QStringLiteral("RELEASE SAVEPOINT karvo_instrucao"));
        return r;
    }
    ErroOracle erro = ErroDoServidor(r, conn_);
    PQclear(r);
    // Without a connection there is no savepoint to return to, so the state is reset and the
    // rollback below is skipped.
    if (PQstatus(conn_) != CONNECTION_OK) {
        perdeuConexao();
        throw erro;
    }
    // Only the failed statement is undone; the transaction goes on.
    if (ponto)
        executaSimples(QStringLiteral("ROLLBACK TO SAVEPOINT karvo_instrucao; RELEASE SAVEPOINT karvo_instrucao"));
    throw erro;
}

// The calls inside must pass salvaguarda as false to executa(), so that this one savepoint covers
// them together. Only an ErroOracle triggers the undoing; other exceptions pass straight through.
void DriverOracle::comSalvaguarda(const std::function<void()>& instrucao)
{
    verificaConexao();
    const bool ponto = emTransacao_;
    blocosDaInstrucao_.clear();
    if (ponto)
        executaSimples(QStringLiteral("SAVEPOINT karvo_instrucao"));
    try {
        instrucao();
    } catch (const ErroOracle&) {
        // Returning to the savepoint also undoes the CREATE PROCEDURE of blocks first used by this
        // statement, so their names must leave both collections, or the next call would find a
        // procedure that no longer exists.
        for (const QString& chave : std::as_const(blocosDaInstrucao_)) {
            blocos_.remove(chave);
            blocosDaTransacao_.removeAll(chave);
        }
        // emTransacao_ is tested again because it can change while the statement runs:
        // perdeuConexao() clears it.
        if (ponto && conn_ && PQstatus(conn_) == CONNECTION_OK && emTransacao_)
            executaSimples(QStringLiteral("ROLLBACK TO SAVEPOINT karvo_instrucao; RELEASE SAVEPOINT karvo_instrucao"));
        throw;
    }
    if (ponto && emTransacao_)
        executaSimples(QStringLiteral("RELEASE SAVEPOINT karvo_instrucao"));
}

// One block text can need several procedures, one for each list of parameter types, so the types
// are part of the key and of the hashed name. The name depends on the key alone, which lets CREATE
// OR REPLACE run again after the cache has forgotten a block.
QString DriverOracle::procedimentoDoBloco(const Traducao& t, const QStringList& tiposSql)
{
    const QString chave = t.sql + QLatin1Char('\x01') + tiposSql.join(QLatin1Char(','));
    const auto achado = blocos_.constFind(chave);
    if (achado != blocos_.constEnd())
        return *achado;
    // The hash gives 40 hex digits, so the name after the schema has 52 characters, within the
    // server's usual limit of 63 bytes.
    const QString nome = QStringLiteral("pg_temp.karvo_bloco_")
        + QString::fromLatin1(QCryptographicHash::hash(chave.toUtf8(), QCryptographicHash::Sha1).toHex());
    QStringList parametros;
    for (int i = 0; i < tiposSql.size(); ++i)
        parametros << QStringLiteral("INOUT karvo_p%1 %2").arg(i + 1).arg(tiposSql[i]);
    // The body is dollar-quoted, so the delimiter must not occur in it. Each clash adds a letter:
    // $karvo$, $kkarvo$, $kkkarvo$, until the text no longer contains it.
    QString delimitador = QStringLiteral("$karvo$");
    while (t.sql.contains(delimitador))
        delimitador.insert(1, QLatin1Char('k'));
    const QString criacao = QStringLiteral("CREATE OR REPLACE PROCEDURE %1(%2) LANGUAGE plpgsql AS %3\n"
                                           "#variable_conflict use_column\n%4\n%3")
                                .arg(nome, parametros.join(QLatin1String(", ")), delimitador, t.sql);
    try {
        ResultadoPg r{executa(criacao, {}, false)};
    } catch (const ErroOracle& e) {
        // The server compiles the block here: what it refuses is a compilation error of the block.
        if (e.codigo() == 3113 || e.codigo() == 3114)
            throw;
        // The server's message is nested whole, for example "ORA-06550: PLS-00103: ORA-00900:
        // ...". Lost connections were let through above with their own codes, so callers can tell
        // them apart.
        throw ErroOracle(6550, QStringLiteral("PLS-00103: %1").arg(e.mensagem()));
    }
    // Reached only once the procedure exists. The three collections record different lifetimes:
    // the session, the current statement and the current transaction, and each undo path removes
    // what it took away.
    blocos_.insert(chave, nome);
    blocosDaInstrucao_ << chave;
    if (emTransacao_)
        blocosDaTransacao_ << chave;
    return nome;
}

// Appends one compact JSON object per line; line breaks inside the SQL are escaped. A trace that
// cannot be opened is skipped silently, so tracing does not make a statement fail.
void DriverOracle::rastreia(const QString& oracle, double ms)
{
    if (rastro_.isEmpty())
        return;
    // Created readable by the user alone: the trace holds every statement with its literal values.
    const int fd = ::open(QFile::encodeName(rastro_).constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    // A trace an earlier run left readable by others becomes the user's alone as well.
    struct stat st { };
    // Only a regular file owned by the user is changed, so a device or pipe keeps its mode. The
    // mask drops the group and other bits: 0644 becomes 0600.
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 077) != 0)
        ::fchmod(fd, st.st_mode & 0700);
    QFile arquivo;
    if (!arquivo.open(fd, QIODevice::Append | QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return;
    }
    const QJsonObject linha{{QStringLiteral("sql"), TextoParaRastro(oracle)}, {QStringLiteral("ms"), ms}};
    arquivo.write(QJsonDocument(linha).toJson(QJsonDocument::Compact) + '\n');
}

namespace {
// The failure armed over every connection, and the statements all of them received.
struct FalhaDoProcesso {
    std::mutex trava;
    long recebidas = 0;
    int falhaEm = 0;
    int codigo = 0;
    QString texto, falhada;
};
// Initialized once, at first use, even when several threads arrive together. Every access to the
// fields needs the lock.
FalhaDoProcesso& DoProcesso()
{
    static FalhaDoProcesso f;
    return f;
}
} // namespace

// Must run before the statement is sent, since an armed failure stands in for its execution.
// Counting comes first, so a statement made to fail is counted as well.
void DriverOracle::contaInstrucao(const QString& oracle)
{
    ++recebidas_;
    // The action stays installed until it returns true.
    if (antes_ && antes_(oracle))
        antes_ = nullptr;
    std::optional<ErroOracle> doProcesso;
    {
        FalhaDoProcesso& processo = DoProcesso();
        const std::lock_guard trava(processo.trava);
        ++processo.recebidas;
        // With falhaEm at 3, two statements pass and the third fails; the counter then rests at 0,
        // which means disarmed. The error is only stored here, so the connection's own countdown
        // below still advances. If both fall due together, the connection's error is the one
        // raised.
        if (processo.falhaEm > 0 && --processo.falhaEm == 0) {
            processo.falhada = oracle;
            doProcesso.emplace(processo.codigo, processo.texto);
        }
    }
    if (falhaEm_ > 0 && --falhaEm_ == 0) {
        falhada_ = oracle;
        throw ErroOracle(falhaCodigo_, falhaTexto_);
    }
    if (doProcesso)
        throw *doProcesso;
}

// n counts from the next statement, so 1 fails the very next one and 0 disarms. The text of an
// earlier failed statement is cleared.
void DriverOracle::falhaNaInstrucao(int n, int codigo, const QString& texto)
{
    falhaEm_ = n;
    falhada_.clear();
    falhaCodigo_ = codigo;
    falhaTexto_ = texto;
}

void DriverOracle::antesDaInstrucao(std::function<bool(const QString&)> acao)
{
    antes_ = std::move(acao);
}

// Shuts the socket down without closing it: the descriptor still belongs to libpq, which finds the
// link broken at its next use, and close() frees it later.
void DriverOracle::derruba()
{
    if (conn_)
        ::shutdown(PQsocket(conn_), SHUT_RDWR);
}

} // namespace karvo::host::ora

namespace karvo::host {

// Needed before a connection of this driver type is added. The static makes repeated calls
// harmless: the creator is registered once.
void registraDriverOracle()
{
    static const bool registrado = [] {
        auto* criador = new QSqlDriverCreator<ora::DriverOracle>;
#if defined(__SANITIZE_ADDRESS__)
        // Qt's registry owns the creator and frees it with the application object; a process that
        // has none keeps it to its end, which is not a leak.
        __lsan_ignore_object(criador);
#endif
        QSqlDatabase::registerSqlDriver(QString::fromLatin1(kDriverOracle), criador);
        return true;
    }();
    (void)registrado;
}

namespace {
// Throws for a connection of another driver, so the helpers below never work on a foreign object.
ora::DriverOracle* DriverDe(const QSqlDatabase& banco)
{
    auto* driver = dynamic_cast<ora::DriverOracle*>(banco.driver());
    if (!driver)
        throw std::invalid_argument("not a connection of the host's driver");
    return driver;
}
} // namespace

void FalhaNaInstrucao(const QSqlDatabase& banco, int n, int codigo, const QString& texto)
{
    DriverDe(banco)->falhaNaInstrucao(n, codigo, texto);
}

// Counts statements across connections: with n = 2, one statement on each of two connections makes
// the second fail, whichever connection it uses. A new call replaces the previous arming.
void FalhaNaInstrucaoDeQualquerConexao(int n, int codigo, const QString& texto)
{
    ora::FalhaDoProcesso& processo = ora::DoProcesso();
    const std::lock_guard trava(processo.trava);
    processo.falhaEm = n;
    processo.falhada.clear();
    processo.codigo = codigo;
    processo.texto = texto;
}

QString InstrucaoFalhadaDeQualquerConexao()
{
    ora::FalhaDoProcesso& processo = ora::DoProcesso();
    const std::lock_guard trava(processo.trava);
    return processo.falhada;
}

long InstrucoesDeTodasAsConexoes()
{
    ora::FalhaDoProcesso& processo = ora::DoProcesso();
    const std::lock_guard trava(processo.trava);
    return processo.recebidas;
}

QString InstrucaoFalhada(const QSqlDatabase& banco)
{
    return DriverDe(banco)->instrucaoFalhada();
}

long InstrucoesRecebidas(const QSqlDatabase& banco)
{
    return DriverDe(banco)->instrucoesRecebidas();
}

void AntesDeCadaInstrucao(const QSqlDatabase& banco, std::function<bool(const QString& sql)> acao)
{
    DriverDe(banco)->antesDaInstrucao(std::move(acao));
}

void DerrubaConexao(const QSqlDatabase& banco)
{
    DriverDe(banco)->derruba();
}

} // namespace karvo::host
