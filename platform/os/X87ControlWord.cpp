#include "X87ControlWord.h"

namespace os {
namespace {

constexpr std::uint16_t PrecisionRoundingAndMasks = 0x0F3F;
constexpr std::uint16_t ExceptionMasks = 0x003F;

} // namespace

std::uint16_t X87ControlWord() {
    std::uint16_t word = 0;
    __asm__ volatile("fnstcw %0" : "=m"(word) : : "memory");
    return word;
}

void SetX87ControlWord(std::uint16_t word) { __asm__ volatile("fldcw %0" : : "m"(word) : "memory"); }

TExtendedArithmeticScope::TExtendedArithmeticScope() noexcept : found_(X87ControlWord()) {
    // The usual case costs one store of the word: it is already right.
    if ((found_ & PrecisionRoundingAndMasks) != (ExtendedArithmeticWord & PrecisionRoundingAndMasks))
        SetX87ControlWord(static_cast<std::uint16_t>((found_ & ~PrecisionRoundingAndMasks) |
                                                     (ExtendedArithmeticWord & PrecisionRoundingAndMasks)));
}

TExtendedArithmeticScope::~TExtendedArithmeticScope() {
    if (X87ControlWord() == found_) return;
    // A flag the computation raised under its masks would trap at the next instruction once a
    // word that unmasks it is back: the computation's flags are not the caller's.
    if ((found_ & ExceptionMasks) != ExceptionMasks) __asm__ volatile("fnclex" : : : "memory");
    SetX87ControlWord(found_);
}

} // namespace os
