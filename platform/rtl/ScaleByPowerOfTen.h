#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>

namespace rtl {

static_assert(std::numeric_limits<long double>::digits == 64,
              "the conversion needs the x87 extended format (64-bit mantissa) for long double");

namespace detail {

// 10^0 .. 10^31; up to 10^27 every value is exact in a 64-bit mantissa, the rest are correctly
// rounded by the compiler.
inline constexpr std::array<long double, 32> SmallPowers = {
    1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,  1e10L,
    1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L, 1e20L, 1e21L,
    1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L, 1e28L, 1e29L, 1e30L, 1e31L,
};
// 10^(32 * 2^i).
inline constexpr std::array<long double, 8> LargePowers = {1e32L,  1e64L,   1e128L,  1e256L,
                                                           1e512L, 1e1024L, 1e2048L, 1e4096L};
inline constexpr std::int64_t LargestPowerStep = 4096;
// The largest power of ten that the extended range holds (its largest value is about 1.19e4932).
// Every product of the tables' powers up to it stays finite, every one beyond it overflows.
inline constexpr std::int64_t LargestFinitePower = 4932;

} // namespace detail

// 10^n in extended precision for 0 <= n <= LargestFinitePower: the product of the tables' powers.
inline long double PowerOfTen(std::int64_t n) {
    using namespace detail;
    long double power = SmallPowers[static_cast<std::size_t>(n % 32)];
    std::int64_t blocks = n / 32;
    for (std::size_t i = 0; blocks != 0; ++i, blocks >>= 1) {
        if (blocks & 1) power *= LargePowers[i];
    }
    return power;
}

// digits / 10^down for down > LargestPowerStep: divides in steps of 10^LargestPowerStep until the
// rest is a power that the range holds, or the value is zero. Out of line: only long texts
// scale so far.
long double ScaleDownInSteps(long double digits, std::int64_t down);

// digits * 10^exponent in extended precision, for digits zero or a whole number of at least 1
// and any exponent. Scaling up is one product, which is infinite exactly when the result lies
// beyond the extended range. Scaling down divides in steps that the extended range holds, so a
// result within the range keeps its value, and one below it becomes zero (or a subnormal).
inline long double ScaleByPowerOfTen(long double digits, std::int64_t exponent) {
    using namespace detail;
    if (digits == 0 || exponent == 0) return digits;
    if (exponent > 0) {
        // digits >= 1, so the result lies beyond the range where the power does, and otherwise
        // the product overflows exactly when the result does. The tables are read only below
        // that point.
        if (exponent > LargestFinitePower) return std::numeric_limits<long double>::infinity();
        return digits * PowerOfTen(exponent);
    }
    if (-exponent > LargestPowerStep) return ScaleDownInSteps(digits, -exponent);
    return digits / PowerOfTen(-exponent);
}

} // namespace rtl
