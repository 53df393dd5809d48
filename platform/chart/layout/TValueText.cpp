#include "TValueText.h"

#include <charconv>
#include <cmath>
#include <string>

namespace chart {
namespace {

// Plain notation reads well up to fifteen whole digits and down to four zeros after the point;
// beyond that a reader counts digits, and the exponent says it at once.
constexpr double SmallestPlain = 1e-5;
constexpr double LargestPlainBound = 1e15;

bool WritesPlain(double value) {
    const double magnitude = std::fabs(value);
    return magnitude == 0 || (magnitude >= SmallestPlain && magnitude < LargestPlainBound);
}

// "1.5e+20" as "1.5E20", "5e-324" as "5E-324", "1e-06" as "1E-6".
std::string WithPlainExponent(std::string text) {
    const auto e = text.find('e');
    if (e == std::string::npos) return text;
    std::string exponent = text.substr(e + 1);
    const bool negative = !exponent.empty() && exponent.front() == '-';
    if (!exponent.empty() && (exponent.front() == '-' || exponent.front() == '+')) exponent.erase(0, 1);
    const auto firstDigit = exponent.find_first_not_of('0');
    exponent = firstDigit == std::string::npos ? "0" : exponent.substr(firstDigit);
    text.resize(e);
    text += negative ? "E-" : "E";
    text += exponent;
    return text;
}

} // namespace

rtl::AnsiString FormatValue(double value) {
    // The longest plain text is 15 whole digits with 17 significant ones, or four zeros after
    // the point and 17 digits; the longest exponent text is 24 characters.
    char buffer[64];
    const auto format = WritesPlain(value) ? std::chars_format::fixed : std::chars_format::scientific;
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, format);
    if (error != std::errc()) return {};
    return rtl::AnsiString(WithPlainExponent(std::string(buffer, end)));
}

rtl::AnsiString FormatValueWith(double value, char decimalSeparator) {
    std::string text = FormatValue(value).Bytes();
    if (const auto point = text.find('.'); point != std::string::npos) text[point] = decimalSeparator;
    return rtl::AnsiString(std::move(text));
}

} // namespace chart
