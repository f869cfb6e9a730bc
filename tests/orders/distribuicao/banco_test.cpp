// The distribution on a real server: the routines that make and undo the child orders, and the two dialogs
// that choose the columns, with what they leave in the rows and how a failure or a close leaves nothing.
#include "orders/comum/consulta.h"
#include "orders/distribution/entregas_filho.h"
#include "orders/distribution/lojas_rede.h"
#include "platform/data/database.h"
#include "platform/grid/grid.h"
#include "platform/values/errors.h"
#include "shell/banco.h"
#include "tests/orders/distribuicao/fixture.h"
#include "tests/support/aplicacao.h"
#include "tests/support/pedidos/sessao_pedidos.h"

#include <QtCore/QSet>
#include <QtWidgets/QApplication>
#include <gtest/gtest.h>

using namespace karvo;

namespace {

using test::Aplicacao;

// Loads the distribution orders before each test and gives the tests short readers: Filhos for the
// child orders, Coluna for one column of an item's distribution row. The dialog tests change data
// through the forms and read the outcome back with these.
class DistribuicaoNoBanco : public ::testing::Test {
protected:
    // Members are built in this order and destroyed in reverse, so the application exists before
    // the session and outlives it. Swapping the two lines would change that.
    Aplicacao app;
    test::SessaoDePedidos sessao;

    void SetUp() override { sessao.sql(QString::fromUtf8(kFixtureDistribuicao)); }

    // The module's own call, through the session's connection.
    void Executa(const char* bloco, double pedido)
    {
        // The block must name its parameter :SEQUENCIAL_PEDIDO, as the three constants below do.
        // An error from the routine comes out as an exception, which the refusal tests catch.
        pedidos::Consulta(QString::fromLatin1(bloco)).Com(QStringLiteral("SEQUENCIAL_PEDIDO"), pedido).Executa();
    }
    // "customer/situation/closed/day:value:product=quantity,..." of each child order of `pedido`, by key.
    QString Filhos(double pedido)
    {
        // Children are found through SEQUENCIAL_PEDIDO_ORIGEM, the link to their parent. The FM
        // format drops the padding, so 464 reads 464.00 without leading blanks.
        pedidos::Consulta f(QStringLiteral(
            "SELECT SEQUENCIAL_PEDIDO, CODIGO_CLIENTE || '/' || SITUACAO || '/' || FECHADO || '/' || "
            "TO_CHAR(DATA_ENTREGA, 'DD') || ':' || TO_CHAR(VALOR, 'FM9990.00') TEXTO FROM KARVO_VEN.PEDIDO "
            "WHERE SEQUENCIAL_PEDIDO_ORIGEM = :PEDIDO ORDER BY SEQUENCIAL_PEDIDO"));
        f.Com(QStringLiteral("PEDIDO"), pedido).Abre();
        QStringList filhos;
        for (; !f.Eof(); f.Next()) {
            // One item query per child, ordered by product so the text does not depend on the
            // order of insertion. A child reads like 30006/A/1/DD:464.00:5001=12,5003=4, with the
            // day in place of DD.
            pedidos::Consulta i(QStringLiteral("SELECT SEQUENCIAL_PRODUTO || '=' || QUANTIDADE TEXTO FROM "
                                               "KARVO_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :PEDIDO "
                                               "ORDER BY SEQUENCIAL_PRODUTO"));
            i.Com(QStringLiteral("PEDIDO"), f.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat()).Abre();
            QStringList itens;
            for (; !i.Eof(); i.Next())
                itens << i.FieldByName(QStringLiteral("TEXTO")).AsString();
            filhos << f.FieldByName(QStringLiteral("TEXTO")).AsString() + u':' + itens.join(u',');
        }
        // Children are separated by a blank; an order without any gives an empty string, which is
        // how a test sees that nothing was generated.
        return filhos.join(u' ');
    }
    // The day of the month in two digits, to match TO_CHAR(..., 'DD') in Filhos. The addition is
    // made on the date, so it rolls over the month: two days after the 30th of a 30-day month
    // gives 02.
    QString Dia(int dias)
    {
        return QStringLiteral("%1").arg(Decode(DateOf(DataHoraServidor()) + dias).dia, 2, 10, QLatin1Char('0'));
    }
    // Reads any SQL expression over the item's row, with '-' for null. Expressions joining several
    // columns wrap the nullable ones in their own nvl, so that each shows separately.
    QString Coluna(const QString& expressao, double item)
    {
        // The item is formatted with 'f' and no decimals because the default format would turn
        // 9930011 into 9.93001e+06, which matches no row.
        return sessao
            .valor(QStringLiteral("select nvl(%1 || '', '-') from karvo_ven.pedido_distribuicao_rede "
                                  "where sequencial_item_pedido = %2")
                       .arg(expressao)
                       .arg(item, 0, 'f', 0))
            .toString();
    }
};

// With KARVO_SCREENSHOTS=DIR, the dialog as the user sees it.
void Retrato(QWidget& janela, const char* nome)
{
    // Does nothing unless the variable is set, so ordinary runs neither show the window nor write
    // files.
    const QString pasta = qEnvironmentVariable("KARVO_SCREENSHOTS");
    if (pasta.isEmpty())
        return;
    janela.show();
    janela.grab().save(pasta + u'/' + QString::fromLatin1(nome) + QStringLiteral(".png"));
}

constexpr char kGeraRede[] = "BEGIN KARVO_VEN.PKG_PEDIDO.GERA_PEDIDO_DISTRIBUICAO_REDE(:SEQUENCIAL_PEDIDO); END;";
constexpr char kGeraFilho[] = "BEGIN KARVO_VEN.PKG_PEDIDO.GERA_PEDIDO_DISTRIBUICAO_FILHO(:SEQUENCIAL_PEDIDO); END;";
constexpr char kDesfaz[] = "BEGIN KARVO_VEN.PKG_PEDIDO.DESFAZ_PEDIDO_DISTRIB_REDE(:SEQUENCIAL_PEDIDO); END;";

} // namespace

TEST_F(DistribuicaoNoBanco, TheChainGenerationMakesOneChildPerStoreAndCancelsTheParent)
{
    Executa(kGeraRede, 930001);
    // 12 x 25 + 4 x 41 = 464.00; 8 x 25 + 6 x 41 = 446.00; both closed, approved, due with the parent.
    EXPECT_EQ(Filhos(930001),
        QStringLiteral("30006/A/1/%1:464.00:5001=12,5003=4 30009/A/1/%1:446.00:5001=8,5003=6").arg(Dia(2)));
    // In a chain distribution the children replace the parent, which therefore ends up cancelled.
    EXPECT_EQ(sessao.valor(QStringLiteral("select situacao from karvo_ven.pedido where sequencial_pedido = 930001"))
                  .toString(),
        QStringLiteral("C"));
    // Generated once: a second call makes nothing more.
    Executa(kGeraRede, 930001);
    // The repeated call raises no error either; the number of children simply stays at the two
    // from the first.
    EXPECT_EQ(sessao.conta(QStringLiteral("karvo_ven.pedido where sequencial_pedido_origem = 930001")), 2);

    Executa(kDesfaz, 930001);
    EXPECT_EQ(sessao.conta(QStringLiteral("karvo_ven.pedido where sequencial_pedido_origem = 930001")), 0);
    // The undo removes the children but must leave the parent its own two items.
    EXPECT_EQ(sessao.conta(QStringLiteral("karvo_ven.item_pedido where sequencial_pedido in (930001)")), 2);

    // An order still pending approval waits for it.
    Executa(kGeraRede, 930003);
    // A pending order is passed over silently, with no exception and no children, unlike the order
    // without quantities in the next test, which is refused with an error.
    EXPECT_EQ(Filhos(930003), QString());
}

TEST_F(DistribuicaoNoBanco, TheGenerationRefusesAnOrderWithNothingDistributedAndTheUndoAnInvoicedChild)
{
    // One column is set to null and the other to zero, since both must count as nothing
    // distributed. The stores stay in their columns, so it is the lack of quantities alone that
    // brings the refusal.
    sessao.sql(QStringLiteral("update karvo_ven.pedido_distribuicao_rede set quantidade_1 = null, quantidade_2 = 0 "
                              "where sequencial_item_pedido in (9930011, 9930012)"));
    // Caught by hand instead of with EXPECT_THROW because the text of the message is checked too.
    // If nothing is thrown, ADD_FAILURE marks the test as failed and it goes on.
    try {
        Executa(kGeraRede, 930001);
        ADD_FAILURE() << "generated without quantities";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("não possui quantidades distribuídas")))
            << e.Message().toStdString();
    }
    // The parent must still be approved: cancelling it and then failing would leave an order with
    // neither children nor validity.
    EXPECT_EQ(sessao.valor(QStringLiteral("select situacao from karvo_ven.pedido where sequencial_pedido = 930001"))
                  .toString(),
        QStringLiteral("A"));

    // Order 930003 is the pending one that generates nothing in the previous test; once approved
    // it produces its two children.
    sessao.sql(QStringLiteral("update karvo_ven.pedido set situacao = 'A' where sequencial_pedido = 930003"));
    Executa(kGeraRede, 930003);
    sessao.sql(QStringLiteral("update karvo_ven.pedido set situacao = 'F' where sequencial_pedido_origem = 930003 "
                              "and codigo_cliente = 30009"));
    EXPECT_THROW(Executa(kDesfaz, 930003), Exception);
    // Only the child of 30009 was invoiced, yet the one of 30006 must remain as well: the undo
    // takes all the children or none.
    EXPECT_EQ(sessao.conta(QStringLiteral("karvo_ven.pedido where sequencial_pedido_origem = 930003")), 2);
}

TEST_F(DistribuicaoNoBanco, ChildOrdersForTheSameCustomerFollowTheDeliveryDates)
{
    // The later date is inserted first, with the lower id, so the right order can only come from
    // sorting by date. Item 9930022 has no quantity in column 1, which must leave product 5003 out
    // of the first child.
    sessao.sql(QStringLiteral(R"(
insert into karvo_ven.pedido_distrib_rede_entrega (id_pedido_distr_rede_entrega, sequencial_pedido, data_entrega)
values (1, 930002, current_date + 9), (2, 930002, current_date + 5);
insert into karvo_ven.pedido_distribuicao_rede (sequencial_item_pedido, codigo_cliente_1, quantidade_1,
       codigo_cliente_2, quantidade_2)
values (9930021, 30001, 15, 30001, 5), (9930022, 30001, null, 30001, 10);)"));
    Executa(kGeraFilho, 930002);
    // Column 1 is the earlier date (day + 5): 15 x 25 = 375.00; column 2 (day + 9): 5 x 25 + 10 x 41 = 535.00.
    EXPECT_EQ(Filhos(930002),
        QStringLiteral("30001/A/1/%1:375.00:5001=15 30001/A/1/%2:535.00:5001=5,5003=10").arg(Dia(5), Dia(9)));
    // The parent of child orders for the same customer stays as it is.
    EXPECT_EQ(sessao.valor(QStringLiteral("select situacao from karvo_ven.pedido where sequencial_pedido = 930002"))
                  .toString(),
        QStringLiteral("A"));
}

TEST_F(DistribuicaoNoBanco, TheStoresDialogListsTheChainAndWritesRemovalsFirstThenTheLowestFreeColumn)
{
    TF_DigitacaoPedidoDetalhesRedeLojas d(nullptr, 930001);
    // The handler is called directly, so the data is loaded without the window being displayed.
    d.FormShow();
    // The fixture already has stores 30006 and 30009 in columns 1 and 2, and opening the dialog
    // must count them.
    EXPECT_EQ(d.QtdeAdicionada(), 2);
    // The chosen stores first, by column, then the others by name and code.
    QStringList lojas;
    for (d.Q_RedesLojas.First(); !d.Q_RedesLojas.Eof(); d.Q_RedesLojas.Next())
        lojas << d.Q_RedesLojas.FieldByName(QStringLiteral("CODIGO_CLIENTE")).AsString() + QLatin1Char('/')
                + d.Q_RedesLojas.FieldByName(QStringLiteral("SELECIONADO")).AsString() + QLatin1Char('/')
                + d.Q_RedesLojas.FieldByName(QStringLiteral("DESCRICAO_SIT_CLIENTE")).AsString();
    EXPECT_EQ(lojas.join(u' '),
        QStringLiteral("30006/1/Desbloqueado 30009/1/Desbloqueado 30001/0/Desbloqueado "
                       "30010/0/Desbloqueado 30011/0/Bloqueado"));

    // Imitates a click on the grid's check box: the row is put in edit, the value set, and the
    // change handler run before the post. Changing this order would have the handler judge a row
    // that is not being edited.
    const auto marca = [&](double loja, int valor) {
        ASSERT_TRUE(d.Q_RedesLojas.Locate(QStringLiteral("CODIGO_CLIENTE"), loja));
        d.Q_RedesLojas.Edit();
        d.Q_RedesLojas.FieldByName(QStringLiteral("SELECIONADO")).SetAsInteger(valor);
        // A refusal ends the handler with EAbort after its message. It is swallowed so that the
        // post still takes place, with whatever value the handler left in the field: 0 for the
        // blocked store.
        try {
            d.cxGridRedesLojasDBTVSELECIONADOPropertiesChange();
        } catch (const EAbort&) {
        }
        d.Q_RedesLojas.Post();
    };
    // A blocked store is refused and unticked.
    marca(30011, 1);
    EXPECT_EQ(sessao.mensagens.value(0), QStringLiteral("ATENÇÃO! O Cliente está Bloqueado. Por favor verifique."));
    EXPECT_EQ(d.Q_RedesLojas.FieldByName(QStringLiteral("SELECIONADO")).AsInteger(), 0);
    EXPECT_EQ(d.QtdeAdicionada(), 2);
    Retrato(d, "TF_DigitacaoPedidoDetalhesRedeLojas");

    // Frees column 1 and then ticks another store, so the count goes 2 - 1 + 1 = 2 while the set
    // of stores changes.
    marca(30006, 0);
    marca(30010, 1);
    EXPECT_EQ(d.QtdeAdicionada(), 2);
    // Nothing is written before the confirmation.
    EXPECT_EQ(Coluna(QStringLiteral("codigo_cliente_1"), 9930011), QStringLiteral("30006"));
    // Removals have to be written first. If 30010 were placed while 30006 still held column 1, the
    // lowest free column would be 3 and a gap would be left at 1.
    d.GravaLojasDistribuicao();
    // 30010 takes the column 30006 left, without the quantities typed for 30006; column 2 keeps its own.
    for (double item : {9930011.0, 9930012.0}) {
        EXPECT_EQ(Coluna(QStringLiteral("codigo_cliente_1 || '/' || nvl(to_char(quantidade_1), '-')"), item),
            QStringLiteral("30010/-"));
        EXPECT_EQ(Coluna(QStringLiteral("codigo_cliente_2"), item), QStringLiteral("30009"));
    }
    // Writing column 1 must not touch its neighbour: 30009 keeps the 6 typed for it.
    EXPECT_EQ(Coluna(QStringLiteral("quantidade_2"), 9930012), QStringLiteral("6"));
}

TEST_F(DistribuicaoNoBanco, UntickingEveryStoreDeletesTheRowsAndAFailedConfirmationWritesNothing)
{
    {
        // A new item without a row yet, and a store whose writing fails on the server.
        sessao.sql(QStringLiteral(R"(
insert into karvo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
                                   valor_unitario, tipo_unidade, tipo_unidade_medida, expedido)
values (9930013, 930001, 5004, 5, 21, 'P', 'P', 0);
create function pg_temp_recusa() returns trigger language plpgsql as $$
begin
    if new.codigo_cliente_3 = 30010 then raise exception 'recusado pelo teste'; end if;
    return new;
end $$;
create trigger tg_recusa before update on karvo_ven.pedido_distribuicao_rede
    for each row execute function pg_temp_recusa();)"));
        // The trigger refuses 30010 only in column 3, which is where it lands because 30006 and
        // 30009 hold 1 and 2. It fires on updates alone, so a row inserted for the new item
        // 9930013 would get past it and has to disappear by rollback.
        TF_DigitacaoPedidoDetalhesRedeLojas d(nullptr, 930001);
        d.FormShow();
        ASSERT_TRUE(d.Q_RedesLojas.Locate(QStringLiteral("CODIGO_CLIENTE"), 30010));
        d.Q_RedesLojas.Edit();
        d.Q_RedesLojas.FieldByName(QStringLiteral("SELECIONADO")).SetAsInteger(1);
        d.cxGridRedesLojasDBTVSELECIONADOPropertiesChange();
        d.Q_RedesLojas.Post();
        EXPECT_THROW(d.GravaLojasDistribuicao(), Exception);
        // The failed confirmation must close its own transaction; one left open would swallow the
        // statements that follow on this connection.
        EXPECT_FALSE(d.Q_RedesLojas.Database().InTransaction());
        EXPECT_EQ(
            sessao.conta(QStringLiteral("karvo_ven.pedido_distribuicao_rede where sequencial_item_pedido = 9930013")),
            0);
        // No row may hold a third store, not even one that was updated before the error.
        EXPECT_EQ(
            sessao.conta(QStringLiteral("karvo_ven.pedido_distribuicao_rede where codigo_cliente_3 is not null")), 0);
        sessao.sql(QStringLiteral("drop trigger tg_recusa on karvo_ven.pedido_distribuicao_rede"));
    }
    // A new dialog reads the stores afresh, so the failed attempt has no influence on what
    // follows.
    TF_DigitacaoPedidoDetalhesRedeLojas d(nullptr, 930001);
    d.FormShow();
    for (double loja : {30006.0, 30009.0}) {
        ASSERT_TRUE(d.Q_RedesLojas.Locate(QStringLiteral("CODIGO_CLIENTE"), loja));
        d.Q_RedesLojas.Edit();
        d.Q_RedesLojas.FieldByName(QStringLiteral("SELECIONADO")).SetAsInteger(0);
        d.cxGridRedesLojasDBTVSELECIONADOPropertiesChange();
        d.Q_RedesLojas.Post();
    }
    EXPECT_EQ(d.QtdeAdicionada(), 0);
    // Confirms through the button's handler, where the other tests call GravaLojasDistribuicao
    // directly.
    d.B_AdicionarClick();
    // With no store left the rows themselves go, instead of staying behind with empty columns.
    EXPECT_EQ(sessao.conta(QStringLiteral("karvo_ven.pedido_distribuicao_rede where sequencial_item_pedido in "
                                          "(9930011, 9930012)")),
        0);
    // The deletion must stop at the items of the dialog's order: the row of item 9930031 is still
    // there.
    EXPECT_EQ(
        sessao.conta(QStringLiteral("karvo_ven.pedido_distribuicao_rede where sequencial_item_pedido = 9930031")), 1);
}

TEST_F(DistribuicaoNoBanco, TheFiftiethStoreIsTakenAndTheFiftyFirstRefused)
{
    // 47 more stores of the chain: 51 selectable with 30001, 30006, 30009 and 30010.
    sessao.sql(QStringLiteral(R"(
insert into karvo_ven.entidade (id_entidade, codigo_entidade, nome, tipo_pessoa, cpf_cnpj, uf)
select 19000 + n, 29000 + n, 'LOJA ' || n, 'J', '11.223.344/9' || lpad(n::text, 3, '0') || '-00', 'GO'
  from generate_series(1, 47) n;
insert into karvo_fin.cliente (codigo_cliente, id_entidade, razao_social, nome_fantazia, cgc, cgc_matriz, uf)
select 39000 + n, 19000 + n, 'LOJA ' || n, 'LOJA ' || n, '11.223.344/9' || lpad(n::text, 3, '0') || '-00',
       '11.223.344/0001-86', 'GO'
  from generate_series(1, 47) n;)"));
    TF_DigitacaoPedidoDetalhesRedeLojas d(nullptr, 930001);
    d.FormShow();
    int recusas = 0;
    // Skips the stores already ticked and the blocked one, so each refusal counted is due to the
    // limit. That leaves 49 to try, the 47 new ones with 30001 and 30010, of which 48 fit.
    for (d.Q_RedesLojas.First(); !d.Q_RedesLojas.Eof(); d.Q_RedesLojas.Next()) {
        if (d.Q_RedesLojas.FieldByName(QStringLiteral("SELECIONADO")).AsInteger() == 1
            || d.Q_RedesLojas.FieldByName(QStringLiteral("SITUACAO_CLIENTE")).AsString() == QLatin1String("B"))
            continue;
        d.Q_RedesLojas.Edit();
        d.Q_RedesLojas.FieldByName(QStringLiteral("SELECIONADO")).SetAsInteger(1);
        try {
            d.cxGridRedesLojasDBTVSELECIONADOPropertiesChange();
        } catch (const EAbort&) {
            ++recusas;
        }
        // Runs after a refusal too, so the row leaves edit mode before the loop moves on.
        d.Q_RedesLojas.Post();
    }
    // 2 chosen + 48 ticked = 50; the one left over is refused and stays unticked.
    EXPECT_EQ(d.QtdeAdicionada(), 50);
    EXPECT_EQ(recusas, 1);
    EXPECT_EQ(sessao.mensagens.value(0),
        QStringLiteral("ATENÇÃO! É permitido selecionar apenas 50 Lojas para a distribuição. Por favor verifique."));
    d.GravaLojasDistribuicao();
    EXPECT_NE(Coluna(QStringLiteral("codigo_cliente_50"), 9930011), QStringLiteral("-"));
    // Filling the other columns must not move a store that was already chosen.
    EXPECT_EQ(Coluna(QStringLiteral("codigo_cliente_1"), 9930011), QStringLiteral("30006"));
    // Fifty distinct stores in the fifty columns.
    QSet<QString> lojas;
    // A set drops repeats, and '-' for an empty column is removed below, so a size of 50 proves
    // both that no column is empty and that no store appears twice.
    for (int n = 1; n <= 50; ++n)
        lojas.insert(Coluna(QStringLiteral("codigo_cliente_%1").arg(n), 9930011));
    lojas.remove(QStringLiteral("-"));
    EXPECT_EQ(lojas.size(), 50);
    Retrato(d, "TF_DigitacaoPedidoDetalhesRedeLojas_51");
}

namespace {

// Adds the delivery dates dialog for order 930002 and customer 30001. The dialog works inside a
// transaction that stays open between its steps, so the tests check both the rows and whether that
// transaction has ended.
class EntregasNoBanco : public DistribuicaoNoBanco {
protected:
    // Declared in the derived class, so it is destroyed before the base's sessao: a dialog still
    // open at the end of a test goes before the connection it uses.
    std::unique_ptr<TF_DigitacaoPedidoDetalheDistribuicaoFilho> d;
    TDateTime hoje;

    void Abre(bool possuiDistribuicao = false)
    {
        // The server's date, as the SQL of the tests uses current_date; the local clock could be a
        // day off.
        hoje = DateOf(DataHoraServidor());
        // A dialog left from an earlier Abre is destroyed by this assignment, before FormShow runs
        // on the new one. The fields below are filled in first because FormShow works from them.
        d = std::make_unique<TF_DigitacaoPedidoDetalheDistribuicaoFilho>(nullptr);
        d->FSequencialPedido = 930002;
        d->FCodigoCliente = 30001;
        d->FNomeCliente = QStringLiteral("BOA COMPRA CENTRO");
        d->FDataEmissaoPedido = hoje;
        d->FPossuiDistribuicao = possuiDistribuicao;
        d->FormShow();
    }
    // Adds a date; the refusal text, or empty.
    QString Adiciona(int dias)
    {
        // Earlier messages are dropped so that the returned text belongs to this date alone.
        sessao.mensagens.clear();
        d->B_AdicionaClick();
        // The limit of 50 is reported by a message without an exception, possibly before there is
        // a row to fill in, so the messages are looked at before the date is set.
        if (!sessao.mensagens.isEmpty())
            return sessao.mensagens.join(u'|');
        d->Q_Entregas.FieldByName(QStringLiteral("DATA_ENTREGA")).SetAsDateTime(hoje + dias);
        try {
            d->Q_Entregas.Post();
        } catch (const EAbort&) {
            // The refused row is still being inserted; cancelling it lets the next call start from
            // a settled dataset and keeps it out of RecordCount.
            d->Q_Entregas.Cancel();
            return sessao.mensagens.join(u'|');
        }
        return {};
    }
    int Entregas()
    {
        return sessao.conta(QStringLiteral("karvo_ven.pedido_distrib_rede_entrega where sequencial_pedido = 930002"));
    }
};

} // namespace

TEST_F(EntregasNoBanco, DatesAreCheckedAndNumberedAndLeavingWithoutConfirmingKeepsNone)
{
    Abre();
    // The transaction is already open when the dialog comes up, before any date is typed.
    EXPECT_TRUE(d->Q_Entregas.Database().InTransaction());
    EXPECT_EQ(Adiciona(7), QString());
    EXPECT_EQ(Adiciona(0), QString()); // the emission day itself is accepted
    const QString ontem = DateToStr(hoje - 1);
    EXPECT_EQ(Adiciona(-1),
        QStringLiteral("Atenção! A Data de Entrega %1 não pode ser menor que a data de Emissão %2.")
            .arg(ontem, DateToStr(hoje)));
    EXPECT_EQ(Adiciona(7),
        QStringLiteral("Atenção! A Data de Entrega %1 já foi cadastrada. Por favor verifique.")
            .arg(DateToStr(hoje + 7)));
    // Numbered by date after each post.
    d->Q_Entregas.First();
    // Today was typed second and still gets number 1, ahead of the date seven days on: numbering
    // follows the dates, not the order of entry.
    EXPECT_EQ(d->Q_Entregas.FieldByName(QStringLiteral("ORDEM_ENTREGA")).AsInteger(), 1);
    EXPECT_EQ(d->Q_Entregas.FieldByName(QStringLiteral("DATA_ENTREGA")).AsDateTime(), hoje);
    EXPECT_EQ(d->Q_Entregas.FieldByName(QStringLiteral("NOME_CLIENTE")).AsString().isEmpty(), false);
    // Four dates were tried and two refused, so only two records may remain.
    EXPECT_EQ(d->Q_Entregas.RecordCount(), 2);
    // A date being added follows the last delivery before it is posted.
    d->B_AdicionaClick();
    // Two deliveries are posted, so the row being added shows 2 + 1 = 3 at once.
    EXPECT_EQ(d->Q_Entregas.FieldByName(QStringLiteral("ORDEM_ENTREGA")).AsInteger(), 3);
    d->Q_Entregas.Cancel();
    Retrato(*d, "TF_DigitacaoPedidoDetalheDistribuicaoFilho");

    // Leaving must both end the transaction and discard the dates, although each of them had been
    // posted.
    d->B_SairClick();
    EXPECT_FALSE(d->Q_Entregas.Database().InTransaction());
    EXPECT_EQ(Entregas(), 0);

    // The window's own close box undoes as well.
    Abre();
    EXPECT_EQ(Adiciona(3), QString());
    // Destroys the dialog without any button having been pressed, which must roll back just the
    // same.
    d.reset();
    EXPECT_FALSE(sessao.db.InTransaction());
    EXPECT_EQ(Entregas(), 0);
}

TEST_F(EntregasNoBanco, ConfirmingGivesEachColumnItsDateAndClearsTheQuantities)
{
    // Three columns are in use while only two dates will be confirmed, and 9930022 starts with no
    // customer in column 2. The confirmation thus has one column to empty and one to fill.
    sessao.sql(QStringLiteral(R"(
insert into karvo_ven.pedido_distribuicao_rede (sequencial_item_pedido, codigo_cliente_1, quantidade_1,
       codigo_cliente_2, quantidade_2, codigo_cliente_3, quantidade_3)
values (9930021, 30001, 5, 30001, 5, 30001, 2), (9930022, 30001, 1, null, null, 30001, 3);)"));
    // With quantities typed the user is asked; No leaves everything as it was.
    Abre(true);
    EXPECT_EQ(Adiciona(4), QString());
    sessao.responde({mrNo});
    d->B_ConfirmaClick();
    EXPECT_TRUE(sessao.mensagens.last().startsWith(QStringLiteral("O Pedido já possui quantidades distribução")));
    EXPECT_EQ(Entregas(), 0);
    // The typed quantity survives the No, along with the absence of new dates checked above.
    EXPECT_EQ(Coluna(QStringLiteral("quantidade_3"), 9930021), QStringLiteral("2"));

    Abre(true);
    EXPECT_EQ(Adiciona(4), QString());
    EXPECT_EQ(Adiciona(2), QString());
    d->B_ConfirmaClick();
    EXPECT_FALSE(sessao.db.InTransaction());
    EXPECT_EQ(Entregas(), 2);
    // Two dates mean two columns: both items end with customer 30001 in columns 1 and 2, without
    // quantities, and with column 3 empty. The old quantities belonged to other dates and would be
    // wrong under the new ones.
    for (double item : {9930021.0, 9930022.0}) {
        EXPECT_EQ(
            Coluna(QStringLiteral("codigo_cliente_1 || '/' || nvl(to_char(quantidade_1), '-') || ' ' || "
                                  "codigo_cliente_2 || '/' || nvl(to_char(quantidade_2), '-') || ' ' || "
                                  "nvl(to_char(codigo_cliente_3), '-') || '/' || nvl(to_char(quantidade_3), '-')"),
                item),
            QStringLiteral("30001/- 30001/- -/-"));
    }
}

TEST_F(EntregasNoBanco, TheFiftiethDateIsTakenAndTheFiftyFirstRefused)
{
    Abre();
    // Fifty different days, since a repeated one would be refused for another reason. The
    // assertion stops at the first failure and prints which day it was.
    for (int n = 1; n <= 50; ++n)
        ASSERT_EQ(Adiciona(n), QString()) << n;
    // The fifty-first day is new and later than the emission, so only the limit can refuse it, and
    // the count below stays at 50.
    EXPECT_EQ(Adiciona(51), QStringLiteral("Atenção! É permitido gerar no máximo 50 entregas por pedido"));
    EXPECT_EQ(d->Q_Entregas.RecordCount(), 50);
}

TEST_F(EntregasNoBanco, AConfirmationThatFailsKeepsNeitherTheDatesNorTheColumns)
{
    sessao.sql(QStringLiteral(R"(
insert into karvo_ven.pedido_distribuicao_rede (sequencial_item_pedido, quantidade_1) values (9930021, 7);
create function pg_temp_recusa_entrega() returns trigger language plpgsql as $$
begin
    if new.codigo_cliente_2 is not null then raise exception 'recusado pelo teste'; end if;
    return new;
end $$;
create trigger tg_recusa_entrega before update on karvo_ven.pedido_distribuicao_rede
    for each row execute function pg_temp_recusa_entrega();)"));
    // The trigger refuses a customer in column 2, so two dates are needed to reach it; a single
    // one would be confirmed normally.
    Abre();
    EXPECT_EQ(Adiciona(1), QString());
    EXPECT_EQ(Adiciona(2), QString());
    EXPECT_THROW(d->B_ConfirmaClick(), Exception);
    EXPECT_EQ(Entregas(), 0);
    // The row is as it was inserted, without a customer and with its quantity of 7: the clearing
    // was undone together with the dates.
    EXPECT_EQ(Coluna(QStringLiteral("nvl(to_char(codigo_cliente_1), '-') || '/' || quantidade_1"), 9930021),
        QStringLiteral("-/7"));
    // Still open, on the dates as they were, in a transaction of its own that "&Sair" ends.
    EXPECT_TRUE(sessao.db.InTransaction());
    // The dataset matches the table again, which holds no dates: the two typed ones are gone from
    // the screen as well.
    EXPECT_EQ(d->Q_Entregas.RecordCount(), 0);
    d->B_SairClick();
    EXPECT_FALSE(sessao.db.InTransaction());
}
