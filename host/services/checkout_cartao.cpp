/*
 * Plays a card checkout over HTTPS: a client trades its id and secret for a token, uses it to
 * manage payment links, and reads, captures or voids the orders paid through them. The constructor
 * registers the routes as lambdas over maps of tokens, links and orders, all guarded by estado_.
 * Paga joins the two sides, creating an order and listing its number under the link, so that the
 * payments and order routes find it. Handlers that need a token call autorizado before taking the
 * lock.
 */
#include "host/services/checkout_cartao.h"

#include <QtCore/QByteArray>
#include <QtCore/QDateTime>
#include <nlohmann/json.hpp>

namespace karvo::host::servicos {

using nlohmann::ordered_json;

namespace {

long long Agora()
{
    return QDateTime::currentSecsSinceEpoch();
}

// Guards the std::stoll calls on prices: empty text, a sign or a decimal point is refused, so
// "2500" passes while "-5" and "25.00" do not.
bool SoDigitos(const std::string& s)
{
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

CheckoutCartao::CheckoutCartao(std::string clientId, std::string clientSecret)
    : ServicoLocal("127.0.0.1", Transporte::Https) // the checkout takes its client secret over TLS only
    , clientId_(std::move(clientId))
    , clientSecret_(std::move(clientSecret))
{
    Registra("POST", std::string("/") + kToken, [this](const Recebido& r, const std::smatch&, httplib::Response& res) {
        const std::string esperado
            = "Basic " + QByteArray::fromStdString(clientId_ + ":" + clientSecret_).toBase64().toStdString();
        if (r.cabecalho("Authorization") != esperado)
            return Json(res, 401, R"({"error":"invalid_client"})");
        const std::string token = Aleatorio(40);
        {
            std::lock_guard trava(estado_);
            // Stores the moment of expiry, not the duration: a token issued at second 1000 with a
            // validity of 1200 is kept as 2200. validadeToken is read on each request, so a change
            // affects only tokens issued afterwards.
            tokens_[token] = Agora() + validadeToken;
        }
        ordered_json j{{"access_token", token}, {"token_type", "bearer"}, {"expires_in", validadeToken}};
        Json(res, 201, j.dump());
    });

    Registra("POST", std::string("/") + kProdutos + "/?",
        [this](const Recebido& r, const std::smatch&, httplib::Response& res) {
            if (!autorizado(r, res))
                return;
            // With exceptions turned off, malformed JSON gives a discarded value that is not an
            // object, so the check below answers 400 for it too.
            const ordered_json corpo = ordered_json::parse(r.corpo, nullptr, false);
            if (!corpo.is_object() || corpo.value("Type", "") != "Asset" || !corpo.contains("name")
                || !SoDigitos(corpo.value("price", "")) || !corpo.contains("SoftDescriptor"))
                return Json(res, 400, R"([{"Code":"400","Message":"Produto inválido"}])");
            Link l;
            l.id = Aleatorio(8) + "-" + Aleatorio(4) + "-" + Aleatorio(12);
            l.nome = corpo.value("name", "");
            l.descricao = corpo.value("description", "");
            l.preco = std::stoll(corpo.value("price", "0"));
            l.shortUrl = url("/link/" + l.id);
            std::lock_guard trava(estado_);
            links_[l.id] = l;
            // Keeps the order of creation, which links_ cannot give because it sorts by id.
            criados_.push_back(l.id);
            Json(res, 201, textoLink(l));
        });

    const std::string umLink = std::string("/") + kProdutos + "/([^/]+)";
    Registra("PUT", umLink, [this](const Recebido& r, const std::smatch& m, httplib::Response& res) {
        if (!autorizado(r, res))
            return;
        const ordered_json corpo = ordered_json::parse(r.corpo, nullptr, false);
        std::lock_guard trava(estado_);
        const auto it = links_.find(m[1]);
        // The link is looked up before the body is judged, so an unknown id gets 404 even when the
        // body is invalid as well.
        if (it == links_.end())
            return Json(res, 404, "");
        if (!corpo.is_object() || !SoDigitos(corpo.value("price", "")))
            return Json(res, 400, R"([{"Code":"400","Message":"Produto inválido"}])");
        // A missing name keeps the current one, whereas the price is required by the check above.
        // The description and the short URL cannot be changed here.
        it->second.nome = corpo.value("name", it->second.nome);
        it->second.preco = std::stoll(corpo.value("price", "0"));
        Json(res, 200, textoLink(it->second));
    });
    Registra("GET", umLink, [this](const Recebido& r, const std::smatch& m, httplib::Response& res) {
        if (!autorizado(r, res))
            return;
        std::lock_guard trava(estado_);
        const auto it = links_.find(m[1]);
        if (it == links_.end())
            return Json(res, 404, "");
        Json(res, 200, textoLink(it->second));
    });
    Registra("DELETE", umLink, [this](const Recebido& r, const std::smatch& m, httplib::Response& res) {
        if (!autorizado(r, res))
            return;
        std::lock_guard trava(estado_);
        // erase returns the number of entries removed, so deleting the same link twice gives 204
        // and then 404. The orders paid through it stay in pedidos_ and its id stays in criados_.
        if (links_.erase(m[1]) == 0)
            return Json(res, 404, "");
        res.status = 204;
    });
    Registra("GET", umLink + "/payments", [this](const Recebido& r, const std::smatch& m, httplib::Response& res) {
        if (!autorizado(r, res))
            return;
        std::lock_guard trava(estado_);
        const auto it = links_.find(m[1]);
        // A link with nothing paid through it answers with an empty body, as the real one does.
        if (it == links_.end() || it->second.pedidos.empty())
            return Json(res, 404, "");
        ordered_json pedidos = ordered_json::array();
        // Numbers the JSON objects in document order: the root is 1, the first order 2 with its
        // payment 3, the second order 4 with its payment 5. Hence the step of two per order.
        int id = 2;
        for (const std::string& numero : it->second.pedidos) {
            // at() would throw for an unknown number; Paga adds the number to the link and the
            // order to the map under one lock, so both are there.
            const Pedido& p = pedidos_.at(numero);
            ordered_json pagamento{{"$id", std::to_string(id + 1)}, {"price", std::to_string(p.preco)},
                {"numberOfPayments", "1"}, {"createdDate", p.criado}, {"status", p.status}};
            pedidos.push_back(ordered_json{{"$id", std::to_string(id)}, {"orderNumber", p.orderNumber},
                {"createdDate", p.criado}, {"payment", pagamento}});
            id += 2;
        }
        ordered_json j{{"$id", "1"}, {"productId", it->first}, {"createdDate", DataIso()}, {"orders", pedidos}};
        Json(res, 200, j.dump());
    });

    const std::string umPedido = std::string("/") + kPedidos + "/([^/]+)";
    Registra("GET", umPedido, [this](const Recebido& r, const std::smatch& m, httplib::Response& res) {
        if (!autorizado(r, res))
            return;
        std::lock_guard trava(estado_);
        const auto it = pedidos_.find(m[1]);
        if (it == pedidos_.end())
            return Json(res, 404, "");
        const Pedido& p = it->second;
        ordered_json j{{"merchantId", clientId_}, {"orderNumber", p.orderNumber},
            {"cart", {{"items", ordered_json::array({{{"name", "Pedido"}, {"unitPrice", p.preco}, {"quantity", 1}}})}}},
            {"payment",
                {{"status", p.status}, {"createdDate", p.criado}, {"finishedDate", p.finalizado}, {"brand", p.marca},
                    {"authorizationCode", p.codigoAutorizacao}}}};
        Json(res, 200, j.dump());
    });
    // Builds the handler for capture or void. The returned lambda copies this and status, so it
    // stays usable after this local factory is gone.
    const auto transacao = [this](int status) {
        return [this, status](const Recebido& r, const std::smatch& m, httplib::Response& res) {
            if (!autorizado(r, res))
                return;
            std::lock_guard trava(estado_);
            const auto it = pedidos_.find(m[1]);
            if (it == pedidos_.end())
                return Json(res, 404, "");
            it->second.statusTransacao = status;
            // The previous status is not consulted, so the latest call decides: 2 stores "Paid",
            // and the other value passed here, 5, stores "Voided".
            it->second.status = status == 2 ? "Paid" : "Voided";
            Json(res, 200, ordered_json{{"success", true}, {"status", status}}.dump());
        };
    };
    Registra("PUT", umPedido + "/capture", transacao(2));
    Registra("PUT", umPedido + "/void", transacao(5));

    // The buyer's side, for the demo: paying a link from a browser or with curl.
    Registra(
        "POST", "/link/([^/]+)/pagamento", [this](const Recebido& r, const std::smatch& m, httplib::Response& res) {
            // Needs no bearer token. Paga takes estado_ itself, so this handler must not hold it;
            // an absent or empty status parameter becomes "Authorized".
            const std::string numero = Paga(m[1], r.parametro("status").empty() ? "Authorized" : r.parametro("status"));
            if (numero.empty())
                return Json(res, 404, "");
            Json(res, 201, ordered_json{{"orderNumber", numero}}.dump());
        });
}

// On refusal it has already written the 401 answer, so the caller just returns. It locks estado_,
// which is not recursive, so a handler must call it before taking its own lock.
bool CheckoutCartao::autorizado(const Recebido& r, httplib::Response& res)
{
    const std::string cabecalho = r.cabecalho("Authorization");
    if (cabecalho.rfind("Bearer ", 0) == 0) {
        std::lock_guard trava(estado_);
        // "Bearer " is seven characters long; the rest is the token. An expiry equal to the
        // current second already counts as expired.
        const auto it = tokens_.find(cabecalho.substr(7));
        if (it != tokens_.end() && it->second > Agora())
            return true;
    }
    Json(res, 401, R"({"message":"Authorization has been denied for this request."})");
    return false;
}

// Takes no lock; handlers passing a link out of links_ hold estado_ during the call. The price is
// written as a number here, though requests bring it as text.
std::string CheckoutCartao::textoLink(const Link& l) const
{
    ordered_json j{{"id", l.id}, {"shortUrl", l.shortUrl}, {"type", "Asset"}, {"name", l.nome},
        {"description", l.descricao}, {"price", l.preco}, {"links", ordered_json::array()}};
    return j.dump();
}

// Returns the new order number, or empty text when the link does not exist. The status is stored
// as given.
std::string CheckoutCartao::Paga(const std::string& idLink, const std::string& status, const std::string& marca)
{
    std::lock_guard trava(estado_);
    const auto it = links_.find(idLink);
    if (it == links_.end())
        return {};
    Pedido p;
    p.orderNumber = Aleatorio(32);
    p.idLink = idLink;
    p.status = status;
    p.marca = marca;
    // Counts the orders before this one is added: the first gets 100000, the third 100002. Orders
    // are not removed from the map, so the codes do not repeat.
    p.codigoAutorizacao = std::to_string(100000 + static_cast<int>(pedidos_.size()));
    p.criado = DataIso();
    p.finalizado = DataIso();
    // The order keeps the price at the time of payment; a later PUT on the link does not alter it.
    p.preco = it->second.preco;
    it->second.pedidos.push_back(p.orderNumber);
    pedidos_[p.orderNumber] = p;
    return p.orderNumber;
}

// Zero or negative seconds give a token that is already expired, which is useful for exercising
// the refusal in autorizado.
std::string CheckoutCartao::EmiteToken(int segundos)
{
    const std::string token = Aleatorio(40);
    std::lock_guard trava(estado_);
    tokens_[token] = Agora() + segundos;
    return token;
}

std::vector<std::string> CheckoutCartao::linksCriados() const
{
    std::lock_guard trava(estado_);
    return criados_;
}

// Includes expired tokens, since they are not removed, and lists them in the map's key order
// rather than by time of issue.
std::vector<std::string> CheckoutCartao::tokensEmitidos() const
{
    std::lock_guard trava(estado_);
    std::vector<std::string> lista;
    for (const auto& [t, v] : tokens_)
        lista.push_back(t);
    return lista;
}

} // namespace karvo::host::servicos
