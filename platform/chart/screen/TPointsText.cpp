/*
 * Flattens the points into one tab-separated string, gathered in a std::string and turned into an
 * AnsiString only at the end. A first pass over the series just counts points to size the buffer;
 * a second writes the rows, resolving each point's label index through its own series' label
 * table.
 */
#include "TPointsText.h"

#include <string>

#include "TChartMenu.h"
#include "chart/layout/TSeriesText.h"
#include "chart/layout/TValueText.h"

namespace chart {

rtl::AnsiString PointsText(const TChart& chart, char decimalSeparator, rtl::TLanguage language, std::string_view lineEnd) {
    const std::vector<TChartSeries*>& seriesList = chart.SeriesList();
    std::size_t points = 0;
    for (const TChartSeries* series : seriesList) points += series->Count();
    std::string text;
    // About what a point of two short numbers takes, so that a million points grow the text a
    // few times rather than twenty.
    text.reserve(64 + points * 40);
    bool first = true;
    for (const rtl::AnsiString& word : PointsHeading(language)) {
        if (!first) text += '\t';
        text += word.View();
        first = false;
    }
    text += lineEnd;
    for (std::size_t s = 0; s < seriesList.size(); ++s) {
        const TChartSeries& series = *seriesList[s];
        // Worked out once per series, since each of its rows repeats it; the copy stays usable
        // whatever becomes of the string it was taken from.
        const std::string name(SeriesDisplayName(series, s).View());
        const std::vector<rtl::AnsiString>& labels = series.LabelTable();
        series.Points().ForEach([&](const TStoredPoint& point) {
            text += name;
            text += '\t';
            text += labels[point.Label].View();
            text += '\t';
            text += FormatValueWith(point.X, decimalSeparator).View();
            text += '\t';
            text += FormatValueWith(point.Y, decimalSeparator).View();
            text += lineEnd;
        });
    }
    return rtl::AnsiString(std::move(text));
}

} // namespace chart
