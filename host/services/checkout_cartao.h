#pragma once
// Stand-in of the card checkout's REST API: client-credential tokens, payment links (products) and the
// payments made through them, and capture and void of a card order. Every call but the token's needs a
// bearer token it issued and that has not expired.

#include "host/services/servico_local.h"

#include <map>

namespace karvo::host::servicos {

class CheckoutCartao : public ServicoLocal {
public:
    CheckoutCartao(std::string clientId, std::string clientSecret);

    // Resource paths, as the integration settings name them.
    static constexpr const char* kToken = "api/public/v2/token";
    static constexpr const char* kProdutos = "api/public/v1/products";
    static constexpr const char* kPedidos = "api/public/v2/orders";

    int validadeToken = 1200; // seconds
    // A buyer pays a link: an order with this payment status appears under the link's payments.
    std::string Paga(
        const std::string& idLink, const std::string& status = "Authorized", const std::string& marca = "Visa");
    std::vector<std::string> tokensEmitidos() const;
    // The ids of the links made so far, in the order they were made.
    std::vector<std::string> linksCriados() const;
    // A token the service accepts for that many seconds, as if it had issued it.
    std::string EmiteToken(int segundos = 3600);

private:
    struct Link {
        std::string id, nome, shortUrl, descricao;
        long long preco = 0;
        std::vector<std::string> pedidos; // order numbers of payments made through it
    };
    struct Pedido {
        std::string orderNumber, idLink, status, marca, codigoAutorizacao, criado, finalizado;
        long long preco = 0;
        int statusTransacao = 7;
    };
    bool autorizado(const Recebido& r, httplib::Response& res);
    std::string textoLink(const Link& l) const;

    std::string clientId_, clientSecret_;
    mutable std::mutex estado_;
    std::map<std::string, long long> tokens_; // token -> expiry (epoch seconds)
    std::map<std::string, Link> links_;
    std::vector<std::string> criados_;
    std::map<std::string, Pedido> pedidos_;
};

} // namespace karvo::host::servicos
