#include "ScaleByPowerOfTen.h"

namespace rtl {

long double ScaleDownInSteps(long double digits, std::int64_t down) {
    using namespace detail;
    while (down > LargestPowerStep) {
        digits /= LargePowers.back();
        down -= LargestPowerStep;
        if (digits == 0) return 0;
    }
    return digits / PowerOfTen(down);
}

} // namespace rtl
