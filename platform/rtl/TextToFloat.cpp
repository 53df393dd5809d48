#include "TextToFloat.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

#include "Exception.h"

namespace rtl {

static_assert(std::numeric_limits<long double>::digits == 64,
              "the conversion needs the x87 extended format (64-bit mantissa) for long double");

namespace {

// 10^0 .. 10^31; up to 10^27 every value is exact in a 64-bit mantissa, the rest are correctly
// rounded by the compiler.
constexpr std::array<long double, 32> SmallPowers = {
    1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,  1e10L,
    1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L, 1e20L, 1e21L,
    1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L, 1e28L, 1e29L, 1e30L, 1e31L,
};
// 10^(32 * 2^i).
constexpr std::array<long double, 8> LargePowers = {1e32L, 1e64L, 1e128L, 1e256L, 1e512L, 1e1024L, 1e2048L, 1e4096L};
constexpr std::int64_t LargestPowerStep = 4096;

// 10^n for 0 <= n < 8192; infinite beyond the extended range.
long double PowerOfTen(std::int64_t n) {
    long double power = SmallPowers[n % 32];
    std::int64_t blocks = n / 32;
    for (std::size_t i = 0; blocks != 0; ++i, blocks >>= 1) {
        if (blocks & 1) power *= LargePowers[i];
    }
    return power;
}

// value * 10^exponent for a non-negative integer value. Scaling up is one product, which
// overflows only when the result does (value >= 1). Scaling down divides in steps that the
// extended range can hold, so a long run of fraction digits gives its true value, or zero.
long double Scale(long double value, std::int64_t exponent) {
    if (value == 0 || exponent == 0) return value;
    if (exponent > 0) return value * PowerOfTen(exponent);
    std::int64_t down = -exponent;
    while (down > LargestPowerStep && value != 0) {
        value /= LargePowers.back();
        down -= LargestPowerStep;
    }
    return value / PowerOfTen(down);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

} // namespace

bool TextToFloat(std::string_view text, long double& value, char decimalSeparator) {
    const std::size_t end = text.size();
    std::size_t pos = 0;
    while (pos < end && text[pos] == ' ') ++pos;

    bool negative = false;
    if (pos < end && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }

    // While the digits fit in 64 bits, integer accumulation gives exactly what the extended
    // accumulation gives (both are exact there); past that, extended arithmetic takes over.
    std::uint64_t exact = 0;
    bool inExact = true;
    long double accumulated = 0;
    auto addDigit = [&](unsigned digit) {
        if (inExact) {
            if (exact <= (std::numeric_limits<std::uint64_t>::max() - 9) / 10) {
                exact = exact * 10 + digit;
                return;
            }
            accumulated = static_cast<long double>(exact);
            inExact = false;
        }
        accumulated = accumulated * 10 + digit;
    };

    bool consumed = false;
    while (pos < end && IsDigit(text[pos])) {
        addDigit(static_cast<unsigned>(text[pos++] - '0'));
        consumed = true;
    }
    std::int64_t fractionLength = 0;
    if (pos < end && text[pos] == decimalSeparator) {
        ++pos;
        consumed = true;
        while (pos < end && IsDigit(text[pos])) {
            addDigit(static_cast<unsigned>(text[pos++] - '0'));
            ++fractionLength;
        }
    }
    if (!consumed) return false;

    std::int64_t exponent = 0;
    if (pos < end && (text[pos] == 'E' || text[pos] == 'e')) {
        ++pos;
        bool negativeExponent = false;
        if (pos < end && (text[pos] == '+' || text[pos] == '-')) {
            negativeExponent = text[pos] == '-';
            ++pos;
        }
        while (pos < end && IsDigit(text[pos]) && exponent < 500) exponent = exponent * 10 + (text[pos++] - '0');
        if (negativeExponent) exponent = -exponent;
    }

    while (pos < end && text[pos] == ' ') ++pos;
    if (pos != end) return false;

    if (inExact) accumulated = static_cast<long double>(exact);
    long double result = Scale(accumulated, exponent - fractionLength);
    // Infinity is what the overflow flag leaves behind: once the accumulation or the scaling
    // overflows, no later step of this arithmetic (products and quotients by finite powers of
    // ten) can turn it finite again, and none of them can produce an invalid result from finite
    // operands. So a finite result is exactly "neither flag was raised".
    if (!std::isfinite(result)) return false;
    value = negative ? -result : result;
    return true;
}

long double StrToFloat(const AnsiString& text, const TFormatSettings& settings) {
    long double value;
    if (!TextToFloat(text.View(), value, settings.DecimalSeparator)) {
        throw EConvertError(AnsiString("'") + text + AnsiString("' is not a valid floating point value"));
    }
    return value;
}

long double StrToFloat(const AnsiString& text) { return StrToFloat(text, FormatSettings()); }

} // namespace rtl
