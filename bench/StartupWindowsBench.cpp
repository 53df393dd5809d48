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

#include "WineBenchMain.h"

#include <algorithm>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

TWineChild child;

struct TStart {
    double Seconds = 0;
    double PeakBytes = 0;
};

// One start of the child in a role; false when it failed.
bool StartChild(const char* role, TStart& start) {
    const std::string command = "'" + child.WineRun + "' '" + child.Program + "' " + role;
    FILE* output = popen(command.c_str(), "r");
    if (output == nullptr) return false;
    long long microseconds = 0;
    unsigned long long peak = 0;
    const int read = std::fscanf(output, "%lld %llu", &microseconds, &peak);
    const int status = pclose(output);
    if (read != 2 || status != 0) return false;
    start.Seconds = static_cast<double>(microseconds) / 1e6;
    start.PeakBytes = static_cast<double>(peak);
    return true;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void StartupAgainstBareWindow(benchmark::State& state) {
    std::vector<double> plotSeconds, bareSeconds, plotPeaks, barePeaks;
    // One pair untimed first: the first start of a process reads its files from the disk.
    TStart warmPlot, warmBare;
    if (!StartChild("--plot", warmPlot) || !StartChild("--bare", warmBare)) {
        state.SkipWithError("a child process failed (is there a display?)");
        return;
    }
    for (auto _ : state) {
        TStart plot, bare;
        if (!StartChild("--plot", plot) || !StartChild("--bare", bare)) {
            state.SkipWithError("a child process failed (is there a display?)");
            break;
        }
        state.SetIterationTime(plot.Seconds);
        plotSeconds.push_back(plot.Seconds);
        bareSeconds.push_back(bare.Seconds);
        plotPeaks.push_back(plot.PeakBytes);
        barePeaks.push_back(bare.PeakBytes);
    }
    if (plotSeconds.empty()) return;
    const double plotMedian = Median(plotSeconds), bareMedian = Median(bareSeconds);
    const double plotPeak = Median(plotPeaks), barePeak = Median(barePeaks);
    if (bareMedian == 0 || barePeak == 0) return;
    state.counters["plot_ms"] = plotMedian * 1e3;
    state.counters["bare_ms"] = bareMedian * 1e3;
    state.counters["time_ratio"] = plotMedian / bareMedian;
    state.counters["plot_peak_kB"] = plotPeak / 1024;
    state.counters["bare_peak_kB"] = barePeak / 1024;
    state.counters["memory_ratio"] = plotPeak / barePeak;
}

// Seven pairs: the figures are their medians.
BENCHMARK(StartupAgainstBareWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(7);

} // namespace

int main(int argc, char** argv) { return RunWineBenchmarks(argc, argv, "startup_child.exe", child); }
