#pragma once
// A loopback HTTPS server for tests, with certificates made when the test runs: a root, a server
// certificate for 127.0.0.1, 127.0.0.2 and localhost, and a client certificate the server demands.

#include <httplib.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace karvo::test {

struct Pem {
    std::string certificate, key;
};

struct Certificates {
    Pem root;           // signs server and client
    Pem server;         // for the loopback names
    Pem client;         // common name "cliente-teste"
    Pem stranger;       // a self-signed root nobody trusts
    Pem strangerClient; // a client certificate of the stranger root

    // Made once per test program.
    static const Certificates& shared();
};

// The key in PEM, encrypted with the password.
std::string encryptedKey(const std::string& keyPem, const std::string& password);
// Certificate and key as PKCS#12 bytes under the password.
std::string pfx(const Pem& pem, const std::string& password);

class HttpsStandIn {
public:
    struct Options {
        std::string address = "127.0.0.1";
        bool demandClientCertificate = true;
        // Asks for a client certificate without demanding one, to see whether the client sends it.
        bool askClientCertificate = false;
        bool plainHttp = false;
    };

    struct Received {
        std::string method, path, target, body;
        httplib::Headers headers;
        httplib::Params params;
        std::string clientCommonName; // empty without a client certificate
        std::string header(const std::string& name) const;
    };

    HttpsStandIn();
    explicit HttpsStandIn(Options options);
    ~HttpsStandIn();
    HttpsStandIn(const HttpsStandIn&) = delete;
    HttpsStandIn& operator=(const HttpsStandIn&) = delete;

    // Register handlers here before the first request.
    httplib::Server& server() { return *server_; }
    int port() const { return port_; }
    // "https://127.0.0.1:port" followed by the path.
    std::string url(const std::string& path = "") const;

    std::vector<Received> received() const;
    void clearReceived();

private:
    Options options_;
    std::unique_ptr<httplib::Server> server_;
    int port_ = 0;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::vector<Received> received_;
};

// A loopback port where nothing listens.
int closedPort();

// Body compressed as gzip (windowBits 31) or zlib (15).
std::string compress(const std::string& data, int windowBits);

} // namespace karvo::test
