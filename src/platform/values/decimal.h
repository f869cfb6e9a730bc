#pragma once
// A decimal number as digits and a power of ten, for rounding and formatting without binary
// surprises. Private to the values folder.

#include "platform/values/money.h"

#include <string>

namespace karvo::decimal {

struct Decimal {
    bool negativo = false;
    std::string digitos; // no leading zeros; empty is zero
    int expoente = 0;    // value = digitos * 10^expoente

    bool zero() const { return digitos.empty(); }
};

// The value of a double as its 15 significant digits show it, the way a user saw it typed.
Decimal DeDouble(double valor);
Decimal DeMoney(Money valor);
double ParaDouble(const Decimal& d);

// Rounded to `casas` decimals (negative: to tens, hundreds...) by `regra`.
Decimal Arredonda(Decimal d, int casas, Arredondamento regra);

// Integer digits ("0" when none) and exactly `casas` fraction digits of an already rounded value.
std::string ParteInteira(const Decimal& d);
std::string ParteFracionaria(const Decimal& d, int casas);

} // namespace karvo::decimal
