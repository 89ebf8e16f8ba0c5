// Turning field text into numbers and numbers into text, the same way in every window:
// number reading, integer reading, the general number format, Power and the rounding steps.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vantrel {

// Reads a decimal number: leading blanks, optional sign, digits with an optional point,
// an optional exponent, trailing blanks. "." reads as 0, "" and "-" fail.
// Throws Failure("'<text>' is not a valid floating point value"), the text as shownInput
// gives it (at most 64 characters, control characters written out).
long double readNumber(std::string_view text);

// The parts of a number as typed, checked as number reading checks them: the digits before
// and after the point (either may be empty, not both) and the exponent's digits (empty when
// there is none, also for "1e"). Views into `text`. Throws number reading's failure.
struct NumberParts {
    bool negative = false;
    std::string_view integerDigits;
    std::string_view fractionDigits;
    bool exponentNegative = false;
    std::string_view exponentDigits;
};
NumberParts scanNumber(std::string_view text);

// Reads a 32-bit integer: leading blanks, optional sign, decimal digits or hexadecimal
// digits after "$", "0x" or "0X". Throws Failure("'<text>' is not a valid integer value"),
// the text as shownInput gives it.
std::int32_t readInteger(std::string_view text);

// Stores an extended value as a double; a magnitude beyond double fails with an overflow.
double toDouble(long double value);

// readNumber followed by toDouble: how commands read an operand they keep as a double.
double readDouble(std::string_view text);

// The general number format: 15 significant digits rounded half away from zero, trailing
// zeros dropped, fixed-point for 1E-4 <= |v| < 1E15 and scientific ("1.5E17") otherwise.
std::string formatNumber(long double value);

// The general number format's layout for a value of any precision: `digits` are its
// significant digits without trailing zeros (the first not 0) and the value is
// d.ddd x 10^exponent.
std::string writeSignificant(bool negative, std::string_view digits, long exponent);

// Whole numbers as plain decimal digits with a leading "-" when negative.
std::string integerText(std::int64_t value);

// Power in extended precision: x = 0 gives 1, b = 0 with x > 0 gives 0, whole exponents
// by repeated squaring, everything else through exp(x ln b). Throws the arithmetic failures.
long double Power(long double base, long double exponent);

// Division in extended precision that fails like the floating-point unit does.
long double divide(long double numerator, long double denominator);

// The rounding steps.
long double integerPart(long double value); // toward zero
bool isWhole(long double value);            // equals its integer part
std::int64_t nearest(long double value);    // ties to even; outside int64 fails
std::int32_t floorInt(long double value);   // callers keep within int32
std::int32_t ceilInt(long double value);

} // namespace vantrel
