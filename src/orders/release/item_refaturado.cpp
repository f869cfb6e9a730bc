/*
 * Runs each posted item row through a cached-update query in two steps. Before the post, the row's
 * value is tested against the order's limits and added to the header's total; after it, the cached
 * row is sent to the database with the insert statement. The two steps share totalAnterior_, which
 * the first fills and the second puts back when the insert fails.
 */
#include "orders/release/item_refaturado.h"

#include "platform/forms/dialogs.h"
#include "platform/values/errors.h"

namespace karvo::pedidos {
namespace {

// The insert's parameters carry these column names, so a column added here needs its parameter
// there too. EXPEDIDO is the exception: it is read but stored as a literal 1.
constexpr char16_t kSqlItens[] = uR"(SELECT /*PRG#270*/ SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO,
       QUANTIDADE, VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA, MODO_EMBARQUE, PERMITE_CARREGAR_PRODUCAO_DIA, EXPEDIDO,
       UNIDADE_MEDIDA_FATURAMENTO, VALOR_UNITARIO_FATURAMENTO, QUANTIDADE_FATURAMENTO,
       SEQUENCIAL_PRODUTO_FATURAMENTO, VALOR_UNITARIO_TABELA, QUANTIDADE_EXPEDIDO, QUANTIDADE_PESO,
       QUANTIDADE_PESO_BRUTO, TRAVA_QTDE_ITEM_REFATURADO
  FROM KARVO_VEN.ITEM_PEDIDO
 WHERE SEQUENCIAL_PEDIDO = :P_SEQUENCIAL_PEDIDO)";

// The item counts as shipped; its shipped quantity is stored whole, halves away from zero.
constexpr char16_t kSqlInsere[] = uR"(INSERT /*PRG#270*/ INTO KARVO_VEN.ITEM_PEDIDO
  (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA,
   MODO_EMBARQUE, PERMITE_CARREGAR_PRODUCAO_DIA, EXPEDIDO, UNIDADE_MEDIDA_FATURAMENTO, VALOR_UNITARIO_FATURAMENTO,
   QUANTIDADE_FATURAMENTO, SEQUENCIAL_PRODUTO_FATURAMENTO, VALOR_UNITARIO_TABELA, QUANTIDADE_EXPEDIDO,
   QUANTIDADE_PESO, QUANTIDADE_PESO_BRUTO, TRAVA_QTDE_ITEM_REFATURADO)
VALUES
  (:SEQUENCIAL_ITEM_PEDIDO, :SEQUENCIAL_PEDIDO, :SEQUENCIAL_PRODUTO, :QUANTIDADE, :VALOR_UNITARIO,
   :TIPO_UNIDADE_MEDIDA, :MODO_EMBARQUE, :PERMITE_CARREGAR_PRODUCAO_DIA, 1, :UNIDADE_MEDIDA_FATURAMENTO,
   :VALOR_UNITARIO_FATURAMENTO, :QUANTIDADE_FATURAMENTO, :SEQUENCIAL_PRODUTO_FATURAMENTO, :VALOR_UNITARIO_TABELA,
   ROUND(ROUND(:QUANTIDADE_EXPEDIDO)+0.499), :QUANTIDADE_PESO, :QUANTIDADE_PESO_BRUTO,
   :TRAVA_QTDE_ITEM_REFATURADO))";

// Quantity times price to the cent, halves to even, computed on the exact decimals.
Money ValorPendente(const TDataSet& ds)
{
    // Each raw value has four decimals, so the product has eight and dividing by 1000000 leaves
    // cents: 2.5 at 3.33 is 25000 * 33300 = 832500000, then 832.5, which goes to 832, or 8.32. The
    // product of two 64-bit values needs 128 bits.
    const __int128 produto = static_cast<__int128>(ds.FieldByName(QStringLiteral("Quantidade")).AsMoney().raw())
        * ds.FieldByName(QStringLiteral("Valor_Unitario")).AsMoney().raw();
    return Money::fromCents(
        static_cast<std::int64_t>(divideArredondando(produto, 1000000, Arredondamento::MetadeParaPar)));
}

// Cancel drops the row being posted and Abort does not return, so the caller never goes on to
// raise the header's total.
[[noreturn]] void Recusa(TDataSet& ds, const QString& texto)
{
    MessageBox(texto, ItensRefaturados::kTituloAdvertencia, MB_OK | MB_ICONWARNING);
    ds.Cancel();
    Abort();
}

} // namespace

ItensRefaturados::ItensRefaturados(TDataSet& cabecalho, LimitesDoPedido limites)
    : cabecalho_(cabecalho)
    , limites_(std::move(limites))
{
    Q_IncluirItemRefaturamento.SQL().SetText(QString::fromUtf16(kSqlItens));
    // With cached updates a post only keeps the row in memory; ApplyUpdates in the AfterPost
    // handler is what sends it.
    Q_IncluirItemRefaturamento.SetCachedUpdates(true);
    UpdQ_Item_Refaturado.InsertSQL.SetText(QString::fromUtf16(kSqlInsere));
    // Rows of this dataset are never changed or deleted through it.
    UpdQ_Item_Refaturado.ModifySQL.SetText(QStringLiteral("/* */"));
    UpdQ_Item_Refaturado.DeleteSQL.SetText(QStringLiteral("/* */"));
    Q_IncluirItemRefaturamento.UpdateObject = &UpdQ_Item_Refaturado;
    Q_IncluirItemRefaturamento.BeforePost = [this](TDataSet&) { Q_IncluirItemRefaturamentoBeforePost(); };
    Q_IncluirItemRefaturamento.AfterPost = [this](TDataSet&) { Q_IncluirItemRefaturamentoAfterPost(); };
}

ItensRefaturados::~ItensRefaturados()
{
    // The handlers go first, so that closing the query cannot run them and touch the header.
    Q_IncluirItemRefaturamento.BeforePost = nullptr;
    Q_IncluirItemRefaturamento.AfterPost = nullptr;
    Q_IncluirItemRefaturamento.Close();
}

void ItensRefaturados::Abre(double sequencialPedido)
{
    Q_IncluirItemRefaturamento.Close();
    Q_IncluirItemRefaturamento.ParamByName(QStringLiteral("P_SEQUENCIAL_PEDIDO")).SetAsFloat(sequencialPedido);
    Q_IncluirItemRefaturamento.Open();
}

void ItensRefaturados::Q_IncluirItemRefaturamentoBeforePost()
{
    TDataSet& ds = Q_IncluirItemRefaturamento;
    const Money v = ValorPendente(ds);
    // Only a new row with a positive value is tested; a zero or negative one skips the limits but
    // still enters the total below.
    if (ds.State() == TDataSetState::dsInsert && v > Money()) {
        const QString recusa = LimiteUltrapassado(limites_, v.toDouble());
        if (!recusa.isEmpty())
            Recusa(ds, recusa);
    }
    if (cabecalho_.State() == TDataSetState::dsBrowse)
        cabecalho_.Edit();
    TField& total = cabecalho_.FieldByName(QStringLiteral("Valor_Total"));
    // Kept before the sum and overwritten by each post, so it can undo one row only: 100.00 plus
    // 8.32 gives 108.32, and a failed insert brings back 100.00.
    totalAnterior_ = total.Value();
    total.SetAsMoney(total.AsMoney() + v);
}

void ItensRefaturados::Q_IncluirItemRefaturamentoAfterPost()
{
    TQuery& ds = Q_IncluirItemRefaturamento;
    if (!ds.UpdatesPending())
        return;
    try {
        ds.ApplyUpdates();
    } catch (...) {
        // The row never reached the order: drop it and give the header its total back.
        ds.CancelUpdates();
        // The field can be written only while the header is being edited, so in any other state
        // the total is left as it stands.
        const auto s = cabecalho_.State();
        if (s == TDataSetState::dsEdit || s == TDataSetState::dsInsert)
            cabecalho_.FieldByName(QStringLiteral("Valor_Total")).SetValue(totalAnterior_);
        throw;
    }
    // Clears the applied row from the cache, so the next post does not send it again.
    ds.CommitUpdates();
}

} // namespace karvo::pedidos
