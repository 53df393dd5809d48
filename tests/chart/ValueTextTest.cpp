/*
 * Checks the text written for a double against exact strings, and checks that this text still
 * holds the full value. One test walks a table of values and compares the bytes twice, with a
 * point and with a comma as the separator. The other parses the text back with strtod and expects
 * the same double, with an upper-case exponent mark and no plus sign.
 */
#include "chart/layout/TValueText.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstdlib>
#include <string>

namespace {

using chart::FormatValue;
using chart::FormatValueWith;

struct ValueCase {
    double value;
    const char* text; // with "." as the separator
};

// Plain decimals from 1e-5 up to below 1e15, exponents outside, never a grouping separator.
const ValueCase ValueCases[] = {
    {0.0, "0"},
    {-0.0, "-0"},
    {1.0, "1"},
    {2.5, "2.5"},
    {100000.0, "100000"},
    {1000000.0, "1000000"},
    {-1000000.0, "-1000000"},
    {1500000.0, "1500000"},
    {0.0001, "0.0001"},
    {1e-5, "0.00001"},
    {-1e-5, "-0.00001"},
    {9.99e-6, "9.99E-6"},
    {1e-6, "1E-6"},
    {0.1 + 0.2, "0.30000000000000004"},
    {999999999999999.9, "999999999999999.9"},
    {999999999999999.0, "999999999999999"},
    {1e15, "1E15"},
    {-1e15, "-1E15"},
    {1.5e20, "1.5E20"},
    {1e100, "1E100"},
    {5e-324, "5E-324"},
    {DBL_MIN, "2.2250738585072014E-308"},
    {DBL_MAX, "1.7976931348623157E308"},
    {-DBL_MAX, "-1.7976931348623157E308"},
    {123456789012345680.0, "1.2345678901234568E17"},
};

TEST(ValueText, WritesPlainInsideTheRangeAndAnExponentOutside) {
    for (const ValueCase& c : ValueCases) {
        EXPECT_EQ(FormatValue(c.value).Bytes(), c.text);
        std::string comma = c.text;
        // Only the point may differ between the two forms; a text without one, such as "1E15",
        // must come out the same for both separators.
        if (const auto point = comma.find('.'); point != std::string::npos) comma[point] = ',';
        EXPECT_EQ(FormatValueWith(c.value, ',').Bytes(), comma);
    }
}

TEST(ValueText, ReadsBackAsTheSameDouble) {
    for (double value : {0.3, -0.0, 1e-300, 4.9406564584124654e-324, DBL_MAX, -DBL_MAX, 2.0, 123456.789, 1e-5,
                         9.999999999999999e14, 1e15, 7e-6}) {
        const std::string text = FormatValue(value).Bytes();
        // -0.0 and 0.0 compare equal as doubles, so the sign of zero is held by the "-0" row of
        // the table and not by this check.
        EXPECT_EQ(std::strtod(text.c_str(), nullptr), value) << text;
        EXPECT_EQ(text.find('e'), std::string::npos) << text;
        EXPECT_EQ(text.find('+'), std::string::npos) << text;
    }
}

} // namespace
