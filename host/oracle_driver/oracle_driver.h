#pragma once
// The development host's Qt SQL driver: Oracle's dialect and behaviour on a PostgreSQL server.
//
//   QSqlDatabase db = QSqlDatabase::addDatabase(karvo::host::kDriverOracle, "nome");
//   db.setHostName(socketFolder); db.setDatabaseName(banco); db.setUserName(u); db.setPassword(p);
//
// With KARVO_SQL_TRACE=FILE every statement is appended to FILE as received, once it has run, one JSON line
// {"sql": ..., "ms": the milliseconds it took on the connection}.

#include <QtCore/QString>
#include <QtSql/QSqlDatabase>

#include <functional>

namespace karvo::host {

inline constexpr char kDriverOracle[] = "KARVO_ORA";

// Registers the driver with Qt under kDriverOracle; calling it again does nothing.
void registraDriverOracle();

// For tests of failure handling. The n-th statement from now (1: the next one) on this connection fails
// with "ORA-<codigo>: <texto>" without reaching the server.
void FalhaNaInstrucao(const QSqlDatabase& banco, int n, int codigo, const QString& texto);
// The text of the statement that the last injected failure stopped ("COMMIT" for a commit).
QString InstrucaoFalhada(const QSqlDatabase& banco);
// Statements received on this connection since it opened, failed or not (those that an armed failure
// stopped included): the difference around an action is how many statements it sends.
long InstrucoesRecebidas(const QSqlDatabase& banco);
// The same over every connection of the driver at once, the statements counted in the order they come:
// for an action that also works on connections of its own, opened while it runs.
void FalhaNaInstrucaoDeQualquerConexao(int n, int codigo, const QString& texto);
QString InstrucaoFalhadaDeQualquerConexao();
long InstrucoesDeTodasAsConexoes();
// Calls `acao` with each statement's text ("COMMIT" for a commit) just before it goes to the server on this
// connection, until it answers true: a test acts on the server from outside between two statements.
void AntesDeCadaInstrucao(const QSqlDatabase& banco, std::function<bool(const QString& sql)> acao);
// Breaks the connection to the server as a network failure would; the next statement reports it.
void DerrubaConexao(const QSqlDatabase& banco);

} // namespace karvo::host
