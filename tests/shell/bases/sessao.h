#pragma once
// A test session: a fresh database, a login enabled as the application role, and the module's
// "Data_Base" attached to its connection.

#include "platform/data/database.h"
#include "tests/support/banco_de_teste.h"

#include <QtSql/QSqlQuery>

namespace karvo::test {

struct Sessao {
    BancoDeTeste banco;
    Login login = banco.criaLogin();
    QSqlDatabase conexao = banco.conecta(login);
    TDatabase db{QStringLiteral("Data_Base")};

    Sessao()
    {
        QSqlQuery q(conexao);
        if (!q.exec(QStringLiteral("SET ROLE KARVO_USER IDENTIFIED BY \"") + banco.senhaPapel() + QStringLiteral("\"")))
            throw std::runtime_error("SET ROLE failed");
        db.SetHandle(&conexao);
    }
};

} // namespace karvo::test
