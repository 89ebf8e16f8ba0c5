// The labels of a chart's axes: each drawn whole, none over another, one way of writing the
// numbers per axis, on the tables whose wide numbers used to lose their digits.
#include "common/number_text.h"
#include "recorder/record_table.h"
#include "recorder/result_rules.h"
#include "recorder/windows/chart_view.h"
#include "recorder/windows/chart_window.h"
#include "recorder/windows/recorder_window.h"
#include "support/ui_driver.h"

#include <QCheckBox>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <array>
#include <cmath>
#include <gtest/gtest.h>

namespace vantrel {
namespace {

using namespace testing;
using Layout = ChartView::ChartLayout;

// Bases 1 to 10 to the powers 1 to 20: results from 1 to 1E20.
void writeTwentyExponents(RecordTable& table) {
    table.setRowCount(200 + 1);
    int row = 1;
    for (int exponent = 1; exponent <= 20; ++exponent) {
        for (int base = 1; base <= 10; ++base, ++row) {
            table.setCell(1, row, integerText(base));
            table.setCell(2, row, integerText(exponent));
            table.setCell(3, row, powerOfValues(base, exponent));
        }
    }
}

// A million rows of bases from 0.5 to 10 to six exponents from 0.5 to 3, as the chart's
// benchmark draws them.
void writeMillionRows(RecordTable& table) {
    constexpr int kRows = 1'000'000;
    constexpr std::array<double, 6> kExponents{0.5, 1, 1.5, 2, 2.5, 3};
    table.setRowCount(kRows + 1);
    for (int row = 1; row <= kRows; ++row) {
        const double base = 0.5 + 9.5 * std::fmod(row * 0.6180339887498949, 1.0);
        const double exponent = kExponents[static_cast<std::size_t>(row) % kExponents.size()];
        table.setCell(1, row, formatNumber(base));
        table.setCell(2, row, formatNumber(exponent));
        table.setCell(3, row, powerOfValues(base, exponent));
    }
}

QImage drawn(const ChartView& view, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    view.paintPicture(painter, size);
    return image;
}

bool inked(QRgb pixel) {
    return qGray(pixel) < 128;
}

// How one axis writes its numbers: every label plain, in E notation, or a power of ten.
enum class Writing { Plain, Scientific, Power };
Writing writingOf(const QString& text) {
    if (text.contains(QLatin1Char('E'))) return Writing::Scientific;
    static const QRegularExpression power(QStringLiteral("^10[⁻⁰¹²³⁴⁵⁶⁷⁸⁹]+$"));
    return power.match(text).hasMatch() ? Writing::Power : Writing::Plain;
}

// All labels of an axis are written one way; 0 goes with any. Plain numbers on a linear axis
// have as many places each.
void expectOneWriting(const std::vector<ChartView::AxisLabel>& labels, bool log) {
    ASSERT_FALSE(labels.empty());
    const Writing first = writingOf(labels.front().text == "0" ? labels.back().text : labels.front().text);
    int places = -1;
    for (const ChartView::AxisLabel& label : labels) {
        if (label.text != "0") {
            EXPECT_EQ(writingOf(label.text), first) << label.text.toStdString();
        }
        EXPECT_FALSE(label.text.contains(QChar(0x2026))) << label.text.toStdString();
    }
    if (first != Writing::Plain || log) return;
    for (const ChartView::AxisLabel& label : labels) {
        const auto point = label.text.indexOf(QLatin1Char('.'));
        const int own = point < 0 ? 0 : static_cast<int>(label.text.size() - point - 1);
        if (places < 0) places = own;
        EXPECT_EQ(own, places) << label.text.toStdString();
    }
}

// The ticks of an axis are evenly spaced: none was left out for want of room.
void expectEvenlySpaced(const std::vector<ChartView::AxisLabel>& labels) {
    ASSERT_GE(labels.size(), 2u);
    const double step = labels[1].tick.unit - labels[0].tick.unit;
    for (std::size_t i = 2; i < labels.size(); ++i)
        EXPECT_NEAR(labels[i].tick.unit - labels[i - 1].tick.unit, step, std::fabs(step) * 1e-9)
            << labels[i].text.toStdString();
}

// Every label and title inside the picture, clear of the plot and of each other, and the ink
// in the margins beside the plot all inside them: nothing is drawn cut off or elsewhere.
void expectLabelsWhole(const ChartView& view, QSize size) {
    SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
    const Layout layout = view.chartLayout(size);
    expectOneWriting(layout.xLabels, view.logX());
    expectOneWriting(layout.yLabels, view.logY());
    if (view.logY()) expectEvenlySpaced(layout.yLabels);
    expectEvenlySpaced(layout.xLabels);

    std::vector<std::pair<QString, QRectF>> boxes{{"x title", layout.xTitle}, {"y title", layout.yTitle}};
    for (const auto* labels : {&layout.xLabels, &layout.yLabels})
        for (const ChartView::AxisLabel& label : *labels)
            boxes.emplace_back(label.text, label.rect);
    const QRectF picture(QPointF(0, 0), QSizeF(size));
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const auto& [text, box] = boxes[i];
        EXPECT_TRUE(picture.contains(box)) << text.toStdString();
        EXPECT_FALSE(box.intersects(QRectF(layout.plot))) << text.toStdString();
        for (std::size_t j = i + 1; j < boxes.size(); ++j)
            EXPECT_FALSE(box.intersects(boxes[j].second))
                << text.toStdString() << " and " << boxes[j].first.toStdString();
    }

    // The labels' ink: left of the plot and below it, where nothing but labels and titles go.
    const QImage image = drawn(view, size);
    const QRect& plot = layout.plot;
    const auto inAnyBox = [&](int x, int y) {
        for (const auto& box : boxes)
            if (box.second.adjusted(-1, -1, 1, 1).contains(QPointF(x + 0.5, y + 0.5))) return true;
        return false;
    };
    int strays = 0;
    for (int y = plot.top() - 12; y < size.height(); ++y) {
        for (int x = 0; x < size.width() - 180; ++x) {
            const bool besidePlot = x < plot.left() - 1 || y > plot.bottom() + 1;
            if (besidePlot && inked(image.pixel(x, y)) && !inAnyBox(x, y)) ++strays;
        }
    }
    EXPECT_EQ(strays, 0);
    for (const auto& [text, box] : boxes) {
        bool ink = false;
        const QRect pixels = box.toAlignedRect() & image.rect();
        for (int y = pixels.top(); y <= pixels.bottom() && !ink; ++y)
            for (int x = pixels.left(); x <= pixels.right() && !ink; ++x)
                ink = inked(image.pixel(x, y));
        EXPECT_TRUE(ink) << text.toStdString();
    }
}

class ChartLabels : public ::testing::Test {
  protected:
    App app;
    RecorderWindow& power = app.windows->powerRecorder();

    ChartWindow& chartOf(void (*write)(RecordTable&)) {
        power.showWindow();
        write(power.table());
        power.tableChanged();
        trigger(&power, "showchart");
        return *power.chart();
    }

    // The window as it opens, a maximised one, and the smallest the view allows.
    static std::vector<QSize> sizes(const ChartView& view) {
        return {view.size(), QSize(1920, 1040), view.minimumSize(), QSize(520, 900)};
    }
};

TEST_F(ChartLabels, TheTwentyExponentTableKeepsEveryDigit) {
    ChartWindow& chart = chartOf(writeTwentyExponents);
    ASSERT_TRUE(chart.view->logY());
    ASSERT_FALSE(chart.view->logX());
    // Twenty decades and the spare beyond them, each a power of ten.
    const Layout layout = chart.view->chartLayout(chart.view->size());
    QStringList texts;
    for (const ChartView::AxisLabel& label : layout.yLabels)
        texts << label.text;
    EXPECT_EQ(texts.join(' ').toStdString(), "10²¹ 10¹⁸ 10¹⁵ 10¹² 10⁹ 10⁶ 10³ 10⁰");
    for (const QSize size : sizes(*chart.view))
        expectLabelsWhole(*chart.view, size);

    // On a linear axis the results from 0 to 1E20 are written in E notation, every one.
    chart.logYBox->click();
    ASSERT_FALSE(chart.view->logY());
    EXPECT_EQ(chart.view->chartLayout(chart.view->size()).yLabels.front().text.toStdString(), "1E20");
    for (const QSize size : sizes(*chart.view))
        expectLabelsWhole(*chart.view, size);
}

TEST_F(ChartLabels, TheMillionRowTableKeepsEveryDigit) {
    ChartWindow& chart = chartOf(writeMillionRows);
    ASSERT_EQ(chart.data().chartedRows(), 1'000'000);
    ASSERT_TRUE(chart.view->logY());
    const Layout layout = chart.view->chartLayout(chart.view->size());
    EXPECT_EQ(layout.yLabels.front().text.toStdString(), "1000");
    EXPECT_EQ(layout.yLabels.back().text.toStdString(), "0.1");
    for (const QSize size : sizes(*chart.view))
        expectLabelsWhole(*chart.view, size);
    chart.logXBox->click();
    ASSERT_TRUE(chart.view->logX());
    for (const QSize size : sizes(*chart.view))
        expectLabelsWhole(*chart.view, size);
}

// Wide labels widen the left margin instead of losing their first digits, and the x axis
// spaces its ticks for its own widest label.
TEST_F(ChartLabels, TheMarginsGrowToTheWidestLabel) {
    ChartWindow& chart = chartOf([](RecordTable& table) {
        table.setRowCount(3);
        for (const auto& [row, base] : {std::pair{1, "100000001"}, {2, "999999999"}}) {
            table.setCell(1, row, base);
            table.setCell(2, row, "1");
            table.setCell(3, row, base);
        }
    });
    ASSERT_FALSE(chart.view->logY());
    const QSize size = chart.view->size();
    const Layout layout = chart.view->chartLayout(size);
    ASSERT_FALSE(layout.yLabels.empty());
    EXPECT_EQ(layout.yLabels.front().text.toStdString(), "1000000000");
    double widest = 0;
    for (const ChartView::AxisLabel& label : layout.yLabels)
        widest = std::max(widest, label.rect.width());
    EXPECT_GE(layout.plot.left(), widest + 6);
    EXPECT_LE(layout.plot.left(), widest + 16);
    for (std::size_t i = 1; i < layout.xLabels.size(); ++i)
        EXPECT_GE(layout.xLabels[i].rect.left() - layout.xLabels[i - 1].rect.right(), 12);
    expectLabelsWhole(*chart.view, size);
}

} // namespace
} // namespace vantrel
