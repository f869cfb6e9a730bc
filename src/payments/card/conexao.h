#pragma once
// The integration connection of one card operation: a second database connection of its own, made with
// the host session's server and login (or the application server's), the same role and language settings
// as the module's, and a generic client for the outside REST APIs that the integration tables describe.
// Every call is logged in KARVO_MAT.INTEGRACAO_LOG; nothing is kept between calls but the connection.

#include "platform/data/database.h"

#include <QtCore/QString>
#include <nlohmann/json.hpp>

namespace karvo {

enum class TAutenticacao { BASIC, OAUTH2 };

class TQuorvaneCheckoutConn {
public:
    TQuorvaneCheckoutConn();
    ~TQuorvaneCheckoutConn();
    TQuorvaneCheckoutConn(const TQuorvaneCheckoutConn&) = delete;
    TQuorvaneCheckoutConn& operator=(const TQuorvaneCheckoutConn&) = delete;

    // Connects at the first statement; every statement commits by itself.
    TDatabase FDConnection;
    // The name queries use to reach FDConnection.
    const QString& NomeConexao() const { return FDConnection.DatabaseName(); }

    // One request to one resource of one API. "OK", or the text of an error object; never raises.
    QString RequestJson(const QString& AIdAPI, const QString& AOperacao, const QString& AServico,
        const QString& ARecurso, const QString& Aid_integracao, const nlohmann::ordered_json& AJson,
        const QString& AParametro, int& AStatusCode, QString& AJsonRetorno, const QString& AMetodoLog,
        TAutenticacao AAutenticacao, bool AVerificaVigencia, bool ADataVigente);

    // The API has a resource of that name (any case) and a base address.
    bool RecursoHabilitado(const QString& AIdAPI, const QString& ANomeRecurso);
    // The resource's path; the name itself when there is no such resource. The key must be a whole number.
    QString RetornaNomeServico(const QString& AIdAPI, const QString& ANomeRecurso);

    // POST, PUT, GET, DELETE for "I", "U", "G", "D"; PATCH for any other letter.
    static QString RetornaMetodo(const QString& AOperacao);
    static nlohmann::ordered_json RetornaJsonErro(const QString& mensagem);
    // A payments reply of one expired payment, for a link whose pre-authorisation ran out.
    static QString RetornaJsonPagamentoExpirado(const QString& productId);
    // Never raises; what was written before a failure stays.
    void GravaLogIntegracao(const QString& AIdAPI, const QString& ARecurso, const QString& retorno,
        const QString& enviado, const QString& chave, int statusCode, const QString& metodo);
    // Raises "Sequence <name> não existe!" on any failure.
    double ProximoSequencial(const QString& nome);

    static nlohmann::ordered_json RetornaHeadJson(
        const QString& ADocumento, const QString& AOperacao, const QString& Aid_integracao);
    static QString RetornaOperacao(const QString& AOperacao);

    void FDConnectionBeforeConnect();
    void FDConnectionAfterConnect(TDatabase& conexao);

private:
    QString servidor_, usuario_, senha_; // set before every connect
    QString senhaPapel_;
};

namespace cartao {

// The JSON text of a value as sent and logged: UTF-8, invalid bytes replaced.
QString TextoJson(const nlohmann::ordered_json& json);
// "dd/mm/yyyy hh:nn:ss" of the local clock.
QString DataHoraLocalTexto();
// The local clock as ISO 8601 with milliseconds and a closing "Z" (the local time written unchanged).
QString AgoraIso();

// What the log records for a reply status.
struct SituacaoIntegracao {
    QString situacao, ultimaMensagem;
    int resolveIntegracao;
};
SituacaoIntegracao SituacaoPorStatus(int status);
// "INCLUSÃO", "ALTERAÇÃO", "CONSULTA", "EXCLUSÃO" or "PATCH" for a request method.
QString PalavraDoMetodo(const QString& metodo);

// Base, resource and the text after it, joined with one slash each.
QString UrlDoRecurso(const QString& base, const QString& servico, const QString& parametro);

} // namespace cartao
} // namespace karvo
