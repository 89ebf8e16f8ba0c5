#include "recorder/batch_refresh.h"

#include "common/number_text.h"
#include "recorder/record_table.h"
#include "recorder/result_rules.h"

#include <algorithm>

namespace vantrel {
namespace {

// Rows between two progress reports: a million rows cost nothing in reporting.
constexpr int kReportMask = (1 << 14) - 1;

// A batch rule's result before it is written: a value, and whether "-" is written before it.
// The sign of a negative operand's result is written, not computed, so that a magnitude that
// underflows to 0 still reads "-0".
struct BatchValue {
    double value;
    bool minus;
};

std::optional<BatchValue> batchValue(RecorderKind kind, double a, double b) {
    if (kind == RecorderKind::Root) {
        const auto magnitude = rootMagnitude(a, b);
        if (!magnitude) return std::nullopt;
        return BatchValue{*magnitude, a < 0};
    }
    if (a >= 0) return BatchValue{powerValue(a, b), false};
    // Through the magnitude, so a fractional exponent of a negative base gives a number too.
    return BatchValue{powerValue(-a, b), !isWhole(b / 2)};
}

std::string batchText(const BatchValue& result) {
    return (result.minus ? "-" : "") + formatNumber(result.value);
}

} // namespace

std::string batchPowerResult(std::string_view a, std::string_view b) {
    const double base = readDouble(a);
    const double exponent = readDouble(b);
    return batchText(*batchValue(RecorderKind::Power, base, exponent));
}

std::optional<std::string> batchResult(RecorderKind kind, std::string_view a, std::string_view b) {
    if (a.empty() || b.empty()) return std::nullopt;
    const double first = readDouble(a);
    const double second = readDouble(b);
    const auto result = batchValue(kind, first, second);
    if (!result) return std::nullopt;
    return batchText(*result);
}

void checkBatchValues(RecorderKind kind, double a, double b) {
    (void)batchValue(kind, a, b);
}

void refreshResults(RecorderKind kind, RecordTable& table, int first, int last, Progress& progress) {
    last = std::min(last, table.dataRows());
    first = std::max(first, 1);
    for (int row = first; row <= last; ++row) {
        if ((row & kReportMask) == 0)
            progress.reach(static_cast<std::uint64_t>(row - first), last - first + 1);
        // The operand views are read up before the write that would invalidate them.
        if (auto result = batchResult(kind, table.cell(1, row), table.cell(2, row)))
            table.setCell(3, row, *result);
    }
}

} // namespace vantrel
