#include "TPointLooks.h"

#include <stdexcept>

namespace chart {

std::uint32_t TPointLooks::Intern(TColor color, std::uint32_t label) {
    if (const std::uint32_t last = Last(color, label); last != None) return last;
    if (auto it = index_.find(Key(color, label)); it != index_.end()) return last_ = it->second;
    if (looks_.size() >= None) throw std::length_error("too many point looks");
    const auto index = static_cast<std::uint32_t>(looks_.size());
    looks_.push_back({color, label});
    try {
        index_.emplace(Key(color, label), index);
    } catch (...) {
        looks_.pop_back();
        throw;
    }
    return last_ = index;
}

void TPointLooks::Clear() {
    looks_.clear();
    index_.clear();
    last_ = 0;
}

} // namespace chart
