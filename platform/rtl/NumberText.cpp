#include "NumberText.h"

#include <cmath>
#include <limits>

namespace rtl::detail {

void AccumulateLongDigitRun(std::string_view digits, std::size_t whole, std::size_t fraction, TNumberText& number) {
    const std::size_t count = whole + fraction;
    auto digitAt = [&](std::size_t i) { return DigitValue(digits[i < whole ? i : i + 1]); };
    // Exactly in 64 bits while one more digit fits, as the short runs are summed.
    std::uint64_t exact = 0;
    std::size_t taken = 0;
    for (; taken < count && exact <= (std::numeric_limits<std::uint64_t>::max() - 9) / 10; ++taken) {
        exact = exact * 10 + digitAt(taken);
    }
    number.Digits = exact;
    number.Wide = taken < count;
    // Then in extended precision until the digits end or the next step would leave the range.
    long double value = static_cast<long double>(exact);
    for (; taken < count; ++taken) {
        const long double next = value * 10 + digitAt(taken);
        if (!std::isfinite(next)) break;
        value = next;
    }
    number.WideDigits = value;
    // Whole digits left over count as factors of ten; fraction digits left over are dropped.
    number.DroppedDigits = taken < whole ? static_cast<std::int64_t>(whole - taken) : 0;
    number.FractionLength = taken > whole ? static_cast<std::int64_t>(taken - whole) : 0;
}

} // namespace rtl::detail
