#pragma once

#include <cstddef>

#include "TChartSeries.h"
#include "rtl/AnsiString.h"

namespace chart {

// What the chart calls a series where it names it (the legend, the accessible description): its
// Title; its component name when the title is empty; "Series<n>" by its position (0-based) in
// the chart when it has neither.
rtl::AnsiString SeriesDisplayName(const TChartSeries& series, std::size_t position);

// One sentence for a screen reader: the series' name, its point count and the ranges of its X
// and Y values with the given decimal separator ("Series1: 2 points, X from 1 to 2,5, Y from 3 to
// 5" with ',').
rtl::AnsiString DescribeSeries(const TChartSeries& series, std::size_t position, char decimalSeparator);

} // namespace chart
