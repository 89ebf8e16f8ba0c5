#include "recorder/batch_refresh.h"

#include "common/number_text.h"
#include "recorder/record_table.h"
#include "recorder/result_rules.h"

#include <algorithm>

namespace vantrel {
namespace {
// Rows between two progress reports: a million rows cost nothing in reporting.
constexpr int kReportMask = (1 << 14) - 1;
} // namespace

std::string batchPowerResult(std::string_view a, std::string_view b) {
    const double base = readDouble(a);
    const double exponent = readDouble(b);
    if (base >= 0) return powerOfValues(base, exponent);
    // Through the magnitude, so a fractional exponent of a negative base gives a number too.
    std::string magnitude = powerOfValues(-base, exponent);
    if (isWhole(exponent / 2)) return magnitude;
    return "-" + magnitude;
}

std::optional<std::string> batchResult(RecorderKind kind, std::string_view a, std::string_view b) {
    if (a.empty() || b.empty()) return std::nullopt;
    if (kind == RecorderKind::Root) return rootComputation(a, b);
    return batchPowerResult(a, b);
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
