// Checks and removals the workbench runs on one order: the route-planner return, the remittance customer's
// registry situation, the alerts about the agent's old orders, and removing an order, its integration state
// or its route-planner return.
#include "orders/comum/consulta.h"
#include "orders/list/dados_lista.h"
#include "platform/data/database.h"
#include "platform/forms/dialogs.h"
#include "shell/banco.h"

namespace karvo::pedidos {
namespace {

// Sorted by the row key: when an order has several returns, verificaPedidoTemRoteirizador reads
// the one with the lowest key.
constexpr char16_t kSqlRoteirizador[] = uR"(SELECT /*PRG# 0263*/ ID_RETORNO_ROTEIRIZADOR, ID_RETORNO_ROTEIRIZADOR_PEDIDO
  FROM KARVO_VEN.RETORNO_ROTEIRIZADOR_PEDIDO
 WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
   AND CODIGO_EMPRESA = :CODIGO_EMPRESA
 ORDER BY ID_RETORNO_ROTEIRIZADOR_PEDIDO)";

// The block commits by itself, which also commits whatever else the session has pending. With a
// company that does not match the row, it deletes nothing.
constexpr char16_t kSqlExcluiRoteirizador[] = uR"(BEGIN
  DELETE FROM KARVO_VEN.RETORNO_ROTEIRIZADOR_PEDIDO
   WHERE ID_RETORNO_ROTEIRIZADOR_PEDIDO = :ID_RETORNO_ROTEIRIZADOR_PEDIDO
     AND CODIGO_EMPRESA = :CODIGO_EMPRESA;
  COMMIT;
END;)";

// One block: an order is never left without its items or with items and no header, and only an order of
// the given company goes.
constexpr char16_t kSqlExcluiPedido[] = uR"(BEGIN
  DELETE FROM KARVO_VEN.ITEM_PEDIDO I
   WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
     AND EXISTS (SELECT 1 FROM KARVO_VEN.PEDIDO P
                  WHERE P.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA);
  DELETE FROM KARVO_VEN.PEDIDO_INTEGRACAO G
   WHERE G.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
     AND EXISTS (SELECT 1 FROM KARVO_VEN.PEDIDO P
                  WHERE P.SEQUENCIAL_PEDIDO = G.SEQUENCIAL_PEDIDO AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA);
  DELETE FROM KARVO_VEN.PEDIDO
   WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
     AND CODIGO_EMPRESA = :CODIGO_EMPRESA;
  COMMIT;
END;)";

constexpr char16_t kSqlExcluiIntegracao[] = uR"(BEGIN
  DELETE FROM KARVO_VEN.PEDIDO_INTEGRACAO
   WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO;
  COMMIT;
END;)";

// The agent's open orders of earlier days not yet on a loading list, with the days left before they are
// cancelled automatically (the agent's own limit, else the company's).
constexpr char16_t kSqlPendentes[] = uR"(SELECT /*PRG# 0263*/ P.SEQUENCIAL_PEDIDO,
       GREATEST((NVL(P.DATA_ENTREGA, P.DATA_EMISSAO)
                 + NVL(NVL(EXC.DIAS_CANCELAMENTO, PAR.DIAS_CANCELAMENTO_PEDIDO), 0)) - TRUNC(SYSDATE), 0)
           DIAS_CANCELAMENTO_AUTOMATICO
  FROM KARVO_VEN.PEDIDO P
  JOIN KARVO_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE
  JOIN KARVO_VEN.ENTIDADE E ON E.ID_ENTIDADE = R.ID_ENTIDADE
  JOIN KARVO_RH.FUNCIONARIO F ON F.ID_ENTIDADE = E.ID_ENTIDADE AND F.USERNAME = USER
  LEFT JOIN KARVO_VEN.PARAMETROS PAR ON PAR.CODIGO_EMPRESA = P.CODIGO_EMPRESA
  LEFT JOIN KARVO_VEN.PARAMETROS_EXCECAO_AGENTE_CAN EXC
         ON EXC.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE AND EXC.CODIGO_EMPRESA = P.CODIGO_EMPRESA
 WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND P.SITUACAO IN ('E', 'A')
   AND P.SEQUENCIAL_ROMANEIO IS NULL
   AND P.DATA_EMISSAO < TRUNC(SYSDATE))";

// Unlike the pending-order query, this one goes by the creation day and wants a delivery date
// after today. ROWNUM = 1 stops at the first match, since the caller only asks whether one exists.
// The joins down to USERNAME = USER limit it to the agent tied to the connected database user.
constexpr char16_t kSqlEntregaFutura[] = uR"(SELECT /*PRG# 0263*/ P.SEQUENCIAL_PEDIDO
  FROM KARVO_VEN.PEDIDO P
  JOIN KARVO_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE
  JOIN KARVO_VEN.ENTIDADE E ON E.ID_ENTIDADE = R.ID_ENTIDADE
  JOIN KARVO_RH.FUNCIONARIO F ON F.ID_ENTIDADE = E.ID_ENTIDADE AND F.USERNAME = USER
 WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND P.SITUACAO IN ('E', 'A')
   AND P.SEQUENCIAL_ROMANEIO IS NULL
   AND TRUNC(P.DATA_CRIACAO) < TRUNC(SYSDATE)
   AND P.DATA_ENTREGA > TRUNC(SYSDATE)
   AND ROWNUM = 1)";

// NVL makes a category without a setting read as 0, which counts as not generating the note.
constexpr char16_t kSqlGeraNotaRemessa[] = u"SELECT NVL(GERAR_NOTA_REMESSA, 0) GERAR_NOTA_REMESSA "
                                           u"FROM KARVO_VEN.CATEGORIA_PEDIDO "
                                           u"WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO";

constexpr char16_t kSqlBloqueioSefaz[] = u"SELECT 1 FROM KARVO_FIN.HISTORICO_BLOQUEIO_CLIENTE "
                                         u"WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE AND TIPO_MOTIVO = 7";

// The inner block swallows every database error of the insert, so a log that cannot be written
// does not stop the work being logged. Its COMMIT covers the whole session, not just the log row.
constexpr char16_t kSqlLog[] = uR"(BEGIN
  BEGIN
    insert /*PRG# 0263*/ into KARVO.LOG_KARVO (USUARIO, DATA, FORM, ACTION, OBSERVACAO)
    values (USER, sysdate, :FORM, :ACTION, :OBSERVACAO);
    COMMIT;
  EXCEPTION WHEN others THEN
     null;
  END;
END;)";

} // namespace

// Without a matching row the result is returned just as it was constructed.
TRetornoPedido DadosDaLista::verificaPedidoTemRoteirizador(int codigoEmpresa, int pedido)
{
    TRetornoPedido retorno;
    Consulta q(QString::fromUtf16(kSqlRoteirizador));
    q.Com(QStringLiteral("SEQUENCIAL_PEDIDO"), pedido).Com(QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa).Abre();
    if (!q.IsEmpty()) {
        retorno.idRoteirizador = q.FieldByName(QStringLiteral("ID_RETORNO_ROTEIRIZADOR")).AsInteger();
        retorno.idRoteirizadorPedido = q.FieldByName(QStringLiteral("ID_RETORNO_ROTEIRIZADOR_PEDIDO")).AsInteger();
    }
    return retorno;
}

void DadosDaLista::excluiPedidoRoteirizador(int codigoEmpresa, int idRoteirizadorPedido)
{
    Consulta(QString::fromUtf16(kSqlExcluiRoteirizador))
        .Com(QStringLiteral("ID_RETORNO_ROTEIRIZADOR_PEDIDO"), idRoteirizadorPedido)
        .Com(QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa)
        .Executa();
}

// The block deletes items and integration rows before the header because their EXISTS tests look
// the header up to check the company. With the header gone first, those tests would match nothing
// and the rows would stay behind.
void DadosDaLista::excluiPedido(int codigoEmpresa, int sequencialPedido)
{
    Consulta(QString::fromUtf16(kSqlExcluiPedido))
        .Com(QStringLiteral("SEQUENCIAL_PEDIDO"), sequencialPedido)
        .Com(QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa)
        .Executa();
}

// Deletes by the order key alone; the company parameter is unnamed because the statement has no
// use for it.
void DadosDaLista::excluiIntegracao(int, int sequencialPedido)
{
    Consulta(QString::fromUtf16(kSqlExcluiIntegracao))
        .Com(QStringLiteral("SEQUENCIAL_PEDIDO"), sequencialPedido)
        .Executa();
}

// Warns about the agent's open orders from earlier days. It needs the company's parameters, which
// it opens if they are closed, and stays silent unless EMITIR_ALERTA_PEDIDO_PENDENTE is 1.
void DadosDaLista::verificaPedidoPedentes()
{
    if (!Q_Parametros.Active())
        AbreParametros(EmpresaEscolhida());
    if (Q_Parametros.FieldByName(QStringLiteral("EMITIR_ALERTA_PEDIDO_PENDENTE")).AsInteger() != 1)
        return;
    Consulta q(QString::fromUtf16(kSqlPendentes));
    q.Com(QStringLiteral("CODIGO_EMPRESA"), EmpresaEscolhida()).Abre();
    if (q.IsEmpty())
        return;
    QString texto = QStringLiteral("Atenção! Existem pedidos pendentes digitados em dias anteriores, verifique para "
                                   "atualizar as infromações.");
    // The day count comes from the query and is added only where automatic cancelling is on. With
    // delivery on the 10th and a limit of 5 days, it is 3 on the 12th and stays at 0 from the 15th
    // on, as GREATEST keeps it from going negative.
    if (Q_Parametros.FieldByName(QStringLiteral("CANCELAR_AUT_PEDIDOS")).AsInteger() == 1)
        texto += QStringLiteral(" Não havendo atualizações o pedido será cancelado em ")
            + q.FieldByName(QStringLiteral("DIAS_CANCELAMENTO_AUTOMATICO")).AsString() + QStringLiteral(" dias!");
    MessageDlg(texto, mtWarning, {mbOK});
}

void DadosDaLista::verificaPedidoEntregaFutura()
{
    if (!Q_Parametros.Active())
        AbreParametros(EmpresaEscolhida());
    if (Q_Parametros.FieldByName(QStringLiteral("EMITIR_ALERT_PEDIDO_DT_FUTURA")).AsInteger() != 1)
        return;
    // A single warning covers any number of such orders, so testing for rows is enough and no
    // field is read.
    if (Consulta(QString::fromUtf16(kSqlEntregaFutura))
            .Com(QStringLiteral("CODIGO_EMPRESA"), EmpresaEscolhida())
            .TemLinhas())
        MessageDlg(QStringLiteral("Atenção! Existem pedidos digitados em dias anteriores com data entrega futura, "
                                  "verifique os pedidos para evitar futuros problemas!"),
            mtWarning, {mbOK});
}

// Fills SITUACAO_SEFAZ_REMESSA of the current order from its remittance customer and category,
// then has the editor show or hide the notice about that customer.
void DadosDaLista::ConsultaClienteNotaRemessaSituacaoSEFAZ()
{
    // A reference to the field itself: the Clear and SetAsString calls below change the order row
    // directly.
    TField& situacao = MainTable.FieldByName(QStringLiteral("SITUACAO_SEFAZ_REMESSA"));
    const double remessa = MainTable.FieldByName(QStringLiteral("CODIGO_CLIENTE_REMESSA")).AsFloat();
    const double categoria = MainTable.FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).AsFloat();
    // Without both a customer and a category there is nothing to ask, so an earlier answer is
    // removed and the notice hidden.
    if (remessa <= 0 || categoria <= 0) {
        situacao.Clear();
        editor().MostraSituacaoRemessa(false);
        return;
    }
    const int geraNotaRemessa = Consulta(QString::fromUtf16(kSqlGeraNotaRemessa))
                                    .Com(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"), categoria)
                                    .Valor(QStringLiteral("GERAR_NOTA_REMESSA"))
                                    .toInt();
    // The registry is asked only when the category generates a remittance note and the editor also
    // allows the query for it. Otherwise the field is cleared, so no answer from a former category
    // remains.
    if (geraNotaRemessa == 1 && editor().AtivaConsultaSEFAZ(categoria))
        situacao.SetAsString(SituacaoSefazCliente(remessa, EmpresaEscolhida()));
    else
        situacao.Clear();
    // Read after the registry query, which may just have written a block for this customer. The
    // notice depends on the block history, not on the letter stored above, so it can appear even
    // when no query was made this time.
    if (Editor)
        Editor->MostraSituacaoRemessa(
            Consulta(QString::fromUtf16(kSqlBloqueioSefaz)).Com(QStringLiteral("CODIGO_CLIENTE"), remessa).TemLinhas());
}

// `log` works both ways: its text is written as the observation and then emptied, so the caller
// can start collecting again. On the early return it keeps its text.
void DadosDaLista::Registra_Log_Karvo(QString& log, const QString& action, const QString& form)
{
    const QVariant auditoria = LeConfiguracao(QStringLiteral("ativa_log_auditoria"));
    if (!auditoria.isValid() || auditoria.isNull() || auditoria.toString().trimmed() != QLatin1String("0"))
        return;
    Consulta(QString::fromUtf16(kSqlLog))
        .Com(QStringLiteral("FORM"), form)
        .Com(QStringLiteral("ACTION"), action)
        .Com(QStringLiteral("OBSERVACAO"), log)
        .Executa();
    // Reached even if the insert failed inside the block, since that error is swallowed there.
    log.clear();
}

} // namespace karvo::pedidos
