/*
 * Runs the closing and reopening of an order, and the checks around them, as Oracle statements
 * keyed by the order, and settles two rules in plain code without the database. DoPedido is the
 * usual path: text in, key bound, then abre for a read or ExecSQL for a write, with the query
 * living only as long as the call. Reads copy what they need into a struct, a warning text or a
 * yes/no before that query goes. The PL/SQL blocks end with their own COMMIT, while the two plain
 * updates carry none. The reopen functions run none of the refusal checks, so the caller has to
 * ask those first.
 */
#include "orders/detail/fechamento_banco.h"

#include "platform/data/query.h"

namespace karvo::pedidos {

// Every condition must hold, and two of them have an exception. A re-invoiced order (refaturado 1)
// passes only with origem "BO", and a "CANCELADO" one only when it has child orders. So an open
// "CA" order in condition "CANCELADO" is changeable with possuiFilhos true and refused without it.
// An origem other than "CA" or "BO" refuses whatever the rest says.
bool PermiteAlterarPedido(const EstadoDeAlteracao& e)
{
    return !e.temOrigem && e.fechado != 1 && e.situacaoPed != QLatin1String("Faturado")
        && (e.refaturado != 1 || e.origem == QLatin1String("BO")) && e.condicao != QLatin1String("FATURADO")
        && (e.condicao != QLatin1String("CANCELADO") || e.possuiFilhos)
        && (e.origem == QLatin1String("CA") || e.origem == QLatin1String("BO")) && !e.temLacre;
}

// Both conditions are needed: a company producing to order with a total of 0 still gets "ES".
QString SituacaoProducao(bool producaoSobEncomenda, double totalProdutoEncomenda)
{
    return producaoSobEncomenda && totalProdutoEncomenda > 0 ? QStringLiteral("PL") : QStringLiteral("ES");
}

namespace fechamento {
namespace {

// One statement of the order, its key bound as a number at every occurrence.
class DoPedido {
public:
    // The text must contain :SEQUENCIAL_PEDIDO, since the key is bound here. Further parameters
    // are bound by the caller before it executes.
    DoPedido(const char16_t* sql, double sequencialPedido)
    {
        q_.SQL().SetText(QString::fromUtf16(sql));
        q_.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(sequencialPedido);
    }
    TQuery& operator*() { return q_; }
    TQuery* operator->() { return &q_; }
    // The reference points into this object, so the wrapper has to stay in scope while the row is
    // read.
    TQuery& abre()
    {
        q_.Open();
        return q_;
    }

private:
    TQuery q_{QStringLiteral("Q_Fechamento")};
};

// A null V_ERRO means the order was accepted; otherwise the raise leaves the block before the
// UPDATE. The generation calls come after the UPDATE, so in this session they already see FECHADO
// = 1. COMMIT stands last so that a failure in either call leaves nothing committed by the block
// itself; it also commits earlier pending work of the same session.
constexpr char16_t kFechamento[] = uR"(/*PRG#270*/
DECLARE
  V_ERRO VARCHAR2(250);
BEGIN
  V_ERRO := KARVO_VEN.PKG_PEDIDO.VALIDAR_PEDIDO(:SEQUENCIAL_PEDIDO);
  IF V_ERRO IS NOT NULL THEN
    RAISE_APPLICATION_ERROR(-20001, V_ERRO);
  ELSE
    UPDATE KARVO_VEN.PEDIDO SET FECHADO = 1, REVALIDAR_PEDIDO = 0, SITUACAO_PRODUCAO = :SITUACAO_PRODUCAO WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO;
    KARVO_VEN.PKG_PEDIDO.GERA_PEDIDO_DISTRIBUICAO_REDE(:SEQUENCIAL_PEDIDO);
    KARVO_VEN.PKG_PEDIDO.GERA_PEDIDO_DISTRIBUICAO_FILHO(:SEQUENCIAL_PEDIDO);
    COMMIT;
  END IF;
END;)";

// NVL makes an order whose mark was never written read as open.
constexpr char16_t kLinha[] = uR"(/*PRG#270*/
SELECT NVL(FECHADO, 0) FECHADO, SEQUENCIAL_ROMANEIO
  FROM KARVO_VEN.PEDIDO
 WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO)";

constexpr char16_t kFilhoEmRomaneio[] = uR"(/*PRG#270*/
SELECT NUMERO_PEDIDO, SEQUENCIAL_ROMANEIO
  FROM KARVO_VEN.PEDIDO
 WHERE SEQUENCIAL_PEDIDO_ORIGEM = :SEQUENCIAL_PEDIDO
   AND SEQUENCIAL_ROMANEIO IS NOT NULL
 ORDER BY SEQUENCIAL_PEDIDO)";

constexpr char16_t kFilhoMovido[] = uR"(/*PRG#270*/
SELECT NUMERO_PEDIDO, CODIGO_EMPRESA_MOVIDO, CODIGO_EMPRESA
  FROM KARVO_VEN.PEDIDO
 WHERE SEQUENCIAL_PEDIDO_ORIGEM = :SEQUENCIAL_PEDIDO
   AND CODIGO_EMPRESA_MOVIDO IS NOT NULL
 ORDER BY SEQUENCIAL_PEDIDO)";

// USER is the database login of the session, so the permission follows the connection and needs no
// order key.
constexpr char16_t kPermissaoReabrir[] = uR"(/*PRG#270*/
SELECT NVL(PERMITE_REABRIR_PEDIDO, 0) PERMITE_REABRIR_PEDIDO
  FROM KARVO_RH.FUNCIONARIO
 WHERE USERNAME = USER)";

constexpr char16_t kTransferencia[] = uR"(/*PRG#270*/
SELECT COUNT(*) QUANTIDADE
  FROM KARVO_PCP.ORDEM_TRANSFERENCIA
 WHERE TRANSF_SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO)";

// Plate and seal must both be filled: a list with a plate but no seal counts 0. The inner join
// also gives 0 for an order on no list.
constexpr char16_t kRomaneioEncerrado[] = uR"(/*PRG#270*/
SELECT COUNT(*) QUANTIDADE
  FROM KARVO_VEN.PEDIDO PEDIDO
  JOIN KARVO_VEN.ROMANEIO ROMANEIO ON ROMANEIO.SEQUENCIAL_ROMANEIO = PEDIDO.SEQUENCIAL_ROMANEIO
 WHERE PEDIDO.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
   AND ROMANEIO.PLACA_VEICULO IS NOT NULL
   AND ROMANEIO.NUMERO_LACRE IS NOT NULL)";

constexpr char16_t kFilhos[] = uR"(/*PRG#270*/
SELECT COUNT(*) QUANTIDADE
  FROM KARVO_VEN.PEDIDO
 WHERE SEQUENCIAL_PEDIDO_ORIGEM = :SEQUENCIAL_PEDIDO)";

// The cancellation date and reason are cleared along with the situation, so that a cancelled
// parent does not come back as 'A' still carrying them. The undo of the distribution shares the
// block, and so the commit.
constexpr char16_t kReabreComDistribuicao[] = uR"(/*PRG#270*/
BEGIN
  UPDATE KARVO_VEN.PEDIDO
     SET SITUACAO = 'A', DATA_CANCELAMENTO = NULL, SEQUENCIAL_MOTIVO_CANCELAMENTO = NULL, FECHADO = 0,
         SITUACAO_PRODUCAO = NULL
   WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO;
  KARVO_VEN.PKG_PEDIDO.DESFAZ_PEDIDO_DISTRIB_REDE(:SEQUENCIAL_PEDIDO);
  COMMIT;
END;)";

// Unlike the distribution reopen, this leaves SITUACAO and the cancellation columns as they are.
constexpr char16_t kReabre[] = uR"(/*PRG#270*/
BEGIN
  UPDATE KARVO_VEN.PEDIDO SET FECHADO = 0, SITUACAO_PRODUCAO = NULL WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO;
  COMMIT;
END;)";

// The mark set here is cleared to 0 by the next successful close.
constexpr char16_t kRevalidar[] = uR"(/*PRG#270*/
UPDATE KARVO_VEN.PEDIDO SET REVALIDAR_PEDIDO = 1 WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO)";

// The bulletin is the latest one the order was raised from, counted only for an order shipping bulletin goods.
constexpr char16_t kBoletimPendente[] = uR"(/*PRG#270*/
UPDATE KARVO_VEN.BOLETIM_OCORRENCIA_DEV
   SET PENDENTE_REFATURAMENTO = 1
 WHERE ID_BOLETIM_OCORRENCIA_DEV =
       (SELECT MAX(B.ID_BOLETIM_OCORRENCIA_DEV)
          FROM KARVO_VEN.BOLETIM_PEDIDO_REFATURADO B
         WHERE B.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
           AND EXISTS (SELECT 1 FROM KARVO_VEN.ITEM_PEDIDO I
                        WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND I.MODO_EMBARQUE = 'B')))";

// Rows carrying the order's key go first and the order itself last, so that no link or item is
// left pointing at a deleted order midway.
constexpr char16_t kExcluiRefaturamento[] = uR"(/*PRG#270*/
BEGIN
  DELETE FROM KARVO_VEN.BOLETIM_PEDIDO_REFATURADO WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO;
  DELETE FROM KARVO_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO;
  DELETE FROM KARVO_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO;
  COMMIT;
END;)";

constexpr char16_t kSituacao[] = uR"(/*PRG#270*/
SELECT SITUACAO, DATA_CANCELAMENTO, SEQUENCIAL_MOTIVO_CANCELAMENTO, CARTAO_SITUACAO
  FROM KARVO_VEN.PEDIDO
 WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO)";

// COUNT(*) without grouping returns one row even when nothing matches, so no empty check is
// needed. The statement must name its count QUANTIDADE.
int Conta(const char16_t* sql, double sequencialPedido)
{
    DoPedido q(sql, sequencialPedido);
    return q.abre().FieldByName(QStringLiteral("QUANTIDADE")).AsInteger();
}

} // namespace

// Converted once, on the first call; the reference stays valid until the program ends.
const QString& SqlFechamento()
{
    static const QString sql = QString::fromUtf16(kFechamento);
    return sql;
}

// A refusal comes back from ExecSQL as Oracle error -20001 with the package's text; there is no
// result to test.
void FechaPedido(double sequencialPedido, const QString& situacaoProducao)
{
    DoPedido q(kFechamento, sequencialPedido);
    q->ParamByName(QStringLiteral("SITUACAO_PRODUCAO")).SetAsString(situacaoProducao);
    q->ExecSQL();
}

// existe tells a missing row from an open order, since fechado is 0 in both.
LinhaGravada LeLinha(double sequencialPedido)
{
    DoPedido q(kLinha, sequencialPedido);
    TQuery& r = q.abre();
    if (r.IsEmpty())
        return {};
    return {.existe = true,
        .fechado = r.FieldByName(QStringLiteral("FECHADO")).AsInteger(),
        .sequencialRomaneio = r.FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsFloat()};
}

// Only the first child by key is named. With two children on lists, the second shows up once the
// first has been removed and the check runs again.
QString FilhoEmRomaneio(double sequencialPedido)
{
    DoPedido q(kFilhoEmRomaneio, sequencialPedido);
    TQuery& r = q.abre();
    if (r.IsEmpty())
        return {};
    return QStringLiteral("Atenção! Este pedido possui Distribuição de Rede e o pedido filho \"")
        + r.FieldByName(QStringLiteral("NUMERO_PEDIDO")).AsString() + QStringLiteral("\" está adicionado ao romaneio ")
        + r.FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsString()
        + QStringLiteral(". Remova o pedido filho da carga para que seja possível reabrir o pedido principal.");
}

// CODIGO_EMPRESA_MOVIDO is the company the child left and CODIGO_EMPRESA the one it is in now: 1
// and 2 read as moved from 1 to 2.
QString FilhoMovido(double sequencialPedido)
{
    DoPedido q(kFilhoMovido, sequencialPedido);
    TQuery& r = q.abre();
    if (r.IsEmpty())
        return {};
    return QStringLiteral("Atenção! Este pedido possui Distribuição de Rede e o pedido filho \"")
        + r.FieldByName(QStringLiteral("NUMERO_PEDIDO")).AsString() + QStringLiteral("\" foi movido da Empresa ")
        + r.FieldByName(QStringLiteral("CODIGO_EMPRESA_MOVIDO")).AsString() + QStringLiteral(" para a empresa ")
        + r.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsString()
        + QStringLiteral(". Desfaça a movimentação inicial para que seja possível reabri-lo.");
}

// Builds its own query because DoPedido would bind an order key that this text lacks.
bool UsuarioPodeReabrir()
{
    TQuery q(QStringLiteral("Q_Fechamento"));
    q.SQL().SetText(QString::fromUtf16(kPermissaoReabrir));
    q.Open();
    return q.FieldByName(QStringLiteral("PERMITE_REABRIR_PEDIDO")).AsInteger() == 1;
}

bool ProvenienteDeTransferencia(double sequencialPedido)
{
    return Conta(kTransferencia, sequencialPedido) > 0;
}

bool RomaneioEncerrado(double sequencialPedido)
{
    return Conta(kRomaneioEncerrado, sequencialPedido) > 0;
}

// Children count whatever their situation, cancelled ones included.
bool PossuiPedidosFilhos(double sequencialPedido)
{
    return Conta(kFilhos, sequencialPedido) > 0;
}

void ReabreComDistribuicao(double sequencialPedido)
{
    DoPedido q(kReabreComDistribuicao, sequencialPedido);
    q->ExecSQL();
}

void Reabre(double sequencialPedido)
{
    DoPedido q(kReabre, sequencialPedido);
    q->ExecSQL();
}

void MarcaRevalidacao(double sequencialPedido)
{
    DoPedido q(kRevalidar, sequencialPedido);
    q->ExecSQL();
}

// Has to run before ExcluiPedidoRefaturamento, which deletes the links and items the subquery
// reads. With no link, or no item of mode 'B', MAX yields null, the comparison matches nothing and
// no bulletin changes.
void MarcaBoletimPendente(double sequencialPedido)
{
    DoPedido q(kBoletimPendente, sequencialPedido);
    q->ExecSQL();
}

void ExcluiPedidoRefaturamento(double sequencialPedido)
{
    DoPedido q(kExcluiRefaturamento, sequencialPedido);
    q->ExecSQL();
}

// Date and reason stay QVariant so that a null survives the trip back to the header. There is no
// existence flag here: a missing row gives empty strings and invalid variants.
SituacaoGravada LeSituacao(double sequencialPedido)
{
    DoPedido q(kSituacao, sequencialPedido);
    TQuery& r = q.abre();
    if (r.IsEmpty())
        return {};
    return {.situacao = r.FieldByName(QStringLiteral("SITUACAO")).AsString(),
        .dataCancelamento = r.FieldByName(QStringLiteral("DATA_CANCELAMENTO")).Value(),
        .sequencialMotivoCancelamento = r.FieldByName(QStringLiteral("SEQUENCIAL_MOTIVO_CANCELAMENTO")).Value(),
        .cartaoSituacao = r.FieldByName(QStringLiteral("CARTAO_SITUACAO")).AsString()};
}

} // namespace fechamento
} // namespace karvo::pedidos
