/*
 * Carries one request through libcurl and turns the outcome into a Response value. send checks the
 * method and the headers, loads the TLS material once, then loops: exchange performs a single hop
 * on a fresh curl handle, Collector gathers the answer through callbacks, and a same-origin
 * redirect rewrites the Hop for the next round. The last answer goes through decodeBody. All hops
 * share one deadline, and every return of send passes through finish, which completes and masks
 * the error text; the helpers put raw text into error and detailText and count on that step.
 */
#include "platform/net/http.h"

#include "platform/net/decode.h"
#include "platform/net/tls.h"

#include <curl/curl.h>

#include <cctype>
#include <mutex>

namespace karvo::net {
namespace {

using Clock = std::chrono::steady_clock;

struct CurlFree {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct ListFree {
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

std::string lower(std::string_view s)
{
    std::string out(s);
    for (auto& c : out)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string trim(std::string_view s)
{
    auto b = s.find_first_not_of(" \t\r\n");
    if (b == std::string_view::npos)
        return {};
    auto e = s.find_last_not_of(" \t\r\n");
    return std::string(s.substr(b, e - b + 1));
}

bool hasHeader(const Headers& headers, std::string_view name)
{
    std::string n = lower(name);
    return std::any_of(headers.begin(), headers.end(), [&](const Header& h) { return lower(h.first) == n; });
}

// A header that could smuggle a second line or a second header into the request.
bool headerIsUnsafe(const Header& h)
{
    // A value may hold colons and blanks, but a line break in it would end the header early. A
    // name may hold none of these, and an empty name is refused too.
    if (h.first.empty() || h.first.find_first_of(":\r\n \t") != std::string::npos)
        return true;
    return h.second.find_first_of("\r\n") != std::string::npos;
}

// Upper-case letters and '-' only, since the text goes into the request line as it stands:
// "M-SEARCH" passes; "get", "GET /x" and an empty method do not.
bool validMethod(const std::string& m)
{
    return !m.empty() && std::all_of(m.begin(), m.end(), [](unsigned char c) { return std::isupper(c) || c == '-'; });
}

// What one exchange sends; changes from hop to hop of a redirect chain.
struct Hop {
    std::string method, url, body;
    Headers headers;
};

// Collects the final answer's status, reason, headers and body.
struct Collector {
    Response* response;
    std::size_t limit;
    bool overLimit = false;
    // The blank line that closes the final answer's header section came: without it the answer was cut.
    bool headersEnded = false;

    // libcurl calls this once per complete header line, line ending included. The data is not
    // null-terminated, hence the view with its own length, and a return other than size * n would
    // abort the transfer.
    static std::size_t onHeader(char* data, std::size_t size, std::size_t n, void* self)
    {
        auto* c = static_cast<Collector*>(self);
        std::string_view line(data, size * n);
        if (line.starts_with("HTTP/")) {
            // Each status line (100 Continue, a proxy's CONNECT answer) starts a new set of headers.
            c->response->headers.clear();
            c->headersEnded = false;
            // The reason is what follows the second blank: "HTTP/1.1 404 Not Found" has blanks at
            // 8 and 12 and gives "Not Found". A line that stops after the code gives an empty
            // reason.
            auto sp = line.find(' ');
            auto sp2 = sp == std::string_view::npos ? sp : line.find(' ', sp + 1);
            c->response->reason = sp2 == std::string_view::npos ? std::string() : trim(line.substr(sp2 + 1));
        } else if (line == "\r\n" || line == "\n") {
            c->headersEnded = true;
        } else if (line[0] == ' ' || line[0] == '\t') {
            // A folded line goes on with the value of the header above it, joined by one blank.
            if (!c->response->headers.empty()) {
                std::string& value = c->response->headers.back().second;
                value = trim(value + " " + trim(line));
            }
        } else if (auto colon = line.find(':'); colon != std::string_view::npos) {
            c->response->headers.emplace_back(trim(line.substr(0, colon)), trim(line.substr(colon + 1)));
        }
        return size * n;
    }

    static std::size_t onBody(char* data, std::size_t size, std::size_t n, void* self)
    {
        auto* c = static_cast<Collector*>(self);
        // Tested before appending, so the body never exceeds limit. Returning 0 for a non-empty
        // chunk makes curl_easy_perform fail with CURLE_WRITE_ERROR, and overLimit lets classify
        // tell this stop from other write errors. The count is of bytes as received; decodeBody
        // applies the same number again to the unpacked size.
        if (c->response->body.size() + size * n > c->limit) {
            c->overLimit = true;
            return 0;
        }
        c->response->body.append(data, size * n);
        return size * n;
    }
};

// Runs inside curl_easy_perform, before the handshake, on the SSL_CTX that libcurl has prepared. A
// false from install ends the transfer with CURLE_SSL_CERTPROBLEM, which classify reports as
// Failure::Tls.
CURLcode onSslContext(CURL*, void* ctx, void* material)
{
    return static_cast<const detail::TlsMaterial*>(material)->install(static_cast<SSL_CTX*>(ctx))
        ? CURLE_OK
        : CURLE_SSL_CERTPROBLEM;
}

// Gives only the general reason; finish in send adds the method, the URL and curl's own detail. A
// write error without overLimit leaves the switch and ends as Failure::Other, like the codes not
// listed.
std::pair<Failure, std::string> classify(CURLcode rc, const std::string& detail, bool overLimit)
{
    switch (rc) {
    case CURLE_COULDNT_CONNECT:
        return {Failure::Refused, "conexão recusada"};
    case CURLE_OPERATION_TIMEDOUT:
        return {Failure::Timeout, "tempo esgotado"};
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
        return {Failure::Resolve, "endereço não encontrado"};
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
        return {Failure::Untrusted, "certificado do servidor não confiável"};
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_USE_SSL_FAILED:
        return {Failure::Tls, "falha na negociação TLS"};
    case CURLE_WRITE_ERROR:
        if (overLimit)
            return {Failure::TooLarge, "resposta grande demais"};
        break;
    case CURLE_PARTIAL_FILE:
    case CURLE_GOT_NOTHING:
        return {Failure::Cut, "a resposta veio incompleta"};
    case CURLE_URL_MALFORMAT:
    case CURLE_UNSUPPORTED_PROTOCOL:
        return {Failure::InvalidRequest, "endereço inválido"};
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
        // TLS 1.3 reports a refused client certificate only when the first answer is read.
        if (detail.find("alert") != std::string::npos || detail.find("SSL") != std::string::npos)
            return {Failure::Tls, "falha na negociação TLS"};
        return {Failure::Other, "a conexão caiu"};
    default:
        break;
    }
    return {Failure::Other, "falha de comunicação"};
}

// One exchange, without following redirects.
Response exchange(const Request& request, const Hop& hop, const detail::TlsMaterial& material,
    std::chrono::milliseconds remaining, std::string& detailText)
{
    Response response;
    response.url = hop.url;
    std::unique_ptr<CURL, CurlFree> curl(curl_easy_init());
    if (!curl) {
        response.failure = Failure::Other;
        detailText = "libcurl não iniciou";
        return response;
    }
    CURL* c = curl.get();
    char errorBuffer[CURL_ERROR_SIZE] = {};
    // libcurl gets raw pointers to collector and errorBuffer, so both must stay in place until
    // curl_easy_perform returns.
    Collector collector{&response, request.maxBody};

    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_URL, hop.url.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(c, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
    curl_easy_setopt(c, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    // The store is changed per request (extra roots), so it must not be shared through the cache.
    curl_easy_setopt(c, CURLOPT_CA_CACHE_TIMEOUT, 0L);
    curl_easy_setopt(c, CURLOPT_SSL_CTX_FUNCTION, onSslContext);
    curl_easy_setopt(c, CURLOPT_SSL_CTX_DATA, &material);
    // libcurl reads 0 as "no time-out" here, so send calls exchange only with at least 1 ms
    // remaining. The connect time-out below is capped by the same value (30000 with 5000 left
    // gives 5000) and raised to at least 1, because 0 would select libcurl's default.
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(remaining.count()));
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS,
        static_cast<long>(std::min(remaining, std::max(request.connectTimeout, std::chrono::milliseconds(1))).count()));
    curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, &Collector::onHeader);
    curl_easy_setopt(c, CURLOPT_HEADERDATA, &collector);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &Collector::onBody);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &collector);

    if (!request.proxy.host.empty()) {
        std::string proxy = request.proxy.host + (request.proxy.port.empty() ? "" : ":" + request.proxy.port);
        curl_easy_setopt(c, CURLOPT_PROXY, proxy.c_str());
        if (!request.proxy.user.empty()) {
            curl_easy_setopt(c, CURLOPT_PROXYUSERNAME, request.proxy.user.c_str());
            curl_easy_setopt(c, CURLOPT_PROXYPASSWORD, request.proxy.password.c_str());
        }
    } else {
        curl_easy_setopt(c, CURLOPT_PROXY, ""); // no proxy from the environment either
    }

    std::unique_ptr<curl_slist, ListFree> list;
    // curl_slist_append returns the head of the list, so ownership leaves list for the call and
    // comes back with the result.
    auto add = [&](const std::string& line) { list.reset(curl_slist_append(list.release(), line.c_str())); };
    // In libcurl's syntax "X-Empty;" sends a header without a value, whereas "X-Empty:" would keep
    // the header from being sent.
    for (const auto& [name, value] : hop.headers)
        add(value.empty() ? name + ";" : name + ": " + value);
    if (request.decodeContent && !hasHeader(hop.headers, "Accept-Encoding"))
        add("Accept-Encoding: gzip, deflate");
    // Without these libcurl would invent a form content type and wait for a 100 Continue.
    if (!hasHeader(hop.headers, "Content-Type"))
        add("Content-Type:");
    add("Expect:");
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, list.get());

    // NOBODY tells libcurl that no body follows the headers; with only the method name changed to
    // HEAD it would wait for one. A body given with HEAD is not sent.
    if (hop.method == "HEAD") {
        curl_easy_setopt(c, CURLOPT_NOBODY, 1L);
    } else if (!hop.body.empty() || hop.method == "POST" || hop.method == "PUT" || hop.method == "PATCH") {
        // libcurl keeps this pointer and makes no copy, so hop.body must not change before
        // curl_easy_perform returns. The explicit size lets the body hold zero bytes. Setting the
        // field also turns the request into a POST, which is why PUT, PATCH or a GET with a body
        // needs the CUSTOMREQUEST below.
        curl_easy_setopt(c, CURLOPT_POSTFIELDS, hop.body.data());
        curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(hop.body.size()));
    }
    if (hop.method != "POST" && hop.method != "HEAD")
        curl_easy_setopt(c, CURLOPT_CUSTOMREQUEST, hop.method.c_str());

    CURLcode rc = curl_easy_perform(c);
    long status = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
    if (rc != CURLE_OK) {
        detailText = errorBuffer[0] ? errorBuffer : curl_easy_strerror(rc);
        auto [failure, text] = classify(rc, detailText, collector.overLimit);
        response.failure = failure;
        response.error = text;
        response.status = 0;
        return response;
    }
    // A reply whose status line names no status (a bare "HTTP/200", a body without any line) is no answer
    // at all, whatever curl made of it.
    if (status < 100 || status > 999) {
        response.failure = Failure::Other;
        response.error = "resposta HTTP inválida";
        response.status = 0;
        return response;
    }
    // The connection closed inside the header section: whatever came is not the whole answer.
    if (!collector.headersEnded) {
        response.failure = Failure::Cut;
        response.error = "a resposta veio incompleta";
        response.status = 0;
        return response;
    }
    response.status = static_cast<int>(status);
    return response;
}

void decodeBody(const Request& request, Response& response)
{
    if (!request.decodeContent)
        return;
    std::string coding = lower(response.header("Content-Encoding"));
    // The header decides only whether to decode; decompress finds the real format from the bytes.
    // The search is for a part of the text, so "x-gzip" counts, while "br" leaves the body as it
    // came.
    if (coding.find("gzip") == std::string::npos && coding.find("deflate") == std::string::npos
        && coding.find("compress") == std::string::npos)
        return;
    std::string decoded;
    switch (detail::decompress(response.body, request.maxBody, decoded)) {
    case detail::Decoded::Ok:
        response.body = std::move(decoded);
        response.decoded = true;
        break;
    case detail::Decoded::Corrupt:
        response.failure = Failure::Decoding;
        response.error = "a resposta comprimida está danificada";
        break;
    case detail::Decoded::TooLarge:
        response.failure = Failure::TooLarge;
        response.error = "resposta grande demais";
        break;
    }
}

// For the two authorization headers the part after the first blank is taken: "Bearer abc" gives
// "abc", so the scheme stays readable in an error. A value without a blank is taken whole. Empty
// entries do no harm, as mask skips them.
std::vector<std::string> secretsOf(const Request& request)
{
    std::vector<std::string> secrets = request.secrets;
    secrets.push_back(request.clientCertificate.password);
    secrets.push_back(request.proxy.password);
    for (const auto& [name, value] : request.headers) {
        std::string n = lower(name);
        if (n == "authorization" || n == "proxy-authorization") {
            auto sp = value.find(' ');
            secrets.push_back(trim(sp == std::string::npos ? value : value.substr(sp + 1)));
        }
    }
    return secrets;
}

Response failed(Failure failure, std::string text, const std::string& url)
{
    Response r;
    r.failure = failure;
    r.error = std::move(text);
    r.url = url;
    return r;
}

} // namespace

Response send(const Request& request)
{
    // curl_global_init must be over before the first handle is made; call_once makes concurrent
    // first callers wait for it.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    const auto secrets = secretsOf(request);
    auto finish = [&](Response r, const std::string& method, const std::string& detailText) {
        if (!r.ok()) {
            r.error += ": " + method + " " + r.url;
            if (!detailText.empty())
                r.error += " (" + detailText + ")";
            r.error = mask(r.error, secrets);
        }
        return r;
    };

    if (!validMethod(request.method))
        return finish(failed(Failure::InvalidRequest, "método HTTP inválido", request.url), request.method, {});
    // The error names only the offending header; its value stays out, since it may be a
    // credential.
    for (const auto& h : request.headers) {
        if (headerIsUnsafe(h))
            return finish(
                failed(Failure::InvalidRequest, "cabeçalho HTTP inválido", request.url), request.method, h.first);
    }
    detail::TlsMaterial material;
    if (std::string problem = material.load(request.clientCertificate, request.extraRootPem); !problem.empty())
        return finish(
            failed(Failure::ClientCertificate, "certificado TLS inválido", request.url), request.method, problem);

    const auto deadline = Clock::now() + request.timeout;
    Hop hop{request.method, request.url, request.body, request.headers};
    for (int redirects = 0;; ++redirects) {
        // The cast rounds down, so less than 1 ms left counts as expired. Each hop gets what the
        // earlier ones left: a time-out of 60000 with 45000 spent gives 15000.
        auto remaining = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (remaining.count() <= 0)
            return finish(failed(Failure::Timeout, "tempo esgotado", hop.url), hop.method, {});
        std::string detailText;
        Response r = exchange(request, hop, material, remaining, detailText);
        r.redirects = redirects;
        if (!r.ok())
            return finish(std::move(r), hop.method, detailText);
        // With maxRedirects at 10 there are at most 11 exchanges. A 3xx beyond that, one to
        // another origin or one without a usable Location falls through and is returned as an
        // ordinary answer, not as a failure.
        if (request.redirects == Redirects::SameOrigin && isRedirect(r.status) && redirects < request.maxRedirects) {
            std::string target = resolveLocation(hop.url, r.header("Location"));
            // Credentials and client certificate go only where they were meant to go.
            if (!target.empty() && sameOrigin(hop.url, target)) {
                std::string method = methodAfterRedirect(r.status, hop.method);
                // When the method becomes GET the body goes, and the headers that describe it must
                // go too: a Content-Length left behind would announce bytes that never come.
                if (method != hop.method && method == "GET") {
                    hop.body.clear();
                    std::erase_if(hop.headers, [](const Header& h) {
                        return lower(h.first) == "content-type" || lower(h.first) == "content-length";
                    });
                }
                hop.method = method;
                hop.url = target;
                continue;
            }
        }
        decodeBody(request, r);
        return finish(std::move(r), hop.method, {});
    }
}

} // namespace karvo::net
