#include <algorithm>
#include <cmath>

#include "TChartLayoutStages.h"

namespace chart {
namespace {

// The smallest and largest finite value of one coordinate over every point of every series.
// The lists keep their range up to date as points arrive; only a list holding a non-finite value
// (which the commands never add) is scanned.
bool FiniteRange(const TChart& chart, bool horizontal, long double& low, long double& high) {
    bool found = false;
    auto include = [&](double value) {
        if (!std::isfinite(value)) return;
        if (!found || value < low) low = value;
        if (!found || value > high) high = value;
        found = true;
    };
    for (const TChartSeries* series : chart.SeriesList()) {
        if (series->Count() == 0) continue;
        const TSeriesCoordinate& list = horizontal ? series->XValues : series->YValues;
        if (std::isfinite(list.MinValue()) && std::isfinite(list.MaxValue())) {
            include(list.MinValue());
            include(list.MaxValue());
        } else {
            series->Points().ForEach([&](const TStoredPoint& point) { include(horizontal ? point.X : point.Y); });
        }
    }
    return found;
}

// A range with Low < High for any data: an empty axis shows 0 to 1, a single value v the decade
// of v on either side of it (kept within the doubles), zero -1 to 1.
TRange FitRange(const TChart& chart, bool horizontal) {
    long double low = 0;
    long double high = 0;
    if (!FiniteRange(chart, horizontal, low, high)) return {0, 1};
    if (low < high) return {low, high};
    if (low == 0) return {-1, 1};
    const long double decade = std::pow(10.0L, std::floor(std::log10(std::fabs(low))));
    return {std::max(low - decade, -LargestDouble), std::min(low + decade, LargestDouble)};
}

} // namespace

TDataRanges FitRanges(const TChart& chart) { return {FitRange(chart, true), FitRange(chart, false)}; }

} // namespace chart
