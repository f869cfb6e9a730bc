// The paged layouts: the plinmor guide as the family's reference, the morlaven certificate's marks and
// pieces, the valtresa guide's single page and its memo.
#include "certificates/exportacoes.h"
#include "tests/certificates/suporte/ambiente.h"

#include <gtest/gtest.h>

using namespace karvo;
using namespace karvo::test;
using namespace karvo::certificados;

namespace {

QString Asteriscos(int n)
{
    return QString(n, QLatin1Char('*'));
}

struct Esperado {
    int pagina, linha, coluna;
    QString texto;
};

void Confere(const TRDprint& rd, const std::vector<Esperado>& esperados)
{
    for (const Esperado& e : esperados)
        EXPECT_EQ(TextoEm(rd, e.pagina, e.linha, e.coluna).toStdString(), e.texto.toStdString())
            << "page " << e.pagina << " line " << e.linha << " column " << e.coluna;
}

} // namespace

TEST(GuiaPlinmor, ThirteenRowsBreakAfterTwelveAndRuleTheSecondPage)
{
    Ambiente a;
    Impressao p({CriaRemessa(a, 13)});
    ImpressaoGuiaTransitoPlinmor(p.ponteiro);
    const TRDprint& rd = p.formulario.rd1;
    ASSERT_EQ(rd.Paginas().size(), 2u);
    Confere(rd,
        {
            {1, 11, 10, "PRODUTO 001"},
            {1, 11, 68, "        100,500"},
            {1, 11, 92, "     1,00"},
            {1, 11, 108, "CAIXA"},
            {1, 22, 10, "PRODUTO 012"},
            {1, 22, 68, "      1.206,000"},
            // Page block: the host's totals on every page without METODO_C.
            {1, 23, 25, "51001"},
            {1, 23, 55, "0"},
            {1, 23, 71, "      9.145,500"},
            {1, 23, 92, "    91,00"},
            {1, 23, 107, "0 GRAUS"},
            {1, 26, 45, "S.I.F."},
            {1, 26, 50, " 4271"},
            {2, 11, 10, "PRODUTO 013"},
            {2, 12, 8, Asteriscos(73)},
            {2, 23, 71, "      9.145,500"},
        });
    EXPECT_EQ(Em(rd, 2, 12, 8)->fonte, TFonte(normal));
    EXPECT_TRUE(p.f.Q_Relatorio->Eof());
}

TEST(GuiaPlinmor, FullPageAndAnObservationLineOpenASecondPageWithoutRule)
{
    {
        Ambiente a;
        Impressao p({CriaRemessa(a, 12)});
        p.f.Memo1.Text = QStringLiteral("TRANSPORTE REFRIGERADO");
        ImpressaoGuiaTransitoPlinmor(p.ponteiro);
        const TRDprint& rd = p.formulario.rd1;
        ASSERT_EQ(rd.Paginas().size(), 2u);
        Confere(rd, {{2, 11, 6, "      TRANSPORTE REFRIGERADO"}});
        EXPECT_EQ(LinhasUsadas(rd, 2).front(), 11);
        EXPECT_TRUE(Pagina(rd, 2).contains("OBS : TRANSPORTE REFRIGERADO"));
        EXPECT_FALSE(Pagina(rd, 2).contains("*****"));
        EXPECT_FALSE(Pagina(rd, 1).contains("*****"));
    }

    // Twelve rows and nothing after them: one page, no rule.
    Ambiente b;
    Impressao q({CriaRemessa(b, 12)});
    ImpressaoGuiaTransitoPlinmor(q.ponteiro);
    EXPECT_EQ(q.formulario.rd1.Paginas().size(), 1u);
    EXPECT_FALSE(Pagina(q.formulario.rd1, 1).contains("*****"));
}

TEST(GuiaPlinmor, UnderMetodoCEveryPageBlockShowsItsOwnSums)
{
    Ambiente a;
    a.sql("update karvo.config_karvo set calculo_faturamento = 'METODO_C'");
    Impressao p({CriaRemessa(a, 20)});
    ImpressaoGuiaTransitoPlinmor(p.ponteiro);
    const TRDprint& rd = p.formulario.rd1;
    ASSERT_EQ(rd.Paginas().size(), 2u);
    Confere(rd,
        {
            {1, 23, 71, "      7.839,000"}, // rows 1 to 12: 78 x 100,5
            {1, 23, 92, "    78,00"},
            {2, 23, 71, "     13.266,000"}, // rows 13 to 20: 132 x 100,5
            {2, 23, 92, "   132,00"},
            {1, 26, 52, ",4271"},
            {2, 29, 80, "00"},
        });
    EXPECT_EQ(TextoEm(rd, 1, 26, 45), QString()); // "S.I.F." only without METODO_C
    EXPECT_DOUBLE_EQ(p.f.PesoPagina, 13266.0);
    EXPECT_EQ(p.f.DeslocamentoColuna, 0);
}

TEST(GuiaPlinmor, MarksTheLotsOfEveryOrderOnceWithTheDocumentKind)
{
    struct Caso {
        int item;
        const char* tipo;
    };
    for (const Caso c : {Caso{0, "G"}, Caso{1, "C"}, Caso{2, "C"}}) {
        Ambiente a;
        Impressao p({CriaRemessa(a, 3)});
        p.f.rgTipoDocumento = c.item;
        p.f.NumeroDocumento = 4711;
        ImpressaoGuiaTransitoPlinmor(p.ponteiro);
        QSqlQuery q(a.banco.admin());
        ASSERT_TRUE(q.exec("select count(*) from karvo_pcp.lote_entrada where id_lote_entrada between 101001001 and "
                           "101001003 and tipo_documento = '"
            + QString::fromLatin1(c.tipo) + "' and numero_documento = 4711"));
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toInt(), 3) << "item " << c.item;
    }
}

TEST(CertificadoMorlaven, MarksContinuationAndEndAtTheLastItemLine)
{
    Ambiente a;
    a.sql("update karvo.config_karvo set calculo_faturamento = 'METODO_C'");
    Impressao p({CriaRemessa(a, 25)});
    impressao_certificado_sanitario_morlaven(p.ponteiro);
    const TRDprint& rd = p.formulario.rd1;
    p.formulario.rd1.TamanhoQteColunas = 136;
    ASSERT_EQ(rd.Paginas().size(), 3u);
    Confere(rd,
        {
            {1, 12, 10, "PRODUTO 001"}, // offset -10 under METODO_C
            {1, 21, 130, "CONTINUA..."},
            {2, 21, 130, "CONTINUA..."},
            {3, 16, 10, "PRODUTO 025"},
            {3, 16, 130, "FINALIZADO   "},
            {1, 22, 80, "Totais"},
        });
}

TEST(CertificadoMorlaven, ObservationPrintsInThreePiecesOf126)
{
    {
        Ambiente a;
        Impressao p({CriaRemessa(a, 2)});
        const QString texto = QString(126, 'A') + QString(126, 'B') + QString(48, 'C');
        p.f.Memo1.Text = texto;
        impressao_certificado_sanitario_morlaven(p.ponteiro);
        const TRDprint& rd = p.formulario.rd1;
        Confere(rd,
            {
                {1, 13, 20, "PRODUTO 002"},
                {1, 14, 15, Asteriscos(89)},
                {1, 15, 15, QString(126, 'A')},
                {1, 16, 15, QString(126, 'B')},
                {1, 17, 15, QString(48, 'C')},
            });
    }

    // A single character is one piece of one character.
    Ambiente b;
    Impressao q({CriaRemessa(b, 2)});
    q.f.Memo1.Text = QStringLiteral("Z");
    impressao_certificado_sanitario_morlaven(q.ponteiro);
    EXPECT_EQ(TextoEm(q.formulario.rd1, 1, 15, 15), QStringLiteral("Z"));
}

TEST(GuiaValtresa, AppendsTheOrderObservationAndGivesTheMemoBackOnOneLine)
{
    Ambiente a;
    const qint64 pedido = CriaRemessa(a, 5);
    a.sql(QStringLiteral("update karvo_ven.pedido set observacao_certificado = 'C' where sequencial_pedido = %1")
              .arg(pedido));
    Impressao p({pedido});
    p.f.Memo1.Text = QStringLiteral("A\r\nB");
    impressao_guia_transito_valtresa(p.ponteiro);
    const TRDprint& rd = p.formulario.rd1;
    ASSERT_EQ(rd.Paginas().size(), 1u);
    Confere(rd,
        {
            {1, 15, 7, "PRODUTO 001"},
            {1, 20, 6, Asteriscos(73)},
            {1, 21, 6, "      A"},
            {1, 22, 6, "      B C"},
        });
    EXPECT_EQ(TextoEm(rd, 1, 21, 6).isEmpty(), false);
    EXPECT_EQ(p.f.Memo1.Text, QStringLiteral("A B"));
}

TEST(GuiaValtresa, NeverBreaksThePageAndRestoresTheMemoAfterAFailure)
{
    {
        Ambiente a;
        Impressao p({CriaRemessa(a, 30)});
        impressao_guia_transito_valtresa(p.ponteiro);
        const TRDprint& rd = p.formulario.rd1;
        EXPECT_EQ(rd.Paginas().size(), 1u);
        EXPECT_EQ(TextoEm(rd, 1, 44, 7), QStringLiteral("PRODUTO 030"));
        EXPECT_TRUE(TextoEm(rd, 1, 45, 6).isEmpty()); // 30 items and no memo: no rule
    }

    // The lot marking fails after the memo took the order's observation.
    Ambiente b;
    const qint64 pedido = CriaRemessa(b, 2);
    b.sql(QStringLiteral("update karvo_ven.pedido set observacao_certificado = 'C' where sequencial_pedido = %1")
              .arg(pedido));
    Impressao q({pedido});
    b.sql("alter table karvo_pcp.lote_entrada rename to lote_entrada_fora");
    q.f.Memo1.Text = QStringLiteral("A\r\nB");
    EXPECT_ANY_THROW(impressao_guia_transito_valtresa(q.ponteiro));
    EXPECT_EQ(q.f.Memo1.Text, QStringLiteral("A B"));
}
