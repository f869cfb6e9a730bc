/*
 * Mints P-256 certificates in memory and runs a cpp-httplib server on its own thread, recording
 * the requests it routes so that a test can see what its client sent. The certificates are kept as
 * PEM text, which later steps parse again into OpenSSL objects that they own and free.
 * Construction has a fixed order: server and TLS context, recording hook, port, thread, then a
 * wait until the server runs; destruction stops the server and joins the thread. Server threads
 * append to the record list while the test reads it, so a mutex guards that list.
 */
#include "https_stand_in.h"

#include <netinet/in.h>
#include <openssl/ec.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/x509v3.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

#include <chrono>
#include <thread>

#include <arpa/inet.h>
#include <stdexcept>

namespace karvo::test {
namespace {

// Plain owning pointers with no destructor: a copy shares the same objects, and release must be
// called once for each result of make.
struct Made {
    X509* certificate = nullptr;
    EVP_PKEY* key = nullptr;
};

std::string pemOf(X509* x)
{
    BIO* b = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(b, x);
    char* data = nullptr;
    long n = BIO_get_mem_data(b, &data);
    // The BIO still owns these bytes and does not end them with a zero, so they are copied by
    // length before BIO_free.
    std::string out(data, static_cast<std::size_t>(n));
    BIO_free(b);
    return out;
}

std::string pemOf(EVP_PKEY* k)
{
    BIO* b = BIO_new(BIO_s_mem());
    PEM_write_bio_PrivateKey(b, k, nullptr, nullptr, 0, nullptr, nullptr);
    char* data = nullptr;
    long n = BIO_get_mem_data(b, &data);
    std::string out(data, static_cast<std::size_t>(n));
    BIO_free(b);
    return out;
}

void addExtension(X509* x, X509* issuer, int nid, const char* value)
{
    X509V3_CTX ctx;
    // Some values are computed from the context: "hash" digests the public key of x, so the key
    // must be set before this is called.
    X509V3_set_ctx(&ctx, issuer, x, nullptr, nullptr, 0);
    X509_EXTENSION* e = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    if (!e)
        throw std::runtime_error("extensão inválida");
    // The certificate stores its own copy, appended at the end because of -1, so e is still ours
    // to free.
    X509_add_ext(x, e, -1);
    X509_EXTENSION_free(e);
}

// A null issuer makes the certificate self-signed: it is its own signer and its own key signs it.
// Otherwise the issuer must still hold its certificate and key, as both are read here.
Made make(const std::string& commonName, const Made* issuer, bool isCa, const char* altNames, const char* usage)
{
    // Counts across calls so that certificates of one issuer have different serial numbers; the
    // shared set takes 1 to 5.
    static long serial = 1;
    Made m;
    m.key = EVP_EC_gen("P-256");
    m.certificate = X509_new();
    // The version field counts from zero: 2 means X.509 v3, the version that allows extensions.
    X509_set_version(m.certificate, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(m.certificate), serial++);
    // Starting an hour back tolerates a small clock difference; the end is 30 days, or 2,592,000
    // seconds, from now.
    X509_gmtime_adj(X509_getm_notBefore(m.certificate), -3600);
    X509_gmtime_adj(X509_getm_notAfter(m.certificate), 86400L * 30);
    X509_set_pubkey(m.certificate, m.key);
    // This points into the certificate, so the entries below change it in place and the name is
    // not freed.
    X509_NAME* name = X509_get_subject_name(m.certificate);
    X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("Testes"), -1, -1, 0);
    X509_NAME_add_entry_by_txt(
        name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName.c_str()), -1, -1, 0);
    X509* signer = issuer ? issuer->certificate : m.certificate;
    // In the self-signed case this copies the certificate's own subject, which must therefore be
    // complete by now.
    X509_set_issuer_name(m.certificate, X509_get_subject_name(signer));
    addExtension(m.certificate, signer, NID_basic_constraints, isCa ? "critical,CA:TRUE" : "critical,CA:FALSE");
    addExtension(m.certificate, signer, NID_subject_key_identifier, "hash");
    if (isCa)
        addExtension(m.certificate, signer, NID_key_usage, "critical,keyCertSign,cRLSign");
    else
        addExtension(m.certificate, signer, NID_key_usage, "critical,digitalSignature");
    if (usage)
        addExtension(m.certificate, signer, NID_ext_key_usage, usage);
    if (altNames)
        addExtension(m.certificate, signer, NID_subject_alt_name, altNames);
    // The signature covers the names, dates, key and extensions, so it comes last; a later change
    // would invalidate it.
    X509_sign(m.certificate, issuer ? issuer->key : m.key, EVP_sha256());
    return m;
}

Pem keep(const Made& m)
{
    return {pemOf(m.certificate), pemOf(m.key)};
}

void release(Made& m)
{
    X509_free(m.certificate);
    EVP_PKEY_free(m.key);
}

// The caller owns the result, which is null when the text does not parse. The BIO reads pem in
// place, without a copy.
X509* readCertificate(const std::string& pem)
{
    BIO* b = BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size()));
    X509* x = PEM_read_bio_X509(b, nullptr, nullptr, nullptr);
    BIO_free(b);
    return x;
}

EVP_PKEY* readKey(const std::string& pem)
{
    BIO* b = BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size()));
    EVP_PKEY* k = PEM_read_bio_PrivateKey(b, nullptr, nullptr, nullptr);
    BIO_free(b);
    return k;
}

std::string commonNameOfPeer(const SSL* ssl)
{
    if (!ssl)
        return {};
    // This call takes a reference of its own, hence the X509_free below. The zeroed buffer yields
    // an empty string when the subject has no common name, and a longer name is cut to 255 bytes.
    X509* peer = SSL_get1_peer_certificate(ssl);
    if (!peer)
        return {};
    char cn[256] = {};
    X509_NAME_get_text_by_NID(X509_get_subject_name(peer), NID_commonName, cn, sizeof cn);
    X509_free(peer);
    return cn;
}

} // namespace

const Certificates& Certificates::shared()
{
    // Initialising a local static is thread-safe, so concurrent first callers wait and share one
    // set. Each root is made before the certificate it signs.
    static const Certificates c = [] {
        Certificates out;
        Made root = make("Raiz de Teste", nullptr, true, nullptr, nullptr);
        // Clients match a numeric host against IP entries, not DNS ones, so the loopback addresses
        // are listed as IP.
        Made server = make("127.0.0.1", &root, false, "IP:127.0.0.1,IP:127.0.0.2,DNS:localhost", "serverAuth");
        Made client = make("cliente-teste", &root, false, nullptr, "clientAuth");
        Made stranger = make("Raiz Estranha", nullptr, true, nullptr, nullptr);
        Made strangerClient = make("cliente-estranho", &stranger, false, nullptr, "clientAuth");
        out.root = keep(root);
        out.server = keep(server);
        out.client = keep(client);
        out.stranger = keep(stranger);
        out.strangerClient = keep(strangerClient);
        for (Made* m : {&root, &server, &client, &stranger, &strangerClient})
            release(*m);
        return out;
    }();
    return c;
}

std::string encryptedKey(const std::string& keyPem, const std::string& password)
{
    EVP_PKEY* k = readKey(keyPem);
    BIO* b = BIO_new(BIO_s_mem());
    PEM_write_bio_PKCS8PrivateKey(
        b, k, EVP_aes_256_cbc(), password.data(), static_cast<int>(password.size()), nullptr, nullptr);
    char* data = nullptr;
    long n = BIO_get_mem_data(b, &data);
    std::string out(data, static_cast<std::size_t>(n));
    BIO_free(b);
    EVP_PKEY_free(k);
    return out;
}

std::string pfx(const Pem& pem, const std::string& password)
{
    X509* x = readCertificate(pem.certificate);
    EVP_PKEY* k = readKey(pem.key);
    // The zeros select OpenSSL's default algorithms and iteration counts; the null means that no
    // issuer certificates are included.
    PKCS12* p12 = PKCS12_create(password.c_str(), "cliente", k, x, nullptr, 0, 0, 0, 0, 0);
    unsigned char* der = nullptr;
    // With der null, OpenSSL allocates the output itself, which is why OPENSSL_free releases it.
    int n = i2d_PKCS12(p12, &der);
    std::string out(reinterpret_cast<char*>(der), static_cast<std::size_t>(n));
    OPENSSL_free(der);
    PKCS12_free(p12);
    X509_free(x);
    EVP_PKEY_free(k);
    return out;
}

std::string HttpsStandIn::Received::header(const std::string& name) const
{
    // The lookup ignores case. A missing header and one with an empty value both give an empty
    // string.
    auto it = headers.find(name);
    return it == headers.end() ? std::string() : it->second;
}

HttpsStandIn::HttpsStandIn()
    : HttpsStandIn(Options{})
{
}

HttpsStandIn::HttpsStandIn(Options options)
    : options_(std::move(options))
{
    if (options_.plainHttp) {
        server_ = std::make_unique<httplib::Server>();
    } else {
        const auto& certs = Certificates::shared();
        bool demand = options_.demandClientCertificate, ask = options_.askClientCertificate;
        // The lambda refers to the shared certificates, which live until the program ends, and
        // copies the two flags. Returning false leaves the server invalid, which the check below
        // turns into an exception.
        server_ = std::make_unique<httplib::SSLServer>([&certs, demand, ask](SSL_CTX& ctx) {
            X509* x = readCertificate(certs.server.certificate);
            EVP_PKEY* k = readKey(certs.server.key);
            bool ok = SSL_CTX_use_certificate(&ctx, x) == 1 && SSL_CTX_use_PrivateKey(&ctx, k) == 1;
            // The context holds its own references by now, so ours can go.
            X509_free(x);
            EVP_PKEY_free(k);
            if (demand || ask) {
                X509* root = readCertificate(certs.root.certificate);
                X509_STORE_add_cert(SSL_CTX_get_cert_store(&ctx), root);
                X509_free(root);
                // A demand takes precedence over asking. When merely asked, a client may send
                // nothing, but a certificate it does send must still chain to the root:
                // strangerClient fails the handshake in both modes.
                SSL_CTX_set_verify(
                    &ctx, demand ? SSL_VERIFY_PEER | SSL_VERIFY_FAIL_IF_NO_PEER_CERT : SSL_VERIFY_PEER, nullptr);
            }
            return ok;
        });
    }
    if (!server_->is_valid())
        throw std::runtime_error("servidor de teste inválido");
    // After routing, so that the body has been read; before the answer goes out, so that a test sees
    // the request as soon as its client returns.
    server_->set_post_routing_handler([this](const httplib::Request& req, httplib::Response&) {
        Received r{req.method, req.path, req.target, req.body, req.headers, req.params, {}};
#ifdef CPPHTTPLIB_OPENSSL_SUPPORT
        r.clientCommonName = commonNameOfPeer(req.ssl);
#endif
        std::lock_guard lock(mutex_);
        received_.push_back(std::move(r));
    });
    // The system picks the port before the thread starts, so url() is complete once the
    // constructor returns.
    port_ = server_->bind_to_any_port(options_.address);
    if (port_ <= 0)
        throw std::runtime_error("porta de teste indisponível");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // A stop that comes before the server runs is lost, and its thread would never end: a test that
    // sends nothing must not hang in the destructor.
    for (auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(5);
         !server_->is_running() && std::chrono::steady_clock::now() < limite;)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

HttpsStandIn::~HttpsStandIn()
{
    // stop makes the listening call return. The join must finish before the members go, since the
    // recording hook uses mutex_ and received_.
    server_->stop();
    thread_.join();
}

std::string HttpsStandIn::url(const std::string& path) const
{
    // The path is appended as it is, so it needs its own leading slash: port 8080 and "/a" end in
    // ":8080/a".
    return std::string(options_.plainHttp ? "http://" : "https://") + options_.address + ":" + std::to_string(port_)
        + path;
}

std::vector<HttpsStandIn::Received> HttpsStandIn::received() const
{
    // The result is a copy made under the lock, so the caller can walk it while requests still
    // arrive.
    std::lock_guard lock(mutex_);
    return received_;
}

void HttpsStandIn::clearReceived()
{
    std::lock_guard lock(mutex_);
    received_.clear();
}

int closedPort()
{
    int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The port in a is still zero, so the kernel picks a free one, which getsockname reads back.
    // With no listen call and the socket closed, a connection there is refused; the port is not
    // reserved afterwards.
    bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    getsockname(s, reinterpret_cast<sockaddr*>(&a), &len);
    close(s);
    return ntohs(a.sin_port);
}

std::string compress(const std::string& data, int windowBits)
{
    z_stream z{};
    deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY);
    // deflateBound gives the worst-case size, so one deflate call with Z_FINISH completes the
    // stream. The string is then cut to the bytes written; empty data still yields a header and
    // trailer.
    std::string out(deflateBound(&z, data.size()) + 32, '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    z.avail_in = static_cast<uInt>(data.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

} // namespace karvo::test
