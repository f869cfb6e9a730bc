// The paged layouts: the plinmor guide as the family's reference, the morlaven certificate's marks and
// pieces, the valtresa guide's single page and its memo.
#include "certificates/exportacoes.h"
#include "platform/values/clock.h"
#include "tests/certificates/suporte/ambiente.h"

#include <gtest/gtest.h>

using namespace karvo;
using namespace karvo::test;
using namespace karvo::certificados;

namespace {

// For the rule that closes the item list. Its length differs by layout: 73, 76 or 89 characters.
QString Asteriscos(int n)
{
    return QString(n, QLatin1Char('*'));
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
    // The rule's font is checked apart from its text, since the entry above names none.
    EXPECT_EQ(Em(rd, 2, 12, 8)->fonte, TFonte(normal));
    // The print leaves the report's dataset at its end, so no row was left unread.
    EXPECT_TRUE(p.f.Q_Relatorio->Eof());
}

// With all 12 lines used, the observation needs a new page and starts on its first item line. The
// rule fills out a page that has items, and neither page here gets one.
TEST(GuiaPlinmor, FullPageAndAnObservationLineOpenASecondPageWithoutRule)
{
    {
        Ambiente a;
        Impressao p({CriaRemessa(a, 12)});
        p.f.Memo1.Text = QStringLiteral("TRANSPORTE REFRIGERADO");
        ImpressaoGuiaTransitoPlinmor(p.ponteiro);
        const TRDprint& rd = p.formulario.rd1;
        ASSERT_EQ(rd.Paginas().size(), 2u);
        // The text begins with six blanks because "OBS : " is printed on the same line. Laid over
        // each other, they read as the one line checked below.
        Confere(rd, {{2, 11, 6, "      TRANSPORTE REFRIGERADO"}});
        EXPECT_EQ(LinhasUsadas(rd, 2).front(), 11);
        EXPECT_TRUE(Pagina(rd, 2).contains("OBS : TRANSPORTE REFRIGERADO"));
        EXPECT_FALSE(Pagina(rd, 2).contains("*****"));
        EXPECT_FALSE(Pagina(rd, 1).contains("*****"));
    }

    // Twelve rows and nothing after them: one page, no rule.
    Ambiente b;
    // The limit case: exactly 12 rows must not open an empty page by breaking too early.
    Impressao q({CriaRemessa(b, 12)});
    ImpressaoGuiaTransitoPlinmor(q.ponteiro);
    EXPECT_EQ(q.formulario.rd1.Paginas().size(), 1u);
    EXPECT_FALSE(Pagina(q.formulario.rd1, 1).contains("*****"));
}

// The setting switches the page block from document totals to page sums. It also changes the
// inspection number, which becomes ",4271" at column 52 without the "S.I.F." before it.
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
    // The form still holds the sum of the last page after the print. Without a reset at the break
    // it would be 210 x 100,5 = 21.105.
    EXPECT_DOUBLE_EQ(p.f.PesoPagina, 13266.0);
    EXPECT_EQ(p.f.DeslocamentoColuna, 0);
}

// The radio item decides the stored kind: 0 gives "G", while 1 and 2 both give "C".
TEST(GuiaPlinmor, MarksTheLotsOfEveryOrderOnceWithTheDocumentKind)
{
    struct Caso {
        int item;
        const char* tipo;
    };
    for (const Caso c : {Caso{0, "G"}, Caso{1, "C"}, Caso{2, "C"}}) {
        // A fresh database for each case, otherwise the "C" lots of item 1 would already satisfy
        // the check for item 2.
        Ambiente a;
        Impressao p({CriaRemessa(a, 3)});
        p.f.rgTipoDocumento = c.item;
        p.f.NumeroDocumento = 4711;
        ImpressaoGuiaTransitoPlinmor(p.ponteiro);
        QSqlQuery q(a.banco.admin());
        // Type and number are both part of the condition, so a lot counts only when the two were
        // stored together. Three rows mean three lots.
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
        // 300 characters in all. A different letter for each piece makes a cut one position off
        // visible at once.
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
    // The lower limit of the cutting: one character must print alone, with no error from taking
    // pieces longer than the text.
    Impressao q({CriaRemessa(b, 2)});
    q.f.Memo1.Text = QStringLiteral("Z");
    impressao_certificado_sanitario_morlaven(q.ponteiro);
    EXPECT_EQ(TextoEm(q.formulario.rd1, 1, 15, 15), QStringLiteral("Z"));
}

// The order's observation joins the end of the memo for printing, so the last line reads "B C".
// Afterwards the memo is back to the typed text without the "C", but its line break has become a
// blank.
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
    // Renamed only after CriaRemessa, which has to fill this table. From here on the update of the
    // lots finds no table and fails.
    b.sql("alter table karvo_pcp.lote_entrada rename to lote_entrada_fora");
    q.f.Memo1.Text = QStringLiteral("A\r\nB");
    // The exception must reach the caller. Its type does not matter here, only that the memo was
    // restored on the way out.
    EXPECT_ANY_THROW(impressao_guia_transito_valtresa(q.ponteiro));
    // The same value as after a successful print: the order's "C" is gone and the line break is a
    // blank.
    EXPECT_EQ(q.f.Memo1.Text, QStringLiteral("A B"));
}

namespace {

// Today, for the blocks that print the current date.

} // namespace

TEST(GuiaMorlaven, TenRowsBreakAfterNineAndTheOwnBlockClosesEveryPage)
{
    RelogioDeTeste relogio(Hoje5DeMarco());
    Ambiente a;
    Impressao p({CriaRemessa(a, 10)}, QStringLiteral("ex_impressao_guia_transito_morlaven"));
    p.f.Memo1.Text = QStringLiteral("CARGA LACRADA");
    p.f.edHoraLacre = EncodeTime(10, 15, 0);
    p.f.edVias = {QStringLiteral("3"), 3};
    impressao_guia_transito_morlaven(p.ponteiro);
    const TRDprint& rd = p.formulario.rd1;
    ASSERT_EQ(rd.Paginas().size(), 2u);
    std::vector<Esperado> esperados = {
        {1, 13, 10, "PRODUTO 001"}, {1, 13, 71, "        100,500"}, {1, 13, 92, "     1,00"}, {1, 13, 108, "CAIXA"},
        {1, 21, 10, "PRODUTO 009"}, {2, 13, 10, "PRODUTO 010"}, {2, 14, 8, Asteriscos(73), normal},
        {2, 15, 6, "      CARGA LACRADA", normal}, // over "OBS : "
    };
    // Both pages show the ten rows together: 1 + 2 + ... + 10 = 55 packages and 55 x 100,5 =
    // 5.527,5.
    for (int pagina : {1, 2}) {
        // The host's totals of the ten rows on both pages, without METODO_C.
        const std::vector<Esperado> bloco = {
            {pagina, 23, 25, "51001"},
            {pagina, 23, 49, "0"},
            {pagina, 23, 71, "      5.527,500"},
            {pagina, 23, 92, "    55,00"},
            {pagina, 23, 107, "0 GRAUS"},
            {pagina, 26, 31, "MINEIROS - GO"},
            {pagina, 26, 95, kRemetente},
            {pagina, 27, 28, "MARCA TESTE"},
            {pagina, 27, 98, kConsignatario},
            {pagina, 28, 52, "S.I.F."},
            {pagina, 28, 58, " 4271"},
            {pagina, 28, 97, kRemetente},
            {pagina, 29, 30, kMeioTransporte},
            {pagina, 29, 92, kDestino},
            {pagina, 30, 96, "0099001"},
            {pagina, 31, 40, "10:15:00"},
            {pagina, 32, 75, "03"},
            {pagina, 33, 45, "                MINEIROS", normal},
            {pagina, 33, 86, "05", normal},
            {pagina, 33, 96, QString::fromUtf8("Março"), normal},
            {pagina, 34, 125, "2027", normal},
        };
        esperados.insert(esperados.end(), bloco.begin(), bloco.end());
    }
    Confere(rd, esperados);
    EXPECT_TRUE(Pagina(rd, 2).contains("OBS : CARGA LACRADA"));
    EXPECT_TRUE(TextoEm(rd, 1, 22, 10).isEmpty());
}

// The footer replaces the guide's own block, it is not added to it. Totals start one line higher,
// at 22 instead of 23, and the year prints with two digits instead of four.
TEST(GuiaMorlaven, AFirmThatPrintsItsInvoiceDataGetsTheGuideFooterOnEveryPage)
{
    RelogioDeTeste relogio(Hoje5DeMarco());
    Ambiente a;
    a.sql(
        "update karvo_ven.parametros set imprime_dados_certificado = 1, soma_frete_nota = 0 where codigo_empresa = 1");
    Impressao p({CriaRemessa(a, 10)}, QStringLiteral("ex_impressao_guia_transito_morlaven"));
    impressao_guia_transito_morlaven(p.ponteiro);
    const TRDprint& rd = p.formulario.rd1;
    ASSERT_EQ(rd.Paginas().size(), 2u);
    std::vector<Esperado> esperados;
    // The same footer is expected on both pages, including the document totals, so a footer
    // printed just at the end would fail for page 1. No copies were typed, which prints as "00".
    for (int pagina : {1, 2}) {
        const std::vector<Esperado> bloco = {
            {pagina, 22, 25, "51001"},
            {pagina, 22, 49, "0"},
            {pagina, 22, 71, "      5.527,500"},
            {pagina, 22, 92, "    55,00"},
            {pagina, 22, 107, "0 GRAUS"},
            {pagina, 25, 31, "MINEIROS - GO"},
            {pagina, 25, 95, kRemetente},
            {pagina, 26, 31, "MORLAVEN"},
            {pagina, 26, 95, kConsignatario},
            {pagina, 28, 31, "MORLAVEN - S.I.F 4271"},
            {pagina, 28, 95, kRemetente},
            {pagina, 29, 30, kMeioTransporte},
            {pagina, 29, 95, kDestino},
            {pagina, 30, 40, "08:30"},
            {pagina, 31, 96, "0099001 / S.I.F 4271"},
            {pagina, 33, 71, "00"},
            {pagina, 36, 48, "                MINEIROS", normal},
            {pagina, 36, 92, "05", normal},
            {pagina, 36, 104, QString::fromUtf8("Março"), normal},
            {pagina, 36, 134, "27", normal},
        };
        esperados.insert(esperados.end(), bloco.begin(), bloco.end());
    }
    Confere(rd, esperados);
    EXPECT_TRUE(TextoEm(rd, 1, 28, 52).isEmpty()); // not the guide's own block
    EXPECT_TRUE(TextoEm(rd, 1, 31, 40).isEmpty()); // no seal time typed
}

TEST(GuiaPlinmorOrvetta, EveryPageShowsItsOwnSumsAndTheFormsDiversos)
{
    RelogioDeTeste relogio(Hoje5DeMarco());
    Ambiente a;
    Impressao p({CriaRemessa(a, 13)});
    p.f.edit_remetente = QStringLiteral("   "); // blanks only: the report's sender
    // Replaces the consignee and the destination on paper: both fields are expected as "DIVERSOS"
    // instead of the names the report supplies.
    p.f.Diversos = true;
    p.f.DiversosVerificado = true;
    p.f.edVias = {QStringLiteral("2"), 2};
    impressao_guia_transito_plinmor_orvetta(p.ponteiro);
    const TRDprint& rd = p.formulario.rd1;
    ASSERT_EQ(rd.Paginas().size(), 2u);
    // Rows 1 to 12 give 78 x 100,5 = 7.839,0 and row 13 gives 1.306,5. Together they are the
    // 9.145,5 that the plinmor guide repeats on both pages.
    std::vector<Esperado> esperados = {
        {1, 11, 2, "PRODUTO 001"},
        {1, 11, 68, "        100,500"},
        {1, 11, 92, "     1,00"},
        {1, 11, 108, "CAIXA"},
        {1, 22, 2, "PRODUTO 012"},
        {2, 11, 2, "PRODUTO 013"},
        {2, 12, 2, Asteriscos(76), normal},
        {1, 24, 68, "      7.839,000"}, // rows 1 to 12
        {1, 24, 91, "    78,00"},
        {2, 24, 68, "      1.306,500"}, // row 13
        {2, 24, 91, "    13,00"},
    };
    // The sender is expected from the report although the form's field is not empty: it holds
    // three blanks, which count as nothing typed.
    for (int pagina : {1, 2}) {
        const std::vector<Esperado> bloco = {
            {pagina, 24, 20, "51001"},
            {pagina, 24, 50, "0"},
            {pagina, 24, 107, "0 GRAUS"},
            {pagina, 26, 21, "MINEIROS - GO"},
            {pagina, 26, 84, kRemetente},
            {pagina, 27, 20, "MARCA TESTE"},
            {pagina, 27, 85, "DIVERSOS"},
            {pagina, 28, 28, "S.I.F."},
            {pagina, 28, 33, " 4271"},
            {pagina, 28, 84, kRemetente},
            {pagina, 29, 20, kMeioTransporte},
            {pagina, 29, 79, "DIVERSOS"},
            {pagina, 30, 83, "0099001"},
            {pagina, 31, 59, "02"},
            {pagina, 35, 40, "                MINEIROS", normal},
            {pagina, 35, 81, "05", normal},
            {pagina, 35, 91, QString::fromUtf8("Março"), normal},
            {pagina, 36, 120, "2027", normal},
        };
        esperados.insert(esperados.end(), bloco.begin(), bloco.end());
    }
    Confere(rd, esperados);
    EXPECT_TRUE(TextoEm(rd, 1, 30, 31).isEmpty()); // no seal time
    EXPECT_TRUE(TextoEm(rd, 1, 28, 22).isEmpty()); // the origin only under METODO_C
}
