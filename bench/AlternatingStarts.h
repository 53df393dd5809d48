#pragma once

// Start-up of the program against a bare window, in alternating pairs of fresh processes: the
// benchmark's time is the program's; the counters give the medians of both (plot_ms, bare_ms),
// of their peak memory (plot_peak_kB, bare_peak_kB) and their ratios.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <vector>

struct TStart {
    double Seconds = 0;
    double PeakKilobytes = 0;
};

// Starts one process, the program's (true) or the bare window's (false); false when it failed.
using TStartChild = std::function<bool(bool program, TStart& start)>;

inline double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

inline void RunAlternatingStarts(benchmark::State& state, const TStartChild& start, const char* failure) {
    std::vector<double> plotSeconds, bareSeconds, plotPeaks, barePeaks;
    // One pair untimed first: the first start of a process reads its files from the disk.
    TStart warmPlot, warmBare;
    if (!start(true, warmPlot) || !start(false, warmBare)) {
        state.SkipWithError(failure);
        return;
    }
    for (auto _ : state) {
        TStart plot, bare;
        if (!start(true, plot) || !start(false, bare)) {
            state.SkipWithError(failure);
            break;
        }
        state.SetIterationTime(plot.Seconds);
        plotSeconds.push_back(plot.Seconds);
        bareSeconds.push_back(bare.Seconds);
        plotPeaks.push_back(plot.PeakKilobytes);
        barePeaks.push_back(bare.PeakKilobytes);
    }
    if (plotSeconds.empty()) return;
    const double plotMedian = Median(plotSeconds), bareMedian = Median(bareSeconds);
    const double plotPeak = Median(plotPeaks), barePeak = Median(barePeaks);
    if (bareMedian == 0 || barePeak == 0) return;
    state.counters["plot_ms"] = plotMedian * 1e3;
    state.counters["bare_ms"] = bareMedian * 1e3;
    state.counters["time_ratio"] = plotMedian / bareMedian;
    state.counters["plot_peak_kB"] = plotPeak;
    state.counters["bare_peak_kB"] = barePeak;
    state.counters["memory_ratio"] = plotPeak / barePeak;
}
