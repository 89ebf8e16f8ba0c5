/*
 * Turns typed text into numbers, numbers into text, and does arithmetic that reports trouble by
 * throwing Failure. Reading a floating-point operand runs from a strict scan, through a rebuilt
 * string handed to strtold, to an optional narrowing to double, while integers have a parser of
 * their own. Writing takes exact decimal digits, rounds them as text and then lays them out in
 * fixed-point or scientific form. The functions share no state, and the digit helpers rely on
 * formatNumber having dealt with zero, infinity, NaN and the sign first.
 */
#include "common/number_text.h"

#include "common/failure.h"
#include "common/shown_text.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace vantrel {
namespace {

[[noreturn]] void failNumber(std::string_view text) {
    throw Failure("'" + shownInput(text) + "' is not a valid floating point value");
}

[[noreturn]] void failInteger(std::string_view text) {
    throw Failure("'" + shownInput(text) + "' is not a valid integer value");
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

int hexValue(char c) {
    if (isDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Significant digits and decimal exponent of a positive finite value: value = d.ddd x 10^exp.
struct Decimal {
    // Digits only, without sign or point; digits[0] is the one before the point and is not 0.
    std::string digits;
    int exponent = 0;
};

Decimal scientificDigits(long double value, int significant) {
    char buffer[96];
    int length;
    // Most values are doubles, which to_chars writes several times faster than printf (the
    // fills format a million cells at a press); both give the exact digits, correctly rounded.
    if (const double narrow = static_cast<double>(value); narrow == value) {
        length = static_cast<int>(std::to_chars(buffer, buffer + sizeof buffer, narrow,
                                                std::chars_format::scientific, significant - 1)
                                      .ptr -
                                  buffer);
        // to_chars writes no terminator, and atoi below needs one.
        buffer[length] = '\0';
    } else {
        // Reached by values that no double equals, including those beyond the range of double.
        length = std::snprintf(buffer, sizeof buffer, "%.*Le", significant - 1, value);
    }
    Decimal result;
    int i = 0;
    for (; i < length && buffer[i] != 'e'; ++i)
        if (isDigit(buffer[i])) result.digits += buffer[i];
    // Skips the 'e' and takes the signed exponent: "1.50e+17" gives the digits "150" and 17.
    result.exponent = std::atoi(buffer + i + 1);
    return result;
}

// Rounds a positive finite value to 15 significant digits, half away from zero. printf
// rounds to even, so the digits are taken at 18 places first; only when they end in an
// apparent tie ("500") are enough places taken to see whether it is an exact tie.
Decimal roundTo15(long double value) {
    constexpr int kKept = 15;
    Decimal d = scientificDigits(value, 18);
    // A tail of 49996 also shows as "500" at 18 places and must round down; at 41 places its first
    // digit is seen to be 4. No other three-digit tail can hide which side of the half the value
    // lies on.
    if (d.digits.compare(kKept, 3, "500") == 0) d = scientificDigits(value, 41);
    const bool roundUp = d.digits[kKept] >= '5';
    d.digits.resize(kKept);
    if (roundUp) {
        // The carry runs left through the nines. Fifteen nines all become zeros, so a 1 goes in
        // front, one zero is dropped to keep 15 digits, and the exponent rises by one.
        int i = kKept - 1;
        while (i >= 0 && d.digits[i] == '9')
            d.digits[i--] = '0';
        if (i >= 0) {
            ++d.digits[i];
        } else {
            d.digits.insert(d.digits.begin(), '1');
            d.digits.pop_back();
            ++d.exponent;
        }
    }
    const auto lastNonZero = d.digits.find_last_not_of('0');
    d.digits.resize(lastNonZero + 1);
    return d;
}

} // namespace

NumberParts scanNumber(std::string_view text) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && text[i] == ' ')
        ++i;

    NumberParts parts;
    if (i < n && (text[i] == '+' || text[i] == '-')) parts.negative = text[i++] == '-';
    // Moves the shared position i past a run of digits; start is a copy, so it still marks where
    // the run began. An empty run gives an empty view.
    const auto digitsFrom = [&](std::size_t start) {
        while (i < n && isDigit(text[i]))
            ++i;
        return text.substr(start, i - start);
    };

    parts.integerDigits = digitsFrom(i);
    bool anyMantissa = !parts.integerDigits.empty();
    if (i < n && text[i] == '.') {
        ++i;
        // The point alone is enough for a mantissa, so "." passes while "e5" fails.
        anyMantissa = true;
        parts.fractionDigits = digitsFrom(i);
    }
    if (!anyMantissa) failNumber(text);

    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < n && (text[i] == '+' || text[i] == '-')) negativeExponent = text[i++] == '-';
        parts.exponentDigits = digitsFrom(i);
        // "1e" reads as exponent 0
        parts.exponentNegative = negativeExponent && !parts.exponentDigits.empty();
    }
    while (i < n && text[i] == ' ')
        ++i;
    // Anything left over fails, such as the second point of "1.2.3" or the 2 of "1 2".
    if (i != n) failNumber(text);
    return parts;
}

long double readNumber(std::string_view text) {
    const NumberParts parts = scanNumber(text);
    // The text is rebuilt because strtold needs a terminated string and would itself accept forms
    // such as "inf" or hexadecimal, which the scan has already refused.
    std::string normalized = parts.negative ? "-" : "";
    // "." and "-." read as zero
    normalized += parts.integerDigits.empty() ? std::string_view("0") : parts.integerDigits;
    normalized += '.';
    normalized += parts.fractionDigits;
    if (!parts.exponentDigits.empty()) {
        normalized += parts.exponentNegative ? "e-" : "e";
        normalized += parts.exponentDigits;
    }
    const long double value = std::strtold(normalized.c_str(), nullptr);
    // A magnitude beyond long double, such as "1e5000", fails like malformed text.
    if (std::isinf(value)) failNumber(text);
    return value;
}

std::int32_t readInteger(std::string_view text) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';

    int base = 10;
    if (i < n && text[i] == '$') {
        base = 16;
        ++i;
    } else if (i + 1 < n && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    // Catches "", "-", "$" and "0x". Trailing blanks are refused by the loop below, unlike in
    // scanNumber.
    if (i == n) failInteger(text);

    constexpr std::uint64_t kLimit = 2147483648ull; // magnitude of the most negative value
    std::uint64_t magnitude = 0;
    for (; i < n; ++i) {
        const int digit = base == 16 ? hexValue(text[i]) : (isDigit(text[i]) ? text[i] - '0' : -1);
        if (digit < 0) failInteger(text);
        magnitude = magnitude * base + digit;
        // Checking after each digit keeps the magnitude small enough that the next multiplication
        // cannot wrap, however long the text is.
        if (magnitude > kLimit) failInteger(text);
    }
    // 2147483648 is allowed only with a minus sign, also in hexadecimal.
    if (!negative && magnitude == kLimit) failInteger(text);
    // Negated in 64 bits, since 2147483648 has no positive 32-bit form.
    return negative ? static_cast<std::int32_t>(-static_cast<std::int64_t>(magnitude))
                    : static_cast<std::int32_t>(magnitude);
}

double toDouble(long double value) {
    const double stored = static_cast<double>(value);
    // Only a finite value that turns infinite in the narrowing fails; an infinity or NaN passes
    // through.
    if (std::isinf(stored) && !std::isinf(value)) throw Failure(kOverflow);
    return stored;
}

double readDouble(std::string_view text) {
    return toDouble(readNumber(text));
}

std::string formatNumber(long double value) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
    if (value == 0) return "0";

    // 1234.5 becomes the digits "12345" with exponent 3, which are laid out as "1234.5".
    const Decimal d = roundTo15(std::fabs(value));
    return writeSignificant(value < 0, d.digits, d.exponent);
}

std::string writeSignificant(bool negative, std::string_view digits, long exponent) {
    const long e = exponent;
    const long count = static_cast<long>(digits.size());
    std::string text = negative ? "-" : "";
    if (e >= -4 && e <= 14) {
        // Digits "15" with exponent -3 give "0.", two zeros and "15": 0.0015.
        if (e < 0) {
            text += "0.";
            text.append(-e - 1, '0');
            text += digits;
        } else if (count <= e + 1) {
            // Digits "12" with exponent 4 are padded with three zeros to 12000.
            text += digits;
            text.append(e + 1 - count, '0');
        } else {
            // Digits "12345" with exponent 2 split after three digits into 123.45.
            text.append(digits, 0, e + 1);
            text += '.';
            text.append(digits, e + 1);
        }
    } else {
        text += digits[0];
        if (count > 1) {
            text += '.';
            text.append(digits, 1);
        }
        text += 'E';
        text += std::to_string(e);
    }
    return text;
}

std::string integerText(std::int64_t value) {
    return std::to_string(value);
}

long double divide(long double numerator, long double denominator) {
    if (denominator == 0) {
        // Zero or NaN over zero is an invalid operation; any other numerator is a division by
        // zero.
        if (numerator == 0 || std::isnan(numerator)) throw Failure(kInvalidOperation);
        throw Failure(kDivisionByZero);
    }
    const long double quotient = numerator / denominator;
    if (std::isinf(quotient) && !std::isinf(numerator)) throw Failure(kOverflow);
    return quotient;
}

long double Power(long double base, long double exponent) {
    // Tested before the base, so 0 to the power 0 gives 1.
    if (exponent == 0) return 1;
    if (base == 0 && exponent > 0) return 0;

    long double result = 1;
    // The bound keeps the magnitude within what the 32-bit conversion below can hold.
    if (isWhole(exponent) && std::fabs(exponent) <= 2147483647.0L) {
        auto bits = static_cast<std::uint32_t>(std::fabs(exponent));
        long double factor = base;
        for (;;) {
            // factor runs through base, its square, its fourth power and so on. Exponent 13 is
            // 1101 in binary, so the first, fourth and eighth powers are multiplied together.
            if (bits & 1u) result *= factor;
            bits >>= 1;
            if (bits == 0) break;
            factor *= factor;
        }
        if (std::isinf(result)) throw Failure(kOverflow);
        // A zero base arrives here with result 0, so divide reports the division by zero.
        if (exponent < 0) result = divide(1, result);
    } else {
        // The logarithm needs a positive base, so negative and zero bases fail before it.
        if (base < 0) throw Failure(kInvalidOperation);
        if (base == 0) throw Failure(kDivisionByZero);
        result = std::exp(exponent * std::log(base));
        if (std::isinf(result)) throw Failure(kOverflow);
    }
    return result;
}

long double integerPart(long double value) {
    return std::trunc(value);
}

bool isWhole(long double value) {
    // rint rounds in the current mode, so that it needs no change of the x87 control word
    // as trunc does; a value is whole exactly when rounding leaves it as it is, in any mode.
    return value == std::rint(value);
}

std::int64_t nearest(long double value) {
    const long double rounded = std::nearbyint(value); // the default mode rounds ties to even
    // Written as a negated range so that NaN, which fails every comparison, is refused too. The
    // upper bound is exclusive because 2^63 itself does not fit.
    if (!(rounded >= -9223372036854775808.0L && rounded < 9223372036854775808.0L))
        throw Failure(kInvalidOperation);
    return static_cast<std::int64_t>(rounded);
}

namespace {
std::int32_t toInt32(long double whole) {
    // Expects a value already rounded, so both bounds are inclusive; NaN fails here as well.
    if (!(whole >= -2147483648.0L && whole <= 2147483647.0L)) throw Failure(kInvalidOperation);
    return static_cast<std::int32_t>(whole);
}
} // namespace

// Rounding comes before the range check: 2147483647.5 passes here as 2147483647 but fails in
// ceilInt.
std::int32_t floorInt(long double value) {
    return toInt32(std::floor(value));
}
std::int32_t ceilInt(long double value) {
    return toInt32(std::ceil(value));
}

} // namespace vantrel
