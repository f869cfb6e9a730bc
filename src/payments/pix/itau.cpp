#include "payments/pix/itau.h"

#include "payments/pix/configuracao.h"
#include "payments/pix/excecoes.h"
#include "payments/pix/texto.h"
#include "platform/net/http.h"

#include <nlohmann/json.hpp>

#include <QFile>

#include <cmath>

namespace karvo::pix {
namespace {

QString SemBarraFinal(QString url)
{
    url = url.trimmed();
    while (url.endsWith(u'/'))
        url.chop(1);
    return url;
}

// A setting's address without its final bar. The bank takes the client secret, the token and the
// client certificate: an address that is not https is refused before anything is sent.
QString Endereco(const QString& valor, const char* variavel, const char* chave)
{
    const QString url = SemBarraFinal(valor);
    if (!net::isHttps(url.toStdString()))
        throw EPixException(QStringLiteral("O endereço do PIX em %1 (chave %2 de [Pix]) precisa começar por https://.")
                                .arg(QLatin1String(variavel), QLatin1String(chave)));
    return url;
}

QString Api()
{
    return Endereco(Ajustes().itauApi, "KARVO_PIX_ITAU_API", "ItauApi");
}

QString Token()
{
    return Endereco(Ajustes().itauToken, "KARVO_PIX_ITAU_TOKEN", "ItauToken");
}

QString Portal()
{
    return Endereco(Ajustes().itauPortal, "KARVO_PIX_ITAU_PORTAL", "ItauPortal");
}

// The token's life in whole seconds, however the number is written ("300", 300, 300.0, 3e2); a fraction is
// cut, and a number beyond any life reads as none.
qint64 Segundos(const QString& texto)
{
    bool inteiro = false;
    const qint64 n = texto.trimmed().toLongLong(&inteiro);
    if (inteiro)
        return n;
    bool numero = false;
    const double d = texto.trimmed().toDouble(&numero);
    return numero && std::isfinite(d) && std::fabs(d) < 9.2e18 ? static_cast<qint64>(d) : 0;
}

} // namespace

TTokenPix LeTokenPix(const QByteArray& resposta)
{
    // A body that is no JSON object has no token either.
    Json j = Json::parse(CorpoComoUtf8(resposta), nullptr, false);
    auto texto = [&j](const char* nome) -> QString {
        if (!j.is_object() || !j.contains(nome) || j[nome].is_null())
            return {};
        const Json& v = j[nome];
        return v.is_string() ? deUtf8(v.get<std::string>()) : deUtf8(v.dump());
    };
    return {texto("access_token").trimmed(), texto("refresh_token"), Segundos(texto("expires_in"))};
}

TProvedorPixItau::TProvedorPixItau()
{
    classe_ = QStringLiteral("TProvedorPixItau");
}

bool TProvedorPixItau::Producao() const
{
    return ComponentePix() && ComponentePix()->Ambiente == ambProducao;
}

QString TProvedorPixItau::ObterURLAmbiente(TPixAmbienteLoc Ambiente)
{
    if (Ambiente == ambProducao)
        return Api() + QStringLiteral("/pix_recebimentos/v2");
    return Portal() + QStringLiteral("/sandboxapi/pix_recebimentos_ext_v2/v2");
}

QString TProvedorPixItau::URLToken() const
{
    return Producao() ? Token() + QStringLiteral("/as/token.oauth2") : Portal() + QStringLiteral("/api/jwt");
}

bool TProvedorPixItau::UsaCertificado(const QString& Method, const QString& AURL)
{
    return TPSPCertificate::UsaCertificado(Method, AURL) && Producao() && !AURL.contains(u"/solicitacao");
}

bool TProvedorPixItau::UsaChavePrivada(const QString& Method, const QString& AURL)
{
    return TPSPCertificate::UsaChavePrivada(Method, AURL) && Producao() && !AURL.contains(u"/solicitacao");
}

void TProvedorPixItau::ConfigurarHeaders(const QString& Method, const QString& AURL)
{
    TPSPCertificate::ConfigurarHeaders(Method, AURL);
    QString correlacao = xCorrelationID.trimmed();
    if (correlacao.isEmpty())
        correlacao = NovoGUID();
    if (!correlacao.isEmpty())
        Http().Headers << QStringLiteral("x-correlationID: ") + correlacao;
    if (ComponentePix() && ComponentePix()->Ambiente == ambTeste && !accessToken_.isEmpty())
        Http().Headers << QStringLiteral("x-sandbox-token: ") + accessToken_;
}

void TProvedorPixItau::ConfigurarParametrosConsulta(const QString& Method, const QString& EndPoint)
{
    TPSPCertificate::ConfigurarParametrosConsulta(Method, EndPoint);
    if (!SandboxStatusCode.isEmpty())
        URLQueryParams().setValue(QStringLiteral("status_code"), SandboxStatusCode);
}

void TProvedorPixItau::Autenticar()
{
    Log(3, QStringLiteral("Autenticar"));
    LimparHTTP();
    const QString url = URLToken();
    TQueryParams form;
    form.setValue(QStringLiteral("grant_type"), QStringLiteral("client_credentials"));
    form.setValue(QStringLiteral("client_id"), ClientID());
    form.setValue(QStringLiteral("client_secret"), ClientSecret());
    const QByteArray resposta = Postar(url, form.AsURL().toUtf8(), QStringLiteral("application/x-www-form-urlencoded"));

    const TTokenPix token = LeTokenPix(resposta);
    if (token.accessToken.isEmpty())
        Falhar<EPixHttpException>(QStringLiteral("Erro de Autenticação"));
    accessToken_ = token.accessToken;
    refreshToken_ = token.refreshToken;
    validadeToken_ = Agora().addSecs(token.expiresIn);
    autenticado_ = true;
}

QString TProvedorPixItau::GerarCertificadoCSR()
{
    VerificarComponente();
    const TPixLoc& componente = *ComponentePix();

    bool carregada = false;
    if (!ArquivoChavePrivada().isEmpty() && QFile::exists(ArquivoChavePrivada())) {
        carregada = openssl_.CarregarChavePrivadaDeArquivo(ArquivoChavePrivada(), SenhaPFX());
    } else if (!ChavePrivada().isEmpty()) {
        carregada = openssl_.CarregarChavePrivada(ChavePrivada(), SenhaPFX());
    } else if (QuandoNecessitarCredenciais) {
        QByteArray resposta;
        QuandoNecessitarCredenciais(crePrivKey, resposta);
        if (!resposta.trimmed().isEmpty())
            carregada = openssl_.CarregarChavePrivada(resposta.trimmed(), SenhaPFX());
    }

    auto exige = [](bool presente, const char* nome) {
        if (!presente)
            throw EPSPException(QStringLiteral("Propriedade %1 não atribuida").arg(QLatin1StringView(nome)));
    };
    exige(!ClientID().trimmed().isEmpty(), "ClientID");
    exige(!componente.Recebedor.Nome().isEmpty(), "ComponentePix.Recebedor.Nome");
    exige(!componente.Recebedor.Cidade().isEmpty(), "ComponentePix.Recebedor.Cidade");
    exige(!componente.Recebedor.UF().isEmpty(), "ComponentePix.Recebedor.UF");
    exige(!componente.DadosAutomacao.NomeAplicacao.isEmpty(), "ComponentePix.DadosAutomacao.NomeAplicacao");
    exige(carregada, "ChavePrivada");

    return openssl_.CriarCSR({ClientID(), componente.Recebedor.Nome(), componente.DadosAutomacao.NomeAplicacao,
        componente.Recebedor.Cidade(), componente.Recebedor.UF(), QStringLiteral("BR")});
}

QByteArray TProvedorPixItau::Postar(const QString& url, const QByteArray& corpo, const QString& tipo)
{
    Http().Document = corpo;
    Http().MimeType = tipo;
    QByteArray resposta;
    int status = 0;
    TransmitirHttp(QStringLiteral("POST"), url, resposta, status);
    if (status != 200)
        Falhar<EPixHttpException>(
            QStringLiteral("Erro HTTP: %1, Metodo: %2, URL: %3").arg(status).arg(QStringLiteral("POST"), url));
    return resposta;
}

QString TProvedorPixItau::SolicitarCertificado(const QString& TokenTemporario)
{
    VerificarComponente();
    QString url;
    if (Producao()) {
        url = Token() + QStringLiteral("/seguranca/v1/certificado/solicitacao");
    } else {
        VerificarAutenticacao(); // the sandbox wants a token
        url = Portal() + QStringLiteral("/sandboxapi/seguranca/v1/certificado/solicitacao");
    }
    QString csr = GerarCertificadoCSR();
    LimparHTTP();
    QString bearer = TokenTemporario.trimmed().isEmpty() ? accessToken_ : TokenTemporario.trimmed();
    // Masked in the log like the provider's own token, for as long as this call lasts.
    tokenTemporario_ = bearer;
    struct Esquece {
        QString& t;
        ~Esquece() { t.clear(); }
    } esquece{tokenTemporario_};
    if (!bearer.isEmpty())
        Http().Headers.insert(0, QStringLiteral("Authorization:Bearer ") + bearer);
    return QString::fromUtf8(Postar(url, csr.toUtf8(), QStringLiteral("text/plain")));
}

QString TProvedorPixItau::RenovarCertificado()
{
    VerificarComponente();
    QString url;
    if (Producao()) {
        url = Token() + QStringLiteral("/seguranca/v1/certificado/renovacao");
    } else {
        VerificarAutenticacao();
        url = Portal() + QStringLiteral("/sandboxapi/seguranca/v1/certificado/renovacao");
    }
    QString csr = GerarCertificadoCSR();
    LimparHTTP();
    PrepararHTTP();
    ConfigurarAutenticacao(QStringLiteral("POST"), QStringLiteral("/renovacao"));
    return QString::fromUtf8(Postar(url, csr.toUtf8(), QStringLiteral("text/plain")));
}

std::vector<std::string> TProvedorPixItau::Segredos() const
{
    std::vector<std::string> s = TPSPCertificate::Segredos();
    s.push_back(utf8(tokenTemporario_));
    return s;
}

} // namespace karvo::pix
