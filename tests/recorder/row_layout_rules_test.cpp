// The bounds that the row and layout dialogs add to their checks: positions against the
// table's current rows, the row limit of a table, and the largest sizes.
#include "common/failure.h"
#include "recorder/row_layout_rules.h"
#include "support/expect_message.h"

#include <gtest/gtest.h>

namespace vantrel {
namespace {

TEST(RowInsertionCheck, PositionIsCheckedAgainstTheCurrentRowsToo) {
    RecordTable table; // nine data rows
    table.setRowCount(6);
    // Opened at nine rows, five rows left since: position 6 would reach beyond the table.
    EXPECT_THROW_MSG(checkRowInsertion("1", "6", 9, &table), Warning,
                     "增加行的起始位置不能大于表格的总行数！");
    const RowInsertion last = checkRowInsertion("2", "5", 9, &table);
    EXPECT_EQ(last.at, 5);
    EXPECT_EQ(last.count, 2);
    // Grown since the opening: the row total still bounds the position.
    table.setRowCount(20);
    EXPECT_THROW_MSG(checkRowInsertion("1", "10", 9, &table), Warning,
                     "增加行的起始位置不能大于表格的总行数！");
}

TEST(RowInsertionCheck, ATableStaysWithinTheRowLimit) {
    RecordTable table;
    table.setRowCount(RecordTable::kMaxRowCount - 3); // room for three more rows
    const int n = table.dataRows();
    EXPECT_EQ(checkRowInsertion("3", "1", n, &table).count, 3);
    EXPECT_THROW_MSG(checkRowInsertion("4", "1", n, &table), Warning,
                     "添加后表格的总行数不能超过9999999行！");
    EXPECT_THROW_MSG(checkRowInsertion("2147483647", "1", n, &table), Warning,
                     "添加后表格的总行数不能超过9999999行！");
}

TEST(RowInsertionCheck, WithoutATableOnlyTheRowTotalCounts) {
    EXPECT_EQ(checkRowInsertion("50000000", "9", 9, nullptr).at, 9);
}

TEST(RowDeletionCheck, RangeIsCheckedAgainstTheCurrentRowsToo) {
    RecordTable table;
    table.setRowCount(4); // three data rows, opened at nine
    EXPECT_THROW_MSG(checkRowDeletion("1", "4", 9, &table), Warning,
                     "删除行的起始位置和结束位置均不能大于表格的总行数！");
    EXPECT_EQ(checkRowDeletion("1", "3", 9, &table).last, 3);
}

// Negative numbers cannot be typed, only pasted; they name no row and no width.
TEST(NegativeValues, AreRefusedLikeZero) {
    RecordTable table;
    EXPECT_THROW_MSG(checkRowInsertion("-3", "1", 9, &table), Warning, "增加的行数不能为空或0！");
    EXPECT_THROW_MSG(checkRowInsertion("3", "-1", 9, &table), Warning, "增加行的起始位置不能为空或0！");
    EXPECT_THROW_MSG(checkRowDeletion("-1", "3", 9, &table), Warning,
                     "删除行的起始位置和结束位置均不能为空或0！");
    const std::array<PromptedText, 4> widths{{{"30", ""}, {"-5", ""}, {"1", ""}, {"1", ""}}};
    EXPECT_THROW_MSG(checkColumnWidths(widths, 478), Warning, "列宽不能为空或0！");
}

struct SizeCase {
    const char* name;
    SizeSetting setting;
    const char* text;
    int value;           // expected when accepted
    const char* refusal; // expected warning, or nullptr
};

class SizeValueCheck : public ::testing::TestWithParam<SizeCase> {};

TEST_P(SizeValueCheck, AcceptsOrRefuses) {
    const SizeCase& c = GetParam();
    const SizeSettingInfo& info = sizeSettingInfo(c.setting);
    if (c.refusal)
        EXPECT_THROW_MSG(checkSizeValue(info, c.text), Warning, c.refusal);
    else
        EXPECT_EQ(checkSizeValue(info, c.text), c.value);
}

INSTANTIATE_TEST_SUITE_P(
    Bounds, SizeValueCheck,
    ::testing::Values(
        SizeCase{"RowHeightMaximum", SizeSetting::RowHeight, "200", 200, nullptr},
        SizeCase{"RowHeightBeyond", SizeSetting::RowHeight, "201", 0, "行高必须在1到200像素之间！"},
        SizeCase{"RowHeightNegative", SizeSetting::RowHeight, "-20", 0, "行高必须在1到200像素之间！"},
        SizeCase{"TableHeightMaximum", SizeSetting::TableHeight, "30000", 30000, nullptr},
        SizeCase{"TableHeightBeyond", SizeSetting::TableHeight, "30001", 0,
                 "表格高度必须在1到30000像素之间！"},
        SizeCase{"TableWidthBeyond", SizeSetting::TableWidth, "2147483647", 0,
                 "表格宽度必须在1到30000像素之间！"},
        SizeCase{"TableWidthMinimum", SizeSetting::TableWidth, "1", 1, nullptr}),
    [](const ::testing::TestParamInfo<SizeCase>& info) { return std::string(info.param.name); });

TEST(ColumnWidthCheck, SumsWithoutOverflow) {
    const std::array<PromptedText, 4> huge{
        {{"2147483647", ""}, {"2147483647", ""}, {"2147483647", ""}, {"2147483647", ""}}};
    EXPECT_THROW_MSG(checkColumnWidths(huge, 478), Warning, "4列的列宽总和不可超过表格宽度！");
}

} // namespace
} // namespace vantrel
