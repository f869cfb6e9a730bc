/*
 * Keeps a process-wide list of named databases and, for each, the connection its queries run on.
 * That connection is either attached by SetHandle or made by Open through OnConnect and owned
 * here; conexao_ points to the one in use. Connection opens on demand, so starting a transaction
 * may connect first. Datasets that wrote inside a transaction register themselves, and are told at
 * its end whether their changes were confirmed.
 */
#include "platform/data/database.h"

#include "platform/data/dataset.h"
#include "platform/data/erro_sql.h"
#include "platform/values/errors.h"

#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlError>

namespace karvo {
namespace {

std::vector<TDatabase*>& registro()
{
    static std::vector<TDatabase*> bancos;
    return bancos;
}

} // namespace

TDatabase::TDatabase(QString databaseName)
    : nome_(std::move(databaseName))
{
    registro().push_back(this);
}

TDatabase::~TDatabase()
{
    std::erase(registro(), this);
    if (emTransacao_) {
        // An attached connection belongs to someone else and gets no rollback here. The datasets
        // are told in both cases, which also makes them drop their pointer to this object.
        if (propria_)
            propria_->rollback();
        terminaTransacao(false);
    }
}

TDatabase* TDatabase::Find(const QString& nome)
{
    // When two databases share a name, the one constructed first answers.
    for (TDatabase* b : registro())
        if (b->nome_.compare(nome.trimmed(), Qt::CaseInsensitive) == 0)
            return b;
    return nullptr;
}

QString TDatabase::Param(const QString& nome) const
{
    for (const QString& linha : Params) {
        // Only the first equals sign splits the line, so "NAME=a=b" gives "a=b". The name is
        // trimmed before comparing, the value is returned as it stands.
        qsizetype igual = linha.indexOf(u'=');
        if (igual >= 0 && linha.left(igual).trimmed().compare(nome, Qt::CaseInsensitive) == 0)
            return linha.mid(igual + 1);
    }
    return {};
}

void TDatabase::SetHandle(QSqlDatabase* conexao)
{
    if (propria_)
        Close();
    conexao_ = conexao;
    emTransacao_ = false;
}

QSqlDatabase* TDatabase::Handle() const
{
    return conexao_;
}

bool TDatabase::Connected() const
{
    return conexao_ != nullptr && conexao_->isOpen();
}

void TDatabase::Open()
{
    if (conexao_)
        return;
    if (!OnConnect)
        throw EDatabaseError(QStringLiteral("O banco de dados '%1' não está conectado").arg(nome_));
    propria_ = std::make_unique<QSqlDatabase>(OnConnect(*this));
    if (!propria_->isOpen()) {
        // The message is taken before the reset, which destroys the connection that holds the
        // error.
        QString msg = data::MensagemDe(propria_->lastError());
        propria_.reset();
        throw EDatabaseError(
            msg.isEmpty() ? QStringLiteral("Não foi possível conectar ao banco de dados '%1'").arg(nome_) : msg);
    }
    // Set before AfterConnect runs, so that the handler can use Connection without entering the
    // opening code again.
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
    if (emTransacao_)
        Rollback();
    if (propria_) {
        propria_->close();
        propria_.reset();
    }
    conexao_ = nullptr;
}

QSqlDatabase& TDatabase::Connection()
{
    Open();
    return *conexao_;
}

void TDatabase::StartTransaction()
{
    if (emTransacao_)
        throw EDatabaseError(QStringLiteral("Já existe uma transação ativa em '%1'").arg(nome_));
    QSqlDatabase& c = Connection();
    if (!c.transaction())
        throw EDatabaseError(data::MensagemDe(c.lastError()));
    emTransacao_ = true;
}

void TDatabase::Commit()
{
    if (!emTransacao_)
        throw EDatabaseError(QStringLiteral("Não há transação ativa em '%1'").arg(nome_));
    bool ok = conexao_->commit();
    // Copied before the datasets are told: their listeners may use the connection and change its
    // last error.
    QSqlError erro = conexao_->lastError();
    emTransacao_ = false;
    // A failed commit reaches the datasets as a rollback, so their changes become pending again;
    // only then does the error go to the caller.
    terminaTransacao(ok);
    if (!ok)
        throw EDatabaseError(data::MensagemDe(erro));
}

void TDatabase::Rollback()
{
    if (!emTransacao_)
        throw EDatabaseError(QStringLiteral("Não há transação ativa em '%1'").arg(nome_));
    bool ok = conexao_->rollback();
    QSqlError erro = conexao_->lastError();
    emTransacao_ = false;
    terminaTransacao(false);
    if (!ok)
        throw EDatabaseError(data::MensagemDe(erro));
}

void TDatabase::registraAplicado(TDataSet* ds)
{
    if (std::find(aplicados_.begin(), aplicados_.end(), ds) == aplicados_.end())
        aplicados_.push_back(ds);
}

void TDatabase::esqueceAplicado(TDataSet* ds)
{
    std::erase(aplicados_, ds);
}

void TDatabase::terminaTransacao(bool confirmada)
{
    std::vector<TDataSet*> lista;
    // The list is emptied before the calls, so a dataset that registers or withdraws meanwhile
    // does not disturb the loop.
    lista.swap(aplicados_);
    for (TDataSet* ds : lista)
        ds->transacaoTerminou(confirmada);
}

} // namespace karvo

namespace karvo {

QString ComandoAtivaPapel(const QString& papel, const QString& senha)
{
    // Oracle holds a password in at most 30 bytes, and a quoted identifier ends at its first double quote.
    constexpr qsizetype kMaximo = 30;
    if (senha.isEmpty())
        throw EDatabaseError(QStringLiteral("A senha do papel da aplicação não está configurada."));
    if (senha.contains(u'"'))
        throw EDatabaseError(QStringLiteral("A senha do papel da aplicação não pode conter aspas duplas."));
    if (senha.contains(QChar(u'\0')))
        throw EDatabaseError(QStringLiteral("A senha do papel da aplicação não pode conter o caractere nulo."));
    // The limit counts UTF-8 bytes, not characters: 29 plain letters and one "ç" make 31 bytes and
    // are refused.
    if (senha.toUtf8().size() > kMaximo)
        throw EDatabaseError(QStringLiteral("A senha do papel da aplicação não pode passar de %1 bytes.").arg(kMaximo));
    return QStringLiteral("SET ROLE ") + papel + QStringLiteral(" IDENTIFIED BY \"") + senha + u'"';
}

} // namespace karvo
