// Start-up as the user feels it: building the fifteen windows and showing the main window.
#include "app/startup.h"
#include "app/window_set.h"
#include "calculator/calculator_window.h"
#include "ui/user_dialogs.h"

#include "qt_benchmark_main.h"
#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

// The first start in a process pays Qt's one-time set-up (font database, styles): what a
// user waits for. Registered first so that it runs first; run the program several times
// (--benchmark_filter=firstStart) for a median.
void firstStart(benchmark::State& state) {
    vantrel::QtUserDialogs dialogs;
    for (auto _ : state) {
        vantrel::WindowSet windows(dialogs);
        windows.calculator().showWindow();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(firstStart)->Iterations(1)->Unit(benchmark::kMillisecond);

void createWindowsAndShowMain(benchmark::State& state) {
    vantrel::QtUserDialogs dialogs;
    for (auto _ : state) {
        vantrel::WindowSet windows(dialogs);
        windows.calculator().showWindow();
        QCoreApplication::processEvents();
        state.PauseTiming();
        windows.calculator().hide();
        state.ResumeTiming();
    }
}
BENCHMARK(createWindowsAndShowMain)->Unit(benchmark::kMillisecond);

} // namespace

VANTREL_QT_BENCHMARK_MAIN()
