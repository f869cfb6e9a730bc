/*
 * Answers whether the goods of an order or a list of orders are edible, and records the printed
 * document on the lots that supplied them. Each question exists in two forms: one takes the order
 * from the report's current row, the other takes the orders listed in KARVO.CLAUSULA_IN under key
 * 0, which has to be filled beforehand. The marking routines assemble a PL/SQL block from a common
 * head, their own filter and a common tail, so the pieces must be added in that order. The type
 * and number written come from the caller and the form.
 */
#include "certificates/lotes.h"

#include "platform/data/query.h"
#include "platform/forms/dialogs.h"

namespace karvo::certificados {
namespace {

QString Tag(const char* numero)
{
    return numero ? QStringLiteral("/*PRG# %1*/ ").arg(QLatin1String(numero)) : QString();
}

bool Comestivel(TQuery& q)
{
    q.Open();
    // No rows means there is nothing to print: the user is told and Abort() leaves the routine, so
    // the column is read only when a row exists.
    if (q.IsEmpty()) {
        MessageDlg(QStringLiteral("Não há produtos para imprimir!"), mtError, {mbOK});
        Abort();
    }
    // The queries turn a null COMESTIVEL into 0, so a product without the flag counts as not
    // edible.
    return q.FieldByName(QStringLiteral("COMESTIVEL")).AsInteger() == 1;
}

// The loop over the order's lots owned by the order firm's own inspection number.
void AdicionaLacoLotes(TStrings& sql, const char* tag)
{
    // Leaves the parenthesis of the FOR query open on purpose, so that the caller can add its own
    // conditions and then close it.
    sql.Add(QStringLiteral("BEGIN"));
    sql.Add(QStringLiteral("FOR REG IN (SELECT ") + Tag(tag) + QStringLiteral("LE.ID_LOTE_ENTRADA"));
    sql.Add(QStringLiteral("              FROM KARVO_FIS.EMPRESA E,"));
    sql.Add(QStringLiteral("                   KARVO_VEN.PEDIDO P,"));
    sql.Add(QStringLiteral("                   KARVO_VEN.ITEM_PEDIDO IP,"));
    sql.Add(QStringLiteral("                   KARVO_VEN.ITEM_PEDIDO_LOTE IPL,"));
    sql.Add(QStringLiteral("                   KARVO_PCP.LOTE_ENTRADA LE"));
    sql.Add(QStringLiteral("             WHERE E.CODIGO_EMPRESA = P.CODIGO_EMPRESA"));
    sql.Add(QStringLiteral("               AND P.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO"));
    sql.Add(QStringLiteral("               AND IP.SEQUENCIAL_ITEM_PEDIDO = IPL.SEQUENCIAL_ITEM_PEDIDO"));
    sql.Add(QStringLiteral("               AND IPL.ID_ITEM_PEDIDO_LOTE = LE.ID_ITEM_PEDIDO_LOTE"));
    // The firm's number is turned into text to be compared with the lot's code, and lots that
    // carry another code are left unmarked.
    sql.Add(QStringLiteral("               AND TO_CHAR(E.SIF) = LE.CODIGO_SIF"));
}

void AdicionaAtualizacao(TStrings& sql, const char* tag)
{
    // Closes what AdicionaLacoLotes() opened, so it comes last, after the caller's closing
    // parenthesis.
    sql.Add(QStringLiteral(" LOOP"));
    sql.Add(QStringLiteral("   UPDATE ") + Tag(tag) + QStringLiteral("KARVO_PCP.LOTE_ENTRADA"));
    sql.Add(QStringLiteral("      SET TIPO_DOCUMENTO = :TIPO_DOCUMENTO,"));
    sql.Add(QStringLiteral("          NUMERO_DOCUMENTO = :NUMERO_DOCUMENTO"));
    // REG is the record of the surrounding loop. Whatever document the lot already had is
    // overwritten, so printing again replaces the earlier mark.
    sql.Add(QStringLiteral("    WHERE ID_LOTE_ENTRADA = REG.ID_LOTE_ENTRADA;"));
    sql.Add(QStringLiteral(" END LOOP;"));
    sql.Add(QStringLiteral("END;"));
}

} // namespace

bool VerificaProdutoComestivel(const Form& f, const char* tag)
{
    TQuery q;
    q.SQL().Add(QStringLiteral("SELECT ") + Tag(tag) + QStringLiteral("DISTINCT NVL(PROD.COMESTIVEL,0) COMESTIVEL "));
    q.SQL().Add(QStringLiteral("  FROM KARVO_MAT.NOTA_SAIDA NOTA "));
    q.SQL().Add(QStringLiteral("     , KARVO_VEN.ITEM_SAIDA_PRODUTO ITEM "));
    q.SQL().Add(QStringLiteral("     , KARVO_VEN.PRODUTO PROD"));
    q.SQL().Add(QStringLiteral(" WHERE NOTA.SEQUENCIAL_NOTA_SAIDA = ITEM.SEQUENCIAL_NOTA_SAIDA"));
    q.SQL().Add(QStringLiteral("   AND ITEM.SEQUENCIAL_PRODUTO    = PROD.SEQUENCIAL_PRODUTO "));
    q.SQL().Add(QStringLiteral("   AND NOTA.SEQUENCIAL_PEDIDO     = :SEQUENCIAL_PEDIDO"));
    // The order is that of the row on which the report stands at the time of the call.
    q.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsInteger(Inteiro(f.Q_Relatorio, "SEQUENCIAL_PEDIDO"));
    return Comestivel(q);
}

bool VerificaProdutoComestivelPedidos(const Form&, const char* tag)
{
    TQuery q;
    // The form is not used here, since the orders come from the CLAUSULA_IN table; the tag is
    // written straight into the text without going through Tag().
    q.SQL().Add(
        QStringLiteral("SELECT /*PRG#%1*/ DISTINCT NVL(PROD.COMESTIVEL, 0) COMESTIVEL ").arg(QLatin1String(tag)));
    q.SQL().Add(QStringLiteral("  FROM KARVO_MAT.NOTA_SAIDA         NOTA,"));
    q.SQL().Add(QStringLiteral("       KARVO_VEN.ITEM_SAIDA_PRODUTO ITEM,"));
    q.SQL().Add(QStringLiteral("       KARVO_VEN.PRODUTO            PROD"));
    q.SQL().Add(QStringLiteral(" WHERE NOTA.SEQUENCIAL_NOTA_SAIDA = ITEM.SEQUENCIAL_NOTA_SAIDA"));
    q.SQL().Add(QStringLiteral("   AND ITEM.SEQUENCIAL_PRODUTO = PROD.SEQUENCIAL_PRODUTO"));
    q.SQL().Add(
        QStringLiteral("   AND NOTA.SEQUENCIAL_PEDIDO in (SELECT NUMERO FROM KARVO.CLAUSULA_IN WHERE CHAVE=0)"));
    return Comestivel(q);
}

void MarcaLotesEntradaItem(const Form& f, const QString& tipo, Marcacao marcacao)
{
    TQuery q;
    AdicionaLacoLotes(q.SQL(), marcacao.laco);
    q.SQL().Add(QStringLiteral("               AND IP.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"));
    // The last parenthesis closes the FOR query opened in AdicionaLacoLotes().
    q.SQL().Add(QStringLiteral("               AND IP.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO)"));
    // The loop has its tag in either case, the UPDATE only on request: {"8274", true} tags both
    // statements, {"6111", false} only the loop.
    AdicionaAtualizacao(q.SQL(), marcacao.atualizacao ? marcacao.laco : nullptr);
    q.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsInteger(Inteiro(f.Q_Relatorio, "SEQUENCIAL_PEDIDO"));
    q.ParamByName(QStringLiteral("SEQUENCIAL_PRODUTO")).SetAsInteger(Inteiro(f.Q_Relatorio, "SEQUENCIAL_PRODUTO"));
    q.ParamByName(QStringLiteral("TIPO_DOCUMENTO")).SetAsString(tipo);
    q.ParamByName(QStringLiteral("NUMERO_DOCUMENTO")).SetAsInteger(f.NumeroDocumento);
    // If no lot matches, the loop runs zero times and nothing is changed. The block contains no
    // COMMIT of its own.
    q.ExecSQL();
}

void MarcaLotesEntradaPedidos(const Form& f, const QString& tipo, bool tag6111)
{
    TQuery q;
    AdicionaLacoLotes(q.SQL(), tag6111 ? "6111" : nullptr);
    // Of the two parentheses at the end, the first closes the list of orders and the second the
    // FOR query.
    q.SQL().Add(QStringLiteral(
        "               AND IP.SEQUENCIAL_PEDIDO IN (select numero from karvo.clausula_in where chave = 0))"));
    AdicionaAtualizacao(q.SQL(), nullptr);
    q.ParamByName(QStringLiteral("TIPO_DOCUMENTO")).SetAsString(tipo);
    q.ParamByName(QStringLiteral("NUMERO_DOCUMENTO")).SetAsInteger(f.NumeroDocumento);
    q.ExecSQL();
}

} // namespace karvo::certificados
