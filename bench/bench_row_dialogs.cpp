// Adding a million rows through the add-rows dialog and deleting them again through the
// delete-rows dialog, each as a user runs it: open from the menu, type the count, click.
#include "app/startup.h"
#include "app/window_set.h"
#include "common/number_text.h"
#include "recorder/dialogs/rows_dialog.h"
#include "recorder/windows/recorder_window.h"
#include "ui/prompted_field.h"

#include "no_boxes.h"
#include "qt_benchmark_main.h"
#include <QAction>
#include <QApplication>
#include <QPushButton>

#include <benchmark/benchmark.h>

namespace {

constexpr int kRows = 1'000'000;

using vantrel::NoBoxes;

// The row count includes row 0, so 10 gives nine data rows. Row 4, for example, gets 5, 2 and 25.
void fillNineRows(vantrel::RecordTable& table) {
    table.setRowCount(10);
    for (int row = 1; row <= 9; ++row) {
        table.setCell(1, row, vantrel::integerText(row + 1));
        table.setCell(2, row, "2");
        table.setCell(3, row, vantrel::integerText((row + 1) * (row + 1)));
    }
}

// The member order matters: windows is built with a reference to dialogs, and recorder refers to a
// window that windows hands out, so each must be declared after the one it uses.
struct Session {
    NoBoxes dialogs;
    vantrel::WindowSet windows{dialogs};
    vantrel::RecorderWindow& recorder = windows.powerRecorder();

    Session() {
        recorder.showWindow();
        fillNineRows(recorder.table());
        recorder.tableChanged();
        QCoreApplication::processEvents();
    }

    // The item is the action's object name and must exist under the recorder, as the result of
    // findChild is used unchecked.
    void menu(const char* item) { recorder.findChild<QAction*>(QString::fromLatin1(item))->trigger(); }

    void addRows(int count) {
        recorder.setCurrentRow(1);
        menu("addmorerow");
        windows.addRowsDialog().firstField->setValue(QString::number(count));
        windows.addRowsDialog().actionButton->click();
        QCoreApplication::processEvents();
    }

    // Takes the last row to delete, not a count. Only the second field is typed; the current row
    // is set to 1 before the dialog opens.
    void deleteRows(int last) {
        recorder.setCurrentRow(1);
        menu("delmorerow");
        windows.deleteRowsDialog().secondField->setValue(QString::number(last));
        windows.deleteRowsDialog().actionButton->click();
        QCoreApplication::processEvents();
    }
};

void addMillionRowsThroughDialog(benchmark::State& state) {
    Session session;
    for (auto _ : state) {
        session.addRows(kRows);
        state.PauseTiming();
        if (session.recorder.table().dataRows() != kRows + 9)
            state.SkipWithError(session.dialogs.shown.toUtf8());
        // Back to nine rows, directly on the table and untimed, so that every iteration adds to
        // the same small table.
        session.recorder.table().deleteRows(1, kRows);
        session.recorder.tableChanged();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(addMillionRowsThroughDialog)->Unit(benchmark::kMillisecond)->Iterations(5);

void deleteMillionRowsThroughDialog(benchmark::State& state) {
    Session session;
    for (auto _ : state) {
        state.PauseTiming();
        // The new rows go in above the nine, which move down to 1,000,001 to 1,000,009; deleting
        // rows 1 to 1,000,000 then leaves just those nine.
        session.recorder.table().addRows(1, kRows);
        for (int row = 1; row <= kRows; ++row)
            session.recorder.table().setCell(1, row, "1.4142135623731");
        session.recorder.tableChanged();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        session.deleteRows(kRows);
        if (session.recorder.table().dataRows() != 9) state.SkipWithError(session.dialogs.shown.toUtf8());
    }
}
BENCHMARK(deleteMillionRowsThroughDialog)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

// The QApplication made here exists before any benchmark runs, as the widgets in Session require.
VANTREL_QT_BENCHMARK_MAIN()
