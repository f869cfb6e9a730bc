// The card checkout's replies: token, link (create, update, query), payments by link and by the checkout's
// order number, the transaction's capture and void, and the error objects.

#include "alvos.h"
#include "contrato.h"

#include "payments/card/conexao.h"
#include "payments/card/retorno.h"

namespace karvo::fuzz {

namespace {

using namespace karvo::cartao;

QString Texto(const std::uint8_t* dados, std::size_t tamanho)
{
    return QString::fromUtf8(Bytes(dados, tamanho));
}

void ExigeStatus(const char* alvo, const QString& status)
{
    const int n = RetornaStatusPagamento(status);
    Exige(n >= 0 && n <= 8, alvo, QStringLiteral("status %1 de \"%2\"").arg(n).arg(status));
    EfeitoPagamentoIDLink(n);
    EfeitoPagamentoOrderNumber(n);
}

} // namespace

int FuzzCheckoutToken(const std::uint8_t* dados, std::size_t tamanho)
{
    Cumpre("checkout_token", [&] { LeRetornoToken(Texto(dados, tamanho)); });
    return 0;
}

int FuzzCheckoutLink(const std::uint8_t* dados, std::size_t tamanho)
{
    Cumpre("checkout_link", [&] { LeRetornoLink(Texto(dados, tamanho)); });
    return 0;
}

int FuzzCheckoutPagamentoLink(const std::uint8_t* dados, std::size_t tamanho)
{
    const char* alvo = "checkout_pagamento_link";
    RetornoPagamento r;
    if (Cumpre(alvo, [&] { r = LeRetornoPagamentoIDLink(Texto(dados, tamanho)); }) && r.temPagamento)
        ExigeStatus(alvo, r.status);
    return 0;
}

int FuzzCheckoutPagamentoPedido(const std::uint8_t* dados, std::size_t tamanho)
{
    const char* alvo = "checkout_pagamento_pedido";
    RetornoPagamentoOrderNumber r;
    if (Cumpre(alvo, [&] { r = LeRetornoPagamentoOrderNumber(Texto(dados, tamanho)); }))
        ExigeStatus(alvo, r.status);
    return 0;
}

int FuzzCheckoutTransacao(const std::uint8_t* dados, std::size_t tamanho)
{
    int status = 0;
    if (Cumpre("checkout_transacao", [&] { status = LeStatusTransacao(Texto(dados, tamanho)); }))
        MotivoRecusaCaptura(status);
    return 0;
}

// A reply read for one member, and an error object of the module made of the input and read back.
int FuzzCheckoutErro(const std::uint8_t* dados, std::size_t tamanho)
{
    const char* alvo = "checkout_erro";
    const QString texto = Texto(dados, tamanho);
    Exige(Cumpre(alvo,
              [&] {
                  for (const char* membro : {"message", "errorCode", "status", "Message"})
                      getCamposJsonString(texto, QLatin1String(membro));
              }),
        alvo, QStringLiteral("a busca de um membro levantou uma exceção"));

    const QString erro = TextoJson(TQuorvaneCheckoutConn::RetornaJsonErro(texto));
    const QString lido = getCamposJsonString(erro, QStringLiteral("message"));
    // The reply is read as 7-bit text, so only an ASCII message comes back as it went.
    const bool ascii = std::all_of(texto.cbegin(), texto.cend(), [](QChar c) { return c.unicode() < 128; });
    if (ascii)
        Exige(lido == texto, alvo, QStringLiteral("mensagem \"%1\" lida como \"%2\"").arg(texto, lido));
    return 0;
}

} // namespace karvo::fuzz
