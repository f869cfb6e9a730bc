/*
 * Opens a database session the way the ERP does and writes the rows that describe it.
 * AbreSessaoDoErp logs in, enables the application role, then sets the language parameters and the
 * company; GravaLinhasDeSessao works on a session that is already open. Database errors are raised
 * as std::runtime_error with the driver's text.
 */
#include "host/sessao.h"

#include "host/oracle_driver/oracle_driver.h"

#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>
#include <stdexcept>
#include <utility>
#include <vector>

namespace karvo::host {
namespace {

void Executa(QSqlDatabase& sessao, const QString& sql, const std::vector<std::pair<QString, QVariant>>& valores = {})
{
    QSqlQuery consulta(sessao);
    if (!consulta.prepare(sql))
        throw std::runtime_error(consulta.lastError().text().toStdString());
    // Callers give the names without the colon, which is added here.
    for (const auto& [nome, valor] : valores)
        consulta.bindValue(u':' + nome, valor);
    if (!consulta.exec())
        throw std::runtime_error(consulta.lastError().text().toStdString());
}

} // namespace

// Gives "dbhost:5433/karvo" with a port and "dbhost/karvo" without one.
QString NomeDoServidor(const DadosDaSessao& dados)
{
    return dados.host + (dados.porta.isEmpty() ? QString() : u':' + dados.porta) + u'/' + dados.banco;
}

QSqlDatabase AbreSessaoDoErp(const DadosDaSessao& dados, const QString& nomeDaConexao)
{
    registraDriverOracle();
    QSqlDatabase sessao = QSqlDatabase::addDatabase(QString::fromLatin1(kDriverOracle), nomeDaConexao);
    sessao.setHostName(dados.host);
    if (!dados.porta.isEmpty())
        sessao.setPort(dados.porta.toInt());
    sessao.setDatabaseName(dados.banco);
    sessao.setUserName(dados.usuario);
    sessao.setPassword(dados.senha);
    if (!sessao.open())
        throw std::runtime_error(sessao.lastError().text().toStdString());
    // The role comes first because a login created with NOINHERIT has none of its rights until
    // then. The password is joined in unquoted, so it must be a plain identifier: letters and
    // digits, beginning with a letter.
    Executa(sessao, QStringLiteral("SET ROLE KARVO_USER IDENTIFIED BY ") + dados.senhaPapel);
    Executa(sessao, QStringLiteral("BEGIN KARVO.SET_NLS_PARAMETERS; END;"));
    Executa(sessao, QStringLiteral("BEGIN KARVO.PKG_KARVO.SET_EMPRESA(:empresa); END;"),
        {{QStringLiteral("empresa"), dados.empresa}});
    return sessao;
}

void GravaLinhasDeSessao(QSqlDatabase& sessao, const DadosDaSessao& dados)
{
    // Order matters: each row's position is stored in N_VALUE, from 1 for "*BDE*SERVER NAME" to 8
    // for "*BDE*DEFAULT COMPANY".
    const std::pair<QString, QString> parametros[] = {
        {QStringLiteral("SERVER NAME"), NomeDoServidor(dados)},
        {QStringLiteral("NET PROTOCOL"), QStringLiteral("TNS")},
        {QStringLiteral("OPEN MODE"), QStringLiteral("READ/WRITE")},
        {QStringLiteral("SQLPASSTHRU MODE"), QStringLiteral("SHARED AUTOCOMMIT")},
        {QStringLiteral("USER NAME"), dados.usuario},
        {QStringLiteral("PASSWORD"), dados.senha},
        {QStringLiteral("LANGUAGE"), QString::number(dados.idioma)},
        {QStringLiteral("DEFAULT COMPANY"), QString::number(dados.empresa)},
    };
    int ordem = 0;
    for (const auto& [nome, valor] : parametros)
        Executa(sessao,
            QStringLiteral(
                "INSERT INTO KARVO.KARVO_SESSION (NAME, C_VALUE, N_VALUE) VALUES (:NAME, :C_VALUE, :N_VALUE)"),
            {{QStringLiteral("NAME"), QString(QStringLiteral("*BDE*") + nome)}, {QStringLiteral("C_VALUE"), valor},
                {QStringLiteral("N_VALUE"), ++ordem}});
}

} // namespace karvo::host
