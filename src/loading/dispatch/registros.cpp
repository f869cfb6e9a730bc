/*
 * Writes and reads the customer and order rows that a registry check leaves in the database, one
 * statement per function. The functions share no state: each builds its own Consulta on
 * "Data_Base", binds the named parameters, runs the statement and lets the query go at the end of
 * its scope. The insert keys come from Oracle sequences, and the row's date and user from SYSDATE
 * and USER, so neither depends on the clerk's machine. Failures are not caught here and reach the
 * caller.
 */
#include "loading/dispatch/registros.h"

#include "platform/data/query.h"
#include "platform/values/clock.h"

namespace karvo::expedicao {

namespace {

struct Consulta : TQuery {
    explicit Consulta(const char* sql)
        : TQuery({}, QStringLiteral("Data_Base"))
    {
        SQL().SetText(QString::fromUtf8(sql));
    }
};

} // namespace

// Only the first row is read, so the ORDER BY decides the answer: without it an older block or
// release could be returned. Two rows with the same DATA are told apart by the higher key.
QString SituacaoBloqueioCliente(double codigoCliente)
{
    Consulta q(R"(SELECT /*PRG# 9001*/ H.TIPO
  FROM KARVO_FIN.HISTORICO_BLOQUEIO_CLIENTE H
 WHERE H.CODIGO_CLIENTE = :CODIGO_CLIENTE
 ORDER BY H.DATA DESC, H.ID_HISTORICO_BLOQUEIO DESC)");
    q.ParamByName(QStringLiteral("CODIGO_CLIENTE")).SetAsFloat(codigoCliente);
    q.Open();
    return q.IsEmpty() ? QStringLiteral("N") : q.FieldByName(QStringLiteral("TIPO")).AsString();
}

void GravaOcorrenciaCliente(double codigoCliente, const QString& historico, const QString& cgc, const QString& resposta,
    ArquivoDaResposta forma)
{
    Consulta q(R"(INSERT /*PRG #9001*/ INTO KARVO_FIN.OCORRENCIA_CLIENTE
       (SEQUENCIAL_OCORRENCIA_CLIENTE, CODIGO_CLIENTE, DATA, TIPO_CONSULTA, TIPO_OCORRENCIA, HISTORICO,
        DATA_CRIACAO, USUARIO, NOME_ARQUIVO, ARQUIVO)
VALUES (KARVO_FIN.SQ_OCORRENCIA_CLIENTE.NEXTVAL, :CODIGO_CLIENTE, SYSDATE, 'Z', 0, :HISTORICO,
        SYSDATE, USER, :NOME_ARQUIVO, :ARQUIVO))");
    q.ParamByName(QStringLiteral("CODIGO_CLIENTE")).SetAsFloat(codigoCliente);
    q.ParamByName(QStringLiteral("HISTORICO")).SetAsString(historico);
    QString arquivo = resposta;
    if (forma == ArquivoDaResposta::EmLinhas) {
        TStrings linhas;
        linhas.SetText(resposta);
        arquivo = linhas.Text();
    }
    TParam& nome = q.ParamByName(QStringLiteral("NOME_ARQUIVO"));
    TParam& conteudo = q.ParamByName(QStringLiteral("ARQUIVO"));
    // Both types are set by hand because the branch below may leave the two parameters without a
    // value, and then nothing else would tell their type.
    nome.DataType = TFieldType::ftString;
    conteudo.DataType = TFieldType::ftMemo;
    if (!arquivo.isEmpty() || forma == ArquivoDaResposta::Texto) {
        // Day, month and four-digit year follow the CNPJ directly, so two answers for one customer
        // on the same day get the same name.
        nome.SetAsString(cgc + FormatDateTime(QStringLiteral("ddmmyyyy"), Date()) + QStringLiteral(".xml"));
        conteudo.SetValue(arquivo);
    }
    q.ExecSQL();
}

void GravaBloqueioCliente(double codigoCliente)
{
    Consulta q(R"(INSERT /*PRG #9001*/ INTO KARVO_FIN.HISTORICO_BLOQUEIO_CLIENTE
       (ID_HISTORICO_BLOQUEIO, DATA, MOTIVO, TIPO, CODIGO_CLIENTE, USUARIO, TIPO_MOTIVO)
VALUES (KARVO_FIN.SQ_HISTORICO_BLOQUEIO_CLIENTE.NEXTVAL, SYSDATE, 'NEGATIVADO - INATIVO NA SEFAZ', 'B',
        :CODIGO_CLIENTE, USER, 7))");
    q.ParamByName(QStringLiteral("CODIGO_CLIENTE")).SetAsFloat(codigoCliente);
    q.ExecSQL();
}

void AtualizaSituacaoSefazPedido(double pedido, int tipoConsulta, char situacao)
{
    // Each DECODE falls back to its own column. With type 1 the first column takes the new
    // situation and the second is set to the value it already has; type 2 does the reverse, and
    // another type leaves both as they were.
    Consulta q(R"(UPDATE /*PRG #9001*/ KARVO_VEN.PEDIDO
   SET SITUACAO_SEFAZ_EXPEDICAO = DECODE(:TIPO, 1, :SITUACAO, SITUACAO_SEFAZ_EXPEDICAO),
       SITUACAO_SEFAZ_REMESSA = DECODE(:TIPO, 2, :SITUACAO, SITUACAO_SEFAZ_REMESSA)
 WHERE SEQUENCIAL_PEDIDO = :PEDIDO)");
    q.ParamByName(QStringLiteral("TIPO")).SetAsInteger(tipoConsulta);
    q.ParamByName(QStringLiteral("SITUACAO")).SetAsString(QString(QLatin1Char(situacao)));
    q.ParamByName(QStringLiteral("PEDIDO")).SetAsFloat(pedido);
    q.ExecSQL();
}

} // namespace karvo::expedicao
