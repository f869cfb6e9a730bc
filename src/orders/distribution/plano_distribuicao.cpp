/*
 * Builds the statements over the numbered slot columns as text and does the quantity arithmetic
 * and the slot allocation in memory; nothing here runs a statement. Lista expands one fragment per
 * slot, and the single-slot builders put the slot number into the column name. Atribui works on a
 * copy of the slots and returns ordered steps, which the stores dialog carries out with
 * SqlLimpaColuna. Slot numbers are 1-based in SQL, in field names and in Atribuicao, while the
 * arrays are 0-based.
 */
#include "orders/distribution/plano_distribuicao.h"

#include "platform/values/errors.h"

#include <QtCore/QStringList>
#include <algorithm>
#include <functional>

namespace karvo::pedidos::distribuicao {

namespace {

// Names of the chain stores go only that far in the grid's row; the captions read the trade names.
constexpr int kRazoesSociais = 15;

// Calls parte for 1 up to and including ate and puts the separator only between the pieces, so the
// result can go straight into a select list, a sum or a SET clause. With ate = 3 a quantity
// fragment gives slots 1, 2 and 3 with two separators.
QString Lista(
    int ate, const std::function<QString(int)>& parte, const QString& separador = QStringLiteral(",\n       "))
{
    QStringList partes;
    for (int n = 1; n <= ate; ++n)
        partes << parte(n);
    return partes.join(separador);
}

// The order's distribution rows, for the statements that touch all of them at once.
const QString kLinhasDoPedido
    = QStringLiteral("SEQUENCIAL_ITEM_PEDIDO IN (SELECT I.SEQUENCIAL_ITEM_PEDIDO FROM KARVO_VEN.ITEM_PEDIDO I "
                     "WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO)");

// The order's delivery dates in date order, with the order's customer and the last delivery's number.
constexpr char16_t kSqlEntregas[] = uR"(SELECT /*PRG#270*/ X.*, MAX(X.ORDEM_ENTREGA) OVER () MAIOR_ENTREGA
  FROM (SELECT ROW_NUMBER() OVER (ORDER BY E.DATA_ENTREGA) ORDEM_ENTREGA, E.ID_PEDIDO_DISTR_REDE_ENTREGA,
               E.SEQUENCIAL_PEDIDO, E.DATA_ENTREGA, P.CODIGO_CLIENTE,
               SUBSTR(KARVO_FIN.PKG_CLIENTE.RETORNA_NOME_CLIENTE(P.CODIGO_CLIENTE, P.CODIGO_EMPRESA), 1, 60) NOME_CLIENTE
          FROM KARVO_VEN.PEDIDO_DISTRIB_REDE_ENTREGA E
          JOIN KARVO_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = E.SEQUENCIAL_PEDIDO
         WHERE E.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO) X
 ORDER BY X.ORDEM_ENTREGA)";

} // namespace

const QString kMensagemTotalExcedido = QStringLiteral(
    "Operação não permitida! A quantidade total distribuída não pode ultrapassar a quantidade do pedido. Por favor "
    "verifique.");

QString CampoCliente(int coluna)
{
    return QStringLiteral("CODIGO_CLIENTE_%1").arg(coluna);
}

QString CampoQuantidade(int coluna)
{
    return QStringLiteral("QUANTIDADE_%1").arg(coluna);
}

// The alias is spelled with an S although the customer table's column is NOME_FANTAZIA; SqlItens
// makes the change, and both places must keep the same spelling.
QString CampoNomeFantasia(int coluna)
{
    return QStringLiteral("NOME_FANTASIA_%1").arg(coluna);
}

// The highest number is repeated on each row: three dates give ORDEM_ENTREGA 1, 2, 3 and
// MAIOR_ENTREGA 3 on all of them. An order without dates returns no row at all, hence no highest
// number either.
QString SqlEntregas()
{
    return QString::fromUtf16(kSqlEntregas);
}

// Items are outer-joined to their distribution row, so one without a row still appears, with a
// null key, null slots and a total of 0. The customer table is joined once per slot, also beyond
// the slots that show a RAZAO_SOCIAL, because the trade names need all 50 joins.
QString SqlItens()
{
    const QString clientes = Lista(kColunas, [](int n) { return QStringLiteral("D.CODIGO_CLIENTE_%1").arg(n); });
    const QString razoes
        = Lista(kRazoesSociais, [](int n) { return QStringLiteral("C%1.RAZAO_SOCIAL RAZAO_SOCIAL_%1").arg(n); });
    const QString fantasias
        = Lista(kColunas, [](int n) { return QStringLiteral("C%1.NOME_FANTAZIA NOME_FANTASIA_%1").arg(n); });
    const QString quantidades = Lista(kColunas, [](int n) { return QStringLiteral("D.QUANTIDADE_%1").arg(n); });
    // Each term needs its own NVL: in SQL a single null quantity would make the whole sum null.
    const QString soma = Lista(
        kColunas, [](int n) { return QStringLiteral("NVL(D.QUANTIDADE_%1, 0)").arg(n); }, QStringLiteral(" + "));
    const QString juncoes = Lista(
        kColunas,
        [](int n) {
            return QStringLiteral("LEFT JOIN KARVO_FIN.CLIENTE C%1 ON C%1.CODIGO_CLIENTE = D.CODIGO_CLIENTE_%1").arg(n);
        },
        QStringLiteral("\n  "));
    // For items not marked EXPEDIDO, 10 units 'U' with a unit weight of 2.5 give PESO_ITEM 25 and
    // QUANTIDADE_ITEM 10. For another unit type, 10 gives PESO_ITEM 10 and 10 / 2.5 = 4 pieces,
    // while 1 gives 0.4 and is raised to 1. NULLIF turns a zero weight into null, so the division
    // cannot fail and the ELSE yields 1. The order total is summed in the outer query because the
    // row total's alias is not visible at its own level.
    return QStringLiteral(R"(SELECT /*PRG#270*/ X.*, SUM(X.TOTAL_DISTRIBUIDO) OVER () TOTAL_DISTRIBUIDO_GERAL
  FROM (SELECT D.ID_PEDIDO_DISTRIBUICAO_REDE, I.SEQUENCIAL_ITEM_PEDIDO,
       %1,
       %2,
       %3,
       %4,
       %5 TOTAL_DISTRIBUIDO,
       PR.CODIGO_PRODUTO, PR.DESCRICAO, I.QUANTIDADE,
       CASE WHEN I.EXPEDIDO = 1
                 THEN CASE WHEN NVL(I.QUANTIDADE_PESO, 0) = 0 THEN I.QUANTIDADE ELSE I.QUANTIDADE_PESO END
            WHEN I.TIPO_UNIDADE_MEDIDA = 'U'
                 THEN NVL(I.QUANTIDADE, 0) * NVL(NVL(I.PESO_MEDIO_ESTOQUE, PR.PESO_LIQUIDO), 0)
            ELSE NVL(I.QUANTIDADE, 0) END PESO_ITEM,
       CASE WHEN I.EXPEDIDO = 1
                 THEN CASE WHEN NVL(I.QUANTIDADE_EXPEDIDO, 0) = 0 THEN I.QUANTIDADE ELSE I.QUANTIDADE_EXPEDIDO END
            WHEN I.TIPO_UNIDADE_MEDIDA = 'U' THEN NVL(I.QUANTIDADE, 1)
            WHEN I.QUANTIDADE / NULLIF(NVL(I.PESO_MEDIO_ESTOQUE, PR.PESO_LIQUIDO), 0) >= 1
                 THEN I.QUANTIDADE / NULLIF(NVL(I.PESO_MEDIO_ESTOQUE, PR.PESO_LIQUIDO), 0)
            ELSE 1 END QUANTIDADE_ITEM,
       CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'U' THEN 'UN' ELSE 'KG' END TIPO_UNIDADE_MEDIDA
  FROM KARVO_VEN.ITEM_PEDIDO I
  JOIN KARVO_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
  LEFT JOIN KARVO_VEN.PEDIDO_DISTRIBUICAO_REDE D ON D.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO
  %6
 WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO) X
 ORDER BY X.SEQUENCIAL_ITEM_PEDIDO)")
        .arg(clientes, razoes, fantasias, quantidades, soma, juncoes);
}

QString SqlAlteraQuantidades()
{
    // All the quantities are written back even when one cell changed, so the parameters of the
    // untouched slots must carry their current values.
    return QStringLiteral("UPDATE /*PRG#270*/ KARVO_VEN.PEDIDO_DISTRIBUICAO_REDE\n   SET %1\n WHERE "
                          "ID_PEDIDO_DISTRIBUICAO_REDE = :OLD_ID_PEDIDO_DISTRIBUICAO_REDE")
        .arg(Lista(
            kColunas, [](int n) { return QStringLiteral("QUANTIDADE_%1 = :QUANTIDADE_%1").arg(n); },
            QStringLiteral(",\n       ")));
}

QString SqlLocalizaColunas()
{
    // For each slot the customer of the order's first row (by key) that has one.
    const QString porColuna = Lista(
        kColunas,
        [](int n) {
            // Each %1 in the fragment becomes the same slot number. MIN runs only over rows where
            // that slot is filled; for an unused slot it is null, the inner select finds no row,
            // and the outer filter drops the slot.
            return QStringLiteral(
                "SELECT %1 COLUNA, (SELECT D.CODIGO_CLIENTE_%1 FROM KARVO_VEN.PEDIDO_DISTRIBUICAO_REDE D "
                "WHERE D.ID_PEDIDO_DISTRIBUICAO_REDE = (SELECT MIN(E.ID_PEDIDO_DISTRIBUICAO_REDE) "
                "FROM KARVO_VEN.PEDIDO_DISTRIBUICAO_REDE E JOIN KARVO_VEN.ITEM_PEDIDO I "
                "ON I.SEQUENCIAL_ITEM_PEDIDO = E.SEQUENCIAL_ITEM_PEDIDO "
                "WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND E.CODIGO_CLIENTE_%1 IS NOT NULL)) "
                "CODIGO_CLIENTE FROM DUAL")
                .arg(n);
        },
        QStringLiteral("\n UNION ALL "));
    // SqlRedesLojas strips exactly this opening, tag and spaces included, before nesting the
    // statement; change both together.
    return QStringLiteral("SELECT /*PRG#270*/ X.CODIGO_CLIENTE, X.COLUNA\n  FROM (%1) X\n WHERE X.CODIGO_CLIENTE IS "
                          "NOT NULL\n ORDER BY X.COLUNA")
        .arg(porColuna);
}

QString SqlCompletaLinhas()
{
    // NOT EXISTS makes the statement repeatable: a second run for the same order inserts nothing.
    // Only the key and the item are given here; customers are put into the slots by separate
    // updates.
    return QStringLiteral(R"(BEGIN /*PRG#270*/
  INSERT INTO KARVO_VEN.PEDIDO_DISTRIBUICAO_REDE (ID_PEDIDO_DISTRIBUICAO_REDE, SEQUENCIAL_ITEM_PEDIDO)
  SELECT KARVO_VEN.SQ_PEDIDO_DISTRIBUICAO_REDE.NEXTVAL, I.SEQUENCIAL_ITEM_PEDIDO
    FROM KARVO_VEN.ITEM_PEDIDO I
   WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
     AND NOT EXISTS (SELECT 1 FROM KARVO_VEN.PEDIDO_DISTRIBUICAO_REDE D
                      WHERE D.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO);
END;)");
}

// Leaves the slot's quantities as they are, unlike SqlLimpaColuna. The number becomes part of the
// column name, so it must lie between 1 and kColunas; 7 addresses CODIGO_CLIENTE_7.
QString SqlEspalhaCliente(int coluna)
{
    return QStringLiteral("UPDATE /*PRG#270*/ KARVO_VEN.PEDIDO_DISTRIBUICAO_REDE SET CODIGO_CLIENTE_%1 = "
                          ":CODIGO_CLIENTE WHERE %2")
        .arg(coluna)
        .arg(kLinhasDoPedido);
}

// Serves both removal and arrival: customer and quantity change in one statement, so a slot never
// passes to another store with the former store's amounts.
QString SqlLimpaColuna(int coluna)
{
    return QStringLiteral("UPDATE /*PRG#270*/ KARVO_VEN.PEDIDO_DISTRIBUICAO_REDE SET CODIGO_CLIENTE_%1 = "
                          ":CODIGO_CLIENTE, QUANTIDADE_%1 = NULL WHERE %2")
        .arg(coluna)
        .arg(kLinhasDoPedido);
}

QString SqlExcluiLinhas()
{
    return QStringLiteral("DELETE /*PRG#270*/ FROM KARVO_VEN.PEDIDO_DISTRIBUICAO_REDE WHERE %1").arg(kLinhasDoPedido);
}

// Text is trimmed before it is parsed, so a cell of blanks counts as 0, while text that is not a
// number raises EConvertError instead of quietly becoming 0. Values of other types go through
// double.
Money Quantidade(const QVariant& valor)
{
    if (valor.isNull() || !valor.isValid())
        return {};
    if (valor.typeId() == QMetaType::QString) {
        const QString texto = valor.toString().trimmed();
        if (texto.isEmpty())
            return {};
        const std::optional<Money> lido = Money::parse(texto.toStdString());
        if (!lido)
            throw EConvertError(QStringLiteral("'%1' não é uma quantidade válida.").arg(texto));
        return *lido;
    }
    return Money::fromDouble(valor.toDouble());
}

// The new value replaces the old one and is not added to it: for 10, 5 and 3 with slot 2 changed
// to 8 the total is 21. The replaced value is not even read, so it cannot raise a conversion
// error.
Money TotalComCelula(const std::array<QVariant, kColunas>& quantidades, int coluna, const QVariant& novoValor)
{
    Money total;
    for (int n = 1; n <= kColunas; ++n)
        total += Quantidade(n == coluna ? novoValor : quantidades[n - 1]);
    return total;
}

Money Total(const std::array<QVariant, kColunas>& quantidades)
{
    // No slot has number 0, so nothing is replaced and the stored quantities are summed as they
    // are.
    return TotalComCelula(quantidades, 0, {});
}

QString RecusaDoTotal(Money total, Money quantidadeItem)
{
    // Distributing the whole item is allowed: against 20 a total of 20 passes and 20.01 is
    // refused.
    return total > quantidadeItem ? kMensagemTotalExcedido : QString();
}

// Plans on a copy and returns the steps in the order they must be written. With slots 1 to 3
// holding 101, 102 and 103, removing 102 and adding 104 and 105 gives slot 2 freed, slot 2 to 104,
// slot 4 to 105.
std::vector<Atribuicao> Atribui(const Colunas& atuais, const MudancaDeLojas& mudanca)
{
    Colunas colunas = atuais;
    std::vector<Atribuicao> passos;
    for (double loja : mudanca.removidas) {
        // The search goes on after a match, so a store found in several slots leaves them all; one
        // found in none adds no step.
        for (int n = 0; n < kColunas; ++n) {
            if (colunas[n] && *colunas[n] == loja) {
                colunas[n].reset();
                passos.push_back({n + 1, std::nullopt});
            }
        }
    }
    for (double loja : mudanca.adicionadas) {
        // The copy already includes stores placed earlier in this loop, so a store listed twice
        // takes one slot.
        if (std::find(colunas.begin(), colunas.end(), std::optional<double>(loja)) != colunas.end())
            continue;
        // Slots freed above are empty in the copy by now, so a full order can exchange one store
        // for another.
        const auto livre = std::find(colunas.begin(), colunas.end(), std::nullopt);
        // The steps are returned only at the end, so when the stores do not fit the caller
        // receives none of them and writes no column.
        if (livre == colunas.end())
            throw Exception(QStringLiteral(
                "ATENÇÃO! É permitido selecionar apenas 50 Lojas para a distribuição. Por favor verifique."));
        *livre = loja;
        passos.push_back({static_cast<int>(livre - colunas.begin()) + 1, loja});
    }
    return passos;
}

} // namespace karvo::pedidos::distribuicao
