#include "RoundToDouble.h"

#include <cmath>

#include "Exception.h"

namespace rtl {

double RoundToDouble(long double value) {
    const double rounded = static_cast<double>(value);
    if (std::isinf(rounded)) throw EOverflow("Floating point overflow");
    return rounded;
}

} // namespace rtl
