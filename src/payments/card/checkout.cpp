/*
 * Runs the card checkout operations of an order: payment links, their payments, and the capture or
 * cancellation of a transaction. Each operation is a constant entry with its checks, path, body
 * and parser, and one driver, Executa, carries it out from reading the order to saving the reply.
 * A parser with something to save changes the order and adds a history row in one database block.
 * Later operations read that history for the value last sent and the authorisation's validity, so
 * its rows steer what happens next. Callers get "OK" or a message.
 */
#include "payments/card/checkout.h"

#include "payments/card/conexao.h"
#include "payments/card/retorno.h"
#include "platform/data/query.h"
#include "platform/net/http.h"
#include "platform/values/clock.h"
#include "platform/values/errors.h"
#include "platform/values/mensagem.h"

namespace karvo {

using nlohmann::ordered_json;

namespace {

// Amounts travel as cents and weights as thousandths: the number formatted in the connection's number
// format with both of its separators removed (1234.5 gives 123450, 0 gives 00).
#define KARVO_CENTAVOS(x) "TRANSLATE(TO_CHAR(" x ", 'FM999G999G999G999D00'), '0,.', '0')"
// Three decimals: 1.5 becomes 1500. TRANSLATE maps the leading '0' to itself because Oracle
// returns NULL when its last argument is empty; the comma and point have no counterpart there and
// are dropped.
#define KARVO_MILESIMOS(x) "TRANSLATE(TO_CHAR(" x ", 'FM999G999G999G999D000'), '0,.', '0')"
// The value of the order's history row with the highest key, whatever its operation. A row saved
// without a value, such as that of a deleted link, counts as 0, and so does an order without
// history. The text refers to the alias P, so it fits only queries that name the order's table
// that way.
#define KARVO_VALOR_ENVIADO                                                                                            \
    "NVL((SELECT H.VALOR FROM KARVO_VEN.HISTORICO_TRANSACAO_CARTAO H"                                                  \
    " WHERE H.ID_HISTORICO_TRANSACAO_CARTAO = (SELECT MAX(H2.ID_HISTORICO_TRANSACAO_CARTAO)"                           \
    " FROM KARVO_VEN.HISTORICO_TRANSACAO_CARTAO H2 WHERE H2.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO)), 0)"

// The weight of an item that was not dispatched: units by their average weight, else the quantity.
#define KARVO_PESO_NAO_EXPEDIDO                                                                                        \
    "CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'U' THEN NVL(I.QUANTIDADE, 0) * NVL(I.PESO_MEDIO_ESTOQUE, "                     \
    "NVL(PR.PESO_LIQUIDO, 0))"                                                                                         \
    " ELSE NVL(I.QUANTIDADE, 0) END"
#define KARVO_PESO_OU_QUANTIDADE                                                                                       \
    "CASE WHEN NVL(I.QUANTIDADE_PESO, 0) <> 0 THEN I.QUANTIDADE_PESO ELSE NVL(I.QUANTIDADE, 0) END"

// Gives one row for an existing order. The charge kind is joined with LEFT JOIN, so an order
// without one is still found and is refused later by Verifica, with its own message.
// VALOR_TOTAL_NOTA adds up the receivable titles linked to the order: 100.00 and 50.50 give 15050.
// Without titles the sum is NULL and the value sent takes its place, so the two amounts compare as
// equal.
constexpr auto kPedido
    = "SELECT /*PRG#CHECKOUT*/ P.SEQUENCIAL_PEDIDO, P.NUMERO_PEDIDO, P.ID_LINK, P.ORDER_NUMBER_LINK,"
      "       P.CARTAO_SITUACAO, E.TIPO_INTEGRACAO_API, E.ID_INTEGRACAO_API,"
      "       " KARVO_CENTAVOS(
          "NVL(KARVO_VEN.PKG_PEDIDO.BUSCA_VALOR_PRE_AUTORIZACAO(P.SEQUENCIAL_"
          "PEDIDO), 0)") " VALOR_TOTAL,"
                         "       " KARVO_MILESIMOS(
                             "NVL((SELECT SUM(CASE WHEN I.EXPEDIDO = 1 "
                             "THEN " KARVO_PESO_OU_QUANTIDADE " ELSE " KARVO_PESO_NAO_EXPEDIDO " END)"
                             " FROM KARVO_VEN.ITEM_PEDIDO I"
                             " LEFT JOIN KARVO_VEN.PRODUTO PR ON "
                             "PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"
                             " WHERE I.SEQUENCIAL_PEDIDO = "
                             "P.SEQUENCIAL_PEDIDO), 0)") " PESO,"
                                                         "      "
                                                         " " KARVO_CENTAVOS(
                                                             KARVO_VALOR_ENVIADO) " VALOR_ENVIADO,"
                                                                                  "       " KARVO_CENTAVOS(
                                                                                      "NVL((SELECT SUM(T.VALOR) FROM "
                                                                                      "KARVO_FIN.RELACIONAMENTO_TITULO_"
                                                                                      "RECEBER R"
                                                                                      " JOIN KARVO_FIN.TITULO_RECEBER T"
                                                                                      " ON T.SEQUENCIAL_TITULO_RECEBER "
                                                                                      "= R.SEQUENCIAL_TITULO_RECEBER"
                                                                                      " WHERE R.SEQUENCIAL_PEDIDO = "
                                                                                      "P.SEQUENCIAL_PEDIDO),"
                                                                                      " " KARVO_VALOR_ENVIADO
                                                                                      ")") " VALOR_TOTAL_NOTA"
                                                                                           "  FROM KARVO_VEN.PEDIDO P"
                                                                                           "  LEFT JOIN "
                                                                                           "KARVO_FIN.ESPECIE_COBRANCA "
                                                                                           "E ON E.ID_ESPECIE_COBRANCA "
                                                                                           "= P.ID_ESPECIE_COBRANCA"
                                                                                           " WHERE P.SEQUENCIAL_PEDIDO "
                                                                                           "= :SEQUENCIAL_PEDIDO";

// One piece of the link's description per item, in the order of the items' keys.
constexpr auto kPecasDescricao
    = "SELECT /*PRG#CHECKOUT*/ RPAD(SUBSTR(PR.DESCRICAO, 1, 20), 20) || ' - '"
      "       || TO_CHAR(CASE WHEN I.EXPEDIDO = 1 AND I.EMBALAGEM = 'L' THEN " KARVO_PESO_OU_QUANTIDADE
      "                       ELSE " KARVO_PESO_NAO_EXPEDIDO " END, '9G999D000')"
      "       || '(KG) - ' || TO_CHAR(ROUND(NVL(I.VALOR_UNITARIO, 0) * NVL(CASE"
      "            WHEN I.EXPEDIDO = 1 AND I.TIPO_UNIDADE_MEDIDA = 'U'"
      "                 AND NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA) = 'KG' THEN"
      "                 CASE WHEN NVL(I.QUANTIDADE_PESO, 0) <> 0 THEN I.QUANTIDADE_PESO"
      "                      ELSE NVL(I.QUANTIDADE, 0) * NVL(I.PESO_MEDIO_ESTOQUE, NVL(PR.PESO_LIQUIDO, 0)) END"
      "            WHEN I.EXPEDIDO = 1 AND I.TIPO_UNIDADE_MEDIDA = 'U' THEN"
      "                 CASE WHEN NVL(I.QUANTIDADE_EXPEDIDO, 0) <> 0 THEN I.QUANTIDADE_EXPEDIDO ELSE NVL(I.QUANTIDADE, "
      "0) END"
      "            WHEN I.EXPEDIDO = 1 THEN " KARVO_PESO_OU_QUANTIDADE
      "            WHEN I.TIPO_UNIDADE_MEDIDA = 'U' AND NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA) = 'KG' "
      "THEN"
      "                 NVL(I.QUANTIDADE, 0) * NVL(I.PESO_MEDIO_ESTOQUE, NVL(PR.PESO_LIQUIDO, 0))"
      "            ELSE NVL(I.QUANTIDADE, 0) END, 0), 2), 'L999G999D00') || '|' PECA"
      "  FROM KARVO_VEN.ITEM_PEDIDO I"
      "  LEFT JOIN KARVO_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"
      " WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"
      " ORDER BY I.SEQUENCIAL_ITEM_PEDIDO";

// The block commits by itself, so what the procedure changed stays even when a check or the
// request fails afterwards.
constexpr auto kAtualizaPercentual = R"(BEGIN
  KARVO_VEN.PKG_PEDIDO.ATUALIZA_PERC_PRE_AUTORIZACAO(:SEQUENCIAL_PEDIDO);
  COMMIT;
END;)";

constexpr auto kDadosApi = R"(SELECT /*PRG#CHECKOUT*/ ID_INTEGRACAO_API, NOME, TRIM(USUARIO) USUARIO,
       TRIM(SENHA) SENHA, TRIM(TOKEN) TOKEN, VALIDADE_TOKEN
  FROM KARVO_MAT.INTEGRACAO_API
 WHERE ID_INTEGRACAO_API = :ID_INTEGRACAO_API)";

// The token belongs to the integration's row, not to an order, so a renewal serves the orders
// whose charge kind uses the same integration.
constexpr auto kGravaToken = R"(UPDATE /*PRG#CHECKOUT*/ KARVO_MAT.INTEGRACAO_API
   SET TOKEN = :TOKEN, VALIDADE_TOKEN = :VALIDADE_TOKEN
 WHERE ID_INTEGRACAO_API = :ID_INTEGRACAO_API)";

// Gives a row only while an authorisation is in force. The latest validity among the 'A' rows
// counts, and the delivery date stands in when none has one. With validities of 10 and 20 May
// there is a row on 15 May and none on 21 May. Without 'A' rows there is no group, hence no row.
// HAVING compares the full time; TRUNC affects only the returned column.
constexpr auto kAutorizacaoVigente
    = R"(SELECT /*PRG#CHECKOUT*/ TRUNC(NVL(MAX(H.VIGENCIA_AUTORIZACAO), P.DATA_ENTREGA)) VIGENCIA
  FROM KARVO_VEN.HISTORICO_TRANSACAO_CARTAO H
  JOIN KARVO_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = H.SEQUENCIAL_PEDIDO
 WHERE H.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
   AND H.OPERACAO = 'A'
 GROUP BY P.DATA_ENTREGA
HAVING NVL(MAX(H.VIGENCIA_AUTORIZACAO), P.DATA_ENTREGA) >= SYSDATE)";

// Ends in a semicolon because it is put as a statement inside the BEGIN ... END blocks below, in
// place of their marker. It shares :SEQUENCIAL_PEDIDO, and in one block :DATA, with the statements
// around it, so renaming a parameter here touches those blocks too.
constexpr auto kHistorico = R"(INSERT INTO KARVO_VEN.HISTORICO_TRANSACAO_CARTAO
    (ID_HISTORICO_TRANSACAO_CARTAO, SEQUENCIAL_PEDIDO, OPERACAO, DATA, DATA_EVENTO, VIGENCIA_AUTORIZACAO, VALOR,
     STATUS, BANDEIRA, CODIGO_AUTORIZACAO, LINK_PREAUTORIZACAO)
  VALUES (KARVO_VEN.SQ_HISTORICO_TRANSACAO_CARTAO.NEXTVAL, :SEQUENCIAL_PEDIDO, :OPERACAO, :DATA, :DATA_EVENTO,
     :VIGENCIA_AUTORIZACAO, :VALOR, :STATUS, :BANDEIRA, :CODIGO_AUTORIZACAO, :LINK_PREAUTORIZACAO);)";

// One block, so that an error in the history insert or in the notification also undoes the link
// written to the order. %1 takes the history insert.
constexpr auto kGravaLink = R"(BEGIN
  UPDATE KARVO_VEN.PEDIDO
     SET ID_LINK = :ID_LINK, URL_LINK = :URL_LINK, SITUACAO = 'E', CARTAO_SITUACAO = 'P'
   WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO;
  %1
  KARVO_VEN.PKG_PEDIDO.INSERIR_NOTIFICACAO_LINK_PGTO(:SEQUENCIAL_PEDIDO);
END;)";

// Leaves the order in card state 'C', the state in which CancelarTransacao refuses to run.
constexpr auto kExcluiLink = R"(BEGIN
  UPDATE KARVO_VEN.PEDIDO
     SET ID_LINK = NULL, URL_LINK = NULL, CARTAO_SITUACAO = 'C'
   WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO;
  %1
END;)";

// %1 is either empty or a whole assignment with its own trailing comma, since SITUACAO follows it
// directly; %2 takes the history insert. :DATA serves both the order's change date and the history
// row, which therefore carry the same moment.
constexpr auto kGravaPagamentoIDLink = R"(BEGIN
  KARVO.PKG_RPL.ENABLE_REPLICATION_MODE;
  UPDATE KARVO_VEN.PEDIDO
     SET %1SITUACAO = :SITUACAO, CARTAO_SITUACAO = :CARTAO_SITUACAO, DATA_ALTERACAO = :DATA
   WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO;
  %2
  COMMIT;
  KARVO.PKG_RPL.DISABLE_REPLICATION_MODE;
END;)";

// An order whose card state is NULL is left alone, as one whose state is already the new one.
constexpr auto kGravaSituacaoCartao = R"(BEGIN
  UPDATE KARVO_VEN.PEDIDO
     SET CARTAO_SITUACAO = :CARTAO_SITUACAO
   WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
     AND CARTAO_SITUACAO <> :CARTAO_SITUACAO;
  %1
END;)";

// Unlike kGravaSituacaoCartao, this sets the state without looking at the old one, so an order
// whose card state is NULL changes too.
constexpr auto kGravaTransacao = R"(BEGIN
  UPDATE KARVO_VEN.PEDIDO
     SET CARTAO_SITUACAO = :CARTAO_SITUACAO
   WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO;
  %1
END;)";

// The 360 hours come to 15.0, because adding a number to a TDateTime adds days. An authorisation
// saved on 1 May at 10:00 is thus valid until 16 May at 10:00.
constexpr double kHorasDeVigencia = 360.0 / 24.0; // days

// Blanks around the id are ignored, so " 123 " gives 123. An empty or unreadable id gives 0
// instead of an error, and the order is then looked up under key 0.
double ChaveNumerica(const QString& AIdPedido)
{
    bool ok = false;
    const double chave = AIdPedido.trimmed().toDouble(&ok);
    return ok ? chave : 0;
}

// Compares amounts by value, not by text: the "00" that the queries give for zero equals "0". Text
// that is empty or not a whole number also gives 0.
qint64 ComoNumero(const QString& texto)
{
    return texto.trimmed().toLongLong();
}

// The amounts stay as the digit text the query made, cents for values and thousandths for the
// weight, because the body and the path send them as they are; ComoNumero converts them for
// comparing. tipoIntegracao stays a QVariant so that NULL can be told from a number.
struct DadosPedido {
    double chave = 0;
    QString numero, idLink, orderNumberLink, cartaoSituacao;
    QVariant tipoIntegracao;
    QString idApi;
    QString valorTotal, peso, descricaoProdutos, valorEnviado, valorTotalNota;
};

// Pieces "A|" and "B|" are joined as "A|,B|" and end as "A|B|". The cut counts the commas, so a
// long list ends up shorter than 512 characters, and its last piece may be incomplete. Only a
// comma right after a bar is removed; one inside a description or a number stays. An order without
// items gives an empty text.
QString DescricaoProdutos(const QString& conexao, double chave)
{
    TQuery q(QStringLiteral("Q_DescricaoProdutos"), conexao);
    q.SQL().SetText(QString::fromUtf8(kPecasDescricao));
    q.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(chave);
    q.Open();
    QStringList pecas;
    for (; !q.Eof(); q.Next())
        pecas << q.FieldByName(QStringLiteral("PECA")).AsString();
    // The pieces were joined with commas and cut to 512 characters before the commas went.
    return pecas.join(u',').left(512).replace(QStringLiteral("|,"), QStringLiteral("|"));
}

// An order that does not exist gives no value, which Verifica turns into a message. The
// description needs a second query over the items, run only when the caller asks for it; otherwise
// descricaoProdutos stays empty.
std::optional<DadosPedido> LePedido(const QString& conexao, double chave, bool comDescricao)
{
    TQuery q(QStringLiteral("TPedido"), conexao);
    q.SQL().SetText(QString::fromUtf8(kPedido));
    q.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(chave);
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    const auto campo = [&](const char* nome) { return q.FieldByName(QLatin1String(nome)).AsString(); };
    DadosPedido p;
    p.chave = chave;
    p.numero = campo("NUMERO_PEDIDO");
    p.idLink = campo("ID_LINK");
    p.orderNumberLink = campo("ORDER_NUMBER_LINK");
    p.cartaoSituacao = campo("CARTAO_SITUACAO");
    p.tipoIntegracao = q.FieldByName(QStringLiteral("TIPO_INTEGRACAO_API")).Value();
    p.idApi = campo("ID_INTEGRACAO_API");
    p.valorTotal = campo("VALOR_TOTAL");
    p.peso = campo("PESO");
    p.valorEnviado = campo("VALOR_ENVIADO");
    p.valorTotalNota = campo("VALOR_TOTAL_NOTA");
    q.Close();
    if (comDescricao)
        p.descricaoProdutos = DescricaoProdutos(conexao, chave);
    return p;
}

// The callback runs after the text is set and before it is executed, so it has to bind every
// parameter the text contains. Errors are not caught here; they climb to the operation's driver,
// which makes them its answer.
void Executa(const QString& conexao, const QString& sql, const std::function<void(TQuery&)>& parametros)
{
    TQuery q(QStringLiteral("Q_Grava"), conexao);
    q.SQL().SetText(sql);
    parametros(q);
    q.ExecSQL();
}

// The history row every parser adds; the columns a parser does not know stay NULL.
struct LinhaHistorico {
    // The parsers here write 'A' for a saved link, 'V' for a capture and 'C' for a deleted link or
    // a cancellation; payment replies take their letter from the effect of their status.
    // kAutorizacaoVigente looks only at the 'A' rows, so the letter decides whether a row can
    // extend an authorisation.
    QString operacao;
    TDateTime data, dataEvento;
    std::optional<TDateTime> vigencia;
    std::optional<Money> valor;
    int status = 0;
    QString bandeira, codigoAutorizacao, link;
};

void ParametrosHistorico(TQuery& q, double chave, const LinhaHistorico& h)
{
    q.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(chave);
    q.ParamByName(QStringLiteral("OPERACAO")).SetAsString(h.operacao);
    q.ParamByName(QStringLiteral("DATA")).SetAsDateTime(h.data);
    q.ParamByName(QStringLiteral("DATA_EVENTO")).SetAsDateTime(h.dataEvento);
    // An absent validity or value gets only a type, which leaves the parameter NULL but tells the
    // driver what kind of NULL it is. The texts need no such branch, because Oracle stores an
    // empty string as NULL.
    TParam& vigencia = q.ParamByName(QStringLiteral("VIGENCIA_AUTORIZACAO"));
    if (h.vigencia)
        vigencia.SetAsDateTime(*h.vigencia);
    else
        vigencia.DataType = TFieldType::ftDateTime;
    TParam& valor = q.ParamByName(QStringLiteral("VALOR"));
    if (h.valor)
        valor.SetAsMoney(*h.valor);
    else
        valor.DataType = TFieldType::ftFloat;
    q.ParamByName(QStringLiteral("STATUS")).SetAsInteger(h.status);
    q.ParamByName(QStringLiteral("BANDEIRA")).SetAsString(h.bandeira);
    q.ParamByName(QStringLiteral("CODIGO_AUTORIZACAO")).SetAsString(h.codigoAutorizacao);
    q.ParamByName(QStringLiteral("LINK_PREAUTORIZACAO")).SetAsString(h.link);
}

// For blocks whose only marker is %1. kGravaPagamentoIDLink has two and is filled by its own
// parser.
QString ComHistorico(const char* bloco)
{
    return QString::fromUtf8(bloco).arg(QString::fromUtf8(kHistorico));
}

// Reply of a request on the order's link (create, update, query and delete).
void GravaRetornoLink(const QString& AIdPedido, const QString& json, const QString& conexao, char letra)
{
    const TDateTime agora = Now();
    const double chave = ChaveNumerica(AIdPedido);
    // A deletion does not read the reply. Its row has no value, so the order's value sent reads as
    // 0 until a later row brings one, and no validity, so it cannot extend an authorisation.
    if (letra == 'D') {
        const LinhaHistorico h{.operacao = QStringLiteral("C"), .data = agora, .dataEvento = agora, .status = 5};
        Executa(conexao, ComHistorico(kExcluiLink), [&](TQuery& q) { ParametrosHistorico(q, chave, h); });
        return;
    }
    const cartao::RetornoLink r = cartao::LeRetornoLink(json);
    // Creating, updating and querying a link share this path, so a query also adds an 'A' row,
    // sets the card state to 'P' and calls the notification procedure. The link's own expiry date
    // wins; without one the validity is 15 days from now. The price is in cents: 15050 is stored
    // as 150.50.
    const LinhaHistorico h{.operacao = QStringLiteral("A"),
        .data = agora,
        .dataEvento = agora,
        .vigencia = r.expirationDate.value_or(agora + kHorasDeVigencia),
        .valor = Money::fromCents(r.price),
        .status = 1,
        .link = r.shortUrl};
    Executa(conexao, ComHistorico(kGravaLink), [&](TQuery& q) {
        ParametrosHistorico(q, chave, h);
        q.ParamByName(QStringLiteral("ID_LINK")).SetAsString(r.id);
        q.ParamByName(QStringLiteral("URL_LINK")).SetAsString(r.shortUrl);
    });
}

// Saves nothing when the link has no payment yet or when its status has no effect on an order.
// Both are normal returns, so the operation still answers "OK".
void GravaRetornoPagamentoIDLink(const QString& AIdPedido, const QString& json, const QString& conexao)
{
    const TDateTime agora = Now();
    const cartao::RetornoPagamento r = cartao::LeRetornoPagamentoIDLink(json);
    if (!r.temPagamento)
        return;
    const int status = cartao::RetornaStatusPagamento(r.status);
    const auto efeito = cartao::EfeitoPagamentoIDLink(status);
    if (!efeito)
        return;
    const double chave = ChaveNumerica(AIdPedido);
    // The event date is when the payment was created, but the 15 days of validity count from the
    // moment the reply is saved. Querying the same payment again therefore moves the validity
    // forward.
    const LinhaHistorico h{.operacao = efeito->operacao,
        .data = agora,
        .dataEvento = r.createdDate,
        .vigencia = agora + kHorasDeVigencia,
        .valor = Money::fromCents(r.price),
        .status = status};
    // An empty order number keeps the one the order has.
    const bool comOrderNumber = !r.orderNumber.trimmed().isEmpty();
    // With an order number the UPDATE begins "SET ORDER_NUMBER_LINK = :ORDER_NUMBER_LINK, SITUACAO
    // = ..."; without one it begins at SITUACAO.
    const QString sql
        = QString::fromUtf8(kGravaPagamentoIDLink)
              .arg(comOrderNumber ? QStringLiteral("ORDER_NUMBER_LINK = :ORDER_NUMBER_LINK, ") : QString(),
                  QString::fromUtf8(kHistorico));
    Executa(conexao, sql, [&](TQuery& q) {
        ParametrosHistorico(q, chave, h);
        // The same condition as in the text: without the assignment the statement has no such
        // parameter to bind.
        if (comOrderNumber)
            q.ParamByName(QStringLiteral("ORDER_NUMBER_LINK")).SetAsString(r.orderNumber);
        q.ParamByName(QStringLiteral("SITUACAO")).SetAsString(efeito->situacao);
        q.ParamByName(QStringLiteral("CARTAO_SITUACAO")).SetAsString(efeito->cartaoSituacao);
    });
}

// Reads the reply of a query by order number. Unlike the query by link, it leaves the order's
// SITUACAO alone and changes only the card state, and only when that differs. The history row is
// added even when the UPDATE matches no order.
void GravaRetornoPagamentoOrderNumber(const QString& AIdPedido, const QString& json, const QString& conexao)
{
    const TDateTime agora = Now();
    const cartao::RetornoPagamentoOrderNumber r = cartao::LeRetornoPagamentoOrderNumber(json);
    const int status = cartao::RetornaStatusPagamento(r.status);
    const auto efeito = cartao::EfeitoPagamentoOrderNumber(status);
    if (!efeito)
        return;
    // Tested after the effect, so a reply whose status changes nothing may lack the amount. Here
    // it would become the value sent that later operations compare with, so the reply is rejected
    // before anything is written.
    if (!r.amount)
        throw Exception(QStringLiteral("Retorno da API inválido: \"items\" sem valor."));
    const double chave = ChaveNumerica(AIdPedido);
    // The validity counts from the finished date in the reply, so repeating the query gives the
    // same date, unlike the query by link.
    const LinhaHistorico h{.operacao = efeito->operacao,
        .data = agora,
        .dataEvento = r.createdDate,
        .vigencia = r.finishedDate + kHorasDeVigencia,
        .valor = Money::fromCents(*r.amount),
        .status = status,
        .bandeira = r.brand,
        .codigoAutorizacao = r.authorizationCode};
    Executa(conexao, ComHistorico(kGravaSituacaoCartao), [&](TQuery& q) {
        ParametrosHistorico(q, chave, h);
        q.ParamByName(QStringLiteral("CARTAO_SITUACAO")).SetAsString(efeito->cartaoSituacao);
    });
}

void GravaRetornoTransacao(
    const QString& AIdPedido, const QString& json, const QString& conexao, bool captura, qint64 valorCentavos)
{
    const TDateTime agora = Now();
    const int status = cartao::LeStatusTransacao(json);
    // Only a capture can be refused here. The exception comes before any write, so a refused
    // capture leaves both the order and its history as they were.
    if (captura) {
        const QString motivo = cartao::MotivoRecusaCaptura(status);
        if (!motivo.isEmpty())
            throw Exception(QStringLiteral("Erro ao capturar a transação: ") + motivo);
    }
    // A status outside 1 to 8 writes nothing and raises nothing, so the operation still answers
    // "OK".
    if (status < 1 || status > 8)
        return;
    const double chave = ChaveNumerica(AIdPedido);
    // The value is the amount the caller worked out, not one read from the reply: 15050 becomes
    // 150.50. As the newest row it is also what the next operation reads as the value sent. No
    // validity is given, so that column stays NULL.
    const LinhaHistorico h{.operacao = captura ? QStringLiteral("V") : QStringLiteral("C"),
        .data = agora,
        .dataEvento = agora,
        .valor = Money::fromCents(valorCentavos),
        .status = status};
    Executa(conexao, ComHistorico(kGravaTransacao), [&](TQuery& q) {
        ParametrosHistorico(q, chave, h);
        q.ParamByName(QStringLiteral("CARTAO_SITUACAO"))
            .SetAsString(captura ? QStringLiteral("A") : QStringLiteral("C"));
    });
}

// Before a link is made, so that the order's pre-authorised amount reflects the current percentage.
void AtualizaPercPreAutorizacao(const QString& conexao, const QString& AIdPedido)
{
    // Without a real id there is no percentage to refresh; the call goes on and the order's own
    // check gives the answer.
    if (AIdPedido.isEmpty() || AIdPedido == u"0")
        return;
    Executa(conexao, QString::fromUtf8(kAtualizaPercentual),
        [&](TQuery& q) { q.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(ChaveNumerica(AIdPedido)); });
}

// The query holds the whole decision, so the presence of a row is the answer and its date is not
// read.
bool AutorizacaoVigente(const QString& conexao, double chave)
{
    TQuery q(QStringLiteral("Q_AutorizacaoVigente"), conexao);
    q.SQL().SetText(QString::fromUtf8(kAutorizacaoVigente));
    q.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(chave);
    q.Open();
    return !q.IsEmpty();
}

// Asks for a token and stores it in the integration's row instead of returning it. The validity
// counts from the moment the reply is read. A request that fails, or whose reply cannot be read,
// leaves the stored token as it was.
void GeraNovoToken(TQuorvaneCheckoutConn& operacao, const QString& AIdPedido, const QString& idApi)
{
    try {
        QString token;
        TDateTime validade;
        {
            // The renewal has a connection object of its own, which ends with this block; the
            // token is then written through the connection of the running operation.
            TQuorvaneCheckoutConn renovacao;
            const QString recurso = QStringLiteral("Token");
            // Without the token resource there is no way on, so this counts as a failure, whereas
            // a disabled resource in Executa only skips the request.
            if (!renovacao.RecursoHabilitado(idApi, recurso))
                throw std::runtime_error("sem recurso");
            int status = 0;
            QString retorno;
            // No resource name: the token's request is never logged.
            const QString resultado = renovacao.RequestJson(idApi, QStringLiteral("I"),
                renovacao.RetornaNomeServico(idApi, recurso), QString(), AIdPedido, ordered_json::object(), QString(),
                status, retorno, QStringLiteral("I"), TAutenticacao::BASIC, false, true);
            // Both must hold: the request itself ended "OK" and the HTTP status is between 200 and
            // 299.
            if (resultado != u"OK" || status < 200 || status > 299)
                throw std::runtime_error("recusado");
            const cartao::RetornoToken resposta = cartao::LeRetornoToken(retorno);
            token = resposta.accessToken;
            validade = cartao::ValidadeDoToken(resposta, Now());
        }
        Executa(operacao.NomeConexao(), QString::fromUtf8(kGravaToken), [&](TQuery& q) {
            q.ParamByName(QStringLiteral("TOKEN")).SetAsString(token);
            q.ParamByName(QStringLiteral("VALIDADE_TOKEN")).SetAsDateTime(validade);
            q.ParamByName(QStringLiteral("ID_INTEGRACAO_API")).SetAsString(idApi);
        });
    } catch (...) {
        // The short texts thrown above serve only to get here: whatever went wrong, including a
        // failed UPDATE, the user sees this one message.
        throw Exception(QStringLiteral("Falha ao gerar novo token."));
    }
}

// Renews the token only when its validity is missing or reached; a validity equal to the current
// time already counts as expired. A failed renewal throws, which keeps the operation's request
// from being sent.
void VerificaToken(TQuorvaneCheckoutConn& operacao, const QString& AIdPedido, const QString& idApi)
{
    TQuery api(QStringLiteral("TDadosAPI"), operacao.NomeConexao());
    api.SQL().SetText(QString::fromUtf8(kDadosApi));
    api.ParamByName(QStringLiteral("ID_INTEGRACAO_API")).SetAsString(idApi);
    api.Open();
    // A reference into the open query, so it has to be evaluated before api.Close().
    const TField& validade = api.FieldByName(QStringLiteral("VALIDADE_TOKEN"));
    // A NULL validity is long past.
    const bool vencido = validade.IsNull() || !(Now() < validade.AsDateTime());
    api.Close();
    if (vencido)
        GeraNovoToken(operacao, AIdPedido, idApi);
}

// What one operation is: its resource, letter and checks, the path and body it sends, and its parser.
enum class Exige { Nada, IdLink, OrderNumber };

// Holds references only, to variables of the running Executa. It is meant for the duration of one
// parser call and must not be stored.
struct Contexto {
    const QString& AIdPedido;
    const QString& json;
    const QString& conexao;
    const DadosPedido& pedido;
};

// The defaults switch each check off, so an entry lists only what it needs. caminho and grava have
// to be set, because the driver calls them without testing. A null corpo sends an empty object and
// also spares the query for the item description.
struct OperacaoCheckout {
    const char* recurso;
    char letra;
    Exige exige = Exige::Nada;
    bool recusaCancelada = false;
    bool comparaValores = false;
    bool verificaVigencia = false;
    bool atualizaPercentual = false;
    QString (*caminho)(const DadosPedido&) = nullptr;
    ordered_json (*corpo)(const DadosPedido&) = nullptr;
    void (*grava)(const Contexto&) = nullptr;
};

// For order 123 the name is "Pedido (123)" and the descriptor "Pedido123". Price and weight go as
// digit text, so 150.50 is "15050" and 1.5 is "1500". ordered_json keeps the keys in the order
// they are set here.
ordered_json CorpoLink(const DadosPedido& p, bool comShowDescription)
{
    ordered_json corpo = ordered_json::object();
    corpo["Type"] = "Asset";
    corpo["name"] = QString(u"Pedido (" + p.numero + u")").toStdString();
    corpo["description"] = p.descricaoProdutos.toStdString();
    if (comShowDescription)
        corpo["showDescription"] = "true";
    corpo["price"] = p.valorTotal.toStdString();
    corpo["weight"] = p.peso.toStdString();
    corpo["shipping"] = ordered_json::object({{"type", "Free"}});
    corpo["SoftDescriptor"] = QString(u"Pedido" + p.numero).toStdString();
    return corpo;
}

// Encodes an id so that characters with a meaning in a URL cannot change the path built around it.
QString Segmento(const QString& texto)
{
    return QString::fromStdString(net::percentEncode(texto.toStdString()));
}

// The id as one path segment; the invoice total joins as a query when it differs from what was sent.
QString ComValor(const DadosPedido& p, const char* acao)
{
    // For order number X, with 20000 sent and an invoice total of 15050, this gives
    // "X/capture?amount=15050"; with equal amounts it gives "X/capture". An order without
    // receivable titles always falls in the second case, since its total is taken from the value
    // sent.
    QString caminho = Segmento(p.orderNumberLink) + u'/' + QLatin1String(acao);
    if (ComoNumero(p.valorEnviado) != ComoNumero(p.valorTotalNota))
        caminho += QStringLiteral("?amount=") + p.valorTotalNota;
    return caminho;
}

// The percentage is refreshed before the order is read, because the price sent is the order's
// pre-authorised amount. An existing link is no obstacle: the new id and URL replace those on the
// order.
const OperacaoCheckout kCriarLink{
    .recurso = "CriarLinkPagamento",
    .letra = 'I',
    .atualizaPercentual = true,
    .caminho = [](const DadosPedido&) { return QString(); },
    .corpo = [](const DadosPedido& p) { return CorpoLink(p, true); },
    .grava = [](const Contexto& c) { GravaRetornoLink(c.AIdPedido, c.json, c.conexao, 'I'); },
};
// Sends the order's present amount and items to the existing link. The percentage is not refreshed
// here, and showDescription is left out of the body.
const OperacaoCheckout kAtualizarLink{
    .recurso = "AtualizarLinkPagamento",
    .letra = 'U',
    .exige = Exige::IdLink,
    .caminho = [](const DadosPedido& p) { return Segmento(p.idLink); },
    .corpo = [](const DadosPedido& p) { return CorpoLink(p, false); },
    .grava = [](const Contexto& c) { GravaRetornoLink(c.AIdPedido, c.json, c.conexao, 'U'); },
};
// Without a corpo the request carries an empty object, and the items are not read.
const OperacaoCheckout kExcluirLink{
    .recurso = "ExcluirLinkPagamento",
    .letra = 'D',
    .exige = Exige::IdLink,
    .caminho = [](const DadosPedido& p) { return Segmento(p.idLink); },
    .grava = [](const Contexto& c) { GravaRetornoLink(c.AIdPedido, c.json, c.conexao, 'D'); },
};
const OperacaoCheckout kConsultarLink{
    .recurso = "ConsultarLinkPagamento",
    .letra = 'G',
    .exige = Exige::IdLink,
    .caminho = [](const DadosPedido& p) { return Segmento(p.idLink); },
    .grava = [](const Contexto& c) { GravaRetornoLink(c.AIdPedido, c.json, c.conexao, 'G'); },
};
// The only entry that looks up whether the authorisation is in force and passes the answer on to
// RequestJson. Its parser stores the order number, on which the query by order number and the
// paths of capture and cancellation are built.
const OperacaoCheckout kConsultarPagamentoIDLink{
    .recurso = "ConsultarPagamentoIDLink",
    .letra = 'G',
    .exige = Exige::IdLink,
    .verificaVigencia = true,
    .caminho = [](const DadosPedido& p) { return QString(Segmento(p.idLink) + QStringLiteral("/payments")); },
    .grava = [](const Contexto& c) { GravaRetornoPagamentoIDLink(c.AIdPedido, c.json, c.conexao); },
};
const OperacaoCheckout kConsultarPagamentoOrderNumber{
    .recurso = "ConsultarPagamentoCheckoutOrderNumber",
    .letra = 'G',
    .exige = Exige::OrderNumber,
    .caminho = [](const DadosPedido& p) { return Segmento(p.orderNumberLink); },
    .grava = [](const Contexto& c) { GravaRetornoPagamentoOrderNumber(c.AIdPedido, c.json, c.conexao); },
};
const OperacaoCheckout kCapturarTransacao{
    .recurso = "CapturarTransacao",
    .letra = 'U',
    .comparaValores = true,
    .caminho = [](const DadosPedido& p) { return ComValor(p, "capture"); },
    .corpo = [](const DadosPedido&) { return ordered_json::object(); },
    .grava =
        [](const Contexto& c) {
            GravaRetornoTransacao(c.AIdPedido, c.json, c.conexao, true, ComoNumero(c.pedido.valorTotalNota));
        },
};
// After that capture the newest history row holds 150.50, so with an unchanged invoice the two
// values are equal and the cancellation goes without an amount. An order already in state 'C' is
// refused, also when a deleted link put it there.
const OperacaoCheckout kCancelarTransacao{
    .recurso = "CancelarTransacao",
    .letra = 'U',
    .recusaCancelada = true,
    .comparaValores = true,
    .caminho = [](const DadosPedido& p) { return ComValor(p, "void"); },
    .corpo = [](const DadosPedido&) { return ordered_json::object(); },
    .grava =
        [](const Contexto& c) {
            GravaRetornoTransacao(c.AIdPedido, c.json, c.conexao, false, ComoNumero(c.pedido.valorTotalNota));
        },
};

// The first check that fails gives the operation's answer.
QString Verifica(const OperacaoCheckout& op, const std::optional<DadosPedido>& pedido)
{
    // Has to come first, because the checks below read the order.
    if (!pedido)
        return QStringLiteral("Pedido não foi encontrado, Verifique.");
    // Only the integration type 1 passes. NULL, which also stands for an order without a charge
    // kind, is refused like any other number.
    bool tipoOk = false;
    if (!pedido->tipoIntegracao.isNull() && pedido->tipoIntegracao.isValid())
        tipoOk = pedido->tipoIntegracao.toDouble() == 1;
    if (!tipoOk)
        return QStringLiteral("Espécie de Cobrança não configurada para Checkout Cielo, Verifique.");
    if (op.exige == Exige::IdLink && pedido->idLink.trimmed().isEmpty())
        return QStringLiteral("ID Link Checkout Cielo não localizado, Verifique.");
    if (op.exige == Exige::OrderNumber && pedido->orderNumberLink.isEmpty())
        return QStringLiteral("Order Number Link não gerado para o pedido, Verifique.");
    if (op.recusaCancelada && pedido->cartaoSituacao == u"C")
        return QStringLiteral("A Transação já está cancelado no sistema Cielo, Verifique.");
    // Compares whole cents, so equal amounts pass: 10000 sent against an invoice of 10001 is
    // refused, against 10000 it is not.
    if (op.comparaValores && ComoNumero(pedido->valorEnviado) < ComoNumero(pedido->valorTotalNota))
        return QStringLiteral(
            "O Valor Total da Nota Fiscal é maior que o Valor enviado para Pagamento Cartão de Crédito, Verifique.");
    // An empty text means that no check failed.
    return {};
}

// Carries out one operation and turns whatever goes wrong into the returned text, so callers
// compare the result with "OK" instead of catching exceptions. Nothing is sent until the order has
// passed its checks.
QString Executa(const OperacaoCheckout& op, const QString& AIdPedido, QString& AJsonRetorno)
{
    try {
        TQuorvaneCheckoutConn conexao;
        const QString& banco = conexao.NomeConexao();
        const double chave = ChaveNumerica(AIdPedido);
        if (op.atualizaPercentual)
            AtualizaPercPreAutorizacao(banco, AIdPedido);
        // Read after the percentage update, so that the amounts include it. The same snapshot
        // feeds the checks, the path, the body and the parser, which keeps the amount saved equal
        // to the one checked.
        const std::optional<DadosPedido> pedido = LePedido(banco, chave, op.corpo != nullptr);
        if (QString recusa = Verifica(op, pedido); !recusa.isEmpty())
            return recusa;

        const QString letra = QString(QLatin1Char(op.letra));
        const QString recurso = QLatin1String(op.recurso);
        // Only after Verifica, which has made sure that the order exists and that an id the entry
        // demands is there.
        const QString parametro = op.caminho(*pedido);
        const ordered_json corpo = op.corpo ? op.corpo(*pedido) : ordered_json::object();

        // Stays "OK" when the resource is not enabled: nothing is sent, and the parser then works
        // on the text the caller passed in AJsonRetorno.
        QString resultado = QStringLiteral("OK");
        if (conexao.RecursoHabilitado(pedido->idApi, recurso)) {
            try {
                const bool vigente = op.verificaVigencia ? AutorizacaoVigente(banco, chave) : true;
                // Comes before the request so that an expired token is replaced first. An error
                // here ends in the catch below, and the request is not made.
                VerificaToken(conexao, AIdPedido, pedido->idApi);
                const QString servico = conexao.RetornaNomeServico(pedido->idApi, recurso);
                int status = 0;
                resultado = conexao.RequestJson(pedido->idApi, letra, servico, recurso, AIdPedido, corpo, parametro,
                    status, AJsonRetorno, letra, TAutenticacao::OAUTH2, op.verificaVigencia, vigente);
            } catch (const std::exception& e) {
                // The message takes the place of "OK", which also keeps the parser from running.
                resultado = MensagemDe(e);
            }
        }
        if (resultado == u"OK") {
            try {
                op.grava(Contexto{AIdPedido, AJsonRetorno, banco, *pedido});
            } catch (const std::exception& e) {
                // The request has already been made at this point, so the message tells of a reply
                // that was not saved, not of an operation that was not carried out. AJsonRetorno
                // still holds the reply.
                resultado = MensagemDe(e);
            }
        }
        return resultado;
    } catch (const std::exception& e) {
        return MensagemDe(e);
    } catch (...) {
        return QStringLiteral("Erro desconhecido na operação de cartão.");
    }
}

} // namespace

QString TCieloCheckout::CriarLinkPagamento(const QString& AIdPedido, QString& AJsonRetorno)
{
    return Executa(kCriarLink, AIdPedido, AJsonRetorno);
}

QString TCieloCheckout::AtualizarLinkPagamento(const QString& AIdPedido, QString& AJsonRetorno)
{
    return Executa(kAtualizarLink, AIdPedido, AJsonRetorno);
}

QString TCieloCheckout::ExcluirLinkPagamento(const QString& AIdPedido, QString& AJsonRetorno)
{
    return Executa(kExcluirLink, AIdPedido, AJsonRetorno);
}

// Not a plain read: the reply is saved on the order as after a create or an update.
QString TCieloCheckout::ConsultarLinkPagamento(const QString& AIdPedido, QString& AJsonRetorno)
{
    return Executa(kConsultarLink, AIdPedido, AJsonRetorno);
}

QString TCieloCheckout::ConsultarPagamentoIDLink(const QString& AIdPedido, QString& AJsonRetorno)
{
    return Executa(kConsultarPagamentoIDLink, AIdPedido, AJsonRetorno);
}

// Needs the order number that ConsultarPagamentoIDLink stores, so an order that has none has to go
// through that query first.
QString TCieloCheckout::ConsultarPagamentoCheckoutOrderNumber(const QString& AIdPedido, QString& AJsonRetorno)
{
    return Executa(kConsultarPagamentoOrderNumber, AIdPedido, AJsonRetorno);
}

// The amount comes from the order's receivable titles; a caller cannot choose it.
QString TCieloCheckout::CapturarTransacao(const QString& AIdPedido, QString& AJsonRetorno)
{
    return Executa(kCapturarTransacao, AIdPedido, AJsonRetorno);
}

QString TCieloCheckout::CancelarTransacao(const QString& AIdPedido, QString& AJsonRetorno)
{
    return Executa(kCancelarTransacao, AIdPedido, AJsonRetorno);
}

// Works on the given text alone, without the order or the database.
QString TCieloCheckout::getCamposJsonString(const QString& json, const QString& value)
{
    return cartao::getCamposJsonString(json, value);
}

} // namespace karvo
