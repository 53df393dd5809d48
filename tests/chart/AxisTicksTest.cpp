#include "chart/TAxisTicks.h"

#include <gtest/gtest.h>

#include "AnyDouble.h"

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <utility>

using namespace chart;

namespace {

// What a label stands for once the axis's shared power and offset are applied, read back with
// the C library's own conversion.
long double ReadLabel(const std::string& label, const std::string& annotation) {
    long double value = std::strtold(label.c_str(), nullptr);
    std::size_t start = 0;
    while (start < annotation.size()) {
        std::size_t end = annotation.find(' ', start);
        if (end == std::string::npos) end = annotation.size();
        const std::string part = annotation.substr(start, end - start);
        if (part[0] == 'x')
            value *= std::strtold(part.c_str() + 1, nullptr);
        else
            value += std::strtold(part.c_str(), nullptr);
        start = end + 1;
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
// neighbours, and read back as the tick's exact value.
void ExpectGoodTicks(long double low, long double high, int count) {
    const TTickStep step = StepForSpan(high - low, count);
    ASSERT_TRUE(step.Mantissa == 1 || step.Mantissa == 2 || step.Mantissa == 5);
    const TAxisTicks ticks = MakeTicks(low, high, step);
    ASSERT_GE(ticks.Ticks.size(), 2u);
    EXPECT_LE(ticks.Ticks.size(), static_cast<std::size_t>(2 * count + 2));
    const long double stepValue = step.Value();
    for (std::size_t i = 0; i < ticks.Ticks.size(); ++i) {
        const TAxisTick& tick = ticks.Ticks[i];
        const std::string text = tick.Text.Bytes();
        SCOPED_TRACE(text + " " + ticks.Annotation.Bytes());
        EXPECT_LE(text.size(), MaxTickLabelLength);
        EXPECT_EQ(text.find_first_of("einINa"), std::string::npos) << "no inf, nan or lower-case exponent";
        // Values are the decimals in long double: off by a few units in the last place, which is
        // a visible part of the step only where the step is that small.
        const long double ulp = std::fabs(tick.Value) * LDBL_EPSILON + LDBL_TRUE_MIN;
        EXPECT_GE(tick.Value, low - 4 * ulp - stepValue * 1e-9L);
        EXPECT_LE(tick.Value, high + 4 * ulp + stepValue * 1e-9L);
        EXPECT_LE(std::fabs(ReadLabel(text, ticks.Annotation.Bytes()) - tick.Value), 4 * ulp + stepValue * 1e-12L);
        if (i > 0) {
            EXPECT_NE(tick.Text, ticks.Ticks[i - 1].Text);
            EXPECT_LE(std::fabs(tick.Value - ticks.Ticks[i - 1].Value - stepValue), 4 * ulp + stepValue * 1e-12L);
        }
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
    EXPECT_TRUE(ticks.Annotation.IsEmpty());
}

TEST(AxisTicks, LongNumbersShareAPowerOfTenOrAnOffset) {
    const TAxisTicks power = MakeTicks(0, 2e17L, TTickStep{5, 16});
    EXPECT_EQ(power.Annotation, "x1E17");
    EXPECT_EQ(power.Ticks[1].Text, "0.5");

    const TAxisTicks offset = MakeTicks(1e17L, 1e17L + 16, TTickStep{2, 0});
    EXPECT_EQ(offset.Annotation, "+1E17");
    EXPECT_EQ(offset.Ticks.front().Text, "0");
    EXPECT_EQ(offset.Ticks.back().Text, "16");

    const TAxisTicks around = MakeTicks(1e17L - 0.5L, 1e17L + 0.5L, TTickStep{2, -1});
    EXPECT_EQ(around.Annotation, "+1E17");
    EXPECT_EQ(around.Ticks.front().Text, "-0.4");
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

TEST(AxisTicks, FormatValueReadsBack) {
    for (double value : {0.3, -0.0, 1e-300, 4.9406564584124654e-324, DBL_MAX, -DBL_MAX, 2.0, 123456.789}) {
        const std::string text = FormatValue(value).Bytes();
        EXPECT_EQ(std::strtod(text.c_str(), nullptr), value) << text;
        EXPECT_EQ(text.find('e'), std::string::npos);
    }
    EXPECT_EQ(FormatValue(0.3), "0.3");
}

} // namespace
