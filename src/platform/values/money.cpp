/*
 * Reads, rounds and prints amounts held as a 64-bit count of ten-thousandths, so 1.5 is 15000.
 * Quotients go through divideArredondando, which works in 128 bits so that scaled dividends and
 * products of two amounts fit before they are reduced. Text comes in through parse, which
 * fromDouble also uses by printing the double first. Text goes out through toPlain, and toBr only
 * rearranges what toPlain gives.
 */
#include "platform/values/money.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace karvo {
namespace {

constexpr std::int64_t kPot10[] = {1, 10, 100, 1000, 10000};

// Works from the right end so that an insertion never shifts a position still to come: "1234567"
// takes a separator at 4, then at 1, giving "1.234.567". Stopping at i > 0 keeps "123456" from
// starting with one.
std::string agrupaMilhar(std::string inteiros, char separador)
{
    for (int i = static_cast<int>(inteiros.size()) - 3; i > 0; i -= 3)
        inteiros.insert(static_cast<std::size_t>(i), 1, separador);
    return inteiros;
}

} // namespace

std::int64_t divideArredondando(__int128 n, __int128 d, Arredondamento regra)
{
    if (d == 0)
        throw std::domain_error("divisão por zero");
    // With the divisor made positive, the sign of n alone tells which way is away from zero. The
    // sign of q would not do, since q is 0 for -6/10.
    if (d < 0) {
        n = -n;
        d = -d;
    }
    __int128 q = n / d; // truncates toward zero
    __int128 r = n % d;
    if (r != 0 && regra != Arredondamento::Truncar) {
        __int128 dobro = (r < 0 ? -r : r) * 2;
        // A tie shows as twice the remainder equal to d. For -5/2, q is -2 and r is -1:
        // MetadeParaLonge moves to -3, while MetadeParaPar stays at -2 because it is already even.
        bool sobe = dobro > d || (dobro == d && (regra == Arredondamento::MetadeParaLonge || (q % 2) != 0));
        if (sobe)
            q += (n < 0) ? -1 : 1;
    }
    return static_cast<std::int64_t>(q);
}

Money Money::fromDouble(double valor)
{
    // The shortest decimal text of the double is the value the user saw; round that, not the binary.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", valor);
    if (auto m = parse(buf))
        return *m;
    return Money(static_cast<std::int64_t>(std::llround(valor * kEscala)));
}

std::optional<Money> Money::parse(std::string_view t)
{
    while (!t.empty() && t.front() == ' ')
        t.remove_prefix(1);
    while (!t.empty() && t.back() == ' ')
        t.remove_suffix(1);
    if (t.empty())
        return std::nullopt;
    bool negativo = false;
    if (t.front() == '-' || t.front() == '+') {
        negativo = t.front() == '-';
        t.remove_prefix(1);
    }
    // Scientific notation as printed by %g.
    int expoente = 0;
    if (auto e = t.find_first_of("eE"); e != std::string_view::npos) {
        std::string_view ex = t.substr(e + 1);
        t = t.substr(0, e);
        bool neg = false;
        if (!ex.empty() && (ex.front() == '-' || ex.front() == '+')) {
            neg = ex.front() == '-';
            ex.remove_prefix(1);
        }
        if (ex.empty())
            return std::nullopt;
        for (char c : ex) {
            if (c < '0' || c > '9' || expoente > 40)
                return std::nullopt;
            expoente = expoente * 10 + (c - '0');
        }
        if (neg)
            expoente = -expoente;
    }
    // Only the last '.' or ',' can be the decimal mark, so "1.234,56" gives mantissa 123456 with
    // casas 2, and a lone "1.234" reads as a fraction.
    auto ultimo = t.find_last_of(".,");
    char decimal = ultimo == std::string_view::npos ? '\0' : t[ultimo];
    __int128 mantissa = 0;
    int casas = 0;
    bool depois = false, algum = false;
    for (std::size_t i = 0; i < t.size(); ++i) {
        char c = t[i];
        if (c >= '0' && c <= '9') {
            algum = true;
            // Tested before each multiplication, so an endless run of digits is refused before the
            // mantissa overflows.
            if (mantissa > (__int128(1) << 100))
                return std::nullopt;
            mantissa = mantissa * 10 + (c - '0');
            if (depois)
                ++casas;
        } else if (c == decimal && i == ultimo) {
            depois = true;
        } else if ((c == '.' || c == ',') && c != decimal) {
            continue; // thousands separator
        } else if ((c == '.' || c == ',') && i != ultimo) {
            continue;
        } else {
            return std::nullopt;
        }
    }
    if (!algum)
        return std::nullopt;
    int escala = casas - expoente; // value = mantissa / 10^escala
    __int128 bruto;
    if (escala <= 4) {
        bruto = mantissa;
        // A value already past any amount stops growing before it leaves the 128 bits ("1e124").
        for (int i = escala; i < 4 && bruto <= INT64_MAX; ++i)
            bruto *= 10;
    } else {
        __int128 d = 1;
        for (int i = 4; i < escala; ++i) {
            d *= 10;
            // By now the divisor is so far above the largest mantissa that the quotient rounds to
            // zero.
            if (d > (__int128(1) << 110))
                return Money(0);
        }
        // "1.00005" arrives with escala 5, so 100005 is divided by 10 and the tie goes up to
        // 10001.
        bruto = divideArredondando(mantissa, d, Arredondamento::MetadeParaLonge);
    }
    if (bruto > INT64_MAX)
        return std::nullopt;
    return Money(static_cast<std::int64_t>(negativo ? -bruto : bruto));
}

std::int64_t Money::cents() const
{
    return divideArredondando(valor_, 100, Arredondamento::MetadeParaLonge);
}

Money Money::rounded(int casas, Arredondamento regra) const
{
    if (casas >= 4)
        return *this;
    if (casas < 0)
        casas = 0;
    // Two decimals give a step of 100: raw 12350 becomes 124 steps, then 12400.
    std::int64_t passo = kPot10[4 - casas];
    return Money(divideArredondando(valor_, passo, regra) * passo);
}

std::string Money::toPlain(int casas) const
{
    casas = std::clamp(casas, 0, 4);
    std::int64_t v = rounded(casas).valor_;
    bool neg = v < 0;
    // Adding 1 before negating lets even the lowest 64-bit value have its magnitude taken without
    // overflow.
    std::uint64_t a = neg ? static_cast<std::uint64_t>(-(v + 1)) + 1 : static_cast<std::uint64_t>(v);
    std::string inteiros = std::to_string(a / kEscala);
    // The added 10000 keeps leading zeros: a fraction of 500 becomes "10500", and dropping the
    // first digit leaves "05" for two decimals.
    std::string frac = std::to_string(a % kEscala + kEscala).substr(1, static_cast<std::size_t>(casas));
    return (neg && (a != 0) ? "-" : "") + inteiros + (casas ? "." + frac : "");
}

std::string Money::toBr(int casas, bool milhar) const
{
    std::string p = toPlain(casas);
    bool neg = !p.empty() && p[0] == '-';
    if (neg)
        p.erase(0, 1);
    auto ponto = p.find('.');
    std::string inteiros = p.substr(0, ponto);
    std::string frac = ponto == std::string::npos ? "" : "," + p.substr(ponto + 1);
    return (neg ? "-" : "") + (milhar ? agrupaMilhar(inteiros, '.') : inteiros) + frac;
}

Money Money::times(Money f, Arredondamento regra) const
{
    return Money(divideArredondando(static_cast<__int128>(valor_) * f.valor_, kEscala, regra));
}

Money Money::dividedBy(Money d, Arredondamento regra) const
{
    // Scaling the dividend first keeps four decimals in the quotient: 1 / 3 is 100000000 / 30000,
    // so raw 3333.
    return Money(divideArredondando(static_cast<__int128>(valor_) * kEscala, d.valor_, regra));
}

} // namespace karvo
