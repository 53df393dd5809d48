#include "TChartSeries.h"

namespace chart {

TChartSeries::TChartSeries(forms::TComponent* owner)
    : forms::TComponent(owner), XValues(points_, TSeriesCoordinate::X), YValues(points_, TSeriesCoordinate::Y) {
    StartLabels();
}

TChartSeries::~TChartSeries() {
    if (listener_ != nullptr) listener_->SeriesDestroyed(*this);
}

void TChartSeries::StartLabels() {
    // After the first time the room is there: a series cleared allocates nothing.
    labels_.Intern(rtl::AnsiString());
}

void TChartSeries::Clear() {
    points_.Clear();
    labels_.Clear();
    StartLabels();
    XValues.ResetRange();
    YValues.ResetRange();
    Changed();
}

TColor TChartSeries::ValueColor(std::size_t index) const {
    const TColor color = points_[index].Color;
    return color == clTeeColor ? SeriesColor : color;
}

void TChartSeries::Changed() {
    if (listener_ != nullptr) listener_->SeriesChanged(*this);
}

} // namespace chart
