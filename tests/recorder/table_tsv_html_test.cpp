/*
 * Checks the two forms in which a range of cells is copied, tab separated text and an HTML table,
 * on cells with tabs, quotes and markup characters.
 */
#include "recorder/table_tsv_html.h"

#include "recorder/record_table.h"
#include "table_fixture.h"

#include <gtest/gtest.h>

namespace vantrel {
namespace {

class TableTsvHtml : public ::testing::Test {
  protected:
    void SetUp() override { testing::fillQuotedCells(table); }
    RecordTable table;
};

TEST_F(TableTsvHtml, CopiedCellsAreTabSeparatedRowsEndedByLineFeeds) {
    EXPECT_EQ(tabSeparatedText(table, {1, 3, 1, 2}), "2\t10\t1024\n-2\t3\t-8\n");
    // A text with a quote is quoted and its quotes doubled, while < and & stay as they are; in
    // HTML the quotes become entities instead.
    EXPECT_EQ(tabSeparatedText(table, {2, 3, 2, 4}), "3\t-8\n\"say \"\"hi\"\"\"\tx<y&z\n0.5\t\n");
    // An empty cell still gives its line.
    EXPECT_EQ(tabSeparatedText(table, {1, 1, 3, 4}), "\"a\tb\"\n\n");
}

TEST_F(TableTsvHtml, CopiedCellsAsAnHtmlTable) {
    EXPECT_EQ(htmlTableText(table, {1, 2, 2, 4}), "<html><head><meta charset=\"utf-8\"></head><body><table>\n"
                                                  "<tr><td>-2</td><td>3</td></tr>\n"
                                                  "<tr><td>a\tb</td><td>say &quot;hi&quot;</td></tr>\n"
                                                  "<tr><td></td><td>0.5</td></tr>\n"
                                                  "</table></body></html>\n");
}

} // namespace
} // namespace vantrel
