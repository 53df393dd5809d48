#include "PlatformFpu.h"

#include "os/X87ControlWord.h"

namespace os {

namespace {

// The platform's control word: precision control 11 (64-bit mantissa), rounding control 00
// (nearest), with invalid operation, division by zero and overflow unmasked.
constexpr std::uint16_t PlatformControlWord = 0x1332;
constexpr std::uint16_t PrecisionAndRounding = 0x0F00;
constexpr std::uint16_t ExceptionMasks = 0x003F;

} // namespace

std::uint16_t FpuControlWord() { return X87ControlWord(); }

void SetFpuControlWord(std::uint16_t word) { SetX87ControlWord(word); }

void SetPlatformFpuControlWord() {
    std::uint16_t word = FpuControlWord();
    word = static_cast<std::uint16_t>((word & ~PrecisionAndRounding) | (PlatformControlWord & PrecisionAndRounding));
    // Only the precision and rounding of the platform's word are taken: its exceptions stay
    // masked, as on Linux. The layer raises its own exceptions from checks of the values it
    // computes (TextToFloat, RoundToDouble; no status flag is read), and an unmasked overflow
    // would trap inside the chart's arithmetic on extreme values instead.
    SetFpuControlWord(static_cast<std::uint16_t>(word | ExceptionMasks));
}

} // namespace os
