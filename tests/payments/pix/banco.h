#pragma once
// The bank's PIX API as a loopback HTTPS stand-in: a token service that hands out numbered tokens,
// and whatever charge and location routes a test adds. The PIX settings point at it while it lives.

#include "https_stand_in.h"

#include "payments/pix/configuracao.h"
#include "payments/pix/qrcode.h"

#include <nlohmann/json.hpp>

#include <QTemporaryDir>

// Readable texts in the test messages.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace karvo::test {

class BancoPix {
public:
    explicit BancoPix(HttpsStandIn::Options opcoes = {});
    ~BancoPix();

    HttpsStandIn http;
    std::atomic<int> tokensEmitidos{0};
    std::atomic<int> expiraEm{300};
    // When set, answers the token requests in place of the numbered tokens.
    std::function<void(httplib::Response&)> respostaToken;

    // The requests that reached a path ending so, in order.
    std::vector<HttpsStandIn::Received> em(const std::string& fimDoCaminho) const;
    std::vector<HttpsStandIn::Received> cobrancas() const;

    // Configuration of the bank's production with the client certificate in files.
    pix::TConfiguracaoPix configuracao(int ambiente = 1) const;

    static constexpr const char* kSegredo = "s3gr3d0+/=&x";
    static constexpr const char* kApiProducao = "/pix_recebimentos/v2";
    static constexpr const char* kApiSandbox = "/sandboxapi/pix_recebimentos_ext_v2/v2";

private:
    QTemporaryDir pasta_;
    QString arqCertificado_, arqChave_;
    pix::AjustesPix anteriores_;
};

// A charge answer as the bank writes it.
nlohmann::ordered_json CobrancaGerada(const std::string& txid, const std::string& status, int idLoc = 77);

} // namespace karvo::test
