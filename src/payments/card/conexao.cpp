/*
 * Opens a private database connection with the credentials of the current session, reads an
 * integration API's address and credentials through it, sends one HTTP request and records the
 * outcome in the integration log. A request passes from the API row to URL, headers and body, then
 * to the reply, the log entry and finally a result text that is "OK" or an error object. Status
 * mapping, date texts and URL joining are free functions that keep no state. The connection
 * members are filled while connecting, so the credentials must be loaded before the open and the
 * role password before the role is activated.
 */
#include "payments/card/conexao.h"

#include "payments/card/ajustes.h"
#include "platform/data/database.h"
#include "platform/data/query.h"
#include "platform/net/http.h"
#include "platform/values/clock.h"
#include "platform/values/errors.h"
#include "platform/values/mensagem.h"

#include <QtSql/QSqlError>
#include <atomic>

namespace karvo {

using nlohmann::ordered_json;

namespace {

constexpr auto kLeApi = R"(SELECT /*PRG#CHECKOUT*/ ID_INTEGRACAO_API, NOME, URL, TRIM(USUARIO) USUARIO,
       TRIM(SENHA) SENHA, TRIM(TOKEN) TOKEN
  FROM KARVO_MAT.INTEGRACAO_API
 WHERE ID_INTEGRACAO_API = :ID_INTEGRACAO_API)";

// Finds a resource by name without regard to case, and only if its API has a URL. When a name is
// registered more than once, the row with the lowest ID_INTEGRACAO_RECURSO comes first, and that
// is the one RetornaNomeServico reads.
constexpr auto kRecursoDaApi = R"(SELECT /*PRG#CHECKOUT*/ R.STORED_PROCEDURE
  FROM KARVO_MAT.INTEGRACAO_RECURSO R
  JOIN KARVO_MAT.INTEGRACAO_API A ON A.ID_INTEGRACAO_API = R.ID_INTEGRACAO_API
 WHERE UPPER(R.NOME_RECURSO) = UPPER(:NOME_RECURSO)
   AND R.ID_INTEGRACAO_API = :ID_INTEGRACAO_API
   AND A.URL IS NOT NULL
 ORDER BY R.ID_INTEGRACAO_RECURSO)";

// Unlike the query above, this one does not require the API to have a URL, so a call that failed
// because the URL was missing can still be logged.
constexpr auto kRecursoDoLog = R"(SELECT /*PRG#CHECKOUT*/ ID_INTEGRACAO_RECURSO
  FROM KARVO_MAT.INTEGRACAO_RECURSO
 WHERE UPPER(NOME_RECURSO) = UPPER(:NOME_RECURSO)
   AND ID_INTEGRACAO_API = :ID_INTEGRACAO_API
 ORDER BY ID_INTEGRACAO_RECURSO)";

// Creates the log row without its long texts; GravaLogIntegracao adds them with the next
// statement, using the same key.
constexpr auto kInsereLog = R"(INSERT /*PRG#CHECKOUT*/ INTO KARVO_MAT.INTEGRACAO_LOG
       (ID_INTEGRACAO_LOG, ID_INTEGRACAO_RECURSO, TIMESTAMP_LOG, IDENTIFICADOR, CHAVE, SITUACAO, RESOLVE_INTEGRACAO)
VALUES (:ID_INTEGRACAO_LOG, :ID_INTEGRACAO_RECURSO, :TIMESTAMP_LOG, :IDENTIFICADOR, :CHAVE, :SITUACAO,
        :RESOLVE_INTEGRACAO))";

constexpr auto kTextosDoLog = R"(UPDATE /*PRG#CHECKOUT*/ KARVO_MAT.INTEGRACAO_LOG
   SET JSON_ENVIO = :JSON_ENVIO, JSON_RETORNO = :JSON_RETORNO, MENSAGEM_RETORNO = :MENSAGEM_RETORNO
 WHERE ID_INTEGRACAO_LOG = :ID_INTEGRACAO_LOG)";

constexpr auto kAtualizaRecurso = R"(UPDATE /*PRG#CHECKOUT*/ KARVO_MAT.INTEGRACAO_RECURSO
   SET PONTEIRO_INTEGRACAO = :PONTEIRO_INTEGRACAO, ULTIMA_MENSAGEM = :ULTIMA_MENSAGEM
 WHERE ID_INTEGRACAO_RECURSO = :ID_INTEGRACAO_RECURSO)";

std::string utf8(const QString& s)
{
    return s.toStdString();
}

// A failure of RequestJson's steps, carrying the text of its error object.
struct FalhaRequisicao {
    QString mensagem;
};

// An empty text gives an empty letter, which sends the callers to their default case.
QString PrimeiraLetra(const QString& texto)
{
    return texto.left(1).toUpper();
}

} // namespace

namespace cartao {

// Compact, on one line, with accented letters left unescaped. The replace handler matters: with
// the default one, dump throws on invalid UTF-8, while here the bad bytes become the replacement
// character.
QString TextoJson(const ordered_json& json)
{
    return QString::fromStdString(json.dump(-1, ' ', false, ordered_json::error_handler_t::replace));
}

QString DataHoraLocalTexto()
{
    // The clock is read once so that date and time belong to the same moment; two readings around
    // midnight could pair the old date with the new time.
    const TDateTime agora = Now();
    return DateToStr(agora) + u' ' + agora.ToQDateTime().toString(QStringLiteral("hh:mm:ss"));
}

QString AgoraIso()
{
    return Now().ToQDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) + u'Z';
}

// Maps an HTTP status to the log's situation, the resource's last message and the flag for
// RESOLVE_INTEGRACAO, which is 0 only for 2xx and 1 for the rest. For example, 201 gives
// "Integração Concluida" with 0 and 404 gives the client-side pending text with 1. A status in
// none of the ranges, such as 0, reaches the last return.
SituacaoIntegracao SituacaoPorStatus(int status)
{
    const QString pendencias = QStringLiteral("Integração com pendências");
    if (status >= 200 && status <= 299)
        return {QStringLiteral("Integração Concluida"), QStringLiteral("Integração OK"), 0};
    if (status >= 300 && status <= 414)
        return {QStringLiteral("Integração Pendente (Cliente)"), pendencias, 1};
    if (status >= 500 && status <= 511)
        return {QStringLiteral("Integração Pendente (Servidor)"), pendencias, 1};
    // 10061 is not an HTTP status but the Windows socket code for a refused connection.
    if (status == 10061)
        return {
            QStringLiteral("Conexão Recusada (Servidor não está online)"), QStringLiteral("Não Houve Integração"), 1};
    return {QStringLiteral("ERRO DESCONHECIDO"), pendencias, 1};
}

// Expects the HTTP verb in capitals, as RetornaMetodo returns it; anything other than the four
// verbs tested comes back as "PATCH".
QString PalavraDoMetodo(const QString& metodo)
{
    if (metodo == u"POST")
        return QStringLiteral("INCLUSÃO");
    if (metodo == u"PUT")
        return QStringLiteral("ALTERAÇÃO");
    if (metodo == u"GET")
        return QStringLiteral("CONSULTA");
    if (metodo == u"DELETE")
        return QStringLiteral("EXCLUSÃO");
    return QStringLiteral("PATCH");
}

// Joins the parts with a single slash between base and resource, however many slashes either side
// has there. Base "b//", service "/v1/itens/" and parameter "7" give "b/v1/itens/7". The parameter
// is appended as it stands, without percent-encoding, so the caller must pass it ready for a URL.
QString UrlDoRecurso(const QString& base, const QString& servico, const QString& parametro)
{
    QString url = base;
    while (url.endsWith(u'/'))
        url.chop(1);
    QString caminho = servico;
    while (caminho.startsWith(u'/'))
        caminho.remove(0, 1);
    while (caminho.endsWith(u'/'))
        caminho.chop(1);
    url += u'/' + caminho;
    // The text after the resource starts with its first segment, which may be empty.
    if (!parametro.isEmpty())
        url += u'/' + parametro;
    return url;
}

} // namespace cartao

// Only wires the handlers; nothing connects here. They capture this, so the object must stay at
// the same address for as long as the connection may open.
TQuorvaneCheckoutConn::TQuorvaneCheckoutConn()
    : FDConnection([] {
        // Qt keeps connections in a registry keyed by name, and adding a name twice replaces the
        // earlier connection. The atomic counter gives each object its own name, even when several
        // threads create them at once.
        static std::atomic<int> conexoes{0};
        return QStringLiteral("FDConnection_Checkout#%1").arg(++conexoes);
    }())
{
    FDConnection.OnConnect = [this](TDatabase& banco) {
        // Must come first: it fills servidor_, usuario_ and senha_, which the steps below read.
        FDConnectionBeforeConnect();
        const auto& ajustes = cartao::Ajustes();
        const QString driver = ajustes.Driver ? ajustes.Driver() : QString();
        if (driver.isEmpty())
            throw EDatabaseError(QStringLiteral("Não foi possível conectar ao banco de dados."));
        // Kept in a member because the role is activated later, in FDConnectionAfterConnect.
        senhaPapel_ = ajustes.SenhaPapel ? ajustes.SenhaPapel() : QString();
        QSqlDatabase conexao = QSqlDatabase::addDatabase(driver, banco.DatabaseName());
        // "host/database" names a server and one of its databases; a bare name is a service alias.
        const qsizetype barra = servidor_.lastIndexOf(u'/');
        // The split is at the last slash, so "srv/base" gives host "srv" and database "base". With
        // no slash (-1) or only a leading one (0) there is no host part, and the whole text
        // becomes the database name.
        if (barra > 0) {
            conexao.setHostName(servidor_.left(barra));
            conexao.setDatabaseName(servidor_.mid(barra + 1));
        } else {
            conexao.setDatabaseName(servidor_);
        }
        conexao.setUserName(usuario_);
        conexao.setPassword(senha_);
        if (!conexao.open()) {
            QString erro = conexao.lastError().text();
            // The driver's text may repeat the connection data, so the password is masked before
            // the text enters an exception.
            erro = QString::fromStdString(net::mask(utf8(erro), {utf8(senha_)}));
            throw EDatabaseError(
                erro.trimmed().isEmpty() ? QStringLiteral("Não foi possível conectar ao banco de dados.") : erro);
        }
        return conexao;
    };
    FDConnection.AfterConnect = [this](TDatabase& banco) { FDConnectionAfterConnect(banco); };
}

TQuorvaneCheckoutConn::~TQuorvaneCheckoutConn()
{
    // The name is copied first because it is still needed after the close. Qt wants a connection
    // closed and out of use before removeDatabase, hence the order. The contains test covers an
    // object that never connected and so registered nothing.
    const QString nome = FDConnection.DatabaseName();
    FDConnection.Close();
    if (QSqlDatabase::contains(nome))
        QSqlDatabase::removeDatabase(nome);
}

// Chooses the credentials: the host's current session wins, and the parameters of "Data_Base"
// serve when there is no session callback or it returns nothing. The pointer test keeps this
// connection from taking its parameters from itself. With neither source it throws, so the open is
// not attempted.
void TQuorvaneCheckoutConn::FDConnectionBeforeConnect()
{
    const auto& ajustes = cartao::Ajustes();
    if (ajustes.SessaoAtual) {
        if (const auto sessao = ajustes.SessaoAtual()) {
            servidor_ = sessao->database;
            usuario_ = sessao->username;
            senha_ = sessao->password;
            return;
        }
    }
    // The parameters the host's session rows gave the module's own database.
    if (const TDatabase* principal = TDatabase::Find(QStringLiteral("Data_Base"));
        principal && principal != &FDConnection) {
        servidor_ = principal->Param(QStringLiteral("SERVER NAME"));
        usuario_ = principal->Param(QStringLiteral("USER NAME"));
        senha_ = principal->Param(QStringLiteral("PASSWORD"));
        return;
    }
    throw EDatabaseError(QStringLiteral("Não foi possível conectar ao banco de dados."));
}

// Prepares the new session: activates the role, then sets the NLS parameters. A failure in either
// step leaves as an exception.
void TQuorvaneCheckoutConn::FDConnectionAfterConnect(TDatabase& conexao)
{
    TQuery q(QStringLiteral("Q_AfterConnect"), conexao.DatabaseName());
    try {
        q.SQL().SetText(ComandoAtivaPapel(QStringLiteral("KARVO_USER"), senhaPapel_));
        q.ExecSQL();
    } catch (const std::exception& e) {
        // The server may quote the statement; the password never leaves in an error text.
        throw EDatabaseError(QString::fromStdString(net::mask(utf8(MensagemDe(e)), {utf8(senhaPapel_)})));
    }
    // Stays outside the try because this statement carries no password to mask.
    q.SQL().SetText(QStringLiteral("BEGIN KARVO.SET_NLS_PARAMETERS; END;"));
    q.ExecSQL();
}

// Only the first letter counts, in either case: "insert" gives POST, "Update" gives PUT, and an
// empty text gives PATCH. Pass operation words rather than HTTP verbs, since "POST" and "PUT" both
// start with P and would come back as PATCH.
QString TQuorvaneCheckoutConn::RetornaMetodo(const QString& AOperacao)
{
    const QString letra = PrimeiraLetra(AOperacao);
    if (letra == u"I")
        return QStringLiteral("POST");
    if (letra == u"U")
        return QStringLiteral("PUT");
    if (letra == u"G")
        return QStringLiteral("GET");
    if (letra == u"D")
        return QStringLiteral("DELETE");
    return QStringLiteral("PATCH");
}

// Uses the same first-letter rule, but with only three outcomes: whatever is not a delete or an
// insert, a query or an empty text included, becomes "update".
QString TQuorvaneCheckoutConn::RetornaOperacao(const QString& AOperacao)
{
    const QString letra = PrimeiraLetra(AOperacao);
    if (letra == u"D")
        return QStringLiteral("delete");
    if (letra == u"I")
        return QStringLiteral("insert");
    return QStringLiteral("update");
}

// The errorCode is the fixed text "404" whatever went wrong; the real status travels separately in
// RequestJson's AStatusCode.
ordered_json TQuorvaneCheckoutConn::RetornaJsonErro(const QString& mensagem)
{
    ordered_json erro = ordered_json::object();
    erro["errorCode"] = "404";
    erro["status"] = "Erro";
    erro["message"] = utf8(mensagem);
    return erro;
}

// Builds a stand-alone reply holding one order with one payment of status EXPIRED, so that the
// caller can read it like a reply from the API. The objects are built from the inside out because
// each is moved into its parent, and must not be used after that move. ordered_json keeps the
// members in the order they are assigned.
QString TQuorvaneCheckoutConn::RetornaJsonPagamentoExpirado(const QString& productId)
{
    ordered_json pagamento = ordered_json::object();
    pagamento["$id"] = "3";
    pagamento["price"] = "0";
    pagamento["numberOfPayments"] = "1";
    pagamento["createdDate"] = utf8(cartao::AgoraIso());
    pagamento["status"] = "EXPIRED";
    ordered_json pedido = ordered_json::object();
    pedido["$id"] = "2";
    pedido["orderNumber"] = "";
    pedido["createdDate"] = utf8(cartao::AgoraIso());
    pedido["payment"] = std::move(pagamento);
    ordered_json raiz = ordered_json::object();
    raiz["$id"] = "1";
    raiz["productId"] = utf8(productId);
    raiz["createdDate"] = utf8(cartao::AgoraIso());
    raiz["orders"] = ordered_json::array({std::move(pedido)});
    return cartao::TextoJson(raiz);
}

ordered_json TQuorvaneCheckoutConn::RetornaHeadJson(
    const QString& ADocumento, const QString& AOperacao, const QString& Aid_integracao)
{
    ordered_json cabeca = ordered_json::object();
    cabeca["documento"] = utf8(ADocumento);
    cabeca["operacao"] = utf8(AOperacao);
    bool inteiro = false;
    const qlonglong id = Aid_integracao.trimmed().toLongLong(&inteiro);
    if (inteiro)
        cabeca["id_integracao"] = id;
    else
        cabeca["id_integracao"] = Aid_integracao.trimmed().toDouble();
    return cabeca;
}

// True when at least one row exists, which also requires the API to have a URL.
bool TQuorvaneCheckoutConn::RecursoHabilitado(const QString& AIdAPI, const QString& ANomeRecurso)
{
    TQuery q(QStringLiteral("Q_RecursoHabilitado"), NomeConexao());
    q.SQL().SetText(QString::fromUtf8(kRecursoDaApi));
    q.ParamByName(QStringLiteral("NOME_RECURSO")).SetAsString(ANomeRecurso);
    q.ParamByName(QStringLiteral("ID_INTEGRACAO_API")).SetAsString(AIdAPI);
    q.Open();
    return !q.IsEmpty();
}

// Returns the STORED_PROCEDURE text of the resource's first row, or the resource name itself when
// no row matches. The key is checked before the query, so "12" passes while an empty text or "12a"
// raises EConvertError.
QString TQuorvaneCheckoutConn::RetornaNomeServico(const QString& AIdAPI, const QString& ANomeRecurso)
{
    bool inteiro = false;
    const qlonglong id = AIdAPI.trimmed().toLongLong(&inteiro);
    if (!inteiro)
        throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(AIdAPI));
    TQuery q(QStringLiteral("Q_NomeServico"), NomeConexao());
    q.SQL().SetText(QString::fromUtf8(kRecursoDaApi));
    q.ParamByName(QStringLiteral("NOME_RECURSO")).SetAsString(ANomeRecurso);
    q.ParamByName(QStringLiteral("ID_INTEGRACAO_API")).SetAsInteger(id);
    q.Open();
    if (q.IsEmpty())
        return ANomeRecurso;
    return q.FieldByName(QStringLiteral("STORED_PROCEDURE")).AsString();
}

// Each call uses up one number of the sequence, even if the caller then fails to write its row. A
// sequence name cannot be a bind parameter, so it is joined into the SQL; pass only fixed names
// from the code. The double holds whole numbers exactly up to 2^53.
double TQuorvaneCheckoutConn::ProximoSequencial(const QString& nome)
{
    const QString sequencia = nome.trimmed();
    try {
        TQuery q(QStringLiteral("Q_Sequencial"), NomeConexao());
        q.SQL().SetText(QStringLiteral("SELECT ") + sequencia + QStringLiteral(".NEXTVAL SEQUENCIAL FROM DUAL"));
        q.Open();
        return q.FieldByName(QStringLiteral("SEQUENCIAL")).AsFloat();
    } catch (...) {
        // Replaces whatever failed, be it the connection, the query or the field, with this one
        // message.
        throw Exception(QStringLiteral("Sequence ") + sequencia + QStringLiteral(" não existe!"));
    }
}

// Writes one log row and then updates the resource's own row with the time and outcome of its
// latest call. The texts are stored as received, so the caller must mask secrets first. No
// exception leaves, which lets RequestJson call it from inside its error handling.
void TQuorvaneCheckoutConn::GravaLogIntegracao(const QString& AIdAPI, const QString& ARecurso, const QString& retorno,
    const QString& enviado, const QString& chave, int statusCode, const QString& metodo)
{
    const QString identificador = cartao::PalavraDoMetodo(metodo);
    const cartao::SituacaoIntegracao situacao = cartao::SituacaoPorStatus(statusCode);
    try {
        TQuery recurso(QStringLiteral("TIntegracaoRecurso"), NomeConexao());
        recurso.SQL().SetText(QString::fromUtf8(kRecursoDoLog));
        recurso.ParamByName(QStringLiteral("NOME_RECURSO")).SetAsString(ARecurso);
        recurso.ParamByName(QStringLiteral("ID_INTEGRACAO_API")).SetAsString(AIdAPI);
        recurso.Open();
        // A resource that is not registered for this API leaves no trace in the log.
        if (recurso.IsEmpty())
            return;
        const double idRecurso = recurso.FieldByName(QStringLiteral("ID_INTEGRACAO_RECURSO")).AsFloat();
        // Closed here because the same query object later runs the UPDATE of the resource row.
        recurso.Close();

        // The key is fetched beforehand, not generated by the INSERT, because the UPDATE below
        // needs it to find the row again.
        const double idLog = ProximoSequencial(QStringLiteral("KARVO_MAT.SQ_INTEGRACAO_LOG"));
        TQuery log(QStringLiteral("TIntegracaoLog"), NomeConexao());
        log.SQL().SetText(QString::fromUtf8(kInsereLog));
        log.ParamByName(QStringLiteral("ID_INTEGRACAO_LOG")).SetAsFloat(idLog);
        log.ParamByName(QStringLiteral("ID_INTEGRACAO_RECURSO")).SetAsFloat(idRecurso);
        log.ParamByName(QStringLiteral("TIMESTAMP_LOG")).SetAsString(cartao::DataHoraLocalTexto());
        log.ParamByName(QStringLiteral("IDENTIFICADOR")).SetAsString(identificador);
        log.ParamByName(QStringLiteral("CHAVE")).SetAsString(chave);
        log.ParamByName(QStringLiteral("SITUACAO")).SetAsString(situacao.situacao);
        log.ParamByName(QStringLiteral("RESOLVE_INTEGRACAO")).SetAsInteger(situacao.resolveIntegracao);
        log.ExecSQL();

        // The second step adds the long texts. The reply goes into both JSON_RETORNO and
        // MENSAGEM_RETORNO.
        log.SQL().SetText(QString::fromUtf8(kTextosDoLog));
        log.ParamByName(QStringLiteral("JSON_ENVIO")).SetAsString(enviado);
        log.ParamByName(QStringLiteral("JSON_RETORNO")).SetAsString(retorno);
        log.ParamByName(QStringLiteral("MENSAGEM_RETORNO")).SetAsString(retorno);
        log.ParamByName(QStringLiteral("ID_INTEGRACAO_LOG")).SetAsFloat(idLog);
        log.ExecSQL();

        recurso.SQL().SetText(QString::fromUtf8(kAtualizaRecurso));
        recurso.ParamByName(QStringLiteral("PONTEIRO_INTEGRACAO")).SetAsString(cartao::DataHoraLocalTexto());
        recurso.ParamByName(QStringLiteral("ULTIMA_MENSAGEM")).SetAsString(situacao.ultimaMensagem);
        recurso.ParamByName(QStringLiteral("ID_INTEGRACAO_RECURSO")).SetAsFloat(idRecurso);
        recurso.ExecSQL();
    } catch (...) {
        // The log never changes the outcome of the call it records.
    }
}

// Returns "OK" or the text of an error object, and turns exceptions into the latter. AStatusCode
// is written only when a reply arrives or the URL is rejected. On other failures it keeps the
// caller's value, which is also what gets logged, so set it before the call.
QString TQuorvaneCheckoutConn::RequestJson(const QString& AIdAPI, const QString& AOperacao, const QString& AServico,
    const QString& ARecurso, const QString& Aid_integracao, const ordered_json& AJson, const QString& AParametro,
    int& AStatusCode, QString& AJsonRetorno, const QString& AMetodoLog, TAutenticacao AAutenticacao,
    bool AVerificaVigencia, bool ADataVigente)
{
    // Cleared at once so that a failure before any reply does not leave the text of an earlier
    // call.
    AJsonRetorno.clear();
    QString resultado = QStringLiteral("OK");
    // Holds the reply exactly as received, because AJsonRetorno may be replaced below by the
    // expired-payment text.
    QString enviado, respostaDoLog;
    // Passwords and tokens of the API go only to its own address: never into a log, a result or a message.
    std::vector<std::string> segredos;
    const auto semSegredos
        = [&](const QString& texto) { return QString::fromStdString(net::mask(utf8(texto), segredos)); };
    try {
        // AOperacao decides the verb that is sent, while AMetodoLog decides only the word written
        // to the log, so the two may differ.
        const QString metodo = RetornaMetodo(AOperacao);
        const QString metodoLog = RetornaMetodo(AMetodoLog);
        enviado = cartao::TextoJson(AJson);
        try {
            TQuery api(QStringLiteral("TDadosAPI"), NomeConexao());
            api.SQL().SetText(QString::fromUtf8(kLeApi));
            api.ParamByName(QStringLiteral("ID_INTEGRACAO_API")).SetAsString(AIdAPI);
            api.Open();
            QString url = api.FieldByName(QStringLiteral("URL")).AsString();
            if (url.endsWith(u'/'))
                url.chop(1);
            const QString usuario = api.FieldByName(QStringLiteral("USUARIO")).AsString();
            const QString senha = api.FieldByName(QStringLiteral("SENHA")).AsString();
            const QString token = api.FieldByName(QStringLiteral("TOKEN")).AsString();
            api.Close();
            // Collected before the first step that can fail with these values in its text. Empty
            // values are left out, since there is nothing in them to mask.
            for (const QString& s : {senha, token})
                if (!s.isEmpty())
                    segredos.push_back(utf8(s));

            if (url.trimmed().isEmpty()) {
                // No request was made, so 500 is set here; the log then classes the call as
                // pending on the server side.
                AStatusCode = 500;
                AJsonRetorno = cartao::TextoJson(RetornaJsonErro(QStringLiteral("URL API não informado.")));
                throw FalhaRequisicao{QStringLiteral("URL API não informado.")};
            }
            // The request carries the client secret or the token: nothing leaves over a plain connection.
            if (!net::isHttps(utf8(url.trimmed()))) {
                const QString erro = QStringLiteral("O endereço da API de integração %1 (URL de "
                                                    "KARVO_MAT.INTEGRACAO_API) precisa começar por https://.")
                                         .arg(AIdAPI.trimmed());
                AStatusCode = 500;
                AJsonRetorno = cartao::TextoJson(RetornaJsonErro(erro));
                throw FalhaRequisicao{erro};
            }

            net::Request pedido;
            pedido.method = utf8(metodo);
            pedido.url = utf8(cartao::UrlDoRecurso(url, AServico, AParametro));
            // BASIC sends "user:password" in Base64, and other modes send the stored token. The
            // token is read from the API row on each call, so one renewed and saved beforehand is
            // picked up.
            if (AAutenticacao == TAutenticacao::BASIC)
                pedido.headers.emplace_back(
                    "Authorization", "Basic " + QByteArray((usuario + u':' + senha).toUtf8()).toBase64().toStdString());
            else
                pedido.headers.emplace_back("Authorization", "Bearer " + utf8(token));
            pedido.headers.emplace_back("Accept", "application/json");
            // GET and DELETE go out without a body, although AJson is still logged as the text
            // sent.
            if (metodo != u"GET" && metodo != u"DELETE") {
                pedido.headers.emplace_back("Content-Type", "application/json; charset=utf-8");
                pedido.body = utf8(enviado);
            }
            pedido.timeout = std::chrono::seconds(30);
            pedido.connectTimeout = std::chrono::seconds(30);
            // Redirects are followed only within the same origin, so the Authorization header does
            // not travel to another host.
            pedido.redirects = net::Redirects::SameOrigin;
            pedido.extraRootPem = cartao::Ajustes().raizConfiavelAdicional;
            pedido.secrets = segredos;

            const net::Response resposta = net::send(pedido);
            // On this path AJsonRetorno stays empty and AStatusCode keeps the caller's value.
            if (!resposta.ok())
                throw FalhaRequisicao{QStringLiteral("Erro ao executar ")};
            AJsonRetorno = QString::fromUtf8(resposta.body);
            AStatusCode = resposta.status;
            respostaDoLog = AJsonRetorno;
            if (resposta.status > 299) {
                // An empty 404 for a link whose date is no longer valid counts as an expired
                // payment, not an error: the result stays "OK", AStatusCode stays 404 and the log
                // receives the empty reply. If ADataVigente is true, or the body has text, the
                // same 404 is a failure.
                if (AVerificaVigencia && resposta.body.empty() && resposta.status == 404 && !ADataVigente)
                    AJsonRetorno = RetornaJsonPagamentoExpirado(QString());
                else
                    throw FalhaRequisicao{QStringLiteral("Erro ao executar ") + AJsonRetorno};
            }
        } catch (const FalhaRequisicao&) {
            // Passed on unchanged; the outer handler builds the error object and writes the log.
            throw;
        } catch (const std::exception& e) {
            // Turns database and network exceptions into the same failure type, so that they are
            // logged too.
            throw FalhaRequisicao{MensagemDe(e)};
        }
        GravaLogIntegracao(
            AIdAPI, ARecurso, semSegredos(respostaDoLog), semSegredos(enviado), Aid_integracao, AStatusCode, metodoLog);
    } catch (const FalhaRequisicao& falha) {
        // Masked twice on purpose. JSON escaping can change a secret, a quote becoming a backslash
        // and a quote for instance, so the message is masked before it is escaped, and the
        // finished text once more.
        resultado = semSegredos(cartao::TextoJson(RetornaJsonErro(semSegredos(falha.mensagem))));
        // The verb is worked out again because metodoLog exists only inside the try block.
        GravaLogIntegracao(
            AIdAPI, ARecurso, resultado, semSegredos(enviado), Aid_integracao, AStatusCode, RetornaMetodo(AMetodoLog));
    } catch (const std::exception& e) {
        // Reached by exceptions raised outside the inner try, such as while AJson is turned into
        // text; these are returned but not logged.
        resultado = semSegredos(cartao::TextoJson(RetornaJsonErro(MensagemDe(e))));
    } catch (...) {
        resultado = cartao::TextoJson(RetornaJsonErro(QStringLiteral("Erro ao executar ")));
    }
    return resultado;
}

} // namespace karvo
