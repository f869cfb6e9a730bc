// The paged layouts with page blocks of their own: continuation marks, observation rows filled with
// asterisks, the asterisk fill, validity rows and the edible geometry.
#include "certificates/exportacoes.h"
#include "platform/forms/dialogs.h"
#include "platform/values/clock.h"
#include "tests/certificates/suporte/ambiente.h"

#include <gtest/gtest.h>

using namespace karvo;
using namespace karvo::test;
using namespace karvo::certificados;

namespace {

// The count is exact because the checks compare the whole text of a row. Each layout has its own
// width: 132 on the Wexholm forms and the Narvesk certificate, 150 on Drenquist, 128 on the
// Narvesk guide.
QString Asteriscos(int n)
{
    return QString(n, QLatin1Char('*'));
}

} // namespace

TEST(CertificadoWexholm, EdibleShipmentPrintsTenItemsAPageAndFillsTheLastWithAsterisks)
{
    Ambiente a;
    Impressao p({CriaRemessa(a, 25)});
    impressao_certificado_sanitario_wexholm(p.ponteiro);
    const TRDprint& rd = p.formulario.rd1;
    // An ASSERT, because the checks below read pages up to the third and mean nothing if the break
    // went wrong.
    ASSERT_EQ(rd.Paginas().size(), 3u);
    for (int pagina : {1, 2}) {
        EXPECT_EQ(TextoEm(rd, pagina, 25, 124), QStringLiteral("CONTINUA...")) << pagina;
        // The last item of a full page is the page number times ten, padded to three digits:
        // PRODUTO 010, then PRODUTO 020.
        EXPECT_EQ(TextoEm(rd, pagina, 24, 4), QStringLiteral("PRODUTO %1").arg(pagina * 10, 3, 10, QChar('0')));
    }
    EXPECT_TRUE(TextoEm(rd, 3, 25, 124).isEmpty());
    EXPECT_EQ(TextoEm(rd, 3, 15, 4), QStringLiteral("PRODUTO 021"));
    EXPECT_EQ(TextoEm(rd, 3, 15, 72), QStringLiteral("      2.110,500"));
    EXPECT_EQ(TextoEm(rd, 3, 15, 92), QStringLiteral("    21,00"));
    for (int linha = 20; linha <= 24; ++linha)
        EXPECT_EQ(TextoEm(rd, 3, linha, 4), Asteriscos(132)) << linha;
    // The third page's block carries the sums of its five rows only, quantity with three decimals.
    EXPECT_EQ(TextoEm(rd, 3, 25, 72), QStringLiteral("     11.557,500"));
    // Item n has quantity n and weight n x 100,5. Items 21 to 25 add up to 115, and 115 x 100,5 is
    // the 11.557,500 checked above.
    EXPECT_EQ(TextoEm(rd, 3, 25, 92), QStringLiteral("  115,000"));
    EXPECT_EQ(TextoEm(rd, 3, 33, 71), QStringLiteral("00")); // copies even at zero
}

TEST(CertificadoWexholm, NonEdibleShipmentHasTwelveLinesAndAShorterBlock)
{
    Ambiente a;
    Impressao p({CriaRemessa(a, 3, 81001, 101001, 0)});
    impressao_certificado_sanitario_wexholm(p.ponteiro);
    const TRDprint& rd = p.formulario.rd1;
    ASSERT_EQ(rd.Paginas().size(), 1u);
    EXPECT_EQ(TextoEm(rd, 1, 12, 4), QStringLiteral("PRODUTO 001"));
    EXPECT_EQ(TextoEm(rd, 1, 12, 76), QStringLiteral("        100,500"));
    EXPECT_EQ(TextoEm(rd, 1, 23, 4), Asteriscos(132));
    EXPECT_TRUE(TextoEm(rd, 1, 24, 4).isEmpty());
    EXPECT_EQ(TextoEm(rd, 1, 25, 76), QStringLiteral("        603,000"));
    // The test sets neither a clock nor an emission date, so only the two-character width can be
    // checked, not the day itself.
    EXPECT_EQ(TextoEm(rd, 1, 35, 75).size(), 2);   // the day
    EXPECT_TRUE(TextoEm(rd, 1, 33, 71).isEmpty()); // no copies, no boarding point
    EXPECT_TRUE(TextoEm(rd, 1, 27, 33).isEmpty());
}

// An empty shipment list must end in EAbort after exactly one message, with nothing placed on the
// first page. The Drenquist certificate differs: without rows it still prints a page of asterisks.
TEST(CertificadoWexholm, WithoutProductsShowsTheMessageAndPrintsNothing)
{
    Ambiente a;
    Impressao p({});
    QStringList mensagens;
    // The hook records the text and answers 1 in place of a user. It holds `mensagens` by
    // reference, so it must not stay installed after this test returns.
    auto anterior = forms::SetDialogHook([&](const forms::DialogRequest& r) -> std::optional<QVariant> {
        mensagens << r.text;
        return QVariant(1);
    });
    EXPECT_THROW(impressao_certificado_sanitario_wexholm(p.ponteiro), EAbort);
    // EXPECT_THROW catches the exception and lets the test go on even when it fails, so the
    // previous hook is put back either way.
    forms::SetDialogHook(anterior);
    EXPECT_EQ(mensagens, QStringList{QStringLiteral("Não há produtos para imprimir!")});
    EXPECT_TRUE(p.formulario.rd1.Paginas()[0].colocacoes.empty());
}

TEST(CertificadoNarvesk, ObservationSourcesJoinWithOneBlankAndRowsFillWithAsterisks)
{
    Ambiente a;
    Impressao p({CriaRemessa(a, 2)});
    p.f.edObsGeral = QStringLiteral("AB");
    p.f.DBMemo1 = QStringLiteral("CD");
    impressao_certificado_sanitario_narvesk(p.ponteiro);
    const TRDprint& rd = p.formulario.rd1;
    // The expected text has two blanks between AB and CD. That makes 11 characters, and 121
    // asterisks complete the row to 132.
    const QString linha = QStringLiteral("OBS: AB  CD");
    EXPECT_EQ(TextoEm(rd, 1, 16, 5), linha + Asteriscos(132 - int(linha.size())));
    EXPECT_EQ(TextoEm(rd, 1, 17, 5), Asteriscos(132));
    EXPECT_EQ(TextoEm(rd, 1, 23, 5), Asteriscos(132));
    EXPECT_TRUE(TextoEm(rd, 1, 24, 5).isEmpty());
}

TEST(Drenquist, ObservationOfExactlyOneRowHasNoAsteriskAndOneMoreCharacterOpensASecondRow)
{
    for (int extra : {0, 1}) {
        Ambiente a;
        Impressao p({CriaRemessa(a, 1)});
        p.f.CheckBox1 = false;
        p.f.Memo1.Text = QString(145 + extra, QLatin1Char('M')); // "OBS: " + 145 = 150
        impressao_certificado_sanitario_drenquist(p.ponteiro);
        const TRDprint& rd = p.formulario.rd1;
        EXPECT_EQ(TextoEm(rd, 1, 16, 7), QStringLiteral("OBS: ") + QString(145, 'M'));
        if (extra)
            EXPECT_EQ(TextoEm(rd, 1, 17, 7), QStringLiteral("M") + Asteriscos(149));
        else
            EXPECT_EQ(TextoEm(rd, 1, 17, 7), Asteriscos(150));
    }
}

TEST(Drenquist, TwentyTwoItemsFillTheCertificateButOpenAPageOnTheGuide)
{
    {
        // The inner block destroys this environment and print before the guide builds its own, so
        // the two runs do not overlap.
        Ambiente a;
        Impressao p({CriaRemessa(a, 22)});
        p.f.CheckBox1 = false;
        impressao_certificado_sanitario_drenquist(p.ponteiro);
        EXPECT_EQ(p.formulario.rd1.Paginas().size(), 1u);
        EXPECT_EQ(TextoEm(p.formulario.rd1, 1, 36, 7), QStringLiteral("PRODUTO 022"));
    }
    Ambiente a;
    Impressao p({CriaRemessa(a, 22)});
    p.f.CheckBox1 = false;
    impressao_guia_transito_drenquist(p.ponteiro);
    const TRDprint& rd = p.formulario.rd1;
    ASSERT_EQ(rd.Paginas().size(), 2u);
    EXPECT_EQ(TextoEm(rd, 1, 35, 7), QStringLiteral("PRODUTO 021"));
    EXPECT_EQ(TextoEm(rd, 1, 36, 135), QStringLiteral("CONTINUA..."));
    EXPECT_TRUE(TextoEm(rd, 1, 36, 7).isEmpty()); // line 36 holds no item row on the guide
    EXPECT_EQ(TextoEm(rd, 2, 15, 7), QStringLiteral("PRODUTO 022"));
    EXPECT_EQ(TextoEm(rd, 2, 36, 7), Asteriscos(150));
}

TEST(Drenquist, ValidityRowsTakeASecondLineAndTheBreakMarksTheLastLinePrinted)
{
    Ambiente a;
    Impressao p({CriaRemessa(a, 12)});
    impressao_certificado_sanitario_drenquist(p.ponteiro);
    const TRDprint& rd = p.formulario.rd1;
    ASSERT_EQ(rd.Paginas().size(), 2u);
    const QString validade = QStringLiteral("FAB: 20/12/2026 VAL: 20/01/2027");
    // The dates take 31 characters, so 119 asterisks complete the row to 150.
    EXPECT_EQ(TextoEm(rd, 1, 16, 7), validade + Asteriscos(150 - int(validade.size())));
    EXPECT_EQ(TextoEm(rd, 1, 35, 7), QStringLiteral("PRODUTO 011"));
    EXPECT_EQ(TextoEm(rd, 1, 36, 135), QStringLiteral("CONTINUA..."));
    EXPECT_EQ(TextoEm(rd, 2, 15, 7), QStringLiteral("PRODUTO 012"));
    // Page blocks at fixed lines: the weight of each page's own rows.
    EXPECT_EQ(TextoEm(rd, 1, 38, 93), QStringLiteral("      6.633,000")); // 66 x 100,5
    // Item 12 alone: 12 x 100,5 = 1.206.
    EXPECT_EQ(TextoEm(rd, 2, 38, 93), QStringLiteral("      1.206,000"));
}

// An empty print is valid for this layout: one page, with all 22 lines from 15 to 36 filled.
TEST(Drenquist, NoRowAndNoObservationGiveAsteriskRowsOverTheWholeArea)
{
    Ambiente a;
    Impressao p({});
    impressao_certificado_sanitario_drenquist(p.ponteiro);
    const TRDprint& rd = p.formulario.rd1;
    ASSERT_EQ(rd.Paginas().size(), 1u);
    for (int linha = 15; linha <= 36; ++linha)
        EXPECT_EQ(TextoEm(rd, 1, linha, 7), Asteriscos(150)) << linha;
}

// Forty characters are typed so that the cut at 34 shows. The certificate and the guide place the
// consignee at different positions, so each is checked on its own.
TEST(Tolbek, TypedConsigneeKeepsThirtyFourCharacters)
{
    const QString consignatario = QString(40, QLatin1Char('K'));
    {
        Ambiente a;
        Impressao p({CriaRemessa(a, 1)});
        p.f.edit_consignatario = consignatario;
        impressao_certificado_sanitario_tolbek_alimentos(p.ponteiro);
        EXPECT_EQ(TextoEm(p.formulario.rd1, 1, 27, 89), QString(34, 'K'));
    }
    Ambiente a;
    Impressao p({CriaRemessa(a, 12)});
    p.f.edit_consignatario = consignatario;
    impressao_guia_transito_tolbek_alimentos(p.ponteiro);
    const TRDprint& rd = p.formulario.rd1;
    EXPECT_EQ(rd.Paginas().size(), 1u);
    EXPECT_EQ(TextoEm(rd, 1, 26, 104), QString(34, 'K'));
    EXPECT_EQ(TextoEm(rd, 1, 23, 13), QStringLiteral("PRODUTO 012"));
}

TEST(GuiaWexholm, ElevenRowsContinueOnASecondPageWhoseBlockCarriesItsOwnRow)
{
    // Fixes today's date for the guide; the 05, Março and 27 expected below come from this clock.
    // Declared first, it outlives the environment and the print.
    RelogioDeTeste relogio(Hoje5DeMarco());
    Ambiente a;
    Impressao p({CriaRemessa(a, 11)});
    p.f.edHoraLacre = EncodeTime(10, 15, 0);
    p.f.edit_data_emissao = EncodeDate(2026, 11, 9); // not read: the guide prints today's date
    ImpressaoGuiaTransitoWexholm(p.ponteiro);
    const TRDprint& rd = p.formulario.rd1;
    ASSERT_EQ(rd.Paginas().size(), 2u);
    std::vector<Esperado> esperados = {
        {1, 15, 5, "PRODUTO 001"},
        {1, 15, 77, "        100,500"},
        {1, 15, 97, "     1,00"},
        {1, 15, 114, "CAIXA"},
        {1, 24, 5, "PRODUTO 010"},
        {1, 26, 125, "CONTINUA..."},
        {1, 26, 77, "      5.527,500"}, // rows 1 to 10
        {1, 26, 97, "   55,000"},
        {2, 15, 5, "PRODUTO 011"},
        {2, 16, 5, Asteriscos(132)},
        {2, 24, 5, Asteriscos(132)},
        {2, 26, 77, "      1.105,500"}, // row 11 alone
        {2, 26, 97, "   11,000"},
    };
    // These values do not depend on the rows and must repeat on both pages; only the weight, the
    // quantity and the continuation mark differ, and those stand in the list above.
    for (int pagina : {1, 2}) {
        const std::vector<Esperado> bloco = {
            {pagina, 26, 20, "51001"},
            {pagina, 26, 53, "0"},
            {pagina, 26, 114, "0 GRAUS"},
            {pagina, 28, 34, "MINEIROS - GO"},
            {pagina, 28, 90, kRemetente},
            {pagina, 29, 34, "MARCA TESTE"},
            {pagina, 29, 90, kConsignatario},
            {pagina, 30, 34, "MARCA TESTE - S.I.F 4271"},
            {pagina, 30, 90, kRemetente},
            {pagina, 31, 34, "RODOVIARIO - ABC1D23"},
            {pagina, 31, 90, kDestino},
            {pagina, 32, 34, "10:15:00"},
            {pagina, 32, 90, "0099001"},
            {pagina, 34, 70, "00"}, // copies even at zero
            {pagina, 36, 95, "05", normal},
            {pagina, 36, 108, QString::fromUtf8("Março"), normal},
            {pagina, 36, 131, "27", normal},
        };
        esperados.insert(esperados.end(), bloco.begin(), bloco.end());
    }
    Confere(rd, esperados);
    EXPECT_TRUE(TextoEm(rd, 1, 25, 5).isEmpty()); // line 25 stays empty
    // The last page carries no continuation mark.
    EXPECT_TRUE(TextoEm(rd, 2, 26, 125).isEmpty());
}

TEST(GuiaNarvesk, NineLineFormTakesTheTransferSplitAndTheTypedDate)
{
    Ambiente a;
    Impressao p({CriaRemessa(a, 10)}, QStringLiteral("ex_impressao_guia_transito_narvesk"));
    p.f.CheckBox2 = true;
    p.f.edtPontoEmbarque = QStringLiteral("PONTO DIGITADO");
    p.f.edtRemetente = QStringLiteral("REMETENTE DIGITADO");
    p.f.edtMarca = QStringLiteral("MARCA DIGITADA");
    p.f.edtEstabelecimentoOrigem = QStringLiteral("ORIGEM DIGITADA");
    p.f.edtEmbarcador = QStringLiteral("EMBARCADOR DIGITADO");
    p.f.edVias = {QStringLiteral("2"), 2};
    // This guide reads the typed date, unlike the Wexholm one, so the test needs no fixed clock
    // and expects 09, Novembro and 26.
    p.f.edit_data_emissao = EncodeDate(2026, 11, 9);
    impressao_guia_transito_narvesk(p.ponteiro);
    const TRDprint& rd = p.formulario.rd1;
    ASSERT_EQ(rd.Paginas().size(), 2u);
    std::vector<Esperado> esperados = {
        {1, 15, 8, "PRODUTO 001"},
        {1, 15, 70, "        100,500"},
        {1, 15, 90, "     1,00"},
        {1, 15, 110, "CAIXA"},
        {1, 23, 8, "PRODUTO 009"},
        {1, 26, 125, "CONTINUA..."},
        {2, 15, 8, "PRODUTO 010"},
        {2, 16, 8, Asteriscos(128)},
        {2, 23, 8, Asteriscos(128)},
        {2, 25, 70, "      1.005,000"},
        {2, 25, 90, "   10,000"},
    };
    for (int pagina : {1, 2}) {
        const std::vector<Esperado> bloco = {
            {pagina, 25, 25, "51001"},
            {pagina, 25, 57, "0"},
            {pagina, 25, 110, "0 GRAUS"},
            {pagina, 27, 32, "PONTO DIGITADO"},
            {pagina, 27, 92, "REMETENTE DIGITADO"},
            {pagina, 28, 30, "MARCA DIGITADA"},
            {pagina, 28, 97, kConsignatario},
            {pagina, 29, 37, "ORIGEM DIGITADA"},
            {pagina, 29, 95, "EMBARCADOR DIGITADO"},
            {pagina, 30, 30, "RODOVIARIO"},
            {pagina, 30, 55, kRemetente}, // the reference shipper, split or not
            {pagina, 30, 90, kDestino},
            {pagina, 31, 92, "0099001"},
            {pagina, 33, 78, "02"},
            {pagina, 35, 50, "               MINEIROS,", normal},
            {pagina, 35, 95, "09", normal},
            {pagina, 35, 108, "Novembro", normal},
            {pagina, 35, 134, "26", normal},
        };
        esperados.insert(esperados.end(), bloco.begin(), bloco.end());
    }
    Confere(rd, esperados);
    // edHoraLacre was never set, and its place must stay empty rather than show a zero time.
    EXPECT_TRUE(TextoEm(rd, 1, 31, 39).isEmpty()); // no seal time
}

TEST(GuiaNarvesk, TwelveLineFormStartsOnLineSixteenWithItsOwnBlock)
{
    // No emission date is typed in this test, so the expected 05, Março and 27 follow the fixed
    // clock.
    RelogioDeTeste relogio(Hoje5DeMarco());
    Ambiente a;
    Impressao p({CriaRemessa(a, 3)}, QStringLiteral("ex_impressao_guia_transito_narvesk"));
    p.f.ModoDozeLinhas = 1;
    p.f.edHoraLacre = EncodeTime(10, 15, 0);
    p.f.edVias = {QStringLiteral("2"), 2};
    impressao_guia_transito_narvesk(p.ponteiro);
    const TRDprint& rd = p.formulario.rd1;
    ASSERT_EQ(rd.Paginas().size(), 1u);
    Confere(rd,
        {
            {1, 16, 8, "PRODUTO 001"},
            {1, 18, 114, "CAIXA"},
            {1, 19, 8, Asteriscos(128)},
            {1, 27, 8, Asteriscos(128)},
            {1, 29, 32, "51001"},
            {1, 29, 63, "0"},
            {1, 29, 70, "        603,000"},
            {1, 29, 90, "    6,000"},
            {1, 29, 114, "0 GRAUS"},
            {1, 31, 27, "MINEIROS - GO"},
            {1, 31, 98, kRemetente},
            {1, 33, 26, "MARCA TESTE"},
            {1, 33, 103, kConsignatario},
            {1, 35, 35, "MARCA TESTE - S.I.F 4271"},
            {1, 35, 102, kRemetente},
            {1, 37, 28, "RODOVIARIO - ABC1D23"},
            {1, 37, 97, kDestino},
            {1, 39, 36, "10:15:00"},
            {1, 39, 100, "0099001"},
            {1, 41, 75, "02"},
            {1, 49, 50, "               MINEIROS,", normal},
            {1, 49, 92, "05", normal},
            {1, 49, 103, QString::fromUtf8("Março"), normal},
            {1, 49, 134, "27", normal},
        });
    EXPECT_TRUE(TextoEm(rd, 1, 28, 8).isEmpty());
}
