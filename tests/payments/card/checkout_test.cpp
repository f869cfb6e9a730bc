// The card operations against the stand-in of the checkout API on a real server: the requests as they
// arrive, what the order and its card history record, the checks that send nothing, and every failure.
#include "ambiente.h"
#include "https_stand_in.h"
#include "payments/card/checkout.h"
#include "payments/card/conexao.h"

#include <nlohmann/json.hpp>

namespace karvo {
namespace {

using nlohmann::ordered_json;
using test::kPedido;

// One operations object and one reply text serve a whole test. Each operation returns "OK" or a
// message and hands the API's reply back through its second argument, so retorno holds what the
// latest call left there.
class Checkout : public test::AmbienteCheckout {
protected:
    TCieloCheckout cielo;
    QString retorno;

    // A link made through the operation, with a valid token so that no renewal intervenes.
    QString CriaLink()
    {
        TokenValido(api.EmiteToken());
        // EXPECT and not ASSERT, because the ASSERT macros of Google Test need a function that
        // returns void.
        EXPECT_EQ(cielo.CriarLinkPagamento(QStringLiteral("700001"), retorno), u"OK");
        // Forgets the creation request, so a test that starts from a link counts its own requests
        // from index 0. The history row, the notification and the log entry of the creation do
        // stay behind.
        api.limpaRecebidos();
        return Valor(QStringLiteral("SELECT ID_LINK FROM KARVO_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 700001"))
            .toString();
    }
    // The operation's requests answered by the test: status and body.
    void Responde(int status, std::string corpo)
    {
        // The values are captured by copy because the handler is called long after this function
        // has returned. It stays in place until another one replaces it and would answer a token
        // request just the same, so tests store a valid token before using it.
        api.Intercepta = [status, corpo](const host::servicos::Recebido&, httplib::Response& res) {
            res.status = status;
            if (!corpo.empty())
                res.set_content(corpo, "application/json");
            return true;
        };
    }
    // Reads from the newest history row, the one with the highest id. The argument can be any SQL
    // expression, which lets a test join several columns into one text. On an empty table the
    // query finds no row and Valor throws.
    QString Historico(const QString& coluna)
    {
        return Valor(QStringLiteral("SELECT ") + coluna
            + QStringLiteral(" FROM KARVO_VEN.HISTORICO_TRANSACAO_CARTAO WHERE ID_HISTORICO_TRANSACAO_CARTAO = "
                             "(SELECT MAX(ID_HISTORICO_TRANSACAO_CARTAO) FROM KARVO_VEN.HISTORICO_TRANSACAO_CARTAO)"))
            .toString();
    }
    // Also takes an expression and not just a column name. A null column comes back as an empty
    // text, which is what the isEmpty checks rely on.
    QString Pedido(const QString& coluna)
    {
        return Valor(QStringLiteral("SELECT ") + coluna
            + QStringLiteral(" FROM KARVO_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 700001"))
            .toString();
    }
};

TEST_F(Checkout, CriarLinkRenovaOTokenEnviaOPedidoEGravaOLink)
{
    // SetUp stores no token, so the operation has to fetch one first: two requests, the token's
    // and then the creation's.
    ASSERT_EQ(cielo.CriarLinkPagamento(QStringLiteral("700001"), retorno), u"OK");

    const auto recebidos = api.recebidos();
    ASSERT_EQ(recebidos.size(), 2u);
    EXPECT_EQ(recebidos[0].metodo, "POST");
    EXPECT_EQ(recebidos[0].caminho, "/api/public/v2/token");
    // Basic authentication encodes "user:password" in Base64. The stored values have spaces around
    // them, so this also shows that they are trimmed.
    EXPECT_EQ(recebidos[0].cabecalho("Authorization"),
        "Basic " + QByteArray("cliente-7:segredo-do-cliente-7").toBase64().toStdString());
    const std::vector<std::string> tokens = api.tokensEmitidos();
    ASSERT_EQ(tokens.size(), 1u);

    const auto& criacao = recebidos[1];
    EXPECT_EQ(criacao.metodo, "POST");
    EXPECT_EQ(criacao.caminho, "/api/public/v1/products");
    // The creation must carry the token that was issued a moment ago.
    EXPECT_EQ(criacao.cabecalho("Authorization"), "Bearer " + tokens[0]);
    // rfind with position 0 is a test for the beginning, so a charset after the media type is
    // allowed.
    EXPECT_EQ(criacao.cabecalho("Content-Type").rfind("application/json", 0), 0u);
    // ordered_json keeps the members in the order they were sent; the plain json type would sort
    // them and the comparison below would prove nothing about order.
    const ordered_json corpo = ordered_json::parse(criacao.corpo);
    std::vector<std::string> membros;
    for (auto it = corpo.begin(); it != corpo.end(); ++it)
        membros.push_back(it.key());
    EXPECT_EQ(membros,
        (std::vector<std::string>{
            "Type", "name", "description", "showDescription", "price", "weight", "shipping", "SoftDescriptor"}));
    EXPECT_EQ(corpo["Type"], "Asset");
    EXPECT_EQ(corpo["name"], "Pedido (4521)");
    EXPECT_EQ(corpo["showDescription"], "true");
    // Both numbers travel as text in the smaller unit: 1234.50 becomes 123450 cents and 25.5 kg
    // becomes 25500 grams.
    EXPECT_EQ(corpo["price"], "123450");
    EXPECT_EQ(corpo["weight"], "25500");
    EXPECT_EQ(corpo["shipping"], ordered_json({{"type", "Free"}}));
    EXPECT_EQ(corpo["SoftDescriptor"], "Pedido4521");
    // One piece per item in the items' order, each closed by "|" and none followed by a comma.
    const QString descricao = QString::fromStdString(corpo["description"].get<std::string>());
    // Product names are fitted to 20 characters: the first is cut after "RESFR", while "KIT
    // CHURRASCO", with 13, is filled up with 7 spaces.
    EXPECT_TRUE(descricao.startsWith(QStringLiteral("PICANHA BOVINA RESFR - "))) << descricao.toStdString();
    // The values carry the session's currency symbol, in the width that the mask L999G999D00 gives.
    EXPECT_TRUE(descricao.startsWith(
        QStringLiteral("PICANHA BOVINA RESFR -     25,500(KG) -            R$1.020,00|KIT CHURRASCO        - ")))
        << descricao.toStdString();
    EXPECT_TRUE(descricao.endsWith(QStringLiteral("(KG) -              R$214,50|"))) << descricao.toStdString();
    EXPECT_FALSE(descricao.contains(QStringLiteral("|,")));

    const ordered_json resposta = ordered_json::parse(retorno.toStdString());
    // The link is saved from the very reply that the caller receives, so the two can be compared
    // field by field.
    EXPECT_EQ(Pedido(QStringLiteral("ID_LINK")).toStdString(), resposta["id"]);
    EXPECT_EQ(Pedido(QStringLiteral("URL_LINK")).toStdString(), resposta["shortUrl"]);
    // Creating the link moves the order from "A" to "E" and its empty card state to "P".
    EXPECT_EQ(Pedido(QStringLiteral("SITUACAO")), u"E");
    EXPECT_EQ(Pedido(QStringLiteral("CARTAO_SITUACAO")), u"P");
    EXPECT_EQ(Conta(QStringLiteral("KARVO_VEN.HISTORICO_TRANSACAO_CARTAO")), 1);
    EXPECT_EQ(Historico(QStringLiteral("OPERACAO")), u"A");
    // The session writes the decimal mark as a comma, so D00 gives "1234,50".
    EXPECT_EQ(Historico(QStringLiteral("TO_CHAR(VALOR, 'FM9990D00')")), u"1234,50");
    EXPECT_EQ(Historico(QStringLiteral("STATUS")), u"1");
    EXPECT_EQ(Historico(QStringLiteral("LINK_PREAUTORIZACAO")).toStdString(), resposta["shortUrl"]);
    // Without an expiry in the reply the pre-authorisation holds for 360 hours.
    EXPECT_EQ(Historico(QStringLiteral("ROUND((VIGENCIA_AUTORIZACAO - DATA) * 24)")), u"360");
    // Creating a link also queues one notification for the order.
    EXPECT_EQ(Conta(QStringLiteral("KARVO_VEN.NOTIFICACAO_LINK_PAGAMENTO WHERE SEQUENCIAL_PEDIDO = 700001")), 1);

    // The renewed token is kept for the next operations, valid for what the reply said.
    EXPECT_EQ(Valor(QStringLiteral("SELECT TOKEN FROM KARVO_MAT.INTEGRACAO_API WHERE ID_INTEGRACAO_API = 81"))
                  .toString()
                  .toStdString(),
        tokens[0]);
    // A difference of dates is in days, and 86400 turns it into seconds. The 30 seconds of
    // tolerance cover the time between the reply and this query.
    EXPECT_NEAR(Valor(QStringLiteral("SELECT (VALIDADE_TOKEN - SYSDATE) * 86400 FROM KARVO_MAT.INTEGRACAO_API "
                                     "WHERE ID_INTEGRACAO_API = 81"))
                    .toDouble(),
        1200, 30);

    // The creation is logged; the token's request is not, and no secret reaches the log.
    EXPECT_EQ(Conta(QStringLiteral("KARVO_MAT.INTEGRACAO_LOG")), 1);
    EXPECT_EQ(
        Valor(QStringLiteral("SELECT IDENTIFICADOR || '/' || CHAVE || '/' || SITUACAO || '/' || RESOLVE_INTEGRACAO "
                             "FROM KARVO_MAT.INTEGRACAO_LOG")),
        u"INCLUSÃO/700001/Integração Concluida/0");
    // The log keeps the reply exactly as it came, character for character.
    EXPECT_EQ(Valor(QStringLiteral("SELECT JSON_RETORNO FROM KARVO_MAT.INTEGRACAO_LOG")).toString(), retorno);
    EXPECT_EQ(Conta(QStringLiteral("KARVO_MAT.INTEGRACAO_LOG WHERE JSON_ENVIO LIKE '%Pedido4521%'")), 1);
    EXPECT_EQ(Conta(QStringLiteral("KARVO_MAT.INTEGRACAO_LOG WHERE JSON_ENVIO || JSON_RETORNO || MENSAGEM_RETORNO "
                                   "LIKE '%segredo%' OR JSON_RETORNO LIKE '%")
                  + QString::fromStdString(tokens[0]) + QStringLiteral("%'")),
        0);
    EXPECT_EQ(Valor(QStringLiteral("SELECT ULTIMA_MENSAGEM FROM KARVO_MAT.INTEGRACAO_RECURSO WHERE "
                                   "ID_INTEGRACAO_RECURSO = 812")),
        u"Integração OK");
    // The token's resource shows no last message: a renewal leaves no trace there, just as it
    // leaves none in the log.
    EXPECT_EQ(Valor(QStringLiteral("SELECT ULTIMA_MENSAGEM FROM KARVO_MAT.INTEGRACAO_RECURSO WHERE "
                                   "ID_INTEGRACAO_RECURSO = 811"))
                  .toString(),
        u"");
}

TEST_F(Checkout, ComTokenValidoNaoHaRenovacaoEOPrecoLevaAMargemDaEspecie)
{
    TokenValido(api.EmiteToken());
    // The margin belongs to the species. Of the three orders only 700001 uses 9901, and its amount
    // becomes 1234.50 * 1.10 = 1357.95.
    Sql(QStringLiteral(
        "update karvo_fin.especie_cobranca set percentual_pre_autorizacao = 10 where id_especie_cobranca = 9901"));
    ASSERT_EQ(cielo.CriarLinkPagamento(QStringLiteral("700001"), retorno), u"OK");
    const auto recebidos = api.recebidos();
    ASSERT_EQ(recebidos.size(), 1u);
    // 1234.50 plus 10 %, written in cents.
    EXPECT_EQ(ordered_json::parse(recebidos[0].corpo)["price"], "135795");
}

TEST_F(Checkout, VerificacoesRecusamSemEnviarNada)
{
    // A link made of spaces must count as no link; the five link and order number cases below
    // depend on it or on the empty order number.
    Sql(QStringLiteral("update karvo_ven.pedido set id_link = '   ' where sequencial_pedido = 700001"));
    struct Caso {
        // A pointer to a member function lets one table drive operations that share the same
        // signature.
        QString (TCieloCheckout::*operacao)(const QString&, QString&);
        const char* chave;
        const char* esperado;
    };
    // A key that is no number is answered like an order that does not exist, and an order without
    // a species like one whose species is not set up for the API.
    const Caso casos[] = {
        {&TCieloCheckout::CriarLinkPagamento, "abc", "Pedido não foi encontrado, Verifique."},
        {&TCieloCheckout::ExcluirLinkPagamento, "999", "Pedido não foi encontrado, Verifique."},
        {&TCieloCheckout::CriarLinkPagamento, "700002",
            "Espécie de Cobrança não configurada para Checkout Cielo, Verifique."},
        {&TCieloCheckout::CapturarTransacao, "700003",
            "Espécie de Cobrança não configurada para Checkout Cielo, Verifique."},
        {&TCieloCheckout::ExcluirLinkPagamento, "700001", "ID Link Checkout Cielo não localizado, Verifique."},
        {&TCieloCheckout::AtualizarLinkPagamento, "700001", "ID Link Checkout Cielo não localizado, Verifique."},
        {&TCieloCheckout::ConsultarLinkPagamento, "700001", "ID Link Checkout Cielo não localizado, Verifique."},
        {&TCieloCheckout::ConsultarPagamentoIDLink, "700001", "ID Link Checkout Cielo não localizado, Verifique."},
        {&TCieloCheckout::ConsultarPagamentoCheckoutOrderNumber, "700001",
            "Order Number Link não gerado para o pedido, Verifique."},
    };
    for (const Caso& c : casos) {
        // A refused check must leave the caller's text alone, unlike a failed request, which
        // overwrites it.
        QString json = QStringLiteral("mantido");
        // The inner parentheses are required: a call binds more tightly than the .* operator.
        EXPECT_EQ((cielo.*c.operacao)(QString::fromUtf8(c.chave), json), QString::fromUtf8(c.esperado)) << c.chave;
        EXPECT_EQ(json, u"mantido");
    }
    Sql(QStringLiteral(
        "update karvo_ven.pedido set cartao_situacao = 'C' where sequencial_pedido = 700001;"
        "insert into karvo_fin.titulo_receber (id_titulo_receber, codigo_empresa_local, codigo_cliente, numero_titulo, "
        "data_vencimento, valor) values (1, 1, 30001, 'T1', localtimestamp, 5000);"
        "insert into karvo_fin.relacionamento_titulo_receber values (1, 700001);"));
    // A cancelled transaction is refused before the amounts are compared; a capture has no such check.
    EXPECT_EQ(cielo.CancelarTransacao(QStringLiteral("700001"), retorno),
        u"A Transação já está cancelado no sistema Cielo, Verifique.");
    // The linked invoice is 5000 against an order of 1234.50. The card state is "C" here too, yet
    // the capture gets as far as comparing the amounts.
    EXPECT_EQ(cielo.CapturarTransacao(QStringLiteral("700001"), retorno),
        u"O Valor Total da Nota Fiscal é maior que o Valor enviado para Pagamento Cartão de Crédito, Verifique.");
    // No valid token was stored in this test, so the absence of even a token request shows that
    // the checks run before any renewal.
    EXPECT_TRUE(api.recebidos().empty());
    EXPECT_EQ(Conta(QStringLiteral("KARVO_MAT.INTEGRACAO_LOG")), 0);
}

TEST_F(Checkout, CapturaECancelamentoMandamOValorDaNotaQuandoDifere)
{
    TokenValido(api.EmiteToken());
    // The history row is inserted with id 1 by hand, so the sequence is moved to 1 and the
    // operation's own row gets 2. Without that the two ids would clash, and Historico looks for
    // the highest. The two invoices add up to 600 + 400 = 1000, which differs from the 1234.50 on
    // record.
    Sql(QStringLiteral(
        "update karvo_ven.pedido set order_number_link = 'ON/77', cartao_situacao = 'P' where sequencial_pedido = "
        "700001;"
        "insert into karvo_ven.historico_transacao_cartao (id_historico_transacao_cartao, sequencial_pedido, operacao, "
        "data, valor, status) values (1, 700001, 'A', localtimestamp, 1234.50, 1);"
        "select setval('karvo_ven.sq_historico_transacao_cartao', 1);"
        "insert into karvo_fin.titulo_receber (id_titulo_receber, codigo_empresa_local, codigo_cliente, numero_titulo, "
        "data_vencimento, valor) values (1, 1, 30001, 'T1', localtimestamp, 600), (2, 1, 30001, 'T2', localtimestamp, "
        "400);"
        "insert into karvo_fin.relacionamento_titulo_receber values (1, 700001), (2, 700001);"));
    Responde(200, R"({"status":2})");
    ASSERT_EQ(cielo.CapturarTransacao(QStringLiteral("700001"), retorno), u"OK");
    auto recebidos = api.recebidos();
    ASSERT_EQ(recebidos.size(), 1u);
    EXPECT_EQ(recebidos[0].metodo, "PUT");
    // The order number is one path segment; the amount stays a query.
    EXPECT_EQ(recebidos[0].alvo, "/api/public/v2/orders/ON%2F77/capture?amount=100000");
    // A PUT without data still sends an empty JSON object.
    EXPECT_EQ(recebidos[0].corpo, "{}");
    EXPECT_EQ(Pedido(QStringLiteral("CARTAO_SITUACAO")), u"A");
    // The captured amount, and not the one first authorised, goes into the new row.
    EXPECT_EQ(
        Historico(QStringLiteral("OPERACAO || '/' || STATUS || '/' || TO_CHAR(VALOR, 'FM9990D00')")), u"V/2/1000,00");
    // A capture has no term to run out, so the expiry stays null.
    EXPECT_TRUE(Historico(QStringLiteral("VIGENCIA_AUTORIZACAO")).isEmpty());

    // A cancellation answered with a refusal is still a cancellation. Now both amounts agree.
    Sql(QStringLiteral("update karvo_fin.titulo_receber set valor = 834.50 where id_titulo_receber = 1;"
                       "update karvo_ven.historico_transacao_cartao set valor = 1234.50;"));
    // Drops the capture's request, so that the cancellation is again the single one counted.
    api.limpaRecebidos();
    Responde(200, R"({"status":3})");
    ASSERT_EQ(cielo.CancelarTransacao(QStringLiteral("700001"), retorno), u"OK");
    recebidos = api.recebidos();
    ASSERT_EQ(recebidos.size(), 1u);
    // Now 834.50 + 400 = 1234.50 matches the history, so no amount is sent and the whole payment
    // is voided.
    EXPECT_EQ(recebidos[0].alvo, "/api/public/v2/orders/ON%2F77/void");
    EXPECT_EQ(Pedido(QStringLiteral("CARTAO_SITUACAO")), u"C");
    // Status 3 is stored as received, while the operation "C" records that the order was
    // cancelled. The same status makes a capture fail.
    EXPECT_EQ(Historico(QStringLiteral("OPERACAO || '/' || STATUS")), u"C/3");
}

TEST_F(Checkout, CapturaRecusadaPeloStatusNadaGrava)
{
    TokenValido(api.EmiteToken());
    Sql(QStringLiteral("update karvo_ven.pedido set cartao_situacao = 'P' where sequencial_pedido = 700001"));
    // These statuses arrive with HTTP 200, so the refusal has to be read from the body. Each gets
    // its own text after a common prefix.
    for (const auto& [corpo, esperado] : {std::pair{R"({"status":3})", "Transação não autorizada"},
             std::pair{R"({"status":6})", "Transação em processamento"},
             std::pair{R"({"status":5})", "Transação cancelada pelo logista"}}) {
        Responde(200, corpo);
        EXPECT_EQ(cielo.CapturarTransacao(QStringLiteral("700001"), retorno),
            QStringLiteral("Erro ao capturar a transação: ") + QString::fromUtf8(esperado));
    }
    // Status 0 or above 8 writes nothing and is no failure.
    Responde(200, R"({"status":9})");
    EXPECT_EQ(cielo.CapturarTransacao(QStringLiteral("700001"), retorno), u"OK");
    EXPECT_EQ(Pedido(QStringLiteral("CARTAO_SITUACAO")), u"P");
    // Checked once after all four replies, because not one of them may leave a row.
    EXPECT_EQ(Conta(QStringLiteral("KARVO_VEN.HISTORICO_TRANSACAO_CARTAO")), 0);
}

TEST_F(Checkout, RecursoNaoConfiguradoNaoEnviaEOAnalisadorDecide)
{
    const QString idLink = CriaLink();
    // Resources are found by name, so the prefix hides those for creating and deleting while their
    // rows stay in place. The other resources keep working.
    Sql(QStringLiteral("update karvo_mat.integracao_recurso set nome_recurso = 'Outro' || nome_recurso "
                       "where id_integracao_recurso in (812, 814)"));
    QString vazio;
    // A creation needs the id and the address from the reply, so an empty reply is an error here.
    // The deletion needs nothing from it and goes ahead.
    EXPECT_EQ(cielo.CriarLinkPagamento(QStringLiteral("700001"), vazio), u"Retorno da API vazio. Por favor verifique.");
    // The deletion clears the link on the order without any request.
    ASSERT_EQ(cielo.ExcluirLinkPagamento(QStringLiteral("700001"), vazio), u"OK");
    EXPECT_TRUE(api.recebidos().empty());
    EXPECT_TRUE(Pedido(QStringLiteral("ID_LINK")).isEmpty());
    EXPECT_TRUE(Pedido(QStringLiteral("URL_LINK")).isEmpty());
    // Deleting the link touches the card state only: the order keeps the "E" that the creation
    // gave it.
    EXPECT_EQ(Pedido(QStringLiteral("SITUACAO")), u"E");
    EXPECT_EQ(Pedido(QStringLiteral("CARTAO_SITUACAO")), u"C");
    // NVL turns the nulls into words, so a null amount or link is told apart from an empty piece
    // of the joined text.
    EXPECT_EQ(Historico(QStringLiteral("OPERACAO || '/' || STATUS || '/' || NVL(TO_CHAR(VALOR), 'sem valor') || '/' || "
                                       "NVL(LINK_PREAUTORIZACAO, 'sem link')")),
        u"C/5/sem valor/sem link");
    // Still the one that the creation queued; a deletion notifies nobody.
    EXPECT_EQ(Conta(QStringLiteral("KARVO_VEN.NOTIFICACAO_LINK_PAGAMENTO")), 1);
}

TEST_F(Checkout, ExcluirAtualizarEConsultarOLinkNaApi)
{
    const QString idLink = CriaLink();
    // Query first and update second, because the requests are checked below by their position.
    ASSERT_EQ(cielo.ConsultarLinkPagamento(QStringLiteral("700001"), retorno), u"OK");
    ASSERT_EQ(cielo.AtualizarLinkPagamento(QStringLiteral("700001"), retorno), u"OK");
    auto recebidos = api.recebidos();
    ASSERT_EQ(recebidos.size(), 2u);
    EXPECT_EQ(recebidos[0].metodo + " " + recebidos[0].alvo, "GET /api/public/v1/products/" + idLink.toStdString());
    // A GET has neither a body nor a content type.
    EXPECT_TRUE(recebidos[0].corpo.empty());
    EXPECT_TRUE(recebidos[0].cabecalho("Content-Type").empty());
    EXPECT_EQ(recebidos[1].metodo + " " + recebidos[1].alvo, "PUT /api/public/v1/products/" + idLink.toStdString());
    // The update sends no showDescription, a member that the creation does send.
    EXPECT_FALSE(ordered_json::parse(recebidos[1].corpo).contains("showDescription"));
    // One row each for the creation, the query and the update: reading the link adds to the
    // history as well.
    EXPECT_EQ(Conta(QStringLiteral("KARVO_VEN.HISTORICO_TRANSACAO_CARTAO WHERE OPERACAO = 'A'")), 3);

    api.limpaRecebidos();
    ASSERT_EQ(cielo.ExcluirLinkPagamento(QStringLiteral("700001"), retorno), u"OK");
    recebidos = api.recebidos();
    ASSERT_EQ(recebidos.size(), 1u);
    EXPECT_EQ(recebidos[0].metodo, "DELETE");
    EXPECT_TRUE(Pedido(QStringLiteral("ID_LINK")).isEmpty());
    // The newest log row is read, since the creation, the query and the update have left theirs
    // before it.
    EXPECT_EQ(Valor(QStringLiteral("SELECT IDENTIFICADOR FROM KARVO_MAT.INTEGRACAO_LOG WHERE ID_INTEGRACAO_LOG = "
                                   "(SELECT MAX(ID_INTEGRACAO_LOG) FROM KARVO_MAT.INTEGRACAO_LOG)")),
        u"EXCLUSÃO");
}

TEST_F(Checkout, PagamentoPeloLinkAprovadoGravaONumeroDoPedido)
{
    const QString idLink = CriaLink();
    const std::string numero = api.Paga(idLink.toStdString(), "Authorized");
    ASSERT_EQ(cielo.ConsultarPagamentoIDLink(QStringLiteral("700001"), retorno), u"OK");
    EXPECT_EQ(api.recebidos().at(0).alvo, "/api/public/v1/products/" + idLink.toStdString() + "/payments");
    EXPECT_EQ(TCieloCheckout::getCamposJsonString(retorno, QStringLiteral("orderNumber")).toStdString(), numero);
    EXPECT_EQ(Pedido(QStringLiteral("ORDER_NUMBER_LINK")).toStdString(), numero);
    // The two states are joined: the order goes from "E" back to "A", and the card from "P" to
    // "A".
    EXPECT_EQ(Pedido(QStringLiteral("SITUACAO || CARTAO_SITUACAO")), u"AA");
    EXPECT_FALSE(Pedido(QStringLiteral("DATA_ALTERACAO")).isEmpty());
    // A payment found through the link is recorded as "P" with status 7, for the order's full
    // amount.
    EXPECT_EQ(
        Historico(QStringLiteral("OPERACAO || '/' || STATUS || '/' || TO_CHAR(VALOR, 'FM9990D00')")), u"P/7/1234,50");

    // A payment still pending records nothing.
    const int linhas = Conta(QStringLiteral("KARVO_VEN.HISTORICO_TRANSACAO_CARTAO"));
    // The pending reply carries another order number, "X", and a price of 1, so anything wrongly
    // taken from it would show in the checks that follow.
    Responde(200,
        R"({"orders":[{"orderNumber":"X","payment":{"createdDate":"2024-01-01T00:00:00","status":"PENDING","price":1}}]})");
    ASSERT_EQ(cielo.ConsultarPagamentoIDLink(QStringLiteral("700001"), retorno), u"OK");
    EXPECT_EQ(Conta(QStringLiteral("KARVO_VEN.HISTORICO_TRANSACAO_CARTAO")), linhas);
    EXPECT_EQ(Pedido(QStringLiteral("ORDER_NUMBER_LINK")).toStdString(), numero);
}

TEST_F(Checkout, PreAutorizacaoVencidaSemPagamentoVemComoExpirada)
{
    const QString idLink = CriaLink();
    // An order number from before, to show that an expiry leaves it in place.
    Sql(QStringLiteral("update karvo_ven.pedido set order_number_link = 'ANTIGO' where sequencial_pedido = 700001"));
    // Updates the whole table, which holds just the row written by the creation.
    SqlOracle(QStringLiteral("UPDATE KARVO_VEN.HISTORICO_TRANSACAO_CARTAO SET VIGENCIA_AUTORIZACAO = SYSDATE - 1"));
    // Nothing paid: the API answers 404 with an empty body.
    ASSERT_EQ(cielo.ConsultarPagamentoIDLink(QStringLiteral("700001"), retorno), u"OK");
    // The API sent nothing, so this text is built by the operation itself and given to the caller
    // in place of the empty reply.
    EXPECT_EQ(TCieloCheckout::getCamposJsonString(retorno, QStringLiteral("status")), u"EXPIRED");
    EXPECT_EQ(Pedido(QStringLiteral("SITUACAO || CARTAO_SITUACAO || ORDER_NUMBER_LINK")), u"CCANTIGO");
    // An expiry is recorded as a cancellation with status 4 and an amount of 0, not null as when a
    // link is deleted.
    EXPECT_EQ(Historico(QStringLiteral("OPERACAO || '/' || STATUS || '/' || TO_CHAR(VALOR)")), u"C/4/0");
    // The log keeps what really happened, a client error with an empty body, although the
    // operation returned "OK".
    EXPECT_EQ(Valor(QStringLiteral(
                  "SELECT SITUACAO || '/' || NVL(JSON_RETORNO, 'vazio') FROM KARVO_MAT.INTEGRACAO_LOG "
                  "WHERE ID_INTEGRACAO_LOG = (SELECT MAX(ID_INTEGRACAO_LOG) FROM KARVO_MAT.INTEGRACAO_LOG)")),
        u"Integração Pendente (Cliente)/vazio");

    // While the pre-authorisation holds, the same 404 is a failure.
    SqlOracle(QStringLiteral("UPDATE KARVO_VEN.HISTORICO_TRANSACAO_CARTAO SET VIGENCIA_AUTORIZACAO = SYSDATE + 1 "
                             "WHERE OPERACAO = 'A'"));
    // The term was moved forward on the "A" row alone, since that is the pre-authorisation; the
    // "C" row comes from the expiry above.
    const QString falha = cielo.ConsultarPagamentoIDLink(QStringLiteral("700001"), retorno);
    // The message ends with the reply's body, which is empty here, so it stops after the space.
    EXPECT_EQ(falha, QStringLiteral(R"({"errorCode":"404","status":"Erro","message":"Erro ao executar "})"));
}

TEST_F(Checkout, PagamentoPeloNumeroDoPedidoSempreAcrescentaHistorico)
{
    TokenValido(api.EmiteToken());
    Sql(QStringLiteral("update karvo_ven.pedido set order_number_link = 'ON1', cartao_situacao = 'A' where "
                       "sequencial_pedido = 700001"));
    // The amount comes from the cart's unit price in cents, 99000 for 990.00, and not from the
    // order's own items.
    Responde(200, R"({"orderNumber":"ON1","cart":{"items":[{"unitPrice":99000}]},"payment":{"status":"Paid",
        "createdDate":"2024-02-01T10:00:00","finishedDate":"2024-02-01T10:05:00","brand":"Master","authorizationCode":"A1"}})");
    ASSERT_EQ(cielo.ConsultarPagamentoCheckoutOrderNumber(QStringLiteral("700001"), retorno), u"OK");
    EXPECT_EQ(api.recebidos().at(0).alvo, "/api/public/v2/orders/ON1");
    EXPECT_EQ(Pedido(QStringLiteral("CARTAO_SITUACAO")), u"A");
    // The term is counted from finishedDate and not from today: 01/02/2024 10:05 plus 360 hours,
    // or 15 days, is 16/02/2024 10:05.
    EXPECT_EQ(Historico(QStringLiteral("OPERACAO || '/' || STATUS || '/' || TO_CHAR(VALOR, 'FM9990D00') || '/' || "
                                       "BANDEIRA || '/' || CODIGO_AUTORIZACAO || '/' || "
                                       "TO_CHAR(VIGENCIA_AUTORIZACAO, 'DD/MM/YYYY HH24:MI')")),
        u"F/2/990,00/Master/A1/16/02/2024 10:05");

    // Denied: the order becomes "R"; an order with no card state is left alone.
    Responde(200, R"({"cart":{"items":[{"unitPrice":1}]},"payment":{"status":"Denied",
        "createdDate":"2024-02-01T10:00:00","finishedDate":"2024-02-01T10:05:00"}})");
    ASSERT_EQ(cielo.ConsultarPagamentoCheckoutOrderNumber(QStringLiteral("700001"), retorno), u"OK");
    EXPECT_EQ(Pedido(QStringLiteral("CARTAO_SITUACAO")), u"R");
    Sql(QStringLiteral("update karvo_ven.pedido set cartao_situacao = null where sequencial_pedido = 700001"));
    ASSERT_EQ(cielo.ConsultarPagamentoCheckoutOrderNumber(QStringLiteral("700001"), retorno), u"OK");
    EXPECT_TRUE(Pedido(QStringLiteral("CARTAO_SITUACAO")).isEmpty());
    // Both denied replies added a row, the second one too, although it left the order's card state
    // alone.
    EXPECT_EQ(Conta(QStringLiteral("KARVO_VEN.HISTORICO_TRANSACAO_CARTAO WHERE OPERACAO = 'C'")), 2);

    // No items: no amount, and the parser fails before writing anything.
    Responde(200, R"({"cart":{"items":[]},"payment":{"status":"Paid","createdDate":"2024-02-01T10:00:00",
        "finishedDate":"2024-02-01T10:05:00"}})");
    EXPECT_NE(cielo.ConsultarPagamentoCheckoutOrderNumber(QStringLiteral("700001"), retorno), u"OK");
    // One row for the paid reply and two for the denied ones; the reply without items added none.
    EXPECT_EQ(Conta(QStringLiteral("KARVO_VEN.HISTORICO_TRANSACAO_CARTAO")), 3);
}

TEST_F(Checkout, FalhasDeComunicacaoDaoOObjetoDeErroENuncaOK)
{
    TokenValido(api.EmiteToken());
    // Parsing without exceptions turns a text that is no JSON into a failed check that shows the
    // text. The errorCode is "404" for an error 500, a redirect and a lost connection alike, so it
    // does not tell the HTTP status.
    const auto mensagem = [](const QString& resultado) {
        const ordered_json erro = ordered_json::parse(resultado.toStdString(), nullptr, false);
        EXPECT_TRUE(erro.is_object()) << resultado.toStdString();
        EXPECT_EQ(erro.value("errorCode", ""), "404");
        EXPECT_EQ(erro.value("status", ""), "Erro");
        return QString::fromStdString(erro.value("message", ""));
    };

    // An error status carries the body.
    Responde(500, R"({"message":"indisponível"})");
    EXPECT_EQ(mensagem(cielo.CriarLinkPagamento(QStringLiteral("700001"), retorno)),
        QStringLiteral(R"(Erro ao executar {"message":"indisponível"})"));
    // The caller also gets the body by itself, without the prefix that the message puts before it.
    EXPECT_EQ(retorno, QStringLiteral(R"({"message":"indisponível"})"));
    EXPECT_EQ(
        Valor(QStringLiteral("SELECT SITUACAO FROM KARVO_MAT.INTEGRACAO_LOG")), u"Integração Pendente (Servidor)");

    // A body that is no JSON object: the parser refuses it and the order stays as it was.
    Responde(201, "<html>ok</html>");
    // The status 201 counts as success for the transport, so it is the parsing of the body that
    // has to stop the operation.
    EXPECT_NE(cielo.CriarLinkPagamento(QStringLiteral("700001"), retorno), u"OK");
    EXPECT_EQ(Pedido(QStringLiteral("SITUACAO")), u"A");
    EXPECT_EQ(Conta(QStringLiteral("KARVO_VEN.HISTORICO_TRANSACAO_CARTAO")), 0);

    // A redirect elsewhere is not followed with the token: it comes back as the error status it is.
    host::servicos::CheckoutCartao outro{"x", "y"};
    outro.Inicia();
    // Captures by reference, so outro has to outlive the requests made while this handler is set.
    api.Intercepta = [&](const host::servicos::Recebido&, httplib::Response& res) {
        res.status = 302;
        res.set_header("Location", outro.url("/api/public/v1/products"));
        return true;
    };
    EXPECT_EQ(mensagem(cielo.CriarLinkPagamento(QStringLiteral("700001"), retorno)), u"Erro ao executar ");
    // The second server has received nothing, so the Authorization header did not leave the first
    // one.
    EXPECT_TRUE(outro.recebidos().empty());

    // Nobody listening: no reply at all, and the status stays the one passed.
    Sql(QStringLiteral("update karvo_mat.integracao_api set url = 'https://127.0.0.1:%1'").arg(test::closedPort()));
    // A leftover from an earlier call: once a request has been tried, the text is emptied even
    // when no reply arrives.
    retorno = QStringLiteral("anterior");
    EXPECT_EQ(mensagem(cielo.CriarLinkPagamento(QStringLiteral("700001"), retorno)), u"Erro ao executar ");
    EXPECT_TRUE(retorno.isEmpty());
    // Without an HTTP status the log can blame neither the client nor the server, so it has a text
    // of its own for this case.
    EXPECT_EQ(Valor(QStringLiteral("SELECT SITUACAO FROM KARVO_MAT.INTEGRACAO_LOG WHERE ID_INTEGRACAO_LOG = "
                                   "(SELECT MAX(ID_INTEGRACAO_LOG) FROM KARVO_MAT.INTEGRACAO_LOG)")),
        u"ERRO DESCONHECIDO");

    // A server whose certificate nobody trusts is never talked to.
    test::HttpsStandIn tls{test::HttpsStandIn::Options{.demandClientCertificate = false}};
    // Would answer a POST to whatever path, so an empty list of requests means that none got
    // through and not that the path was wrong.
    tls.server().Post(
        ".*", [](const httplib::Request&, httplib::Response& res) { res.set_content("{}", "application/json"); });
    Sql(QStringLiteral("update karvo_mat.integracao_api set url = '%1'").arg(QString::fromStdString(tls.url())));
    EXPECT_EQ(mensagem(cielo.CriarLinkPagamento(QStringLiteral("700001"), retorno)), u"Erro ao executar ");
    EXPECT_TRUE(tls.received().empty());
    // Covers the whole test: not one of these failures wrote a history row.
    EXPECT_EQ(Conta(QStringLiteral("KARVO_VEN.HISTORICO_TRANSACAO_CARTAO")), 0);
}

TEST_F(Checkout, RenovacaoDoTokenQueFalhaNaoEnviaAOperacao)
{
    // A token with no validity counts as expired; without the "Token" resource there is no renewal.
    Sql(QStringLiteral("update karvo_mat.integracao_api set token = 'velho', validade_token = null;"
                       "delete from karvo_mat.integracao_recurso where id_integracao_recurso = 811"));
    EXPECT_EQ(cielo.CriarLinkPagamento(QStringLiteral("700001"), retorno), u"Falha ao gerar novo token.");
    // Neither a token request nor the operation itself: the old token is not tried as a last
    // resort.
    EXPECT_TRUE(api.recebidos().empty());

    // The token service refuses the credentials.
    Sql(QStringLiteral("insert into karvo_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, "
                       "nome_recurso, stored_procedure) values (811, 81, 'TOKEN', 'api/public/v2/token');"
                       "update karvo_mat.integracao_api set senha = 'errada'"));
    EXPECT_EQ(cielo.CriarLinkPagamento(QStringLiteral("700001"), retorno), u"Falha ao gerar novo token.");
    // The single request is the one for the token. The refusal ends the operation before the
    // creation is sent.
    ASSERT_EQ(api.recebidos().size(), 1u);
    EXPECT_EQ(api.recebidos()[0].caminho, "/api/public/v2/token");

    // A validity of one hour from the moment the reply is read.
    api.limpaRecebidos();
    api.Intercepta = [](const host::servicos::Recebido& r, httplib::Response& res) {
        if (r.caminho != "/api/public/v2/token")
            return false;
        res.status = 200;
        // The validity comes as text, "3600", and must be read as a number of seconds all the
        // same.
        res.set_content(
            R"({"access_token":"novo-token","token_type":"bearer","expires_in":"3600"})", "application/json");
        return true;
    };
    EXPECT_NE(cielo.CriarLinkPagamento(QStringLiteral("700001"), retorno), u"Falha ao gerar novo token.");
    // 3600 seconds are 1.0 hour; the tolerance of 0.02 hours is 72 seconds.
    EXPECT_NEAR(Valor(QStringLiteral("SELECT (VALIDADE_TOKEN - SYSDATE) * 24 FROM KARVO_MAT.INTEGRACAO_API "
                                     "WHERE ID_INTEGRACAO_API = 81"))
                    .toDouble(),
        1.0, 0.02);
    ASSERT_EQ(api.recebidos().size(), 2u);
    // The new token is used at once by the operation that caused the renewal.
    EXPECT_EQ(api.recebidos()[1].cabecalho("Authorization"), "Bearer novo-token");
}

} // namespace
} // namespace karvo
