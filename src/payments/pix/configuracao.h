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

AjustesPix& Ajustes();

} // namespace karvo::pix
