#pragma once

namespace rtl {

// Why a text is not a number, as the conversion finds it; None for a text that is one. The
// reading of the text gives the first three, the scaling of its value the last.
enum class TNumberTextError : unsigned char {
    None,
    // Neither a digit nor the separator where the number begins (after any spaces and one sign).
    NoDigits,
    // A number, followed by something other than spaces.
    TextAfterNumber,
    // The exponent's digits go on after its reading stopped at 500.
    ExponentTooLong,
    // A value beyond the extended range (10^4932 or more).
    BeyondExtendedRange,
};

} // namespace rtl
