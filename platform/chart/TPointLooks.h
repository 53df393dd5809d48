#pragma once

#include <cstdint>
#include <vector>

#include "TChartColors.h"

namespace chart {

// How a point looks: its colour and its label (an index into its series' label table).
struct TPointLook {
    TColor Color;
    std::uint32_t Label;
};

// The distinct looks of a store's points, each held once, so that a point keeps only the index
// of its look; points usually come with the look of the one before. Looks are found by an
// open-addressing hash table of their indices: 8 bytes a look in the table and 8 to 16 in the
// index, so that even a different look at every point costs little.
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
    static std::size_t Hash(TColor color, std::uint32_t label) {
        const std::uint64_t key = std::uint64_t{label} << 32 | static_cast<std::uint32_t>(color);
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 32);
    }
    // The slot of the look, or of the empty slot where it would go.
    std::size_t Slot(TColor color, std::uint32_t label) const;
    // A table of slots for the looks held, at most half full.
    void Rehash(std::size_t slots);

    std::vector<TPointLook> looks_;
    std::vector<std::uint32_t> slots_; // the index of a look, or None; a power of two long
    std::uint32_t last_ = 0;
};

} // namespace chart
