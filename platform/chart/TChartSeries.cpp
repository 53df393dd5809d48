#include "TChartSeries.h"

#include <cstdint>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace chart {

bool TChartSeries::SameBytes(const char* a, const char* b, std::size_t size) {
    // A word at a time: short labels compare without a library call.
    std::size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        std::uint64_t wa;
        std::uint64_t wb;
        std::memcpy(&wa, a + i, 8);
        std::memcpy(&wb, b + i, 8);
        if (wa != wb) return false;
    }
    for (; i < size; ++i) {
        if (a[i] != b[i]) return false;
    }
    return true;
}

TChartSeries::TChartSeries(forms::TComponent* owner)
    : forms::TComponent(owner), XValues(points_, TChartValueList::X), YValues(points_, TChartValueList::Y) {}

TChartSeries::~TChartSeries() {
    if (listener_ != nullptr) listener_->SeriesDestroyed(*this);
}

std::uint32_t TChartSeries::LabelIndex(const rtl::AnsiString& label) {
    if (label.IsEmpty()) return 0;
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
