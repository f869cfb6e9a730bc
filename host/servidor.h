#pragma once
// The PostgreSQL server that plays the ERP's Oracle server: the private one in var/ (started and stopped
// here) or another one named by the settings. The ERP database is built on it the first time, from the
// same SQL files as the test template, and kept between runs.

#include <QtCore/QMap>
#include <QtCore/QString>
#include <memory>

typedef struct pg_conn PGconn;

namespace karvo::host {

struct Credenciais {
    QString senhaPapel;            // enables KARVO_USER
    QMap<QString, QString> logins; // demo login -> password
};

class Servidor {
public:
    // KARVO_PGHOST (host name or socket folder), KARVO_PGPORT, KARVO_PGDATABASE (default "karvo") and
    // KARVO_PGADMIN (default "karvo_admin", its password from the usual PGPASSWORD or .pgpass) point at
    // another server; without KARVO_PGHOST the private server in var/pg is used.
    static Servidor DasConfiguracoes(const QString& raiz);

    // Starts the private server when needed, builds the ERP database on first use, and makes sure the
    // demo logins exist. Returns the credentials; `novas` tells whether they were made just now.
    Credenciais Prepara(bool& novas);
    // Stops the private server if this run started it.
    void Encerra();

    const QString& host() const { return host_; }
    const QString& porta() const { return porta_; }
    const QString& banco() const { return banco_; }
    bool privado() const { return privado_; }
    // The server flushes every commit to disk (fsync, synchronous commit and full pages on).
    bool Duravel() const;

private:
    std::unique_ptr<PGconn, void (*)(PGconn*)> ConexaoAdmin(const QString& banco) const;
    void ExecutaAdmin(const QString& banco, const QString& sql) const;
    QString ValorAdmin(const QString& sql) const; // first column of the first row, on "postgres"
    bool BancoExiste() const;
    QString VersaoDoModelo() const;
    void AvisaSeOSqlMudou() const;
    void AvisaSeNaoForDuravel() const;
    void ConstroiBanco() const;
    Credenciais LeOuCriaCredenciais(bool& novas) const;

    QString raiz_, host_, porta_, banco_, admin_, arquivoCredenciais_;
    bool privado_ = true;
    bool iniciadoAqui_ = false;
};

// The demo employees that log in (their rows are in the demo data).
inline const char* const kLoginsDemo[] = {"ana", "bruno", "carla"};

} // namespace karvo::host
