// The chart of a million-row record table: opening it, and following an edit. The goals are
// 300 ms for opening and one frame, 16 ms, for an edit's redraw.
#include "app/window_set.h"
#include "common/number_text.h"
#include "recorder/record_table.h"
#include "recorder/result_rules.h"
#include "recorder/windows/chart_view.h"
#include "recorder/windows/chart_window.h"
#include "recorder/windows/record_grid.h"
#include "recorder/windows/recorder_window.h"
#include "ui/user_dialogs.h"

#include "qt_benchmark_main.h"
#include <QAction>
#include <QApplication>

#include <array>
#include <benchmark/benchmark.h>
#include <cmath>

namespace {

constexpr int kRows = 1'000'000;
constexpr std::array<double, 6> kExponents{0.5, 1, 1.5, 2, 2.5, 3};
// A chart window as a desktop shows it; the offscreen screen would make it smaller.
constexpr QSize kChartSize(760, 560);

// Bases spread over 0.5 to 10 in golden-ratio steps, the six exponents in turn, and the
// results as the power rule writes them: six curves of points that cover the plot.
void fillPowers(vantrel::RecordTable& table) {
    table.setRowCount(kRows + 1);
    table.numberRows(1, kRows + 1);
    for (int row = 1; row <= kRows; ++row) {
        const double base = 0.5 + 9.5 * std::fmod(row * 0.6180339887498949, 1.0);
        const double exponent = kExponents[static_cast<std::size_t>(row) % kExponents.size()];
        table.setCell(1, row, vantrel::formatNumber(base));
        table.setCell(2, row, vantrel::formatNumber(exponent));
        table.setCell(3, row, vantrel::powerOfValues(base, exponent));
    }
}

struct MillionRowRecorder {
    vantrel::QtUserDialogs dialogs;
    vantrel::WindowSet windows{dialogs};
    vantrel::RecorderWindow& recorder = windows.powerRecorder();

    MillionRowRecorder() {
        recorder.showWindow();
        fillPowers(recorder.table());
        recorder.tableChanged();
        QCoreApplication::processEvents();
    }
};

// 图表 on a table of a million rows: the chart reads every row, works out what to draw and
// draws it. The first iteration also makes the window; the others show it again after a
// command rewrote the table, which reads and draws all the same.
void openChart(benchmark::State& state) {
    MillionRowRecorder fixture;
    vantrel::RecorderWindow& recorder = fixture.recorder;
    for (auto _ : state) {
        recorder.findChild<QAction*>(QStringLiteral("showchart"))->trigger();
        QCoreApplication::processEvents();
        state.PauseTiming();
        vantrel::ChartWindow& chart = *recorder.chart();
        if (chart.data().chartedRows() != kRows) state.SkipWithError("the chart did not read the table");
        chart.hide();
        chart.resize(kChartSize);
        recorder.tableChanged();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(openChart)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3);

// A user's edit of a base in the middle of the table, with the chart shown: the result rule,
// the grid's row and the chart's redraw, up to the next frame.
void editRedraw(benchmark::State& state) {
    MillionRowRecorder fixture;
    vantrel::RecorderWindow& recorder = fixture.recorder;
    recorder.findChild<QAction*>(QStringLiteral("showchart"))->trigger();
    recorder.chart()->resize(kChartSize);
    QCoreApplication::processEvents();
    vantrel::RecordGrid* grid = recorder.findChild<vantrel::RecordGrid*>(QStringLiteral("tavke"));
    int step = 0;
    for (auto _ : state) {
        // The grid's report of the user's edit, as typing in the cell sends it.
        emit grid->cellEdited(1, kRows / 2, ++step % 2 ? "7" : "3");
        QCoreApplication::processEvents();
    }
    if (!recorder.chart()->data().point(kRows / 2)) state.SkipWithError("the edited row has no point");
}
BENCHMARK(editRedraw)->Unit(benchmark::kMillisecond)->Repetitions(3);

} // namespace

VANTREL_QT_BENCHMARK_MAIN()
