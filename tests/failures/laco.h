// Every statement of an action fails once: the action is run undisturbed to count what it sends, then again
// on a fresh database for each statement, with that one failing as the server would fail it. Each time the
// action must leave no transaction open, tell the user, leave the rows at its start, at its end or at one of
// the commit points it names, and a second try must end in the rows of the undisturbed run.
#pragma once

#include "platform/data/database.h"
#include "tests/support/banco_de_teste.h"

#include <QtSql/QSqlDatabase>

#include <gtest/gtest.h>

#include <QtCore/QStringList>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace karvo::test {

// One action on a prepared session.
class Cena {
public:
    virtual ~Cena() = default;
    // The session's connection, the module's database on it, the login, and its test database.
    virtual QSqlDatabase conexao() = 0;
    virtual TDatabase& db() = 0;
    virtual QString usuario() = 0;
    virtual BancoDeTeste& banco() = 0;
    // The message boxes shown so far.
    virtual QStringList mensagens() = 0;
    // The action as the user starts it; runs through the event guard.
    virtual void executa() = 0;
    // After a failed try: what the screen shows must agree with the rows (a failure in the test).
    virtual void confere(const std::string& onde) { (void)onde; }
    // What the action writes, as text read by the administrator.
    virtual QString linhas() = 0;
};

struct Operacao {
    const char* nome;
    std::function<std::unique_ptr<Cena>()> prepara;
    // Rows a failure may leave besides those of the start and of the end: what an earlier commit made stay.
    // Each is written as the lines ("name=value") in which it differs from the start, "+ line" for a line the
    // start lacks, and "- beginning" for the lines that begin so and are gone.
    std::vector<QStringList> pontosDeCommit;
    // A second try after a failure that came once the action was done must still end in the same rows.
    bool repeteConcluida = true;
    // Statements (a part of their text) whose failure the action ignores without telling the user.
    QStringList ignoradas;
    // A message of the action's own that tells the user of a failure, besides the error window.
    QString aviso;
    // Commit points written as the lines in which each differs from the end of the undisturbed run.
    std::vector<QStringList> pontosAntesDoFim = {};
    // The same, for the states after which nothing is left for the user to try again (the rest of the action
    // follows from the part that was done, or the action undid its object): no second try is made from them.
    std::vector<QStringList> pontosFinais = {};
    // The action also works on connections it opens itself: their statements are counted and failed too,
    // in the order they come.
    bool todasAsConexoes = false;
};

// The first column of the rows of a plain PostgreSQL query run by the administrator, a line each; "-" for none.
QString LinhasPg(BancoDeTeste& banco, const QString& consulta);

// The text of the injected failure, as the user must be shown it.
inline constexpr char kFalhaSimulada[] = "falha simulada do servidor";

// Runs the loop; answers the number of statements the undisturbed action sent.
int FalhaCadaInstrucao(const Operacao& operacao);

// The action with its connection killed by the administrator just before the statement for which `momento`
// first answers true: no crash, the user told, nothing of the open transaction left.
void DerrubaAntes(const Operacao& operacao, const std::function<bool(const QString& sql)>& momento);

// The loop as a test, one instance an operation; each file of operations instantiates it.
class FalhaEmCadaInstrucao : public ::testing::TestWithParam<const Operacao*> { };
// An operation's test name: its name with blanks and hyphens as underscores.
std::string NomeDoTeste(const ::testing::TestParamInfo<const Operacao*>& info);

} // namespace karvo::test
