// The checks of an item's save on the demo order 100101 (agent 40001, table 1201, picanha 7001 at 69,90 with
// a minimum of 62,00): each refusal gives its message, keeps what was typed and leaves the order's total and
// rows as they were; an accepted item is stored as the checks completed it, and counted once in the total.
#include "tests/orders/itens/pedido_aberto.h"

#include <gtest/gtest.h>

using namespace karvo;
using namespace karvo::test;

namespace {

// One row of the refusal table: caso names the row in a failure's trace, prepara breaks one
// condition on an order that is already open and on the values about to be typed, and mensagem is
// the exact text expected, accents and line breaks included.
struct Recusa {
    const char* caso;
    std::function<void(PedidoAberto&, ItemDigitado&)> prepara;
    const char* mensagem;
};

// Each row gets its own order in the loop below, so a row sets up only what it changes. A row must
// trip its own check and none that comes earlier, because the last message is compared whole.
const Recusa kRecusas[] = {
    {"zero quantity", [](PedidoAberto&, ItemDigitado& d) { d.quantidade = 0; },
        "Valor inválido para o campo quantidade.\r\nValor informado: 0"},
    {"line not given to the agent",
        [](PedidoAberto& p, ItemDigitado&) {
            p.sessao.sql("delete from karvo_ven.linha_representante where codigo_representante = 40001 and "
                         "sequencial_linha = 2101");
        },
        "Este produto pertence a uma linha que não está liberada para o agente.\r\n"
        "Verifique as preferências do cadastro do agente."},
    {"below the minimum", [](PedidoAberto&, ItemDigitado& d) { d.valorUnitario = 61.99; },
        "Valor unitário não pode ser menor que 62,0000 !"},
    {"below the minimum at four decimals",
        [](PedidoAberto& p, ItemDigitado& d) {
            // The minimum sits one step of the fourth decimal above the rounded price. Were halves
            // rounded up, 10.00005 would become 10.0001, meet the minimum and be accepted, so this
            // row fixes the rounding as well as the comparison.
            p.sessao.sql("update karvo_ven.item_preco set preco_minimo = 10.0001 where sequencial_tabela_preco = 1201 "
                         "and sequencial_produto = 5001");
            d.valorUnitario = 10.00005; // 10,0000 at four decimals, halves to even
        },
        "Valor unitário não pode ser menor que 10,0001 !"},
    {"above the maximum",
        [](PedidoAberto& p, ItemDigitado& d) {
            // 75 is over the new maximum of 70 but also over the minimum of 62,00, so the refusal
            // can come only from the upper bound.
            p.sessao.sql("update karvo_ven.item_preco set preco_maximo = 70 where sequencial_tabela_preco = 1201 and "
                         "sequencial_produto = 5001");
            d.valorUnitario = 75;
        },
        "O valor máximo permitido é de R$ 70,0000"},
    {"sale blocked in the table",
        [](PedidoAberto& p, ItemDigitado&) {
            p.sessao.sql("update karvo_ven.item_preco set venda_liberada = 0 where sequencial_tabela_preco = 1201 and "
                         "sequencial_produto = 5001");
        },
        "Este produto não está liberado na tabela de preço ! "},
    {"items per order", [](PedidoAberto& p, ItemDigitado&) { p.detalhe->limite_itens_pedido = 2; },
        "Quantidade de itens maior que a quantidade permitida."},
    {"credit", [](PedidoAberto& p, ItemDigitado&) { p.acimaDoCredito = true; },
        "Valor do Pedido Ultrapassou o limite de Crédito do Cliente !"},
    {"limit per order", [](PedidoAberto& p, ItemDigitado&) { p.acimaDoPedido = true; },
        "Valor do Pedido Ultrapassou o limite por Pedido do Cliente !"},
    {"limit per day",
        [](PedidoAberto& p, ItemDigitado&) {
            // The flag only decides what the replaced daily check answers; the customer's limit
            // type is changed too, so that the day is the limit that applies to this order.
            p.sessao.sql("update karvo_fin.cliente set tipo_limite_pedido = 'D' where codigo_cliente = 30001");
            p.acimaDoDia = true;
        },
        "Valor do Pedido Ultrapassou o limite por Dia do Cliente !"},
    {"order invoiced meanwhile",
        [](PedidoAberto& p, ItemDigitado&) {
            // The order was loaded and put in edit before this update, so its dataset still holds
            // the old situation. The refusal therefore depends on the save looking at the database
            // again.
            p.sessao.sql("update karvo_ven.pedido set situacao = 'F' where sequencial_pedido = 100101");
        },
        "Alteração não permitida! O Pedido já foi faturado!"},
    {"zero price without price tables",
        [](PedidoAberto& p, ItemDigitado& d) {
            // Price tables are turned off so that a price of 0 meets the check for a zero price;
            // with them on, 0 would also lie below the minimum of 62,00.
            p.sessao.sql("update karvo.config_karvo set utiliza_tabela_preco = 0");
            d.valorUnitario = 0;
        },
        "O item está com o valor unitário zerado. Verifique!"},
    {"billing unit not converted", [](PedidoAberto&, ItemDigitado& d) { d.unidadeFaturamento = QStringLiteral("CX"); },
        "Unidade de Medida não permitida! É preciso cadastrar esta unidade de medida nas conversões de unidade do "
        "cadastro de produto."},
    {"customer's order references",
        [](PedidoAberto& p, ItemDigitado&) {
            // The detail form was built before this update, so its own member is set by hand in
            // the next line to agree with the database.
            p.sessao.sql("update karvo_fin.cliente set exige_inf_pedido_compra_xml = 1 where codigo_cliente = 30001");
            p.detalhe->vExigeInfPedidoCompraXML = 1;
        },
        "ATENÇÃO! É obrigatório informar o Item Pedido Cliente. Por favor verifique!"},
    {"items per invoice",
        [](PedidoAberto& p, ItemDigitado&) {
            p.detalhe->v_codigo_pais_empresa = 5860;
            // The message quotes this number, so changing it means changing the expected text too.
            p.detalhe->v_total_itens_nota = 2;
        },
        "Este pedido excedeu o total de 2 itens! Por favor, gere um novo pedido! "},
};

} // namespace

// The starting total and row count are taken after prepara, so whatever its SQL did is part of the
// baseline and only the refused save can make a difference.
TEST(GravacaoDoItem, EachRefusalGivesItsMessageAndLeavesTheOrderAsItWas)
{
    for (const Recusa& r : kRecusas) {
        SCOPED_TRACE(r.caso);
        PedidoAberto p;
        ItemDigitado d;
        r.prepara(p, d);
        const double total = p.totalDoCabecalho();
        const int linhas = p.sessao.conta(QStringLiteral("karvo_ven.item_pedido where sequencial_pedido = 100101"));
        // Messages raised while the order was opened or prepared are dropped, so the one found
        // below comes from the save.
        p.sessao.mensagens.clear();

        EXPECT_FALSE(p.novoItem(d));
        // This one is an ASSERT because last() may not be called on an empty list; when it fails,
        // the remaining rows are not run.
        ASSERT_FALSE(p.sessao.mensagens.isEmpty());
        EXPECT_EQ(p.sessao.mensagens.last(), QString::fromUtf8(r.mensagem));
        // Still in insert, the row can be corrected and saved again. The typed values are compared
        // with d as prepara left it, for example a quantity of 0 or a price of 61.99.
        EXPECT_EQ(p.item().State(), TDataSetState::dsInsert);
        EXPECT_EQ(p.item().FieldByName(QStringLiteral("CODIGO_PRODUTO")).AsString(), d.codigoProduto);
        EXPECT_DOUBLE_EQ(p.item().FieldByName(QStringLiteral("QUANTIDADE")).AsFloat(), d.quantidade);
        EXPECT_DOUBLE_EQ(p.item().FieldByName(QStringLiteral("VALOR_UNITARIO")).AsFloat(), d.valorUnitario);
        EXPECT_DOUBLE_EQ(p.totalDoCabecalho(), total);
        EXPECT_EQ(p.sessao.conta(QStringLiteral("karvo_ven.item_pedido where sequencial_pedido = 100101")), linhas);
    }
}

TEST(GravacaoDoItem, AnAcceptedItemIsStoredAsTheChecksCompletedItAndCountedOnceAfterARefusal)
{
    PedidoAberto p;
    const double total = p.totalDoCabecalho();
    const double peso = p.itens().Q_Peso.FieldByName(QStringLiteral("PESO_BRUTO")).AsFloat();
    const int atualizacoes = p.atualizacoesDeCredito;
    ItemDigitado d;
    d.valorUnitario = 70.12345; // 10 kg: 701,2345, that is 701,23 to the order

    // Refused after the order's total took the item: the total goes back, and saving again counts it once.
    FormularioDeTeste f;
    // The form is kept outside novoItem so that the refused row, still in insert, can be saved
    // again through it without being typed a second time.
    p.sessao.sql("update karvo_ven.pedido set situacao = 'F' where sequencial_pedido = 100101");
    EXPECT_FALSE(p.novoItem(d, &f));
    EXPECT_DOUBLE_EQ(p.totalDoCabecalho(), total);
    p.sessao.sql("update karvo_ven.pedido set situacao = 'A' where sequencial_pedido = 100101");
    ASSERT_TRUE(p.gravaDeNovo(f));
    // A total that kept the refused attempt would be 1402.46 higher here instead of 701.23.
    EXPECT_DOUBLE_EQ(p.totalDoCabecalho(), total + 701.23);

    // The key is read as a double, and the plain number format would turn 1234567 into
    // 1.23457e+06; 'f' with no decimals keeps every digit for the SQL.
    const QString chave
        = QString::number(p.item().FieldByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).AsFloat(), 'f', 0);
    // Reads one column of the saved row from the database, not from the dataset, so the
    // expectations below prove what was stored.
    auto coluna = [&](const char* nome) {
        return p.banco(QStringLiteral("select %1 from karvo_ven.item_pedido where sequencial_item_pedido = %2")
                           .arg(QString::fromLatin1(nome), chave));
    };
    EXPECT_EQ(coluna("valor_unitario").toString(), QStringLiteral("70.1234")); // cut at four decimals
    EXPECT_EQ(coluna("tipo_unidade_medida").toString(), QStringLiteral("P"));
    EXPECT_EQ(coluna("tipo_unidade").toString(), QStringLiteral("P"));
    // The table's price and the minimum are both 62, independent of the 70.12345 that was typed.
    EXPECT_DOUBLE_EQ(coluna("valor_unitario_tabela").toDouble(), 62.0);
    EXPECT_DOUBLE_EQ(coluna("valor_unitario_minimo").toDouble(), 62.0);
    EXPECT_DOUBLE_EQ(coluna("quantidade").toDouble(), 10.0);
    EXPECT_DOUBLE_EQ(coluna("quantidade_original").toDouble(), 10.0);
    EXPECT_EQ(coluna("modo_embarque").toString(), QStringLiteral("L"));
    EXPECT_EQ(coluna("expedido").toInt(), 0);
    EXPECT_TRUE(coluna("sequencial_tabela_preco").isNull()); // it follows the order's table
    EXPECT_EQ(coluna("sequencial_pedido").toDouble(), 100101.0);

    // The order's weight and credit panel follow the saved item.
    EXPECT_DOUBLE_EQ(p.itens().Q_Peso.FieldByName(QStringLiteral("PESO_BRUTO")).AsFloat(), peso + 10);
    // The count was taken before both attempts: the refused save must not refresh the credit
    // panel, and the accepted one does so once.
    EXPECT_EQ(p.atualizacoesDeCredito, atualizacoes + 1);
    EXPECT_FALSE(p.item().UpdatesPending());
}

// Sets a table maximum of 70 against a campaign price of 75, so no price could satisfy both
// checks. An item accepted at 80 shows that the campaign replaces the table's limits.
TEST(GravacaoDoItem, AFifoCampaignItemSkipsTheTablePricesButNotTheCampaignPrice)
{
    PedidoAberto p;
    // The campaign's dates are counted from today, five days each way, so it is in force whenever
    // the test runs.
    p.sessao.sql("insert into karvo_ven.campanha_fifo (id_campanha_fifo, codigo_empresa, descricao,"
                 " data_vigencia_inicial, data_vigencia_final) values (9901, 1, 'QUEIMA PICANHA', current_date - 5,"
                 " current_date + 5);"
                 "insert into karvo_ven.campanha_fifo_item (id_campanha_fifo, sequencial_produto, preco)"
                 " values (9901, 5001, 75);"
                 "update karvo_ven.item_preco set preco_maximo = 70 where sequencial_tabela_preco = 1201 and"
                 " sequencial_produto = 5001");
    ItemDigitado d;
    d.campanha = 9901;
    // 74.5 is over the table's maximum of 70 and under the campaign's 75, so the message tells
    // which of the two checks ran.
    d.valorUnitario = 74.5;
    FormularioDeTeste f;
    EXPECT_FALSE(p.novoItem(d, &f));
    EXPECT_EQ(p.sessao.mensagens.last(),
        QStringLiteral("Valor unitário não pode ser menor que o valor cadastrado na Campanha Fifo (R$ 75,0000 ) !"));
    // The campaign empties what it refused.
    EXPECT_TRUE(p.item().FieldByName(QStringLiteral("QUANTIDADE")).IsNull());
    EXPECT_TRUE(p.item().FieldByName(QStringLiteral("VALOR_UNITARIO")).IsNull());

    // Above the table's maximum but at the campaign price: accepted.
    p.item().FieldByName(QStringLiteral("QUANTIDADE")).SetAsFloat(10);
    // Quantity and price were emptied and gravaDeNovo types nothing, so the values are filled in
    // again here, with the total worked out by hand: 10 x 80 = 800.
    p.item().FieldByName(QStringLiteral("VALOR_UNITARIO")).SetAsFloat(80);
    p.item().FieldByName(QStringLiteral("VALOR_TOTAL")).SetAsFloat(800);
    EXPECT_TRUE(p.gravaDeNovo(f)) << p.sessao.mensagens.join(QStringLiteral(" | ")).toStdString();
}

// The average comes from dividing the weighed total by the quantity: 49.8 / 50 = 0.996. Storing
// the form's 49.8 unchanged would give one box the weight of all fifty.
TEST(GravacaoDoItem, AShippedWeightItemKeepsTheWeightOfOneUnitAsItsAverage)
{
    // Order 100105 shipped 50 boxes of liver weighing 49,8 kg: a unit weighs 0,996 kg.
    PedidoAberto p(100105);
    ASSERT_TRUE(p.item().Locate(QStringLiteral("CODIGO_PRODUTO"), 7005));
    const QString chave
        = QString::number(p.item().FieldByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).AsFloat(), 'f', 0);
    p.sessao.sql(
        QStringLiteral("insert into karvo_ven.item_pedido_lote (sequencial_item_pedido) values (%1)").arg(chave));
    FormularioDeTeste f;
    f.pesoMedio = 49.8; // the form's average weight of a shipped item is what was weighed
    // alteraItem counts rows from 0 and RecNo from 1, hence the minus one. Only the note is
    // changed, so the stored average is the work of the save and not of a typed quantity or price.
    ASSERT_TRUE(p.alteraItem(
        p.item().RecNo() - 1,
        [](TQuery& item) { item.FieldByName(QStringLiteral("OBSERVACAO")).SetAsString(QStringLiteral("conferido")); },
        &f))
        << p.sessao.mensagens.join(QStringLiteral(" | ")).toStdString();
    EXPECT_DOUBLE_EQ(p.banco(QStringLiteral("select peso_medio_estoque from karvo_ven.item_pedido where "
                                            "sequencial_item_pedido = %1")
                                 .arg(chave))
                         .toDouble(),
        0.996);
}
