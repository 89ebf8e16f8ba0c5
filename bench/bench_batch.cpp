// The three fills with their result refresh over a million rows; each should take well under
// a second, the time a user waits after pressing "添加".
#include "recorder/fills.h"
#include "recorder/random_source.h"
#include "recorder/record_table.h"

#include <benchmark/benchmark.h>

namespace {

using namespace vantrel;

constexpr int kRows = 1'000'000;
// The range fields take text, so a fill from "1" to this covers rows 1 to 1,000,000.
const std::string kLastRow = std::to_string(kRows);

// A table of a million rows whose exponent column already holds 3.
RecordTable& exponentTable() {
    static RecordTable table;
    // The initializer runs on the first call only; later benchmarks get the same table, including
    // whatever earlier fills wrote.
    static const bool filled = [] {
        // One more than kRows because the loop below starts at row 1 and ends at row kRows,
        // leaving row 0 untouched.
        table.setRowCount(kRows + 1);
        for (int row = 1; row <= kRows; ++row)
            table.setCell(2, row, "3");
        return true;
    }();
    (void)filled;
    return table;
}

void valueFill(benchmark::State& state) {
    const auto kind = static_cast<RecorderKind>(state.range(0));
    const ValueFill fields{{"1.5", "请输入要添加的值"}, {"1", kLastRow, "底数"}};
    // Fetched before the timed loop, so building the million rows is not measured.
    RecordTable& table = exponentTable();
    for (auto _ : state)
        fillWithValue(FillTarget{table, kind, kRows}, fields);
}
// Benchmark arguments are integers, so the kind travels as an int and is cast back through
// range(0).
BENCHMARK(valueFill)
    ->Arg(int(RecorderKind::Power))
    ->Arg(int(RecorderKind::Root))
    ->Unit(benchmark::kMillisecond);

void incrementingFill(benchmark::State& state) {
    const auto kind = static_cast<RecorderKind>(state.range(0));
    const IncrementingFill fields{{"0.1", "请输入要添加的值的基数"}, "+", "0.1", {"1", kLastRow, "底数"}};
    RecordTable& table = exponentTable();
    for (auto _ : state)
        fillIncrementing(FillTarget{table, kind, kRows}, fields);
}
BENCHMARK(incrementingFill)
    ->Arg(int(RecorderKind::Power))
    ->Arg(int(RecorderKind::Root))
    ->Unit(benchmark::kMillisecond);

void randomFill(benchmark::State& state) {
    const auto kind = static_cast<RecorderKind>(state.range(0));
    const char* precision = state.range(1) ? "0.01" : "1";
    const RandomFill fields{
        {"1", "请输入最小值"}, {"100", "请输入最大值"}, {precision, "请输入精确度"}, {"1", kLastRow, "底数"}};
    // Made once outside the loop, so its construction is untimed and iterations draw on from one
    // source.
    ClockSeededRandom random;
    RecordTable& table = exponentTable();
    for (auto _ : state)
        fillRandom(FillTarget{table, kind, kRows}, fields, random);
}
// Each pair is the kind, then the precision choice: 0 gives "1", 1 gives "0.01".
BENCHMARK(randomFill)
    ->Args({int(RecorderKind::Power), 0})
    ->Args({int(RecorderKind::Power), 1})
    ->Args({int(RecorderKind::Root), 1})
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
