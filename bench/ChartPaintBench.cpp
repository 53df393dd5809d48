// Layout and paint of Form1's chart (marks hidden) with many points into a 400x250 image at
// pixel ratios 1 and 2, through the renderer the chart widget paints with. Points: X ascending
// 0..n-1, Y scattered pseudo-randomly over 0..1000, half in each series, all labelled as the
// commands label them. Views: the whole range, and the bottom axis set by hand to 1 % of it.
// Targets: 10^5 points in at most 4 ms and 10^6 in at most 16 ms at ratio 2 in both views,
// 10^6 in at most 10 ms at ratio 1, on one core. Also: a drag of 60 steps over 10^6 points
// (median and worst frame), and the heap each point costs with the chart painted, in each
// insertion order (at most 24 bytes).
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
#include <random>
#include <vector>

#include "chart/TChartLayout.h"
#include "chart/TPointSeries.h"
#include "qt/TChartRenderer.h"
#include "qt/TQtCanvas.h"

using namespace chart;

namespace {

enum TXOrder { Ascending, Descending, Random };

// The X of point i of n in the given order of adding.
std::vector<double> Xs(std::int64_t points, TXOrder order) {
    std::vector<double> xs;
    std::mt19937_64 random(1);
    for (std::int64_t i = 0; i < points; ++i) {
        switch (order) {
        case Ascending: xs.push_back(static_cast<double>(i)); break;
        case Descending: xs.push_back(static_cast<double>(points - 1 - i)); break;
        case Random: xs.push_back(static_cast<double>(random() % static_cast<std::uint64_t>(points))); break;
        }
    }
    return xs;
}

struct TBenchChart {
    TChart chart;
    TPointSeries series1;
    TPointSeries series2;

    explicit TBenchChart(std::int64_t points, TXOrder order = Ascending) {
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
        const std::vector<double> xs = Xs(points, order);
        std::uint32_t random = 12345;
        for (std::int64_t i = 0; i < points; ++i) {
            random = random * 1664525u + 1013904223u;
            const double y = (random >> 8) % 100000 / 100.0;
            if (i % 2 == 0) {
                series1.AddXY(xs[static_cast<std::size_t>(i)], y, label1, clRed);
            } else {
                series2.AddXY(xs[static_cast<std::size_t>(i)], y, label2, clBlue);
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

// The layout alone (no painting), with the text measured by the Qt canvas.
void LayoutOnly(benchmark::State& state) {
    const std::int64_t points = state.range(0);
    TBenchChart bench(points);
    QImage image(800, 500, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2);
    QPainter painter(&image);
    qt::TQtCanvas canvas(painter, 2);
    TChartLayout layout;
    for (auto _ : state) {
        LayoutChart(bench.chart, 400, 250, 2, canvas, chart::TUserSettings{}, layout);
        benchmark::DoNotOptimize(layout.Series.data());
    }
    state.SetItemsProcessed(state.iterations() * points);
}
BENCHMARK(LayoutOnly)->Arg(100000)->Arg(1000000)->ArgName("points")->Unit(benchmark::kMillisecond);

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
void HeapPerPoint(benchmark::State& state, TXOrder order) {
    const std::int64_t points = state.range(0);
    TBenchImage image(2);
    double bytesPerPoint = 0;
    for (auto _ : state) {
        const long long before = HeapInUse();
        auto bench = std::make_unique<TBenchChart>(points, order);
        image.Paint(bench->chart);
        bytesPerPoint = static_cast<double>(HeapInUse() - before) / static_cast<double>(points);
        state.PauseTiming();
        bench.reset();
        image.renderer = qt::TChartRenderer();
        state.ResumeTiming();
    }
    state.counters["bytes_per_point"] = bytesPerPoint;
}
BENCHMARK_CAPTURE(HeapPerPoint, ascending, Ascending)->Arg(1000000)->ArgName("points")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HeapPerPoint, descending, Descending)->Arg(1000000)->ArgName("points")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HeapPerPoint, random, Random)->Arg(1000000)->ArgName("points")->Unit(benchmark::kMillisecond);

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
