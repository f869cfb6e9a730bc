/*
 * Holds the rules and the SQL for cutting part of an order item, listing the cuts, and discarding
 * or recovering them. A cut lives in columns of the item's own row, and kSqlCortes is the common
 * query for what is left of it; the lists and the recovery wrap that query with different filters.
 * Discarding and recovering take no list of items: SelecionaCortes must first put the chosen keys
 * under the scratch key, and the statements read them from there. Each writing block commits by
 * itself, while TransacaoDoCorte rolls back what an action that failed left open.
 */
#include "orders/cuts/cortes.h"

#include "orders/comum/consulta.h"
#include "platform/data/database.h"
#include "platform/values/errors.h"
#include "shell/banco.h"

namespace karvo::pedidos {
namespace {

// One row a cut, with what is still to be recovered of it (in the item's own unit) in both units: kilograms,
// and whole boxes rounded up unless less than a thousandth of a box is over. Without an average weight a
// weight item's boxes are not known and count as 0. %1 is the condition that chooses the cuts.
constexpr char16_t kSqlCortes[] = uR"(SELECT R.*,
       CASE WHEN R.TIPO_UNIDADE_MEDIDA = 'P' THEN R.RESTANTE
            ELSE ROUND(R.RESTANTE * NVL(R.PESO_MEDIO_ESTOQUE, 0), 3) END PESO_CORTE,
       CASE WHEN R.TIPO_UNIDADE_MEDIDA <> 'P' THEN R.RESTANTE
            WHEN NVL(R.PESO_MEDIO_ESTOQUE, 0) = 0 THEN 0
            ELSE ROUND(R.RESTANTE / R.PESO_MEDIO_ESTOQUE + 0.499) END QTDE_CORTE,
       CASE WHEN R.TIPO_UNIDADE_MEDIDA = 'P' THEN 'KG' ELSE 'UN' END CODIGO_UNIDADE_MEDIDO
  FROM (SELECT I.SEQUENCIAL_ITEM_PEDIDO, I.SEQUENCIAL_PEDIDO, I.SEQUENCIAL_PRODUTO, I.VALOR_UNITARIO,
               I.VALOR_UNITARIO_TABELA, I.MODO_EMBARQUE, I.TIPO_UNIDADE_MEDIDA, I.PESO_MEDIO_ESTOQUE,
               I.QUANTIDADE_CORTE, I.DATA_CORTE, I.USUARIO_CORTE, I.JUSTIFICATIVA_CORTE, I.DATA_DESCARTE,
               I.USUARIO_DESCARTE, PR.CODIGO_PRODUTO, PR.DESCRICAO DESCRICAO_PRODUTO,
               PR.CODIGO_UNIDADE_MEDIDA UNIDADE_MEDIDA_PRODUTO, PR.CODIGO_MATERIAL, P.NUMERO_PEDIDO,
               P.CODIGO_EMPRESA, I.QUANTIDADE_CORTE - NVL(I.QUANTIDADE_RESGATADA, 0) RESTANTE
          FROM KARVO_VEN.ITEM_PEDIDO I
          JOIN KARVO_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO
          JOIN KARVO_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
         WHERE I.QUANTIDADE_CORTE > 0
           AND I.QUANTIDADE_CORTE - NVL(I.QUANTIDADE_RESGATADA, 0) <> 0
           AND %1) R)";

// A zero switches its condition off: customer 0 gives every customer, LISTA_PEDIDOS 0 every order.
// Discarded cuts are not filtered here, because the pending and the discarded list both use this
// text and each adds its own test of DATA_DESCARTE.
constexpr char16_t kFiltroDaLista[] = uR"((:CODIGO_CLIENTE = 0 OR P.CODIGO_CLIENTE = :CODIGO_CLIENTE)
           AND (:LISTA_PEDIDOS = 0 OR I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO))";

// The literal 19 must stay equal to kChaveCortes, here and in kSqlDescarta; otherwise the
// statements would look under a key that SelecionaCortes does not fill. The test of DATA_DESCARTE
// keeps a cut that was discarded in the meantime from being recovered.
constexpr char16_t kFiltroDaChave[] = uR"(I.DATA_DESCARTE IS NULL
           AND I.SEQUENCIAL_ITEM_PEDIDO IN (SELECT NUMERO FROM KARVO.CLAUSULA_IN WHERE CHAVE = 19))";

// Cuts whose product has no stock row today are left out.
constexpr char16_t kSqlPendentes[] = uR"(SELECT /*PRG #8959*/ 0 FLAG, C.CODIGO_PRODUTO, C.DESCRICAO_PRODUTO,
       C.UNIDADE_MEDIDA_PRODUTO, C.NUMERO_PEDIDO, C.PESO_CORTE, C.QTDE_CORTE, C.CODIGO_UNIDADE_MEDIDO,
       C.VALOR_UNITARIO, S.QTDE_DISPONIVEL_PRODUCAO DISPONIVEL_CAIXA, S.PESO_DISPONIVEL_PRODUCAO DISPONIVEL_PESO,
       C.DATA_CORTE, C.USUARIO_CORTE, C.JUSTIFICATIVA_CORTE, C.DATA_DESCARTE, C.USUARIO_DESCARTE,
       C.SEQUENCIAL_ITEM_PEDIDO,
       ROUND(CASE WHEN C.UNIDADE_MEDIDA_PRODUTO = 'KG' THEN C.PESO_CORTE ELSE C.QTDE_CORTE END * C.VALOR_UNITARIO,
             2) VALOR_TOTAL_ITEM
  FROM (%1) C
  JOIN TABLE(KARVO_MAT.PKG_SALDO_ESTOQUE.PPL_SALDO_DISPONIVEL(C.CODIGO_EMPRESA, 0, C.CODIGO_MATERIAL,
             TRUNC(SYSDATE))) S ON S.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO
 WHERE C.DATA_DESCARTE IS NULL
 ORDER BY C.CODIGO_PRODUTO, C.DATA_CORTE)";

// Stock is not joined here, so a discarded cut is listed even when its product has no stock row
// today.
constexpr char16_t kSqlDescartados[] = uR"(SELECT /*PRG #8959*/ C.CODIGO_PRODUTO, C.DESCRICAO_PRODUTO,
       C.NUMERO_PEDIDO, C.PESO_CORTE, C.QTDE_CORTE, C.CODIGO_UNIDADE_MEDIDO, C.VALOR_UNITARIO, C.DATA_DESCARTE,
       C.USUARIO_DESCARTE, C.SEQUENCIAL_ITEM_PEDIDO
  FROM (%1) C
 WHERE C.DATA_DESCARTE IS NOT NULL
 ORDER BY C.CODIGO_PRODUTO, C.DATA_DESCARTE DESC)";

// The item keeps what is left; the cut's own columns are written under the replication mode, which is
// switched off again whatever happens.
constexpr char16_t kSqlCorta[] = uR"(BEGIN /*PRG #8960*/
  UPDATE KARVO_VEN.ITEM_PEDIDO
     SET QUANTIDADE = :QUANTIDADE
   WHERE SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO;
  BEGIN
    KARVO.PKG_RPL.ENABLE_REPLICATION_MODE;
    UPDATE KARVO_VEN.ITEM_PEDIDO
       SET QUANTIDADE_RESGATADA = 0,
           DATA_CORTE = SYSDATE,
           USUARIO_CORTE = USER,
           QUANTIDADE_CORTE = :QUANTIDADE_CORTE,
           JUSTIFICATIVA_CORTE = :JUSTIFICATIVA_CORTE,
           EXPEDIDO = DECODE(:QUANTIDADE, 0, 1, 0)
     WHERE SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO;
    KARVO.PKG_RPL.DISABLE_REPLICATION_MODE;
  EXCEPTION
    WHEN OTHERS THEN
      KARVO.PKG_RPL.DISABLE_REPLICATION_MODE;
      RAISE;
  END;
  COMMIT;
END;)";

// Discarding only stamps date and user. The cut quantity stays on the item, and the stamp alone
// moves the row from the pending list to the discarded one. With nothing under the key no row is
// changed.
constexpr char16_t kSqlDescarta[] = uR"(BEGIN /*PRG #8959*/
  UPDATE KARVO_VEN.ITEM_PEDIDO
     SET DATA_DESCARTE = SYSDATE,
         USUARIO_DESCARTE = USER
   WHERE SEQUENCIAL_ITEM_PEDIDO IN (SELECT NUMERO FROM KARVO.CLAUSULA_IN WHERE CHAVE = 19);
  COMMIT;
END;)";

// Each chosen cut adds what is left of it to the order: to the order's item of that product with the lowest
// key (kilograms for a weight item, boxes otherwise), or as a new item. Whatever the stock, the whole rest
// goes into the order; what is recorded as recovered, in the cut item's own unit and added to what was
// recovered before, is limited to the boxes in stock.
constexpr char16_t kSqlRecupera[] = uR"(DECLARE /*PRG #8959*/
  CURSOR C_CORTES IS
    SELECT C.SEQUENCIAL_ITEM_PEDIDO, C.SEQUENCIAL_PRODUTO, C.RESTANTE, C.VALOR_UNITARIO, C.MODO_EMBARQUE,
           C.VALOR_UNITARIO_TABELA, C.TIPO_UNIDADE_MEDIDA, C.PESO_MEDIO_ESTOQUE, C.PESO_CORTE, C.QTDE_CORTE,
           S.QTDE_DISPONIVEL_PRODUCAO DISPONIVEL_CAIXA, S.PESO_DISPONIVEL_PRODUCAO DISPONIVEL_PESO
      FROM (%1) C
      JOIN TABLE(KARVO_MAT.PKG_SALDO_ESTOQUE.PPL_SALDO_DISPONIVEL(C.CODIGO_EMPRESA, 0, C.CODIGO_MATERIAL,
                 TRUNC(SYSDATE))) S ON S.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO
     ORDER BY C.SEQUENCIAL_ITEM_PEDIDO;
  V_RESGATADO NUMBER;
  V_ITEM NUMBER;
BEGIN
  FOR R IN C_CORTES LOOP
    IF R.DISPONIVEL_CAIXA >= R.QTDE_CORTE THEN
      V_RESGATADO := R.RESTANTE;
    ELSIF R.TIPO_UNIDADE_MEDIDA = 'P' THEN
      V_RESGATADO := LEAST(R.RESTANTE, ROUND(R.DISPONIVEL_CAIXA * R.PESO_MEDIO_ESTOQUE, 3));
    ELSE
      V_RESGATADO := R.DISPONIVEL_CAIXA;
    END IF;
    SELECT MIN(SEQUENCIAL_ITEM_PEDIDO)
      INTO V_ITEM
      FROM KARVO_VEN.ITEM_PEDIDO
     WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
       AND SEQUENCIAL_PRODUTO = R.SEQUENCIAL_PRODUTO;
    IF V_ITEM IS NULL THEN
      INSERT INTO KARVO_VEN.ITEM_PEDIDO
        (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PRODUTO, SEQUENCIAL_PEDIDO, QUANTIDADE, VALOR_UNITARIO, MODO_EMBARQUE,
         VALOR_UNITARIO_TABELA, TIPO_UNIDADE_MEDIDA)
      VALUES
        (KARVO_VEN.SQ_ITEM_PEDIDO.NEXTVAL, R.SEQUENCIAL_PRODUTO, :SEQUENCIAL_PEDIDO, R.RESTANTE, R.VALOR_UNITARIO,
         R.MODO_EMBARQUE, R.VALOR_UNITARIO_TABELA, R.TIPO_UNIDADE_MEDIDA);
    ELSE
      UPDATE KARVO_VEN.ITEM_PEDIDO
         SET QUANTIDADE = QUANTIDADE + CASE WHEN TIPO_UNIDADE_MEDIDA = 'P' THEN R.PESO_CORTE ELSE R.QTDE_CORTE END,
             EXPEDIDO = CASE WHEN QUANTIDADE + CASE WHEN TIPO_UNIDADE_MEDIDA = 'P' THEN R.PESO_CORTE
                                                    ELSE R.QTDE_CORTE END = 0 THEN 1 ELSE 0 END
       WHERE SEQUENCIAL_ITEM_PEDIDO = V_ITEM;
    END IF;
    BEGIN
      KARVO.PKG_RPL.ENABLE_REPLICATION_MODE;
      UPDATE KARVO_VEN.ITEM_PEDIDO
         SET QUANTIDADE_RESGATADA = NVL(QUANTIDADE_RESGATADA, 0) + V_RESGATADO
       WHERE SEQUENCIAL_ITEM_PEDIDO = R.SEQUENCIAL_ITEM_PEDIDO;
      KARVO.PKG_RPL.DISABLE_REPLICATION_MODE;
    EXCEPTION
      WHEN OTHERS THEN
        KARVO.PKG_RPL.DISABLE_REPLICATION_MODE;
        RAISE;
    END;
  END LOOP;
  COMMIT;
END;)";

// Puts the condition into the common query. As an example of its box count, 12.5 kg left at 5 kg a
// box give ROUND(2.5 + 0.499) = 3 boxes, while 10.004 kg give ROUND(2.0008 + 0.499) = 2, the
// excess being under a thousandth of a box.
QString Cortes(const char16_t* filtro)
{
    return QString::fromUtf16(kSqlCortes).arg(QString::fromUtf16(filtro));
}

// Throws when the database is not registered, so callers can use the reference without a test. The
// destructor of TransacaoDoCorte must not throw and therefore does its own lookup.
TDatabase& Banco()
{
    TDatabase* db = TDatabase::Find(QStringLiteral("Data_Base"));
    if (!db)
        throw Exception(QStringLiteral("O banco de dados não está disponível."));
    return *db;
}

} // namespace

// Copies the values of the dataset's current row, so the dataset must already stand on the item to
// be cut.
ItemParaCortar ItemParaCortar::De(const TDataSet& itens)
{
    auto f = [&itens](const char* campo) -> const TField& { return itens.FieldByName(QString::fromLatin1(campo)); };
    ItemParaCortar i;
    i.sequencialItemPedido = f("SEQUENCIAL_ITEM_PEDIDO").AsFloat();
    i.codigoProduto = f("CODIGO_PRODUTO").AsString();
    i.nome = f("NOME").AsString();
    // The item dataset shows the stored 'P'/'U' as "KG"/"UN".
    const QString unidade = f("TIPO_UNIDADE_MEDIDA").AsString();
    // Both forms are accepted, so that a dataset holding the stored code works as well as one
    // holding the shown text.
    i.peso = unidade == QLatin1String("P") || unidade == QLatin1String("KG");
    i.quantidade = f("QUANTIDADE").AsMoney();
    i.quantidadeOriginal = f("QUANTIDADE_ORIGINAL").AsMoney();
    i.quantidadeCorte = f("QUANTIDADE_CORTE").AsMoney();
    i.valorUnitario = f("VALOR_UNITARIO").AsMoney();
    i.descUnidade = f("DESC_UNIDADE").AsString();
    return i;
}

// The tests run in a fixed order and the first that fails decides. The ceiling is the original
// quantity less what was cut before: with 100 ordered and 30 already cut, 70 passes and 71 is
// refused. The item's current quantity plays no part in it.
RecusaDoCorte VerificaCorte(const ItemParaCortar& item, Money quantidade, const QString& justificativa)
{
    if (quantidade <= Money())
        return RecusaDoCorte::QuantidadeNaoPositiva;
    if (justificativa.trimmed().isEmpty())
        return RecusaDoCorte::SemJustificativa;
    if (quantidade > item.quantidadeOriginal - item.quantidadeCorte)
        return RecusaDoCorte::AcimaDoOriginal;
    return RecusaDoCorte::Nenhuma;
}

// The check measures against the original quantity, so a permitted cut can exceed the current one:
// 10 less 4 leaves 6, but 10 less 12 leaves 0 and not -2.
Money QuantidadeAposCorte(const ItemParaCortar& item, Money quantidade)
{
    const Money resto = item.quantidade - quantidade;
    return resto > Money() ? resto : Money();
}

void GravaCorte(const ItemParaCortar& item, Money quantidade, const QString& justificativa)
{
    Consulta q(QString::fromUtf16(kSqlCorta));
    // The block uses this parameter twice: as the item's new quantity and to decide EXPEDIDO,
    // which becomes 1 when nothing is left and 0 otherwise.
    q.ParamByName(QStringLiteral("QUANTIDADE")).SetAsMoney(QuantidadeAposCorte(item, quantidade));
    // The column holds the running total, not the last cut: 5 cut before and 3 now are stored as
    // 8.
    q.ParamByName(QStringLiteral("QUANTIDADE_CORTE")).SetAsMoney(item.quantidadeCorte + quantidade);
    q.ParamByName(QStringLiteral("JUSTIFICATIVA_CORTE")).SetAsString(justificativa);
    q.ParamByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).SetAsFloat(item.sequencialItemPedido);
    q.Executa();
}

QString SqlCortesPendentes()
{
    return QString::fromUtf16(kSqlPendentes).arg(Cortes(kFiltroDaLista));
}

QString SqlCortesDescartados()
{
    return QString::fromUtf16(kSqlDescartados).arg(Cortes(kFiltroDaLista));
}

// Has to run before each open of either list, since both contain kFiltroDaLista and with it these
// three parameters.
void ParametrosDaLista(TQuery& lista, double codigoCliente, int listaPedidos, double sequencialPedido)
{
    lista.ParamByName(QStringLiteral("CODIGO_CLIENTE")).SetAsFloat(codigoCliente);
    lista.ParamByName(QStringLiteral("LISTA_PEDIDOS")).SetAsInteger(listaPedidos);
    lista.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(sequencialPedido);
}

void SelecionaCortes(const std::vector<double>& itens)
{
    // Clearing first keeps keys of an earlier action from being discarded or recovered along with
    // the new ones. An empty vector therefore leaves the key empty.
    LimpaClausulaIn(kChaveCortes);
    for (double item : itens)
        InsereClausulaIn(kChaveCortes, item);
}

void DescartaCortesSelecionados()
{
    Consulta(QString::fromUtf16(kSqlDescarta)).Executa();
}

void RecuperaCortesSelecionados(double sequencialPedido)
{
    // The key filter has no parameters of its own, so SEQUENCIAL_PEDIDO below names only the order
    // that receives the cuts, which need not be the one they were taken from.
    Consulta q(QString::fromUtf16(kSqlRecupera).arg(Cortes(kFiltroDaChave)));
    q.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(sequencialPedido);
    q.Executa();
}

TransacaoDoCorte::TransacaoDoCorte()
{
    TDatabase& db = Banco();
    // When the caller already has a transaction, propria_ stays false, and both Confirma and the
    // destructor leave that transaction to the caller.
    if (!db.InTransaction()) {
        db.StartTransaction();
        propria_ = true;
    }
}

TransacaoDoCorte::~TransacaoDoCorte()
{
    if (!propria_)
        return;
    TDatabase* db = TDatabase::Find(QStringLiteral("Data_Base"));
    if (db && db->InTransaction()) {
        // An exception leaving a destructor would end the program, and this one often runs while
        // another error is already on its way up, so a failed rollback is swallowed.
        try {
            db->Rollback();
        } catch (...) {
        }
    }
}

void TransacaoDoCorte::Confirma()
{
    if (!propria_)
        return;
    TDatabase& db = Banco();
    // The blocks above end with their own COMMIT, so there may be no transaction left to commit
    // here.
    if (db.InTransaction())
        db.Commit();
    // Cleared only after the commit has succeeded; if Commit throws, the destructor still tries to
    // roll back.
    propria_ = false;
}

} // namespace karvo::pedidos
