#pragma once

// The chart the paint benchmarks draw: Form1's chart (marks hidden) with two series of points,
// and the image it is painted into through the steps the chart's window paints with.

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "chart/model/TChart.h"
#include "chart/model/TPointSeries.h"
#include "TChartRenderer.h"

namespace bench {

using namespace chart;

enum TXOrder { Ascending, Descending, Random };

// What the points are like: as the commands add them (one label and colour a series, Y
// scattered, X evenly spread), or otherwise.
enum TData { Commands, VariedLooks, ClusteredX, ConstantY, SparseWideX };
inline const char* const DataNames[] = {"commands", "varied_looks", "clustered_x", "constant_y", "sparse_wide_x"};

// The X of point i of n in the given order of adding.
inline std::vector<double> Xs(std::int64_t points, TXOrder order, TData data) {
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
    TChartRenderer renderer;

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

} // namespace bench
