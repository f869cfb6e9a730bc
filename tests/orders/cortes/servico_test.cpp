// Cuts on the demo plant's server: the cut block, the lists' quantities and the recovery, rows checked as
// another connection sees them once committed.
#include "orders/comum/consulta.h"
#include "orders/cuts/cortes.h"
#include "platform/values/errors.h"
#include "tests/support/pedidos/sessao_pedidos.h"

#include <gtest/gtest.h>

using namespace karvo;
using namespace karvo::pedidos;
using namespace karvo::test;

namespace {

// Products of the demo plant: picanha (5001, by weight, boxes in stock), hamburgers (5006, by the box, in
// stock) and sirloin (5003, no stock row).
constexpr int kPicanha = 5001, kHamburguer = 5006, kContrafile = 5003;

// The helpers write and read item rows with plain SQL through sessao, so the expectations do not
// depend on the service's own queries. The recovery helper is the one that calls the service.
struct Cortes : ::testing::Test {
    SessaoDePedidos sessao;

    // An item of `pedido` with a pending cut of `corte` in its own unit.
    void cria(int item, int pedido, int produto, const char* tipo, const char* corte, const char* medio,
        const char* resgatada = "null", const char* quantidade = "0")
    {
        // The original quantity is stored as quantity plus cut, so an item created with 0 and a
        // cut of 10.5 gets an original of 10.5. The last arg call fills %4 to %8 in number order,
        // which puts quantidade before resgatada, unlike the parameter list. %6 and %8 stand
        // unquoted so that the text null becomes an SQL NULL.
        sessao.sql(QStringLiteral("insert into karvo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido,"
                                  " sequencial_produto, quantidade, quantidade_original, valor_unitario,"
                                  " valor_unitario_tabela, tipo_unidade_medida, peso_medio_estoque, quantidade_corte,"
                                  " quantidade_resgatada, data_corte, usuario_corte, justificativa_corte,"
                                  " modo_embarque) values (%1, %2, %3, %7, %7 + %5, 10, 11, '%4', %6, %5, %8,"
                                  " localtimestamp(0), 'ANA', 'SEM ESTOQUE', 'L')")
                       .arg(item)
                       .arg(pedido)
                       .arg(produto)
                       .arg(QString::fromLatin1(tipo), QString::fromLatin1(corte), QString::fromLatin1(medio),
                           QString::fromLatin1(quantidade), QString::fromLatin1(resgatada)));
    }
    QVariant coluna(int item, const char* nome)
    {
        return sessao.valor(QStringLiteral("select %1 from karvo_ven.item_pedido where sequencial_item_pedido = %2")
                                .arg(QString::fromLatin1(nome))
                                .arg(item));
    }
    // A NULL column reads as 0 here, so checks that must tell the two apart use coluna and isNull.
    double numero(int item, const char* nome) { return coluna(item, nome).toDouble(); }
    // Gives the lowest item key of the product in the order. With no such item, min yields NULL,
    // which converts to 0, so 0 means the order has none.
    double itemDoPedido(int pedido, int produto)
    {
        return sessao
            .valor(QStringLiteral("select min(sequencial_item_pedido) from karvo_ven.item_pedido where"
                                  " sequencial_pedido = %1 and sequencial_produto = %2")
                       .arg(pedido)
                       .arg(produto))
            .toDouble();
    }
    // Runs a recovery into the order `pedido` as one unit: the selection is stored first, then the
    // recovery works on it. If either call throws, Confirma is not reached and the transaction
    // ends unconfirmed.
    void recupera(std::vector<double> itens, double pedido)
    {
        TransacaoDoCorte t;
        SelecionaCortes(itens);
        RecuperaCortesSelecionados(pedido);
        t.Confirma();
    }
};

// The list is opened by the constructor and keeps a current row. tem moves to the item's row and
// the call operator reads from wherever the list stands, so tem has to succeed before fields are
// read.
struct Lista {
    TQuery q{QStringLiteral("Q_Pendentes")};
    Lista(const QString& sql, double cliente, int listaPedidos, double pedido)
    {
        q.SQL().SetText(sql);
        ParametrosDaLista(q, cliente, listaPedidos, pedido);
        q.Open();
    }
    bool tem(double item) { return q.Locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), item); }
    QVariant operator()(const char* campo) { return q.FieldByName(QString::fromLatin1(campo)).Value(); }
};

} // namespace

TEST_F(Cortes, TheListShowsWhatIsLeftOfEachCutInBothUnits)
{
    struct Caso {
        int item, produto;
        const char *tipo, *corte, *medio, *resgatada;
        double peso, caixas;
        const char* unidade;
        double total;
    };
    // The total uses the unit price of 10 that cria stores, not the table price of 11: 6.5 kg
    // gives 65, and 3 boxes give 30. For an item in boxes the weight is derived instead, 3 x 4.31
    // = 12.93, and is 0 when the average is null.
    const Caso casos[] = {
        // 10.5 kg at 2.5 kg a box is 4.2 boxes, rounded up.
        {900001, kPicanha, "P", "10.5", "2.5", "null", 10.5, 5, "KG", 105},
        // 4.0004 boxes: less than a thousandth of a box over is dropped.
        {900002, kPicanha, "P", "10.001", "2.5", "null", 10.001, 4, "KG", 100.01},
        // Without an average weight the boxes are unknown; the list still opens.
        {900003, kPicanha, "P", "10", "0", "null", 10, 0, "KG", 100},
        // 4 kg recovered before: 6.5 kg is left, 2.6 boxes.
        {900004, kPicanha, "P", "10.5", "2.5", "4", 6.5, 3, "KG", 65},
        // Boxes of a product sold by the box: the value counts boxes.
        {900005, kHamburguer, "U", "3", "4.31", "null", 12.93, 3, "UN", 30},
        {900006, kHamburguer, "U", "3", "null", "1", 0, 2, "UN", 20},
    };
    for (const Caso& c : casos)
        cria(c.item, 100104, c.produto, c.tipo, c.corte, c.medio, c.resgatada);
    // The cuts sit in order 100104 while the list is asked for 100101; with listaPedidos 0 the
    // customer's other orders are listed too.
    Lista l(SqlCortesPendentes(), 30001, 0, 100101);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.item);
        // ASSERT ends the test here, since without the row the checks below would read some other
        // item's fields.
        ASSERT_TRUE(l.tem(c.item));
        EXPECT_DOUBLE_EQ(l("PESO_CORTE").toDouble(), c.peso);
        EXPECT_DOUBLE_EQ(l("QTDE_CORTE").toDouble(), c.caixas);
        EXPECT_EQ(l("CODIGO_UNIDADE_MEDIDO").toString(), QString::fromLatin1(c.unidade));
        EXPECT_DOUBLE_EQ(l("VALOR_TOTAL_ITEM").toDouble(), c.total);
        EXPECT_EQ(l("FLAG").toInt(), 0);
        EXPECT_GT(l("DISPONIVEL_CAIXA").toDouble(), 0);
        EXPECT_EQ(l("NUMERO_PEDIDO").toString(), QStringLiteral("100104"));
    }
}

TEST_F(Cortes, TheListChoosesTheCustomerTheOrderAndWhatIsStillPending)
{
    cria(900011, 100104, kPicanha, "P", "5", "2.5");      // customer 30001
    cria(900012, 100101, kPicanha, "P", "5", "2.5");      // the order itself
    cria(900013, 100102, kPicanha, "P", "5", "2.5");      // another customer
    cria(900014, 100104, kPicanha, "P", "5", "2.5", "5"); // recovered
    cria(900015, 100104, kContrafile, "P", "5", "2.5");   // no stock row
    cria(900016, 100104, kPicanha, "P", "5", "2.5");      // discarded below
    sessao.sql(QStringLiteral("update karvo_ven.item_pedido set data_descarte = localtimestamp(0),"
                              " usuario_descarte = 'ANA' where sequencial_item_pedido = 900016"));

    // With customer 30001 and listaPedidos 0, both of the customer's orders show up. 900014 is
    // gone because the 5 recovered equal the 5 cut.
    Lista todos(SqlCortesPendentes(), 30001, 0, 100101);
    EXPECT_TRUE(todos.tem(900011));
    EXPECT_TRUE(todos.tem(900012));
    EXPECT_FALSE(todos.tem(900013));
    EXPECT_FALSE(todos.tem(900014));
    EXPECT_FALSE(todos.tem(900015));
    EXPECT_FALSE(todos.tem(900016));

    // listaPedidos 1 narrows the list to the given order, which drops 900011 of order 100104.
    Lista meu(SqlCortesPendentes(), 30001, 1, 100101);
    EXPECT_FALSE(meu.tem(900011));
    EXPECT_TRUE(meu.tem(900012));

    // Customer 0 lifts the customer filter, so the cut of order 100102 appears.
    Lista qualquerCliente(SqlCortesPendentes(), 0, 0, 100101);
    EXPECT_TRUE(qualquerCliente.tem(900013));

    Lista descartados(SqlCortesDescartados(), 30001, 0, 100101);
    EXPECT_TRUE(descartados.tem(900016));
    EXPECT_FALSE(descartados.tem(900011));
    // Reads the current row, which must still be the one found for 900016 after the search for
    // 900011 failed.
    EXPECT_EQ(descartados("USUARIO_DESCARTE").toString(), QStringLiteral("ANA"));
}

TEST_F(Cortes, ACutTakesTheQuantityOffTheItemAndRecordsWhoWhenAndWhy)
{
    // Starts with 2 already recovered and no cut, so that the check for 0 below shows a new cut
    // resetting the recovered quantity.
    cria(900021, 100101, kHamburguer, "U", "0", "4.31", "2", "12");
    ItemParaCortar item;
    item.sequencialItemPedido = 900021;
    item.quantidade = Money::fromUnits(12);
    item.quantidadeOriginal = Money::fromUnits(12);
    {
        // The inner block ends the transaction before the row is read back.
        TransacaoDoCorte t;
        GravaCorte(item, *Money::parse("4"), QStringLiteral("Falta de produto"));
        t.Confirma();
    }
    EXPECT_EQ(numero(900021, "quantidade"), 8);
    EXPECT_EQ(numero(900021, "quantidade_corte"), 4);
    EXPECT_EQ(numero(900021, "quantidade_resgatada"), 0);
    EXPECT_EQ(numero(900021, "expedido"), 0);
    EXPECT_EQ(coluna(900021, "usuario_corte").toString(), sessao.usuario());
    EXPECT_EQ(coluna(900021, "justificativa_corte").toString(), QStringLiteral("Falta de produto"));
    // The time is compared on the server against its own clock, so a difference from the test
    // machine's clock does not matter.
    EXPECT_TRUE(sessao
                    .valor(QStringLiteral("select data_corte > localtimestamp - interval '1 minute' from"
                                          " karvo_ven.item_pedido where sequencial_item_pedido = 900021"))
                    .toBool());
    // cria fills tipo_unidade_medida but not tipo_unidade, so this value does not come from its
    // insert.
    EXPECT_EQ(coluna(900021, "tipo_unidade").toString(), QStringLiteral("U"));

    // The rest of it: nothing is left, and the item counts as shipped.
    item.quantidade = Money::fromUnits(8);
    // The struct does not follow the row, so the test brings it up to date by hand: 12 - 4 leaves
    // 8, with 4 cut. Cutting those 8 then gives 0 left and 4 + 8 = 12 cut.
    item.quantidadeCorte = Money::fromUnits(4);
    GravaCorte(item, Money::fromUnits(8), QStringLiteral("Resto"));
    EXPECT_EQ(numero(900021, "quantidade"), 0);
    EXPECT_EQ(numero(900021, "quantidade_corte"), 12);
    EXPECT_EQ(numero(900021, "expedido"), 1);
}

TEST_F(Cortes, RecoveryGoesToTheLowestItemOfTheProductAndRecordsWhatIsLeftInTheItemsUnit)
{
    // The recovery is expected to raise this item, and its starting quantity is kept because the
    // checks below are relative to it.
    const double primeiro = itemDoPedido(100101, kPicanha);
    ASSERT_GT(primeiro, 0);
    const double antes = numero(static_cast<int>(primeiro), "quantidade");
    // A second picanha item in the order, with a higher key.
    cria(9900001, 100101, kPicanha, "P", "0", "2.5", "null", "7");
    // 10.5 kg are 5 boxes; 9 boxes are in stock: the whole cut is recovered.
    cria(900031, 100104, kPicanha, "P", "10.5", "2.5");
    recupera({900031}, 100101);
    EXPECT_DOUBLE_EQ(numero(static_cast<int>(primeiro), "quantidade"), antes + 10.5);
    EXPECT_DOUBLE_EQ(numero(9900001, "quantidade"), 7);
    EXPECT_DOUBLE_EQ(numero(900031, "quantidade_resgatada"), 10.5);
    // A new list is opened for each check so that it shows the rows as they are after the
    // recovery.
    EXPECT_FALSE(Lista(SqlCortesPendentes(), 30001, 0, 100101).tem(900031));

    // 30 kg are 12 boxes, more than the 9 in stock: the order takes the 30 kg, 9 boxes of 2.5 kg are
    // recorded, and 7.5 kg stay pending; recovering them again closes the cut.
    cria(900032, 100104, kPicanha, "P", "30", "2.5");
    recupera({900032}, 100101);
    EXPECT_DOUBLE_EQ(numero(static_cast<int>(primeiro), "quantidade"), antes + 40.5);
    // The 5 boxes recovered just before did not reduce the stock figure: 9 boxes still count, and
    // 9 x 2.5 = 22.5 is recorded.
    EXPECT_DOUBLE_EQ(numero(900032, "quantidade_resgatada"), 22.5);
    {
        Lista l(SqlCortesPendentes(), 30001, 0, 100101);
        ASSERT_TRUE(l.tem(900032));
        EXPECT_DOUBLE_EQ(l("PESO_CORTE").toDouble(), 7.5);
        EXPECT_DOUBLE_EQ(l("QTDE_CORTE").toDouble(), 3);
    }
    // Only the pending part moves this time: the order goes from 40.5 to 48 above its start, and
    // the recorded recovery from 22.5 to 30, the full cut.
    recupera({900032}, 100101);
    EXPECT_DOUBLE_EQ(numero(static_cast<int>(primeiro), "quantidade"), antes + 48);
    EXPECT_DOUBLE_EQ(numero(900032, "quantidade_resgatada"), 30);
    EXPECT_FALSE(Lista(SqlCortesPendentes(), 30001, 0, 100101).tem(900032));
    EXPECT_DOUBLE_EQ(numero(9900001, "quantidade"), 7);
}

TEST_F(Cortes, RecoveryMakesANewItemWhenTheOrderHasNoneOfTheProductAndSkipsProductsWithoutStock)
{
    // The order must hold no hamburger item beforehand, or the recovery would raise that one
    // instead of making a new item.
    ASSERT_EQ(itemDoPedido(100115, kHamburguer), 0);
    const double contrafile = itemDoPedido(100115, kContrafile);
    cria(900041, 100104, kHamburguer, "U", "3", "4.31", "1");
    cria(900042, 100104, kContrafile, "P", "5", "2.5");
    // Both cuts go in one selection, so the product without stock must be passed over without
    // stopping the other.
    recupera({900041, 900042}, 100115);
    const int novo = static_cast<int>(itemDoPedido(100115, kHamburguer));
    ASSERT_GT(novo, 0);
    // 3 boxes were cut and 1 was recovered earlier, so the new item starts with 2, as quantity and
    // as original. Its prices and shipping mode match those of the cut item.
    EXPECT_DOUBLE_EQ(numero(novo, "quantidade"), 2);
    EXPECT_DOUBLE_EQ(numero(novo, "quantidade_original"), 2);
    EXPECT_DOUBLE_EQ(numero(novo, "valor_unitario"), 10);
    EXPECT_DOUBLE_EQ(numero(novo, "valor_unitario_tabela"), 11);
    EXPECT_EQ(coluna(novo, "modo_embarque").toString(), QStringLiteral("L"));
    EXPECT_EQ(coluna(novo, "tipo_unidade").toString(), QStringLiteral("U"));
    EXPECT_DOUBLE_EQ(numero(900041, "quantidade_resgatada"), 3);
    EXPECT_EQ(itemDoPedido(100115, kContrafile), contrafile);
    // Still NULL, not 0: nothing was recorded on the skipped cut.
    EXPECT_TRUE(coluna(900042, "quantidade_resgatada").isNull());
}

TEST_F(Cortes, ADiscardMovesTheChosenCutsOnlyAndAFailedRecoveryLeavesNothingBehind)
{
    cria(900051, 100104, kPicanha, "P", "5", "2.5");
    cria(900052, 100104, kPicanha, "P", "5", "2.5");
    {
        TransacaoDoCorte t;
        SelecionaCortes({900051});
        // Takes no argument: it works on the selection stored by the call before, so 900052 stays
        // untouched although it belongs to the same order.
        DescartaCortesSelecionados();
        t.Confirma();
    }
    EXPECT_EQ(coluna(900051, "usuario_descarte").toString(), sessao.usuario());
    EXPECT_TRUE(coluna(900052, "data_descarte").isNull());

    // The ERP refuses the recorded recovery of this item: the order keeps its quantity and the scratch key
    // holds what the discard left there.
    sessao.sql(QStringLiteral(
        "create function karvo_ven.teste_recusa_resgate() returns trigger language plpgsql as $$ begin"
        " if new.sequencial_item_pedido = 900052 and new.quantidade_resgatada is distinct from"
        " old.quantidade_resgatada then perform karvo_ora.raise_application_error(-20001, 'Item travado'); end if;"
        " return new; end $$;"
        "create trigger tg_teste_recusa_resgate before update on karvo_ven.item_pedido for each row"
        " execute function karvo_ven.teste_recusa_resgate();"));
    const double item = itemDoPedido(100101, kPicanha);
    const double antes = numero(static_cast<int>(item), "quantidade");
    // The trigger raises when the recovered quantity of 900052 changes, so the exception leaves
    // recupera before Confirma. It tests with "is distinct from" because the old value is NULL and
    // a plain inequality would not be true.
    EXPECT_THROW(recupera({900052}, 100101), std::exception);
    // Any increase already made to the order's item has to be undone together with the refused
    // record.
    EXPECT_DOUBLE_EQ(numero(static_cast<int>(item), "quantidade"), antes);
    EXPECT_TRUE(coluna(900052, "quantidade_resgatada").isNull());
    // Key 19 holds the stored selection. The failed recovery had selected 900052 inside its own
    // transaction, so undoing it brings back the single row 900051 that the discard committed.
    Consulta chave(QStringLiteral("SELECT COUNT(*) N, MAX(NUMERO) ITEM FROM KARVO.CLAUSULA_IN WHERE CHAVE = 19"));
    chave.Open();
    EXPECT_EQ(chave.FieldByName(QStringLiteral("N")).AsInteger(), 1);
    EXPECT_EQ(chave.FieldByName(QStringLiteral("ITEM")).AsFloat(), 900051);
}
