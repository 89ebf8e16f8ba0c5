#include "common/failure.h"
#include "recorder/record_table.h"
#include "recorder/table_paste.h"
#include "recorder/table_text.h"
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

Strings rowTexts(const RecordTable& table, int row) {
    return {std::string(table.cell(0, row)), std::string(table.cell(1, row)), std::string(table.cell(2, row)),
            std::string(table.cell(3, row))};
}

class Paste : public ::testing::Test {
  protected:
    void SetUp() override {
        fillTable(table, 9, {{"7", "7", "old"}, {"7", "7", "old"}, {"7", "7", "old"}, {"7", "7", "old"}});
        table.numberRows(1, 10);
    }
    RecordTable table;
};

TEST_F(Paste, TextFromASpreadsheetGivesTheCellsAndTheirResults) {
    // Quoted fields, CR LF, a line break inside a field, a result column and one more column.
    const std::string_view text = "2\t10\t999\textra\r\n"
                                  "\"-2\"\t\"3\"\t\r\n"
                                  "\"1.5\nsecond line\"\t2\t\"x\"\r\n";
    EXPECT_EQ(pasteTabSeparated(Power, table, 1, 1, text), (CellRange{1, 2, 1, 3}));
    EXPECT_EQ(rowTexts(table, 1), (Strings{"1", "2", "10", "1024"}));
    EXPECT_EQ(rowTexts(table, 2), (Strings{"2", "-2", "3", "-8"}));
    EXPECT_EQ(rowTexts(table, 3), (Strings{"3", "1.5", "2", "2.25"}));
    // Only the pasted rows are refreshed.
    EXPECT_EQ(rowTexts(table, 4), (Strings{"4", "7", "7", "old"}));
    EXPECT_EQ(table.rowCount(), 10);
}

TEST_F(Paste, FromTheIndexColumnOnlyTheFirstFieldIsWritten) {
    EXPECT_EQ(pasteTabSeparated(Root, table, 2, 2, "3\t999\n2\n"), (CellRange{2, 2, 2, 3}));
    EXPECT_EQ(columnTexts(table, 1, 1, 4), (Strings{"7", "7", "7", "7"}));
    EXPECT_EQ(columnTexts(table, 2, 1, 4), (Strings{"7", "3", "2", "7"}));
    EXPECT_EQ(columnTexts(table, 3, 1, 4), (Strings{"old", "1.91293118277239", "2.64575131106459", "old"}));
}

TEST_F(Paste, IntoTheResultColumnWritesNothingButRefreshesTheRows) {
    EXPECT_EQ(pasteTabSeparated(Power, table, 3, 1, "1\t2\n3\n"), (CellRange{3, 2, 1, 2}));
    EXPECT_EQ(columnTexts(table, 3, 1, 3), (Strings{"823543", "823543", "old"}));
    EXPECT_EQ(columnTexts(table, 1, 1, 3), (Strings{"7", "7", "7"}));
}

TEST_F(Paste, EmptyFieldsEmptyTheirCells) {
    pasteTabSeparated(Power, table, 1, 1, "\t2\n");
    EXPECT_EQ(rowTexts(table, 1), (Strings{"1", "", "2", "old"}));
}

TEST_F(Paste, NegativeRadicandUnderAnEvenIndexKeepsItsResultCell) {
    pasteTabSeparated(Root, table, 1, 1, "-4\t2\n");
    EXPECT_EQ(rowTexts(table, 1), (Strings{"1", "-4", "2", "old"}));
}

TEST_F(Paste, PastTheEndAddsNumberedEmptyRows) {
    table.setRowCount(4); // 3 data rows; rows 4.. keep their texts unseen
    table.setCell(3, 5, "stale");
    table.setCell(1, 6, "stale");
    EXPECT_EQ(pasteTabSeparated(Power, table, 2, 2, "2\n3\n4\n5\n"), (CellRange{2, 2, 2, 5}));
    EXPECT_EQ(table.rowCount(), 6);
    EXPECT_EQ(rowTexts(table, 2), (Strings{"2", "7", "2", "49"}));
    EXPECT_EQ(rowTexts(table, 3), (Strings{"3", "7", "3", "343"}));
    // The added rows start empty: what the old spare row and the rows beyond it held is gone.
    EXPECT_EQ(rowTexts(table, 4), (Strings{"4", "", "4", ""}));
    EXPECT_EQ(rowTexts(table, 5), (Strings{"5", "", "5", ""}));
    // The new spare row has its number.
    EXPECT_EQ(table.cell(0, 6), "6");
}

TEST_F(Paste, PastTheRowLimitWarnsAndChangesNothing) {
    table.setRowCount(RecordTable::kMaxRowCount - 1);
    const int last = table.dataRows();
    EXPECT_THROW_MSG(pasteTabSeparated(Power, table, 1, last, "1\t2\n3\t4\n5\t6\n"), Warning,
                     "添加后表格的总行数不能超过9999999行！");
    EXPECT_EQ(table.rowCount(), RecordTable::kMaxRowCount - 1);
    EXPECT_EQ(table.cell(1, last), "");
    EXPECT_EQ(table.cell(0, last + 1), "");
}

TEST_F(Paste, AFailingResultKeepsTheWrittenCells) {
    EXPECT_THROW_MSG(pasteTabSeparated(Power, table, 1, 1, "2\t3\nabc\t2\n4\t2\n"), Failure,
                     "'abc' is not a valid floating point value");
    EXPECT_EQ(rowTexts(table, 1), (Strings{"1", "2", "3", "8"}));
    EXPECT_EQ(rowTexts(table, 2), (Strings{"2", "abc", "2", "old"}));
    EXPECT_EQ(rowTexts(table, 3), (Strings{"3", "4", "2", "old"}));
}

TEST_F(Paste, NothingToPasteChangesNothing) {
    const CellRange pasted = pasteTabSeparated(Power, table, 1, 2, "");
    EXPECT_LT(pasted.lastRow, pasted.firstRow);
    EXPECT_EQ(rowTexts(table, 2), (Strings{"2", "7", "7", "old"}));
}

TEST(ReadCsvTable, OneDataRowPerRecordWithBatchResults) {
    const struct {
        const char* name;
        std::string_view csv;
        int dataRows;
        Strings operands;
        Strings results;
    } cases[] = {
        {"exported", "\xEF\xBB\xBF底数,指数,幂\r\n2,10,1\r\n-2,2,\r\n", 2, {"2", "-2"}, {"1024", "4"}},
        {"the other kind's header", "被开方数,根指数,开方根\n9,2,\n", 1, {"9"}, {"81"}},
        {"no header", "\"3\",\"2\"\n,2\n", 2, {"3", ""}, {"9", ""}},
        {"header only", "底数,指数,幂\r\n", 1, {""}, {""}},
        {"nothing", "", 1, {""}, {""}},
    };
    for (const auto& c : cases) {
        RecordTable table;
        readCsvTable(Power, table, c.csv);
        EXPECT_EQ(table.dataRows(), c.dataRows) << c.name;
        EXPECT_EQ(columnTexts(table, 1, 1, table.dataRows()), c.operands) << c.name;
        EXPECT_EQ(columnTexts(table, 3, 1, table.dataRows()), c.results) << c.name;
    }
}

TEST(ReadCsvTable, ExportedTableComesBackWithTheSameCells) {
    RecordTable table;
    fillTable(table, 3, {{"1.50", "2", "1.22474487139159"}, {"-8", "3", "-2"}, {"-4", "2", ""}});
    RecordTable back;
    readCsvTable(Root, back, csvText(table, Root));
    ASSERT_EQ(back.rowCount(), table.rowCount());
    for (int column = 1; column <= 3; ++column)
        EXPECT_EQ(columnTexts(back, column, 1, 3), columnTexts(table, column, 1, 3)) << column;
}

} // namespace
} // namespace vantrel
