#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>

// A finite double drawn from all bit patterns, so that every exponent is as likely as any other.
inline double AnyFiniteDouble(std::mt19937_64& random) {
    for (;;) {
        const std::uint64_t bits = random();
        double value;
        std::memcpy(&value, &bits, sizeof value);
        if (std::isfinite(value)) return value;
    }
}
