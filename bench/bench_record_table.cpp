// A record table of a million rows is normal use: filling it, inserting and deleting rows at
// the top and in the middle, and building and showing the grid over it.
#include "app/startup.h"
#include "app/window_set.h"
#include "common/number_text.h"
#include "recorder/record_table.h"
#include "recorder/windows/record_grid.h"
#include "recorder/windows/record_table_model.h"
#include "recorder/windows/recorder_window.h"
#include "ui/user_dialogs.h"

#include "qt_benchmark_main.h"
#include <QApplication>
#include <QHeaderView>

#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int kRows = 1'000'000;

// Rows as a user fills them: a base, an exponent and the 15-digit result.
void fillTypical(vantrel::RecordTable& table, int rows) {
    table.setRowCount(rows + 1);
    table.numberRows(1, rows + 1);
    for (int row = 1; row <= rows; ++row) {
        table.setCell(1, row, vantrel::integerText(row % 97 + 2));
        table.setCell(2, row, "0.5");
        table.setCell(3, row, "1.4142135623731");
    }
}

vantrel::RecordTable& millionRows() {
    static auto* table = [] {
        auto* filled = new vantrel::RecordTable;
        fillTypical(*filled, kRows);
        return filled;
    }();
    return *table;
}

void fillMillionRows(benchmark::State& state) {
    for (auto _ : state) {
        vantrel::RecordTable table;
        fillTypical(table, kRows);
        benchmark::DoNotOptimize(table.cell(3, kRows));
    }
}
BENCHMARK(fillMillionRows)->Unit(benchmark::kMillisecond)->Iterations(3);

void insertRowAtTop(benchmark::State& state) {
    vantrel::RecordTable& table = millionRows();
    for (auto _ : state)
        table.addRow(1);
    // Timing has stopped with the loop: put the table back for the next run.
    table.deleteRows(1, static_cast<int>(state.iterations()));
}
BENCHMARK(insertRowAtTop)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void deleteRowAtTop(benchmark::State& state) {
    vantrel::RecordTable& table = millionRows();
    for (auto _ : state)
        table.deleteRow(1);
    table.addRows(1, static_cast<int>(state.iterations()));
}
BENCHMARK(deleteRowAtTop)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void deleteHundredThousandFromMiddle(benchmark::State& state) {
    vantrel::RecordTable& table = millionRows();
    for (auto _ : state) {
        table.deleteRows(450'001, 550'000);
        state.PauseTiming();
        table.addRows(450'001, 100'000);
        state.ResumeTiming();
    }
}
BENCHMARK(deleteHundredThousandFromMiddle)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void buildAndShowGrid(benchmark::State& state) {
    vantrel::RecordTable& table = millionRows();
    for (auto _ : state) {
        auto grid = std::make_unique<vantrel::RecordGrid>(nullptr);
        auto* model = new vantrel::RecordTableModel(table, grid.get());
        grid->setModel(model);
        grid->verticalHeader()->setFixedWidth(30);
        grid->resize(478, 214);
        grid->show();
        QCoreApplication::processEvents();
        state.PauseTiming();
        grid.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(buildAndShowGrid)->Unit(benchmark::kMillisecond)->Iterations(10);

// The recorder window after a command loaded a million rows: the view follows the new row
// count, then the user goes to the end and edits a cell.
void recorderWithMillionRows(benchmark::State& state) {
    vantrel::QtUserDialogs dialogs;
    vantrel::WindowSet windows(dialogs);
    vantrel::RecorderWindow& recorder = windows.powerRecorder();
    recorder.showWindow();
    fillTypical(recorder.table(), kRows);
    vantrel::RecordGrid* grid = recorder.findChild<vantrel::RecordGrid*>(QStringLiteral("tavke"));
    for (auto _ : state) {
        recorder.tableChanged();
        recorder.setCurrentRow(kRows);
        grid->scrollToBottom();
        // The grid's report of the user's edit, as typing in the cell sends it.
        emit grid->cellEdited(1, kRows, "3");
        QCoreApplication::processEvents();
        state.PauseTiming();
        recorder.table().setRowCount(10);
        recorder.tableChanged();
        recorder.table().setRowCount(kRows + 1);
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(recorderWithMillionRows)->Unit(benchmark::kMillisecond)->Iterations(5);

// Scrolling to the end and editing a cell in a window that already shows a million rows.
void scrollToEndAndEdit(benchmark::State& state) {
    vantrel::QtUserDialogs dialogs;
    vantrel::WindowSet windows(dialogs);
    vantrel::RecorderWindow& recorder = windows.powerRecorder();
    recorder.showWindow();
    fillTypical(recorder.table(), kRows);
    recorder.tableChanged();
    QCoreApplication::processEvents();
    vantrel::RecordGrid* grid = recorder.findChild<vantrel::RecordGrid*>(QStringLiteral("tavke"));
    int step = 0;
    for (auto _ : state) {
        recorder.setCurrentRow(++step % 2 ? kRows : 1);
        emit grid->cellEdited(2, recorder.currentRow(), "3");
        grid->repaint();
    }
}
BENCHMARK(scrollToEndAndEdit)->Unit(benchmark::kMillisecond);

} // namespace

VANTREL_QT_BENCHMARK_MAIN()
