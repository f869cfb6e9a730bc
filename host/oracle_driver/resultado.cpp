/*
 * Runs Oracle statements through a PostgreSQL connection as a Qt SQL result. Preparing only
 * records the text and its placeholders; translation happens at execution, where the driver
 * returns a translation whose kind selects how it runs. Errors thrown as ErroOracle on the way are
 * turned into Qt errors at that one point. A query's rows stay in the held PGresult, and the fetch
 * and data methods read from it together with the column types cached when it arrived. Executing
 * again drops all of that first.
 */
#include "host/oracle_driver/resultado.h"

#include "host/oracle_driver/erros.h"
#include "host/oracle_driver/tokens.h"
#include "host/oracle_driver/valores.h"

#include <QtCore/QElapsedTimer>
#include <QtSql/QSqlError>
#include <QtSql/QSqlField>

namespace karvo::host::ora {
namespace {

// The code is zero-padded to five digits, so 1008 becomes "ORA-01008".
QSqlError ErroQt(const ErroOracle& e)
{
    return QSqlError(QString(), e.mensagem(), QSqlError::StatementError,
        QStringLiteral("ORA-%1").arg(e.codigo(), 5, 10, QLatin1Char('0')));
}

// PostgreSQL's type OID for text, given to parameters whose type the server could not infer.
constexpr Oid kTexto = 25;

// Server column names in Oracle's case: unquoted names come back in upper case, quoted ones as written.
QString NomeDaColuna(const char* nome, const QStringList& citados)
{
    // "empno" becomes "EMPNO". "Total" stays because it has a capital, which only a quoted name
    // keeps on the server, and "total" stays only if the statement quoted it.
    const QString s = QString::fromUtf8(nome);
    return s == s.toLower() && !citados.contains(s) ? s.toUpper() : s;
}

} // namespace

ResultadoOracle::ResultadoOracle(const DriverOracle* driver)
    : QSqlResult(driver)
{
}

// The cast down holds because the constructor accepts nothing but a DriverOracle. Constness is
// dropped because running a statement uses the driver's non-const methods.
DriverOracle* ResultadoOracle::driver() const
{
    return const_cast<DriverOracle*>(static_cast<const DriverOracle*>(QSqlResult::driver()));
}

// The pointer is still owned by this result: it dangles after the next execution or detach, and is
// null when no result is held.
QVariant ResultadoOracle::handle() const
{
    return QVariant::fromValue(static_cast<void*>(resultado_.r.get()));
}

bool ResultadoOracle::savePrepare(const QString& sql)
{
    // Qt learns where the placeholders are from a text of them alone: its own scan would be fooled by
    // quotes and comments, and it does not know Oracle's names.
    Tokens tokens;
    try {
        // A role request is not tokenized, so it is prepared with no placeholders.
        if (!EhPedidoDePapel(sql))
            tokens = Tokeniza(sql);
    } catch (const ErroOracle& e) {
        setLastError(ErroQt(e));
        return false;
    }
    QStringList marcadores;
    for (const Token& t : tokens)
        if (t.tipo == Tipo::Bind)
            marcadores << Escreve(t);
    // The base savePrepare calls the virtual prepare, which would come straight back here. The
    // flag makes that inner call succeed without doing anything.
    preparando_ = true;
    const bool ok = QSqlResult::savePrepare(marcadores.join(QLatin1Char(' ')));
    preparando_ = false;
    // The base has just stored the placeholder list as the query, so the real statement must be
    // put back afterwards.
    setQuery(sql);
    preparado_ = sql;
    return ok;
}

bool ResultadoOracle::prepare(const QString& sql)
{
    if (!preparando_)
        return savePrepare(sql);
    return true;
}

bool ResultadoOracle::exec()
{
    return executa(preparado_);
}

bool ResultadoOracle::reset(const QString& sql)
{
    preparado_.clear();
    return executa(sql);
}

// With the row count at zero, data and fetch refuse every index, so nothing reaches the freed
// result.
void ResultadoOracle::detachFromResultSet()
{
    resultado_.r.reset();
    linhas_ = 0;
}

bool ResultadoOracle::executa(const QString& oracle)
{
    resultado_.r.reset();
    registro_.clear();
    tipos_.clear();
    oids_.clear();
    linhas_ = 0;
    // Stays -1 unless a branch below sets it, so queries, failures, COMMIT and ROLLBACK report no
    // count.
    afetadas_ = -1;
    setSelect(false);
    setActive(false);
    setAt(QSql::BeforeFirstRow);
    DriverOracle* d = driver();
    // Traced once it has run, failed or not, with the time it took.
    struct Rastro {
        DriverOracle* d;
        const QString& oracle;
        QElapsedTimer relogio;
        // Being a destructor, it also covers the early return in the catch. Nanoseconds are
        // divided by 1e6 to give milliseconds.
        ~Rastro() { d->rastreia(oracle, double(relogio.nsecsElapsed()) / 1e6); }
    } rastro{d, oracle, {}};
    rastro.relogio.start();
    try {
        d->contaInstrucao(oracle);
        // The shared pointer keeps the translation alive for the whole run, whatever the driver
        // does with its own reference.
        const std::shared_ptr<const Traducao> t = d->traducao(oracle);
        // Too few values is an error, while surplus ones are ignored.
        if (t->binds.size() > boundValues().size())
            throw ErroOracle(1008, QStringLiteral("not all variables bound"));
        switch (t->especie) {
        case Especie::Consulta:
        case Especie::Comando:
            executaConsulta(*t);
            break;
        case Especie::Bloco:
            executaBloco(*t);
            break;
        case Especie::DefinePapel:
            definePapel(*t);
            break;
        case Especie::Commit:
            // A COMMIT statement ends the transaction and the next one starts, as Oracle's do.
            if (d->emTransacao())
                d->blocoCommitou();
            break;
        // The BEGIN goes along in the same command so that a transaction is open again at once.
        // Outside a transaction there is nothing to undo and the statement simply succeeds.
        case Especie::Rollback:
            if (d->emTransacao())
                d->executaSimples(QStringLiteral("ROLLBACK; BEGIN"));
            break;
        }
    } catch (const ErroOracle& e) {
        setLastError(ErroQt(e));
        return false;
    }
    setActive(true);
    return true;
}

void ResultadoOracle::executaConsulta(const Traducao& t)
{
    const QList<QVariant>& valores = boundValues();
    Parametros p;
    for (int k = 0; k < t.binds.size(); ++k) {
        const ValorPg v = ParaServidor(k < valores.size() ? valores[k] : QVariant());
        p.valores.push_back(v.texto);
        p.nulos.push_back(v.nulo);
        p.tipos.push_back(v.tipo);
    }
    // In "$1 IS NULL" nothing tells the server the type of $1, and it would reject the statement.
    // Only parameters still at type 0, meaning undeclared, are changed.
    for (int k : t.textoAntesDeIs)
        if (k >= 0 && k < int(p.tipos.size()) && p.tipos[std::size_t(k)] == 0)
            p.tipos[std::size_t(k)] = kTexto;
    resultado_.r.reset(driver()->executa(t.sql, p, !t.semSalvaguarda));
    if (PQresultStatus(resultado_.r.get()) == PGRES_TUPLES_OK && t.especie == Especie::Consulta) {
        setSelect(true);
        linhas_ = PQntuples(resultado_.r.get());
        preparaRegistro(t.nomesCitados);
    } else {
        // The count is an empty string for commands such as CREATE TABLE, which then report 0
        // rows.
        const char* n = PQcmdTuples(resultado_.r.get());
        afetadas_ = n && *n ? atoi(n) : 0;
    }
}

void ResultadoOracle::executaBloco(const Traducao& t)
{
    // One parameter per distinct name; its value comes from the first occurrence bound.
    QList<QVariant>& valores = boundValues();
    // Groups occurrences by parameter: if three binds map to parameters 0, 1, 0, the groups are
    // {0, 2} and {1}. Each parameter needs at least one occurrence, since first() is taken without
    // a check.
    std::vector<QList<int>> ocorrencias(t.parametrosBloco.size());
    for (int k = 0; k < int(t.parametroDaOcorrencia.size()); ++k)
        ocorrencias[t.parametroDaOcorrencia[k]] << k;
    QStringList tipos;
    Parametros p;
    QStringList argumentos;
    for (std::size_t i = 0; i < ocorrencias.size(); ++i) {
        const int k = ocorrencias[i].first();
        const ValorPg v = ParaServidor(k < valores.size() ? valores[k] : QVariant());
        tipos << v.tipoSql;
        p.valores.push_back(v.texto);
        p.nulos.push_back(v.nulo);
        p.tipos.push_back(0);
        // The type travels in the cast, not in the parameter's OID, so the CALL's argument types
        // match the list given to procedimentoDoBloco.
        argumentos << QStringLiteral("CAST($%1 AS %2)").arg(i + 1).arg(v.tipoSql);
    }
    DriverOracle* d = driver();
    // A block that commits or rolls back runs in a transaction of its own when none is open, so that
    // what it signals can be carried out.
    const bool transacaoPropria = t.blocoTerminaTransacao && !d->emTransacao();
    QString nome;
    // Done before the BEGIN below, so that rolling back the block's own transaction does not reach
    // this step.
    d->comSalvaguarda([&] { nome = d->procedimentoDoBloco(t, tipos); });
    QByteArray fim;
    QString erroAposCommit;
    if (transacaoPropria)
        d->executaSimples(QStringLiteral("BEGIN"));
    try {
        // The CALL and the reading of its signals share one safeguard, which is why both inner
        // calls pass false.
        d->comSalvaguarda([&] {
            resultado_.r.reset(
                d->executa(QStringLiteral("CALL %1(%2)").arg(nome, argumentos.join(QLatin1String(", "))), p, false));
            if (t.blocoTerminaTransacao) {
                // With true as second argument, an unset setting gives NULL instead of an error.
                // NULL reads here as empty text, meaning no signal.
                ResultadoPg marca{d->executa(QStringLiteral("SELECT current_setting('karvo_ora.fim_transacao', true), "
                                                            "current_setting('karvo_ora.erro_apos_commit', true)"),
                    {}, false)};
                fim = PQgetvalue(marca.r.get(), 0, 0);
                erroAposCommit = QString::fromUtf8(PQgetvalue(marca.r.get(), 0, 1));
            }
        });
    } catch (const ErroOracle&) {
        // The ROLLBACK is skipped on a dead connection, where it would fail and replace the error
        // being rethrown.
        if (transacaoPropria && PQstatus(d->conexao()) == CONNECTION_OK)
            d->executaSimples(QStringLiteral("ROLLBACK"));
        throw;
    }
    // In its own transaction, anything but "R" commits, including no signal. In a transaction that
    // was already open, no signal leaves it open.
    if (transacaoPropria)
        d->executaSimples(fim == "R" ? QStringLiteral("ROLLBACK") : QStringLiteral("COMMIT"));
    else if (fim == "C")
        d->blocoCommitou();
    else if (fim == "R")
        d->blocoDesfez();
    // A statement after the block's COMMIT failed: what was committed stays, and its error is the block's.
    if (erroAposCommit.startsWith(QLatin1String("ORA-"))) {
        // "ORA-01400: text" splits into code 1400 and "text". This comes after the transaction has
        // been settled, so throwing does not undo the commit.
        const qsizetype separador = erroAposCommit.indexOf(QLatin1String(": "));
        throw ErroOracle(erroAposCommit.mid(4, 5).toInt(), erroAposCommit.mid(separador + 2));
    }
    // Output binds take the values that the block left in its parameters.
    PGresult* r = resultado_.r.get();
    if (PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) == 1) {
        // Column i of the row that CALL returns is matched to parameter i.
        for (std::size_t i = 0; i < ocorrencias.size() && int(i) < PQnfields(r); ++i) {
            const int primeira = ocorrencias[i].first();
            if (primeira >= valores.size())
                continue; // nothing was bound, so there is nowhere to put it
            // A null keeps the type of the value that was bound.
            const QVariant valor = PQgetisnull(r, 0, int(i))
                ? QVariant(valores[primeira].metaType())
                : DoServidor(PQgetvalue(r, 0, int(i)), PQgetlength(r, 0, int(i)), PQftype(r, int(i)),
                    numericalPrecisionPolicy());
            // Every occurrence of the name bound as Out or InOut gets the value; those bound as In
            // keep theirs.
            for (int k : ocorrencias[i])
                if (k < valores.size() && (bindValueType(k) & QSql::Out))
                    valores[k] = valor;
        }
    }
    resultado_.r.reset();
    afetadas_ = 0;
}

void ResultadoOracle::definePapel(const Traducao& t)
{
    DriverOracle* d = driver();
    const QString papel = t.papel.toUpper();
    const QByteArray nome = t.papel.toUtf8(), senha = t.senhaPapel.toUtf8();
    Parametros p;
    p.valores = {nome, senha};
    // Without a password the second parameter goes as NULL, not as empty text.
    p.nulos = {false, !t.papelComSenha};
    p.tipos = {0, 0};
    ResultadoPg confere{d->executa(QStringLiteral("SELECT karvo_ora.confere_senha_papel($1, $2), "
                                                  "karvo_ora.papel_protegido($1)"),
        p, true)};
    // Booleans arrive as "t" or "f", and a NULL reads as empty text, so it counts as false. A
    // failed password check matters only when the role is protected.
    const bool senhaConfere = qstrcmp(PQgetvalue(confere.r.get(), 0, 0), "t") == 0;
    const bool protegido = qstrcmp(PQgetvalue(confere.r.get(), 0, 1), "t") == 0;
    if (protegido && !senhaConfere)
        throw ErroOracle(1979, QStringLiteral("missing or invalid password for role '%1'").arg(papel));
    const QString comando = t.papel == QLatin1String("none")
        ? QStringLiteral("RESET ROLE")
        : QStringLiteral("SET ROLE %1").arg(d->escapeIdentifier(t.papel, QSqlDriver::TableName));
    try {
        ResultadoPg r{d->executa(comando, {}, true)};
    } catch (const ErroOracle&) {
        // Whatever error the server gave for the switch is reported as this single Oracle one.
        throw ErroOracle(1924, QStringLiteral("role '%1' not granted or does not exist").arg(papel));
    }
}

void ResultadoOracle::preparaRegistro(const QStringList& citados)
{
    PGresult* r = resultado_.r.get();
    const int n = PQnfields(r);
    tipos_.reserve(n);
    oids_.reserve(n);
    for (int i = 0; i < n; ++i) {
        const QMetaType tipo = TipoQt(PQftype(r, i));
        tipos_.push_back(tipo);
        oids_.push_back(PQftype(r, i));
        QSqlField campo(NomeDaColuna(PQfname(r, i), citados), tipo);
        const int mod = PQfmod(r, i);
        // For numeric (OID 1700) the modifier packs precision and scale, plus 4. NUMERIC(10,2)
        // gives 655366; less 4, the high half is 10 and the low half 2. Qt's length takes the
        // precision and its precision takes the scale. Without a declared size the modifier is -1
        // and both stay unset.
        if (PQftype(r, i) == 1700 && mod >= 4) {
            campo.setLength(((mod - 4) >> 16) & 0xffff);
            campo.setPrecision((mod - 4) & 0xffff);
        } else if (mod >= 4) {
            // A varchar(20) has modifier 24, hence length 20.
            campo.setLength(mod - 4);
        }
        campo.setSqlType(int(PQftype(r, i)));
        registro_.append(campo);
    }
}

QVariant ResultadoOracle::data(int i)
{
    PGresult* r = resultado_.r.get();
    const int linha = at();
    if (!r || linha < 0 || linha >= linhas_ || i < 0 || i >= int(oids_.size()))
        return QVariant();
    // A null reads as an empty text, so only an empty one needs asking.
    const char* valor = PQgetvalue(r, linha, i);
    // The null keeps the column's type, and a text that is empty but not null goes on to be
    // converted.
    if (*valor == '\0' && PQgetisnull(r, linha, i))
        return QVariant(tipos_[std::size_t(i)]);
    return DoServidor(valor, PQgetlength(r, linha, i), oids_[std::size_t(i)], numericalPrecisionPolicy());
}

bool ResultadoOracle::isNull(int i)
{
    PGresult* r = resultado_.r.get();
    // With no result or no current row the answer is null, and libpq also answers null for a
    // column out of range.
    return !r || at() < 0 || at() >= linhas_ || PQgetisnull(r, at(), i);
}

// The whole result is already in memory, so moving to any row only changes the position. A refused
// index leaves the position where it was.
bool ResultadoOracle::fetch(int i)
{
    if (!isActive() || !isSelect() || i < 0 || i >= linhas_)
        return false;
    setAt(i);
    return true;
}

bool ResultadoOracle::fetchFirst()
{
    return fetch(0);
}

bool ResultadoOracle::fetchLast()
{
    // With no rows this asks for -1, which fetch refuses.
    return fetch(linhas_ - 1);
}

int ResultadoOracle::size()
{
    return isSelect() ? linhas_ : -1;
}

int ResultadoOracle::numRowsAffected()
{
    return afetadas_;
}

QSqlRecord ResultadoOracle::record() const
{
    return registro_;
}

} // namespace karvo::host::ora
