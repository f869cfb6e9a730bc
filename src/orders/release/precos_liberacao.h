#pragma once
// The two lookups every release screen shares: the table price a release starts from, and whether a payment
// condition is allowed for a customer and a price table.

#include "platform/values/money.h"

#include <QtCore/QString>
#include <optional>

namespace karvo::liberacao {

struct PrecoDeTabela {
    Money preco;
    Money custo;
    int vendaLiberada = 0;
};

// The product's price in the table under a condition (0 for none) for a quantity: the view's price, its band
// for a table that varies by the unit sold, and the condition's surcharge and discount. Nothing when the table
// does not hold the product.
std::optional<PrecoDeTabela> BuscaPrecoDeTabela(double tabela, double produto, double condicao, double unidade);

// The customer's situation allows the condition and the table accepts it.
bool CondicaoPermitida(double cliente, double tabela, double condicao);
inline const QString kCondicaoNaoPermitida
    = QStringLiteral("Esta Condição de Pagamento não está cadastrada para a tabela de preço informada !");

// The conditions that pass that check, as a search list ("Descrição", "Código"), with :CODIGO_CLIENTE and
// :SEQUENCIAL_TABELA_PRECO to bind.
QString SqlCondicoesPermitidas();

} // namespace karvo::liberacao
