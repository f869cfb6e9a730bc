/*
 * Adapts translated Oracle statements to Qt: QSqlQuery reaches the protected overrides, and the
 * private execution methods take a Traducao, with separate ones for a query, a block and a role
 * request. The fields hold the state of one result at a time, so a new execution must not leave
 * column data of the previous one behind.
 */
#pragma once
// The QSqlResult: binds, server rows as Qt values, output binds of blocks.

#include "host/oracle_driver/driver.h"

#include <QtSql/QSqlRecord>
#include <QtSql/QSqlResult>

namespace karvo::host::ora {

class ResultadoOracle : public QSqlResult {
public:
    explicit ResultadoOracle(const DriverOracle* driver);

protected:
    QVariant data(int i) override;
    bool isNull(int i) override;
    bool reset(const QString& sql) override;
    bool fetch(int i) override;
    bool fetchFirst() override;
    bool fetchLast() override;
    int size() override;
    int numRowsAffected() override;
    QSqlRecord record() const override;
    bool savePrepare(const QString& sql) override;
    bool prepare(const QString& sql) override;
    bool exec() override;
    void detachFromResultSet() override;
    QVariant handle() const override;

private:
    DriverOracle* driver() const;
    bool executa(const QString& oracle);
    void executaConsulta(const Traducao& t);
    void executaBloco(const Traducao& t);
    void definePapel(const Traducao& t);
    void preparaRegistro(const QStringList& citados);

    ResultadoPg resultado_;
    QString preparado_;
    bool preparando_ = false;
    int linhas_ = 0;
    // Starts at -1, the value by which Qt reports that the number of affected rows is unknown.
    int afetadas_ = -1;
    QSqlRecord registro_;
    std::vector<QMetaType> tipos_;
    std::vector<Oid> oids_; // the server's type of each column, read once per result
};

} // namespace karvo::host::ora
