/*
 * Runs an HTTP or HTTPS server on a thread of its own and keeps a copy of each request its handler
 * receives. A request is recorded under the mutex, offered to Intercepta, then tried against the
 * routes in the order they were registered, and ends as a 404 when nothing takes it. For HTTPS the
 * constructor issues a root and a server certificate in memory, and a client has to trust that
 * root. The mutex guards the recorded requests only, so routes and Intercepta have to be set
 * before Inicia.
 */
#include "host/services/servico_local.h"

#include <QtCore/QDateTime>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <random>
#include <stdexcept>

namespace karvo::host::servicos {

// Names match in any letter case, so "content-type" finds "Content-Type". The first match wins
// when a header is repeated.
std::string Recebido::cabecalho(const std::string& nome) const
{
    for (const auto& [n, v] : cabecalhos)
        if (strcasecmp(n.c_str(), nome.c_str()) == 0)
            return v;
    return {};
}

// Unlike header names, parameter names must match exactly. A missing parameter and one with an
// empty value give the same result.
std::string Recebido::parametro(const std::string& nome) const
{
    const auto it = parametros.find(nome);
    return it == parametros.end() ? std::string() : it->second;
}

namespace {

// Owns both pointers. The free functions accept null, so a half-filled object is released properly
// when Emite throws; a copy would free them twice, so pass it by reference.
struct Chave {
    X509* certificado = nullptr;
    EVP_PKEY* chave = nullptr;
    ~Chave()
    {
        X509_free(certificado);
        EVP_PKEY_free(chave);
    }
};

void Extensao(X509* x, X509* emissor, int nid, const char* valor)
{
    X509V3_CTX ctx;
    X509V3_set_ctx(&ctx, emissor, x, nullptr, nullptr, 0);
    X509_EXTENSION* e = X509V3_EXT_conf_nid(nullptr, &ctx, nid, valor);
    if (!e)
        throw std::runtime_error(std::string("stand-in certificate: bad extension ") + valor);
    // X509_add_ext stores its own copy, which is why the extension is freed right after; -1
    // appends it at the end.
    X509_add_ext(x, e, -1);
    X509_EXTENSION_free(e);
}

// A root (emissor null) or a server certificate for the address, signed by the root.
void Emite(Chave& c, const char* nome, const Chave* emissor, const std::string& endereco)
{
    static long serie = 1;
    c.chave = EVP_EC_gen("P-256");
    c.certificado = X509_new();
    if (!c.chave || !c.certificado)
        throw std::runtime_error("stand-in certificate: no key");
    // The field counts from zero: 2 means X.509 version 3, the version that allows extensions.
    X509_set_version(c.certificado, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(c.certificado), serie++);
    // Validity starts an hour in the past, so a slightly late clock still accepts the certificate,
    // and ends 30 days from now.
    X509_gmtime_adj(X509_getm_notBefore(c.certificado), -3600);
    X509_gmtime_adj(X509_getm_notAfter(c.certificado), 86400L * 30);
    X509_set_pubkey(c.certificado, c.chave);
    X509_NAME_add_entry_by_txt(X509_get_subject_name(c.certificado), "CN", MBSTRING_ASC,
        reinterpret_cast<const unsigned char*>(nome), -1, -1, 0);
    // A root is its own issuer: its issuer name and signature both come from itself.
    X509* assina = emissor ? emissor->certificado : c.certificado;
    X509_set_issuer_name(c.certificado, X509_get_subject_name(assina));
    Extensao(c.certificado, assina, NID_basic_constraints, emissor ? "critical,CA:FALSE" : "critical,CA:TRUE");
    Extensao(
        c.certificado, assina, NID_key_usage, emissor ? "critical,digitalSignature" : "critical,keyCertSign,cRLSign");
    if (emissor) {
        Extensao(c.certificado, assina, NID_ext_key_usage, "serverAuth");
        Extensao(c.certificado, assina, NID_subject_alt_name, ("IP:" + endereco + ",DNS:localhost").c_str());
    }
    // Signing comes last because the signature covers every field set above.
    X509_sign(c.certificado, emissor ? emissor->chave : c.chave, EVP_sha256());
}

template <typename Escreve> std::string Pem(Escreve escreve)
{
    BIO* b = BIO_new(BIO_s_mem());
    escreve(b);
    char* dados = nullptr;
    const long n = BIO_get_mem_data(b, &dados);
    // The data pointer belongs to the BIO, so the bytes are copied out before it is freed.
    std::string texto(dados, static_cast<std::size_t>(n));
    BIO_free(b);
    return texto;
}

} // namespace

ServicoLocal::ServicoLocal(std::string endereco, Transporte transporte)
    : endereco_(std::move(endereco))
{
    if (transporte == Transporte::Https) {
        Chave raiz, servidor;
        Emite(raiz, "Raiz dos servicos locais", nullptr, endereco_);
        Emite(servidor, endereco_.c_str(), &raiz, endereco_);
        raiz_ = Pem([&](BIO* b) { PEM_write_bio_X509(b, raiz.certificado); });
        certificado_ = Pem([&](BIO* b) { PEM_write_bio_X509(b, servidor.certificado); });
        chave_
            = Pem([&](BIO* b) { PEM_write_bio_PrivateKey(b, servidor.chave, nullptr, nullptr, 0, nullptr, nullptr); });
        // Reads certificate and key back from the PEM members, which must be filled first. The
        // context takes its own references, so both objects are freed here.
        servidor_ = std::make_unique<httplib::SSLServer>([this](SSL_CTX& ctx) {
            BIO* b = BIO_new_mem_buf(certificado_.data(), static_cast<int>(certificado_.size()));
            X509* x = PEM_read_bio_X509(b, nullptr, nullptr, nullptr);
            BIO_free(b);
            b = BIO_new_mem_buf(chave_.data(), static_cast<int>(chave_.size()));
            EVP_PKEY* k = PEM_read_bio_PrivateKey(b, nullptr, nullptr, nullptr);
            BIO_free(b);
            const bool ok = x && k && SSL_CTX_use_certificate(&ctx, x) == 1 && SSL_CTX_use_PrivateKey(&ctx, k) == 1;
            X509_free(x);
            EVP_PKEY_free(k);
            return ok;
        });
    } else {
        servidor_ = std::make_unique<httplib::Server>();
    }
    const auto atende = [this](const httplib::Request& req, httplib::Response& res) { this->atende(req, res); };
    servidor_->Get(".*", atende);
    servidor_->Post(".*", atende);
    servidor_->Put(".*", atende);
    servidor_->Patch(".*", atende);
    servidor_->Delete(".*", atende);
}

ServicoLocal::~ServicoLocal()
{
    // Destroying a thread that is still joinable would end the process.
    Para();
}

void ServicoLocal::Inicia()
{
    if (linha_.joinable())
        return;
    // Binding before the thread starts makes the port known, so url() is usable once Inicia
    // returns.
    porta_ = servidor_->bind_to_any_port(endereco_);
    if (porta_ <= 0)
        throw std::runtime_error("no port for a stand-in service on " + endereco_);
    linha_ = std::thread([this] { servidor_->listen_after_bind(); });
    while (!servidor_->is_running())
        std::this_thread::yield();
}

void ServicoLocal::Para()
{
    if (!linha_.joinable())
        return;
    servidor_->stop();
    linha_.join();
}

std::string ServicoLocal::url(const std::string& caminho) const
{
    return (raiz_.empty() ? "http://" : "https://") + endereco_ + ":" + std::to_string(porta_) + caminho;
}

std::vector<Recebido> ServicoLocal::recebidos() const
{
    std::lock_guard trava(mutex_);
    return recebidos_;
}

void ServicoLocal::limpaRecebidos()
{
    std::lock_guard trava(mutex_);
    recebidos_.clear();
}

void ServicoLocal::Registra(const std::string& metodo, const std::string& padrao, Rota rota)
{
    // The pattern is compiled here, so a malformed one throws at registration. Register narrow
    // patterns before broad ones that also match.
    rotas_.push_back({metodo, std::regex(padrao), std::move(rota)});
}

void ServicoLocal::Json(httplib::Response& res, int status, const std::string& corpo)
{
    res.status = status;
    if (!corpo.empty())
        res.set_content(corpo, "application/json; charset=utf-8");
}

void ServicoLocal::atende(const httplib::Request& req, httplib::Response& res)
{
    Recebido r{req.method, req.path, req.target, req.body, req.headers, req.params};
    {
        // The lock ends before any callback runs, so a route may call recebidos() without
        // deadlock.
        std::lock_guard trava(mutex_);
        recebidos_.push_back(r);
    }
    if (Intercepta && Intercepta(r, res))
        return;
    for (const Entrada& e : rotas_) {
        std::smatch partes;
        // The match results point into r.caminho, so r has to outlive the route call.
        if (e.metodo == req.method && std::regex_match(r.caminho, partes, e.padrao)) {
            e.rota(r, partes, res);
            return;
        }
    }
    Json(res, 404, R"({"message":"Recurso não encontrado"})");
}

std::string Aleatorio(int tamanho)
{
    static const char kLetras[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    thread_local std::mt19937_64 gerador{std::random_device{}()};
    // sizeof is 63 with the terminator, so indexes run from 0 to 61.
    std::uniform_int_distribution<int> d(0, static_cast<int>(sizeof(kLetras)) - 2);
    std::string s;
    for (int i = 0; i < tamanho; ++i)
        s.push_back(kLetras[d(gerador)]);
    return s;
}

std::string DataIso(double dias)
{
    return QDateTime::currentDateTime()
        .addMSecs(static_cast<qint64>(dias * 86400000.0))
        .toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"))
        .toStdString();
}

} // namespace karvo::host::servicos
