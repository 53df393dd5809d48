/*
 * Tests the conversion between Windows-1251 bytes and Unicode in both directions. Strict encoding,
 * Windows1251::Encode, gives no result when a character has no place in the code page, while the
 * lossy functions of AnsiString put "?" there and carry on. Outside Windows each assigned byte is
 * compared with the system's converter; the remaining tests rely on bytes written out by hand and
 * run on both platforms.
 */
#include "rtl/Windows1251.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

using namespace rtl;

// The reference converter is glibc's iconv, which the Windows build does not have: the tests
// against it run on Linux only, and both builds compile the same table.
#ifndef _WIN32
#include "Cp1251Reference.h"

TEST(Windows1251, EveryAssignedByteDecodesAsTheSystemConverterDoesAndEncodesBack) {
    // The counter is an int because an unsigned char would wrap from 255 to 0 and the loop would
    // not end.
    for (int b = 0; b < 256; ++b) {
        const auto byte = static_cast<unsigned char>(b);
        if (byte == Windows1251::UnassignedByte) continue;
        const std::string bytes(1, static_cast<char>(byte));
        const std::string utf8 = Windows1251::Decode(bytes);
        // A byte the reference cannot convert becomes "<invalid>", so a disagreement about which
        // bytes are assigned shows up as an ordinary mismatch.
        EXPECT_EQ(utf8, ReferenceUtf8OfCp1251(byte).value_or("<invalid>")) << "byte " << b;
        const auto back = Windows1251::Encode(utf8);
        // Stops the test here, since the next line dereferences the result.
        ASSERT_TRUE(back.has_value()) << "byte " << b;
        EXPECT_EQ(back->Bytes(), bytes) << "byte " << b;
    }
}

TEST(Windows1251, UnassignedByteDecodesToTheReplacementCharacterAndIsNeverProduced) {
    // The reference must agree that this byte has no character; the test above skips it on that
    // ground.
    EXPECT_FALSE(ReferenceUtf8OfCp1251(Windows1251::UnassignedByte).has_value());
    EXPECT_EQ(Windows1251::Decode("\x98"), "\xEF\xBF\xBD");
    // Neither the replacement character nor U+0098 turns into the unassigned byte.
    EXPECT_FALSE(Windows1251::Encode("\xEF\xBF\xBD").has_value());
    // U+0098 has the same number as the unassigned byte, so copying small code points straight
    // through would wrongly accept it.
    EXPECT_FALSE(Windows1251::Encode("\xC2\x98").has_value());
    // The round trip is therefore one-way for this byte: 0x98 decodes to U+FFFD, and lossy
    // encoding turns that into "?", not back into 0x98.
    EXPECT_EQ(AnsiString::FromUtf8Lossy("\xEF\xBF\xBD").Bytes(), "?");
}
#endif

TEST(Windows1251, CaptionsOfTheWindowHaveTheirCodePageBytes) {
    // The ampersand and the digit are ASCII and keep their codes, 26 and 31; each Cyrillic letter
    // takes one byte in place of two in UTF-8.
    EXPECT_EQ(Windows1251::Encode("График&1")->Bytes(), "\xC3\xF0\xE0\xF4\xE8\xEA\x26\x31");
    EXPECT_EQ(AnsiString("\xCF\xF0\xE8\xEC\xE5\xF0").ToUtf8(), "Пример");
}

struct UnencodableCase {
    const char* name;
    const char* utf8;
    // Byte offset in utf8 of the first character that cannot be encoded. The text before it must
    // be ASCII, so that the same offset holds in the encoded result.
    std::size_t firstBad;
};

class Windows1251Unencodable : public testing::TestWithParam<UnencodableCase> {};

TEST_P(Windows1251Unencodable, EncodeFailsAndLossyMarksTheCharacter) {
    const auto& c = GetParam();
    EXPECT_FALSE(Windows1251::Encode(c.utf8).has_value());
    const std::string lossy = AnsiString::FromUtf8Lossy(c.utf8).Bytes();
    // Compares the result up to and including the first "?". For "ab中" firstBad is 2, so the first
    // three bytes have to be "ab?". What follows the mark is left to the LossyEncoding cases.
    EXPECT_EQ(lossy.substr(0, c.firstBad + 1), std::string(c.utf8).substr(0, c.firstBad) + "?");
}

// The case names become part of the test names, for which Google Test accepts ASCII letters,
// digits and underscores; they must also be unique within the suite.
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
    // One byte for each character: the same text takes 54 bytes in UTF-8.
    EXPECT_EQ(ansi->Length(), 36u);
    EXPECT_EQ(ansi->ToUtf8(), utf8);
}

// The lossy reading of Unicode text, from UTF-16 (what both backends' fields give) and from
// UTF-8 (what the system's messages and paths are): the same text gives the same bytes from
// either, "?" where the code page has no character.
struct LossyCase {
    const char* name;
    std::optional<std::u16string_view> utf16; // none where the case has no UTF-16 form
    std::optional<std::string_view> utf8;     // none where the case has no UTF-8 form
    std::string_view bytes;
};

void PrintTo(const LossyCase& c, std::ostream* os) { *os << c.name; }

class LossyEncoding : public testing::TestWithParam<LossyCase> {};

TEST_P(LossyEncoding, MarksEachCharacterTheCodePageLacksWithOneQuestionMark) {
    const LossyCase& c = GetParam();
    if (c.utf16) {
        EXPECT_EQ(AnsiString::FromUtf16Lossy(*c.utf16).View(), c.bytes) << "from UTF-16";
        // The wide-character API's text: UTF-16 where wchar_t is 16 bits, as on Windows.
        if constexpr (sizeof(wchar_t) == sizeof(char16_t)) {
            // Where wchar_t is wider this block is still compiled, because the test is not a
            // template, but it does not run.
            const std::wstring wide(c.utf16->begin(), c.utf16->end());
            EXPECT_EQ(AnsiString::FromUtf16Lossy(std::wstring_view(wide)).View(), c.bytes) << "from wide text";
        }
    }
    if (c.utf8) {
        EXPECT_EQ(AnsiString::FromUtf8Lossy(*c.utf8).View(), c.bytes) << "from UTF-8";
    }
}

using namespace std::string_view_literals;

INSTANTIATE_TEST_SUITE_P(
    Cases, LossyEncoding,
    testing::Values(
        LossyCase{"empty", u""sv, ""sv, ""sv},
        LossyCase{"ascii", u"Form1 -5.5e3"sv, "Form1 -5.5e3"sv, "Form1 -5.5e3"sv},
        LossyCase{"nul_inside", u"a\0b"sv, "a\0b"sv, "a\0b"sv},
        LossyCase{"cyrillic", u"График ёЁ"sv, "График ёЁ"sv, "\xC3\xF0\xE0\xF4\xE8\xEA \xB8\xA8"sv},
        LossyCase{"upper_half_signs", u"€№—«»"sv, "€№—«»"sv, "\x88\xB9\x97\xAB\xBB"sv},
        LossyCase{"latin_e_acute", u"caf\u00E9"sv, "caf\xC3\xA9"sv, "caf?"sv},
        LossyCase{"minus_sign_not_hyphen", u"\u22125"sv, "\xE2\x88\x92" "5"sv, "?5"sv},
        LossyCase{"cjk", u"a\u4E2Db"sv, "a\xE4\xB8\xAD" "b"sv, "a?b"sv},
        LossyCase{"replacement_character", u"\uFFFD"sv, "\xEF\xBF\xBD"sv, "?"sv},
        LossyCase{"c1_control_of_the_unassigned_byte", u"\u0098"sv, "\xC2\x98"sv, "?"sv},
        LossyCase{"surrogate_pair_is_one_character", u"1\xD83D\xDE00" "2"sv, "1\xF0\x9F\x98\x80" "2"sv, "1?2"sv},
        LossyCase{"last_plane", u"\xDBFF\xDFFF"sv, "\xF4\x8F\xBF\xBF"sv, "?"sv},
        LossyCase{"unpaired_high_at_end", u"x\xD83D"sv, std::nullopt, "x?"sv},
        LossyCase{"unpaired_high_before_letter", u"\xD83D\u044F"sv, std::nullopt, "?\xFF"sv},
        LossyCase{"unpaired_low", u"\xDE00z"sv, std::nullopt, "?z"sv},
        LossyCase{"pair_in_wrong_order", u"\xDE00\xD83D"sv, std::nullopt, "??"sv},
        LossyCase{"two_highs_then_low", u"\xD83D\xD83D\xDE00"sv, std::nullopt, "??"sv},
        LossyCase{"truncated_sequence_at_end", std::nullopt, "x\xD0"sv, "x?"sv},
        LossyCase{"truncated_sequence_before_letter", std::nullopt, "\xE2\x82z"sv, "??z"sv},
        LossyCase{"stray_continuation", std::nullopt, "\x80z"sv, "?z"sv},
        LossyCase{"overlong_slash", std::nullopt, "\xC0\xAF"sv, "??"sv},
        LossyCase{"encoded_surrogate", std::nullopt, "\xED\xA0\x80"sv, "???"sv},
        LossyCase{"beyond_last_plane", std::nullopt, "\xF4\x90\x80\x80"sv, "????"sv},
        LossyCase{"invalid_lead_byte", std::nullopt, "\xFF\xD0\xAF"sv, "?\xDF"sv}),
    [](const auto& info) { return std::string(info.param.name); });
