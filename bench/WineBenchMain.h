#pragma once

// The main function of a benchmark that runs a child program of the Windows build under Wine:
// <program> <wine-run.sh> <child.exe> [benchmark options], on a display (DISPLAY), which the child
// gets through PLOT_WINE_DISPLAY.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

struct TWineChild {
    std::string WineRun; // build-windows/wine-run.sh
    std::string Program; // the child's .exe
};

// Fills child from the command line and runs the benchmarks; 2 for a command line without them.
inline int RunWineBenchmarks(int argc, char** argv, const char* childName, TWineChild& child) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <wine-run.sh> <%s> [benchmark options]\n", argv[0], childName);
        return 2;
    }
    child.WineRun = argv[1];
    child.Program = argv[2];
    if (const char* display = std::getenv("DISPLAY")) setenv("PLOT_WINE_DISPLAY", display, 1);
    argv[2] = argv[0];
    int rest = argc - 2;
    benchmark::Initialize(&rest, argv + 2);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
