// The same frame drawn by our chart and by QCustomPlot (Debian's libqcustomplot-dev, Qt 6), in
// the same run: a 400x250 image at pixel ratio 1 and 2, two series of 9-pixel squares (red and
// blue, not antialiased), the title and a legend, the same points (those of chart_paint_bench:
// X ascending 0..n-1, Y scattered over 0..1000), in the whole view and with the bottom axis set
// to 1 % of the range. Each iteration paints one frame with each; the counters give both means
// and the ratio (QCustomPlot's time over ours). Also the heap each point costs each of them with
// the chart painted once (QCustomPlot keeps no label or colour per point).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>

#include <malloc.h>

#include <chrono>
#include <cstdlib>
#include <memory>

#include "BenchChart.h"
#include "qcustomplot.h"

using namespace bench;

namespace {

// QCustomPlot's chart of the same points as the bench chart.
struct TPeerChart {
    QCustomPlot plot;

    explicit TPeerChart(const TBenchChart& ours) {
        plot.resize(400, 250);
        plot.setNotAntialiasedElements(QCP::aeAll);
        plot.plotLayout()->insertRow(0);
        const QString title = QString::fromUtf8("Пример графика");
        plot.plotLayout()->addElement(0, 0, new QCPTextElement(&plot, title));
        plot.legend->setVisible(true);
        const TPointSeries* series[] = {&ours.series1, &ours.series2};
        const QColor colors[] = {Qt::red, Qt::blue};
        for (int s = 0; s < 2; ++s) {
            QVector<double> keys;
            QVector<double> values;
            keys.reserve(static_cast<qsizetype>(series[s]->Count()));
            values.reserve(static_cast<qsizetype>(series[s]->Count()));
            series[s]->Points().ForEach([&](const TStoredPoint& point) {
                keys.push_back(point.X);
                values.push_back(point.Y);
            });
            QCPGraph* graph = plot.addGraph();
            graph->setName(s == 0 ? "Series1" : "Series2");
            graph->setLineStyle(QCPGraph::lsNone);
            graph->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssSquare, colors[s], colors[s], 9));
            graph->setData(keys, values, true);
        }
        plot.rescaleAxes();
    }
};

struct TPeerImage {
    QImage image;
    explicit TPeerImage(double ratio)
        : image(static_cast<int>(400 * ratio), static_cast<int>(250 * ratio), QImage::Format_ARGB32_Premultiplied) {
        image.setDevicePixelRatio(ratio);
    }
    void Paint(QCustomPlot& plot) {
        QCPPainter painter(&image);
        plot.toPainter(&painter, 400, 250);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
};

double MillisecondsOf(auto&& paint) {
    const auto begin = std::chrono::steady_clock::now();
    paint();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
}

void SideBySide(benchmark::State& state) {
    const std::int64_t points = state.range(0);
    const double ratio = static_cast<double>(state.range(1));
    TBenchChart ours(points);
    TPeerChart peer(ours);
    if (state.range(2) == 1) {
        // 1 % of the X range, in its middle.
        ours.ShowX(points * 0.495, points * 0.505);
        peer.plot.xAxis->setRange(points * 0.495, points * 0.505);
        peer.plot.yAxis->setRange(0, 1000);
    }
    TBenchImage ourImage(ratio);
    TPeerImage peerImage(ratio);
    double oursMs = 0;
    double peerMs = 0;
    for (auto _ : state) {
        oursMs += MillisecondsOf([&] { ourImage.Paint(ours.chart); });
        peerMs += MillisecondsOf([&] { peerImage.Paint(peer.plot); });
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["ours_ms"] = oursMs / n;
    state.counters["qcustomplot_ms"] = peerMs / n;
    state.counters["qcustomplot_over_ours"] = peerMs / oursMs;
    // What each drew: the pixels of each series' colour, so that an empty frame shows.
    auto pixelsOf = [](const QImage& image, QRgb color) {
        std::int64_t count = 0;
        for (int y = 0; y < image.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x) count += (line[x] & 0xFFFFFF) == (color & 0xFFFFFF);
        }
        return static_cast<double>(count);
    };
    state.counters["ours_red_blue_px"] = pixelsOf(ourImage.image, 0xFF0000) + pixelsOf(ourImage.image, 0x0000FF);
    state.counters["qcustomplot_red_blue_px"] =
        pixelsOf(peerImage.image, 0xFF0000) + pixelsOf(peerImage.image, 0x0000FF);
}
BENCHMARK(SideBySide)
    ->ArgsProduct({{100000, 1000000}, {1, 2}, {0, 1}})
    ->ArgNames({"points", "ratio", "zoomed"})
    ->Unit(benchmark::kMillisecond);

long long HeapInUse() { return static_cast<long long>(mallinfo2().uordblks); }

// The heap a chart of n points holds after one frame at ratio 2, per point: ours (series,
// labels, colours, what the renderer keeps) and QCustomPlot's (its data and its widget).
void HeapPerPoint(benchmark::State& state) {
    const std::int64_t points = state.range(0);
    const bool peer = state.range(1) == 1;
    double bytesPerPoint = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The points come from a bench chart made beforehand, not counted for the peer.
        auto source = peer ? std::make_unique<TBenchChart>(points) : nullptr;
        TBenchImage ourImage(2);
        TPeerImage peerImage(2);
        state.ResumeTiming();
        const long long before = HeapInUse();
        if (peer) {
            auto chart = std::make_unique<TPeerChart>(*source);
            peerImage.Paint(chart->plot);
            bytesPerPoint = static_cast<double>(HeapInUse() - before) / static_cast<double>(points);
        } else {
            auto chart = std::make_unique<TBenchChart>(points);
            ourImage.Paint(chart->chart);
            bytesPerPoint = static_cast<double>(HeapInUse() - before) / static_cast<double>(points);
        }
    }
    state.counters["bytes_per_point"] = bytesPerPoint;
    state.SetLabel(peer ? "qcustomplot" : "ours");
}
BENCHMARK(HeapPerPoint)->ArgsProduct({{1000000}, {0, 1}})->ArgNames({"points", "peer"})->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // QCustomPlot is a widget: a widget application, on the offscreen platform unless told
    // otherwise; no window is shown.
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
