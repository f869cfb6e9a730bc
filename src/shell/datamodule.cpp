#include "shell/datamodule.h"

#include "shell/configuracao.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>
#include <atomic>
#include <stdexcept>

namespace karvo {

TDataModule_Library* DataModule_Library = nullptr;

namespace {

struct Valor {
    QString nome;
    QVariant valor;
};

// Runs one statement of the data module with its bound values. `segredo` is a text that must never
// appear in an error: it is masked in whatever the server or the driver answered.
QSqlQuery Executa(
    QSqlDatabase& banco, const QString& sql, std::initializer_list<Valor> valores = {}, const QString& segredo = {})
{
    QSqlQuery consulta(banco);
    consulta.setForwardOnly(true);
    const bool preparado = consulta.prepare(sql);
    for (const Valor& v : valores)
        consulta.bindValue(u':' + v.nome, v.valor);
    if (!preparado || !consulta.exec()) {
        QString erro = consulta.lastError().text();
        if (!segredo.isEmpty())
            erro.replace(segredo, QStringLiteral("********"));
        throw std::runtime_error(erro.toStdString());
    }
    return consulta;
}

} // namespace

TDataModule_Library::TDataModule_Library()
{
    const ConfiguracaoConexao configuracao = ConfiguracaoConexao::Le();
    Database1.Params = ParametrosIniciais(configuracao);
    Database1.OnConnect = [configuracao](TDatabase& banco) { return AbreConexaoPropria(banco, configuracao); };
    Database1.AfterConnect = [this](TDatabase& banco) { Database1AfterConnect(banco); };
    DataModuleCreate();
}

TDataModule_Library::~TDataModule_Library() = default;

QStringList TDataModule_Library::ParametrosIniciais(const ConfiguracaoConexao& configuracao)
{
    return {
        QStringLiteral("SERVER NAME=") + configuracao.servidor,
        QStringLiteral("NET PROTOCOL=TNS"),
        QStringLiteral("OPEN MODE=READ/WRITE"),
        QStringLiteral("SCHEMA CACHE SIZE=8"),
        QStringLiteral("LANGDRIVER=BLLT1PT0"),
        QStringLiteral("SQLQRYMODE=SERVER"),
        QStringLiteral("SQLPASSTHRU MODE=SHARED AUTOCOMMIT"),
        QStringLiteral("SCHEMA CACHE TIME=-1"),
        QStringLiteral("MAX ROWS=-1"),
        QStringLiteral("BATCH COUNT=200"),
        QStringLiteral("ENABLE SCHEMA CACHE=FALSE"),
        QStringLiteral("SCHEMA CACHE DIR="),
        QStringLiteral("ENABLE BCD=FALSE"),
        QStringLiteral("ENABLE INTEGERS=FALSE"),
        QStringLiteral("LIST SYNONYMS=NONE"),
        QStringLiteral("ROWSET SIZE=20"),
        QStringLiteral("BLOBS TO CACHE=6144"),
        QStringLiteral("BLOB SIZE=8192"),
        QStringLiteral("USER NAME=") + configuracao.usuario,
        QStringLiteral("PASSWORD=") + configuracao.senha,
        QStringLiteral("DEFAULT COMPANY=1"),
    };
}

QSqlDatabase TDataModule_Library::AbreConexaoPropria(TDatabase& banco, const ConfiguracaoConexao& configuracao)
{
    static std::atomic<int> conexoes{0};
    QSqlDatabase conexao = QSqlDatabase::addDatabase(
        configuracao.driver, QStringLiteral("%1#%2").arg(banco.DatabaseName()).arg(++conexoes));
    // "host/database" names a server and one of its databases; a bare name is a service alias.
    const QString servidor = banco.Param(QStringLiteral("SERVER NAME"));
    const qsizetype barra = servidor.lastIndexOf(u'/');
    if (barra > 0) {
        conexao.setHostName(servidor.left(barra));
        conexao.setDatabaseName(servidor.mid(barra + 1));
    } else {
        conexao.setDatabaseName(servidor);
    }
    conexao.setUserName(banco.Param(QStringLiteral("USER NAME")));
    conexao.setPassword(banco.Param(QStringLiteral("PASSWORD")));
    if (!conexao.open()) {
        QString erro = conexao.lastError().text();
        const QString senha = conexao.password();
        if (!senha.isEmpty())
            erro.replace(senha, QStringLiteral("********"));
        throw std::runtime_error(erro.toStdString());
    }
    return conexao;
}

void TDataModule_Library::DataModuleCreate()
{
    // The plant keeps the grid's translation beside the host's program, not beside this module.
    const QString arquivo
        = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("traducaodevexpress.ini"));
    if (!QFileInfo::exists(arquivo))
        return;
    if (!cxLocalizer.LoadFromFile(arquivo))
        return;
    cxLocalizer.SetLanguageIndex(1);
    cxLocalizer.SetActive(true);
}

void TDataModule_Library::Database1AfterConnect(TDatabase& Sender)
{
    QSqlDatabase& conexao = Sender.Connection();
    const QString senhaPapel = ConfiguracaoConexao::Le().senhaPapel;
    Executa(conexao, QStringLiteral("SET ROLE KARVO_USER IDENTIFIED BY ") + senhaPapel, {}, senhaPapel);
    Executa(conexao, QStringLiteral("BEGIN KARVO.SET_NLS_PARAMETERS; END;"));
    Executa(conexao, QStringLiteral("BEGIN KARVO.PKG_KARVO.SET_EMPRESA(:empresa); END;"),
        {{QStringLiteral("empresa"), EmpresaPadrao(Sender.Param(QStringLiteral("DEFAULT COMPANY")))}});
}

void TDataModule_Library::SetEmpresa(double codigo_empresa)
{
    Executa(Database1.Connection(), QStringLiteral("BEGIN KARVO.PKG_KARVO.SET_EMPRESA(:empresa); END;"),
        {{QStringLiteral("empresa"), codigo_empresa}});
}

double EmpresaPadrao(const QString& texto)
{
    bool numero = false;
    const double valor = QString(texto).trimmed().replace(u',', u'.').toDouble(&numero);
    return numero ? valor : 1;
}

void LeParametrosSessao(QString& parametros)
{
    QSqlDatabase& conexao = DataModule_Library->Database1.Connection();
    QSqlQuery linhas = Executa(conexao,
        QStringLiteral("select * from karvo.karvo_session where name like "
                       "'*BDE*%' order by n_value"));
    QStringList lido;
    const int nome = linhas.record().indexOf(QStringLiteral("NAME"));
    const int valor = linhas.record().indexOf(QStringLiteral("C_VALUE"));
    while (linhas.next())
        lido << linhas.value(nome).toString().remove(QStringLiteral("*BDE*")) + u'=' + linhas.value(valor).toString();
    linhas.finish();
    Executa(conexao, QStringLiteral("delete karvo.karvo_session where name like '*BDE*%'"));
    parametros = lido.join(u'\n');
}

} // namespace karvo
