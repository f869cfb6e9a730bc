#pragma once
// OpenSSL objects of one request: the client certificate with its key and chain, and extra roots.
// Loaded before anything is sent, so that bad material is reported without a connection.

#include "platform/net/http.h"

#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <memory>
#include <vector>

namespace karvo::net::detail {

struct X509Free {
    void operator()(X509* x) const { X509_free(x); }
};
struct KeyFree {
    void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
using X509Ptr = std::unique_ptr<X509, X509Free>;
using KeyPtr = std::unique_ptr<EVP_PKEY, KeyFree>;

struct TlsMaterial {
    X509Ptr certificate;
    KeyPtr key;
    std::vector<X509Ptr> chain;
    std::vector<X509Ptr> roots;

    // Fills the material; on failure returns the reason (without the password).
    std::string load(const ClientCertificate& client, const std::string& extraRootPem);
    // Installs it into a context that the transport is about to use.
    bool install(SSL_CTX* ctx) const;
};

} // namespace karvo::net::detail
