// After an item is saved or deleted on the demo order 100101: the automatic-cut warning against the stock,
// the item's row in the chain distribution, and a delete that takes the export links and the distribution
// row with it in one transaction.
#include "tests/orders/itens/pedido_aberto.h"

#include <gtest/gtest.h>

using namespace karvo;
using namespace karvo::test;

namespace {

// Runs the after-save and after-delete steps of an order item against a real database, then checks
// the stored rows and the header total held in memory. Most tests open a PedidoAberto, type an
// ItemDigitado through novoItem or alteraItem, and let a FormularioDeTeste stand for the item form
// and supply the stock figures. Failures are forced with triggers that raise an exception, so each
// one strikes at a chosen point of the save or delete. The last test uses a bare session and plain
// SQL, so what it sees is the database's own doing.
const QString kCorte
    = QStringLiteral("Estoque disponível insuficiente, a quantidade remanescente será incluída no corte de pedidos!");

// Only the quantity varies between calls. The price is fixed at 90, which is where the total of
// 1080 for 12 boxes comes from further down. The shipping mode keeps its default, and a test that
// needs manual shipping sets it on the returned copy.
ItemDigitado Caixas(double quantidade)
{
    ItemDigitado d;
    d.codigoProduto = QStringLiteral("7008"); // sausage, boxes of 5 kg at 89,50
    d.unidade = QStringLiteral("UN");
    d.quantidade = quantidade;
    d.valorUnitario = 90;
    return d;
}

} // namespace

TEST(AposGravarItem, TheAutomaticCutWarningComparesTheStockWithWhatTheItemAdds)
{
    PedidoAberto p;
    // The switch has to be stored before AbreParametros runs, so that the parameters opened there
    // already carry it.
    p.sessao.sql("update karvo_ven.parametros set corte_automatico_pedido = 1 where codigo_empresa = 1");
    p.lista->Dados.AbreParametros(1);

    FormularioDeTeste f;
    f.estoqueVazio = false;
    // Ten boxes available against the twelve typed below: two are missing, so the warning is due.
    f.disponivelCaixa = 10;
    p.sessao.mensagens.clear();
    ASSERT_TRUE(p.novoItem(Caixas(12), &f)) << p.sessao.mensagens.join(QStringLiteral(" | ")).toStdString();
    // The count matches whole messages, so the text must equal kCorte to the letter. Exactly one
    // is expected: the save must not warn twice.
    EXPECT_EQ(p.sessao.mensagens.count(kCorte), 1);

    // A changed item counts its own stored quantity as available: 8 stored and 4 in stock cover 12.
    p.itens().ReabreItens();
    ASSERT_TRUE(p.item().Locate(QStringLiteral("CODIGO_PRODUTO"), 7008));
    // The 8 is written straight to the table, past the item's save, so the open dataset does not
    // know it yet. The items are therefore read again and the product located once more before the
    // change.
    p.sessao.sql(QStringLiteral("update karvo_ven.item_pedido set quantidade = 8 where sequencial_item_pedido = %1")
                     .arg(p.item().FieldByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).AsFloat(), 0, 'f', 0));
    p.itens().ReabreItens();
    ASSERT_TRUE(p.item().Locate(QStringLiteral("CODIGO_PRODUTO"), 7008));
    p.detalhe->modifica_item = true;
    // Twelve is exactly 4 + 8, the edge of the rule: a quantity equal to what is available gives
    // no warning. Compared with the 4 alone, the same change would warn.
    f.disponivelCaixa = 4;
    p.sessao.mensagens.clear();
    // alteraItem takes a row index counted from zero, while RecNo counts from one. The total is
    // set by hand beside the quantity, 12 x 90 = 1080, to keep the two in step.
    ASSERT_TRUE(p.alteraItem(
        p.item().RecNo() - 1,
        [&p](TQuery& item) {
            item.FieldByName(QStringLiteral("QUANTIDADE")).SetAsFloat(12);
            item.FieldByName(QStringLiteral("VALOR_TOTAL")).SetAsFloat(1080);
        },
        &f));
    EXPECT_EQ(p.sessao.mensagens.count(kCorte), 0);

    // Manual shipping never warns.
    ItemDigitado manual = Caixas(50);
    manual.modoEmbarque = QStringLiteral("B");
    // The flag is still true from the change above and must be put back before a new item is
    // saved.
    p.detalhe->modifica_item = false;
    ASSERT_TRUE(p.novoItem(manual, &f));
    // The messages were last cleared before the change, so this zero covers both saves. Fifty
    // boxes against 4 in stock would warn under the default shipping mode.
    EXPECT_EQ(p.sessao.mensagens.count(kCorte), 0);
}

TEST(AposGravarItem, ANewItemOfADistributedOrderTakesTheStoresOfTheOrdersFirstDistributedItem)
{
    PedidoAberto p;
    // Read before any item is added. The lowest key marks the order's first item, the one whose
    // stores a new item is expected to copy.
    const double primeiro = p.banco(QStringLiteral("select min(sequencial_item_pedido) from karvo_ven.item_pedido "
                                                   "where sequencial_pedido = 100101"))
                                .toDouble();
    // The order's first item carries no distribution row yet: a new item gets one without stores.
    p.cabecalho().FieldByName(QStringLiteral("DISTRIBUICAO_REDE")).SetAsFloat(1);
    ASSERT_TRUE(p.novoItem(ItemDigitado{}));
    const QString semLojas
        = QString::number(p.item().FieldByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).AsFloat(), 'f', 0);
    // The text passed to conta starts at the table name and carries its own condition. Columns 1
    // and 50 are both tested for null, so the row exists but names no store at either end.
    EXPECT_EQ(p.sessao.conta(QStringLiteral("karvo_ven.pedido_distribuicao_rede where sequencial_item_pedido = %1 "
                                            "and codigo_cliente_1 is null and codigo_cliente_50 is null")
                                 .arg(semLojas)),
        1);

    // The empty row just made is removed and the first item gets one with two stores and a
    // quantity. That leaves a single distributed item in the order, so there is no doubt about
    // where the next item's stores come from.
    p.sessao.sql(QStringLiteral("delete from karvo_ven.pedido_distribuicao_rede where sequencial_item_pedido = %1;"
                                "insert into karvo_ven.pedido_distribuicao_rede (sequencial_item_pedido,"
                                " codigo_cliente_1, codigo_cliente_2, quantidade_1) values (%2, 30002, 30003, 4)")
                     .arg(semLojas)
                     .arg(primeiro, 0, 'f', 0));
    ItemDigitado outro;
    outro.codigoProduto = QStringLiteral("7003");
    outro.valorUnitario = 46;
    ASSERT_TRUE(p.novoItem(outro));
    const QString novo
        = QString::number(p.item().FieldByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).AsFloat(), 'f', 0);
    // The stores 30002 and 30003 are copied, but not the 4 beside them: a quantity belongs to its
    // own item, so the new row starts with none.
    EXPECT_EQ(p.sessao.conta(QStringLiteral("karvo_ven.pedido_distribuicao_rede where sequencial_item_pedido = %1 "
                                            "and codigo_cliente_1 = 30002 and codigo_cliente_2 = 30003 and "
                                            "codigo_cliente_3 is null and quantidade_1 is null")
                                 .arg(novo)),
        1);

    // Changing a distributed item leaves its row and its store quantities alone.
    ASSERT_TRUE(p.item().Locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), primeiro));
    // Only the price changes here. If the after-save step rebuilt the row as it does for a new
    // item, the 4 would be lost.
    ASSERT_TRUE(p.alteraItem(p.item().RecNo() - 1,
        [](TQuery& item) { item.FieldByName(QStringLiteral("VALOR_UNITARIO")).SetAsFloat(70.5); }));
    EXPECT_EQ(p.sessao.conta(QStringLiteral("karvo_ven.pedido_distribuicao_rede where sequencial_item_pedido = %1 "
                                            "and quantidade_1 = 4")
                                 .arg(primeiro, 0, 'f', 0)),
        1);
}

TEST(AposGravarItem, ASaveThatFailsAfterTheItemIsAppliedPutsTheOrdersTotalBack)
{
    PedidoAberto p;
    p.cabecalho().FieldByName(QStringLiteral("DISTRIBUICAO_REDE")).SetAsFloat(1);
    // The item's distribution row is refused, after the item itself was applied.
    p.sessao.sql(QStringLiteral("create function karvo_ven.recusa_distribuicao() returns trigger language plpgsql as $$"
                                " begin raise exception 'distribuicao presa'; end $$;"
                                "create trigger tg_recusa_distribuicao before insert on"
                                " karvo_ven.pedido_distribuicao_rede for each row"
                                " execute function karvo_ven.recusa_distribuicao();"));
    // Taken before the save, because the total is raised on the way and has to come back to this
    // figure.
    const double total = p.totalDoCabecalho();
    FormularioDeTeste f;
    ItemDigitado d; // 10 kg at 70
    EXPECT_ANY_THROW(p.novoItem(d, &f));
    // This is the header's figure in memory, which a database rollback does not restore by itself.
    // The save has to undo it.
    EXPECT_DOUBLE_EQ(p.totalDoCabecalho(), total);

    // Once the distribution takes the row, the same item is counted once.
    p.sessao.sql("drop trigger tg_recusa_distribuicao on karvo_ven.pedido_distribuicao_rede");
    // The same pending item is saved again through the same form. The total must rise by 10 x 70 =
    // 700; 1400 would mean that the failed attempt had left its share behind.
    ASSERT_TRUE(p.gravaDeNovo(f));
    EXPECT_NEAR(p.totalDoCabecalho(), total + 700, 1e-9);
}

TEST(AposGravarItem, ADeleteTakesTheItemsLinksInOneTransactionAndFailsWhole)
{
    PedidoAberto p;
    p.item().First();
    // Key and value are read now, since the record is gone once the delete succeeds and both are
    // needed for the checks at the end.
    const double chave = p.item().FieldByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).AsFloat();
    const double valor = p.item().FieldByName(QStringLiteral("VALOR_TOTAL")).AsFloat();
    // Format 'f' with no decimals writes the key as a plain integer. The default format keeps six
    // significant digits and would turn a longer key into exponent notation, which would no longer
    // match the row.
    const QString k = QString::number(chave, 'f', 0);
    // One arg call fills every %1 in the text, so the export link, the distribution row and the
    // trigger's condition all refer to the same item.
    p.sessao.sql(
        QStringLiteral("insert into karvo_ven.item_pedido_exportacao (id_item_pedido_exportacao,"
                       " sequencial_item_pedido, sequencial_nota_entrada, codigo_material, quantidade_exportada)"
                       " values (9901, %1, 1, 91001, 5);"
                       "insert into karvo_ven.pedido_distribuicao_rede (sequencial_item_pedido, codigo_cliente_1,"
                       " quantidade_1) values (%1, 30002, 7);"
                       // The item's own row refuses to go, after everything else of the delete ran.
                       "create function karvo_ven.recusa_exclusao() returns trigger language plpgsql as $$"
                       " begin raise exception 'item preso'; end $$;"
                       "create trigger tg_recusa before delete on karvo_ven.item_pedido for each row"
                       " when (old.sequencial_item_pedido = %1) execute function karvo_ven.recusa_exclusao();")
            .arg(k));
    const double total = p.totalDoCabecalho();
    FormularioDeTeste f;
    int resposta = 0;
    // The trigger fires on the item's own row, so the links have already been deleted inside the
    // transaction when the exception comes.
    EXPECT_ANY_THROW(f.ExcluiRegistro(p.item(), true, resposta));
    // The link, the distribution row and the item are all still there, which holds only if the
    // deletes that had succeeded were rolled back with the one that failed.
    EXPECT_EQ(
        p.sessao.conta(QStringLiteral("karvo_ven.item_pedido_exportacao where sequencial_item_pedido = ") + k), 1);
    EXPECT_EQ(p.sessao.conta(QStringLiteral("karvo_ven.pedido_distribuicao_rede where quantidade_1 = 7")), 1);
    EXPECT_EQ(p.sessao.conta(QStringLiteral("karvo_ven.item_pedido where sequencial_item_pedido = ") + k), 1);
    EXPECT_DOUBLE_EQ(p.totalDoCabecalho(), total);

    p.sessao.sql("drop trigger tg_recusa on karvo_ven.item_pedido");
    // After the failed delete the items are read again and the record is found by key, so the
    // second attempt starts from the stored rows and not from what the first left in the dataset.
    p.itens().ReabreItens();
    ASSERT_TRUE(p.item().Locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), chave));
    f.ExcluiRegistro(p.item(), true, resposta);
    EXPECT_EQ(
        p.sessao.conta(QStringLiteral("karvo_ven.item_pedido_exportacao where sequencial_item_pedido = ") + k), 0);
    EXPECT_EQ(
        p.sessao.conta(QStringLiteral("karvo_ven.pedido_distribuicao_rede where sequencial_item_pedido = ") + k), 0);
    EXPECT_EQ(p.sessao.conta(QStringLiteral("karvo_ven.item_pedido where sequencial_item_pedido = ") + k), 0);
    // The item's value leaves the total once. Had the failed attempt also taken it off, the
    // difference would be twice the value.
    EXPECT_NEAR(p.totalDoCabecalho(), total - valor, 1e-9);
}

TEST(AposGravarItem, TheErpTakesAnItemsCriteriaAndReservationsAlongAndCutsWhatTheStockLacksAtTheClose)
{
    SessaoDePedidos s;
    // This is a subquery, not a key, and it is evaluated anew in each statement. The delete must
    // therefore come last: once the first item is gone, the same text names the next one and the
    // inserts would attach to that.
    const QString item = QStringLiteral("(select min(sequencial_item_pedido) from karvo_ven.item_pedido "
                                        "where sequencial_pedido = 100101)");
    s.sql(QStringLiteral("insert into karvo_ven.criterio_expedicao (id_criterio_expedicao, sequencial_item_pedido,"
                         " criterio) values (9901, %1, 'P');"
                         "insert into karvo_ven.item_reserva_caixa (sequencial_item_pedido, id_lote_entrada)"
                         " values (%1, 990001);"
                         "insert into karvo_ven.item_reserva_pallet (sequencial_item_pedido, id_pallet)"
                         " values (%1, 990001);"
                         "delete from karvo_ven.item_pedido where sequencial_item_pedido = %1")
              .arg(item));
    // The script deletes only from item_pedido, so the dependent rows go by the database's own
    // rules. They are looked up by their own ids because the subquery now points at another item.
    EXPECT_EQ(s.conta(QStringLiteral("karvo_ven.criterio_expedicao where id_criterio_expedicao = 9901")), 0);
    EXPECT_EQ(s.conta(QStringLiteral("karvo_ven.item_reserva_caixa where id_lote_entrada = 990001")), 0);
    EXPECT_EQ(s.conta(QStringLiteral("karvo_ven.item_reserva_pallet where id_pallet = 990001")), 0);

    // Ten boxes of sausage in stock; the order takes twelve by reader and two more by hand.
    s.sql("update karvo_ven.parametros set corte_automatico_pedido = 1 where codigo_empresa = 1;"
          "insert into karvo_pcp.lote_entrada (id_lote_entrada, sequencial_produto, quantidade, peso_liquido,"
          " data_producao, id_endereco_almoxarifado, expedido, cancelado)"
          " select 990100 + g, 5008, 1, 5, current_date - 1, 2301, 0, 0 from generate_series(1, 10) g;"
          "insert into karvo_ven.item_pedido (sequencial_pedido, sequencial_produto, quantidade, valor_unitario,"
          " tipo_unidade, modo_embarque) values (100101, 5008, 12, 90, 'U', 'L'), (100101, 5008, 2, 90, 'U', 'B');"
          "update karvo_ven.pedido set fechado = 1 where sequencial_pedido = 100101");
    // Closing the order splits the twelve boxes: 10 stay in the quantity and 2 move to the cut.
    // Joining the columns checks them in one read, and a null in any of them would make the whole
    // text null and fail the comparison.
    EXPECT_EQ(s.valor("select quantidade || '/' || quantidade_corte || '/' || expedido from karvo_ven.item_pedido"
                      " where sequencial_pedido = 100101 and modo_embarque = 'L'")
                  .toString(),
        QStringLiteral("10/2/0"));
    // The manual item keeps its 2 boxes although the stock is short. Its cut may be null, hence
    // the coalesce, without which the joined text would be null.
    EXPECT_EQ(s.valor("select quantidade || '/' || coalesce(quantidade_corte, 0) from karvo_ven.item_pedido"
                      " where sequencial_pedido = 100101 and modo_embarque = 'B'")
                  .toString(),
        QStringLiteral("2/0"));
}
