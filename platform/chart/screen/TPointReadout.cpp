#include "TPointReadout.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "chart/layout/TChartLayout.h"
#include "chart/layout/DeviceGeometry.h"
#include "chart/layout/TSeriesText.h"
#include "chart/layout/TValueText.h"

namespace chart {

namespace {

// Whether a square that the layout kept covers the device pixel (px, py). The square on top at a
// pixel is always kept (no later square covers that pixel), so without one there is none.
bool KeptSquareCovers(const TSeriesSquares& squares, std::int32_t px, std::int32_t py) {
    for (const TDeviceSquare& square : squares.Squares) {
        if (px >= square.X && px < square.X + squares.Width && py >= square.Y && py < square.Y + squares.Height) {
            return true;
        }
    }
    return false;
}

// The last point in [first, last) of a series whose square covers the device pixel (px, py),
// looked for from the last backwards, a run of the store at a time, ending at the point on top.
std::optional<std::size_t> TopSquareAt(const TChartLayout& layout, std::size_t s, const TPointStore& points,
                                       std::size_t first, std::size_t last, std::int32_t px, std::int32_t py) {
    std::optional<std::size_t> found;
    std::size_t end = last; // the index after the run being looked at
    points.ForEachRunBackward(first, last, [&](const TPointRunView& run) {
        for (std::size_t i = run.Count; i-- > 0;) {
            const double x = run.Xs[i];
            const double y = run.Ys[i];
            if (!std::isfinite(x) || !std::isfinite(y)) continue;
            const TDeviceRect square = layout.PointSquare(s, x, y);
            if (px >= square.Left && px < square.Right && py >= square.Top && py < square.Bottom) {
                found = end - run.Count + i;
                return false;
            }
        }
        end -= run.Count;
        return true;
    });
    return found;
}

} // namespace

std::optional<TPointHit> HitTest(const TChart& chart, const TChartLayout& layout, TPointF position) {
    const std::vector<TChartSeries*>& seriesList = chart.SeriesList();
    if (layout.Series.size() != seriesList.size()) return std::nullopt;
    const double ratio = layout.PixelRatio;
    const double deviceX = std::floor(position.X * ratio);
    const double deviceY = std::floor(position.Y * ratio);
    const TDeviceRect& plot = layout.PlotDevice;
    if (!(deviceX >= plot.Left && deviceX < plot.Right && deviceY >= plot.Top && deviceY < plot.Bottom)) {
        return std::nullopt;
    }
    const auto px = static_cast<std::int32_t>(deviceX);
    const auto py = static_cast<std::int32_t>(deviceY);
    std::optional<TPointHit> hit;
    // Later series are drawn over earlier ones: the last series with a square here wins.
    for (std::size_t s = seriesList.size(); s-- > 0 && !hit;) {
        const TSeriesSquares& squares = layout.Series[s];
        if (squares.Series != seriesList[s] || squares.Width <= 0 || squares.Height <= 0) continue;
        if (!KeptSquareCovers(squares, px, py)) continue;
        const TPointStore& points = seriesList[s]->Points();
        std::size_t first = 0;
        std::size_t last = points.Count();
        if (points.IsAscendingX()) {
            // Only points whose square's first column lies within a square's width left of the
            // pixel can cover it; the squares' starts grow with X, so two binary searches find
            // them.
            const TAxisLayout& axis = layout.BottomAxis;
            const int width = squares.Width;
            const auto start = [&](double x) { return SquareStart(axis.PointPosition(x) * ratio, width); };
            first = points.PartitionPointX([&](double x) { return start(x) + width <= px; });
            last = std::max(first, points.PartitionPointX([&](double x) { return start(x) <= px; }));
        }
        if (const std::optional<std::size_t> index = TopSquareAt(layout, s, points, first, last, px, py)) {
            hit = TPointHit{s, *index};
        }
    }
    return hit;
}

rtl::AnsiString ReadoutText(const TChart& chart, TPointHit hit, char decimalSeparator, rtl::TLanguage language) {
    const TChartSeries& series = *chart.SeriesList().at(hit.Series);
    const TStoredPoint& point = series.Points()[hit.Index];
    rtl::AnsiString text = SeriesDisplayName(series, hit.Series);
    const rtl::AnsiString& label = series.LabelTable()[point.Label];
    if (!label.IsEmpty()) text += "\n" + label;
    using rtl::TOwnText;
    text += "\n" + rtl::OwnText(TOwnText::ReadoutX, language, {FormatValueWith(point.X, decimalSeparator)});
    text += "\n" + rtl::OwnText(TOwnText::ReadoutY, language, {FormatValueWith(point.Y, decimalSeparator)});
    return text;
}

} // namespace chart
