// The barrier every call from the native side passes: the x87 control word the call computes
// under, whatever word its caller left.

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <stdexcept>

#include "application/ExceptionBarrier.h"
#include "os/X87ControlWord.h"
#include "rtl/TextToFloat.h"

namespace {

// 1 / 10 and 10 to the power -5 computed by the unit under the current word, as their mantissas.
struct TArithmetic {
    std::uint64_t Tenth = 0;
    std::uint64_t Power = 0;
    friend bool operator==(const TArithmetic&, const TArithmetic&) = default;
};

TArithmetic Compute() {
    volatile long double one = 1, ten = 10;
    const long double tenth = one / ten;
    const long double power = std::pow(static_cast<long double>(ten), -5.0L);
    TArithmetic result;
    std::memcpy(&result.Tenth, &tenth, sizeof result.Tenth);
    std::memcpy(&result.Power, &power, sizeof result.Power);
    return result;
}

// The words a caller may leave: Windows' own 53-bit default, other precisions and roundings,
// and the platform's historic word with the invalid-operation, division-by-zero and overflow
// exceptions unmasked.
struct CallerWord {
    const char* name;
    std::uint16_t word;
    bool changesArithmetic;
};

const CallerWord CallerWords[] = {
    {"53-bit precision", 0x027F, true},
    {"24-bit precision, round up", 0x087F, true},
    {"round toward zero", 0x0F7F, true},
    {"exceptions unmasked", 0x1332, false},
};

constexpr std::uint16_t PrecisionRoundingAndMasks = 0x0F3F;

TEST(ExceptionBarrier, ACallComputesUnderTheLayersX87WordWhateverTheCallersAndGivesItBack) {
    const std::uint16_t own = os::X87ControlWord();
    ASSERT_EQ(own & PrecisionRoundingAndMasks, os::ExtendedArithmeticWord & PrecisionRoundingAndMasks)
        << std::hex << own << ": the program does not run under the layer's word";
    const TArithmetic exact = Compute();
    ASSERT_EQ(exact.Tenth, 0xCCCCCCCCCCCCCCCDULL) << "1 / 10 rounded to 64 bits";
    for (const CallerWord& caller : CallerWords) {
        SCOPED_TRACE(caller.name);
        // Nothing may be pending when exceptions get unmasked, or the next instruction traps.
        std::feclearexcept(FE_ALL_EXCEPT);
        os::SetX87ControlWord(caller.word);
        const TArithmetic callers = Compute();
        std::uint16_t inside = 0;
        TArithmetic computed;
        long double converted = 0;
        bool overflowIsInfinite = false;
        application::ExceptionBarrier([&] {
            inside = os::X87ControlWord();
            computed = Compute();
            rtl::TextToFloat("0.1", converted, '.');
            // Beyond the extended range: infinity under the layer's masks, not a trap; nor does
            // the flag it raises trap once an unmasking caller's word is back.
            volatile long double big = 1e4900L;
            overflowIsInfinite = std::isinf(big * big);
        });
        const std::uint16_t after = os::X87ControlWord();
        os::SetX87ControlWord(own);
        EXPECT_EQ(inside & PrecisionRoundingAndMasks, own & PrecisionRoundingAndMasks) << std::hex << inside;
        EXPECT_EQ(computed, exact);
        EXPECT_EQ(converted, 0.1L);
        EXPECT_TRUE(overflowIsInfinite);
        EXPECT_EQ(after & PrecisionRoundingAndMasks, caller.word & PrecisionRoundingAndMasks) << "the caller's word is back";
        if (caller.changesArithmetic) {
            EXPECT_NE(callers, exact) << "the caller's word does not change the arithmetic";
        }
    }
}

// The handler of a call's exception runs under the same word: it may compute (format a number).
TEST(ExceptionBarrier, TheHandlerOfAFailedCallComputesUnderTheLayersWordToo) {
    static std::uint16_t inHandler = 0;
    application::SetEventExceptionHandler([](std::exception_ptr) noexcept { inHandler = os::X87ControlWord(); });
    const std::uint16_t own = os::X87ControlWord();
    os::SetX87ControlWord(0x027F);
    application::ExceptionBarrier([] { throw std::runtime_error("failed"); });
    const std::uint16_t after = os::X87ControlWord();
    os::SetX87ControlWord(own);
    application::SetEventExceptionHandler(nullptr);
    EXPECT_EQ(inHandler & PrecisionRoundingAndMasks, own & PrecisionRoundingAndMasks) << std::hex << inHandler;
    EXPECT_EQ(after & PrecisionRoundingAndMasks, 0x027F & PrecisionRoundingAndMasks);
}

} // namespace
