// Start-up of plot.exe's code under Wine against a bare Win32 window with the same seven controls
// built in code, in alternating runs: each iteration starts the Windows child
// (bench/windows/StartupChild.cpp) once as the program and once as the bare window. Each child
// measures from its process's creation to the end of its first paint, and its peak working set
// then. The benchmark's time is the program's; the counters give the medians of both and their
// ratios.
//
// Usage: bench_startup_windows <wine-run.sh> <startup_child.exe> [benchmark options]
// on a display (DISPLAY), which the children get through PLOT_WINE_DISPLAY. Start a persistent
// wine server first (wineserver -p) so that no run pays for starting it.

#include "AlternatingStarts.h"
#include "WineBenchMain.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

TWineChild child;

// One start of the child, as the program or as the bare window; false when it failed.
bool StartChild(bool program, TStart& start) {
    const std::string command = "'" + child.WineRun + "' '" + child.Program + "' " + (program ? "--plot" : "--bare");
    FILE* output = popen(command.c_str(), "r");
    if (output == nullptr) return false;
    long long microseconds = 0;
    unsigned long long peak = 0;
    const int read = std::fscanf(output, "%lld %llu", &microseconds, &peak);
    const int status = pclose(output);
    if (read != 2 || status != 0) return false;
    start.Seconds = static_cast<double>(microseconds) / 1e6;
    start.PeakKilobytes = static_cast<double>(peak) / 1024;
    return true;
}

void StartupAgainstBareWindow(benchmark::State& state) {
    RunAlternatingStarts(state, StartChild, "a child process failed (is there a display?)");
}

// Seven pairs: the figures are their medians.
BENCHMARK(StartupAgainstBareWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(7);

} // namespace

int main(int argc, char** argv) { return RunWineBenchmarks(argc, argv, "startup_child.exe", child); }
