// The import of spreadsheet files. The files under tests/fixtures/csv were saved by Gnumeric's
// ssconvert from one sheet (底数, 指数, 幂 over four rows) in the encodings, delimiters and line
// ends spreadsheets use; utf8_bom.csv is its CR LF UTF-8 file with the mark put in front, as
// Excel writes it.
#include "common/failure.h"
#include "common/file_io.h"
#include "recorder/record_table.h"
#include "recorder/table_csv.h"
#include "recorder/table_import.h"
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

// VANTREL_CSV_FILES has to be defined as a string literal when this is compiled; it is joined with
// the file name here, so the tests don't depend on the working directory.
std::string fixture(const std::string& name) {
    return readFile(std::string(VANTREL_CSV_FILES) + "/" + name, 1 << 20);
}

// The five files with four rows expect the same lists, so encoding, mark, delimiter and line ends
// must leave no trace in the cells. Column 3 holds the power of the other two: 0.5 to the power -2
// gives 4.
TEST(ImportTable, SpreadsheetFilesGiveTheirRows) {
    const struct {
        const char* file;
        Strings operands;
        Strings exponents;
        Strings results;
    } cases[] = {
        {"gbk.csv", {"2", "-8", "1.5", "0.5"}, {"10", "3", "2", "-2"}, {"1024", "-512", "2.25", "4"}},
        {"utf8.csv", {"2", "-8", "1.5", "0.5"}, {"10", "3", "2", "-2"}, {"1024", "-512", "2.25", "4"}},
        {"utf8_bom.csv", {"2", "-8", "1.5", "0.5"}, {"10", "3", "2", "-2"}, {"1024", "-512", "2.25", "4"}},
        {"semicolon.csv", {"2", "-8", "1.5", "0.5"}, {"10", "3", "2", "-2"}, {"1024", "-512", "2.25", "4"}},
        {"tab.txt", {"2", "-8", "1.5", "0.5"}, {"10", "3", "2", "-2"}, {"1024", "-512", "2.25", "4"}},
        {"english_header.csv", {"2", "-8"}, {"10", "3"}, {"1024", "-512"}},
    };
    for (const auto& c : cases) {
        RecordTable table;
        importTable(Power, table, fixture(c.file));
        // The row count comes from the operands, so the three lists of a case must be equally
        // long.
        const int rows = static_cast<int>(c.operands.size());
        EXPECT_EQ(table.dataRows(), rows) << c.file;
        EXPECT_EQ(columnTexts(table, 1, 1, rows), c.operands) << c.file;
        EXPECT_EQ(columnTexts(table, 2, 1, rows), c.exponents) << c.file;
        EXPECT_EQ(columnTexts(table, 3, 1, rows), c.results) << c.file;
    }
}

TEST(ImportTable, AFileWithACellThatIsNotANumberIsRefusedNamingItsLine) {
    RecordTable table;
    // Two data rows with just the first one filled: after the refusal both the row count and the
    // old text must still be there.
    fillTable(table, 2, {{"7", "7", "old"}});
    EXPECT_THROW_MSG(importTable(Power, table, fixture("bad_cell.csv")), Warning,
                     "第3行: 第1列“five”不是数字！");
    EXPECT_EQ(table.dataRows(), 2);
    EXPECT_EQ(columnTexts(table, 1, 1, 2), (Strings{"7", ""}));
}

TEST(ImportTable, RefusalsNameTheLineAsAnEditorCountsIt) {
    const struct {
        const char* name;
        std::string_view bytes;
        std::string message;
        // True where a cell is refused as no number, which throws Warning; false where calculating
        // the result throws Failure. Both messages start with the line.
        bool warning;
    } cases[] = {
        // 底数,指数 / 2,3 / 五,2 in GBK.
        {"a GBK cell", "\xB5\xD7\xCA\xFD,\xD6\xB8\xCA\xFD\r\n2,3\r\n\xCE\xE5,2\r\n",
         "第3行: 第1列“五”不是数字！", true},
        {"a quoted line break", "\"1\",2\n\"2\n\",3\n", "第2行: 第1列“2\\x0A”不是数字！", true},
        {"after a quoted line break in an ignored column", "1,2,\"a\nb\"\n4,x\n", "第3行: 第2列“x”不是数字！",
         true},
        {"a second column", "1;2\r\r3;x\r", "第3行: 第2列“x”不是数字！", true},
        {"a character GBK cannot hold", "Base,Exp\n1,2\n😀,2\n", "第3行: 第1列“😀”不是数字！", true},
        {"a first row with a number is no header", "x,3\n", "第1行: 第1列“x”不是数字！", true},
        {"a result that fails", "底数,指数\n2,3\n0,-1\n", "第3行: Floating point division by zero", false},
        {"a result that overflows", "1e400,2\n", "第1行: Floating point overflow", false},
    };
    for (const auto& c : cases) {
        RecordTable table;
        // Handlers are tried in order, so the one for Warning has to stay first: if Warning
        // derives from Failure, the other order would catch both as Failure.
        try {
            importTable(Power, table, c.bytes);
            ADD_FAILURE() << c.name << ": nothing thrown";
        } catch (const Warning& refused) {
            EXPECT_TRUE(c.warning) << c.name;
            EXPECT_EQ(refused.what(), c.message) << c.name;
        } catch (const Failure& failed) {
            EXPECT_FALSE(c.warning) << c.name;
            EXPECT_EQ(failed.what(), c.message) << c.name;
        }
        // In several cases a good row such as 2,3 comes before the failing one. It must not reach
        // the table either, so an import can't write rows as it reads them.
        EXPECT_EQ(table.cell(1, 1), "") << c.name;
    }
}

// The first row is taken as a header when it has some text and no number. ",Exp" is therefore
// skipped, while ",," becomes an empty data row. Results in the file are not taken over: the
// exported row 2,10,1 comes back with 1024. In the semicolon case commas would split both lines
// into two fields, but semicolons give three and win, so 2;3 gives 8.
TEST(ImportTable, OneDataRowPerRecordAfterAHeaderOfAnyWords) {
    const struct {
        const char* name;
        std::string_view csv;
        // Never below 1, as a table without any imported rows still has one empty data row. It is
        // checked apart from the texts for that reason.
        int dataRows;
        Strings operands;
        Strings results;
    } cases[] = {
        {"exported", "\xEF\xBB\xBF底数,指数,幂\r\n2,10,1\r\n-2,2,\r\n", 2, {"2", "-2"}, {"1024", "4"}},
        {"the other kind's header", "被开方数,根指数,开方根\n9,2,\n", 1, {"9"}, {"81"}},
        {"an English header", "Base,Exp\n9,2\n", 1, {"9"}, {"81"}},
        {"a header with one title", "Base\n9\n", 1, {"9"}, {""}},
        {"a header over an empty first column", ",Exp\n9,2\n", 1, {"9"}, {"81"}},
        {"no header", "\"3\",\"2\"\n,2\n", 2, {"3", ""}, {"9", ""}},
        {"an empty first row is no header", ",,\n3,2\n", 2, {"", "3"}, {"", "9"}},
        {"header only", "底数,指数,幂\r\n", 1, {""}, {""}},
        {"nothing", "", 1, {""}, {""}},
        {"blank lines are empty rows", "1,2\n\n\n3,4\n\n", 4, {"1", "", "", "3"}, {"1", "", "", "81"}},
        {"blanks around numbers are kept", " 2 ,3\n", 1, {" 2 "}, {"8"}},
        {"a semicolon file with decimal commas in its other columns",
         "2;3;1,5\n4;2;0,5\n",
         2,
         {"2", "4"},
         {"8", "16"}},
    };
    for (const auto& c : cases) {
        RecordTable table;
        importTable(Power, table, c.csv);
        EXPECT_EQ(table.dataRows(), c.dataRows) << c.name;
        EXPECT_EQ(columnTexts(table, 1, 1, table.dataRows()), c.operands) << c.name;
        EXPECT_EQ(columnTexts(table, 3, 1, table.dataRows()), c.results) << c.name;
    }
}

// "1.50" must not come back as "1.5", so operands travel as text. The import calculates the
// results anew, and they have to match the filled ones to the last digit; -4 under index 2 has no
// real root and stays empty.
TEST(ImportTable, ExportedTableComesBackWithTheSameCells) {
    RecordTable table;
    fillTable(table, 3, {{"1.50", "2", "1.22474487139159"}, {"-8", "3", "-2"}, {"-4", "2", ""}});
    RecordTable back;
    importTable(Root, back, csvText(table, Root));
    ASSERT_EQ(back.rowCount(), table.rowCount());
    for (int column = 1; column <= 3; ++column)
        EXPECT_EQ(columnTexts(back, column, 1, 3), columnTexts(table, column, 1, 3)) << column;
}

TEST(ImportTable, RowsPastTheLimitAreRefusedAtTheirLine) {
    std::string rows;
    for (int row = 0; row < RecordTable::kMaxRowCount; ++row)
        rows += "1\n";
    RecordTable table;
    EXPECT_THROW_MSG(importTable(Power, table, "Base\n" + rows), Warning,
                     "第10000001行: 添加后表格的总行数不能超过9999999行！");
    EXPECT_EQ(table.rowCount(), RecordTable::kInitialRowCount);
}

// A delimiter that gives the same number of fields on the lines beats one that splits them
// unevenly. In "1,5;2,5" over "3,5;1" commas give 3 and 2 fields, semicolons 2 and 2, so the
// semicolon wins. Delimiters inside quotes and blank lines don't count, and a comma is the answer
// when nothing splits the text.
TEST(DetectDelimiter, TakesTheDelimiterThatSplitsTheFirstLinesAlike) {
    const struct {
        const char* name;
        std::string_view text;
        char delimiter;
    } cases[] = {
        {"comma", "底数,指数\n2,3\n", ','},
        {"semicolon", "7;2\n8;3\n", ';'},
        {"tab", "7\t2\r\n8\t3\r\n", '\t'},
        {"semicolons with decimal commas", "1,5;2,5\n3,5;1\n", ';'},
        {"commas with a quoted semicolon", "\"a;b\",2\n\"c;d\",3\n", ','},
        {"tabs with commas in a text column", "2\t3\tx, y\n4\t5\tz\n", '\t'},
        {"the most split when none splits alike", "Base,Exp,Result\n2,3\n4;5\n", ','},
        {"one column", "2\n3\n", ','},
        {"blank lines between", "\n\n7;2\n\n8;3\n", ';'},
        {"nothing", "", ','},
    };
    for (const auto& c : cases)
        EXPECT_EQ(detectDelimiter(c.text), c.delimiter) << c.name;
}

} // namespace
} // namespace vantrel
