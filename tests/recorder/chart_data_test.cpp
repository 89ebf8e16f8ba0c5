/*
 * Turns a table of operands, exponents and results into chart points, one series per exponent, and
 * works out the axes, ticks, pixel positions and curves to draw them with. ChartData is filled by
 * readTable and then kept in step by readRow after each edit, as it does not notice changes to the
 * table itself. Its value spans go to axisOver, the axes go to axisTicks and PlotMapping, and the
 * mapping in turn serves drawnPoints and curveLines. The tests follow that path, from small tables
 * with known points to a hundred thousand rows.
 */
#include "recorder/chart_data.h"

#include "common/number_text.h"
#include "recorder/record_table.h"
#include "table_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace vantrel {
namespace {

using testing::fillTable;
using Points = std::vector<ChartPoint>;

// Rows without a result, or with a cell that is no number, have no point; "2.0" is exponent 2.
const std::vector<std::array<const char*, 3>> kSmallPowers{
    {"2", "2", "4"},
    {"3", "2", "9"},
    {"2", "3", "8"},
    {"5", "", ""},
    {"2", "0.5", "1.4142135623731"},
    {"1.2.3", "2", "5"},
    {"4", "2.0", "16"},
    {"1", "2", ""},
    {"-2", "3", "-8"},
    {".", "3", "0"},
};

TEST(ChartData, OneSeriesPerExponentWithThePointsOfItsRows) {
    RecordTable table;
    fillTable(table, 12, kSmallPowers);
    ChartData chart(RecorderKind::Power);
    chart.readTable(table);

    // Series are ordered by exponent, each with its number of points: row 5 for 0.5, rows 1, 2 and
    // 7 for 2, and rows 3, 9 and 10 for 3.
    EXPECT_EQ(chart.series(), (std::vector<ChartSeries>{{0.5, 1}, {2, 3}, {3, 3}}));
    EXPECT_EQ(chart.otherRows(), 0);
    EXPECT_EQ(chart.chartedRows(), 7);
    EXPECT_EQ(chart.seriesPoints(0), (Points{{2, 1.4142135623731}}));
    EXPECT_EQ(chart.seriesPoints(1), (Points{{2, 4}, {3, 9}, {4, 16}}));
    // Points stay in row order. The last one is row 10, whose operand "." is read as 0.
    EXPECT_EQ(chart.seriesPoints(2), (Points{{2, 8}, {-2, -8}, {0, 0}}));
    // The index just past the last series stands for the rows that have no series of their own;
    // here there are none.
    EXPECT_TRUE(chart.seriesPoints(3).empty());
    // Row 4 lacks an exponent and a result, row 6 has "1.2.3" as its operand, row 8 has no result,
    // and rows 11 and 12 lie beyond the ten given.
    for (int row : {4, 6, 8, 11, 12})
        EXPECT_FALSE(chart.point(row)) << row;
    EXPECT_EQ(chart.point(7), (ChartPoint{4, 16}));
    EXPECT_EQ(chart.xSpan().min, -2);
    EXPECT_EQ(chart.xSpan().max, 4);
    EXPECT_EQ(chart.ySpan().min, -8);
    EXPECT_EQ(chart.ySpan().max, 16);
}

TEST(ChartData, AnEditReadsItsRowAgain) {
    RecordTable table;
    fillTable(table, 12, kSmallPowers);
    ChartData chart(RecorderKind::Power);
    chart.readTable(table);
    const auto before = chart.version();

    table.setCell(1, 2, "5");
    table.setCell(3, 2, "25");
    // Setting cells leaves the chart as it was until the row is read again. That read replaces the
    // point in place, so it keeps its position within the series.
    chart.readRow(table, 2);
    EXPECT_EQ(chart.point(2), (ChartPoint{5, 25}));
    EXPECT_EQ(chart.seriesPoints(1), (Points{{2, 4}, {5, 25}, {4, 16}}));
    EXPECT_EQ(chart.xSpan().max, 5);
    // The version has to change with the data, so that a holder of an earlier one can tell that
    // its chart is out of date.
    EXPECT_NE(chart.version(), before);

    // Moved to another exponent, and then out of the chart.
    table.setCell(2, 1, "3");
    chart.readRow(table, 1);
    // Row 1 leaves exponent 2 with two rows and makes four for exponent 3.
    EXPECT_EQ(chart.series(), (std::vector<ChartSeries>{{0.5, 1}, {2, 2}, {3, 4}}));
    table.setCell(2, 5, "");
    chart.readRow(table, 5);
    // Row 5 was the only one with exponent 0.5, so the series goes with it and the ones behind it
    // move up by one index.
    EXPECT_EQ(chart.series(), (std::vector<ChartSeries>{{2, 2}, {3, 4}}));
    EXPECT_FALSE(chart.point(5));
    EXPECT_EQ(chart.chartedRows(), 6);

    // The row that held the largest operand and result moves inwards: the spans shrink.
    chart.xSpan();
    table.setCell(1, 2, "1");
    table.setCell(3, 2, "1");
    chart.readRow(table, 2);
    // The largest values now come from row 7, with 4 and 16. A span that only ever widened would
    // still report 5 and 25.
    EXPECT_EQ(chart.xSpan().max, 4);
    EXPECT_EQ(chart.ySpan().max, 16);
    EXPECT_EQ(chart.xSpan().count, 6);
}

// Ten exponents: 1 to 10 with 1 to 10 rows each, and two with 3 rows to test the tie.
TEST(ChartData, BeyondEightExponentsTheOnesWithMostRowsKeepTheirSeries) {
    RecordTable table;
    std::vector<std::array<std::string, 3>> rows;
    for (int exponent = 1; exponent <= 10; ++exponent)
        for (int i = 0; i < (exponent == 2 ? 3 : exponent); ++i)
            rows.push_back({"2", integerText(exponent), "1"});
    // Data rows are numbered from 1, so the table needs one row more than there are entries.
    table.setRowCount(static_cast<int>(rows.size()) + 1);
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (int column = 1; column <= 3; ++column)
            table.setCell(column, static_cast<int>(i) + 1, rows[i][column - 1]);
    ChartData chart(RecorderKind::Power);
    chart.readTable(table);

    // Exponents 2 and 3 tie at three rows for the last of the eight places, and the smaller one
    // gets it. The chosen series are then ordered by exponent, not by size.
    EXPECT_EQ(chart.series(),
              (std::vector<ChartSeries>{{2, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}, {9, 9}, {10, 10}}));
    EXPECT_EQ(chart.otherRows(), 1 + 3);
    // With eight series, index 8 holds the remaining points: one of exponent 1 and three of
    // exponent 3.
    EXPECT_EQ(chart.seriesPoints(8).size(), 4u);
}

// The three decades are a ratio of 1000 between the largest and smallest value: 500 / 0.5 just
// reaches it, 499 / 0.5 = 998 does not. Without any values a logarithmic scale is not possible
// either.
TEST(ChartData, LogarithmicAxesWhereValuesAreAllPositiveAndSpanThreeDecades) {
    const struct {
        const char* name;
        std::vector<double> values;
        bool possible;
        bool suggested;
    } cases[] = {
        {"three decades", {0.5, 500}, true, true},
        {"less", {0.5, 499}, true, false},
        {"a zero", {0, 500}, false, false},
        {"a negative", {-1, 1e6}, false, false},
        {"none", {}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordTable table;
        table.setRowCount(static_cast<int>(c.values.size()) + 1);
        for (std::size_t i = 0; i < c.values.size(); ++i) {
            const int row = static_cast<int>(i) + 1;
            table.setCell(1, row, formatNumber(c.values[i]));
            // With exponent 1 and the result equal to the operand, both spans hold the same
            // values, so one can be checked along x and the other along y.
            table.setCell(2, row, "1");
            table.setCell(3, row, formatNumber(c.values[i]));
        }
        ChartData chart(RecorderKind::Power);
        chart.readTable(table);
        EXPECT_EQ(logScalePossible(chart.xSpan()), c.possible);
        EXPECT_EQ(logScaleSuggested(chart.ySpan()), c.suggested);
    }
}

TEST(ChartAxes, SpareATwentiethOfTheSpreadAtEitherEnd) {
    // The values run from -10 to 30, a spread of 40, so each end of the linear axis gains 2. The
    // logarithmic axis uses only the positive values, 1 to 30, and its ends are powers of ten: it
    // starts a twentieth of log10(30) below 0.
    ValueSpan span{3, -10, 30, 2, 1, 30};
    const Axis linear = axisOver(span, false);
    EXPECT_DOUBLE_EQ(linear.from, -12);
    EXPECT_DOUBLE_EQ(linear.to, 32);
    const Axis log = axisOver(span, true);
    EXPECT_NEAR(log.from, -std::log10(30) / 20, 1e-12);
    EXPECT_NEAR(log.to, std::log10(30) * 21 / 20, 1e-12);
    // A single value has no spread to take a twentieth of, so the axis reaches 1 to either side.
    const Axis single = axisOver(ValueSpan{1, 5, 5, 1, 5, 5}, false);
    EXPECT_EQ(single.from, 4);
    EXPECT_EQ(single.to, 6);
    // The spread from -1E308 to 1E308 is itself beyond double, and the ends must stay finite all
    // the same.
    const Axis huge = axisOver(ValueSpan{2, -1e308, 1e308, 1, 1e308, 1e308}, false);
    EXPECT_TRUE(std::isfinite(huge.from) && std::isfinite(huge.to));
}

// Every tick of an axis is written alike: no axis mixes 1E18 with 1000000000.
TEST(ChartAxes, TicksAtRoundValuesOrDecadesAllWrittenAlike) {
    const struct {
        const char* name;
        Axis axis;
        double pixels;
        // The least distance in pixels that the caller wants between ticks. At 300 pixels for
        // 1.05E9, steps of 5E8 lie about 143 pixels apart; asking for 160 moves the step up to
        // 1E9. With 0 the ticks still keep a distance of their own.
        double spacing;
        std::vector<std::string> labels;
    } cases[] = {
        {"halves with one place", {-0.3, 2.2, false}, 350, 0, {"0.0", "0.5", "1.0", "1.5", "2.0"}},
        // 3 × 0.1 is 0.30000000000000004.
        {"tenths", {0.05, 0.35, false}, 280, 0, {"0.1", "0.2", "0.3"}},
        {"whole numbers", {-2.4, 5.4, false}, 400, 0, {"-2", "0", "2", "4"}},
        {"up to a billion", {0, 1.05e9, false}, 300, 0, {"0", "500000000", "1000000000"}},
        {"room for wide labels", {0, 1.05e9, false}, 300, 160, {"0", "1000000000"}},
        {"past 1E15 all scientific", {0, 2.1e18, false}, 350, 0, {"0", "5E17", "1E18", "1.5E18", "2E18"}},
        {"straddling 1E15", {0, 2.1e15, false}, 350, 0, {"0", "5E14", "1E15", "1.5E15", "2E15"}},
        {"tiny values scientific", {-1e-6, 4.2e-5, false}, 500, 0, {"0", "1E-5", "2E-5", "3E-5", "4E-5"}},
        {"small steps on a large value",
         {1.00001, 1.00004, false},
         280,
         0,
         {"1.00002", "1.00003", "1.00004"}},
        {"decades written plainly", {0.8, 4.2, true}, 300, 0, {"10", "100", "1000", "10000"}},
        {"decades below 0.001 as powers",
         {-5.5, 2.5, true},
         500,
         0,
         {"10⁻⁵", "10⁻⁴", "10⁻³", "10⁻²", "10⁻¹", "10⁰", "10¹", "10²"}},
        {"twenty decades as powers",
         {-0.5, 20.5, true},
         300,
         0,
         {"10⁰", "10⁴", "10⁸", "10¹²", "10¹⁶", "10²⁰"}},
        {"within two decades", {0.1, 1.1, true}, 300, 0, {"2", "5", "10"}},
        {"within two decades, less room", {0.1, 1.1, true}, 120, 0, {"3", "10"}},
        {"within two decades, large", {20.2, 21.2, true}, 300, 0, {"2E20", "5E20", "1E21"}},
    };
    // A logarithmic axis is given in exponents, so {0.1, 1.1} covers about 1.26 to 12.6. Under two
    // decades it has ticks within the decade, and on a long axis it skips decades: 21 of them on
    // 300 pixels leave about 14 pixels each, so every fourth is marked.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> labels;
        for (const AxisTick& tick : axisTicks(c.axis, c.pixels, c.spacing))
            labels.push_back(tick.label());
        EXPECT_EQ(labels, c.labels);
    }
    // A power of ten is "10" with its exponent apart, to be drawn raised.
    const auto powers = axisTicks({-5.5, 2.5, true}, 500);
    EXPECT_EQ(powers[0].text, "10");
    EXPECT_EQ(powers[0].exponent, "-5");
    // Decades written plainly have the whole number in their text and leave the exponent empty,
    // which tells the two forms apart.
    EXPECT_EQ(axisTicks({0.8, 4.2, true}, 300)[0].exponent, "");
}

// Pixel y grows downwards, so the smallest value lies at the full height of 200 and the largest at
// 0. The caller passes plain values even on a logarithmic axis: 10 has the logarithm 1, halfway
// between 0 and 2, and lands at 100.
TEST(ChartMapping, PutsTheAxisEndsAtThePlotEdges) {
    const PlotMapping mapping({-1, 3, false}, {0, 2, true}, 400, 200);
    EXPECT_DOUBLE_EQ(mapping.valueX(-1), 0);
    EXPECT_DOUBLE_EQ(mapping.valueX(3), 400);
    EXPECT_DOUBLE_EQ(mapping.valueY(1), 200);
    EXPECT_DOUBLE_EQ(mapping.valueY(10), 100);
    EXPECT_DOUBLE_EQ(mapping.valueY(100), 0);
    // Zero has no logarithm and so no position. The result is not a number, and a caller has to
    // check for that before drawing.
    EXPECT_TRUE(std::isnan(mapping.valueY(0)));
}

TEST(ChartData, DrawsOnePointPerSeriesInEachSmallSquare) {
    constexpr int kRows = 100'000;
    RecordTable table;
    table.setRowCount(kRows + 1);
    for (int row = 1; row <= kRows; ++row) {
        table.setCell(1, row, integerText(row));
        // Odd rows get exponent 2 and even rows 3, which leaves 50,000 points in each series.
        table.setCell(2, row, row % 2 ? "2" : "3");
        table.setCell(3, row, formatNumber(std::pow(row, row % 2 ? 2.0 : 3.0)));
    }
    ChartData chart(RecorderKind::Power);
    chart.readTable(table);
    const PlotMapping mapping(axisOver(chart.xSpan(), false), axisOver(chart.ySpan(), false), 600, 400);
    const auto drawn = chart.drawnPoints(mapping);
    // One list for each of the two series and a last one for the rows outside them, which is
    // present even when empty.
    ASSERT_EQ(drawn.size(), 3u);
    for (std::size_t series = 0; series < 2; ++series) {
        std::set<std::pair<int, int>> cells;
        for (const PlotPoint& p : drawn[series]) {
            EXPECT_TRUE(p.x >= 0 && p.x <= 600 && p.y >= 0 && p.y <= 400);
            // The insertion fails if the square already holds a point of the same series. Each
            // series has its own set, so points of different series may share a square.
            EXPECT_TRUE(
                cells.insert({int(p.x) / ChartData::kCellPixels, int(p.y) / ChartData::kCellPixels}).second);
        }
        // A curve across the plot touches a few hundred squares, not fifty thousand.
        EXPECT_GT(drawn[series].size(), 200u);
        EXPECT_LT(drawn[series].size(), 2000u);
    }
    EXPECT_TRUE(drawn[2].empty());
}

TEST(ChartData, ASmallTableDrawsEveryPoint) {
    RecordTable table;
    fillTable(table, 12, kSmallPowers);
    ChartData chart(RecorderKind::Power);
    chart.readTable(table);
    const PlotMapping mapping(axisOver(chart.xSpan(), false), axisOver(chart.ySpan(), false), 600, 400);
    const auto drawn = chart.drawnPoints(mapping);
    // Three series and the list for other rows. No point is dropped, because no two points of a
    // series fall into the same square at this size.
    ASSERT_EQ(drawn.size(), 4u);
    EXPECT_EQ(drawn[0].size(), 1u);
    EXPECT_EQ(drawn[1].size(), 3u);
    ASSERT_EQ(drawn[2].size(), 3u);
    // The second point of exponent 3 is row 9, so the drawn points keep the order of the rows.
    EXPECT_FLOAT_EQ(drawn[2][1].x, static_cast<float>(mapping.valueX(-2)));
    EXPECT_FLOAT_EQ(drawn[2][1].y, static_cast<float>(mapping.valueY(-8)));
}

// Logarithms are worked out on the first logarithmic drawing and kept up to date by edits.
TEST(ChartData, LogarithmicAxesDrawAnEditedRowWhereItNowIs) {
    RecordTable table;
    fillTable(table, 3, {{"1", "2", "1"}, {"10", "2", "100"}, {"1000", "2", "1000000"}});
    ChartData chart(RecorderKind::Power);
    chart.readTable(table);
    // Built anew on each call, because the spans behind the axes can change with every edit.
    const auto logMapping = [&] {
        return PlotMapping(axisOver(chart.xSpan(), true), axisOver(chart.ySpan(), true), 600, 400);
    };
    // This first drawing has to come before the edit: the check is that values worked out for it
    // are not used again for the changed row.
    ASSERT_EQ(chart.drawnPoints(logMapping())[0].size(), 3u);

    fillTable(table, 3, {{"1", "2", "1"}, {"100", "2", "10000"}, {"1000", "2", "1000000"}});
    // Row 2 alone differs from the first filling, so reading that one row is enough. The spans
    // stay at 1 to 1000 and 1 to 1000000, and only the middle point moves.
    chart.readRow(table, 2);
    const PlotMapping mapping = logMapping();
    const auto drawn = chart.drawnPoints(mapping);
    ASSERT_EQ(drawn[0].size(), 3u);
    EXPECT_NEAR(drawn[0][1].x, mapping.valueX(100), 0.01);
    EXPECT_NEAR(drawn[0][1].y, mapping.valueY(10000), 0.01);
}

TEST(ChartCurves, BreakWhereTheyHaveNoValueAndAtPoles) {
    // The plot is 100 pixels wide per unit of x, so x = 0 lies at pixel 200. Curves without a
    // value for negative x start there.
    const PlotMapping plot({-2, 2, false}, {-4, 4, false}, 400, 200);
    const struct {
        const char* name;
        RecorderKind kind;
        double exponent;
        std::size_t lines;
        float firstX; // where the first line begins
    } cases[] = {
        {"square", RecorderKind::Power, 2, 1, 0},      {"half power", RecorderKind::Power, 0.5, 1, 200},
        {"reciprocal", RecorderKind::Power, -1, 2, 0}, {"square root", RecorderKind::Root, 2, 1, 200},
        {"cube root", RecorderKind::Root, 3, 1, 0},    {"index zero", RecorderKind::Root, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The exponent is held fixed and x runs across the plot. 1/x is split in two at its pole,
        // a cube root exists on both sides of 0 and stays in one piece, and a root of index zero
        // gives no line at all.
        const auto lines = curveLines(c.kind, c.exponent, plot);
        ASSERT_EQ(lines.size(), c.lines);
        if (lines.empty()) continue;
        EXPECT_FLOAT_EQ(lines[0].front().x, c.firstX);
        EXPECT_FLOAT_EQ(lines.back().back().x, 400);
    }
    // No sample falls on 0 here, so only the jump from below the plot to above it breaks 1/x.
    EXPECT_EQ(curveLines(RecorderKind::Power, -1, PlotMapping({-1.99, 2.01, false}, {-4, 4, false}, 400, 200))
                  .size(),
              2u);
    // The square is on the curve's own values: 2 squared is 4, the top edge.
    const auto square = curveLines(RecorderKind::Power, 2, plot);
    EXPECT_FLOAT_EQ(square[0].front().y, 0);
    // The middle sample is at x = 0, where the square is 0, halfway up an axis from -4 to 4 and so
    // at pixel 100 of 200.
    EXPECT_FLOAT_EQ(square[0][square[0].size() / 2].y, 100);
}

} // namespace
} // namespace vantrel
