#pragma once

#include <iterator>
#include <random>
#include <string>

#include "rtl/Exception.h"
#include "rtl/RoundToDouble.h"
#include "rtl/TextToFloat.h"

// The texts of the soak tests, and what the conversion predicts for them.

// Texts a user might type, valid or not, and random ones made of the characters that matter.
inline std::string RandomText(std::mt19937& random) {
    static const char* const typical[] = {"12.5", "", "abc", "1e309", " 7 ", "-.", "1,5", "1e-400", "+",
                                          ".e5", "1e5000", "-0", "3", "2.25e2", "\t1", "99999999999999999999"};
    if (random() % 3 != 0) return typical[random() % std::size(typical)];
    static const char alphabet[] = "0123456789.,+-eE x";
    std::string text;
    for (std::size_t length = random() % 12; length > 0; --length) text += alphabet[random() % (sizeof alphabet - 1)];
    return text;
}

// Whether a command plots (x, y) with "." as the decimal separator, rather than showing a box.
inline bool Plottable(const std::string& x, const std::string& y) {
    for (const std::string* text : {&x, &y}) {
        long double value;
        if (!rtl::TextToFloat(*text, value, '.')) return false;
        try {
            rtl::RoundToDouble(value);
        } catch (const rtl::EOverflow&) {
            return false;
        }
    }
    return true;
}
