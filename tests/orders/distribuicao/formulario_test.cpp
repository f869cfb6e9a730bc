// The distribution on the order detail form over a real server: the switches, the grid built from the
// columns in use and its cells that refuse a total beyond the item's quantity, and closing and reopening a
// distributed order.
#include "orders/detail/detalhe.h"
#include "orders/detail/fechamento.h"
#include "orders/distribution/aba_distribuicao.h"
#include "orders/distribution/distribuicao.h"
#include "orders/distribution/entregas_filho.h"
#include "orders/distribution/lojas_rede.h"
#include "orders/items/itens_pedido.h"
#include "orders/list/digitacao_pedido.h"
#include "orders/list/pesquisa.h"
#include "platform/forms/controls.h"
#include "platform/forms/dbcontrols.h"
#include "platform/forms/form.h"
#include "platform/grid/grid.h"
#include "platform/values/errors.h"
#include "shell/banco.h"
#include "tests/orders/distribuicao/fixture.h"
#include "tests/support/aplicacao.h"
#include "tests/support/pedidos/sessao_pedidos.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <gtest/gtest.h>

using namespace karvo;

namespace {

using test::Aplicacao;

// Each test starts from freshly inserted orders and its own pair of forms, without a main window.
// A test calls Abre to put the header on one order, then MostraAba when it needs a tab built, and
// then drives the controls. What the user would have been told is read from sessao.mensagens, and
// what was stored is read back through sessao with SQL that bypasses the forms' queries.
class DistribuicaoNoFormulario : public ::testing::Test {
public:
    // Members are built in this order and destroyed in reverse, so the application exists before
    // the session and both outlive the forms.
    Aplicacao app;
    test::SessaoDePedidos sessao;
    std::unique_ptr<TF_DigitacaoPedido> lista;
    std::unique_ptr<TF_DigitacaoPedidoDetalhe> detalhe;

    void SetUp() override
    {
        // The orders are inserted before the forms exist, so the first query a form opens already
        // finds them.
        sessao.sql(QString::fromUtf8(kFixtureDistribuicao));
        lista = std::make_unique<TF_DigitacaoPedido>();
        lista->FormCreate();
        lista->Dados.Mostra();
        lista->Dados.origem = QStringLiteral("CA");
        detalhe = std::make_unique<TF_DigitacaoPedidoDetalhe>(*lista);
        // The detail form edits the list's own query through this pointer instead of holding a
        // copy. A header change made in a test is therefore a change to the current record of
        // lista->MainTable.
        detalhe->MainTable = &lista->MainTable;
    }
    void TearDown() override
    {
        // The detail form holds a reference to the list and a pointer to its query, so it has to
        // go first.
        detalhe.reset();
        lista.reset();
    }

    // The list on today's orders, at `pedido`, in edit as the detail form receives it.
    void Abre(double pedido)
    {
        // Tests may call Abre several times. Each call goes back to the original SQL text before
        // applying the search, so that the criteria of one call are not added on top of those of
        // the call before.
        TQuery& m = lista->MainTable;
        m.Close();
        m.SQL().Assign(lista->Dados.MainTableOriginal);
        pedidos::CriteriosPesquisa c;
        c.codigoEmpresa = 1;
        c.periodo = pedidos::kPersonalizado;
        // The fixture dates its orders with the database's current_date, so the period is taken
        // from the server's clock, not from the local one. A day on either side keeps the orders
        // inside it even if midnight passes between the insert and the search.
        c.data = DateOf(DataHoraServidor()) - 1;
        c.dataFinal = DateOf(DataHoraServidor()) + 1;
        pedidos::AplicaPesquisa(m, pedidos::MontaPesquisa(c, DateOf(DataHoraServidor())));
        m.Open();
        // A failed ASSERT returns from Abre alone, not from the test that called it. The header
        // would then not be in edit and the items not opened, so later failures in the same test
        // may only be consequences of this one.
        ASSERT_TRUE(m.Locate(QStringLiteral("SEQUENCIAL_PEDIDO"), pedido));
        // The tests write header fields through Campo, which needs the record in edit.
        m.Edit();
        detalhe->Lados.Itens().AbreItens();
        detalhe->CheckBox1->SetCheckedSilent(true);
        detalhe->tabRemessaContaOrdem->SetVisible(false);
        detalhe->Itens->gbAdicionaItensBO->SetVisible(false);
        detalhe->Fechamento->AtualizaBotaoFechar();
    }
    pedidos::DistribuicaoDoPedido& Distribuicao() { return *detalhe->Distribuicao; }
    pedidos::AbaDistribuicao& Aba() { return Distribuicao().Aba(); }
    // The page is made visible and active first, because the change handler works for the page
    // that is showing. The handler is called directly, and it is this call that builds the grid
    // and adds the missing distribution rows that the tests look for afterwards.
    void MostraAba(TTabSheet* aba)
    {
        aba->SetVisible(true);
        detalhe->PageControl1->SetActivePage(aba);
        detalhe->Lados.Distribuicao().PageControl1Change();
    }
    // Turns the outcome of an action into text that a test can compare: empty when nothing was
    // thrown, the message for an error, and "(abort) " with the messages shown so far for an
    // abort. The prefix is there even when no message was shown, so an abort cannot pass for
    // success.
    QString Executa(const std::function<void()>& acao)
    {
        try {
            acao();
        } catch (const EAbort&) {
            return QStringLiteral("(abort) ") + sessao.mensagens.join(QStringLiteral(" | "));
        } catch (const Exception& e) {
            return e.Message();
        }
        return {};
    }
};

} // namespace

TEST_F(DistribuicaoNoFormulario, TheSwitchesExcludeEachOtherAndARefusedBoxGoesBack)
{
    Abre(930001);
    TCheckBox* rede = Distribuicao().ckbDistribuicaoRede;
    TCheckBox* filho = detalhe->ckbDistribuirPedidoFilho;
    // The fixture already stores 1 in DISTRIBUICAO_REDE. Only the box has to be brought into line
    // with it, so that the tick on the next line meets a chain distribution that is on.
    rede->SetCheckedSilent(true);
    filho->SetChecked(true);
    EXPECT_EQ(sessao.mensagens.value(0),
        QStringLiteral(
            "Operação não permitida! Para ativar a Dividir em pedidos filhos para o mesmo cliente o parâmetro "
            "Distribuição de Rede deverá estar desmarcado. Verifique!"));
    EXPECT_FALSE(filho->Checked());
    EXPECT_EQ(detalhe->Campo("DISTRIBUIR_PEDIDO_FILHO").AsInteger(), 0);
    EXPECT_EQ(detalhe->Campo("DISTRIBUICAO_REDE").AsInteger(), 1);

    // Unticking the chain hides its tab; the category (406) lets the child-order panel show again.
    detalhe->Q_Categoria.Close();
    // The parameter is set while the query is closed, so that Open reads category 406. This must
    // come before the chain is unticked, since the panel's visibility depends on both the category
    // and the box.
    detalhe->Q_Categoria.ParamByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).SetValue(406);
    detalhe->Q_Categoria.Open();
    rede->SetChecked(false);
    EXPECT_EQ(detalhe->Campo("DISTRIBUICAO_REDE").AsInteger(), 0);
    EXPECT_FALSE(detalhe->tabDistribuicaoRede->Visible());
    EXPECT_FALSE(Aba().Q_ItemDistribuicaoRede.Active());
    EXPECT_TRUE(detalhe->pnlDistribuirPedidoFilho->Visible());

    filho->SetChecked(true);
    EXPECT_EQ(detalhe->Campo("DISTRIBUIR_PEDIDO_FILHO").AsInteger(), 1);
    // Both kinds of distribution share this one tab, and the caption tells which of them is on.
    EXPECT_EQ(detalhe->tabDistribuicaoRede->Caption(), QStringLiteral("Distribuição Pedido"));
    EXPECT_TRUE(detalhe->tabDistribuicaoRede->Visible());
    // value(0) reads the oldest message, so the refusal from the first half has to be cleared for
    // the next check to see the new one.
    sessao.mensagens.clear();
    rede->SetChecked(true);
    EXPECT_EQ(sessao.mensagens.value(0),
        QStringLiteral(
            "Operação não permitida! Para ativar a Distribuição de Rede o parâmetro Dividir em pedidos filhos "
            "para o mesmo cliente deverá estar desmarcado. Verifique!"));
    EXPECT_FALSE(rede->Checked());
    EXPECT_EQ(detalhe->Campo("DISTRIBUICAO_REDE").AsInteger(), 0);
}

TEST_F(DistribuicaoNoFormulario, ParentsAndChildrenAreToldApart)
{
    // Children of 930001 and 930002; 930003 names 930001 as origin but has both switches of its origin off.
    sessao.sql(QStringLiteral(R"(
insert into karvo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, sequencial_categoria_pedido,
       codigo_cliente, codigo_representante, sequencial_tabela_preco, sequencial_condicao_pagamento,
       id_especie_cobranca, sequencial_regiao_venda, data_emissao, situacao, fechado, sequencial_pedido_origem)
select v.seq, v.seq::text, 1, 406, 30006, 40001, 1201, 1101, 901, 801, current_date, 'A', 1, v.origem
  from (values (930101, 930001), (930102, 930002)) v (seq, origem);
update karvo_ven.pedido set distribuir_pedido_filho = 1 where sequencial_pedido = 930001;)"));
    // pai is the expected answer of PossuiPedidosFilhos. filhoDistribuido is that of
    // PedidoOrigemDistribuido and also decides whether DBMemo3 ends up enabled.
    struct Caso {
        double pedido;
        bool pai;
        bool filhoDistribuido;
    };
    // 930001 has both switches on now: its child is not a distributed child; 930002 is a real parent.
    for (const Caso& c : {Caso{930001, true, false}, Caso{930002, true, false}, Caso{930101, false, false},
             Caso{930102, false, true}, Caso{930003, false, false}}) {
        SCOPED_TRACE(c.pedido);
        Abre(c.pedido);
        EXPECT_EQ(Distribuicao().PossuiPedidosFilhos(), c.pai);
        EXPECT_EQ(Distribuicao().PedidoOrigemDistribuido(), c.filhoDistribuido);
        // All four memos start disabled, so an enabled DBMemo3 can only come from the call below
        // and not from the previous case.
        for (TDBMemo* m : {detalhe->DBMemo1, detalhe->DBMemo2, detalhe->DBMemo3, detalhe->DBMemo5})
            m->SetEnabled(false);
        Distribuicao().HabilitaObservacoesPedidoFilho();
        EXPECT_EQ(detalhe->DBMemo3->Enabled(), c.filhoDistribuido);
    }
    // A parent whose switches are off is never a parent.
    sessao.sql(
        QStringLiteral("update karvo_ven.pedido set distribuir_pedido_filho = 0 where sequencial_pedido = 930002"));
    // The update went straight to the database, so the order has to be read again. Its child
    // 930102 still exists, which shows that having a child is not enough without a switch.
    Abre(930002);
    EXPECT_FALSE(Distribuicao().PossuiPedidosFilhos());
}

TEST_F(DistribuicaoNoFormulario, TheGridShowsTheStoresInUseAndARefusedCellKeepsItsEditor)
{
    Abre(930001);
    // A new item gets its row with the column customers of the order when the grid is built.
    sessao.sql(QStringLiteral(R"(
insert into karvo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
                                   valor_unitario, tipo_unidade, tipo_unidade_medida, expedido)
values (9930013, 930001, 5004, 5, 21, 'P', 'P', 0);)"));
    // Shown at the smallest screen the plants use, so that the grid paints and edits in place.
    detalhe->resize(1366, 768);
    detalhe->show();
    MostraAba(detalhe->tabDistribuicaoRede);
    EXPECT_TRUE(Aba().btnDestinos->Visible());
    EXPECT_FALSE(Aba().btnEntregas->Visible());
    EXPECT_EQ(sessao
                  .valor(QStringLiteral("select codigo_cliente_1 || '/' || codigo_cliente_2 from "
                                        "karvo_ven.pedido_distribuicao_rede where sequencial_item_pedido = 9930013"))
                  .toString(),
        QStringLiteral("30006/30009"));
    TGridView& v = *Aba().cxGridDistribuicaoRede->view();
    EXPECT_TRUE(Aba().bandaDistribuicao->visible());
    // Each visible quantity column adds 80 to the band, so two stores give 160.
    EXPECT_EQ(Aba().bandaDistribuicao->width(), 160);
    // The customer's code and the name are separated by a carriage return. The space at the end
    // belongs to the expected text.
    EXPECT_EQ(Aba().colunasQuantidade[0]->caption(), QStringLiteral("30006\rBOA COMPRA "));
    EXPECT_EQ(Aba().colunasQuantidade[1]->caption(), QStringLiteral("30009\rBOA COMPRA "));
    EXPECT_TRUE(Aba().colunasQuantidade[1]->visible());
    EXPECT_FALSE(Aba().colunasQuantidade[2]->visible());
    // Two items from the fixture plus 9930013, whose row was added when the tab was shown.
    EXPECT_EQ(Aba().Q_ItemDistribuicaoRede.RecordCount(), 3);

    // Picanha: 20 kg, 12 to the first store. 9 more would be 21.
    TGrid& grade = *Aba().cxGridDistribuicaoRede;
    ASSERT_TRUE(grade.focusCell(0, Aba().colunasQuantidade[1]));
    grade.showEditor(QStringLiteral("9"), true);
    // A refused value stays in the open editor, with the reason in errorText instead of in a
    // message box. The test can therefore type the correction into the same editor without
    // focusing the cell again.
    EXPECT_FALSE(grade.postEditor());
    EXPECT_TRUE(grade.editing());
    EXPECT_EQ(grade.errorText(), pedidos::distribuicao::kMensagemTotalExcedido);
    // 12 + 8 = 20 is exactly the item's quantity: the limit itself is accepted, and only a total
    // above it is refused.
    grade.editor()->setText(QStringLiteral("8"));
    EXPECT_TRUE(grade.postEditor());
    // Posted at once, the total follows, and only the quantities are written.
    EXPECT_EQ(sessao
                  .valor(QStringLiteral("select quantidade_2 from karvo_ven.pedido_distribuicao_rede where "
                                        "sequencial_item_pedido = 9930011"))
                  .toString(),
        QStringLiteral("8"));
    EXPECT_EQ(Aba().Q_ItemDistribuicaoRede.FieldByName(QStringLiteral("TOTAL_DISTRIBUIDO")).AsFloat(), 20);

    // Read-only once the order is locked.
    Distribuicao().QuantidadesDistribuicaoEditaveis(false);
    EXPECT_TRUE(Aba().colunasQuantidade[0]->readOnly());
    // Pictures are saved only when the variable names a folder, so an ordinary run writes nothing.
    // The second picture changes the active page, which is why this block comes after the checks
    // on the grid.
    if (const QString pasta = qEnvironmentVariable("KARVO_SCREENSHOTS"); !pasta.isEmpty()) {
        detalhe->grab().save(pasta + QStringLiteral("/TF_DigitacaoPedidoDetalhe_distribuicao.png"));
        detalhe->PageControl1->SetActivePage(detalhe->Tab_Produto);
        detalhe->grab().save(pasta + QStringLiteral("/TF_DigitacaoPedidoDetalhe_produtos.png"));
    }
    (void)v;
}

TEST_F(DistribuicaoNoFormulario, ClosingMakesTheChildOrdersAndReopeningUndoesThem)
{
    Abre(930001);
    MostraAba(detalhe->tabDistribuicaoRede);
    // An empty result means that closing neither threw nor aborted. On failure the comparison
    // prints the text of the error or the messages shown.
    EXPECT_EQ(Executa([&] { detalhe->B_FecharPedido->Click(); }), QString());
    EXPECT_EQ(sessao
                  .valor(QStringLiteral("select situacao || fechado from karvo_ven.pedido where sequencial_pedido = "
                                        "930001"))
                  .toString(),
        QStringLiteral("C1"));
    // Store 30006 gets 12 x 25.00 + 4 x 41.00 = 464.00 and store 30009 gets 8 x 25.00 + 6 x 41.00
    // = 446.00. Together that is 910.00, the value of the parent's own items (20 x 25.00 + 10 x
    // 41.00), so nothing is lost in the split.
    EXPECT_EQ(sessao
                  .valor(QStringLiteral("select sum(valor) from karvo_ven.pedido where sequencial_pedido_origem = "
                                        "930001 and codigo_cliente in (30006, 30009)"))
                  .toDouble(),
        464.00 + 446.00);
    // One child order for each store, not one for each item.
    EXPECT_EQ(sessao.conta(QStringLiteral("karvo_ven.pedido where sequencial_pedido_origem = 930001")), 2);
    EXPECT_TRUE(sessao.mensagens.join(u'|').contains(QStringLiteral("A Distribuição Rede foi gerada com sucesso")));

    // Reopening is run with the header in edit, the state in which Abre also hands over an order.
    detalhe->Cabecalho().Edit();
    EXPECT_EQ(Executa([&] { detalhe->Fechamento->ReabrePedido(); }), QString());
    EXPECT_EQ(sessao.conta(QStringLiteral("karvo_ven.pedido where sequencial_pedido_origem = 930001")), 0);
    // Back to the fixture's values, situacao A and fechado 0.
    EXPECT_EQ(sessao
                  .valor(QStringLiteral("select situacao || fechado from karvo_ven.pedido where sequencial_pedido = "
                                        "930001"))
                  .toString(),
        QStringLiteral("A0"));
}

TEST_F(DistribuicaoNoFormulario, ARowBeyondTheItemsQuantityIsNotPosted)
{
    Abre(930001);
    detalhe->resize(1366, 768);
    detalhe->show();
    MostraAba(detalhe->tabDistribuicaoRede);
    TQuery& q = Aba().Q_ItemDistribuicaoRede;
    TGridView& v = *Aba().cxGridDistribuicaoRede->view();
    // The focus starts on the second quantity column, so finding it on the first one after the
    // refusal shows that the refused post moved it.
    ASSERT_TRUE(Aba().cxGridDistribuicaoRede->focusCell(0, Aba().colunasQuantidade[1]));
    // Both cells changed past the cell checks (15 + 8 = 23 of 20 kg): the post is refused with the same text.
    q.Edit();
    q.FieldByName(QStringLiteral("QUANTIDADE_1")).SetAsFloat(15);
    q.FieldByName(QStringLiteral("QUANTIDADE_2")).SetAsFloat(8);
    EXPECT_THROW(q.Post(), EAbort);
    EXPECT_EQ(sessao.mensagens.value(0), pedidos::distribuicao::kMensagemTotalExcedido);
    // The row stays in edit with its values, so the user can correct it. The step further down
    // relies on this: it changes only QUANTIDADE_2 and still counts on the 15 in QUANTIDADE_1.
    EXPECT_EQ(q.State(), TDataSetState::dsEdit);
    EXPECT_EQ(v.focusedColumn(), Aba().colunasQuantidade[0]);
    EXPECT_EQ(sessao
                  .valor(QStringLiteral("select quantidade_1 from karvo_ven.pedido_distribuicao_rede where "
                                        "sequencial_item_pedido = 9930011"))
                  .toString(),
        QStringLiteral("12"));
    // 15 + 5 fits, and leaving the grid posts it.
    q.FieldByName(QStringLiteral("QUANTIDADE_2")).SetAsFloat(5);
    // The exit handler is called directly and has to post the pending row by itself. 15 + 5 = 20
    // just fits, so this time the row check lets it through.
    Aba().cxGridDistribuicaoRedeExit();
    EXPECT_EQ(q.State(), TDataSetState::dsBrowse);
    EXPECT_EQ(sessao
                  .valor(QStringLiteral("select quantidade_1 + quantidade_2 from karvo_ven.pedido_distribuicao_rede "
                                        "where sequencial_item_pedido = 9930011"))
                  .toDouble(),
        20.0);
}

TEST_F(DistribuicaoNoFormulario, TheCommissionTabListsTheOrdersEntriesWithTheirBalance)
{
    sessao.sql(QStringLiteral(R"(
insert into karvo_fin.conta_corrente_agente (codigo_representante, id_especie_comissao, sequencial_pedido,
       data_criacao, documento, valor_base, aliquota_comissao, valor_comissao)
values (40001, 1, 930001, current_date, '930001', 910.00, 3.0000, 27.30),
       (40001, 2, 930001, current_date, '930001', 100.00, 3.0000, 3.00),
       (40001, 1, 930002, current_date, '930002', 500.00, 3.0000, 15.00);)"));
    Abre(930001);
    MostraAba(detalhe->tabComissao);
    TQuery& q = Distribuicao().Q_ItemComissao;
    // The third entry belongs to order 930002 and must not be listed.
    EXPECT_EQ(q.RecordCount(), 2);
    // A credit of 27.30 less a debit of 3.00.
    TGridView& v = *Distribuicao().cxGridComissao->view();
    // The footer is a balance, not a plain sum: kind 1 adds and kind 2 subtracts, so a sum would
    // have given 30,30. The text carries a decimal comma.
    EXPECT_EQ(v.footerText(v.footers().front().get()), QStringLiteral("24,30"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("VALOR_BASE")).DisplayText(), QStringLiteral("910,00"));
}

TEST_F(DistribuicaoNoFormulario, ACancelledOrderGetsRowsForNewItemsButNoCustomersSpread)
{
    // The second item alone names a third store: on a cancelled order nothing spreads it to the first row.
    sessao.sql(QStringLiteral(R"(
update karvo_ven.pedido_distribuicao_rede set codigo_cliente_3 = 30010, quantidade_3 = 1
 where sequencial_item_pedido = 9930012;
insert into karvo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
                                   valor_unitario, tipo_unidade, tipo_unidade_medida, expedido)
values (9930013, 930001, 5004, 5, 21, 'P', 'P', 0);)"));
    Abre(930001);
    // Only the header record in memory changes and nothing is posted. Building the columns goes by
    // this field's value, so the test can switch between the two situations without touching the
    // stored order.
    detalhe->Campo("SITUACAO").SetAsString(QStringLiteral("C"));
    MostraAba(detalhe->tabDistribuicaoRede);
    // The new item does get a row, but its customer columns stay null, whereas on an open order
    // they are filled from the other rows.
    EXPECT_EQ(sessao.conta(QStringLiteral("karvo_ven.pedido_distribuicao_rede where sequencial_item_pedido = 9930013 "
                                          "and codigo_cliente_1 is null and codigo_cliente_2 is null")),
        1);
    EXPECT_TRUE(Aba().colunasQuantidade[0]->visible());
    EXPECT_FALSE(Aba().colunasQuantidade[2]->visible());
    EXPECT_EQ(Aba().bandaDistribuicao->width(), 160);

    // An open order spreads every column's customer, so the third store shows.
    detalhe->Campo("SITUACAO").SetAsString(QStringLiteral("A"));
    // The columns are rebuilt directly, without changing tabs. The customers are spread over the
    // rows before visibility is decided, so 30010 turns up in the third column and the band grows
    // to 3 x 80 = 240.
    Aba().MontaColunasDistribuicao();
    EXPECT_TRUE(Aba().colunasQuantidade[2]->visible());
    EXPECT_EQ(Aba().bandaDistribuicao->width(), 240);
    EXPECT_EQ(Aba().colunasQuantidade[2]->caption(), QStringLiteral("30010\rBOA COMPRA "));
}

TEST_F(DistribuicaoNoFormulario, ChildOrderColumnsAreCaptionedWithTheDeliveryDatesInOrder)
{
    // The later date has the lower id, so captions in order of insertion or id would come out
    // reversed. Both columns carry the order's own customer, 30001, which is why a customer
    // caption could not tell them apart and the dates are used.
    sessao.sql(QStringLiteral(R"(
insert into karvo_ven.pedido_distrib_rede_entrega (id_pedido_distr_rede_entrega, sequencial_pedido, data_entrega)
values (1, 930002, current_date + 9), (2, 930002, current_date + 5);
insert into karvo_ven.pedido_distribuicao_rede (sequencial_item_pedido, codigo_cliente_1, codigo_cliente_2)
values (9930021, 30001, 30001);)"));
    Abre(930002);
    MostraAba(detalhe->tabDistribuicaoRede);
    EXPECT_TRUE(Aba().btnEntregas->Visible());
    EXPECT_FALSE(Aba().btnDestinos->Visible());
    const TDateTime hoje = DateOf(DataHoraServidor());
    EXPECT_EQ(Aba().colunasQuantidade[0]->caption(), DateToStr(hoje + 5));
    EXPECT_EQ(Aba().colunasQuantidade[1]->caption(), DateToStr(hoje + 9));
    EXPECT_FALSE(Aba().colunasQuantidade[2]->visible());
    // The second item got its row and the date columns when the grid was built.
    EXPECT_EQ(sessao.conta(QStringLiteral("karvo_ven.pedido_distribuicao_rede where sequencial_item_pedido = 9930022 "
                                          "and codigo_cliente_2 = 30001")),
        1);
}

TEST_F(DistribuicaoNoFormulario, EntregasSavesTheHeaderHandsTheOrderToTheDialogAndRebuildsTheGrid)
{
    Abre(930002);
    MostraAba(detalhe->tabDistribuicaoRede);
    // Left unposted on purpose, so that finding it in the database later shows that the button
    // saved the header.
    detalhe->Campo("PEDIDO_CLIENTE").SetAsString(QStringLiteral("OC-930002"));
    // The checks inside the hook count only if the hook runs; this flag makes the test fail when
    // no dialog was opened.
    bool mostrado = false;
    // The hook stands in for the user while the dialog is open, so Click returns only after it has
    // finished. It captures locals by reference and must be removed before the test ends.
    forms::SetModalFormHook([&](TForm& f) {
        auto* d = dynamic_cast<TF_DigitacaoPedidoDetalheDistribuicaoFilho*>(&f);
        ASSERT_NE(d, nullptr);
        mostrado = true;
        EXPECT_EQ(d->FSequencialPedido, 930002);
        EXPECT_EQ(d->FCodigoCliente, 30001);
        EXPECT_EQ(d->FDataEmissaoPedido, DateOf(DataHoraServidor()));
        EXPECT_FALSE(d->FPossuiDistribuicao);
        // The later date is entered first, yet the captions below expect tomorrow before the day
        // two days after it.
        for (int dias : {3, 1}) {
            d->B_AdicionaClick();
            d->Q_Entregas.FieldByName(QStringLiteral("DATA_ENTREGA")).SetAsDateTime(DateOf(DataHoraServidor()) + dias);
            d->Q_Entregas.Post();
        }
        d->B_ConfirmaClick();
    });
    Aba().btnEntregas->Click();
    forms::SetModalFormHook(nullptr);
    EXPECT_TRUE(mostrado);
    // The header was saved first and is back in edit.
    EXPECT_EQ(
        sessao.valor(QStringLiteral("select pedido_cliente from karvo_ven.pedido where sequencial_pedido = 930002"))
            .toString(),
        QStringLiteral("OC-930002"));
    EXPECT_EQ(detalhe->Cabecalho().State(), TDataSetState::dsEdit);
    const TDateTime hoje = DateOf(DataHoraServidor());
    EXPECT_EQ(Aba().colunasQuantidade[0]->caption(), DateToStr(hoje + 1));
    EXPECT_EQ(Aba().colunasQuantidade[1]->caption(), DateToStr(hoje + 3));
    EXPECT_EQ(Aba().bandaDistribuicao->width(), 160);
}

// The panel needs three things at once: a category that allows splitting, the chain box unticked
// and an order that is not itself a child. The second case meets all three, and each of the others
// breaks just one.
TEST_F(DistribuicaoNoFormulario, TheChildOrderPanelShowsOnlyForAnOrderThatMaySplitItself)
{
    sessao.sql(QStringLiteral(R"(
insert into karvo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, sequencial_categoria_pedido,
       codigo_cliente, codigo_representante, sequencial_tabela_preco, sequencial_condicao_pagamento,
       id_especie_cobranca, sequencial_regiao_venda, data_emissao, situacao, fechado, sequencial_pedido_origem)
values (930101, '930101', 1, 406, 30006, 40001, 1201, 1101, 901, 801, current_date, 'A', 1, 930002);)"));
    struct Caso {
        const char* nome;
        double pedido;
        // This category is bound to the category query alone; the orders themselves all keep 406
        // in the table.
        int categoria;
        bool rede;
        bool visivel;
    };
    for (const Caso& c :
        {Caso{"category without it", 930002, 401, false, false}, Caso{"may split", 930002, 406, false, true},
            Caso{"chain ticked", 930002, 406, true, false}, Caso{"child order", 930101, 406, false, false}}) {
        SCOPED_TRACE(c.nome);
        Abre(c.pedido);
        // The box is set before the category query opens, because the update triggered by that
        // opening reads it.
        Distribuicao().ckbDistribuicaoRede->SetCheckedSilent(c.rede);
        // The category query's opening updates the panel.
        detalhe->Q_Categoria.Close();
        detalhe->Q_Categoria.ParamByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).SetValue(c.categoria);
        detalhe->Q_Categoria.Open();
        EXPECT_EQ(detalhe->pnlDistribuirPedidoFilho->Visible(), c.visivel);
    }
}

TEST_F(DistribuicaoNoFormulario, DestinosOpensTheChainOfTheOrderAndRebuildsTheGrid)
{
    Abre(930001);
    MostraAba(detalhe->tabDistribuicaoRede);
    forms::SetModalFormHook([&](TForm& f) {
        auto* d = dynamic_cast<TF_DigitacaoPedidoDetalhesRedeLojas*>(&f);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Redes Lojas"));
        // Store 30010 belongs to the chain but has no column in this order yet, so adding it has
        // to open a third one.
        ASSERT_TRUE(d->Q_RedesLojas.Locate(QStringLiteral("CODIGO_CLIENTE"), 30010));
        d->Q_RedesLojas.Edit();
        d->Q_RedesLojas.FieldByName(QStringLiteral("SELECIONADO")).SetAsInteger(1);
        // The change handler of the tick column is called by hand, since the value was set on the
        // field and not through the grid's editor. The row is posted before the button is clicked,
        // so that the tick is no longer pending when the stores are added.
        d->cxGridRedesLojasDBTVSELECIONADOPropertiesChange();
        d->Q_RedesLojas.Post();
        d->B_Adicionar->Click();
    });
    Aba().btnDestinos->Click();
    forms::SetModalFormHook(nullptr);
    // The dialog's work ends with the header in edit again, so the user can go on changing the
    // order.
    EXPECT_EQ(detalhe->Cabecalho().State(), TDataSetState::dsEdit);
    // Three stores: three columns of 80 each, the new one in the lowest free column.
    EXPECT_EQ(Aba().bandaDistribuicao->width(), 240);
    EXPECT_EQ(Aba().colunasQuantidade[2]->caption(), QStringLiteral("30010\rBOA COMPRA "));
}
