#include "chart/layout/TAxisTicks.h"

#include <gtest/gtest.h>

#include "AnyDouble.h"

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <utility>
#include <vector>
#include <cctype>

using namespace chart;

namespace {

// The formats the labels are checked in: the C locale's, and the code page's bytes for English,
// German and Russian.
const rtl::TFormatSettings Formats[] = {{'.', '\0'}, {'.', ','}, {',', '.'}, {',', '\xA0'}};

// A number printed in the format, read back with the C library's own conversion after the
// group separators are taken out and the decimal separator is made a full stop. Fails the test
// unless the separators split the whole digits into groups of three from the right.
std::string PlainNumber(const std::string& text, const rtl::TFormatSettings& format) {
    std::string plain;
    std::size_t digits = 0; // whole digits since the start or the last group separator
    bool grouped = false;
    bool whole = true;
    for (const char c : text) {
        if (whole && format.ThousandSeparator != '\0' && c == format.ThousandSeparator) {
            EXPECT_TRUE(digits >= 1 && digits <= 3 && (!grouped || digits == 3)) << "misplaced group: " << text;
            grouped = true;
            digits = 0;
        } else if (c == format.DecimalSeparator) {
            whole = false;
            plain += '.';
        } else {
            if (whole && std::isdigit(static_cast<unsigned char>(c))) ++digits;
            if (c == 'E') whole = false;
            plain += c;
        }
    }
    EXPECT_TRUE(!grouped || digits == 3) << "last group: " << text;
    EXPECT_EQ(plain.find_first_of(",\xA0"), std::string::npos) << text;
    return plain;
}

// The text, optionally times a power of ten, read by the C library in one correctly rounded
// step (a product with a computed power would be off by more than the labels are).
long double ReadScaled(const std::string& plain, bool hasPower, int power) {
    const std::string text = hasPower ? plain + "E" + std::to_string(power) : plain;
    return std::strtold(text.c_str(), nullptr);
}

// What a label stands for once the axis's shared power and offset are applied.
long double ReadLabel(const std::string& label, const TAxisScale& scale, const rtl::TFormatSettings& format) {
    long double value = ReadScaled(PlainNumber(label, format), scale.HasPower, scale.Power);
    if (scale.HasOffset) {
        const long double offset =
            ReadScaled(PlainNumber(scale.OffsetMantissa.Bytes(), format), true, scale.OffsetPower);
        value += scale.OffsetNegative ? -offset : offset;
    }
    return value;
}

struct TRangeCase {
    const char* name;
    long double low;
    long double high;
    int count;
};

// At least two ticks inside the range, with labels that are short, distinct from their
// neighbours, and read back as the tick's exact value, in every format.
void ExpectGoodTicksIn(long double low, long double high, int count, const rtl::TFormatSettings& format) {
    const TTickStep step = StepForSpan(high - low, count);
    ASSERT_TRUE(step.Mantissa == 1 || step.Mantissa == 2 || step.Mantissa == 5);
    const TAxisTicks ticks = MakeTicks(low, high, step, format);
    ASSERT_GE(ticks.Ticks.size(), 2u);
    EXPECT_LE(ticks.Ticks.size(), static_cast<std::size_t>(2 * count + 2));
    const long double stepValue = step.Value();
    for (std::size_t i = 0; i < ticks.Ticks.size(); ++i) {
        const TAxisTick& tick = ticks.Ticks[i];
        const std::string text = tick.Text.Bytes();
        SCOPED_TRACE(text + " offset " + ticks.Scale.OffsetMantissa.Bytes());
        EXPECT_LE(text.size(), MaxTickLabelLength);
        EXPECT_EQ(text.find_first_of("einINa"), std::string::npos) << "no inf, nan or lower-case exponent";
        // Values are the decimals in long double: off by a few units in the last place, which is
        // a visible part of the step only where the step is that small.
        const long double ulp = std::fabs(tick.Value) * LDBL_EPSILON + LDBL_TRUE_MIN;
        EXPECT_GE(tick.Value, low - 4 * ulp - stepValue * 1e-9L);
        EXPECT_LE(tick.Value, high + 4 * ulp + stepValue * 1e-9L);
        EXPECT_LE(std::fabs(ReadLabel(text, ticks.Scale, format) - tick.Value), 4 * ulp + stepValue * 1e-12L);
        if (i > 0) {
            EXPECT_NE(tick.Text, ticks.Ticks[i - 1].Text);
            EXPECT_LE(std::fabs(tick.Value - ticks.Ticks[i - 1].Value - stepValue), 4 * ulp + stepValue * 1e-12L);
        }
    }
}

void ExpectGoodTicks(long double low, long double high, int count) {
    for (const rtl::TFormatSettings& format : Formats) {
        SCOPED_TRACE(testing::Message() << "separators " << format.DecimalSeparator << " "
                                        << int(format.ThousandSeparator));
        ExpectGoodTicksIn(low, high, count, format);
    }
}

class TicksOverRange : public testing::TestWithParam<TRangeCase> {};

TEST_P(TicksOverRange, GivesShortDistinctExactLabels) {
    ExpectGoodTicks(GetParam().low, GetParam().high, GetParam().count);
}

// Ranges between any two doubles, and between a double and its near neighbours.
TEST(AxisTicks, AnyRangeOfDoublesGivesGoodTicks) {
    std::mt19937_64 random(7);
    auto anyDouble = [&] { return AnyFiniteDouble(random); };
    for (int i = 0; i < 2000; ++i) {
        double a = anyDouble();
        double b = i % 2 ? anyDouble() : std::nextafter(std::nextafter(a, HUGE_VAL), HUGE_VAL);
        if (a == b) continue;
        if (b < a) std::swap(a, b);
        SCOPED_TRACE(testing::Message() << a << " " << b);
        ExpectGoodTicks(a, b, 2 + i % 20);
        if (HasFailure()) break;
    }
}

constexpr long double Max = DBL_MAX;
constexpr long double Tiny = 4.9406564584124654e-324L;

INSTANTIATE_TEST_SUITE_P(
    Ranges, TicksOverRange,
    testing::Values(TRangeCase{"UnitRange", 0, 1, 10}, TRangeCase{"Negative", -7.5L, -2.25L, 6},
                    TRangeCase{"AroundZero", -0.001L, 0.003L, 8}, TRangeCase{"Large", 0, 2e17L, 5},
                    TRangeCase{"LargeSmallSpan", 1e17L, 1e17L + 16, 10},
                    TRangeCase{"LargeSpanOne", 1e17L - 0.5L, 1e17L + 0.5L, 5}, TRangeCase{"TinySpan", 0, 1e-300L, 5},
                    TRangeCase{"TinyOffset", 1, 1 + 1e-15L, 5}, TRangeCase{"AtLargestDouble", 0.797e308L, Max, 5},
                    TRangeCase{"AcrossAllDoubles", -Max, Max, 5}, TRangeCase{"BothFar", -1e308L, 1e308L, 10},
                    TRangeCase{"SmallestDoubles", 0, 2 * Tiny, 4},
                    TRangeCase{"SmallestAroundOne", -2 * Tiny, 3 * Tiny, 6}, TRangeCase{"TwoTicksOnly", 0.1L, 0.35L, 2},
                    TRangeCase{"MillionTimesMore", 123456789, 123456790, 4}),
    [](const testing::TestParamInfo<TRangeCase>& info) { return std::string(info.param.name); });

// The fault this guards against: labels printed from an accumulated double ("0.30000000000000004").
TEST(AxisTicks, TenthsArePrintedFromTheExactDecimal) {
    const TAxisTicks ticks = MakeTicks(0, 1, TTickStep{1, -1});
    ASSERT_EQ(ticks.Ticks.size(), 11u);
    const char* expected[] = {"0", "0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9", "1"};
    for (std::size_t i = 0; i < 11; ++i) EXPECT_EQ(ticks.Ticks[i].Text, expected[i]);
    EXPECT_TRUE(ticks.Scale.Empty());
}

TEST(AxisTicks, LongNumbersShareAPowerOfTenOrAnOffset) {
    const TAxisTicks power = MakeTicks(0, 2e17L, TTickStep{5, 16});
    EXPECT_TRUE(power.Scale.HasPower && !power.Scale.HasOffset);
    EXPECT_EQ(power.Scale.Power, 17);
    EXPECT_EQ(power.Ticks[1].Text, "0.5");

    auto expectOffsetOf1E17 = [](const TAxisScale& scale) {
        EXPECT_TRUE(scale.HasOffset && !scale.HasPower && !scale.OffsetNegative);
        EXPECT_EQ(scale.OffsetMantissa, "1");
        EXPECT_EQ(scale.OffsetPower, 17);
    };
    const TAxisTicks offset = MakeTicks(1e17L, 1e17L + 16, TTickStep{2, 0});
    expectOffsetOf1E17(offset.Scale);
    EXPECT_EQ(offset.Ticks.front().Text, "0");
    EXPECT_EQ(offset.Ticks.back().Text, "16");

    const TAxisTicks around = MakeTicks(1e17L - 0.5L, 1e17L + 0.5L, TTickStep{2, -1});
    expectOffsetOf1E17(around.Scale);
    EXPECT_EQ(around.Ticks.front().Text, "-0.4");

    const TAxisTicks negative = MakeTicks(-1 - 1e-15L, -1 + 1e-15L, TTickStep{5, -16});
    EXPECT_TRUE(negative.Scale.HasOffset && negative.Scale.HasPower && negative.Scale.OffsetNegative);
    EXPECT_EQ(negative.Scale.OffsetMantissa, "1");
    EXPECT_EQ(negative.Scale.OffsetPower, 0) << "an offset that fits is printed in full";
}

struct TFormatCase {
    const char* name;
    long double low;
    long double high;
    TTickStep step;
    rtl::TFormatSettings format;
    std::vector<std::string> labels;
    bool power; // whether the labels share a power of ten
};

// The labels as the user's locale writes numbers. The 12-character rule counts the label as
// printed, group separators included: grouping can move a range to a shared power sooner.
TEST(AxisTicks, LabelsFollowTheNumberFormat) {
    const rtl::TFormatSettings russian{',', '\xA0'};
    const rtl::TFormatSettings german{',', '.'};
    const rtl::TFormatSettings english{'.', ','};
    const TFormatCase cases[] = {
        {"RussianDecimals", 2, 3, {5, -1}, russian, {"2", "2,5", "3"}, false},
        {"GermanDecimals", -0.2L, 0, {1, -1}, german, {"-0,2", "-0,1", "0"}, false},
        {"FourDigitsGrouped", 0, 2000, {1, 3}, russian, {"0", "1\xA0" "000", "2\xA0" "000"}, false},
        {"EnglishMillions", 0, 2e6L, {1, 6}, english, {"0", "1,000,000", "2,000,000"}, false},
        {"GroupedWithDecimals", 1234.5L, 1235, {5, -1}, german, {"1.234,5", "1.235"}, false},
        {"NegativeGrouped", -12000, -10000, {1, 3}, english, {"-12,000", "-11,000", "-10,000"}, false},
        {"NoGrouping", 0, 2000, {1, 3}, {',', '\0'}, {"0", "1000", "2000"}, false},
        // 999 999 999 fits in 11 characters; grouped, 2 000 000 000 would take 13.
        {"NineDigitsFit", 999999998, 999999999, {1, 0}, russian,
         {"999\xA0" "999\xA0" "998", "999\xA0" "999\xA0" "999"}, false},
        {"TenDigitsShareAPower", 0, 2e9L, {5, 8}, russian, {"0", "0,5", "1", "1,5", "2"}, true},
        {"TenDigitsUngroupedFit", 0, 2e9L, {5, 8}, {',', '\0'},
         {"0", "500000000", "1000000000", "1500000000", "2000000000"}, false},
    };
    for (const TFormatCase& c : cases) {
        SCOPED_TRACE(c.name);
        const TAxisTicks ticks = MakeTicks(c.low, c.high, c.step, c.format);
        std::vector<std::string> labels;
        for (const TAxisTick& tick : ticks.Ticks) labels.push_back(tick.Text.Bytes());
        EXPECT_EQ(labels, c.labels);
        EXPECT_EQ(ticks.Scale.HasPower, c.power);
    }
}

TEST(AxisTicks, AFarOffsetIsAMantissaAndAPowerInTheFormat) {
    const TAxisTicks ticks = MakeTicks(1.5e17L, 1.5e17L + 16, TTickStep{2, 0}, {',', '\xA0'});
    EXPECT_TRUE(ticks.Scale.HasOffset);
    EXPECT_EQ(ticks.Scale.OffsetMantissa, "1,5");
    EXPECT_EQ(ticks.Scale.OffsetPower, 17);
}

TEST(AxisTicks, StepsFollowOneTwoFive) {
    TTickStep step{1, -2};
    const int expected[] = {2, 5, 1, 2};
    for (int mantissa : expected) {
        step = step.Coarser();
        EXPECT_EQ(step.Mantissa, mantissa);
        EXPECT_EQ(step.Finer().Coarser(), step);
    }
    EXPECT_EQ(step.Exponent, -1);
}

} // namespace
