// The conversion's results bit for bit, as the Linux build computes them, under any x87 control
// word the caller has. The last bits of these values come from extended arithmetic with a 64-bit
// mantissa rounding to nearest: a unit running at 53-bit precision (where Windows starts a
// process) or rounding otherwise gives other products and quotients.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "rtl/Exception.h"
#include "rtl/RoundToDouble.h"
#include "rtl/TextToFloat.h"
#include "os/X87ControlWord.h"

namespace {

struct ExtendedBits {
    const char* text;
    std::uint16_t signAndExponent;
    std::uint64_t mantissa;
    std::uint64_t roundedDouble; // 0 where rounding to a double overflows
};

// Taken from the Linux build (x86-64, x87 at 64-bit precision).
const ExtendedBits Table[] = {
    {"0.1", 0x3FFB, 0xCCCCCCCCCCCCCCCDULL, 0x3FB999999999999AULL},
    {"0,3", 0x3FFD, 0x999999999999999AULL, 0x3FD3333333333333ULL},
    {"1.3", 0x3FFF, 0xA666666666666666ULL, 0x3FF4CCCCCCCCCCCDULL},
    {"-3.14159265358979323846", 0xC000, 0xC90FDAA22168C234ULL, 0xC00921FB54442D18ULL},
    {"12345678901234567891", 0x403E, 0xAB54A98CEB1F0AD3ULL, 0x43E56A95319D63E1ULL},
    {"98765432109876543210987", 0x404B, 0xA750ADAD31F8F2FDULL, 0x44B4EA15B5A63F1EULL},
    {"1e-5", 0x3FEE, 0xA7C5AC471B478423ULL, 0x3EE4F8B588E368F1ULL},
    {"123456789012345678e-20", 0x3FF5, 0xA1D1396CF0728A79ULL, 0x3F543A272D9E0E51ULL},
    {"2.718281828459045235360287", 0x4000, 0xADF85458A2BB4A9AULL, 0x4005BF0A8B145769ULL},
    {"1e300", 0x43E3, 0xBF21E44003ACDD2DULL, 0x7E37E43C8800759CULL},
    {"7e-310", 0x3BFC, 0x80DBD0164B2D6ECEULL, 0x000080DBD0164B2DULL},
    {"1e-400", 0x3ACE, 0x95FE7E07C91EFAF9ULL, 0x0000000000000000ULL},
    {"1.7976931348623157e308", 0x43FE, 0xFFFFFFFFFFFFF7ABULL, 0x7FEFFFFFFFFFFFFFULL},
    {"0.000000000000000000000000000001234567", 0x3F9B, 0xC851E8270F52D8B8ULL, 0x39B90A3D04E1EA5BULL},
    {"6.02214076e23", 0x404D, 0xFF0C2E52BE28B98CULL, 0x44DFE185CA57C517ULL},
    {"1e4931", 0x7FFB, 0xAC23C22116CBF8A4ULL, 0},
};

// The control words a conversion may be called under: the one the program runs with, and those
// that something loaded into the process later may leave (Windows' own 53-bit default,
// rounding toward zero, both).
struct ControlWord {
    const char* name;
    std::uint16_t word; // 0: the word the test starts with
};

const ControlWord Words[] = {{"the program's own word", 0},
                             {"53-bit precision", 0x027F},
                             {"round toward zero", 0x0F7F},
                             {"53-bit precision, round toward zero", 0x0E7F},
                             {"24-bit precision, round up", 0x087F}};

void ExpectTableBits() {
    for (const ExtendedBits& c : Table) {
        SCOPED_TRACE(c.text);
        long double value = 0;
        const char separator = std::strchr(c.text, ',') != nullptr ? ',' : '.';
        ASSERT_TRUE(rtl::TextToFloat(c.text, value, separator));
        unsigned char bytes[sizeof(long double)] = {};
        std::memcpy(bytes, &value, sizeof value);
        std::uint64_t mantissa = 0;
        std::uint16_t signAndExponent = 0;
        std::memcpy(&mantissa, bytes, sizeof mantissa);
        std::memcpy(&signAndExponent, bytes + 8, sizeof signAndExponent);
        EXPECT_EQ(signAndExponent, c.signAndExponent);
        EXPECT_EQ(mantissa, c.mantissa) << std::hex << "got 0x" << mantissa << ", expected 0x" << c.mantissa;
        if (c.roundedDouble == 0 && signAndExponent > 0x43FE) {
            EXPECT_THROW(rtl::RoundToDouble(value), rtl::EOverflow);
        } else {
            const double rounded = rtl::RoundToDouble(value);
            std::uint64_t bits = 0;
            std::memcpy(&bits, &rounded, sizeof bits);
            EXPECT_EQ(bits, c.roundedDouble) << std::hex << "got 0x" << bits;
        }
    }
}

// A tenth computed under the current word, as its mantissa.
std::uint64_t TenthMantissa() {
    volatile long double one = 1;
    const long double tenth = one / 10;
    std::uint64_t mantissa = 0;
    std::memcpy(&mantissa, &tenth, sizeof mantissa);
    return mantissa;
}

TEST(ExtendedPrecision, ConversionGivesTheSameBitsOnEveryPlatformWhateverTheControlWord) {
    const std::uint16_t own = os::X87ControlWord();
    const std::uint64_t ownTenth = TenthMantissa();
    for (const ControlWord& w : Words) {
        SCOPED_TRACE(w.name);
        const std::uint16_t word = w.word == 0 ? own : w.word;
        os::SetX87ControlWord(word);
        if (w.word != 0) {
            EXPECT_NE(TenthMantissa(), ownTenth) << "the word does not change the unit's arithmetic";
        }
        ExpectTableBits();
        EXPECT_EQ(os::X87ControlWord(), word) << "the caller's word is back after each conversion";
        os::SetX87ControlWord(own);
    }
}

} // namespace
