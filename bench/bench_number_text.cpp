// Reading and formatting one number: done for every field read and every cell written.
#include "common/number_text.h"

#include <benchmark/benchmark.h>

namespace {

void formatNumber(benchmark::State& state) {
    long double value = 1.4142135623730951L;
    for (auto _ : state)
        benchmark::DoNotOptimize(vantrel::formatNumber(value));
}
BENCHMARK(formatNumber);

void formatTie(benchmark::State& state) {
    // An exact tie takes the slower, longer digit string.
    long double value = 1000000000000005.0L;
    for (auto _ : state)
        benchmark::DoNotOptimize(vantrel::formatNumber(value));
}
BENCHMARK(formatTie);

void readNumber(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(vantrel::readNumber("1.4142135623731"));
}
BENCHMARK(readNumber);

} // namespace

BENCHMARK_MAIN();
