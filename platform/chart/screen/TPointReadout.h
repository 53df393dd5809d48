#pragma once

// The point readout: the tip that shows the point under the pointer (what a screen reader is
// given to read is ScreenReaderItems.h).

#include <cstddef>
#include <optional>

#include "chart/model/TChart.h"
#include "chart/model/TChartCanvas.h"
#include "rtl/AnsiString.h"
#include "rtl/OwnTexts.h"

namespace chart {

struct TChartLayout;

// A point found under the pointer: its series' position in the chart and its index there.
struct TPointHit {
    std::size_t Series = 0;
    std::size_t Index = 0;
    friend bool operator==(const TPointHit&, const TPointHit&) = default;
};

// The point whose square covers the device pixel at position (logical units) inside the plot,
// as layout drew the chart: of overlapping squares the one drawn last (on top). Nothing over
// empty space, outside the plot, or when the chart's series are no longer those laid out.
std::optional<TPointHit> HitTest(const TChart& chart, const TChartLayout& layout, TPointF position);

// What the readout shows for a point, one item a line: the series' name, the point's label
// (left out when empty), and "X = " and "Y = " in language with the texts of the point's
// doubles (FormatValueWith) written with decimalSeparator.
rtl::AnsiString ReadoutText(const TChart& chart, TPointHit hit, char decimalSeparator, rtl::TLanguage language);


} // namespace chart
