// A clerk types a new order's header on the detail form by keyboard, with the searches, in the company that
// works by sales region and in the one that works by sales team; every refusal keeps what was typed and
// leaves the focus on the field. The show sequence and the other sides of the form are not under test: the
// form's fields are set as the show sets them, and the calls to the other sides are recorded.
#include "orders/detail/detalhe.h"
#include "orders/list/digitacao_pedido.h"
#include "shell/banco.h"
#include "shell/pesquisa.h"
#include "tests/support/aplicacao.h"
#include "tests/support/clerk/clerk.h"
#include "tests/support/pedidos/lados_de_teste.h"
#include "tests/support/pedidos/sessao_pedidos.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <memory>

#include <gtest/gtest.h>

using namespace karvo;

namespace {

using test::Aplicacao;

// A new order of the company on the detail form, shown, with the focus nowhere in particular.
class Digitacao {
public:
    // A new order; or, with `pedido`, that order of the list in edit state.
    explicit Digitacao(int empresa, double pedido = 0)
        : sessao(QStringLiteral("ANA"), empresa)
    {
        F_PesquisaGlobal5 = &pesquisa;
        lista.Show();
        lista.B_Localiza->Click();
        // The detail form is the one active window, as when the list opens it modally.
        lista.Hide();
        if (pedido == 0) {
            lista.MainTable.Insert();
        } else {
            EXPECT_TRUE(lista.MainTable.Locate(QStringLiteral("SEQUENCIAL_PEDIDO"), pedido));
            lista.MainTable.Edit();
        }
        detalhe = std::make_unique<TF_DigitacaoPedidoDetalhe>(lista);
        f().OnShow = nullptr;
        f().vFiltro_digitacao_pedido = BuscaCampo(QStringLiteral("KARVO_VEN.PARAMETROS"),
            QStringLiteral("FILTRO_DIGITACAO_PEDIDO"), QStringLiteral("CODIGO_EMPRESA"), QString(), empresa)
                                           .toString();
        f().vFiltroCategoriaVenda = BuscaCampo(QStringLiteral("KARVO_VEN.PARAMETROS"),
            QStringLiteral("FILTRO_CATEGORIA_PEDIDO"), QStringLiteral("CODIGO_EMPRESA"), QString(), empresa)
                                        .toInt();
        f().Panel_EquipeVenda->SetVisible(f().vFiltro_digitacao_pedido == QLatin1String("E"));
        f().Lados.Itens().AbreItens(); // the order's items, as the show opens them
        registra();
        clerk.show(f());
    }
    ~Digitacao()
    {
        detalhe->Hide();
        if (lista.MainTable.State() != TDataSetState::dsBrowse)
            lista.MainTable.Cancel();
        detalhe.reset();
        F_PesquisaGlobal5 = nullptr;
    }

    TF_DigitacaoPedidoDetalhe& f() { return *detalhe; }
    TField& campo(const char* nome) { return lista.MainTable.FieldByName(QString::fromLatin1(nome)); }
    int chamou(const QString& nome) const { return static_cast<int>(chamadas.count(nome)); }

    // Types over the field and leaves it with Tab.
    void digita(TDBEdit& edit, const QString& texto)
    {
        clerk.retype(edit, texto);
        clerk.press(Qt::Key_Tab);
    }
    // F3 in the field, a word in the search and Enter: the one row it finds is chosen.
    void pesquisa_(TDBEdit& edit, const QString& palavra)
    {
        clerk.click(edit);
        clerk.expectForm(QStringLiteral("TF_PesquisaGlobal5"), [this, palavra](TForm&) {
            clerk.type(*pesquisa.Word_Search, palavra);
            clerk.press(Qt::Key_Return);
        });
        clerk.press(edit, Qt::Key_F3);
        clerk.verify();
        // The form has the keyboard again once the search is gone.
        f().activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&f()));
    }

    test::SessaoDePedidos sessao;
    test::Clerk clerk;
    TF_PesquisaGlobal5 pesquisa;
    // Before the list reads the company's parameters.
    struct Preparo {
        explicit Preparo(test::SessaoDePedidos& s)
        {
            // A normal customer is offered 28 days first.
            s.sql(QStringLiteral("update karvo_fin.condicao_situacao set principal = case when "
                                 "sequencial_condicao_pagamento = 1102 then 1 else 0 end "
                                 "where sequencial_situacao_cliente = 1701"));
            // The new order's alerts about the agent's older orders are not under test.
            s.sql(QStringLiteral("update karvo_ven.parametros set emitir_alerta_pedido_pendente = 0, "
                                 "emitir_alert_pedido_dt_futura = 0"));
        }
    } preparo{sessao};
    TF_DigitacaoPedido lista;
    std::unique_ptr<TF_DigitacaoPedidoDetalhe> detalhe;
    QStringList chamadas;
    bool temItens = false;

private:
    // The credit, item and distribution sides of the form, recorded.
    void registra()
    {
        auto anota
            = [this](const char* nome) { return [this, nome](auto&&...) { chamadas << QString::fromLatin1(nome); }; };
        test::LadosDeTeste::Chamadas& c = test::LadosDeTeste::Substitui(f());
        c.AtualizaBotaoFechar = anota("AtualizaBotaoFechar");
        c.Visualiza_Descontos = anota("Visualiza_Descontos");
        c.AtualizaCreditoCliente = anota("AtualizaCreditoCliente");
        c.ExibeCreditoRede = anota("ExibeCreditoRede");
        c.AjustaPainelSituacaoCliente = anota("AjustaPainelSituacaoCliente");
        c.PageControl1Change = anota("PageControl1Change");
        // The clerk adds the first item in the item form that opens.
        c.B_AdicionaClick = [this] {
            chamadas << QStringLiteral("B_AdicionaClick");
            temItens = true;
        };
        c.TemItens = [this] { return temItens; };
    }
};

} // namespace

TEST(DigitacaoCabecalho, RegionModeTheClerkTypesAgentCustomerConditionAndSpecies)
{
    Aplicacao app;
    Digitacao d(1);
    TF_DigitacaoPedidoDetalhe& f = d.f();
    ASSERT_EQ(f.vFiltro_digitacao_pedido, QStringLiteral("R"));

    // Agent 0 is no agent.
    ASSERT_EQ(d.lista.MainTable.State(), TDataSetState::dsInsert);
    d.digita(*f.DBEdit1, QStringLiteral("0"));
    EXPECT_FALSE(f.Agente_OK);
    EXPECT_TRUE(d.campo("CODIGO_REPRESENTANTE").IsNull());

    d.pesquisa_(*f.DBEdit1, QStringLiteral("MARCOS"));
    EXPECT_EQ(d.campo("CODIGO_ENTIDADE_REPRESENTANTE").AsInteger(), 2101);
    EXPECT_EQ(d.campo("CODIGO_REPRESENTANTE").AsInteger(), 40001);
    EXPECT_EQ(d.campo("NOME_FANTASIA_REPRESENTANTE").AsString(), QStringLiteral("MARCOS REPRESENTAÇÕES"));
    EXPECT_EQ(d.campo("FORMA_PEDIDO").AsString(), QStringLiteral("T"));
    EXPECT_TRUE(f.Agente_OK);

    // Planalto buys from Marcos, but in the Distrito Federal, outside his regions: the edit is emptied.
    d.clerk.expectMessage(QStringLiteral("Este Cliente não é deste Representante ou o Cliente não pertence a Região "
                                         "de Venda informada!"));
    d.digita(*f.DBEdit4, QStringLiteral("2003"));
    d.clerk.verify();
    EXPECT_TRUE(f.DBEdit4->Focused());
    EXPECT_TRUE(d.campo("CODIGO_ENTIDADE_CLIENTE").IsNull());
    EXPECT_FALSE(f.Cliente_OK);

    // The customer search offers the customers of Marcos's regions; Pampa brings its defaults.
    d.pesquisa_(*f.DBEdit4, QStringLiteral("PAMPA"));
    EXPECT_EQ(d.campo("CODIGO_ENTIDADE_CLIENTE").AsInteger(), 2002);
    EXPECT_EQ(d.campo("CODIGO_CLIENTE").AsInteger(), 30002);
    EXPECT_EQ(d.campo("NOME_CLIENTE").AsString(), QStringLiteral("CASA DE CARNES PAMPA"));
    EXPECT_EQ(d.campo("ID_ENTIDADE_CLIENTE").AsInteger(), 10002);
    EXPECT_EQ(d.campo("SEQUENCIAL_REGIAO_VENDA").AsInteger(), 805);
    EXPECT_EQ(d.campo("REGIAO_VENDA").AsString(), QStringLiteral("EIXO ANÁPOLIS"));
    EXPECT_EQ(f.vUf_Cliente, QStringLiteral("GO"));
    EXPECT_FALSE(f.Tab_Exp->Visible());
    // Marcos's default category; Pampa's default table, editable since it has two; 28 days proposed.
    EXPECT_EQ(d.campo("SEQUENCIAL_CATEGORIA_PEDIDO").AsInteger(), 401);
    EXPECT_EQ(d.campo("DESCRICAO_CATEGORIA").AsString(), QStringLiteral("VENDA MERCADO INTERNO"));
    EXPECT_TRUE(f.Categoria_OK);
    EXPECT_EQ(d.campo("NUMERO_TABELA").AsInteger(), 21);
    EXPECT_EQ(d.campo("DESCRICAO_TABELA_PRECO").AsString(), QStringLiteral("TABELA GOIÁS"));
    EXPECT_TRUE(f.DBEdit5->Enabled());
    EXPECT_TRUE(f.TabelaPreco_OK);
    EXPECT_EQ(d.campo("CODIGO_CONDICAO_PAGAMENTO").AsInteger(), 12);
    EXPECT_EQ(d.campo("SEQUENCIAL_CONDICAO_PAGAMENTO").AsInteger(), 1102);
    EXPECT_TRUE(f.DBEdit6->Enabled());
    EXPECT_FALSE(f.CondicaoPagamento_OK); // proposed, not accepted
    EXPECT_TRUE(f.Cliente_OK);
    EXPECT_TRUE(f.Secao_OK);
    EXPECT_EQ(f.especie_pagamento_cliente, 0); // Pampa has no species of its own: the agent's apply
    EXPECT_TRUE(f.DBEdit6->Focused());         // the first field not accepted yet
    EXPECT_GE(d.chamou(QStringLiteral("AtualizaCreditoCliente")), 1);
    EXPECT_EQ(d.chamou(QStringLiteral("B_AdicionaClick")), 0);

    // A blocked table and a table of the agent for a customer with tables of its own are refused.
    d.clerk.expectMessage(QStringLiteral("Não é possível realizar esta operação com uma Tabela Bloqueada!"));
    d.digita(*f.DBEdit5, QStringLiteral("26"));
    d.clerk.verify();
    EXPECT_TRUE(f.DBEdit5->Focused());
    d.clerk.expectMessage(QStringLiteral("Essa Tabela de Preço não pertence ao Cliente ou ao Representante!"));
    d.digita(*f.DBEdit5, QStringLiteral("22"));
    d.clerk.verify();
    EXPECT_TRUE(f.DBEdit5->Focused());
    EXPECT_EQ(d.campo("NUMERO_TABELA").AsInteger(), 22);
    // The price-table search: Pampa's mix table negotiates the order's quantity by product.
    d.pesquisa_(*f.DBEdit5, QStringLiteral("MIX"));
    EXPECT_EQ(d.campo("NUMERO_TABELA").AsInteger(), 24);
    EXPECT_EQ(d.campo("TIPO_QTDE_NEGOCIADA").AsString(), QStringLiteral("P"));
    EXPECT_EQ(d.campo("VARIACAO_UNIDADE_VENDIDA").AsInteger(), 1);
    EXPECT_TRUE(d.lista.Dados.vExibirQtdeNegociadaMixProduto);
    EXPECT_FALSE(d.lista.Dados.vQtdeNegociadaPorItem);
    EXPECT_EQ(d.campo("DESCRICAO_TABELA_PRECO").AsString(), QStringLiteral("TABELA MIX CHURRASCO"));
    d.clerk.click(*f.DBEdit6);

    // A condition without parcels is refused and stays typed.
    d.clerk.expectMessage(QStringLiteral("Esta Condição de Pagamento não possui parcelas cadastradas !"));
    d.digita(*f.DBEdit6, QStringLiteral("15"));
    d.clerk.verify();
    EXPECT_TRUE(f.DBEdit6->Focused());
    EXPECT_EQ(d.campo("CODIGO_CONDICAO_PAGAMENTO").AsInteger(), 15);
    d.digita(*f.DBEdit6, QStringLiteral("13"));
    EXPECT_TRUE(f.CondicaoPagamento_OK);
    EXPECT_EQ(d.campo("DESCRICAO_CONDICAO_PAGAMENTO").AsString(), QStringLiteral("28/35/42 DIAS"));

    // The card is not permitted under 28/35/42 days: refused, typed, and no card type left behind.
    d.clerk.expectMessage(
        QStringLiteral("Essa Espécie Cobrança não localizada ou não permitida para a Condição de Pagamento!"));
    d.digita(*f.DBEdit11, QStringLiteral("902"));
    d.clerk.verify();
    EXPECT_TRUE(f.DBEdit11->Focused());
    EXPECT_EQ(d.campo("ID_ESPECIE_COBRANCA").AsInteger(), 902);
    EXPECT_TRUE(d.campo("TIPO_ESPECIE_COBRANCA").IsNull());
    EXPECT_FALSE(f.EspeciePagamento_OK);

    // The species search lists Marcos's species that the condition permits; the boleto completes the header.
    d.pesquisa_(*f.DBEdit11, QStringLiteral("BOLETO"));
    EXPECT_EQ(d.campo("ID_ESPECIE_COBRANCA").AsInteger(), 901);
    EXPECT_EQ(d.campo("DESCRICAO_ESPECIE_COBRANCA").AsString(), QStringLiteral("BOLETO BANCÁRIO"));
    EXPECT_EQ(d.campo("TIPO_ESPECIE_COBRANCA").AsString(), QStringLiteral("BO"));
    EXPECT_EQ(d.campo("DESCR_VALOR_MIN_PARCELA").AsString(), QStringLiteral("150,00"));
    EXPECT_TRUE(f.EspeciePagamento_OK);
    EXPECT_FALSE(f.pnlSituacaoPagamento->Visible());
    EXPECT_EQ(d.chamou(QStringLiteral("B_AdicionaClick")), 1); // the first item opens by itself
}

TEST(DigitacaoCabecalho, TeamModeTheClerkTypesTeamAgentCustomerAndSpecies)
{
    Aplicacao app;
    Digitacao d(2);
    TF_DigitacaoPedidoDetalhe& f = d.f();
    ASSERT_EQ(f.vFiltro_digitacao_pedido, QStringLiteral("E"));

    d.pesquisa_(*f.dbEquipeVenda, QStringLiteral("EQUIPE A"));
    EXPECT_EQ(d.campo("CODIGO_EQUIPE_VENDA").AsString(), QStringLiteral("32"));
    EXPECT_EQ(d.campo("DESCRICAO_EQUIPE_VENDA").AsString(), QStringLiteral("EQUIPE ATACADO"));
    EXPECT_EQ(d.campo("ID_EQUIPE_VENDA").AsInteger(), 1302);

    // Luciana is in none of the user's teams of code 32.
    d.clerk.expectMessage(QStringLiteral("Este representante não existe ou não está relacionado"));
    d.digita(*f.DBEdit1, QStringLiteral("2102"));
    d.clerk.verify();
    EXPECT_TRUE(f.DBEdit1->Focused());
    EXPECT_EQ(d.campo("CODIGO_ENTIDADE_REPRESENTANTE").AsInteger(), 2102);

    // The agent search offers the team's members.
    d.pesquisa_(*f.DBEdit1, QStringLiteral("MARCOS"));
    EXPECT_EQ(d.campo("CODIGO_REPRESENTANTE").AsInteger(), 40001);
    EXPECT_TRUE(f.Agente_OK);
    EXPECT_EQ(d.campo("CODIGO_EQUIPE_VENDA").AsString(), QStringLiteral("32")); // kept

    // São Jorge's link to Marcos was dropped.
    d.clerk.expectMessage(QStringLiteral("Este Cliente não é deste Representante!"));
    d.digita(*f.DBEdit4, QStringLiteral("2005"));
    d.clerk.verify();
    EXPECT_TRUE(f.DBEdit4->Focused());
    EXPECT_EQ(d.campo("CODIGO_ENTIDADE_CLIENTE").AsInteger(), 2005);
    EXPECT_FALSE(f.Cliente_OK);

    // Pampa: named by its legal name in this company; the branch's own table is the agent's only one.
    d.digita(*f.DBEdit4, QStringLiteral("2002"));
    EXPECT_EQ(d.campo("NOME_CLIENTE").AsString(), QStringLiteral("CASA DE CARNES PAMPA LTDA"));
    EXPECT_EQ(d.campo("SEQUENCIAL_CATEGORIA_PEDIDO").AsInteger(), 401); // the agent's default, agent's first
    EXPECT_EQ(d.campo("DESCRICAO_TABELA_PRECO").AsString(), QStringLiteral("TABELA GOIÁS - RIO VERDE"));
    EXPECT_FALSE(f.DBEdit5->Enabled());
    EXPECT_TRUE(f.TabelaPreco_OK);
    EXPECT_EQ(d.campo("CODIGO_CONDICAO_PAGAMENTO").AsInteger(), 12);
    EXPECT_TRUE(f.DBEdit6->Focused());

    // The category search lists the agent's categories, then the customer's.
    d.pesquisa_(*f.DBEdit3, QStringLiteral("EXPORTA"));
    EXPECT_EQ(d.campo("SEQUENCIAL_CATEGORIA_PEDIDO").AsInteger(), 402);
    EXPECT_TRUE(f.Categoria_OK);
    EXPECT_TRUE(f.Tab_Exp->Visible());

    // The condition search lists the conditions of the customer's situation with parcels.
    d.pesquisa_(*f.DBEdit6, QStringLiteral("7 DIAS"));
    EXPECT_EQ(d.campo("CODIGO_CONDICAO_PAGAMENTO").AsInteger(), 14);
    EXPECT_TRUE(f.CondicaoPagamento_OK);

    // A species of no one of the order is refused; the card, permitted under 7 days, is Marcos's.
    d.clerk.expectMessage(QStringLiteral("Essa Espécie Cobrança não é deste Representante!"));
    d.digita(*f.DBEdit11, QStringLiteral("904"));
    d.clerk.verify();
    EXPECT_TRUE(f.DBEdit11->Focused());
    EXPECT_TRUE(d.campo("TIPO_ESPECIE_COBRANCA").IsNull());
    d.pesquisa_(*f.DBEdit11, QStringLiteral("CART"));
    EXPECT_EQ(d.campo("TIPO_ESPECIE_COBRANCA").AsString(), QStringLiteral("CT"));
    EXPECT_EQ(d.campo("DESCR_VALOR_MIN_PARCELA").AsString(), QStringLiteral("Não há"));
    EXPECT_TRUE(f.pnlSituacaoPagamento->Visible());
    EXPECT_EQ(d.campo("DESCRICAO_CARTAO_SITUACAO").AsString(), QStringLiteral("Aguardando geração do link."));
    EXPECT_EQ(d.chamou(QStringLiteral("B_AdicionaClick")), 1);
}

TEST(DigitacaoCabecalho, CategoriesDecideExportRemittanceAndReturnsNote)
{
    Aplicacao app;
    Digitacao d(1);
    TF_DigitacaoPedidoDetalhe& f = d.f();
    d.digita(*f.DBEdit1, QStringLiteral("2101"));
    // An inactive customer is refused after its defaults were filled; they stay.
    d.clerk.expectMessage(QStringLiteral("Atenção! Esse Cliente encontra-se inativado no Sistema."));
    d.digita(*f.DBEdit4, QStringLiteral("2008"));
    d.clerk.verify();
    EXPECT_TRUE(f.DBEdit4->Focused());
    EXPECT_EQ(d.campo("CODIGO_CLIENTE").AsInteger(), 30008);
    EXPECT_EQ(d.campo("SEQUENCIAL_CATEGORIA_PEDIDO").AsInteger(), 401);
    d.digita(*f.DBEdit4, QStringLiteral("2002"));
    ASSERT_TRUE(f.Cliente_OK);

    // The transfer category is not Marcos's: refused and typed.
    d.clerk.expectMessage(QStringLiteral("Categoria não localizada!"));
    d.digita(*f.DBEdit3, QStringLiteral("405"));
    d.clerk.verify();
    EXPECT_TRUE(f.DBEdit3->Focused());
    EXPECT_EQ(d.campo("SEQUENCIAL_CATEGORIA_PEDIDO").AsInteger(), 405);
    EXPECT_FALSE(f.Categoria_OK);

    // Export: its tab and port; a domestic category hides the tab and clears the port.
    d.digita(*f.DBEdit3, QStringLiteral("402"));
    EXPECT_TRUE(f.Tab_Exp->Visible());
    EXPECT_TRUE(f.Categoria_OK);
    f.PageControl1->SetActivePage(f.Tab_Exp);
    d.pesquisa_(*f.DBEdit14, QStringLiteral("PORTO DE S"));
    EXPECT_EQ(d.campo("SEQUENCIAL_PORTO").AsInteger(), 1501);
    EXPECT_EQ(d.campo("DESCRICAO_PORTO").AsString(), QStringLiteral("PORTO DE SANTOS"));
    d.digita(*f.DBEdit3, QStringLiteral("401"));
    EXPECT_FALSE(f.Tab_Exp->Visible());
    EXPECT_TRUE(d.campo("SEQUENCIAL_PORTO").IsNull());

    // Future delivery issues a remittance note: its customer must be the agent's.
    d.digita(*f.DBEdit3, QStringLiteral("404"));
    EXPECT_TRUE(f.tabRemessaContaOrdem->Visible());
    f.PageControl1->SetActivePage(f.tabRemessaContaOrdem);
    d.clerk.expectMessage(QStringLiteral("Cliente não Encontrado"));
    d.digita(*f.DBEdit15, QStringLiteral("30004"));
    d.clerk.verify();
    EXPECT_TRUE(d.campo("CODIGO_CLIENTE_REMESSA").IsNull());
    d.digita(*f.DBEdit15, QStringLiteral("30001"));
    EXPECT_EQ(d.campo("RAZAO_CLIENTE_REMESSA").AsString(), QStringLiteral("SUPERMERCADOS BOA COMPRA LTDA"));
    d.digita(*f.DBEdit3, QStringLiteral("401"));
    EXPECT_FALSE(f.tabRemessaContaOrdem->Visible());
    EXPECT_TRUE(d.campo("CODIGO_CLIENTE_REMESSA").IsNull());

    // A bonus invoices goods missing from a delivery: the returns note becomes due, and must be Pampa's.
    d.digita(*f.DBEdit3, QStringLiteral("403"));
    EXPECT_TRUE(f.pnlNotaDevolucao->Visible());
    EXPECT_FALSE(f.NotaDevolucao_Ok);
    d.clerk.expectMessage(QStringLiteral("Nota de Devolução não está aberta ou não pertence ao cliente"));
    d.digita(*f.DBNotaDevolucao, QStringLiteral("60002"));
    d.clerk.verify();
    EXPECT_TRUE(f.DBNotaDevolucao->Focused());
    EXPECT_EQ(d.campo("NOTA_DEVOLUCAO").AsInteger(), 60002);
    EXPECT_FALSE(f.NotaDevolucao_Ok);
    d.pesquisa_(*f.DBNotaDevolucao, QStringLiteral("4411"));
    EXPECT_EQ(d.campo("DESC_ENTRADA_DEV").AsString(), QStringLiteral("Nota: 4411 Série: 1"));
    EXPECT_TRUE(f.NotaDevolucao_Ok);
}

TEST(DigitacaoCabecalho, TheConditionIsLockedWhileTheOrderHasStoredItems)
{
    Aplicacao app;
    Digitacao d(1, 100101);
    TF_DigitacaoPedidoDetalhe& f = d.f();
    f.Lados.Cliente().HabilitaCondicaoPagamento();
    EXPECT_FALSE(f.DBEdit6->Enabled());
    EXPECT_FALSE(f.B_CondicaoPagamento->Enabled());
    d.sessao.sql(QStringLiteral("delete from karvo_ven.item_pedido where sequencial_pedido = 100101"));
    f.Lados.Cliente().HabilitaCondicaoPagamento();
    EXPECT_TRUE(f.DBEdit6->Enabled());
    EXPECT_TRUE(f.B_CondicaoPagamento->Enabled());
}
