#pragma once
// A named database, the way queries find their connection: every query names "Data_Base" (in any
// case) and reaches the connection that the host attached, or one the database opens itself.

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <functional>
#include <memory>

class QSqlDatabase;

namespace karvo {

class TDataSet;

class TDatabase {
public:
    explicit TDatabase(QString databaseName = QStringLiteral("Data_Base"));
    ~TDatabase();
    TDatabase(const TDatabase&) = delete;
    TDatabase& operator=(const TDatabase&) = delete;

    // The database registered under `nome`, compared without regard to case; nullptr when none.
    static TDatabase* Find(const QString& nome);

    const QString& DatabaseName() const { return nome_; }
    // The connection parameters as "NAME=value" lines.
    QStringList Params;
    QString Param(const QString& nome) const; // the value of one line, empty when absent

    // Attaches a connection that someone else owns and opened; no after-connect runs.
    void SetHandle(QSqlDatabase* conexao);
    QSqlDatabase* Handle() const;

    // Opens a connection of its own through OnConnect, then runs AfterConnect; nothing when already
    // connected or attached. A failing AfterConnect closes the connection again and raises.
    void Open();
    void Close();
    // Closes every open query that names this database, before its connection changes.
    void CloseDataSets();
    bool Connected() const;
    // The connection every query runs on: opens it first when needed; raises when there is none.
    QSqlDatabase& Connection();

    // Builds and opens the database's own connection from Params (the data module supplies it).
    std::function<QSqlDatabase(TDatabase&)> OnConnect;
    std::function<void(TDatabase&)> AfterConnect;

    // Outside a transaction every statement commits by itself.
    void StartTransaction(); // raises when one is already active
    void Commit();
    void Rollback();
    bool InTransaction() const { return emTransacao_; }

private:
    friend class TDataSet;
    void registraAplicado(TDataSet* ds);
    void esqueceAplicado(TDataSet* ds);
    void terminaTransacao(bool confirmada);

    QString nome_;
    QSqlDatabase* conexao_ = nullptr;
    std::unique_ptr<QSqlDatabase> propria_;
    bool emTransacao_ = false;
    std::vector<TDataSet*> aplicados_; // datasets with updates applied inside the open transaction
};

// "SET ROLE <papel> IDENTIFIED BY "<senha>"". Quoted, the password is one token whatever it holds: no
// colon reads as a parameter, no dash or slash as a comment, no semicolon ends the statement. A password
// that a quoted identifier cannot hold (empty, with a double quote or a NUL, longer than 30 bytes)
// raises EDatabaseError saying which, and never quoting it.
QString ComandoAtivaPapel(const QString& papel, const QString& senha);

} // namespace karvo
