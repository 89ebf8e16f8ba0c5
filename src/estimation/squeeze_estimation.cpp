#include "estimation/squeeze_estimation.h"

#include "common/failure.h"
#include "common/number_text.h"
#include "common/prompted_text.h"

#include <cmath>

namespace vantrel {
namespace {

bool blank(const std::string& text, const char* prompt) {
    return PromptedText{text, prompt}.blank();
}

// The general number format's length in characters (it writes ASCII only).
int writtenLength(long double value) {
    return static_cast<int>(formatNumber(value).size());
}

void validate(const EstimationFields& fields) {
    if (blank(fields.radicand, kEstimationRadicandPrompt)) throw Warning("被开方数不能为空！");
    if (blank(fields.index, kEstimationIndexPrompt)) throw Warning("根指数不能为空！");
    // A text test: "0.0" and "00" pass here and fail later as a division by zero.
    if (fields.index == "0") throw Warning("根指数不能为0！");
    if (readDouble(fields.radicand) < 0 && isWhole(readDouble(fields.index) / 2.0L))
        throw Warning("当根指数为偶数时，底数不能小于0！");
}

// Every root that is a whole number or a multiple of 1/8192 survives rounding to 13 places
// unchanged; a root such as 1.1 has no exact double and does not.
bool isExactDecimal(double root) {
    return static_cast<long double>(nearest(root * 1e13L)) / 1e13L == static_cast<long double>(root);
}

enum class Step { First, Next };

// One bracket as its sentences write it: K and J, and P(K) and P(J), each in the general
// number format. The texts are made once and shared by every part of the report.
struct WrittenBracket {
    std::string lower;
    std::string upper;
    std::string lowerPower;
    std::string upperPower;
    // A sentence says K<x<J and P(K)<a<P(J). Past fifteen digits two neighbouring grid
    // points, or their powers, come out as the same text and the sentence contradicts itself,
    // so the grid must be one the format can write. When H lies on the grid the bracket
    // closes (K = J = H, written twice on purpose) and the grid point after K is tested instead.
    bool gridWritable;
};

WrittenBracket written(Bracket b, double index) {
    WrittenBracket w{formatNumber(b.lower), formatNumber(b.upper), formatNumber(Power(b.lower, index)),
                     formatNumber(Power(b.upper, index)), false};
    // The grid point after K is J itself unless the bracket closed on H.
    const bool nextIsUpper = b.next == b.upper;
    const std::string next = nextIsUpper ? w.upper : formatNumber(b.next);
    const std::string nextPower = nextIsUpper ? w.upperPower : formatNumber(Power(b.next, index));
    w.gridWritable = w.lower != next && w.lowerPower != nextPower;
    return w;
}

// Writes the sentences of one report; P(v) is v to the power n, formatted from its extended value.
class ReportWriter {
  public:
    ReportWriter(double radicand, double index)
        : radicand_(formatNumber(radicand)), indexNumber_(formatNumber(index)),
          indexText_(index > 0 ? indexNumber_ : "(" + indexNumber_ + ")") {}

    std::string heading() const { return "x^" + indexNumber_ + "=" + radicand_ + ".\n"; }

    std::string positive(const char* arrow, Step step, const WrittenBracket& b) const {
        return arrow + because(step) + b.lower + "^" + indexText_ + "=" + b.lowerPower + "<" + radicand_ +
               "，" + b.upper + "^" + indexText_ + "=" + b.upperPower + ">" + radicand_ + "，所以" + b.lower +
               "<x<" + b.upper + "。";
    }

    // Odd index, negative radicand: the power's sign stands in the text.
    std::string negative(Step step, const WrittenBracket& b) const {
        return because(step) + "(-" + b.lower + ")^" + indexText_ + "=-" + b.lowerPower + ">" + radicand_ +
               "，(-" + b.upper + ")^" + indexText_ + "=-" + b.upperPower + "<" + radicand_ + "，所以-" +
               b.lower + ">x>-" + b.upper + "。";
    }

    // Even index: an even power of -K equals K to that power, so no sign. Its step lines
    // write the index as a bare number, parenthesised or not.
    std::string evenNegative(Step step, const WrittenBracket& b) const {
        const std::string& index = step == Step::First ? indexText_ : indexNumber_;
        return "→" + because(step) + "(-" + b.lower + ")^" + index + "=" + b.lowerPower + "<" + radicand_ +
               "，(-" + b.upper + ")^" + index + "=" + b.upperPower + ">" + radicand_ + "，所以-" + b.lower +
               ">x>-" + b.upper + "。";
    }

    static std::string positiveEnd(const char* arrow, const WrittenBracket& b) {
        return std::string(arrow) + "因此x大约是" + b.lower + "或" + b.upper + "。";
    }
    static std::string negativeEnd(const char* arrow, const WrittenBracket& b) {
        return std::string(arrow) + "因此x大约是-" + b.lower + "或-" + b.upper + "。";
    }

  private:
    static std::string because(Step step) { return step == Step::First ? "因为" : "又因为"; }

    std::string radicand_;
    std::string indexNumber_;
    std::string indexText_;
};

// What the squeeze works from, derived once from the three values.
struct Squeeze {
    double rounded;    // H
    int integerDigits; // p
    int plannedSteps;  // L

    Bracket first() const { return bracketAt(rounded, toDouble(Power(10, 1 - integerDigits))); }
    Bracket step(int i) const { return bracketAt(rounded, toDouble(Power(10, i + 1 - integerDigits))); }
};

Squeeze prepareSqueeze(double root, double bound) {
    const long double reciprocal = divide(1, bound);
    const int places = writtenLength(toDouble(reciprocal)) + 1;
    const long double scale = Power(10, places);
    Squeeze squeeze{};
    squeeze.rounded = toDouble(divide(nearest(root * scale), scale));
    squeeze.integerDigits = squeeze.rounded > 1 ? writtenLength(integerPart(squeeze.rounded)) : 0;
    const int decimals = writtenLength(reciprocal) - (bound >= 0 ? 1 : 2);
    squeeze.plannedSteps = squeeze.integerDigits + decimals;
    return squeeze;
}

// The brackets of one part in order: the first, then steps 1 up to L (at least one step).
// All of them, powers included, are made before the rule is tested, so an arithmetic failure
// on the way ends the run as it always has; only a report that would have been written can
// be refused.
std::vector<WrittenBracket> planBrackets(const Squeeze& squeeze, double index) {
    std::vector<WrittenBracket> brackets{written(squeeze.first(), index)};
    int i = 1;
    do {
        brackets.push_back(written(squeeze.step(i), index));
    } while (i++ < squeeze.plannedSteps);
    for (const WrittenBracket& b : brackets)
        if (!b.gridWritable) throw Warning(kEstimationTooFine);
    return brackets;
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

Bracket bracketAt(double rounded, double scale) {
    const long double product = static_cast<long double>(rounded) * scale;
    const long double lower = std::floor(product);
    const long double upper = std::ceil(product);
    if (!(lower >= -9223372036854775808.0L && upper < 9223372036854775808.0L))
        throw Warning(kEstimationTooFine);
    const double lowerPoint = toDouble(divide(static_cast<std::int64_t>(lower), scale));
    const double upperPoint = toDouble(divide(static_cast<std::int64_t>(upper), scale));
    return {lowerPoint, upperPoint, lower == upper ? toDouble(divide(lower + 1, scale)) : upperPoint};
}

std::vector<std::string> estimateRoot(const EstimationFields& fields) {
    validate(fields);
    const double a = readDouble(fields.radicand);
    const double n = readDouble(fields.index);
    const double bound = readDouble(fields.bound);

    const double root = toDouble(Power(std::fabs(a), divide(1, n)));
    if (isExactDecimal(root)) throw Warning("不能对有理数进行估算！");
    const std::vector<WrittenBracket> brackets = planBrackets(prepareSqueeze(root, bound), n);

    const ReportWriter writer(a, n);
    std::vector<std::string> lines{kReportSeparator, writer.heading()};
    if (isWhole(n / 2.0L)) {
        lines.push_back(kPositiveHead);
        appendPart(
            lines, brackets, [&](Step s, const WrittenBracket& b) { return writer.positive("→", s, b); },
            [](const WrittenBracket& b) { return ReportWriter::positiveEnd("→", b); });
        lines.push_back(kNegativeHead);
        appendPart(
            lines, brackets, [&](Step s, const WrittenBracket& b) { return writer.evenNegative(s, b); },
            [](const WrittenBracket& b) { return ReportWriter::negativeEnd("→", b); });
    } else if (a < 0) {
        appendPart(
            lines, brackets, [&](Step s, const WrittenBracket& b) { return writer.negative(s, b); },
            [](const WrittenBracket& b) { return ReportWriter::negativeEnd("", b); });
    } else {
        appendPart(
            lines, brackets, [&](Step s, const WrittenBracket& b) { return writer.positive("", s, b); },
            [](const WrittenBracket& b) { return ReportWriter::positiveEnd("", b); });
    }
    return lines;
}

} // namespace vantrel
