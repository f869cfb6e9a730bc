#pragma once
// The QSqlDriver: one libpq connection, Oracle's transaction behaviour, translations cached by text.

#include "host/oracle_driver/traducao.h"

#include <QtCore/QHash>
#include <QtCore/QSet>
#include <QtSql/QSqlDriver>

#include <libpq-fe.h>

#include <functional>
#include <memory>

namespace karvo::host::ora {

struct ResultadoPg {
    ResultadoPg() = default;
    explicit ResultadoPg(PGresult* resultado)
        : r(resultado, &PQclear)
    {
    }
    std::unique_ptr<PGresult, decltype(&PQclear)> r{nullptr, &PQclear};
};

// Parameters of one server call, in the form libpq takes them.
struct Parametros {
    std::vector<QByteArray> valores;
    std::vector<bool> nulos;
    std::vector<Oid> tipos;
};

class DriverOracle : public QSqlDriver, private Catalogo {
public:
    DriverOracle();
    ~DriverOracle() override;

    bool hasFeature(DriverFeature f) const override;
    bool open(const QString& db, const QString& user, const QString& password, const QString& host, int port,
        const QString& options) override;
    void close() override;
    QSqlResult* createResult() const override;
    bool beginTransaction() override;
    bool commitTransaction() override;
    bool rollbackTransaction() override;
    QVariant handle() const override;
    QString escapeIdentifier(const QString& identifier, IdentifierType type) const override;
    QStringList tables(QSql::TableType type) const override;
    QSqlRecord record(const QString& tableName) const override;

    // One statement as the result object hands it over: traced, counted for injected failures,
    // translated (cached), run inside a savepoint when a transaction is open. Raises ErroOracle.
    std::shared_ptr<const Traducao> traducao(const QString& oracle);
    PGresult* executa(const QString& sql, const Parametros& parametros, bool salvaguarda);
    // Runs several server calls as one statement: inside a transaction a failure undoes all of them.
    void comSalvaguarda(const std::function<void()>& instrucao);
    void executaSimples(const QString& sql);
    // The procedure that runs a block with these parameter types, created at its first use.
    QString procedimentoDoBloco(const Traducao& t, const QStringList& tiposSql);
    void rastreia(const QString& oracle, double ms);
    void contaInstrucao(const QString& oracle);
    void blocoCommitou();
    void blocoDesfez();
    bool emTransacao() const { return emTransacao_; }
    PGconn* conexao() const { return conn_; }

    void falhaNaInstrucao(int n, int codigo, const QString& texto);
    long instrucoesRecebidas() const { return recebidas_; }
    const QString& instrucaoFalhada() const { return falhada_; }
    void antesDaInstrucao(std::function<bool(const QString&)> acao);
    void derruba();

private:
    char rotina(const QString& esquema, const QString& nome) override;
    void verificaConexao();
    char separadorDecimal(); // the session's, as its NLS settings give it
    void perdeuConexao();

    PGconn* conn_ = nullptr;
    bool emTransacao_ = false;
    QHash<QString, std::shared_ptr<const Traducao>> traducoes_;
    QHash<QString, QString> blocos_;
    QStringList blocosDaTransacao_;
    QStringList blocosDaInstrucao_;
    QSet<QString> esquemas_;
    QHash<QString, char> rotinas_;
    QString rastro_;
    long recebidas_ = 0;
    std::function<bool(const QString&)> antes_;
    int falhaEm_ = 0;
    int falhaCodigo_ = 0;
    QString falhaTexto_;
    QString falhada_;
};

} // namespace karvo::host::ora
