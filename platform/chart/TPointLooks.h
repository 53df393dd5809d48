#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "TChartColors.h"

namespace chart {

// How a point looks: its colour and its label (an index into its series' label table).
struct TPointLook {
    TColor Color;
    std::uint32_t Label;
};

// The distinct looks of a store's points, each held once, so that a point keeps only the index
// of its look; points usually come with the look of the one before.
class TPointLooks {
public:
    static constexpr std::uint32_t None = 0xFFFFFFFFu;
    // The index of the look if it is the one asked for last, else None.
    std::uint32_t Last(TColor color, std::uint32_t label) const {
        if (last_ < looks_.size() && looks_[last_].Color == color && looks_[last_].Label == label) return last_;
        return None;
    }
    // The index of the look, added if new.
    std::uint32_t Intern(TColor color, std::uint32_t label);
    const TPointLook& operator[](std::uint32_t index) const { return looks_[index]; }
    std::size_t Size() const { return looks_.size(); }
    void Clear();

private:
    static std::uint64_t Key(TColor color, std::uint32_t label) {
        return std::uint64_t{label} << 32 | static_cast<std::uint32_t>(color);
    }

    std::vector<TPointLook> looks_;
    std::unordered_map<std::uint64_t, std::uint32_t> index_;
    std::uint32_t last_ = 0;
};

} // namespace chart
