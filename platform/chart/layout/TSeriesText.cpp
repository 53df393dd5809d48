/*
 * Builds the texts that name and describe a chart and its series from the model's current state,
 * keeping nothing between calls. ChartAccessibleDescription runs DescribeSeries over the series
 * list, which takes its name from SeriesDisplayName; sentence wording comes from rtl::OwnText in
 * the requested language.
 */
#include "TSeriesText.h"

#include <string>

#include "TValueText.h"

namespace chart {

rtl::AnsiString SeriesDisplayName(const TChartSeries& series, std::size_t position) {
    if (!series.Title.IsEmpty()) return series.Title;
    if (!series.Name().IsEmpty()) return series.Name();
    // Position 0 gives "Series1"; the word stays the same in every language.
    return rtl::AnsiString("Series" + std::to_string(position + 1));
}

rtl::AnsiString DescribeSeries(const TChartSeries& series, std::size_t position, char decimalSeparator,
                               rtl::TLanguage language) {
    const rtl::AnsiString name = SeriesDisplayName(series, position);
    const std::size_t count = series.Count();
    // Returns before the minimum and maximum are read, since no points means no range to state.
    if (count == 0) return rtl::OwnText(rtl::TOwnText::EmptySeries, language, {name});
    const auto number = [&](double value) { return FormatValueWith(value, decimalSeparator); };
    // The parts go by position: name, count, X low and high, Y low and high.
    return rtl::OwnText(rtl::TOwnText::SeriesSummary, language,
                        {name, rtl::PointCount(count, language), number(series.XValues.MinValue()),
                         number(series.XValues.MaxValue()), number(series.YValues.MinValue()),
                         number(series.YValues.MaxValue())});
}

rtl::AnsiString ChartAccessibleName(const TChart& chart, rtl::TLanguage language) {
    std::string name;
    for (const rtl::AnsiString& line : chart.Title.Text.Lines()) {
        if (!name.empty()) name += ' ';
        name += line.View();
    }
    // True for an empty name as well as one made only of spaces.
    if (name.find_first_not_of(' ') == std::string::npos) return rtl::OwnText(rtl::TOwnText::ChartName, language);
    return rtl::AnsiString(std::move(name));
}

rtl::AnsiString ChartAccessibleDescription(const TChart& chart, char decimalSeparator, rtl::TLanguage language) {
    std::string description;
    const std::vector<TChartSeries*>& all = chart.SeriesList();
    for (std::size_t i = 0; i < all.size(); ++i) {
        // Separates before all but the first, so the text has no trailing line break.
        if (i > 0) description += '\n';
        description += DescribeSeries(*all[i], i, decimalSeparator, language).View();
    }
    return rtl::AnsiString(std::move(description));
}

} // namespace chart
