/*
 * Turns a client certificate, given as content or as file names, into OpenSSL objects and puts
 * them into an SSL_CTX. Loading comes first: it parses the extra roots, takes either the PFX or
 * the separate certificate and key, and checks that the pair matches. The parsing helpers report
 * failure with an empty result, which load turns into a message; an empty message means success.
 * Installing then shares the loaded objects with the context by reference count, so the material
 * keeps its own hold on them.
 */
#include "platform/net/tls.h"

#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>

#include <fstream>
#include <sstream>

namespace karvo::net::detail {
namespace {

struct BioFree {
    void operator()(BIO* b) const { BIO_free(b); }
};
using BioPtr = std::unique_ptr<BIO, BioFree>;

BioPtr memory(const std::string& data)
{
    // The BIO reads straight from the string's buffer and copies nothing, so the string must
    // outlive it.
    return BioPtr(BIO_new_mem_buf(data.data(), static_cast<int>(data.size())));
}

bool isPem(const std::string& data)
{
    return data.find("-----BEGIN") != std::string::npos;
}

// The content, or the file's bytes when the content is empty; false when the file cannot be read.
bool contentOrFile(const std::string& content, const std::string& file, std::string& out)
{
    // Content wins over the file name. With neither given the result is true and empty, which lets
    // load tell "not supplied" from "could not be read".
    if (!content.empty() || file.empty()) {
        out = content;
        return true;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream s;
    s << in.rdbuf();
    out = s.str();
    return true;
}

int passwordCallback(char* buf, int size, int, void* userdata)
{
    const auto* password = static_cast<const std::string*>(userdata);
    // Copies no more than OpenSSL's buffer holds. No terminator is written, because OpenSSL goes
    // by the returned length.
    int n = std::min<int>(size, static_cast<int>(password->size()));
    std::copy_n(password->data(), n, buf);
    return n;
}

std::vector<X509Ptr> readCertificates(const std::string& data)
{
    std::vector<X509Ptr> out;
    if (isPem(data)) {
        BioPtr bio = memory(data);
        // The reader skips blocks of other kinds, such as a private key, so a combined PEM file
        // still yields its certificates. The loop ends at the first null, and the certificates
        // read before it are kept.
        while (X509* x = PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr))
            out.emplace_back(x);
    } else if (!data.empty()) {
        const auto* p = reinterpret_cast<const unsigned char*>(data.data());
        // DER data gives at most one certificate. The call advances the pointer it is handed,
        // hence the local copy.
        if (X509* x = d2i_X509(nullptr, &p, static_cast<long>(data.size())))
            out.emplace_back(x);
    }
    ERR_clear_error(); // the end of the PEM list leaves an error behind
    return out;
}

KeyPtr readKey(const std::string& data, const std::string& password)
{
    std::string pass = password;
    BioPtr bio = memory(data);
    EVP_PKEY* key = nullptr;
    if (isPem(data)) {
        key = PEM_read_bio_PrivateKey(bio.get(), nullptr, passwordCallback, &pass);
    } else {
        // For DER, the encrypted PKCS#8 form is tried first, then the unencrypted ones. The second
        // attempt reads from the string because the first has already consumed the BIO.
        key = d2i_PKCS8PrivateKey_bio(bio.get(), nullptr, passwordCallback, &pass);
        if (!key) {
            const auto* p = reinterpret_cast<const unsigned char*>(data.data());
            key = d2i_AutoPrivateKey(nullptr, &p, static_cast<long>(data.size()));
        }
    }
    ERR_clear_error();
    return KeyPtr(key);
}

} // namespace

std::string TlsMaterial::load(const ClientCertificate& client, const std::string& extraRootPem)
{
    if (!extraRootPem.empty()) {
        roots = readCertificates(extraRootPem);
        if (roots.empty())
            return "a raiz confiável adicional não é um certificado";
    }
    // Having no client certificate is a success; any extra roots are already loaded by now.
    if (client.empty())
        return {};

    std::string pfx;
    if (!contentOrFile(client.pfx, client.pfxFile, pfx))
        return "arquivo PFX não encontrado: " + client.pfxFile;
    if (!pfx.empty()) {
        BioPtr bio = memory(pfx);
        PKCS12* p12 = d2i_PKCS12_bio(bio.get(), nullptr);
        if (!p12)
            return "o PFX do cliente não pôde ser lido";
        EVP_PKEY* k = nullptr;
        X509* c = nullptr;
        STACK_OF(X509)* ca = nullptr;
        // On success the caller owns the key, the certificate and the stack, so the PKCS12 object
        // can be freed before they are used. A PFX may lack a key or a certificate without failing
        // here; the completeness check further down catches that.
        int parsed = PKCS12_parse(p12, client.password.c_str(), &k, &c, &ca);
        PKCS12_free(p12);
        ERR_clear_error();
        if (!parsed)
            return "o PFX do cliente não abriu: senha errada ou arquivo danificado";
        key.reset(k);
        certificate.reset(c);
        // Each shift moves one certificate out of the stack into the chain, so only the empty
        // stack is left to free.
        while (ca && sk_X509_num(ca) > 0)
            chain.emplace_back(sk_X509_shift(ca));
        sk_X509_free(ca);
    } else {
        std::string cert, keyData;
        if (!contentOrFile(client.certificate, client.certificateFile, cert))
            return "arquivo do certificado do cliente não encontrado: " + client.certificateFile;
        if (!contentOrFile(client.privateKey, client.privateKeyFile, keyData))
            return "arquivo da chave privada do cliente não encontrado: " + client.privateKeyFile;
        auto certs = readCertificates(cert);
        if (certs.empty())
            return "o certificado do cliente não pôde ser lido";
        // The first certificate is taken as the client's and the others as its chain: a file with
        // three gives one certificate and two chain entries.
        certificate = std::move(certs.front());
        for (std::size_t i = 1; i < certs.size(); ++i)
            chain.push_back(std::move(certs[i]));
        // A PEM file may carry its key beside the certificate.
        key = readKey(keyData.empty() ? cert : keyData, client.password);
        if (!key)
            return "a chave privada do cliente não pôde ser lida: senha errada ou formato desconhecido";
    }
    if (!certificate || !key)
        return "o certificado do cliente está incompleto";
    if (X509_check_private_key(certificate.get(), key.get()) != 1) {
        ERR_clear_error();
        return "a chave privada não corresponde ao certificado do cliente";
    }
    return {};
}

// A false return can leave the context partly configured, since settings already made are not
// undone.
bool TlsMaterial::install(SSL_CTX* ctx) const
{
    if (SSL_CTX_set_min_proto_version(ctx, TLS1_2_VERSION) != 1)
        return false;
    X509_STORE* store = SSL_CTX_get_cert_store(ctx);
    for (const auto& root : roots) {
        if (X509_STORE_add_cert(store, root.get()) != 1) {
            // The reason has to be read before the queue is cleared. A root that the store already
            // holds is not a failure.
            unsigned long e = ERR_peek_last_error();
            ERR_clear_error();
            if (ERR_GET_REASON(e) != X509_R_CERT_ALREADY_IN_HASH_TABLE)
                return false;
        }
    }
    if (certificate) {
        if (SSL_CTX_use_certificate(ctx, certificate.get()) != 1 || SSL_CTX_use_PrivateKey(ctx, key.get()) != 1)
            return false;
        for (const auto& c : chain) {
            // Chain certificates attach to the context's current certificate, so that one must be
            // set first. The add1 form takes its own reference; without it both the context and
            // the unique_ptr would free the object.
            if (SSL_CTX_add1_chain_cert(ctx, c.get()) != 1)
                return false;
        }
    }
    return true;
}

} // namespace karvo::net::detail
