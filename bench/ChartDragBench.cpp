// A scripted drag over Form1's chart (marks hidden) in a 400x250 image at pixel ratios 1 and 2:
// 60 pointer moves of a right-button pan, each followed by the layout and paint of a frame
// through the renderer the chart widget paints with, in the automatic view and in a view
// zoomed to 1 % of the range. Reports the median and the worst frame of the drag. Points as in
// chart_paint_bench: X ascending 0..n-1, Y scattered over 0..1000, half in each series.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "chart/TChartLayout.h"
#include "chart/TPointSeries.h"
#include "qt/TChartRenderer.h"

using namespace chart;

namespace {

struct TBenchChart {
    TChart chart;
    TPointSeries series1;
    TPointSeries series2;

    explicit TBenchChart(std::int64_t points) {
        chart.Title.Text.Add(rtl::AnsiString("\xCF\xF0\xE8\xEC\xE5\xF0 \xE3\xF0\xE0\xF4\xE8\xEA\xE0"));
        chart.BackWall.Brush.Style = bsClear;
        for (TPointSeries* series : {&series1, &series2}) {
            series->XValues.Order = loAscending;
            series->Marks.Visible = false;
            chart.AddSeries(series);
        }
        series2.SeriesColor = clGreen;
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

constexpr int DragSteps = 60;

void Drag(benchmark::State& state) {
    const std::int64_t points = state.range(0);
    const double ratio = static_cast<double>(state.range(1));
    const bool zoomed = state.range(2) != 0;
    TBenchChart bench(points);
    QImage image(static_cast<int>(400 * ratio), static_cast<int>(250 * ratio), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    qt::TChartRenderer renderer;
    auto frame = [&] {
        QPainter painter(&image);
        renderer.Render(painter, bench.chart, QSizeF(400, 250), ratio);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    };
    frame();
    TChartView& view = bench.chart.View;
    const auto n = static_cast<long double>(points);
    if (zoomed) view.SetRanges({0.495L * n, 0.505L * n}, {0, 1000}, 400, 250);
    std::vector<double> frames;
    for (auto _ : state) {
        frame();
        const TRectF plot = renderer.Layout().PlotArea;
        const TPointF start{(plot.Left + plot.Right) / 2, (plot.Top + plot.Bottom) / 2};
        view.Press(TPointerButton::Right, start, renderer.Layout());
        for (int step = 1; step <= DragSteps; ++step) {
            const auto begin = std::chrono::steady_clock::now();
            // Left and back, a little up and down: the path of a hand exploring the data.
            const double along = step <= DragSteps / 2 ? step : DragSteps - step;
            view.Move({start.X - 3 * along, start.Y + (step % 10) - 5}, renderer.Layout());
            frame();
            if (view.Follow(renderer.Layout())) frame(); // as the widget does
            const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - begin;
            frames.push_back(took.count());
        }
        view.Release(TPointerButton::Right, start, renderer.Layout());
    }
    std::sort(frames.begin(), frames.end());
    state.counters["median_frame_ms"] = frames[frames.size() / 2];
    state.counters["worst_frame_ms"] = frames.back();
    state.SetItemsProcessed(state.iterations() * DragSteps);
}
BENCHMARK(Drag)
    ->ArgsProduct({{100000, 1000000}, {1, 2}, {0, 1}})
    ->ArgNames({"points", "ratio", "zoomed"})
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
