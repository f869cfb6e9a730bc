// The roundings every price comparison of the items uses, by hand: halves to even at 2 and 4 decimals,
// truncation of the decimal value, and the two-decimal rounding by the third digit.
#include "orders/items/precos.h"

#include <gtest/gtest.h>

using namespace karvo::pedidos;

TEST(Precos, ArredondaValorTakesHalvesToTheEvenNeighbour)
{
    const struct {
        int casas;
        double valor, esperado;
    } casos[] = {
        {2, 0.125, 0.12},
        {2, 0.375, 0.38},
        {4, 1.03125, 1.0312},
        {4, 1.09375, 1.0938},
        {4, 10.00005, 10.0000},
        {4, 10.00015, 10.0002},
        {2, 16.085, 16.08},
        {2, 16.095, 16.10},
        {2, -0.125, -0.12},
        {4, 2.34566, 2.3457},
    };
    for (const auto& c : casos)
        EXPECT_DOUBLE_EQ(ArredondaValor(c.casas, c.valor), c.esperado) << c.valor << " at " << c.casas;
}

TEST(Precos, TruncaValorCutsTheDecimalValueTowardZero)
{
    const struct {
        double valor, esperado;
    } casos[] = {
        {2.34569, 2.3456},
        {-2.34569, -2.3456},
        {0.1234999, 0.1234},
        {1.0005, 1.0005},
        {1.00049, 1.0004},
        // 16.08 is 16.0799999... in binary: its decimal value is kept.
        {16.08, 16.08},
        {0.29, 0.29},
        {62.0, 62.0},
    };
    for (const auto& c : casos)
        EXPECT_DOUBLE_EQ(TruncaValor(4, c.valor), c.esperado) << c.valor;
    EXPECT_DOUBLE_EQ(TruncaValor(2, 16.089), 16.08);
}

TEST(Precos, TruncarRoundsPositiveHalvesUpAndCutsNegatives)
{
    const struct {
        double valor, esperado;
    } casos[] = {
        {2.345, 2.35},
        {2.3449, 2.34},
        {0.995, 1.00},
        {2.344999, 2.35},
        {16.08, 16.08},
        {7.0, 7.0},
        {-2.345, -2.34},
        {-2.349, -2.34},
        {-2.34, -2.34},
    };
    for (const auto& c : casos)
        EXPECT_DOUBLE_EQ(Truncar(c.valor), c.esperado) << c.valor;
}
