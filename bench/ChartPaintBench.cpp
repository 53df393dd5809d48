// Layout and paint of Form1's chart (marks hidden) with many points into a 400x250 image at
// pixel ratios 1 and 2, through the renderer the chart widget paints with. Points: X ascending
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
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "chart/TChartLayout.h"
#include "chart/TPointSeries.h"
#include "qt/TChartRenderer.h"
#include "qt/TQtCanvas.h"

using namespace chart;

namespace {

enum TXOrder { Ascending, Descending, Random };

// What the points are like: as the commands add them (one label and colour a series, Y
// scattered, X evenly spread), or otherwise.
enum TData { Commands, VariedLooks, ClusteredX, ConstantY, SparseWideX };
const char* const DataNames[] = {"commands", "varied_looks", "clustered_x", "constant_y", "sparse_wide_x"};

// The X of point i of n in the given order of adding.
std::vector<double> Xs(std::int64_t points, TXOrder order, TData data) {
    std::vector<double> xs;
    std::mt19937_64 random(1);
    for (std::int64_t i = 0; i < points; ++i) {
        switch (order) {
        case Ascending: xs.push_back(static_cast<double>(i)); break;
        case Descending: xs.push_back(static_cast<double>(points - 1 - i)); break;
        case Random: xs.push_back(static_cast<double>(random() % static_cast<std::uint64_t>(points))); break;
        }
    }
    for (double& x : xs) {
        const double n = static_cast<double>(points);
        // Ten clusters, each a thousandth of the range wide; or X growing as the square of the
        // index, up to 10^12: dense at the left, ever sparser to the right.
        if (data == ClusteredX) x = std::floor(x * 10 / n) * n / 10 + std::fmod(x, n / 10) / 100;
        if (data == SparseWideX) x = x * x / (n * n) * 1e12;
    }
    return xs;
}

struct TBenchChart {
    TChart chart;
    TPointSeries series1;
    TPointSeries series2;

    explicit TBenchChart(std::int64_t points, TXOrder order = Ascending, TData data = Commands) {
        chart.Title.Text.Add(rtl::AnsiString("\xCF\xF0\xE8\xEC\xE5\xF0 \xE3\xF0\xE0\xF4\xE8\xEA\xE0"));
        chart.BackWall.Brush.Style = bsClear;
        series1.XValues.Order = loAscending;
        series2.XValues.Order = loAscending;
        series2.SeriesColor = clGreen;
        series1.Marks.Visible = false;
        series2.Marks.Visible = false;
        chart.AddSeries(&series1);
        chart.AddSeries(&series2);
        const rtl::AnsiString label1("Button 1");
        const rtl::AnsiString label2("Button 2");
        // For varied looks: a thousand labels, and a colour of its own for every point.
        std::vector<rtl::AnsiString> labels;
        if (data == VariedLooks) {
            for (int i = 0; i < 1000; ++i) labels.emplace_back(("Point " + std::to_string(i)).c_str());
        }
        const std::vector<double> xs = Xs(points, order, data);
        std::uint32_t random = 12345;
        for (std::int64_t i = 0; i < points; ++i) {
            random = random * 1664525u + 1013904223u;
            const double y = data == ConstantY ? 500 : (random >> 8) % 100000 / 100.0;
            TPointSeries& series = i % 2 == 0 ? series1 : series2;
            const double x = xs[static_cast<std::size_t>(i)];
            if (data == VariedLooks) {
                series.AddXY(x, y, labels[static_cast<std::size_t>(i % 1000)], static_cast<TColor>(random & 0xFFFFFF));
            } else {
                series.AddXY(x, y, i % 2 == 0 ? label1 : label2, i % 2 == 0 ? clRed : clBlue);
            }
        }
    }

    // Shows X from low to high on the bottom axis and every Y (0 to 1000), as a view set by hand.
    void ShowX(double low, double high) { chart.View.SetRanges({low, high}, {0, 1000}, 400, 250); }
};

struct TBenchImage {
    double ratio;
    QImage image;
    qt::TChartRenderer renderer;

    explicit TBenchImage(double pixelRatio)
        : ratio(pixelRatio),
          image(static_cast<int>(400 * pixelRatio), static_cast<int>(250 * pixelRatio),
                QImage::Format_ARGB32_Premultiplied) {
        image.setDevicePixelRatio(ratio);
    }

    void Paint(const TChart& chart) {
        QPainter painter(&image);
        renderer.Render(painter, chart, QSizeF(400, 250), ratio);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }

    std::size_t SquaresDrawn() const {
        std::size_t squares = 0;
        for (const TSeriesSquares& series : renderer.Layout().Series) squares += series.Squares.size();
        return squares;
    }
};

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
            LayoutChart(bench.chart, 400, 250, 2, canvas, layout);
        } else {
            LayoutChart(bench.chart, 400, 250, 2, *warmCanvas, layout);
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
        image.renderer = qt::TChartRenderer();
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
