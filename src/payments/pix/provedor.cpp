#include "payments/pix/provedor.h"

#include "payments/pix/configuracao.h"
#include "payments/pix/endpoints.h"
#include "payments/pix/excecoes.h"
#include "payments/pix/texto.h"

#include <QSettings>
#include <QStandardPaths>
#include <QTime>

namespace karvo::pix {

AjustesPix LerAjustesPix()
{
    QString arquivo = qEnvironmentVariable("KARVO_CONFIG");
    if (arquivo.isEmpty())
        arquivo = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
            + QStringLiteral("/karvo/modulo_vendas.ini");
    QSettings ini(arquivo, QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("Pix"));
    auto ler = [&ini](QString& endereco, const char* variavel, const char* chave) {
        QString valor = qEnvironmentVariable(variavel).trimmed();
        if (valor.isEmpty())
            valor = ini.value(QLatin1String(chave)).toString().trimmed();
        if (!valor.isEmpty())
            endereco = valor;
    };
    AjustesPix a;
    ler(a.itauApi, "KARVO_PIX_ITAU_API", "ItauApi");
    ler(a.itauToken, "KARVO_PIX_ITAU_TOKEN", "ItauToken");
    ler(a.itauPortal, "KARVO_PIX_ITAU_PORTAL", "ItauPortal");
    return a;
}

AjustesPix& Ajustes()
{
    static AjustesPix ajustes = LerAjustesPix();
    return ajustes;
}

namespace {

std::string bytes(const QByteArray& b)
{
    return b.toStdString();
}

// Values that a body or header may carry before the provider knows them (a token being issued).
const std::vector<std::string> kCamposSecretos = {"access_token", "refresh_token", "client_secret", "id_token"};

bool EhRedirecionamento(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307;
}

} // namespace

// ---- TQueryParams

QString TQueryParams::AsURL() const
{
    QStringList pares;
    for (const QString& linha : linhas_) {
        int igual = linha.indexOf(u'=');
        QString nome = igual < 0 ? linha : linha.left(igual);
        if (nome.isEmpty())
            continue;
        QString valor = igual < 0 ? QString() : linha.mid(igual + 1);
        pares << QString::fromStdString(net::percentEncode(utf8(nome))) + u'='
                + QString::fromStdString(net::percentEncode(utf8(valor)));
    }
    return pares.join(u'&');
}

void TQueryParams::setAsURL(const QString& texto)
{
    linhas_.clear();
    QString t = texto.trimmed();
    if (t.startsWith(u'?'))
        t.remove(0, 1);
    t = QString::fromStdString(net::percentDecode(utf8(t)));
    if (!t.isEmpty())
        linhas_ = t.split(u'&');
}

void TQueryParams::setValue(const QString& nome, const QString& valor)
{
    for (QString& linha : linhas_) {
        if (linha.startsWith(nome + u'=')) {
            linha = nome + u'=' + valor;
            return;
        }
    }
    linhas_ << nome + u'=' + valor;
}

QString TQueryParams::value(const QString& nome) const
{
    for (const QString& linha : linhas_) {
        if (linha.startsWith(nome + u'='))
            return linha.mid(nome.size() + 1);
    }
    return {};
}

void TPixHttp::Clear()
{
    Headers.clear();
    Document.clear();
    MimeType.clear();
    Certificado = {};
    ResultCode = 0;
    ResultString.clear();
    RespHeaders.clear();
    Resposta.clear();
    Falha = net::Failure::None;
    Descomprimido = false;
}

// ---- TProvedorPix

TProvedorPix::TProvedorPix()
    : epLoc_(std::make_unique<TPixEndPointLoc>(this))
    , epCob_(std::make_unique<TPixEndPointCob>(this))
    , epCobV_(std::make_unique<TPixEndPointCobV>(this))
{
    Scopes.set(scCobWrite).set(scCobRead).set(scPixWrite).set(scPixRead);
}

TProvedorPix::~TProvedorPix()
{
    if (TPixLoc* c = componente_) {
        c->psp_ = nullptr;
        c->Log(QStringLiteral("Removendo PSP: ") + classe_ + QStringLiteral(", Nome: ") + Name);
    }
}

void TProvedorPix::setComponentePix(TPixLoc* componente)
{
    if (componente == componente_)
        return;
    if (componente_)
        componente_->psp_ = nullptr;
    componente_ = componente;
    if (componente)
        componente->setPSP(this);
}

void TProvedorPix::setChavePIX(const QString& chave)
{
    if (chave == chave_)
        return;
    TPixTipoChave tipo = DetectarTipoChave(chave);
    if (tipo == tchNenhuma)
        throw EPixException(QStringLiteral("Chave Inválida: %1").arg(chave));
    chave_ = chave.trimmed();
    tipoChave_ = tipo;
}

void TProvedorPix::Log(int nivel, const QString& linha)
{
    if (componente_ && componente_->NivelLog >= nivel)
        componente_->RegistrarLog(linha, 1);
}

void TProvedorPix::LogTls(const QString& linha)
{
    if (componente_)
        componente_->RegistrarLog(linha, 4);
}

std::vector<std::string> TProvedorPix::Segredos() const
{
    std::vector<std::string> s = {utf8(accessToken_), utf8(refreshToken_)};
    if (componente_)
        s.push_back(utf8(componente_->Proxy.Pass));
    return s;
}

QString MascararLinha(const QString& linha, std::vector<std::string> segredos)
{
    std::string texto = utf8(linha);
    for (auto& v : net::secretValues(texto, kCamposSecretos))
        segredos.push_back(std::move(v));
    return deUtf8(net::mask(texto, segredos));
}

QString TProvedorPix::Mascarar(const QString& linha) const
{
    return MascararLinha(linha, Segredos());
}

void TProvedorPix::VerificarComponente() const
{
    if (!componente_)
        throw EPixException(QStringLiteral("Componente PSP não atribuido"));
}

QString TProvedorPix::ObterURLAmbiente(TPixAmbienteLoc)
{
    throw EPixHttpException(
        QStringLiteral("Método %1 não implementado na Classe %2").arg(QStringLiteral("ObterURLAmbiente"), classe_));
}

void TProvedorPix::ConfigurarHTTP()
{
    Log(3, QStringLiteral("ConfigurarHTTP"));
    ConfigurarProxy();
    ConfigurarTimeOut();
}

void TProvedorPix::ConfigurarProxy()
{
    Log(4, QStringLiteral("ConfigurarProxy"));
    VerificarComponente();
    const THttpProxy& p = componente_->Proxy;
    http_.Proxy = {utf8(p.Host), utf8(p.Port), utf8(p.User), utf8(p.Pass)};
}

void TProvedorPix::ConfigurarTimeOut()
{
    Log(4, QStringLiteral("ConfigurarTimeOut"));
    VerificarComponente();
    http_.TimeOut = componente_->TimeOut;
}

void TProvedorPix::ConfigurarHeaders(const QString& Method, const QString& AURL)
{
    Log(3, QStringLiteral("ConfigurarHeaders( ") + Method + u", " + AURL + u" )");
    http_.Headers << QStringLiteral("Accept-Encoding: ") + QStringList{"gzip", "compress", "deflate"}.join(u", ");
}

void TProvedorPix::ConfigurarAutenticacao(const QString& Method, const QString& EndPoint)
{
    Log(3, QStringLiteral("ConfigurarAutenticacao( ") + Method + u", " + EndPoint + u" )");
    if (!accessToken_.isEmpty())
        http_.Headers.insert(0, QStringLiteral("Authorization:Bearer ") + accessToken_);
}

void TProvedorPix::ConfigurarParametrosCaminho(const QString&, const QString&)
{
}

void TProvedorPix::ConfigurarParametrosConsulta(const QString&, const QString&)
{
}

void TProvedorPix::ConfigurarCorpo(const QString&, const QString&, QByteArray&)
{
}

void TProvedorPix::LimparHTTP()
{
    Log(3, QStringLiteral("LimparHTTP"));
    http_.Clear();
    pathParams_.clear();
    queryParams_.Clear();
}

void TProvedorPix::PrepararHTTP()
{
    Log(3, QStringLiteral("PrepararHTTP"));
    VerificarComponente();
    VerificarAutenticacao();
    LimparHTTP();
}

bool TProvedorPix::AcessarEndPoint(
    const QString& Method, const QString& EndPoint, QByteArray& RespostaHttp, int& ResultCode)
{
    RespostaHttp.clear();
    ResultCode = 0;
    Log(2, QStringLiteral("AcessarEndPoint( ") + Method + u", " + EndPoint + u" )");
    ConfigurarAutenticacao(Method, EndPoint);
    QString url = CalcularURLEndPoint(Method, EndPoint);
    QString method = Method;
    if (QuandoAcessarEndPoint) {
        Log(3, QStringLiteral("ChamarEventoQuandoAcessarEndPoint( ") + EndPoint + u", " + url + u", " + method + u" )");
        const QString urlAntes = url, methodAntes = method;
        const QByteArray corpoAntes = http_.Document;
        QuandoAcessarEndPoint(EndPoint, url, method);
        if (url != urlAntes)
            Log(3, QStringLiteral("  URL modificada: ") + urlAntes + u" -> " + url);
        if (method != methodAntes)
            Log(3, QStringLiteral("  Method modificado: ") + methodAntes + u" -> " + method);
        if (http_.Document != corpoAntes) {
            Log(3, QStringLiteral("  Body Modificado"));
            Log(4, QStringLiteral("  Body Original:\r\n") + QString::fromUtf8(corpoAntes));
        }
    }
    bool ok = TransmitirHttp(method, url, RespostaHttp, ResultCode);
    if (QuandoReceberRespostaEndPoint) {
        Log(3,
            QStringLiteral("ChamarEventoQuandoReceberRespostaEndPoint( ") + EndPoint + u", " + url + u", " + method
                + u", " + QString::number(ResultCode) + u" )");
        const int codigoAntes = ResultCode;
        const QByteArray respostaAntes = RespostaHttp;
        QuandoReceberRespostaEndPoint(EndPoint, url, method, ResultCode, RespostaHttp);
        if (ResultCode != codigoAntes)
            Log(3, QStringLiteral("  ResultCode modificado: %1 -> %2").arg(codigoAntes).arg(ResultCode));
        if (RespostaHttp != respostaAntes) {
            Log(3, QStringLiteral("  RespostaHTTP Modificada:"));
            Log(4, QStringLiteral("  RespostaHttp Original:\r\n") + QString::fromUtf8(respostaAntes));
        }
    }
    Log(2, QStringLiteral("  ResultCode:") + QString::number(ResultCode));
    Log(3, QStringLiteral("  RespostaHttp: ") + QString::fromUtf8(RespostaHttp));
    return ok;
}

QString TProvedorPix::CalcularCaminhoEndPoint(const QString&, const QString& EndPoint)
{
    return EndPoint.trimmed();
}

QString TProvedorPix::CalcularURLEndPoint(const QString& Method, const QString& EndPoint)
{
    Log(4, QStringLiteral("CalcularURLEndPoint( ") + Method + u", " + EndPoint + u" )");
    VerificarComponente();
    QString url = ObterURLAmbiente(componente_->Ambiente).trimmed();
    while (url.endsWith(u'/'))
        url.chop(1);
    url += CalcularCaminhoEndPoint(Method, EndPoint);
    ConfigurarParametrosCaminho(Method, EndPoint);
    ConfigurarParametrosConsulta(Method, EndPoint);
    for (const QString& p : pathParams_) {
        if (!url.endsWith(u'/'))
            url += u'/';
        url += QString::fromStdString(net::percentEncode(utf8(p)));
    }
    if (QString consulta = queryParams_.AsURL(); !consulta.isEmpty())
        url += u'?' + consulta;
    Log(4, QStringLiteral("  ") + url);
    return url;
}

QString TProvedorPix::EscopoParaTexto(TPSPScope Escopo)
{
    static const char* const kTextos[]
        = {"cob.write", "cob.read", "cobv.write", "cobv.read", "lotecobv.write", "lotecobv.read", "pix.write",
            "pix.read", "webhook.write", "webhook.read", "payloadlocation.write", "payloadlocation.read"};
    return QString::fromLatin1(kTextos[Escopo]);
}

bool TProvedorPix::UmaTroca(QString& method, QString& url)
{
    ConfigurarHTTP();
    ConfigurarHeaders(method, url);
    if (QuandoTransmitirHttp) {
        Log(3, QStringLiteral("ChamarEventoQuandoTransmitirHttp( ") + url + u", " + method + u" )");
        const QString urlAntes = url, methodAntes = method;
        QuandoTransmitirHttp(url, method, http_.Headers, http_.Document);
        if (url != urlAntes)
            Log(3, QStringLiteral("  URL modificada: ") + urlAntes + u" -> " + url);
        if (method != methodAntes)
            Log(3, QStringLiteral("  Method modificado: ") + methodAntes + u" -> " + method);
    }
    Log(3, QStringLiteral("  Req.Headers:\r\n") + http_.Headers.join(QStringLiteral("\r\n")));
    Log(3, QStringLiteral("  Req.Body:\r\n") + QString::fromUtf8(http_.Document));

    const net::ClientCertificate& tls = http_.Certificado;
    const QString oculto = QStringLiteral("****");
    if (!tls.pfx.empty() || !tls.pfxFile.empty())
        LogTls(QStringLiteral("Http.Sock.SSL.PFX: ") + (tls.pfx.empty() ? deUtf8(tls.pfxFile) : oculto));
    if (!tls.privateKey.empty())
        LogTls(QStringLiteral("Http.Sock.SSL.PrivateKey: ") + oculto);
    if (!tls.certificate.empty())
        LogTls(QStringLiteral("Http.Sock.SSL.Certificate: ") + oculto);
    if (!tls.privateKeyFile.empty())
        LogTls(QStringLiteral("Http.Sock.SSL.PrivateKeyFile: ") + deUtf8(tls.privateKeyFile));
    if (!tls.certificateFile.empty())
        LogTls(QStringLiteral("Http.Sock.SSL.CertificateFile: ") + deUtf8(tls.certificateFile));

    // Whatever built the address (a provider, the hook above), the token and the client's secrets travel
    // only over TLS.
    if (!net::isHttps(utf8(url.trimmed())))
        throw EPixException(QStringLiteral("O endereço do PIX precisa começar por https://: ") + url);

    net::Request req;
    req.method = utf8(method.trimmed().toUpper());
    req.url = utf8(url);
    for (const QString& linha : http_.Headers) {
        int doisPontos = linha.indexOf(u':');
        if (doisPontos > 0)
            req.headers.emplace_back(utf8(linha.left(doisPontos).trimmed()), utf8(linha.mid(doisPontos + 1).trimmed()));
    }
    if (!http_.MimeType.isEmpty() && std::none_of(req.headers.begin(), req.headers.end(), [](const net::Header& h) {
            return QString::fromStdString(h.first).compare(u"Content-Type", Qt::CaseInsensitive) == 0;
        }))
        req.headers.emplace_back("Content-Type", utf8(http_.MimeType));
    req.body = bytes(http_.Document);
    if (http_.TimeOut > 0)
        req.timeout = req.connectTimeout = std::chrono::milliseconds(http_.TimeOut);
    req.proxy = http_.Proxy;
    req.clientCertificate = tls;
    req.extraRootPem = Ajustes().raizConfiavelAdicional;
    req.redirects = net::Redirects::Never; // followed below, one exchange at a time
    req.decodeContent = true;
    req.secrets = Segredos();

    http_.Resposta.clear();
    net::Response resp = net::send(req);
    http_.ResultCode = resp.status;
    http_.ResultString = deUtf8(resp.ok() ? resp.reason : resp.error);
    http_.RespHeaders.clear();
    for (const auto& [nome, valor] : resp.headers)
        http_.RespHeaders << deUtf8(nome) + u": " + deUtf8(valor);
    http_.Resposta = QByteArray::fromStdString(resp.body);
    http_.Falha = resp.failure;
    http_.Descomprimido = resp.decoded;

    Log(2, QStringLiteral("  ResultCode: %1 - ").arg(http_.ResultCode) + http_.ResultString);
    Log(4, QStringLiteral("  Sock.LastError: %1").arg(static_cast<int>(resp.failure)));
    Log(4, QStringLiteral("  Resp.Headers:\r\n") + http_.RespHeaders.join(QStringLiteral("\r\n")));
    return resp.ok();
}

bool TProvedorPix::TransmitirHttp(const QString& Method, const QString& URL, QByteArray& RespostaHttp, int& ResultCode)
{
    VerificarComponente();
    Log(2, QStringLiteral("TransmitirHttp( ") + Method + u", " + URL + u" )");
    const QStringList headers = http_.Headers;
    const QByteArray corpo = http_.Document;
    const QString mime = http_.MimeType;

    QString method = Method, url = URL;
    bool ok = UmaTroca(method, url);
    for (int seguidos = 0; ok && EhRedirecionamento(http_.ResultCode) && seguidos <= 10;) {
        ++seguidos;
        Log(3, QStringLiteral("  Redirect: %1").arg(seguidos));
        QString location;
        for (const QString& h : http_.RespHeaders) {
            if (h.startsWith(QStringLiteral("Location:"), Qt::CaseInsensitive)) {
                location = h.mid(9);
                break;
            }
        }
        location = location.section(u';', 0, 0).trimmed();
        // The bearer token, the client certificate and the client secret go only back to the same
        // scheme, host and port; a target elsewhere comes back to the caller as the 3xx it is.
        QString destino = location.startsWith(QStringLiteral("www."), Qt::CaseInsensitive)
            ? QString()
            : deUtf8(net::resolveLocation(utf8(url), utf8(location)));
        if (destino.isEmpty() || !net::sameOrigin(utf8(url), utf8(destino))) {
            Log(3, QStringLiteral("  Redirect recusado: ") + location);
            break;
        }
        const int status = http_.ResultCode;
        http_.Clear();
        http_.Headers = headers;
        http_.Document = corpo;
        http_.MimeType = mime;
        if (status == 303 || ((status == 301 || status == 302) && method.compare(u"POST", Qt::CaseInsensitive) == 0)) {
            method = QStringLiteral("GET");
            http_.Document.clear();
            http_.MimeType.clear();
        }
        url = destino;
        ok = UmaTroca(method, url);
    }
    if (http_.Descomprimido)
        Log(3, QStringLiteral("    Decompress Content"));
    Log(3, QStringLiteral("Resp.Body:\r\n") + QString::fromUtf8(http_.Resposta));

    RespostaHttp = http_.Resposta;
    ResultCode = http_.ResultCode;
    if (QuandoReceberRespostaHttp) {
        Log(3,
            QStringLiteral("ChamarEventoQuandoReceberRespostaHttp( ") + url + u", " + method + u", "
                + QString::number(ResultCode) + u" )");
        const int codigoAntes = ResultCode;
        const QByteArray respostaAntes = RespostaHttp;
        QuandoReceberRespostaHttp(url, method, http_.RespHeaders, ResultCode, RespostaHttp);
        if (ResultCode != codigoAntes)
            Log(3, QStringLiteral("  ResultCode modificado: %1 -> %2").arg(codigoAntes).arg(ResultCode));
        if (RespostaHttp != respostaAntes) {
            Log(3, QStringLiteral("  RespostaHttp Modificada:"));
            Log(4, QStringLiteral("  RespostaHttp Original:\r\n") + QString::fromUtf8(respostaAntes));
        }
    }
    return ok;
}

void TProvedorPix::TratarRetornoComErro(int ResultCode, const QByteArray& RespostaHttp, TPixProblema& Problema)
{
    Log(3, QStringLiteral("TratarRetornoComErro( %1 )").arg(ResultCode));
    if (ResultCode == 401)
        autenticado_ = false;
    Problema.Clear();
    if (!RespostaHttp.trimmed().isEmpty()) {
        try {
            Problema.setAsJSON(CorpoComoUtf8(RespostaHttp));
        } catch (const EPixException&) {
            Problema.Clear();
        }
    }
    if (RespostaHttp.trimmed().isEmpty() || Problema.detail.isEmpty())
        AtribuirErroHTTP(Problema);
}

void TProvedorPix::AtribuirErroHTTP(TPixProblema& Problema)
{
    if (Problema.status == 0)
        Problema.status = http_.ResultCode;
    if (Problema.title.isEmpty())
        Problema.title = http_.ResultString;
    if (Problema.detail.isEmpty())
        Problema.detail = deUtf8(CorpoComoUtf8(http_.Resposta));
}

void TProvedorPix::Clear()
{
    http_.Clear();
    queryParams_.Clear();
    epLoc_->Clear();
    epCob_->Clear();
    epCobV_->Clear();
}

void TProvedorPix::Autenticar()
{
    Log(3, QStringLiteral("Autenticar"));
    autenticado_ = true;
}

bool TProvedorPix::AutenticacaoManual()
{
    if (!OnAntesAutenticar)
        return false;
    QString token;
    QDateTime validade;
    OnAntesAutenticar(token, validade);
    if (token.isEmpty() || !validade.isValid())
        return false;
    accessToken_ = token;
    validadeToken_ = validade;
    autenticado_ = true;
    Log(2,
        QStringLiteral("Efetuada autenticação manual\r\n - Token: ") + token + QStringLiteral("\r\n - Validade: ")
            + validade.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")));
    return true;
}

void TProvedorPix::VerificarAutenticacao()
{
    if (!autenticado_ && !AutenticacaoManual()) {
        Autenticar();
        if (OnDepoisAutenticar)
            OnDepoisAutenticar(accessToken_, validadeToken_);
    }
    VerificarValidadeToken();
}

void TProvedorPix::VerificarValidadeToken()
{
    if (validadeToken_.isValid() && Agora() > validadeToken_)
        RenovarToken();
}

void TProvedorPix::RenovarToken()
{
    Log(3, QStringLiteral("RenovarToken"));
    Autenticar();
    if (OnDepoisAutenticar)
        OnDepoisAutenticar(accessToken_, validadeToken_);
}

// ---- TValorEmbaralhado

namespace {

QByteArray Embaralhar(const QByteArray& dados, const QByteArray& chave)
{
    if (chave.isEmpty())
        return dados;
    QByteArray out = dados;
    for (qsizetype i = 0; i < out.size(); ++i) {
        qsizetype k = (i + 1) % chave.size();
        char c = chave[k == 0 ? chave.size() - 1 : k - 1];
        if (out[i] != c)
            out[i] = char(out[i] ^ c);
    }
    return out;
}

} // namespace

void TValorEmbaralhado::set(const QByteArray& valor)
{
    if (valor == get())
        return;
    chave_ = QTime::currentTime().toString(QStringLiteral("hhmmsszzz")).toLatin1();
    dados_ = Embaralhar(valor, chave_);
}

QByteArray TValorEmbaralhado::get() const
{
    return Embaralhar(dados_, chave_);
}

// ---- TPSPCertificate

TPSPCertificate::TPSPCertificate()
{
    classe_ = QStringLiteral("TPSPCertificate");
}

void TPSPCertificate::setClientID(const QString& valor)
{
    if (valor == ClientID())
        return;
    clientId_.set(valor.toUtf8());
    autenticado_ = false;
}

void TPSPCertificate::setClientSecret(const QString& valor)
{
    if (valor == ClientSecret())
        return;
    clientSecret_.set(valor.toUtf8());
    autenticado_ = false;
}

void TPSPCertificate::setSenhaPFX(const QByteArray& valor)
{
    senhaPfx_.set(valor);
}

void TPSPCertificate::setArquivoCertificado(const QString& arquivo)
{
    arqCertificado_ = arquivo.trimmed();
    certificado_.clear();
}

void TPSPCertificate::setArquivoChavePrivada(const QString& arquivo)
{
    arqChave_ = arquivo.trimmed();
    chavePrivada_.clear();
}

void TPSPCertificate::setArquivoPFX(const QString& arquivo)
{
    arqPfx_ = arquivo.trimmed();
    pfx_.clear();
}

void TPSPCertificate::setCertificado(const QByteArray& conteudo)
{
    certificado_ = conteudo;
    arqCertificado_.clear();
}

void TPSPCertificate::setChavePrivada(const QByteArray& conteudo)
{
    chavePrivada_ = conteudo;
    arqChave_.clear();
}

void TPSPCertificate::setPFX(const QByteArray& conteudo)
{
    pfx_ = conteudo;
    arqPfx_.clear();
}

bool TPSPCertificate::UsaPFX(const QString&, const QString&)
{
    return !pfx_.isEmpty() || !arqPfx_.isEmpty();
}

bool TPSPCertificate::UsaCertificado(const QString&, const QString&)
{
    return !certificado_.isEmpty() || !arqCertificado_.isEmpty();
}

bool TPSPCertificate::UsaChavePrivada(const QString&, const QString&)
{
    return !chavePrivada_.isEmpty() || !arqChave_.isEmpty();
}

void TPSPCertificate::ConfigurarHeaders(const QString& Method, const QString& AURL)
{
    TProvedorPix::ConfigurarHeaders(Method, AURL);
    net::ClientCertificate tls;
    // PEM and DER contents both go to the transport as they are; it tells them apart.
    if (UsaPFX(Method, AURL)) {
        tls.pfx = bytes(pfx_);
        tls.pfxFile = pfx_.isEmpty() ? utf8(arqPfx_) : std::string();
        tls.password = bytes(SenhaPFX());
    } else {
        if (UsaCertificado(Method, AURL)) {
            tls.certificate = bytes(certificado_);
            tls.certificateFile = certificado_.isEmpty() ? utf8(arqCertificado_) : std::string();
        }
        if (UsaChavePrivada(Method, AURL)) {
            tls.privateKey = bytes(chavePrivada_);
            tls.privateKeyFile = chavePrivada_.isEmpty() ? utf8(arqChave_) : std::string();
            tls.password = bytes(SenhaPFX());
        }
    }
    Http().Certificado = tls;
}

std::vector<std::string> TPSPCertificate::Segredos() const
{
    std::vector<std::string> s = TProvedorPix::Segredos();
    s.push_back(utf8(ClientSecret()));
    s.push_back(bytes(SenhaPFX()));
    s.push_back(bytes(chavePrivada_));
    return s;
}

} // namespace karvo::pix
