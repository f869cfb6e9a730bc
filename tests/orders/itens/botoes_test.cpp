// The item buttons of the order detail: which are enabled by the order's state, the add button's way
// through the header's save and the item form, the change and delete buttons on an empty order, the
// refusals of a new item, and the negotiated mix's repricing.
#include "tests/orders/itens/pedido_aberto.h"

#include "orders/list/dados_lista.h"
#include "platform/forms/controls.h"
#include "platform/forms/dbcontrols.h"
#include "platform/grid/grid.h"
#include "platform/values/errors.h"

#include <gtest/gtest.h>

using namespace karvo;
using namespace karvo::test;

namespace {

// Drives the item panel of an open order by calling its handlers and reading back the buttons, the
// dataset and the database. Button state is computed in Q_Item_PedidoAfterScroll, so a test
// changes the order, runs that handler and then takes a Botoes snapshot, which goes stale at the
// next change. The forms and the permission question are reached through replaceable callbacks,
// which lets a test count openings, throw or refuse. A change made by direct SQL needs ReabreItens
// before the dataset shows it.
struct Botoes {
    bool adiciona, altera, exclui, grade;
};

// The values are filled in by position, so their order must follow the fields of Botoes. All four
// are bool, and a swap would compile without complaint.
Botoes Le(pedidos::ItensDoPedido& i)
{
    return {i.B_Adiciona->Enabled(), i.B_Altera->Enabled(), i.B_Exclui->Enabled(), i.GradeItensHabilitada};
}

} // namespace

TEST(BotoesItens, TheButtonsFollowTheOrdersStateAndItsOrigin)
{
    PedidoAberto p;
    pedidos::ItensDoPedido& i = p.itens();
    p.lista->Dados.origem = QStringLiteral("CA");
    p.item().First();
    // Called by hand because a new origin does not move the cursor, and the buttons are worked out
    // again only when this handler runs.
    i.Q_Item_PedidoAfterScroll();
    Botoes b = Le(i);
    EXPECT_TRUE(b.adiciona && b.altera && b.exclui && b.grade) << "an open order's item without lots";

    // An item with a shipped lot may be changed, not deleted.
    p.sessao.sql(QStringLiteral("insert into karvo_ven.item_pedido_lote (sequencial_item_pedido) values (%1)")
                     .arg(p.item().FieldByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).AsFloat(), 0, 'f', 0));
    // The lot was inserted behind the dataset's back, so the items are read again before the
    // buttons are judged.
    i.ReabreItens();
    i.Q_Item_PedidoAfterScroll();
    b = Le(i);
    EXPECT_TRUE(b.altera);
    EXPECT_FALSE(b.exclui);
    // The lot blocks the cut as well as the delete, since both would take away goods already in
    // dispatch.
    EXPECT_FALSE(i.btnCortarProdutoPedido->Enabled());

    // Orders raised from a returns bulletin take no new items here.
    p.lista->Dados.origem = QStringLiteral("BO");
    i.Q_Item_PedidoAfterScroll();
    b = Le(i);
    EXPECT_FALSE(b.adiciona);
    // The lot inserted above is still stored, yet delete is enabled again: with this origin the
    // lot does not hold the button back.
    EXPECT_TRUE(b.altera && b.exclui && b.grade);

    // A closed order: only the change button, which opens the item to look at.
    p.cabecalho().FieldByName(QStringLiteral("FECHADO")).SetAsFloat(1);
    // FECHADO is set only in the open header and not posted. The handler reads it from there, so
    // closing takes effect on the buttons at once.
    i.Q_Item_PedidoAfterScroll();
    b = Le(i);
    EXPECT_FALSE(b.adiciona);
    EXPECT_FALSE(b.exclui);
    EXPECT_TRUE(b.altera);
    EXPECT_FALSE(b.grade);
    EXPECT_TRUE(i.cxGridItens->Enabled()) << "a locked grid still moves from item to item";
}

TEST(BotoesItens, AddingOpensTheItemFormOnANewItemAndThenFixesCustomerAndAgent)
{
    PedidoAberto p;
    p.sessao.sql("delete from karvo_ven.condicao_desconto");
    pedidos::ItensDoPedido& i = p.itens();
    int formularios = 0;
    // The factory replaces the real item form. Its counter shows how many forms were opened, and
    // digita fills in the item where the clerk would type.
    i.CriaFormularioItem = [&](TF_DigitacaoPedidoDetalhe&) -> std::unique_ptr<pedidos::FormularioDoItem> {
        ++formularios;
        auto f = std::make_unique<FormularioDeTeste>();
        f->digita = [&p](TQuery& item) { p.digita(item, ItemDigitado{}); };
        return f;
    };
    const int antes = p.sessao.conta(QStringLiteral("karvo_ven.item_pedido where sequencial_pedido = 100101"));
    // Click goes through OnClick, the way the screen does, so this also shows that the handler is
    // attached at the start.
    i.B_Adiciona->Click();
    EXPECT_EQ(formularios, 1);
    EXPECT_EQ(p.sessao.conta(QStringLiteral("karvo_ven.item_pedido where sequencial_pedido = 100101")), antes + 1);
    // The panel keeps a pointer to the form while it is open. It must be null afterwards, or later
    // code would take the closed form for an open one.
    EXPECT_EQ(i.F_DigitacaoPedidoDetalheProduto, nullptr);
    EXPECT_TRUE(bool(i.B_Adiciona->OnClick)) << "the button's handler is back";
    // The count before was read from the table and this one comes from the dataset, so the two
    // agree only if the panel has reloaded its items.
    EXPECT_EQ(p.item().RecordCount(), antes + 1) << "the items were read again";
    // Once the order has an item added, the customer and agent entries are locked.
    EXPECT_FALSE(p.detalhe->DBEdit4->Enabled());
    EXPECT_FALSE(p.detalhe->DBEdit1->Enabled());
    EXPECT_FALSE(p.detalhe->B_Cliente->Enabled());
    EXPECT_EQ(p.detalhe->realiza_consulta, 0);

    // A failing item form still gives the button its handler back.
    i.CriaFormularioItem = [](TF_DigitacaoPedidoDetalhe&) -> std::unique_ptr<pedidos::FormularioDoItem> {
        throw Exception(QStringLiteral("sem formulário"));
    };
    // The handler is called directly, so the exception reaches the test. The next check then shows
    // that OnClick is restored on the failing path too.
    EXPECT_THROW(i.B_AdicionaClick(), Exception);
    EXPECT_TRUE(bool(i.B_Adiciona->OnClick));
}

TEST(BotoesItens, ChangeAndDeleteOnAnOrderWithoutItemsOpenNothing)
{
    PedidoAberto p;
    p.sessao.sql("delete from karvo_ven.item_pedido where sequencial_pedido = 100101");
    pedidos::ItensDoPedido& i = p.itens();
    // Without this the dataset would still hold the deleted items and the buttons would find a
    // record to work on.
    i.ReabreItens();
    int formularios = 0;
    i.CriaFormularioItem = [&](TF_DigitacaoPedidoDetalhe&) -> std::unique_ptr<pedidos::FormularioDoItem> {
        ++formularios;
        return std::make_unique<FormularioDeTeste>();
    };
    i.B_AlteraClick();
    EXPECT_EQ(p.detalhe->realiza_consulta, 1);
    // Reset by hand so that the 1 expected after the delete button is its own doing and not left
    // over from the change button.
    p.detalhe->realiza_consulta = 0;
    i.B_ExcluiClick();
    EXPECT_EQ(p.detalhe->realiza_consulta, 1);
    // Both handlers return before asking for a form, so the factory is not called even once.
    EXPECT_EQ(formularios, 0);
}

TEST(BotoesItens, ACustomerBlockedAtTheRegistryTakesNoNewItem)
{
    PedidoAberto p;
    p.cabecalho().FieldByName(QStringLiteral("SITUACAO_SINTEGRA")).SetAsString(QStringLiteral("B"));
    // The refusal comes from the dataset's own insert, so it holds for any path that starts a new
    // item and not just for the add button. EAbort is the silent exception: the reason reaches the
    // user through the message checked next.
    EXPECT_THROW(p.item().Insert(), EAbort);
    EXPECT_EQ(p.sessao.mensagens.last(),
        QStringLiteral("Operação não permitida! O Cliente está com a Situação Bloqueado na Sefaz"));
    // Back in browse, no half-started record is left behind for a later post to pick up.
    EXPECT_EQ(p.item().State(), TDataSetState::dsBrowse);
}

TEST(BotoesItens, TheMixRepricesTheItemsOnlyWhileTheOrderMayChange)
{
    PedidoAberto p;
    // 30 kg of picanha at 1,2 kg a piece (25) and 12 boxes of burgers make 37 negotiated units; from 35 on the
    // picanha's minimum is 60.
    p.sessao.sql("update karvo_ven.tabela_preco set variacao_unidade_vendida = 1 where sequencial_tabela_preco = 1201;"
                 "insert into karvo_ven.item_preco_faixa (sequencial_item_preco, quantidade_inicial, preco_minimo)"
                 " select sequencial_item_preco, 35, 60 from karvo_ven.item_preco"
                 " where sequencial_tabela_preco = 1201 and sequencial_produto = 5001");
    pedidos::ItensDoPedido& i = p.itens();
    // Set before the items are read again, so that the negotiated total is there to be checked
    // after the reload.
    p.lista->Dados.vExibirQtdeNegociadaMixProduto = true;
    i.ReabreItens();
    EXPECT_DOUBLE_EQ(p.item().FieldByName(QStringLiteral("TOTAL_QUANTIDADE_ITEM")).AsFloat(), 37);
    i.btnCalcular->SetEnabled(true);
    // The price is read from the table and not from the dataset, so the checks prove that the new
    // price was stored.
    const QString preco = QStringLiteral("select valor_unitario from karvo_ven.item_pedido where sequencial_pedido = "
                                         "100101 and sequencial_produto = 5001");

    // An order that may no longer be changed keeps its prices.
    p.chamadas->alterarPedido = [] { return false; };
    i.btnCalcularClick();
    EXPECT_DOUBLE_EQ(p.banco(preco).toDouble(), 69.9);
    // The repricing suspends the controls while it walks the items. They must be released on the
    // refused path as well as the successful one, or the grid would stop following the dataset.
    EXPECT_FALSE(p.item().ControlsDisabled());

    p.chamadas->alterarPedido = [] { return true; };
    i.btnCalcularClick();
    // 37 units reach the band that starts at 35, so the price drops from 69.90 to the band's
    // minimum of 60, and the item's own minimum is stored with it.
    EXPECT_DOUBLE_EQ(p.banco(preco).toDouble(), 60);
    EXPECT_DOUBLE_EQ(p.banco(QStringLiteral("select valor_unitario_minimo from karvo_ven.item_pedido where "
                                            "sequencial_pedido = 100101 and sequencial_produto = 5001"))
                         .toDouble(),
        60);
    EXPECT_FALSE(p.item().ControlsDisabled());
}

TEST(BotoesItens, ThePlannedQuantityKeepsWhatTheItemsStillMiss)
{
    PedidoAberto p;
    pedidos::ItensDoPedido& i = p.itens();
    TField& restante = p.cabecalho().FieldByName(QStringLiteral("RESTANTE_MIX_PRODUTO"));
    // A copy of the value, taken before the planned quantity changes; the reference above keeps
    // showing the current one.
    const QVariant antes = restante.Value();
    p.cabecalho().FieldByName(QStringLiteral("QUANTIDADE_PREVISTA")).SetAsFloat(100);
    i.edtQuantidadePrevistaExit(); // outside the mix nothing changes
    EXPECT_EQ(restante.Value(), antes);

    p.lista->Dados.vExibirQtdeNegociadaMixProduto = true;
    i.edtQuantidadePrevistaExit();
    EXPECT_DOUBLE_EQ(restante.AsFloat(), 63); // 100 planned, 37 units in the items
    EXPECT_TRUE(p.detalhe->QuantidadePrevista_OK);
    p.cabecalho().FieldByName(QStringLiteral("QUANTIDADE_PREVISTA")).SetAsFloat(30);
    i.edtQuantidadePrevistaExit();
    // 30 planned less 37 in the items would be -7, and the remainder stops at zero.
    EXPECT_DOUBLE_EQ(restante.AsFloat(), 0); // never below nothing
    p.cabecalho().FieldByName(QStringLiteral("QUANTIDADE_PREVISTA")).SetAsFloat(0);
    i.edtQuantidadePrevistaExit();
    // A planned quantity of zero counts as not filled in, so the flag set by the earlier calls is
    // taken back.
    EXPECT_FALSE(p.detalhe->QuantidadePrevista_OK);
}

TEST(BotoesItens, CancelledItemsAreDrawnRedAndFullyCutOnesGreen)
{
    PedidoAberto p;
    p.sessao.sql("update karvo_ven.item_pedido set rotulo = 'CANCELADO' where sequencial_pedido = 100101 and "
                 "sequencial_produto = 5001;"
                 "update karvo_ven.item_pedido set quantidade = 0, quantidade_corte = 12 where sequencial_pedido = "
                 "100101 and sequencial_produto = 5006");
    pedidos::ItensDoPedido& i = p.itens();
    i.ReabreItens();
    TGridView* v = i.cxGridItens->view();
    // Moves to the product's record, builds a draw cell for its row with unset colours and hands
    // it to the grid's draw handler. Whatever colour comes back was therefore chosen by the
    // handler. The row index counts from zero, hence RecNo less one.
    auto cor = [&](int codigo, bool selecionada) {
        EXPECT_TRUE(p.item().Locate(QStringLiteral("CODIGO_PRODUTO"), codigo));
        TGridDrawCell c{v, v->source(), p.item().RecNo() - 1, v->column(QStringLiteral("cxGridItensDBTVNOME")),
            selecionada, false, QString(), QColor(), QColor(), QFont()};
        i.cxGridItensDBTVCustomDrawCell(c);
        return std::pair(c.textColor, c.brush);
    };
    EXPECT_EQ(cor(7001, false).first, QColor(Qt::red));
    EXPECT_EQ(cor(7006, false).first, QColor(Qt::darkGreen));
    // The same cancelled item, now selected: the selection's white on dark blue wins over the red.
    const auto selecionada = cor(7001, true);
    EXPECT_EQ(selecionada.first, QColor(Qt::white));
    EXPECT_EQ(selecionada.second, QColor(10, 36, 106));
}

TEST(BotoesItens, AnItemInDispatchIsNotCutAndTheMessageNamesItsProduct)
{
    PedidoAberto p;
    pedidos::ItensDoPedido& i = p.itens();
    ASSERT_TRUE(p.item().Locate(QStringLiteral("CODIGO_PRODUTO"), 7001));
    const double chave = p.item().FieldByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).AsFloat();
    EXPECT_TRUE(i.PermiteCorteItem(QString(), chave));
    p.sessao.sql(QStringLiteral("insert into karvo_ven.item_pedido_lote (sequencial_item_pedido) values (%1)")
                     .arg(chave, 0, 'f', 0));
    // No reload comes between the insert and this call, so the answer is taken from the database
    // by the item's key and not from the open dataset.
    EXPECT_FALSE(i.PermiteCorteItem(QString(), chave));
    EXPECT_EQ(p.sessao.mensagens.last(),
        QStringLiteral("ATENÇÃO: O produto 7001 - PICANHA BOVINA RESFRIADA encontra-se "
                       "em expedição! Não será possível realizar o corte de produtos."));
    int cortes = 0;
    i.AbreCorteProduto = [&] { ++cortes; };
    // Enabled by hand, since the button would normally be off for an item with a lot. What counts
    // here is that the handler checks for itself.
    i.btnCortarProdutoPedido->SetEnabled(true);
    EXPECT_THROW(i.btnCortarProdutoPedidoClick(), EAbort);
    // The check runs before the cut window is opened, so the refusal leaves the callback uncalled.
    EXPECT_EQ(cortes, 0);
}
