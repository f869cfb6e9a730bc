// The stock balance for sale: by region at the head office, by team at the branch, nothing for a company
// without the filter or a quick search on another field, its report as PDF text and a picture, and the stock
// a cancelled order gives back.
#include "orders/cancelling/cancelamento.h"
#include "orders/stock/consulta_saldo.h"
#include "platform/grid/grid.h"
#include "platform/grid/view.h"
#include "tests/orders/dialogos/apoio.h"

#include <QtCore/QProcess>

#include <gtest/gtest.h>

using namespace karvo;

namespace {

// Prepares allocations dated today, opens the balance dialog for a company with a region or team,
// and reads the result back through Linhas as text. The expected figures depend on the demo orders
// sold on the day of the run.
class Saldo : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The order of the statements matters: allocations 1 and 2 move to today and 3 to
        // yesterday before the sold figures are recalculated, since the recalculation is asked for
        // current_date.
        test::Aplicacao();
        // The allocations are for the day the tests run, as the demo orders are.
        sessao.sql(QStringLiteral(
            "update karvo_ven.disponibilidade_venda set data = current_date where id_disponibilidade_venda in (1, 2);"
            "update karvo_ven.disponibilidade_venda set data = current_date - 1 where id_disponibilidade_venda = 3;"
            "call karvo_ven.pkg_disponibilidade__recalcula_vendido(1, current_date);"
            "call karvo_ven.pkg_disponibilidade__recalcula_vendido(2, current_date)"));
    }

    // The rows the grid shows, as "product|allocated|sold|left".
    QStringList Linhas(TF_DigitacaoPedidoConsultaSaldo& d)
    {
        QStringList linhas;
        // No query or an inactive one gives an empty list, so an empty result alone does not tell
        // a company without the filter from a query without rows. Leaving here also keeps the grid
        // check below from touching a null source.
        TQuery* q = d.Consulta();
        if (!q || !q->Active())
            return linhas;
        EXPECT_EQ(d.DBGrid1->view()->source()->rowCount(), q->RecordCount());
        // Moves the query's own cursor to the end, so the callers' later field reads do not start
        // from the first row. Whole amounts print without decimals: 250.0 becomes "250".
        for (q->First(); !q->Eof(); q->Next())
            linhas << QStringLiteral("%1|%2|%3|%4")
                          .arg(q->FieldByName(QStringLiteral("DESCRICAO_PRODUTO")).AsString())
                          .arg(q->FieldByName(QStringLiteral("ESTOQUE")).AsFloat())
                          .arg(q->FieldByName(QStringLiteral("VENDIDOS")).AsFloat())
                          .arg(q->FieldByName(QStringLiteral("DISPONIVEL")).AsFloat());
        return linhas;
    }
    // The date is the server's today, the day SetUp gives the allocations. "0" stands for a region
    // or team that was not typed.
    pedidos::OrigemSaldo Origem(double empresa, const QString& regiao, const QString& equipe)
    {
        return {empresa, DateOf(DataHoraServidor()), regiao, equipe};
    }

    test::SessaoDePedidos sessao;
};

} // namespace

// The lists are compared in order, which is by product name: FÍGADO, HAMBÚRGUER, PICANHA, although
// their codes run 007005, 007006, 007001. The last figure is allocated less sold, as in 520 - 30 =
// 490.
TEST_F(Saldo, ByRegionAtTheHeadOfficeAndByTeamAtTheBranch)
{
    TF_DigitacaoPedidoConsultaSaldo r(nullptr, Origem(1, QStringLiteral("801"), QStringLiteral("0")));
    r.Show();
    EXPECT_EQ(r.vFiltro_digitacao_pedido, QStringLiteral("R"));
    // Alcatra has nothing allocated to the region at the start: left out. Sold today in Goiânia: 30 kg of
    // picanha (100101) and 12 + 5 boxes of hamburgers (100101, 100113).
    EXPECT_EQ(Linhas(r),
        (QStringList{QStringLiteral("007005-FÍGADO BOVINO CONGELADO|250|0|250"),
            QStringLiteral("007006-HAMBÚRGUER BOVINO CX 36 UN|100|17|83"),
            QStringLiteral("007001-PICANHA BOVINA RESFRIADA|520|30|490")}));
    EXPECT_EQ(r.Q_ConsultaEstoqueR.FieldByName(QStringLiteral("REGIAO_VENDA")).AsString(),
        QStringLiteral("801 - GOIÂNIA E ENTORNO"));
    EXPECT_EQ(r.Q_ConsultaEstoqueR.FieldByName(QStringLiteral("USUARIO")).AsString(), sessao.usuario());
    r.Hide();

    // The blanks around 33 are deliberate: the team must still be found when its code arrives
    // padded.
    TF_DigitacaoPedidoConsultaSaldo e(nullptr, Origem(2, QStringLiteral("0"), QStringLiteral(" 33 ")));
    e.Show();
    EXPECT_EQ(e.vFiltro_digitacao_pedido, QStringLiteral("E"));
    // The interior team sold 20 kg of picanha (200001) and 15 of liver (200003) today.
    EXPECT_EQ(Linhas(e),
        (QStringList{QStringLiteral("007005-FÍGADO BOVINO CONGELADO|75|15|60"),
            QStringLiteral("007001-PICANHA BOVINA RESFRIADA|200|20|180")}));
    EXPECT_EQ(e.Q_ConsultaEstoqueE.FieldByName(QStringLiteral("EQUIPE_VENDA")).AsString(),
        QStringLiteral("33 - EQUIPE INTERIOR"));
    e.Hide();
}

TEST_F(Saldo, NothingWithoutARegionOrTeamTypedOrWithoutTheCompanysFilter)
{
    // Company 1 filters by region, but none was typed, so there are no rows. The dialog further
    // down has a region and lacks the company's filter instead.
    TF_DigitacaoPedidoConsultaSaldo outro(nullptr, Origem(1, QStringLiteral("0"), QStringLiteral("0")));
    outro.Show();
    EXPECT_TRUE(Linhas(outro).isEmpty());
    outro.Hide();

    sessao.sql(
        QStringLiteral("update karvo_ven.parametros set filtro_digitacao_pedido = null where codigo_empresa = 1"));
    TF_DigitacaoPedidoConsultaSaldo sem(nullptr, Origem(1, QStringLiteral("801"), QStringLiteral("0")));
    sem.Show();
    // Without the filter there is no query at all and the grid has no source, which is a different
    // state from a query that returns nothing.
    EXPECT_EQ(sem.Consulta(), nullptr);
    EXPECT_EQ(sem.DBGrid1->view()->source(), nullptr);
    // Created before the click so that a preview would be counted; zero afterwards shows that none
    // opened.
    test::FechaPrevia previa;
    sem.SpeedButton1->Click(); // does nothing
    EXPECT_EQ(previa.abertas, 0);
    sem.Hide();
}

TEST_F(Saldo, ACancelledOrderGivesItsStockBack)
{
    // Order 100101 held the 30 kg of picanha and 12 of the 17 boxes of hamburgers. Sold therefore
    // falls to 0 and to 17 - 12 = 5, the boxes of 100113, leaving 520 and 95. The test itself does
    // not recalculate after the cancellation.
    pedidos::CancelamentoPedido(pedidos::OperacoesCartao{}).Cancela(100101, 2);
    TF_DigitacaoPedidoConsultaSaldo r(nullptr, Origem(1, QStringLiteral("801"), QStringLiteral("0")));
    r.Show();
    EXPECT_EQ(Linhas(r),
        (QStringList{QStringLiteral("007005-FÍGADO BOVINO CONGELADO|250|0|250"),
            QStringLiteral("007006-HAMBÚRGUER BOVINO CX 36 UN|100|5|95"),
            QStringLiteral("007001-PICANHA BOVINA RESFRIADA|520|0|520")}));
    r.Hide();
}

TEST_F(Saldo, ReportAsPdfTextAndPicture)
{
    TF_DigitacaoPedidoConsultaSaldo r(nullptr, Origem(1, QStringLiteral("801"), QStringLiteral("0")));
    r.Show();
    {
        // Must be in place before the click, which opens the preview; its list of names then shows
        // that exactly one window came up.
        test::FechaPrevia previa;
        r.SpeedButton1->Click();
        EXPECT_EQ(previa.nomes, QStringList{QStringLiteral("TF_Preview")});
    }
    TReport& relatorio = *r.Relatorio();
    // Asserted because the picture below is taken of page 0 and the balance is expected to fit on
    // one page.
    ASSERT_EQ(relatorio.pageCount(), 1);
    const QString pdf = test::PastaDeSaida() + QStringLiteral("/saldo_estoque.pdf");
    relatorio.exportPdf(pdf);
    QProcess texto;
    // Needs the pdftotext program on the machine. -layout keeps the columns as they lie on the
    // page and the final "-" sends the text to standard output, where it is read below.
    texto.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // Also false when the program could not be started, so the test stops here instead of
    // reporting each text as absent.
    ASSERT_TRUE(texto.waitForFinished(20000));
    const QString lido = QString::fromUtf8(texto.readAllStandardOutput());
    // 490,000 is the picanha left, 520 - 30, printed with three decimals and a decimal comma. A
    // text that is not found is named in the failure.
    for (const QString& t :
        {QStringLiteral("Saldo Estoque"), QStringLiteral("Região de Venda:"), QStringLiteral("801 - GOIÂNIA E ENTORNO"),
            QStringLiteral("Saldo para Venda"), QStringLiteral("007001-PICANHA BOVINA RESFRIADA"),
            QStringLiteral("490,000"), QStringLiteral("Usuário:"), QStringLiteral("Pag.:")})
        EXPECT_TRUE(lido.contains(t)) << t.toStdString();
    // The page and the dialog are saved for a person to look at; the test only checks that the
    // files could be written.
    EXPECT_TRUE(relatorio.pageImage(0, 1.5).save(test::PastaDeSaida() + QStringLiteral("/saldo_estoque.png")));
    EXPECT_TRUE(r.grab().save(test::PastaDeSaida() + QStringLiteral("/saldo_estoque_tela.png")));
    r.Hide();
}
