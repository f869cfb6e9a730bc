#pragma once
// The ERP's own session, as the plant's ERP opens it before it hands it to the module: a login on the
// Oracle-dialect driver with the application role, the Brazilian session settings and the company, and
// the "*BDE*" session rows that tell the module how the session was made.

#include <QtCore/QString>
#include <QtSql/QSqlDatabase>

namespace karvo::host {

struct DadosDaSessao {
    QString host, porta, banco; // where the server is
    QString usuario, senha;     // the login
    QString senhaPapel;         // enables KARVO_USER
    int idioma = 1;             // 1 Portuguese, 2 Spanish, 3 English
    int empresa = 1;
};

// The server as the module's own connections name it: "host/database" (a port as "host:port/database").
QString NomeDoServidor(const DadosDaSessao& dados);

// Opens the session on the host's driver; raises with the server's message on failure.
QSqlDatabase AbreSessaoDoErp(const DadosDaSessao& dados, const QString& nomeDaConexao);

// Writes the session rows the module reads when it binds to the session.
void GravaLinhasDeSessao(QSqlDatabase& sessao, const DadosDaSessao& dados);

} // namespace karvo::host
