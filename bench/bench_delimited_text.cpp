// Delimited text as a careless or hostile user hands it over, through the command-line
// import (importTable) and the grid's paste (pasteTabSeparated): a million blank lines between
// two rows, and a single record of 100 MB (one row of a hundred million fields), each beside
// typical rows of the same size. Goal: each within 3 times its typical twin, since the reader
// costs time in proportion to its text whatever the text holds; and the memory a read takes
// besides its text ("extra_MB", the peak resident size above what was resident before it)
// within the text's size plus the table.
#include "bench_files.h"
#include "common/number_text.h"
#include "recorder/record_table.h"
#include "recorder/table_import.h"
#include "recorder/table_paste.h"

#include <benchmark/benchmark.h>
#include <fstream>
#include <string>

namespace vantrel {
namespace {

constexpr int kBlankLines = 1'000'000;
constexpr std::size_t kRecordBytes = 100'000'000;

// Rows of a base, exponent 3 and the power, as an exported table reads, up to `bytes`.
std::string typicalRows(char delimiter, std::size_t bytes) {
    std::string text;
    text.reserve(bytes + 64);
    for (long long row = 1; text.size() < bytes; ++row) {
        const double base = static_cast<double>(row * 7919 % 100000) / 100.0 + 0.5;
        text += formatNumber(base);
        text += delimiter;
        text += '3';
        text += delimiter;
        text += formatNumber(Power(base, 3));
        text += "\r\n";
    }
    return text;
}

std::string blankLines(char delimiter) {
    std::string text = std::string("1") + delimiter + "2\r\n";
    for (int line = 0; line < kBlankLines; ++line)
        text += "\r\n";
    return text + "3" + delimiter + "4\r\n";
}

std::string oneRecord(char delimiter) {
    std::string text = std::string("1") + delimiter + "2";
    text.append(kRecordBytes - text.size() - 2, delimiter);
    return text + "\r\n";
}

enum class Text { BlankLines, TypicalOfBlankLinesSize, OneRecord, TypicalOfOneRecordSize };

std::string makeText(Text kind, char delimiter) {
    switch (kind) {
    case Text::BlankLines:
        return blankLines(delimiter);
    case Text::TypicalOfBlankLinesSize:
        return typicalRows(delimiter, blankLines(delimiter).size());
    case Text::OneRecord:
        return oneRecord(delimiter);
    case Text::TypicalOfOneRecordSize:
        break;
    }
    return typicalRows(delimiter, kRecordBytes);
}

double residentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

// Runs `read` on a fresh table each time, timing only the read.
template <typename Read> void measure(benchmark::State& state, const std::string& text, Read read) {
    double extra = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto table = std::make_unique<RecordTable>();
        resetPeak();
        const double before = residentMegabytes();
        state.ResumeTiming();
        read(*table, text);
        state.PauseTiming();
        extra = std::max(extra, peakMegabytes() - before);
        table.reset();
        state.ResumeTiming();
    }
    state.counters["text_MB"] = static_cast<double>(text.size()) / (1 << 20);
    state.counters["extra_MB"] = extra;
}

void BM_Import(benchmark::State& state, Text kind) {
    const std::string text = makeText(kind, ',');
    measure(state, text,
            [](RecordTable& table, const std::string& csv) { importTable(RecorderKind::Power, table, csv); });
}

void BM_Paste(benchmark::State& state, Text kind) {
    const std::string text = makeText(kind, '\t');
    measure(state, text, [](RecordTable& table, const std::string& pasted) {
        pasteTabSeparated(RecorderKind::Power, table, 1, 1, pasted);
    });
}

BENCHMARK_CAPTURE(BM_Import, BlankLines, Text::BlankLines)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(BM_Import, TypicalOfBlankLinesSize, Text::TypicalOfBlankLinesSize)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_CAPTURE(BM_Import, OneRecord, Text::OneRecord)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK_CAPTURE(BM_Import, TypicalOfOneRecordSize, Text::TypicalOfOneRecordSize)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);
BENCHMARK_CAPTURE(BM_Paste, BlankLines, Text::BlankLines)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(BM_Paste, TypicalOfBlankLinesSize, Text::TypicalOfBlankLinesSize)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_CAPTURE(BM_Paste, OneRecord, Text::OneRecord)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK_CAPTURE(BM_Paste, TypicalOfOneRecordSize, Text::TypicalOfOneRecordSize)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

} // namespace
} // namespace vantrel

BENCHMARK_MAIN();
