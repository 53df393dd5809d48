#pragma once

#include <cstddef>
#include <limits>

#include "chart/store/TPointStore.h"
#include "rtl/AnsiString.h"

namespace chart {

enum TChartListOrder { loNone, loAscending, loDescending };

// One coordinate (X or Y) of a series' points, with its settings. The values themselves live in
// the series' point store; the list reads them from there and keeps their range up to date as
// points are added, so the chart's axes never scan the points to fit themselves.
class TSeriesCoordinate {
public:
    enum TCoordinate { X, Y };
    TSeriesCoordinate(const TPointStore& store, TCoordinate coordinate) : store_(store), coordinate_(coordinate) {}
    TSeriesCoordinate(const TSeriesCoordinate&) = delete;
    TSeriesCoordinate& operator=(const TSeriesCoordinate&) = delete;

    rtl::AnsiString Name;
    bool DateTime = false;
    double Multiplier = 1.0;
    // For the X list: the order that the series keeps its points in. New settings apply to the
    // points added afterwards.
    TChartListOrder Order = loNone;

    std::size_t Count() const { return store_.Count(); }
    double operator[](std::size_t index) const { return coordinate_ == X ? store_.X(index) : store_.Y(index); }
    // The smallest and largest value held; +inf and -inf while the list is empty. NaN values
    // are not counted.
    double MinValue() const { return min_; }
    double MaxValue() const { return max_; }

    // Called by the series as it stores or removes points.
    void Include(double value) {
        if (value < min_) min_ = value;
        if (value > max_) max_ = value;
    }
    void ResetRange() {
        min_ = std::numeric_limits<double>::infinity();
        max_ = -std::numeric_limits<double>::infinity();
    }

private:
    const TPointStore& store_;
    TCoordinate coordinate_;
    double min_ = std::numeric_limits<double>::infinity();
    double max_ = -std::numeric_limits<double>::infinity();
};

} // namespace chart
