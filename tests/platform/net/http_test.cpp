/*
 * Checks the HTTP client in karvo::net against servers run by the test itself on loopback
 * addresses. HttpsStandIn plays a TLS server that can demand a client certificate and records what
 * it received, so a test can compare both ends of an exchange. RawServer sends exact bytes over
 * plain HTTP, for answers a proper server library would not produce. Failures come back as values
 * in the response, with a failure kind and an error text, and the tests check both. The last tests
 * cover the helpers for masking secrets, addresses and redirects without any server.
 */
#include "platform/net/http.h"

#include "https_stand_in.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>

namespace net = karvo::net;
using karvo::test::Certificates;
using karvo::test::HttpsStandIn;

namespace {

const Certificates& certs()
{
    return Certificates::shared();
}

// A request to the stand-in with the client certificate it demands and the test root.
net::Request to(const HttpsStandIn& s, const std::string& path, std::string method = "GET")
{
    net::Request r;
    r.method = std::move(method);
    r.url = s.url(path);
    r.extraRootPem = certs().root.certificate;
    r.clientCertificate.certificate = certs().client.certificate;
    r.clientCertificate.privateKey = certs().client.key;
    r.timeout = std::chrono::seconds(10);
    return r;
}

// The process id in the name keeps test runs in parallel from overwriting each other's files. The
// stream is a temporary, so the file is flushed and closed before the path is returned.
std::string writeFile(const std::string& name, const std::string& content)
{
    auto path = std::filesystem::temp_directory_path() / ("karvo-net-" + std::to_string(::getpid()) + "-" + name);
    std::ofstream(path, std::ios::binary) << content;
    return path.string();
}

// Plain HTTP on loopback that answers each of `answers` with exactly those bytes, one connection each.
class RawServer {
public:
    // The port is left at 0, so the system picks a free one and getsockname() reads it back. The
    // socket already listens before the thread starts, so a client may connect as soon as the
    // constructor returns; the connection waits in the queue until accept().
    explicit RawServer(std::vector<std::string> answers)
    {
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        bind(listener_, reinterpret_cast<sockaddr*>(&a), len);
        listen(listener_, 4);
        getsockname(listener_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(a.sin_port);
        thread_ = std::thread([this, answers = std::move(answers)] {
            for (const std::string& answer : answers) {
                int c = accept(listener_, nullptr, nullptr);
                std::string request;
                char buffer[4096];
                // Reads up to the blank line that ends the request headers, across as many recv()
                // calls as that takes. A request body is not waited for, so this server suits
                // requests without one.
                while (request.find("\r\n\r\n") == std::string::npos) {
                    ssize_t n = recv(c, buffer, sizeof buffer, 0);
                    if (n <= 0)
                        break;
                    request.append(buffer, std::size_t(n));
                }
                // MSG_NOSIGNAL turns a client that has already hung up into an error return, where
                // SIGPIPE would end the whole test program.
                send(c, answer.data(), answer.size(), MSG_NOSIGNAL);
                // Ends the sending side after the answer, which is how the client recognises the
                // end of a body that has no length.
                shutdown(c, SHUT_WR);
                close(c);
            }
        });
    }
    ~RawServer()
    {
        // The thread finishes after one connection per answer, so a test must make exactly as many
        // requests as it gave answers; with fewer, accept() keeps waiting and so does this join.
        // The listener is closed afterwards because the thread uses it.
        thread_.join();
        close(listener_);
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

private:
    int listener_ = -1, port_ = 0;
    std::thread thread_;
};

} // namespace

TEST(Http, SendsMethodHeadersAndBodyWithEveryFormOfClientMaterial)
{
    HttpsStandIn bank;
    bank.server().Put("/cob/abc", [](const httplib::Request&, httplib::Response& res) {
        res.status = 201;
        res.set_content(R"({"ok":true})", "application/json");
    });

    const std::string password = "s3nh@ PFX";
    std::string certFile = writeFile("cert.pem", certs().client.certificate);
    std::string keyFile = writeFile("key.pem", karvo::test::encryptedKey(certs().client.key, password));
    std::string pfxFile = writeFile("client.pfx", karvo::test::pfx(certs().client, password));

    struct Caso {
        const char* nome;
        net::ClientCertificate material;
    } casos[] = {
        {"PEM contents", {.certificate = certs().client.certificate, .privateKey = certs().client.key}},
        {"one PEM with both", {.certificate = certs().client.certificate + certs().client.key}},
        {"files, encrypted key", {.certificateFile = certFile, .privateKeyFile = keyFile, .password = password}},
        {"PFX content", {.pfx = karvo::test::pfx(certs().client, password), .password = password}},
        {"PFX file", {.pfxFile = pfxFile, .password = password}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Forgets the previous case's request, so that exactly one is expected below and got[0]
        // belongs to this case.
        bank.clearReceived();
        net::Request r = to(bank, "/cob/abc", "PUT");
        r.clientCertificate = caso.material;
        r.headers = {{"Content-Type", "application/json"}, {"x-correlationID", "{123}"}};
        r.body = R"({"valor":{"original":"10.00"}})";
        net::Response resp = net::send(r);
        ASSERT_TRUE(resp.ok()) << resp.error;
        EXPECT_EQ(resp.status, 201);
        EXPECT_EQ(resp.reason, "Created");
        EXPECT_EQ(resp.body, R"({"ok":true})");
        EXPECT_EQ(resp.header("content-type"), "application/json");

        auto got = bank.received();
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0].method, "PUT");
        EXPECT_EQ(got[0].path, "/cob/abc");
        EXPECT_EQ(got[0].body, r.body);
        EXPECT_EQ(got[0].header("Content-Type"), "application/json");
        EXPECT_EQ(got[0].header("x-correlationID"), "{123}");
        // The name the server read from the certificate shows that this form of the material was
        // really loaded and presented.
        EXPECT_EQ(got[0].clientCommonName, "cliente-teste");
    }
    for (const auto& f : {certFile, keyFile, pfxFile})
        std::filesystem::remove(f);
}

TEST(Http, MethodsWithoutBodySendNoContentType)
{
    HttpsStandIn bank;
    bank.server().Get("/loc/1", [](const httplib::Request&, httplib::Response& res) { res.set_content("{}", "a/b"); });
    bank.server().Delete("/loc/1", [](const httplib::Request&, httplib::Response& res) { res.status = 204; });
    bank.server().Patch("/loc/1", [](const httplib::Request&, httplib::Response& res) { res.status = 200; });

    EXPECT_EQ(net::send(to(bank, "/loc/1")).status, 200);
    EXPECT_EQ(net::send(to(bank, "/loc/1", "DELETE")).status, 204);
    net::Request patch = to(bank, "/loc/1", "PATCH");
    patch.body = "{\"status\":\"REMOVIDA_PELO_USUARIO_RECEBEDOR\"}";
    patch.headers = {{"Content-Type", "application/json"}};
    EXPECT_EQ(net::send(patch).status, 200);

    auto got = bank.received();
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].header("Content-Type"), "");
    EXPECT_EQ(got[0].body, "");
    EXPECT_EQ(got[1].method, "DELETE");
    EXPECT_EQ(got[1].header("Content-Type"), "");
    EXPECT_EQ(got[2].method, "PATCH");
    EXPECT_EQ(got[2].body, patch.body);
}

TEST(Http, FailuresAreValuesWithClearTexts)
{
    HttpsStandIn bank;
    bank.server().Get(
        "/", [](const httplib::Request&, httplib::Response& res) { res.set_content("ok", "text/plain"); });
    // This server does not demand a client certificate, so the case using it can fail on the
    // server's name alone.
    HttpsStandIn otherName({.address = "127.0.0.3", .demandClientCertificate = false});
    otherName.server().Get("/", [](const httplib::Request&, httplib::Response& res) { res.set_content("x", "t/p"); });

    net::Request refused = to(bank, "/");
    refused.url = "https://127.0.0.1:" + std::to_string(karvo::test::closedPort()) + "/";

    net::Request noRoot = to(bank, "/");
    noRoot.extraRootPem.clear();
    net::Request wrongRoot = to(bank, "/");
    wrongRoot.extraRootPem = certs().stranger.certificate;
    // The certificate is valid, but not for this address.
    net::Request wrongHost = to(otherName, "/");

    net::Request noClient = to(bank, "/");
    noClient.clientCertificate = {};
    net::Request strangerClient = to(bank, "/");
    strangerClient.clientCertificate
        = {.certificate = certs().strangerClient.certificate, .privateKey = certs().strangerClient.key};

    net::Request wrongPassword = to(bank, "/");
    wrongPassword.clientCertificate = {.pfx = karvo::test::pfx(certs().client, "certa"), .password = "outra-coisa"};
    net::Request mismatched = to(bank, "/");
    // The certificate stays the client's but the key is the server's. Each is valid by itself, so
    // the mismatch has to be found by comparing the pair.
    mismatched.clientCertificate.privateKey = certs().server.key;

    net::Request badHeader = to(bank, "/");
    // A line break inside a value would start a second header on the wire, so the request is
    // refused before anything is sent.
    badHeader.headers = {{"X-A", "1\r\nX-Injected: 2"}};
    net::Request badUrl = to(bank, "/");
    badUrl.url = "ftp://127.0.0.1/";

    struct Caso {
        const char* nome;
        // A reference, so the requests above have to outlive this table.
        const net::Request& request;
        net::Failure failure;
        const char* texto;
        // With TLS 1.3 the server checks our certificate after the client's side of the handshake is
        // done, so its refusal may arrive as a hang-up on the first read instead of an alert.
        bool podeCair = false;
    } casos[] = {
        {"refused", refused, net::Failure::Refused, "conexão recusada"},
        {"no root", noRoot, net::Failure::Untrusted, "certificado do servidor não confiável"},
        {"wrong root", wrongRoot, net::Failure::Untrusted, "certificado do servidor não confiável"},
        {"wrong host", wrongHost, net::Failure::Untrusted, "certificado do servidor não confiável"},
        {"no client certificate", noClient, net::Failure::Tls, "falha na negociação TLS", true},
        {"unknown client certificate", strangerClient, net::Failure::Tls, "falha na negociação TLS", true},
        {"wrong PFX password", wrongPassword, net::Failure::ClientCertificate, "senha errada"},
        {"key of another certificate", mismatched, net::Failure::ClientCertificate, "não corresponde"},
        {"header with a line break", badHeader, net::Failure::InvalidRequest, "cabeçalho HTTP inválido"},
        {"other scheme", badUrl, net::Failure::InvalidRequest, "endereço inválido"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        net::Response r = net::send(caso.request);
        EXPECT_FALSE(r.ok());
        EXPECT_EQ(r.status, 0);
        if (caso.podeCair && r.failure == net::Failure::Other) {
            EXPECT_NE(r.error.find("a conexão caiu"), std::string::npos) << r.error;
        } else {
            EXPECT_EQ(r.failure, caso.failure) << r.error;
            EXPECT_NE(r.error.find(caso.texto), std::string::npos) << r.error;
        }
        // "certa" is the real password of the PFX used above and must not show up in a message.
        // The check can run for every case, since "certificado" does not contain that string.
        EXPECT_EQ(r.error.find("certa"), std::string::npos) << r.error;
    }
    // Only the requests that got through the handshake reached the handler.
    EXPECT_TRUE(bank.received().empty());
}

TEST(Http, EveryRequestEndsByItsTimeOut)
{
    HttpsStandIn bank;
    bank.server().Get("/lento", [](const httplib::Request&, httplib::Response& res) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        res.set_content("tarde", "text/plain");
    });
    net::Request r = to(bank, "/lento");
    // The server needs 1500 ms and the request allows 300. Ending below 1200 ms proves that the
    // client gave up by itself and did not just wait for the late answer.
    r.timeout = std::chrono::milliseconds(300);
    auto start = std::chrono::steady_clock::now();
    net::Response resp = net::send(r);
    auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(resp.failure, net::Failure::Timeout) << resp.error;
    EXPECT_NE(resp.error.find("tempo esgotado"), std::string::npos);
    EXPECT_LT(elapsed, std::chrono::milliseconds(1200));
}

TEST(Http, RedirectsFollowOnlyToTheSameOrigin)
{
    HttpsStandIn bank;
    HttpsStandIn elsewhere({.address = "127.0.0.2"});
    const std::string foreign = elsewhere.url("/roubo");
    bank.server().Post("/a", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/b", 302); });
    bank.server().Get("/b", [](const httplib::Request&, httplib::Response& res) { res.set_content("b", "t/p"); });
    // The location "d" is relative and resolves against /c to /d. Status 307 keeps the method and
    // the body, unlike the 302 after a POST above, which turns into a GET.
    bank.server().Put("/c", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("d", 307); });
    bank.server().Put(
        "/d", [](const httplib::Request& req, httplib::Response& res) { res.set_content("d:" + req.body, "t/p"); });
    bank.server().Get(
        "/fora", [foreign](const httplib::Request&, httplib::Response& res) { res.set_redirect(foreign, 302); });
    bank.server().Get("/laco", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/laco", 301); });
    elsewhere.server().Get("/roubo", [](const httplib::Request&, httplib::Response& res) { res.status = 200; });

    auto with = [&](std::string path, std::string method, net::Redirects policy) {
        net::Request r = to(bank, path, std::move(method));
        r.redirects = policy;
        r.body = r.method == "GET" ? "" : "corpo";
        r.headers = {{"Authorization", "Bearer tok-123"}};
        if (!r.body.empty())
            r.headers.emplace_back("Content-Type", "text/plain");
        return net::send(r);
    };

    net::Response postThenGet = with("/a", "POST", net::Redirects::SameOrigin);
    EXPECT_EQ(postThenGet.status, 200);
    EXPECT_EQ(postThenGet.body, "b");
    EXPECT_EQ(postThenGet.redirects, 1);
    EXPECT_EQ(postThenGet.url, bank.url("/b"));

    net::Response keepsBody = with("/c", "PUT", net::Redirects::SameOrigin);
    EXPECT_EQ(keepsBody.body, "d:corpo");

    net::Response notFollowed = with("/fora", "GET", net::Redirects::SameOrigin);
    // A redirect that is not followed is no failure: the caller gets the 302 with its Location and
    // can decide. The other server must not have seen any request.
    EXPECT_TRUE(notFollowed.ok());
    EXPECT_EQ(notFollowed.status, 302);
    EXPECT_EQ(notFollowed.header("Location"), foreign);
    EXPECT_TRUE(elsewhere.received().empty());

    net::Response never = with("/a", "POST", net::Redirects::Never);
    EXPECT_EQ(never.status, 302);

    net::Response loop = with("/laco", "GET", net::Redirects::SameOrigin);
    EXPECT_EQ(loop.status, 301);
    // The loop is cut after ten redirects, eleven requests in all, and the last 301 is handed back
    // as it came.
    EXPECT_EQ(loop.redirects, 10);

    auto got = bank.received();
    // The first four requests are POST /a, GET /b, PUT /c and PUT /d. The GET has lost the body
    // and its Content-Type but keeps Authorization, because it stays on the same origin.
    ASSERT_GE(got.size(), 4u);
    EXPECT_EQ(got[1].method, "GET");
    EXPECT_EQ(got[1].body, "");
    EXPECT_EQ(got[1].header("Content-Type"), "");
    EXPECT_EQ(got[1].header("Authorization"), "Bearer tok-123");
    EXPECT_EQ(got[3].method, "PUT");
    EXPECT_EQ(got[3].body, "corpo");
}

TEST(Http, CompressedAnswersAreDecoded)
{
    const std::string json = R"({"loc":{"id":7,"location":"pix.example/qr/v2/abc"}})";
    HttpsStandIn bank;
    auto serve = [&](const std::string& path, std::string body, const char* coding) {
        bank.server().Get(path, [body, coding](const httplib::Request&, httplib::Response& res) {
            res.set_header("Content-Encoding", coding);
            // A type the server would not compress again on its own.
            res.set_content(body, "application/octet-stream");
        });
    };
    // The number selects the framing, following zlib's window bits: 31 gives gzip, 15 a zlib
    // stream and -15 bare deflate data. Servers send either of the last two under the name
    // deflate, so the client has to tell them apart.
    serve("/gzip", karvo::test::compress(json, 31), "gzip");
    serve("/zlib", karvo::test::compress(json, 15), "deflate");
    serve("/raw", karvo::test::compress(json, -15), "deflate");
    std::string cut = karvo::test::compress(json, 31);
    cut.resize(cut.size() / 2);
    serve("/cut", cut, "gzip");

    for (const char* path : {"/gzip", "/zlib", "/raw"}) {
        net::Response r = net::send(to(bank, path));
        ASSERT_TRUE(r.ok()) << path << r.error;
        EXPECT_TRUE(r.decoded);
        EXPECT_EQ(r.body, json) << path;
    }
    net::Response broken = net::send(to(bank, "/cut"));
    EXPECT_EQ(broken.failure, net::Failure::Decoding);

    net::Request raw = to(bank, "/gzip");
    // With decoding off, the body must be the compressed bytes just as they were served.
    raw.decodeContent = false;
    EXPECT_EQ(net::send(raw).body, karvo::test::compress(json, 31));
    EXPECT_EQ(bank.received().front().header("Accept-Encoding"), "gzip, deflate");
}

TEST(Http, AnAnswerWithoutAStatusIsAFailure)
{
    // The first status line has no version number after "HTTP/", so 200 cannot be taken as its
    // status. The second answer differs in that line alone and must succeed, which pins the
    // failure on it.
    RawServer server({"HTTP/200 OK\r\nContent-Length: 2\r\n\r\nok", "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok"});
    net::Request request;
    request.url = server.url();
    request.timeout = std::chrono::seconds(5);
    net::Response bare = net::send(request);
    EXPECT_FALSE(bare.ok());
    EXPECT_EQ(bare.status, 0);
    EXPECT_NE(bare.error.find("resposta HTTP inválida"), std::string::npos) << bare.error;
    net::Response sound = net::send(request);
    ASSERT_TRUE(sound.ok()) << sound.error;
    EXPECT_EQ(sound.status, 200);
    EXPECT_EQ(sound.body, "ok");
}

// Answers in each legal form a server may send, and answers that end too soon; what each must give is
// fixed by HTTP/1.1's message rules, whatever the client library makes of it.
TEST(Http, EveryLegalFormOfAnAnswerReadsAlikeAndACutOneNeverReadsAsSuccess)
{
    // These 38 bytes are what the chunked case below spells out. Chunk sizes are hexadecimal: 4, A
    // for 10 and 18 for 24, together 38; what follows a semicolon is an extension and does not
    // count.
    const std::string json = R"({"access_token":"t","expires_in":1200})";
    const std::string gz = karvo::test::compress(json, 31);
    // Two complete gzip streams in a row, split after the ninth byte. A decoder that stops at the
    // end of the first would return just the start of the text.
    const std::string duas = karvo::test::compress(json.substr(0, 9), 31) + karvo::test::compress(json.substr(9), 31);
    const std::string comprimida = "HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\nContent-Length: ";
    // A case with ok false expects status 0 unless falha names a failure. In "header names in any
    // case" the length of 2 must cut "okdepois" down to "ok". In "a chunk cut inside" the size 10
    // announces 16 bytes and four arrive.
    struct Caso {
        const char* nome;
        std::string resposta;
        bool ok;
        int status = 0;
        const char* razao = "";
        std::string corpo = {};
        net::Failure falha = net::Failure::None;
    } casos[] = {
        {"HTTP/1.0", "HTTP/1.0 200 OK\r\nContent-Length: 2\r\n\r\nok", true, 200, "OK", "ok"},
        {"no reason phrase", "HTTP/1.1 201\r\nContent-Length: 2\r\n\r\nok", true, 201, "", "ok"},
        {"reason of several words", "HTTP/1.1 404 Not  Found\r\nContent-Length: 0\r\n\r\n", true, 404, "Not  Found"},
        {"header names in any case", "HTTP/1.1 200 OK\r\ncontent-LENGTH: 2\r\n\r\nokdepois", true, 200, "OK", "ok"},
        {"bare line feeds", "HTTP/1.1 200 OK\nContent-Length: 2\n\nok", true, 200, "OK", "ok"},
        {"body up to the close", "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + json, true, 200, "OK", json},
        {"an interim 100 first", "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok", true,
            200, "OK", "ok"},
        {"chunks with extensions and trailers",
            "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n4;nome=valor\r\n{\"ac\r\n"
            "A\r\ncess_token\r\n18; x\r\n\":\"t\",\"expires_in\":1200}\r\n0\r\nX-Soma: 9\r\nX-Outro: 1\r\n\r\n",
            true, 200, "OK", json},
        // Chunked framing wins over a Content-Length sent beside it.
        {"chunked beside a length",
            "HTTP/1.1 200 OK\r\nContent-Length: 1\r\nTransfer-Encoding: chunked\r\n\r\n"
            "2\r\nok\r\n0\r\n\r\n",
            true, 200, "OK", "ok"},
        {"gzip", comprimida + std::to_string(gz.size()) + "\r\n\r\n" + gz, true, 200, "OK", json},
        // A gzip body may be several members one after the other.
        {"two gzip members", comprimida + std::to_string(duas.size()) + "\r\n\r\n" + duas, true, 200, "OK", json},
        // A folded field value is one value, its line break read as a blank.
        {"folded coding",
            "HTTP/1.1 200 OK\r\nContent-Encoding:\r\n gzip\r\nContent-Length: " + std::to_string(gz.size()) + "\r\n\r\n"
                + gz,
            true, 200, "OK", json},
        {"a length longer than the body", "HTTP/1.1 200 OK\r\nContent-Length: 50\r\n\r\n" + json, false},
        {"chunks without their last", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nok\r\n", false},
        {"a chunk cut inside", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n10\r\n{\"ac", false},
        {"headers without their end", "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n", false},
        {"only a status line", "HTTP/1.1 200 OK\r\n", false},
        {"nothing", "", false},
        {"gzip cut short",
            comprimida + std::to_string(gz.size()) + "\r\nConnection: close\r\n\r\n" + gz.substr(0, gz.size() - 6),
            false},
        {"gzip cut with its length",
            comprimida + std::to_string(gz.size() - 6) + "\r\n\r\n" + gz.substr(0, gz.size() - 6), false, 0, "", {},
            net::Failure::Decoding},
        {"gzip followed by other bytes", comprimida + std::to_string(gz.size() + 4) + "\r\n\r\n" + gz + "lixo", false,
            0, "", {}, net::Failure::Decoding},
    };
    std::vector<std::string> respostas;
    for (const Caso& caso : casos)
        respostas.push_back(caso.resposta);
    // Answers are handed out in the order of the table, one per connection. Each case therefore
    // has to connect exactly once; a second attempt would use up the answer meant for the next
    // case.
    RawServer server(respostas);
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        net::Request request;
        request.url = server.url();
        request.timeout = std::chrono::seconds(5);
        const net::Response r = net::send(request);
        EXPECT_EQ(r.ok(), caso.ok) << r.error;
        if (caso.ok) {
            EXPECT_EQ(r.status, caso.status);
            EXPECT_EQ(r.reason, caso.razao);
            EXPECT_EQ(r.body, caso.corpo);
        } else {
            EXPECT_FALSE(r.error.empty());
            // A body that came whole but does not decode keeps its status; an answer cut short has none.
            if (caso.falha != net::Failure::None) {
                // Both of these cases have a Content-Length that matches what is sent, so the
                // transfer itself is complete. One lacks the last six bytes of its gzip stream,
                // the other has four extra bytes after it, and just the decoder can notice.
                EXPECT_EQ(r.failure, caso.falha) << r.error;
            } else {
                EXPECT_EQ(r.status, 0);
            }
        }
    }
}

TEST(Http, HugeBodiesStopAtTheLimit)
{
    HttpsStandIn bank;
    bank.server().Get("/grande", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(std::string(200000, 'x'), "text/plain");
    });
    net::Request r = to(bank, "/grande");
    // The limit is half the body here and exactly its size below, which must pass: maxBody is the
    // largest size allowed, not the first one refused.
    r.maxBody = 100000;
    EXPECT_EQ(net::send(r).failure, net::Failure::TooLarge);
    r.maxBody = 200000;
    EXPECT_EQ(net::send(r).body.size(), 200000u);
}

TEST(Http, SecretsNeverReachAnErrorText)
{
    // One secret has to be found in each spelling it may take in a text: as it is,
    // percent-encoded, and with the slash escaped as in JSON. The empty secret in the list must
    // match nothing, or the last text would not stay unchanged.
    struct Caso {
        std::string texto, esperado;
    } casos[] = {
        {"token=abc+/=1&x", "token=****&x"},
        {"client_secret=abc%2B%2F%3D1", "client_secret=****"},
        {R"({"s":"abc+\/=1"})", R"({"s":"****"})"},
        {"nothing here", "nothing here"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(net::mask(c.texto, {"abc+/=1", ""}), c.esperado) << c.texto;
    // A mask is never masked again: a secret made of its asterisks, however often listed, leaves one.
    EXPECT_EQ(net::mask("token=*&x=**", {"*", "*", "**"}), "token=****&x=****");
    // The two secrets overlap at the b. Masking "ab" first would give "****cd" and leave part of
    // the longer secret readable, so "bcd" has to win.
    EXPECT_EQ(net::mask("abcd", {"bcd", "ab"}), "a****");

    net::Request r;
    // The token stands in the query as well as in the header. The header value has "Bearer "
    // before it, so the token must be recognised without that word to be masked in the address.
    r.url = "https://127.0.0.1:" + std::to_string(karvo::test::closedPort()) + "/x?status_code=tok-XYZ";
    r.headers = {{"Authorization", "Bearer tok-XYZ"}};
    // The port is closed, yet the expected failure is about the certificate: the material is read
    // before a connection is tried. The error text still quotes the address, which is what the
    // masking is checked on.
    r.clientCertificate = {.pfx = "not a pfx", .password = "pfx-pass"};
    net::Response resp = net::send(r);
    EXPECT_EQ(resp.failure, net::Failure::ClientCertificate);
    EXPECT_EQ(resp.error.find("tok-XYZ"), std::string::npos) << resp.error;
    EXPECT_NE(resp.error.find("status_code=****"), std::string::npos) << resp.error;
}

// Only an https address may carry a secret: the scheme in any case, a host after it, nothing before it.
TEST(Http, IsHttpsTakesOnlyAnHttpsAddress)
{
    const struct {
        const char* url;
        bool https;
    } casos[] = {
        {"https://h/x", true},
        {"HTTPS://H/x", true},
        {"HtTpS://h:8443", true},
        {"https://u:p@h/x?y=1", true},
        {"http://h/x", false},
        {"HTTP://h/x", false},
        {"http:/h/x", false},
        {"  https://h/x", false},
        {"https:h/x", false},
        {"https:/h/x", true}, // read, as the transport reads it, as host h: the request goes over TLS
        {"https://", false},
        {"ftp://h/x", false},
        {"h/x", false},
        {"", false},
    };
    for (const auto& c : casos)
        EXPECT_EQ(net::isHttps(c.url), c.https) << '"' << c.url << '"';
}

// A redirect from https to http on the same host and port is not followed: the token would travel in the clear.
TEST(Http, ARedirectToPlainHttpIsNotFollowed)
{
    HttpsStandIn bank;
    std::string plano = bank.url("/b");
    // Replaces the five letters of "https", so the target differs from the first address in the
    // scheme alone and a comparison of host and port would wrongly accept it.
    plano.replace(0, 5, "http");
    bank.server().Get("/a", [plano](const httplib::Request&, httplib::Response& res) { res.set_redirect(plano, 302); });
    net::Request r = to(bank, "/a", "GET");
    r.redirects = net::Redirects::SameOrigin;
    r.headers = {{"Authorization", "Bearer tok-123"}};
    const net::Response resp = net::send(r);
    EXPECT_TRUE(resp.ok()) << resp.error;
    EXPECT_EQ(resp.status, 302);
    EXPECT_EQ(resp.redirects, 0);
    EXPECT_EQ(resp.header("Location"), plano);
}

TEST(Http, UrlRules)
{
    // The ç becomes two escapes because its two UTF-8 bytes are encoded one by one. Decoding takes
    // hexadecimal digits in either case and leaves "%zz", which is no escape, as it stands.
    EXPECT_EQ(net::percentEncode("a/b ç~!*"), "a%2Fb%20%C3%A7~!*");
    EXPECT_EQ(net::percentDecode("a%2Fb%20%c3%a7%zz"), "a/b \xC3\xA7%zz");
    // A bare name replaces the last segment of the path, a leading slash replaces the whole path,
    // and two slashes replace the host too and keep just the scheme.
    EXPECT_EQ(net::resolveLocation("https://h:1/loc/5", "x"), "https://h:1/loc/x");
    EXPECT_EQ(net::resolveLocation("https://h:1/loc/5", "/x?y=1"), "https://h:1/x?y=1");
    EXPECT_EQ(net::resolveLocation("https://h:1/loc/5", "//g/p"), "https://g/p");
    // Host names compare without regard to case, and 443 equals no port at all under https. A
    // different scheme, port or host each makes another origin.
    EXPECT_TRUE(net::sameOrigin("https://H:443/a", "https://h/b"));
    EXPECT_FALSE(net::sameOrigin("https://h/a", "http://h/a"));
    EXPECT_FALSE(net::sameOrigin("https://h/a", "https://h:8443/a"));
    EXPECT_FALSE(net::sameOrigin("https://h/a", "https://g/a"));
    // 303 turns even a PUT into a GET. 302 does so for a POST but leaves a PUT alone, and 307
    // keeps the method.
    EXPECT_EQ(net::methodAfterRedirect(303, "PUT"), "GET");
    EXPECT_EQ(net::methodAfterRedirect(302, "POST"), "GET");
    EXPECT_EQ(net::methodAfterRedirect(302, "PUT"), "PUT");
    EXPECT_EQ(net::methodAfterRedirect(307, "POST"), "POST");
}
