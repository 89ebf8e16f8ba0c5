// Open and save of a 9,999,999-row record file (about 445 MB), the most rows a table holds.
// Goals: open, and save into a new file, under 1.5 s each; save over the file under 2 s; the
// peak memory of each ("peak_MB", the process's own high-water mark, reset before each
// run) under 1 GB.
//
// The file is made in a child process, so that making it leaves no memory behind here.
#include "bench_files.h"
#include "common/number_text.h"
#include "recorder/record_file.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace vantrel {
namespace {

constexpr int kRows = 9'999'999;

std::string recordPath() {
    return benchFolder() + "/ten-million.cfini";
}

void needRecordFile() {
    if (!std::filesystem::exists(recordPath())) makeTypicalRecordFile(recordPath(), kRows, "千万行");
}

struct Opened {
    RecordTable table;
    DocumentProperties properties;
};

std::unique_ptr<Opened> openRecordFile() {
    auto opened = std::make_unique<Opened>();
    RecordFile::read(recordPath()).open(RecorderKind::Power, opened->table, opened->properties);
    return opened;
}

void BM_OpenTenMillionRows(benchmark::State& state) {
    needRecordFile();
    double peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        resetPeak();
        state.ResumeTiming();
        auto opened = openRecordFile();
        benchmark::DoNotOptimize(opened->table.cell(3, kRows));
        state.PauseTiming();
        peak = std::max(peak, peakMegabytes());
        opened.reset();
        state.ResumeTiming();
    }
    state.counters["peak_MB"] = peak;
}

// `over`: into the file the table came from, which is read as the new one is written.
void saveTenMillionRows(benchmark::State& state, bool over) {
    needRecordFile();
    const auto opened = openRecordFile();
    const std::string path = over ? recordPath() : benchFolder() + "/new.cfini";
    double peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (!over) std::remove(path.c_str());
        resetPeak();
        state.ResumeTiming();
        saveRecordFile(path, opened->table, opened->properties);
        state.PauseTiming();
        peak = std::max(peak, peakMegabytes());
        state.ResumeTiming();
    }
    state.counters["peak_MB"] = peak;
}

void BM_SaveTenMillionRowsNewFile(benchmark::State& state) {
    saveTenMillionRows(state, false);
}

void BM_SaveTenMillionRowsOverTheFile(benchmark::State& state) {
    saveTenMillionRows(state, true);
}

BENCHMARK(BM_OpenTenMillionRows)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
BENCHMARK(BM_SaveTenMillionRowsNewFile)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
BENCHMARK(BM_SaveTenMillionRowsOverTheFile)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

} // namespace
} // namespace vantrel

BENCHMARK_MAIN();
