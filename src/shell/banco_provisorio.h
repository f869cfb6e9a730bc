#pragma once
// The module's named database until the platform's TDatabase is built in: the same members, on a bare
// QSqlDatabase, so that the data module switches by changing one include.

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtSql/QSqlDatabase>
#include <functional>
#include <memory>

namespace karvo::provisorio {

class TDatabase {
public:
    explicit TDatabase(QString databaseName = QStringLiteral("Data_Base"));
    ~TDatabase();
    TDatabase(const TDatabase&) = delete;
    TDatabase& operator=(const TDatabase&) = delete;

    static TDatabase* Find(const QString& nome);

    const QString& DatabaseName() const { return nome_; }
    QStringList Params;
    QString Param(const QString& nome) const;

    void SetHandle(QSqlDatabase* conexao);
    QSqlDatabase* Handle() const { return conexao_; }

    void Open();
    void Close();
    bool Connected() const;
    QSqlDatabase& Connection();

    std::function<QSqlDatabase(TDatabase&)> OnConnect;
    std::function<void(TDatabase&)> AfterConnect;

private:
    QString nome_;
    QSqlDatabase* conexao_ = nullptr;
    std::unique_ptr<QSqlDatabase> propria_;
};

} // namespace karvo::provisorio
