// Decimal numbers held exactly, as the estimation reads them from its fields and writes them
// into its sentences: any number of digits, any power of ten. "0.1" is one tenth, not the
// double nearest to it, so that a sentence can state what was typed.
#pragma once

#include <gmpxx.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace vantrel {

// units · 10^exponent. Units carry the sign and end in no zero, so that every value has one
// form; zero is units 0 with exponent 0.
struct ExactDecimal {
    mpz_class units;
    long exponent = 0;

    // units · 10^exponent with the trailing zeros of units moved into the exponent.
    static ExactDecimal of(mpz_class units, long exponent);

    int sign() const { return sgn(units); }
    ExactDecimal magnitude() const { return {abs(units), exponent}; }
    // The digits of |units|, and how many there are (0 for zero).
    std::string digits() const;
    std::size_t significantDigits() const;
    // The power of ten of the leading digit: |value| = d.ddd × 10^leadingExponent(). Not for zero.
    long leadingExponent() const;
    mpq_class fraction() const;
    // |value| as the fraction numerator/denominator, both positive, in lowest terms; 0/1 for zero.
    void magnitudeFraction(mpz_class& numerator, mpz_class& denominator) const;

    bool operator==(const ExactDecimal&) const = default;
};

// A fraction whose denominator has no prime factor but 2 and 5, as the decimal it is.
ExactDecimal decimalOf(const mpq_class& fraction);

// Compares two values.
int compare(const ExactDecimal& a, const ExactDecimal& b);

// Reads a number as number reading does, with the same failure for a text that is no number,
// but exactly and without limits of range: "1e400" is ten to the 400th.
ExactDecimal readExactDecimal(std::string_view text);

// The general number format's layout with every significant digit: the same text as the
// general number format for a value of up to 15 significant digits.
std::string writeExactDecimal(const ExactDecimal& value);

} // namespace vantrel
