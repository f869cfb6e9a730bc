/*
 * Checks the test database helper from two sides: instances alive together get different names and
 * separate contents, a database disappears with its object, and the server itself verifies the
 * password of a created login.
 */
#include "tests/support/banco_de_teste.h"

#include <gtest/gtest.h>

#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>

namespace karvo::test {
namespace {

// Throws on a failed query or a missing row, so a broken catalogue query cannot pass for a count
// of 0.
qlonglong Conta(QSqlDatabase banco, const QString& sql, const QString& valor)
{
    QSqlQuery q(banco);
    q.prepare(sql);
    q.bindValue(QStringLiteral(":v"), valor);
    if (!q.exec() || !q.next())
        throw std::runtime_error(q.lastError().text().toStdString());
    return q.value(0).toLongLong();
}

TEST(BancoDeTeste, CadaTesteTemOSeuBancoQueSomeNoFim)
{
    // Outlives the inner scope: once a's database is dropped, only a connection to another
    // database can look it up in the catalogue.
    BancoDeTeste testemunha;
    QString nome;
    {
        BancoDeTeste a, b;
        nome = a.nome();
        EXPECT_NE(a.nome(), b.nome());
        a.executaAdmin(QStringLiteral("CREATE TABLE karvo_ora.marca (x int)"));
        const QString existe = QStringLiteral("SELECT COUNT(*) FROM PG_CATALOG.PG_TABLES WHERE TABLENAME = :v");
        EXPECT_EQ(Conta(a.admin(), existe, QStringLiteral("marca")), 1);
        EXPECT_EQ(Conta(b.admin(), existe, QStringLiteral("marca")), 0);
    }
    const QString banco = QStringLiteral("SELECT COUNT(*) FROM PG_CATALOG.PG_DATABASE WHERE DATNAME = :v");
    EXPECT_EQ(Conta(testemunha.admin(), banco, nome), 0);
    EXPECT_EQ(Conta(testemunha.admin(), banco, testemunha.nome()), 1);
}

TEST(BancoDeTeste, LoginsTemSenhaConferidaPeloServidor)
{
    BancoDeTeste banco;
    const Login login = banco.criaLogin();
    EXPECT_EQ(login.senha.size(), 20);
    QSqlDatabase conexao = banco.conecta(login);
    EXPECT_TRUE(conexao.isOpen());
    // One character too many must be refused; a server that accepts local connections without
    // checking passwords would fail here.
    EXPECT_THROW(banco.conecta(Login{login.usuario, login.senha + QLatin1Char('x')}), std::runtime_error);
}

} // namespace
} // namespace karvo::test
