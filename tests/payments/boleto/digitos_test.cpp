/*
 * Checks the text arithmetic behind a bank slip: check digits, the due-date factor, fixed-width
 * and masked fields, and the 44-digit bar code with its typed line and its image. The functions
 * take plain values and the tests share no state, so they can run in any order. Bad input shows
 * itself in different ways, and callers depend on which: the check digits throw EConvertError on a
 * character that is no digit, the factor throws ErroCobranca on a date before its count begins,
 * and the bar code answers with the text "Erro" and a null image.
 */
#include "payments/boleto/codigo_barras.h"
#include "payments/boleto/digitos.h"
#include "payments/boleto/erro.h"

#include <gtest/gtest.h>

using namespace karvo::cobranca;

TEST(Digitos, ModulosDosExemplos)
{
    // Weights 2, 1, 2, 1 run from the right, and a two-digit product counts as the sum of its
    // digits: 9+8+5+6+1+4+6+2+2 = 43, and 10 - 3 = 7.
    EXPECT_EQ(Modulo10(u"123456789"_qs), u"7");
    // Weights climb from 2 to 9 from the right and then start again at 2: the sum is 202, 202 mod
    // 11 = 4 and 11 - 4 = 7. With true as the last argument the result is the bare remainder, 4.
    EXPECT_EQ(Modulo11(u"123456789"_qs, 9, false), u"7");
    EXPECT_EQ(Modulo11(u"123456789"_qs, 9, true), u"4");
    EXPECT_EQ(Modulo11b(u"123456789"_qs), u"7");
    // 14 counts 1 + 4: "7" -> 7*2 = 14 -> 5 -> 10 - 5 = 5.
    EXPECT_EQ(Modulo10(u"7"_qs), u"5");
    // Remainder 1 gives 11 - 1 = 10, which becomes 0: "6" -> 6*2 = 12 -> 1.
    EXPECT_EQ(Modulo11(u"6"_qs), u"0");
    EXPECT_THROW(Modulo10(u"12A"_qs), karvo::EConvertError);
    EXPECT_THROW(Modulo11(u"1 2"_qs), karvo::EConvertError);
}

TEST(Digitos, FatorDeVencimentoComAsDuasViradas)
{
    using karvo::EncodeDate;
    using karvo::EncodeTime;
    // The factor counts days from 07/10/1997, which is 0. It reaches 9999 on 21/02/2025 and goes
    // back to 1000, not to 0, the next day; 15/03/2025 is 21 days later, hence 1021.
    struct {
        karvo::TDateTime data;
        const char16_t* fator;
    } casos[] = {
        {EncodeDate(2000, 7, 3), u"1000"},
        {EncodeDate(2025, 2, 21), u"9999"},
        {EncodeDate(2025, 2, 22), u"1000"},
        {EncodeDate(2025, 3, 15), u"1021"},
        {EncodeDate(1997, 10, 7), u"0"},
        {EncodeDate(2049, 10, 13), u"9999"},
        {EncodeDate(2049, 10, 14), u"1000"}, // 9000 days after 22/02/2025: the count starts again
        // A time of day does not change the factor: the last minute before the restart is still 9999.
        {EncodeDate(2025, 2, 21) + EncodeTime(23, 59, 0).Value(), u"9999"},
        {EncodeDate(2025, 3, 15) + EncodeTime(22, 30, 0).Value(), u"1021"},
        {EncodeDate(2000, 7, 3) + EncodeTime(6, 0, 0).Value(), u"1000"},
        // The last moment of a day and the first of the next, at the restarts and at a month's end.
        {EncodeDate(2025, 2, 22) + EncodeTime(23, 59, 59, 999).Value(), u"1000"},
        {EncodeDate(2049, 10, 13) + EncodeTime(23, 59, 59, 999).Value(), u"9999"},
        {EncodeDate(2049, 10, 14) + EncodeTime(0, 0, 1).Value(), u"1000"},
        {EncodeDate(2025, 2, 28) + EncodeTime(23, 59, 0).Value(), u"1006"},
        {EncodeDate(2025, 3, 1) + EncodeTime(0, 0, 0).Value(), u"1007"},
        {EncodeDate(1997, 10, 7) + EncodeTime(23, 59, 0).Value(), u"0"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(FatorVencimento(c.data), QString::fromUtf16(c.fator)) << karvo::DateTimeToStr(c.data).toStdString();
    EXPECT_THROW(FatorVencimento(karvo::TDateTime()), ErroCobranca);
    // Still 06/10/1997, late in the evening. The day is cut off and not rounded, so 0.99 of a day
    // does not lift the date to the first valid one.
    EXPECT_THROW(FatorVencimento(EncodeDate(1997, 10, 6) + 0.99), ErroCobranca);
}

TEST(Digitos, FormatarAjustaCortaETiraAcentos)
{
    // Nine letters in a width of 12 leave three places for the filler, which goes through the same
    // clean-up as the text: 'x' comes out as X, and '*' on the next line as a space.
    EXPECT_EQ(Formatar(u"são paulo"_qs, 12, true, u'x'), u"SAO PAULOXXX");
    EXPECT_EQ(Formatar(u"são paulo"_qs, 12, true, u'*'), u"SAO PAULO   ");
    // Without the flag the text is aligned to the right, so the cut drops its first characters;
    // with true it is aligned to the left and loses its last ones.
    EXPECT_EQ(Formatar(u"1234567"_qs, 4), u"4567");
    EXPECT_EQ(Formatar(u"1234567"_qs, 4, true), u"1234");
    EXPECT_EQ(Formatar(u"  12 "_qs, 5), u"00012");
    // Accented letters lose their accent, while "?" and "Å" each become one space. The length
    // stays 11, so the columns after such a character do not shift.
    EXPECT_EQ(Formatar(u"Ação? Ñ Ü Å"_qs, 11, true, u' '), u"ACAO  N U  ");
    EXPECT_EQ(Formatar(u"abc"_qs, 0), u"");
}

TEST(Digitos, FormatarMascaraNuncaCorta)
{
    const QString cnpj = u"!00\\.000\\.000\\/0000\\-00;0; "_qs;
    const QString cpf = u"!000\\.000\\.000\\-00;0; "_qs;
    EXPECT_EQ(FormatarMascara(cnpj, u"12345678000195"_qs), u"12.345.678/0001-95");
    EXPECT_EQ(FormatarMascara(cpf, u"1234567890"_qs), u" 12.345.678-90");    // from the right
    EXPECT_EQ(FormatarMascara(cpf, u"123456789012"_qs), u"1234.567.890-12"); // the extra digit stays
    // Without the leading "!" the places fill from the left, and the unfilled one is a blank at
    // the end.
    EXPECT_EQ(FormatarMascara(u"00000-000;0; "_qs, u"1234567"_qs), u"12345-67 ");
    // Seven places for eight digits: without "!" the surplus digit goes to the end, where the "!"
    // mask above put it at the front.
    EXPECT_EQ(FormatarMascara(u"#####\\-##;0; "_qs, u"01310100"_qs), u"01310-100");
    EXPECT_EQ(FormatarMascara(u"#####\\-##;0; "_qs, u""_qs), u"     -  ");
}

TEST(Digitos, RemoveZerosEsquerda)
{
    EXPECT_EQ(RemoveZerosEsquerda(u"000123"_qs), u"123");
    EXPECT_EQ(RemoveZerosEsquerda(u"0"_qs), u"");
    // Stripping stops at the first character that is not a zero, so the sign ends it.
    EXPECT_EQ(RemoveZerosEsquerda(u"00-5"_qs), u"-5");
}

TEST(CodigoBarras, LinhaDigitavelEBarras)
{
    TCodigoBarras c(u"34191102100000100001091234567800057123457000"_qs);
    // The 25 digits after the amount are split 5, 10 and 10; the first group follows "3419" and
    // each field ends in its own Modulo10 digit. For 341910912 the sum is 37, which gives the 3 in
    // "34191.09123". The bar code's fifth digit stands alone, followed by the factor 1021 and the
    // amount.
    EXPECT_EQ(c.LinhaDigitavel(), u"34191.09123 34567.800056 71234.570001 1 10210000010000");
    const QString barras = c.GetBarras();
    // One character per bar or space: 4 for the start, 22 pairs of digits at 10 each, and 3 for
    // the stop.
    ASSERT_EQ(barras.size(), 227);
    EXPECT_TRUE(barras.startsWith(u"0000"));
    EXPECT_TRUE(barras.endsWith(u"100"));
    // First pair "34": bars of 3 (11000) interleaved with spaces of 4 (00101).
    EXPECT_EQ(barras.mid(4, 10), u"1010010001");

    QImage img = c.Imagem();
    // 44 digits of 2 wide and 3 narrow elements: 44 * 9 + start 4 + stop 5.
    EXPECT_EQ(img.width(), 405);
    EXPECT_EQ(img.height(), 50);
    EXPECT_EQ(img.pixelColor(0, 10), QColor(Qt::black)); // start bar
    EXPECT_EQ(img.pixelColor(1, 10), QColor(Qt::white)); // start space

    // An odd number of digits is drawn with a leading zero.
    EXPECT_EQ(TCodigoBarras(u"123"_qs).Imagem(), TCodigoBarras(u"0123"_qs).Imagem());
    EXPECT_EQ(TCodigoBarras(u"12a4"_qs).GetBarras(), u"Erro");
    EXPECT_TRUE(TCodigoBarras(u"12a4"_qs).Imagem().isNull());
}
