#pragma once
// The provider of bank 341's PIX receivables API: its production and sandbox addresses, OAuth2
// client credentials over a TLS client certificate, the signing request and the renewal of that
// certificate, and its two extra headers.

#include "payments/pix/openssl.h"
#include "payments/pix/provedor.h"

namespace karvo::pix {

enum TTipoCredencial { crePrivKey };

struct TTokenPix {
    QString accessToken, refreshToken;
    qint64 expiresIn = 0; // seconds
};
// The token endpoint's answer; an empty access token when the body carries none.
TTokenPix LeTokenPix(const QByteArray& resposta);

class TProvedorPixItau : public TPSPCertificate {
public:
    TProvedorPixItau();

    TPixAPIVersion APIVersion = ver262;
    // Asked for the private key when neither a key file nor a key content is set.
    std::function<void(TTipoCredencial TipoCredencial, QByteArray& Resposta)> QuandoNecessitarCredenciais;
    QString xCorrelationID;    // empty makes a new one per exchange
    QString SandboxStatusCode; // sent as "status_code" on every API call when set

    void Autenticar() override;
    QString SolicitarCertificado(const QString& TokenTemporario);
    QString RenovarCertificado();
    QString GerarCertificadoCSR();

    QString ObterURLAmbiente(TPixAmbienteLoc Ambiente) override;
    void ConfigurarHeaders(const QString& Method, const QString& AURL) override;
    void ConfigurarParametrosConsulta(const QString& Method, const QString& EndPoint) override;
    bool UsaCertificado(const QString& Method, const QString& AURL) override;
    bool UsaChavePrivada(const QString& Method, const QString& AURL) override;

protected:
    std::vector<std::string> Segredos() const override;

private:
    bool Producao() const;
    QString URLToken() const;
    // Sends the body by POST; the answer of a 200, else EPixHttpException, logged first.
    QByteArray Postar(const QString& url, const QByteArray& corpo, const QString& tipo);

    TUtilitarioOpenSSL openssl_;
    QString tokenTemporario_;
};

// The same provider under the name that the charge operations use.
using TPSPItau = TProvedorPixItau;

} // namespace karvo::pix
