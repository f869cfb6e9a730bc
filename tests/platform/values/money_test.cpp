/*
 * Checks a fixed-point amount held as a 64-bit count of ten-thousandths, from parsing through
 * rounding and arithmetic to Brazilian formatting. Most cases sit on exact halves or at the
 * range's edge, where a wrong rule shows.
 */
#include "platform/values/money.h"

#include <gtest/gtest.h>

using karvo::Arredondamento;
using karvo::Money;

TEST(Money, ParsesEitherSeparatorAndRoundsPastFourDecimals)
{
    // With both separators present, the later one is the decimal mark. A fifth decimal of 5 is
    // half a unit and rounds away from zero, in either sign.
    struct Caso {
        const char* texto;
        std::int64_t bruto;
    } casos[] = {
        {"1234.5", 12345000},
        {"-0,25", -2500},
        {"1.234,56", 12345600},
        {"1,234.56", 12345600},
        {"16.08", 160800},
        {"0.00005", 1},
        {"-0.00005", -1},
        {"2.5e-3", 25},
    };
    for (auto c : casos) {
        auto m = Money::parse(c.texto);
        ASSERT_TRUE(m.has_value()) << c.texto;
        EXPECT_EQ(m->raw(), c.bruto) << c.texto;
    }
    EXPECT_FALSE(Money::parse("").has_value());
    EXPECT_FALSE(Money::parse("12a").has_value());
    // At the edge of the range: 9.2e14 reais are 9.2e18 ten-thousandths, under 2^63; ten times more is past it,
    // and so is any exponent that would carry the digits beyond 128 bits (10^128 would wrap to 0).
    EXPECT_EQ(Money::parse("9.2e14")->raw(), 9200000000000000000);
    // 9.3e14 would need 9.3e18 units, above the 64-bit limit of about 9.22e18. It gives no value
    // instead of wrapping.
    for (const char* alem : {"9.3e14", "1e40", "1e124", "034,422222322222222111E75"})
        EXPECT_FALSE(Money::parse(alem).has_value()) << alem;
}

TEST(Money, DoubleKeepsItsDecimalValue)
{
    EXPECT_EQ(Money::fromDouble(16.08).raw(), 160800);
    // The double sum is slightly above 0.3, and the excess must not reach the stored units.
    EXPECT_EQ(Money::fromDouble(0.1 + 0.2).raw(), 3000);
    EXPECT_EQ(Money::fromDouble(-1.00005).raw(), -10001);
}

TEST(Money, RoundingRules)
{
    // Exactly halfway between 2.34 and 2.35, so each rule shows its own result.
    Money m = *Money::parse("2.345");
    EXPECT_EQ(m.rounded(2).toPlain(2), "2.35");
    EXPECT_EQ(m.rounded(2, Arredondamento::MetadeParaPar).toPlain(2), "2.34");
    EXPECT_EQ((-m).rounded(2).toPlain(2), "-2.35");
    EXPECT_EQ(m.rounded(2, Arredondamento::Truncar).toPlain(2), "2.34");
    // Minus one half goes to the even neighbour, zero, and prints without a sign.
    EXPECT_EQ(Money::fromRaw(-5000).rounded(0, Arredondamento::MetadeParaPar).toPlain(0), "0");
}

TEST(Money, FormatsBrazilian)
{
    EXPECT_EQ(Money::parse("1234567.891")->toBr(2), "1.234.567,89");
    // The sign survives although the integer part is zero.
    EXPECT_EQ(Money::parse("-0.5")->toBr(2), "-0,50");
    EXPECT_EQ(Money::parse("999")->toBr(0), "999");
    EXPECT_EQ(Money::parse("0.004")->toBr(2), "0,00");
}

TEST(Money, ProductsAndQuotientsRoundOnce)
{
    Money preco = *Money::parse("12.3456"), qtd = *Money::parse("3.3333");
    // 12.3456 * 3.3333 = 41.15158... -> 41.1516
    EXPECT_EQ(preco.times(qtd).toPlain(4), "41.1516");
    // The quotient is 33333.33 units, rounded to 33333.
    EXPECT_EQ(Money::fromUnits(10).dividedBy(Money::fromUnits(3)).toPlain(4), "3.3333");
    EXPECT_THROW(preco.dividedBy(Money()), std::domain_error);
}
