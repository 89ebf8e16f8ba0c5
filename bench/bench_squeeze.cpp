// The squeeze estimation's report on its own, without a window: the everyday report of
// x^2=2 to a bound of 0.1, and the square root of 2 squeezed to 100 and to 1,000 places,
// where every bracket and every power is decided exactly.
#include "estimation/squeeze_estimation.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

std::string boundOfPlaces(int places) {
    return "0." + std::string(places - 1, '0') + "1";
}

void everydayReport(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(vantrel::estimateRoot({"2", "2", "0.1"}));
}
BENCHMARK(everydayReport);

void squareRootOfTwo(benchmark::State& state) {
    const std::string bound = boundOfPlaces(static_cast<int>(state.range(0)));
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::vector<std::string> lines = vantrel::estimateRoot({"2", "2", bound});
        bytes = 0;
        for (const std::string& line : lines)
            bytes += line.size();
        benchmark::DoNotOptimize(lines.data());
    }
    state.counters["report_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(squareRootOfTwo)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
