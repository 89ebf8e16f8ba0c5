#include "estimation/exact_decimal.h"

#include "common/number_text.h"

#include <algorithm>

namespace vantrel {
namespace {

// A typed exponent past this is held at it: far beyond every limit the estimation sets, and
// far from overflowing the arithmetic on exponents.
constexpr long kExponentCap = 1'000'000'000'000'000;

long exponentOf(const NumberParts& parts) {
    long exponent = 0;
    for (const char digit : parts.exponentDigits) {
        exponent = std::min(kExponentCap, exponent * 10 + (digit - '0'));
    }
    return parts.exponentNegative ? -exponent : exponent;
}

} // namespace

ExactDecimal ExactDecimal::of(mpz_class units, long exponent) {
    if (units == 0) return {};
    while (mpz_divisible_ui_p(units.get_mpz_t(), 10)) {
        units /= 10;
        ++exponent;
    }
    return {std::move(units), exponent};
}

std::string ExactDecimal::digits() const {
    return units == 0 ? std::string() : mpz_class(abs(units)).get_str();
}

std::size_t ExactDecimal::significantDigits() const {
    if (units == 0) return 0;
    // The size in base 10 is exact or one too many; only a whole power of ten tells which.
    const std::size_t size = mpz_sizeinbase(units.get_mpz_t(), 10);
    if (size == 1) return 1;
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, size - 1);
    return mpz_cmpabs(units.get_mpz_t(), power.get_mpz_t()) < 0 ? size - 1 : size;
}

long ExactDecimal::leadingExponent() const {
    return exponent + static_cast<long>(significantDigits()) - 1;
}

void ExactDecimal::magnitudeFraction(mpz_class& numerator, mpz_class& denominator) const {
    numerator = abs(units);
    denominator = 1;
    if (units == 0) return;
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(exponent < 0 ? -exponent : exponent));
    if (exponent >= 0) {
        numerator *= power;
    } else {
        denominator = power;
        const mpz_class common = gcd(numerator, denominator);
        numerator /= common;
        denominator /= common;
    }
}

mpq_class ExactDecimal::fraction() const {
    mpz_class numerator, denominator;
    magnitudeFraction(numerator, denominator);
    return mpq_class(sign() < 0 ? mpz_class(-numerator) : numerator, denominator);
}

ExactDecimal decimalOf(const mpq_class& fraction) {
    // 10^places is a multiple of the denominator once it holds as many twos and fives.
    mpz_class rest = fraction.get_den();
    const auto twos =
        static_cast<long>(mpz_remove(rest.get_mpz_t(), rest.get_mpz_t(), mpz_class(2).get_mpz_t()));
    const auto fives =
        static_cast<long>(mpz_remove(rest.get_mpz_t(), rest.get_mpz_t(), mpz_class(5).get_mpz_t()));
    const long places = std::max(twos, fives);
    mpz_class scale;
    mpz_ui_pow_ui(scale.get_mpz_t(), 10, static_cast<unsigned long>(places));
    return ExactDecimal::of(fraction.get_num() * scale / fraction.get_den(), -places);
}

int compare(const ExactDecimal& a, const ExactDecimal& b) {
    if (a.sign() != b.sign()) return a.sign() < b.sign() ? -1 : 1;
    if (a.sign() == 0) return 0;
    // Same sign: compare magnitudes by leading exponent first, then digit by digit.
    int order;
    if (const long ea = a.leadingExponent(), eb = b.leadingExponent(); ea != eb) {
        order = ea < eb ? -1 : 1;
    } else {
        const std::string x = a.digits();
        const std::string y = b.digits();
        order = x.compare(y); // equal leading exponents: the longer is larger where one is a prefix
        order = order < 0 ? -1 : (order > 0 ? 1 : 0);
    }
    return a.sign() > 0 ? order : -order;
}

ExactDecimal readExactDecimal(std::string_view text) {
    const NumberParts parts = scanNumber(text);
    std::string digits(parts.integerDigits);
    digits += parts.fractionDigits;
    const std::size_t firstNonZero = digits.find_first_not_of('0');
    if (firstNonZero == std::string::npos) return {};
    const std::size_t lastNonZero = digits.find_last_not_of('0');
    // Each trailing zero dropped from the digits moves the point one place.
    const long exponent = exponentOf(parts) - static_cast<long>(parts.fractionDigits.size()) +
                          static_cast<long>(digits.size() - 1 - lastNonZero);
    mpz_class units(digits.substr(firstNonZero, lastNonZero + 1 - firstNonZero), 10);
    if (parts.negative) units = -units;
    return {std::move(units), exponent};
}

std::string writeExactDecimal(const ExactDecimal& value) {
    if (value.sign() == 0) return "0";
    const std::string digits = value.digits();
    return writeSignificant(value.sign() < 0, digits, value.exponent + static_cast<long>(digits.size()) - 1);
}

} // namespace vantrel
