// The postal-code lookup against the stand-in of the SOAP service on a real server: the call as it
// arrives, the tables it completes, and every failure.
#include "host/services/cep_soap.h"
#include "loading/postal/cep.h"
#include "platform/data/database.h"
#include "platform/values/errors.h"
#include "tests/support/banco_de_teste.h"

#include <QtCore/QCoreApplication>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>
#include <gtest/gtest.h>

// GoogleTest finds this printer by argument-dependent lookup, and QString lives in the global
// namespace, so the function must stay outside karvo. A failed comparison then shows quoted UTF-8
// text instead of a dump of the object's bytes.
inline void PrintTo(const QString& texto, std::ostream* os)
{
    *os << '"' << texto.toStdString() << '"';
}

namespace karvo {
namespace {

// A ConsultaCep answer of one address with the given code, written as the service writes it.
std::string RespostaDe(const std::string& codigo)
{
    // Every field but the code is fixed, so RespostaDe("0131") is well-formed XML whose one defect
    // is a four-digit code. `codigo` goes in as it is, without XML escaping.
    return host::servicos::CepSoap::Envelope(
        "<NS1:ConsultaCepResponse xmlns:NS1=\"urn:U_SDM-ISDMCep\" xmlns:NS2=\"urn:ActionWebService\">"
        "<return xsi:type=\"SOAP-ENC:Array\" SOAP-ENC:arrayType=\"NS2:CepStruct[1]\"><item xsi:type=\"NS2:CepStruct\">"
        "<cod_munic>3550308</cod_munic><cep>"
        + codigo
        + "</cep><endereco>AVENIDA PAULISTA</endereco><uf>SP</uf><nome_munic>SÃO PAULO</nome_munic>"
          "<bairro>BELA VISTA</bairro></item></return></NS1:ConsultaCepResponse>");
}

// The order of the members matters: they are initialised as declared, so the database exists
// before the login made in it, and the login before the connection that uses it. They are
// destroyed in reverse, which keeps `conexao` alive longer than `db`, which is given its address.
// GoogleTest builds a new fixture for each test, so an interceptor or a changed flag on `servico`
// does not reach the next one.
class Cep : public ::testing::Test {
protected:
    test::BancoDeTeste banco;
    test::Login login = banco.criaLogin();
    QSqlDatabase conexao = banco.conecta(login);
    TDatabase db{QStringLiteral("Data_Base")};
    host::servicos::CepSoap servico{"hash-de-teste-42"};
    TF_CEP cep;

    void SetUp() override
    {
        QSqlQuery q(conexao);
        // The role holds for the session of `conexao` only, so it must be enabled on that
        // connection before anything else is done through it. If it fails, the ASSERT leaves SetUp
        // and GoogleTest does not run the test body.
        ASSERT_TRUE(q.exec(QStringLiteral("SET ROLE KARVO_USER IDENTIFIED BY ") + banco.senhaPapel()));
        db.SetHandle(&conexao);
        // Two addresses share one code and differ only in the street. A lookup by code is expected
        // to settle on the first and write a single row, while the search by street must return
        // both.
        servico.Inclui({"3550308", "01310100", "AVENIDA PAULISTA", "SP", "SÃO PAULO", "BELA VISTA"});
        servico.Inclui({"3550308", "01310100", "AVENIDA PAULISTA (LADO PAR)", "SP", "SÃO PAULO", "BELA VISTA"});
        servico.Inicia();
        // The address comes from the running service, and the hash must be the one `servico` was
        // constructed with. Any other is answered with a fault, as the test with "outro" shows.
        Configura(servico.url(host::servicos::CepSoap::kCaminho), "hash-de-teste-42");
    }
    // The service answers `corpo` to the next query, which must not raise.
    CepStructArray ConsultaSemErro(const std::string& corpo)
    {
        // Returning true makes this response stand in place of the service's own. `corpo` is
        // captured by value because the interceptor stays installed after this method returns: a
        // cep.Consulta made afterwards gets the same answer.
        servico.Intercepta = [corpo](const host::servicos::Recebido&, httplib::Response& res) {
            res.set_content(corpo, "text/xml");
            return true;
        };
        const ISDMCep s = GetISDMCep();
        try {
            return s.ConsultaCep(s.hashAut, u"01310100"_qs, s.info);
        } catch (const Exception& e) {
            // ADD_FAILURE is used because FAIL and the ASSERT macros return void, which does not
            // compile in a function that returns a value. The test goes on with an empty array, so
            // callers check the size before they index.
            ADD_FAILURE() << e.Message().toStdString();
        }
        return {};
    }
    void Configura(const std::string& url, const char* hash)
    {
        // There is no WHERE clause, so the settings change in all rows of the table. Both texts go
        // into one arg call, which fills %1 and %2 in a single pass; with two calls, a percent
        // sequence inside the URL could be taken for a placeholder.
        banco.executaAdmin(
            QStringLiteral("update karvo.config_karvo set ws_cep_endereco = '%1', ws_cep_hash_aut = '%2', "
                           "ws_cep_info = 'KARVO'")
                .arg(QString::fromStdString(url), QLatin1String(hash)));
    }
    // `sql` is whatever follows FROM: a table alone, or one with a join and a WHERE clause. The
    // count runs on the connection handed to `db`, so it also sees rows that this session has
    // written but not committed.
    int Conta(const QString& sql)
    {
        QSqlQuery q(conexao);
        // A query that fails yields 0 below, which would satisfy the checks that expect no rows.
        // This expectation is what makes such a failure visible.
        EXPECT_TRUE(q.exec(QStringLiteral("SELECT COUNT(*) FROM ") + sql)) << q.lastError().text().toStdString();
        q.next();
        return q.value(0).toInt();
    }
};

TEST_F(Cep, EncontradoCompletaCidadeECepUmaVezSo)
{
    ASSERT_EQ(cep.Consulta(QStringLiteral("01310-100")), 0);
    const auto recebidos = servico.recebidos();
    // This is an ASSERT because the next lines index the first request; an empty list must end the
    // test here.
    ASSERT_EQ(recebidos.size(), 1u);
    // The quotes are part of the header's value: SOAP 1.1 sends the action as a quoted URI.
    EXPECT_EQ(recebidos[0].cabecalho("SOAPAction"), "\"urn:U_SDM-ISDMCep#ConsultaCep\"");
    // The user's form has a hyphen and the service's has not: "01310-100" must leave as 01310100,
    // and it comes back with the hyphen in Dados.CEP and in the table.
    EXPECT_NE(recebidos[0].corpo.find("<cep xsi:type=\"xsd:string\">01310100</cep>"), std::string::npos);
    EXPECT_EQ(cep.Dados.CEP, u"01310-100");
    EXPECT_EQ(cep.Dados.Endereco, u"AVENIDA PAULISTA");
    EXPECT_EQ(cep.Dados.Municipio, u"SÃO PAULO");
    // The id is given by the database, so the test can only require that one was set.
    EXPECT_GT(cep.Dados.IDCidade, 0);
    EXPECT_EQ(Conta(QStringLiteral("KARVO_FIN.CIDADE WHERE DESCRICAO = 'SÃO PAULO' AND UF = 'SP' AND "
                                   "CODIGO_MUNICIPIO_IBGE = 3550308")),
        1);
    EXPECT_EQ(Conta(QStringLiteral("KARVO_FIN.CEP WHERE CEP = '01310-100' AND LOGRADOURO = 'AVENIDA PAULISTA'")), 1);
    // The second lookup runs with the city and the code already in the tables. The counts must
    // stay at 1, which shows that existing rows are reused and not inserted again.
    ASSERT_EQ(cep.Consulta(QStringLiteral("01310-100")), 0);
    EXPECT_EQ(Conta(QStringLiteral("KARVO_FIN.CIDADE WHERE DESCRICAO = 'SÃO PAULO'")), 1);
    EXPECT_EQ(Conta(QStringLiteral("KARVO_FIN.CEP WHERE CEP = '01310-100'")), 1);
}

TEST_F(Cep, MalFormadoOuDesconhecidoDaMenosUmEFalhaDaNove)
{
    // The accepted shape is five digits, a hyphen and three digits. These miss it in turn by
    // having no hyphen, a hyphen after the fourth digit, no text at all, and one digit too many.
    for (const char* texto : {"01310100", "0131-0100", "", "01310-1000"})
        EXPECT_EQ(cep.Consulta(QString::fromUtf8(texto)), -1) << texto;
    // Malformed codes must be refused before any request is sent. This has to be checked before
    // the next lookup, whose code is well-formed and may reach the service.
    EXPECT_TRUE(servico.recebidos().empty());
    // The shape is right but SetUp registered no such address. Not found gives the same -1 as a
    // malformed code, and is kept apart from the 9 of a failed query.
    EXPECT_EQ(cep.Consulta(QStringLiteral("99999-999")), -1);
    EXPECT_EQ(Conta(QStringLiteral("KARVO_FIN.CEP WHERE CEP = '99999-999'")), 0);
    // A SOAP fault (wrong authentication), a refused connection and an answer that is no SOAP.
    Configura(servico.url(host::servicos::CepSoap::kCaminho), "outro");
    EXPECT_EQ(cep.Consulta(QStringLiteral("01310-100")), 9);
    Configura("http://127.0.0.1:1/WS/ConsultaCepWS.dll/soap/ISDMCep", "hash-de-teste-42");
    EXPECT_EQ(cep.Consulta(QStringLiteral("01310-100")), 9);
    servico.Intercepta = [](const host::servicos::Recebido&, httplib::Response& res) {
        res.set_content("<html>", "text/html");
        return true;
    };
    // The good address and hash are put back so that the HTML body is the only thing wrong. Left
    // on the refused address, the lookup would return 9 whatever the body was.
    Configura(servico.url(host::servicos::CepSoap::kCaminho), "hash-de-teste-42");
    EXPECT_EQ(cep.Consulta(QStringLiteral("01310-100")), 9);
    // An empty or cut body, an error status (with or without an answer in it) and a code that is not one.
    struct Caso {
        const char* nome;
        int status;
        std::string corpo;
    };
    const std::string resposta = RespostaDe("01310100");
    // In the two cases with an error status the body is the complete, valid answer, so only the
    // status can cause the refusal. In "codigo estranho" the reverse holds: the status is 200 and
    // only the code is wrong.
    const std::vector<Caso> casos{{"vazio", 200, ""}, {"cortado", 200, resposta.substr(0, resposta.size() / 2)},
        {"erro sem falha", 500, resposta}, {"indisponivel", 503, resposta},
        {"codigo estranho", 200, RespostaDe("0131")}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        servico.Intercepta = [&](const host::servicos::Recebido&, httplib::Response& res) {
            res.status = caso.status;
            res.set_content(caso.corpo, "text/xml");
            return true;
        };
        EXPECT_EQ(cep.Consulta(QStringLiteral("01310-100")), 9);
    }
    // The pattern covers 01310-100 as well as anything written from the answer with the code 0131,
    // so it shows that none of the failures above left a row.
    EXPECT_EQ(Conta(QStringLiteral("KARVO_FIN.CEP WHERE CEP LIKE '0131%'")), 0);
    // The same answer with its status is one.
    servico.Intercepta = [&](const host::servicos::Recebido&, httplib::Response& res) {
        res.set_content(resposta, "text/xml");
        return true;
    };
    EXPECT_EQ(cep.Consulta(QStringLiteral("01310-100")), 0);
}

TEST_F(Cep, RespostaComReferenciasMultiplasLeOsRegistrosApontados)
{
    // The service's own answer with every address written once after the array and the items as
    // references: the lookup and the address search read them as the inline form.
    servico.MultiReferencia = true;
    ASSERT_EQ(cep.Consulta(QStringLiteral("01310-100")), 0);
    EXPECT_NE(servico.recebidos().back().corpo.find("ConsultaCep"), std::string::npos);
    EXPECT_EQ(cep.Dados.CEP, u"01310-100");
    EXPECT_EQ(cep.Dados.Endereco, u"AVENIDA PAULISTA");
    EXPECT_EQ(cep.Dados.Bairro, u"BELA VISTA");
    EXPECT_EQ(Conta(QStringLiteral("KARVO_FIN.CEP WHERE CEP = '01310-100' AND LOGRADOURO = 'AVENIDA PAULISTA'")), 1);
    const ISDMCep s = GetISDMCep();
    const CepStructArray achados = s.ConsultaEndereco(s.hashAut, u"PAULISTA"_qs, {}, {}, u"SP"_qs, 30, s.info);
    // Both addresses of SetUp contain PAULISTA and are in SP. They must come back in the order in
    // which they were registered, since the checks below go by position.
    ASSERT_EQ(achados.size(), 2u);
    EXPECT_EQ(achados[0].endereco, u"AVENIDA PAULISTA");
    EXPECT_EQ(achados[1].endereco, u"AVENIDA PAULISTA (LADO PAR)");
    EXPECT_EQ(achados[1].nome_munic, u"SÃO PAULO");

    // The array itself and a field by reference, the records in another order than the items, and
    // a record that is not one of the items: the items' order holds.
    servico.Intercepta = [](const host::servicos::Recebido&, httplib::Response& res) {
        // `cep` is a whole element, not just its text, so that a record can carry either the code
        // itself or a reference to it.
        const auto registro = [](const char* id, const std::string& cep, const char* endereco) {
            return std::string("<multiRef id=\"") + id + "\" SOAP-ENC:root=\"0\"><cod_munic>3550308</cod_munic>" + cep
                + "<endereco>" + endereco + "</endereco><uf>SP</uf><nome_munic>SÃO PAULO</nome_munic>"
                + "<bairro>BELA VISTA</bairro></multiRef>";
        };
        // The path to follow: return points to #lista, whose items point to #a and #b. Record a
        // comes last in the text and takes its code from #cep-a, 01310100. The result must be
        // PRIMEIRO and then SEGUNDO, although b is written before a. Record c, SOLTO, is pointed
        // to by nothing and must not appear.
        res.set_content(
            host::servicos::CepSoap::Envelope(
                "<NS1:ConsultaCepResponse xmlns:NS1=\"urn:U_SDM-ISDMCep\"><return href=\"#lista\"/>"
                "</NS1:ConsultaCepResponse>"
                + registro("b", "<cep>01310200</cep>", "SEGUNDO")
                + "<multiRef id=\"cep-a\" SOAP-ENC:root=\"0\" xsi:type=\"xsd:string\">01310100</multiRef>"
                + registro("c", "<cep>01310300</cep>", "SOLTO") + registro("a", "<cep href=\"#cep-a\"/>", "PRIMEIRO")
                + "<multiRef id=\"lista\" SOAP-ENC:root=\"0\" xsi:type=\"SOAP-ENC:Array\" "
                  "SOAP-ENC:arrayType=\"NS2:CepStruct[2]\"><item href=\"#a\"/><item href=\"#b\"/></multiRef>"),
            "text/xml");
        return true;
    };
    const CepStructArray lista = s.ConsultaCep(s.hashAut, u"01310100"_qs, s.info);
    ASSERT_EQ(lista.size(), 2u);
    EXPECT_EQ(lista[0].cep, u"01310100");
    EXPECT_EQ(lista[0].endereco, u"PRIMEIRO");
    EXPECT_EQ(lista[1].cep, u"01310200");
    EXPECT_EQ(lista[1].endereco, u"SEGUNDO");
}

TEST_F(Cep, ReferenciasEmOutrasFormasLegaisDaCodificacao)
{
    // One address, "ACHADO", reached through references written in the other ways the SOAP 1.1
    // encoding allows.
    const auto registro = [](const std::string& atributos, const std::string& prefixo = {}) {
        // The prefix goes on both the opening and the closing tag: with "ns3:" the code becomes
        // <ns3:cep>01310100</ns3:cep>. `atributos` is inserted untouched, so each case controls
        // its own blanks and quotes.
        const auto campo
            = [&](const char* n, const char* v) { return "<" + prefixo + n + ">" + v + "</" + prefixo + n + ">"; };
        return "<" + prefixo + "multiRef " + atributos + ">" + campo("cod_munic", "3550308") + campo("cep", "01310100")
            + campo("endereco", "ACHADO") + campo("uf", "SP") + campo("nome_munic", "SÃO PAULO")
            + campo("bairro", "BELA VISTA") + "</" + prefixo + "multiRef>";
    };
    const auto resposta = [](const std::string& itens) {
        return "<NS1:ConsultaCepResponse xmlns:NS1=\"urn:U_SDM-ISDMCep\"><return>" + itens
            + "</return></NS1:ConsultaCepResponse>";
    };
    using host::servicos::CepSoap;
    struct Caso {
        const char* nome;
        std::string envelope;
    };
    // The reply cannot be taken to be the first element of the body, since some cases put the
    // record before it. Nor are targets always direct children of the body: "dentro" sits two
    // levels down, inside "fora". Names have to be matched without relying on a particular prefix.
    const std::vector<Caso> casos{
        {"the value before the reply",
            CepSoap::Envelope(registro("id=\"a\" SOAP-ENC:root=\"0\"") + resposta("<item href=\"#a\"/>"))},
        // An independent value that something refers to is not the reply, marked or not.
        {"the value before the reply, without root",
            CepSoap::Envelope(registro("id=\"a\"") + resposta("<item href=\"#a\"/>"))},
        {"a value nested in another",
            CepSoap::Envelope(resposta("<item href=\"#dentro\"/>") + "<multiRef id=\"fora\" SOAP-ENC:root=\"0\"><x>"
                + registro("id=\"dentro\"") + "</x></multiRef>")},
        {"blanks around the equals sign and single quotes",
            CepSoap::Envelope(resposta("<item href = '#a' />") + registro("id = 'a' SOAP-ENC:root = '0'"))},
        // Both attributes collapse their blanks (an ID and a URI reference).
        {"blanks around the id and the reference",
            CepSoap::Envelope(resposta("<item href=\" #a \"/>") + registro("id=\"  a\" SOAP-ENC:root=\"0\""))},
        {"other prefixes, declared where they are used",
            "<?xml version=\"1.0\"?><soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\">"
            "<soapenv:Body><ns1:ConsultaCepResponse xmlns:ns1=\"urn:U_SDM-ISDMCep\"><ns1:return><ns2:item "
            "xmlns:ns2=\"urn:ActionWebService\" href=\"#id0\"/></ns1:return></ns1:ConsultaCepResponse>"
                + registro("id=\"id0\" soapenc:root=\"0\" xmlns:soapenc=\"http://schemas.xmlsoap.org/soap/encoding/\" "
                           "xmlns:ns3=\"urn:ActionWebService\"",
                    "ns3:")
                + "</soapenv:Body></soapenv:Envelope>"},
        {"no prefixes at all",
            "<Envelope xmlns=\"http://schemas.xmlsoap.org/soap/envelope/\"><Body>"
            "<ConsultaCepResponse xmlns=\"urn:U_SDM-ISDMCep\"><return><item href=\"#a\"/></return>"
            "</ConsultaCepResponse>"
                + registro("id=\"a\" xmlns:e=\"http://schemas.xmlsoap.org/soap/encoding/\" e:root=\"0\"")
                + "</Body></Envelope>"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // This call also leaves the envelope installed in the service, and the full lookup further
        // down reads that same answer.
        const CepStructArray lista = ConsultaSemErro(caso.envelope);
        EXPECT_EQ(lista.size(), 1u);
        // Skipping to the next case, where an ASSERT would end the test, lets the remaining forms
        // run after one has failed and still avoids indexing an empty array.
        if (lista.size() != 1u)
            continue;
        EXPECT_EQ(lista[0].cep, u"01310100");
        EXPECT_EQ(lista[0].endereco, u"ACHADO");
        EXPECT_EQ(lista[0].bairro, u"BELA VISTA");
        EXPECT_EQ(cep.Consulta(QStringLiteral("01310-100")), 0);
        // The street ACHADO is not among the addresses of SetUp, so finding it proves that the
        // crafted envelope was read and not the service's own answer.
        EXPECT_EQ(cep.Dados.Endereco, u"ACHADO");
    }
}

TEST_F(Cep, ReferenciaSemDestinoOuCircularEhUmaRespostaInvalida)
{
    // The array itself carries the id "lista", so that an item can point back at the element that
    // contains it. `valores` is placed after the reply, beside it in the body.
    const auto resposta = [](const std::string& itens, const std::string& valores) {
        return host::servicos::CepSoap::Envelope(
            "<NS1:ConsultaCepResponse xmlns:NS1=\"urn:U_SDM-ISDMCep\"><return id=\"lista\">" + itens
            + "</return></NS1:ConsultaCepResponse>" + valores);
    };
    // A usable record, for the case with the repeated id: its first "a" could be read without
    // trouble, and the answer must be refused all the same.
    const std::string registro = "<cod_munic>3550308</cod_munic><cep>01310100</cep><endereco>X</endereco>";
    struct Caso {
        const char* nome;
        std::string corpo;
        // Only the part that differs is kept here; the common beginning of the message is added
        // where it is compared.
        const char16_t* mensagem;
    };
    // In "ciclo" the item leads to a, a to b, and b back to a, so the message names #a, the first
    // reference met a second time. An item pointing to itself and one pointing to its own array
    // are the shorter circles. A reference that does not begin with # is external and is reported
    // in full.
    const std::vector<Caso> casos{
        {"sem destino", resposta("<item href=\"#9\"/>", ""), u"a referência #9 não tem destino"},
        {"ciclo", resposta("<item href=\"#a\"/>", "<multiRef id=\"a\" href=\"#b\"/><multiRef id=\"b\" href=\"#a\"/>"),
            u"a referência #a é circular"},
        {"a si mesmo", resposta("<item id=\"i\" href=\"#i\"/>", ""), u"a referência #i é circular"},
        {"ao proprio array", resposta("<item href=\"#lista\"/>", ""), u"a referência #lista é circular"},
        {"campo sem destino", resposta("<item><cod_munic href=\"#m\"/></item>", ""),
            u"a referência #m não tem destino"},
        {"externa", resposta("<item href=\"http://127.0.0.1/x\"/>", ""), u"referência externa http://127.0.0.1/x"},
        {"id repetido",
            resposta("<item href=\"#a\"/>", "<multiRef id=\"a\">" + registro + "</multiRef><multiRef id=\"a\"/>"),
            u"o identificador a se repete"},
    };
    const ISDMCep s = GetISDMCep();
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        servico.Intercepta = [&](const host::servicos::Recebido&, httplib::Response& res) {
            res.set_content(caso.corpo, "text/xml");
            return true;
        };
        // It stays empty when nothing is thrown, and the comparison below then fails, so a missing
        // exception needs no check of its own.
        QString mensagem;
        try {
            s.ConsultaCep(s.hashAut, u"01310100"_qs, s.info);
        } catch (const Exception& e) {
            mensagem = e.Message();
        }
        EXPECT_EQ(mensagem, QString(u"Resposta SOAP inválida: " + QString::fromUtf16(caso.mensagem)));
        // The client raises the exception, but the lookup turns it into its failure code, so the
        // caller of Consulta sees 9 and no exception.
        EXPECT_EQ(cep.Consulta(QStringLiteral("01310-100")), 9);
    }
    EXPECT_EQ(Conta(QStringLiteral("KARVO_FIN.CEP WHERE CEP = '01310-100'")), 0);
}

TEST_F(Cep, RespostaRecusadaNaoGravaLinhaNenhuma)
{
    // A city and a code the tables do not have: a write made before the whole answer is read would show.
    const auto item = [](const std::string& atributos, const std::string& cep, const std::string& codigo) {
        // `atributos` follows the tag name directly, so a text that is not empty has to begin with
        // a blank.
        return "<item" + atributos + "><cod_munic>" + codigo + "</cod_munic><cep>" + cep
            + "</cep><endereco>RUA DO TESTE</endereco><uf>GO</uf><nome_munic>CIDADE NOVA DO TESTE</nome_munic>"
              "<bairro>CENTRO</bairro></item>";
    };
    const auto resposta = [](const std::string& itens, const std::string& valores = {}) {
        return host::servicos::CepSoap::Envelope("<NS1:ConsultaCepResponse xmlns:NS1=\"urn:U_SDM-ISDMCep\"><return>"
            + itens + "</return></NS1:ConsultaCepResponse>" + valores);
    };
    // A complete address that would be written if it came alone, as the end of the test confirms.
    // That is what gives the refusals their meaning.
    const std::string boa = item("", "75999100", "5200001");
    // The cut case takes the answer with two addresses and keeps as many characters as the answer
    // with one has. The opening tags and the first address are the same in both, so that address
    // survives whole, followed by as much of the second as the closing tags would have filled.
    struct Caso {
        const char* nome;
        int status;
        std::string corpo;
    };
    // The first address is a good one each time; what is wrong comes after it, or around it.
    const std::vector<Caso> casos{
        {"not XML", 200, "<html><body>manutencao"},
        {"cut after the first address", 200, resposta(boa + boa).substr(0, resposta(boa).size())},
        {"no body", 200,
            "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\">" + boa
                + "</SOAP-ENV:Envelope>"},
        {"a fault beside the answer", 500,
            host::servicos::CepSoap::Envelope("<SOAP-ENV:Fault><faultcode>SOAP-ENV:Server</faultcode>"
                                              "<faultstring>erro</faultstring></SOAP-ENV:Fault>")},
        {"a fault with other prefixes", 500,
            "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body><soap:Fault>"
            "<faultcode>soap:Client</faultcode><faultstring>hash</faultstring></soap:Fault></soap:Body>"
            "</soap:Envelope>"},
        {"an answer with an error status", 500, resposta(boa)},
        {"an answer with a status of no answer", 503, resposta(boa)},
        {"a later address without its target", 200, resposta(boa + "<item href=\"#x\"/>")},
        {"a later field in a circle", 200,
            resposta(
                boa + "<item><cod_munic href=\"#a\"/></item>", "<v id=\"a\" href=\"#b\"/><v id=\"b\" href=\"#a\"/>")},
        {"an external reference", 200, resposta(boa + "<item href=\"file:///etc/passwd\"/>")},
        {"an id twice", 200, resposta(boa, "<v id=\"a\">1</v><v id=\"a\">2</v>")},
        {"only values that are referred to", 200,
            host::servicos::CepSoap::Envelope("<v id=\"a\"><return href=\"#a\"/></v>")},
        {"a code that is not eight digits", 200, resposta(item("", "7599910", "5200001"))},
        {"a municipality code that is not a number", 200, resposta(item("", "75999100", "52A0001"))},
    };
    // The totals are compared with these starting values and not with zero, because the tables may
    // already hold rows. Counting whole tables also catches a row written under an unexpected name
    // or code.
    const int cidades = Conta(QStringLiteral("KARVO_FIN.CIDADE"));
    const int ceps = Conta(QStringLiteral("KARVO_FIN.CEP"));
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        servico.Intercepta = [&](const host::servicos::Recebido&, httplib::Response& res) {
            res.status = caso.status;
            res.set_content(caso.corpo, "text/xml");
            return true;
        };
        // The code asked for is the one in the good address, so a lookup that used what it had
        // read before the error would find its match and return 0.
        EXPECT_EQ(cep.Consulta(QStringLiteral("75999-100")), 9);
        EXPECT_EQ(Conta(QStringLiteral("KARVO_FIN.CIDADE")), cidades);
        EXPECT_EQ(Conta(QStringLiteral("KARVO_FIN.CEP")), ceps);
    }
    // The same first address alone is written: one city, one code.
    servico.Intercepta = [&](const host::servicos::Recebido&, httplib::Response& res) {
        res.set_content(resposta(boa), "text/xml");
        return true;
    };
    EXPECT_EQ(cep.Consulta(QStringLiteral("75999-100")), 0);
    EXPECT_EQ(Conta(QStringLiteral("KARVO_FIN.CIDADE")), cidades + 1);
    EXPECT_EQ(Conta(QStringLiteral("KARVO_FIN.CIDADE WHERE DESCRICAO = 'CIDADE NOVA DO TESTE' AND UF = 'GO' AND "
                                   "CODIGO_MUNICIPIO_IBGE = 5200001")),
        1);
    EXPECT_EQ(Conta(QStringLiteral("KARVO_FIN.CEP")), ceps + 1);
    EXPECT_EQ(Conta(QStringLiteral("KARVO_FIN.CEP WHERE CEP = '75999-100' AND LOGRADOURO = 'RUA DO TESTE'")), 1);
}

TEST_F(Cep, CepQueNaoCabeDepoisDeUmaCidadeNovaDeixaACidadeEARepeticaoCompleta)
{
    // A street longer than the table's column: the new city is written on its own, then the code fails.
    std::string rua(101, 'R');
    // `rua` is captured by reference, so assigning a shorter street later changes what the service
    // answers without installing a new interceptor.
    servico.Intercepta = [&](const host::servicos::Recebido&, httplib::Response& res) {
        res.set_content(
            host::servicos::CepSoap::Envelope("<NS1:ConsultaCepResponse xmlns:NS1=\"urn:U_SDM-ISDMCep\"><return><item>"
                                              "<cod_munic>5200002</cod_munic><cep>75999200</cep><endereco>"
                + rua
                + "</endereco><uf>GO</uf><nome_munic>OUTRA CIDADE DO TESTE</nome_munic>"
                  "<bairro>CENTRO</bairro></item></return></NS1:ConsultaCepResponse>"),
            "text/xml");
        return true;
    };
    EXPECT_EQ(cep.Consulta(QStringLiteral("75999-200")), 9);
    // The city and the code are not written as one unit: when the code's insert fails, the city
    // stays. This is the accepted outcome, provided that a later lookup does not add the city
    // again.
    EXPECT_EQ(Conta(QStringLiteral("KARVO_FIN.CIDADE WHERE DESCRICAO = 'OUTRA CIDADE DO TESTE'")), 1);
    EXPECT_EQ(Conta(QStringLiteral("KARVO_FIN.CEP WHERE CEP = '75999-200'")), 0);
    // Asked again once the street fits, the city is found by its name and only the code is added.
    rua = "RUA QUE CABE";
    EXPECT_EQ(cep.Consulta(QStringLiteral("75999-200")), 0);
    EXPECT_EQ(Conta(QStringLiteral("KARVO_FIN.CIDADE WHERE DESCRICAO = 'OUTRA CIDADE DO TESTE'")), 1);
    // The join checks that the new code row points to the id of the city left by the first
    // attempt, which the two separate counts could not show.
    EXPECT_EQ(Conta(QStringLiteral("KARVO_FIN.CEP C JOIN KARVO_FIN.CIDADE D ON D.ID_CIDADE = C.CODIGO_CIDADE "
                                   "WHERE C.CEP = '75999-200' AND C.LOGRADOURO = 'RUA QUE CABE' "
                                   "AND D.DESCRICAO = 'OUTRA CIDADE DO TESTE'")),
        1);
}

TEST_F(Cep, RespostaEmOutrasFormasLegaisDoXml)
{
    // One answer written as other servers may write it; each reads as the same address.
    const std::string campos = "<cod_munic>3550308</cod_munic><cep>01310100</cep><endereco>RUA S&#195;O BENTO &amp; "
                               "CIA</endereco><uf>SP</uf><nome_munic><![CDATA[SÃO PAULO]]></nome_munic>"
                               "<bairro>S\xC3\x89</bairro>";
    // `campos` mixes ways of writing text: a numeric reference for Ã, &amp; for the ampersand, a
    // CDATA section and raw bytes. Only the raw Ã and É depend on the encoding, so they are all
    // that has to be converted for this copy.
    std::string latin1
        = host::servicos::CepSoap::Envelope("<NS1:ConsultaCepResponse xmlns:NS1=\"urn:U_SDM-ISDMCep\"><return><item>"
            + campos + "</item></return></NS1:ConsultaCepResponse>");
    // The declaration has to name the encoding that the bytes will be in. The search must succeed:
    // with npos as its position, replace throws.
    latin1.replace(latin1.find("utf-8"), 5, "ISO-8859-1");
    // In UTF-8, Ã is C3 83 and É is C3 89; in ISO-8859-1 they are the single bytes C3 and C9. Each
    // pass shortens one pair to one byte until none is left. The C3 written for Ã is followed by a
    // letter, so it cannot form a new pair.
    for (const std::string& de : {std::string("\xC3\x83"), std::string("\xC3\x89")})
        for (std::size_t i; (i = latin1.find(de)) != std::string::npos;)
            latin1.replace(i, 2, std::string(1, de == "\xC3\x83" ? '\xC3' : '\xC9'));
    struct Caso {
        const char* nome;
        std::string corpo;
    };
    const std::vector<Caso> casos{
        {"a header, comments and a processing instruction",
            "<?xml version=\"1.0\"?><!-- antes --><e:Envelope xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\">"
            "<e:Header><h:Sessao xmlns:h=\"urn:x\">1</h:Sessao></e:Header><e:Body><!-- c --><?pi x?>"
            "<r:ConsultaCepResponse xmlns:r=\"urn:U_SDM-ISDMCep\"><!-- c --><r:return><item>"
                + campos + "</item></r:return></r:ConsultaCepResponse></e:Body></e:Envelope>"},
        {"a declared encoding other than UTF-8", latin1},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const CepStructArray lista = ConsultaSemErro(caso.corpo);
        // The size is asserted because the fields are read by index right after; a wrong size here
        // ends the test without trying the other form.
        ASSERT_EQ(lista.size(), 1u);
        EXPECT_EQ(lista[0].cep, u"01310100");
        // The same text is expected from both forms, so entities, CDATA and the declared encoding
        // must all be resolved by the time the fields are filled.
        EXPECT_EQ(lista[0].endereco, u"RUA SÃO BENTO & CIA");
        EXPECT_EQ(lista[0].nome_munic, u"SÃO PAULO");
        EXPECT_EQ(lista[0].bairro, u"SÉ");
    }
}

// The service's digits as the tables and the address grid show them: the hyphen after the fifth digit, at
// the end of a shorter code, never after blanks.
TEST(CepComHifen, DepoisDoQuintoDigitoOuNoFimDeUmCodigoCurto)
{
    // Five digits or fewer get the hyphen at the end, so "7404" becomes "7404-" and is not padded
    // to five places. Empty text stays empty and does not turn into a lone hyphen.
    const std::pair<const char*, const char*> casos[]
        = {{"", ""}, {"01310100", "01310-100"}, {"74043", "74043-"}, {"7404", "7404-"}, {"1", "1-"}};
    for (const auto& [cep, esperado] : casos)
        EXPECT_EQ(ComHifenCep(QString::fromLatin1(cep)), QString::fromLatin1(esperado)) << cep;
}

} // namespace
} // namespace karvo

int main(int argc, char** argv)
{
    // Qt needs the application object before it loads the SQL driver plugins, and it must live
    // until the tests end. It keeps references to argc and argv, which stay valid here because
    // they belong to main.
    QCoreApplication aplicacao(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
