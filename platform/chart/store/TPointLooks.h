#pragma once

#include <cstddef>
#include <cstdint>

#include "TChartColors.h"
#include "TInternTable.h"

namespace chart {

// How a point looks: its colour and its label (an index into its series' label table).
struct TPointLook {
    TColor Color;
    std::uint32_t Label;
};

struct TPointLookTraits {
    static std::size_t Hash(const TPointLook& look) {
        const std::uint64_t key = std::uint64_t{look.Label} << 32 | static_cast<std::uint32_t>(look.Color);
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 32);
    }
    static bool Same(const TPointLook& a, const TPointLook& b) { return a.Color == b.Color && a.Label == b.Label; }
    static constexpr const char* TooMany = "too many point looks";
};

// The distinct looks of a store's points, each held once, so that a point keeps only the index
// of its look: 8 bytes a look in the table and 8 to 16 in the index, so that even a different
// look at every point costs little.
using TPointLooks = TInternTable<TPointLook, TPointLookTraits>;

} // namespace chart
