#pragma once

#include <cstddef>
#include <vector>

#include "chart/model/TChart.h"
#include "chart/layout/TChartLayout.h"
#include "rtl/AnsiString.h"

namespace chart {

// One thing a screen reader reads of the chart, where it stands (logical units of the chart's
// window) and what it says, in plain text.
struct TScreenReaderItem {
    enum class TKind { Title, LegendEntry, AxisLabel, Point };
    TKind Kind;
    rtl::AnsiString Text;
    TRectF Box;

    bool operator==(const TScreenReaderItem& other) const {
        return Kind == other.Kind && Text == other.Text && Box.Left == other.Box.Left && Box.Top == other.Box.Top &&
               Box.Right == other.Box.Right && Box.Bottom == other.Box.Bottom;
    }
};

// What the chart shows, as a sighted user reads it: the title's lines, the legend's entries, the
// left axis's numbers from top to bottom, the bottom axis's from left to right, then each
// series' points in view ("Series1: point 2; 3" and ", <label>" when the point has one), at most
// pointsPerSeries of each, in their order. Numbers in the layout's number format, words in its
// language.
std::vector<TScreenReaderItem> ScreenReaderItems(const TChart& chart, const TChartLayout& layout,
                                                 std::size_t pointsPerSeries);

} // namespace chart
