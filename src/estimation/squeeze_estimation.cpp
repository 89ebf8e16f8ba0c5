#include "estimation/squeeze_estimation.h"

#include "common/failure.h"
#include "common/number_text.h"
#include "common/prompted_text.h"
#include "estimation/exact_decimal.h"
#include "estimation/power_text.h"
#include "estimation/rational_power.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

namespace vantrel {
namespace {

bool blank(const std::string& text, const char* prompt) {
    return PromptedText{text, prompt}.blank();
}

// n/2 is a whole number: n is whole and even. A fractional index is not even.
bool isEven(const ExactDecimal& n) {
    return n.exponent > 0 || (n.exponent == 0 && mpz_even_p(n.units.get_mpz_t()));
}

void validate(const EstimationFields& fields) {
    if (blank(fields.radicand, kEstimationRadicandPrompt)) throw Warning("被开方数不能为空！");
    if (blank(fields.index, kEstimationIndexPrompt)) throw Warning("根指数不能为空！");
    // A text test: "0.0" and "00" pass here and fail later as a division by zero.
    if (fields.index == "0") throw Warning("根指数不能为0！");
    if (readExactDecimal(fields.radicand).sign() < 0 && isEven(readExactDecimal(fields.index)))
        throw Warning("当根指数为偶数时，底数不能小于0！");
}

// The three values exactly as typed.
struct Inputs {
    ExactDecimal radicand;
    ExactDecimal index;
    ExactDecimal bound;
    std::string boundText;
};

void checkDigits(const ExactDecimal& value, const char* name) {
    if (value.significantDigits() > static_cast<std::size_t>(kMostSignificantDigits))
        throw Warning(std::string(name) + "的有效数字不能超过1000位！");
}

void checkMagnitude(const ExactDecimal& value, const char* name) {
    if (value.sign() == 0) return;
    const ExactDecimal magnitude = value.magnitude();
    if (compare(magnitude, {1, kLargestPowerOfTen}) > 0)
        throw Warning(std::string(name) + "的绝对值不能超过1E1000！");
    if (compare(magnitude, {1, kSmallestPowerOfTen}) < 0)
        throw Warning(std::string(name) + "的绝对值不能小于1E-1000！");
}

void checkLimits(const Inputs& in) {
    checkDigits(in.radicand, "被开方数");
    checkMagnitude(in.radicand, "被开方数");
    checkDigits(in.index, "根指数");
    checkMagnitude(in.index, "根指数");
    if (in.bound.sign() != 0 && compare(in.bound.magnitude(), {1, kSmallestPowerOfTen}) < 0)
        throw Warning("误差不能小于1E-1000！");
    // 1/ε is worked out exactly past a double's range, which a bound of 1E500000000 would
    // take beyond any memory.
    if (in.bound.sign() != 0 && compare(in.bound.magnitude(), {1, kLargestPowerOfTen}) > 0)
        throw Warning("误差不能超过1E1000！");
}

// n = ±p/q in lowest terms.
struct Index {
    bool negative;
    mpz_class p;
    mpz_class q;
};

Index indexOf(const ExactDecimal& n) {
    Index index{n.sign() < 0, 0, 0};
    n.magnitudeFraction(index.p, index.q);
    return index;
}

// K^n for a grid point K = units · 10^-scale, K > 0.
RationalPower powerOf(const mpz_class& units, long scale, const Index& index) {
    mpz_class numerator = units, denominator = 1;
    mpz_class tenPower;
    mpz_ui_pow_ui(tenPower.get_mpz_t(), 10, static_cast<unsigned long>(std::labs(scale)));
    if (scale >= 0)
        denominator = tenPower;
    else
        numerator *= tenPower;
    if (index.negative) std::swap(numerator, denominator);
    return RationalPower(numerator, denominator, index.p, index.q);
}

// 1/|ε| as the general number format writes it. Inside a double's range it is computed as
// the rule always has, from the double nearest to ε; past it, exactly.
std::string writtenReciprocal(const Inputs& in) {
    const ExactDecimal magnitude = in.bound.magnitude();
    const long exponent = magnitude.leadingExponent();
    if (exponent > -300 && exponent < 300)
        return formatNumber(divide(1, std::fabs(readDouble(in.boundText))));
    mpz_class numerator, denominator;
    magnitude.magnitudeFraction(numerator, denominator);
    return writeRounded(RationalPower(denominator, numerator, 1, 1).leadingDigits(kGeneralFormatDigits + 1),
                        kGeneralFormatDigits);
}

// The number of places d the bound asks for; the last step is one place finer, so its
// bracket is 10^-(d+1) wide. The rule counts the characters of 1/ε as the general number
// format writes it, which makes that bracket no wider than ε for a bound such as 0.1, 0.5 or
// 0.01, and gives more places than needed for one such as 0.3. Below 1E-15 it counts the
// characters of an exponent ("1E16") and falls short; then d is the smallest count of places
// with 10^-d <= ε, as the rule gives for 0.1 or 0.01.
int placesFor(const Inputs& in) {
    const long needed = std::max(0L, -in.bound.magnitude().leadingExponent());
    const long counted = static_cast<long>(writtenReciprocal(in).size()) - 1;
    return static_cast<int>(counted + 1 >= needed ? counted : needed);
}

// One bracket as its sentences write it: K and J, their powers, and on which side of a each
// power falls. K is the last grid point below the root's magnitude and J the next one.
struct WrittenBracket {
    std::string lower;
    std::string upper;
    std::string lowerPower;
    std::string upperPower;
    bool lowerPowerBelow; // K^n < |a|: true for a positive index, whose powers grow with K
};

enum class Step { First, Next };

// "-K", but never "-0".
std::string negated(const std::string& text) {
    return text == "0" ? text : "-" + text;
}

// "(-K)", or a bare "0".
std::string negatedInBrackets(const std::string& text) {
    return text == "0" ? text : "(-" + text + ")";
}

// Writes the sentences of one report. A relation sign states where the power truly lies:
// with a negative index the powers fall as K grows, so K<x<J goes with K^n>a>J^n.
class ReportWriter {
  public:
    ReportWriter(const ExactDecimal& radicand, const ExactDecimal& index)
        : radicand_(writeExactDecimal(radicand)), indexNumber_(writeExactDecimal(index)),
          indexText_(index.sign() > 0 ? indexNumber_ : "(" + indexNumber_ + ")") {}

    std::string heading() const { return "x^" + indexNumber_ + "=" + radicand_ + ".\n"; }

    std::string positive(const char* arrow, Step step, const WrittenBracket& b) const {
        return arrow + because(step) + b.lower + "^" + indexText_ + "=" + b.lowerPower +
               sign(b.lowerPowerBelow) + radicand_ + "，" + b.upper + "^" + indexText_ + "=" + b.upperPower +
               sign(!b.lowerPowerBelow) + radicand_ + "，所以" + b.lower + "<x<" + b.upper + "。";
    }

    // Odd index, negative radicand: the power's sign stands in the text, so -K^n lies above a
    // where K^n lies below |a|.
    std::string negative(Step step, const WrittenBracket& b) const {
        return because(step) + negatedInBrackets(b.lower) + "^" + indexText_ + "=" + negated(b.lowerPower) +
               sign(!b.lowerPowerBelow) + radicand_ + "，" + negatedInBrackets(b.upper) + "^" + indexText_ +
               "=" + negated(b.upperPower) + sign(b.lowerPowerBelow) + radicand_ + "，所以" +
               negated(b.lower) + ">x>-" + b.upper + "。";
    }

    // Even index: an even power of -K equals K to that power, so no sign. Its step lines
    // write the index as a bare number, parenthesised or not.
    std::string evenNegative(Step step, const WrittenBracket& b) const {
        const std::string& index = step == Step::First ? indexText_ : indexNumber_;
        return "→" + because(step) + negatedInBrackets(b.lower) + "^" + index + "=" + b.lowerPower +
               sign(b.lowerPowerBelow) + radicand_ + "，" + negatedInBrackets(b.upper) + "^" + index + "=" +
               b.upperPower + sign(!b.lowerPowerBelow) + radicand_ + "，所以" + negated(b.lower) + ">x>-" +
               b.upper + "。";
    }

    static std::string positiveEnd(const char* arrow, const WrittenBracket& b) {
        return std::string(arrow) + "因此x大约是" + b.lower + "或" + b.upper + "。";
    }
    static std::string negativeEnd(const char* arrow, const WrittenBracket& b) {
        return std::string(arrow) + "因此x大约是" + negated(b.lower) + "或-" + b.upper + "。";
    }

  private:
    static std::string because(Step step) { return step == Step::First ? "因为" : "又因为"; }
    static const char* sign(bool below) { return below ? "<" : ">"; }

    std::string radicand_;
    std::string indexNumber_;
    std::string indexText_;
};

// The grid points of every bracket come from one floor of the root at the finest scale:
// floor(x·10^s) for a coarser s is that floor with its last digits cut off.
class Brackets {
  public:
    Brackets(const Inputs& in, const RationalPower& root, int integerDigits, int places)
        : index_(indexOf(in.index)), writer_(in.radicand.magnitude()), integerDigits_(integerDigits),
          steps_(std::max(1, integerDigits + places)), finest_(scaleOf(steps_)),
          finestFloor_(root.floorScaled(finest_)) {
        if (!index_.negative && index_.q == 1 && index_.p <= kLargestSmallIndex)
            smallIndex_ = static_cast<unsigned>(index_.p.get_ui());
    }

    // The first bracket (step 0) is at the leading digit's place; step i one place finer each.
    int count() const { return steps_ + 1; }

    WrittenBracket written(int step) {
        const long scale = scaleOf(step);
        if (smallIndex_ != 0 && finestFloor_.fits_ulong_p() && finest_ - scale < 20)
            if (auto small = writtenSmall(scale)) return *std::move(small);
        mpz_class lower;
        mpz_class cut;
        mpz_ui_pow_ui(cut.get_mpz_t(), 10, static_cast<unsigned long>(finest_ - scale));
        mpz_fdiv_q(lower.get_mpz_t(), finestFloor_.get_mpz_t(), cut.get_mpz_t());
        const mpz_class upper = lower + 1;
        const bool positiveIndex = !index_.negative;
        WrittenBracket b;
        b.lower = writeExactDecimal(ExactDecimal::of(lower, -scale));
        b.upper = writeExactDecimal(ExactDecimal::of(upper, -scale));
        b.lowerPowerBelow = positiveIndex;
        b.lowerPower = powerText(lower, scale, positiveIndex);
        b.upperPower = powerText(upper, scale, !positiveIndex);
        return b;
    }

  private:
    // Whole indices up to this take the quick path, where their powers may fit 128 bits.
    static constexpr unsigned kLargestSmallIndex = 127;

    long scaleOf(int step) const { return step + 1 - integerDigits_; }

    // The everyday bracket: K and J below 2^64 and a whole index whose powers of them fit in
    // 128 bits are written with the machine's own integers, far quicker than with GMP's.
    std::optional<WrittenBracket> writtenSmall(long scale) {
        std::uint64_t cut = 1;
        for (long i = scale; i < finest_; ++i)
            cut *= 10;
        const std::uint64_t lower = finestFloor_.get_ui() / cut;
        if (lower == UINT64_MAX) return std::nullopt;
        const auto lowerPower = exactPower(lower), upperPower = exactPower(lower + 1);
        if (!lowerPower || !upperPower) return std::nullopt;
        WrittenBracket b;
        b.lower = decimalText(std::to_string(lower), scale);
        b.upper = decimalText(std::to_string(lower + 1), scale);
        b.lowerPowerBelow = true;
        const long powerScale = scale * static_cast<long>(smallIndex_);
        b.lowerPower = lower == 0
                           ? "0"
                           : writer_.writeExact(*lowerPower, leadingExponent(*lowerPower, powerScale), true);
        b.upperPower = writer_.writeExact(*upperPower, leadingExponent(*upperPower, powerScale), false);
        return b;
    }

    // units^n in decimal digits, if it fits in 128 bits.
    std::optional<std::string> exactPower(std::uint64_t units) const {
        unsigned __int128 power = 1;
        for (unsigned i = 0; i < smallIndex_; ++i)
            if (__builtin_mul_overflow(power, units, &power)) return std::nullopt;
        std::string digits;
        do {
            digits += static_cast<char>('0' + static_cast<int>(power % 10));
            power /= 10;
        } while (power != 0);
        return std::string(digits.rbegin(), digits.rend());
    }

    // The power of ten of the leading digit of digits × 10^-scale.
    static long leadingExponent(const std::string& digits, long scale) {
        return static_cast<long>(digits.size()) - 1 - scale;
    }

    // digits × 10^-scale as the general number format lays it out.
    static std::string decimalText(std::string digits, long scale) {
        if (digits == "0") return digits;
        const long exponent = leadingExponent(digits, scale);
        digits.erase(digits.find_last_not_of('0') + 1);
        return writeSignificant(false, digits, exponent);
    }

    std::string powerText(const mpz_class& units, long scale, bool below) {
        if (units == 0) {
            // 0 to a negative power has no value.
            if (index_.negative) throw Failure(kDivisionByZero);
            return "0";
        }
        return writer_.write(powerOf(units, scale, index_), below);
    }

    Index index_;
    unsigned smallIndex_ = 0; // the index when it is small and whole, else 0
    PowerWriter writer_;
    int integerDigits_;
    int steps_;
    long finest_;
    mpz_class finestFloor_;
};

// The number of digits of the root's whole part when the root is above 1 (it is never 1).
int integerDigitsOf(const RationalPower& root) {
    const double digits = root.log10Estimate();
    if (digits > static_cast<double>(kLargestPowerOfTen) + 1) throw Warning("方根的绝对值不能超过1E1000！");
    const mpz_class whole = root.floorScaled(0);
    if (whole == 0) return 0;
    const auto count = static_cast<int>(whole.get_str().size());
    if (count > kLargestPowerOfTen) throw Warning("方根的绝对值不能超过1E1000！");
    return count;
}

// The brackets of one part in order: the first, then steps 1 up to L (at least one step).
// All of them are made before a line is written, so that a failure on the way leaves nothing.
std::vector<WrittenBracket> planBrackets(Brackets& brackets, Progress& progress) {
    std::vector<WrittenBracket> written;
    const int count = brackets.count();
    written.reserve(static_cast<std::size_t>(count));
    for (int step = 0; step < count; ++step) {
        progress.reach(static_cast<std::uint64_t>(step), static_cast<std::uint64_t>(count));
        written.push_back(brackets.written(step));
    }
    return written;
}

// The first line, one line per step, and the end line with the last step's bracket.
template <typename LineFor, typename EndFor>
void appendPart(std::vector<std::string>& lines, const std::vector<WrittenBracket>& brackets, LineFor line,
                EndFor end) {
    lines.push_back(line(Step::First, brackets.front()));
    for (std::size_t i = 1; i < brackets.size(); ++i)
        lines.push_back(line(Step::Next, brackets[i]));
    lines.push_back(end(brackets.back()));
}

} // namespace

std::vector<std::string> estimateRoot(const EstimationFields& fields, Progress& progress) {
    validate(fields);
    Inputs in;
    in.radicand = readExactDecimal(fields.radicand);
    in.index = readExactDecimal(fields.index);
    in.bound = readExactDecimal(fields.bound);
    in.boundText = fields.bound;
    checkLimits(in);

    if (in.index.sign() == 0) throw Failure(kDivisionByZero); // 1/n
    if (in.radicand.sign() == 0) {
        if (in.index.sign() < 0) throw Failure(kDivisionByZero); // 0 to a negative power
        throw Warning("不能对有理数进行估算！");
    }
    const RationalPower root = rootOf(in.radicand, in.index);
    const int integerDigits = integerDigitsOf(root);
    if (root.isTerminatingDecimal()) throw Warning("不能对有理数进行估算！");
    if (in.bound.sign() == 0) throw Failure(kDivisionByZero); // 1/ε

    Brackets brackets(in, root, integerDigits, placesFor(in));
    const std::vector<WrittenBracket> written = planBrackets(brackets, progress);

    const bool negativeRadicand = in.radicand.sign() < 0;
    const ReportWriter writer(in.radicand, in.index);
    std::vector<std::string> lines{kReportSeparator, writer.heading()};
    if (isEven(in.index)) {
        lines.push_back(kPositiveHead);
        appendPart(
            lines, written, [&](Step s, const WrittenBracket& b) { return writer.positive("→", s, b); },
            [](const WrittenBracket& b) { return ReportWriter::positiveEnd("→", b); });
        lines.push_back(kNegativeHead);
        appendPart(
            lines, written, [&](Step s, const WrittenBracket& b) { return writer.evenNegative(s, b); },
            [](const WrittenBracket& b) { return ReportWriter::negativeEnd("→", b); });
    } else if (negativeRadicand) {
        appendPart(
            lines, written, [&](Step s, const WrittenBracket& b) { return writer.negative(s, b); },
            [](const WrittenBracket& b) { return ReportWriter::negativeEnd("", b); });
    } else {
        appendPart(
            lines, written, [&](Step s, const WrittenBracket& b) { return writer.positive("", s, b); },
            [](const WrittenBracket& b) { return ReportWriter::positiveEnd("", b); });
    }
    return lines;
}

} // namespace vantrel
