/*
 * Checks conversion and value helpers by comparing their results with fixed expected ones, mostly
 * as texts or exact doubles. Cases that differ only in data sit in a local table walked by one
 * loop, and the rest are single expectations. Number texts follow the Brazilian form, with a comma
 * for decimals and points for thousands, while masks are written the other way round. Replacing
 * the clock is tied to a scope, so the code that needs a fixed time has to stay inside that block.
 */
#include "platform/values/clock.h"
#include "platform/values/color.h"
#include "platform/values/datetime.h"
#include "platform/values/errors.h"
#include "platform/values/format.h"
#include "platform/values/rounding.h"
#include "platform/values/strings.h"

#include <gtest/gtest.h>

using namespace karvo;

// In a mask the comma asks for grouping and the point marks the decimals; the output swaps both
// signs. Grouping is by thousands wherever the comma stands, so "###,###0.000" turns 1234.5 into
// "1.234,500". Halves go away from zero (2.5 becomes "3"), semicolons separate the positive,
// negative and zero sections, and a negative that rounds to zero loses its sign, as -0.001 does.
TEST(FormatFloat, BrazilianMasksAsTheScreensUseThem)
{
    struct Caso {
        const char* mascara;
        double valor;
        const char* esperado;
    } casos[] = {
        {"###,##0.00", 1234567.891, "1.234.567,89"},
        {"###,##0.00", 0, "0,00"},
        {"###,##0.00", -1234.5, "-1.234,50"},
        {"#,###,###,##0.00", 16.08, "16,08"},
        {"###,##0.0000", 12.34565, "12,3457"}, // the decimal value, not 12.34564999...
        {"###,###0.000", 1234.5, "1.234,500"},
        {",0.000000", 0.5, "0,500000"},
        {",0.00", 1000, "1.000,00"},
        {"Total:,0", 12345, "Total:12.345"}, // a footer count: literal text before the number
        {"0.##", 2.5, "2,5"},
        {"0.##", 2, "2"},
        {"0.0", 0.25, "0,3"},
        {"00000", 42, "00042"},
        {"0", 2.5, "3"},
        {"00000-000", 12345678, "12345-678"},
        {"#,##0.00;(#,##0.00)", -5, "(5,00)"},
        {"0.00;-0.00;'zero'", 0, "zero"},
        {"0.00", -0.001, "0,00"},
        {"0.00E+00", 12345, "1,23E+04"},
        {"'R$ '#,##0.00", 1234.5, "R$ 1.234,50"},
    };
    // The mask and the value go into the failure message because every case fails at the same
    // source line.
    for (const auto& c : casos)
        EXPECT_EQ(FormatFloat(QString::fromUtf8(c.mascara), c.valor), QString::fromUtf8(c.esperado))
            << c.mascara << " " << c.valor;
}

// A raw Money counts ten-thousandths: 12345678905 is 1234567.8905 and gives ",89", while
// 12345678950 is 1234567.8950, an exact half that gives ",90".
TEST(FormatFloat, MoneyIsFormattedFromItsExactValue)
{
    EXPECT_EQ(FormatFloat(QStringLiteral("###,##0.00"), Money::fromRaw(12345678905)), QStringLiteral("1.234.567,89"));
    EXPECT_EQ(FormatFloat(QStringLiteral("###,##0.00"), Money::fromRaw(12345678950)), QStringLiteral("1.234.567,90"));
    EXPECT_EQ(FormatFloat(QString(), Money::fromRaw(-25000)), QStringLiteral("-2,5"));
}

TEST(Numbers, TextBothWays)
{
    // The sum 0.1 + 0.2 is slightly above 0.3 as a double, so the text must be cut to fewer digits
    // than the double can carry to read "0,3".
    EXPECT_EQ(FloatToStr(1.5), QStringLiteral("1,5"));
    EXPECT_EQ(FloatToStr(0.1 + 0.2), QStringLiteral("0,3"));
    EXPECT_EQ(FloatToStr(3), QStringLiteral("3"));
    // A point is read by its context: with a comma present, or when repeated, it groups thousands,
    // but a single one in "1234.5" is the decimal sign. Hexadecimal and "inf" are listed because
    // the C library's strtod accepts them and this parser must not.
    struct Caso {
        const char* texto;
        std::optional<double> valor;
    } casos[] = {
        {"1.234,5", 1234.5},
        {"-0,25", -0.25},
        {"1234.5", 1234.5},
        {" 7 ", 7.0},
        {"1.234.567", 1234567},
        {"abc", std::nullopt},
        {"", std::nullopt},
        {"0x10", std::nullopt},
        {"inf", std::nullopt},
    };
    for (const auto& c : casos)
        EXPECT_EQ(TryStrToFloat(QString::fromUtf8(c.texto)), c.valor) << c.texto;
    // Three ways of failing: StrToFloat throws, TryStrToFloat gives an empty optional, and
    // StrToIntDef gives its second argument, even when the text starts with valid digits as "12a"
    // does.
    EXPECT_THROW(StrToFloat(QStringLiteral("x")), EConvertError);
    EXPECT_EQ(StrToIntDef(QStringLiteral("12a"), -1), -1);
    EXPECT_EQ(StrToInt(QStringLiteral(" -42 ")), -42);
}

// Rounding has to start from the short decimal text of the double, not its binary value. The
// double nearest 1.015 lies just below it, yet the case counts as a tie and goes to the even 1.02.
// Likewise 16.08 is stored slightly low, and truncating the binary value would give 16.07.
// Negative places round to the left of the point: -2 turns 1234.5 into 1200.
TEST(Rounding, WorksOnTheDecimalValue)
{
    struct Caso {
        double valor;
        int casas;
        Arredondamento regra;
        double esperado;
    } casos[] = {
        {2.5, 0, Arredondamento::MetadeParaPar, 2},
        {3.5, 0, Arredondamento::MetadeParaPar, 4},
        {0.25, 1, Arredondamento::MetadeParaPar, 0.2},
        {1.015, 2, Arredondamento::MetadeParaPar, 1.02},
        {1.025, 2, Arredondamento::MetadeParaPar, 1.02},
        {2.675, 2, Arredondamento::MetadeParaLonge, 2.68},
        {-2.5, 0, Arredondamento::MetadeParaLonge, -3},
        {16.08, 2, Arredondamento::Truncar, 16.08},
        {16.0899, 2, Arredondamento::Truncar, 16.08},
        {-16.0899, 2, Arredondamento::Truncar, -16.08},
        {1234.5, -2, Arredondamento::MetadeParaLonge, 1200},
        {0.0049, 2, Arredondamento::MetadeParaLonge, 0},
        {0.005, 2, Arredondamento::MetadeParaLonge, 0.01},
        {9.995, 2, Arredondamento::MetadeParaLonge, 10},
    };
    for (const auto& c : casos)
        EXPECT_EQ(ArredondaDecimal(c.valor, c.casas, c.regra), c.esperado) << c.valor << " " << c.casas;
    // This text keeps the point as decimal sign, unlike FloatToStr, which writes a comma.
    EXPECT_EQ(TextoDecimal(16.08), QStringLiteral("16.08"));
    EXPECT_EQ(TextoDecimal(-0.5), QStringLiteral("-0.5"));
}

TEST(Dates, DayNumbersAndText)
{
    // A date is a count of days from this one, with the time of day as the fraction, so
    // subtracting two dates gives days.
    EXPECT_EQ(EncodeDate(1899, 12, 30).Value(), 0);
    EXPECT_EQ(EncodeDate(2024, 3, 1) - EncodeDate(2024, 2, 1), 29);
    TDateTime d = EncodeDate(2024, 3, 5) + EncodeTime(13, 45, 10).Value();
    EXPECT_EQ(DateToStr(d), QStringLiteral("05/03/2024"));
    EXPECT_EQ(DateTimeToStr(d), QStringLiteral("05/03/2024 13:45:10"));
    // A value at midnight prints without its time part.
    EXPECT_EQ(DateTimeToStr(DateOf(d)), QStringLiteral("05/03/2024"));
    EXPECT_EQ(StrToDate(QStringLiteral("5/3/24")), EncodeDate(2024, 3, 5));
    EXPECT_EQ(StrToDateTime(QStringLiteral("05/03/2024 13:45:10")), d);
    // Impossible dates and hours are refused, not carried over into March or the next day.
    EXPECT_FALSE(TryStrToDateTime(QStringLiteral("31/02/2024")));
    EXPECT_FALSE(TryStrToDateTime(QStringLiteral("05/03/2024 25:00")));
    EXPECT_THROW(StrToDate(QStringLiteral("amanhã")), EConvertError);
    EXPECT_THROW(EncodeDate(2023, 2, 29), EConvertError);
    // The day is cut to the length of the target month, so 31 January becomes 29 February in a
    // leap year.
    EXPECT_EQ(IncMonth(EncodeDate(2024, 1, 31)), EncodeDate(2024, 2, 29));
    EXPECT_EQ(DayOfWeek(EncodeDate(2024, 3, 5)), 3); // a Tuesday
    EXPECT_EQ(StartOfTheMonth(d), EncodeDate(2024, 3, 1));
    EXPECT_EQ(DateOf(EndOfTheMonth(d)), EncodeDate(2024, 3, 31));
    EXPECT_EQ(FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn"), d), QStringLiteral("05/03/2024 13:45"));
    // Directly after the hours "mm" means minutes, giving 45; in the mask above it follows the day
    // and means the month.
    EXPECT_EQ(FormatDateTime(QStringLiteral("hh:mm"), d), QStringLiteral("13:45"));
    EXPECT_EQ(FormatDateTime(QStringLiteral("dd 'de' mmmm 'de' yyyy"), d), QStringLiteral("05 de março de 2024"));
    // Half a second is 0.5 / 86400 of a day. A double near day 45000 cannot hold that exactly, so
    // the expected 500 relies on rounding to the nearest millisecond.
    TDataDecodificada p = Decode(d + 0.5 / 86400.0);
    EXPECT_EQ(p.ano, 2024);
    EXPECT_EQ(p.segundo, 10);
    EXPECT_EQ(p.milissegundo, 500);
    // Before the epoch the fraction is still the time of day.
    TDateTime antes(-1.25);
    // The whole part -1 gives 29 December and the fraction 0.25 counts forward from that midnight,
    // so the result is 06:00 of that day, not 18:00 of the day before.
    EXPECT_EQ(antes.ToQDateTime(), QDateTime(QDate(1899, 12, 29), QTime(6, 0)));
    EXPECT_EQ(TDateTime::From(QDateTime(QDate(1899, 12, 29), QTime(6, 0))).Value(), -1.25);
    // An invalid QDateTime becomes 0, the same value as the epoch day, so the two cannot be told
    // apart afterwards.
    EXPECT_EQ(TDateTime::From(QDateTime()).Value(), 0);
}

TEST(Clock, ReplaceableInTests)
{
    TDateTime inicio = EncodeDate(2024, 1, 1);
    {
        RelogioDeTeste relogio(inicio);
        EXPECT_EQ(Now(), inicio);
        // With the replaced clock, Sleep moves the time forward and records its argument. 1000 +
        // 250 ms is 1.25 s, which prints as 00:00:01 because the text drops the fraction.
        Sleep(1000);
        Sleep(250);
        EXPECT_EQ(relogio.Pausas(), (std::vector<int>{1000, 250}));
        EXPECT_EQ(DateTimeToStr(Now()), QStringLiteral("01/01/2024 00:00:01"));
        EXPECT_EQ(Date(), inicio);
    }
    EXPECT_GT(Now(), EncodeDate(2024, 1, 1));
}

// Red is the low byte and blue the high one: RGB(30, 144, 255) is 255 * 65536 + 144 * 256 + 30 =
// 16748574.
TEST(Colour, OneNumberIsBlueGreenRed)
{
    EXPECT_EQ(RGB(30, 144, 255), 16748574);
    EXPECT_EQ(RGB(140, 0, 140), 9175180);
    EXPECT_EQ(RGB(255, 111, 40), 2650111);
    EXPECT_EQ(ToQColor(7451452), QColor(60, 179, 113));
    EXPECT_EQ(FromQColor(QColor(10, 36, 106)), 6956042);
    EXPECT_EQ(clRed, 0x0000FF);
}

TEST(Strings, ReportChangesOnceInsideAnUpdate)
{
    TStrings s;
    int mudancas = 0;
    s.OnChange = [&] { ++mudancas; };
    s.Add(QStringLiteral("select 1"));
    s.Add(QStringLiteral("from dual"));
    EXPECT_EQ(mudancas, 2);
    // The three edits up to EndUpdate raise the count by one in total, from 2 to 3, and the
    // handler runs at EndUpdate, not at the edits.
    s.BeginUpdate();
    s.Set(0, QStringLiteral("select 2"));
    s.Delete(1);
    s.Insert(1, QStringLiteral("from dual"));
    EXPECT_EQ(mudancas, 2);
    s.EndUpdate();
    EXPECT_EQ(mudancas, 3);
    // Text ends each line with CR LF, the last one too, while SetText accepts a bare LF as well
    // and needs no final break.
    EXPECT_EQ(s.Text(), QStringLiteral("select 2\r\nfrom dual\r\n"));
    s.SetText(QStringLiteral("a\nb\r\nc"));
    EXPECT_EQ(s.Lines(), (QStringList{"a", "b", "c"}));
    EXPECT_THROW(s[3], EDatabaseError);
}

TEST(Errors, TheSilentAbortIsAnException)
{
    try {
        Abort();
    } catch (const Exception& e) {
        // Catching by reference to the base keeps the real type, so the cast can tell EAbort from
        // an ordinary Exception. The return skips FAIL, which is reached only if Abort comes back
        // normally.
        EXPECT_NE(dynamic_cast<const EAbort*>(&e), nullptr);
        return;
    }
    FAIL();
}
