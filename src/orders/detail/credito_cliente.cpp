/*
 * Opens the credit row of an order's customer and answers whether a further amount would pass the
 * credit, order or day limit. A refresh reopens the customer, picks the live or the replicated
 * text, brings the history up to date when that is due, then binds the order header and opens the
 * row. The checks read that row and refresh it first when it is closed. State is shared through
 * l_, which ties in the order header, the customer and category queries and the flag that the
 * history was already updated. Amounts are compared after rounding to cents.
 */
#include "orders/detail/credito_cliente.h"

#include "orders/detail/consulta_cliente.h"
#include "platform/data/database.h"
#include "platform/values/clock.h"
#include "platform/values/errors.h"
#include "platform/values/rounding.h"

#include <cmath>
#include <exception>

namespace karvo::pedidos {
namespace {

// The value of each item of the viewed order, as the replicated figures leave it out of the debit.
constexpr char16_t kValorItem[] = uR"(CASE WHEN I.EXPEDIDO = 1 THEN
                    CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'U' AND P.CODIGO_UNIDADE_MEDIDA = 'KG'
                              THEN CASE WHEN NVL(I.QUANTIDADE_PESO, 0) <> 0 THEN I.QUANTIDADE_PESO
                                        ELSE I.QUANTIDADE * P.PESO_LIQUIDO END * I.VALOR_UNITARIO
                         WHEN I.TIPO_UNIDADE_MEDIDA = 'U'
                              THEN CASE WHEN NVL(I.QUANTIDADE_EXPEDIDO, 0) <> 0 THEN I.QUANTIDADE_EXPEDIDO
                                        ELSE I.QUANTIDADE END * I.VALOR_UNITARIO
                         ELSE CASE WHEN NVL(I.QUANTIDADE_PESO, 0) <> 0 THEN I.QUANTIDADE_PESO
                                   ELSE I.QUANTIDADE END * I.VALOR_UNITARIO END
               ELSE
                    CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'U' AND P.CODIGO_UNIDADE_MEDIDA = 'KG'
                              THEN I.QUANTIDADE * P.PESO_LIQUIDO * I.VALOR_UNITARIO
                         WHEN I.TIPO_UNIDADE_MEDIDA = 'U' THEN I.QUANTIDADE * I.VALOR_UNITARIO
                         ELSE NVL(I.QUANTIDADE, 0) * I.VALOR_UNITARIO END
          END)";

// Columns both forms take from the customer as they are.
constexpr char16_t kColunasCliente[]
    = uR"(       UPPER(TRIM(REPLACE(REPLACE(REPLACE(CLIENTE.INSCRICAO_ESTADUAL, '.', ''), '-', ''), '/', '')))
           INSCRICAO_ESTADUAL,
       CLIENTE.UF,
       CLIENTE.TIPO_PESSOA,
       CLIENTE.CODIGO_CLIENTE,
       CLIENTE.FORMA_ANALISE_CREDITO,
       SITUACAO_CLIENTE.DESCRICAO DESCRICAO_SITUACAO,
       CLIENTE.BLOQUEIO_LIMITE BLOQUEIO_LIMITE_CLIENTE,
       NVL(CLIENTE.LIMITE_PEDIDO, 0) VALOR_LIMITE_PEDIDO,
       NVL((SELECT MAX(MATRIZ.LIMITE_PEDIDO) FROM KARVO_FIN.CLIENTE MATRIZ
             WHERE MATRIZ.CGC = CLIENTE.CGC_MATRIZ), 0) VALOR_LIMITE_PEDIDO_REDE,
       SUBSTR(KARVO_VEN.PKG_PEDIDO.VENCIMENTO_TITULOS(:data_entrega, :sequencial_condicao_pagamento,
                                                      :codigo_empresa), 1, 100) VENCIMENTOS,
)";

// Turns the category's percentage into a factor: a TOLERANCIA of 10 gives 0.1, so a credit of 1000
// gains a tolerance of 100. An order without a category, or a category without a tolerance, gives
// 0 through the NVL.
constexpr char16_t kFatorTolerancia[]
    = uR"(NVL((SELECT CATEGORIA.TOLERANCIA / 100 FROM KARVO_VEN.CATEGORIA_PEDIDO CATEGORIA
                   WHERE CATEGORIA.SEQUENCIAL_CATEGORIA_PEDIDO = :sequencial_categoria_pedido), 0))";

// The finance package's figures are computed once, in the inner select.
constexpr char16_t kCreditoCliente[] = uR"(/*PRG#270*/
SELECT %1       CLIENTE.VALOR_CREDITO_TOTAL,
       CLIENTE.VALOR_TOLERANCIA_CTG,
       CLIENTE.VALOR_DEBITO_FINANCEIRO,
       CLIENTE.VALOR_DEBITO_PEDIDOS_PENDENTES,
       CLIENTE.VALOR_DEBITO_PEDIDOS_PENDENTES VALOR_DEBITO_PED_EXIBICAO,
       NVL(CLIENTE.VALOR_DEBITO_FINANCEIRO, 0) + NVL(CLIENTE.VALOR_DEBITO_PEDIDOS_PENDENTES, 0) VALOR_DEBITO_TOTAL,
       NVL(CLIENTE.VALOR_CREDITO_TOTAL, 0) + CLIENTE.VALOR_TOLERANCIA_CTG - NVL(CLIENTE.VALOR_DEBITO_FINANCEIRO, 0)
           - NVL(CLIENTE.VALOR_DEBITO_PEDIDOS_PENDENTES, 0) VALOR_DISPONIVEL,
       NVL(CLIENTE.VALOR_CREDITO_TOTAL, 0) + CLIENTE.VALOR_TOLERANCIA_CTG - NVL(CLIENTE.VALOR_DEBITO_FINANCEIRO, 0)
           - NVL(CLIENTE.VALOR_DEBITO_PEDIDOS_PENDENTES, 0) VALOR_DISPONIVEL_EXIBICAO,
       ' ' OBSERVACAO_ATUALIZACAO,
       1 SITUACAO_ATUALIZACAO
  FROM (SELECT C.CODIGO_CLIENTE, C.INSCRICAO_ESTADUAL, C.UF, C.TIPO_PESSOA, C.FORMA_ANALISE_CREDITO,
               C.SEQUENCIAL_SITUACAO_CLIENTE, C.BLOQUEIO_LIMITE, C.LIMITE_PEDIDO, C.CGC_MATRIZ,
               F.VALOR_CREDITO_TOTAL,
               NVL(F.VALOR_CREDITO_TOTAL, 0) * %2 VALOR_TOLERANCIA_CTG,
               F.VALOR_DEBITO_FINANCEIRO,
               F.VALOR_DEBITO_PEDIDOS_PENDENTES
          FROM KARVO_FIN.CLIENTE C
          JOIN (SELECT KARVO_FIN.PKG_CLIENTE.LIMITE_CREDITO(:CODIGO_CLIENTE) VALOR_CREDITO_TOTAL,
                       KARVO_FIN.PKG_CLIENTE.VALOR_DEBITO(:CODIGO_CLIENTE) VALOR_DEBITO_FINANCEIRO,
                       KARVO_FIN.PKG_CLIENTE.PEDIDOS_PENDENTES(:CODIGO_CLIENTE, 0, 0) VALOR_DEBITO_PEDIDOS_PENDENTES
                  FROM DUAL) F ON 1 = 1
         WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE) CLIENTE
  LEFT JOIN KARVO_FIN.SITUACAO_CLIENTE SITUACAO_CLIENTE
         ON SITUACAO_CLIENTE.SEQUENCIAL_SITUACAO_CLIENTE = CLIENTE.SEQUENCIAL_SITUACAO_CLIENTE)";

// The customer's latest history row: the greatest key among the rows of its latest refresh.
constexpr char16_t kCreditoClienteRPL[] = uR"(SELECT %1       NVL(HISTORICO.VALOR_CREDITO_TOTAL, 0) VALOR_CREDITO_TOTAL,
       NVL(HISTORICO.VALOR_CREDITO_TOTAL, 0) * %2 VALOR_TOLERANCIA_CTG,
       NVL(HISTORICO.VALOR_DEBITO_FINANCEIRO, 0) VALOR_DEBITO_FINANCEIRO,
       NVL(HISTORICO.VALOR_DEBITO_PEDIDOS_PENDENTES, 0) VALOR_DEBITO_PEDIDOS_PENDENTES,
       NVL(HISTORICO.VALOR_DEBITO_PEDIDOS_PENDENTES, 0) VALOR_DEBITO_PED_EXIBICAO,
       NVL(HISTORICO.VALOR_DEBITO_TOTAL, 0)
           - (SELECT NVL(SUM(NVL(%3, 0)), 0)
                FROM KARVO_VEN.ITEM_PEDIDO I
                JOIN KARVO_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
                JOIN KARVO_VEN.PEDIDO PEDIDO ON PEDIDO.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO
               WHERE I.SEQUENCIAL_PEDIDO = :sequencial_pedido
                 AND PEDIDO.CODIGO_CLIENTE = :CODIGO_CLIENTE) VALOR_DEBITO_TOTAL,
       NVL(HISTORICO.VALOR_DISPONIVEL, 0) + NVL(HISTORICO.VALOR_CREDITO_TOTAL, 0) * %2 VALOR_DISPONIVEL,
       NVL(HISTORICO.VALOR_DISPONIVEL, 0) + NVL(HISTORICO.VALOR_CREDITO_TOTAL, 0) * %2 VALOR_DISPONIVEL_EXIBICAO,
       NVL(HISTORICO.OBSERVACAO_ATUALIZACAO, 'LIMITE DESATUALIZADO!!!') OBSERVACAO_ATUALIZACAO,
       NVL(HISTORICO.SITUACAO_ATUALIZACAO, 0) SITUACAO_ATUALIZACAO
  FROM KARVO_FIN.CLIENTE CLIENTE
  LEFT JOIN KARVO_FIN.SITUACAO_CLIENTE SITUACAO_CLIENTE
         ON SITUACAO_CLIENTE.SEQUENCIAL_SITUACAO_CLIENTE = CLIENTE.SEQUENCIAL_SITUACAO_CLIENTE
  LEFT JOIN KARVO_VEN.HISTORICO_LIMITE_CREDITO_RPL HISTORICO
         ON HISTORICO.ID_HISTORICO_LIMITE_CREDITO =
            (SELECT MAX(H.ID_HISTORICO_LIMITE_CREDITO)
               FROM KARVO_VEN.HISTORICO_LIMITE_CREDITO_RPL H
              WHERE H.CODIGO_CLIENTE = CLIENTE.CODIGO_CLIENTE
                AND H.DATA_ATUALIZACAO = (SELECT MAX(U.DATA_ATUALIZACAO)
                                            FROM KARVO_VEN.HISTORICO_LIMITE_CREDITO_RPL U
                                           WHERE U.CODIGO_CLIENTE = CLIENTE.CODIGO_CLIENTE))
 WHERE CLIENTE.CODIGO_CLIENTE = :CODIGO_CLIENTE)";

// The same day's other orders of the customer, or of its whole network when the network has a limit:
// the head office and every customer that names it as its head office.
constexpr char16_t kPedidosDia[] = uR"(/*PRG#270*/
SELECT NVL(SUM(ROUND(NVL(%1, 0), 2)), 0) VALOR_TOTAL
  FROM KARVO_VEN.PEDIDO PEDIDO
  JOIN KARVO_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO
  JOIN KARVO_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
 WHERE PEDIDO.SEQUENCIAL_PEDIDO <> :P_SEQUENCIAL_PEDIDO
   AND PEDIDO.DATA_EMISSAO = TRUNC(:P_DATA_EMISSAO)
   AND PEDIDO.SITUACAO <> 'C'
   AND ((NVL(:LIMITE_REDE, 0) <= 0 AND PEDIDO.CODIGO_CLIENTE = :P_CODIGO_CLIENTE)
        OR (NVL(:LIMITE_REDE, 0) > 0
            AND PEDIDO.CODIGO_CLIENTE IN
                (SELECT REDE.CODIGO_CLIENTE
                   FROM KARVO_FIN.CLIENTE REDE
                   JOIN KARVO_FIN.CLIENTE ESTE ON ESTE.CODIGO_CLIENTE = :P_CODIGO_CLIENTE
                  WHERE (REDE.CGC_MATRIZ = ESTE.CGC_MATRIZ AND NVL(REDE.CGC, ' ') <> ESTE.CGC_MATRIZ)
                     OR REDE.CGC = ESTE.CGC_MATRIZ))))";

// The per-day weight unit of a product is its weight unit, else its measure unit.
QString ValorItemDoDia()
{
    // Derived from kValorItem by text replacement, which changes the test in both the shipped and
    // the unshipped branch. The searched text must match kValorItem letter by letter: after an
    // edit there that breaks the match, replace would change nothing and report nothing.
    QString texto = QString::fromUtf16(kValorItem);
    texto.replace(QStringLiteral("P.CODIGO_UNIDADE_MEDIDA = 'KG'"),
        QStringLiteral("NVL(P.CODIGO_UNIDADE_PESO, P.CODIGO_UNIDADE_MEDIDA) = 'KG'"));
    return texto;
}

// Brings both sides of a comparison to two decimals, so residues of floating-point sums do not
// decide it: 1000.004 becomes 1000.00 and does not pass a limit of 1000. An exact half goes to the
// even cent.
double Centavos(double valor)
{
    return ArredondaDecimal(valor, 2, Arredondamento::MetadeParaPar);
}

} // namespace

// Loads the fixed texts and declares the procedure's parameters; nothing is opened or executed
// here. The two credit queries serve as holders of their texts, and the one that is opened,
// Q_Credito_Cliente, receives a copy of one of them.
CreditoDoCliente::CreditoDoCliente(Ligacoes ligacoes)
    : l_(std::move(ligacoes))
{
    Q_Pedidos_Dia.SQL().SetText(SqlPedidosDia());
    auto& p = prcAtualizaHistCreditoCliente;
    p.StoredProcName = QStringLiteral("KARVO_VEN.ATUALIZA_HIST_CREDITO_CLIENTE");
    p.Params().CreateParam(TFieldType::ftFloat, QStringLiteral("P_CODIGO_CLIENTE"), TParamType::ptInput);
    // Goes both ways: it is set to 0 before each call and read afterwards as the procedure's
    // answer.
    p.Params().CreateParam(TFieldType::ftFloat, QStringLiteral("P_ATUALIZOU"), TParamType::ptInputOutput);
    p.Params().CreateParam(TFieldType::ftFloat, QStringLiteral("P_EMPRESA_LOCAL"), TParamType::ptInput);
    Q_CreditoCliente.SQL().SetText(SqlCreditoCliente());
    Q_CreditoClienteRPL.SQL().SetText(SqlCreditoClienteRPL());
    // Has to follow the SetText of Q_CreditoCliente, because it copies that text. The row then has
    // a valid statement before the first refresh.
    UsaCreditoAoVivo();
}

// Built on the first call and kept in a static, so the returned reference stays valid for the rest
// of the program. Passing both pieces to one arg call replaces the markers in a single pass, and
// inserted text is not searched for markers again.
const QString& CreditoDoCliente::SqlCreditoCliente()
{
    static const QString sql = QString::fromUtf16(kCreditoCliente)
                                   .arg(QString::fromUtf16(kColunasCliente), QString::fromUtf16(kFatorTolerancia));
    return sql;
}

// The marker for the tolerance factor occurs three times in this text, and arg fills each one. The
// tolerance column and the two available balances therefore use the same factor; the item value
// goes into the subquery that takes the viewed order out of the total debit.
const QString& CreditoDoCliente::SqlCreditoClienteRPL()
{
    static const QString sql = QString::fromUtf16(kCreditoClienteRPL)
                                   .arg(QString::fromUtf16(kColunasCliente), QString::fromUtf16(kFatorTolerancia),
                                       QString::fromUtf16(kValorItem));
    return sql;
}

// The item value inserted here is rounded to two decimals per item before the sum, so the day's
// total is a sum of whole cents.
const QString& CreditoDoCliente::SqlPedidosDia()
{
    static const QString sql = QString::fromUtf16(kPedidosDia).arg(ValorItemDoDia());
    return sql;
}

// Changes only the text. The parameters still have to be bound, which AtualizaCreditoCliente does
// after choosing the text itself.
void CreditoDoCliente::UsaCreditoAoVivo()
{
    Q_Credito_Cliente.SQL().SetText(Q_CreditoCliente.SQL().Text());
}

bool CreditoDoCliente::UsaHistoricoReplicado() const
{
    return l_.vUtilizaLimiteCreditoRpl == 1;
}

// The customer's own limit wins, and the network's counts only when the customer's is exactly 0.
// So 500 and 2000 give 500, 0 and 2000 give 2000, and -1 and 2000 give 0. The callers take a
// result of 0 as no limit.
double CreditoDoCliente::LimiteAplicavel(double limiteCliente, double limiteRede)
{
    if (limiteCliente > 0)
        return limiteCliente;
    if (limiteCliente == 0 && limiteRede > 0)
        return limiteRede;
    return 0;
}

// Closes the credit row before the customer changes, because its figures belong to the previous
// one. The closed row is also the signal that makes the next limit check refresh.
void CreditoDoCliente::reabreCliente()
{
    TQuery& cabecalho = l_.MainTable;
    Q_Credito_Cliente.Close();
    AbreCliente(l_.Q_Cliente, cabecalho.FieldByName(QStringLiteral("CODIGO_ENTIDADE_CLIENTE")).Value(),
        cabecalho.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
}

// Packs the checks as callbacks for operations that should not know this class. They capture this
// object, so the returned structure must not be used after it is destroyed. After RecarregaCliente
// the credit row is closed, and a check that needs it opens it again.
LimitesDoPedido CreditoDoCliente::Limites()
{
    return LimitesDoPedido{
        .RecarregaCliente = [this] { reabreCliente(); },
        .TipoLimitePedido
        = [this] { return l_.Q_Cliente.FieldByName(QStringLiteral("TIPO_LIMITE_PEDIDO")).AsString(); },
        .UltrapassouLimiteCredito
        = [this](double valor, bool atualizaItem) { return UltrapassouLimiteCredito(valor, atualizaItem); },
        .UltrapassouLimitePedido = [this](double valor) { return UltrapassouLimitePedido(valor); },
        .UltrapassouLimiteDia = [this](double valor) { return UltrapassouLimiteDia(valor); },
    };
}

// Does the full refresh in a fixed order: customer, text, history, parameters, opening. When the
// customer query comes back empty it returns with the credit row closed, and callers detect a
// customer that was not found by testing Active.
void CreditoDoCliente::AtualizaCreditoCliente()
{
    if (l_.AjustaPainel)
        l_.AjustaPainel();
    TQuery& cabecalho = l_.MainTable;
    reabreCliente();
    if (l_.Q_Cliente.IsEmpty())
        return;

    // A failure while choosing the text or refreshing the history still leaves the row opened.
    std::exception_ptr falha;
    // The exception is kept and thrown again after the row is open, so the panel has figures to
    // show while the caller still learns of the failure. If the opening itself fails, that
    // exception is the one that leaves.
    try {
        if (!UsaHistoricoReplicado()) {
            Q_Credito_Cliente.SQL().SetText(Q_CreditoCliente.SQL().Text());
        } else {
            Q_Credito_Cliente.SQL().SetText(Q_CreditoClienteRPL.SQL().Text());
            // The procedure runs only while the flag is clear and the order names a customer.
            // Later refreshes reuse the stored history until someone clears the flag, as the
            // panel's refresh button can.
            if (!l_.vExecutouAtualizacaoLimiteCredCliente
                && !cabecalho.FieldByName(QStringLiteral("CODIGO_ENTIDADE_CLIENTE")).AsString().trimmed().isEmpty())
                atualizaHistorico();
        }
    } catch (...) {
        falha = std::current_exception();
    }

    // Parameters are bound after the text is chosen, since the two texts do not have the same
    // ones.
    Q_Credito_Cliente.ParamByName(QStringLiteral("CODIGO_CLIENTE"))
        .SetAsFloat(l_.Q_Cliente.FieldByName(QStringLiteral("CODIGO_CLIENTE")).AsFloat());
    // Only the replicated text has this parameter, where it takes the viewed order's own items out
    // of the total debit. FindParam therefore accepts its absence, while the other parameters are
    // in both texts.
    if (TParam* pedido = Q_Credito_Cliente.Params().FindParam(QStringLiteral("sequencial_pedido")))
        pedido->SetAsFloat(cabecalho.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat());
    Q_Credito_Cliente.ParamByName(QStringLiteral("data_entrega"))
        .SetAsDateTime(cabecalho.FieldByName(QStringLiteral("DATA_ENTREGA")).AsDateTime());
    // The header's field names equal the parameter names, so one loop serves all three. Renaming
    // one in the SQL means the name no longer matches the header column.
    for (const char* nome : {"sequencial_condicao_pagamento", "codigo_empresa", "sequencial_categoria_pedido"})
        Q_Credito_Cliente.ParamByName(QString::fromLatin1(nome))
            .SetValue(cabecalho.FieldByName(QString::fromLatin1(nome)).Value());
    Q_Credito_Cliente.Open();
    if (falha)
        std::rethrow_exception(falha);
}

// Asks the stored procedure to refresh the customer's history, with up to three attempts.
// Q_Cliente must already be open on the order's customer, because the code is read from there.
// Errors of the call itself are absorbed by the retries; a database that is not found is thrown to
// AtualizaCreditoCliente, which still opens the row.
void CreditoDoCliente::atualizaHistorico()
{
    auto& p = prcAtualizaHistCreditoCliente;
    if (!p.Prepared())
        p.Prepare();
    p.ParamByName(QStringLiteral("P_CODIGO_CLIENTE"))
        .SetAsFloat(l_.Q_Cliente.FieldByName(QStringLiteral("CODIGO_CLIENTE")).AsFloat());
    p.ParamByName(QStringLiteral("P_EMPRESA_LOCAL"))
        .SetAsFloat(l_.MainTable.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat());
    // The connection is needed for its transaction control. The lookup comes before the loop, so
    // without it the method ends with no attempt made and the flag still clear.
    TDatabase* banco = TDatabase::Find(p.DatabaseName);
    if (!banco)
        throw EDatabaseError(QStringLiteral("Banco de dados %1 não encontrado.").arg(p.DatabaseName));

    // The loop ends at the first confirmed update. An attempt that throws waits 1000 ms, so three
    // such failures hold the caller for about 3 seconds; an attempt that returns without
    // confirming is repeated at once.
    for (int tentativa = 0; tentativa < 3; ++tentativa) {
        // The caller's transaction is left to the caller: only one started here is committed here.
        const bool iniciou = !banco->InTransaction();
        if (iniciou)
            banco->StartTransaction();
        bool atualizou = false;
        try {
            // Reset at each attempt, so an answer left from an earlier run cannot pass for this
            // one's.
            p.ParamByName(QStringLiteral("P_ATUALIZOU")).SetAsFloat(0);
            p.ExecProc();
            atualizou = p.ParamByName(QStringLiteral("P_ATUALIZOU")).AsFloat() == 1;
        } catch (const std::exception&) {
            Sleep(1000);
        }
        // Ends the attempt's own transaction, so the next attempt starts a new one. InTransaction
        // is asked again because the call may already have ended it.
        if (iniciou && banco->InTransaction())
            banco->Commit();
        if (atualizou)
            break;
    }
    // Set even when no attempt was confirmed, so the checks that follow do not go through the
    // attempts and waits again.
    l_.vExecutouAtualizacaoLimiteCredCliente = true;
}

// Tells whether the amount exceeds the available credit, and with atualizaItem also writes that
// credit to the current item, whatever the answer. An order with collection type CT is exempt and
// returns before anything is refreshed or written.
bool CreditoDoCliente::UltrapassouLimiteCredito(double valorPendente, bool atualizaItem)
{
    if (l_.MainTable.FieldByName(QStringLiteral("TIPO_ESPECIE_COBRANCA")).AsString() == QLatin1String("CT"))
        return false;
    // Live figures are fetched again for each check, since other orders may have changed them. A
    // replicated row that is open is reused.
    if (!Q_Credito_Cliente.Active() || !UsaHistoricoReplicado())
        AtualizaCreditoCliente();
    // Still closed after a refresh means the customer was not found. This check throws then,
    // unlike the order and day checks, which take it as no limit.
    if (!Q_Credito_Cliente.Active())
        throw Exception(QStringLiteral("O cliente do pedido não foi encontrado: não é possível verificar o crédito."));
    const double disponivel = Q_Credito_Cliente.FieldByName(QStringLiteral("valor_disponivel")).AsFloat();

    if (atualizaItem) {
        if (TDataSet* item = l_.ItemAtual ? l_.ItemAtual() : nullptr) {
            // A dataset's fields accept values only in edit or insert state. An item already in
            // one of them is left there, and the change is not posted here.
            if (item->State() != TDataSetState::dsEdit && item->State() != TDataSetState::dsInsert)
                item->Edit();
            item->FieldByName(QStringLiteral("LIMITE_CREDITO_CLIENTE")).SetAsFloat(disponivel);
        }
    }

    l_.Q_Categoria.Close();
    l_.Q_Categoria.ParamByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"))
        .SetValue(l_.MainTable.FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).Value());
    l_.Q_Categoria.Open();

    // Three conditions must hold together: the category blocks by limit, the customer is subject
    // to blocking, and the amount is larger in whole cents. With 1000.00 available, 1000.00 passes
    // and 1000.01 is over; with either switch off, no amount counts as over.
    return l_.Q_Categoria.FieldByName(QStringLiteral("BLOQUEIO_POR_LIMITE")).AsInteger() == 1
        && Q_Credito_Cliente.FieldByName(QStringLiteral("bloqueio_limite_cliente")).AsInteger() == 1
        && Centavos(valorPendente) > Centavos(disponivel);
}

// A closed credit row gives 0, which the callers read as no limit, so a customer that was not
// found is not blocked by the order check.
double CreditoDoCliente::limiteDoCliente()
{
    if (!Q_Credito_Cliente.Active())
        return 0;
    return LimiteAplicavel(Q_Credito_Cliente.FieldByName(QStringLiteral("valor_limite_pedido")).AsFloat(),
        Q_Credito_Cliente.FieldByName(QStringLiteral("valor_limite_pedido_rede")).AsFloat());
}

// Compares the order's total plus the new amount with the limit for one order. Orders with
// collection type CT are exempt, and an open credit row is reused, as the limit does not depend on
// the figures of other orders.
bool CreditoDoCliente::UltrapassouLimitePedido(double valorPendente)
{
    if (l_.MainTable.FieldByName(QStringLiteral("TIPO_ESPECIE_COBRANCA")).AsString() == QLatin1String("CT"))
        return false;
    // Only a customer that is not found means no limit; any other failure reaches the caller.
    if (!Q_Credito_Cliente.Active())
        AtualizaCreditoCliente();
    const double limite = limiteDoCliente();
    if (limite == 0)
        return false;
    const double valorPedido = l_.MainTable.FieldByName(QStringLiteral("VALOR_TOTAL")).AsFloat();
    // The sum is rounded as a whole, and reaching the limit exactly is allowed: with an order of
    // 900 and a limit of 1000, another 100.00 passes and 100.01 does not.
    return Centavos(valorPedido + valorPendente) > Centavos(limite);
}

// Adds up what was ordered on the order's issue day and compares it with the same limit as the
// order check. The credit row must be open before the day's query is bound, because the network
// limit comes from it.
bool CreditoDoCliente::UltrapassouLimiteDia(double valorPendente)
{
    if (!Q_Credito_Cliente.Active())
        AtualizaCreditoCliente();
    if (!Q_Credito_Cliente.Active())
        return false;
    TQuery& cabecalho = l_.MainTable;
    Q_Pedidos_Dia.Close();
    Q_Pedidos_Dia.ParamByName(QStringLiteral("P_CODIGO_CLIENTE"))
        .SetAsFloat(l_.Q_Cliente.FieldByName(QStringLiteral("CODIGO_CLIENTE")).AsFloat());
    // Leaves this order out of the sum. It is bound as a number because in SQL a comparison with
    // null is never true, and the query would then find no order.
    Q_Pedidos_Dia.ParamByName(QStringLiteral("P_SEQUENCIAL_PEDIDO"))
        .SetAsFloat(cabecalho.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat());
    // The whole part of a TDateTime is the day and the fraction the time, so floor turns 45000.75
    // into 45000.
    Q_Pedidos_Dia.ParamByName(QStringLiteral("P_DATA_EMISSAO"))
        .SetAsDate(TDateTime(std::floor(cabecalho.FieldByName(QStringLiteral("DATA_EMISSAO")).AsDateTime().Value())));
    // A value above 0 makes the statement sum the orders of the whole network; with 0 or less it
    // sums only the customer's own.
    Q_Pedidos_Dia.ParamByName(QStringLiteral("LIMITE_REDE"))
        .SetAsFloat(Q_Credito_Cliente.FieldByName(QStringLiteral("valor_limite_pedido_rede")).AsFloat());
    Q_Pedidos_Dia.Open();

    const double limite = limiteDoCliente();
    if (limite == 0)
        return false;
    // The query excludes this order, so its header total is added here exactly once. With 400 from
    // other orders, 500 in this one and 100 pending, the total of 1000 stays within a limit of
    // 1000; one cent more exceeds it.
    const double total = Q_Pedidos_Dia.FieldByName(QStringLiteral("VALOR_TOTAL")).AsFloat()
        + cabecalho.FieldByName(QStringLiteral("VALOR_TOTAL")).AsFloat() + valorPendente;
    return Centavos(total) > Centavos(limite);
}

} // namespace karvo::pedidos
