/*
 * Checks how RoundToDouble narrows a long double: a value beyond the double range, infinity
 * included, must throw EOverflow, and the rest must come back rounded to nearest, even when that
 * gives zero.
 */
#include "rtl/RoundToDouble.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

#include "rtl/Exception.h"

using namespace rtl;

TEST(RoundToDouble, BeyondTheLargestDoubleOverflows) {
    for (long double value : {1e309L, -1e309L, 1e500L, static_cast<long double>(DBL_MAX) * 2,
                              std::numeric_limits<long double>::infinity()}) {
        try {
            RoundToDouble(value);
            // Reached when nothing was thrown; it records a failure without leaving the loop, so
            // the other values are still tried.
            ADD_FAILURE() << "no overflow";
        } catch (const EOverflow& error) {
            EXPECT_EQ(error.Message().Bytes(), "Floating point overflow");
        }
    }
}

TEST(RoundToDouble, RoundsToNearestAndKeepsSmallValuesSilently) {
    EXPECT_EQ(RoundToDouble(1e308L), 1e308);
    EXPECT_EQ(RoundToDouble(static_cast<long double>(DBL_MAX)), DBL_MAX);
    EXPECT_EQ(RoundToDouble(-static_cast<long double>(DBL_MAX)), -DBL_MAX);
    // Just above the largest double, still nearer to it than to the next power of two.
    EXPECT_EQ(RoundToDouble(static_cast<long double>(DBL_MAX) * (1 + 0x1p-60L)), DBL_MAX);
    EXPECT_EQ(RoundToDouble(0.1L), 0.1);
    EXPECT_EQ(RoundToDouble(4.9e-324L), 4.9e-324); // the smallest subnormal
    EXPECT_EQ(RoundToDouble(1e-400L), 0.0);
    // Zero and negative zero compare equal, so the sign of a vanished value has to be read with
    // signbit.
    EXPECT_FALSE(std::signbit(RoundToDouble(1e-400L)));
    EXPECT_TRUE(std::signbit(RoundToDouble(-1e-400L)));
    EXPECT_TRUE(std::signbit(RoundToDouble(-0.0L)));
}
