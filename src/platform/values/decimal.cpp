/*
 * Holds a number as a string of decimal digits with a power of ten, so that rounding looks at the
 * digits a person sees instead of at a binary fraction. A value enters through DeDouble or
 * DeMoney, is rounded by Arredonda, and leaves as a double or as integer and fraction digits. The
 * functions that build a Decimal finish with normaliza, which gives each value a single form and
 * zero a single, unsigned one.
 */
#include "platform/values/decimal.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace karvo::decimal {
namespace {

void normaliza(Decimal& d)
{
    std::size_t i = 0;
    while (i < d.digitos.size() && d.digitos[i] == '0')
        ++i;
    d.digitos.erase(0, i);
    // Trailing zeros move into the exponent: "1200" with -2 becomes "12" with 0.
    while (!d.digitos.empty() && d.digitos.back() == '0') {
        d.digitos.pop_back();
        ++d.expoente;
    }
    if (d.digitos.empty()) {
        d.expoente = 0;
        d.negativo = false;
    }
}

// Adds one unit in the last digit.
void incrementa(std::string& digitos)
{
    for (std::size_t i = digitos.size(); i-- > 0;) {
        if (digitos[i] == '9') {
            digitos[i] = '0';
        } else {
            ++digitos[i];
            return;
        }
    }
    // Every digit was a 9: "99" has become "00" and now turns into "100". The exponent stays right
    // because the last digit keeps its place.
    digitos.insert(digitos.begin(), '1');
}

} // namespace

Decimal DeDouble(double valor)
{
    Decimal d;
    // NaN and the infinities become zero.
    if (!std::isfinite(valor) || valor == 0)
        return d;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", valor); // 15 significant digits
    const char* p = buf;
    if (*p == '-') {
        d.negativo = true;
        ++p;
    }
    // Copies digits only, which skips the decimal separator. 0.1 + 0.2 prints as
    // 3.00000000000000e-01 and normalises to "3" with exponent -1.
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            d.digitos.push_back(*p);
    int exp10 = *p == 'e' ? std::atoi(p + 1) : 0;
    // The printed exponent belongs to the first of the 15 digits; the last one stands 14 places
    // lower.
    d.expoente = exp10 - 14;
    normaliza(d);
    return d;
}

Decimal DeMoney(Money valor)
{
    Decimal d;
    std::int64_t r = valor.raw();
    d.negativo = r < 0;
    // Negating the smallest int64 would overflow, so 1 is added before the negation and restored
    // in unsigned arithmetic.
    std::uint64_t a = r < 0 ? static_cast<std::uint64_t>(-(r + 1)) + 1 : static_cast<std::uint64_t>(r);
    d.digitos = std::to_string(a);
    // The raw amount counts ten-thousandths.
    d.expoente = -4;
    normaliza(d);
    return d;
}

double ParaDouble(const Decimal& d)
{
    if (d.zero())
        return 0;
    // Written without a decimal point, for example "-15e-1" for -1.5.
    std::string t = (d.negativo ? "-" : "") + d.digitos + "e" + std::to_string(d.expoente);
    return std::strtod(t.c_str(), nullptr);
}

Decimal Arredonda(Decimal d, int casas, Arredondamento regra)
{
    if (d.zero() || -d.expoente <= casas)
        return d;
    // Digits to drop so that the exponent becomes -casas.
    int cortar = -d.expoente - casas;
    // 2.345 to 2 places is "2345" with exponent -3: cut 1, keep "234", and the 5 decides. A
    // negative count means the value is below a tenth of the target unit, so it cannot round up.
    int manter = static_cast<int>(d.digitos.size()) - cortar;
    std::string mantidos = manter > 0 ? d.digitos.substr(0, static_cast<std::size_t>(manter)) : std::string();
    bool sobe = false;
    if (regra != Arredondamento::Truncar && manter >= 0) {
        char primeiro = d.digitos[static_cast<std::size_t>(manter)];
        bool restoAlemDaMetade
            = d.digitos.find_first_not_of('0', static_cast<std::size_t>(manter) + 1) != std::string::npos;
        if (primeiro > '5' || (primeiro == '5' && restoAlemDaMetade)) {
            sobe = true;
        } else if (primeiro == '5') {
            // An exact half: 2.345 becomes 2.35 under MetadeParaLonge, but 2.34 under the
            // remaining rule, which goes up only from an odd digit. With no digit kept, as in 0.5
            // to 0 places, that rule gives 0.
            bool ultimoImpar = !mantidos.empty() && ((mantidos.back() - '0') % 2) != 0;
            sobe = regra == Arredondamento::MetadeParaLonge || ultimoImpar;
        }
    }
    if (sobe) {
        if (mantidos.empty())
            mantidos = "0";
        incrementa(mantidos);
    }
    Decimal r;
    r.negativo = d.negativo;
    r.digitos = mantidos;
    r.expoente = -casas;
    // Also clears the sign when nothing is left, so -0.4 to 0 places is plain zero.
    normaliza(r);
    return r;
}

std::string ParteInteira(const Decimal& d)
{
    if (d.zero())
        return "0";
    if (d.expoente >= 0)
        return d.digitos + std::string(static_cast<std::size_t>(d.expoente), '0');
    // The sign is ignored and the fraction is cut, not rounded: "12345" with exponent -3 gives n =
    // 2 and "12".
    int n = static_cast<int>(d.digitos.size()) + d.expoente;
    return n > 0 ? d.digitos.substr(0, static_cast<std::size_t>(n)) : "0";
}

std::string ParteFracionaria(const Decimal& d, int casas)
{
    std::string f;
    if (!d.zero() && d.expoente < 0) {
        int n = static_cast<int>(d.digitos.size()) + d.expoente; // digits before the point
        if (n >= 0)
            f = d.digitos.substr(static_cast<std::size_t>(n));
        else
            f = std::string(static_cast<std::size_t>(-n), '0') + d.digitos;
    }
    if (static_cast<int>(f.size()) < casas)
        f.append(static_cast<std::size_t>(casas) - f.size(), '0');
    // Extra digits are cut, so the caller has to round first.
    return f.substr(0, static_cast<std::size_t>(casas));
}

} // namespace karvo::decimal
