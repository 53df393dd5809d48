#include <algorithm>
#include <cmath>

#include "TChartColors.h"
#include "TChartLayoutStages.h"
#include "TCoverageMap.h"
#include "TPointSeries.h"

namespace chart {
namespace {

// The first device pixel of a square as a double, for any position (infinite ones included).
double SquareStartValue(double centreDevice, int side) { return std::floor(centreDevice - side / 2.0 + 0.5); }

// The points [first, last) of a series whose squares may reach into the plot horizontally: for
// points in ascending X, the run between the first square that ends right of the plot's left
// edge and the first that starts at or right of its right edge, found by binary search; the
// other points' squares all lie beside the plot. Points in any other order: all of them.
struct TPointRun {
    std::size_t First;
    std::size_t Last;
};

TPointRun VisibleRun(const TPointStore& points, const TAxisLayout& axis, double ratio, int width,
                     const TDeviceRect& plot) {
    if (!points.IsAscendingX()) return {0, points.Count()};
    auto start = [&](double x) { return SquareStartValue(axis.PointPosition(x) * ratio, width); };
    const std::size_t first = points.PartitionPointX([&](double x) { return start(x) + width <= plot.Left; });
    const std::size_t last = points.PartitionPointX([&](double x) { return start(x) < plot.Right; });
    return {first, std::max(first, last)};
}

// Places one series' squares that would show, walking its points from the last drawn to the
// first over the coverage of the squares drawn after them, then puts them in drawing order.
void PlaceSeriesSquares(const TChartSeries& series, const TChartLayout& layout, TCoverageMap& coverage,
                        TSeriesSquares& out) {
    const double ratio = layout.PixelRatio;
    const TDeviceRect& plot = layout.PlotDevice;
    const std::int32_t plotWidth = std::max(0, plot.Right - plot.Left);
    const std::int32_t plotHeight = std::max(0, plot.Bottom - plot.Top);
    const int width = out.Width;
    const int height = out.Height;
    const TAxisLayout& xAxis = layout.BottomAxis;
    const TAxisLayout& yAxis = layout.LeftAxis;
    const TPointStore& points = series.Points();
    const TColor seriesColor = RgbOf(series.SeriesColor);
    const TPointRun run = VisibleRun(points, xAxis, ratio, width, plot);
    points.ForEachBackward(run.First, run.Last, [&](double x, double y, std::uint32_t look) {
        if (!std::isfinite(x) || !std::isfinite(y)) return;
        const std::int32_t left = SquareStart(xAxis.PointPosition(x) * ratio, width) - plot.Left;
        const std::int32_t top = SquareStart(yAxis.PointPosition(y) * ratio, height) - plot.Top;
        const std::int32_t x0 = std::max(left, 0);
        const std::int32_t x1 = std::min(left + width, plotWidth);
        const std::int32_t y0 = std::max(top, 0);
        const std::int32_t y1 = std::min(top + height, plotHeight);
        if (x0 >= x1 || y0 >= y1) return; // wholly outside the plot: nothing would show
        if (x1 - x0 <= TCoverageMap::MaxSpan) { // wider ones are always drawn
            if (coverage.IsCovered(x0, x1, y0, y1)) return;
            coverage.Cover(x0, x1, y0, y1);
        }
        const TColor color = points.Look(look).Color;
        out.Squares.push_back({left + plot.Left, top + plot.Top, color == clTeeColor ? seriesColor : RgbOf(color)});
    });
    std::reverse(out.Squares.begin(), out.Squares.end());
}

} // namespace

int SquareSide(int half, double ratio) {
    // Kept sane for any setting.
    return std::max(1, static_cast<int>(std::lround((2 * std::clamp(half, 0, 1000) + 1) * ratio)));
}

std::int32_t SquareStart(double centreDevice, int side) {
    // Far outside any plot for positions beyond the device's range, which a view set by hand
    // gives the points far from it.
    constexpr double Far = 1 << 30;
    return static_cast<std::int32_t>(std::clamp(SquareStartValue(centreDevice, side), -Far, Far));
}

// Only the squares that show are kept, however many points there are: walking the points
// backwards over a one-bit-per-pixel map of what is already covered, a square all of whose
// pixels inside the plot are covered by squares drawn after it is dropped. Squares are opaque,
// so the ones kept paint exactly the same image, and the layout holds at most about one square
// per pixel of the plot rather than one per point.
void LayoutSquares(const TChart& chart, TChartLayout& layout, TCoverageMap& coverage) {
    const double ratio = layout.PixelRatio;
    const std::vector<TChartSeries*>& seriesList = chart.SeriesList();
    layout.Series.resize(seriesList.size());
    const TDeviceRect& plot = layout.PlotDevice;
    coverage.Reset(plot.Right - plot.Left, plot.Bottom - plot.Top);
    for (std::size_t i = seriesList.size(); i-- > 0;) {
        const TChartSeries* series = seriesList[i];
        TSeriesSquares& out = layout.Series[i];
        out.Series = series;
        out.Squares.clear();
        const auto* points = dynamic_cast<const TPointSeries*>(series);
        if (points == nullptr || !points->Pointer.Visible) {
            out.Width = out.Height = 0;
            continue;
        }
        out.Width = SquareSide(points->Pointer.HorizSize, ratio);
        out.Height = SquareSide(points->Pointer.VertSize, ratio);
        PlaceSeriesSquares(*series, layout, coverage, out);
    }
}

} // namespace chart
