#include "TSeriesText.h"

#include <string>

#include "TAxisTicks.h"

namespace chart {
namespace {

// The series' component name once it has one: the forms layer gives series a Name.
template <typename Series> rtl::AnsiString ComponentName(const Series& series) {
    if constexpr (requires { rtl::AnsiString(series.Name()); }) {
        return rtl::AnsiString(series.Name());
    } else if constexpr (requires { rtl::AnsiString(series.Name); }) {
        return rtl::AnsiString(series.Name);
    } else {
        return {};
    }
}

} // namespace

rtl::AnsiString SeriesDisplayName(const TChartSeries& series, std::size_t position) {
    if (!series.Title.IsEmpty()) return series.Title;
    rtl::AnsiString name = ComponentName(series);
    if (!name.IsEmpty()) return name;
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
