#pragma once

#include <cstddef>

#include "chart/model/TChart.h"
#include "chart/model/TChartSeries.h"
#include "rtl/AnsiString.h"
#include "rtl/OwnTexts.h"

namespace chart {

// What the chart calls a series where it names it (the legend, the accessible description): its
// Title; its component name when the title is empty; "Series<n>" by its position (0-based) in
// the chart when it has neither.
rtl::AnsiString SeriesDisplayName(const TChartSeries& series, std::size_t position);

// One sentence for a screen reader in language: the series' name, its point count and the
// ranges of its X and Y values with the given decimal separator ("Series1: 2 points, X from 1 to
// 2,5, Y from 3 to 5" with ',' in English).
rtl::AnsiString DescribeSeries(const TChartSeries& series, std::size_t position, char decimalSeparator,
                               rtl::TLanguage language);

// The chart's accessible name: the title's lines joined by spaces, or the catalogue's name of a
// chart in language where the title shows no text.
rtl::AnsiString ChartAccessibleName(const TChart& chart, rtl::TLanguage language);

// The chart's accessible description: DescribeSeries of each series, one a line.
rtl::AnsiString ChartAccessibleDescription(const TChart& chart, char decimalSeparator, rtl::TLanguage language);

} // namespace chart
