// Fuzz target for the text-to-float conversion. The first byte picks the decimal separator, the
// rest is the text, of any length. Checks for every input:
//  - a text is accepted exactly when it matches the grammar, checked here on its own terms (a
//    split of the text into its parts), or its value lies beyond the extended range;
//  - a text is refused only when it breaks the grammar or its value is 10^4932 or more (the
//    extended range ends at about 1.19e4932), whatever the number of its digits, and the reason
//    given says which of the two;
//  - an accepted text of up to 30 significant digits rounds to within one unit in the last place
//    of the correctly rounded double (std::from_chars on the same digits); a longer one to within
//    a few units of its first 40 significant digits, correctly rounded.

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "rtl/Exception.h"
#include "rtl/RoundToDouble.h"
#include "rtl/TextToFloat.h"

namespace {

[[noreturn]] void Fail() { __builtin_trap(); }

constexpr std::string_view Digits = "0123456789";

// The parts of a text that matches the grammar.
struct TParts {
    bool negative = false;
    std::string_view whole;
    bool separator = false;
    std::string_view fraction;
    bool negativeExponent = false;
    std::string_view exponent;
};

// Takes the longest prefix of rest made of the characters in set.
std::string_view TakeSpan(std::string_view& rest, std::string_view set) {
    const std::size_t length = std::min(rest.find_first_not_of(set), rest.size());
    const std::string_view span = rest.substr(0, length);
    rest.remove_prefix(length);
    return span;
}

bool TakeOne(std::string_view& rest, std::string_view set) {
    if (rest.empty() || set.find(rest.front()) == std::string_view::npos) return false;
    rest.remove_prefix(1);
    return true;
}

// The exponent's digits are read while their value is below 500: after leading zeros, at most
// three digits, or four of which the first is 1 to 4.
bool ExponentFits(std::string_view digits) {
    const std::size_t first = std::min(digits.find_first_not_of('0'), digits.size());
    const std::string_view significant = digits.substr(first);
    return significant.size() <= 3 || (significant.size() == 4 && significant[0] >= '1' && significant[0] <= '4');
}

// spaces, sign, digits, separator and digits, exponent, spaces; nothing when the text is not so
// made or has no digit and no separator before the exponent.
std::optional<TParts> Split(std::string_view text, char separator) {
    TParts parts;
    std::string_view rest = text;
    TakeSpan(rest, " ");
    if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) parts.negative = rest.front() == '-';
    TakeOne(rest, "+-");
    parts.whole = TakeSpan(rest, Digits);
    parts.separator = TakeOne(rest, std::string_view(&separator, 1));
    if (parts.separator) parts.fraction = TakeSpan(rest, Digits);
    if (parts.whole.empty() && !parts.separator) return std::nullopt;
    if (TakeOne(rest, "eE")) {
        parts.negativeExponent = !rest.empty() && rest.front() == '-';
        TakeOne(rest, "+-");
        parts.exponent = TakeSpan(rest, Digits);
        if (!ExponentFits(parts.exponent)) return std::nullopt;
    }
    TakeSpan(rest, " ");
    if (!rest.empty()) return std::nullopt;
    return parts;
}

std::uint64_t UlpDistance(double a, double b) {
    std::int64_t ia, ib;
    std::memcpy(&ia, &a, sizeof a);
    std::memcpy(&ib, &b, sizeof b);
    return ia > ib ? static_cast<std::uint64_t>(ia - ib) : static_cast<std::uint64_t>(ib - ia);
}

// Checks an accepted value against the correctly rounded double of the text's digits.
void CheckValue(long double value, bool negative, const std::string& significant, long scale) {
    constexpr std::size_t ExactDigits = 30;
    constexpr std::size_t ReferenceDigits = 40;
    const long magnitude = static_cast<long>(significant.size()) + scale; // digits before the point
    const std::size_t kept = std::min(significant.size(), ReferenceDigits);
    const long keptScale = scale + static_cast<long>(significant.size() - kept);
    const std::string reference =
        (negative ? "-" : "") + significant.substr(0, kept) + "e" + std::to_string(keptScale);
    double expected = 0;
    const auto [end, error] = std::from_chars(reference.data(), reference.data() + reference.size(), expected);
    if (end != reference.data() + reference.size()) Fail();
    double rounded;
    try {
        rounded = rtl::RoundToDouble(value);
    } catch (const rtl::EOverflow&) {
        if (error != std::errc::result_out_of_range || magnitude < 300) Fail();
        return;
    }
    if (error == std::errc::result_out_of_range) {
        // Below the double range: ours is a zero or a subnormal.
        if (magnitude > -300 || std::fabs(rounded) > 2.3e-308) Fail();
        return;
    }
    if (UlpDistance(rounded, expected) > (significant.size() > ExactDigits ? 8u : 1u)) Fail();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const char separator = (data[0] & 1) ? ',' : '.';
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    long double value = 0;
    const rtl::TNumberTextError error = rtl::ConvertTextToFloat(text, value, separator);
    const bool accepted = error == rtl::TNumberTextError::None;
    const std::optional<TParts> parts = Split(text, separator);
    if (!parts) {
        // Refused for breaking the grammar, not for its value.
        if (accepted || error == rtl::TNumberTextError::BeyondExtendedRange) Fail();
        return 0;
    }

    // The digits as one integer and the power of ten that scales it.
    const std::string digits = std::string(parts->whole) + std::string(parts->fraction);
    const std::size_t firstSignificant = std::min(digits.find_first_not_of('0'), digits.size());
    const std::string significant = digits.substr(firstSignificant);
    long exponent = parts->exponent.empty() ? 0 : std::stol(std::string(parts->exponent));
    if (parts->negativeExponent) exponent = -exponent;
    const long scale = exponent - static_cast<long>(parts->fraction.size());
    const long magnitude = static_cast<long>(significant.size()) + scale; // digits before the point

    if (!accepted) {
        // Only a value of 10^4932 or more may fail; the range ends within its first digit.
        if (error != rtl::TNumberTextError::BeyondExtendedRange || significant.empty() || magnitude < 4933) Fail();
        return 0;
    }
    if (significant.empty()) {
        if (value != 0 || std::signbit(value) != parts->negative) Fail();
        return 0;
    }
    if (magnitude > 4933) Fail();
    CheckValue(value, parts->negative, significant, scale);
    return 0;
}
