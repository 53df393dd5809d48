/*
 * Rewrites byte sizes as digits joined by semicolons: bytes 3, 2 become "3;2;0", and empty input
 * stays empty.
 */
#include "PosixGrouping.h"

#include <climits>

namespace os {

std::string GroupingPatternOfPosix(std::string_view grouping) {
    std::string pattern;
    for (std::size_t i = 0; i < grouping.size(); ++i) {
        const auto size = static_cast<unsigned char>(grouping[i]);
        if (size == 0) break;                                   // the last size again
        // Returning here skips the final ";0", which means repeat, so bytes 3, CHAR_MAX give "3".
        if (size == CHAR_MAX || size > 9) return pattern;        // no more groups
        if (!pattern.empty()) pattern += ';';
        pattern += static_cast<char>('0' + size);
    }
    if (!pattern.empty()) pattern += ";0";
    return pattern;
}

} // namespace os
