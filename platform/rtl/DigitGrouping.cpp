#include "DigitGrouping.h"

#include <vector>

namespace rtl {

TDigitGrouping DigitGroupingFrom(std::string_view pattern) {
    TDigitGrouping grouping;
    grouping.Count = 0;
    grouping.RepeatLast = false;
    std::size_t at = 0;
    while (at < pattern.size()) {
        const char c = pattern[at];
        if (c < '0' || c > '9' || (at + 1 < pattern.size() && pattern[at + 1] != ';')) return {};
        if (c == '0') {
            // "0" alone, or a final 0: the last size repeats (none to repeat: no grouping).
            if (at + 1 != pattern.size()) return {};
            grouping.RepeatLast = grouping.Count > 0;
            return grouping;
        }
        if (grouping.Count < grouping.Sizes.size()) grouping.Sizes[grouping.Count++] = static_cast<std::uint8_t>(c - '0');
        at += 2;
    }
    if (!pattern.empty() && pattern.back() == ';') return {};
    return grouping;
}

std::string GroupDigits(const std::string& digits, char separator, const TDigitGrouping& grouping) {
    if (separator == '\0' || grouping.Count == 0) return digits;
    // Where separators go, counted from the right.
    std::vector<bool> before(digits.size() + 1, false);
    std::size_t position = 0;
    for (std::size_t i = 0;; ++i) {
        const std::uint8_t size = i < grouping.Count ? grouping.Sizes[i] : grouping.Sizes[grouping.Count - 1];
        if (i >= grouping.Count && !grouping.RepeatLast) break;
        position += size;
        if (position >= digits.size()) break;
        before[position] = true;
    }
    std::string text;
    text.reserve(digits.size() * 2);
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && before[digits.size() - i]) text += separator;
        text += digits[i];
    }
    return text;
}

} // namespace rtl
