// The provider's pipeline against the loopback bank: URLs, problems, tokens, redirects, failures
// of the transport, hooks and the log.
#include "banco.h"
#include "mensagem.h"

#include "payments/pix/endpoints.h"
#include "payments/pix/excecoes.h"
#include "payments/pix/itau.h"
#include "payments/pix/texto.h"

#include <gtest/gtest.h>

#include <QFile>

#include <thread>

using namespace karvo::pix;
using karvo::test::BancoPix;
using karvo::test::CobrancaGerada;
using karvo::test::HttpsStandIn;
using Json = nlohmann::ordered_json;

namespace {

const std::string kApi = BancoPix::kApiSandbox;

// A component and a bank provider in the sandbox, linked and with credentials.
struct Par {
    QStringList log; // outlives the pair, which logs while it unlinks
    // Members are destroyed in reverse order, psp first, then componente, then log, so the lambda
    // that appends to log still has its target while the other two go.
    TPixLoc componente;
    TProvedorPixItau psp;

    // The log hook captures this and the component is given the address of psp, so a Par has to
    // stay where it was built. A copy would go on logging into the original.
    explicit Par(int nivel = 1, TPixAmbienteLoc ambiente = ambTeste)
    {
        componente.NivelLog = nivel;
        componente.Ambiente = ambiente;
        componente.TimeOut = 5000;
        componente.Recebedor.setNome("Karvo");
        componente.Recebedor.setCidade("Cuiaba");
        componente.QuandoGravarLog = [this](const QString& l, bool&) { log << l; };
        // Must follow the level and the log hook, because linking itself writes a log line;
        // LogLevelsAndNoSecretAtAny expects that line at level 1.
        componente.setPSP(&psp);
        psp.setClientID("cliente-id");
        psp.setClientSecret(BancoPix::kSegredo);
    }
    QString Log() const { return log.join("\n"); }
};

} // namespace

TEST(ProvedorPix, RefusalsBecomeProblemsAndNeverRaise)
{
    BancoPix banco({.demandClientCertificate = false});
    banco.http.server().Get(kApi + R"(/cob/(\w+))", [](const httplib::Request& req, httplib::Response& res) {
        // The txid doubles as the choice of answer, so one route serves all the failure cases and
        // each call below names the one it wants.
        std::string t = req.matches[1];
        if (t == "recusada") {
            res.status = 422;
            res.set_content(
                R"({"type":"https://pix.bcb.gov.br/api/v2/error/CobOperacaoInvalida","title":"Cobrança inválida.",)"
                R"("status":422,"detail":"A requisição não respeita o schema.","correlationId":"c-1",)"
                R"("violacoes":[{"razao":"O campo valor.original não respeita o schema.","propriedade":"cob.valor.original","valor":"x"}]})",
                "application/problem+json");
        } else if (t == "vazia") {
            // A refusal without a body: the problem is then filled from the HTTP status, here 404
            // and "Not Found".
            res.status = 404;
        } else if (t == "texto") {
            res.status = 500;
            // A body that is not JSON ends up as the problem's detail, with the standard phrase of
            // the status as its title.
            res.set_content("falha interna", "text/plain");
        } else if (t == "quebrada") {
            // No status is set, so this goes out as 200 with JSON that breaks off after a colon.
            res.set_content(R"({"txid":"quebrada","status":)", "application/json");
        } else {
            res.set_content(CobrancaGerada(t, "ATIVA").dump(), "application/json");
        }
    });
    Par par;
    // All calls use this one endpoint object, so each must clear what the last one left. After
    // "recusada" stored one violation, "vazia" has to show none.
    TPixEndPointCob& cob = par.psp.epCob();

    EXPECT_FALSE(cob.ConsultarCobrancaImediata("recusada"));
    EXPECT_EQ(cob.Problema.status, 422);
    EXPECT_EQ(cob.Problema.title, QStringLiteral("Cobrança inválida."));
    EXPECT_EQ(cob.Problema.detail, QStringLiteral("A requisição não respeita o schema."));
    EXPECT_EQ(cob.Problema.correlationId, "c-1");
    ASSERT_EQ(cob.Problema.violacoes.size(), 1);
    EXPECT_EQ(cob.Problema.violacoes[0].propriedade, "cob.valor.original");

    EXPECT_FALSE(cob.ConsultarCobrancaImediata("vazia"));
    EXPECT_EQ(cob.Problema.status, 404);
    EXPECT_EQ(cob.Problema.title, "Not Found");
    EXPECT_EQ(cob.Problema.detail, "");
    EXPECT_EQ(cob.Problema.violacoes.size(), 0);

    EXPECT_FALSE(cob.ConsultarCobrancaImediata("texto"));
    EXPECT_EQ(cob.Problema.status, 500);
    EXPECT_EQ(cob.Problema.title, "Internal Server Error");
    EXPECT_EQ(cob.Problema.detail, "falha interna");

    // A cut answer with the right status is no success.
    EXPECT_FALSE(cob.ConsultarCobrancaImediata("quebrada"));
    EXPECT_EQ(cob.Problema.status, 200);
    EXPECT_EQ(cob.CobCompleta.txid, "");

    EXPECT_TRUE(cob.ConsultarCobrancaImediata("boa"));
    // Success resets the problem, so a status of 0 together with a true result means nothing went
    // wrong.
    EXPECT_EQ(cob.Problema.status, 0);
    EXPECT_EQ(cob.CobCompleta.txid, "boa");
    // Five charge requests on a single token: answers of 422, 404 and 500 do not discard it,
    // whereas a 401 does, as TokensExpireAreRenewedAndDroppedOn401 shows.
    EXPECT_EQ(banco.tokensEmitidos, 1);
}

TEST(ProvedorPix, AnswersReadTheirNumbersWhateverTheirForm)
{
    struct Caso {
        const char* json;
        qint64 id;
    } casos[] = {
        {R"({"id":123})", 123},
        {R"({"id":"456"})", 456},
        {R"({"id":12.0})", 12},
        {R"({"id":1e300})", 0}, // beyond any id: none, never an overflowed number
        {R"({"id":-1e300})", 0},
        {R"({"id":null})", 0},
    };
    // A new object for each case, so an id of 0 comes from the text just read and is not a
    // leftover.
    for (const auto& c : casos) {
        TPixLocationCompleta loc;
        loc.setAsJSON(c.json);
        EXPECT_EQ(loc.id, c.id) << c.json;
    }
    TPixLocationCompleta loc;
    // None of these is a complete JSON object: nothing at all, an array, an object cut short and a
    // bare word. Reading them raises, whereas an unusable number inside a valid object only reads
    // as 0.
    for (const char* ruim : {"", "[1]", R"({"id":)", "nada"})
        EXPECT_THROW(loc.setAsJSON(ruim), EPixException) << ruim;
}

TEST(ProvedorPix, UrlsParametersAndSandboxStatusCode)
{
    BancoPix banco({.demandClientCertificate = false});
    // The last group accepts a slash as well, because the id "a/b" is requested below and the
    // server matches the decoded path.
    banco.http.server().Get(kApi + R"(/(cob|loc)/(.+))",
        [](const httplib::Request&, httplib::Response& res) { res.set_content(R"({"id":1})", "application/json"); });
    Par par;
    // An empty id is refused locally, before even a token is requested.
    EXPECT_FALSE(par.psp.epLoc().ConsultarLocation(""));
    EXPECT_TRUE(banco.http.received().empty());

    EXPECT_TRUE(par.psp.epLoc().ConsultarLocation("123"));
    EXPECT_TRUE(par.psp.epLoc().ConsultarLocation("a/b"));
    par.psp.SandboxStatusCode = "422";
    par.psp.epCob().ConsultarCobrancaImediata("t1", 2);
    auto got = banco.cobrancas();
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].target, kApi + "/loc/123");
    EXPECT_EQ(got[1].target, kApi + "/loc/a%2Fb");
    // The slash in the id is escaped so that it stays one path segment. Compared through target,
    // which keeps the escaped form.
    EXPECT_EQ(got[2].target, kApi + "/cob/t1?revisao=2&status_code=422");

    // Returns a base address with blanks around it and two slashes at its end. Joined with " /loc
    // " it must still give one clean address with a single slash between the parts.
    struct Barras : TProvedorPixItau {
        QString ObterURLAmbiente(TPixAmbienteLoc) override { return QStringLiteral(" https://h.test/api// "); }
    } barras;
    barras.setComponentePix(&par.componente);
    EXPECT_EQ(barras.CalcularURLEndPoint("GET", " /loc "), "https://h.test/api/loc");

    TProvedorPix base;
    // The base provider can be created and linked, but its address lookup raises, so a derived
    // provider has to override it.
    base.setComponentePix(&par.componente);
    EXPECT_EQ(Mensagem([&] { base.ObterURLAmbiente(ambTeste); }),
        "Método ObterURLAmbiente não implementado na Classe TProvedorPix");
}

TEST(ProvedorPix, TokensExpireAreRenewedAndDroppedOn401)
{
    BancoPix banco({.demandClientCertificate = false});
    // Works once: exchange returns the old value and stores false in the same step, so only the
    // next charge request gets the 401. It is atomic because the handler runs on a server thread
    // while the test sets it.
    std::atomic<bool> negar{false};
    banco.http.server().Get(kApi + R"(/cob/(\w+))", [&negar](const httplib::Request& req, httplib::Response& res) {
        if (negar.exchange(false)) {
            res.status = 401;
            return;
        }
        res.set_content(CobrancaGerada(req.matches[1], "ATIVA").dump(), "application/json");
    });
    Par par;
    QDateTime agora = QDateTime::currentDateTime();
    // The provider takes the time from this variable, so moving agora forward ages the token
    // without waiting.
    par.psp.Agora = [&agora] { return agora; };
    QStringList depois;
    par.psp.OnDepoisAutenticar = [&](const QString& t, const QDateTime&) { depois << t; };

    ASSERT_TRUE(par.psp.epCob().ConsultarCobrancaImediata("a"));
    // The token lives 300 seconds. At 299 it is still used and the count stays at 1; two seconds
    // later, at 301, the next call fetches a second one.
    EXPECT_EQ(par.psp.ValidadeToken(), agora.addSecs(300));
    agora = agora.addSecs(299);
    ASSERT_TRUE(par.psp.epCob().ConsultarCobrancaImediata("b"));
    EXPECT_EQ(banco.tokensEmitidos, 1);
    agora = agora.addSecs(2);
    ASSERT_TRUE(par.psp.epCob().ConsultarCobrancaImediata("c"));
    EXPECT_EQ(banco.tokensEmitidos, 2);
    EXPECT_EQ(banco.cobrancas().back().header("Authorization"), "Bearer tok-2");

    negar = true;
    // The 401 is not retried within the call. The call fails and the token is dropped, so the call
    // after it authenticates again and brings the count to 3.
    EXPECT_FALSE(par.psp.epCob().ConsultarCobrancaImediata("d"));
    EXPECT_FALSE(par.psp.Autenticado());
    ASSERT_TRUE(par.psp.epCob().ConsultarCobrancaImediata("e"));
    EXPECT_EQ(banco.tokensEmitidos, 3);
    // The hook ran once for each token the bank issued, not once for each call.
    EXPECT_EQ(depois, QStringList({"tok-1", "tok-2", "tok-3"}));

    // A token handed in by the caller is used as it is, and renewal is the provider's own again.
    Par manual(2);
    manual.psp.Agora = [&agora] { return agora; };
    // Runs before authentication and fills token and expiry through its references. As the pair is
    // valid, the bank is not asked and its count stays at 3.
    manual.psp.OnAntesAutenticar = [&](QString& t, QDateTime& v) {
        t = "tok-manual";
        v = agora.addSecs(60);
    };
    ASSERT_TRUE(manual.psp.epCob().ConsultarCobrancaImediata("f"));
    EXPECT_EQ(banco.tokensEmitidos, 3);
    EXPECT_EQ(banco.cobrancas().back().header("Authorization"), "Bearer tok-manual");
    // Level 2 records that the token was supplied by hand, but masks its value.
    EXPECT_TRUE(manual.Log().contains("Efetuada autenticação manual\r\n - Token: ****"));
    EXPECT_FALSE(manual.Log().contains("tok-manual"));
}

TEST(ProvedorPix, TokenServiceErrorsRaiseAfterTheirLogLine)
{
    BancoPix banco({.demandClientCertificate = false});
    std::string resposta = R"({"token_type":"Bearer"})";
    int status = 200;
    // Captures resposta and status by reference, so the assignments below change the bank's next
    // answer.
    banco.respostaToken = [&](httplib::Response& res) {
        res.status = status;
        res.set_content(resposta, "application/json");
    };
    Par par;
    // A 200 without an access_token is an authentication failure. It raises, unlike a refused
    // charge, which returns false and fills Problema.
    EXPECT_EQ(Mensagem([&] { par.psp.epLoc().ConsultarLocation("1"); }), "Erro de Autenticação");
    EXPECT_EQ(par.log.last(), "EPixHttpException: Erro de Autenticação");
    // An HTML page labelled as JSON leads to the same error, so no parser exception reaches the
    // caller.
    resposta = "<html>not json</html>";
    EXPECT_EQ(Mensagem([&] { par.psp.epLoc().ConsultarLocation("1"); }), "Erro de Autenticação");
    status = 400;
    // With an error status the message changes form: it names the status, the method and the
    // address of the token service.
    const QString esperado
        = QStringLiteral("Erro HTTP: 400, Metodo: POST, URL: ") + QString::fromStdString(banco.http.url()) + "/api/jwt";
    EXPECT_EQ(Mensagem([&] { par.psp.epLoc().ConsultarLocation("1"); }), esperado);
    EXPECT_EQ(par.log.last(), "EPixHttpException: " + esperado);
    EXPECT_FALSE(par.psp.Autenticado());
    // No location request was sent in any of the three attempts, since there was no token to send
    // with it.
    EXPECT_TRUE(banco.cobrancas().empty());
}

TEST(ProvedorPix, TransportFailuresAreFailuresNeverCrashes)
{
    BancoPix banco({.demandClientCertificate = false});
    banco.http.server().Get(kApi + R"(/cob/(\w+))", [](const httplib::Request& req, httplib::Response& res) {
        // The delay is longer than both the 300 ms time-out and the 1000 ms bound checked below,
        // so staying under that bound shows that the client gave up and did not wait for the
        // answer.
        std::this_thread::sleep_for(std::chrono::milliseconds(1200));
        res.set_content(CobrancaGerada(req.matches[1], "ATIVA").dump(), "application/json");
    });
    Par par;
    // A token at hand, so that the short time-out meets only the slow charge, never the token request.
    par.psp.OnAntesAutenticar = [](QString& t, QDateTime& v) {
        t = "tok-manual";
        v = QDateTime::currentDateTime().addSecs(60);
    };
    par.componente.TimeOut = 300;
    auto inicio = std::chrono::steady_clock::now();
    EXPECT_FALSE(par.psp.epCob().ConsultarCobrancaImediata("lenta"));
    EXPECT_LT(std::chrono::steady_clock::now() - inicio, std::chrono::milliseconds(1000));
    // Status 0 means that no HTTP answer arrived; the reason is then in the title.
    EXPECT_EQ(par.psp.epCob().Problema.status, 0);
    EXPECT_TRUE(par.psp.epCob().Problema.title.contains("tempo esgotado"))
        << par.psp.epCob().Problema.title.toStdString();
    // Zero leaves the transport's own time-out, which outlasts the slow answer.
    par.componente.TimeOut = 0;
    EXPECT_TRUE(par.psp.epCob().ConsultarCobrancaImediata("lenta"));

    // Without the test root the bank is not trusted: the token request fails before any data goes out.
    Par desconfiado;
    // Changed after desconfiado was built and still effective, so the trusted root is read when
    // the call is made, not at construction.
    Ajustes().raizConfiavelAdicional.clear();
    // A token request that fails in transport raises with status 0. The charge call further down
    // meets the same distrust but returns false with a problem, so callers have to handle both
    // forms.
    EXPECT_TRUE(Mensagem([&] { desconfiado.psp.epCob().ConsultarCobrancaImediata("x"); }).startsWith("Erro HTTP: 0,"));
    EXPECT_EQ(banco.tokensEmitidos, 0);
    // With a token at hand the charge call itself meets the untrusted bank: a failure, not an answer.
    desconfiado.psp.OnAntesAutenticar = [](QString& t, QDateTime& v) {
        t = "tok-manual";
        v = QDateTime::currentDateTime().addSecs(60);
    };
    EXPECT_FALSE(desconfiado.psp.epCob().ConsultarCobrancaImediata("x"));
    EXPECT_EQ(desconfiado.psp.epCob().Problema.status, 0);
    EXPECT_TRUE(desconfiado.psp.epCob().Problema.title.contains(QStringLiteral("não confiável")))
        << desconfiado.psp.epCob().Problema.title.toStdString();
    EXPECT_EQ(desconfiado.psp.epCob().CobCompleta.txid, "");

    // Nothing listens on this port, so the connection is refused; in the sandbox the token request
    // goes to this portal address and is the first to fail.
    Ajustes().itauPortal = QStringLiteral("https://127.0.0.1:%1").arg(karvo::test::closedPort());
    Par recusado;
    EXPECT_TRUE(Mensagem([&] { recusado.psp.epCob().ConsultarCobrancaImediata("x"); }).startsWith("Erro HTTP: 0,"));
}

// The bank takes the client secret and the token: an address that is not https is refused, naming its
// setting, before anything reaches the server.
TEST(ProvedorPix, APlainHttpAddressIsRefusedBeforeAnythingIsSent)
{
    // The server really speaks plain HTTP, so a request that got past the check would arrive and
    // be counted.
    BancoPix banco({.demandClientCertificate = false, .plainHttp = true});
    const QString http = QString::fromStdString(banco.http.url());
    // Same host and port with only the scheme changed. It fills the settings that must pass the
    // check and is not expected to answer.
    const QString https = "https://127.0.0.1:" + QString::number(banco.http.port());
    const struct {
        const char* nome;
        TPixAmbienteLoc ambiente;
        // Each case leaves one address on plain HTTP, the portal in the first and the token
        // address in the second, and the message must name the matching setting.
        AjustesPix ajustes;
        QString mensagem;
    } casos[] = {
        {"sandbox portal", ambTeste, {https, https, http, {}},
            "O endereço do PIX em KARVO_PIX_ITAU_PORTAL (chave ItauPortal de [Pix]) precisa começar por https://."},
        {"production token", ambProducao, {https, http, https, {}},
            "O endereço do PIX em KARVO_PIX_ITAU_TOKEN (chave ItauToken de [Pix]) precisa começar por https://."},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        Ajustes() = caso.ajustes;
        Par par(1, caso.ambiente);
        EXPECT_EQ(Mensagem([&] { par.psp.epCob().ConsultarCobrancaImediata("x"); }), caso.mensagem);
    }
    // An address the transmit hook turns to plain HTTP is refused too, whatever set it.
    Ajustes() = {https, https, https, {}};
    Par par;
    // With a token supplied, no token request is made and the altered address meets the charge
    // call itself.
    par.psp.OnAntesAutenticar = [](QString& t, QDateTime& v) {
        t = "tok-manual";
        v = QDateTime::currentDateTime().addSecs(60);
    };
    // The configured addresses are all https here, so checking the settings alone would miss this
    // change; the final address has to be checked after the hook has run. No setting is at fault,
    // so the message shows the address instead.
    par.psp.QuandoTransmitirHttp
        = [&](QString& url, QString&, QStringList&, const QByteArray&) { url.replace(https, http); };
    EXPECT_TRUE(Mensagem([&] {
        par.psp.epCob().ConsultarCobrancaImediata("x");
    }).startsWith("O endereço do PIX precisa começar por https://: http://"));
    EXPECT_TRUE(banco.http.received().empty()) << "the plain server was reached";
    EXPECT_EQ(banco.tokensEmitidos, 0);
}

TEST(ProvedorPix, RedirectsStayWithTheBank)
{
    BancoPix banco({.demandClientCertificate = false});
    // A second server on another loopback address stands for a foreign host. Its list of requests
    // must stay empty.
    HttpsStandIn fora({.address = "127.0.0.2", .demandClientCertificate = false});
    fora.server().Get("/roubo", [](const httplib::Request&, httplib::Response& res) { res.status = 200; });
    const std::string foraUrl = fora.url("/roubo");
    auto& s = banco.http.server();
    // The two codes differ in what is sent next: after 303 the PUT becomes a GET without a body,
    // after 307 method and body are repeated.
    s.Put(kApi + "/cob/v303", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/alvo", 303); });
    s.Put(kApi + "/cob/v307", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/alvo", 307); });
    s.Get(kApi + "/loc/5", [](const httplib::Request&, httplib::Response& res) {
        // A relative address followed by a parameter. The text from the semicolon on has to be cut
        // and "x" resolved against /loc/5, which gives /loc/x.
        res.set_header("Location", "x; motivo=mudou");
        res.status = 302;
    });
    s.Get(kApi + "/loc/fora",
        [foraUrl](const httplib::Request&, httplib::Response& res) { res.set_redirect(foraUrl, 302); });
    s.Get(kApi + R"(/loc/r(\d+))", [](const httplib::Request& req, httplib::Response& res) {
        // An endless chain: r0 leads to r1, r1 to r2 and so on, so only the client's own limit can
        // end it.
        res.set_redirect("r" + std::to_string(std::stoi(req.matches[1]) + 1), 301);
    });
    auto alvo = [](const httplib::Request& req, httplib::Response& res) {
        res.status = req.method == "PUT" ? 201 : 200;
        res.set_content(CobrancaGerada("alvo", "ATIVA").dump(), "application/json");
    };
    s.Get("/alvo", alvo);
    s.Put("/alvo", alvo);
    s.Get(kApi + "/loc/x", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(R"({"id":9,"location":"pix.banco.test/qr/9"})", "application/json");
    });

    Par par;
    TPixEndPointCob& cob = par.psp.epCob();
    cob.CobSolicitada.valorOriginal = karvo::Money::fromUnits(3);
    EXPECT_FALSE(cob.CriarCobrancaImediata("v303")); // followed with GET, which answers 200, not 201
    EXPECT_TRUE(cob.CriarCobrancaImediata("v307"));
    EXPECT_TRUE(par.psp.epLoc().ConsultarLocation("5"));
    EXPECT_EQ(par.psp.epLoc().LocCompleta.id, 9);
    // A redirect to another host is not followed. The call ends as a failure with the 302 itself
    // as the problem, so neither the request nor its bearer leaves the bank.
    EXPECT_FALSE(par.psp.epLoc().ConsultarLocation("fora"));
    EXPECT_EQ(par.psp.epLoc().Problema.status, 302);
    EXPECT_TRUE(fora.received().empty());
    // Both creations end at /alvo, in call order: the GET from the 303, then the PUT from the 307,
    // which still has its body and its bearer.
    auto got = banco.em("/alvo");
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].method, "GET");
    EXPECT_EQ(got[0].body, "");
    EXPECT_EQ(got[1].method, "PUT");
    EXPECT_EQ(Json::parse(got[1].body)["valor"]["original"], "3.00");
    EXPECT_EQ(got[1].header("Authorization"), "Bearer tok-1");
    ASSERT_EQ(banco.em("/loc/x").size(), 1u);

    banco.http.clearReceived();
    EXPECT_FALSE(par.psp.epLoc().ConsultarLocation("r0"));
    EXPECT_EQ(banco.http.received().size(), 12u); // the first answer and eleven redirects
    // When the limit is reached, the last redirect answer is reported as the problem.
    EXPECT_EQ(par.psp.epLoc().Problema.status, 301);
    // Each exchange of the chain carries a correlation value of its own.
    std::set<std::string> correlacoes;
    for (const auto& r : banco.http.received())
        correlacoes.insert(r.header("x-correlationID"));
    // The set drops duplicates, so twelve entries for twelve requests means that no value was
    // repeated.
    EXPECT_EQ(correlacoes.size(), 12u);
}

TEST(ProvedorPix, HooksMayChangeWhatIsSentAndSeen)
{
    BancoPix banco({.demandClientCertificate = false});
    banco.http.server().Get(kApi + R"(/loc/(\d+))", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(R"({"id":8,"location":"pix.banco.test/qr/8"})", "application/json");
    });
    Par par(3);
    // Changes the address before it is sent: the call asks for location 1 and the server receives
    // a request for 8.
    par.psp.QuandoAcessarEndPoint = [](const QString&, QString& url, QString&) { url.replace("/loc/1", "/loc/8"); };
    par.psp.QuandoTransmitirHttp
        = [](QString&, QString&, QStringList& headers, const QByteArray&) { headers << "X-Loja: 12"; };
    // Replaces the status before the endpoint judges the answer. The body is a valid location, but
    // with 503 in place of 200 the call fails and LocCompleta stays empty.
    par.psp.QuandoReceberRespostaEndPoint = [](const QString&, const QString&, const QString&, int& codigo,
                                                QByteArray&) { codigo = codigo == 200 ? 503 : codigo; };
    EXPECT_FALSE(par.psp.epLoc().ConsultarLocation("1"));
    auto got = banco.cobrancas();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].path, kApi + "/loc/8");
    EXPECT_EQ(got[0].header("X-Loja"), "12");
    EXPECT_EQ(par.psp.epLoc().LocCompleta.id, 0); // the answer was not taken
    // Changes made by hooks leave their own log lines, so the log explains why the request or the
    // result differs from what was called for.
    EXPECT_TRUE(par.Log().contains("  URL modificada: "));
    EXPECT_TRUE(par.Log().contains("  ResultCode modificado: 200 -> 503"));
}

TEST(ProvedorPix, LogLevelsAndNoSecretAtAny)
{
    BancoPix banco({.demandClientCertificate = false, .askClientCertificate = true});
    banco.http.server().Get(
        R"(/pix_recebimentos/v2/cob/(\w+))", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(CobrancaGerada(req.matches[1], "ATIVA").dump(), "application/json");
        });
    banco.http.server().Get(kApi + R"(/cob/(\w+))", [](const httplib::Request& req, httplib::Response& res) {
        res.set_content(CobrancaGerada(req.matches[1], "ATIVA").dump(), "application/json");
    });
    const auto& certs = karvo::test::Certificates::shared();
    const std::string senha = "senha-da-chave-77";

    // The sandbox is run at each level from 0 to 4, and production at the highest, where the log
    // says most and the private key is in use.
    struct Caso {
        int nivel;
        TPixAmbienteLoc ambiente;
    } casos[] = {{0, ambTeste}, {1, ambTeste}, {2, ambTeste}, {3, ambTeste}, {4, ambTeste}, {4, ambProducao}};
    for (auto [nivel, ambiente] : casos) {
        SCOPED_TRACE(nivel);
        SCOPED_TRACE(ambiente);
        Par par(nivel, ambiente);
        par.psp.setCertificado(QByteArray::fromStdString(certs.client.certificate));
        // The key is encrypted under senha, so the production case connects only if the password
        // reaches it. That puts key, password, client secret and tokens all in play while the log
        // is written.
        par.psp.setChavePrivada(QByteArray::fromStdString(karvo::test::encryptedKey(certs.client.key, senha)));
        // The same setter serves a separate encrypted key, as here, and a PFX, as in the next
        // test.
        par.psp.setSenhaPFX(QByteArray::fromStdString(senha));
        ASSERT_TRUE(par.psp.epCob().ConsultarCobrancaImediata("t1")) << par.psp.epCob().Problema.title.toStdString();
        const QString log = par.Log();
        // Fragments, not whole values: a prefix catches a token whatever its number, and the
        // client secret is looked for both as it is and as it appears in the encoded form body.
        for (const char* segredo : {"tok-", "ref-", "s3gr3d0", "s3gr3d0%2B", "senha-da-chave", "ENCRYPTED PRIVATE KEY"})
            EXPECT_FALSE(log.contains(segredo)) << segredo << "\n" << log.toStdString();
        // Comparing with the level checks both directions: the line must appear from its level
        // upwards and be absent below it.
        EXPECT_EQ(log.contains("AcessarEndPoint( GET, /cob )"), nivel >= 2);
        EXPECT_EQ(log.contains("  ResultCode: 200 - OK"), nivel >= 2);
        EXPECT_EQ(log.contains("Req.Headers:"), nivel >= 3);
        EXPECT_EQ(log.contains("client_secret=****"), nivel >= 3);
        // Production sends no such header, so even level 4 must not show it there.
        EXPECT_EQ(log.contains("x-sandbox-token: ****"), nivel >= 3 && ambiente == ambTeste);
        EXPECT_EQ(log.contains("CalcularURLEndPoint( GET, /cob )"), nivel >= 4);
        if (ambiente == ambProducao) {
            EXPECT_TRUE(log.contains("Http.Sock.SSL.PrivateKey: ****"));
            EXPECT_EQ(banco.cobrancas().back().clientCommonName, "cliente-teste");
        }
        if (nivel == 1) {
            // A successful call adds nothing at level 1; the one line dates from linking the
            // provider in Par.
            EXPECT_EQ(par.log, QStringList({"Atribuindo PSP: TProvedorPixItau, Nome: "}));
        }
    }
}

TEST(ProvedorPix, APfxGoesInEveryEnvironment)
{
    BancoPix banco({.demandClientCertificate = false, .askClientCertificate = true});
    banco.http.server().Get(kApi + R"(/cob/(\w+))", [](const httplib::Request& req, httplib::Response& res) {
        res.set_content(CobrancaGerada(req.matches[1], "ATIVA").dump(), "application/json");
    });
    const std::string senha = "senha-do-pfx-31";
    const QByteArray pfx
        = QByteArray::fromStdString(karvo::test::pfx(karvo::test::Certificates::shared().client, senha));

    // In the sandbox, where a separate certificate and key would stay home.
    Par conteudo(4);
    conteudo.psp.setPFX(pfx);
    conteudo.psp.setSenhaPFX(QByteArray::fromStdString(senha));
    ASSERT_TRUE(conteudo.psp.epCob().ConsultarCobrancaImediata("t1"))
        << conteudo.psp.epCob().Problema.title.toStdString();
    ASSERT_EQ(banco.em("/api/jwt").size(), 1u);
    // The token request and the charge both present the certificate taken from the PFX.
    EXPECT_EQ(banco.em("/api/jwt")[0].clientCommonName, "cliente-teste");
    EXPECT_EQ(banco.cobrancas().back().clientCommonName, "cliente-teste");
    // PFX content given in memory is masked in the log, while a PFX given as a file is logged by
    // its path, as checked below.
    EXPECT_TRUE(conteudo.Log().contains("Http.Sock.SSL.PFX: ****"));
    EXPECT_FALSE(conteudo.Log().contains(QString::fromStdString(senha)));

    // A file is named in the log, and a wrong password fails the call without an answer.
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath("cliente.pfx");
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(pfx);
    // Closed before the provider opens the file, so that buffered bytes have reached it.
    f.close();
    Par errada(4);
    // The blanks around the path are trimmed, since the file is looked for, and logged, under the
    // bare path.
    errada.psp.setArquivoPFX(" " + arquivo + " ");
    errada.psp.setSenhaPFX("outra");
    EXPECT_TRUE(Mensagem([&] { errada.psp.epCob().ConsultarCobrancaImediata("t2"); }).startsWith("Erro HTTP: 0,"));
    EXPECT_TRUE(errada.Log().contains("Http.Sock.SSL.PFX: " + arquivo));
    EXPECT_FALSE(errada.Log().contains("outra"));
    // Still the one token request from the first half: with the wrong password the connection
    // fails before a request is sent.
    EXPECT_EQ(banco.em("/api/jwt").size(), 1u);
}

TEST(ProvedorPix, RepliesInEveryLegalFormReadAlike)
{
    // The token's life however the number is written; what is no number gives no life.
    const struct {
        // The first five cases must give the same life of 300 seconds: as an integer, as text,
        // with a fraction, with an exponent, and as text with blanks around 300.5, which loses its
        // half second.
        const char* json;
        qint64 segundos;
    } tokens[] = {
        {R"({"access_token":"t","expires_in":300})", 300},
        {R"({"expires_in":"300","token_type":"Bearer","access_token":"t"})", 300},
        {R"({"access_token":"t","expires_in":300.0})", 300},
        {R"({"access_token":"t","expires_in":3e2})", 300},
        {R"({"access_token":"t","expires_in":" 300.5 "})", 300},
        {R"({"access_token":"t","expires_in":null})", 0},
        {R"({"access_token":"t","expires_in":1e300})", 0},
        {R"({"access_token":"t","expires_in":"logo"})", 0},
    };
    for (const auto& t : tokens) {
        const TTokenPix lido = LeTokenPix(t.json);
        // The token is read even when its life is unusable: null, 1e300 and a word each give 0
        // seconds but keep the token.
        EXPECT_EQ(lido.accessToken, "t") << t.json;
        EXPECT_EQ(lido.expiresIn, t.segundos) << t.json;
    }
    // A null token reads as empty text, the same as no token.
    EXPECT_TRUE(LeTokenPix(R"({"access_token":null,"expires_in":300})").accessToken.isEmpty());

    // An immediate charge as the API writes it, and again in another order, with amounts as numbers, times
    // without a fraction or in another zone, nulls and members this module does not know.
    const char* cobrancas[] = {
        R"({"calendario":{"criacao":"2024-05-02T13:00:00.000Z","expiracao":3600},"txid":"tx1","revisao":0,)"
        R"("loc":{"id":789,"location":"pix.banco.test/qr/v2/789","tipoCob":"cob"},"status":"CONCLUIDA",)"
        R"("devedor":{"cnpj":"12345678000195","nome":"Empresa"},"valor":{"original":"10.50"},"chave":"k",)"
        R"("pix":[{"endToEndId":"E1","txid":"tx1","valor":"10.50","horario":"2024-05-02T13:05:00.000Z"}]})",
        R"({"pix":[{"horario":"2024-05-02T10:05:00-03:00","valor":10.5,"endToEndId":"E1","devolucoes":[]}],)"
        R"("infoAdicionais":[{"nome":"pedido","valor":"77"}],"chave":"k","valor":{"original":10.5},)"
        R"("status":"CONCLUIDA","solicitacaoPagador":null,"devedor":{"nome":"Empresa","cnpj":"12345678000195"},)"
        R"("loc":{"tipoCob":"cob","id":"789","location":"pix.banco.test/qr/v2/789","criacao":null},)"
        R"("revisao":"0","txid":"tx1","calendario":{"expiracao":"3600","criacao":"2024-05-02T13:00:00Z"}})",
    };
    // Both texts must give the same values. In the second the location id is the text "789", the
    // amount the number 10.5, and the payment time 10:05 at -03:00, which is 13:05 UTC.
    for (const char* json : cobrancas) {
        TPixCobCompleta c;
        c.setAsJSON(json);
        EXPECT_EQ(c.txid, "tx1") << json;
        EXPECT_EQ(c.calendarioExpiracao, 3600) << json;
        // QDateTime compares instants, so this holds whether the time came with or without a
        // fraction of a second.
        EXPECT_EQ(c.calendarioCriacao, QDateTime(QDate(2024, 5, 2), QTime(13, 0), Qt::UTC)) << json;
        EXPECT_EQ(c.loc.id, 789) << json;
        EXPECT_EQ(c.loc.location, "pix.banco.test/qr/v2/789") << json;
        EXPECT_EQ(c.status, stcCONCLUIDA) << json;
        EXPECT_EQ(c.devedor.cnpj, "12345678000195") << json;
        EXPECT_EQ(c.valorOriginal, karvo::Money::fromCents(1050)) << json;
        EXPECT_EQ(c.solicitacaoPagador, "") << json;
        ASSERT_EQ(c.pix.size(), 1) << json;
        EXPECT_EQ(c.pix[0].valor, karvo::Money::fromCents(1050)) << json;
        EXPECT_EQ(c.pix[0].horario, QDateTime(QDate(2024, 5, 2), QTime(13, 5), Qt::UTC)) << json;
    }
    TPixCobCompleta semPagamentos;
    // An empty payment list is valid, and the smallest amount, 0.01, must come out as exactly one
    // cent.
    semPagamentos.setAsJSON(R"({"txid":"tx2","status":"ATIVA","pix":[],"valor":{"original":"0.01"}})");
    EXPECT_EQ(semPagamentos.status, stcATIVA);
    EXPECT_TRUE(semPagamentos.pix.isEmpty());
    EXPECT_EQ(semPagamentos.valorOriginal, karvo::Money::fromCents(1));

    // A due-date charge: the date alone, fine, interest and a fixed-date discount, the location id as text.
    TPixCobVGerada v;
    v.setAsJSON(
        R"({"calendario":{"criacao":"2024-05-02T13:00:00.5-03:00","dataDeVencimento":"2024-06-10","validadeAposVencimento":30},)"
        R"("loc":{"id":"12","location":"pix.banco.test/qr/v2/cobv/12","tipoCob":"cobv"},"status":"ATIVA",)"
        R"("valor":{"original":"150.00","multa":{"modalidade":"2","valorPerc":"2.00"},"juros":{"valorPerc":0.5,"modalidade":2},)"
        R"("desconto":{"modalidade":1,"descontoDataFixa":[{"data":"2024-06-05","valorPerc":"5.00"}]}},"txid":"v1"})");
    // The fraction .5 is half a second, so 500 ms and not 5, and 13:00 at -03:00 is 16:00 UTC.
    EXPECT_EQ(v.calendarioCriacao, QDateTime(QDate(2024, 5, 2), QTime(16, 0, 0, 500), Qt::UTC));
    EXPECT_EQ(v.calendarioDataDeVencimento, QDate(2024, 6, 10));
    EXPECT_EQ(v.calendarioValidadeAposVencimento, 30);
    EXPECT_EQ(v.loc.id, 12);
    EXPECT_EQ(v.multa.modalidade, 2);
    // Rates are held as Money with two places, like amounts: "2.00" is 200 cents and the number
    // 0.5 is 50.
    EXPECT_EQ(v.multa.valorPerc, karvo::Money::fromCents(200));
    EXPECT_EQ(v.juros.valorPerc, karvo::Money::fromCents(50));
    ASSERT_EQ(v.desconto.descontoDataFixa.size(), 1);
    EXPECT_EQ(v.desconto.descontoDataFixa[0].data, QDate(2024, 6, 5));
    EXPECT_EQ(v.desconto.descontoDataFixa[0].valorPerc, karvo::Money::fromCents(500));

    // A location read back without its txid, and a problem with its status as text and no violations.
    TPixLocationCompleta loc;
    loc.setAsJSON(
        R"({"tipoCob":"cobv","criacao":"2024-05-02T10:00:00-03:00","location":"pix.banco.test/qr/v2/7","id":7})");
    EXPECT_EQ(loc.tipoCob, tcoCobV);
    EXPECT_EQ(loc.criacao, QDateTime(QDate(2024, 5, 2), QTime(13, 0), Qt::UTC));
    // A member that is absent reads as empty text, so no check for its presence is needed.
    EXPECT_EQ(loc.txid, "");
    TPixProblema p;
    p.setAsJSON(R"({"status":"404","title":"Não encontrada","violacoes":null,"detail":"Cobrança não encontrada."})");
    EXPECT_EQ(p.status, 404);
    EXPECT_EQ(p.detail, QStringLiteral("Cobrança não encontrada."));
    // Null in place of the list counts as no violations.
    EXPECT_TRUE(p.violacoes.isEmpty());

    // An 8-bit body is read in the ANSI code page: 96 is its dash, E7 its c with cedilla.
    p.setAsJSON(CorpoComoUtf8(QByteArray("{\"status\":422,\"title\":\"Cobran\xe7"
                                         "a \x96 valor\",\"detail\":\"x\"}")));
    // The literal above is split after \xe7 because a hex escape takes every hex digit that
    // follows, and the next letter, a, is one.
    EXPECT_EQ(p.title, QStringLiteral("Cobrança – valor"));
}

TEST(ProvedorPix, TimesAtTheEdgesOfTheCalendarWriteWhatTheyRead)
{
    // In UTC these fall in the years 10000 and 0, which no API time can state: they read as no time, and the
    // charge written and read again is the charge first written.
    for (const char* horario :
        {"9999-12-31T23:00:00-14:00", "0001-01-01T00:00:00+01:00", "9999-12-31T23:59:59.9999Z"}) {
        TPixCobCompleta lida;
        // The same time is used for the creation and for a payment, so both places where a charge
        // reads a time are covered.
        lida.setAsJSON(std::string(R"({"txid":"t","calendario":{"criacao":")") + horario + R"("},"pix":[{"horario":")"
            + horario + R"(","valor":"1.00"}]})");
        // 23:00 at -14:00 is 13:00 UTC on the next day, in year 10000; midnight at +01:00 is 23:00
        // of the day before, in year 0; and .9999 rounds up to the next full second, again in year
        // 10000.
        EXPECT_FALSE(lida.calendarioCriacao.isValid()) << horario;
        // Only the time is lost: the payment itself stays in the list.
        ASSERT_EQ(lida.pix.size(), 1) << horario;
        EXPECT_FALSE(lida.pix[0].horario.isValid()) << horario;
        TPixCobCompleta relida;
        relida.setAsJSON(lida.AsJSON());
        // Two written forms are compared, not the original text, because a time that could not be
        // read cannot be written back.
        EXPECT_EQ(relida.AsJSON(), lida.AsJSON()) << horario;
    }
    TPixLocationCompleta ultima;
    // The last instant that still fits: .999 is whole milliseconds, needs no rounding and stays in
    // year 9999.
    ultima.setAsJSON(R"({"id":1,"criacao":"9999-12-31T23:59:59.999Z"})");
    EXPECT_EQ(ultima.criacao, QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59, 999), Qt::UTC));
}

TEST(ProvedorPix, AmountsThatWriteAsZeroAreNotWritten)
{
    // The API's amounts have two places: a rate of 0.004 with no modality goes out as 0.00, which holds
    // nothing, so neither the interest nor the discount is written, and the charge reads back as written.
    TPixCobVGerada lida;
    // The modality is 0 in all three blocks, so the rate alone decides whether a block is written,
    // and it counts as rounded to two places: 0.004 and 0.001 become 0.00, 0.005 becomes 0.01.
    lida.setAsJSON(R"({"txid":"v1","valor":{"original":"500.00","juros":{"modalidade":0,"valorPerc":"0.004"},)"
                   R"("multa":{"modalidade":0,"valorPerc":"0.005"},"desconto":{"modalidade":0,"valorPerc":0.001}}})");
    const Json escrito = Json::parse(lida.AsJSON());
    EXPECT_FALSE(escrito["valor"].contains("juros")) << escrito.dump();
    EXPECT_FALSE(escrito["valor"].contains("desconto")) << escrito.dump();
    // Half a cent rounds up to one, which is something.
    EXPECT_EQ(escrito["valor"]["multa"], (Json{{"modalidade", 0}, {"valorPerc", "0.01"}}));
    TPixCobVGerada relida;
    relida.setAsJSON(lida.AsJSON());
    // Writing must be stable: the blocks left out read back as nothing and are left out again, and
    // the 0.01 of the fine is not rounded any further.
    EXPECT_EQ(relida.AsJSON(), lida.AsJSON());
}
