#pragma once
// Fixed-point money with four decimals, the way amounts are stored and summed.
// Arithmetic is exact; the only roundings are the named ones below.

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace karvo {

enum class Arredondamento {
    MetadeParaLonge, // half away from zero: cents on documents and files
    MetadeParaPar,   // half to even: the processor's default, kept where the rule asks for it
    Truncar,         // toward zero
};

class Money {
public:
    static constexpr std::int64_t kEscala = 10000;

    constexpr Money() = default;
    static constexpr Money fromRaw(std::int64_t decimosDeMilesimo) { return Money(decimosDeMilesimo); }
    static constexpr Money fromUnits(std::int64_t inteiros) { return Money(inteiros * kEscala); }
    static constexpr Money fromCents(std::int64_t centavos) { return Money(centavos * 100); }
    // Nearest four-decimal value of a binary double, half away from zero.
    static Money fromDouble(double valor);
    // Reads "1234.5", "-0,25", "1.234,56" or "1,234.56": the last '.' or ',' is the decimal
    // separator and the others group thousands. Digits past the fourth decimal round half away.
    static std::optional<Money> parse(std::string_view texto);

    constexpr std::int64_t raw() const { return valor_; }
    // Whole cents after rounding half away from zero.
    std::int64_t cents() const;
    double toDouble() const { return static_cast<double>(valor_) / kEscala; }

    // Rounded to `casas` decimals (0 to 4) by the given rule.
    Money rounded(int casas, Arredondamento regra = Arredondamento::MetadeParaLonge) const;

    // Plain decimal text with '.' and exactly `casas` decimals: "-1234.50".
    std::string toPlain(int casas = 2) const;
    // Brazilian format with thousands: "1.234,50".
    std::string toBr(int casas = 2, bool milhar = true) const;

    constexpr Money operator-() const { return Money(-valor_); }
    constexpr Money& operator+=(Money o)
    {
        valor_ += o.valor_;
        return *this;
    }
    constexpr Money& operator-=(Money o)
    {
        valor_ -= o.valor_;
        return *this;
    }
    friend constexpr Money operator+(Money a, Money b) { return Money(a.valor_ + b.valor_); }
    friend constexpr Money operator-(Money a, Money b) { return Money(a.valor_ - b.valor_); }
    friend constexpr Money operator*(Money a, std::int64_t n) { return Money(a.valor_ * n); }
    friend constexpr Money operator*(std::int64_t n, Money a) { return Money(a.valor_ * n); }
    // Product of two four-decimal values, back to four decimals by `regra`.
    Money times(Money fator, Arredondamento regra = Arredondamento::MetadeParaLonge) const;
    // Quotient to four decimals by `regra`; raises std::domain_error on a zero divisor.
    Money dividedBy(Money divisor, Arredondamento regra = Arredondamento::MetadeParaLonge) const;

    friend constexpr auto operator<=>(Money, Money) = default;
    constexpr bool isZero() const { return valor_ == 0; }

private:
    explicit constexpr Money(std::int64_t v)
        : valor_(v)
    {
    }
    std::int64_t valor_ = 0;
};

// Divides with the given rounding; the single place where a quotient is rounded.
std::int64_t divideArredondando(__int128 numerador, __int128 denominador, Arredondamento regra);

} // namespace karvo
