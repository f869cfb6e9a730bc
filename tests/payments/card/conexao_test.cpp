// The integration connection on a real server: a second connection of its own with the role and language
// settings, where its login comes from, and the generic request with its log.
#include "ambiente.h"
#include "payments/card/conexao.h"
#include "platform/data/query.h"

#include <nlohmann/json.hpp>

namespace karvo {
namespace {

// Fixture for the tests that need the database. It adds to test::AmbienteCheckout one shortened
// form of RequestJson, so a test varies just the API number, the resource name and the text after
// the service path.
class Conexao : public test::AmbienteCheckout {
protected:
    // Fixes the rest of the request: operation G, the products service, an empty JSON object as
    // the body and OAUTH2. The call answers in three places: the returned text, status and
    // retorno. A refused request still sets status, as the tests below check.
    QString Requisita(TQuorvaneCheckoutConn& c, const QString& api, const QString& recurso, int& status,
        QString& retorno, const QString& parametro = {})
    {
        return c.RequestJson(api, QStringLiteral("G"), QStringLiteral("api/public/v1/products"), recurso,
            QStringLiteral("K-1"), nlohmann::ordered_json::object(), parametro, status, retorno, QStringLiteral("G"),
            TAutenticacao::OAUTH2, false, true);
    }
};

TEST_F(Conexao, SegundaConexaoComOPapelEAsConfiguracoesDaSessao)
{
    TQuorvaneCheckoutConn c;
    // The query finds its connection by name, so it runs in the session that c opened and not in
    // the one of dataBase.
    TQuery q(QStringLiteral("q"), c.NomeConexao());
    q.SQL().SetText(QStringLiteral("SELECT USER USUARIO, TO_CHAR(1.5) NUMERO FROM DUAL"));
    q.Open();
    // Oracle gives USER in upper case, hence toUpper on the login.
    EXPECT_EQ(q.FieldByName(QStringLiteral("USUARIO")).AsString(), login.usuario.toUpper());
    // TO_CHAR without a format follows the session's decimal character, so "1,5" shows that the
    // language settings were applied to this very session.
    EXPECT_EQ(q.FieldByName(QStringLiteral("NUMERO")).AsString(), u"1,5");
    // The role opens the ERP's tables to the login.
    q.SQL().SetText(QStringLiteral("SELECT COUNT(*) N FROM KARVO_MAT.INTEGRACAO_API"));
    q.Open();
    EXPECT_GE(q.FieldByName(QStringLiteral("N")).AsInteger(), 1);
    // Different handles show that c did not borrow the module's session.
    EXPECT_NE(c.FDConnection.Handle(), dataBase.Handle());
}

TEST_F(Conexao, CredenciaisDoServidorDeAplicacaoVemPrimeiroESemElasFalha)
{
    // The application server's session wins over the module's own parameters.
    dataBase.Params = {QStringLiteral("SERVER NAME=nenhum/lugar")};
    // dataBase now points at nenhum/lugar, so the successful lookup below can only have connected
    // through this hook, which supplies server/name, user and password.
    cartao::Ajustes().SessaoAtual = [this] {
        return std::optional<cartao::SessaoServidorAplicacao>(
            {banco.servidor() + u'/' + banco.nome(), login.usuario, login.senha});
    };
    {
        // The block ends this connection before the hook changes, so the next object has to log in
        // for itself.
        TQuorvaneCheckoutConn c;
        EXPECT_TRUE(c.RecursoHabilitado(QStringLiteral("81"), QStringLiteral("token")));
    }

    // A wrong password is refused by the server, and never quoted back.
    cartao::Ajustes().SessaoAtual = [this] {
        return std::optional<cartao::SessaoServidorAplicacao>(
            {banco.servidor() + u'/' + banco.nome(), login.usuario, QStringLiteral("senha-errada-123")});
    };
    {
        // Built outside the try on purpose: the refusal is expected from the first call that needs
        // the database, not from the constructor.
        TQuorvaneCheckoutConn c;
        try {
            c.RecursoHabilitado(QStringLiteral("81"), QStringLiteral("token"));
            ADD_FAILURE() << "connected with a wrong password";
        } catch (const Exception& e) {
            EXPECT_FALSE(e.Message().contains(QStringLiteral("senha-errada-123"))) << e.Message().toStdString();
        }
    }

    // Neither an application server nor the module's database: no connection.
    cartao::Ajustes().SessaoAtual = nullptr;
    // The object is destroyed and built again at the same address, so existing references to
    // dataBase reach the new one. It has another name, and the Params set above went with the old
    // object. Nothing may use dataBase between the two statements.
    TDatabase* principal = &dataBase;
    principal->~TDatabase();
    new (principal) TDatabase(QStringLiteral("Outro_Banco"));
    TQuorvaneCheckoutConn c;
    int status = 0;
    QString retorno;
    // RequestJson turns the failed connection into its JSON error object, whereas
    // RecursoHabilitado above let the exception through.
    const QString resultado
        = Requisita(c, QStringLiteral("81"), QStringLiteral("ConsultarLinkPagamento"), status, retorno);
    EXPECT_EQ(nlohmann::ordered_json::parse(resultado.toStdString())["message"],
        "Não foi possível conectar ao banco de dados.");
}

// The role's password reaches the server as the setting holds it, whatever characters it has; one that a
// quoted identifier cannot hold is refused with a clear message, and the message never quotes it.
TEST_F(Conexao, ASenhaDoPapelChegaInteiraOuERecusadaComMensagemClara)
{
    // Each value holds something that careless quoting would damage: a semicolon, outer blanks,
    // comment marks, a colon, an apostrophe or letters outside ASCII. The last has 15 characters
    // of two UTF-8 bytes each, exactly at the limit of 30.
    for (const QString& senha :
        {QStringLiteral("k7;"), QStringLiteral(" k7 "), QStringLiteral("k7 -- c:d"), QStringLiteral("k7/*x*/:y'z"),
            QString::fromUtf8("s\u1EBDnh\u00E1\u20AC"), QString(15, QChar(0xE7))}) { // the last is 30 bytes
        SCOPED_TRACE(senha.toStdString());
        // The apostrophe is doubled only for this SQL literal: y'z is sent as y''z and the server
        // stores y'z. The hook below returns the undoubled text, and the two must agree for the
        // role to open.
        banco.executaAdmin(QStringLiteral("SELECT karvo_ora.define_senha_papel('karvo_user', '%1')")
                               .arg(QString(senha).replace(u'\'', QStringLiteral("''"))));
        // Captured by value because the hook stays set after this round's senha is gone.
        cartao::Ajustes().SenhaPapel = [senha] { return senha; };
        TQuorvaneCheckoutConn c;
        EXPECT_TRUE(c.RecursoHabilitado(QStringLiteral("81"), QStringLiteral("token")));
    }
    // The limit counts bytes, not characters: fifteen ç and one x are 16 characters but 2 * 15 + 1
    // = 31 bytes, refused like 31 plain letters. An empty password has a message of its own.
    const struct {
        QString senha;
        QString mensagem;
    } recusadas[] = {
        {QStringLiteral("k7\"x"), QStringLiteral("A senha do papel da aplicação não pode conter aspas duplas.")},
        {QStringLiteral("k7") + QChar(u'\0') + QStringLiteral("x"),
            QStringLiteral("A senha do papel da aplicação não pode conter o caractere nulo.")},
        {QString(31, u'k'), QStringLiteral("A senha do papel da aplicação não pode passar de 30 bytes.")},
        {QStringLiteral("çççççççççççççççx"),
            QStringLiteral("A senha do papel da aplicação não pode passar de 30 bytes.")},
        {QString(), QStringLiteral("A senha do papel da aplicação não está configurada.")},
    };
    for (const auto& r : recusadas) {
        SCOPED_TRACE(r.senha.toStdString());
        // A reference is enough here: recusadas lives until the end of the test, and the hook is
        // replaced before that.
        cartao::Ajustes().SenhaPapel = [&r] { return r.senha; };
        TQuorvaneCheckoutConn c;
        try {
            c.RecursoHabilitado(QStringLiteral("81"), QStringLiteral("token"));
            ADD_FAILURE() << "connected with a password the statement cannot hold";
        } catch (const Exception& e) {
            // Comparing the whole message also proves that the password is not quoted in it.
            EXPECT_EQ(e.Message(), r.mensagem);
        }
    }
    // Thirty bytes are still one password.
    const QString trinta(30, u'k');
    // The role still has the last password of the first loop, so the server must learn the new one
    // before c connects.
    banco.executaAdmin(QStringLiteral("SELECT karvo_ora.define_senha_papel('karvo_user', '%1')").arg(trinta));
    cartao::Ajustes().SenhaPapel = [trinta] { return trinta; };
    TQuorvaneCheckoutConn c;
    EXPECT_TRUE(c.RecursoHabilitado(QStringLiteral("81"), QStringLiteral("token")));
}

// The API takes the client secret and the token: a plain HTTP address is refused, naming its setting,
// before anything is sent.
TEST_F(Conexao, UmEnderecoSemHttpsEhRecusadoAntesDeQualquerEnvio)
{
    host::servicos::ServicoLocal simples;
    simples.Inicia();
    // Row 81 gets both the plain address and a stored token, so there would be something
    // confidential to send if the check came too late.
    banco.executaAdmin(QStringLiteral("update karvo_mat.integracao_api set url = '%1/', token = 'tk-guardado'"
                                      " where id_integracao_api = 81")
                           .arg(QString::fromStdString(simples.url())));
    TQuorvaneCheckoutConn c;
    int status = 0;
    QString retorno;
    const QString resultado
        = Requisita(c, QStringLiteral("81"), QStringLiteral("ConsultarLinkPagamento"), status, retorno);
    EXPECT_EQ(nlohmann::ordered_json::parse(resultado.toStdString())["message"],
        "O endereço da API de integração 81 (URL de KARVO_MAT.INTEGRACAO_API) precisa começar por https://.");
    // This 500 is set on our side, since no server answered.
    EXPECT_EQ(status, 500);
    EXPECT_TRUE(simples.recebidos().empty()) << "the plain server was reached";
}

TEST_F(Conexao, RecursosPorNomeEmQualquerCaixaESemEnderecoNaoHa)
{
    TQuorvaneCheckoutConn c;
    EXPECT_TRUE(c.RecursoHabilitado(QStringLiteral("81"), QStringLiteral("TOKEN")));
    EXPECT_TRUE(c.RecursoHabilitado(QStringLiteral("81"), QStringLiteral("excluirlinkpagamento")));
    EXPECT_FALSE(c.RecursoHabilitado(QStringLiteral("81"), QStringLiteral("Outro")));
    EXPECT_FALSE(c.RecursoHabilitado(QStringLiteral("82"), QStringLiteral("Token")));
    // A known resource gives the path stored in its row; an unknown one gives back the name that
    // was asked for. The malformed API number below throws instead.
    EXPECT_EQ(c.RetornaNomeServico(QStringLiteral("81"), QStringLiteral("Token")), u"api/public/v2/token");
    EXPECT_EQ(c.RetornaNomeServico(QStringLiteral("81"), QStringLiteral("Nenhum")), u"Nenhum");
    EXPECT_THROW(c.RetornaNomeServico(QStringLiteral("8,1"), QStringLiteral("Token")), Exception);
    // No where clause, so no API keeps an address. c was already in use, and its changed answers
    // show that the address is not remembered from the earlier calls.
    Sql(QStringLiteral("update karvo_mat.integracao_api set url = null"));
    EXPECT_FALSE(c.RecursoHabilitado(QStringLiteral("81"), QStringLiteral("Token")));
    EXPECT_EQ(c.RetornaNomeServico(QStringLiteral("81"), QStringLiteral("Token")), u"Token");
    // The blanks around the name are dropped. The value 1 holds only while nothing earlier in the
    // test has drawn from this sequence.
    EXPECT_EQ(c.ProximoSequencial(QStringLiteral(" KARVO_MAT.SQ_INTEGRACAO_LOG ")), 1);
    try {
        c.ProximoSequencial(QStringLiteral("KARVO_MAT.SQ_NENHUMA"));
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Sequence KARVO_MAT.SQ_NENHUMA não existe!");
    }
}

TEST_F(Conexao, SemEnderecoDaApiStatus500ESemLinhaDaApiIgual)
{
    const QString esperado
        = QStringLiteral(R"({"errorCode":"404","status":"Erro","message":"URL API não informado."})");
    // The values are pasted into the SQL as they stand, so one is the quoted text '/' and the
    // other the keyword null. A lone slash counts as no address.
    for (const char* url : {"'/'", "null"}) {
        Sql(QStringLiteral("update karvo_mat.integracao_api set url = %1").arg(QLatin1String(url)));
        TQuorvaneCheckoutConn c;
        int status = 0;
        QString retorno;
        EXPECT_EQ(
            Requisita(c, QStringLiteral("81"), QStringLiteral("ConsultarLinkPagamento"), status, retorno), esperado);
        EXPECT_EQ(status, 500);
        EXPECT_EQ(retorno, esperado);
    }
    // One row for each round of the loop, counted before the call for API 99 below. Status 500
    // gives the "Servidor" wording.
    EXPECT_EQ(Conta(QStringLiteral("KARVO_MAT.INTEGRACAO_LOG WHERE SITUACAO = 'Integração Pendente (Servidor)' AND "
                                   "JSON_RETORNO LIKE '%URL API%'")),
        2);
    TQuorvaneCheckoutConn c;
    int status = 0;
    QString retorno;
    EXPECT_EQ(Requisita(c, QStringLiteral("99"), QStringLiteral("X"), status, retorno), esperado);
    EXPECT_TRUE(api.recebidos().empty());
}

TEST_F(Conexao, UmaBarraEntreBaseRecursoEParametroELogPorStatus)
{
    // The token is issued by the local API and then stored as valid, so the calls need no token
    // request of their own and the count of three further down holds.
    const std::string token = api.EmiteToken();
    TokenValido(token);
    // The local API answers with the number that ends the path: /api/public/v1/products/414 gives
    // status 414.
    api.Intercepta = [](const host::servicos::Recebido& r, httplib::Response& res) {
        res.status = std::stoi(r.caminho.substr(r.caminho.rfind('/') + 1));
        res.set_content("{}", "application/json");
        return true;
    };
    // 414 and 415 lie on either side of the edge between a pending client error and an unknown
    // one; 204 stands for success without being 200.
    const std::pair<const char*, const char*> casos[]
        = {{"414", "Integração Pendente (Cliente)"}, {"415", "ERRO DESCONHECIDO"}, {"204", "Integração Concluida"}};
    for (const auto& [status, situacao] : casos) {
        TQuorvaneCheckoutConn c;
        int codigo = 0;
        QString retorno;
        Requisita(c, QStringLiteral("81"), QStringLiteral("ConsultarLinkPagamento"), codigo, retorno,
            QString::fromUtf8(status));
        EXPECT_EQ(codigo, QString::fromUtf8(status).toInt());
        // The highest id is the row that the call just made has written.
        EXPECT_EQ(Valor(QStringLiteral("SELECT SITUACAO FROM KARVO_MAT.INTEGRACAO_LOG WHERE ID_INTEGRACAO_LOG = "
                                       "(SELECT MAX(ID_INTEGRACAO_LOG) FROM KARVO_MAT.INTEGRACAO_LOG)")),
            QString::fromUtf8(situacao));
    }
    const auto recebidos = api.recebidos();
    // ASSERT rather than EXPECT, because the lines below index into the list.
    ASSERT_EQ(recebidos.size(), 3u);
    EXPECT_EQ(recebidos[0].alvo, "/api/public/v1/products/414");
    EXPECT_EQ(recebidos[0].cabecalho("Authorization"), "Bearer " + token);

    // A resource name with no row: the call goes out, nothing is logged.
    TQuorvaneCheckoutConn c;
    int codigo = 0;
    QString retorno;
    const int antes = Conta(QStringLiteral("KARVO_MAT.INTEGRACAO_LOG"));
    // For a 200 the returned text is OK, not the {} that the server sent as its body.
    EXPECT_EQ(
        Requisita(c, QStringLiteral("81"), QStringLiteral("SemLinha"), codigo, retorno, QStringLiteral("200")), u"OK");
    EXPECT_EQ(Conta(QStringLiteral("KARVO_MAT.INTEGRACAO_LOG")), antes);
    EXPECT_EQ(api.recebidos().back().alvo, "/api/public/v1/products/200");
    // No text after the resource, no slash after it.
    Requisita(c, QStringLiteral("81"), QStringLiteral("SemLinha"), codigo, retorno);
    EXPECT_EQ(api.recebidos().back().alvo, "/api/public/v1/products");
}

} // namespace
} // namespace karvo
