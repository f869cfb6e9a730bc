#pragma once
// Rounding of binary doubles on the decimal value they stand for: 16.08 stays 16.08 and 1.015
// rounds as 1.015, not as the 1.01499... that the processor holds.

#include "platform/values/money.h"

namespace karvo {

// `valor` to `casas` decimals (negative `casas` round to tens, hundreds, ...) by `regra`.
double ArredondaDecimal(double valor, int casas, Arredondamento regra);

// The decimal digits of a double: the shortest text that reads back as the same value.
QString TextoDecimal(double valor);

} // namespace karvo
