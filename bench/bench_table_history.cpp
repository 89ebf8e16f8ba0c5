// Undoing must be as fast as doing: deleting a million rows of a table that records its
// history, and undoing it; a fill over a million rows, and undoing it; and the memory the
// history keeps for the deletion.
#include "common/number_text.h"
#include "recorder/fills.h"
#include "recorder/table_history.h"

#include <benchmark/benchmark.h>

namespace {

using namespace vantrel;

constexpr int kRows = 1'000'000;

// A million rows as a user fills them and one more, so that deleting a million is not
// deleting every row.
RecordDocument& millionRows() {
    static auto* document = [] {
        auto* filled = new RecordDocument;
        RecordTable& table = filled->table;
        table.setRowCount(kRows + 2);
        table.numberRows(1, kRows + 2);
        for (int row = 1; row <= kRows + 1; ++row) {
            table.setCell(1, row, integerText(row % 97 + 2));
            table.setCell(2, row, "0.5");
            table.setCell(3, row, "1.4142135623731");
        }
        return filled;
    }();
    return *document;
}

void recordStep(TableHistory& history, RecordDocument& document, const std::function<void()>& change) {
    history.begin(document, nullptr);
    change();
    history.commit(StepKind::DeleteRows);
}

void deleteMillionRows(RecordDocument& document) {
    document.table.deleteRows(1, kRows);
}

// Deleting a million rows while the history records the step; undone untimed.
void deleteMillionRowsRecorded(benchmark::State& state) {
    RecordDocument& document = millionRows();
    TableHistory history;
    for (auto _ : state) {
        recordStep(history, document, [&] { deleteMillionRows(document); });
        state.PauseTiming();
        state.counters["history_MB"] = static_cast<double>(history.bytes()) / (1 << 20);
        history.undo(document);
        state.ResumeTiming();
    }
}
BENCHMARK(deleteMillionRowsRecorded)->Unit(benchmark::kMillisecond)->Iterations(10);

// Undoing that deletion.
void undoDeletingMillionRows(benchmark::State& state) {
    RecordDocument& document = millionRows();
    TableHistory history;
    for (auto _ : state) {
        state.PauseTiming();
        recordStep(history, document, [&] { deleteMillionRows(document); });
        state.ResumeTiming();
        history.undo(document);
    }
}
BENCHMARK(undoDeletingMillionRows)->Unit(benchmark::kMillisecond)->Iterations(10);

// Redoing it.
void redoDeletingMillionRows(benchmark::State& state) {
    RecordDocument& document = millionRows();
    TableHistory history;
    recordStep(history, document, [&] { deleteMillionRows(document); });
    history.undo(document);
    for (auto _ : state) {
        history.redo(document);
        state.PauseTiming();
        history.undo(document);
        state.ResumeTiming();
    }
}
BENCHMARK(redoDeletingMillionRows)->Unit(benchmark::kMillisecond)->Iterations(10);

void fillMillionRows(RecordDocument& document, const char* value) {
    const int rows = document.table.dataRows();
    fillWithValue(FillTarget{document.table, RecorderKind::Power, rows},
                  {{value, ""}, {"1", integerText(kRows), "底数"}});
}

// The fill of a million bases (each row's result refreshed) while recorded; undone untimed.
void fillMillionRowsRecorded(benchmark::State& state) {
    RecordDocument& document = millionRows();
    TableHistory history;
    for (auto _ : state) {
        recordStep(history, document, [&] { fillMillionRows(document, "3"); });
        state.PauseTiming();
        state.counters["history_MB"] = static_cast<double>(history.bytes()) / (1 << 20);
        history.undo(document);
        state.ResumeTiming();
    }
}
BENCHMARK(fillMillionRowsRecorded)->Unit(benchmark::kMillisecond)->Iterations(5);

// Undoing that fill.
void undoFillingMillionRows(benchmark::State& state) {
    RecordDocument& document = millionRows();
    TableHistory history;
    for (auto _ : state) {
        state.PauseTiming();
        recordStep(history, document, [&] { fillMillionRows(document, "3"); });
        state.ResumeTiming();
        history.undo(document);
    }
}
BENCHMARK(undoFillingMillionRows)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

BENCHMARK_MAIN();
