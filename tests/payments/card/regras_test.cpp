// The checkout's rules that need neither a server nor a database: reply reading, status words, the JSON
// field search, the error object, the log's words and the mapping lists.
#include "payments/card/conexao.h"
#include "payments/card/mapeamento.h"
#include "payments/card/retorno.h"
#include "platform/values/clock.h"
#include "platform/values/errors.h"
#include "platform/values/money.h"

#include <ctime>

#include <gtest/gtest.h>

namespace karvo {
namespace {

using cartao::getCamposJsonString;

// Case is ignored for ASCII letters only: "NÃO FINALIZADO" gives 6, but "não finalizado" gives 0
// because ã is not matched with Ã. Blanks are not trimmed either, so " Paid" is unknown, and an
// unknown word gives 0 instead of an error.
TEST(StatusPagamento, PalavrasEmQualquerCaixaAsciiEOutrasDaoZero)
{
    const std::pair<const char*, int> casos[] = {{"Pending", 1}, {"PENDENTE", 1}, {"Paid", 2}, {"paid", 2},
        {"Negado", 3}, {"denied", 3}, {"Expired", 4}, {"expirado", 4}, {"Canceled", 5}, {"anulado", 5}, {"Voided", 5},
        {"Not Finished", 6}, {"NÃO FINALIZADO", 6}, {"não finalizado", 0}, {"Authorized", 7}, {"autorizado", 7},
        {"Chargeback", 8}, {"", 0}, {" Paid", 0}, {"Pago!", 0}};
    for (const auto& [palavra, numero] : casos)
        EXPECT_EQ(cartao::RetornaStatusPagamento(QString::fromUtf8(palavra)), numero) << palavra;
}

TEST(CampoJson, BuscaEmProfundidadeEPeloPrimeiroElementoDasListas)
{
    // The wanted order number lies in the first element of orders and the status one level deeper,
    // in its payment. ON-segundo is there to show that the second element is not searched.
    const QString pagamentos = QStringLiteral(
        R"({"$id":"1","productId":"p-1","orders":[{"$id":"2","orderNumber":"ON-77","payment":{"status":"Paid"}},
            {"orderNumber":"ON-segundo"}]})");
    EXPECT_EQ(getCamposJsonString(pagamentos, QStringLiteral("orderNumber")), u"ON-77");
    EXPECT_EQ(getCamposJsonString(pagamentos, QStringLiteral("ORDERNUMBER")), u"ON-77");
    EXPECT_EQ(getCamposJsonString(pagamentos, QStringLiteral("status")), u"Paid");
    // A member whose name has blanks around it matches once trimmed; an empty value lets the walk go on.
    EXPECT_EQ(getCamposJsonString(QStringLiteral(R"({" id ":"","x":{"id":"7"}})"), QStringLiteral("id")), u"7");
    // A number comes back as text.
    EXPECT_EQ(getCamposJsonString(QStringLiteral(R"({"n":12})"), QStringLiteral("n")), u"12");
    // Not an object, broken text, or an empty list met on the way: nothing.
    EXPECT_EQ(getCamposJsonString(QStringLiteral(R"([{"orderNumber":"1"}])"), QStringLiteral("orderNumber")), u"");
    EXPECT_EQ(getCamposJsonString(QStringLiteral(R"({"orderNumber":"1")"), QStringLiteral("orderNumber")), u"");
    EXPECT_EQ(getCamposJsonString(QStringLiteral(R"({"a":[],"orderNumber":"1"})"), QStringLiteral("orderNumber")), u"");
    // A first element that is not an object ends the whole search as an empty list does, so the
    // orderNumber after it is not reached.
    EXPECT_EQ(
        getCamposJsonString(QStringLiteral(R"({"a":[1],"orderNumber":"1"})"), QStringLiteral("orderNumber")), u"");
    // However deep the reply nests, the walk reaches the member.
    const int fundo = 300000;
    // Builds 300000 nested objects around the one with the message. That one closes itself, so
    // exactly fundo braces follow. A walk that took a stack frame for each level could run out of
    // stack here.
    const QString aninhado = QStringLiteral(R"({"a":)").repeated(fundo) + QStringLiteral(R"({"message":"no fundo"})")
        + QString(fundo, u'}');
    EXPECT_EQ(getCamposJsonString(aninhado, QStringLiteral("message")), u"no fundo");
    // The text is read as 7-bit ASCII: an accented value comes back with "?" in its place.
    EXPECT_EQ(getCamposJsonString(QStringLiteral(R"({"nome":"Conceição"})"), QStringLiteral("nome")), u"Concei??o");
}

TEST(CampoJson, CaracteresEscapesEValoresDeOutrosTipos)
{
    // On the left is the JSON text, on the right what a search for orderNumber gives; an empty
    // right side means nothing was found. Null and empty values do not end the search, so the 7
    // and the 9 further on are found. Repeated names must be met in the order written: a parser
    // that kept only the last "a" would lose the x. Numbers keep their spelling, 1.50e2 and not
    // 150.
    const std::pair<const char*, const char*> casos[] = {
        // One character beyond 16 bits is one "?"; escapes are 7-bit text and keep their character.
        {"{\"orderNumber\":\"A\xF0\x9F\x98\x80"
         "B\"}",
            "A?B"},
        {R"({"orderNumber":"\u00e9\ud83d\ude00"})", "\xC3\xA9\xF0\x9F\x98\x80"},
        {R"({"orderNumber":123})", "123"},
        {R"({"orderNumber":true})", "true"},
        {R"({"orderNumber":null,"b":[{"orderNumber":"7"}]})", "7"},
        {R"({"a":{"orderNumber":""},"orderNumber":"9"})", "9"},
        {R"({" orderNumber\t":"8"})", "8"},
        // Only the first element of a list is searched, and the walk goes on after the list.
        {R"({"orders":[{"x":1},{"orderNumber":"2"}],"orderNumber":"3"})", "3"},
        {R"({"orders":[{"x":1},{"orderNumber":"2"}]})", ""},
        {R"({"orders":[[{"orderNumber":"2"}]],"orderNumber":"3"})", ""},
        {R"({"orders":[{"payment":{"orderNumber":"4"}},[]],"orderNumber":"3"})", "4"},
        // Of two members of the same name the first one written is found.
        {R"({"orderNumber":"1","orderNumber":"2"})", "1"},
        {R"({"a":{"orderNumber":"x"},"a":{"y":1}})", "x"},
        {R"({"orderNumber":"","orderNumber":"2"})", "2"},
        {R"({"orderNumber":1.50e2})", "1.50e2"},
        // Whatever was found, a text that is not JSON to its end gives nothing.
        {R"({"orderNumber":"1"} x)", ""},
        {R"({"orderNumber":"1","b":[}])", ""},
    };
    // Both sides go through fromUtf8, so the accented letter and the emoji are compared as
    // characters and not as bytes.
    for (const auto& [json, achado] : casos)
        EXPECT_EQ(
            getCamposJsonString(QString::fromUtf8(json), QStringLiteral("orderNumber")), QString::fromUtf8(achado))
            << json;
}

TEST(RetornoLink, LeCentavosEDataEFalhaSemMembros)
{
    // The price is a whole number of cents: 123450 stands for 1234.50.
    const auto r = cartao::LeRetornoLink(QStringLiteral(
        R"({"id":"abc","shortUrl":"https://l.ink/x","price":123450,"expirationDate":"2024-05-10T14:30:00-03:00"})"));
    EXPECT_EQ(r.id, u"abc");
    EXPECT_EQ(r.price, 123450);
    ASSERT_TRUE(r.expirationDate);
    // A date with an offset is taken in UTC and not turned into local time.
    EXPECT_EQ(r.expirationDate->ToQDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm")), u"10/05/2024 17:30");
    // The expiration date may be missing and is then left without a value. The price may come as
    // text.
    EXPECT_FALSE(cartao::LeRetornoLink(QStringLiteral(R"({"id":"a","shortUrl":"u","price":"50"})")).expirationDate);
    EXPECT_EQ(cartao::LeRetornoLink(QStringLiteral(R"({"id":"a","shortUrl":"u","price":"50"})")).price, 50);

    // Gives the message of the failure, or an empty text when the reply was accepted, so a result
    // that is not empty means a refusal. Another kind of exception is not caught and fails the
    // test.
    const auto falha = [](const char* json) {
        try {
            cartao::LeRetornoLink(QString::fromUtf8(json));
        } catch (const Exception& e) {
            return e.Message();
        }
        return QString();
    };
    EXPECT_EQ(falha(""), u"Retorno da API vazio. Por favor verifique.");
    EXPECT_EQ(falha("   "), u"Retorno da API vazio. Por favor verifique.");
    // From here only the refusal is checked, not its wording: a list instead of an object, no
    // price, a decimal comma, a date that cannot be read and an object left open.
    EXPECT_FALSE(falha("[]").isEmpty());
    EXPECT_FALSE(falha(R"({"id":"a","shortUrl":"u"})").isEmpty());
    EXPECT_FALSE(falha(R"({"id":"a","shortUrl":"u","price":"12,5"})").isEmpty());
    EXPECT_FALSE(falha(R"({"id":"a","shortUrl":"u","price":1,"expirationDate":"amanhã"})").isEmpty());
    EXPECT_FALSE(falha(R"({"id":"a","shortUrl":"u","price":1)").isEmpty());
    // Numbers past the 64-bit range are refused, not wrapped round into another amount.
    EXPECT_FALSE(falha(R"({"id":"a","shortUrl":"u","price":18446744073709551615})").isEmpty());
    // 1e300 is a valid JSON number far beyond 64 bits. 9223372036854775808.0 is just one above the
    // largest signed value, so the range has to be checked before the conversion to an integer.
    EXPECT_FALSE(falha(R"({"id":"a","shortUrl":"u","price":1e300})").isEmpty());
    EXPECT_FALSE(falha(R"({"id":"a","shortUrl":"u","price":9223372036854775808.0})").isEmpty());
    // An exponent is accepted when the result is whole: 1.5e2 is 150 cents.
    EXPECT_EQ(cartao::LeRetornoLink(QStringLiteral(R"({"id":"a","shortUrl":"u","price":1.5e2})")).price, 150);
}

// The history records an amount with four decimals in 64 bits: 92233720368547758 cents is the largest it
// holds, and one cent more is a number the reply cannot give, refused before anything is written.
TEST(RetornoLink, PrecoAlemDoQueOHistoricoGuardaERecusado)
{
    // The value is pasted in without quotes, so the caller decides whether the reply holds a
    // number or a text.
    const auto preco = [](const char* valor) {
        return cartao::LeRetornoLink(
            QStringLiteral(R"({"id":"a","shortUrl":"u","price":%1})").arg(QLatin1String(valor)))
            .price;
    };
    // With four decimals a cent is 100 units: 92233720368547758 * 100 = 9223372036854775800, still
    // within the signed limit of 9223372036854775807. One cent more would be 9223372036854775900
    // and would not fit.
    EXPECT_EQ(Money::fromCents(preco("92233720368547758")).toPlain(), "922337203685477.58");
    EXPECT_EQ(Money::fromCents(preco("-92233720368547758")).toPlain(), "-922337203685477.58");
    // The first two are one cent past the limit on either side. The others fit in 64 bits as cents
    // and would overflow only when scaled to four decimals, so a check of the integer range alone
    // would let them through.
    for (const char* valor : {"92233720368547759", "-92233720368547759", "9223372036854775807",
             "\"9223372036854775807\"", "-9223372036854775808", "9.3e16"})
        EXPECT_THROW(preco(valor), Exception) << valor;
    // The same limit has to hold for the payment price here and for the unit price of an item
    // below, since each reply is read by its own function.
    const auto pagamento = [](const char* valor) {
        return QStringLiteral(R"({"orders":[{"orderNumber":"1","payment":{"createdDate":"2024-01-02T03:04:05",)"
                              R"("status":"Paid","price":%1}}]})")
            .arg(QLatin1String(valor));
    };
    EXPECT_EQ(cartao::LeRetornoPagamentoIDLink(pagamento("92233720368547758")).price, 92233720368547758LL);
    EXPECT_THROW(cartao::LeRetornoPagamentoIDLink(pagamento("92233720368547759")), Exception);
    EXPECT_THROW(cartao::LeRetornoPagamentoOrderNumber(QStringLiteral(
                     R"({"cart":{"items":[{"unitPrice":92233720368547759}]},"payment":{"createdDate":"2024-01-02",)"
                     R"("finishedDate":"2024-01-02","status":"Paid"}})")),
        Exception);
}

// Replies in the other forms JSON allows: members in another order and beside others, numbers written as
// text or with a fraction or an exponent, escapes, null where a text goes, and more than one payment.
TEST(RetornosDoCheckout, OutrasFormasLegaisLeemComoAForma)
{
    const auto link = cartao::LeRetornoLink(QString::fromUtf8(
        R"({"links":[{"rel":"self"}],"price":"123450","extra":null,"shortUrl":"https://l.ink/\ud83d\ude00","id":"p\u00e9"})"));
    EXPECT_EQ(link.id, u"pé");
    EXPECT_EQ(link.shortUrl, QString::fromUtf8("https://l.ink/\xF0\x9F\x98\x80"));
    EXPECT_EQ(Money::fromCents(link.price).toPlain(), "1234.50");
    EXPECT_FALSE(link.expirationDate);
    // Six spellings of the same 123450 cents: 1.2345e5 and 12345E1 both work out to it, and a
    // quoted number may have blanks around it.
    for (const char* preco : {"123450", "123450.0", "1.2345e5", "12345E1", "\"123450\"", "\" 123450 \""})
        EXPECT_EQ(
            cartao::LeRetornoLink(QStringLiteral(R"({"id":7,"shortUrl":"u","price":%1})").arg(QLatin1String(preco)))
                .price,
            123450)
            << preco;
    // A fraction of a cent is no amount of the reply.
    EXPECT_THROW(cartao::LeRetornoLink(QStringLiteral(R"({"id":"a","shortUrl":"u","price":1234.5})")), Exception);
    // A null price is refused and not read as zero, which would turn a missing amount into a real
    // one.
    EXPECT_THROW(cartao::LeRetornoLink(QStringLiteral(R"({"id":"a","shortUrl":"u","price":null})")), Exception);
    // A number where a text belongs is kept as its digits.
    EXPECT_EQ(cartao::LeRetornoLink(QStringLiteral(R"({"id":12345,"shortUrl":"u","price":1})")).id, u"12345");

    // The first payment is the one read, whatever follows it.
    const auto pagamentos = cartao::LeRetornoPagamentoIDLink(QStringLiteral(
        R"({"orders":[{"payment":{"status":"paid","price":1.55e6,"createdDate":"2026-12-28T10:21:00-03:00"},)"
        R"("orderNumber":"ON-1"},{"orderNumber":"ON-2","payment":{"status":"Denied","price":1,)"
        R"("createdDate":"2026-12-28T11:00:00"}}],"productId":null})"));
    // temPagamento tells the caller that there was a payment to read; the other members have a
    // meaning only then.
    EXPECT_TRUE(pagamentos.temPagamento);
    EXPECT_EQ(pagamentos.orderNumber, u"ON-1");
    // The status is passed on as the reply words it, here in lower case, and
    // RetornaStatusPagamento turns it into its number.
    EXPECT_EQ(cartao::RetornaStatusPagamento(pagamentos.status), 2);
    EXPECT_EQ(pagamentos.price, 1550000);
    // The offset is worked into UTC: 10:21 at -03:00 is 13:21.
    EXPECT_EQ(pagamentos.createdDate.ToQDateTime().toString(Qt::ISODate), u"2026-12-28T13:21:00");
    // A null order number is an empty one, which keeps the order's own.
    EXPECT_EQ(cartao::LeRetornoPagamentoIDLink(
                  QStringLiteral(R"({"orders":[{"orderNumber":null,"payment":{"status":"Paid","price":"0",)"
                                 R"("createdDate":"2026-12-28T10:21:00.5Z"}}]})"))
                  .orderNumber,
        u"");
    // The elements of orders must be objects and orders itself a list. Any other shape throws,
    // unlike an empty list, which is a valid reply without a payment.
    EXPECT_THROW(cartao::LeRetornoPagamentoIDLink(QStringLiteral(R"({"orders":["ON-1"]})")), Exception);
    EXPECT_THROW(cartao::LeRetornoPagamentoIDLink(QStringLiteral(R"({"orders":{}})")), Exception);

    // The fabricated reply of an expired pre-authorisation reads like a real one.
    RelogioDeTeste relogio(EncodeDate(2024, 3, 9) + EncodeTime(21, 5, 7, 45).Value());
    // The test clock must already be in place, because the fabricated dates are taken from it. The
    // empty argument leaves the product id empty.
    const auto expirado = cartao::LeRetornoPagamentoIDLink(TQuorvaneCheckoutConn::RetornaJsonPagamentoExpirado({}));
    EXPECT_TRUE(expirado.temPagamento);
    EXPECT_EQ(expirado.orderNumber, u"");
    // The fabricated status is EXPIRED, which maps to 4.
    EXPECT_EQ(cartao::RetornaStatusPagamento(expirado.status), 4);
    EXPECT_EQ(expirado.price, 0);
    // The fabricated text ends in Z, so reading it back shifts nothing: the clock's 21:05:07.045
    // returns unchanged, milliseconds included.
    EXPECT_EQ(expirado.createdDate.ToQDateTime().toString(Qt::ISODateWithMs), u"2024-03-09T21:05:07.045");

    const auto pedido = cartao::LeRetornoPagamentoOrderNumber(
        QStringLiteral(R"({"payment":{"finishedDate":"2026-12-28T10:21:30Z","brand":null,"authorizationCode":12345,)"
                       R"("status":"Authorized","createdDate":"2026-12-28T10:21:00Z"},"orderNumber":"x",)"
                       R"("cart":{"items":[{"unitPrice":"1550075"},{"unitPrice":1}]}})"));
    // The amount is the unit price of the first item alone; the 1 of the second item is not added.
    EXPECT_EQ(pedido.amount, 1550075);
    // A null brand becomes an empty text, and an authorization code sent as a number becomes its
    // digits.
    EXPECT_EQ(pedido.brand, u"");
    EXPECT_EQ(pedido.authorizationCode, u"12345");
    EXPECT_EQ(pedido.finishedDate.ToQDateTime().toString(Qt::ISODate), u"2026-12-28T10:21:30");
    // An item whose price is null throws. An item without the member counts as zero instead, as a
    // later test shows.
    EXPECT_THROW(cartao::LeRetornoPagamentoOrderNumber(
                     QStringLiteral(R"({"cart":{"items":[{"unitPrice":null}]},"payment":{"createdDate":"2024-01-02",)"
                                    R"("finishedDate":"2024-01-02","status":"Paid"}})")),
        Exception);

    // The status is accepted as a number or as text, with blanks, a zero fraction or an exponent,
    // as long as it is the whole number 2.
    for (const char* status : {"2", "\"2\"", "2.0", "2e0", "\" 2 \""})
        EXPECT_EQ(
            cartao::LeStatusTransacao(QStringLiteral(R"({"returnCode":"6","status":%1})").arg(QLatin1String(status))),
            2)
            << status;
    // A fraction, null, a boolean, an empty text and a list are all refused, so none of them can
    // pass for status 0 or 1.
    for (const char* status : {"2.5", "null", "true", "\"\"", "[2]"})
        EXPECT_THROW(
            cartao::LeStatusTransacao(QStringLiteral(R"({"status":%1})").arg(QLatin1String(status))), Exception)
            << status;
}

// "expires_in" is a whole number of seconds however it is written; a reply without it, or with a part of
// a second, gives no validity and the renewal fails.
TEST(RetornoToken, ValidadeEmSegundosInteirosEmQualquerForma)
{
    // 3.6e3 and 36E2 both work out to 3600 seconds; what counts is the value, not the spelling.
    for (const char* validade : {"3600", "\"3600\"", "3600.0", "3.6e3", "36E2"})
        EXPECT_EQ(
            cartao::LeRetornoToken(QStringLiteral(R"({"token_type":"bearer","expires_in":%1,"access_token":"t0k"})")
                                       .arg(QLatin1String(validade)))
                .expiresIn,
            3600)
            << validade;
    // token_type may be missing; the token and its validity may not. Escapes inside the token are
    // decoded.
    EXPECT_EQ(
        cartao::LeRetornoToken(QStringLiteral(R"({"access_token":"t\u00f3k","expires_in":1})")).accessToken, u"tók");
    // Each reply lacks one thing needed: the validity is missing, null, broken by a half second or
    // written in words, or the token is null or missing.
    for (const char* json :
        {R"({"access_token":"t0k","token_type":"bearer"})", R"({"access_token":"t0k","expires_in":null})",
            R"({"access_token":"t0k","expires_in":3600.5})", R"({"access_token":null,"expires_in":3600})",
            R"({"expires_in":3600})", R"({"access_token":"t0k","expires_in":"uma hora"})"})
        EXPECT_THROW(cartao::LeRetornoToken(QString::fromUtf8(json)), Exception) << json;
}

// A date without a zone is taken as written, also at an hour the local clock skipped for summer time.
TEST(DataIso, SemZonaComoEscritaMesmoNoSaltoDoHorarioDeVerao)
{
    // The zone belongs to the whole process, so its old value is kept here and put back at the
    // end. tzset makes the C library take up the change.
    const QByteArray antes = qgetenv("TZ");
    qputenv("TZ", "America/Sao_Paulo");
    tzset();
    // Writes the decoded parts as text with milliseconds, so a shift of an hour or a lost fraction
    // shows in the comparison. The message of a failed conversion is left to the caller as an
    // EConvertError.
    const auto data = [](const char* texto) {
        // Read from the value itself: a QDateTime of the local clock has no 00:30 on that day.
        const TDataDecodificada d = Decode(cartao::LeDataIso(QString::fromUtf8(texto)));
        return QString::asprintf(
            "%02d/%02d/%04d %02d:%02d:%02d.%03d", d.dia, d.mes, d.ano, d.hora, d.minuto, d.segundo, d.milissegundo)
            .toStdString();
    };
    // On 04/11/2018 São Paulo's clocks went from 00:00 straight to 01:00.
    EXPECT_EQ(data("2018-11-04T00:30:00"), "04/11/2018 00:30:00.000");
    // A date without a time means midnight, which was also skipped by the local clock on that day.
    EXPECT_EQ(data("2018-11-04"), "04/11/2018 00:00:00.000");
    // The digits after the point are a fraction of a second: .25 is 250 milliseconds, not 25.
    EXPECT_EQ(data("2018-11-04T00:30:00.25"), "04/11/2018 00:30:00.250");
    // An offset is subtracted to reach UTC: 00:30 at -02:00 becomes 02:30, and below 23:30 at
    // +0100 becomes 22:30. The colon in the offset is optional, and a small z counts as a zero
    // offset.
    EXPECT_EQ(data("2018-11-04T00:30:00-02:00"), "04/11/2018 02:30:00.000");
    EXPECT_EQ(data("2018-11-03T23:30:00+0100"), "03/11/2018 22:30:00.000");
    EXPECT_EQ(data("2018-11-04T00:30:00z"), "04/11/2018 00:30:00.000");
    // Day-first dates and an hour of 25 are refused instead of being guessed at or carried into
    // the next day.
    EXPECT_THROW(data("04/11/2018"), EConvertError);
    EXPECT_THROW(data("2018-11-04T25:00:00"), EConvertError);
    // A null QByteArray means that TZ was not set at all, which differs from set but empty, so it
    // is removed and not written back as an empty text.
    if (antes.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", antes);
    tzset();
}

TEST(RetornoPagamento, ListaVaziaNadaGravaEItensVaziosNaoTemValor)
{
    // An empty list of orders is a valid reply: nothing is thrown, and temPagamento tells the
    // caller that there is nothing to record.
    EXPECT_FALSE(cartao::LeRetornoPagamentoIDLink(QStringLiteral(R"({"productId":"p","orders":[]})")).temPagamento);
    const auto pago = cartao::LeRetornoPagamentoIDLink(QStringLiteral(
        R"({"orders":[{"orderNumber":"ON1","payment":{"createdDate":"2024-01-02T03:04:05","status":"Paid","price":"990"}}]})"));
    EXPECT_TRUE(pago.temPagamento);
    EXPECT_EQ(pago.orderNumber, u"ON1");
    EXPECT_EQ(pago.price, 990);
    EXPECT_EQ(pago.createdDate.ToQDateTime().toString(Qt::ISODate), u"2024-01-02T03:04:05");

    const auto semItens = cartao::LeRetornoPagamentoOrderNumber(QStringLiteral(
        R"({"cart":{"items":[]},"payment":{"createdDate":"2024-01-02T03:04:05","finishedDate":"2024-01-02T03:05:00","status":"Paid"}})"));
    // Without items the amount has no value at all, so the caller can tell this from an amount of
    // zero.
    EXPECT_FALSE(semItens.amount);
    const auto semPreco = cartao::LeRetornoPagamentoOrderNumber(QStringLiteral(
        R"({"cart":{"items":[{"name":"x"}]},"payment":{"createdDate":"2024-01-02T03:04:05","finishedDate":"2024-01-02T03:05:00","status":"Paid","brand":"Visa"}})"));
    // Here an item exists but has no price, and the amount is a real 0. An optional without a
    // value would not compare equal to it.
    EXPECT_EQ(semPreco.amount, 0);
    EXPECT_EQ(semPreco.brand, u"Visa");
    // A missing code is read like a null one, as an empty text.
    EXPECT_EQ(semPreco.authorizationCode, u"");
}

TEST(RetornoTransacao, CapturaRecusadaPorStatus)
{
    EXPECT_EQ(cartao::LeStatusTransacao(QStringLiteral(R"({"status":3})")), 3);
    // The reason is the text for the user, and an empty one means that the status does not refuse
    // the capture, as for 2 and 7 below.
    EXPECT_EQ(cartao::MotivoRecusaCaptura(3), u"Transação não autorizada");
    EXPECT_EQ(cartao::MotivoRecusaCaptura(1), u"Transação em processamento");
    EXPECT_EQ(cartao::MotivoRecusaCaptura(6), u"Transação em processamento");
    // These numbers are not those of RetornaStatusPagamento throughout: 8 is a cancellation by the
    // customer here and Chargeback there, so the two scales must not be mixed.
    EXPECT_EQ(cartao::MotivoRecusaCaptura(8), u"Transação cancelada pelo cliente");
    EXPECT_EQ(cartao::MotivoRecusaCaptura(2), u"");
    EXPECT_EQ(cartao::MotivoRecusaCaptura(7), u"");
    EXPECT_THROW(cartao::LeStatusTransacao(QStringLiteral(R"({"status":"pago"})")), Exception);
}

TEST(Conexao, MetodosOperacoesEObjetoDeErro)
{
    // The first letter decides, so "Ix" is still POST, and a letter without a method of its own,
    // such as X, falls to PATCH.
    const std::pair<const char*, const char*> metodos[]
        = {{"I", "POST"}, {"U", "PUT"}, {"G", "GET"}, {"D", "DELETE"}, {"P", "PATCH"}, {"X", "PATCH"}, {"Ix", "POST"}};
    for (const auto& [letra, metodo] : metodos)
        EXPECT_EQ(TQuorvaneCheckoutConn::RetornaMetodo(QString::fromUtf8(letra)), QString::fromUtf8(metodo));
    EXPECT_EQ(TQuorvaneCheckoutConn::RetornaOperacao(QStringLiteral("D")), u"delete");
    EXPECT_EQ(TQuorvaneCheckoutConn::RetornaOperacao(QStringLiteral("I")), u"insert");
    EXPECT_EQ(TQuorvaneCheckoutConn::RetornaOperacao(QStringLiteral("X")), u"update");

    // The whole text is compared, so the order of the members counts as well as the escaping of
    // the quotes and the line break.
    EXPECT_EQ(cartao::TextoJson(TQuorvaneCheckoutConn::RetornaJsonErro(QStringLiteral("Erro \"x\"\nlinha"))),
        QStringLiteral(R"({"errorCode":"404","status":"Erro","message":"Erro \"x\"\nlinha"})"));
    // The integration id arrives as text but goes out as a JSON number, 42 without quotes, while
    // the other two members stay texts.
    EXPECT_EQ(cartao::TextoJson(TQuorvaneCheckoutConn::RetornaHeadJson(
                  QStringLiteral("NF"), QStringLiteral("I"), QStringLiteral("42"))),
        QStringLiteral(R"({"documento":"NF","operacao":"I","id_integracao":42})"));
}

TEST(Conexao, PagamentoExpiradoFabricadoComHoraLocalMarcadaZ)
{
    // Fixes the clock at 21:05:07 and 45 milliseconds, written as .045 with the leading zero. The
    // same moment must stand in all three createdDate members, with the local hour unchanged
    // before the Z. Price and number of payments are texts, not numbers.
    RelogioDeTeste relogio(EncodeDate(2024, 3, 9) + EncodeTime(21, 5, 7, 45).Value());
    EXPECT_EQ(TQuorvaneCheckoutConn::RetornaJsonPagamentoExpirado(QStringLiteral("p-9")),
        QStringLiteral(R"({"$id":"1","productId":"p-9","createdDate":"2024-03-09T21:05:07.045Z","orders":[{"$id":"2",)"
                       R"("orderNumber":"","createdDate":"2024-03-09T21:05:07.045Z","payment":{"$id":"3","price":"0",)"
                       R"("numberOfPayments":"1","createdDate":"2024-03-09T21:05:07.045Z","status":"EXPIRED"}}]})"));
}

TEST(Conexao, SituacaoDoLogPorStatusEUrlComUmaBarra)
{
    // The values sit on the edges of the ranges: 299 and 300, 414 and 415, 499 and 500, 511 and
    // 512. Whatever lies between or outside them is unknown, except 10061, which is no HTTP status
    // and has its own text for a refused connection.
    const std::pair<int, const char*> casos[] = {{200, "Integração Concluida"}, {299, "Integração Concluida"},
        {300, "Integração Pendente (Cliente)"}, {414, "Integração Pendente (Cliente)"}, {415, "ERRO DESCONHECIDO"},
        {499, "ERRO DESCONHECIDO"}, {500, "Integração Pendente (Servidor)"}, {511, "Integração Pendente (Servidor)"},
        {512, "ERRO DESCONHECIDO"}, {0, "ERRO DESCONHECIDO"}, {10061, "Conexão Recusada (Servidor não está online)"}};
    for (const auto& [status, situacao] : casos)
        EXPECT_EQ(cartao::SituacaoPorStatus(status).situacao, QString::fromUtf8(situacao)) << status;
    // resolveIntegracao is 0 once the integration is done and 1 for a 404, which is still pending.
    EXPECT_EQ(cartao::SituacaoPorStatus(200).resolveIntegracao, 0);
    EXPECT_EQ(cartao::SituacaoPorStatus(404).resolveIntegracao, 1);
    EXPECT_EQ(cartao::SituacaoPorStatus(10061).ultimaMensagem, u"Não Houve Integração");

    // The slashes around the service path are taken off and one is put back in front of it; an
    // empty parameter adds none at the end.
    EXPECT_EQ(cartao::UrlDoRecurso(QStringLiteral("http://h:1"), QStringLiteral("/api/v1/"), QString()),
        u"http://h:1/api/v1");
    EXPECT_EQ(cartao::UrlDoRecurso(QStringLiteral("http://h:1"), QStringLiteral("api"), QStringLiteral("id/payments")),
        u"http://h:1/api/id/payments");
    // An empty id stays an empty segment between the two slashes that join it.
    EXPECT_EQ(cartao::UrlDoRecurso(QStringLiteral("http://h:1"), QStringLiteral("api"), QStringLiteral("/void")),
        u"http://h:1/api//void");
}

TEST(ListasDeCampos, TamanhosChavesETipos)
{
    // The lists must already exist when the test starts, since nothing here has created them yet.
    // ASSERT stops the test before a null pointer is used.
    ASSERT_NE(ListaCamposTitulo, nullptr);
    EXPECT_EQ(ListaCamposTitulo->Count(), 59);
    EXPECT_EQ(ListaCamposImpressao->Count(), 1);
    EXPECT_EQ(ListaCamposCedente->Count(), 11);
    EXPECT_EQ(ListaCamposConta->Count(), 10);
    EXPECT_EQ(ListaCamposConvenio->Count(), 15);

    // The empty key finds the first of the entries without a column.
    EXPECT_EQ(ListaCamposTitulo->Find(QString())->NomeColunaAPI(), u"TituloCodDesconto");
    // Several entries share the empty key, and the lookup gives the lowest index, 25. Entries
    // placed before it or moved would change this number.
    EXPECT_EQ(ListaCamposTitulo->IndexOf(QString()), 25);
    EXPECT_EQ(ListaCamposTitulo->Strings(37), u"CODIGO_PROTESTO");
    EXPECT_EQ(ListaCamposTitulo->Objects(37)->NomeColunaAPI(), u"titulocodprotesto");
    EXPECT_EQ(ListaCamposTitulo->Objects(58)->NomeColunaAPI(), u"hibrido");
    // Adding a comparison counts the entries for which it is true.
    int money = 0, booleanos = 0, semColuna = 0;
    for (int i = 0; i < ListaCamposTitulo->Count(); ++i) {
        const TDeDadosParaJSON* e = ListaCamposTitulo->Objects(i);
        // The key of an entry is its data set column, so the two must agree at each index, the
        // empty ones included.
        EXPECT_EQ(ListaCamposTitulo->Strings(i), e->NomeColunaDataSet());
        money += e->TipoDoCampoJSON() == TJSONTipoCampo::tpMoney;
        booleanos += e->TipoDoCampoJSON() == TJSONTipoCampo::tpBoolean;
        semColuna += e->NomeColunaDataSet().isEmpty();
    }
    // With 26 of the 59 entries lacking a column, 33 are tied to one.
    EXPECT_EQ(money, 1);
    EXPECT_EQ(booleanos, 1);
    EXPECT_EQ(semColuna, 26);
    EXPECT_EQ(ListaCamposTitulo->Find(QStringLiteral("VALOR"))->TipoDoCampoJSON(), TJSONTipoCampo::tpMoney);
    EXPECT_EQ(ListaCamposImpressao->Find(QStringLiteral("TIPO_IMPRESSAO_PLUGBOLETO"))->TipoDoCampoJSON(),
        TJSONTipoCampo::tpInteger);

    // The last three lists carry only their keys.
    const TDeDadosParaJSON* densidade = ListaCamposConvenio->Find(QStringLiteral("ConvenioDensidaDeRemessa"));
    // Stops here if the key is gone, since the pointer is used right below.
    ASSERT_NE(densidade, nullptr);
    EXPECT_EQ(densidade->TipoDoCampoJSON(), TJSONTipoCampo::tpInteger);
    EXPECT_TRUE(densidade->NomeColunaAPI().isEmpty());
    EXPECT_TRUE(densidade->NomeColunaDataSet().isEmpty());
    EXPECT_EQ(
        ListaCamposConta->Find(QStringLiteral("ContaValidacaoAtiva"))->TipoDoCampoJSON(), TJSONTipoCampo::tpBoolean);
    EXPECT_EQ(ListaCamposCedente->Strings(10), u"CedenteEmail");

    // Freeing also sets the pointer to null, so a later check can see that the list is gone.
    // Entries fetched earlier, such as densidade, are not touched after this.
    LiberaListasCamposJSON();
    EXPECT_EQ(ListaCamposTitulo, nullptr);
    // The lists are shared by the whole process, so they are built again for whatever runs next,
    // and the count shows that the second build is complete.
    CriaListasCamposJSON();
    EXPECT_EQ(ListaCamposTitulo->Count(), 59);
}

} // namespace
} // namespace karvo
