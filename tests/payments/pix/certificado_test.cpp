// The signing request, checked by OpenSSL, and the bank's certificate request and renewal.
#include "banco.h"
#include "mensagem.h"

#include "payments/pix/excecoes.h"
#include "payments/pix/itau.h"

#include <gtest/gtest.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

using namespace karvo::pix;
using karvo::test::BancoPix;
using karvo::test::Certificates;

namespace {

// Members are destroyed in reverse order: psp goes first and unlinks itself from componente, which
// logs a line through the hook, so log has to be declared before both.
struct Pedido {
    QStringList log;
    TPixLoc componente;
    TProvedorPixItau psp;

    explicit Pedido(TPixAmbienteLoc ambiente = ambProducao)
    {
        componente.Ambiente = ambiente;
        componente.Recebedor.setNome("Frigorifico Karvo");
        componente.Recebedor.setCidade("Cuiaba");
        componente.Recebedor.setUF("MT");
        componente.DadosAutomacao.NomeAplicacao = "Vendas";
        componente.NivelLog = 4;
        // Captures this, so the object must stay where it was built. It is installed before setPSP
        // so that the linking line is collected too.
        componente.QuandoGravarLog = [this](const QString& l, bool&) { log << l; };
        componente.setPSP(&psp);
        psp.setClientID("cliente-id");
        psp.setClientSecret(BancoPix::kSegredo);
        psp.setChavePrivada(QByteArray::fromStdString(Certificates::shared().client.key));
    }
};

std::string Campo(X509_NAME* nome, int nid)
{
    // Zeroed because OpenSSL leaves the buffer alone when the name has no such entry; an absent
    // field then reads as "". Values beyond 255 characters would be cut.
    char texto[256] = {};
    X509_NAME_get_text_by_NID(nome, nid, texto, sizeof texto);
    return texto;
}

} // namespace

TEST(CertificadoPix, SigningRequestIsVerifiedByOpenSSL)
{
    Pedido p;
    const std::string pem = p.psp.GerarCertificadoCSR().toStdString();
    // The BIO reads straight from pem without copying, so pem has to outlive it.
    BIO* bio = BIO_new_mem_buf(pem.data(), int(pem.size()));
    X509_REQ* req = PEM_read_bio_X509_REQ(bio, nullptr, nullptr, nullptr);
    BIO_free(bio);
    ASSERT_NE(req, nullptr) << pem;
    EVP_PKEY* chave = X509_REQ_get_pubkey(req);
    // Checking the signature with the request's own public key shows that the signer held the
    // matching private key.
    EXPECT_EQ(X509_REQ_verify(req, chave), 1);
    EXPECT_EQ(X509_REQ_get_signature_nid(req), NID_ecdsa_with_SHA512);

    // The request carries the public half of the key that was given.
    BIO* kb = BIO_new_mem_buf(Certificates::shared().client.key.data(), int(Certificates::shared().client.key.size()));
    EVP_PKEY* privada = PEM_read_bio_PrivateKey(kb, nullptr, nullptr, nullptr);
    BIO_free(kb);
    // Compared with 1 and not just tested for truth, since EVP_PKEY_eq gives negative values for
    // keys of different types.
    EXPECT_EQ(EVP_PKEY_eq(chave, privada), 1);

    // This pointer belongs to req and is not freed on its own; it is valid until X509_REQ_free.
    // The key from X509_REQ_get_pubkey, by contrast, is a reference the caller releases.
    X509_NAME* nome = X509_REQ_get_subject_name(req);
    EXPECT_EQ(Campo(nome, NID_commonName), "cliente-id");
    EXPECT_EQ(Campo(nome, NID_organizationName), "Frigorifico Karvo");
    EXPECT_EQ(Campo(nome, NID_organizationalUnitName), "Vendas");
    EXPECT_EQ(Campo(nome, NID_localityName), "Cuiaba");
    EXPECT_EQ(Campo(nome, NID_stateOrProvinceName), "MT");
    EXPECT_EQ(Campo(nome, NID_countryName), "BR");
    EXPECT_EQ(Campo(nome, NID_pkcs9_emailAddress), "");
    EVP_PKEY_free(privada);
    EVP_PKEY_free(chave);
    X509_REQ_free(req);
    EXPECT_FALSE(p.log.join("\n").contains("PRIVATE KEY"));
}

// Starts with several fields missing and fills them step by step; each call must name just the
// first one still missing. That fixes the order ClientID, Nome, UF, NomeAplicacao, ChavePrivada.
TEST(CertificadoPix, MissingDataIsNamedInOrder)
{
    Pedido p;
    // A blank counts as missing, just like an empty text.
    p.psp.setClientID(" ");
    p.componente.Recebedor.Clear();
    EXPECT_EQ(Mensagem([&] { p.psp.GerarCertificadoCSR(); }), "Propriedade ClientID não atribuida");
    p.psp.setClientID("cliente-id");
    EXPECT_EQ(Mensagem([&] { p.psp.GerarCertificadoCSR(); }), "Propriedade ComponentePix.Recebedor.Nome não atribuida");
    p.componente.Recebedor.setNome("Karvo");
    p.componente.Recebedor.setCidade("Cuiaba");
    EXPECT_EQ(Mensagem([&] { p.psp.GerarCertificadoCSR(); }), "Propriedade ComponentePix.Recebedor.UF não atribuida");
    p.componente.Recebedor.setUF("MT");
    p.componente.DadosAutomacao.NomeAplicacao.clear();
    EXPECT_EQ(Mensagem([&] { p.psp.GerarCertificadoCSR(); }),
        "Propriedade ComponentePix.DadosAutomacao.NomeAplicacao não atribuida");
    p.componente.DadosAutomacao.NomeAplicacao = "Vendas";

    // Without a key file or content the key is asked for.
    p.psp.setChavePrivada({});
    // No credentials handler is installed yet, so there is nobody to ask and the missing key is an
    // error.
    EXPECT_EQ(Mensagem([&] { p.psp.GerarCertificadoCSR(); }), "Propriedade ChavePrivada não atribuida");
    int pedidos = 0;
    p.psp.QuandoNecessitarCredenciais = [&](TTipoCredencial tipo, QByteArray& resposta) {
        EXPECT_EQ(tipo, crePrivKey);
        ++pedidos;
        // The leading line break checks that a key not starting right at its PEM header is still
        // accepted.
        resposta = QByteArray::fromStdString("\n" + Certificates::shared().client.key);
    };
    EXPECT_TRUE(p.psp.GerarCertificadoCSR().startsWith("-----BEGIN CERTIFICATE REQUEST-----"));
    EXPECT_EQ(pedidos, 1);

    // This provider lacks a ClientID as well, yet the message is about the component: the link is
    // checked before the fields.
    TProvedorPixItau solto;
    EXPECT_EQ(Mensagem([&] { solto.GerarCertificadoCSR(); }), "Componente PSP não atribuido");
}

TEST(CertificadoPix, RequestAndRenewalGoWhereTheBankWantsThem)
{
    BancoPix banco({.demandClientCertificate = false, .askClientCertificate = true});
    auto responde = [](const httplib::Request& req, httplib::Response& res) {
        // The answer holds the length of the body received, so the returned text can be tied to
        // this very request.
        res.set_content(
            "-----BEGIN CERTIFICATE-----\nassinado:" + std::to_string(req.body.size()) + "\n", "text/plain");
    };
    banco.http.server().Post("/seguranca/v1/certificado/solicitacao", responde);
    banco.http.server().Post("/seguranca/v1/certificado/renovacao", responde);
    banco.http.server().Post("/sandboxapi/seguranca/v1/certificado/solicitacao", responde);

    Pedido producao;
    // Set before the first request on purpose: without it, the empty clientCommonName below would
    // prove nothing.
    producao.psp.setCertificado(QByteArray::fromStdString(Certificates::shared().client.certificate));
    // The blanks around the temporary token must not reach the Authorization header.
    QString assinado = producao.psp.SolicitarCertificado(" temp-123 ");
    auto pedido = banco.em("/seguranca/v1/certificado/solicitacao");
    ASSERT_EQ(pedido.size(), 1u);
    EXPECT_EQ(pedido[0].clientCommonName, ""); // the request goes without the certificate it replaces
    EXPECT_EQ(pedido[0].header("Authorization"), "Bearer temp-123");
    EXPECT_EQ(pedido[0].header("Content-Type"), "text/plain");
    EXPECT_TRUE(pedido[0].body.starts_with("-----BEGIN CERTIFICATE REQUEST-----"));
    EXPECT_EQ(assinado.toStdString(),
        "-----BEGIN CERTIFICATE-----\nassinado:" + std::to_string(pedido[0].body.size()) + "\n");
    // The temporary token stands in for an access token, so the token service is not called at
    // all.
    EXPECT_EQ(banco.tokensEmitidos, 0);
    EXPECT_FALSE(producao.log.join("\n").contains("temp-123"));

    // Renewal, unlike the first request, uses an access token and presents the current
    // certificate, both to the token service and to the renewal route. It is the first token
    // issued, hence tok-1.
    EXPECT_FALSE(producao.psp.RenovarCertificado().isEmpty());
    auto token = banco.em("/as/token.oauth2");
    auto renovacao = banco.em("/seguranca/v1/certificado/renovacao");
    ASSERT_EQ(token.size(), 1u);
    ASSERT_EQ(renovacao.size(), 1u);
    EXPECT_EQ(token[0].clientCommonName, "cliente-teste");
    EXPECT_EQ(renovacao[0].clientCommonName, "cliente-teste");
    EXPECT_EQ(renovacao[0].header("Authorization"), "Bearer tok-1");

    Pedido sandbox(ambTeste);
    // With an empty temporary token the provider fetches one itself, in the sandbox from /api/jwt.
    // The counter belongs to banco and not to the provider, so this one is tok-2.
    EXPECT_FALSE(sandbox.psp.SolicitarCertificado("").isEmpty());
    auto sb = banco.em("/sandboxapi/seguranca/v1/certificado/solicitacao");
    ASSERT_EQ(sb.size(), 1u);
    EXPECT_EQ(sb[0].header("Authorization"), "Bearer tok-2");
    EXPECT_EQ(banco.em("/api/jwt").size(), 1u);

    // No sandbox renewal route was registered, so the server answers 404. Only the start of the
    // message is compared, which leaves the path after the host open.
    Pedido recusado(ambTeste);
    EXPECT_TRUE(Mensagem([&] {
        recusado.psp.RenovarCertificado();
    }).startsWith("Erro HTTP: 404, Metodo: POST, URL: " + QString::fromStdString(banco.http.url())));
}
