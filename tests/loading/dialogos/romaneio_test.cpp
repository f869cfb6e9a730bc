// The loading-list dialog worked by the clerk: adding, removing, reordering and sending, and what a
// refusal leaves behind.

#include "ambiente.h"
#include "loading/lists/adiciona_pedido_romaneio.h"
#include "loading/lists/regras_lista.h"
#include "loading/lists/seleciona_romaneio.h"
#include "shell/pesquisa.h"

#include <QtWidgets/QAbstractButton>

using namespace karvo;
using namespace karvo::test;

namespace {

using Romaneio = Dialogos;

// A reference cast throws std::bad_cast when the form on screen is of another class, so a wrong
// window fails the test at once instead of being read as this dialog.
TF_AdicionaPedidoRomaneio& dialogo(TForm& f)
{
    return dynamic_cast<TF_AdicionaPedidoRomaneio&>(f);
}

} // namespace

// The script given to expectForm runs while the dialog is open, so it is registered before the
// call that opens it. Messages follow the same rule: each is announced before the click or key
// that brings it up, because it appears while that action is still running.
TEST_F(Romaneio, AListIsAssembledReorderedAndSentInTheReversedLoadOrder)
{
    const double p1 = planta.novoPedido(Pedido{.numero = "101"});
    // Two items, so that the total weight has something to add up: 10 kg here plus a 20 kg box,
    // and 10 kg from the first order, make the 40 kg read below.
    const double p2
        = planta.novoPedido(Pedido{.numero = "102", .itens = {{kProdutoPeso, 10, 10}, {kProdutoUnidade, 1, 5}}});
    const double p3 = planta.novoPedido(Pedido{.numero = "103"});
    // A fourth order, moved to company 1 by a direct update. The dialog works for company 71, so
    // the orders' grid must show three rows, not four.
    const double outraEmpresa = planta.novoPedido();
    planta.sql(QStringLiteral("update karvo_ven.pedido set codigo_empresa = 1 where sequencial_pedido = %1")
                   .arg(static_cast<qint64>(outraEmpresa)));
    // With this parameter at 1, sending renumbers the list back to front. The test of the failed
    // send sets it too, since it needs the reversal to have something to undo.
    parametros("utiliza_ordem_entrega = 1");

    clerk.expectForm("TF_AdicionaPedidoRomaneio", [&](TForm& f) {
        auto& d = dialogo(f);
        EXPECT_EQ(d.Caption(), "Adiciona Pedido ao Romaneio");
        EXPECT_EQ(linhas(*d.DBGrid1), 3);
        EXPECT_FALSE(d.b_enviar->Enabled());
        EXPECT_FALSE(d.b_Romaneio->Visible()) << "the user owns no open list";
        // Tab walks the filters, the orders, the buttons between the grids, the remark and the list.
        QStringList ordem;
        // Qt's focus chain is a ring, so the walk ends when it returns to its starting checkbox,
        // which is not listed itself. Enabled state is not looked at: a disabled tab stop still
        // counts. A visible tab stop without an object name has to be a button, because its text
        // is read through the cast.
        for (QWidget* w = d.chkMeusPedidos->nextInFocusChain(); w != d.chkMeusPedidos; w = w->nextInFocusChain())
            if ((w->focusPolicy() & Qt::TabFocus) && w->isVisible())
                ordem << (w->objectName().isEmpty() ? qobject_cast<QAbstractButton*>(w)->text() : w->objectName());
        EXPECT_EQ(ordem.join(' '),
            "Nome Fantasia Razão Social CHK_FiltroData EDT_DataInicial EDT_DataFinal DBGrid1 b_Adiciona_Todos"
            " b_Adiciona b_Remove_Todos b_Remove Edit1 DBGrid2 b_Sobe b_Desce");
        // The remark stands above the list, whose grid starts level with the orders' grid.
        EXPECT_EQ(d.GroupBox1->mapTo(&d, QPoint()).y(), d.GroupBox2->mapTo(&d, QPoint()).y());
        EXPECT_EQ(d.Label1->mapTo(&d, QPoint()).x(), d.GroupBox2->mapTo(&d, QPoint()).x());

        // A plain click starts a new selection and a Ctrl click extends it. The orders are picked
        // as p1, then p2, and are expected at positions 1 and 2.
        clica(*d.DBGrid1, p1);
        clica(*d.DBGrid1, p2, Qt::ControlModifier);
        clerk.click(*d.b_Adiciona);
        const QString romaneio = romaneioDe(p1);
        // The number is pasted into the SQL below, so an empty one would only produce a broken
        // statement. Stopping here shows the real cause: no list was made.
        ASSERT_FALSE(romaneio.isEmpty());
        // One string checks the whole new row. The slashes inside the date are part of it, so it
        // reads: company 71, departure 28/12/2026, region 71, the user, cost object 11, freight
        // mode 1, and 0 for not sent.
        EXPECT_EQ(consulta("select codigo_empresa || '/' || to_char(data_saida, 'DD/MM/YYYY') || '/' ||"
                           " sequencial_regiao_venda || '/' || usuario_visto || '/' || codigo_objeto_custo || '/' ||"
                           " codigo_modalidade_frete || '/' || expedido from karvo_ven.romaneio"
                           " where sequencial_romaneio = "
                      + romaneio),
            "71/28/12/2026/71/" + planta.usuario() + "/11/1/0");
        EXPECT_EQ(posicao(p1), "1");
        EXPECT_EQ(posicao(p2), "2");
        EXPECT_EQ(consulta("select usuario_inclusao_romaneio from karvo_ven.pedido where sequencial_pedido = "
                      + QString::number(static_cast<qint64>(p2))),
            planta.usuario());
        EXPECT_EQ(d.GroupBox2->Caption(), " Romaneio Número - " + romaneio);
        EXPECT_EQ(d.Label4->Caption(), "2");
        // 10 kg, then 10 kg and a 20 kg box.
        EXPECT_EQ(d.Label5->Caption(), "40,000 KG");
        // While a list is open and unsent, the exit button is off and sending is on. Both flip
        // after the send further down.
        EXPECT_FALSE(d.B_Sair->Enabled());
        EXPECT_TRUE(d.b_enviar->Enabled());
        EXPECT_EQ(linhas(*d.DBGrid1), 1);

        // A double click adds the one order under it, without the button, and to the list already
        // open: it gets position 3 instead of starting a new list.
        duploClique(*d.DBGrid1, p3);
        EXPECT_EQ(posicao(p3), "3");
        EXPECT_FALSE(d.b_Adiciona->Enabled()) << "nothing left to add";

        // The second of three comes off; the others close up.
        clica(*d.DBGrid2, p2);
        clerk.click(*d.b_Remove);
        // An order that is on no list reads as "-". With p2 gone from the middle, p1 stays at 1
        // and p3 drops from 3 to 2, so positions have no gap.
        EXPECT_EQ(posicao(p2), "-");
        EXPECT_EQ(posicao(p1), "1");
        EXPECT_EQ(posicao(p3), "2");
        EXPECT_EQ(d.Label4->Caption(), "2");
        // A count returns one row even when nothing matches, so the field can be read without
        // first testing for an empty result.
        TQuery chave0;
        chave0.SQL().SetText("select count(*) n from karvo.clausula_in where chave = 0");
        chave0.Open();
        EXPECT_EQ(chave0.FieldByName("n").AsInteger(), 0) << "the removal clears its scratch key";

        clica(*d.DBGrid2, p3);
        EXPECT_FALSE(d.b_Desce->Enabled()) << "the last cannot go down";
        // Moving up swaps neighbours: p3 goes from 2 to 1 and p1 from 1 to 2. The moved order must
        // remain the current one after the reload, or a second click would move a different order.
        clerk.click(*d.b_Sobe);
        EXPECT_EQ(posicao(p3), "1");
        EXPECT_EQ(posicao(p1), "2");
        EXPECT_EQ(d.Q_Pedido_Romaneio.FieldByName("SEQUENCIAL_PEDIDO").AsFloat(), p3)
            << "the moved order stays current";
        EXPECT_FALSE(d.b_Sobe->Enabled());

        clerk.type(*d.Edit1, "DOCA 3");
        clerk.click(*d.b_enviar);
        // Flag and remark are read as one string, so "1DOCA 3" means sent, with the remark saved
        // by the same send.
        EXPECT_EQ(
            consulta("select expedido || observacoes from karvo_ven.romaneio where sequencial_romaneio = " + romaneio),
            "1DOCA 3");
        // Loaded 3 then 1: the order loaded last goes on the truck first.
        EXPECT_EQ(posicao(p1), "1");
        // Just before the send p3 stood at 1 and p1 at 2. Reversing a list of two swaps them.
        EXPECT_EQ(posicao(p3), "2");
        // After a send the dialog is ready for another list: the remark is emptied, the caption
        // loses its number, leaving is allowed and there is nothing to send.
        EXPECT_EQ(d.Edit1->Text(), "");
        EXPECT_TRUE(d.B_Sair->Enabled());
        EXPECT_FALSE(d.b_enviar->Enabled());
        EXPECT_EQ(d.GroupBox2->Caption(), "Romaneio");
        EXPECT_EQ(d.Label4->Caption(), "2") << "the counters keep the sent list";
        // No question is announced for this close, because the list has already been sent. The
        // tests that close with an unsent list have to answer one.
        clerk.press(Qt::Key_Escape);
    });
    // This test goes through the function that opens the dialog. The others build the dialog
    // themselves, which lets their scripts use it directly without a cast.
    romaneio::AbreDialogoRomaneio(contexto, false);
}

// Each refusal is followed by a look at the database as well as the screen, since a half-done
// change could leave the grids looking right. The steps share one list, so each obstacle is
// cleared before the next one is tried.
TEST_F(Romaneio, ARefusalLeavesTheListAndItsOrdersAsTheyWere)
{
    const double a = planta.novoPedido(Pedido{.modalidadeFrete = 1});
    const double b = planta.novoPedido(Pedido{.modalidadeFrete = 2});
    const double faturado = planta.novoPedido();
    // The freight check belongs to the send, not to the adding: the orders with modes 1 and 2 go
    // into the same list below without a message, and only the send objects.
    contexto.validarTipoFreteRomaneio = 1;

    TF_AdicionaPedidoRomaneio d(contexto);
    clerk.expectForm("TF_AdicionaPedidoRomaneio", [&](TForm&) {
        clerk.click(*d.b_Adiciona_Todos);
        const QString romaneio = romaneioDe(a);
        EXPECT_EQ(romaneioDe(b), romaneio);
        EXPECT_EQ(romaneioDe(faturado), romaneio);

        clerk.expectMessage(
            "Não podem ser misturados em um mesmo Romaneio pedidos com Modalidades de Frete diferentes");
        clerk.click(*d.b_enviar);
        EXPECT_EQ(consulta("select expedido from karvo_ven.romaneio where sequencial_romaneio = " + romaneio), "0");

        // An invoiced order among the chosen: nothing comes off.
        planta.sql("update karvo_ven.pedido set situacao = 'F' where sequencial_pedido = "
            + QString::number(static_cast<qint64>(faturado)));
        // The order was changed directly in the database, behind the open dialog. The dialog is
        // repositioned after such a change so that the next step starts from current data.
        d.ReposicionaRegistro();
        clica(*d.DBGrid2, a);
        // Order a could come off by itself. Choosing it together with the invoiced one shows that
        // the removal is all or nothing: the list still has its three rows.
        clica(*d.DBGrid2, faturado, Qt::ControlModifier);
        clerk.expectMessage("Operação não Permitida! O Pedido (" + QString::number(static_cast<qint64>(faturado))
            + "), está Faturado!");
        clerk.click(*d.b_Remove);
        EXPECT_EQ(romaneioDe(a), romaneio);
        EXPECT_EQ(linhas(*d.DBGrid2), 3);

        // A company whose sales parameters do not say how to order the list cannot send it; nothing is kept.
        contexto.validarTipoFreteRomaneio = 0;
        // The freight check was switched off in the context just before this, and the open dialog
        // has to follow it at once. Otherwise the send would stop at the mixed freight modes and
        // not reach the missing parameters.
        planta.sql("delete from karvo_ven.parametros where codigo_empresa = 71");
        clerk.expectMessage("É necessário configurar o tipo da ordem do romaneio ");
        clerk.click(*d.b_enviar);
        EXPECT_EQ(consulta("select expedido from karvo_ven.romaneio where sequencial_romaneio = " + romaneio), "0");
        // A refusal must also end whatever transaction the send began. One left open would hold
        // its locks and take the next operation into it.
        EXPECT_FALSE(planta.db.InTransaction());
        EXPECT_TRUE(d.b_enviar->Enabled());

        // Closing and declining to send takes every order off, but not from a list with expedited items.
        planta.sql("insert into karvo_ven.parametros (codigo_empresa) values (71)");
        planta.expedeItem(a);
        d.ReposicionaRegistro();
        EXPECT_FALSE(d.b_Remove_Todos->Enabled());
        // Two messages come from one key press: the question, answered with No, and then the
        // refusal to empty the list. The dialog must stay open, because closing it would leave an
        // unsent list behind.
        clerk.expectMessage("Deseja enviar o romaneio gerado para expedição ?", mrNo);
        clerk.expectMessage("possui pedidos com itens expedidos");
        clerk.press(Qt::Key_Escape);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(romaneioDe(b), romaneio);

        // Takes away the lot rows of order a, so that the list no longer counts as having
        // expedited items. The invoiced order goes back to 'A' as well, since a removal refuses
        // one in 'F'.
        planta.sql(
            "delete from karvo_ven.item_pedido_lote where sequencial_item_pedido in (select sequencial_item_pedido"
            " from karvo_ven.item_pedido where sequencial_pedido = "
            + QString::number(static_cast<qint64>(a)) + ")");
        planta.sql("update karvo_ven.pedido set situacao = 'A' where sequencial_pedido = "
            + QString::number(static_cast<qint64>(faturado)));
        d.ReposicionaRegistro();
        clerk.expectMessage("Deseja enviar o romaneio gerado para expedição ?", mrNo);
        clerk.press(Qt::Key_Escape);
        for (double p : {a, b, faturado})
            EXPECT_EQ(posicao(p), "-");
        // Once its last order is off, the list itself is deleted too, so declining to send leaves
        // no empty list in the database.
        EXPECT_EQ(consulta("select count(*) from karvo_ven.romaneio where sequencial_romaneio = " + romaneio), "0");
    });
    d.ShowModal();
}

TEST_F(Romaneio, ADatabaseErrorWhileSendingUndoesTheReversedLoadOrder)
{
    // Three orders make the reversal visible as a string: positions 123 before and 321 after, with
    // the middle one unmoved.
    const double p1 = planta.novoPedido();
    const double p2 = planta.novoPedido();
    const double p3 = planta.novoPedido();
    parametros("utiliza_ordem_entrega = 1");

    TF_AdicionaPedidoRomaneio d(contexto);
    clerk.expectForm("TF_AdicionaPedidoRomaneio", [&](TForm&) {
        clerk.click(*d.b_Adiciona_Todos);
        const QString romaneio = romaneioDe(p1);
        const QString antes = posicao(p1) + posicao(p2) + posicao(p3);
        ASSERT_EQ(antes, "123");
        // The status update fails after the load order was reversed in the same transaction.
        planta.sql("create function karvo_ven.recusa_expedicao() returns trigger language plpgsql as $$"
                   " begin raise exception 'doca fechada'; end $$;"
                   "create trigger tg_recusa_expedicao before update of expedido on karvo_ven.romaneio"
                   " for each row execute function karvo_ven.recusa_expedicao();");
        clerk.type(*d.Edit1, "DOCA 1");
        // The handler is called directly and not through a click. Qt does not support exceptions
        // thrown through its event handling, and here the exception has to reach the test.
        EXPECT_ANY_THROW(d.b_EnviarClick());
        EXPECT_EQ(posicao(p1) + posicao(p2) + posicao(p3), antes);
        // nvl turns a missing remark into "-", so "0/-" says that the list is unsent and that the
        // typed remark was not saved either.
        EXPECT_EQ(consulta("select expedido || '/' || nvl(observacoes, '-') from karvo_ven.romaneio"
                           " where sequencial_romaneio = "
                      + romaneio),
            "0/-");
        EXPECT_FALSE(planta.db.InTransaction());
        EXPECT_TRUE(d.b_enviar->Enabled());
        EXPECT_EQ(d.Edit1->Text(), "DOCA 1") << "what was typed stays";

        // The same dialog must be able to send once the cause is gone. The result also proves the
        // rollback: had the first reversal stayed, a second one would have brought the positions
        // back to 123.
        planta.sql("drop trigger tg_recusa_expedicao on karvo_ven.romaneio");
        clerk.click(*d.b_enviar);
        EXPECT_EQ(posicao(p1) + posicao(p2) + posicao(p3), "321");
        clerk.press(Qt::Key_Escape);
    });
    d.ShowModal();
}

TEST_F(Romaneio, ATitleClickSortsTheOrdersByThatColumnInPlaceOfTheLastSort)
{
    // Created in the order 303, 301, 302, so that sorting by key and sorting by number give
    // different results.
    const double c = planta.novoPedido(Pedido{.numero = "303"});
    const double a = planta.novoPedido(Pedido{.numero = "301"});
    const double b = planta.novoPedido(Pedido{.numero = "302"});

    TF_AdicionaPedidoRomaneio d(contexto);
    clerk.expectForm("TF_AdicionaPedidoRomaneio", [&](TForm&) {
        // Gives the row of each order as three digits, in the sequence a, b, c. By key c is in row
        // 0, a in 1 and b in 2, which reads "120". By number it becomes "012".
        auto ordem = [&]() -> QString {
            return QString::number(linha(*d.DBGrid1, a)) + QString::number(linha(*d.DBGrid1, b))
                + QString::number(linha(*d.DBGrid1, c));
        };
        EXPECT_EQ(ordem(), "120") << "by key";
        auto clicaTitulo = [&](const char* campo) {
            TGridColumn* coluna = d.DBGrid1->view()->columnByField(QString::fromLatin1(campo));
            ASSERT_NE(coluna, nullptr);
            // The click goes to the viewport, at the centre of the title's rectangle, so it takes
            // the same path as a user's click and does not call the sort directly.
            QTest::mouseClick(d.DBGrid1->viewport(), Qt::LeftButton, {}, d.DBGrid1->headerRect(coluna).center());
        };
        clicaTitulo("NUMERO_PEDIDO");
        EXPECT_EQ(ordem(), "012");
        clicaTitulo("CODIGO_CLIENTE");
        // Sorting by another column in between would leave two clauses in the SQL if the sort were
        // appended. The text must hold one, which means the new sort replaces the earlier one.
        clicaTitulo("NUMERO_PEDIDO");
        EXPECT_EQ(ordem(), "012");
        EXPECT_EQ(d.Q_Pedidos.SQL().Text().count("ORDER BY \""), 1) << d.Q_Pedidos.SQL().Text().toStdString();
        clerk.press(Qt::Key_Escape);
    });
    d.ShowModal();
}

TEST_F(Romaneio, MarchantOrdersNeedAListOfTheirOwn)
{
    const Pedido marchant{.cliente = kClienteMarchant, .representante = kRepresentanteMarchant};
    const double m1 = planta.novoPedido(marchant);
    const double m2 = planta.novoPedido(marchant);
    const double a = planta.novoPedido();
    const double b = planta.novoPedido();

    TF_AdicionaPedidoRomaneio d(contexto);
    clerk.expectForm("TF_AdicionaPedidoRomaneio", [&](TForm&) {
        // Two Marchant orders and nothing else: neither goes in and no list is made, because one
        // list could not hold both.
        clica(*d.DBGrid1, m1);
        clica(*d.DBGrid1, m2, Qt::ControlModifier);
        clerk.expectMessage(" É necessário criar um Romaneio para cada Pedido de Representante do tipo Marchant ! ");
        clerk.click(*d.b_Adiciona);
        EXPECT_FALSE(d.b_enviar->Enabled());
        EXPECT_EQ(romaneioDe(m1), "");

        // With other orders the Marchant one is named and left out.
        clica(*d.DBGrid1, a);
        clica(*d.DBGrid1, m1, Qt::ControlModifier);
        clica(*d.DBGrid1, b, Qt::ControlModifier);
        // The first Ctrl click takes a out of the selection and the second puts it back. The
        // selection is the same as before, but the current row is a again and not b.
        clica(*d.DBGrid1, a, Qt::ControlModifier);
        clica(*d.DBGrid1, a, Qt::ControlModifier); // the opening order is the one clicked last
        clerk.expectMessage(
            "Marchant! Os pedidos: " + QString::number(static_cast<qint64>(m1)) + ", não serão incluidos no romaneio!");
        clerk.click(*d.b_Adiciona);
        EXPECT_EQ(romaneioDe(m1), "");
        EXPECT_FALSE(romaneioDe(a).isEmpty());
        // Leaving out the Marchant order does not stop the rest: a and b go into one list.
        EXPECT_EQ(romaneioDe(b), romaneioDe(a));

        // A list without a Marchant order takes none.
        clica(*d.DBGrid1, m2);
        clerk.expectMessage("Marchant! Os pedidos: ");
        clerk.click(*d.b_Adiciona);
        EXPECT_EQ(romaneioDe(m2), "");

        // Answering No takes the orders off again, so the second dialog below starts without a
        // list left over from this one.
        clerk.expectMessage("Deseja enviar o romaneio gerado para expedição ?", mrNo);
        clerk.press(Qt::Key_Escape);
    });
    d.ShowModal();

    // One Marchant order alone gets a list of its own.
    TF_AdicionaPedidoRomaneio d2(contexto);
    clerk.expectForm("TF_AdicionaPedidoRomaneio", [&](TForm&) {
        clica(*d2.DBGrid1, m1);
        clerk.click(*d2.b_Adiciona);
        EXPECT_FALSE(romaneioDe(m1).isEmpty());
        clerk.expectMessage("Deseja enviar o romaneio gerado para expedição ?", mrNo);
        clerk.press(Qt::Key_Escape);
    });
    d2.ShowModal();
}

// The right to choose an existing list is read when an order is added: revoked while the dialog is open,
// the question is no longer asked and a new list is made.
TEST_F(Romaneio, ARightRevokedWhileTheDialogIsOpenNoLongerOffersAnExistingList)
{
    // The right is granted before the dialog is built and withdrawn inside the script. A dialog
    // that read it once at the start would still ask about the existing list.
    permissoes("alterar_pedidos = 1");
    planta.novoRomaneio();
    const double a = planta.novoPedido();
    TF_AdicionaPedidoRomaneio d(contexto);
    clerk.expectForm("TF_AdicionaPedidoRomaneio", [&](TForm&) {
        permissoes("alterar_pedidos = 0");
        clica(*d.DBGrid1, a);
        clerk.click(*d.b_Adiciona);
        EXPECT_FALSE(romaneioDe(a).isEmpty());
        clerk.expectMessage("Deseja enviar o romaneio gerado para expedição ?", mrNo);
        clerk.press(Qt::Key_Escape);
    });
    d.ShowModal();
}

TEST_F(Romaneio, AChosenListTakesTheNewOrdersAfterItsHighestPosition)
{
    permissoes("alterar_pedidos = 1");
    const double existente = planta.novoRomaneio();
    const double antigo1 = planta.novoPedido();
    const double antigo2 = planta.novoPedido();
    // Positions 3 and 7 leave gaps on purpose. Counting the orders would place the next one at 3,
    // while going on from the highest gives 8 and 9.
    planta.poeNoRomaneio(antigo1, existente, 3);
    planta.poeNoRomaneio(antigo2, existente, 7);
    const double a = planta.novoPedido();
    const double b = planta.novoPedido();
    contexto.utilizaProducaoEncomenda = 1;
    const double emProducao = planta.novoPedido(Pedido{.situacaoProducao = "PR"});

    TF_AdicionaPedidoRomaneio d(contexto);
    clerk.expectForm("TF_AdicionaPedidoRomaneio", [&](TForm&) {
        clica(*d.DBGrid1, a);
        clica(*d.DBGrid1, b, Qt::ControlModifier);
        clica(*d.DBGrid1, emProducao, Qt::ControlModifier);
        // Cancelling the chooser adds nothing.
        clerk.expectMessage("Deseja gerar um novo romaneio? ", mrNo);
        // This button closes the chooser without a choice. Refusing a new list and then choosing
        // none must leave the orders free and the send button off.
        clerk.expectForm("TF_DigitacaoPedidoSelecionaRomaneio",
            [&](TForm& f) { clerk.click(*dynamic_cast<TF_DigitacaoPedidoSelecionaRomaneio&>(f).SpeedButton3); });
        clerk.click(*d.b_Adiciona);
        EXPECT_EQ(romaneioDe(a), "");
        EXPECT_FALSE(d.b_enviar->Enabled());

        clerk.expectMessage("Deseja gerar um novo romaneio? ", mrNo);
        clerk.expectForm("TF_DigitacaoPedidoSelecionaRomaneio", [&](TForm& f) {
            auto& s = dynamic_cast<TF_DigitacaoPedidoSelecionaRomaneio&>(f);
            EXPECT_EQ(s.Caption(), "Selecione o Romaneio");
            clerk.type(*s.NumEdit1, "999");
            // Announced inside the chooser's script, because the message appears while the chooser
            // is still open. An unknown number must not close it, so that another can be typed.
            clerk.expectMessage("Atenção! Romaneio não encontrado.");
            clerk.press(Qt::Key_Return);
            EXPECT_TRUE(s.isVisible());
            clerk.retype(*s.NumEdit1, QString::number(static_cast<qint64>(existente)));
            // After the chooser, the inclusion skips the order still in production.
            clerk.expectMessage(
                "Atenção! Pedido " + QString::number(static_cast<qint64>(emProducao)) + " está em produção!");
            clerk.press(Qt::Key_Return);
        });
        clerk.click(*d.b_Adiciona);
        EXPECT_TRUE(d.existe_romaneio);
        // The skipped order keeps the place it had.
        EXPECT_EQ(consulta("select ordem_carregamento from karvo_ven.pedido where sequencial_pedido = "
                      + QString::number(static_cast<qint64>(emProducao))),
            "0");
        // The new orders joined the list that was chosen, not a new one. The list then counts
        // four: the two that were there, a and b, without the order in production.
        EXPECT_EQ(romaneioDe(a), QString::number(static_cast<qint64>(existente)));
        EXPECT_EQ(posicao(a), "8");
        EXPECT_EQ(posicao(b), "9");
        EXPECT_EQ(d.Label4->Caption(), "4");

        // Declining to send at the close takes off every order, those of earlier sessions too, and the
        // owner's empty list goes.
        clerk.expectMessage("Deseja enviar o romaneio gerado para expedição ?", mrNo);
        clerk.press(Qt::Key_Escape);
    });
    d.ShowModal();
    for (double p : {antigo1, antigo2, a, b})
        EXPECT_EQ(posicao(p), "-");
    EXPECT_EQ(consulta("select count(*) from karvo_ven.romaneio where sequencial_romaneio = "
                  + QString::number(static_cast<qint64>(existente))),
        "0");
}

TEST_F(Romaneio, OrdersInProductionAndOverdueCustomersWaitForTheirRelease)
{
    // In PostgreSQL roles belong to the whole server, not to one database. The end of the test
    // database's name keeps this one apart from roles made by other runs, and it has to be dropped
    // by hand at the end.
    const QString supervisor = "KARVO_SUPERVISOR_" + planta.banco.nome().right(6).toUpper();
    planta.sql(QStringLiteral(R"(
        CREATE ROLE "%1" LOGIN PASSWORD 'libera';
        GRANT karvo_user TO "%1";
        insert into karvo_rh.funcionario (codigo_funcionario, nome, username, permite_cliente_dev_romaneio)
        values (71604, 'SUPERVISOR', '%1', 1);
        insert into karvo_fin.titulo_receber (id_titulo_receber, codigo_empresa_local, codigo_cliente, numero_titulo,
                                              id_especie_cobranca, data_vencimento, valor)
        values (1, 71, 71301, 'DUP-1', 72, timestamp '2026-01-10', 500),
               (2, 71, 71302, 'BOL-1', 71, timestamp '2026-01-10', 500);
    )")
                   .arg(supervisor));
    // Two separate checks are switched on: this parameter for overdue customers, and the context
    // flag below it for orders still in production.
    parametros("valida_cliente_dev_romaneio = 1");
    contexto.utilizaProducaoEncomenda = 1;
    const double emProducao = planta.novoPedido(Pedido{.cliente = kClienteB, .situacaoProducao = "PR"});
    const double pronto = planta.novoPedido(Pedido{.cliente = kClienteB, .situacaoProducao = "FI"});
    const double devedor = planta.novoPedido();
    const double devedor2 = planta.novoPedido();

    TF_AdicionaPedidoRomaneio d(contexto);
    clerk.expectForm("TF_AdicionaPedidoRomaneio", [&](TForm&) {
        clica(*d.DBGrid1, pronto);
        clica(*d.DBGrid1, emProducao, Qt::ControlModifier);
        clica(*d.DBGrid1, devedor, Qt::ControlModifier);
        // Taken out and put back to make the ready order the current one, so that the list is
        // opened by an order that no check holds back.
        clica(*d.DBGrid1, pronto, Qt::ControlModifier);
        clica(*d.DBGrid1, pronto, Qt::ControlModifier);
        clerk.expectMessage(
            "Atenção! Pedido " + QString::number(static_cast<qint64>(emProducao)) + " está em produção!");
        // Only the customer with a title of a kind that counts is asked about.
        clerk.expectMessage(
            "O cliente \"71301 - AÇOUGUE MODELO LTDA\" possui título vencido desde 10/01/2026. Confirma a "
            "inclusão deste pedido no Romaneio?",
            mrNo);
        // One click brings both messages. Each check holds back its own order and the ready one
        // still goes in, unlike a removal, where one invoiced order stops everything.
        clerk.click(*d.b_Adiciona);
        EXPECT_FALSE(romaneioDe(pronto).isEmpty());
        EXPECT_EQ(romaneioDe(emProducao), "");
        EXPECT_EQ(romaneioDe(devedor), "");

        // A supervisor's login lets the order in, under the supervisor's name.
        clica(*d.DBGrid1, devedor2);
        clerk.expectMessage("possui título vencido desde", mrYes);
        // A Yes is not enough for this user: it leads to a login by someone with the permission.
        // The name is typed in lower case, yet the order records the role's upper-case name.
        clerk.expectForm("TF_Login_Confirmacao", [&](TForm& f) {
            clerk.retype(*f.Find<QWidget>("Usuario"), supervisor.toLower());
            clerk.type(*f.Find<QWidget>("Senha"), "libera");
            clerk.press(Qt::Key_Return);
        });
        clerk.click(*d.b_Adiciona);
        EXPECT_EQ(romaneioDe(devedor2), romaneioDe(pronto));
        EXPECT_EQ(consulta("select usuario_inclusao_romaneio from karvo_ven.pedido where sequencial_pedido = "
                      + QString::number(static_cast<qint64>(devedor2))),
            supervisor);
        clerk.expectMessage("Deseja enviar o romaneio gerado para expedição ?", mrNo);
        clerk.press(Qt::Key_Escape);
    });
    d.ShowModal();
    planta.sql(QStringLiteral(R"(DROP ROLE "%1")").arg(supervisor));
}

TEST_F(Romaneio, AnOwnedOpenListIsReopenedUnlessARoutePlannerHasIt)
{
    const double aberto = planta.novoRomaneio();
    const double pedido = planta.novoPedido();
    planta.poeNoRomaneio(pedido, aberto, 1);
    // The dialog reaches the search window through a global pointer, so the test lends it a local
    // one. The pointer is cleared at the end, before that window goes out of scope.
    TF_PesquisaGlobal5 pesquisa;
    F_PesquisaGlobal5 = &pesquisa;

    TF_AdicionaPedidoRomaneio d(contexto);
    clerk.expectForm("TF_AdicionaPedidoRomaneio", [&](TForm&) {
        ASSERT_TRUE(d.b_Romaneio->Visible());
        clerk.expectForm("TF_PesquisaGlobal5", [&](TForm&) { clerk.press(*pesquisa.DBGrid1, Qt::Key_Return); });
        clerk.click(*d.b_Romaneio);
        EXPECT_EQ(d.sequencial_romaneio, QString::number(static_cast<qint64>(aberto)));
        EXPECT_EQ(d.GroupBox2->Caption(), " Romaneio Número - " + d.sequencial_romaneio);
        EXPECT_EQ(linhas(*d.DBGrid2), 1);
        EXPECT_FALSE(d.B_Sair->Enabled());
        EXPECT_TRUE(d.b_enviar->Enabled());
        // This flag stays false for a list reopened with the button. It turns true when an
        // existing list is chosen while adding orders.
        EXPECT_FALSE(d.existe_romaneio);

        // Passed to the route planner: a user without the permission may not take it.
        planta.sql(
            QStringLiteral("insert into karvo_ven.pedido_integracao (sequencial_pedido, codigo_empresa, situacao)"
                           " values (%1, 71, 'R')")
                .arg(static_cast<qint64>(pedido)));
        // The list is still loaded from the first opening. Closing the query first means that
        // finding it inactive after the refusal proves nothing was loaded again.
        d.Q_Pedido_Romaneio.Close();
        clerk.expectForm("TF_PesquisaGlobal5", [&](TForm&) { clerk.press(*pesquisa.DBGrid1, Qt::Key_Return); });
        clerk.expectMessage(
            "Atenção! Usuário sem permissão para alterar a carga de um romaneio que já foi integrado no "
            "Roteirizador! Verifique!");
        clerk.click(*d.b_Romaneio);
        EXPECT_FALSE(d.Q_Pedido_Romaneio.Active());
        clerk.press(Qt::Key_Escape);
    });
    d.ShowModal();
    F_PesquisaGlobal5 = nullptr;
}
