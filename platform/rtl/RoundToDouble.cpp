#include "RoundToDouble.h"

#include <cmath>

#include "Exception.h"
#include "os/X87ControlWord.h"

namespace rtl {
namespace {

// Out of line, so that the rounding stays inside the scope that sets the rounding mode.
[[gnu::noinline]] double Round(long double value) {
    const double rounded = static_cast<double>(value);
    if (std::isinf(rounded)) throw EOverflow("Floating point overflow");
    return rounded;
}

} // namespace

double RoundToDouble(long double value) {
    const os::TExtendedArithmeticScope rounding;
    return Round(value);
}

} // namespace rtl
