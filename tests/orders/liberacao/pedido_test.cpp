// From the order detail form itself: an item below the table's minimum is refused, its price is released from
// the item's release button, and the item then saves at that price.
#include "orders/release/liberacao_detalhe.h"
#include "platform/forms/form.h"
#include "tests/orders/itens/pedido_aberto.h"
#include "tests/support/clerk/clerk.h"

#include <gtest/gtest.h>

using namespace karvo;
using namespace karvo::test;

TEST(LiberacaoNoPedido, ARefusedLowPriceIsReleasedFromTheItemAndTheItemThenSaves)
{
    PedidoAberto p;
    p.sessao.sql(
        QStringLiteral("insert into karvo_ven.faixa_liberacao_preco (percentual_minimo, percentual_maximo,"
                       " tipo_faixa) values (0, 15, 'P');"
                       "insert into karvo_ven.faixa_liberacao_preco_user values"
                       " (currval('karvo_ven.sq_faixa_liberacao_preco'), '%1');"
                       "update karvo_rh.funcionario set permite_prec_fora_fx_liberacao = 0 where username = '%1'")
            .arg(p.sessao.usuario()));
    ItemDigitado d;
    d.valorUnitario = 60;
    p.sessao.mensagens.clear();
    EXPECT_FALSE(p.novoItem(d));
    EXPECT_EQ(p.sessao.mensagens.last(), QStringLiteral("Valor unitário não pode ser menor que 62,0000 !"));
    p.item().Cancel();

    // The item at the table's price saves; its price is then released lower from its button.
    d.valorUnitario = 69.90;
    ASSERT_TRUE(p.novoItem(d));
    const double item = p.item().FieldByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).AsFloat();
    ASSERT_NE(p.itens().btnLiberarPrecoVenda, nullptr);
    Clerk clerk;
    clerk.expectForm(QStringLiteral("TF_LiberacaoPrecoDetalhe"), [&](TForm& f) {
        auto& detalhe = static_cast<TF_LiberacaoPrecoDetalhe&>(f);
        EXPECT_EQ(detalhe.DBText4->Caption(), QStringLiteral("69,9000"));
        EXPECT_FALSE(detalhe.DBEdit2->Enabled());
        detalhe.DBEdit4->SetFocus();
        clerk.retype(*detalhe.DBEdit4, QStringLiteral("60"));
        detalhe.B_Grava->Click();
    });
    p.itens().btnLiberarPrecoVenda->Click();
    clerk.verify();
    EXPECT_EQ(p.sessao.conta(QStringLiteral("karvo_ven.liberacao_preco where sequencial_item_pedido = %1"
                                            " and preco_liberado = 60")
                                 .arg(static_cast<qint64>(item))),
        1);

    // The items were reopened; the item now saves at the released price.
    ASSERT_TRUE(p.item().Locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), item));
    p.sessao.mensagens.clear();
    EXPECT_TRUE(p.alteraItem(p.item().RecNo() - 1, [](TQuery& i) {
        i.FieldByName(QStringLiteral("VALOR_UNITARIO")).SetAsFloat(60);
    })) << p.sessao.mensagens.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(
        p.banco(QStringLiteral("select valor_unitario from karvo_ven.item_pedido where sequencial_item_pedido = %1")
                    .arg(static_cast<qint64>(item)))
            .toDouble(),
        60);
}

// The button shows the right as it was when the order was opened: revoked since, the click refuses, opens
// no release and hides the button.
TEST(LiberacaoNoPedido, AReleaseRightRevokedWhileTheOrderIsOpenIsRefusedAtTheButton)
{
    PedidoAberto p;
    ItemDigitado d;
    d.valorUnitario = 69.90;
    ASSERT_TRUE(p.novoItem(d));
    ASSERT_TRUE(p.itens().btnLiberarPrecoVenda->Visible());
    const int liberacoes = p.sessao.conta(QStringLiteral("karvo_ven.liberacao_preco"));
    p.sessao.sql(QStringLiteral("update karvo_rh.funcionario set permite_liberar_preco_venda = 0 where username = '%1'")
                     .arg(p.sessao.usuario()));
    QStringList abertas;
    forms::SetModalFormHook([&](TForm& f) {
        abertas << f.ClassName();
        f.Close();
    });
    p.sessao.mensagens.clear();
    p.itens().btnLiberarPrecoVenda->Click();
    forms::SetModalFormHook(nullptr);
    EXPECT_EQ(p.sessao.mensagens,
        QStringList{QStringLiteral(
            "ATENÇÃO! Usuário sem permissão para liberar preço de venda! Verifique as permissões do funcionário!")});
    EXPECT_TRUE(abertas.isEmpty()) << abertas.join(u' ').toStdString();
    EXPECT_FALSE(p.itens().btnLiberarPrecoVenda->Visible());
    EXPECT_EQ(p.sessao.conta(QStringLiteral("karvo_ven.liberacao_preco")), liberacoes);
}
