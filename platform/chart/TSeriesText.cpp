#include "TSeriesText.h"

#include <string>

#include "TAxisTicks.h"

namespace chart {

rtl::AnsiString SeriesDisplayName(const TChartSeries& series, std::size_t position) {
    if (!series.Title.IsEmpty()) return series.Title;
    if (!series.Name().IsEmpty()) return series.Name();
    return rtl::AnsiString("Series" + std::to_string(position + 1));
}

rtl::AnsiString DescribeSeries(const TChartSeries& series, std::size_t position) {
    rtl::AnsiString text = SeriesDisplayName(series, position);
    const std::size_t count = series.Count();
    text += rtl::AnsiString(": " + std::to_string(count) + (count == 1 ? " point" : " points"));
    if (count > 0) {
        text += ", X from " + FormatValue(series.XValues.MinValue()) + " to " + FormatValue(series.XValues.MaxValue());
        text += ", Y from " + FormatValue(series.YValues.MinValue()) + " to " + FormatValue(series.YValues.MaxValue());
    }
    return text;
}

} // namespace chart
