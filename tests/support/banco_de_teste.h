// A fresh database for one test, copied from the template that tools/test-db builds.
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtSql/QSqlDatabase>

namespace karvo::test {

// A login role made for one test, with a random password that the server checks.
struct Login {
    QString usuario;
    QString senha;
};

// Creates a uniquely named database from karvo_template in the private test server and drops it, with
// every connection and login made through it, when it goes out of scope.
class BancoDeTeste {
public:
    BancoDeTeste();
    ~BancoDeTeste();
    BancoDeTeste(const BancoDeTeste&) = delete;
    BancoDeTeste& operator=(const BancoDeTeste&) = delete;

    const QString& nome() const { return nome_; }
    const QString& servidor() const { return servidor_; }

    // The administrator's connection on the host's driver, opened at first use.
    QSqlDatabase admin();

    // A new connection on the host's driver, as the administrator (empty login) or as a login of criaLogin.
    QSqlDatabase conecta(const Login& login = {});

    // A login role that must enable KARVO_USER with SET ROLE ... IDENTIFIED BY senhaPapel(), as the
    // ERP's users do; `papeis` are the roles granted to it.
    Login criaLogin(const QStringList& papeis = {QStringLiteral("karvo_user")});

    // The password of the application role KARVO_USER in this database (random, checked by the driver).
    const QString& senhaPapel() const { return senhaPapel_; }

    // Plain PostgreSQL run by the administrator outside the driver, for fixtures. Raises on failure.
    void executaAdmin(const QString& sql);

private:
    QString servidor_;
    QString nome_;
    QString senhaPapel_;
    QStringList conexoes_;
    QStringList logins_;
};

// Random letters and digits, for passwords and unique names.
QString TextoAleatorio(int tamanho);

} // namespace karvo::test
