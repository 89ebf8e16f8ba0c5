// The estimation window with large results: reading a 10 MB results file (into the core's
// lines alone, and into the window), and appending 1,000 reports to an empty results text and
// to one already holding one or three copies of that file (appending must not slow down as
// the text grows).
#include "app/startup.h"
#include "app/window_set.h"
#include "estimation/estimation_window.h"
#include "estimation/results_area.h"
#include "estimation/results_file.h"
#include "estimation/squeeze_estimation.h"
#include "ui/prompted_field.h"
#include "ui/user_dialogs.h"

#include "qt_benchmark_main.h"
#include <QApplication>

#include <benchmark/benchmark.h>
#include <cstdio>
#include <unistd.h>

namespace {

using namespace vantrel;

// Every file dialog picks the same file; boxes are not shown.
class FixedFileDialogs final : public UserDialogs {
  public:
    QString path;
    void message(QWidget*, MessageIcon, const QString&, const QString&) override {}
    bool question(QWidget*, const QString&, const QString&) override { return true; }
    std::optional<QString> openFile(QWidget*, FileRequest&) override { return path; }
    std::optional<QString> saveFile(QWidget*, FileRequest&) override { return path; }
};

// A results file of about 10 MB made of long reports with fine bounds.
const std::string& tenMegabyteFile() {
    static const std::string path = [] {
        const ResultText report = estimateRoot({"2", "2", "0.000000000001"});
        ResultText lines;
        std::size_t bytes = 0;
        while (bytes < 10'000'000) {
            bytes += report.textSize() + 2 * report.size();
            lines.append(report);
        }
        const std::string file = "/tmp/vantrel-bench-" + std::to_string(::getpid()) + ".rtresult";
        saveResultsFile(file, lines);
        return file;
    }();
    return path;
}

struct EstimationSession {
    FixedFileDialogs dialogs;
    WindowSet windows{dialogs};
    EstimationWindow& form = windows.estimation();

    EstimationSession() {
        dialogs.path = QString::fromStdString(tenMegabyteFile());
        form.showWindow();
        form.radicandField->setValue(QStringLiteral("2"));
        form.indexField->setValue(QStringLiteral("2"));
        QCoreApplication::processEvents();
    }
};

void loadTenMegabyteLines(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(loadResultsFile(tenMegabyteFile()));
}
BENCHMARK(loadTenMegabyteLines)->Unit(benchmark::kMillisecond)->Iterations(5);

void readTenMegabytes(benchmark::State& state) {
    EstimationSession window;
    for (auto _ : state) {
        window.form.readResults();
        QCoreApplication::processEvents(); // lay out and paint what shows
    }
    state.counters["lines"] = static_cast<double>(window.form.resultsModel().text().size());
}
BENCHMARK(readTenMegabytes)->Unit(benchmark::kMillisecond)->Iterations(5);

void appendThousandReports(benchmark::State& state) {
    EstimationSession window;
    for (auto _ : state) {
        state.PauseTiming();
        window.form.clearResults();
        for (int copies = 0; copies < state.range(0); ++copies)
            window.form.appendResults();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        for (int i = 0; i < 1000; ++i)
            window.form.onStartClicked();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(appendThousandReports)
    ->Arg(0)
    ->Arg(1)
    ->Arg(3)
    ->ArgNames({"after10MBx"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace

VANTREL_QT_BENCHMARK_MAIN()
