// Real numbers of the form (u/v)^(e/f), with u, v, e and f positive whole numbers: the roots
// that the estimation squeezes (x = a^(1/n)) and the powers that its sentences state (K^n),
// for a decimal a or K and a decimal index n. Their decimal digits are decided exactly: with
// whole numbers (GMP) while those stay small, and otherwise with intervals whose bounds are
// proven (MPFR, rounding down for the lower bound and up for the upper) at a precision raised
// until the digits are certain.
#pragma once

#include "estimation/exact_decimal.h"

#include <gmpxx.h>

#include <cstddef>
#include <string>

namespace vantrel {

// The leading decimal digits of a positive number, cut off (not rounded) after them:
// value = d.ddd… × 10^exponent, with at least as many digits as were asked for.
struct LeadingDigits {
    std::string digits;
    long exponent;
};

class RationalPower {
  public:
    // (u/v)^(e/f); all four positive, in any terms.
    RationalPower(mpz_class u, mpz_class v, mpz_class e, mpz_class f);

    // floor(value · 10^scale).
    mpz_class floorScaled(long scale) const;

    // Whether the value is a decimal that ends, such as 1.1 or 0.25 (1/3 is not).
    bool isTerminatingDecimal() const;

    // log10(value) to within a small fraction of one; ±infinity past the range of a double.
    double log10Estimate() const;

    // The first `count` digits or more. Throws the overflow failure for a value too large or
    // too small to be written.
    LeadingDigits leadingDigits(std::size_t count) const;

  private:
    bool fitsWholeNumbers(long scale) const;
    mpz_class floorScaledWhole(long scale) const;
    mpz_class floorScaledInterval(long scale) const;

    mpz_class u_, v_, e_, f_;
};

// The magnitude of the n-th root of a, |a|^(1/n), for a and n not zero: with n = ±p/q in
// lowest terms, |a|^(q/p), or (1/|a|)^(q/p) for a negative n.
RationalPower rootOf(const ExactDecimal& radicand, const ExactDecimal& index);

} // namespace vantrel
