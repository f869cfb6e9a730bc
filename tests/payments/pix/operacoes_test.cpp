// The charge operations against the loopback bank, asserted as the requests arrive there.
#include "banco.h"

#include "payments/pix/brcode.h"
#include "payments/pix/excecoes.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

using namespace karvo::pix;
using karvo::test::BancoPix;
using karvo::test::CobrancaGerada;
using karvo::test::HttpsStandIn;
using Json = nlohmann::ordered_json;

namespace {

// A generated txid must be exactly 32 lowercase hex digits. Both ends are anchored, so a longer id
// that merely contains 32 such digits does not match.
const QRegularExpression kTxId("^[0-9a-f]{32}$");
// The correlation value must keep its braces and uppercase hex digits; a lowercase or bare GUID
// fails.
const QRegularExpression kGuid("^\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}$");

// Returns what follows the last slash, so "/cob/abc" gives "abc". Without a slash, rfind returns
// npos, npos + 1 wraps to 0 and the whole string comes back.
std::string UltimoSegmento(const std::string& path)
{
    return path.substr(path.rfind('/') + 1);
}

// Answers every charge creation with 201 and the charge as the bank would make it.
void CriaCobrancas(BancoPix& banco, const std::string& api)
{
    // Captures nothing, so the handler stays usable after this function returns. matches[1] is the
    // txid taken from the request path; echoing it lets a test compare the returned charge with
    // what was sent.
    auto criar = [](const httplib::Request& req, httplib::Response& res) {
        res.status = 201;
        res.set_content(CobrancaGerada(req.matches[1], "ATIVA").dump(), "application/json");
    };
    banco.http.server().Put(api + R"(/cob/(\w+))", criar);
    banco.http.server().Put(api + R"(/cobv/(\w+))", criar);
}

// Returned by value, so a test can change its own copy. The document is punctuated and the amount
// is a plain number, while the requests are checked for 52998224725 and "10.50", so both
// conversions are exercised.
TCobranca Cobranca()
{
    TCobranca c;
    c.CompradorNome = QStringLiteral("José da Silva");
    c.CompradorDocumento = "529.982.247-25";
    c.ValorOriginal = 10.5;
    c.TempoExpiracao = 3600;
    c.AlterarValor = true;
    // The due date and the days payable after it show up only in due-date charges, as
    // dataDeVencimento and validadeAposVencimento. The immediate charge is checked for
    // TempoExpiracao instead, as calendario.expiracao.
    c.Vencimento = QDate(2024, 6, 10);
    c.DiasPagarAposVenc = 30;
    return c;
}

} // namespace

TEST(OperacoesPix, ImmediateChargeInProductionUsesTokenCertificateAndBearer)
{
    BancoPix banco; // demands the client certificate
    CriaCobrancas(banco, BancoPix::kApiProducao);
    // The argument of configuracao picks the environment: 1 is checked against the production
    // paths here, 0 and 2 against the sandbox address in the next test.
    TDadosQrCode r = CriarCobrancaImediataPix(banco.configuracao(1), Cobranca());

    auto tokens = banco.em("/as/token.oauth2");
    ASSERT_EQ(tokens.size(), 1u);
    // The secret holds +, /, = and &, which must arrive percent-encoded. A raw & would end the
    // field early and a raw + would be read as a space.
    EXPECT_EQ(tokens[0].body, "grant_type=client_credentials&client_id=cliente-id&client_secret=s3gr3d0%2B%2F%3D%26x");
    EXPECT_EQ(tokens[0].header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(tokens[0].clientCommonName, "cliente-teste");
    // This request obtains the bearer, so it carries none itself.
    EXPECT_EQ(tokens[0].header("Authorization"), "");

    auto cob = banco.cobrancas();
    ASSERT_EQ(cob.size(), 1u);
    EXPECT_EQ(cob[0].method, "PUT");
    // The client makes up the txid, so the test cannot know it beforehand. It is read from the
    // path once, and the rest of the test compares against that value.
    std::string txid = UltimoSegmento(cob[0].path);
    EXPECT_EQ(cob[0].path, std::string(BancoPix::kApiProducao) + "/cob/" + txid);
    EXPECT_TRUE(kTxId.match(QString::fromStdString(txid)).hasMatch()) << txid;
    EXPECT_EQ(cob[0].header("Authorization"), "Bearer tok-1");
    EXPECT_TRUE(kGuid.match(QString::fromStdString(cob[0].header("x-correlationID"))).hasMatch());
    EXPECT_EQ(cob[0].header("x-sandbox-token"), "");
    EXPECT_EQ(cob[0].header("Content-Type"), "application/json");
    EXPECT_EQ(cob[0].clientCommonName, "cliente-teste");
    // Checked on the raw text, because parsing decodes the escape and would make an escaped and an
    // unescaped letter look the same.
    EXPECT_NE(cob[0].body.find("Jos\\u00e9"), std::string::npos) << cob[0].body;
    Json corpo = Json::parse(cob[0].body);
    EXPECT_EQ(corpo["chave"], "123e4567-e12b-12d1-a456-426655440000");
    EXPECT_EQ(corpo["calendario"]["expiracao"], 3600);
    EXPECT_EQ(corpo["devedor"], (Json{{"cpf", "52998224725"}, {"nome", "José da Silva"}}));
    // 10.5 is written with two places as "10.50", and AlterarValor = true becomes
    // modalidadeAlteracao 1.
    EXPECT_EQ(corpo["valor"], (Json{{"original", "10.50"}, {"modalidadeAlteracao", 1}}));
    // Nothing that Cobranca() fills feeds this member, and it is then left out of the request, not
    // sent empty.
    EXPECT_FALSE(corpo.contains("solicitacaoPagador"));

    EXPECT_EQ(r.IdTX.toStdString(), txid);
    EXPECT_EQ(r.QrCode.toStdString(), CobrancaGerada(txid, "ATIVA")["pixCopiaECola"].get<std::string>());
    EXPECT_EQ(r.idLocation, "77");
    EXPECT_EQ(r.Location.toStdString(), "pix.banco.test/qr/v2/" + txid);
}

TEST(OperacoesPix, SandboxAndPreProductionAddressesAndHeaders)
{
    // The certificate is asked for but not demanded, so a connection without one still succeeds
    // and clientCommonName shows whether one was offered.
    BancoPix banco({.demandClientCertificate = false, .askClientCertificate = true});
    CriaCobrancas(banco, BancoPix::kApiSandbox);
    TCobranca c = Cobranca();
    // Fourteen digits after the punctuation is removed, so the document goes out under cnpj; the
    // eleven digits of Cobranca() go out under cpf.
    c.CompradorDocumento = "11.222.333/0001-81";

    TDadosQrCode teste = CriarCobrancaImediataPix(banco.configuracao(0), c);
    EXPECT_FALSE(teste.QrCode.isEmpty());
    TDadosQrCode pre = CriarCobrancaImediataPix(banco.configuracao(2), c);
    EXPECT_FALSE(pre.QrCode.isEmpty());

    auto tokens = banco.em("/api/jwt");
    // One token for each of the two operations: the second call does not reuse the token of the
    // first.
    ASSERT_EQ(tokens.size(), 2u);
    EXPECT_EQ(tokens[0].clientCommonName, ""); // the sandbox never gets the certificate
    auto cob = banco.cobrancas();
    ASSERT_EQ(cob.size(), 2u);
    for (const auto& x : cob) {
        EXPECT_TRUE(x.path.starts_with(std::string(BancoPix::kApiSandbox) + "/cob/")) << x.path;
        EXPECT_EQ(x.clientCommonName, "");
        EXPECT_EQ(Json::parse(x.body)["devedor"]["cnpj"], "11222333000181");
    }
    // Both environments share the base address, yet only the sandbox request repeats its token in
    // this header.
    EXPECT_EQ(cob[0].header("x-sandbox-token"), "tok-1");
    EXPECT_EQ(cob[1].header("x-sandbox-token"), "");
}

TEST(OperacoesPix, ActiveChargeIsReusedAndAPaidOneReplaced)
{
    BancoPix banco({.demandClientCertificate = false});
    CriaCobrancas(banco, BancoPix::kApiSandbox);
    // The handler captures this by reference, so assigning it later changes the bank's next answer
    // without registering the route again.
    std::string estado = "ATIVA";
    banco.http.server().Get(std::string(BancoPix::kApiSandbox) + R"(/cob/(\w+))",
        [&estado](const httplib::Request& req, httplib::Response& res) {
            res.set_content(CobrancaGerada(req.matches[1], estado).dump(), "application/json");
        });
    TCobranca c = Cobranca();
    // With a txid already on the charge, creation first asks the bank about it. The first test
    // leaves these fields empty, and there the PUT is the only charge request.
    c.QR_TXID = "antigo0123";
    c.QR_IDLOCATION = "41";
    c.QR_LOCATION = "pix.banco.test/qr/v2/antigo0123";

    TDadosQrCode ativa = CriarCobrancaImediataPix(banco.configuracao(0), c);
    ASSERT_EQ(banco.cobrancas().size(), 1u);
    EXPECT_EQ(banco.cobrancas()[0].method, "GET");
    EXPECT_EQ(ativa.IdTX, "antigo0123");
    // The id is the caller's 41, not the 77 that CobrancaGerada puts into its answer, so the
    // location data of a reused charge comes from the input.
    EXPECT_EQ(ativa.idLocation, "41");
    EXPECT_EQ(ativa.Location, c.QR_LOCATION);
    // The QR text is built locally, with the receiver in plain letters and the postal code as bare
    // digits.
    TPixQRCodeDinamico esperado{"Frigorifico Karvo Ltda", "Cuiaba", "78000000", c.QR_LOCATION, "antigo0123", {}};
    EXPECT_EQ(ativa.QrCode, esperado.QRCode());

    // Either status ends the reuse, whether the old charge was paid or removed by the provider.
    for (std::string outro : {"CONCLUIDA", "REMOVIDA_PELO_PSP"}) {
        // Drops the earlier requests so that the count below covers this round alone: the GET for
        // the old charge, then the PUT for the new one.
        banco.http.clearReceived();
        estado = outro;
        TDadosQrCode nova = CriarCobrancaImediataPix(banco.configuracao(0), c);
        auto cob = banco.cobrancas();
        ASSERT_EQ(cob.size(), 2u) << outro;
        EXPECT_EQ(cob[1].method, "PUT");
        // The replacement needs a txid of its own, since the old one belongs to a finished charge.
        EXPECT_NE(UltimoSegmento(cob[1].path), "antigo0123");
        EXPECT_EQ(nova.IdTX.toStdString(), UltimoSegmento(cob[1].path));
        // The request survives the query that came before it.
        Json corpo = Json::parse(cob[1].body);
        EXPECT_EQ(corpo["chave"], "123e4567-e12b-12d1-a456-426655440000");
        EXPECT_EQ(corpo["calendario"]["expiracao"], 3600);
        EXPECT_EQ(corpo["devedor"]["cpf"], "52998224725");
        EXPECT_EQ(corpo["valor"]["original"], "10.50");
    }
}

TEST(OperacoesPix, DueDateChargeCarriesFineInterestAndDiscount)
{
    BancoPix banco({.demandClientCertificate = false});
    CriaCobrancas(banco, BancoPix::kApiSandbox);
    TCobranca c = Cobranca();
    // Modalities go out as numbers and values as two-place text: here fine 2 with "2.00", interest
    // 3 with "1.00".
    c.MultaModaliade = pvmPercentual;
    c.MultaValorPerc = 2;
    c.JurosModaliade = pjmPercentualMesDiasCorridos;
    c.JurosValorPerc = 1;
    c.DescontoModaliade = pdmValorFixo;
    c.DescontoValorPerc = 5;
    TDadosQrCode r = CriarCobrancaVencimentoPix(banco.configuracao(0), c);
    // The second charge differs from the first in its discount alone, so cob[1] isolates the other
    // discount form.
    c.DescontoModaliade = pdmValorDiaCorrido;
    c.DescontoValorPerc = 0.5;
    CriarCobrancaVencimentoPix(banco.configuracao(0), c);

    auto cob = banco.cobrancas();
    ASSERT_EQ(cob.size(), 2u);
    EXPECT_TRUE(cob[0].path.starts_with(std::string(BancoPix::kApiSandbox) + "/cobv/"));
    EXPECT_EQ(r.IdTX.toStdString(), UltimoSegmento(cob[0].path));
    Json fixo = Json::parse(cob[0].body);
    EXPECT_EQ(fixo["calendario"], (Json{{"dataDeVencimento", "2024-06-10"}, {"validadeAposVencimento", 30}}));
    EXPECT_EQ(fixo["valor"]["multa"], (Json{{"modalidade", 2}, {"valorPerc", "2.00"}}));
    EXPECT_EQ(fixo["valor"]["juros"], (Json{{"modalidade", 3}, {"valorPerc", "1.00"}}));
    // A fixed discount is sent as a list of dated entries. No discount date is set, and the single
    // entry carries the due date, 2024-06-10.
    EXPECT_EQ(fixo["valor"]["desconto"],
        (Json{
            {"modalidade", 1}, {"descontoDataFixa", Json::array({{{"data", "2024-06-10"}, {"valorPerc", "5.00"}}})}}));
    Json corrido = Json::parse(cob[1].body);
    // A discount per day has no list: its value sits directly beside the modality.
    EXPECT_EQ(corrido["valor"]["desconto"], (Json{{"modalidade", 3}, {"valorPerc", "0.50"}}));
}

TEST(OperacoesPix, CancellingAndQueryingCharges)
{
    BancoPix banco({.demandClientCertificate = false});
    const std::string api = BancoPix::kApiSandbox;
    // Only /cobv has a PATCH route in this test, so a cancellation sent to /cob would find no
    // handler and fail.
    banco.http.server().Patch(api + R"(/cobv/(\w+))", [](const httplib::Request& req, httplib::Response& res) {
        if (req.matches[1] == "inexistente") {
            res.status = 404;
            res.set_content(R"({"title":"Cobrança não encontrada","status":404,"detail":"txid"})", "application/json");
            return;
        }
        res.set_content(CobrancaGerada(req.matches[1], "REMOVIDA_PELO_USUARIO_RECEBEDOR").dump(), "application/json");
    });
    banco.http.server().Get(api + R"(/cob/(\w+))", [](const httplib::Request& req, httplib::Response& res) {
        Json j = CobrancaGerada(req.matches[1], req.matches[1] == "paga" ? "CONCLUIDA" : "ATIVA");
        if (req.matches[1] == "paga")
            j["pix"] = Json::array({{{"endToEndId", "E1234567820240502130500000000001"}, {"txid", "paga"},
                {"valor", "10.50"}, {"horario", "2024-05-02T13:05:00.000Z"}}});
        res.set_content(j.dump(), "application/json");
    });

    TCobranca c = Cobranca();
    // With an empty txid both operations return true without contacting the bank, which the empty
    // request list below confirms.
    EXPECT_TRUE(CancelarCobrancaPix(banco.configuracao(0), c));
    TDadosPagamento pagamento;
    TPixCobCompleta completa;
    EXPECT_TRUE(ConsultarCobrancaPixTxId(banco.configuracao(0), c, pagamento, completa));
    EXPECT_TRUE(banco.http.received().empty());

    c.QR_TXID = "vencida";
    EXPECT_TRUE(CancelarCobrancaPix(banco.configuracao(0), c));
    auto patch = banco.cobrancas();
    ASSERT_EQ(patch.size(), 1u);
    EXPECT_EQ(patch[0].method, "PATCH");
    EXPECT_EQ(patch[0].path, api + "/cobv/vencida");
    EXPECT_EQ(patch[0].body, R"({"status":"REMOVIDA_PELO_USUARIO_RECEBEDOR"})");
    c.QR_TXID = "inexistente";
    // The bank's 404 comes back as false, not as an exception.
    EXPECT_FALSE(CancelarCobrancaPix(banco.configuracao(0), c));

    c.QR_TXID = "paga";
    ASSERT_TRUE(ConsultarCobrancaPixTxId(banco.configuracao(0), c, pagamento, completa));
    EXPECT_EQ(pagamento.Status, stcCONCLUIDA);
    EXPECT_DOUBLE_EQ(pagamento.Valor, 10.5);
    EXPECT_EQ(pagamento.endToEndId, "E1234567820240502130500000000001");
    // The bank states the time in UTC and the operation returns local time. Converting the
    // expected value as well keeps the check valid in any time zone.
    EXPECT_EQ(pagamento.DataHora, QDateTime(QDate(2024, 5, 2), QTime(13, 5), Qt::UTC).toLocalTime());
    EXPECT_EQ(Json::parse(pagamento.Retorno.toStdString())["txid"], "paga");
    EXPECT_EQ(completa.pix.size(), 1);
    EXPECT_EQ(banco.cobrancas().back().target, api + "/cob/paga");

    // The same output objects are used again on purpose of the check: the 10.5 and the id of the
    // paid charge must be cleared when an active charge has no payment.
    c.QR_TXID = "aberta";
    ASSERT_TRUE(ConsultarCobrancaPixTxId(banco.configuracao(0), c, pagamento, completa));
    EXPECT_EQ(pagamento.Status, stcATIVA);
    EXPECT_EQ(pagamento.Valor, 0);
    EXPECT_FALSE(pagamento.DataHora.isValid());
    EXPECT_EQ(pagamento.endToEndId, "");

    // Blank differs from empty: an empty txid returned true above, while three spaces raise.
    c.QR_TXID = "   ";
    try {
        ConsultarCobrancaPixTxId(banco.configuracao(0), c, pagamento, completa);
        // Reached only if nothing was raised; without it a missing exception would pass unnoticed.
        ADD_FAILURE() << "a blank txid was sent";
    } catch (const EPixException& e) {
        EXPECT_EQ(e.mensagem(), "Parâmetros txid inválido ou não informado");
    }
}

TEST(OperacoesPix, OtherBanksAndBadInputSendNothing)
{
    BancoPix banco({.demandClientCertificate = false});
    TConfiguracaoPix outro = banco.configuracao(0);
    outro.CodigoBanco = 341.5;
    TCobranca c = Cobranca();
    c.QR_TXID = "x1";
    c.QR_IDLOCATION = "5";
    // All four operations run while the list is built, before the first check. For this bank code
    // they return empty results and do not raise.
    for (const auto& r : {CriarCobrancaImediataPix(outro, c), CriarCobrancaVencimentoPix(outro, c),
             CriarLocationQrCodePix(outro, c), ConsultarLocationQrCodePix(outro, c)}) {
        EXPECT_TRUE(r.QrCode.isEmpty() && r.idLocation.isEmpty() && r.Location.isEmpty() && r.IdTX.isEmpty());
    }
    TDadosPagamento pagamento;
    // A marker value: a refused query must leave the caller's output as it was.
    pagamento.endToEndId = "intacto";
    TPixCobCompleta completa;
    EXPECT_FALSE(CancelarCobrancaPix(outro, c));
    EXPECT_FALSE(ConsultarCobrancaPixTxId(outro, c, pagamento, completa));
    EXPECT_EQ(pagamento.endToEndId, "intacto");

    TCobranca semDocumento = Cobranca();
    // A dash holds no digits, so the buyer has a name but no document, which is refused.
    semDocumento.CompradorDocumento = "-";
    try {
        CriarCobrancaImediataPix(banco.configuracao(0), semDocumento);
        ADD_FAILURE();
    } catch (const EPixException& e) {
        EXPECT_EQ(e.mensagem(), "Caso o Nome do Devedor seja Informado, é necessário informar CPF ou CNPJ");
    }
    TConfiguracaoPix ufErrada = banco.configuracao(0);
    ufErrada.RecebedorUF = "mt";
    EXPECT_THROW(CriarCobrancaVencimentoPix(ufErrada, Cobranca()), EPixException);
    // Covers the whole test: neither the refused bank code nor the invalid input led even to a
    // token request.
    EXPECT_TRUE(banco.http.received().empty());
}

TEST(OperacoesPix, LocationsAreCreatedReadAndRebuilt)
{
    BancoPix banco({.demandClientCertificate = false});
    const std::string api = BancoPix::kApiSandbox;
    Json loc = {{"id", 123}, {"location", "pix.banco.test/qr/v2/loc123"}, {"tipoCob", "cob"},
        {"criacao", "2024-05-02T13:00:00Z"}, {"txid", "txdaloc"}};
    banco.http.server().Post(api + "/loc", [&loc](const httplib::Request&, httplib::Response& res) {
        res.status = 201;
        res.set_content(loc.dump(), "application/json");
    });
    banco.http.server().Get(api + R"(/loc/(\d+))",
        [&loc](const httplib::Request&, httplib::Response& res) { res.set_content(loc.dump(), "application/json"); });

    TDadosQrCode criada = CriarLocationQrCodePix(banco.configuracao(0), Cobranca());
    auto post = banco.cobrancas();
    ASSERT_EQ(post.size(), 1u);
    // Compared as raw text, including the spaces around the colon. Writing this body through
    // dump() would lose them and break the check.
    EXPECT_EQ(post[0].body, R"({"tipoCob" : "cob"})");
    EXPECT_EQ(post[0].header("Content-Type"), "application/json");
    // The QR text is expected without a txid although the bank's answer has one, which is returned
    // in IdTX alone.
    TPixQRCodeDinamico esperado{"Frigorifico Karvo Ltda", "Cuiaba", "78000000", "pix.banco.test/qr/v2/loc123", "", {}};
    EXPECT_EQ(criada.QrCode, esperado.QRCode());
    EXPECT_EQ(criada.idLocation, "123");
    EXPECT_EQ(criada.Location, "pix.banco.test/qr/v2/loc123");
    EXPECT_EQ(criada.IdTX, "txdaloc");

    TCobranca c = Cobranca();
    // No location id means an empty result and no request, so the count stays at the one POST.
    EXPECT_TRUE(ConsultarLocationQrCodePix(banco.configuracao(0), c).QrCode.isEmpty());
    EXPECT_EQ(banco.cobrancas().size(), 1u);
    c.QR_IDLOCATION = "123";
    TDadosQrCode lida = ConsultarLocationQrCodePix(banco.configuracao(0), c);
    EXPECT_EQ(banco.cobrancas().back().target, api + "/loc/123");
    EXPECT_EQ(lida.QrCode, esperado.QRCode());
    EXPECT_EQ(lida.IdTX, "txdaloc");

    // Rebuilding works from the caller's fields alone. Clearing the list here lets the last line
    // show that nothing was sent.
    banco.http.clearReceived();
    c.QR_LOCATION = "pix.banco.test/qr/v2/loc123";
    c.QR_TXID = "txdaloc";
    TDadosQrCode refeita = RefazerQrCodeDinamicoPix(banco.configuracao(0), c);
    // The receiver goes in as configured, only cut to the field sizes.
    TPixQRCodeDinamico semNormalizar{
        QStringLiteral("Frigorífico Karvo Ltda"), QStringLiteral("Cuiabá"), "78000-000", c.QR_LOCATION, "txdaloc", {}};
    EXPECT_EQ(refeita.QrCode, semNormalizar.QRCode());
    EXPECT_EQ(refeita.idLocation, "123");
    // The location id is required: without it the result is empty, even with address and txid
    // still set.
    c.QR_IDLOCATION.clear();
    EXPECT_TRUE(RefazerQrCodeDinamicoPix(banco.configuracao(0), c).Location.isEmpty());
    EXPECT_TRUE(banco.http.received().empty());
}
