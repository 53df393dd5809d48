#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "NumberTextError.h"

namespace rtl {

// A number's text as read, before any scaling. Its value is
//   (Negative ? -1 : 1) * DigitsValue() * 10^Scale()
// and DigitsValue() is zero or a whole number of at least 1.
struct TNumberText {
    bool Negative = false;
    // The digits before and after the separator as one whole number, accumulated digit by digit
    // (value * 10 + digit): exactly in Digits while that fits in 64 bits, where extended
    // arithmetic is exact too; beyond that (Wide) in extended precision in WideDigits, for as long
    // as that stays finite.
    std::uint64_t Digits = 0;
    bool Wide = false;
    long double WideDigits = 0;
    // Digits before the separator that came once the accumulation had stopped: each stands for
    // one factor of ten that the scale carries.
    std::int64_t DroppedDigits = 0;
    // Digits after the separator that went into the value. Those that came once the accumulation
    // had stopped are left out: they lie more than 4,900 places below the leading digit.
    std::int64_t FractionLength = 0;
    // The exponent after E or e, signed, as far as it was read (reading stops at 500 or more).
    std::int64_t Exponent = 0;

    long double DigitsValue() const { return Wide ? WideDigits : static_cast<long double>(Digits); }
    std::int64_t Scale() const { return Exponent + DroppedDigits - FractionLength; }
};

namespace detail {

inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }
inline unsigned DigitValue(char c) { return static_cast<unsigned>(c - '0'); }

// So many digits always fit in 64 bits.
inline constexpr std::size_t ShortDigitRun = 19;

// Accumulates a digit run longer than ShortDigitRun into number's value, dropped digits and
// fraction length. digits starts at the first digit; the separator follows the whole digits when
// there are fraction digits.
void AccumulateLongDigitRun(std::string_view digits, std::size_t whole, std::size_t fraction, TNumberText& number);

// An optional exponent at pos: E or e, a sign, digits while the value read is below 500.
inline std::int64_t ReadExponent(std::string_view text, std::size_t& pos) {
    if (pos == text.size() || (text[pos] != 'E' && text[pos] != 'e')) return 0;
    ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) negative = text[pos++] == '-';
    std::int64_t exponent = 0;
    while (pos < text.size() && IsDigit(text[pos]) && exponent < 500) exponent = exponent * 10 + (text[pos++] - '0');
    return negative ? -exponent : exponent;
}

} // namespace detail

// Reads a number's text by the grammar
//   spaces* [+|-] digits* [separator digits*] [(E|e) [+|-] digits*] spaces*
// with at least one digit or the separator before the exponent; only the space character (32)
// counts as a space. Says why when the text does not match the grammar whole (number is then in
// no defined state), else None. Any length of text is read; the accumulation never overflows.
// Defined here and always inlined: the conversion of a short text then runs as one function, its
// values in registers (extended values cost a slow round trip through memory).
[[gnu::always_inline]] inline TNumberTextError ReadNumberText(std::string_view text, char decimalSeparator, TNumberText& number) {
    using namespace detail;
    const std::size_t end = text.size();
    std::size_t pos = 0;
    while (pos < end && text[pos] == ' ') ++pos;
    number.Negative = false;
    if (pos < end && (text[pos] == '+' || text[pos] == '-')) number.Negative = text[pos++] == '-';

    // Summed as an integer, which is what the extended accumulation gives for digits that fit in
    // 64 bits (both are exact there); longer runs are summed again by AccumulateLongDigitRun.
    const std::size_t digitsStart = pos;
    std::uint64_t exact = 0;
    auto readRun = [&] {
        const std::size_t start = pos;
        for (; pos < end && IsDigit(text[pos]); ++pos) exact = exact * 10 + DigitValue(text[pos]);
        return pos - start;
    };
    const std::size_t whole = readRun();
    const bool separator = pos < end && text[pos] == decimalSeparator;
    std::size_t fraction = 0;
    if (separator) {
        ++pos;
        fraction = readRun();
    }
    if (whole == 0 && !separator) return TNumberTextError::NoDigits;
    number.Exponent = ReadExponent(text, pos);
    const std::size_t exponentEnd = pos;
    while (pos < end && text[pos] == ' ') ++pos;
    if (pos != end) {
        // A digit can follow the exponent only where its reading stopped at 500.
        return exponentEnd < end && IsDigit(text[exponentEnd]) ? TNumberTextError::ExponentTooLong
                                                               : TNumberTextError::TextAfterNumber;
    }

    number.Digits = exact;
    number.Wide = false;
    number.DroppedDigits = 0;
    number.FractionLength = static_cast<std::int64_t>(fraction);
    if (whole + fraction > ShortDigitRun) AccumulateLongDigitRun(text.substr(digitsStart), whole, fraction, number);
    return TNumberTextError::None;
}

} // namespace rtl
