// The paged layouts with page blocks of their own: continuation marks, observation rows filled with
// asterisks, the asterisk fill, validity rows and the edible geometry.
#include "certificates/exportacoes.h"
#include "platform/forms/dialogs.h"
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

} // namespace

TEST(CertificadoWexholm, EdibleShipmentPrintsTenItemsAPageAndFillsTheLastWithAsterisks)
{
    Ambiente a;
    Impressao p({CriaRemessa(a, 25)});
    impressao_certificado_sanitario_wexholm(p.ponteiro);
    const TRDprint& rd = p.formulario.rd1;
    ASSERT_EQ(rd.Paginas().size(), 3u);
    for (int pagina : {1, 2}) {
        EXPECT_EQ(TextoEm(rd, pagina, 25, 124), QStringLiteral("CONTINUA...")) << pagina;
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
    EXPECT_EQ(TextoEm(rd, 1, 35, 75).size(), 2);   // the day
    EXPECT_TRUE(TextoEm(rd, 1, 33, 71).isEmpty()); // no copies, no boarding point
    EXPECT_TRUE(TextoEm(rd, 1, 27, 33).isEmpty());
}

TEST(CertificadoWexholm, WithoutProductsShowsTheMessageAndPrintsNothing)
{
    Ambiente a;
    Impressao p({});
    QStringList mensagens;
    auto anterior = forms::SetDialogHook([&](const forms::DialogRequest& r) -> std::optional<QVariant> {
        mensagens << r.text;
        return QVariant(1);
    });
    EXPECT_THROW(impressao_certificado_sanitario_wexholm(p.ponteiro), EAbort);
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
    EXPECT_EQ(TextoEm(rd, 1, 16, 7), validade + Asteriscos(150 - int(validade.size())));
    EXPECT_EQ(TextoEm(rd, 1, 35, 7), QStringLiteral("PRODUTO 011"));
    EXPECT_EQ(TextoEm(rd, 1, 36, 135), QStringLiteral("CONTINUA..."));
    EXPECT_EQ(TextoEm(rd, 2, 15, 7), QStringLiteral("PRODUTO 012"));
    // Page blocks at fixed lines: the weight of each page's own rows.
    EXPECT_EQ(TextoEm(rd, 1, 38, 93), QStringLiteral("      6.633,000")); // 66 x 100,5
    EXPECT_EQ(TextoEm(rd, 2, 38, 93), QStringLiteral("      1.206,000"));
}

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
