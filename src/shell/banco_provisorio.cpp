/*
 * Keeps a list of the live named databases and gives each one connection, either lent through
 * SetHandle or made by OnConnect and then owned. Open does nothing while a connection is up, and
 * Connection opens on demand. Close ends an owned connection and leaves a lent one alone.
 */
#include "shell/banco_provisorio.h"

#include <QtSql/QSqlError>
#include <stdexcept>
#include <vector>

namespace karvo::provisorio {
namespace {
std::vector<TDatabase*>& registrados()
{
    static std::vector<TDatabase*> lista;
    return lista;
}
} // namespace

TDatabase::TDatabase(QString databaseName)
    : nome_(std::move(databaseName))
{
    registrados().push_back(this);
}

TDatabase::~TDatabase()
{
    Close();
    std::erase(registrados(), this);
}

TDatabase* TDatabase::Find(const QString& nome)
{
    for (TDatabase* banco : registrados())
        if (banco->nome_.compare(nome, Qt::CaseInsensitive) == 0)
            return banco;
    return nullptr;
}

QString TDatabase::Param(const QString& nome) const
{
    for (const QString& linha : Params) {
        const qsizetype igual = linha.indexOf(u'=');
        // The split is at the first "=", so a line "X=a=b" gives "a=b" for "x".
        if (igual >= 0 && linha.left(igual).compare(nome, Qt::CaseInsensitive) == 0)
            return linha.mid(igual + 1);
    }
    return {};
}

void TDatabase::SetHandle(QSqlDatabase* conexao)
{
    if (propria_)
        Close();
    conexao_ = conexao;
}

void TDatabase::Open()
{
    if (Connected())
        return;
    if (!OnConnect)
        throw std::runtime_error("Data_Base: no connection");
    auto propria = std::make_unique<QSqlDatabase>(OnConnect(*this));
    if (!propria->isOpen() && !propria->open())
        throw std::runtime_error(propria->lastError().text().toStdString());
    propria_ = std::move(propria);
    // The handle is set before AfterConnect runs, so the callback can already use the connection;
    // if it throws, the connection is closed again.
    conexao_ = propria_.get();
    try {
        if (AfterConnect)
            AfterConnect(*this);
    } catch (...) {
        Close();
        throw;
    }
}

void TDatabase::Close()
{
    if (propria_) {
        // Qt wants no QSqlDatabase copy alive when a connection is removed, so the name is saved
        // and the owned copy destroyed first.
        const QString nome = propria_->connectionName();
        propria_->close();
        propria_.reset();
        conexao_ = nullptr;
        QSqlDatabase::removeDatabase(nome);
    }
}

bool TDatabase::Connected() const
{
    return conexao_ && conexao_->isOpen();
}

QSqlDatabase& TDatabase::Connection()
{
    if (!conexao_)
        Open();
    return *conexao_;
}

} // namespace karvo::provisorio
