#pragma once

#include <string_view>

#include "chart/model/TChart.h"
#include "rtl/AnsiString.h"
#include "rtl/OwnTexts.h"

namespace chart {

// Every point of the chart's series as text a spreadsheet pastes into columns: a heading line,
// then one line a point, series by series in the chart's order and each series' points in its
// own order (for the commands' series ascending X, equal X in the order plotted), the heading's
// words in language. A line holds
// the series' name as the legend shows it, the point's label, X and Y, separated by tabs; the
// numbers are the chart's own value texts with the given decimal separator. Every line, the last
// too, ends with lineEnd (the system's line end: "\r\n" on Windows).
rtl::AnsiString PointsText(const TChart& chart, char decimalSeparator, rtl::TLanguage language, std::string_view lineEnd);

} // namespace chart
