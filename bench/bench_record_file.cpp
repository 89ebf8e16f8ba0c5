// Open and save of a 1,000,000-row record file (about 41 MB with typical cell texts), and its
// conversion to CSV and back by vantrel-cli.
// Goals: open under 0.5 s with a peak memory under 250 MB, save under 0.5 s; export and
// import under 1 s each.
//
// The file is made in a child process, so that the open benchmark, which runs first, starts
// from a small process and its peak resident size ("peak_MB") is the open's own.
#include "bench_files.h"
#include "cli/command_line.h"
#include "common/file_io.h"
#include "common/number_text.h"
#include "recorder/record_file.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vantrel {
namespace {

constexpr int kRows = 1'000'000;

std::string recordPath() {
    return benchFolder() + "/million.cfini";
}

void makeRecordFileInChild() {
    makeTypicalRecordFile(recordPath(), kRows, "百万行");
}

void BM_OpenRecordFile(benchmark::State& state) {
    makeRecordFileInChild();
    const auto bytes = std::filesystem::file_size(recordPath());
    for (auto _ : state) {
        // A window's table exists before the open, and letting the old one go is not part of it.
        state.PauseTiming();
        auto table = std::make_unique<RecordTable>();
        state.ResumeTiming();
        DocumentProperties properties;
        RecordFile::read(recordPath()).open(RecorderKind::Power, *table, properties);
        benchmark::DoNotOptimize(table->cell(3, kRows));
        state.PauseTiming();
        table.reset();
        state.ResumeTiming();
    }
    state.counters["file_MB"] = bytes / 1e6;
    state.counters["peak_MB"] = peakMegabytes();
}

// Saving over the file that is already there: the usual case, and the costlier one, as the
// old file is read and every one of its keys is replaced in place.
void BM_SaveOverExistingFile(benchmark::State& state) {
    RecordTable table;
    DocumentProperties properties;
    RecordFile::read(recordPath()).open(RecorderKind::Power, table, properties);
    for (auto _ : state)
        saveRecordFile(recordPath(), table, properties);
}

void BM_SaveNewFile(benchmark::State& state) {
    RecordTable table;
    DocumentProperties properties;
    RecordFile::read(recordPath()).open(RecorderKind::Power, table, properties);
    const std::string path = benchFolder() + "/new.cfini";
    for (auto _ : state) {
        state.PauseTiming();
        std::remove(path.c_str());
        state.ResumeTiming();
        saveRecordFile(path, table, properties);
    }
}

// What `vantrel-cli` runs, file reading and writing included; a failure is a failed run.
void runCli(benchmark::State& state, const std::vector<std::string>& arguments) {
    std::ostringstream out;
    std::ostringstream err;
    if (runCommandLine(arguments, out, err) != 0) state.SkipWithError(err.str().c_str());
}

std::string csvPath() {
    return benchFolder() + "/million.csv";
}

// The file the open benchmark made, made here when that one did not run.
void needRecordFile() {
    if (!std::filesystem::exists(recordPath())) makeRecordFileInChild();
}

void BM_ExportToCsv(benchmark::State& state) {
    needRecordFile();
    for (auto _ : state)
        runCli(state, {"export", recordPath(), "-o", csvPath()});
    state.counters["csv_MB"] = std::filesystem::file_size(csvPath()) / 1e6;
}

// Into a new file, as a conversion mostly writes.
void BM_ImportFromCsv(benchmark::State& state) {
    needRecordFile();
    runCli(state, {"export", recordPath(), "-o", csvPath()});
    const std::string path = benchFolder() + "/imported.cfini";
    for (auto _ : state) {
        state.PauseTiming();
        std::remove(path.c_str());
        state.ResumeTiming();
        runCli(state, {"import", csvPath(), "-o", path});
    }
}

BENCHMARK(BM_OpenRecordFile)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_SaveOverExistingFile)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_SaveNewFile)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ExportToCsv)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ImportFromCsv)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
} // namespace vantrel

BENCHMARK_MAIN();
