/*
 * Checks the conversion between Windows-1251 bytes and UTF-8 in both directions. Every assigned
 * byte is decoded, compared with the system converter and encoded back; this part is compiled out
 * on Windows. Fixed texts then check known bytes and a full round trip. For UTF-8 that is
 * malformed or has no Windows-1251 form, Encode must give no value, while FromUtf8Lossy puts a
 * question mark.
 */
#include "rtl/Windows1251.h"

#include <gtest/gtest.h>

#include <string>

using namespace rtl;

// The reference converter is glibc's iconv, which the Windows build does not have: the tests
// against it run on Linux only, and both builds compile the same table.
#ifndef _WIN32
#include "Cp1251Reference.h"

TEST(Windows1251, EveryAssignedByteDecodesAsTheSystemConverterDoesAndEncodesBack) {
    for (int b = 0; b < 256; ++b) {
        const auto byte = static_cast<unsigned char>(b);
        if (byte == Windows1251::UnassignedByte) continue;
        const std::string bytes(1, static_cast<char>(byte));
        const std::string utf8 = Windows1251::Decode(bytes);
        EXPECT_EQ(utf8, ReferenceUtf8OfCp1251(byte).value_or("<invalid>")) << "byte " << b;
        const auto back = Windows1251::Encode(utf8);
        // ASSERT and not EXPECT, because the next line dereferences the optional.
        ASSERT_TRUE(back.has_value()) << "byte " << b;
        EXPECT_EQ(back->Bytes(), bytes) << "byte " << b;
    }
}

TEST(Windows1251, UnassignedByteDecodesToTheReplacementCharacterAndIsNeverProduced) {
    EXPECT_FALSE(ReferenceUtf8OfCp1251(Windows1251::UnassignedByte).has_value());
    EXPECT_EQ(Windows1251::Decode("\x98"), "\xEF\xBF\xBD");
    // Neither the replacement character nor U+0098 turns into the unassigned byte.
    EXPECT_FALSE(Windows1251::Encode("\xEF\xBF\xBD").has_value());
    EXPECT_FALSE(Windows1251::Encode("\xC2\x98").has_value());
    EXPECT_EQ(AnsiString::FromUtf8Lossy("\xEF\xBF\xBD").Bytes(), "?");
}
#endif

TEST(Windows1251, CaptionsOfTheWindowHaveTheirCodePageBytes) {
    EXPECT_EQ(Windows1251::Encode("График&1")->Bytes(), "\xC3\xF0\xE0\xF4\xE8\xEA\x26\x31");
    EXPECT_EQ(AnsiString("\xCF\xF0\xE8\xEC\xE5\xF0").ToUtf8(), "Пример");
}

struct UnencodableCase {
    const char* name;
    const char* utf8;
    // Byte offset of the first character that cannot be encoded. The bytes before it must be
    // ASCII, since the test expects them unchanged in the lossy result.
    std::size_t firstBad;
};

class Windows1251Unencodable : public testing::TestWithParam<UnencodableCase> {};

TEST_P(Windows1251Unencodable, EncodeFailsAndLossyMarksTheCharacter) {
    const auto& c = GetParam();
    EXPECT_FALSE(Windows1251::Encode(c.utf8).has_value());
    const std::string lossy = AnsiString::FromUtf8Lossy(c.utf8).Bytes();
    // Compares up to the first mark only: for the cjk case, offset 2, the first three bytes must
    // be "ab?". How many marks a broken sequence gives, and what follows them, is left open.
    EXPECT_EQ(lossy.substr(0, c.firstBad + 1), std::string(c.utf8).substr(0, c.firstBad) + "?");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Windows1251Unencodable,
    testing::Values(UnencodableCase{"cjk", "ab\xE4\xB8\xAD", 2},                  // 中
                    UnencodableCase{"emoji", "1\xF0\x9F\x98\x80", 1},             // U+1F600
                    UnencodableCase{"latin_e_acute", "\xC3\xA9", 0},              // é
                    UnencodableCase{"truncated_sequence", "x\xD0", 1},
                    UnencodableCase{"stray_continuation", "\x80z", 0},
                    UnencodableCase{"overlong_slash", "\xC0\xAF", 0},
                    UnencodableCase{"surrogate", "\xED\xA0\x80", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Windows1251, ValidTextRoundTripsThroughUtf8) {
    const std::string utf8 = "X --    координата    -- Y «€» №1 Ёё";
    const auto ansi = Windows1251::Encode(utf8);
    ASSERT_TRUE(ansi.has_value());
    // One byte for each of the 36 characters, which take 54 bytes in UTF-8.
    EXPECT_EQ(ansi->Length(), 36u);
    EXPECT_EQ(ansi->ToUtf8(), utf8);
}
