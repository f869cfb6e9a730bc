#pragma once
// What the card checkout needs from the process it runs in: the application server's session (when the
// module runs inside one), the settings of the module's own connections, and a root that test stand-ins
// of the outside APIs add to the trusted ones.

#include <QtCore/QString>
#include <functional>
#include <optional>
#include <string>

namespace karvo::cartao {

// The current thread's session of an application server: where and as whom the connection logs in.
struct SessaoServidorAplicacao {
    QString database, username, password;
};

struct AjustesCheckout {
    // Empty, or answering nothing, when the module does not run inside an application server.
    std::function<std::optional<SessaoServidorAplicacao>()> SessaoAtual;
    // The Qt SQL driver and the password that enables KARVO_USER: the same settings as the data module's
    // own connection. The module's start-up fills them; unset, a connection cannot be made.
    std::function<QString()> Driver;
    std::function<QString()> SenhaPapel;
    std::string raizConfiavelAdicional; // PEM; empty trusts only the system's roots
};

AjustesCheckout& Ajustes();

} // namespace karvo::cartao
