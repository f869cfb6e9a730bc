// A clerk types a new order's header by keyboard alone, on the whole form with every side connected:
// agent, customer, the defaults the customer brings, the delivery date, and the save.
#include "orders/detail/abertura.h"
#include "orders/detail/detalhe.h"
#include "orders/list/digitacao_pedido.h"
#include "orders/list/pesquisa.h"
#include "shell/banco.h"
#include "tests/support/aplicacao.h"
#include "tests/support/clerk/clerk.h"
#include "tests/support/pedidos/lista_de_teste.h"
#include "tests/support/pedidos/sessao_pedidos.h"

#include <cstdio>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <gtest/gtest.h>

using namespace karvo;

namespace {

using test::Aplicacao;

class Teclado : public ::testing::Test {
protected:
    explicit Teclado(int empresa = 1)
        : sessao(QStringLiteral("ANA"), empresa)
    {
        lista.Show();
        pedidos::LigaDetalhePedido([this](TF_DigitacaoPedidoDetalhe& f) { formulario = &f; });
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

// No to the question about the customer's other order due the same day: the next save abandons the new
// order. Nothing is written, the form closes, its number stays a gap, and the same order typed again asks
// again.
TEST_F(Teclado, NoToTheSameDayOrderAndLeavingAbandonsTheNewOrder)
{
    const QString doCliente = QStringLiteral("karvo_ven.pedido where codigo_cliente = 30001");
    const int antes = sessao.conta(doCliente);
    double numeroAnterior = 0;
    // Left by "&Sair", by "&Grava", by Esc and by the window's close.
    for (int vez = 0; vez < 4; ++vez) {
        SCOPED_TRACE(vez);
        double numero = 0;
        clerk.expectMessage(QStringLiteral("Existem pedidos pendentes digitados em dias anteriores"));
        clerk.expectForm(QStringLiteral("TF_DigitacaoPedidoDetalhe"), [&](TForm&) {
            TF_DigitacaoPedidoDetalhe& f = *formulario;
            numero = campo("SEQUENCIAL_PEDIDO").AsFloat();
            clerk.retype(*f.DBEdit1, QStringLiteral("2101"));
            clerk.press(Qt::Key_Tab);
            clerk.type(*f.DBEdit4, QStringLiteral("2001"));
            clerk.press(Qt::Key_Tab);
            clerk.type(*f.DBEdit9, QStringLiteral("1401"));
            clerk.press(Qt::Key_Tab);
            clerk.press(Qt::Key_Space);
            clerk.press(Qt::Key_Tab);
            clerk.type(
                *f.edtDataEntrega, (DateOf(DataHoraServidor()) + 2).ToQDate().toString(QStringLiteral("ddMMyyyy")));
            clerk.press(Qt::Key_Tab);
            clerk.press(Qt::Key_Tab);
            clerk.type(*f.DBEdit6, QStringLiteral("12"));
            clerk.press(Qt::Key_Tab);
            clerk.type(*f.DBEdit11, QStringLiteral("901"));
            // The complete header saves itself for its first item, and asks: the clerk says No, so no item.
            clerk.expectMessage(QStringLiteral("Esse cliente já possui pedido para a entrega no dia"), mrNo);
            clerk.press(Qt::Key_Tab);
            EXPECT_EQ(lista.MainTable.State(), TDataSetState::dsInsert);
            EXPECT_EQ(campo("SEQUENCIAL_PEDIDO").AsFloat(), numero);

            // The next save, by leaving the form (the species' exit saves again) or by "&Grava", is refused
            // without asking again, and the new order is abandoned: the form closes.
            if (vez == 0) {
                clerk.click(*f.B_Sair);
            } else if (vez == 1) {
                clerk.expectMessage(QStringLiteral("Fechar o pedido?"), mrNo);
                clerk.press(Qt::Key_G, Qt::AltModifier);
            } else if (vez == 2) {
                clerk.press(Qt::Key_Escape);
            } else {
                f.close(); // the title bar's close
            }
        });
        lista.B_Novo->Click();
        clerk.verify();
        EXPECT_EQ(sessao.conta(doCliente), antes);
        EXPECT_EQ(
            sessao.conta(QStringLiteral("karvo_ven.pedido where sequencial_pedido = %1").arg(numero, 0, 'f', 0)), 0);
        // One number each time: the abandoned one is not given again, and no other header was started.
        EXPECT_GT(numero, numeroAnterior);
        if (vez > 0) {
            EXPECT_EQ(numero, numeroAnterior + 1);
        }
        numeroAnterior = numero;
        EXPECT_EQ(lista.MainTable.State(), TDataSetState::dsBrowse);
    }
}

// The database refuses a new order's first save (a trigger of the plant): the message, and the header is
// a new order again with its number and what was typed, nothing stored and no transaction open; the
// pending-order alert of the insert ran once. Lifted, "&Grava" stores that order once, under that number.
TEST_F(Teclado, ANewOrderTheDatabaseRefusesOnceIsStoredByTheNextSaveUnderItsNumber)
{
    sessao.sql(QStringLiteral(R"(
        create function karvo_ven.recusa_pedido_teste() returns trigger language plpgsql as $$
        begin raise exception 'Pedido recusado pela regra da planta'; end $$;
        create trigger recusa_pedido_teste before insert on karvo_ven.pedido
          for each row execute function karvo_ven.recusa_pedido_teste();)"));
    const int antes = sessao.conta(QStringLiteral("karvo_ven.pedido"));
    double numero = 0;
    clerk.expectMessage(QStringLiteral("Existem pedidos pendentes digitados em dias anteriores"));
    clerk.expectForm(QStringLiteral("TF_DigitacaoPedidoDetalhe"), [&](TForm&) {
        TF_DigitacaoPedidoDetalhe& f = *formulario;
        numero = campo("SEQUENCIAL_PEDIDO").AsFloat();
        clerk.retype(*f.DBEdit1, QStringLiteral("2101"));
        clerk.press(Qt::Key_Tab);
        clerk.type(*f.DBEdit4, QStringLiteral("2001"));
        clerk.press(Qt::Key_Tab);
        clerk.type(*f.DBEdit9, QStringLiteral("1401"));
        clerk.press(Qt::Key_Tab);
        clerk.press(Qt::Key_Space);
        clerk.press(Qt::Key_Tab);
        clerk.type(*f.edtDataEntrega, (DateOf(DataHoraServidor()) + 2).ToQDate().toString(QStringLiteral("ddMMyyyy")));
        clerk.press(Qt::Key_Tab);
        clerk.press(Qt::Key_Tab);
        clerk.type(*f.DBEdit6, QStringLiteral("12"));
        clerk.press(Qt::Key_Tab);
        clerk.type(*f.DBEdit11, QStringLiteral("901"));
        // The complete header saves itself for its first item: the checks pass (the same-day order 100101
        // is accepted) and the database refuses; no item form opens.
        clerk.expectMessage(QStringLiteral("Esse cliente já possui pedido para a entrega no dia"), mrYes);
        clerk.expectMessage(QStringLiteral("Pedido recusado pela regra da planta"));
        clerk.press(Qt::Key_Tab);
        clerk.verify();
        EXPECT_EQ(lista.MainTable.State(), TDataSetState::dsInsert);
        EXPECT_EQ(campo("SEQUENCIAL_PEDIDO").AsFloat(), numero);
        EXPECT_EQ(campo("CODIGO_CLIENTE").AsInteger(), 30001);
        EXPECT_EQ(f.DBEdit11->Text(), QStringLiteral("901"));
        EXPECT_FALSE(lista.MainTable.Database().InTransaction());
        EXPECT_EQ(sessao.conta(QStringLiteral("karvo_ven.pedido")), antes);

        sessao.sql("drop trigger recusa_pedido_teste on karvo_ven.pedido");
        // "&Grava" at once: the close question, then the species the refusal kept the clerk in is left, so the
        // complete header saves itself for its first item, asking again, and is stored under its number; the
        // clerk leaves the item, and the save asks once more and closes the form.
        clerk.expectMessage(QStringLiteral("Fechar o pedido?"), mrNo);
        clerk.expectMessage(QStringLiteral("Esse cliente já possui pedido para a entrega no dia"), mrYes);
        clerk.expectForm(QStringLiteral("TF_DigitacaoPedidoDetalheProduto"), [&](TForm& item) {
            EXPECT_EQ(sessao.conta(QStringLiteral("karvo_ven.pedido")), antes + 1);
            EXPECT_EQ(campo("SEQUENCIAL_PEDIDO").AsFloat(), numero);
            clerk.expectMessage(QStringLiteral("Dados alterados"), mrNo);
            clerk.expectMessage(QStringLiteral("Esse cliente já possui pedido para a entrega no dia"), mrYes);
            item.SetModalResult(mrCancel);
        });
        clerk.press(Qt::Key_G, Qt::AltModifier);
    });
    lista.B_Novo->Click();
    clerk.verify();
    EXPECT_EQ(sessao.conta(QStringLiteral("karvo_ven.pedido")), antes + 1);
    EXPECT_EQ(sessao.conta(QStringLiteral("karvo_ven.pedido where sequencial_pedido = %1 and codigo_cliente = 30001 "
                                          "and id_especie_cobranca = 901")
                               .arg(numero, 0, 'f', 0)),
        1);
    EXPECT_FALSE(lista.MainTable.Database().InTransaction());
}

// The same-day question on a changed order: 100101 of customer 30001, due in two days, moved to tomorrow,
// when 100113 of the same customer is due. Yes stores the change. After No the next "&Grava" gives the
// change up and closes the form, and leaving closes it too; either way the order keeps its date.
TEST_F(Teclado, TheSameDayQuestionOnAChangedOrder)
{
    const QString amanha = (DateOf(DataHoraServidor()) + 1).ToQDate().toString(QStringLiteral("ddMMyyyy"));
    const QString noBanco = QStringLiteral("karvo_ven.pedido where sequencial_pedido = 100101 and data_entrega = "
                                           "current_date + %1");
    enum class Depois { Sim, NaoEGrava, NaoESai };
    for (Depois depois : {Depois::NaoEGrava, Depois::NaoESai, Depois::Sim}) {
        SCOPED_TRACE(static_cast<int>(depois));
        ASSERT_EQ(sessao.conta(noBanco.arg(2)), 1);
        lista.ComboCampo->SetItemIndex(pedidos::kNumeroPedido);
        lista.Word_Search->SetText(QStringLiteral("100101"));
        lista.B_Localiza->Click();
        ASSERT_EQ(lista.MainTable.RecordCount(), 1);
        clerk.expectForm(QStringLiteral("TF_DigitacaoPedidoDetalhe"), [&](TForm&) {
            TF_DigitacaoPedidoDetalhe& f = *formulario;
            ASSERT_TRUE(f.CheckBox1->Checked());
            clerk.retype(*f.edtDataEntrega, amanha);
            clerk.press(Qt::Key_Tab);
            const QString pergunta = QStringLiteral("Esse cliente já possui pedido para a entrega no dia");
            if (depois == Depois::Sim) {
                // Asked at each post of the header: the save before the close question, and the final one.
                clerk.expectMessage(pergunta, mrYes);
                clerk.expectMessage(QStringLiteral("Fechar o pedido?"), mrNo);
                clerk.expectMessage(pergunta, mrYes);
                clerk.press(Qt::Key_G, Qt::AltModifier);
                return;
            }
            clerk.expectMessage(pergunta, mrNo);
            clerk.press(Qt::Key_G, Qt::AltModifier);
            clerk.verify();
            EXPECT_TRUE(f.Showing());
            EXPECT_EQ(lista.MainTable.State(), TDataSetState::dsEdit);
            EXPECT_EQ(DateOf(campo("DATA_ENTREGA").AsDateTime()), DateOf(DataHoraServidor()) + 1);
            EXPECT_FALSE(lista.MainTable.Database().InTransaction());
            EXPECT_EQ(sessao.conta(noBanco.arg(2)), 1);
            // Not asked again: the order's change is given up and the form closes.
            if (depois == Depois::NaoEGrava)
                clerk.press(Qt::Key_G, Qt::AltModifier);
            else
                clerk.click(*f.B_Sair);
        });
        lista.B_Altera->Click();
        clerk.verify();
        EXPECT_EQ(sessao.conta(noBanco.arg(depois == Depois::Sim ? 1 : 2)), 1);
        EXPECT_FALSE(lista.MainTable.Database().InTransaction());
        EXPECT_EQ(lista.MainTable.State(), TDataSetState::dsBrowse);
    }
}

// One click, one refusal: a company whose orders need a delivery date, a customer the registry reports
// inactive, and "Adiciona" pressed without the date. The first failing check is the only message, and the
// refused save leaves nothing behind (the registry's block row of the customer included).
TEST_F(Teclado, AddingAnItemWithoutTheDeliveryDateRefusesOnceAndWritesNothing)
{
    sessao.sql(QStringLiteral("update karvo_ven.parametros set layout_exportacao_dados = 5 where codigo_empresa = 1"));
    lista.Dados.Q_Parametros.Close();
    lista.Dados.Q_Parametros.Open();
    auto* cadastro = new test::CadastroDeTeste;
    cadastro->resultado = 1; // not active
    lista.Dados.F_SEFAZ.reset(cadastro);
    const QString bloqueios = QStringLiteral("karvo_fin.historico_bloqueio_cliente where codigo_cliente = 30001");
    const QString ocorrencias = QStringLiteral("karvo_fin.ocorrencia_cliente where codigo_cliente = 30001");
    const int bloqueiosAntes = sessao.conta(bloqueios), ocorrenciasAntes = sessao.conta(ocorrencias);
    const int pedidosAntes = sessao.conta(QStringLiteral("karvo_ven.pedido"));
    clerk.expectMessage(QStringLiteral("Existem pedidos pendentes digitados em dias anteriores"));
    clerk.expectForm(QStringLiteral("TF_DigitacaoPedidoDetalhe"), [&](TForm&) {
        TF_DigitacaoPedidoDetalhe& f = *formulario;
        clerk.retype(*f.DBEdit1, QStringLiteral("2101"));
        clerk.press(Qt::Key_Tab);
        clerk.type(*f.DBEdit4, QStringLiteral("2001"));
        clerk.press(Qt::Key_Tab);
        clerk.type(*f.DBEdit9, QStringLiteral("1401"));
        clerk.press(Qt::Key_Tab);
        // The delivery date is left for later: the clerk clicks the condition, then types the species.
        clerk.type(*f.DBEdit6, QStringLiteral("12"));
        clerk.press(Qt::Key_Tab);
        clerk.type(*f.DBEdit11, QStringLiteral("901"));

        // Straight from the species to the button, which takes no focus.
        clerk.expectMessage(QStringLiteral("É necessário informar a data de entrega!"));
        clerk.click(clerk.find(f, QStringLiteral("B_Adiciona")));
        clerk.verify();
        EXPECT_EQ(clerk.messages().size(), 2) << clerk.messages().join(u'|').toStdString();
        EXPECT_EQ(cadastro->consultas, 1);
        EXPECT_EQ(lista.MainTable.State(), TDataSetState::dsInsert);
        EXPECT_TRUE(f.CheckBox1->Checked());
        EXPECT_EQ(sessao.conta(QStringLiteral("karvo_ven.pedido")), pedidosAntes);
        EXPECT_EQ(sessao.conta(bloqueios), bloqueiosAntes);
        EXPECT_EQ(sessao.conta(ocorrencias), ocorrenciasAntes);
        clerk.expectMessage(QStringLiteral("Dados alterados"), mrNo);
        clerk.click(*f.B_Sair);
    });
    lista.B_Novo->Click();
    clerk.verify();
    EXPECT_EQ(sessao.conta(QStringLiteral("karvo_ven.pedido")), pedidosAntes);
    EXPECT_EQ(sessao.conta(bloqueios), bloqueiosAntes);
}

namespace {

// The Rio Verde branch types its orders by sales team.
class TecladoEquipe : public Teclado {
protected:
    TecladoEquipe()
        : Teclado(2)
    {
    }
};

} // namespace

// Team mode on the demo plant's own rows: the clerk is the agent Ana Paula, whose team comes with her; she
// types the customer, the category, takes the proposed table and condition, types the species and two
// items, and closes the order.
TEST_F(TecladoEquipe, TeamModeOrderTypedItemByItemAndClosed)
{
    const QString daEmpresa = QStringLiteral("karvo_ven.pedido where codigo_empresa = 2");
    const double ultimo = sessao.valor(QStringLiteral("select max(sequencial_pedido) from ") + daEmpresa).toDouble();
    clerk.expectForm(QStringLiteral("TF_DigitacaoPedidoDetalhe"), [&](TForm&) {
        TF_DigitacaoPedidoDetalhe& f = *formulario;
        // The team panel first, with the agent's own team; the agent is the clerk.
        EXPECT_TRUE(f.Panel_EquipeVenda->Visible());
        EXPECT_EQ(f.ActiveControl(), f.dbEquipeVenda);
        EXPECT_EQ(f.dbEquipeVenda->Text(), QStringLiteral("32"));
        EXPECT_EQ(f.DBText31->Caption(), QStringLiteral("EQUIPE ATACADO"));
        clerk.press(Qt::Key_Tab);
        EXPECT_EQ(f.ActiveControl(), f.DBEdit1);
        EXPECT_EQ(f.DBEdit1->Text(), QStringLiteral("2201"));
        EXPECT_EQ(f.DBText16->Caption(), QStringLiteral("ANA PAULA"));
        clerk.press(Qt::Key_Tab);

        // João's butcher shop, named by its company name in this branch; no category of its own.
        EXPECT_EQ(f.ActiveControl(), f.DBEdit4);
        clerk.type(*f.DBEdit4, QStringLiteral("2007"));
        clerk.press(Qt::Key_Tab);
        EXPECT_EQ(f.DBText2->Caption(), QStringLiteral("JOÃO BATISTA FERREIRA"));
        EXPECT_EQ(campo("CODIGO_CLIENTE").AsInteger(), 30007);
        EXPECT_EQ(f.ActiveControl(), f.DBEdit3);
        clerk.type(*f.DBEdit3, QStringLiteral("401"));
        clerk.press(Qt::Key_Tab);
        EXPECT_EQ(f.DBText1->Caption(), QStringLiteral("VENDA MERCADO INTERNO"));

        // The branch's own table 21 and cash payment as proposed; the species typed.
        EXPECT_EQ(f.ActiveControl(), f.DBEdit5);
        EXPECT_EQ(f.DBText3->Caption(), QStringLiteral("TABELA GOIÁS - RIO VERDE"));
        clerk.press(Qt::Key_Tab);
        EXPECT_EQ(f.ActiveControl(), f.DBEdit6);
        EXPECT_EQ(f.DBText4->Caption(), QStringLiteral("À VISTA"));
        clerk.press(Qt::Key_Tab);
        EXPECT_EQ(f.ActiveControl(), f.DBEdit11);
        clerk.type(*f.DBEdit11, QStringLiteral("901"));
        // The complete header opens the item form: two weight items at the table's minimum prices.
        clerk.expectForm(QStringLiteral("TF_DigitacaoPedidoDetalheProduto"), [&](TForm& item) {
            clerk.type(clerk.find(item, QStringLiteral("Codigo_Produto")), QStringLiteral("7001")); // picanha
            clerk.press(Qt::Key_Return);
            clerk.type(clerk.find(item, QStringLiteral("DBEdit2")), QStringLiteral("5"));
            clerk.press(Qt::Key_Return);
            clerk.press(Qt::Key_Return); // the proposed price; Enter there stores the item
            clerk.type(clerk.find(item, QStringLiteral("Codigo_Produto")), QStringLiteral("7003")); // contrafilé
            clerk.press(Qt::Key_Return);
            clerk.type(clerk.find(item, QStringLiteral("DBEdit2")), QStringLiteral("2"));
            clerk.press(Qt::Key_Return);
            clerk.press(Qt::Key_Return);
            clerk.press(Qt::Key_Return); // an empty product leaves the form
        });
        clerk.press(Qt::Key_Tab);
        EXPECT_EQ(f.DBText5->Caption(), QStringLiteral("BOLETO BANCÁRIO"));
        // No other order of this customer is due the same day: the close asks nothing and leaves the form.
        clerk.click(*f.B_FecharPedido);
    });
    lista.B_Novo->Click();
    clerk.verify();

    const QString novos = daEmpresa + QStringLiteral(" and sequencial_pedido > %1").arg(ultimo, 0, 'f', 0);
    ASSERT_EQ(sessao.conta(novos), 1);
    const auto coluna = [&](const char* nome) {
        return sessao.valor(QStringLiteral("select %1 from ").arg(QString::fromLatin1(nome)) + novos);
    };
    // The team and agent of the clerk, the customer's region, the branch's table, cash, boleto; closed from
    // stock (this branch does not produce to order).
    EXPECT_EQ(coluna("id_equipe_venda").toInt(), 1302);
    EXPECT_EQ(coluna("codigo_representante").toInt(), 40004);
    EXPECT_EQ(coluna("codigo_cliente").toInt(), 30007);
    EXPECT_EQ(coluna("sequencial_regiao_venda").toInt(), 802);
    EXPECT_EQ(coluna("sequencial_categoria_pedido").toInt(), 401);
    EXPECT_EQ(coluna("sequencial_tabela_preco").toInt(), 1205);
    EXPECT_EQ(coluna("sequencial_condicao_pagamento").toInt(), 1101);
    EXPECT_EQ(coluna("id_especie_cobranca").toInt(), 901);
    EXPECT_EQ(coluna("fechado").toInt(), 1);
    EXPECT_EQ(coluna("situacao_producao").toString(), QStringLiteral("ES"));
    // 5 kg x 60,76 + 2 kg x 40,18 (the minimums of table 21 at 98 %): 303,80 + 80,36 = 384,16.
    const double pedido = coluna("sequencial_pedido").toDouble();
    const QString itens = QStringLiteral("karvo_ven.item_pedido where sequencial_pedido = %1").arg(pedido, 0, 'f', 0);
    EXPECT_EQ(sessao.conta(itens
                  + QStringLiteral(" and sequencial_produto = 5001 and quantidade = 5 and "
                                   "valor_unitario = 60.76")),
        1);
    EXPECT_EQ(sessao.conta(itens
                  + QStringLiteral(" and sequencial_produto = 5003 and quantidade = 2 and "
                                   "valor_unitario = 40.18")),
        1);
    EXPECT_DOUBLE_EQ(
        sessao.valor(QStringLiteral("select sum(quantidade * valor_unitario) from ") + itens).toDouble(), 384.16);
}
