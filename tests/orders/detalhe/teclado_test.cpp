// A clerk types a new order's header by keyboard alone, on the whole form with every side that is built:
// agent, customer, the defaults the customer brings, the delivery date, and the save.
#include "orders/detail/abertura.h"
#include "orders/detail/detalhe.h"
#include "orders/list/digitacao_pedido.h"
#include "shell/banco.h"
#include "tests/support/clerk/clerk.h"
#include "tests/support/pedidos/sessao_pedidos.h"

#include <cstdio>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <gtest/gtest.h>

using namespace karvo;

namespace {

struct Aplicacao {
    Aplicacao()
    {
        static int argc = 1;
        static char nome[] = "test_orders_detalhe";
        static char* argv[] = {nome, nullptr};
        if (!QApplication::instance())
            new QApplication(argc, argv);
    }
};

// The store-chain distribution is not part of this build: its calls do nothing here.
void SemDistribuicao(TF_DigitacaoPedidoDetalhe& f)
{
    auto& c = f.Chamadas;
    c.AbreDistribuicao = [] {};
    c.HabilitaObservacoesPedidoFilho = [] {};
    c.PageControl1Change = [] {};
    c.QuantidadesDistribuicaoEditaveis = [](bool) {};
    c.PedidoOrigemDistribuido = [] { return false; };
}

class Teclado : public ::testing::Test {
protected:
    explicit Teclado(int empresa = 1)
        : sessao(QStringLiteral("ANA"), empresa)
    {
        lista.Show();
        pedidos::LigaDetalhePedido([this](TF_DigitacaoPedidoDetalhe& f) {
            SemDistribuicao(f);
            formulario = &f;
        });
    }
    TField& campo(const char* nome) { return lista.MainTable.FieldByName(QString::fromLatin1(nome)); }

    Aplicacao app;
    test::SessaoDePedidos sessao;
    test::Clerk clerk;
    TF_DigitacaoPedido lista;
    TF_DigitacaoPedidoDetalhe* formulario = nullptr;
};

} // namespace

TEST_F(Teclado, RegionModeAgentCustomerDefaultsAndDeliveryDate)
{
    clerk.expectMessage(QStringLiteral("Existem pedidos pendentes digitados em dias anteriores"));
    clerk.expectForm(QStringLiteral("TF_DigitacaoPedidoDetalhe"), [&](TForm&) {
        TF_DigitacaoPedidoDetalhe& f = *formulario;
        EXPECT_FALSE(f.Panel_EquipeVenda->Visible());
        EXPECT_EQ(f.ActiveControl(), f.DBEdit1);
        clerk.retype(*f.DBEdit1, QStringLiteral("2101"));
        clerk.press(Qt::Key_Tab);
        EXPECT_EQ(f.DBText16->Caption(), QStringLiteral("MARCOS REPRESENTAÇÕES"));
        EXPECT_EQ(f.ActiveControl(), f.DBEdit4);
        clerk.type(*f.DBEdit4, QStringLiteral("2001"));
        clerk.press(Qt::Key_Tab);
        EXPECT_EQ(f.DBText2->Caption(), QStringLiteral("BOA COMPRA CENTRO"));
        EXPECT_EQ(campo("CODIGO_CLIENTE").AsInteger(), 30001);
        EXPECT_FALSE(campo("SEQUENCIAL_REGIAO_VENDA").IsNull());
        // A customer with commercial sections: the section gives the price table, which stays locked.
        EXPECT_TRUE(f.Panel_Secao->Visible());
        EXPECT_EQ(f.ActiveControl(), f.DBEdit9);
        EXPECT_FALSE(f.DBEdit5->Enabled());
        clerk.type(*f.DBEdit9, QStringLiteral("1401"));
        clerk.press(Qt::Key_Tab);
        EXPECT_EQ(f.DBText30->Caption(), QStringLiteral("AÇOUGUE"));
        EXPECT_EQ(f.DBText3->Caption(), QStringLiteral("TABELA GOIÁS"));
        EXPECT_TRUE(f.Secao_OK && f.TabelaPreco_OK);

        // The delivery date, typed after its box is ticked with the space bar.
        EXPECT_EQ(f.ActiveControl(), f.CheckBox1);
        clerk.press(Qt::Key_Space);
        EXPECT_TRUE(f.CheckBox1->Checked());
        clerk.press(Qt::Key_Tab);
        clerk.type(*f.edtDataEntrega, (DateOf(DataHoraServidor()) + 2).ToQDate().toString(QStringLiteral("ddMMyyyy")));
        clerk.press(Qt::Key_Tab);
        EXPECT_TRUE(f.DataEntrega_OK);

        // Category as proposed; the locked price table is skipped; condition and species typed.
        EXPECT_EQ(f.ActiveControl(), f.DBEdit3);
        clerk.press(Qt::Key_Tab);
        EXPECT_EQ(f.ActiveControl(), f.DBEdit6);
        clerk.type(*f.DBEdit6, QStringLiteral("12"));
        clerk.press(Qt::Key_Tab);
        EXPECT_EQ(f.DBText4->Caption(), QStringLiteral("28 DIAS"));
        EXPECT_EQ(f.ActiveControl(), f.DBEdit11);
        clerk.type(*f.DBEdit11, QStringLiteral("901"));
        // The customer's demo order 100102 is due the same day: the header's check asks once it is complete.
        clerk.expectMessage(QStringLiteral("Esse cliente já possui pedido para a entrega no dia"), mrYes);
        // A complete new header opens the entry of its first item by itself; the clerk leaves it for now.
        clerk.expectForm(QStringLiteral("TF_DigitacaoPedidoDetalheProduto"), [&](TForm& item) {
            clerk.expectMessage(QStringLiteral("Dados alterados"), mrNo);
            item.SetModalResult(mrCancel);
        });
        clerk.press(Qt::Key_Tab);
        EXPECT_EQ(f.DBText5->Caption(), QStringLiteral("BOLETO BANCÁRIO"));

        // Saved without closing.
        clerk.expectMessage(QStringLiteral("Fechar o pedido?"), mrNo);
        clerk.expectMessage(QStringLiteral("Esse cliente já possui pedido para a entrega no dia"), mrYes);
        clerk.press(Qt::Key_G, Qt::AltModifier);
    });
    lista.B_Novo->Click();
    clerk.verify();
    EXPECT_EQ(
        sessao.conta(QStringLiteral("karvo_ven.pedido where codigo_cliente = 30001 and codigo_representante = "
                                    "40001 and data_entrega = trunc(sysdate) + 2 and sequencial_pedido > 100118")),
        1);
}
