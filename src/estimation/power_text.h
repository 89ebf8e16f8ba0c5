// How a sentence writes a power beside the number it is compared with: rounded to fifteen
// significant digits, half away from zero, as the general number format writes numbers, or
// to as many more digits as it takes for the written number to stand on the same side of
// that number as the power itself. 1.4142135623731^2 is 1.99999999999999 and some more
// digits below 2, and written with fifteen digits it would read "2<2".
#pragma once

#include "estimation/exact_decimal.h"
#include "estimation/rational_power.h"

#include <cstddef>
#include <optional>
#include <string>

namespace vantrel {

inline constexpr std::size_t kGeneralFormatDigits = 15;

// The number whose leading digits are given, rounded half away from zero to `count`
// significant digits (fewer than it has) and laid out as the general number format lays out.
std::string writeRounded(const LeadingDigits& leading, std::size_t count);

// The powers of one report grow longer step by step; a writer remembers how many digits the
// last one took, so that the next one starts near there instead of at fifteen.
class PowerWriter {
  public:
    // Compares powers with `compared`, a positive number.
    explicit PowerWriter(const ExactDecimal& compared);

    // `power` written; `below` tells whether the power is below the compared number (it is
    // never equal to it).
    std::string write(const RationalPower& power, bool below);
    // The same for a power known to be the decimal digits × 10^(exponent - digits + 1), all
    // of its digits given: the everyday powers of a short K, worked out without GMP.
    std::string writeExact(std::string digits, long exponent, bool below);

  private:
    std::optional<std::string> tryWrite(const LeadingDigits& leading, bool below);

    std::string comparedDigits_;
    long comparedExponent_;
    std::size_t digitsHint_ = kGeneralFormatDigits + 2;
};

} // namespace vantrel
