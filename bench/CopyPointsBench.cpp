// Copying 10^6 points: the text built from both series (what the chart's "Copy points" makes) and
// that text handed to the clipboard as the Qt chart hands it (converted to Unicode, set as
// text/plain through QClipboard; on the offscreen platform unless QT_QPA_PLATFORM says otherwise).
// Points with random doubles (17 significant digits, the longest texts) and with values as typed
// (short decimals).
#include <benchmark/benchmark.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <cstdlib>
#include <memory>
#include <random>

#include "chart/model/TPointSeries.h"
#include "chart/screen/TPointsText.h"
#include "qt/QtText.h"

namespace {

struct TCopyChart {
    chart::TChart chart;
    chart::TPointSeries series1;
    chart::TPointSeries series2;

    // points in all, half in each series; typed: X and Y with at most two decimals.
    TCopyChart(std::size_t points, bool typed) {
        for (chart::TPointSeries* series : {&series1, &series2}) {
            series->XValues.Order = chart::loAscending;
            chart.AddSeries(series);
        }
        std::mt19937_64 random(1);
        std::uniform_real_distribution<double> value(-1000, 1000);
        std::uniform_int_distribution<int> hundredths(-100000, 100000);
        for (std::size_t i = 0; i < points; ++i) {
            const double x = typed ? hundredths(random) / 100.0 : value(random);
            const double y = typed ? hundredths(random) / 100.0 : value(random);
            if (i % 2 == 0) {
                series1.AddXY(x, y, "Button 1", chart::clRed);
            } else {
                series2.AddXY(x, y, "Button 2", chart::clBlue);
            }
        }
    }
};

// Arguments: the number of points, and 1 for typed values (0 for random doubles).
void BuildText(benchmark::State& state) {
    const TCopyChart copy(static_cast<std::size_t>(state.range(0)), state.range(1) != 0);
    std::size_t bytes = 0;
    for (auto _ : state) {
        const rtl::AnsiString text = chart::PointsText(copy.chart, ',', rtl::TLanguage::English, "\n");
        bytes = text.Length();
        benchmark::DoNotOptimize(text.View().data());
    }
    state.counters["characters"] = static_cast<double>(bytes);
}
BENCHMARK(BuildText)->Args({1000000, 0})->Args({1000000, 1})->Unit(benchmark::kMillisecond);

void BuildAndHandOver(benchmark::State& state) {
    const TCopyChart copy(static_cast<std::size_t>(state.range(0)), state.range(1) != 0);
    QClipboard* clipboard = QGuiApplication::clipboard();
    for (auto _ : state) {
        const rtl::AnsiString text = chart::PointsText(copy.chart, ',', rtl::TLanguage::English, "\n");
        auto* data = new QMimeData;
        data->setText(qt::ToQString(text));
        clipboard->setMimeData(data);
        benchmark::DoNotOptimize(clipboard->mimeData());
    }
    clipboard->clear();
}
BENCHMARK(BuildAndHandOver)->Args({1000000, 0})->Args({1000000, 1})->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    const QGuiApplication application(qtArgc, qtArgv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
