#pragma once

namespace rtl {

// Rounds an extended value to the nearest double. A value beyond the largest double raises
// EOverflow "Floating point overflow"; a value too small becomes the nearest double, down to a
// zero of the same sign, silently.
double RoundToDouble(long double value);

} // namespace rtl
