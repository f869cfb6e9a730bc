// After an item is saved or deleted: the row goes to the database in the item form's transaction, the
// order's weight, payment-condition lock and credit panel follow, the user hears of an automatic cut, and
// the item keeps its place in the chain distribution. A delete takes the item's export links and its
// distribution row with it, all in the one transaction of the delete.
#include "orders/comum/consulta.h"
#include "orders/detail/detalhe.h"
#include "orders/items/itens_internos.h"
#include "orders/list/dados_lista.h"
#include "orders/list/digitacao_pedido.h"
#include "platform/forms/dialogs.h"

namespace karvo::pedidos {
namespace {

// The item's row in the chain distribution: touched when it exists, else a new row with the stores of the
// order's first distributed item (none for the order's first item). The save's transaction commits it.
QString SqlLinhaDaDistribuicao()
{
    QStringList colunas, somas, nulos;
    for (int n = 1; n <= 50; ++n) {
        colunas << QStringLiteral("CODIGO_CLIENTE_%1").arg(n);
        somas << QStringLiteral("SUM(CODIGO_CLIENTE_%1)").arg(n);
        nulos << QStringLiteral("NULL");
    }
    return QStringLiteral(R"(BEGIN
  UPDATE KARVO_VEN.PEDIDO_DISTRIBUICAO_REDE SET SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO
   WHERE SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO;
  IF SQL%NOTFOUND THEN
    INSERT INTO KARVO_VEN.PEDIDO_DISTRIBUICAO_REDE (ID_PEDIDO_DISTRIBUICAO_REDE, SEQUENCIAL_ITEM_PEDIDO, %1)
    SELECT KARVO_VEN.SQ_PEDIDO_DISTRIBUICAO_REDE.NEXTVAL, :SEQUENCIAL_ITEM_PEDIDO, %2
      FROM (SELECT %3
              FROM (SELECT %4
                      FROM KARVO_VEN.PEDIDO_DISTRIBUICAO_REDE D
                      JOIN KARVO_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
                     WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                     ORDER BY D.ID_PEDIDO_DISTRIBUICAO_REDE) PRIMEIRA
             WHERE ROWNUM = 1
            UNION ALL
            SELECT %5 FROM DUAL) LOJAS;
  END IF;
END;)")
        .arg(colunas.join(QStringLiteral(", ")), somas.join(QStringLiteral(", ")), colunas.join(QStringLiteral(", ")),
            QStringList(colunas)
                .replaceInStrings(QStringLiteral("CODIGO_"), QStringLiteral("D.CODIGO_"))
                .join(QStringLiteral(", ")),
            [&] {
                QStringList l;
                for (int n = 1; n <= 50; ++n)
                    l << QStringLiteral("NULL CODIGO_CLIENTE_%1").arg(n);
                return l.join(QStringLiteral(", "));
            }());
}

} // namespace

// Runs what follows a post or a delete inside the item form's transaction; any failure there rolls the
// transaction back, so the order's total goes back to what it was before the item touched it.
template <typename F> void ItensDoPedido::NaTransacaoDoItem(F&& passos)
{
    try {
        passos();
    } catch (...) {
        RestauraTotalDoPedido();
        throw;
    }
    ConfirmaTotalDoPedido();
}

void ItensDoPedido::Q_Item_PedidoAfterPost()
{
    NaTransacaoDoItem([this] { AposGravarItem(); });
}

void ItensDoPedido::AposGravarItem()
{
    TQuery& cab = Cabecalho();
    // Applying makes the new values the old ones: the stored quantity is read first.
    d->quantidadeAntiga = Q_Item_Pedido.FieldByName(QStringLiteral("QUANTIDADE")).OldValue().toDouble();
    if (Q_Item_Pedido.UpdatesPending())
        Q_Item_Pedido.ApplyUpdates();
    ReabrePeso();

    form_.vExecutouAtualizacaoLimiteCredCliente = false;
    form_.Lados.Cliente().HabilitaCondicaoPagamento();
    form_.Lados.Credito().AtualizaCreditoCliente();

    const QString modo = Q_Item_Pedido.FieldByName(QStringLiteral("MODO_EMBARQUE")).AsString();
    if (Lista().Parametro(QStringLiteral("corte_automatico_pedido")).toDouble() == 1 && modo == QLatin1String("L")
        && F_DigitacaoPedidoDetalheProduto) {
        FormularioDoItem& item = *F_DigitacaoPedidoDetalheProduto;
        const QString unidade = Q_Item_Pedido.FieldByName(QStringLiteral("TIPO_UNIDADE_MEDIDA")).AsString();
        const bool porUnidade = unidade == QLatin1String("U") || unidade == QLatin1String("UN");
        double disponivel = item.EstoqueVazio() ? 0 : (porUnidade ? item.DisponivelCaixa() : item.DisponivelPeso());
        if (form_.modifica_item)
            disponivel += d->quantidadeAntiga;
        if (Q_Item_Pedido.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat() > disponivel)
            MessageDlg(QStringLiteral("Estoque disponível insuficiente, a quantidade remanescente será incluída no "
                                      "corte de pedidos!"),
                mtInformation, {mbOK});
    }

    if (cab.FieldByName(QStringLiteral("DISTRIBUICAO_REDE")).AsFloat() == 1
        || cab.FieldByName(QStringLiteral("DISTRIBUIR_PEDIDO_FILHO")).AsFloat() == 1) {
        static const QString kSql = SqlLinhaDaDistribuicao();
        Consulta q(kSql);
        q.Com(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"),
             Q_Item_Pedido.FieldByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).Value())
            .Com(QStringLiteral("SEQUENCIAL_PEDIDO"), cab.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).Value())
            .Executa();
    }
}

void ItensDoPedido::Q_Item_PedidoBeforeDelete()
{
    TQuery& cab = Cabecalho();
    const QVariant item = Q_Item_Pedido.FieldByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).Value();
    form_.old_sequencial_produto = Q_Item_Pedido.FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).AsFloat();
    if (cab.State() == TDataSetState::dsBrowse)
        cab.Edit();
    SomaAoTotalDoPedido(-Q_Item_Pedido.FieldByName(QStringLiteral("VALOR_TOTAL")).AsFloat());
    try {
        // The header is written in the delete's own transaction, which the item form commits at the end.
        if (CabecalhoEditando()) {
            cab.Post();
            cab.ApplyUpdates();
            form_.GravaObservacoesPedido(false);
            cab.Edit();
        }
        Consulta(QStringLiteral("DELETE /*PRG#270*/ FROM KARVO_VEN.ITEM_PEDIDO_EXPORTACAO "
                                "WHERE SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO"))
            .Com(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), item)
            .Executa();
        Consulta(QStringLiteral("BEGIN DELETE /*PRG#270*/ FROM KARVO_VEN.PEDIDO_DISTRIBUICAO_REDE "
                                "WHERE SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO; END;"))
            .Com(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), item)
            .Executa();
    } catch (...) {
        RestauraTotalDoPedido();
        throw;
    }
}

void ItensDoPedido::Q_Item_PedidoAfterDelete()
{
    NaTransacaoDoItem([this] {
        if (Q_Item_Pedido.UpdatesPending())
            Q_Item_Pedido.ApplyUpdates();
    });
    form_.Lados.Cliente().HabilitaCondicaoPagamento();
    form_.vExecutouAtualizacaoLimiteCredCliente = false;
    d->creditoPendente = true;
}

} // namespace karvo::pedidos
