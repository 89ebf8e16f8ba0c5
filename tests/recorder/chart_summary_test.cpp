#include "recorder/chart_summary.h"

#include "recorder/record_table.h"
#include "table_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace vantrel {
namespace {

using testing::fillTable;

std::string summaryOf(RecorderKind kind, int dataRows, const std::vector<std::array<const char*, 3>>& rows,
                      bool logX = false, bool logY = false) {
    RecordTable table;
    fillTable(table, dataRows, rows);
    ChartData chart(kind);
    chart.readTable(table);
    return chartSummary(chart, logX, logY);
}

// The axes by their columns, scales and the values they span, each series as the legend names
// it, and the rows the chart leaves out, in the kind's own words.
TEST(ChartSummary, SaysTheAxesTheSeriesAndTheRowsLeftOut) {
    const struct {
        const char* name;
        RecorderKind kind;
        int dataRows;
        std::vector<std::array<const char*, 3>> rows;
        bool logY;
        const char* said;
    } cases[] = {
        {"nothing charted",
         RecorderKind::Power,
         9,
         {},
         false,
         "表格中没有带结果的行。没有画出的行：9行（没有结果，或有不是数的格）。"},
        {"powers",
         RecorderKind::Power,
         4,
         {{"2", "2", "4"}, {"3", "2", "9"}, {"10", "3", "1000"}, {"x", "2", "1"}},
         true,
         "横轴：底数，线性刻度，2至10。纵轴：幂，对数刻度，4至1000。指数 2：2行，指数 3：1行。"
         "没有画出的行：1行（没有结果，或有不是数的格）。"},
        {"roots",
         RecorderKind::Root,
         1,
         {{"8", "3", "2"}},
         false,
         "横轴：被开方数，线性刻度，8至8。纵轴：开方根，线性刻度，2至2。根指数 3：1行。"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(summaryOf(c.kind, c.dataRows, c.rows, false, c.logY), c.said) << c.name;
}

// Past the series a chart tells apart by colour, the others are counted together.
TEST(ChartSummary, CountsTheOtherExponentsTogether) {
    std::vector<std::array<const char*, 3>> rows;
    const char* exponents[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
    for (const char* exponent : exponents)
        rows.push_back({"1", exponent, "1"});
    const std::string said = summaryOf(RecorderKind::Power, 10, rows);
    EXPECT_NE(said.find("指数 8：1行，其他指数：2行。"), std::string::npos) << said;
}

} // namespace
} // namespace vantrel
