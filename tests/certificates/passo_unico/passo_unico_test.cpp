// The single-pass layouts: sheets, continuation marks, chunked and memo-line observations, the break at
// every invoice, the observation block at the foot of the item area and the stand-alone form.
#include "certificates/exportacoes.h"
#include "platform/values/clock.h"
#include "tests/certificates/suporte/ambiente.h"

#include <gtest/gtest.h>

using namespace karvo;
using namespace karvo::test;
using namespace karvo::certificados;

namespace {

// Gives the order an observation of its own in the database, separate from the text in the form's
// memo. The failure half of the Kelvarno guide test needs this, so that the two texts can be told
// apart.
void Observacao(Ambiente& a, qint64 pedido, const QString& texto)
{
    a.sql(QStringLiteral("update karvo_ven.pedido set observacao_certificado = '%1' where sequencial_pedido = %2")
              .arg(texto)
              .arg(pedido));
}

} // namespace

TEST(CertificadoBrastel, TenRowsFillOneSheetAndElevenOpenASecond)
{
    {
        // The inner block ends the life of this environment and its print before the second pair
        // below is built, so the eleven-item case starts from its own data.
        Ambiente a;
        Impressao p({CriaRemessa(a, 10)});
        impressao_certificado_sanitario_brastel(p.ponteiro);
        const TRDprint& rd = p.formulario.rd1;
        ASSERT_EQ(rd.Paginas().size(), 1u);
        EXPECT_EQ(TextoEm(rd, 1, 24, 6), QStringLiteral("PRODUTO 010"));
        EXPECT_EQ(TextoEm(rd, 1, 25, 6), QStringLiteral("Temp.: 0 GRAUS"));
        EXPECT_EQ(TextoEm(rd, 1, 25, 22), QStringLiteral("51001"));
        // A full sheet has no line left for the rule of asterisks that otherwise follows the last
        // item, so none may appear anywhere on it.
        EXPECT_FALSE(Pagina(rd, 1).contains("*****"));
        // The sheets are read from rd1, yet the default font is checked on rd2: this entry point
        // is expected to leave its setting there.
        EXPECT_EQ(p.formulario.rd2.FonteTamanhoPadrao, S17cpp);
    }
    Ambiente a;
    Impressao p({CriaRemessa(a, 11)});
    impressao_certificado_sanitario_brastel(p.ponteiro);
    const TRDprint& rd = p.formulario.rd1;
    ASSERT_EQ(rd.Paginas().size(), 2u);
    EXPECT_EQ(TextoEm(rd, 1, 24, 124), QStringLiteral("CONTINUA..."));
    // Item n has quantity n and weight n times 100,5. Items 1 to 10 add up to 55, and 55 times
    // 100,5 is 5.527,500.
    EXPECT_EQ(TextoEm(rd, 1, 25, 68), QStringLiteral("      5.527,500"));
    EXPECT_EQ(TextoEm(rd, 1, 25, 92), QStringLiteral("     55,00"));
    EXPECT_EQ(TextoEm(rd, 2, 15, 6), QStringLiteral("PRODUTO 011"));
    EXPECT_EQ(TextoEm(rd, 2, 16, 6), Repete('*', 73));
    // The sums start again at zero on each sheet: the second shows item 11 alone, 11 times 100,5,
    // and not the running total.
    EXPECT_EQ(TextoEm(rd, 2, 25, 68), QStringLiteral("      1.105,500"));
}

TEST(CertificadoBrastel, EveryCharacterOfTheObservationPrintsALastOneAlone)
{
    Ambiente a;
    Impressao p({CriaRemessa(a, 2)});
    // One character more than a full chunk of 126. A loop that counts whole chunks by integer
    // division would lose the last character.
    p.f.Memo1.Text = Repete('A', 127);
    impressao_certificado_sanitario_brastel(p.ponteiro);
    const TRDprint& rd = p.formulario.rd1;
    EXPECT_EQ(TextoEm(rd, 1, 17, 6), Repete('*', 73));
    EXPECT_EQ(TextoEm(rd, 1, 18, 6), Repete('A', 126));
    EXPECT_EQ(TextoEm(rd, 1, 19, 6), QStringLiteral("A"));
    EXPECT_EQ(TextoEm(rd, 1, 20, 6), QStringLiteral("Temp.: 0 GRAUS"));
}

TEST(GuiaBrastel, MemoLinesContinueOnANewSheetAndTheMemoComesBack)
{
    Ambiente a;
    Impressao p({CriaRemessa(a, 3)}, QStringLiteral("ex_impressao_guia_transito_brastel"));
    QStringList linhas;
    for (int i = 1; i <= 12; ++i)
        linhas << QStringLiteral("L%1").arg(i, 2, 10, QChar('0'));
    // CR LF is the memo's line break. Keeping the joined text lets the last check compare the memo
    // with exactly what was put in.
    const QString memo = linhas.join("\r\n");
    p.f.Memo1.Text = memo;
    impressao_guia_transito_brastel(p.ponteiro);
    const TRDprint& rd = p.formulario.rd2;
    ASSERT_EQ(rd.Paginas().size(), 2u);
    EXPECT_EQ(TextoEm(rd, 1, 18, 6), Repete('*', 74));
    EXPECT_EQ(TextoEm(rd, 1, 19, 6), QStringLiteral("OBS:"));
    // Each memo line is printed with one blank in front, which belongs to the expected text.
    EXPECT_EQ(TextoEm(rd, 1, 19, 12), QStringLiteral(" L01"));
    EXPECT_EQ(TextoEm(rd, 1, 24, 12), QStringLiteral(" L06"));
    EXPECT_TRUE(TextoEm(rd, 1, 20, 6).isEmpty());
    EXPECT_EQ(TextoEm(rd, 2, 15, 6), QStringLiteral("OBS:"));
    EXPECT_EQ(TextoEm(rd, 2, 15, 12), QStringLiteral(" L07"));
    EXPECT_EQ(TextoEm(rd, 2, 20, 12), QStringLiteral(" L12"));
    EXPECT_EQ(TextoEm(rd, 2, 25, 70), QStringLiteral("          0,000")); // a sheet without items
    EXPECT_EQ(p.f.Memo1.Text, memo);
}

TEST(CertificadoYarnholtnorte, OneCertificatePerInvoiceWithItsOwnConsigneeAndDestination)
{
    Ambiente a;
    // Both shipments share the second number, 81001, and differ in the order, 101001 and 101002.
    // The two are then printed in one run, in this sequence.
    const qint64 primeiro = CriaRemessa(a, 3, 81001, 101001);
    const qint64 segundo = CriaRemessa(a, 2, 81001, 101002);
    // The customer is changed in the order and in its invoice alike, so the two tables agree. Only
    // the second order moves; the first keeps the default customer and serves as the contrast.
    a.sql("update karvo_ven.pedido set codigo_cliente = 30004 where sequencial_pedido = 101002;"
          "update karvo_mat.nota_saida set codigo_cliente = 30004 where sequencial_pedido = 101002");
    Impressao p({primeiro, segundo}, QStringLiteral("ex_impressao_certificado_sanitario_yarnholtnorte"));
    impressao_certificado_sanitario_yarnholtnorte(p.ponteiro);
    const TRDprint& rd = p.formulario.rd2;
    // Three and two items would fit on one sheet, as the next test gets twenty onto two. The
    // second sheet is therefore due to the change of invoice and not to a lack of room.
    ASSERT_EQ(rd.Paginas().size(), 2u);
    EXPECT_EQ(TextoEm(rd, 1, 24, 22), QStringLiteral("51001"));
    EXPECT_EQ(TextoEm(rd, 1, 27, 86), QStringLiteral("DISTRIBUIDORA DE ALIMENTOS PLANALTO LTDA"));
    EXPECT_EQ(TextoEm(rd, 1, 29, 86), QString::fromUtf8("BRASÍLIA - DF"));
    EXPECT_TRUE(TextoEm(rd, 1, 22, 124).isEmpty()); // an invoice ends without continuation mark
    // The second sheet must take everything from its own invoice: number, consignee and
    // destination. A value kept from the first invoice would show in one of these three checks.
    EXPECT_EQ(TextoEm(rd, 2, 24, 22), QStringLiteral("51002"));
    EXPECT_EQ(TextoEm(rd, 2, 27, 86), QStringLiteral("ATACADISTA DO CENTRO-OESTE S/A"));
    EXPECT_EQ(TextoEm(rd, 2, 29, 86), QString::fromUtf8("CUIABÁ - MT"));
    EXPECT_EQ(TextoEm(rd, 2, 30, 30), QStringLiteral("00:00:00")); // the seal time always prints
}

TEST(CertificadoYarnholtnorte, TwentyLinesAnInvoiceMakeTwoSheetsEach)
{
    Ambiente a;
    const qint64 pedido = CriaRemessa(a, 20);
    // Two more invoices of the same order, numbered 51501 and 51502 on paper. Their last
    // arguments, 21 and 41, carry on after the 20 items the order already has, so products are not
    // repeated.
    AdicionaNota(a, pedido, 91501, 51501, 20, 21);
    AdicionaNota(a, pedido, 91502, 51502, 20, 41);
    Impressao p({pedido}, QStringLiteral("ex_impressao_certificado_sanitario_yarnholtnorte"));
    impressao_certificado_sanitario_yarnholtnorte(p.ponteiro);
    const TRDprint& rd = p.formulario.rd2;
    ASSERT_EQ(rd.Paginas().size(), 6u);
    for (int folha = 1; folha <= 6; ++folha)
        EXPECT_EQ(TextoEm(rd, folha, 22, 124).isEmpty(), folha % 2 == 0) << folha;
    // Sheet 3 opens the second invoice and sheet 6 closes the third, so a number taken over too
    // early or too late would show at one of these two ends.
    EXPECT_EQ(TextoEm(rd, 3, 24, 22), QStringLiteral("51501"));
    EXPECT_EQ(TextoEm(rd, 6, 24, 22), QStringLiteral("51502"));
}

TEST(CertificadoOstrabel, ObservationFillsTheFootOfEveryInvoice)
{
    Ambiente a;
    const qint64 primeiro = CriaRemessa(a, 5, 81001, 101001);
    const qint64 segundo = CriaRemessa(a, 5, 81001, 101002);
    Impressao p({primeiro, segundo}, QStringLiteral("ex_impressao_certificado_sanitario_ostrabel"));
    // 126 + 4 + 200 is 330 characters, or two full lines and 78 characters more, hence three
    // lines.
    const QString memo = Repete('M', 200); // 126 asterisks, "Obs:" and 200: R = 3
    p.f.Memo1.Text = memo;
    impressao_certificado_sanitario_ostrabel(p.ponteiro);
    const TRDprint& rd = p.formulario.rd2;
    ASSERT_EQ(rd.Paginas().size(), 2u);
    for (int folha : {1, 2}) {
        EXPECT_EQ(TextoEm(rd, folha, 15, 9), QStringLiteral("PRODUTO 005"));
        EXPECT_EQ(TextoEm(rd, folha, 16, 9), Repete('*', 126));
        EXPECT_EQ(TextoEm(rd, folha, 17, 9), QStringLiteral("Obs:") + Repete('M', 122));
        // The label takes 4 places of the second line, which leaves 122 for the memo; 78 of the
        // 200 remain for the third, and 48 X complete it to 126.
        EXPECT_EQ(TextoEm(rd, folha, 18, 9), Repete('M', 78) + Repete('X', 48));
        for (int linha = 19; linha <= 22; ++linha)
            EXPECT_EQ(TextoEm(rd, folha, linha, 9), Repete('X', 126)) << linha;
        EXPECT_TRUE(TextoEm(rd, folha, 23, 9).isEmpty());
    }
}

TEST(CertificadoOstrabel, ALongInvoiceCarriesTheObservationOnEverySheet)
{
    Ambiente a;
    Impressao p({CriaRemessa(a, 20)}, QStringLiteral("ex_impressao_certificado_sanitario_ostrabel"));
    p.f.Memo1.Text = Repete('M', 200);
    impressao_certificado_sanitario_ostrabel(p.ponteiro);
    const TRDprint& rd = p.formulario.rd2;
    // The item area has twelve lines, 11 to 22, and the observation reserves three of them on each
    // sheet. That leaves nine items a sheet: 20 items need 9 + 9 + 2. Without the reserve two
    // sheets would do.
    ASSERT_EQ(rd.Paginas().size(), 3u);
    for (int folha : {1, 2}) {
        EXPECT_EQ(TextoEm(rd, folha, 19, 9), QStringLiteral("PRODUTO %1").arg(9 * folha, 3, 10, QChar('0')));
        EXPECT_EQ(TextoEm(rd, folha, 20, 9), Repete('*', 126));
        EXPECT_EQ(TextoEm(rd, folha, 23, 124), QStringLiteral("CONTINUA..."));
    }
    // The last sheet has two items, on 11 and 12. The observation follows at once on 13 instead of
    // waiting for the foot, and X fills the lines after it down to 22.
    EXPECT_EQ(TextoEm(rd, 3, 12, 9), QStringLiteral("PRODUTO 020"));
    EXPECT_EQ(TextoEm(rd, 3, 13, 9), Repete('*', 126));
    EXPECT_EQ(TextoEm(rd, 3, 22, 9), Repete('X', 126));
}

TEST(CertificadoOstrabel, AnObservationLongerThanTheSheetGoesOnOverANewOne)
{
    Ambiente a;
    Impressao p({CriaRemessa(a, 2)}, QStringLiteral("ex_impressao_certificado_sanitario_ostrabel"));
    // With the rule and the label the text has 126 + 4 + 1512 = 1642 characters, which makes 14
    // lines. The item area has 12, so no single sheet could hold it.
    p.f.Memo1.Text = Repete('M', 126 * 12);
    impressao_certificado_sanitario_ostrabel(p.ponteiro);
    const TRDprint& rd = p.formulario.rd2;
    ASSERT_EQ(rd.Paginas().size(), 2u);
    // The observation stops at the end of the item area; line 23 holds only the continuation mark.
    for (const TColocacao& c : rd.Paginas()[0].colocacoes) {
        if (c.linha == 23) {
            EXPECT_EQ(c.texto, QStringLiteral("CONTINUA..."));
        }
    }
    EXPECT_EQ(TextoEm(rd, 1, 23, 124), QStringLiteral("CONTINUA..."));
    // The length alone is compared: the continued observation must begin with a full line at the
    // top of the item area.
    EXPECT_EQ(TextoEm(rd, 2, 11, 9).size(), 126);
}

TEST(GuiaOstrabel, MemoGetsTheFillerAndKeepsItsFirstTenLinesAsTheyStood)
{
    Ambiente a;
    const qint64 pedido = CriaRemessa(a, 3);
    // "OBSERVACAO DA GUIA" and " X" 2016 times. The memo (66 columns) wraps at the blank after
    // character 66 and then every 66 characters (65 and a blank), so the first chunk of 126 holds a
    // wrap; ten lines end at character 660.
    const QString texto = QStringLiteral("OBSERVACAO DA GUIA");
    // 18 characters of text and 54 pairs make the first chunk of 126. The next chunk begins at
    // character 127, a blank, so its expected text is the 125 characters after that blank.
    const QString primeiro = texto + QStringLiteral(" X").repeated(54);
    const QString seguinte = QStringLiteral("X") + QStringLiteral(" X").repeated(62);
    const QString guardado = texto + QStringLiteral(" X").repeated(321);
    // The second pass starts from the text the first one leaves in the memo. Filling it again must
    // neither lengthen it nor move a chunk, so all the checks are the same for both.
    for (const QString& memo : {texto, guardado}) {
        Impressao p({pedido}, QStringLiteral("ex_impressao_guia_transito_ostrabelbel"));
        p.f.Memo1.Text = memo;
        impressao_guia_transito_ostrabelbel(p.ponteiro);
        const TRDprint& rd = p.formulario.rd2;
        // Items on 12 to 14, the rule on 15; ten memo lines from 16, twelve lines to a sheet: eight here.
        ASSERT_EQ(rd.Paginas().size(), 2u);
        EXPECT_EQ(TextoEm(rd, 1, 15, 5), Repete('*', 74));
        EXPECT_EQ(TextoEm(rd, 1, 16, 5), QStringLiteral("OBS:"));
        // Five chunks of the filled text as it stands: no blank lost at a wrap, no line break added.
        EXPECT_EQ(TextoEm(rd, 1, 16, 9), primeiro);
        for (int linha = 17; linha <= 20; ++linha)
            EXPECT_EQ(TextoEm(rd, 1, linha, 9), seguinte) << linha;
        EXPECT_TRUE(TextoEm(rd, 1, 21, 9).isEmpty()); // then the lines only advance
        EXPECT_TRUE(TextoEm(rd, 1, 24, 5).isEmpty()); // never over the guide block
        EXPECT_EQ(TextoEm(rd, 2, 12, 5), QStringLiteral("OBS:"));
        EXPECT_TRUE(TextoEm(rd, 2, 14, 5).isEmpty());
        // The memo keeps the filled text cut to its ten lines, so a second print gives the same lines.
        EXPECT_EQ(p.f.Memo1.Text, guardado);
    }
}

TEST(GuiaOstrabel, AMemoWithALineBreakPrintsTheSameChunksTwice)
{
    Ambiente a;
    const qint64 pedido = CriaRemessa(a, 3);
    // "LINHA UM", CR LF, "LINHA DOIS" and the filler: the memo's first line is "LINHA UM", its second
    // "LINHA DOIS" and 28 " X" (66 columns), then lines of 65 ("X" and 32 " X"). The tenth line ends at
    // character 604: the memo keeps 20 characters of text and 292 " X". The first chunk turns the line
    // break into two blanks; the fifth is the 100 characters from 505 on.
    const QString guardado = QStringLiteral("LINHA UM\r\nLINHA DOIS") + QStringLiteral(" X").repeated(292);
    const QString meio = QStringLiteral("X") + QStringLiteral(" X").repeated(62);
    // The blanks at both ends and the final line break are there to be removed: neither the
    // printed chunks nor the memo afterwards may contain them.
    QString memo = QStringLiteral("  LINHA UM\r\nLINHA DOIS \r\n");
    for (int vez = 1; vez <= 2; ++vez) {
        SCOPED_TRACE(vez);
        // A new form for each pass, so the text handed on in the variable below is all that links
        // the two prints.
        Impressao p({pedido}, QStringLiteral("ex_impressao_guia_transito_ostrabelbel"));
        p.f.Memo1.Text = memo;
        impressao_guia_transito_ostrabelbel(p.ponteiro);
        const TRDprint& rd = p.formulario.rd2;
        ASSERT_EQ(rd.Paginas().size(), 2u);
        // Each entry gives sheet, line, column and text, then the font where it matters: the label
        // is printed in comp17, the chunks in normal.
        Confere(rd,
            {
                {1, 16, 5, "OBS:", comp17},
                {1, 16, 9, QStringLiteral("LINHA UM  LINHA DOIS") + QStringLiteral(" X").repeated(53), normal},
                {1, 17, 9, meio, normal},
                {1, 18, 9, meio, normal},
                {1, 19, 9, meio, normal},
                {1, 20, 9, QStringLiteral("X") + QStringLiteral(" X").repeated(49), normal},
                {2, 12, 5, "OBS:", comp17},
            });
        EXPECT_TRUE(TextoEm(rd, 1, 21, 9).isEmpty());
        EXPECT_EQ(p.f.Memo1.Text, guardado);
        memo = p.f.Memo1.Text; // the next print starts from what this one left
    }
}

TEST(GuiaYarnholtnorte, AnEmptyEighthMemoLineIsStillALine)
{
    Ambiente a;
    Impressao p({CriaRemessa(a, 4)}, QStringLiteral("ex_impressao_guia_transito_yarnholtnorte"));
    // "ABC", eight line breaks, "DEF": the memo's lines are "ABC", seven empty ones, and "DEF" with the
    // filler. Eight are kept, the last of them empty. Items on 11 to 14, the rule on 15, observation
    // lines from 16: the eighth finds line 23, so the page block and a new sheet come first.
    const QString texto = QStringLiteral("ABC") + QStringLiteral("\r\n").repeated(8) + QStringLiteral("DEF");
    p.f.Memo1.Text = texto;
    impressao_guia_transito_yarnholtnorte(p.ponteiro);
    const TRDprint& rd = p.formulario.rd2;
    ASSERT_EQ(rd.Paginas().size(), 2u);
    EXPECT_EQ(TextoEm(rd, 1, 15, 9), Repete('*', 74));
    EXPECT_EQ(TextoEm(rd, 1, 16, 5), QStringLiteral("OBS:"));
    EXPECT_TRUE(TextoEm(rd, 1, 16, 9).startsWith(QStringLiteral(" ABC")));
    // The eighth line is empty, so its label is the only trace it leaves. If empty lines were
    // skipped, the second sheet would not exist.
    EXPECT_EQ(TextoEm(rd, 2, 11, 5), QStringLiteral("OBS:"));
    // The text "DEF" belongs to the ninth line, beyond the eight that are kept, so it may show on
    // neither sheet.
    EXPECT_FALSE(Pagina(rd, 1).contains(QStringLiteral("DEF")));
    EXPECT_FALSE(Pagina(rd, 2).contains(QStringLiteral("DEF")));
    // This guide puts the memo back as it was typed, "DEF" included, whereas the Ostrabel guide
    // leaves the filled and shortened text behind.
    EXPECT_EQ(p.f.Memo1.Text, texto);
}

TEST(GuiaKelvarno, MemoLinesPrintTheirFirst72CharactersAndTheMemoSurvivesAFailure)
{
    {
        Ambiente a;
        Impressao p({CriaRemessa(a, 2)}, QStringLiteral("ex_impressao_guia_transito_kelvarno"));
        // The memo is made wider than the text, so the 80 characters stay on one line. Otherwise a
        // wrap could shorten the line and hide the cut at 72.
        p.f.Memo1.Colunas = 100;
        p.f.Memo1.Text = Repete('K', 80);
        impressao_guia_transito_kelvarno(p.ponteiro);
        EXPECT_EQ(TextoEm(p.formulario.rd2, 1, 17, 12), QStringLiteral(" ") + Repete('K', 72));
        EXPECT_EQ(TextoEm(p.formulario.rd2, 1, 17, 6), QStringLiteral("OBS:"));
    }
    Ambiente a;
    const qint64 pedido = CriaRemessa(a, 2);
    // The order's observation and the memo get different texts. If the print left the order's text
    // in the memo after failing, the last check would see it.
    Observacao(a, pedido, QStringLiteral("DO PEDIDO"));
    Impressao p({pedido}, QStringLiteral("ex_impressao_guia_transito_kelvarno"));
    p.f.Memo1.Text = QStringLiteral("DO CORPO");
    // The table is taken away after the shipment and the form are ready, so the failure happens
    // during the print itself and not while the data is set up.
    a.sql("alter table karvo.config_karvo rename to config_karvo_fora");
    EXPECT_ANY_THROW(impressao_guia_transito_kelvarno(p.ponteiro));
    // The exception leaves the print halfway, so the memo has to be restored on that path as well
    // as at a normal end.
    EXPECT_EQ(p.f.Memo1.Text, QStringLiteral("DO CORPO"));
}

TEST(GuiaGrendola, PrintsTheBillingDateAndClearsTheDecision)
{
    Ambiente a;
    const qint64 pedido = CriaRemessa(a, 20);
    // A date set here by hand shows that the day, month and year on the sheet come from the
    // billing date of company 1.
    a.sql("update karvo_ven.parametros set data_faturamento = date '2026-03-05' where codigo_empresa = 1");
    Impressao p({pedido}, QStringLiteral("ex_impressao_guia_transito_grendola"));
    // Both flags are raised before the print, so finding them false afterwards proves that the
    // print cleared them. The word on the first sheet shows that they still counted while it ran.
    p.f.Diversos = true;
    p.f.DiversosVerificado = true;
    impressao_guia_transito_grendola(p.ponteiro);
    const TRDprint& rd = p.formulario.rd2;
    ASSERT_EQ(rd.Paginas().size(), 2u);
    EXPECT_EQ(TextoEm(rd, 1, 37, 4), QStringLiteral("PRODUTO 019"));
    EXPECT_EQ(TextoEm(rd, 2, 19, 4), QStringLiteral("PRODUTO 020"));
    EXPECT_EQ(TextoEm(rd, 2, 20, 2), Repete('*', 78));
    EXPECT_EQ(TextoEm(rd, 2, 54, 97), QStringLiteral("05"));
    EXPECT_EQ(TextoEm(rd, 2, 54, 107), QString::fromUtf8("Março"));
    EXPECT_EQ(TextoEm(rd, 2, 54, 127), QStringLiteral("2026"));
    EXPECT_EQ(TextoEm(rd, 1, 44, 88), QStringLiteral("DIVERSOS"));
    EXPECT_FALSE(p.f.Diversos);
    EXPECT_FALSE(p.f.DiversosVerificado);
    EXPECT_EQ(rd.TamanhoQteLinhas, 68);
    EXPECT_EQ(rd.TamanhoQteLPP, Oito);
}

TEST(CertificadoSiskarn, ContinuationOnTheLineAfterTheTenthItem)
{
    Ambiente a;
    Impressao p({CriaRemessa(a, 11)});
    impressao_certificado_sanitario_siskarn(p.ponteiro);
    const TRDprint& rd = p.formulario.rd1;
    ASSERT_EQ(rd.Paginas().size(), 2u);
    // Em returns the placement itself, which allows the font to be checked as well as the text. It
    // may be null, so the assertion must come before the first use.
    const TColocacao* continua = Em(rd, 1, 22, 4);
    ASSERT_NE(continua, nullptr);
    EXPECT_EQ(continua->texto, QStringLiteral("CONTINUA..."));
    EXPECT_EQ(continua->fonte, TFonte(normal));
    EXPECT_EQ(TextoEm(rd, 1, 12, 55), QStringLiteral("   100,500"));
    EXPECT_EQ(rd.TamanhoQteColunas, 94);
    EXPECT_EQ(rd.FonteTamanhoPadrao, S10cpp);
}

TEST(Avulsos, GuideCancelsTheFreeLinesAndTheCertificateStartsANewSheetForItsObservation)
{
    {
        Ambiente a;
        host::FormularioAvulso avulso(1, QStringLiteral("Data_Base"));
        // Products are added before Prepara, and the report is opened by the test before the
        // print. The stand-alone form has no Impressao to do these steps.
        for (int i = 0; i < 3; ++i)
            avulso.AdicionaProduto(70001 + i, 100 + i, 1, QStringLiteral("PECA"));
        avulso.Prepara();
        avulso.rd1.Abrir();
        TF_CertificadoInspecaoAvulsa* f = &avulso.form;
        impressao_guia_transito_avulso_ostrabel(f);
        const TRDprint& rd = avulso.rd1;
        ASSERT_EQ(rd.Paginas().size(), 1u);
        EXPECT_EQ(TextoEm(rd, 1, 15, 5), Repete('*', 74));
        for (int linha = 16; linha <= 25; ++linha)
            EXPECT_EQ(TextoEm(rd, 1, linha, 5), Repete('X', 126)) << linha;
        EXPECT_TRUE(TextoEm(rd, 1, 26, 5).isEmpty());
        EXPECT_EQ(TextoEm(rd, 1, 31, 28), QStringLiteral("CARIMBO OFICIAL"));
        EXPECT_EQ(TextoEm(rd, 1, 39, 72), QStringLiteral("MINEIROS - GO"));
    }
    Ambiente a;
    host::FormularioAvulso avulso(1, QStringLiteral("Data_Base"));
    for (int i = 0; i < 11; ++i)
        avulso.AdicionaProduto(70001, 100 + i, 1, QStringLiteral("PECA"));
    avulso.Prepara();
    avulso.form.Memo1.Text = QStringLiteral("A\r\nB");
    avulso.rd1.Abrir();
    TF_CertificadoInspecaoAvulsa* f = &avulso.form;
    impressao_certificado_sanitario_avulso_ostrabel(f);
    const TRDprint& rd = avulso.rd1;
    ASSERT_EQ(rd.Paginas().size(), 2u);
    EXPECT_EQ(TextoEm(rd, 1, 22, 9), Repete('*', 73));
    EXPECT_EQ(TextoEm(rd, 1, 21, 124), QStringLiteral("CONTINUA..."));
    // CR and LF each become a blank, so "A", the break and "B" give four characters; 122 X fill
    // the line to 126.
    EXPECT_EQ(TextoEm(rd, 2, 11, 9), QStringLiteral("A  B") + Repete('X', 122));
    EXPECT_EQ(TextoEm(rd, 2, 22, 9), Repete('X', 126));
    // The second sheet is the last, so it has no mark at the place where the first one does.
    EXPECT_TRUE(TextoEm(rd, 2, 21, 124).isEmpty());
}

TEST(CertificadoBrastelDunvik, FourteenItemsASheetThenTheRuleThreeChunksAndTheTemperature)
{
    Ambiente a;
    Impressao p({CriaRemessa(a, 15)}, QStringLiteral("ex_impressao_certificado_sanitario_brastel_dunvik"));
    p.f.Memo1.Text = Repete('A', 253);
    p.f.edit_embarcador = QStringLiteral("EMBARCADOR DIGITADO");
    p.f.edHoraLacre = EncodeTime(10, 15, 0);
    impressao_certificado_sanitario_brastel_dunvik(p.ponteiro);
    const TRDprint& rd = p.formulario.rd2;
    ASSERT_EQ(rd.Paginas().size(), 2u);
    std::vector<Esperado> esperados = {
        {1, 15, 4, "PRODUTO 001"},
        {1, 15, 66, "        100,500"},
        {1, 15, 85, "      1,00"},
        {1, 15, 108, "CAIXA"},
        {1, 28, 4, "PRODUTO 014"},
        {1, 28, 122, "CONTINUA..."},
        {1, 30, 66, "     10.552,500"}, // rows 1 to 14
        {1, 30, 85, "    105,00"},
        {2, 15, 4, "PRODUTO 015"},
        {2, 16, 4, Repete('*', 73), normal},
        {2, 17, 4, Repete('A', 126)},
        {2, 18, 4, Repete('A', 126)},
        {2, 19, 4, "A"},
        {2, 20, 4, "Temp.: 0 GRAUS"},
        {2, 30, 66, "      1.507,500"},
        {2, 30, 85, "     15,00"},
    };
    // The block at the foot has to be complete on both sheets, also on the one that closes because
    // its item area is full.
    for (int folha : {1, 2}) {
        const std::vector<Esperado> bloco = {
            {folha, 30, 23, "51001"},
            {folha, 30, 53, "0"},
            {folha, 32, 88, "4271 - " + kRemetente},
            {folha, 33, 88, kConsignatario},
            {folha, 34, 88, "4271 - EMBARCADOR DIGITADO"},
            {folha, 35, 50, "ABC1D23"},
            {folha, 35, 88, kDestino},
            {folha, 36, 35, "10:15:00"},
            {folha, 36, 88, "0099001"},
            {folha, 40, 75, "27", normal},
            {folha, 40, 98, "Dezembro", normal},
            {folha, 40, 125, "2026", normal},
        };
        esperados.insert(esperados.end(), bloco.begin(), bloco.end());
    }
    Confere(rd, esperados);
    EXPECT_TRUE(TextoEm(rd, 2, 21, 4).isEmpty());
    EXPECT_TRUE(TextoEm(rd, 1, 34, 36).isEmpty()); // no establishment of origin
}

TEST(GuiaBrastelDunvik, ASheetFilledByMemoLinesMovesInvoiceAndSeriesAndTheMemoStaysTrimmed)
{
    Ambiente a;
    Impressao p({CriaRemessa(a, 3)}, QStringLiteral("ex_impressao_guia_transito_brastel_dunvik"));
    QStringList linhas;
    for (int i = 1; i <= 14; ++i)
        linhas << QStringLiteral("L%1").arg(i, 2, 10, QChar('0'));
    // The outer blanks are trimmed before printing: " L01" has just the one blank put before each
    // line. The memo keeps the trimmed text, as the last check shows.
    p.f.Memo1.Text = QStringLiteral("  ") + linhas.join("\r\n") + QStringLiteral("  ");
    impressao_guia_transito_brastel_dunvik(p.ponteiro);
    const TRDprint& rd = p.formulario.rd2;
    ASSERT_EQ(rd.Paginas().size(), 2u);
    std::vector<Esperado> esperados = {
        {1, 15, 4, "PRODUTO 001"},
        {1, 15, 85, "     1,00"},
        {1, 18, 4, Repete('*', 74), normal},
        {1, 19, 4, "OBS:", normal},
        {1, 19, 10, " L01", normal},
        {1, 28, 10, " L10", normal},
        {2, 15, 4, "OBS:", normal},
        {2, 15, 10, " L11", normal},
        {2, 18, 10, " L14", normal},
        // The sheet the memo lines filled.
        {1, 30, 27, "51001"},
        {1, 30, 50, "0"},
        {1, 30, 66, "        603,000"},
        {1, 30, 85, "      6,00"},
        // The final block.
        {2, 30, 23, "51001"},
        {2, 30, 53, "0"},
        {2, 30, 66, "          0,000"},
        {2, 30, 85, "      0,00"},
    };
    for (int folha : {1, 2}) {
        const std::vector<Esperado> bloco = {
            {folha, 30, 108, "Temp.: 0 GRAUS"},
            {folha, 32, 88, "4271 - " + kRemetente},
            {folha, 33, 88, kConsignatario},
            {folha, 34, 90, "4271 - " + kRemetente},
            {folha, 35, 50, "ABC1D23"},
            {folha, 35, 88, kDestino},
            {folha, 36, 88, "0099001 / S.I.F 4271"},
            {folha, 40, 75, "27", normal},
            {folha, 40, 98, "Dezembro", normal},
            {folha, 40, 125, "2026", normal},
        };
        esperados.insert(esperados.end(), bloco.begin(), bloco.end());
    }
    Confere(rd, esperados);
    // A sheet closed by memo lines has the invoice at column 27 and the series at 50; the final
    // block has them at 23 and 53. Each sheet must leave the other's invoice column empty.
    EXPECT_TRUE(TextoEm(rd, 1, 30, 23).isEmpty());
    EXPECT_TRUE(TextoEm(rd, 2, 30, 27).isEmpty());
    EXPECT_TRUE(TextoEm(rd, 1, 20, 4).isEmpty());
    EXPECT_EQ(p.f.Memo1.Text, linhas.join("\r\n"));
}

TEST(CertificadoYarnholt, TheThirdChunkOpensASecondSheetAfterTheContinuationMark)
{
    // The clock is fixed before anything else is created, because this certificate prints today's
    // date: day 05, March and the year as 27.
    RelogioDeTeste relogio(Hoje5DeMarco());
    Ambiente a;
    Impressao p({CriaRemessa(a, 9)}, QStringLiteral("ex_impressao_certificado_sanitario_yarnholt"));
    p.f.Memo1.Text = Repete('A', 126) + Repete('B', 126) + Repete('C', 48);
    p.f.edit_remetente = QStringLiteral("NAO LIDO"); // no edit is read for the references
    impressao_certificado_sanitario_yarnholt(p.ponteiro);
    const TRDprint& rd = p.formulario.rd2;
    ASSERT_EQ(rd.Paginas().size(), 2u);
    std::vector<Esperado> esperados = {
        {1, 11, 9, "PRODUTO 001"},
        {1, 11, 76, "        100,500"},
        {1, 11, 97, "      1,00"},
        {1, 11, 110, "CAIXA"},
        {1, 19, 9, "PRODUTO 009"},
        {1, 20, 9, Repete('*', 73), normal},
        {1, 21, 9, Repete('A', 126)},
        {1, 22, 9, Repete('B', 126)},
        {1, 19, 124, "CONTINUA..."},
        {1, 24, 76, "      4.522,500"},
        {1, 24, 97, "     45,00"},
        {2, 11, 9, Repete('C', 48)},
        {2, 24, 76, "          0,000"},
        {2, 24, 97, "      0,00"},
    };
    for (int folha : {1, 2}) {
        const std::vector<Esperado> bloco = {
            {folha, 24, 22, "51001"},
            {folha, 24, 52, "0"},
            {folha, 24, 116, "0 GRAUS"},
            {folha, 26, 86, kRemetente},
            {folha, 27, 86, kConsignatario},
            {folha, 28, 86, kRemetente},
            {folha, 29, 29, kMeioTransporte},
            {folha, 29, 86, kDestino},
            {folha, 30, 30, "00:00:00"}, // also at zero
            {folha, 30, 86, "0099001"},
            {folha, 31, 61, "00"},
            {folha, 34, 76, "05", normal},
            {folha, 34, 86, QString::fromUtf8("Março"), normal},
            {folha, 34, 126, "27", normal},
        };
        esperados.insert(esperados.end(), bloco.begin(), bloco.end());
    }
    Confere(rd, esperados);
    EXPECT_TRUE(TextoEm(rd, 2, 11, 124).isEmpty());
}

TEST(CertificadoYarnholt, TheSenderMolvestraShipsForCompanyThreeInExactlyThatCase)
{
    struct Caso {
        const char* remetente;
        QString esperadoRemetente, esperadoEmbarcador;
    };
    const Caso casos[] = {
        {"MOLVESTRA", QString::fromUtf8("FRIGORÍFICO SERRA DO CAIAPÓ LTDA - CD GOIÂNIA"),
            QStringLiteral("MOLVESTRA INDUSTRIA DE CARNES LTDA")},
        {"Molvestra", QStringLiteral("Molvestra"), QStringLiteral("Molvestra")},
    };
    for (const Caso& c : casos) {
        Ambiente a;
        // The company is renamed before the shipment and the form are created, so both already
        // find the new name.
        a.sql(QStringLiteral("update karvo_fis.empresa set razao_social = '%1' where codigo_empresa = 1")
                  .arg(QLatin1String(c.remetente)));
        Impressao p({CriaRemessa(a, 2)}, QStringLiteral("ex_impressao_certificado_sanitario_yarnholt"));
        impressao_certificado_sanitario_yarnholt(p.ponteiro);
        EXPECT_EQ(TextoEm(p.formulario.rd2, 1, 26, 86), c.esperadoRemetente) << c.remetente;
        EXPECT_EQ(TextoEm(p.formulario.rd2, 1, 28, 86), c.esperadoEmbarcador) << c.remetente;
    }
}

TEST(GuiaYarnholt, TheObservationTakesTheFootOfEverySheetAndTheLastGetsCancelLines)
{
    RelogioDeTeste relogio(Hoje5DeMarco());
    Ambiente a;
    Impressao p({CriaRemessa(a, 40)}, QStringLiteral("ex_impressao_guia_transito_yarnholt"));
    p.f.Memo1.Text = Repete('M', 200); // 126 asterisks, "Obs:" and 200: three lines
    p.f.edVias = {QStringLiteral("3"), 3};
    impressao_guia_transito_yarnholt(p.ponteiro);
    const TRDprint& rd = p.formulario.rd2;
    ASSERT_EQ(rd.Paginas().size(), 4u);
    const QString obs1 = Repete('*', 126);
    const QString obs2 = QStringLiteral("Obs:") + Repete('M', 122);
    const QString obs3 = Repete('M', 78) + Repete('X', 48);
    std::vector<Esperado> esperados = {
        {1, 12, 5, "PRODUTO 001"},
        {1, 12, 76, "        100,500"},
        {1, 12, 96, "     1,00"},
        {1, 12, 115, "CAIXA"},
        {1, 23, 5, "PRODUTO 012"},
        {1, 27, 76, "      7.839,000"},
        {1, 27, 96, "    78,00"},
        {2, 12, 5, "PRODUTO 013"},
        {2, 27, 76, "     22.311,000"},
        {2, 27, 96, "   222,00"},
        {4, 12, 5, "PRODUTO 037"},
        {4, 15, 5, "PRODUTO 040"},
        {4, 16, 5, obs1},
        {4, 17, 5, obs2},
        {4, 18, 5, obs3},
        {4, 19, 5, Repete('X', 126)},
        {4, 26, 5, Repete('X', 126)},
        {4, 27, 76, "     15.477,000"},
        {4, 27, 96, "   154,00"},
    };
    for (int folha = 1; folha <= 4; ++folha) {
        std::vector<Esperado> bloco = {
            {folha, 27, 18, "51001"},
            {folha, 27, 58, "0"},
            {folha, 27, 122, "0 GRAUS"},
            {folha, 29, 28, "MINEIROS - GO"},
            {folha, 29, 84, kRemetente},
            {folha, 31, 28, "CARIMBO OFICIAL"},
            {folha, 31, 84, kConsignatario},
            {folha, 32, 35, "S.I.F 4271"},
            {folha, 32, 86, kRemetente},
            {folha, 34, 33, kMeioTransporte},
            {folha, 34, 84, kDestino},
            {folha, 35, 35, "00:00:00"},
            {folha, 35, 84, "0099001 / S.I.F 4271"},
            {folha, 37, 74, "03"},
            {folha, 39, 72, "MINEIROS", comp17},
            {folha, 39, 98, "05", normal},
            {folha, 39, 110, QString::fromUtf8("Março"), normal},
            {folha, 39, 128, "2027", normal},
        };
        // On the full sheets the observation is at the foot, on 24 to 26. The last has four items,
        // so there it follows them on 16 to 18, and X cancels 19 to 26; those lines are in the
        // list above.
        if (folha < 4) {
            bloco.push_back({folha, 24, 5, obs1});
            bloco.push_back({folha, 25, 5, obs2});
            bloco.push_back({folha, 26, 5, obs3});
        }
        esperados.insert(esperados.end(), bloco.begin(), bloco.end());
    }
    Confere(rd, esperados);
}

TEST(GuiaYarnholtnorte, EightObservationLinesOfFillerAndTheOriginMovesAtAnItemBreak)
{
    RelogioDeTeste relogio(Hoje5DeMarco());
    Ambiente a;
    // By default the company has no establishment of origin and the field stays blank, so one is
    // set here to make its column visible.
    a.sql("update karvo_fis.empresa set estabelecimento_origem = 'ORIGEM MINEIROS' where codigo_empresa = 1");
    Impressao p({CriaRemessa(a, 13)}, QStringLiteral("ex_impressao_guia_transito_yarnholtnorte"));
    p.f.Memo1.Text = QStringLiteral("ABC");
    impressao_guia_transito_yarnholtnorte(p.ponteiro);
    const TRDprint& rd = p.formulario.rd2;
    ASSERT_EQ(rd.Paginas().size(), 2u);
    // The memo wraps "ABC X X ..." at 66 columns; each line is widened to 74 a blank at a time.
    const QString primeira
        = QStringLiteral(" ABC") + QStringLiteral("  X").repeated(9) + QStringLiteral(" X").repeated(22);
    // An "X" and 32 pairs are 65 characters. Nine more blanks, one in each of the first nine gaps,
    // bring them to 74, and the blank in front of the line is added to that. The first line works
    // the same way: "ABC" and 31 pairs are also 65.
    const QString segunda
        = QStringLiteral(" X") + QStringLiteral("  X").repeated(9) + QStringLiteral(" X").repeated(23);
    std::vector<Esperado> esperados = {
        {1, 11, 9, "PRODUTO 001"},
        {1, 11, 76, "        100,500"},
        {1, 11, 97, "     1,00"},
        {1, 11, 110, "CAIXA"},
        {1, 22, 9, "PRODUTO 012"},
        {1, 24, 76, "      7.839,000"},
        {1, 24, 96, "     78,00"},
        {1, 28, 24, "ORIGEM MINEIROS"},
        {2, 11, 9, "PRODUTO 013"},
        {2, 12, 9, Repete('*', 74), normal},
        {2, 13, 5, "OBS:", normal},
        {2, 13, 9, primeira, normal},
        {2, 14, 9, segunda, normal},
        {2, 24, 76, "      1.306,500"},
        {2, 24, 96, "     13,00"},
        {2, 28, 30, "ORIGEM MINEIROS"},
    };
    for (int folha : {1, 2}) {
        const std::vector<Esperado> bloco = {
            {folha, 24, 22, "51001"},
            {folha, 24, 52, "0"},
            {folha, 24, 116, "0 GRAUS"},
            {folha, 26, 86, kRemetente},
            {folha, 27, 86, kConsignatario},
            {folha, 28, 86, kRemetente},
            {folha, 29, 28, kMeioTransporte},
            {folha, 29, 86, kDestino},
            {folha, 30, 30, "00:00:00"},
            {folha, 30, 86, "0099001 / S.I.F 4271"},
            {folha, 31, 61, "00"},
            {folha, 34, 78, "05", normal},
            {folha, 34, 88, QString::fromUtf8("Março"), normal},
            {folha, 34, 128, "27", normal},
        };
        esperados.insert(esperados.end(), bloco.begin(), bloco.end());
    }
    Confere(rd, esperados);
    // The origin is at column 24 on a sheet closed by its items and at 30 on the final one. Each
    // sheet is also checked for nothing at the other's column.
    EXPECT_TRUE(TextoEm(rd, 1, 28, 30).isEmpty());
    EXPECT_TRUE(TextoEm(rd, 2, 28, 24).isEmpty());
    EXPECT_FALSE(TextoEm(rd, 2, 20, 9).isEmpty()); // eight lines: 13 to 20
    EXPECT_TRUE(TextoEm(rd, 2, 21, 9).isEmpty());
    EXPECT_TRUE(TextoEm(rd, 1, 22, 124).isEmpty()); // no continuation mark
    // The filler was needed for printing alone; afterwards the memo has the three typed letters
    // again.
    EXPECT_EQ(p.f.Memo1.Text, QStringLiteral("ABC"));
}
