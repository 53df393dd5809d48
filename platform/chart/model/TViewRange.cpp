#include "TViewRange.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace chart {
namespace {

constexpr long double Largest = DBL_MAX;

// The distance from the double of magnitude m (0 <= m <= DBL_MAX) to the next larger one; at the
// largest double, to the one below it.
long double DoubleSpacingAt(long double magnitude) {
    const double m = static_cast<double>(std::min(magnitude, Largest));
    if (m >= DBL_MAX) return static_cast<long double>(DBL_MAX) - std::nextafter(DBL_MAX, 0.0);
    return static_cast<long double>(std::nextafter(m, DBL_MAX)) - m;
}

long double Clamp(long double value) {
    if (std::isnan(value)) return 0;
    return std::clamp(value, -Largest, Largest);
}

// Moves [low, high] inside the doubles; a span wider than all of them is cut to them.
void KeepInside(long double& low, long double& high) {
    if (!(high - low <= 2 * Largest)) {
        low = -Largest;
        high = Largest;
        return;
    }
    if (low < -Largest) {
        high += -Largest - low;
        low = -Largest;
    }
    if (high > Largest) {
        low -= high - Largest;
        high = Largest;
    }
    low = Clamp(low);
    high = Clamp(high);
}

} // namespace

TViewRange LimitRange(TViewRange range, double length, long double about) {
    if (std::isnan(range.Low) || std::isnan(range.High)) range = {0, 1};
    long double low = Clamp(std::min(range.Low, range.High));
    long double high = Clamp(std::max(range.Low, range.High));
    about = std::clamp(Clamp(about), low, high);
    const long double doublesAcross = std::ceil(std::clamp(length, 1.0, 1e6) / MaxDoubleSpacing);
    // Widening can move the ends to larger magnitudes, whose doubles lie further apart: a
    // second pass settles that.
    for (int pass = 0; pass < 2; ++pass) {
        const long double spacing = DoubleSpacingAt(std::max(std::fabs(low), std::fabs(high)));
        const long double minimum = spacing * doublesAcross;
        const long double span = high - low;
        if (span >= minimum) break;
        const long double share = span > 0 ? (about - low) / span : 0.5L;
        low = about - minimum * share;
        high = low + minimum;
        KeepInside(low, high);
    }
    // Rounding each end to a double moves it by at most half a spacing: far below a pixel once
    // the range spans a million of them.
    const long double spacing = DoubleSpacingAt(std::max(std::fabs(low), std::fabs(high)));
    if (high - low >= spacing * 1048576) {
        const auto lowDouble = static_cast<double>(low);
        const auto highDouble = static_cast<double>(high);
        if (lowDouble < highDouble) {
            low = lowDouble;
            high = highDouble;
        }
    }
    return {low, high};
}

TViewRange KeepInsideDoubles(TViewRange range) {
    long double low = std::isnan(range.Low) ? 0 : range.Low;
    long double high = std::isnan(range.High) ? 0 : range.High;
    if (low > high) std::swap(low, high);
    KeepInside(low, high);
    return {low, high};
}

} // namespace chart
