// Opening a 1,000,000-row record file through 打开 in the power recorder, from the menu to
// the row-count panel, with memory cold and warm, beside a plain parse of the same file in
// the same rounds: the file read whole and each row's three values put into packed rows.
// Goal: the cold open at most 1.2 times the cold plain parse.
//
// "Cold" is what a user's first open meets on these virtual machines: another process has
// just touched and freed gigabytes, and memory is slow to touch again.
#include "app/window_set.h"
#include "common/file_io.h"
#include "common/number_text.h"
#include "ini/ini_file.h"
#include "recorder/packed_texts.h"
#include "recorder/record_file.h"
#include "recorder/windows/recorder_window.h"
#include "ui/user_dialogs.h"

#include "bench_files.h"
#include "qt_benchmark_main.h"
#include <QAction>
#include <QApplication>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace vantrel {
namespace {

constexpr int kRows = 1'000'000;

std::string recordPath() {
    return benchFolder() + "/million.cfini";
}

// Runs `work` in a child process and waits for it.
template <typename Work> void inChild(Work work) {
    const pid_t child = ::fork();
    if (child == 0) {
        work();
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) std::abort();
}

// Another process touches 3 GB and frees it.
void makeMemoryCold() {
    inChild([] {
        const std::size_t bytes = std::size_t{3} << 30;
        auto* memory = static_cast<volatile char*>(std::malloc(bytes));
        for (std::size_t at = 0; at < bytes; at += 4096)
            memory[at] = 1;
        std::free(const_cast<char*>(memory));
    });
}

// The file dialog picks the record file; boxes are not shown.
class ChosenFile final : public UserDialogs {
  public:
    void message(QWidget*, MessageIcon, const QString&, const QString&) override {}
    bool question(QWidget*, const QString&, const QString&) override { return true; }
    std::optional<QString> openFile(QWidget*, FileRequest&) override {
        return QString::fromStdString(recordPath());
    }
    std::optional<QString> saveFile(QWidget*, FileRequest&) override { return {}; }
};

double millisecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void plainParse() {
    const std::string bytes = readFile(recordPath(), kMaxRecordFileBytes);
    std::vector<PackedTexts<3, 48>> rows;
    rows.reserve(kRows + 1);
    constexpr std::string_view keys[] = {"1", "2", "3"};
    IniFile::forEachSection(bytes, [&](const IniSection& section) {
        std::array<std::optional<std::string_view>, 3> values;
        IniFile::rawValues(IniFile::body(bytes, section), keys, values);
        auto& row = rows.emplace_back();
        for (int column = 0; column < 3; ++column)
            row.set(column, values[column].value_or(""));
        return true;
    });
    benchmark::DoNotOptimize(rows.data());
}

struct Window {
    ChosenFile dialogs;
    WindowSet windows{dialogs};
    RecorderWindow& recorder = windows.powerRecorder();
    Window() {
        recorder.showWindow();
        QCoreApplication::processEvents();
    }
    void open() {
        recorder.findChild<QAction*>(QStringLiteral("reading"))->trigger();
        QCoreApplication::processEvents();
        if (recorder.table().dataRows() != kRows) std::abort();
    }
};

// Each round: cold plain parse, cold open, warm plain parse, warm open. Memory the program
// frees goes back to the system (the table's blocks are mappings of their own), so each open
// touches fresh memory as a first open does. The medians of the rounds are reported.
void BM_OpenInWindowColdAndWarm(benchmark::State& state) {
    if (!std::filesystem::exists(recordPath())) makeTypicalRecordFile(recordPath(), kRows, "百万行");
    std::vector<double> coldParse, coldOpen, warmParse, warmOpen;
    auto openInWindow = [] {
        Window window;
        return millisecondsOf([&] { window.open(); });
    };
    for (auto _ : state) {
        makeMemoryCold();
        coldParse.push_back(millisecondsOf(plainParse));
        makeMemoryCold();
        coldOpen.push_back(openInWindow());
        warmParse.push_back(millisecondsOf(plainParse));
        warmOpen.push_back(openInWindow());
    }
    auto median = [](std::vector<double> values) {
        std::sort(values.begin(), values.end());
        return values[values.size() / 2];
    };
    state.counters["cold_open_ms"] = median(coldOpen);
    state.counters["cold_parse_ms"] = median(coldParse);
    state.counters["warm_open_ms"] = median(warmOpen);
    state.counters["warm_parse_ms"] = median(warmParse);
    state.counters["cold_ratio"] = median(coldOpen) / median(coldParse);
}

BENCHMARK(BM_OpenInWindowColdAndWarm)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
} // namespace vantrel

VANTREL_QT_BENCHMARK_MAIN();
