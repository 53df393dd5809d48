// Layout and paint of Form1's chart (marks hidden) with many points into a 400x250 image at
// pixel ratios 1 and 2, through the steps the chart widget paints with. Points: X ascending
// 0..n-1, Y scattered pseudo-randomly over 0..1000, half in each series, all labelled as the
// commands label them. Views: the whole range, and the bottom axis set by hand to 1 % of it.
// Also the data production meets (LayoutAndPaintData): a different label and colour at every
// point, X in a few tight clusters, one Y for all (a line of squares), X spread ever more
// sparsely over a wide range; and the layout alone with a canvas made afresh each frame, as the
// widget does. Targets: one frame of 10^6 points in at most 2.5 ms at ratio 1 and 2, in both
// views; 10^5 in at most 1 ms at ratio 1, on one core. Also: a drag of 60 steps over 10^6 points
// (median and worst frame), and the heap each point costs with the chart painted, in each
// insertion order (at most 16.5 bytes), and with a different look at every point.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

#include "BenchChart.h"
#include "chart/layout/TChartLayout.h"
#include "qt/TQtCanvas.h"

using namespace chart;
using namespace bench;

namespace {

void LayoutAndPaint(benchmark::State& state) {
    const std::int64_t points = state.range(0);
    TBenchChart bench(points);
    // Zoomed: 1 % of the X range, in its middle.
    if (state.range(2) == 1) bench.ShowX(points * 0.495, points * 0.505);
    TBenchImage image(static_cast<double>(state.range(1)));
    for (auto _ : state) image.Paint(bench.chart);
    state.counters["squares_drawn"] = static_cast<double>(image.SquaresDrawn());
    state.SetItemsProcessed(state.iterations() * points);
}
BENCHMARK(LayoutAndPaint)
    ->ArgsProduct({{1000, 100000, 1000000}, {1, 2}, {0, 1}})
    ->ArgNames({"points", "ratio", "zoomed"})
    ->Unit(benchmark::kMillisecond);

// The data production meets, full view.
void LayoutAndPaintData(benchmark::State& state) {
    const std::int64_t points = state.range(0);
    const auto data = static_cast<TData>(state.range(2));
    TBenchChart bench(points, Ascending, data);
    TBenchImage image(static_cast<double>(state.range(1)));
    for (auto _ : state) image.Paint(bench.chart);
    state.counters["squares_drawn"] = static_cast<double>(image.SquaresDrawn());
    state.SetLabel(DataNames[data]);
    state.SetItemsProcessed(state.iterations() * points);
}
BENCHMARK(LayoutAndPaintData)
    ->ArgsProduct({{100000, 1000000}, {1, 2}, {VariedLooks, ClusteredX, ConstantY, SparseWideX}})
    ->ArgNames({"points", "ratio", "data"})
    ->Unit(benchmark::kMillisecond);

// The layout alone (no painting), with the text measured by the Qt canvas: on one canvas kept
// warm, or on a painter and canvas made afresh each frame, as the widget does.
void LayoutOnly(benchmark::State& state) {
    const std::int64_t points = state.range(0);
    const bool fresh = state.range(1) == 1;
    TBenchChart bench(points);
    QImage image(800, 500, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2);
    std::optional<QPainter> warmPainter;
    std::optional<qt::TQtCanvas> warmCanvas;
    if (!fresh) {
        warmPainter.emplace(&image);
        warmCanvas.emplace(*warmPainter, 2);
    }
    TChartLayout layout;
    for (auto _ : state) {
        if (fresh) {
            QPainter painter(&image);
            qt::TQtCanvas canvas(painter, 2);
            LayoutChart(bench.chart, 400, 250, 2, canvas, chart::TUserSettings{}, layout);
        } else {
            LayoutChart(bench.chart, 400, 250, 2, *warmCanvas, chart::TUserSettings{}, layout);
        }
        benchmark::DoNotOptimize(layout.Series.data());
    }
    state.SetItemsProcessed(state.iterations() * points);
}
BENCHMARK(LayoutOnly)
    ->ArgsProduct({{100000, 1000000}, {0, 1}})
    ->ArgNames({"points", "fresh_canvas"})
    ->Unit(benchmark::kMillisecond);

// A drag as the chart widget sees it: a right-button pan of 60 pointer moves through the view
// (left and back, a little up and down: the path of a hand exploring the data), each followed by
// the layout and paint of a frame, and a second one when the view follows moved plot edges, as
// the widget does. In the automatic view and in a view zoomed to 1 % of the range. Reports the
// median and the worst frame.
void Drag(benchmark::State& state) {
    constexpr int steps = 60;
    const std::int64_t points = state.range(0);
    TBenchChart bench(points);
    TBenchImage image(static_cast<double>(state.range(1)));
    image.Paint(bench.chart);
    TChartView& view = bench.chart.View;
    const auto n = static_cast<long double>(points);
    if (state.range(2) == 1) view.SetRanges({0.495L * n, 0.505L * n}, {0, 1000}, 400, 250);
    std::vector<double> frames;
    for (auto _ : state) {
        image.Paint(bench.chart);
        const TRectF plot = image.renderer.Layout().PlotArea;
        const TPointF start{(plot.Left + plot.Right) / 2, (plot.Top + plot.Bottom) / 2};
        view.Press(TPointerButton::Right, start, image.renderer.Layout());
        for (int step = 1; step <= steps; ++step) {
            const auto begin = std::chrono::steady_clock::now();
            const double along = step <= steps / 2 ? step : steps - step;
            view.Move({start.X - 3 * along, start.Y + (step % 10) - 5}, image.renderer.Layout());
            image.Paint(bench.chart);
            if (view.Follow(image.renderer.Layout())) image.Paint(bench.chart);
            const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - begin;
            frames.push_back(took.count());
        }
        view.Release(TPointerButton::Right, start, image.renderer.Layout());
    }
    std::sort(frames.begin(), frames.end());
    state.counters["median_frame_ms"] = frames[frames.size() / 2];
    state.counters["worst_frame_ms"] = frames.back();
    state.SetItemsProcessed(state.iterations() * steps);
}
BENCHMARK(Drag)
    ->ArgsProduct({{100000, 1000000}, {1, 2}, {0, 1}})
    ->ArgNames({"points", "ratio", "zoomed"})
    ->Unit(benchmark::kMillisecond);

// Bytes handed out by malloc and not yet freed, allocator overhead included.
long long HeapInUse() { return static_cast<long long>(mallinfo2().uordblks); }

// The heap a chart of n points holds after one frame is painted, per point: the series and
// everything the renderer keeps between frames.
void HeapPerPoint(benchmark::State& state, TXOrder order, TData data) {
    const std::int64_t points = state.range(0);
    TBenchImage image(2);
    double bytesPerPoint = 0;
    for (auto _ : state) {
        const long long before = HeapInUse();
        auto bench = std::make_unique<TBenchChart>(points, order, data);
        image.Paint(bench->chart);
        bytesPerPoint = static_cast<double>(HeapInUse() - before) / static_cast<double>(points);
        state.PauseTiming();
        bench.reset();
        image.renderer = TChartRenderer();
        state.ResumeTiming();
    }
    state.counters["bytes_per_point"] = bytesPerPoint;
}
BENCHMARK_CAPTURE(HeapPerPoint, ascending, Ascending, Commands)->Arg(1000000)->ArgName("points")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HeapPerPoint, descending, Descending, Commands)->Arg(1000000)->ArgName("points")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HeapPerPoint, random, Random, Commands)->Arg(1000000)->ArgName("points")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HeapPerPoint, ascending_varied_looks, Ascending, VariedLooks)
    ->Arg(1000000)
    ->ArgName("points")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HeapPerPoint, random_varied_looks, Random, VariedLooks)
    ->Arg(1000000)
    ->ArgName("points")
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Text needs a GUI application; no window is shown.
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
