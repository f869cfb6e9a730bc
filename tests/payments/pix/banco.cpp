#include "banco.h"

#include <QFile>

namespace karvo::test {
namespace {

void Grava(const QString& arquivo, const std::string& conteudo)
{
    QFile f(arquivo);
    f.open(QIODevice::WriteOnly);
    f.write(conteudo.data(), qint64(conteudo.size()));
}

} // namespace

BancoPix::BancoPix(HttpsStandIn::Options opcoes)
    : http(opcoes)
    , anteriores_(pix::Ajustes())
{
    // The hook is looked up at each request, so a test may set it after construction. An answer
    // from the hook leaves tokensEmitidos as it was.
    auto token = [this](const httplib::Request&, httplib::Response& res) {
        if (respostaToken)
            return respostaToken(res);
        // Counts before use, so the first answer carries tok-1 and ref-1. Both token routes share
        // the counter.
        int n = ++tokensEmitidos;
        nlohmann::ordered_json j = {{"access_token", "tok-" + std::to_string(n)}, {"token_type", "Bearer"},
            {"expires_in", expiraEm.load()}, {"refresh_token", "ref-" + std::to_string(n)}};
        res.set_content(j.dump(), "application/json");
    };
    http.server().Post("/as/token.oauth2", token);
    http.server().Post("/api/jwt", token);
    QString base = QString::fromStdString(http.url());
    pix::Ajustes() = {base, base, base + "/", Certificates::shared().root.certificate};
    arqCertificado_ = pasta_.filePath("cliente.crt");
    arqChave_ = pasta_.filePath("cliente.key");
    Grava(arqCertificado_, Certificates::shared().client.certificate);
    Grava(arqChave_, Certificates::shared().client.key);
}

BancoPix::~BancoPix()
{
    pix::Ajustes() = anteriores_;
}

std::vector<HttpsStandIn::Received> BancoPix::em(const std::string& fim) const
{
    std::vector<HttpsStandIn::Received> r;
    for (auto& x : http.received()) {
        if (x.path.ends_with(fim))
            r.push_back(x);
    }
    return r;
}

std::vector<HttpsStandIn::Received> BancoPix::cobrancas() const
{
    std::vector<HttpsStandIn::Received> r;
    for (auto& x : http.received()) {
        // Matches anywhere in the path, so "/cobv/..." counts as well, while the token paths drop
        // out.
        if (x.path.find("/cob") != std::string::npos || x.path.find("/loc") != std::string::npos)
            r.push_back(x);
    }
    return r;
}

pix::TConfiguracaoPix BancoPix::configuracao(int ambiente) const
{
    pix::TConfiguracaoPix c;
    c.ChavePIX = "123e4567-e12b-12d1-a456-426655440000";
    c.RecebedorNome = QStringLiteral("Frigorífico Karvo Ltda");
    c.RecebedorCEP = "78000-000";
    c.RecebedorCidade = QStringLiteral("Cuiabá");
    c.RecebedorUF = "MT";
    c.Ambiente = ambiente;
    c.TimeOut = 5000;
    c.CodigoBanco = 341;
    c.ClientID = "cliente-id";
    c.ClientSecret = kSegredo;
    c.ArqChavePrivada = arqChave_;
    c.ArqCertificado = arqCertificado_;
    return c;
}

// The copy-and-paste text ends in a fixed ABCD whatever the txid, so compare it as text only.
nlohmann::ordered_json CobrancaGerada(const std::string& txid, const std::string& status, int idLoc)
{
    return {{"calendario", {{"criacao", "2024-05-02T13:00:00.000Z"}, {"expiracao", 3600}}}, {"txid", txid},
        {"revisao", 0}, {"loc", {{"id", idLoc}, {"location", "pix.banco.test/qr/v2/" + txid}, {"tipoCob", "cob"}}},
        {"location", "pix.banco.test/qr/v2/" + txid}, {"status", status}, {"valor", {{"original", "10.50"}}},
        {"chave", "123e4567-e12b-12d1-a456-426655440000"},
        {"pixCopiaECola", "00020101021226830014br.gov.bcb.pix2561pix.banco.test/qr/v2/" + txid + "6304ABCD"}};
}

} // namespace karvo::test
