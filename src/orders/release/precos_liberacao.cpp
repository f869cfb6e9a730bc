/*
 * Answers two questions by running SQL: what a product costs in a price table under a payment
 * condition, and whether a customer may use that condition with that table. The price is computed
 * wholly inside one statement, and the C++ code only binds the keys and copies the single result.
 * The permission check wraps the same SELECT that is handed out as a search list, so the list and
 * the check cannot disagree. Each call uses its own local query, so no state is kept between
 * calls.
 */
#include "orders/release/precos_liberacao.h"

#include "platform/data/query.h"

namespace karvo::liberacao {
namespace {

// Steps in order: the discounted base or the list price, the quantity band of a table that varies by the
// unit sold, then the condition's surcharge and discount, each on the banded price and rounded to the
// condition's precision.
constexpr char16_t kSqlPrecoTabela[] = uR"(SELECT PRECO_BANDA
       + CASE WHEN ACRESCIMO <> 0 THEN ROUND(PRECO_BANDA * ACRESCIMO / 100, PRECISAO) ELSE 0 END
       - CASE WHEN LIMITE_DESCONTO <> 0 THEN ROUND(PRECO_BANDA * LIMITE_DESCONTO / 100, PRECISAO) ELSE 0 END PRECO,
       PRECO_CUSTO, VENDA_LIBERADA
  FROM (SELECT CASE WHEN NVL(V.VARIACAO_UNIDADE_VENDIDA, 0) = 1 THEN
                    CASE WHEN NVL(V.PERMITE_DESCONTO, 0) = 1 THEN V.PRECO - V.PRECO * NVL(V.DESCONTO, 0) / 100
                         ELSE V.PRECO END
                    + NVL(CASE WHEN :UNIDADE <= V.FAIXA1 OR V.FAIXA2 IS NULL THEN V.VLR_DESCONTO_FAIXA
                               WHEN :UNIDADE <= V.FAIXA2 OR V.FAIXA3 IS NULL THEN V.VLR_DESCONTO_FAIXA2
                               WHEN :UNIDADE <= V.FAIXA3 OR V.FAIXA4 IS NULL THEN V.VLR_DESCONTO_FAIXA3
                               WHEN :UNIDADE <= V.FAIXA4 OR V.FAIXA5 IS NULL THEN V.VLR_DESCONTO_FAIXA4
                               WHEN :UNIDADE <= V.FAIXA5 OR V.FAIXA6 IS NULL THEN V.VLR_DESCONTO_FAIXA5
                               ELSE V.VLR_DESCONTO_FAIXA6 END, 0)
                    ELSE NVL(V.PRECO, 0) END PRECO_BANDA,
               NVL(V.PRECO_CUSTO, 0) PRECO_CUSTO, V.VENDA_LIBERADA,
               NVL(TC.ACRESCIMO, 0) ACRESCIMO, NVL(TC.PRECISAO, 0) PRECISAO,
               NVL(TC.LIMITE_DESCONTO, 0) LIMITE_DESCONTO
          FROM KARVO_VEN.V_TABELA_PRECO_VARIACAO V
          LEFT JOIN KARVO_VEN.TABELA_PRECO_CONDICAO TC
                 ON TC.SEQUENCIAL_TABELA_PRECO = V.SEQUENCIAL_TABELA_PRECO
                AND TC.SEQUENCIAL_CONDICAO_PAGAMENTO = :CONDICAO
         WHERE V.SEQUENCIAL_TABELA_PRECO = :TABELA
           AND V.SEQUENCIAL_PRODUTO = :PRODUTO) X)";

// The inner joins first keep the conditions tied to the customer's situation; a customer without a
// situation gets none. TIPO_PRECO then decides: 'CA' needs a row in TABELA_PRECO_CONDICAO, 'CO'
// needs one in ITEM_PRECO, and 'UN' accepts them all. Any other type yields an empty list.
constexpr char16_t kSqlCondicoes[] = uR"(SELECT DISTINCT CP.DESCRICAO "Descrição", CP.CODIGO_CONDICAO_PAGAMENTO "Código"
  FROM KARVO_FIN.CLIENTE C
  JOIN KARVO_FIN.CONDICAO_SITUACAO CS ON CS.SEQUENCIAL_SITUACAO_CLIENTE = C.SEQUENCIAL_SITUACAO_CLIENTE
  JOIN KARVO_VEN.CONDICAO_PAGAMENTO CP ON CP.SEQUENCIAL_CONDICAO_PAGAMENTO = CS.SEQUENCIAL_CONDICAO_PAGAMENTO
  JOIN KARVO_VEN.TABELA_PRECO T ON T.SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO
 WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND ((T.TIPO_PRECO = 'CA'
         AND EXISTS (SELECT 1 FROM KARVO_VEN.TABELA_PRECO_CONDICAO TC
                      WHERE TC.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO
                        AND TC.SEQUENCIAL_CONDICAO_PAGAMENTO = CP.SEQUENCIAL_CONDICAO_PAGAMENTO))
        OR (T.TIPO_PRECO = 'CO'
            AND EXISTS (SELECT 1 FROM KARVO_VEN.ITEM_PRECO IP
                         WHERE IP.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO
                           AND IP.SEQUENCIAL_CONDICAO_PAGAMENTO = CP.SEQUENCIAL_CONDICAO_PAGAMENTO))
        OR T.TIPO_PRECO = 'UN'))";

// %1 receives the list above, whose quoted alias "Código" must keep this exact spelling. The list
// carries codes while callers hold the sequential key, so the subquery translates it; an unknown
// key gives NULL, which matches nothing and counts 0.
constexpr char16_t kSqlCondicaoPermitida[] = uR"(SELECT COUNT(*) QUANTIDADE
  FROM (%1) X
 WHERE X."Código" = (SELECT CODIGO_CONDICAO_PAGAMENTO FROM KARVO_VEN.CONDICAO_PAGAMENTO
                      WHERE SEQUENCIAL_CONDICAO_PAGAMENTO = :SEQUENCIAL_CONDICAO_PAGAMENTO))";

} // namespace

// Example: price 100 with a permitted discount of 10% gives 90. With FAIXA1 = 10 and FAIXA2 = 20,
// a quantity of 15 takes the second band; its value 2 is added, giving 92. A surcharge of 5% and a
// discount of 3% at precision 2 are 4.60 and 2.76, both taken on 92, so the result is 93.84. A
// table that does not vary by unit ignores the quantity.
std::optional<PrecoDeTabela> BuscaPrecoDeTabela(double tabela, double produto, double condicao, double unidade)
{
    TQuery q;
    q.SQL().SetText(QString::fromUtf16(kSqlPrecoTabela));
    q.ParamByName(QStringLiteral("TABELA")).SetAsFloat(tabela);
    q.ParamByName(QStringLiteral("PRODUTO")).SetAsFloat(produto);
    // The condition is matched in the LEFT JOIN, not in the WHERE, so a condition without a row
    // for this table still returns the price, with no surcharge or discount.
    q.ParamByName(QStringLiteral("CONDICAO")).SetAsFloat(condicao);
    q.ParamByName(QStringLiteral("UNIDADE")).SetAsFloat(unidade);
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    // The values fill PrecoDeTabela by position; swapping the two Money fields would still
    // compile.
    return PrecoDeTabela{q.FieldByName(QStringLiteral("PRECO")).AsMoney(),
        q.FieldByName(QStringLiteral("PRECO_CUSTO")).AsMoney(),
        q.FieldByName(QStringLiteral("VENDA_LIBERADA")).AsInteger()};
}

QString SqlCondicoesPermitidas()
{
    return QString::fromUtf16(kSqlCondicoes);
}

bool CondicaoPermitida(double cliente, double tabela, double condicao)
{
    TQuery q;
    // The embedded list brings its own two parameters, so three must be bound here.
    q.SQL().SetText(QString::fromUtf16(kSqlCondicaoPermitida).arg(SqlCondicoesPermitidas()));
    q.ParamByName(QStringLiteral("CODIGO_CLIENTE")).SetAsFloat(cliente);
    q.ParamByName(QStringLiteral("SEQUENCIAL_TABELA_PRECO")).SetAsFloat(tabela);
    q.ParamByName(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO")).SetAsFloat(condicao);
    q.Open();
    // COUNT(*) returns one row even when nothing matches, so the field can be read without an
    // empty test.
    return q.FieldByName(QStringLiteral("QUANTIDADE")).AsInteger() > 0;
}

} // namespace karvo::liberacao
