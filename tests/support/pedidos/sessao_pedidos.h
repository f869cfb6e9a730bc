// A sales clerk's session on a fresh copy of the demo plant: a login of its own that works as one of the
// demo employees (with the same rights, regions, teams and companies), the application role enabled, the
// plant's language settings, and the module's database "Data_Base" attached to it. Message boxes are
// answered from a script and recorded.
#pragma once

#include "../imprime_texto.h"
#include "platform/data/database.h"
#include "platform/forms/dialogs.h"
#include "tests/support/banco_de_teste.h"

#include <QtCore/QStringList>
#include <QtCore/QVariant>
#include <deque>
#include <ostream>

namespace karvo::test {

class SessaoDePedidos {
public:
    // `modelo`: the demo login whose employee row, regions, teams and companies the new login copies.
    explicit SessaoDePedidos(const QString& modelo = QStringLiteral("ANA"), int empresa = 1);
    ~SessaoDePedidos();
    SessaoDePedidos(const SessaoDePedidos&) = delete;
    SessaoDePedidos& operator=(const SessaoDePedidos&) = delete;

    // The login's name as the ERP sees it (USER).
    const QString& usuario() const { return usuario_; }

    // Plain PostgreSQL as the administrator; `valor` answers the first column of the first row.
    void sql(const QString& comandos);
    QVariant valor(const QString& consulta);
    int conta(const QString& deOnde) { return valor(QStringLiteral("select count(*) from ") + deOnde).toInt(); }

    // Answers for the next questions, in order; a question without one gets Yes (or OK).
    void responde(std::initializer_list<int> respostas) { respostas_.insert(respostas_.end(), respostas); }
    // The text and the title of every message box shown.
    QStringList mensagens;
    QStringList titulos;

    BancoDeTeste banco;
    QSqlDatabase conexao;
    TDatabase db;

private:
    QString usuario_;
    std::deque<int> respostas_;
    forms::DialogHook anterior_;
};

} // namespace karvo::test
