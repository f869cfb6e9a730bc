// The main road through the item form itself: the clerk adds an item with the keyboard and saves it; the
// detail's checks and after-save work run on what the form wrote.
#include "tests/orders/itens/pedido_aberto.h"
#include "tests/support/clerk/clerk.h"

#include "orders/items/produto/item_no_detalhe.h"
#include "platform/forms/dbcontrols.h"

#include <gtest/gtest.h>

using namespace karvo;
using namespace karvo::test;

TEST(ItemPeloFormulario, TheClerkTypesAnItemAndTheDetailStoresIt)
{
    PedidoAberto p;
    p.sessao.sql("delete from karvo_ven.condicao_desconto");
    Clerk clerk;
    pedidos::ItensDoPedido& i = p.itens();
    i.CriaFormularioItem = pedidos::CriaFormularioDoItem;
    const int antes = p.sessao.conta(QStringLiteral("karvo_ven.item_pedido where sequencial_pedido = 100101"));
    const double total = p.totalDoCabecalho();
    clerk.expectForm(QStringLiteral("TF_DigitacaoPedidoDetalheProduto"), [&](TForm& f) {
        // The new item shows the order's total: 30 x 69,90 + 12 boxes x 4,31 kg x 98,00 = 2.097,00 + 5.068,56.
        auto totalDoPedido = [&] { return clerk.find<TDBText>(f, QStringLiteral("DBText4")).Caption(); };
        EXPECT_EQ(totalDoPedido(), QStringLiteral("7.165,56"));
        clerk.type(clerk.find(f, QStringLiteral("Codigo_Produto")), QStringLiteral("7003"));
        clerk.press(Qt::Key_Return);
        clerk.retype(clerk.find(f, QStringLiteral("DBEdit2")), QStringLiteral("12"));
        clerk.press(Qt::Key_Return);
        clerk.retype(clerk.find(f, QStringLiteral("DBEdit3")), QStringLiteral("47,5"));
        // Enter on the price saves the item and starts the next one, without the mouse.
        clerk.press(Qt::Key_Return);
        EXPECT_EQ(p.sessao.conta(QStringLiteral("karvo_ven.item_pedido where sequencial_pedido = 100101")), antes + 1);
        EXPECT_EQ(p.item().State(), TDataSetState::dsInsert);
        // The next one shows it with the item just stored: 7.165,56 + 12 x 47,50.
        EXPECT_EQ(totalDoPedido(), QStringLiteral("7.735,56"));
        clerk.click(clerk.find(f, QStringLiteral("B_Sair")));
    });
    i.B_AdicionaClick();
    clerk.verify();
    EXPECT_EQ(p.sessao.conta(QStringLiteral("karvo_ven.item_pedido where sequencial_pedido = 100101")), antes + 1);
    EXPECT_EQ(p.sessao.conta(QStringLiteral("karvo_ven.item_pedido where sequencial_pedido = 100101 and "
                                            "sequencial_produto = 5003 and quantidade = 12 and valor_unitario = 47.5 "
                                            "and tipo_unidade_medida = 'P'")),
        1);
    EXPECT_DOUBLE_EQ(p.totalDoCabecalho(), total + 570);

    // With KARVO_SCREENSHOTS=DIR, the order with its items as the clerk left it (the README's picture).
    if (const QString pasta = qEnvironmentVariable("KARVO_SCREENSHOTS"); !pasta.isEmpty()) {
        p.detalhe->PageControl1->SetActivePage(p.detalhe->Tab_Produto);
        p.detalhe->grab().save(pasta + QStringLiteral("/TF_DigitacaoPedidoDetalhe_itens.png"));
    }
}

TEST(ItemPeloFormulario, ANewItemsCommissionAboveTheProposedOneIsRefusedAsAStoredItemsIs)
{
    PedidoAberto p;
    p.sessao.sql("delete from karvo_ven.condicao_desconto");
    // The company sets commissions per item, and this clerk may not raise them.
    p.sessao.sql(QStringLiteral("update karvo_ven.parametros set altera_comissao_item_pedido = 1 "
                                "where codigo_empresa = 1; "
                                "update karvo_rh.funcionario set modo_alteracao_comissao = 1 where username = '")
        + p.sessao.usuario() + QStringLiteral("'"));
    Clerk clerk;
    pedidos::ItensDoPedido& i = p.itens();
    i.CriaFormularioItem = pedidos::CriaFormularioDoItem;
    const QString itens = QStringLiteral("karvo_ven.item_pedido where sequencial_pedido = 100101");
    const int antes = p.sessao.conta(itens);
    clerk.expectForm(QStringLiteral("TF_DigitacaoPedidoDetalheProduto"), [&](TForm& f) {
        clerk.type(clerk.find(f, QStringLiteral("Codigo_Produto")), QStringLiteral("7003"));
        clerk.press(Qt::Key_Return);
        clerk.retype(clerk.find(f, QStringLiteral("DBEdit2")), QStringLiteral("12"));
        clerk.press(Qt::Key_Return);
        clerk.retype(clerk.find(f, QStringLiteral("DBEdit3")), QStringLiteral("47,5"));
        // Agent 40001 earns his own 2,5 %: the proposed commission, shown beside the price.
        TDBEdit& comissao = clerk.find<TDBEdit>(f, QStringLiteral("DBEdit1"));
        ASSERT_TRUE(comissao.Visible());
        EXPECT_DOUBLE_EQ(p.item().FieldByName(QStringLiteral("COMISSAO")).AsFloat(), 2.5);
        // Raised to 3 %: leaving the commission saves the item, and the save is refused with the message a
        // stored item gets; nothing is stored and the item stays as typed.
        clerk.retype(comissao, QStringLiteral("3"));
        clerk.expectMessage(QStringLiteral("Usuário não possui permissão para aumentar o percentual de comissão!"));
        clerk.press(Qt::Key_Return);
        EXPECT_EQ(p.sessao.conta(itens), antes);
        EXPECT_EQ(p.item().State(), TDataSetState::dsInsert);
        EXPECT_DOUBLE_EQ(p.item().FieldByName(QStringLiteral("COMISSAO")).AsFloat(), 3.0);
        // Back to the proposed 2,5 %, or below it, the same item goes through.
        clerk.retype(comissao, QStringLiteral("2"));
        clerk.press(Qt::Key_Return);
        EXPECT_EQ(p.sessao.conta(itens), antes + 1);
        clerk.click(clerk.find(f, QStringLiteral("B_Sair")));
    });
    i.B_AdicionaClick();
    clerk.verify();
    EXPECT_EQ(p.sessao.conta(itens + QStringLiteral(" and sequencial_produto = 5003 and comissao = 2")), 1);
}

// The database refuses a new item (a trigger of the plant): the item stays new, as typed, with nothing
// stored; once the refusal is lifted "&Novo" stores it and starts the next item, and the order's total
// counts it once.
TEST(ItemPeloFormulario, ANewItemTheDatabaseRefusesStaysNewAndTheNextNovoStoresIt)
{
    PedidoAberto p;
    p.sessao.sql("delete from karvo_ven.condicao_desconto");
    p.sessao.sql(QStringLiteral(R"(
        create function karvo_ven.recusa_item_teste() returns trigger language plpgsql as $$
        begin raise exception 'Item recusado pela regra da planta'; end $$;
        create trigger recusa_item_teste before insert on karvo_ven.item_pedido
          for each row execute function karvo_ven.recusa_item_teste();)"));
    Clerk clerk;
    pedidos::ItensDoPedido& i = p.itens();
    i.CriaFormularioItem = pedidos::CriaFormularioDoItem;
    const QString doPedido = QStringLiteral("karvo_ven.item_pedido where sequencial_pedido = 100101");
    const int antes = p.sessao.conta(doPedido);
    const double total = p.totalDoCabecalho();
    clerk.expectForm(QStringLiteral("TF_DigitacaoPedidoDetalheProduto"), [&](TForm& f) {
        const double chave = p.item().FieldByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).AsFloat();
        clerk.type(clerk.find(f, QStringLiteral("Codigo_Produto")), QStringLiteral("7003"));
        clerk.press(Qt::Key_Return);
        clerk.retype(clerk.find(f, QStringLiteral("DBEdit2")), QStringLiteral("12"));
        clerk.press(Qt::Key_Return);
        clerk.retype(clerk.find(f, QStringLiteral("DBEdit3")), QStringLiteral("47,5"));
        clerk.expectMessage(QStringLiteral("Item recusado pela regra da planta"));
        clerk.press(Qt::Key_Return);
        EXPECT_EQ(p.sessao.conta(doPedido), antes);
        EXPECT_EQ(p.item().State(), TDataSetState::dsInsert);
        EXPECT_EQ(p.item().FieldByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).AsFloat(), chave);
        EXPECT_EQ(clerk.find<TDBEdit>(f, QStringLiteral("Codigo_Produto")).Text(), QStringLiteral("7003"));
        EXPECT_DOUBLE_EQ(p.item().FieldByName(QStringLiteral("QUANTIDADE")).AsFloat(), 12);
        EXPECT_DOUBLE_EQ(p.totalDoCabecalho(), total);

        p.sessao.sql("drop trigger recusa_item_teste on karvo_ven.item_pedido");
        clerk.click(clerk.find(f, QStringLiteral("B_Novo")));
        EXPECT_TRUE(f.Showing());
        EXPECT_EQ(
            p.sessao.conta(doPedido + QStringLiteral(" and sequencial_item_pedido = %1").arg(chave, 0, 'f', 0)), 1);
        // The next item, empty.
        EXPECT_EQ(p.item().State(), TDataSetState::dsInsert);
        EXPECT_NE(p.item().FieldByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).AsFloat(), chave);
        EXPECT_TRUE(clerk.find<TDBEdit>(f, QStringLiteral("Codigo_Produto")).Text().isEmpty());
        clerk.click(clerk.find(f, QStringLiteral("B_Sair")));
    });
    i.B_AdicionaClick();
    clerk.verify();
    EXPECT_EQ(p.sessao.conta(doPedido), antes + 1);
    EXPECT_EQ(p.sessao.conta(doPedido
                  + QStringLiteral(" and sequencial_produto = 5003 and quantidade = 12 and valor_unitario = 47.5")),
        1);
    EXPECT_DOUBLE_EQ(p.totalDoCabecalho(), total + 570);
}

// "&Novo" or "&Grava" clicked while the price is still being typed: the price's exit asks for the next item
// too, and the one click stores the item once, with no question about an empty item. "&Novo" then starts
// the next item; "&Grava" closes the form.
TEST(ItemPeloFormulario, NovoOrGravaClickedFromThePriceStoresTheItemOnce)
{
    for (const char* botao : {"B_Novo", "B_Grava"}) {
        SCOPED_TRACE(botao);
        PedidoAberto p;
        p.sessao.sql("delete from karvo_ven.condicao_desconto");
        Clerk clerk;
        pedidos::ItensDoPedido& i = p.itens();
        i.CriaFormularioItem = pedidos::CriaFormularioDoItem;
        const QString doPedido = QStringLiteral("karvo_ven.item_pedido where sequencial_pedido = 100101");
        const int antes = p.sessao.conta(doPedido);
        const bool novo = QLatin1String(botao) == QLatin1String("B_Novo");
        clerk.expectForm(QStringLiteral("TF_DigitacaoPedidoDetalheProduto"), [&](TForm& f) {
            clerk.type(clerk.find(f, QStringLiteral("Codigo_Produto")), QStringLiteral("7003"));
            clerk.press(Qt::Key_Return);
            clerk.retype(clerk.find(f, QStringLiteral("DBEdit2")), QStringLiteral("12"));
            clerk.press(Qt::Key_Return);
            clerk.retype(clerk.find(f, QStringLiteral("DBEdit3")), QStringLiteral("47,5"));
            clerk.click(clerk.find(f, QString::fromLatin1(botao)));
            if (!novo)
                return; // the form closes
            EXPECT_EQ(p.sessao.conta(doPedido), antes + 1);
            EXPECT_EQ(p.item().State(), TDataSetState::dsInsert);
            EXPECT_TRUE(clerk.find<TDBEdit>(f, QStringLiteral("Codigo_Produto")).Text().isEmpty());
            clerk.click(clerk.find(f, QStringLiteral("B_Sair")));
        });
        i.B_AdicionaClick();
        clerk.verify();
        EXPECT_TRUE(clerk.messages().isEmpty()) << clerk.messages().join(u'|').toStdString();
        EXPECT_EQ(p.sessao.conta(doPedido), antes + 1);
        EXPECT_EQ(p.sessao.conta(doPedido
                      + QStringLiteral(" and sequencial_produto = 5003 and quantidade = 12 and valor_unitario = 47.5")),
            1);
    }
}

TEST(ItemPeloFormulario, ANewItemsCommissionRightIsJudgedAgainstTheProposedOneAtItsEdges)
{
    // Agent 40001 earns his own 2,5 %: the commission the ERP proposes for the new item.
    struct Caso {
        int modo; // 0: may not lower it; 1: may not raise it; 2: free
        const char* recusada;
        const char* mensagem;
        const char* aceita;
        double gravada;
    };
    const Caso casos[] = {
        {1, "2,51", "Usuário não possui permissão para aumentar o percentual de comissão!", "2,5", 2.5},
        {0, "2,49", "Usuário não possui permissão para reduzir o percentual de comissão!", "3", 3.0},
        {0, nullptr, nullptr, "2,5", 2.5},
        {2, nullptr, nullptr, "9", 9.0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "mode " << c.modo << ", accepted " << c.aceita);
        PedidoAberto p;
        p.sessao.sql("delete from karvo_ven.condicao_desconto");
        p.sessao.sql(QStringLiteral("update karvo_ven.parametros set altera_comissao_item_pedido = 1 "
                                    "where codigo_empresa = 1; "
                                    "update karvo_rh.funcionario set modo_alteracao_comissao = %1 where username = '")
                         .arg(c.modo)
            + p.sessao.usuario() + QStringLiteral("'"));
        Clerk clerk;
        pedidos::ItensDoPedido& i = p.itens();
        i.CriaFormularioItem = pedidos::CriaFormularioDoItem;
        const QString itens = QStringLiteral("karvo_ven.item_pedido where sequencial_pedido = 100101");
        const int antes = p.sessao.conta(itens);
        clerk.expectForm(QStringLiteral("TF_DigitacaoPedidoDetalheProduto"), [&](TForm& f) {
            clerk.type(clerk.find(f, QStringLiteral("Codigo_Produto")), QStringLiteral("7003"));
            clerk.press(Qt::Key_Return);
            clerk.retype(clerk.find(f, QStringLiteral("DBEdit2")), QStringLiteral("12"));
            clerk.press(Qt::Key_Return);
            clerk.retype(clerk.find(f, QStringLiteral("DBEdit3")), QStringLiteral("47,5"));
            TDBEdit& comissao = clerk.find<TDBEdit>(f, QStringLiteral("DBEdit1"));
            ASSERT_TRUE(comissao.Visible());
            EXPECT_DOUBLE_EQ(p.item().FieldByName(QStringLiteral("COMISSAO")).AsFloat(), 2.5);
            if (c.recusada) {
                // Refused, and refused again on a second try: nothing stored, the item as typed.
                for (int vez = 0; vez < 2; ++vez) {
                    clerk.retype(comissao, QString::fromUtf8(c.recusada));
                    clerk.expectMessage(QString::fromUtf8(c.mensagem));
                    clerk.press(Qt::Key_Return);
                    EXPECT_EQ(p.sessao.conta(itens), antes);
                    EXPECT_EQ(p.item().State(), TDataSetState::dsInsert);
                    EXPECT_EQ(comissao.Text(), QString::fromUtf8(c.recusada));
                }
            }
            clerk.retype(comissao, QString::fromUtf8(c.aceita));
            clerk.press(Qt::Key_Return);
            EXPECT_EQ(p.sessao.conta(itens), antes + 1);
            clerk.click(clerk.find(f, QStringLiteral("B_Sair")));
        });
        i.B_AdicionaClick();
        clerk.verify();
        EXPECT_EQ(
            p.sessao.conta(itens + QStringLiteral(" and sequencial_produto = 5003 and comissao = %1").arg(c.gravada)),
            1);
    }
}

TEST(ItemPeloFormulario, ANewItemSavedWithoutTheFormKeepsItsCommission)
{
    // No item form is open, so there is no proposed commission to judge the right against.
    PedidoAberto p;
    p.sessao.sql(
        QStringLiteral("update karvo_ven.parametros set altera_comissao_item_pedido = 1 where codigo_empresa = 1; "
                       "update karvo_rh.funcionario set modo_alteracao_comissao = 1 where username = '")
        + p.sessao.usuario() + QStringLiteral("'"));
    FormularioDeTeste editor;
    editor.digita = [&](TQuery& item) {
        p.digita(item, ItemDigitado{});
        item.FieldByName(QStringLiteral("COMISSAO")).SetAsFloat(9);
    };
    ASSERT_EQ(p.itens().F_DigitacaoPedidoDetalheProduto, nullptr);
    p.sessao.mensagens.clear();
    EXPECT_NO_THROW(editor.NovoRegistro(p.item()));
    EXPECT_TRUE(p.sessao.mensagens.isEmpty()) << p.sessao.mensagens.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(p.sessao.conta(QStringLiteral("karvo_ven.item_pedido where sequencial_pedido = 100101 and "
                                            "sequencial_produto = 5001 and comissao = 9")),
        1);
}

// The database refuses an item twice (a trigger of the plant, on a new item's insert or a changed item's
// update). Each refusal shows its message and leaves the item as typed, new or in edit, with nothing
// stored, the order's total as before and no transaction open. Lifted, "&Grava" stores the item once and
// the total counts it once; "&Sair" stores nothing and the changed item has its old values again.
TEST(ItemPeloFormulario, AnItemTheDatabaseRefusesTwiceIsStoredOnceOrLeftAsItWas)
{
    struct Caso {
        const char* nome;
        bool novo;
        bool grava; // else "&Sair"
    };
    for (const Caso c : {Caso{"new, Grava", true, true}, Caso{"new, Sair", true, false},
             Caso{"changed, Grava", false, true}, Caso{"changed, Sair", false, false}}) {
        SCOPED_TRACE(c.nome);
        PedidoAberto p;
        p.sessao.sql("delete from karvo_ven.condicao_desconto");
        p.sessao.sql(QStringLiteral(R"(
            create or replace function karvo_ven.recusa_item_teste() returns trigger language plpgsql as $$
            begin raise exception 'Item recusado pela regra da planta'; end $$;
            create trigger recusa_item_teste before %1 on karvo_ven.item_pedido
              for each row execute function karvo_ven.recusa_item_teste();)")
                         .arg(c.novo ? QStringLiteral("insert") : QStringLiteral("update")));
        Clerk clerk;
        pedidos::ItensDoPedido& i = p.itens();
        i.CriaFormularioItem = pedidos::CriaFormularioDoItem;
        const QString doPedido = QStringLiteral("karvo_ven.item_pedido where sequencial_pedido = 100101");
        const int antes = p.sessao.conta(doPedido);
        const double total = p.totalDoCabecalho();
        // The demo order's first item: 30 x 69,90 of product 5001.
        p.item().First();
        const double primeiro = p.item().FieldByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).AsFloat();
        const QString oPrimeiro
            = doPedido + QStringLiteral(" and sequencial_item_pedido = %1").arg(primeiro, 0, 'f', 0);
        ASSERT_EQ(p.sessao.conta(oPrimeiro + QStringLiteral(" and quantidade = 30 and valor_unitario = 69.9")), 1);
        clerk.expectForm(QStringLiteral("TF_DigitacaoPedidoDetalheProduto"), [&](TForm& f) {
            const double chave = p.item().FieldByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).AsFloat();
            if (c.novo) {
                clerk.type(clerk.find(f, QStringLiteral("Codigo_Produto")), QStringLiteral("7003"));
                clerk.press(Qt::Key_Return);
                clerk.retype(clerk.find(f, QStringLiteral("DBEdit2")), QStringLiteral("12"));
                clerk.press(Qt::Key_Return);
                clerk.retype(clerk.find(f, QStringLiteral("DBEdit3")), QStringLiteral("47,5"));
            } else {
                EXPECT_EQ(chave, primeiro);
                clerk.retype(clerk.find(f, QStringLiteral("DBEdit2")), QStringLiteral("40"));
            }
            for (int vez = 0; vez < 2; ++vez) {
                SCOPED_TRACE(vez);
                clerk.expectMessage(QStringLiteral("Item recusado pela regra da planta"));
                // A new item goes by Enter on its price (save and next); the changed one by "&Grava".
                if (c.novo)
                    clerk.press(Qt::Key_Return);
                else
                    clerk.click(clerk.find(f, QStringLiteral("B_Grava")));
                EXPECT_TRUE(f.Showing());
                EXPECT_EQ(p.item().State(), c.novo ? TDataSetState::dsInsert : TDataSetState::dsEdit);
                EXPECT_EQ(p.item().FieldByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).AsFloat(), chave);
                EXPECT_DOUBLE_EQ(p.item().FieldByName(QStringLiteral("QUANTIDADE")).AsFloat(), c.novo ? 12 : 40);
                EXPECT_EQ(p.sessao.conta(doPedido), antes);
                EXPECT_EQ(p.sessao.conta(oPrimeiro + QStringLiteral(" and quantidade = 30")), 1);
                EXPECT_DOUBLE_EQ(p.totalDoCabecalho(), total);
                EXPECT_FALSE(p.item().Database().InTransaction());
            }
            p.sessao.sql("drop trigger recusa_item_teste on karvo_ven.item_pedido");
            clerk.click(clerk.find(f, QString::fromLatin1(c.grava ? "B_Grava" : "B_Sair")));
        });
        if (c.novo) {
            i.B_AdicionaClick();
        } else {
            i.B_AlteraClick();
        }
        clerk.verify();
        EXPECT_EQ(clerk.messages().size(), 2) << clerk.messages().join(u'|').toStdString();
        EXPECT_FALSE(p.item().Database().InTransaction());
        EXPECT_EQ(p.item().State(), TDataSetState::dsBrowse);
        EXPECT_FALSE(p.item().UpdatesPending());
        EXPECT_EQ(p.sessao.conta(doPedido), antes + (c.novo && c.grava ? 1 : 0));
        EXPECT_EQ(p.item().RecordCount(), antes + (c.novo && c.grava ? 1 : 0));
        const QString novoItem
            = doPedido + QStringLiteral(" and sequencial_produto = 5003 and quantidade = 12 and valor_unitario = 47.5");
        EXPECT_EQ(p.sessao.conta(novoItem), c.novo && c.grava ? 1 : 0);
        const double quantidade = !c.novo && c.grava ? 40 : 30;
        EXPECT_EQ(p.sessao.conta(oPrimeiro + QStringLiteral(" and quantidade = %1").arg(quantidade)), 1);
        ASSERT_TRUE(p.item().Locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), primeiro));
        EXPECT_DOUBLE_EQ(p.item().FieldByName(QStringLiteral("QUANTIDADE")).AsFloat(), quantidade);
        // 12 x 47,50 = 570 for the new item; 10 more of 69,90 = 699 for the changed one.
        EXPECT_DOUBLE_EQ(p.totalDoCabecalho(), total + (c.grava ? (c.novo ? 570 : 699) : 0));
    }
}
