// A screen reader reading a results text of 10,000,000 lines through the results area's
// accessible text interface: the line at an offset, the word at an offset, and the text between
// two offsets, at places spread over the whole text.
// Goal: reading the line at an offset takes at most 1 ms, whatever the text's length.
#include "estimation/results_area.h"

#include "qt_benchmark_main.h"
#include <QAccessible>
#include <QWidget>

#include <benchmark/benchmark.h>

namespace vantrel {
namespace {

struct TenMillionLines {
    EstimationResults results;
    QWidget window;
    ResultsArea* area = new ResultsArea(results, &window);
    QAccessibleTextInterface* text = nullptr;
    int count = 0;

    TenMillionLines() {
        area->setGeometry(8, 20, 577, 208);
        window.resize(600, 240);
        ResultText lines;
        lines.reserve(10'000'000 * 16, 10'000'000);
        for (int line = 0; line < 10'000'000; ++line)
            lines.push_back("第" + std::to_string(10'000'000 + line) + "行");
        results.append(std::move(lines));
        window.show();
        text = QAccessible::queryAccessibleInterface(area)->textInterface();
        // The first question counts the text, once; it is not what is measured.
        count = text->characterCount();
    }

    // The offset of the n-th of a thousand places spread over the text.
    int place(std::int64_t n) const { return static_cast<int>((n * 7919 % 1000) * (count / 1000)); }
};

// Made once and never destroyed: a static's widgets would be destroyed after the
// application, which ends the process in a crash once the results are printed.
TenMillionLines& session() {
    static TenMillionLines* lines = new TenMillionLines;
    return *lines;
}

// The item of the boundary's kind at places spread over the text.
void readItems(benchmark::State& state, QAccessible::TextBoundaryType boundary) {
    TenMillionLines& lines = session();
    std::int64_t n = 0;
    int start = 0;
    int end = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(lines.text->textAtOffset(lines.place(n++), boundary, &start, &end));
    state.counters["characters"] = lines.count;
}

void BM_LineAtOffset(benchmark::State& state) {
    readItems(state, QAccessible::LineBoundary);
}
BENCHMARK(BM_LineAtOffset)->Unit(benchmark::kMicrosecond);

void BM_WordAtOffset(benchmark::State& state) {
    readItems(state, QAccessible::WordBoundary);
}
BENCHMARK(BM_WordAtOffset)->Unit(benchmark::kMicrosecond);

void BM_TextBetweenOffsets(benchmark::State& state) {
    TenMillionLines& lines = session();
    std::int64_t n = 0;
    for (auto _ : state) {
        const int from = lines.place(n++);
        benchmark::DoNotOptimize(lines.text->text(from, from + 200));
    }
}
BENCHMARK(BM_TextBetweenOffsets)->Unit(benchmark::kMicrosecond);

// The count made the first time a screen reader asks about a text just read.
void BM_FirstCount(benchmark::State& state) {
    TenMillionLines& lines = session();
    for (auto _ : state) {
        state.PauseTiming();
        ResultText copy = lines.results.text();
        lines.results.replace(std::move(copy));
        state.ResumeTiming();
        benchmark::DoNotOptimize(lines.text->characterCount());
    }
}
BENCHMARK(BM_FirstCount)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
} // namespace vantrel

VANTREL_QT_BENCHMARK_MAIN()
