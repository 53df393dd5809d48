// Fuzz target for the text-to-float conversion. The first byte picks the decimal separator, the
// rest is the text. Checks for every input:
//  - a text is accepted exactly when it matches the grammar, written here independently as a
//    regular expression (the only other way to fail is a value beyond the extended range);
//  - an accepted text of up to 30 significant digits rounds to within one unit in the last place
//    of the correctly rounded double (std::from_chars on the same digits).

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <regex>
#include <string>

#include "rtl/Exception.h"
#include "rtl/RoundToDouble.h"
#include "rtl/TextToFloat.h"

namespace {

[[noreturn]] void Fail() { __builtin_trap(); }

// spaces, sign, mantissa (a digit or the separator at least), exponent whose digits stop being
// read once their value reaches 500 (so after leading zeros: at most three digits, or four
// starting with 1 to 4), spaces.
const std::regex& Grammar(char separator) {
    static const std::regex point(R"(^ *([+-]?)([0-9]*)(\.([0-9]*))?(?:[eE]([+-]?)(0*(?:[1-9][0-9]{0,2}|[1-4][0-9]{3})?))? *$)");
    static const std::regex comma(R"(^ *([+-]?)([0-9]*)(,([0-9]*))?(?:[eE]([+-]?)(0*(?:[1-9][0-9]{0,2}|[1-4][0-9]{3})?))? *$)");
    return separator == ',' ? comma : point;
}

std::uint64_t UlpDistance(double a, double b) {
    std::int64_t ia, ib;
    std::memcpy(&ia, &a, sizeof a);
    std::memcpy(&ib, &b, sizeof b);
    return ia > ib ? static_cast<std::uint64_t>(ia - ib) : static_cast<std::uint64_t>(ib - ia);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0 || size > 4096) return 0;
    const char separator = (data[0] & 1) ? ',' : '.';
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

    long double value = 0;
    const bool accepted = rtl::TextToFloat(text, value, separator);

    std::smatch match;
    const bool grammatical = std::regex_match(text, match, Grammar(separator));
    if (accepted && !grammatical) Fail();
    if (!grammatical) return 0;
    const bool hasMantissa = match[2].length() > 0 || match[3].matched;
    if (!hasMantissa) {
        if (accepted) Fail();
        return 0;
    }

    // The digits as one integer and the power of ten that scales it.
    const std::string digits = match[2].str() + match[4].str();
    const std::size_t firstSignificant = digits.find_first_not_of('0');
    const std::string significant = firstSignificant == std::string::npos ? "" : digits.substr(firstSignificant);
    long exponent = match[6].length() ? std::stol(match[6].str()) : 0;
    if (match[5].str() == "-") exponent = -exponent;
    const long scale = exponent - static_cast<long>(match[4].length());
    const long magnitude = static_cast<long>(significant.size()) + scale; // decimal digits before the point

    if (!accepted) {
        // Only a value at the edge of the extended range (about 1.19e4932) or beyond may fail.
        if (static_cast<long>(significant.size()) < 4932 && magnitude < 4932) Fail();
        return 0;
    }
    if (significant.empty()) {
        if (value != 0 || std::signbit(value) != (match[1].str() == "-")) Fail();
        return 0;
    }
    if (significant.size() > 30) return 0;

    const std::string reference = (match[1].str() == "-" ? "-" : "") + significant + "e" + std::to_string(scale);
    double expected = 0;
    const auto [end, error] = std::from_chars(reference.data(), reference.data() + reference.size(), expected);
    if (end != reference.data() + reference.size()) Fail();
    double rounded;
    try {
        rounded = rtl::RoundToDouble(value);
    } catch (const rtl::EOverflow&) {
        if (error != std::errc::result_out_of_range || magnitude < 300) Fail();
        return 0;
    }
    if (error == std::errc::result_out_of_range) {
        // Below the double range: ours is a zero or a subnormal.
        if (magnitude > -300 || std::fabs(rounded) > 2.3e-308) Fail();
        return 0;
    }
    if (UlpDistance(rounded, expected) > 1) Fail();
    return 0;
}
