// Layout and paint of Form1's chart (marks hidden) with many points into a 400x250 image at
// pixel ratios 1 and 2, through the renderer the chart widget paints with. Points: X ascending
// 0..n-1, Y scattered pseudo-randomly over 0..1000, half in each series, all labelled as the
// commands label them. Targets: 10^5 points in at most 16 ms at ratio 2, 10^6 in at most
// 100 ms, on one core.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdint>
#include <cstdlib>
#include <memory>

#include "chart/TChartLayout.h"
#include "chart/TPointSeries.h"
#include "qt/TChartRenderer.h"
#include "qt/TQtCanvas.h"

using namespace chart;

namespace {

struct TBenchChart {
    TChart chart;
    TPointSeries series1;
    TPointSeries series2;

    explicit TBenchChart(std::int64_t points) {
        chart.Title.Text.Add(rtl::AnsiString("\xCF\xF0\xE8\xEC\xE5\xF0 \xE3\xF0\xE0\xF4\xE8\xEA\xE0"));
        chart.BackWall.Brush.Style = bsClear;
        series1.XValues.Order = loAscending;
        series2.XValues.Order = loAscending;
        series2.SeriesColor = clGreen;
        series1.Marks.Visible = false;
        series2.Marks.Visible = false;
        chart.AddSeries(&series1);
        chart.AddSeries(&series2);
        std::uint32_t random = 12345;
        for (std::int64_t i = 0; i < points; ++i) {
            random = random * 1664525u + 1013904223u;
            const double y = (random >> 8) % 100000 / 100.0;
            if (i % 2 == 0) {
                series1.AddXY(static_cast<double>(i), y, "Button 1", clRed);
            } else {
                series2.AddXY(static_cast<double>(i), y, "Button 2", clBlue);
            }
        }
    }
};

void LayoutAndPaint(benchmark::State& state) {
    const std::int64_t points = state.range(0);
    const double ratio = static_cast<double>(state.range(1));
    TBenchChart bench(points);
    QImage image(static_cast<int>(400 * ratio), static_cast<int>(250 * ratio), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    qt::TChartRenderer renderer;
    for (auto _ : state) {
        QPainter painter(&image);
        renderer.Render(painter, bench.chart, QSizeF(400, 250), ratio);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    std::size_t squares = 0;
    for (const TSeriesSquares& series : renderer.Layout().Series) squares += series.Squares.size();
    state.counters["squares_drawn"] = static_cast<double>(squares);
    state.SetItemsProcessed(state.iterations() * points);
}
BENCHMARK(LayoutAndPaint)
    ->ArgsProduct({{1000, 100000, 1000000}, {1, 2}})
    ->ArgNames({"points", "ratio"})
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
        LayoutChart(bench.chart, 400, 250, 2, canvas, layout);
        benchmark::DoNotOptimize(layout.Series.data());
    }
    state.SetItemsProcessed(state.iterations() * points);
}
BENCHMARK(LayoutOnly)->Arg(100000)->Arg(1000000)->ArgName("points")->Unit(benchmark::kMillisecond);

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
