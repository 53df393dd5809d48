#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "chart/model/TChart.h"
#include "rtl/AnsiString.h"
#include "rtl/OwnTexts.h"

namespace chart {

// What a screen reader says after a command changed the chart's points: the changes are noted as
// they come and told as one sentence when the command is over (a command may add a point and
// clear two series, one change at a time). Plain text in the given language, numbers with the
// given decimal separator:
//   one point added        "Series1: point 2; 3"        "Series1: точка 2; 3"
//   every series empty     "Chart empty"                "График пуст"
//   anything else          each series whose count changed, as DescribeSeries says it, joined
//                          by ". "
class TChartAnnouncement {
public:
    // A point was added to series at (x, y).
    void PointAdded(const TChartSeries& series, double x, double y);
    // Points of some series went (it was cleared).
    void Changed() { pending_ = true; }
    // What to say of the changes noted since the last call, if anything changed; the notes are
    // cleared. Series are read as they are now, from the chart.
    std::optional<rtl::AnsiString> Take(const TChart& chart, char decimalSeparator, rtl::TLanguage language);

private:
    struct TAddedPoint {
        const TChartSeries* Series;
        double X;
        double Y;
    };
    bool pending_ = false;
    std::size_t added_ = 0;
    std::optional<TAddedPoint> lastAdded_;
    // The count of each series when last told, by position in the chart.
    std::vector<std::size_t> toldCounts_;
};

} // namespace chart
