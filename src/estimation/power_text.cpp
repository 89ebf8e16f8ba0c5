#include "estimation/power_text.h"

#include "common/number_text.h"

#include <optional>
#include <stdexcept>

namespace vantrel {
namespace {

// Rounding to m digits needs the digit after them only, so digits cut off anywhere after
// position m round as the whole number does.
struct Candidate {
    const std::string& power; // the power's leading digits, positions 0, 1, …
    long powerExponent;
    const std::string& compared; // the compared number's digits, without trailing zeros
    long comparedExponent;

    char comparedAt(std::size_t i) const { return i < compared.size() ? compared[i] : '0'; }
    bool comparedIsPowerOfTen() const { return compared == "1"; }

    // The side (-1, 0 or 1) of the compared number on which the power rounded to m digits
    // falls: `lastNot9` is the last position before m whose digit is not 9 (or -1), `firstDiff`
    // the first position where the two numbers' digits differ.
    int sideRounded(std::size_t m, long lastNot9, std::size_t firstDiff) const {
        const bool roundUp = power[m] >= '5';
        if (powerExponent > comparedExponent) return 1;
        if (powerExponent < comparedExponent - 1) return -1;
        if (powerExponent == comparedExponent - 1) {
            // At most 10^(e+1), which only a carry through nines reaches.
            return roundUp && lastNot9 < 0 && comparedIsPowerOfTen() ? 0 : -1;
        }
        const auto differing = [&](std::size_t at) { return power[at] < comparedAt(at) ? -1 : 1; };
        if (!roundUp) {
            if (firstDiff < m) return differing(firstDiff);
            // The first m digits are the compared number's own.
            return compared.size() > m ? -1 : 0;
        }
        if (lastNot9 < 0) return 1; // 99…9 carries to the next power of ten
        const auto carried = static_cast<std::size_t>(lastNot9);
        if (firstDiff < carried) return differing(firstDiff);
        if (firstDiff > carried) return 1;
        const char raisedDigit = static_cast<char>(power[carried] + 1);
        if (raisedDigit != comparedAt(carried)) return raisedDigit < comparedAt(carried) ? -1 : 1;
        return compared.size() > carried + 1 ? -1 : 0;
    }

    // The fewest digits, at least fifteen, that put the rounded power on `side`; none among the
    // digits at hand.
    std::optional<std::size_t> fewestDigits(int side) const {
        const std::size_t last = power.size() - 1; // rounding to m digits reads position m
        std::size_t firstDiff = 0;
        while (firstDiff <= last && power[firstDiff] == comparedAt(firstDiff))
            ++firstDiff;
        long lastNot9 = -1;
        for (std::size_t i = 0; i < kGeneralFormatDigits; ++i)
            if (power[i] != '9') lastNot9 = static_cast<long>(i);
        for (std::size_t m = kGeneralFormatDigits; m <= last; ++m) {
            if (sideRounded(m, lastNot9, firstDiff) == side) return m;
            if (power[m] != '9') lastNot9 = static_cast<long>(m);
        }
        return std::nullopt;
    }
};

// Digits past this many would mean the power equals the compared number, which the brackets
// rule out; it guards against a fault going on for ever.
constexpr std::size_t kMostDigits = std::size_t{1} << 24;

} // namespace

std::string writeRounded(const LeadingDigits& leading, std::size_t count) {
    std::string digits = leading.digits.substr(0, count);
    long exponent = leading.exponent;
    if (leading.digits[count] >= '5') {
        std::size_t i = count;
        while (i > 0 && digits[i - 1] == '9')
            digits[--i] = '0';
        if (i == 0) {
            digits.insert(digits.begin(), '1');
            ++exponent;
        } else {
            ++digits[i - 1];
        }
    }
    digits.erase(digits.find_last_not_of('0') + 1);
    return writeSignificant(false, digits, exponent);
}

PowerWriter::PowerWriter(const ExactDecimal& compared)
    : comparedDigits_(compared.digits()), comparedExponent_(compared.leadingExponent()) {}

std::optional<std::string> PowerWriter::tryWrite(const LeadingDigits& leading, bool below) {
    const Candidate candidate{leading.digits, leading.exponent, comparedDigits_, comparedExponent_};
    const auto m = candidate.fewestDigits(below ? -1 : 1);
    if (!m) return std::nullopt;
    digitsHint_ = std::max(kGeneralFormatDigits + 2, *m + 8);
    return writeRounded(leading, *m);
}

std::string PowerWriter::write(const RationalPower& power, bool below) {
    for (std::size_t digits = digitsHint_; digits <= kMostDigits; digits *= 2)
        if (auto text = tryWrite(power.leadingDigits(digits + 1), below)) return *std::move(text);
    throw std::logic_error("a power that equals the number it is compared with");
}

std::string PowerWriter::writeExact(std::string digits, long exponent, bool below) {
    // Rounded to all its digits the power is itself, which is never the compared number.
    digits.resize(std::max(digits.size(), kGeneralFormatDigits) + 1, '0');
    if (auto text = tryWrite({std::move(digits), exponent}, below)) return *std::move(text);
    throw std::logic_error("a power that equals the number it is compared with");
}

} // namespace vantrel
