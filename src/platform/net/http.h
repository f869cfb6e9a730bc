#pragma once
// The one HTTP client of the system: a request value in, a response value out, blocking on the
// caller's thread. TLS is 1.2 or later and the server is always verified; a failure is a value in the
// response, never an exception, and its text never holds a secret of the request.

#include <chrono>
#include <string>
#include <utility>
#include <vector>

namespace karvo::net {

using Header = std::pair<std::string, std::string>; // name, value
using Headers = std::vector<Header>;

// The TLS client material. Contents may be PEM or DER; a file name is read when its content is empty.
// A PFX (PKCS#12) carries certificate and key together and wins over the separate pair.
struct ClientCertificate {
    std::string certificate, certificateFile;
    std::string privateKey, privateKeyFile;
    std::string pfx, pfxFile;
    std::string password; // of the PFX or of an encrypted private key

    bool empty() const;
};

struct Proxy {
    std::string host, port, user, password;
};

enum class Redirects {
    Never,      // every 3xx comes back as it is
    SameOrigin, // follow only to the same scheme, host and port; any other target comes back as the 3xx
};

struct Request {
    std::string method = "GET";
    std::string url;
    Headers headers;
    std::string body;
    // The whole exchange, redirects included, ends by this time-out; connecting by the shorter one.
    std::chrono::milliseconds timeout{60000};
    std::chrono::milliseconds connectTimeout{30000};
    ClientCertificate clientCertificate;
    std::string extraRootPem; // a root trusted besides the system's (test servers)
    Proxy proxy;
    Redirects redirects = Redirects::Never;
    int maxRedirects = 10;
    // Decodes a gzip, zlib or deflate answer; asks for them unless an Accept-Encoding header is given.
    bool decodeContent = true;
    std::size_t maxBody = 64u << 20;
    // Texts that must not appear in an error text (tokens, client secrets). The password of the
    // client material, the proxy password and the credentials of an Authorization header are added.
    std::vector<std::string> secrets;
};

enum class Failure {
    None,
    InvalidRequest,    // bad URL, method or header; nothing was sent
    ClientCertificate, // the client material cannot be read or does not match
    Resolve,
    Refused,
    Timeout,
    Untrusted, // the server's certificate or host name failed verification
    Tls,       // the handshake failed otherwise (protocol, the server refused our certificate)
    TooLarge,
    Cut,      // the connection ended before the announced body
    Decoding, // a compressed body that does not decode
    Other,
};

struct Response {
    Failure failure = Failure::None;
    std::string error; // Portuguese, masked; empty on success
    int status = 0;    // 0 when no answer came
    std::string reason;
    Headers headers; // of the final answer
    std::string body;
    std::string url; // of the final answer
    int redirects = 0;
    bool decoded = false; // the body was decompressed

    bool ok() const { return failure == Failure::None; }
    // The first header of that name, any case; empty when absent.
    std::string header(std::string_view name) const;
};

Response send(const Request& request);

// Every occurrence of a non-empty secret, also percent-encoded or escaped for JSON, becomes "****".
std::string mask(std::string_view text, const std::vector<std::string>& secrets);

// The values of the named members in a text, as JSON ("name": "value") or as a form (name=value):
// secrets that a body carries before anybody knows them, such as a token being issued.
std::vector<std::string> secretValues(std::string_view text, const std::vector<std::string>& names);

// Percent-encodes every byte except letters, digits and - . _ ~ ! $ ' ( ) * , (a path segment or a
// form value).
std::string percentEncode(std::string_view text);
std::string percentDecode(std::string_view text);

// The target of a redirect's Location relative to the URL that answered; empty when it is no URL.
std::string resolveLocation(const std::string& base, const std::string& location);
// Same scheme, host and port (default ports filled in); false when either is no URL.
bool sameOrigin(const std::string& a, const std::string& b);

// Whether the URL's scheme is https (any case); false when it is no URL. A caller whose request carries
// a password, a token or a client secret refuses any other before sending.
bool isHttps(const std::string& url);

// A status 301, 302, 303, 307 or 308.
bool isRedirect(int status);
// The method after a redirect: GET for 303 (HEAD stays), and for 301 and 302 after a POST.
std::string methodAfterRedirect(int status, const std::string& method);

} // namespace karvo::net
