#include "TPointLooks.h"

#include <stdexcept>

namespace chart {

std::size_t TPointLooks::Slot(TColor color, std::uint32_t label) const {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t slot = Hash(color, label) & mask;; slot = (slot + 1) & mask) {
        const std::uint32_t index = slots_[slot];
        if (index == None || (looks_[index].Color == color && looks_[index].Label == label)) return slot;
    }
}

void TPointLooks::Rehash(std::size_t slots) {
    // Only the allocation can fail, before anything changes.
    std::vector<std::uint32_t> fresh(slots, None);
    fresh.swap(slots_);
    for (std::uint32_t index = 0; index < looks_.size(); ++index) {
        slots_[Slot(looks_[index].Color, looks_[index].Label)] = index;
    }
}

std::uint32_t TPointLooks::Intern(TColor color, std::uint32_t label) {
    if (const std::uint32_t last = Last(color, label); last != None) return last;
    if (!slots_.empty()) {
        const std::uint32_t found = slots_[Slot(color, label)];
        if (found != None) return last_ = found;
    }
    if (looks_.size() >= None - 1) throw std::length_error("too many point looks");
    const auto index = static_cast<std::uint32_t>(looks_.size());
    // Room first, so that a failed allocation leaves the looks as they were.
    if (2 * (looks_.size() + 1) > slots_.size()) {
        looks_.push_back({color, label});
        try {
            Rehash(slots_.empty() ? 16 : 2 * slots_.size());
        } catch (...) {
            looks_.pop_back();
            throw;
        }
    } else {
        looks_.push_back({color, label});
        slots_[Slot(color, label)] = index;
    }
    return last_ = index;
}

void TPointLooks::Clear() {
    looks_.clear();
    slots_.clear();
    last_ = 0;
}

} // namespace chart
