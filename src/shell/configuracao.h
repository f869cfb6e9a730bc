#pragma once
// Settings of the module's own database connection, used only when the module connects by itself (the
// host never bound its session) and by the card-checkout connection. Nothing here has a built-in value
// except the Qt driver; the secrets come from the environment or from the settings file.

#include <QtCore/QString>

namespace karvo {

struct ConfiguracaoConexao {
    QString driver;     // Qt SQL driver name; "QOCI" unless set
    QString servidor;   // "alias", or "host/database" (for a socket folder: "/run/folder/database")
    QString usuario;    // the ERP schema's administrative account
    QString senha;      // its password
    QString senhaPapel; // the password that enables the application role

    // KARVO_DB_DRIVER, KARVO_DB_SERVER, KARVO_DB_USER, KARVO_DB_PASSWORD and KARVO_ROLE_PASSWORD, each
    // over the same key of section [Database1] in the file named by KARVO_CONFIG (default:
    // <user config folder>/karvo/modulo_vendas.ini).
    static ConfiguracaoConexao Le();
};

} // namespace karvo
