/*
 * Pastes tab separated text into a recorder's table, from a cell or over a selection, and checks
 * which cells are written, which results are calculated again and what a refusal leaves behind.
 * The fixture's filled rows hold 7, 7 and "old"; as "old" is no power or root, a result that still
 * reads "old" was not calculated. Refused pastes are compared with a copy of the rows taken
 * beforehand, because a paste is carried out whole or not at all. The last test checks firstLine
 * on its own.
 */
#include "common/failure.h"
#include "recorder/record_table.h"
#include "recorder/table_paste.h"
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

// Copies the texts into strings of its own, so a row taken before a paste can be compared after
// the table has changed. Column 0 is the row's number.
Strings rowTexts(const RecordTable& table, int row) {
    return {std::string(table.cell(0, row)), std::string(table.cell(1, row)), std::string(table.cell(2, row)),
            std::string(table.cell(3, row))};
}

class Paste : public ::testing::Test {
  protected:
    // Nine data rows and the spare one below them make a row count of 10, and the spare row is
    // numbered too. Rows 5 to 9 have empty operands and results.
    void SetUp() override {
        fillTable(table, 9, {{"7", "7", "old"}, {"7", "7", "old"}, {"7", "7", "old"}, {"7", "7", "old"}});
        table.numberRows(1, 10);
    }
    RecordTable table;
};

TEST_F(Paste, TextFromASpreadsheetGivesTheCellsAndTheirResults) {
    // Quoted fields, CR LF, a result column and one more column.
    const std::string_view text = "2\t10\t999\textra\r\n"
                                  "\"-2\"\t\"3\"\t\r\n"
                                  "\"1.5\"\t2\t\"x\ty\"\r\n";
    // A CellRange lists its columns first, then its rows: columns 1 to 2, rows 1 to 3. It covers
    // the operand cells written, not the results calculated from them.
    EXPECT_EQ(pasteTabSeparated(Power, table, 1, 1, text), (CellRange{1, 2, 1, 3}));
    EXPECT_EQ(rowTexts(table, 1), (Strings{"1", "2", "10", "1024"}));
    EXPECT_EQ(rowTexts(table, 2), (Strings{"2", "-2", "3", "-8"}));
    EXPECT_EQ(rowTexts(table, 3), (Strings{"3", "1.5", "2", "2.25"}));
    // Only the pasted rows are refreshed.
    EXPECT_EQ(rowTexts(table, 4), (Strings{"4", "7", "7", "old"}));
    EXPECT_EQ(table.rowCount(), 10);
}

// The second field, 999, would land in the result column and is dropped. The radicand 7 already in
// the rows is used with the new indexes: index 3 gives 1.91293118277239, index 2 gives
// 2.64575131106459.
TEST_F(Paste, FromTheIndexColumnOnlyTheFirstFieldIsWritten) {
    EXPECT_EQ(pasteTabSeparated(Root, table, 2, 2, "3\t999\n2\n"), (CellRange{2, 2, 2, 3}));
    EXPECT_EQ(columnTexts(table, 1, 1, 4), (Strings{"7", "7", "7", "7"}));
    EXPECT_EQ(columnTexts(table, 2, 1, 4), (Strings{"7", "3", "2", "7"}));
    EXPECT_EQ(columnTexts(table, 3, 1, 4), (Strings{"old", "1.91293118277239", "2.64575131106459", "old"}));
}

TEST_F(Paste, IntoTheResultColumnIsRefusedWithTheReason) {
    EXPECT_THROW_MSG(pasteTabSeparated(Power, table, 3, 1, "1\t2\n3\n"), Warning,
                     "“幂”列的结果由程序计算，不能粘贴。请从“底数”列或“指数”列开始粘贴！");
    // Filling a selection is refused like pasting from a cell, and the titles in the message are
    // those of the recorder's kind.
    EXPECT_THROW_MSG(pasteTabSeparated(Root, table, CellRange{3, 3, 1, 4}, "1"), Warning,
                     "“开方根”列的结果由程序计算，不能粘贴。请从“被开方数”列或“根指数”列开始粘贴！");
    EXPECT_EQ(columnTexts(table, 3, 1, 3), (Strings{"old", "old", "old"}));
    EXPECT_EQ(columnTexts(table, 1, 1, 3), (Strings{"7", "7", "7"}));
}

TEST_F(Paste, EmptyFieldsEmptyTheirCells) {
    // The empty first field replaces the 7. With one operand missing there is nothing to
    // calculate, so the result cell keeps its text.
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
    // Four values from row 2 reach row 5, so the table grows to five data rows and a spare one, a
    // row count of 6. The old spare row 4 still held 7, 7, "old" from SetUp; without emptying it,
    // the pasted 4 would have been given a result.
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
    // Three lines from the last data row would end two rows below it, at row kMaxRowCount, and the
    // spare row would pass the limit. The first line would still fit, yet it must not be written.
    const int last = table.dataRows();
    EXPECT_THROW_MSG(pasteTabSeparated(Power, table, 1, last, "1\t2\n3\t4\n5\t6\n"), Warning,
                     "添加后表格的总行数不能超过9999999行！");
    EXPECT_EQ(table.rowCount(), RecordTable::kMaxRowCount - 1);
    EXPECT_EQ(table.cell(1, last), "");
    EXPECT_EQ(table.cell(0, last + 1), "");
}

// Every row of the table as it stands, to compare before and after a refused paste.
std::vector<Strings> allRows(const RecordTable& table) {
    std::vector<Strings> rows;
    // Runs from row 0 to one row past the spare one, so a write just outside the table shows up. A
    // changed row count shows up too, as a list of another length.
    for (int row = 0; row <= table.rowCount() + 1; ++row)
        rows.push_back(rowTexts(table, row));
    return rows;
}

// The message names the row of the table, not the line of the text: in "past the end" the ninth
// line, pasted from row 2, is row 10. Control characters are written as escapes, and a text of 101
// characters is cut to 64 and an ellipsis.
TEST_F(Paste, ACellThatIsNotANumberPastesNothingAndIsNamed) {
    const std::string longText(100, '1');
    const struct {
        const char* name;
        // A std::string with its length given, because a plain literal would end at the NUL of one
        // case.
        std::string text;
        int column;
        int row;
        std::string warning;
    } cases[] = {
        {"a word", "2\t3\nfive\t2\n", 1, 1, "第2行“底数”列的“five”不是数字，没有粘贴任何内容！"},
        {"grouped digits", "2\t3\n\"1,000\"\t2\n", 1, 1,
         "第2行“底数”列的“1,000”不是数字，没有粘贴任何内容！"},
        {"a percentage", "2\t50%\n", 1, 1, "第1行“指数”列的“50%”不是数字，没有粘贴任何内容！"},
        {"a full-width digit", "2\t3\n\t3\n\t２\n", 1, 1, "第3行“指数”列的“２”不是数字，没有粘贴任何内容！"},
        {"a Unicode minus", "−5\n", 2, 1, "第1行“指数”列的“−5”不是数字，没有粘贴任何内容！"},
        {"a quoted line break", "\"1.5\nsecond line\"\t2\n", 1, 1,
         "第1行“底数”列的“1.5\\x0Asecond line”不是数字，没有粘贴任何内容！"},
        {"a NUL", std::string("5\0\t2\n", 5), 1, 1, "第1行“底数”列的“5\\0”不是数字，没有粘贴任何内容！"},
        {"a long text", "2\t3\n" + longText + "x\t2\n", 1, 1,
         "第2行“底数”列的“" + longText.substr(0, 64) + "…”不是数字，没有粘贴任何内容！"},
        {"past the end", "1\n1\n1\n1\n1\n1\n1\n1\nx\n", 1, 2,
         "第10行“底数”列的“x”不是数字，没有粘贴任何内容！"},
    };
    // One copy serves the whole loop, since no case may change the table.
    const std::vector<Strings> before = allRows(table);
    for (const auto& c : cases) {
        EXPECT_THROW_MSG(pasteTabSeparated(Power, table, c.column, c.row, c.text), Warning, c.warning);
        EXPECT_EQ(allRows(table), before) << c.name;
    }
}

TEST_F(Paste, ARowWhoseResultFailsPastesNothing) {
    // Puts an unreadable index into row 3 before the copy is taken. The first paste fails earlier,
    // at 0 to the power -1 in row 2; the second writes column 1 alone and fails on this "-".
    table.setCell(2, 3, "-");
    const std::vector<Strings> before = allRows(table);
    EXPECT_THROW_MSG(pasteTabSeparated(Power, table, 1, 1, "2\t3\n0\t-1\n4\t2\n"), Failure,
                     "Floating point division by zero");
    // The row's other operand, already in the table, is read too.
    EXPECT_THROW_MSG(pasteTabSeparated(Power, table, 1, 1, "2\n2\n2\n"), Failure,
                     "'-' is not a valid floating point value");
    EXPECT_THROW_MSG(pasteTabSeparated(Root, table, 2, 1, "3\n0\n"), Failure,
                     "Floating point division by zero");
    EXPECT_EQ(allRows(table), before);
}

TEST_F(Paste, ASingleValueFillsEverySelectedOperandCell) {
    // The selection includes the result column, which is left out of the fill, so the returned
    // range ends at column 2. The line break after the value doesn't make it a second row.
    EXPECT_EQ(pasteTabSeparated(Power, table, CellRange{1, 3, 2, 3}, "2\r\n"), (CellRange{1, 2, 2, 3}));
    EXPECT_EQ(rowTexts(table, 1), (Strings{"1", "7", "7", "old"}));
    EXPECT_EQ(rowTexts(table, 2), (Strings{"2", "2", "2", "4"}));
    EXPECT_EQ(rowTexts(table, 3), (Strings{"3", "2", "2", "4"}));
    EXPECT_EQ(rowTexts(table, 4), (Strings{"4", "7", "7", "old"}));

    EXPECT_EQ(pasteTabSeparated(Root, table, CellRange{2, 2, 3, 5}, "\"3\""), (CellRange{2, 2, 3, 5}));
    // Row 3 has the radicand 2 from the fill above and row 4 still has 7, so index 3 gives their
    // cube roots. Row 5 has no radicand and gets no result.
    EXPECT_EQ(columnTexts(table, 2, 2, 6), (Strings{"2", "3", "3", "3", ""}));
    EXPECT_EQ(columnTexts(table, 3, 2, 6), (Strings{"4", "1.25992104989487", "1.91293118277239", "", ""}));

    const std::vector<Strings> before = allRows(table);
    EXPECT_THROW_MSG(pasteTabSeparated(Power, table, CellRange{1, 2, 5, 9}, "x"), Warning,
                     "第5行“底数”列的“x”不是数字，没有粘贴任何内容！");
    EXPECT_EQ(allRows(table), before);
    // Two fields are no single value: they paste from the top left cell.
    EXPECT_EQ(pasteTabSeparated(Power, table, CellRange{1, 2, 6, 9}, "2\t"), (CellRange{1, 2, 6, 6}));
    EXPECT_EQ(rowTexts(table, 6), (Strings{"6", "2", "", ""}));
    EXPECT_EQ(rowTexts(table, 7), (Strings{"7", "", "", ""}));
}

TEST_F(Paste, NothingToPasteChangesNothing) {
    const CellRange pasted = pasteTabSeparated(Power, table, 1, 2, "");
    // An empty paste is reported as a range whose last row lies before its first; code using the
    // range has to expect that.
    EXPECT_LT(pasted.lastRow, pasted.firstRow);
    EXPECT_EQ(rowTexts(table, 2), (Strings{"2", "7", "7", "old"}));
}

// A lone CR ends the line as well, and the CR of a CR LF pair is not left on the text.
TEST(FirstLine, KeepsWhatStandsBeforeTheFirstLineBreak) {
    EXPECT_EQ(firstLine("12\n34"), "12");
    EXPECT_EQ(firstLine("12\r\n34"), "12");
    EXPECT_EQ(firstLine("12\r34"), "12");
    EXPECT_EQ(firstLine("\n34"), "");
    EXPECT_EQ(firstLine("1234"), "1234");
}

} // namespace
} // namespace vantrel
