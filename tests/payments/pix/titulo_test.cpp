// PIX through the boleto title's own methods, against the loopback bank.
#include "banco.h"

#include "payments/boleto/cobranca.h"
#include "payments/pix/brcode.h"
#include "payments/pix/excecoes.h"
#include "payments/pix/titulo.h"

#include <gtest/gtest.h>

using namespace karvo::cobranca;
using karvo::Money;
using karvo::test::BancoPix;
using karvo::test::CobrancaGerada;
using Json = nlohmann::ordered_json;

namespace {

// Both the routes of the loopback bank and the paths the tests expect are built from this prefix,
// so the two cannot drift apart.
const std::string kApi = BancoPix::kApiSandbox;

// Gives the title everything a charge needs except TXID, idLocation and Location. Those three
// decide which requests the methods make, so each test sets them itself.
void Preenche(TTitulo& t, const BancoPix& banco)
{
    auto c = banco.configuracao(0);
    TEmissaoQrCode& e = t.EmissaoQrCode;
    e.Gerar = 1;
    e.ChavePIX = c.ChavePIX;
    e.RecebedorNome = c.RecebedorNome;
    e.RecebedorCEP = c.RecebedorCEP;
    e.RecebedorCidade = c.RecebedorCidade;
    e.RecebedorUF = c.RecebedorUF;
    e.Ambiente = 0;
    e.TimeOut = 5000;
    // The match is exact: SwitchedOffCallsNothing sets 341.5 and gets empty results with no
    // request sent.
    e.CodigoBanco = 341;
    e.ClientID = c.ClientID;
    e.ClientSecret = c.ClientSecret;
    e.CompradorNome = "Maria";
    e.CompradorDocumento = "52998224725";
    e.Vencimento = QDate(2024, 7, 1);
    // 9990 cents must reach the bank as the text "99.90", which CreatingMethodsFillTheTitle checks
    // in the PUT body.
    e.ValorOriginal = Money::fromCents(9990);
    e.TempoExpiracao = 600;
}

// Registers the routes on the bank's server. matches[1] is the first captured group of the path,
// so a PUT to /cob/abc is answered with txid "abc" and the tests can tell which charge was asked
// for.
void Banco(BancoPix& banco)
{
    auto& s = banco.http.server();
    auto criar = [](const httplib::Request& req, httplib::Response& res) {
        res.status = 201;
        res.set_content(CobrancaGerada(req.matches[1], "ATIVA").dump(), "application/json");
    };
    s.Put(kApi + R"(/cob/(\w+))", criar);
    s.Put(kApi + R"(/cobv/(\w+))", criar);
    // Fails on purpose, so that a test can show a refused PATCH of the earlier charge does not
    // stop the new one.
    s.Patch(kApi + R"(/cobv/(\w+))", [](const httplib::Request&, httplib::Response& res) { res.status = 500; });
    // The location is derived from the id: /loc/12 answers with id 12 and
    // "pix.banco.test/qr/v2/l12". The txid is fixed at "txpago", which shows when a later query
    // took its key from this answer.
    s.Get(kApi + R"(/loc/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
        res.set_content(Json{{"id", std::stoi(req.matches[1])},
                            {"location", "pix.banco.test/qr/v2/l" + std::string(req.matches[1])}, {"txid", "txpago"}}
                            .dump(),
            "application/json");
    });
    // Answers any txid as a finished charge with a single payment. The amount is text here,
    // "99.90", and the title has to turn it into a number.
    s.Get(kApi + R"(/cob/(\w+))", [](const httplib::Request& req, httplib::Response& res) {
        Json j = CobrancaGerada(req.matches[1], "CONCLUIDA");
        j["pix"] = Json::array({{{"endToEndId", "E1"}, {"valor", "99.90"}, {"horario", "2024-07-01T10:00:00Z"}}});
        res.set_content(j.dump(), "application/json");
    });
}

} // namespace

TEST(TituloPix, SwitchedOffCallsNothing)
{
    // Preenche copies an id and a secret but no client certificate, so the bank is told not to
    // demand one.
    BancoPix banco({.demandClientCertificate = false});
    TTitulo t;
    Preenche(t, banco);
    t.EmissaoQrCode.Gerar = 0;
    t.EmissaoQrCode.idLocation = "5";
    // The three creating methods share one signature, so a single loop over member pointers covers
    // them. QRCodePix is refilled on each turn; otherwise the first call would leave it empty and
    // the other two would prove nothing.
    for (auto metodo : {&TTitulo::GerarCobrancaImediataPix, &TTitulo::GerarCobrancaPix, &TTitulo::GerarLocationPix}) {
        t.QRCodePix = {"1", "loc", "qr", "tx"};
        TQrCodePIX& q = (t.*metodo)();
        // What comes back is a reference to the title's own QRCodePix, not a copy, so a later call
        // changes what the caller holds.
        EXPECT_EQ(&q, &t.QRCodePix);
        EXPECT_TRUE(q.QrCode.isEmpty() && q.idLocation.isEmpty() && q.Location.isEmpty() && q.IdTX.isEmpty());
    }
    t.QRCodePix = {"1", "loc", "qr", "tx"};
    // Unlike the creating methods, a switched-off ConsultarLocation leaves the previous QR code in
    // place.
    EXPECT_EQ(t.ConsultarLocation().QrCode, "qr");
    auto consulta = t.ConsultarCobrancaImediataTXId();
    EXPECT_TRUE(consulta->QrCodePIX.IdTX.isEmpty());
    EXPECT_TRUE(consulta->RetornoJson.isEmpty());

    // Switched on, but for a bank code that is not exactly 341.
    t.EmissaoQrCode.Gerar = 1;
    // A comparison after truncation to an integer would take 341.5 for 341 and let the calls
    // through.
    t.EmissaoQrCode.CodigoBanco = 341.5;
    t.EmissaoQrCode.idLocation.clear();
    t.EmissaoQrCode.TXID = "anterior";
    EXPECT_TRUE(t.GerarCobrancaImediataPix().IdTX.isEmpty());
    EXPECT_TRUE(t.GerarCobrancaPix().IdTX.isEmpty());
    EXPECT_TRUE(t.GerarLocationPix().IdTX.isEmpty());
    EXPECT_TRUE(banco.http.received().empty());
}

TEST(TituloPix, CreatingMethodsFillTheTitle)
{
    BancoPix banco({.demandClientCertificate = false});
    Banco(banco);
    TTitulo t;
    Preenche(t, banco);

    // A TXID left from an earlier charge makes GerarCobrancaPix send two requests: a PATCH to that
    // charge, then a PUT for the new one.
    t.EmissaoQrCode.TXID = "anterior";
    TQrCodePIX& q = t.GerarCobrancaPix();
    auto got = banco.cobrancas();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].method, "PATCH"); // refused by the bank, and the new charge is made all the same
    EXPECT_EQ(got[0].path, kApi + "/cobv/anterior");
    EXPECT_EQ(got[1].method, "PUT");
    EXPECT_EQ(Json::parse(got[1].body)["valor"]["original"], "99.90");
    // The new txid is whatever follows the last slash of the PUT path; the title must report that
    // same one.
    EXPECT_EQ(q.IdTX.toStdString(), got[1].path.substr(got[1].path.rfind('/') + 1));
    EXPECT_EQ(q.idLocation, "77");
    EXPECT_FALSE(q.QrCode.isEmpty());
    // Creation uses up the old TXID. The new one is found in QRCodePix.IdTX.
    EXPECT_TRUE(t.EmissaoQrCode.TXID.isEmpty());

    banco.http.clearReceived();
    // With txid, location id and location all known, GerarLocationPix builds the QR code from the
    // title's fields and needs no request.
    t.EmissaoQrCode.TXID = "guardado";
    t.EmissaoQrCode.idLocation = "41";
    t.EmissaoQrCode.Location = "pix.banco.test/qr/v2/l41";
    t.GerarLocationPix();
    EXPECT_TRUE(banco.http.received().empty());
    EXPECT_EQ(t.QRCodePix.IdTX, "guardado");
    EXPECT_EQ(t.QRCodePix.idLocation, "41");
    karvo::pix::TPixQRCodeDinamico esperado{QStringLiteral("Frigorífico Karvo Ltda"), QStringLiteral("Cuiabá"),
        "78000-000", "pix.banco.test/qr/v2/l41", "guardado", {}};
    EXPECT_EQ(t.QRCodePix.QrCode, esperado.QRCode());

    // Without the buyer's document the creation raises. The old QR code and the TXID "guardado"
    // must be gone even so, or the title would still show a code from before the failed call.
    t.EmissaoQrCode.CompradorDocumento.clear();
    t.QRCodePix.QrCode = "velho";
    EXPECT_THROW(t.GerarCobrancaImediataPix(), karvo::pix::EPixException);
    EXPECT_TRUE(t.QRCodePix.QrCode.isEmpty());
    EXPECT_TRUE(t.EmissaoQrCode.TXID.isEmpty());
}

TEST(TituloPix, ReadingMethodsNeverRaise)
{
    BancoPix banco({.demandClientCertificate = false});
    Banco(banco);
    TTitulo t;
    Preenche(t, banco);

    // None of these is a usable location id, so no request goes out. The QR code is emptied, but
    // IdTX keeps its "tx".
    for (const char* id : {"0", "", "abc"}) {
        t.EmissaoQrCode.idLocation = id;
        t.QRCodePix = {"9", "loc", "qr", "tx"};
        t.ConsultarLocation();
        EXPECT_TRUE(t.QRCodePix.QrCode.isEmpty()) << id;
        EXPECT_EQ(t.QRCodePix.IdTX, "tx") << id;
    }
    EXPECT_TRUE(banco.http.received().empty());

    // QRCodePix.IdTX still holds "tx" from the loop, yet an empty idLocation ends the query before
    // that txid is used. The value "0" below behaves differently.
    t.EmissaoQrCode.idLocation = "";
    auto vazia = t.ConsultarCobrancaImediataTXId();
    EXPECT_TRUE(vazia->QrCodePIX.IdTX.isEmpty());
    EXPECT_TRUE(banco.http.received().empty());

    // "0" skips the location but still queries the txid of an earlier creation.
    t.EmissaoQrCode.idLocation = "0";
    t.QRCodePix.IdTX = "criada";
    auto consulta = t.ConsultarCobrancaImediataTXId();
    ASSERT_EQ(banco.cobrancas().size(), 1u);
    EXPECT_EQ(banco.cobrancas()[0].path, kApi + "/cob/criada");
    // ConsultaJson holds the txid learned from the location, so it is empty when that step is
    // skipped and "txpago" in the query by location below.
    EXPECT_EQ(consulta->ConsultaJson, "");
    EXPECT_EQ(consulta->QrCodePIX.IdTX, "criada");
    EXPECT_EQ(consulta->DadosPagamento.Status, karvo::pix::stcCONCLUIDA);
    EXPECT_DOUBLE_EQ(consulta->DadosPagamento.Valor, 99.9);
    EXPECT_EQ(consulta->DadosPagamento.endToEndId, "E1");
    EXPECT_EQ(Json::parse(consulta->RetornoJson.toStdString())["txid"], "criada");
    // The txid that was queried is also written back to the title's emission data.
    EXPECT_EQ(t.EmissaoQrCode.TXID, "criada");

    banco.http.clearReceived();
    // A real id takes two steps: /loc/12 yields "txpago", and that replaces "criada" as the key of
    // the /cob query.
    t.EmissaoQrCode.idLocation = "12";
    auto pela = t.ConsultarCobrancaImediataTXId();
    auto got = banco.cobrancas();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].path, kApi + "/loc/12");
    EXPECT_EQ(got[1].path, kApi + "/cob/txpago");
    EXPECT_EQ(pela->ConsultaJson, "txpago");
    EXPECT_EQ(t.QRCodePix.Location, "pix.banco.test/qr/v2/l12");
    // The result is released first to show that the title's QRCodePix does not depend on it.
    pela.reset();
    EXPECT_EQ(t.QRCodePix.IdTX, "txpago");

    // A bank that is not there: nothing raised, the QR code emptied.
    karvo::pix::Ajustes().itauPortal = QStringLiteral("https://127.0.0.1:%1").arg(karvo::test::closedPort());
    // idLocation is still "12", so this call does try to connect; the empty QR code comes from the
    // failure and not from a skipped request.
    t.ConsultarLocation();
    EXPECT_TRUE(t.QRCodePix.QrCode.isEmpty());
    EXPECT_NO_THROW(t.ConsultarCobrancaImediataTXId());
}
