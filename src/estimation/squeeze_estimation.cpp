#include "estimation/squeeze_estimation.h"

#include "common/failure.h"
#include "common/number_text.h"
#include "common/prompted_text.h"

#include <cmath>

namespace vantrel {
namespace {

const char* const kSeparator = "**************************************************";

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

// Writes the sentences of one report; P(v) is v to the power n, formatted from its extended value.
class ReportWriter {
  public:
    ReportWriter(double radicand, double index)
        : index_(index), radicand_(formatNumber(radicand)), indexNumber_(formatNumber(index)),
          indexText_(index > 0 ? indexNumber_ : "(" + indexNumber_ + ")") {}

    std::string heading() const { return "x^" + indexNumber_ + "=" + radicand_ + ".\n"; }

    std::string positive(const char* arrow, Step step, Bracket b) const {
        const std::string k = formatNumber(b.lower), j = formatNumber(b.upper);
        return arrow + because(step) + k + "^" + indexText_ + "=" + power(b.lower) + "<" + radicand_ + "，" +
               j + "^" + indexText_ + "=" + power(b.upper) + ">" + radicand_ + "，所以" + k + "<x<" + j +
               "。";
    }

    // Odd index, negative radicand: the power's sign stands in the text.
    std::string negative(Step step, Bracket b) const {
        const std::string k = formatNumber(b.lower), j = formatNumber(b.upper);
        return because(step) + "(-" + k + ")^" + indexText_ + "=-" + power(b.lower) + ">" + radicand_ +
               "，(-" + j + ")^" + indexText_ + "=-" + power(b.upper) + "<" + radicand_ + "，所以-" + k +
               ">x>-" + j + "。";
    }

    // Even index: an even power of -K equals K to that power, so no sign. Its step lines
    // write the index as a bare number, parenthesised or not.
    std::string evenNegative(Step step, Bracket b) const {
        const std::string k = formatNumber(b.lower), j = formatNumber(b.upper);
        const std::string& written = step == Step::First ? indexText_ : indexNumber_;
        return "→" + because(step) + "(-" + k + ")^" + written + "=" + power(b.lower) + "<" + radicand_ +
               "，(-" + j + ")^" + written + "=" + power(b.upper) + ">" + radicand_ + "，所以-" + k + ">x>-" +
               j + "。";
    }

    static std::string positiveEnd(const char* arrow, Bracket b) {
        return std::string(arrow) + "因此x大约是" + formatNumber(b.lower) + "或" + formatNumber(b.upper) +
               "。";
    }
    static std::string negativeEnd(const char* arrow, Bracket b) {
        return std::string(arrow) + "因此x大约是-" + formatNumber(b.lower) + "或-" + formatNumber(b.upper) +
               "。";
    }

  private:
    static std::string because(Step step) { return step == Step::First ? "因为" : "又因为"; }
    std::string power(double value) const { return formatNumber(Power(value, index_)); }

    double index_;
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

// The first line, one line per step (at least one, up to step L), and the end line.
template <typename LineFor, typename EndFor>
void appendPart(std::vector<std::string>& lines, const Squeeze& squeeze, LineFor line, EndFor end) {
    lines.push_back(line(Step::First, squeeze.first()));
    Bracket last{};
    int i = 1;
    do {
        last = squeeze.step(i);
        lines.push_back(line(Step::Next, last));
    } while (i++ < squeeze.plannedSteps);
    lines.push_back(end(last));
}

} // namespace

Bracket bracketAt(double rounded, double scale) {
    const long double product = static_cast<long double>(rounded) * scale;
    const long double lower = std::floor(product);
    const long double upper = std::ceil(product);
    if (!(lower >= -9223372036854775808.0L && upper < 9223372036854775808.0L))
        throw Warning(kEstimationTooFine);
    return {toDouble(divide(static_cast<std::int64_t>(lower), scale)),
            toDouble(divide(static_cast<std::int64_t>(upper), scale))};
}

std::vector<std::string> estimateRoot(const EstimationFields& fields) {
    validate(fields);
    const double a = readDouble(fields.radicand);
    const double n = readDouble(fields.index);
    const double bound = readDouble(fields.bound);

    const double root = toDouble(Power(std::fabs(a), divide(1, n)));
    if (isExactDecimal(root)) throw Warning("不能对有理数进行估算！");
    const Squeeze squeeze = prepareSqueeze(root, bound);

    const ReportWriter writer(a, n);
    std::vector<std::string> lines{kSeparator, writer.heading()};
    if (isWhole(n / 2.0L)) {
        lines.push_back("如果x为正数：");
        appendPart(
            lines, squeeze, [&](Step s, Bracket b) { return writer.positive("→", s, b); },
            [](Bracket b) { return ReportWriter::positiveEnd("→", b); });
        lines.push_back("如果x为负数：");
        appendPart(
            lines, squeeze, [&](Step s, Bracket b) { return writer.evenNegative(s, b); },
            [](Bracket b) { return ReportWriter::negativeEnd("→", b); });
    } else if (a < 0) {
        appendPart(
            lines, squeeze, [&](Step s, Bracket b) { return writer.negative(s, b); },
            [](Bracket b) { return ReportWriter::negativeEnd("", b); });
    } else {
        appendPart(
            lines, squeeze, [&](Step s, Bracket b) { return writer.positive("", s, b); },
            [](Bracket b) { return ReportWriter::positiveEnd("", b); });
    }
    return lines;
}

} // namespace vantrel
