/*
 * Checks the table's CSV and tab-separated output, and the reader that splits such text back into
 * records. Expected strings pin the exact bytes of the CSV, while tables of small inputs pin how
 * the reader treats quotes, line ends and empty records. The last test joins both directions:
 * cells are written out, read back and compared with the table. Readers are driven by calling
 * next() until it returns false, looking at the current record's fields, count or start after each
 * successful call.
 */
#include "recorder/record_table.h"
#include "recorder/table_csv.h"
#include "recorder/table_tsv_html.h"
#include "table_fixture.h"

#include <gtest/gtest.h>

namespace vantrel {
namespace {

using testing::fillQuotedCells;
using Records = std::vector<std::vector<std::string>>;

// Copies each record into strings of its own before the next call to next(), since fields() hands
// out string_views.
Records readAll(std::string_view text, char delimiter) {
    Records records;
    DelimitedReader reader(text, delimiter);
    while (reader.next())
        records.emplace_back(reader.fields().begin(), reader.fields().end());
    return records;
}

class TableCsv : public ::testing::Test {
  protected:
    void SetUp() override { fillQuotedCells(table); }
    RecordTable table;
};

TEST_F(TableCsv, CsvHasTheMarkTheTitlesAndOneQuotedLinePerDataRow) {
    // The fixture sets five rows for four data rows, so row 5 is the spare one and its text must
    // not reach the output.
    table.setCell(1, 5, "the spare row is no data row");
    table.setCell(1, 4, "1,5");
    EXPECT_EQ(csvText(table, RecorderKind::Root), "\xEF\xBB\xBF被开方数,根指数,开方根\r\n"
                                                  "2,10,1024\r\n"
                                                  "-2,3,-8\r\n"
                                                  "a\tb,\"say \"\"hi\"\"\",x<y&z\r\n"
                                                  "\"1,5\",0.5,\r\n");
    RecordTable empty;
    // Two rows are one data row and the spare one, hence a single line of two commas for three
    // empty cells.
    empty.setRowCount(2);
    EXPECT_EQ(csvText(empty, RecorderKind::Power), "\xEF\xBB\xBF底数,指数,幂\r\n,,\r\n");
}

// A quote opens quoting only at the start of a field: 5" keeps its quote, while "a"b loses the
// pair and reads ab. Empty lines at the end yield no records, yet a last line holding just a
// delimiter is a record of two empty fields.
TEST(DelimitedReader, ReadsWhatSpreadsheetsWrite) {
    const struct {
        const char* name;
        std::string_view text;
        Records expected;
    } cases[] = {
        {"line feeds", "1\t2\n3\t4\n", {{"1", "2"}, {"3", "4"}}},
        {"CR LF", "1\t2\r\n3\t4\r\n", {{"1", "2"}, {"3", "4"}}},
        {"lone CR", "1\r2\r", {{"1"}, {"2"}}},
        {"no last line end", "1\t2\r\n3\t4", {{"1", "2"}, {"3", "4"}}},
        {"empty fields", "1\t\t3\n\t\n", {{"1", "", "3"}, {"", ""}}},
        {"empty last lines", "1\r\n\r\n\n", {{"1"}}},
        {"an empty line between", "1\n\n2", {{"1"}, {""}, {"2"}}},
        {"only line ends", "\r\n", {}},
        {"nothing", "", {}},
        {"quoted delimiter and quotes", "\"a\tb\"\t\"say \"\"hi\"\"\"\n", {{"a\tb", "say \"hi\""}}},
        {"quoted line breaks", "\"two\r\nlines\"\t5\r\n6\r\n", {{"two\r\nlines", "5"}, {"6"}}},
        {"an empty quoted field", "\"\"\t1\n", {{"", "1"}}},
        {"just a quote", "\"\"\"\"\n", {{"\""}}},
        {"text after the closing quote", "\"a\"b\tc\n", {{"ab", "c"}}},
        {"no closing quote", "1\t\"open\nend", {{"1", "open\nend"}}},
        {"a quote inside a field", "5\"\t6\n", {{"5\"", "6"}}},
        {"a trailing delimiter", "x\t", {{"x", ""}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(readAll(c.text, '\t'), c.expected) << c.name;
    EXPECT_EQ(readAll("1,\"2,5\",3\r\n", ','), (Records{{"1", "2,5", "3"}}));
}

// CR LF counts as one line end, but LF CR as two. So "1\r\n\r\r\n2" ends the 1, then gives one
// empty record for the lone CR and one for the second CR LF.
TEST(DelimitedReader, BlankLinesAndRunsOfCrAreEmptyRecordsUpToTheLastRecord) {
    const struct {
        const char* name;
        std::string_view text;
        Records expected;
    } cases[] = {
        {"line feeds", "1\n\n\n2\n\n\n", {{"1"}, {""}, {""}, {"2"}}},
        {"lone CRs", "1\r\r\r2\r\r", {{"1"}, {""}, {""}, {"2"}}},
        {"CR LF and a lone CR", "1\r\n\r\r\n2", {{"1"}, {""}, {""}, {"2"}}},
        {"before the first", "\n\r1", {{""}, {""}, {"1"}}},
        {"an open quote holds the line ends after it", "1\n\"\n\n", {{"1"}, {"\n\n"}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(readAll(c.text, ','), c.expected) << c.name;
}

TEST(DelimitedReader, KeepsOnlyTheFieldsAskedForAndCountsTheRest) {
    const std::string_view text = "1,2,3\n\"a,b\",\"c\nd\"x,e\n4\n,x\"y,\"z,\"\"w\",\n";
    // The second record has three fields, as the comma and the line feed inside quotes split
    // nothing; the fourth has four, the first and last of them empty.
    const std::vector<std::size_t> counts{3, 3, 1, 4};
    for (const std::size_t kept :
         {std::size_t{0}, std::size_t{1}, std::size_t{2}, DelimitedReader::kAllFields}) {
        const Records all = readAll(text, ',');
        DelimitedReader reader(text, ',', kept);
        for (std::size_t record = 0; record < all.size(); ++record) {
            ASSERT_TRUE(reader.next()) << kept;
            // A record may be shorter than the limit: with two fields kept, the record "4" still
            // shows one. fieldCount() ignores the limit and gives 3 for the first record even when
            // none is kept.
            const std::size_t shown = std::min(kept, all[record].size());
            EXPECT_EQ(std::vector<std::string>(reader.fields().begin(), reader.fields().end()),
                      std::vector<std::string>(all[record].begin(), all[record].begin() + shown))
                << kept << " " << record;
            EXPECT_EQ(reader.fieldCount(), counts[record]) << kept << " " << record;
        }
        EXPECT_FALSE(reader.next()) << kept;
    }
    // The loop compares the reader with itself, so one record is also held against literal fields.
    EXPECT_EQ(readAll(text, ',')[3], (std::vector<std::string>{"", "x\"y", "z,\"w", ""}));
}

TEST(DelimitedReader, TellsWhereEachRecordBeginsAndOnWhichLine) {
    const std::string_view text = "a\r\n\"b\nc\"\rd\n\ne";
    DelimitedReader reader(text, ',');
    std::vector<std::size_t> starts;
    std::vector<std::size_t> lines;
    while (reader.next()) {
        starts.push_back(reader.recordStart());
        lines.push_back(lineNumberAt(text, reader.recordStart()));
    }
    EXPECT_EQ(starts, (std::vector<std::size_t>{0, 3, 9, 11, 12}));
    EXPECT_EQ(lines, (std::vector<std::size_t>{1, 2, 4, 5, 6}));
    // An offset past the end gives the last line.
    EXPECT_EQ(lineNumberAt(text, text.size() + 5), 6u);
}

TEST(DelimitedReader, FieldsOfEarlierRecordsDoNotLeakIntoLaterOnes) {
    // Each field holds a doubled quote that must be reduced to one, and the second record has
    // fewer fields than the first, so anything left over would show as a wrong text or an extra
    // field.
    DelimitedReader reader("\"a\"\"\"\t\"b\"\"\"\n\"c\"\"\"\n", '\t');
    ASSERT_TRUE(reader.next());
    EXPECT_EQ(reader.fields(), (std::vector<std::string_view>{"a\"", "b\""}));
    ASSERT_TRUE(reader.next());
    EXPECT_EQ(reader.fields(), (std::vector<std::string_view>{"c\""}));
    EXPECT_FALSE(reader.next());
}

TEST_F(TableCsv, WrittenTextReadsBackAsTheCells) {
    table.setCell(2, 4, "\"\"");
    for (const char delimiter : {'\t', ','}) {
        const std::string text = delimiter == '\t' ? tabSeparatedText(table, {1, 3, 1, 4})
                                                   : std::string(withoutByteOrderMark(csvText(table, {})));
        Records expected;
        // Only the CSV starts with a line of titles. Its byte order mark is taken off above, or it
        // would be read as part of the first title.
        if (delimiter == ',') expected.push_back({"底数", "指数", "幂"});
        for (int row = 1; row <= 4; ++row)
            expected.push_back({std::string(table.cell(1, row)), std::string(table.cell(2, row)),
                                std::string(table.cell(3, row))});
        EXPECT_EQ(readAll(text, delimiter), expected) << delimiter;
    }
}

} // namespace
} // namespace vantrel
