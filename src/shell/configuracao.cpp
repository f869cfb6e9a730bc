/*
 * Gathers the connection settings, asking the environment first and the INI file second for each
 * value.
 */
#include "shell/configuracao.h"

#include <QtCore/QSettings>
#include <QtCore/QStandardPaths>

namespace karvo {
namespace {

QString ArquivoDeConfiguracao()
{
    const QString escolhido = qEnvironmentVariable("KARVO_CONFIG");
    if (!escolhido.isEmpty())
        return escolhido;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/karvo/modulo_vendas.ini");
}

} // namespace

ConfiguracaoConexao ConfiguracaoConexao::Le()
{
    QSettings arquivo(ArquivoDeConfiguracao(), QSettings::IniFormat);
    arquivo.beginGroup(QStringLiteral("Database1"));
    const auto valor = [&](const char* variavel, const char* chave) {
        const QString doAmbiente = qEnvironmentVariable(variavel);
        // A variable set to empty text counts as unset, so it cannot blank out a value held in the
        // file.
        return doAmbiente.isEmpty() ? arquivo.value(QLatin1String(chave)).toString() : doAmbiente;
    };
    ConfiguracaoConexao c;
    c.driver = valor("KARVO_DB_DRIVER", "Driver");
    // The driver is the one setting with a fallback; the others stay empty when neither source has
    // them.
    if (c.driver.isEmpty())
        c.driver = QStringLiteral("QOCI");
    c.servidor = valor("KARVO_DB_SERVER", "Server");
    c.usuario = valor("KARVO_DB_USER", "User");
    c.senha = valor("KARVO_DB_PASSWORD", "Password");
    c.senhaPapel = valor("KARVO_ROLE_PASSWORD", "RolePassword");
    return c;
}

} // namespace karvo
