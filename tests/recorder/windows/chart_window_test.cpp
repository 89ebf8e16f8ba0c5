/*
 * Works a recorder's chart window as a user would: opened from the grid's menu, kept up to date by
 * edits and commands, hidden, shown again and saved. Tests put rows into the table, directly or
 * through the cell editor, and open the chart by its action. They then look at the data the chart
 * has read and at the picture it draws, where the colour at a point's place tells which series is
 * drawn there. Rows written directly have to be announced with tableChanged.
 */
#include "recorder/windows/chart_window.h"

#include "common/number_text.h"
#include "recorder/windows/chart_view.h"
#include "recorder/windows/record_grid.h"
#include "recorder/windows/recorder_window.h"
#include "support/picture_checks.h"
#include "support/recorder_controls.h"
#include "support/ui_driver.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace vantrel {
namespace {

using namespace testing;

class ChartWindowTest : public ::testing::Test {
  protected:
    // Must stay ahead of the two references: members are initialised in the order of their
    // declaration, and both windows are reached through app.
    App app;
    RecorderWindow& power = app.windows->powerRecorder();
    RecorderWindow& root = app.windows->rootRecorder();
    // Removed with its contents when the fixture is destroyed, so saved pictures don't pile up.
    QTemporaryDir folder;

    void SetUp() override {
        // A fatal failure in SetUp keeps the test's body from running.
        ASSERT_TRUE(folder.isValid());
        power.showWindow();
        root.showWindow();
    }

    // Writes the rows as a command does, without the result rule.
    static void write(RecorderWindow& recorder, const std::vector<std::array<const char*, 3>>& rows) {
        // One more than the rows given, for the spare row at the end. The table counts rows and
        // columns from 1, the arrays from 0.
        recorder.table().setRowCount(static_cast<int>(rows.size()) + 1);
        for (std::size_t i = 0; i < rows.size(); ++i)
            for (int column = 1; column <= 3; ++column)
                recorder.table().setCell(column, static_cast<int>(i) + 1, rows[i][column - 1]);
        recorder.tableChanged();
    }

    // Types into a cell through the grid's editor and leaves it, as a user does.
    static void enter(RecorderWindow& recorder, int column, int row, const QString& text) {
        // The grid's model counts from 0 and lacks the table's number column, so table column 1 is
        // model column 0.
        recordGrid(recorder)->setCurrentIndex(recordGrid(recorder)->model()->index(row - 1, column - 1));
        focus(recordGrid(recorder));
        QTest::keyClick(recordGrid(recorder), Qt::Key_F2);
        CellEditor* editor = recordGrid(recorder)->openEditor();
        // Leaves this helper alone, not the calling test, which goes on with the cell unedited.
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        type(editor, text);
        focus(recordGrid(recorder));
    }

    static ChartWindow& openChart(RecorderWindow& recorder) {
        trigger(&recorder, "showchart");
        // EXPECT rather than ASSERT, as googletest's fatal checks can't be used in a function that
        // returns a value. After a failure here the next line would go through a null pointer.
        EXPECT_NE(recorder.chart(), nullptr);
        return *recorder.chart();
    }

    // The colour of the chart's picture where the value lands, the marker of a point there.
    static QColor colourAt(const ChartWindow& chart, ChartPoint point) {
        const QImage image = chart.pictureImage();
        // Mapping and plot area are asked for at the picture's own size, which need not be the
        // window's. The mapping counts from the plot's corner, so its left and top are added.
        const PlotMapping mapping = chart.view->mapping(image.size());
        const QRect plot = chart.view->plotArea(image.size());
        const QPoint at(plot.left() + static_cast<int>(mapping.valueX(point.x)),
                        plot.top() + static_cast<int>(mapping.valueY(point.y)));
        return image.pixelColor(at);
    }
    // A series' colour depends on how many series there are as well as on its number, so it has to
    // be asked for after the edit being checked.
    static QColor colourOf(const ChartWindow& chart, std::size_t series) {
        return ChartView::seriesColour(series, chart.data().series().size());
    }
};

TEST_F(ChartWindowTest, TheGridsContextMenuOpensTheChart) {
    QAction* item = action(&power, "showchart");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), "图表");
    ASSERT_NE(gridMenu(power), nullptr);
    EXPECT_TRUE(gridMenu(power)->actions().contains(item));
    // Nothing is made before it is asked for, and no menu bar item changed.
    EXPECT_EQ(power.chart(), nullptr);
    EXPECT_EQ(item->shortcut(), QKeySequence());

    ChartWindow& chart = openChart(power);
    EXPECT_TRUE(chart.isVisible());
    EXPECT_FALSE(chart.isModal());
    EXPECT_EQ(chart.windowTitle(), "图表 - 乘方记录器 - Vantrel V1.2");
    EXPECT_EQ(openChart(root).windowTitle(), "图表 - 开方记录器 - Vantrel V1.2");
    EXPECT_NE(root.chart(), power.chart());
    EXPECT_TRUE(app.dialogs.shown.empty());
}

TEST_F(ChartWindowTest, ShowsASeriesPerExponentWithThePointsOfItsRows) {
    write(power, {{"1", "2", "1"}, {"2", "2", "4"}, {"2", "3", "8"}, {"3", "", ""}, {"-1", "3", "-1"}});
    ChartWindow& chart = openChart(power);
    // A series is its exponent and its number of points, here two points each for 2 and 3. The row
    // without exponent and result gives no point. Points keep the order of their rows, so 2 comes
    // before -1 in the second series.
    EXPECT_EQ(chart.data().series(), (std::vector<ChartSeries>{{2, 2}, {3, 2}}));
    EXPECT_EQ(chart.data().seriesPoints(0), (std::vector<ChartPoint>{{1, 1}, {2, 4}}));
    EXPECT_EQ(chart.data().seriesPoints(1), (std::vector<ChartPoint>{{2, 8}, {-1, -1}}));
    for (const auto& [point, series] : {std::pair{ChartPoint{1, 1}, 0},
                                        {ChartPoint{2, 4}, 0},
                                        {ChartPoint{2, 8}, 1},
                                        {ChartPoint{-1, -1}, 1}}) {
        EXPECT_EQ(colourAt(chart, point), colourOf(chart, series)) << point.x << " " << point.y;
    }
}

TEST_F(ChartWindowTest, FollowsAnEditWhileShown) {
    // The row edited below lies between the other two, so the values still run from 1 to 4 and
    // from 1 to 16 after the edit.
    write(power, {{"1", "2", "1"}, {"2", "2", "4"}, {"4", "2", "16"}});
    ChartWindow& chart = openChart(power);
    // Shows that the point is drawn to begin with; otherwise its absence after the edit would
    // prove nothing.
    ASSERT_EQ(colourAt(chart, {2, 4}), colourOf(chart, 0));

    enter(power, 1, 2, "3");
    // point takes the table's row number, counted from 1. The 9 comes from the recorder's own
    // calculation, as just the 3 was typed.
    EXPECT_EQ(chart.data().point(2), (ChartPoint{3, 9}));
    EXPECT_EQ(colourAt(chart, {3, 9}), colourOf(chart, 0));
    EXPECT_NE(colourAt(chart, {2, 4}), colourOf(chart, 0));

    // A failing rule leaves the edit in its cell, and an operand that reads as no number
    // leaves the row without a point.
    enter(power, 1, 2, "1.2.");
    ASSERT_FALSE(app.dialogs.shown.empty());
    EXPECT_EQ(app.dialogs.last().text, "'1.2.' is not a valid floating point value.");
    EXPECT_EQ(chart.data().point(2), std::nullopt);

    // An edit that clears the result takes the point away.
    enter(power, 2, 3, QString(QChar(8)));
    EXPECT_EQ(chart.data().point(3), std::nullopt);
    // Row 2 holds "1.2." and row 3 lost its exponent to the backspace typed over it, so row 1 is
    // left.
    EXPECT_EQ(chart.data().chartedRows(), 1);
}

TEST_F(ChartWindowTest, FollowsACommandThatRewritesTheTable) {
    write(power, {{"1", "2", "1"}, {"2", "2", "4"}});
    ChartWindow& chart = openChart(power);
    trigger(&power, "clearing");
    EXPECT_EQ(chart.data().chartedRows(), 0);
    EXPECT_TRUE(chart.data().series().empty());
    // A chart without points must still draw a picture.
    EXPECT_TRUE(drawsSomething(chart.pictureImage()));
}

TEST_F(ChartWindowTest, TheTitleAboveThePlotIsTheRecordersTitleLine) {
    ChartWindow& chart = openChart(power);
    const QImage before = chart.pictureImage();
    power.setProperties({"一百万行乘方记录", "", "", ""});
    EXPECT_NE(chart.pictureImage(), before);
    // Setting the first title again has to bring back the same picture, pixel for pixel, so the
    // change before came from the title alone.
    power.setProperties({"乘方记录器", "", "", ""});
    EXPECT_EQ(chart.pictureImage(), before);
}

TEST_F(ChartWindowTest, AHiddenChartReadsTheTableWhenShownAgain) {
    write(power, {{"1", "2", "1"}, {"2", "2", "4"}});
    ChartWindow& chart = openChart(power);
    chart.hide();
    enter(power, 1, 1, "5");
    write(power, {{"1", "2", "1"}, {"2", "2", "4"}, {"3", "2", "9"}});
    // The table has three rows by now, but the hidden chart still holds the two it read before.
    EXPECT_EQ(chart.data().chartedRows(), 2);
    // The action has to bring back the same window, because the checks below go through the
    // reference taken before it was hidden.
    openChart(power);
    EXPECT_EQ(chart.data().chartedRows(), 3);
    EXPECT_EQ(chart.data().point(3), (ChartPoint{3, 9}));
}

TEST_F(ChartWindowTest, OffersLogarithmicAxesForPositiveValuesAcrossDecades) {
    // Radicands from 1 to 1000000 and roots from 1 to 1000, positive throughout, so both axes
    // start out logarithmic.
    write(root, {{"1", "2", "1"}, {"10000", "2", "100"}, {"1000000", "2", "1000"}});
    ChartWindow& chart = openChart(root);
    EXPECT_EQ(chart.logXBox->text(), "对数横轴");
    EXPECT_EQ(chart.logYBox->text(), "对数纵轴");
    EXPECT_TRUE(chart.logXBox->isEnabled());
    EXPECT_TRUE(chart.logXBox->isChecked());
    EXPECT_TRUE(chart.logYBox->isEnabled());
    EXPECT_TRUE(chart.logYBox->isChecked());
    EXPECT_TRUE(chart.view->logX() && chart.view->logY());

    // The user's choice stands through an edit...
    chart.logYBox->click();
    EXPECT_FALSE(chart.view->logY());
    enter(root, 1, 2, "20000");
    EXPECT_FALSE(chart.logYBox->isChecked());
    EXPECT_TRUE(chart.logXBox->isChecked());
    // ...until a value no logarithm can show.
    enter(root, 1, 2, "-8");
    // -8 has no real root under index 2, so the index becomes 3 and the root -2. The row thereby
    // moves to a series of its own, number 1 after that of index 2.
    enter(root, 2, 2, "3");
    EXPECT_EQ(chart.data().point(2), (ChartPoint{-8, -2}));
    EXPECT_FALSE(chart.logXBox->isEnabled());
    EXPECT_FALSE(chart.logXBox->isChecked());
    EXPECT_FALSE(chart.view->logX());
    // The negative point must really be drawn, which takes linear axes.
    EXPECT_EQ(colourAt(chart, {-8, -2}), colourOf(chart, 1));
}

TEST_F(ChartWindowTest, SavesAndCopiesThePicture) {
    write(power, {{"1", "2", "1"}, {"2", "2", "4"}, {"3", "2", "9"}});
    expectPictureSavedAndCopied(openChart(power), app.dialogs, folder.path());
}

} // namespace
} // namespace vantrel
