#pragma once

#include <cstdint>

namespace os {

// The x87 control word of the calling thread: precision (bits 8-9), rounding (bits 10-11) and
// the exception masks (bits 0-5). The extended type of the conversion is the x87 format, so
// these exist wherever the layer builds.
std::uint16_t X87ControlWord();
void SetX87ControlWord(std::uint16_t word);

// The word the conversion's arithmetic runs under: 64-bit mantissa, round to nearest, every
// exception masked (the layer raises its exceptions from checks of the values it computes).
inline constexpr std::uint16_t ExtendedArithmeticWord = 0x037F;

// For its lifetime, the calling thread computes under ExtendedArithmeticWord; then the word it
// found is back. Whatever changed the word since start-up (a DLL that an input method, a printer
// driver or a shell extension loads into the process) cannot change a result. Run the
// computation in a function of its own inside the scope: the compiler does not move floating-
// point operations across a call, as it may across the instruction that loads the word.
class TExtendedArithmeticScope {
public:
    TExtendedArithmeticScope() noexcept;
    ~TExtendedArithmeticScope();
    TExtendedArithmeticScope(const TExtendedArithmeticScope&) = delete;
    TExtendedArithmeticScope& operator=(const TExtendedArithmeticScope&) = delete;

private:
    std::uint16_t found_;
};

} // namespace os
