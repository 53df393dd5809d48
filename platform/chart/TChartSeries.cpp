#include "TChartSeries.h"

#include <stdexcept>

namespace chart {

TChartSeries::TChartSeries(forms::TComponent* owner)
    : forms::TComponent(owner), XValues(points_, &TStoredPoint::X), YValues(points_, &TStoredPoint::Y) {}

TChartSeries::~TChartSeries() {
    if (listener_ != nullptr) listener_->SeriesDestroyed(*this);
}

std::uint32_t TChartSeries::LabelIndex(const rtl::AnsiString& label) {
    if (label.IsEmpty()) return 0;
    // Points usually arrive with the label of the one before.
    if (labels_[lastLabel_] == label) return lastLabel_;
    if (auto it = labelIndex_.find(label.Bytes()); it != labelIndex_.end()) return lastLabel_ = it->second;
    if (labels_.size() > std::numeric_limits<std::uint32_t>::max()) throw std::length_error("too many labels");
    const auto index = static_cast<std::uint32_t>(labels_.size());
    labels_.push_back(label);
    try {
        labelIndex_.emplace(label.Bytes(), index);
    } catch (...) {
        labels_.pop_back();
        throw;
    }
    return lastLabel_ = index;
}

std::size_t TChartSeries::AddXY(double x, double y, const rtl::AnsiString& label, TColor color) {
    const TStoredPoint point{x, y, color, LabelIndex(label)};
    TInsertOrder order = TInsertOrder::Append;
    if (XValues.Order == loAscending) order = TInsertOrder::AscendingX;
    if (XValues.Order == loDescending) order = TInsertOrder::DescendingX;
    const std::size_t index = points_.Insert(point, order);
    XValues.Include(x);
    YValues.Include(y);
    Changed();
    return index;
}

void TChartSeries::Clear() {
    points_.Clear();
    labels_.resize(1);
    labelIndex_.clear();
    lastLabel_ = 0;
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
