/*
 * Decides what becomes of a row's result cell after an edit, and computes the powers and roots
 * behind it. applyResultRule hands the row's two operand texts and the edited text to
 * editedResult, which picks the power or the root rule; the cell is written only when that rule
 * returns a text. The text computations read their operands and end in the same powerValue and
 * rootMagnitude that resultValue calls with numbers.
 */
#include "recorder/result_rules.h"

#include "common/key_filters.h"
#include "common/number_text.h"
#include "recorder/record_table.h"

namespace vantrel {

bool cellKeyPasses(char32_t typed, std::string_view) {
    return (typed >= '0' && typed <= '9') || typed == '.' || typed == '-' || typed == kBackspace;
}

bool callsForClearing(std::string_view edited) {
    if (edited.empty() || edited == "-") return true;
    const auto minus = edited.find('-');
    return minus != std::string_view::npos && minus != 0;
}

std::string powerComputation(std::string_view a, std::string_view b) {
    const double base = readDouble(a);
    const double exponent = readDouble(b);
    return powerOfValues(base, exponent);
}

double powerValue(double base, double exponent) {
    // A negative whole exponent divides 1 by the positive power; a positive power beyond the
    // double range is an overflow here, not a result that quietly reads as 0.
    if (exponent < 0 && isWhole(exponent) && exponent >= -2147483647.0)
        (void)toDouble(Power(base, -exponent));
    return toDouble(Power(base, exponent));
}

std::optional<double> rootMagnitude(double radicand, double index) {
    if (radicand >= 0) return toDouble(Power(radicand, divide(1, index)));
    // Half the index tells an even one: 4 gives 2, a whole number, so -16 has no root; 3 gives
    // 1.5, so -8 goes on as 8 to the power 1/3.
    if (isWhole(index / 2)) return std::nullopt;
    return toDouble(Power(-radicand, divide(1, index)));
}

std::string powerOfValues(double base, double exponent) {
    return formatNumber(powerValue(base, exponent));
}

std::optional<std::string> rootComputation(std::string_view a, std::string_view b) {
    const double radicand = readDouble(a);
    const double index = readDouble(b);
    const auto magnitude = rootMagnitude(radicand, index);
    if (!magnitude) return std::nullopt;
    // The sign is written, not computed: a magnitude that underflows to 0 still reads "-0".
    return (radicand < 0 ? "-" : "") + formatNumber(*magnitude);
}

std::optional<double> resultValue(RecorderKind kind, double a, double b) {
    if (kind == RecorderKind::Power) return powerValue(a, b);
    const auto magnitude = rootMagnitude(a, b);
    if (!magnitude) return std::nullopt;
    return a < 0 ? -*magnitude : *magnitude;
}

namespace {

std::optional<std::string> powerRule(std::string_view a, std::string_view b, std::string_view edited) {
    if (callsForClearing(edited)) {
        // A clearing edit empties the result only while an operand is empty; with both filled, as
        // after "1-2", the old result stays.
        if (a.empty() || b.empty()) return std::string();
        return std::nullopt;
    }
    if (a.empty() || b.empty()) return std::nullopt;
    // A test on the texts: "0.0" and "0" are computed and give "1".
    if (a == "0" && b == "0") return std::nullopt;
    return powerComputation(a, b);
}

std::optional<std::string> rootRule(std::string_view a, std::string_view b, std::string_view edited) {
    // Unlike in the power rule, a clearing edit or a typed zero empties the result even when both
    // operands are filled. The clearing test comes first, so an empty text or a lone "-" does not
    // reach readNumber.
    if (callsForClearing(edited) || readNumber(edited) == 0) return std::string();
    if (a.empty() || b.empty()) return std::nullopt;
    return rootComputation(a, b);
}

} // namespace

std::optional<std::string> editedResult(RecorderKind kind, std::string_view a, std::string_view b,
                                        std::string_view edited) {
    return kind == RecorderKind::Power ? powerRule(a, b, edited) : rootRule(a, b, edited);
}

void applyResultRule(RecorderKind kind, RecordTable& table, int row, std::string_view edited) {
    const std::string a(table.cell(1, row));
    const std::string b(table.cell(2, row));
    // An empty string counts as a result here and is written, which clears the cell.
    if (const auto result = editedResult(kind, a, b, edited)) table.setCell(3, row, *result);
}

} // namespace vantrel
