#pragma once
// Settings of the PIX area: the bank's addresses, which a host may point elsewhere, and a root that
// test stand-ins of the bank add to the trusted ones.

#include <QString>

#include <string>

namespace karvo::pix {

struct AjustesPix {
    QString itauApi = QStringLiteral("https://secure.api.itau");          // the PIX API host
    QString itauToken = QStringLiteral("https://sts.itau.com.br");        // the token service
    QString itauPortal = QStringLiteral("https://devportal.itau.com.br"); // the developer portal (sandbox)
    std::string raizConfiavelAdicional;                                   // PEM; empty trusts only the system's roots
};

// The settings of this process, read once: each address from KARVO_PIX_ITAU_API, KARVO_PIX_ITAU_TOKEN or
// KARVO_PIX_ITAU_PORTAL, else from the keys ItauApi, ItauToken and ItauPortal of section [Pix] in the
// module's settings file (KARVO_CONFIG, default <user config folder>/karvo/modulo_vendas.ini), else the
// bank's own address.
AjustesPix& Ajustes();
AjustesPix LerAjustesPix();

} // namespace karvo::pix
