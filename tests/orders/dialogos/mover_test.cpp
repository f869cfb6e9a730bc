// Moving an order to another company and back: the list button's refusals, the ERP's move routine, the undo
// as one transaction, and the dialog worked on the real order list.
#include "orders/comum/consulta.h"
#include "orders/dialogos.h"
#include "orders/list/digitacao_pedido.h"
#include "orders/moving/mover_pedido.h"
#include "platform/forms/dbcontrols.h"
#include "platform/values/errors.h"
#include "tests/orders/dialogos/apoio.h"

#include <gtest/gtest.h>

using namespace karvo;
using pedidos::MovimentacaoPedido;
using pedidos::PedidoParaMover;

namespace {

// Each test gets its own fixture object, and with it a sessao that runs SQL, collects the messages
// the code under test displays and supplies the answers to its questions. The tests change orders
// through sessao.sql or the move routine, then compare rows through Linha and sessao.conta.
class Mover : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::Aplicacao();
        pedidos::LigaDialogosDaLista();
    }

    // Reads the order again on every call, so an update made just before through sessao.sql is
    // seen. The result is a snapshot: it outlives the local query and does not follow later
    // changes to the row, which the undo test relies on.
    PedidoParaMover Pedido(int sequencial)
    {
        // CONDICAO_PEDIDO is CANCELADO only for situation C and ABERTO for the rest, closed orders
        // included. Order 100102 also reads ABERTO here and may still be moved, so the "aberto"
        // refusal cannot rest on this column alone.
        pedidos::Consulta q(QStringLiteral(
            "SELECT P.SEQUENCIAL_PEDIDO, P.NUMERO_PEDIDO, P.CODIGO_EMPRESA, P.SEQUENCIAL_ROMANEIO, P.FECHADO,"
            " P.CODIGO_EMPRESA_MOVIDO, CASE WHEN P.SITUACAO = 'C' THEN 'CANCELADO' ELSE 'ABERTO' END CONDICAO_PEDIDO"
            " FROM KARVO_VEN.PEDIDO P WHERE P.SEQUENCIAL_PEDIDO = :P"));
        q.Com(QStringLiteral("P"), sequencial).Abre();
        return PedidoParaMover::De(q);
    }
    // Condenses one order into key/company/situation/company moved from/situation moved/cancel
    // reason, so one comparison covers all six. Nulls become '-': a cancelled origin reads
    // 100102/1/C/-/-/1. The condition is pasted in as SQL and should match a single row.
    QString Linha(const QString& onde)
    {
        return sessao
            .valor(
                QStringLiteral("select sequencial_pedido || '/' || codigo_empresa || '/' || situacao || '/' ||"
                               " NVL(TO_CHAR(codigo_empresa_movido), '-') || '/' || NVL(situacao_movido, '-') || '/' ||"
                               " NVL(TO_CHAR(sequencial_motivo_cancelamento), '-') from karvo_ven.pedido where ")
                + onde)
            .toString();
    }

    test::SessaoDePedidos sessao;
};

} // namespace

TEST_F(Mover, TheListRefusesLoadedCancelledOpenAndAlreadyMovedOrdersLoadingListFirst)
{
    struct Caso {
        int pedido;
        QString aviso;
    };
    // 100104 is open and on a loading list: the list's text comes first.
    sessao.sql(QStringLiteral("update karvo_ven.pedido set fechado = 0 where sequencial_pedido = 100104"));
    const Caso casos[] = {
        {100104,
            QStringLiteral("Atenção! Não é possível mover este pedido pois o mesmo já foi adicionado no Romaneio "
                           "60001! Por favor verifique.")},
        {100107,
            QStringLiteral("Atenção! Não é possível mover este pedido pois o mesmo encontra-se cancelado! Por "
                           "favor verifique.")},
        {100101,
            QStringLiteral("Atenção! Não é possível mover este pedido pois o mesmo encontra-se aberto! Por favor "
                           "verifique.")},
    };
    // The three refusals share the same two checks, so the trace below is what tells which order
    // failed. Messages pile up over the loop, hence last() rather than a fixed position.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.pedido);
        EXPECT_FALSE(MovimentacaoPedido::PodeMover(Pedido(c.pedido)));
        EXPECT_EQ(sessao.mensagens.last(), c.aviso);
    }
    // The accepted case: without it, a PodeMover that refused every order would pass the loop
    // above.
    EXPECT_TRUE(MovimentacaoPedido::PodeMover(Pedido(100102)));
    // The branch holds a moved copy with the same number: move that one back first.
    sessao.sql(QStringLiteral("insert into karvo_ven.pedido select (jsonb_populate_record(p, jsonb_build_object("
                              "'sequencial_pedido', 199002, 'codigo_empresa', 2, 'codigo_empresa_movido', 1))).*"
                              " from karvo_ven.pedido p where sequencial_pedido = 100102"));
    // The row of 100102 has not changed since it was accepted above. The refusal comes from the
    // inserted row 199002, which keeps the number but sits in company 2 with 1 as the company it
    // came from, so PodeMover must look beyond the order it is given.
    EXPECT_FALSE(MovimentacaoPedido::PodeMover(Pedido(100102)));
    EXPECT_EQ(sessao.mensagens.last(),
        QStringLiteral("Atenção, este pedido foi movido da Empresa 1 para a empresa 2. Desfaça a movimentação inicial "
                       "para que seja possível movê-lo para outra empresa."));
}

TEST_F(Mover, MoveAndUndoRestoreTheOrderInItsCompany)
{
    // Counted before the move and asserted, because the copy is later expected to hold two items
    // as well.
    const int itens = sessao.conta(QStringLiteral("karvo_ven.item_pedido where sequencial_pedido = 100102"));
    ASSERT_EQ(itens, 2);
    // The origin is not deleted: it stays in company 1 as cancelled with reason 1, and a new order
    // with the same number appears in company 2.
    MovimentacaoPedido::Move(100102, 2);
    EXPECT_EQ(Linha(QStringLiteral("sequencial_pedido = 100102")), QStringLiteral("100102/1/C/-/-/1"));
    const int copia = sessao
                          .valor(QStringLiteral("select sequencial_pedido from karvo_ven.pedido"
                                                " where numero_pedido = '100102' and codigo_empresa = 2"))
                          .toInt();
    // The checks below use 200004 literally, so creating another order at the branch earlier in
    // this test would shift the key and break them.
    EXPECT_EQ(copia, 200004); // the branch's own sequence
    // The copy carries what its origin was: company 1 in codigo_empresa_movido and situation E in
    // situacao_movido. The undo below brings the origin back to that same E.
    EXPECT_EQ(Linha(QStringLiteral("sequencial_pedido = 200004")), QStringLiteral("200004/2/E/1/E/-"));
    EXPECT_EQ(sessao.conta(QStringLiteral("karvo_ven.item_pedido where sequencial_pedido = 200004")), 2);
    // The cancelled origin cannot go again, nor to a company the user does not work in.
    EXPECT_ANY_THROW(MovimentacaoPedido::Move(100102, 2));
    EXPECT_ANY_THROW(MovimentacaoPedido::Move(100109, 9));
    // The checks above accept any exception, so this row is what shows that the refused move left
    // order 100109 as it was.
    EXPECT_EQ(Linha(QStringLiteral("sequencial_pedido = 100109")), QStringLiteral("100109/1/E/-/-/-"));

    // Moved back while the copy went onto a loading list meanwhile: refused with the list's text.
    PedidoParaMover movido = Pedido(200004);
    // The snapshot in movido was taken before this update and still has no loading list. The
    // refusal below therefore shows that Desfaz looks at the current row and not just at the
    // object passed in.
    sessao.sql(
        QStringLiteral("update karvo_ven.pedido set sequencial_romaneio = 60001 where sequencial_pedido = 200004"));
    // A copy on a loading list is refused with a message and false, whereas an origin that is gone
    // makes Desfaz throw, as the next test shows.
    EXPECT_FALSE(MovimentacaoPedido::Desfaz(movido));
    EXPECT_EQ(sessao.mensagens.last(),
        QStringLiteral("Atenção! O pedido 100102 está adicionado ao Romaneio 60001. Para que seja possível desfazer a "
                       "transferência de empresa, remova o pedido da carga."));
    EXPECT_EQ(sessao.conta(QStringLiteral("karvo_ven.pedido where sequencial_pedido = 200004")), 1);

    // Takes the copy off the list so the undo can go through, and gives it an integration row, so
    // the undo also has a dependent row outside the items to remove.
    sessao.sql(QStringLiteral("update karvo_ven.pedido set sequencial_romaneio = null where sequencial_pedido = 200004;"
                              "insert into karvo_ven.pedido_integracao (sequencial_pedido, codigo_empresa)"
                              " values (200004, 2)"));
    EXPECT_TRUE(MovimentacaoPedido::Desfaz(movido));
    EXPECT_EQ(sessao.conta(QStringLiteral("karvo_ven.pedido where sequencial_pedido = 200004")), 0);
    EXPECT_EQ(sessao.conta(QStringLiteral("karvo_ven.item_pedido where sequencial_pedido = 200004")), 0);
    EXPECT_EQ(sessao.conta(QStringLiteral("karvo_ven.pedido_integracao where sequencial_pedido = 200004")), 0);
    EXPECT_EQ(Linha(QStringLiteral("sequencial_pedido = 100102")), QStringLiteral("100102/1/E/-/-/-"));
    // Linha does not include the cancellation date, so it is checked apart: an order back in
    // situation E must not keep it.
    EXPECT_EQ(
        sessao.conta(QStringLiteral("karvo_ven.pedido where sequencial_pedido = 100102 and data_cancelamento is null")),
        1);
}

TEST_F(Mover, UndoWithoutItsOriginLeavesTheCopyWhole)
{
    // The demo's moved order has no origin left at the branch: nothing may be deleted.
    PedidoParaMover movido = Pedido(100111);
    // Makes sure the order really is marked as moved from company 2; otherwise the exception below
    // could have another cause than the absent origin.
    ASSERT_EQ(movido.codigoEmpresaMovido.toInt(), 2);
    EXPECT_ANY_THROW(MovimentacaoPedido::Desfaz(movido));
    // Order and item are both counted, since an undo that deleted the items before finding no
    // origin would leave half an order.
    EXPECT_EQ(sessao.conta(QStringLiteral("karvo_ven.pedido where sequencial_pedido = 100111")), 1);
    EXPECT_EQ(sessao.conta(QStringLiteral("karvo_ven.item_pedido where sequencial_pedido = 100111")), 1);
}

TEST_F(Mover, TheDialogOnTheListMovesAfterConfirmationAndFixesTheCompanyWhenUndoing)
{
    TF_DigitacaoPedido lista;
    lista.Show();
    // The index is set from code and the close-up handler is then called by hand. The dates are
    // filled in after it has run, so the search uses this range, from 60 days back to 7 ahead.
    lista.ComboPeriodo->SetItemIndex(pedidos::kPersonalizado);
    lista.ComboPeriodoCloseUp();
    lista.Data->SetDate((DateOf(DataHoraServidor()) - 60).ToQDate());
    lista.DataFinal->SetDate((DateOf(DataHoraServidor()) + 7).ToQDate());
    lista.B_Localiza->Click();
    // The move works on the list's current row, so the cursor has to stand on 100102 before the
    // dialog is opened; the button's caption follows that row too.
    ASSERT_TRUE(lista.MainTable.Locate(QStringLiteral("SEQUENCIAL_PEDIDO"), 100102));
    EXPECT_EQ(lista.B_MoverPedido->Caption(), QStringLiteral("&Mover"));
    {
        // Declined first: nothing changes and the dialog stays; then confirmed.
        sessao.responde({mrNo, mrYes});
        // Has to exist before MoverPedido is called, because the function given here does the
        // user's work while the dialog is open.
        test::NoModal trabalho([&](TForm& f) {
            auto& d = dynamic_cast<TF_DigitacaoPedidoMover&>(f);
            EXPECT_EQ(d.txtPedido->Caption(), QStringLiteral("100102"));
            EXPECT_EQ(d.txtTotalPedido->Caption(), QStringLiteral("6.388,00"));
            EXPECT_TRUE(d.ComboEmpresa->Enabled());
            EXPECT_EQ(d.ComboEmpresa->KeyValue().toInt(), 2); // the first company other than the order's
            d.B_Confirmar->Click();
            // Checked between the two clicks, while the dialog is still open: the first answer was
            // No, so the order must still be in situation E at company 1.
            EXPECT_EQ(Linha(QStringLiteral("sequencial_pedido = 100102")), QStringLiteral("100102/1/E/-/-/-"));
            d.B_Confirmar->Click();
        });
        pedidos::Telas().MoverPedido(lista);
        EXPECT_EQ(trabalho.nomes, QStringList{QStringLiteral("TF_DigitacaoPedidoMover")});
    }
    EXPECT_TRUE(sessao.mensagens.contains(QStringLiteral(
        "O Pedido 100102 será cancelado na Empresa 1 e será movido para a Empresa 2. Confirma a operação?")));
    EXPECT_EQ(Linha(QStringLiteral("sequencial_pedido = 100102")), QStringLiteral("100102/1/C/-/-/1"));

    // At the branch the copy offers the undo, with the origin company fixed.
    lista.ComboEmpresa->SetKeyValue(2);
    // Changing the company and searching again brings up the branch's orders. The copy is then
    // located by number, because its key differs from the origin's 100102.
    lista.ComboEmpresaCloseUp();
    lista.B_Localiza->Click();
    ASSERT_TRUE(lista.MainTable.Locate(QStringLiteral("NUMERO_PEDIDO"), QStringLiteral("100102")));
    EXPECT_EQ(lista.B_MoverPedido->Caption(), QStringLiteral("Desfazer &Mover"));
    {
        test::NoModal trabalho([&](TForm& f) {
            auto& d = dynamic_cast<TF_DigitacaoPedidoMover&>(f);
            EXPECT_TRUE(d.vDesfazer);
            EXPECT_FALSE(d.ComboEmpresa->Enabled());
            // The company offered is the one the copy came from, 1, and the disabled combo keeps
            // the user from sending it elsewhere.
            EXPECT_EQ(d.ComboEmpresa->KeyValue().toInt(), 1);
            d.B_Confirmar->Click();
        });
        pedidos::Telas().MoverPedido(lista);
    }
    EXPECT_EQ(Linha(QStringLiteral("sequencial_pedido = 100102")), QStringLiteral("100102/1/E/-/-/-"));
    // Counted by number over all companies: one row means the branch's copy is gone and only the
    // origin is left.
    EXPECT_EQ(sessao.conta(QStringLiteral("karvo_ven.pedido where numero_pedido = '100102'")), 1);
}
