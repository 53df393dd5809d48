#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace rtl {

// How the whole digits of a number are grouped, from the right: Sizes[0] digits, then Sizes[1]
// and so on; after the last size that size again (RepeatLast), or no more groups. No sizes: no
// grouping. The usual grouping is by threes; India's is 3 then 2s (15,00,000).
struct TDigitGrouping {
    std::array<std::uint8_t, 8> Sizes{3};
    std::uint8_t Count = 1;
    bool RepeatLast = true;
    friend bool operator==(const TDigitGrouping&, const TDigitGrouping&) = default;
};

// The grouping of a pattern in Windows' form: sizes of 1 to 9 separated by ";", a final 0
// meaning "the last size again" ("3;0" by threes, "3;2;0" India's, "3" one group of three, "0"
// or "" none). Sizes beyond eight are dropped; a pattern of any other shape gives the usual
// grouping by threes.
TDigitGrouping DigitGroupingFrom(std::string_view pattern);

// digits (whole digits, no sign) with separator between the groups.
std::string GroupDigits(const std::string& digits, char separator, const TDigitGrouping& grouping);

} // namespace rtl
