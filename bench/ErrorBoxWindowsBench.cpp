// The Windows program's own error box under Wine for the message of a long number: each iteration
// starts the Windows child (bench/windows/ErrorBoxChild.cpp) once, which opens the box for a
// number of the benchmark's count of digits and measures from the call until the box is shown,
// painted and waiting for input. The benchmark's time is the child's measure, not the process's
// start.
//
// Usage: bench_error_box_windows <wine-run.sh> <error_box_child.exe> [benchmark options]
// on a display (DISPLAY), which the child gets through PLOT_WINE_DISPLAY. Start a persistent
// wine server first (wineserver -p) so that no run pays for starting it.

#include "WineBenchMain.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

TWineChild child;

// The child's measure in seconds for a box of that many digits; negative when it failed.
double OpenBox(long long digits) {
    const std::string command = "'" + child.WineRun + "' '" + child.Program + "' " + std::to_string(digits);
    FILE* output = popen(command.c_str(), "r");
    if (output == nullptr) return -1;
    long long microseconds = 0;
    const int read = std::fscanf(output, "%lld", &microseconds);
    const int status = pclose(output);
    if (read != 1 || status != 0) return -1;
    return static_cast<double>(microseconds) / 1e6;
}

void ErrorBoxOfALongNumber(benchmark::State& state) {
    if (OpenBox(state.range(0)) < 0) { // untimed: the first start reads its files from the disk
        state.SkipWithError("the child failed (is there a display?)");
        return;
    }
    for (auto _ : state) {
        const double seconds = OpenBox(state.range(0));
        if (seconds < 0) {
            state.SkipWithError("the child failed (is there a display?)");
            break;
        }
        state.SetIterationTime(seconds);
    }
}

// The target: the box for 100,000 digits open within 1 s.
BENCHMARK(ErrorBoxOfALongNumber)->Arg(2000)->Arg(20000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv) { return RunWineBenchmarks(argc, argv, "error_box_child.exe", child); }
