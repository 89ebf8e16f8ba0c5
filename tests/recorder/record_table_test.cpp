/*
 * Checks how a RecordTable keeps its texts while rows are added, removed, cleared and numbered,
 * where it limits its size, and how the number column trades width with the result column. Most
 * tests fill a numbered table, run one operation and compare a whole column joined with commas, so
 * a text in the wrong row shows up. Row 0 holds titles, the data rows follow from 1, and one spare
 * row comes after them, which makes rowCount() one more than dataRows(). Texts past the spare row
 * stay stored and readable. A larger test replays operations on a plain vector and compares after
 * each.
 */
#include "recorder/record_table.h"

#include "common/failure.h"
#include "common/number_text.h"
#include "recorder/layout_rules.h"
#include "support/expect_message.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vantrel {
namespace {

// A table as a recorder shows it: rows 1..n and the spare row numbered, data rows filled
// with "a<r>", "b<r>", "c<r>".
class NumberedTable : public ::testing::Test {
  protected:
    RecordTable table;

    void fill(int dataRows) {
        // The extra row is the spare one: fill(9) gives rowCount() 10, with numbers 1 to 10 and
        // texts in rows 1 to 9.
        table.setRowCount(dataRows + 1);
        table.numberRows(1, table.rowCount());
        for (int row = 1; row <= dataRows; ++row) {
            for (int column = 1; column <= 3; ++column)
                table.setCell(column, row, text(column, row));
        }
    }
    static std::string text(int column, int row) {
        return std::string(1, "abc"[column - 1]) + std::to_string(row);
    }

    // Column c of rows 1..last, joined with "," ("" for an empty cell).
    std::string columnTexts(int column, int last) const {
        // Commas stand between rows, so n empty rows give n - 1 of them: ten empty rows read as
        // nine commas.
        std::string joined;
        for (int row = 1; row <= last; ++row) {
            if (row > 1) joined += ',';
            joined += table.cell(column, row);
        }
        return joined;
    }
    // Callers pass a last that includes the spare row where its number matters, since that row
    // must already carry its number when an added row turns it into a data row.
    void expectNumbered(int last) const {
        for (int row = 1; row <= last; ++row)
            EXPECT_EQ(table.cell(0, row), integerText(row)) << "row " << row;
    }
};

TEST(RecordTable, StartsWithNineEmptyDataRowsAndTheDefaultLayout) {
    RecordTable table;
    EXPECT_EQ(table.rowCount(), 10);
    EXPECT_EQ(table.dataRows(), 9);
    EXPECT_EQ(table.cell(2, 5), "");
    // Reading far past the stored rows gives an empty text rather than an error.
    EXPECT_EQ(table.cell(0, 1'000'000), "");
    EXPECT_EQ(table.layout.height, 214);
    EXPECT_EQ(table.layout.width, 478);
    EXPECT_EQ(table.layout.defaultRowHeight, 20);
    EXPECT_EQ(table.layout.columnWidths, (std::array<int, 4>{30, 120, 120, 180}));
}

TEST(RecordTable, KeepsTextsBeyondRowCountAndShowsThemAgain) {
    RecordTable table;
    // 21 rows are 20 data rows and the spare one, so row 20 below is the last data row.
    table.setRowCount(21);
    table.setCell(1, 15, "2");
    table.setCell(3, 20, "1024");
    table.setRowCount(6);
    // Shrinking to 6 rows only moves the end of the table; row 15 lies beyond it and can still be
    // read.
    EXPECT_EQ(table.cell(1, 15), "2");
    table.setRowCount(21);
    EXPECT_EQ(table.cell(1, 15), "2");
    EXPECT_EQ(table.cell(3, 20), "1024");
}

TEST(RecordTable, RowCountKeepsAtLeastOneDataRow) {
    RecordTable table;
    table.setRowCount(-5);
    // The smallest table is one data row plus the spare row, so -5 and 1 both end at 2.
    EXPECT_EQ(table.rowCount(), 2);
    table.setRowCount(1);
    EXPECT_EQ(table.rowCount(), 2);
}

TEST(RecordTable, ReservingRowsChangesNothingThatReads) {
    RecordTable table;
    table.setCell(2, 3, "kept");
    table.reserveRows(5000);
    // Rows count from the title row 0, so reaching row 5000 takes 5001 stored rows.
    EXPECT_GE(table.storedRows(), 5001);
    EXPECT_EQ(table.rowCount(), 10);
    EXPECT_EQ(table.cell(2, 3), "kept");
    EXPECT_EQ(table.cell(1, 5000), "");
    table.reserveRows(2); // never shrinks
    EXPECT_GE(table.storedRows(), 5001);
    EXPECT_EQ(table.cell(2, 3), "kept");
}

TEST(RecordTable, IgnoresCellsOutsideTheGrid) {
    RecordTable table;
    // Columns run from 0 to 3 and rows start at 0; a write outside them is dropped and a read
    // there gives an empty text.
    table.setCell(4, 1, "x");
    table.setCell(1, -1, "x");
    EXPECT_EQ(table.cell(4, 1), "");
    EXPECT_EQ(table.cell(-1, 1), "");
    EXPECT_EQ(table.cell(1, -1), "");
}

TEST_F(NumberedTable, AddingARowLeavesTheSpareRowsNumberInThNewLastRow) {
    fill(9);
    // The new row takes position 9, so a9 moves to row 10 and row 11 becomes the spare row.
    table.addRow(9);
    EXPECT_EQ(table.dataRows(), 10);
    expectNumbered(11);
    // The command writes only the new spare row's number; 10 was written while it was spare.
    EXPECT_EQ(columnTexts(1, 11), "a1,a2,a3,a4,a5,a6,a7,a8,,a9,");
}

TEST_F(NumberedTable, AddingAtTheTopMovesEveryRowDown) {
    fill(4);
    table.addRow(1);
    EXPECT_EQ(columnTexts(1, 6), ",a1,a2,a3,a4,");
    EXPECT_EQ(columnTexts(3, 5), ",c1,c2,c3,c4");
    expectNumbered(6);
}

TEST_F(NumberedTable, AddingOverwritesTheSpareRowButNotTheRowsBeyond) {
    fill(3);
    table.setCell(1, 4, "spare");
    table.setCell(1, 5, "beyond");
    table.addRow(2);
    // Row 4 was the spare row and receives a3. Row 5 becomes the new spare row and keeps the text
    // it already had.
    EXPECT_EQ(columnTexts(1, 5), "a1,,a2,a3,beyond");
}

TEST_F(NumberedTable, DeletingAMiddleRowMovesTheRowsBelowUpAndKeepsNumbers) {
    fill(5);
    table.setCell(1, 7, "beyond");
    table.deleteRow(2);
    EXPECT_EQ(table.dataRows(), 4);
    // The old spare row 6 moves up to row 5 and row 6 is emptied, while row 7 stays where it was.
    EXPECT_EQ(columnTexts(1, 7), "a1,a3,a4,a5,,,beyond");
    expectNumbered(5);
}

TEST_F(NumberedTable, DeletingTheOnlyRowEmptiesIt) {
    fill(1);
    table.deleteRow(1);
    // The last data row is emptied instead of removed, which keeps the minimum of one.
    EXPECT_EQ(table.dataRows(), 1);
    EXPECT_EQ(columnTexts(1, 1) + columnTexts(2, 1) + columnTexts(3, 1), "");
    EXPECT_EQ(table.cell(0, 1), "1");
}

TEST_F(NumberedTable, RemoveRowIgnoresRowsThatAreNoDataRows) {
    fill(3);
    // With three data rows, 0 is the title row, 4 the spare row, and 99 and -1 lie outside the
    // table.
    for (int row : {0, 4, 99, -1})
        table.removeRow(row);
    EXPECT_EQ(table.dataRows(), 3);
    EXPECT_EQ(columnTexts(1, 3), "a1,a2,a3");
}

TEST_F(NumberedTable, DeletingAllRowsLeavesOneEmptyRowAndAddingGivesTwoNumberedRows) {
    fill(9);
    table.deleteAllRows();
    EXPECT_EQ(table.dataRows(), 1);
    // Ten empty rows give nine commas for each of the two columns, 18 together.
    EXPECT_EQ(columnTexts(1, 10) + columnTexts(3, 10), ",,,,,,,,,,,,,,,,,,");
    table.addRow(1);
    EXPECT_EQ(table.dataRows(), 2);
    expectNumbered(3);
}

TEST_F(NumberedTable, AddingSeveralRowsNumbersTheDataRowsAndTheNewSpareRow) {
    fill(9);
    // The first argument is the position and the second the count: rows 4 to 6 become empty and a4
    // moves to row 7.
    table.addRows(4, 3);
    EXPECT_EQ(table.dataRows(), 12);
    EXPECT_EQ(columnTexts(1, 12), "a1,a2,a3,,,,a4,a5,a6,a7,a8,a9");
    expectNumbered(13);
    table.addRow(12);
    expectNumbered(14);
}

TEST_F(NumberedTable, AddingSeveralRowsRefusesPositionsOutsideTheDataRows) {
    fill(3);
    // Position 4 is the spare row of a three-row table, 0 is the title row, and a count of 0 adds
    // nothing.
    table.addRows(4, 2);
    table.addRows(0, 2);
    table.addRows(1, 0);
    EXPECT_EQ(table.dataRows(), 3);
    EXPECT_EQ(columnTexts(1, 3), "a1,a2,a3");
}

TEST_F(NumberedTable, DeletingARangeMovesTheRowsBelowUpWithoutRenumbering) {
    fill(9);
    table.setCell(1, 11, "beyond");
    // Both ends are included, so rows 2 and 3 go and 9 - 2 = 7 data rows remain.
    table.deleteRows(2, 3);
    EXPECT_EQ(table.dataRows(), 7);
    EXPECT_EQ(columnTexts(1, 11), "a1,a4,a5,a6,a7,a8,a9,,,,beyond");
    expectNumbered(8);
}

TEST_F(NumberedTable, DeletingTheWholeRangeWorksAsDeleteAll) {
    fill(4);
    table.deleteRows(1, 4);
    EXPECT_EQ(table.dataRows(), 1);
    EXPECT_EQ(columnTexts(1, 5), ",,,,");
}

TEST_F(NumberedTable, DeletingARangeClampsToTheCurrentRows) {
    fill(5);
    // The end is cut back to the last data row: 4 to 40 becomes 4 to 5 and three rows remain. A
    // range that starts past the data, as 9 to 12 does below, deletes nothing.
    table.deleteRows(4, 40);
    EXPECT_EQ(table.dataRows(), 3);
    EXPECT_EQ(columnTexts(1, 5), "a1,a2,a3,,");
    table.deleteRows(9, 12);
    EXPECT_EQ(table.dataRows(), 3);
}

TEST_F(NumberedTable, ClearingEmptiesDataAndKeepsNumbersAndTitles) {
    fill(3);
    table.setCell(1, 0, "底数");
    table.clearData(1, table.rowCount());
    // Three columns of four empty rows give three commas each, nine in all.
    EXPECT_EQ(columnTexts(1, 4) + columnTexts(2, 4) + columnTexts(3, 4), std::string(9, ','));
    EXPECT_EQ(table.cell(1, 0), "底数");
    expectNumbered(4);
}

TEST_F(NumberedTable, NumberingRewritesANumberThatWasOverwritten) {
    fill(5);
    table.setCell(0, 3, "x");
    table.renumber();
    expectNumbered(5);
}

// Every operation against a plain vector model of the same rules, over many rows, so that
// block boundaries inside the store (some 44,000 rows apart) are crossed, blocks split and
// merge.
TEST(RecordTableStore, AgreesWithAPlainModelAcrossBlockBoundaries) {
    RecordTable table;
    std::vector<std::string> model(400'000);
    auto put = [&](int row, const std::string& text) {
        table.setCell(1, row, text);
        model[row] = text;
    };
    table.setRowCount(120'001);
    // The loop runs past the spare row 120,001, so the rows beyond the table hold texts to compare
    // too.
    for (int row = 1; row < 130'000; ++row)
        put(row, std::to_string(row));
    auto moveDown = [&](int from, int last, int by) {
        // Copies from the bottom up, because the ranges overlap and going down would overwrite
        // rows not yet moved.
        for (int r = last; r >= from; --r)
            model[r + by] = model[r];
        for (int r = from; r < from + by; ++r)
            model[r].clear();
    };
    auto moveUp = [&](int first, int count, int n) {
        // The copy goes up to n + 1, since removing a single row moves the spare row up as well.
        for (int r = first; r + count <= n + 1; ++r)
            model[r] = model[r + count];
        for (int r = n + 2 - count; r <= n + 1; ++r)
            model[r].clear();
    };
    auto check = [&](const char* step) {
        // ASSERT_EQ returns from this lambda alone, so each step reports its first difference and
        // the test goes on.
        for (int row = 0; row < 390'000; ++row)
            ASSERT_EQ(table.cell(1, row), model[row]) << step << " row " << row;
    };
    int n = 120'000;
    table.addRow(1);
    moveDown(1, n, 1), ++n;
    check("add at top");
    table.addRows(43'000, 100'000);
    moveDown(43'000, n, 100'000), n += 100'000;
    check("add several");
    table.removeRow(5);
    moveUp(5, 1, n), --n;
    check("remove");
    // A range delete leaves the spare row and the rows beyond where they were.
    table.deleteRows(100, 180'000);
    // Rows 100 to 180,000 are 179,901 rows. The copy stops at n, not n + 1, which is why moveUp
    // does not fit here.
    for (int r = 100; r + 179'901 <= n; ++r)
        model[r] = model[r + 179'901];
    for (int r = n - 179'900; r <= n; ++r)
        model[r].clear();
    n -= 179'901;
    check("delete range");
    EXPECT_EQ(table.dataRows(), n);
}

TEST(RecordTable, RefusesToGrowPastItsLimitWithOneWording) {
    RecordTable table;
    const char* const limit = "添加后表格的总行数不能超过9999999行！";
    EXPECT_THROW_MSG(table.addRows(1, RecordTable::kMaxRowCount), Warning, limit);
    // The refused call leaves the table as it was. The limit itself is allowed, as the next call
    // shows, and one row more is not.
    EXPECT_EQ(table.rowCount(), 10);
    table.setRowCount(RecordTable::kMaxRowCount);
    EXPECT_THROW_MSG(table.addRow(1), Warning, limit);
    EXPECT_EQ(table.rowCount(), RecordTable::kMaxRowCount);
    // The argument takes the place of the opening words 添加后; the rest of the sentence stays the
    // same.
    EXPECT_EQ(rowLimitWarning("记录文件的行数过多，"), "记录文件的行数过多，表格的总行数不能超过9999999行！");
}

struct NumberColumnCase {
    // Becomes the suffix of the test's name, so it has to be unique and made of letters and
    // digits.
    const char* name;
    std::array<int, 4> before;
    bool show;
    std::array<int, 4> after;
};

class NumberColumn : public ::testing::TestWithParam<NumberColumnCase> {};

// Hiding adds the number column's width to the result column: 180 + 30 = 210. Showing always takes
// 30, so a column hidden at 50 comes back at 30. Repeating either changes nothing, and a result
// column of 20 stops at 0 rather than going negative.
TEST_P(NumberColumn, HandsItsWidthToTheResultColumn) {
    TableLayout layout;
    layout.columnWidths = GetParam().before;
    if (GetParam().show)
        showNumberColumn(layout);
    else
        hideNumberColumn(layout);
    EXPECT_EQ(layout.columnWidths, GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(
    ShowAndHide, NumberColumn,
    ::testing::Values(NumberColumnCase{"HideDefault", {30, 120, 120, 180}, false, {0, 120, 120, 210}},
                      NumberColumnCase{"ShowAfterHide", {0, 120, 120, 210}, true, {30, 120, 120, 180}},
                      NumberColumnCase{"HideWide", {50, 120, 120, 100}, false, {0, 120, 120, 150}},
                      NumberColumnCase{"ShowTakesThirty", {0, 120, 120, 150}, true, {30, 120, 120, 120}},
                      NumberColumnCase{"ShowWhenShown", {50, 120, 120, 100}, true, {50, 120, 120, 100}},
                      NumberColumnCase{"HideWhenHidden", {0, 120, 120, 100}, false, {0, 120, 120, 100}},
                      NumberColumnCase{"ShowNarrowResult", {0, 120, 120, 20}, true, {30, 120, 120, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vantrel
