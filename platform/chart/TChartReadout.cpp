/*
 * Finds the point whose drawn square lies under a position and puts that point into words. HitTest
 * works on the squares of a finished layout, not on the axes alone, and returns a series position
 * with a point index. ReadoutText takes that pair and looks both up in the chart again, so a hit
 * stays meaningful only while the series and their points are unchanged.
 */
#include "TChartReadout.h"

#include <cmath>
#include <string>

#include "TAxisTicks.h"
#include "TChartLayout.h"
#include "TSeriesText.h"

namespace chart {

std::optional<TPointHit> HitTest(const TChart& chart, const TChartLayout& layout, TPointF position) {
    const std::vector<TChartSeries*>& seriesList = chart.SeriesList();
    if (layout.Series.size() != seriesList.size()) return std::nullopt;
    const double ratio = layout.PixelRatio;
    // Rounds down rather than towards zero: at ratio 1.5, X 10.4 gives 15.6 and so pixel 15, while
    // -0.2 gives -1 and not 0.
    const double deviceX = std::floor(position.X * ratio);
    const double deviceY = std::floor(position.Y * ratio);
    const TDeviceRect& plot = layout.PlotDevice;
    // Written as a negated "inside" test so that a NaN position, which fails each comparison, also
    // returns here, before the casts to integers below.
    if (!(deviceX >= plot.Left && deviceX < plot.Right && deviceY >= plot.Top && deviceY < plot.Bottom)) {
        return std::nullopt;
    }
    const auto px = static_cast<std::int32_t>(deviceX);
    const auto py = static_cast<std::int32_t>(deviceY);
    std::optional<TPointHit> hit;
    for (std::size_t s = 0; s < seriesList.size(); ++s) {
        const TSeriesSquares& squares = layout.Series[s];
        if (squares.Series != seriesList[s] || squares.Width <= 0 || squares.Height <= 0) continue;
        std::size_t index = 0;
        seriesList[s]->Points().ForEach([&](const TStoredPoint& point) {
            if (std::isfinite(point.X) && std::isfinite(point.Y)) {
                const TDeviceRect square = layout.PointSquare(s, point.X, point.Y);
                if (px >= square.Left && px < square.Right && py >= square.Top && py < square.Bottom) {
                    // A later match replaces an earlier one, so the point drawn last, on top,
                    // wins.
                    hit = TPointHit{s, index};
                }
            }
            // Counts the skipped non-finite points too, as the index must address the store.
            ++index;
        });
    }
    return hit;
}

rtl::AnsiString FormatValueWith(double value, char decimalSeparator) {
    std::string text = FormatValue(value).Bytes();
    if (const auto point = text.find('.'); point != std::string::npos) text[point] = decimalSeparator;
    return rtl::AnsiString(std::move(text));
}

rtl::AnsiString ReadoutText(const TChart& chart, TPointHit hit, char decimalSeparator) {
    const TChartSeries& series = *chart.SeriesList().at(hit.Series);
    const TStoredPoint& point = series.Points()[hit.Index];
    rtl::AnsiString text = SeriesDisplayName(series, hit.Series);
    const rtl::AnsiString& label = series.LabelTable()[point.Label];
    if (!label.IsEmpty()) text += "\n" + label;
    text += "\nX = " + FormatValueWith(point.X, decimalSeparator);
    text += "\nY = " + FormatValueWith(point.Y, decimalSeparator);
    return text;
}

} // namespace chart
