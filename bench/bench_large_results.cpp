// Results files near the size limit, read through the estimation window into its results area:
// a 200 MB file of reports, a file of 10,000,000 short lines and a file of one 200 MB line.
// Then estimating, scrolling and painting with those 10,000,000 lines in the area, and the
// right-click menu with the 200 MB of reports read.
// Goals: reading or appending the 200 MB file within 3 s with a peak memory under 3 times the
// file; with 10,000,000 lines, an estimation, a scroll and its painting take no noticeable
// time; a right-click after the first takes no noticeable time either.
//
// The peak resident size ("peak_MB") is the process's own: run one benchmark per process to
// see a read's peak, e.g. --benchmark_filter=BM_ReadResultsFile/0.
#include "app/window_set.h"
#include "estimation/estimation_window.h"
#include "estimation/results_area.h"
#include "estimation/results_file.h"
#include "estimation/squeeze_estimation.h"
#include "ui/prompted_field.h"
#include "ui/user_dialogs.h"

#include "bench_files.h"
#include "qt_benchmark_main.h"
#include <QApplication>
#include <QMenu>
#include <QScrollBar>

#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <sys/resource.h>
#include <unistd.h>

namespace vantrel {
namespace {

// Every file dialog picks the same file; boxes are not shown.
class FixedFileDialogs final : public UserDialogs {
  public:
    QString path;
    void message(QWidget*, MessageIcon, const QString&, const QString& text) override { shown = text; }
    bool question(QWidget*, const QString&, const QString&) override { return true; }
    std::optional<QString> openFile(QWidget*, FileRequest&) override { return path; }
    std::optional<QString> saveFile(QWidget*, FileRequest&) override { return path; }
    QString shown;
};

enum class Contents { Reports, ShortLines, OneLongLine };

// The file is written piece by piece, so that making it adds nothing to the peak of a read.
std::string resultsFile(Contents contents) {
    const char* const names[] = {"/reports.rtresult", "/short-lines.rtresult", "/one-line.rtresult"};
    const std::string path = benchFolder() + names[static_cast<int>(contents)];
    if (std::filesystem::exists(path)) return path;
    std::ofstream out(path, std::ios::binary);
    if (contents == Contents::Reports) {
        // Reports with fine bounds, long lines of digits, and Chinese in GBK.
        const std::string report = resultsFileBytes(estimateRoot({"2", "2", "0.000000000001"})) +
                                   resultsFileBytes(estimateRoot({"-10", "3", "0.0001"}));
        for (std::size_t written = 0; written + report.size() <= 200'000'000; written += report.size())
            out << report;
    } else if (contents == Contents::OneLongLine) {
        const std::string digits(1 << 20, '7');
        for (int piece = 0; piece < 200; ++piece)
            out << digits;
    } else {
        std::string piece;
        for (int line = 0; line < 10'000'000; ++line) {
            piece += std::to_string(10'000'000 + line);
            piece += "\r\n";
            if (piece.size() > (1 << 20)) {
                out << piece;
                piece.clear();
            }
        }
        out << piece;
    }
    return path;
}

double residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / 1e6;
}

struct EstimationSession {
    FixedFileDialogs dialogs;
    WindowSet windows{dialogs};
    EstimationWindow& form = windows.estimation();

    explicit EstimationSession(Contents contents) {
        dialogs.path = QString::fromStdString(resultsFile(contents));
        form.showWindow();
        QCoreApplication::processEvents();
    }
};

void reportFigures(benchmark::State& state, const EstimationSession& session, double startMegabytes) {
    if (!session.dialogs.shown.isEmpty()) state.SkipWithError(session.dialogs.shown.toStdString().c_str());
    const auto fileBytes =
        static_cast<double>(std::filesystem::file_size(session.dialogs.path.toStdString()));
    state.counters["file_MB"] = fileBytes / 1e6;
    state.counters["lines"] = static_cast<double>(session.form.resultsModel().text().size());
    state.counters["start_MB"] = startMegabytes;
    state.counters["peak_MB"] = peakMegabytes();
    state.counters["peak_per_file_byte"] = peakMegabytes() * 1e6 / fileBytes;
}

// 读取 (arg 0: the reports, 1: the short lines, 2: one line of 200 MB), until the area has
// painted what it shows.
void BM_ReadResultsFile(benchmark::State& state) {
    EstimationSession session(static_cast<Contents>(state.range(0)));
    const double start = residentMegabytes();
    for (auto _ : state) {
        session.form.readResults();
        QCoreApplication::processEvents();
    }
    reportFigures(state, session, start);
}
BENCHMARK(BM_ReadResultsFile)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(1);

// 添加 after the report of one estimation.
void BM_AppendResultsFile(benchmark::State& state) {
    EstimationSession session(static_cast<Contents>(state.range(0)));
    session.form.radicandField->setValue(QStringLiteral("2"));
    session.form.indexField->setValue(QStringLiteral("2"));
    session.form.onStartClicked();
    QCoreApplication::processEvents();
    const double start = residentMegabytes();
    for (auto _ : state) {
        session.form.appendResults();
        QCoreApplication::processEvents();
    }
    reportFigures(state, session, start);
}
BENCHMARK(BM_AppendResultsFile)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

// With the 10,000,000 short lines read: an estimation's report added, which costs what the
// report holds, not what the text holds.
void BM_EstimateAfterTenMillionLines(benchmark::State& state) {
    EstimationSession session(Contents::ShortLines);
    session.form.readResults();
    session.form.radicandField->setValue(QStringLiteral("2"));
    session.form.indexField->setValue(QStringLiteral("2"));
    QCoreApplication::processEvents();
    for (auto _ : state) {
        session.form.onStartClicked();
        QCoreApplication::processEvents();
    }
    state.counters["lines"] = static_cast<double>(session.form.resultsModel().text().size());
}
BENCHMARK(BM_EstimateAfterTenMillionLines)->Unit(benchmark::kMillisecond)->Iterations(200);

// With the 10,000,000 short lines read: a jump of the scroll bar to one of ten places and the
// painting of what then shows.
void BM_ScrollTenMillionLines(benchmark::State& state) {
    EstimationSession session(Contents::ShortLines);
    session.form.readResults();
    QCoreApplication::processEvents();
    QScrollBar* bar = session.form.results->verticalScrollBar();
    int place = 0;
    for (auto _ : state) {
        bar->setValue(static_cast<int>(static_cast<long long>(bar->maximum()) * (place++ % 10) / 9));
        session.form.results->viewport()->repaint();
    }
}
BENCHMARK(BM_ScrollTenMillionLines)->Unit(benchmark::kMillisecond)->Iterations(20);

// With the 200 MB of reports read: the first right-click, which reads the reports that 图示
// pictures, and what keeping them adds to the memory ("added_MB").
void BM_FirstMenuAfterReportsFile(benchmark::State& state) {
    EstimationSession session(Contents::Reports);
    session.form.readResults();
    QCoreApplication::processEvents();
    const double start = residentMegabytes();
    for (auto _ : state)
        benchmark::DoNotOptimize(session.form.resultsMenu(QPoint(5, 5)));
    state.counters["added_MB"] = residentMegabytes() - start;
    state.counters["peak_MB"] = peakMegabytes();
}
BENCHMARK(BM_FirstMenuAfterReportsFile)->Unit(benchmark::kMillisecond)->Iterations(1);

// With the 200 MB of reports read and a right-click made: each right-click after it.
void BM_MenuAfterReportsFile(benchmark::State& state) {
    EstimationSession session(Contents::Reports);
    session.form.readResults();
    session.form.resultsMenu(QPoint(5, 5));
    QCoreApplication::processEvents();
    for (auto _ : state)
        benchmark::DoNotOptimize(session.form.resultsMenu(QPoint(5, 5)));
}
BENCHMARK(BM_MenuAfterReportsFile)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
} // namespace vantrel

VANTREL_QT_BENCHMARK_MAIN()
