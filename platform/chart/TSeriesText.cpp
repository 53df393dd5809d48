#include "TSeriesText.h"

#include <string>

#include "TValueText.h"

namespace chart {

rtl::AnsiString SeriesDisplayName(const TChartSeries& series, std::size_t position) {
    if (!series.Title.IsEmpty()) return series.Title;
    if (!series.Name().IsEmpty()) return series.Name();
    return rtl::AnsiString("Series" + std::to_string(position + 1));
}

rtl::AnsiString DescribeSeries(const TChartSeries& series, std::size_t position, char decimalSeparator) {
    const auto number = [&](double value) { return FormatValueWith(value, decimalSeparator); };
    rtl::AnsiString text = SeriesDisplayName(series, position);
    const std::size_t count = series.Count();
    text += rtl::AnsiString(": " + std::to_string(count) + (count == 1 ? " point" : " points"));
    if (count > 0) {
        text += ", X from " + number(series.XValues.MinValue()) + " to " + number(series.XValues.MaxValue());
        text += ", Y from " + number(series.YValues.MinValue()) + " to " + number(series.YValues.MaxValue());
    }
    return text;
}

} // namespace chart
