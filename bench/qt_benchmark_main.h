// main() of the benchmarks that need windows: Google Benchmark inside a QApplication on the
// offscreen platform, prepared as the program prepares it. Use it in place of BENCHMARK_MAIN().
#pragma once

#include "app/startup.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#define VANTREL_QT_BENCHMARK_MAIN()                                                                          \
    int main(int argc, char* argv[]) {                                                                       \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");         \
        QApplication application(argc, argv);                                                                \
        vantrel::prepareApplication(application);                                                            \
        benchmark::Initialize(&argc, argv);                                                                  \
        benchmark::RunSpecifiedBenchmarks();                                                                 \
        benchmark::Shutdown();                                                                               \
        return 0;                                                                                            \
    }
