/*
 * Turns a laid-out chart into a flat list of texts with boxes for a screen reader. Items come in
 * reading order: title lines, legend, left axis, bottom axis, then the points series by series.
 * Texts and boxes of the first four are taken from the layout as they are, while each point gets a
 * sentence built here and a box converted from device pixels.
 */
#include "ScreenReaderItems.h"

#include <algorithm>
#include <cmath>

#include "chart/layout/TSeriesText.h"
#include "chart/layout/TValueText.h"

namespace chart {
namespace {

// Points are placed in device pixels: at a ratio of 1.5, a square from 30 to 42 becomes 20 to 28.
TRectF LogicalRect(const TDeviceRect& device, double pixelRatio) {
    return {device.Left / pixelRatio, device.Top / pixelRatio, device.Right / pixelRatio, device.Bottom / pixelRatio};
}

// Strict comparisons, so boxes that only share an edge do not overlap: a square ending at 100
// misses a plot starting at 100.
bool Overlaps(const TDeviceRect& a, const TDeviceRect& b) {
    return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

} // namespace

std::vector<TScreenReaderItem> ScreenReaderItems(const TChart& chart, const TChartLayout& layout,
                                                 std::size_t pointsPerSeries) {
    using TKind = TScreenReaderItem::TKind;
    std::vector<TScreenReaderItem> items;
    for (const TPlacedText& line : layout.TitleLines) items.push_back({TKind::Title, line.Text, line.Box});
    if (layout.ShowLegend) {
        for (const TLegendEntry& entry : layout.Legend) items.push_back({TKind::LegendEntry, entry.Text.Text, entry.Text.Box});
    }
    // The left axis's labels run up the axis with the values; read from the top down.
    std::vector<TPlacedText> left = layout.LeftAxis.Labels;
    // Sorts a copy, as the layout is const; labels with equal tops keep the layout's order.
    std::stable_sort(left.begin(), left.end(), [](const TPlacedText& a, const TPlacedText& b) { return a.Box.Top < b.Box.Top; });
    for (const TPlacedText& label : left) items.push_back({TKind::AxisLabel, label.Text, label.Box});
    std::vector<TPlacedText> bottom = layout.BottomAxis.Labels;
    std::stable_sort(bottom.begin(), bottom.end(), [](const TPlacedText& a, const TPlacedText& b) { return a.Box.Left < b.Box.Left; });
    for (const TPlacedText& label : bottom) items.push_back({TKind::AxisLabel, label.Text, label.Box});

    const char separator = layout.Format.DecimalSeparator;
    const std::vector<TChartSeries*>& all = chart.SeriesList();
    for (std::size_t s = 0; s < all.size(); ++s) {
        const TChartSeries& series = *all[s];
        const rtl::AnsiString name = SeriesDisplayName(series, s);
        std::size_t told = 0;
        // The limit counts points told, not points looked at. With a limit of 2 and points hidden,
        // shown, NaN, shown, shown, the loop stops before the fifth. A limit of 0 tells none.
        for (std::size_t i = 0; i < series.Count() && told < pointsPerSeries; ++i) {
            const double x = series.XValues[i];
            const double y = series.YValues[i];
            if (!std::isfinite(x) || !std::isfinite(y)) continue;
            // s must stay the index in SeriesList, since the layout finds the series by it.
            const TDeviceRect square = layout.PointSquare(s, x, y);
            if (!Overlaps(square, layout.PlotDevice)) continue; // out of view
            const rtl::AnsiString& label = series.XLabel(i);
            rtl::AnsiString text =
                label.IsEmpty()
                    ? rtl::OwnText(rtl::TOwnText::PointSentence, layout.Language,
                                   {name, FormatValueWith(x, separator), FormatValueWith(y, separator)})
                    : rtl::OwnText(rtl::TOwnText::PointWithLabel, layout.Language,
                                   {name, FormatValueWith(x, separator), FormatValueWith(y, separator), label});
            items.push_back({TKind::Point, std::move(text), LogicalRect(square, layout.PixelRatio)});
            ++told;
        }
    }
    return items;
}

} // namespace chart
