// The order item's price release and the re-invoiced items, on the demo plant's order 100101.
#include "orders/release/item_refaturado.h"
#include "orders/release/liberacao_detalhe.h"
#include "orders/release/liberacao_item.h"
#include "platform/values/errors.h"
#include "tests/orders/liberacao/ambiente.h"

#include <gtest/gtest.h>

using namespace karvo;

namespace {

// Order 100101: BOA COMPRA CENTRO (entity 2001) through MARCOS (2101), table 21, condition 12, company 1.
struct Pedido {
    // Declared first, so the application and the session exist before the form and the query are
    // built and are destroyed after them.
    test::AmbienteLiberacao amb;
    TF_LiberacaoPreco lista;
    TQuery Q_LiberacaoPreco{QStringLiteral("Q_LiberacaoPreco")};
    // Counts the calls of the callback handed to LiberaPrecoDoItem, which tells whether a request
    // got as far as the detail form.
    int reaberturas = 0;
    double itemPicanha = 0;

    Pedido()
    {
        // With 69.90 as the previous price, 15 % reaches down to about 59.42, so the tests' prices
        // of 60 and 61 are both inside.
        amb.faixa("0", "15");
        // Without the out-of-range permission, a save can succeed only because the range admits
        // the price.
        amb.permiteForaDaFaixa(false);
        pedidos::PreparaConsultaLiberacao(Q_LiberacaoPreco);
        itemPicanha = amb.valor(QStringLiteral("select sequencial_item_pedido from karvo_ven.item_pedido"
                                               " where sequencial_pedido = 100101 and sequencial_produto = 5001"))
                          .toDouble();
    }
    // The keys match order 100101 and its item of product 5001; only the unit price varies. Tests
    // change single fields of the returned copy to provoke a refusal.
    pedidos::ItemParaLiberacao item(double valorUnitario)
    {
        pedidos::ItemParaLiberacao i;
        i.temItens = true;
        i.CODIGO_CLIENTE = 30001;
        i.CODIGO_REPRESENTANTE = 40001;
        i.CODIGO_ENTIDADE_CLIENTE = 2001;
        i.CODIGO_ENTIDADE_REPRESENTANTE = 2101;
        i.SEQUENCIAL_TABELA_PRECO = 1201;
        i.NUMERO_TABELA = QStringLiteral("21");
        i.CODIGO_EMPRESA = 1;
        // Read from the order instead of fixed, because liberadoParaOItem looks the price up by
        // the same stored date.
        i.DATA_EMISSAO = TDateTime::From(
            amb.valor(QStringLiteral("select data_emissao from karvo_ven.pedido where sequencial_pedido = 100101"))
                .toDateTime());
        i.SEQUENCIAL_CONDICAO_PAGAMENTO = 1102;
        i.CODIGO_CONDICAO_PAGAMENTO = QStringLiteral("12");
        i.SEQUENCIAL_PRODUTO = 5001;
        i.CODIGO_PRODUTO = 7001;
        i.VALOR_UNITARIO = valorUnitario;
        // Ties the release to this one item; liberacoesDoItem and the second visit of the first
        // test find the release by it.
        i.SEQUENCIAL_ITEM_PEDIDO = itemPicanha;
        return i;
    }
    void libera(const pedidos::ItemParaLiberacao& i)
    {
        pedidos::LiberaPrecoDoItem(lista, Q_LiberacaoPreco, i, [this] { ++reaberturas; });
    }
    // The released price the item's save sees for the item (0 without a release).
    double liberadoParaOItem()
    {
        return amb
            .valor(QStringLiteral(
                "SELECT PRECO_LIBERADO FROM TABLE(KARVO_VEN.PKG_TABELA_PRECO.PPL_TABELA_PRECO(1201, 5001, 1,"
                " 30001, 1102, (SELECT DATA_EMISSAO FROM KARVO_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 100101),"
                " NULL, NULL, 40001, NULL, NULL, 0, 0, %1, 0))")
                       .arg(static_cast<qint64>(itemPicanha)))
            .toDouble();
    }
    int liberacoesDoItem()
    {
        // Counts only releases tied to the item, so the rows 900 and 901 that the tests insert
        // without an item number stay out of it.
        return amb.sessao.conta(QStringLiteral("karvo_ven.liberacao_preco where sequencial_item_pedido = %1")
                                    .arg(static_cast<qint64>(itemPicanha)));
    }
};

} // namespace

TEST(LiberacaoDoItem, ALowPriceIsReleasedFromTheItemSoThatTheItemSaves)
{
    Pedido p;
    // 60.00 is under the table's minimum of 62.00 and nothing releases it.
    EXPECT_EQ(p.liberadoParaOItem(), 0);

    test::Clerk clerk;
    // The form opens inside libera, so what the clerk does with it has to be registered before the
    // call.
    clerk.expectForm(QStringLiteral("TF_LiberacaoPrecoDetalhe"), [&](TForm& f) {
        auto& d = static_cast<TF_LiberacaoPrecoDetalhe&>(f);
        // A failed assertion leaves only this lambda, not the test, and then the save below is not
        // clicked.
        ASSERT_EQ(d.vLiberacaoTelaPedido.size(), 1u);
        // The detail form works on the list's MainTable, so the new record can be read there
        // before it is saved.
        TQuery& t = p.lista.MainTable;
        auto campo = [&](const char16_t* nome) { return t.FieldByName(QString::fromUtf16(nome)).AsString(); };
        EXPECT_EQ(t.State(), TDataSetState::dsInsert);
        EXPECT_EQ(campo(u"CODIGO_CLIENTE"), QStringLiteral("30001"));
        EXPECT_EQ(campo(u"CODIGO_REPRESENTANTE"), QStringLiteral("40001"));
        EXPECT_EQ(campo(u"SEQUENCIAL_TABELA_PRECO"), QStringLiteral("1201"));
        EXPECT_EQ(campo(u"SEQUENCIAL_PRODUTO"), QStringLiteral("5001"));
        // The previous price is the table's 69.90, not the item's price; the texts use a decimal
        // comma and drop trailing zeros.
        EXPECT_EQ(campo(u"Preço Anterior"), QStringLiteral("69,9"));
        EXPECT_EQ(campo(u"Preço Liberado"), QStringLiteral("60"));
        EXPECT_EQ(campo(u"SEQUENCIAL_CONDICAO_PAGAMENTO"), QString()); // one price for every condition
        // Only the released price and the forced sale are the user's.
        for (TControl* c :
            std::initializer_list<TControl*>{d.DBEdit3, d.DBEdit1, d.DBEdit5, d.DBEdit2, d.DBEdit9, d.DBDateEdit1,
                d.DBEdit7, d.DBEdit8, d.cxDBCheckBox2, d.cxDBCheckBox1, d.ckhLiberarRede, d.SpeedButton2, d.B_Novo})
            EXPECT_FALSE(c->Enabled()) << c->Name().toStdString();
        // The released price stays open to change although it arrives filled with the item's 60.
        EXPECT_TRUE(d.DBEdit4->Enabled());
        EXPECT_TRUE(d.DBChk_VendaLiberada->Enabled());
        d.B_Grava->Click();
    });
    p.libera(p.item(60));
    clerk.verify();
    // The pending item is gone after the visit; one left behind would still be there at the next
    // release.
    EXPECT_TRUE(p.lista.F_LiberacaoPrecoDetalhe->vLiberacaoTelaPedido.empty());
    EXPECT_EQ(p.reaberturas, 1);
    EXPECT_EQ(p.liberacoesDoItem(), 1);
    // 9.90 off 69.90 (14.16 %) lies inside the login's range; the item's save now finds its released price.
    EXPECT_EQ(p.liberadoParaOItem(), 60);

    // Another release for any item of the same keys: the one tied to the item is reopened, and only its price
    // is taken from the item.
    p.amb.sessao.sql(QStringLiteral(
        "insert into karvo_ven.liberacao_preco (id_liberacao_preco, codigo_cliente, codigo_empresa, "
        "codigo_representante,"
        " sequencial_tabela_preco, sequencial_produto, preco_anterior, preco_liberado, data_vencimento,"
        " peso_minimo_liberacao) select 900, 30001, 1, 40001, 1201, 5001, 69.90, 65, data_emissao::date, 0"
        " from karvo_ven.pedido where sequencial_pedido = 100101"));
    // The number of the release saved above, read now so that the second visit can prove it
    // reopens this one and not 900, which has the same keys but no item.
    const double ligada = p.amb
                              .valor(QStringLiteral("select id_liberacao_preco from karvo_ven.liberacao_preco"
                                                    " where sequencial_item_pedido = %1")
                                         .arg(static_cast<qint64>(p.itemPicanha)))
                              .toDouble();
    clerk.expectForm(QStringLiteral("TF_LiberacaoPrecoDetalhe"), [&](TForm& f) {
        auto& d = static_cast<TF_LiberacaoPrecoDetalhe&>(f);
        TQuery& t = p.lista.MainTable;
        // Edit, not insert: a release tied to the item already exists.
        EXPECT_EQ(t.State(), TDataSetState::dsEdit);
        EXPECT_EQ(t.FieldByName(QStringLiteral("ID_LIBERACAO_PRECO")).AsFloat(), ligada);
        // The new unit price replaces the stored 60 as soon as the form opens, before anything is
        // saved.
        EXPECT_EQ(t.FieldByName(QStringLiteral("Preço Liberado")).AsFloat(), 61);
        EXPECT_FALSE(d.DBEdit2->Enabled());
        d.B_Grava->Click();
    });
    p.libera(p.item(61));
    clerk.verify();
    // Still one row: the second save changed the release instead of adding another. 8.90 off 69.90
    // is 12.73 %, again inside the range.
    EXPECT_EQ(p.liberacoesDoItem(), 1);
    EXPECT_EQ(p.liberadoParaOItem(), 61);
    EXPECT_EQ(p.reaberturas, 2);
}

TEST(LiberacaoDoItem, RefusalsOpenNothingAndAReleaseOfAnotherQuantityIsNotFound)
{
    Pedido p;
    test::Clerk clerk;
    pedidos::ItemParaLiberacao semItens = p.item(60);
    semItens.temItens = false;
    // An order without items returns silently. No message or form is registered with the clerk at
    // this point.
    p.libera(semItens);
    pedidos::ItemParaLiberacao mix = p.item(60);
    // Any other valid item would open the form; the 5 still left of the product mix is what stops
    // this one, with a message.
    mix.RESTANTE_MIX_PRODUTO = 5;
    clerk.expectMessage(pedidos::kRestanteMixPendente);
    p.libera(mix);
    clerk.verify();
    // Neither refusal reaches the callback, so the order's items are not reopened for nothing.
    EXPECT_EQ(p.reaberturas, 0);

    // A release for a planned quantity of 30 is not the one of an order planned without quantity; a new
    // release opens, and closing it without saving leaves nothing behind.
    p.amb.sessao.sql(QStringLiteral(
        "insert into karvo_ven.liberacao_preco (id_liberacao_preco, codigo_cliente, codigo_empresa, "
        "codigo_representante,"
        " sequencial_tabela_preco, sequencial_produto, preco_anterior, preco_liberado, data_vencimento,"
        " peso_minimo_liberacao) select 901, 30001, 1, 40001, 1201, 5001, 69.90, 65, data_emissao::date, 30"
        " from karvo_ven.pedido where sequencial_pedido = 100101"));
    clerk.expectForm(QStringLiteral("TF_LiberacaoPrecoDetalhe"), [&](TForm& f) {
        // Insert shows that 901 was passed over: it shares the keys, but its planned quantity is
        // 30 and the item's is not.
        EXPECT_EQ(p.lista.MainTable.State(), TDataSetState::dsInsert);
        // Registered before the click, since leaving a record in insert asks whether to save it.
        // Answering no discards it.
        clerk.expectMessage(QStringLiteral("Deseja gravar o registro?"), mrNo);
        static_cast<TF_LiberacaoPrecoDetalhe&>(f).B_Sair->Click();
    });
    p.libera(p.item(60));
    clerk.verify();
    EXPECT_EQ(p.liberacoesDoItem(), 0);
    // The callback runs once the form has been open, even when nothing was saved.
    EXPECT_EQ(p.reaberturas, 1);
    // The pending item is cleared on leaving without a save as well.
    EXPECT_TRUE(p.lista.F_LiberacaoPrecoDetalhe->vLiberacaoTelaPedido.empty());
}

namespace {

struct Refaturamento {
    test::AmbienteLiberacao amb;
    TQuery cabecalho{QStringLiteral("MainTable")};
    // The limit lambdas read these when they are called, so a test can switch a limit on or off
    // between two rows.
    bool acimaCredito = false, acimaPedido = false, acimaDia = false;
    QString tipoLimite = QStringLiteral("P");
    // Logs each call to a limit function with its arguments, in call order, so that both the
    // sequence and the amounts can be checked.
    QStringList perguntas;
    // Built only after the header is open. Being the last member it is destroyed first, while the
    // header and the flags its lambdas use still exist.
    std::unique_ptr<pedidos::ItensRefaturados> itens;

    Refaturamento()
    {
        // A constant header row, so the total starts at 100.00 whatever the stored order holds,
        // and each expected total is 100 plus the rows accepted so far.
        cabecalho.SQL().SetText(QStringLiteral("SELECT 100101 SEQUENCIAL_PEDIDO, 100.00 VALOR_TOTAL FROM DUAL"));
        cabecalho.Open();
        // The lambdas capture this, so the fixture has to stay where it was constructed.
        itens = std::make_unique<pedidos::ItensRefaturados>(cabecalho,
            pedidos::LimitesDoPedido{
                .RecarregaCliente = [this] { perguntas << QStringLiteral("cliente"); },
                .TipoLimitePedido = [this] { return tipoLimite; },
                .UltrapassouLimiteCredito =
                    [this](double v, bool item) {
                        // The bool prints as 1 or 0: a row worth 3.30 is logged as "credito 3.3
                        // 1".
                        perguntas << QStringLiteral("credito %1 %2").arg(v).arg(item);
                        return acimaCredito;
                    },
                .UltrapassouLimitePedido =
                    [this](double v) {
                        perguntas << QStringLiteral("pedido %1").arg(v);
                        return acimaPedido;
                    },
                .UltrapassouLimiteDia =
                    [this](double v) {
                        perguntas << QStringLiteral("dia %1").arg(v);
                        return acimaDia;
                    },
            });
        itens->Abre(100101);
    }
    // Appends and posts one re-invoiced row.
    void inclui(double produto, const char* quantidade, const char* preco, const char* expedido)
    {
        TQuery& q = itens->Q_IncluirItemRefaturamento;
        q.Append();
        auto campo = [&](const char* nome) -> TField& { return q.FieldByName(QString::fromLatin1(nome)); };
        // Each row takes a fresh number from the sequence, so repeated calls with the same product
        // do not collide.
        campo("SEQUENCIAL_ITEM_PEDIDO")
            .SetAsFloat(amb.valor(QStringLiteral("select karvo_ven.sq_item_pedido.nextval from dual")).toDouble());
        campo("SEQUENCIAL_PEDIDO").SetAsInteger(100101);
        campo("SEQUENCIAL_PRODUTO").SetAsFloat(produto);
        // Quantities and prices are set as decimal text, so 1.1 is not first turned into a binary
        // double here.
        campo("QUANTIDADE").SetAsString(QString::fromLatin1(quantidade));
        campo("VALOR_UNITARIO").SetAsString(QString::fromLatin1(preco));
        campo("QUANTIDADE_EXPEDIDO").SetAsString(QString::fromLatin1(expedido));
        campo("TIPO_UNIDADE_MEDIDA").SetAsString(QStringLiteral("P"));
        // Post does the work under test: it asks the limits, raises the header's total and stores
        // the row. A refusal or a database error is thrown from here to the caller.
        q.Post();
    }
    // Reads the open header in memory, not the stored order.
    double total() { return cabecalho.FieldByName(QStringLiteral("Valor_Total")).AsFloat(); }
    int itensDoPedido()
    {
        return amb.sessao.conta(QStringLiteral("karvo_ven.item_pedido where sequencial_pedido = 100101"));
    }
};

} // namespace

TEST(ItensRefaturados, EachRowPassesTheLimitsRaisesTheTotalAndIsStoredAtOnce)
{
    Refaturamento r;
    // Counts are compared with this starting number, so the demo order's own items do not matter.
    const int antes = r.itensDoPedido();
    // 1.1 kg at 3.00 is 3.30 exactly; the shipped 2.5 is stored whole, away from zero.
    r.inclui(5004, "1.1", "3", "2.5");
    // The customer is reloaded before any limit is asked, and both limits get the row's value of
    // 3.30, not the new total of 103.30.
    EXPECT_EQ(r.perguntas,
        (QStringList{QStringLiteral("cliente"), QStringLiteral("credito 3.3 1"), QStringLiteral("pedido 3.3")}));
    EXPECT_DOUBLE_EQ(r.total(), 103.30);
    EXPECT_EQ(r.itensDoPedido(), antes + 1);
    const QString novo
        = QStringLiteral(" from karvo_ven.item_pedido where sequencial_pedido = 100101 and sequencial_produto = 5004"
                         " and quantidade = 1.1");
    // A shipped quantity above zero also marks the row as shipped.
    EXPECT_EQ(r.amb.valor(QStringLiteral("select expedido") + novo).toInt(), 1);
    EXPECT_EQ(r.amb.valor(QStringLiteral("select quantidade_expedido") + novo).toDouble(), 3);
    EXPECT_EQ(r.amb.valor(QStringLiteral("select quantidade_original") + novo).toDouble(), 1.1);
    r.inclui(5004, "2.2", "3", "2.4");
    // 2.2 at 3.00 adds 6.60 to 103.30. The shipped 2.4 is stored as 2, where 2.5 became 3.
    EXPECT_DOUBLE_EQ(r.total(), 109.90);
    EXPECT_EQ(
        r.amb
            .valor(QStringLiteral("select quantidade_expedido from karvo_ven.item_pedido where sequencial_pedido ="
                                  " 100101 and quantidade = 2.2"))
            .toDouble(),
        2);

    // Quantity 0 asks nothing and leaves the total; a customer limited by day is asked per day.
    r.perguntas.clear();
    r.inclui(5004, "0", "3", "0");
    EXPECT_TRUE(r.perguntas.isEmpty());
    EXPECT_DOUBLE_EQ(r.total(), 109.90);
    r.tipoLimite = QStringLiteral("D");
    r.inclui(5005, "1", "10", "1");
    // With type "D" the day limit takes the place of the order limit, as the next line confirms.
    EXPECT_EQ(r.perguntas.last(), QStringLiteral("dia 10"));
    EXPECT_FALSE(r.perguntas.contains(QStringLiteral("pedido 10")));
    // Four rows, not three: the one with quantity 0 asked nothing but was stored all the same.
    EXPECT_EQ(r.itensDoPedido(), antes + 4);
}

TEST(ItensRefaturados, ARefusedOrFailedRowLeavesNothingAndTheTotalAsItWas)
{
    Refaturamento r;
    const int antes = r.itensDoPedido();
    r.acimaCredito = true;
    // 10 at 3.00 is worth 30, but the credit answer alone refuses the row; the other two limits
    // are still off.
    EXPECT_THROW(r.inclui(5004, "10", "3", "10"), EAbort);
    EXPECT_EQ(
        r.amb.sessao.mensagens.last(), QStringLiteral("Valor do Pedido Ultrapassou o limite de Crédito do Cliente !"));
    EXPECT_EQ(r.amb.sessao.titulos.last(), QStringLiteral(".:: Advertência ::."));
    // The refused row is cancelled, not left in insert, so the next Append starts clean.
    EXPECT_EQ(r.itens->Q_IncluirItemRefaturamento.State(), TDataSetState::dsBrowse);
    // Credit is asked before the order limit, so it has to pass again for the second refusal to be
    // reached.
    r.acimaCredito = false;
    r.acimaPedido = true;
    EXPECT_THROW(r.inclui(5004, "10", "3", "10"), EAbort);
    EXPECT_EQ(
        r.amb.sessao.mensagens.last(), QStringLiteral("Valor do Pedido Ultrapassou o limite por Pedido do Cliente !"));
    r.acimaPedido = false;
    // The day limit is asked only for type "D", so the type changes together with the flag.
    r.tipoLimite = QStringLiteral("D");
    r.acimaDia = true;
    EXPECT_THROW(r.inclui(5004, "10", "3", "10"), EAbort);
    EXPECT_EQ(
        r.amb.sessao.mensagens.last(), QStringLiteral("Valor do Pedido Ultrapassou o limite por Dia do Cliente !"));
    // Three refused rows of 30 each have left nothing in the total.
    EXPECT_DOUBLE_EQ(r.total(), 100);
    // All limits pass again, so the next row gets as far as the database and fails there.
    r.acimaDia = false;

    // A product the ERP does not know: the insert fails, the header gets its total back and the row is dropped.
    EXPECT_THROW(r.inclui(999999, "10", "3", "10"), EDatabaseError);
    EXPECT_DOUBLE_EQ(r.total(), 100);
    // A row still pending would be sent again with the next Post and make that one fail too.
    EXPECT_FALSE(r.itens->Q_IncluirItemRefaturamento.UpdatesPending());
    EXPECT_EQ(r.itensDoPedido(), antes);
    // The next row goes in as usual.
    r.inclui(5004, "1", "3", "1");
    // 100 plus 3: the 30 of the failed row is not in the total.
    EXPECT_DOUBLE_EQ(r.total(), 103);
    EXPECT_EQ(r.itensDoPedido(), antes + 1);
}
