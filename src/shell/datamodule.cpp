/*
 * Opens the module's own Oracle connection, prepares each session opened that way, and supplies
 * the language and the grid texts. The constructor fills Database1's parameters from the
 * configuration and hooks up two steps: AbreConexaoPropria opens the connection from those
 * parameters, and Database1AfterConnect then activates the role, the NLS settings and the company.
 * LeParametrosSessao turns the rows left by the host into lines of the same NAME=value form, from
 * which IdiomaDaSessao reads the language once a database holds them. Parameters are found by
 * name, so the code that writes them and the code that reads them must spell them alike.
 */
#include "shell/datamodule.h"

#include "platform/data/database.h"
#include "platform/data/query.h"
#include "platform/forms/dialogs.h"
#include "platform/grid/textos.h"
#include "platform/values/errors.h"
#include "platform/values/format.h"
#include "shell/configuracao.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtSql/QSqlError>
#include <atomic>

namespace karvo {

TDataModule_Library* DataModule_Library = nullptr;

namespace {

// Oracle's answer to a statement may quote it; a secret in it is masked before the error goes anywhere.
[[noreturn]] void FalhaSemSegredo(const std::exception& erro, const QString& segredo)
{
    QString texto = QString::fromUtf8(erro.what());
    // The module's own Exception carries its text as a QString; for other exceptions what() is
    // decoded as UTF-8.
    if (const auto* e = dynamic_cast<const Exception*>(&erro))
        texto = e->Message();
    // Replacing an empty string would insert the mask around every character of the message, so an
    // empty secret is skipped.
    if (!segredo.isEmpty())
        texto.replace(segredo, QStringLiteral("********"));
    throw EDatabaseError(texto);
}

} // namespace

TDataModule_Library::TDataModule_Library()
{
    const ConfiguracaoConexao configuracao = ConfiguracaoConexao::Le();
    Database1.Params = ParametrosIniciais(configuracao);
    // The configuration is captured by value because the local ends with the constructor, while
    // the connection may be opened much later.
    Database1.OnConnect = [configuracao](TDatabase& banco) { return AbreConexaoPropria(banco, configuracao); };
    Database1.AfterConnect = [this](TDatabase& banco) { Database1AfterConnect(banco); };
    // Message boxes and Qt's own buttons speak the module's language, from the start.
    siLangDispatcher_Main.Conecta([](int idioma) { forms::SetIdioma(idioma); });
    forms::SetIdioma(siLangDispatcher_Main.ActiveLanguage());
    // Every grid asks the localizer for its texts when it shows them; while it is inactive it answers the
    // grid's defaults.
    InstalaTextosDaGrade(this, [this](const QString& identificador, const QString& padrao) {
        return cxLocalizer.Texto(identificador, padrao);
    });
    DataModuleCreate();
}

TDataModule_Library::~TDataModule_Library()
{
    // The installed callback holds this object's address, so it is withdrawn while cxLocalizer
    // still exists: members are destroyed only after this body.
    RetiraTextosDaGrade(this);
}

// AbreConexaoPropria reads back SERVER NAME, USER NAME and PASSWORD from these lines, and
// Database1AfterConnect reads DEFAULT COMPANY. Renaming one of them here means changing its reader
// too.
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
    // Qt replaces a registered connection when another is added under the same name, so each
    // opening takes a new number: "Data_Base#1", then "Data_Base#2". The counter is atomic so that
    // two threads cannot draw the same one.
    static std::atomic<int> conexoes{0};
    QSqlDatabase conexao = QSqlDatabase::addDatabase(
        configuracao.driver, QStringLiteral("%1#%2").arg(banco.DatabaseName()).arg(++conexoes));
    // "host/database" names a server and one of its databases; a bare name is a service alias.
    const QString servidor = banco.Param(QStringLiteral("SERVER NAME"));
    // The last slash divides the text: "srv/db" gives host "srv" and database "db", and "a/b/c"
    // gives host "a/b". Without a slash, or with the only one in first place, the whole text
    // becomes the database name.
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
        // The driver's text may repeat the password, so it is masked before it enters the
        // exception. An empty text gives way to a general message.
        QString erro = conexao.lastError().text();
        const QString senha = conexao.password();
        if (!senha.isEmpty())
            erro.replace(senha, QStringLiteral("********"));
        throw EDatabaseError(erro.isEmpty() ? QStringLiteral("Não foi possível conectar ao banco de dados.") : erro);
    }
    return conexao;
}

void TDataModule_Library::DataModuleCreate()
{
    // The plant keeps the grid's translation beside the host's program, not beside this module.
    const QString arquivo
        = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("traducaodevexpress.ini"));
    // Without a readable translation file the localizer stays inactive and the grids keep their
    // default texts.
    if (!QFileInfo::exists(arquivo))
        return;
    if (!cxLocalizer.LoadFromFile(arquivo))
        return;
    cxLocalizer.SetLanguageIndex(1);
    cxLocalizer.SetActive(true);
}

void TDataModule_Library::Database1AfterConnect(TDatabase& Sender)
{
    // The three steps run in order on the new connection, and a failure in one stops those after
    // it. Only the role's command goes through FalhaSemSegredo, since it alone carries a secret in
    // its text.
    TQuery q(QStringLiteral("Q_AfterConnect"), Sender.DatabaseName());
    const QString senhaPapel = ConfiguracaoConexao::Le().senhaPapel;
    try {
        q.SQL().SetText(ComandoAtivaPapel(QStringLiteral("KARVO_USER"), senhaPapel));
        q.ExecSQL();
    } catch (const std::exception& e) {
        FalhaSemSegredo(e, senhaPapel);
    }
    q.SQL().SetText(QStringLiteral("BEGIN KARVO.SET_NLS_PARAMETERS; END;"));
    q.ExecSQL();
    q.SQL().SetText(QStringLiteral("BEGIN KARVO.PKG_KARVO.SET_EMPRESA(:empresa); END;"));
    q.ParamByName(QStringLiteral("empresa")).SetAsFloat(EmpresaPadrao(Sender.Param(QStringLiteral("DEFAULT COMPANY"))));
    q.ExecSQL();
}

void TDataModule_Library::SetEmpresa(double codigo_empresa)
{
    // This changes the session only. The DEFAULT COMPANY parameter stays as it was, so a
    // connection opened later starts again from that parameter.
    TQuery q(QStringLiteral("Q_SetEmpresa"), Database1.DatabaseName());
    q.SQL().SetText(QStringLiteral("BEGIN KARVO.PKG_KARVO.SET_EMPRESA(:empresa); END;"));
    q.ParamByName(QStringLiteral("empresa")).SetAsFloat(codigo_empresa);
    q.ExecSQL();
}

double EmpresaPadrao(const QString& texto)
{
    return StrToFloatDef(texto, 1);
}

void LeParametrosSessao(QStringList& parametros)
{
    TQuery q(QStringLiteral("Q_Sessao"), QStringLiteral("Data_Base"));
    q.SQL().SetText(QStringLiteral("select * from karvo.karvo_session where name like '*BDE*%' order by n_value"));
    q.Open();
    // The rows are copied to memory before the query is reused for the delete. The output list is
    // assigned last, so it keeps its former content if a statement fails.
    std::vector<LinhaSessao> linhas;
    for (; !q.Eof(); q.Next())
        linhas.push_back(
            {q.FieldByName(QStringLiteral("NAME")).AsString(), q.FieldByName(QStringLiteral("C_VALUE")).AsString()});
    q.Close();
    q.SQL().SetText(QStringLiteral("delete karvo.karvo_session where name like '*BDE*%'"));
    q.ExecSQL();
    parametros = ParametrosSessao(linhas);
}

QStringList ParametrosSessao(const std::vector<LinhaSessao>& linhas)
{
    // One parameter a row: a line break inside a value stays in that value instead of starting a parameter
    // of its own, which could stand in for one of the rows after it.
    QStringList lido;
    // A row named "*BDE*LANGUAGE" with value "2" becomes "LANGUAGE=2".
    for (const LinhaSessao& linha : linhas)
        lido << QString(linha.nome).remove(QStringLiteral("*BDE*")) + u'=' + linha.valor;
    return lido;
}

int IdiomaDaSessao(const TDatabase& banco)
{
    bool numero = false;
    // Spaces around the number are ignored, so " 2 " gives 2; an absent, empty or non-numeric
    // value gives Portuguese. No range is checked here: another integer is returned as it stands.
    const int idioma = banco.Param(QStringLiteral("LANGUAGE")).trimmed().toInt(&numero);
    return numero ? idioma : TsiLangDispatcher::Portugues;
}

} // namespace karvo
