#pragma once
// Reading the checkout API's replies: pure functions from a reply text to what the order and its card
// history record. A reply that is empty, no JSON object, lacks a member read without a default, or holds a
// date or number that cannot be read raises before anything is written.

#include "platform/values/datetime.h"

#include <QtCore/QString>
#include <optional>

namespace karvo::cartao {

// Raised with the message the operation answers.
inline const char* const kRetornoVazio = "Retorno da API vazio. Por favor verifique.";

// 1 Pendente ... 8 Chargeback; 0 for any other word. Only the letters a to z are raised to capitals.
int RetornaStatusPagamento(const QString& status);

// An ISO 8601 date: one with a zone offset is taken in UTC, one without as written.
TDateTime LeDataIso(const QString& texto);

struct RetornoLink {
    QString id, shortUrl;
    qint64 price = 0; // cents
    std::optional<TDateTime> expirationDate;
};
// Letters "I", "U" and "G"; the deletion reads nothing.
RetornoLink LeRetornoLink(const QString& json);

struct RetornoPagamento {
    bool temPagamento = false; // false: the "orders" array was empty
    QString orderNumber;
    TDateTime createdDate;
    QString status;
    qint64 price = 0;
};
RetornoPagamento LeRetornoPagamentoIDLink(const QString& json);

struct RetornoPagamentoOrderNumber {
    std::optional<qint64> amount; // none when "items" is empty
    TDateTime createdDate, finishedDate;
    QString status, authorizationCode, brand;
};
RetornoPagamentoOrderNumber LeRetornoPagamentoOrderNumber(const QString& json);

struct RetornoToken {
    QString accessToken;
    qint64 expiresIn = 0; // seconds
};
// The token reply: "access_token" a text, "expires_in" whole seconds as a number or as digits.
RetornoToken LeRetornoToken(const QString& json);
// Until when the new token serves: the moment its reply was read plus "expires_in" seconds.
TDateTime ValidadeDoToken(const RetornoToken& token, TDateTime lido);

// The transaction API answers with a status number.
int LeStatusTransacao(const QString& json);

// What a payment status writes on the order and in its history; nothing for 0, 1 and 6.
struct EfeitoPagamento {
    QString situacao, cartaoSituacao, operacao;
};
std::optional<EfeitoPagamento> EfeitoPagamentoIDLink(int status);
std::optional<EfeitoPagamento> EfeitoPagamentoOrderNumber(int status);
// The reason a capture is refused, empty when its status lets it through.
QString MotivoRecusaCaptura(int status);

// The value of the first member named `value` (trimmed, any case), searched depth first and entering arrays
// through their first element only; empty when there is none or anything fails.
QString getCamposJsonString(const QString& json, const QString& value);

} // namespace karvo::cartao
