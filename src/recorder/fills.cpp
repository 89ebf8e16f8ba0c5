/*
 * Turns the field texts of the three fill dialogs into cell writes. Each fill first checks its own
 * fields and then, through checkedSpan, the rows and the column, so a Warning leaves the table
 * untouched. It then resolves the column name, writes the run row by row while reporting the first
 * half of the progress, and refreshes result cells for the second half. Random fills also choose
 * between whole and fractional drawing, depending on which inputs are whole numbers.
 */
#include "recorder/fills.h"

#include "common/failure.h"
#include "common/key_filters.h"
#include "common/number_text.h"
#include "recorder/batch_refresh.h"
#include "recorder/random_source.h"
#include "recorder/record_table.h"

#include <algorithm>

namespace vantrel {
namespace {

// Both ends are included, so rows 3 to 5 are three rows. checkedSpan does not compare start with
// end, so start may be the larger one; the row loops then run zero times.
struct Span {
    int start;
    int end;
};

// Writing a fill takes the first half of its progress, refreshing the results the second.
constexpr int kReportMask = (1 << 14) - 1;
// Runs before the row's cell is written, so row - start is the number of rows already done. The
// mask tests the row number itself, not the offset: a run from 1 to 40000 reports at rows 16384
// and 32768, with 16383 and 32767 rows done.
void reportWriting(const FillTarget& target, Span span, int row) {
    if ((row & kReportMask) == 0)
        ProgressStage(target.progress, 0.0, 0.5)
            .reach(static_cast<std::uint64_t>(row - span.start), span.end - span.start + 1);
}
void refreshAfterFill(const FillTarget& target, int first, int last) {
    ProgressStage refreshing(target.progress, 0.5, 1.0);
    refreshResults(target.kind, target.table, first, last, refreshing);
}

// A pasted row number below 0 is no row either.
bool noRow(std::string_view text) {
    return text.empty() || readInteger(text) <= 0;
}

// The checks every fill ends with: the rows, then the column. The dialog is modeless, so rows
// may have been deleted since it was opened; a run must also lie within the table as it is now.
Span checkedSpan(const FillTarget& target, const RowFields& rows) {
    if (noRow(rows.begin) || noRow(rows.end)) throw Warning("添加值的起始行和结束行均不能为空或0！");
    // The smaller total wins. If the dialog was told 100 rows and 20 were deleted since, the limit
    // is 80; if 20 were added instead, it stays 100.
    const int limit = std::min(target.rowTotal, target.table.dataRows());
    const Span span{readInteger(rows.begin), readInteger(rows.end)};
    if (span.start > limit || span.end > limit)
        throw Warning("添加值的起始行和结束行均不能大于表格的总行数！");
    if (rows.column.empty()) throw Warning("要添加值的列不能为空！");
    return span;
}

using Step = long double (*)(long double value, long double increment);

// Returns null for any text other than the four signs, and the caller must test for that before
// calling the step.
Step stepFor(std::string_view operation) {
    if (operation == "+") return [](long double v, long double d) { return v + d; };
    if (operation == "-") return [](long double v, long double d) { return v - d; };
    if (operation == "×") return [](long double v, long double d) { return v * d; };
    if (operation == "÷") return [](long double v, long double d) { return divide(v, d); };
    return nullptr;
}

// Whole when equal to its nearest whole number; beyond the 64-bit range nearest() fails.
bool wholeByNearest(double value) {
    return static_cast<long double>(nearest(value)) == value;
}

// Draws a whole number between the bounds, then snaps it down to the precision's grid. With bounds
// 3 to 12 and precision 5, a drawn 4 becomes 0, 7 becomes 5 and 12 becomes 10.
void writeWholeNumbers(const FillTarget& target, int column, Span span, double minimum, double maximum,
                       double precision, RandomSource& random) {
    const std::int32_t low = readInteger(formatNumber(minimum));
    const std::int32_t high = readInteger(formatNumber(maximum));
    // Counts both bounds, in 64 bits because the full 32-bit range holds 4294967296 values, too
    // many for a 32-bit integer.
    const std::int64_t count = std::int64_t{high} - low + 1;
    for (int row = span.start; row <= span.end; ++row) {
        reportWriting(target, span, row);
        const std::int64_t drawn = low + random.below(count);
        // Rounded down to a multiple of the precision, which can fall below the minimum.
        const double value = precision * floorInt(static_cast<long double>(drawn) / precision);
        target.table.setCell(column, row, formatNumber(value));
    }
}

// Draws a step index instead of a value, so results lie on a grid that starts at the minimum. For
// 1 to 2.5 with precision 0.5, steps is 2 and count is (2.5 - 1) * 2 + 1 = 4; index 0 gives (0 +
// 2) / 2 = 1 and index 3 gives (3 + 2) / 2 = 2.5.
void writeFractions(const FillTarget& target, int column, Span span, double minimum, double maximum,
                    double precision, RandomSource& random) {
    // A reversed run has nothing to write, and leaving here keeps the step count below from
    // failing for it.
    if (span.end < span.start) return;
    const double steps = toDouble(divide(1, precision));
    // A range that is no whole number of steps fails here, as "'4.33333333333333' is not ...".
    const std::int32_t count =
        readInteger(formatNumber((static_cast<long double>(maximum) - minimum) * steps + 1));
    for (int row = span.start; row <= span.end; ++row) {
        reportWriting(target, span, row);
        const double value =
            toDouble((random.below(count) + static_cast<long double>(minimum) * steps) / steps);
        target.table.setCell(column, row, formatNumber(value));
    }
}

} // namespace

bool precisionKeyPasses(char32_t typed, std::string_view currentText) {
    if (typed == '.') return currentText.find('.') == std::string_view::npos;
    return (typed >= '0' && typed <= '9') || typed == kEnter || typed == kBackspace;
}

// Tries the titles of both kinds, whichever recorder the fill acts on, so callers need not pass
// the kind.
int columnForName(std::string_view name) {
    for (RecorderKind kind : {RecorderKind::Power, RecorderKind::Root}) {
        const auto& titles = kindInfo(kind).columnTitles;
        if (name == titles[0]) return 1;
        if (name == titles[1]) return 2;
    }
    return 0;
}

void fillWithValue(const FillTarget& target, const ValueFill& fields) {
    if (fields.value.blank()) throw Warning("添加的值不能为空！");
    const Span span = checkedSpan(target, fields.rows);

    const int column = columnForName(fields.rows.column);
    for (int row = span.start; row <= span.end; ++row) {
        reportWriting(target, span, row);
        // The text goes in unparsed, so its spelling is kept, unlike in the other fills, which
        // write formatted numbers.
        target.table.setCell(column, row, fields.value.text);
    }
    refreshAfterFill(target, 1, target.rowTotal);
}

void fillIncrementing(const FillTarget& target, const IncrementingFill& fields) {
    if (fields.base.blank()) throw Warning("添加的值的基数不能为空！");
    if (fields.operation.empty()) throw Warning("请选择递增符号！");
    if (fields.increment.empty()) throw Warning("请输入递增值！");
    if (readNumber(fields.increment) == 0) throw Warning("递增值不能为0！");
    const Span span = checkedSpan(target, fields.rows);

    // Both numbers are read before the first write, so a text that cannot be read ends the fill
    // with no cell changed.
    double value = readDouble(fields.base.text);
    const double increment = readDouble(fields.increment);
    const int column = columnForName(fields.rows.column);
    target.table.setCell(column, span.start, formatNumber(value));
    // Each row from the row before, the running value rounded to double at every step.
    if (const Step step = stepFor(fields.operation)) {
        // Starts one row down because the first row already holds the base. Base 1 with "×" and 2
        // over rows 3 to 6 gives 1, 2, 4, 8. With an unknown sign only the base is written.
        for (int row = span.start + 1; row <= span.end; ++row) {
            reportWriting(target, span, row);
            value = toDouble(step(value, increment));
            target.table.setCell(column, row, formatNumber(value));
        }
    }
    refreshAfterFill(target, 1, target.rowTotal);
}

void fillRandom(const FillTarget& target, const RandomFill& fields, RandomSource& random) {
    if (fields.minimum.blank() || fields.maximum.blank()) throw Warning("随机数的最小值和最大值均不能为空！");
    if (fields.precision.blank()) throw Warning("随机数精确度不能为空！");
    if (readNumber(fields.precision.text) == 0) throw Warning("随机数精确度不能为0！");
    const Span span = checkedSpan(target, fields.rows);

    const double minimum = readDouble(fields.minimum.text);
    const double maximum = readDouble(fields.maximum.text);
    const double precision = readDouble(fields.precision.text);
    if (minimum > maximum) throw Warning("随机数的最小值不可大于最大值！");
    const int column = columnForName(fields.rows.column);
    random.reseed();
    // A fractional precision selects the fractional draw even when both bounds are whole, as with
    // 1, 10 and 0.5. A whole precision with a fractional bound, such as 1.5, 10 and 1, is refused,
    // still before any cell is written.
    if (wholeByNearest(minimum) && wholeByNearest(maximum) && wholeByNearest(precision))
        writeWholeNumbers(target, column, span, minimum, maximum, precision, random);
    else if (!wholeByNearest(precision))
        writeFractions(target, column, span, minimum, maximum, precision, random);
    else
        throw Warning("当精确值为整数时，最小值和最大值必须为整数！");
    refreshAfterFill(target, span.start, span.end);
}

} // namespace vantrel
