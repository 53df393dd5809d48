// Adding points to an ascending series in ascending, descending and random X order, with the
// label and colour of the plot command. Reports the heap bytes held per point, labels and colours
// included. Targets for 10^6 points: random order in at most 0.25 s, descending in at most
// 50 ms, ascending at most 10 ns a point. Also points with a different label and colour each.
// Each run fills a new series in memory the allocator has just returned to the system, so the
// kernel maps every page afresh; the warm_heap run keeps freed memory in the process, to show
// the cost of adding without that.

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <random>
#include <string>
#include <vector>

#include "chart/model/TPointSeries.h"

namespace {

// Bytes handed out by malloc and not yet freed, allocator overhead included.
long long HeapInUse() { return static_cast<long long>(mallinfo2().uordblks); }

enum Order { Ascending, Descending, Random };

std::vector<double> Xs(std::size_t count, Order order) {
    std::vector<double> xs(count);
    std::mt19937_64 random(1);
    for (std::size_t i = 0; i < count; ++i) {
        switch (order) {
        case Ascending: xs[i] = static_cast<double>(i); break;
        case Descending: xs[i] = static_cast<double>(count - i); break;
        case Random: xs[i] = static_cast<double>(random() % 1000000); break;
        }
    }
    return xs;
}

void AddXY(benchmark::State& state, Order order, bool variedLooks = false) {
    const auto count = static_cast<std::size_t>(state.range(0));
    const std::vector<double> xs = Xs(count, order);
    const rtl::AnsiString label("Button 1");
    // Varied looks: one of a thousand labels and a colour of its own for every point, so that no
    // point takes the inline path of a point with the look of the one before.
    std::vector<rtl::AnsiString> labels;
    for (int i = 0; variedLooks && i < 1000; ++i) labels.emplace_back(("Point " + std::to_string(i)).c_str());
    double bytesPerPoint = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto* series = new chart::TPointSeries;
        series->XValues.Order = chart::loAscending;
        const long long before = HeapInUse();
        state.ResumeTiming();
        if (variedLooks) {
            for (std::size_t i = 0; i < count; ++i) {
                series->AddXY(xs[i], 1.0, labels[i % 1000], static_cast<chart::TColor>(i & 0xFFFFFF));
            }
        } else {
            for (double x : xs) series->AddXY(x, 1.0, label, chart::clRed);
        }
        state.PauseTiming();
        bytesPerPoint = static_cast<double>(HeapInUse() - before) / static_cast<double>(count);
        delete series;
        state.ResumeTiming();
    }
    state.counters["bytes_per_point"] = bytesPerPoint;
    state.counters["time_per_point"] = benchmark::Counter(static_cast<double>(count),
                                                        benchmark::Counter::kIsIterationInvariantRate |
                                                            benchmark::Counter::kInvert);
}

BENCHMARK_CAPTURE(AddXY, ascending, Ascending)->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AddXY, descending, Descending)->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AddXY, random, Random)->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(AddXY, ascending_varied_looks, Ascending, true)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AddXY, random_varied_looks, Random, true)->Arg(1000000)->Unit(benchmark::kMillisecond);

void AddXYWarmHeap(benchmark::State& state) {
    // Freed memory stays mapped in the process rather than going back to the system.
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_MMAP_THRESHOLD, 1 << 30);
    AddXY(state, Ascending);
}
BENCHMARK(AddXYWarmHeap)->Name("AddXY/ascending_warm_heap")->Arg(1000000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
