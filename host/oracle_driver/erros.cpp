/*
 * Turns libpq failures into Oracle errors. ErroDeConexao() has only message text to go by, while
 * ErroDoServidor() goes mainly by the SQLSTATE of a failed result and fills in names from its
 * diagnostic fields. The tests run in order and the first match wins, so the narrower cases must
 * stay ahead of the wider ones.
 */
#include "host/oracle_driver/erros.h"

#include <cstring>

namespace karvo::host::ora {
namespace {

// A missing result or an absent field gives an empty string, so callers can compare and format
// without null checks.
QString Campo(const PGresult* r, int campo)
{
    const char* v = r ? PQresultErrorField(r, campo) : nullptr;
    return v ? QString::fromUtf8(v) : QString();
}

// Oracle reports constraints as SCHEMA.NAME in upper case; without a schema the name stands alone,
// with no leading dot.
QString Objeto(const PGresult* r)
{
    const QString esquema = Campo(r, PG_DIAG_SCHEMA_NAME).toUpper();
    const QString restricao = Campo(r, PG_DIAG_CONSTRAINT_NAME).toUpper();
    return esquema.isEmpty() ? restricao : esquema + QLatin1Char('.') + restricao;
}

} // namespace

// Must be called before PQfinish, as the text comes from the connection. The matches are on
// English wording; a message that fits none of them ends up whole inside the 12154 error.
ErroOracle ErroDeConexao(PGconn* conexao)
{
    const QString m = QString::fromUtf8(PQerrorMessage(conexao)).trimmed();
    // An unknown role gives the same answer as a wrong password, as Oracle does not tell the two
    // apart at logon.
    if (m.contains(QLatin1String("password authentication failed")) || m.contains(QLatin1String("no password supplied"))
        || (m.contains(QLatin1String("role")) && m.contains(QLatin1String("does not exist"))))
        return ErroOracle(1017, QStringLiteral("invalid username/password; logon denied"));
    if (m.contains(QLatin1String("database")) && m.contains(QLatin1String("does not exist")))
        return ErroOracle(12514,
            QStringLiteral("TNS:listener does not currently know of service requested in "
                           "connect descriptor"));
    if (m.contains(QLatin1String("No such file")) || m.contains(QLatin1String("Connection refused"))
        || m.contains(QLatin1String("could not connect")) || m.contains(QLatin1String("could not translate")))
        return ErroOracle(12541, QStringLiteral("TNS:no listener"));
    return ErroOracle(12154, QStringLiteral("TNS:could not resolve the connect identifier specified (%1)").arg(m));
}

ErroOracle ErroDoServidor(const PGresult* r, PGconn* conexao)
{
    // Comes first because a lost link often leaves a result without SQLSTATE, which would
    // otherwise end as error 600. Callers recognize the loss by code 3113.
    if (PQstatus(conexao) != CONNECTION_OK)
        return ErroOracle(3113, QStringLiteral("end-of-file on communication channel"));
    const QString estado = Campo(r, PG_DIAG_SQLSTATE);
    QString mensagem = Campo(r, PG_DIAG_MESSAGE_PRIMARY);
    // Errors raised on the client side have no primary message field; the connection's own text
    // takes its place.
    if (mensagem.isEmpty())
        mensagem = QString::fromUtf8(PQerrorMessage(conexao)).trimmed();
    // Application errors already carry their Oracle code.
    if (mensagem.startsWith(QLatin1String("ORA-"))) {
        // "ORA-20001: Limite excedido" gives code 20001 and text "Limite excedido". The prefix is
        // cut off because ErroOracle adds it again.
        const int codigo = mensagem.mid(4, 5).toInt();
        return ErroOracle(codigo, mensagem.mid(mensagem.indexOf(QLatin1String(": ")) + 2));
    }
    const QString tabela = Campo(r, PG_DIAG_TABLE_NAME).toUpper();
    const QString coluna = Campo(r, PG_DIAG_COLUMN_NAME).toUpper();
    const QString esquema = Campo(r, PG_DIAG_SCHEMA_NAME).toUpper();
    if (estado == QLatin1String("23505"))
        return ErroOracle(1, QStringLiteral("unique constraint (%1) violated").arg(Objeto(r)));
    if (estado == QLatin1String("23502"))
        return ErroOracle(
            1400, QStringLiteral("cannot insert NULL into (\"%1\".\"%2\".\"%3\")").arg(esquema, tabela, coluna));
    if (estado == QLatin1String("23503")) {
        // One SQLSTATE covers both directions of a foreign key. "update or delete on table ..."
        // means a parent row still has children, 2292; "insert or update on table ..." means the
        // parent is missing, 2291.
        if (mensagem.contains(QLatin1String("still referenced"))
            || mensagem.contains(QLatin1String("update or delete")))
            return ErroOracle(
                2292, QStringLiteral("integrity constraint (%1) violated - child record found").arg(Objeto(r)));
        return ErroOracle(
            2291, QStringLiteral("integrity constraint (%1) violated - parent key not found").arg(Objeto(r)));
    }
    if (estado == QLatin1String("23514"))
        return ErroOracle(2290, QStringLiteral("check constraint (%1) violated").arg(Objeto(r)));
    if (estado == QLatin1String("42P01"))
        return ErroOracle(942, QStringLiteral("table or view does not exist"));
    // Must precede the 42883 test further down: a missing operator means operand types that do not
    // fit, while a missing function is an unknown name.
    if (estado == QLatin1String("42883") && mensagem.startsWith(QLatin1String("operator does not exist")))
        return ErroOracle(932, QStringLiteral("inconsistent datatypes (%1)").arg(mensagem));
    if (estado == QLatin1String("42804") || estado == QLatin1String("42846"))
        return ErroOracle(932, QStringLiteral("inconsistent datatypes (%1)").arg(mensagem));
    if (estado == QLatin1String("42703") || estado == QLatin1String("42883")) {
        // Takes the first quoted word, so column "abc" does not exist gives ABC. Function messages
        // have no quotes: from "function foo(integer) does not exist" the text between "function "
        // and the parenthesis gives FOO.
        QString nome = mensagem.section(QLatin1Char('"'), 1, 1);
        if (nome.isEmpty())
            nome = mensagem.section(QLatin1String("function "), 1).section(QLatin1Char('('), 0, 0);
        return ErroOracle(904, QStringLiteral("\"%1\": invalid identifier").arg(nome.toUpper()));
    }
    if (estado == QLatin1String("42601"))
        return ErroOracle(900, QStringLiteral("invalid SQL statement (%1)").arg(mensagem));
    if (estado == QLatin1String("22012"))
        return ErroOracle(1476, QStringLiteral("divisor is equal to zero"));
    if (estado == QLatin1String("22P02")) {
        // The server uses one state for malformed input of many types, so the type named in the
        // message separates a bad date from a bad number.
        if (mensagem.contains(QLatin1String("date")) || mensagem.contains(QLatin1String("timestamp")))
            return ErroOracle(1858, QStringLiteral("a non-numeric character was found where a numeric was expected"));
        return ErroOracle(1722, QStringLiteral("invalid number"));
    }
    if (estado == QLatin1String("22007") || estado == QLatin1String("22008"))
        return ErroOracle(1843, QStringLiteral("not a valid month"));
    if (estado == QLatin1String("22001"))
        return ErroOracle(12899, QStringLiteral("value too large for column (%1)").arg(mensagem));
    if (estado == QLatin1String("22003"))
        return ErroOracle(1438, QStringLiteral("value larger than specified precision allowed for this column"));
    if (estado == QLatin1String("P0002"))
        return ErroOracle(1403, QStringLiteral("no data found"));
    if (estado == QLatin1String("P0003"))
        return ErroOracle(1422, QStringLiteral("exact fetch returns more than requested number of rows"));
    if (estado == QLatin1String("42501"))
        return ErroOracle(1031, QStringLiteral("insufficient privileges"));
    if (estado == QLatin1String("40P01"))
        return ErroOracle(60, QStringLiteral("deadlock detected while waiting for resource"));
    if (estado == QLatin1String("55P03"))
        return ErroOracle(54, QStringLiteral("resource busy and acquire with NOWAIT specified or timeout expired"));
    if (estado == QLatin1String("57014"))
        return ErroOracle(1013, QStringLiteral("user requested cancel of current operation"));
    // The whole connection class 08 counts as a lost link, and so does 57P01, which the server
    // sends when an administrator ends the session.
    if (estado.startsWith(QLatin1String("08")) || estado == QLatin1String("57P01"))
        return ErroOracle(3113, QStringLiteral("end-of-file on communication channel"));
    if (estado == QLatin1String("20000"))
        return ErroOracle(6592, QStringLiteral("CASE not found while executing CASE statement"));
    // A plain RAISE EXCEPTION without an Oracle code. Texts that start with "ORA-" were handled
    // above and keep their own code.
    if (estado == QLatin1String("P0001"))
        return ErroOracle(20000, mensagem);
    // What has no equivalent here keeps its SQLSTATE and message in the text, so the cause can
    // still be traced.
    return ErroOracle(600, QStringLiteral("internal error code, arguments: [%1], [%2]").arg(estado, mensagem));
}

} // namespace karvo::host::ora
