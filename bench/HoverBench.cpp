// The readout's hit test at 10^6 points: the cost of one hover (what the pointer resting over
// the chart asks of it), over empty space and over squares, in the full view and zoomed.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "chart/layout/TChartLayout.h"
#include "chart/screen/TPointReadout.h"
#include "chart/model/TPointSeries.h"

namespace {

// Every character 7 units wide, lines of 14: the layout's rooms as a screen's fonts give them.
class TBenchMetrics final : public chart::TTextMetrics {
public:
    double TextWidth(const rtl::AnsiString& text, chart::TFontRole) const override {
        return 7.0 * static_cast<double>(text.Length());
    }
    double LineHeight(chart::TFontRole) const override { return 14; }
};

struct THoverChart {
    chart::TChart chart;
    chart::TPointSeries series1;
    chart::TPointSeries series2;
    chart::TChartLayout layout;
    std::vector<chart::TPointF> positions;

    THoverChart(std::size_t points, bool zoomed) {
        for (chart::TPointSeries* series : {&series1, &series2}) {
            series->XValues.Order = chart::loAscending;
            series->Marks.Visible = false;
            chart.AddSeries(series);
        }
        std::mt19937_64 random(1);
        std::uniform_real_distribution<double> value(0, 1000);
        for (std::size_t i = 0; i < points; ++i) {
            (i % 2 == 0 ? series1 : series2).AddXY(value(random), value(random), "Button 1", chart::clRed);
        }
        if (zoomed) chart.View.SetRanges({495, 505}, {495, 505}, 400, 250);
        chart::LayoutChart(chart, 400, 250, 1, TBenchMetrics(), chart::TUserSettings{}, layout);
        const chart::TRectF& plot = layout.PlotArea;
        std::uniform_real_distribution<double> x(plot.Left, plot.Right);
        std::uniform_real_distribution<double> y(plot.Top, plot.Bottom);
        for (int i = 0; i < 4096; ++i) positions.push_back({x(random), y(random)});
    }
};

void Hover(benchmark::State& state) {
    const THoverChart c(static_cast<std::size_t>(state.range(0)), state.range(1) != 0);
    std::size_t i = 0;
    std::size_t hits = 0;
    for (auto _ : state) {
        const auto hit = chart::HitTest(c.chart, c.layout, c.positions[i++ % c.positions.size()]);
        hits += hit.has_value();
        benchmark::DoNotOptimize(hit);
    }
    state.counters["on a square"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(Hover)->ArgNames({"points", "zoomed"})->Args({1000, 0})->Args({1000000, 0})->Args({1000000, 1})
    ->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
