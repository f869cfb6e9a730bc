#pragma once
// The client of a bank's PIX API: bearer-token state, URL building, the HTTP exchange with its
// redirects and decompression, problem details and hooks (the provider base), and the provider with
// client credentials and TLS client certificate. A bank's provider derives from the second.

#include "payments/pix/chave.h"
#include "payments/pix/componente.h"
#include "payments/pix/esquemas.h"
#include "platform/net/http.h"

#include <QByteArray>
#include <QDateTime>
#include <QStringList>

#include <bitset>
#include <functional>
#include <memory>
#include <vector>

namespace karvo::pix {

class TPixEndPointLoc;
class TPixEndPointCob;
class TPixEndPointCobV;

enum TPSPScope {
    scCobWrite,
    scCobRead,
    scCobVWrite,
    scCobVRead,
    scLoteCobVWrite,
    scLoteCobVRead,
    scPixWrite,
    scPixRead,
    scWebhookWrite,
    scWebhookRead,
    scPayloadLocationWrite,
    scPayloadLocationRead
};
using TPSPScopes = std::bitset<12>;

enum TPixAPIVersion { ver262 };

// name=value lines; AsURL joins them percent-encoded.
class TQueryParams {
public:
    QString AsURL() const;
    void setAsURL(const QString& texto);
    // Replaces the value of an existing name, else appends the pair.
    void setValue(const QString& nome, const QString& valor);
    QString value(const QString& nome) const;
    void Clear() { linhas_.clear(); }
    bool isEmpty() const { return linhas_.isEmpty(); }
    QStringList& linhas() { return linhas_; }

private:
    QStringList linhas_;
};

// What the next exchange sends and what the last one received.
struct TPixHttp {
    QStringList Headers; // "Name: value" lines
    QByteArray Document; // request body
    QString MimeType;
    net::ClientCertificate Certificado;
    net::Proxy Proxy;
    int TimeOut = 0; // milliseconds; 0 keeps the transport's own

    int ResultCode = 0;
    QString ResultString;
    QStringList RespHeaders;
    QByteArray Resposta;
    net::Failure Falha = net::Failure::None;
    bool Descomprimido = false;

    void Clear();
};

// The line with the given secrets, and every value of a secret member (a token, a client secret), masked.
QString MascararLinha(const QString& linha, std::vector<std::string> segredos);

class TProvedorPix {
public:
    TProvedorPix();
    virtual ~TProvedorPix();
    TProvedorPix(const TProvedorPix&) = delete;
    TProvedorPix& operator=(const TProvedorPix&) = delete;

    QString Name;
    QString ClassName() const { return classe_; }

    TPixLoc* ComponentePix() const { return componente_; }
    void setComponentePix(TPixLoc* componente);

    const QString& ChavePIX() const { return chave_; }
    // Detects the kind from the trimmed text; EPixException "Chave Inválida: " for none.
    void setChavePIX(const QString& chave);
    TPixTipoChave TipoChave() const { return tipoChave_; }

    TPSPScopes Scopes;
    TPixAPIVersion APIVersion = ver262;

    std::function<void(QString& AURL, QString& AMethod, QStringList& ReqHeaders, const QByteArray& ReqBody)>
        QuandoTransmitirHttp;
    std::function<void(const QString& AURL, const QString& AMethod, const QStringList& RespHeaders, int& AResultCode,
        QByteArray& RespostaHttp)>
        QuandoReceberRespostaHttp;
    std::function<void(QString& aToken, QDateTime& aValidadeToken)> OnAntesAutenticar;
    std::function<void(const QString& aToken, const QDateTime& aValidadeToken)> OnDepoisAutenticar;
    std::function<void(const QString& AEndPoint, QString& AURL, QString& AMethod)> QuandoAcessarEndPoint;
    std::function<void(const QString& AEndPoint, const QString& URL, const QString& AMethod, int& AResultCode,
        QByteArray& RespostaHttp)>
        QuandoReceberRespostaEndPoint;

    bool Autenticado() const { return autenticado_; }
    QDateTime ValidadeToken() const { return validadeToken_; }
    // Always true: for an endpoint's request and answer schemas, which may ask it when they are made.
    bool IsBacen() const { return true; }
    TPixHttp& Http() { return http_; }
    TPixEndPointLoc& epLoc() { return *epLoc_; }
    TPixEndPointCob& epCob() { return *epCob_; }
    TPixEndPointCobV& epCobV() { return *epCobV_; }
    QStringList& URLPathParams() { return pathParams_; }
    TQueryParams& URLQueryParams() { return queryParams_; }
    // Local time of the token's validity; tests replace it.
    std::function<QDateTime()> Agora = [] { return QDateTime::currentDateTime(); };

    virtual QString ObterURLAmbiente(TPixAmbienteLoc Ambiente);
    virtual void ConfigurarHTTP();
    virtual void ConfigurarProxy();
    virtual void ConfigurarTimeOut();
    virtual void ConfigurarHeaders(const QString& Method, const QString& AURL);
    virtual void ConfigurarAutenticacao(const QString& Method, const QString& EndPoint);
    virtual void ConfigurarParametrosCaminho(const QString& Method, const QString& EndPoint);
    virtual void ConfigurarParametrosConsulta(const QString& Method, const QString& EndPoint);
    virtual void ConfigurarCorpo(const QString& Method, const QString& EndPoint, QByteArray& ABody);
    virtual void LimparHTTP();
    virtual void PrepararHTTP();
    virtual bool AcessarEndPoint(
        const QString& Method, const QString& EndPoint, QByteArray& RespostaHttp, int& ResultCode);
    virtual QString CalcularURLEndPoint(const QString& Method, const QString& EndPoint);
    virtual QString CalcularCaminhoEndPoint(const QString& Method, const QString& EndPoint);
    virtual QString EscopoParaTexto(TPSPScope Escopo);
    virtual bool TransmitirHttp(const QString& Method, const QString& URL, QByteArray& RespostaHttp, int& ResultCode);
    virtual void TratarRetornoComErro(int ResultCode, const QByteArray& RespostaHttp, TPixProblema& Problema);
    virtual void AtribuirErroHTTP(TPixProblema& Problema);
    virtual void Clear();
    virtual void Autenticar();
    virtual void VerificarValidadeToken();
    virtual void RenovarToken();
    virtual void VerificarAutenticacao();

    // The line with every secret of this provider masked; the component calls it for each log line.
    QString Mascarar(const QString& linha) const;

    // Produces the line only when the component's level reaches nivel.
    void Log(int nivel, const QString& linha);

protected:
    // Produced whenever it applies, written from level 4.
    void LogTls(const QString& linha);
    void VerificarComponente() const;
    virtual std::vector<std::string> Segredos() const;
    // Logs "Class: message" and raises it.
    template <class E> [[noreturn]] void Falhar(const QString& mensagem)
    {
        E e(mensagem);
        Log(1, e.ClassName() + QStringLiteral(": ") + mensagem);
        throw e;
    }

    QString classe_ = QStringLiteral("TProvedorPix");
    QString accessToken_, refreshToken_;
    bool autenticado_ = false;
    QDateTime validadeToken_;

private:
    friend class TPixLoc;
    bool AutenticacaoManual();
    bool UmaTroca(QString& method, QString& url);

    TPixLoc* componente_ = nullptr;
    QString chave_;
    TPixTipoChave tipoChave_ = tchNenhuma;
    TPixHttp http_;
    QStringList pathParams_;
    TQueryParams queryParams_;
    std::unique_ptr<TPixEndPointLoc> epLoc_;
    std::unique_ptr<TPixEndPointCob> epCob_;
    std::unique_ptr<TPixEndPointCobV> epCobV_;
};

// A value held scrambled in memory, with a key of its own made from the time it was set.
class TValorEmbaralhado {
public:
    void set(const QByteArray& valor);
    QByteArray get() const;

private:
    QByteArray dados_, chave_;
};

class TPSPCertificate : public TProvedorPix {
public:
    TPSPCertificate();

    QString ClientID() const { return QString::fromUtf8(clientId_.get()); }
    void setClientID(const QString& valor);
    QString ClientSecret() const { return QString::fromUtf8(clientSecret_.get()); }
    void setClientSecret(const QString& valor);
    QByteArray SenhaPFX() const { return senhaPfx_.get(); }
    void setSenhaPFX(const QByteArray& valor);

    const QString& ArquivoCertificado() const { return arqCertificado_; }
    const QString& ArquivoChavePrivada() const { return arqChave_; }
    const QString& ArquivoPFX() const { return arqPfx_; }
    const QByteArray& Certificado() const { return certificado_; }
    const QByteArray& ChavePrivada() const { return chavePrivada_; }
    const QByteArray& PFX() const { return pfx_; }
    // A file name clears the matching content, and a content the matching file name.
    void setArquivoCertificado(const QString& arquivo);
    void setArquivoChavePrivada(const QString& arquivo);
    void setArquivoPFX(const QString& arquivo);
    void setCertificado(const QByteArray& conteudo);
    void setChavePrivada(const QByteArray& conteudo);
    void setPFX(const QByteArray& conteudo);

    void ConfigurarHeaders(const QString& Method, const QString& AURL) override;
    virtual bool UsaPFX(const QString& Method, const QString& AURL);
    virtual bool UsaCertificado(const QString& Method, const QString& AURL);
    virtual bool UsaChavePrivada(const QString& Method, const QString& AURL);

protected:
    std::vector<std::string> Segredos() const override;

private:
    TValorEmbaralhado clientId_, clientSecret_, senhaPfx_;
    QString arqCertificado_, arqChave_, arqPfx_;
    QByteArray certificado_, chavePrivada_, pfx_;
};

} // namespace karvo::pix
