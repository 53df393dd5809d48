/*
 * Notes point changes as they come and turns them into one text when asked. PointAdded keeps only
 * a flag, a tally and the latest point, while Take finds which series changed by comparing their
 * present counts with those stored at its previous call. Take resets the notes and stores the new
 * counts before it decides what to say, so a call that returns nothing uses them up too.
 */
#include "TChartAnnouncement.h"

#include <algorithm>
#include <utility>

#include "chart/layout/TSeriesText.h"
#include "chart/layout/TValueText.h"

namespace chart {

void TChartAnnouncement::PointAdded(const TChartSeries& series, double x, double y) {
    pending_ = true;
    ++added_;
    lastAdded_ = TAddedPoint{&series, x, y};
}

std::optional<rtl::AnsiString> TChartAnnouncement::Take(const TChart& chart, char decimalSeparator,
                                                        rtl::TLanguage language) {
    const std::vector<TChartSeries*>& all = chart.SeriesList();
    std::vector<std::size_t> counts;
    counts.reserve(all.size());
    for (const TChartSeries* series : all) counts.push_back(series->Count());
    std::vector<std::size_t> told = std::move(toldCounts_);
    toldCounts_ = counts;
    const bool pending = std::exchange(pending_, false);
    const std::size_t added = std::exchange(added_, 0);
    const std::optional<TAddedPoint> last = std::exchange(lastAdded_, std::nullopt);
    if (!pending) return std::nullopt;

    if (std::all_of(counts.begin(), counts.end(), [](std::size_t count) { return count == 0; })) {
        return rtl::OwnText(rtl::TOwnText::ChartEmpty, language);
    }
    // Looks the noted pointer up in the chart's present list by address alone. A series no longer
    // listed gives nothing, so its name is not read and the general text below is used.
    const auto position = [&](const TChartSeries* series) -> std::optional<std::size_t> {
        const auto found = std::find(all.begin(), all.end(), series);
        if (found == all.end()) return std::nullopt;
        return static_cast<std::size_t>(found - all.begin());
    };
    if (added == 1 && last) {
        if (const std::optional<std::size_t> at = position(last->Series)) {
            const auto number = [&](double value) { return FormatValueWith(value, decimalSeparator); };
            return rtl::OwnText(rtl::TOwnText::PointSentence, language,
                                {SeriesDisplayName(*last->Series, *at), number(last->X), number(last->Y)});
        }
    }
    rtl::AnsiString text;
    for (std::size_t i = 0; i < all.size(); ++i) {
        // A position beyond the stored counts is taken as changed: with told {3} and counts {3,
        // 2}, series 0 is skipped and series 1 described.
        if (i < told.size() && told[i] == counts[i]) continue;
        if (!text.IsEmpty()) text += ". ";
        text += DescribeSeries(*all[i], i, decimalSeparator, language);
    }
    // Noted changes that left each count as last told give no text.
    if (text.IsEmpty()) return std::nullopt;
    return text;
}

} // namespace chart
