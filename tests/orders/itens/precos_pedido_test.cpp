// Prices of the order's items by hand: the price row of a table that varies by units sold, the grid's
// minimum-price column, and the discounts tab's rights and granted discounts.
#include "tests/orders/itens/pedido_aberto.h"

#include "platform/forms/controls.h"
#include "platform/forms/dbcontrols.h"

#include <gtest/gtest.h>

using namespace karvo;
using namespace karvo::test;

TEST(PrecosDoPedido, ThePriceRowFollowsTheTablesBandsPromotionAndAgreement)
{
    PedidoAberto p;
    p.sessao.sql(
        "update karvo_ven.tabela_preco set variacao_unidade_vendida = 1 where sequencial_tabela_preco = 1201;"
        "insert into karvo_ven.item_preco_faixa (sequencial_item_preco, quantidade_inicial, preco_minimo)"
        " select sequencial_item_preco, q, m from karvo_ven.item_preco,"
        " (values (100, 60.0), (500, 58.0)) f (q, m)"
        " where sequencial_tabela_preco = 1201 and sequencial_produto = 5001;"
        "update karvo_ven.item_preco set preco_promocao = 65, data_inicio_promocao = current_date - 1,"
        " data_fim_promocao = current_date where sequencial_tabela_preco = 1201 and sequencial_produto = 5001");
    auto linha = [&](double quantidade) {
        p.itens().ConsultaPrecoMinimoTabela(1201, 5001, 1, 30001, 1102, 2101, 801, 40001, 901, 0, 0, quantidade, 0, 0,
            TDateTime::From(QDate::currentDate()));
        return p.itens().Precos.Linha();
    };
    // No agreement with the customer: no agreed price, so the promotion is what the item form proposes.
    EXPECT_DOUBLE_EQ(linha(600).PRECO_ACORDO, 0.0);
    EXPECT_DOUBLE_EQ(linha(600).PRECO_PROMOCAO, 65.0);
    p.sessao.sql("insert into karvo_ven.acordo_preco (id_acordo_preco, codigo_cliente, sequencial_produto, preco,"
                 " data_inicial) values (1, 30001, 5001, 63.5, current_date - 10)");
    EXPECT_DOUBLE_EQ(linha(50).PRECO_MINIMO, 62.0);
    EXPECT_DOUBLE_EQ(linha(100).PRECO_MINIMO, 60.0);
    EXPECT_DOUBLE_EQ(linha(600).PRECO_MINIMO, 58.0);
    const auto l = linha(600);
    EXPECT_DOUBLE_EQ(l.PRECO_MINIMO_TABELA, 62.0); // the table's own minimum, without the band
    EXPECT_DOUBLE_EQ(l.PRECO_TABELA, 69.9);
    EXPECT_DOUBLE_EQ(l.PRECO_PROMOCAO, 65.0);
    EXPECT_DOUBLE_EQ(l.PRECO_ACORDO, 63.5);
    EXPECT_EQ(l.VENDA_LIBERADA, 1);
    EXPECT_DOUBLE_EQ(l.TABELA_PRECO_BASE, 0);
    EXPECT_GE(l.PRECO_MAXIMO, 1e9); // no maximum set: no price is too high
}

TEST(PrecosDoPedido, TheMinimumPriceColumnIsTheRowsMinimumUntilTheOrderCloses)
{
    PedidoAberto p;
    p.itens().ReabreItens();
    ASSERT_TRUE(p.item().Locate(QStringLiteral("CODIGO_PRODUTO"), 7001));
    EXPECT_EQ(p.itens().PrecoMinimoDaLinha(p.item().RecNo() - 1), QStringLiteral("62,0000"));
    EXPECT_EQ(p.item().FieldByName(QStringLiteral("PRECO_MINIMO")).AsString(), QStringLiteral("0.0000"));

    p.cabecalho().FieldByName(QStringLiteral("FECHADO")).SetAsFloat(1);
    p.itens().ReabreItens();
    ASSERT_TRUE(p.item().Locate(QStringLiteral("CODIGO_PRODUTO"), 7001));
    EXPECT_EQ(p.itens().PrecoMinimoDaLinha(p.item().RecNo() - 1), QStringLiteral("0.0000"));
}

TEST(PrecosDoPedido, TheDiscountsTabShowsTheAgentsRightsAndWritesTheGrantedDiscounts)
{
    PedidoAberto p;
    p.sessao.sql("delete from karvo_ven.condicao_desconto");
    pedidos::ItensDoPedido& i = p.itens();
    TField& duplicata = p.cabecalho().FieldByName(QStringLiteral("DESCONTO_DUPLICATA"));
    duplicata.SetAsFloat(1.5);

    // No rights, nothing granted, no SUFRAMA: the tab goes and the discounts stay.
    i.Visualiza_Descontos();
    EXPECT_FALSE(p.detalhe->TabSheet1->Visible());
    EXPECT_DOUBLE_EQ(duplicata.AsFloat(), 1.5);

    // A financial discount of 2 granted to an agent without the financial right: shown, set and locked.
    p.sessao.sql("insert into karvo_ven.condicao_desconto (codigo_empresa, codigo_cliente, desconto_financeiro,"
                 " desconto_financeiro_ate) values (1, 30001, 2, 3)");
    i.Visualiza_Descontos();
    EXPECT_TRUE(p.detalhe->TabSheet1->Visible());
    EXPECT_DOUBLE_EQ(duplicata.AsFloat(), 2.0);
    EXPECT_TRUE(i.DBEdit8->Visible());
    EXPECT_FALSE(i.DBEdit8->Enabled());
    EXPECT_DOUBLE_EQ(p.detalhe->financeiro_ate, 3.0);
    EXPECT_FALSE(i.DBEdit2->Visible()); // no promotional right: hidden and zeroed
    EXPECT_DOUBLE_EQ(p.cabecalho().FieldByName(QStringLiteral("DESCONTO_PROMOCIONAL")).AsFloat(), 0.0);

    // An invoiced order keeps its discounts whatever the rights.
    p.cabecalho().FieldByName(QStringLiteral("SITUACAO")).SetAsString(QStringLiteral("F"));
    duplicata.SetAsFloat(1.25);
    i.Visualiza_Descontos();
    EXPECT_DOUBLE_EQ(duplicata.AsFloat(), 1.25);
}
