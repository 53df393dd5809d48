#include "rtl/AnsiCase.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cwctype>
#include <string>

#include "rtl/Windows1251.h"

using namespace rtl;

// Every byte against the C library's Unicode lower-casing of the same character. The reference
// is glibc's towlower_l in C.UTF-8; msvcrt has no such locale, so this runs on Linux only.
#ifndef _WIN32
TEST(AnsiCase, LowerCharMatchesUnicodeLowerCasing) {
    locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    ASSERT_NE(utf8, static_cast<locale_t>(nullptr));
    for (int b = 0; b < 256; ++b) {
        const auto byte = static_cast<unsigned char>(b);
        if (byte == Windows1251::UnassignedByte) {
            EXPECT_EQ(AnsiLowerChar(static_cast<char>(byte)), static_cast<char>(byte));
            continue;
        }
        const char32_t ch = Windows1251::ToUnicode(byte);
        const auto lower = static_cast<char32_t>(towlower_l(static_cast<wint_t>(ch), utf8));
        const auto expected = Windows1251::FromUnicode(lower);
        ASSERT_TRUE(expected.has_value()) << b;
        EXPECT_EQ(static_cast<unsigned char>(AnsiLowerChar(static_cast<char>(byte))), *expected) << "byte " << b;
    }
    freelocale(utf8);
}
#endif

// On both platforms: Latin and Cyrillic capitals (Ё among them) and a byte that stays.
TEST(AnsiCase, LowerCharOfLatinAndCyrillicCapitals) {
    const std::string capitals = "PLOT \xC3\xD0\xC0\xD4\xA8"; // ГРАФЁ
    const std::string smalls = "plot \xE3\xF0\xE0\xF4\xB8";
    ASSERT_EQ(capitals.size(), smalls.size());
    for (std::size_t i = 0; i < capitals.size(); ++i) EXPECT_EQ(AnsiLowerChar(capitals[i]), smalls[i]) << "byte " << i;
}
