// The card checkout's replies: token, link (create, update, query), payments by link and by the checkout's
// order number, the transaction's capture and void, and the error objects.

#include "alvos.h"
#include "contrato.h"

#include "payments/card/conexao.h"
#include "payments/card/retorno.h"
#include "platform/values/clock.h"
#include "platform/values/money.h"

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

// The amount goes into the card history as the module records it: cents made money, whole and unchanged.
void ExigeValor(const char* alvo, qint64 centavos)
{
    Exige(Money::fromCents(centavos).cents() == centavos, alvo, QStringLiteral("valor %1 não cabe").arg(centavos));
}

// A date goes into a statement's bind as the module binds it.
void Vincula(TDateTime data)
{
    data.ToQDateTime();
}

} // namespace

int FuzzCheckoutToken(const std::uint8_t* dados, std::size_t tamanho)
{
    RetornoToken r;
    if (Cumpre("checkout_token", [&] { r = LeRetornoToken(Texto(dados, tamanho)); }))
        Vincula(ValidadeDoToken(r, Now()));
    return 0;
}

int FuzzCheckoutLink(const std::uint8_t* dados, std::size_t tamanho)
{
    const char* alvo = "checkout_link";
    RetornoLink r;
    if (Cumpre(alvo, [&] { r = LeRetornoLink(Texto(dados, tamanho)); })) {
        ExigeValor(alvo, r.price);
        if (r.expirationDate)
            Vincula(*r.expirationDate);
    }
    return 0;
}

int FuzzCheckoutPagamentoLink(const std::uint8_t* dados, std::size_t tamanho)
{
    const char* alvo = "checkout_pagamento_link";
    RetornoPagamento r;
    if (Cumpre(alvo, [&] { r = LeRetornoPagamentoIDLink(Texto(dados, tamanho)); }) && r.temPagamento) {
        ExigeStatus(alvo, r.status);
        ExigeValor(alvo, r.price);
        Vincula(r.createdDate);
    }
    return 0;
}

int FuzzCheckoutPagamentoPedido(const std::uint8_t* dados, std::size_t tamanho)
{
    const char* alvo = "checkout_pagamento_pedido";
    RetornoPagamentoOrderNumber r;
    if (Cumpre(alvo, [&] { r = LeRetornoPagamentoOrderNumber(Texto(dados, tamanho)); })) {
        ExigeStatus(alvo, r.status);
        if (r.amount)
            ExigeValor(alvo, *r.amount);
        Vincula(r.createdDate);
        Vincula(r.finishedDate);
    }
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
                  // The error object's members, and the one the order's cancellation looks for.
                  for (const char* membro : {"message", "errorCode", "status", "Message", "orderNumber"})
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
