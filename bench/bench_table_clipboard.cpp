// Copying a million rows from the power recorder's grid and pasting a million rows into it,
// each as a user runs it: Ctrl+A and Ctrl+C (the tab-separated text and the HTML table on the
// clipboard), and Ctrl+V from row 1 (the table grows, the results are computed). Goal: each
// under a second. And a million blank lines between two rows pasted the same way, within 3
// times the paste of typical rows of the same size.
#include "app/window_set.h"
#include "common/number_text.h"
#include "recorder/windows/recorder_window.h"

#include "no_boxes.h"
#include "qt_benchmark_main.h"
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>

#include <benchmark/benchmark.h>

namespace {

constexpr int kRows = 1'000'000;

using vantrel::NoBoxes;

// A million rows of typical operands, as tab-separated text with CR LF, as a spreadsheet
// puts them on the clipboard.
QString millionRows() {
    std::string text;
    text.reserve(static_cast<std::size_t>(kRows) * 14);
    for (int row = 1; row <= kRows; ++row) {
        text += vantrel::formatNumber(
            static_cast<double>(static_cast<long long>(row) * 7919 % 100000) / 100.0 + 0.5);
        text += "\t3\r\n";
    }
    return QString::fromStdString(text);
}

QString millionBlankLines() {
    return "1\t2\r\n" + QString("\r\n").repeated(kRows) + "3\t4\r\n";
}

// Typical rows of the size of the blank lines.
QString rowsOfBlankLinesSize() {
    const QString rows = millionRows();
    return rows.left(rows.indexOf('\n', millionBlankLines().size()) + 1);
}

struct Session {
    NoBoxes dialogs;
    vantrel::WindowSet windows{dialogs};
    vantrel::RecorderWindow& recorder = windows.powerRecorder();

    Session() {
        recorder.showWindow();
        QCoreApplication::processEvents();
    }
    void menu(const char* item) { recorder.findChild<QAction*>(QString::fromLatin1(item))->trigger(); }
    void pasteAtTheTop() {
        recorder.setCurrentRow(1);
        menu("pastecells");
    }
};

void copyMillionRows(benchmark::State& state) {
    Session session;
    QGuiApplication::clipboard()->setText(millionRows());
    session.pasteAtTheTop();
    for (auto _ : state) {
        session.menu("selectcells");
        session.menu("copycells");
        benchmark::DoNotOptimize(QGuiApplication::clipboard()->mimeData());
        state.PauseTiming();
        QGuiApplication::clipboard()->clear();
        state.ResumeTiming();
    }
    if (!session.dialogs.shown.isEmpty()) state.SkipWithError(session.dialogs.shown.toStdString().c_str());
}

void pasteText(benchmark::State& state, const QString& text) {
    for (auto _ : state) {
        state.PauseTiming();
        auto session = std::make_unique<Session>();
        QGuiApplication::clipboard()->setText(text);
        state.ResumeTiming();
        session->pasteAtTheTop();
        state.PauseTiming();
        if (session->recorder.table().dataRows() != text.count('\n') || !session->dialogs.shown.isEmpty())
            state.SkipWithError("the paste did not give a row for each line");
        session.reset();
        state.ResumeTiming();
    }
}

void pasteMillionRows(benchmark::State& state) {
    pasteText(state, millionRows());
}

void pasteMillionBlankLines(benchmark::State& state) {
    pasteText(state, millionBlankLines());
}

void pasteRowsOfBlankLinesSize(benchmark::State& state) {
    pasteText(state, rowsOfBlankLinesSize());
}

BENCHMARK(copyMillionRows)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(pasteMillionRows)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(pasteMillionBlankLines)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(pasteRowsOfBlankLinesSize)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

VANTREL_QT_BENCHMARK_MAIN();
