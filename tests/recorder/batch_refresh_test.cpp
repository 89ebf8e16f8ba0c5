/*
 * Works out a recorder's result from the texts of its two operands and fills the result column
 * over a span of rows. batchResult gives a text, or nothing when an operand is empty or the root
 * does not exist, and throws Failure for text that is no number and for arithmetic that fails.
 * refreshResults applies it row by row: nothing leaves the cell as it was, and a failure ends the
 * run with the earlier rows already written.
 */
#include "common/failure.h"
#include "recorder/batch_refresh.h"
#include "recorder/record_table.h"
#include "support/expect_message.h"
#include "table_fixture.h"

#include <gtest/gtest.h>

namespace vantrel {
namespace {

using testing::columnTexts;
using testing::fillTable;
using Strings = std::vector<std::string>;

constexpr auto Power = RecorderKind::Power;
constexpr auto Root = RecorderKind::Root;

// A negative first operand with a fractional second one is worked out on its absolute value and
// given its sign back: -8 with index 2.5 is -(8^0.4), and -4 to the power 0.5 is -2. Whole
// exponents follow the usual sign rule, and an even root of a negative number has no result.
TEST(BatchResult, WorkedResults) {
    const struct {
        RecorderKind kind;
        const char* a;
        const char* b;
        std::optional<std::string> expected;
    } cases[] = {
        {Root, "27", "3", "3"},
        {Root, "-8", "3", "-2"},
        {Root, "-4", "2", std::nullopt},
        {Root, "1.50", "2", "1.22474487139159"},
        {Root, "0", "2", "0"}, // the cell-edit rule would clear here
        {Root, "-8", "2.5", "-2.29739670999407"},
        {Power, "2", "10", "1024"},
        {Power, "-2", "3", "-8"},
        {Power, "-4", "0.5", "-2"},
        {Power, "0", "0", "1"},
        {Power, "-2", "2", "4"},
        {Power, "-2", "-2", "0.25"},
        {Power, "-2", "0", "1"},
        {Power, "2", "", std::nullopt},
        {Power, "", "2", std::nullopt},
        {Root, "", "", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(batchResult(c.kind, c.a, c.b), c.expected) << c.a << " " << c.b;
}

// An index of 0 fails because the root needs 1 divided by it, and 0 to the power -1 fails in the
// same way. 10 to the power 400 lies beyond the largest double, about 1.8E308.
TEST(BatchResult, Failures) {
    EXPECT_THROW_MSG(batchResult(Root, "5", "0"), Failure, "Floating point division by zero");
    EXPECT_THROW_MSG(batchResult(Power, "-", "2"), Failure, "'-' is not a valid floating point value");
    EXPECT_THROW_MSG(batchResult(Power, "2", "5-"), Failure, "'5-' is not a valid floating point value");
    EXPECT_THROW_MSG(batchResult(Power, "0", "-1"), Failure, "Floating point division by zero");
    EXPECT_THROW_MSG(batchResult(Power, "10", "400"), Failure, "Floating point overflow");
    // As the cell-edit rule: 1 divided by a power beyond double is an overflow, not "0".
    EXPECT_THROW_MSG(batchResult(Power, "-10", "-400"), Failure, "Floating point overflow");
}

TEST(RefreshResults, ComputesTheSpanOnlyAndStopsAtTheLastDataRow) {
    RecordTable table;
    fillTable(table, 4,
              {{"3", "2", ""}, {"2", "3", "old"}, {"2", "", "kept"}, {"-4", "2", "kept"}, {"5", "2", ""}});
    // The end of the span may lie past the table. Row 2 becomes 2^3 = 8 over its old text, and row
    // 3, without an exponent, keeps its cell.
    refreshResults(Power, table, 2, 9);
    // Row 1 lies before the span, row 5 beyond the table's last data row.
    EXPECT_EQ(columnTexts(table, 3, 1, 5), (Strings{"", "8", "kept", "16", ""}));
    // Row 4 shows 16 from the power run before: -4 has no square root, so this run leaves the cell
    // alone.
    refreshResults(Root, table, 1, 4);
    EXPECT_EQ(columnTexts(table, 3, 1, 5),
              (Strings{"1.73205080756888", "1.25992104989487", "kept", "16", ""}));
}

TEST(RefreshResults, AFailureKeepsTheRowsBeforeIt) {
    RecordTable table;
    fillTable(table, 3, {{"4", "2", ""}, {"4", "0", "old"}, {"9", "2", ""}});
    EXPECT_THROW_MSG(refreshResults(Root, table, 1, 3), Failure, "Floating point division by zero");
    // Row 1 was written before row 2 failed; row 2 keeps its old text and row 3 is never reached.
    EXPECT_EQ(columnTexts(table, 3, 1, 3), (Strings{"2", "old", ""}));
}

} // namespace
} // namespace vantrel
