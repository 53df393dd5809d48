/*
 * Pins down which texts convert to an extended (long double) number and which are refused, and for
 * what reason. Two tables drive parameterized tests: accepted texts go through both
 * ConvertTextToFloat and StrToFloat, refused ones through ConvertTextToFloat and TextToFloat.
 * Separate tests cover negative zero, an embedded NUL, the message of EConvertError and the
 * separator taken from the settings in effect. At the end, random texts are converted, rounded to
 * double and held against std::from_chars.
 */
#include "rtl/TextToFloat.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "rtl/Exception.h"
#include "rtl/RoundToDouble.h"

using namespace rtl;

namespace {

// The separator belongs to the row because it decides the outcome: "1,5" is 1.5 with a comma,
// while "1.5" with a comma is among the rejected texts.
struct Accepted {
    std::string text;
    char separator;
    long double value;
    // Relative error allowed: a few units of the 64-bit mantissa, more where thousands of
    // rounded steps went into the value.
    double tolerance = 1e-18;
};

using E = TNumberTextError;

// Results are compared by these names, so a failed test prints the reason in words instead of a
// bare enumerator value.
const char* NameOf(TNumberTextError e) {
    switch (e) {
    case E::None: return "None";
    case E::NoDigits: return "NoDigits";
    case E::TextAfterNumber: return "TextAfterNumber";
    case E::ExponentTooLong: return "ExponentTooLong";
    case E::BeyondExtendedRange: return "BeyondExtendedRange";
    }
    return "?";
}

std::string Run(std::size_t count, char c) { return std::string(count, c); }

constexpr double LongRunTolerance = 1e-16;

// Texts that are numbers, and the extended value they give.
const Accepted AcceptedTexts[] = {
    {"12.5", '.', 12.5L},
    {"  12  ", '.', 12.0L},
    {"+7", '.', 7.0L},
    {"-3.25e10", '.', -3.25e10L},
    {"1e", '.', 1.0L},
    {"1E+", '.', 1.0L},
    {"1e-", '.', 1.0L},
    {"12.", '.', 12.0L},
    {".5", '.', 0.5L},
    {".", '.', 0.0L},
    {".e5", '.', 0.0L},
    {".E", '.', 0.0L},
    {"0005", '.', 5.0L},
    {"1e0000000005", '.', 1e5L},
    {"1E2", '.', 100.0L},
    {"1e308", '.', 1e308L},
    {"1e309", '.', 1e309L},
    {"1e500", '.', 1e500L},
    {"1e499", '.', 1e499L},
    {"1e-400", '.', 1e-400L},
    {"18446744073709551615", '.', 18446744073709551615.0L},
    {"18446744073709551616", '.', 18446744073709551616.0L},
    {"1,5", ',', 1.5L},
    {",", ',', 0.0L},
    {",e5", ',', 0.0L},
    {"0,001", ',', 0.001L},
    {" -0,5e1 ", ',', -5.0L},
    // Long digit runs: a value within the extended range converts however many digits it takes.
    {"0." + Run(16383, '0') + "1", '.', 0.0L},
    {"0." + Run(6000, '0') + "1", '.', 0.0L},
    {"0." + Run(400, '0') + "1e400", '.', 0.1L},
    {Run(4900, '1') + "e-4890", '.', 1111111111.1111111111L, LongRunTolerance},
    {"1" + Run(4932, '0'), '.', 1e4932L, LongRunTolerance},
    {"1." + Run(5000, '1'), '.', 10.0L / 9, LongRunTolerance},
    {"1" + Run(4999, '0') + "e-4999", '.', 1.0L, LongRunTolerance},
    {"1" + Run(5000, '0') + "e-4999", '.', 10.0L, LongRunTolerance},
    {"." + Run(5000, '9'), '.', 1.0L, LongRunTolerance},
    {"-" + Run(3000, '0') + "1" + Run(3000, '0') + "," + Run(3000, '5') + "e-3000", ',', -1.0L, LongRunTolerance},
    {Run(400, '1') + "." + Run(5000, '0'), '.', 1.111111111111111111e399L, LongRunTolerance},
    {" " + Run(1 << 20, '0') + "3." + Run(1 << 20, '3') + "e-2 ", '.', 1.0L / 30, LongRunTolerance},
    {"." + Run(1 << 20, '0'), '.', 0.0L},
};

// Google Test finds this by argument-dependent lookup when it prints a parameter. The text is cut
// at 40 characters because the longest row holds more than two million; its size is printed to
// tell the long rows apart.
void PrintTo(const Accepted& c, std::ostream* os) {
    *os << "\"" << c.text.substr(0, 40) << (c.text.size() > 40 ? "..." : "") << "\" (" << c.text.size()
        << " bytes) sep " << c.separator;
}

class TextToFloatAccepts : public testing::TestWithParam<Accepted> {};

TEST_P(TextToFloatAccepts, GivesTheValue) {
    const auto& c = GetParam();
    // A value that no row expects, so a conversion that reports success without storing a result
    // is noticed.
    long double value = -123;
    ASSERT_STREQ(NameOf(ConvertTextToFloat(c.text, value, c.separator)), "None");
    // The last bits of the extended steps may differ from the compiler's correctly rounded
    // literal; a few units of the 64-bit mantissa are allowed.
    if (c.value == 0) {
        // Zero is compared directly, as the ratio below would be 0 / 0, which is NaN.
        EXPECT_EQ(value, 0.0L);
    } else {
        // The division is done in long double before narrowing: 1e500 and 1e-400 are outside the
        // range of double, but their ratio to the expected value is close to 1.
        EXPECT_NEAR(static_cast<double>(value / c.value), 1.0, c.tolerance);
    }
    // Exact equality, with no tolerance: StrToFloat has to give the very value that
    // ConvertTextToFloat gave for the same text and separator.
    EXPECT_EQ(StrToFloat(AnsiString(c.text), TFormatSettings{c.separator}), value);
}

INSTANTIATE_TEST_SUITE_P(Table, TextToFloatAccepts, testing::ValuesIn(AcceptedTexts));

struct Rejected {
    std::string text;
    char separator;
    // Shown in failure messages; the reason below is what the test compares.
    const char* why;
    TNumberTextError reason; // what the conversion says
};

// NoDigits is expected where something unreadable comes before any digit or separator,
// TextAfterNumber where it follows a number: "\t12" gives the first, "12\t" the second. The
// exponent takes no more digits once it has reached 500. In "1e5000" it goes 5, 50, 500 and a zero
// is left over, hence ExponentTooLong; in "1e4933" it goes 4, 49, 493, still below 500, then 4933,
// which is read whole and fails on the range. The leftover digit is reported even where the value
// would fit, as in the last row, whose digits and exponent would make 1.
const Rejected RejectedTexts[] = {
    {"", '.', "empty", E::NoDigits},
    {"   ", '.', "spaces only", E::NoDigits},
    {"+", '.', "sign alone", E::NoDigits},
    {"-", '.', "sign alone", E::NoDigits},
    {"e5", '.', "exponent without mantissa", E::NoDigits},
    {"+e5", '.', "exponent without mantissa", E::NoDigits},
    {"\t12", '.', "tab is not skipped", E::NoDigits},
    {"12\t", '.', "tab is not skipped", E::TextAfterNumber},
    {"\n12", '.', "newline is not skipped", E::NoDigits},
    {"1,000", '.', "no thousands separator", E::TextAfterNumber},
    {"1.5", ',', "the full stop is not the separator", E::TextAfterNumber},
    {"1.5.", '.', "second separator", E::TextAfterNumber},
    {"--1", '.', "two signs", E::NoDigits},
    {"+-1", '.', "two signs", E::NoDigits},
    {"1 2", '.', "space inside", E::TextAfterNumber},
    {"1e 5", '.', "space inside the exponent", E::TextAfterNumber},
    {"1e1.5", '.', "fraction in the exponent", E::TextAfterNumber},
    {"1e5000", '.', "exponent stops at 500 and leaves a digit", E::ExponentTooLong},
    {"1e-5000", '.', "exponent stops at 500 and leaves a digit", E::ExponentTooLong},
    {"1e4933", '.', "beyond the extended range", E::BeyondExtendedRange},
    {"0x10", '.', "no hexadecimal", E::TextAfterNumber},
    {"INF", '.', "no words", E::NoDigits},
    {"nan", '.', "no words", E::NoDigits},
    {"1e5x", '.', "trailing letter", E::TextAfterNumber},
    {"12abc", '.', "trailing letters", E::TextAfterNumber},
    {"abc", '.', "letters", E::NoDigits},
    {"1" + Run(5000, '0'), '.', "beyond the extended range", E::BeyondExtendedRange},
    {Run(4933, '9'), '.', "beyond the extended range", E::BeyondExtendedRange},
    {"1" + Run(4933, '0') + "." + Run(5000, '0'), '.', "beyond the extended range", E::BeyondExtendedRange},
    {"1" + Run(1 << 20, '0') + "e-4999", '.', "beyond the extended range", E::BeyondExtendedRange},
    {"0." + Run(16383, '0') + "1x", '.', "trailing letter", E::TextAfterNumber},
    {"1" + Run(5000, '0') + "e-5000", '.', "exponent stops at 500 and leaves a digit", E::ExponentTooLong},
};

void PrintTo(const Rejected& c, std::ostream* os) {
    *os << "\"" << c.text.substr(0, 40) << (c.text.size() > 40 ? "..." : "") << "\" (" << c.why << ")";
}

class TextToFloatRejects : public testing::TestWithParam<Rejected> {};

TEST_P(TextToFloatRejects, IsNotANumber) {
    const auto& c = GetParam();
    long double value = 42;
    EXPECT_STREQ(NameOf(ConvertTextToFloat(c.text, value, c.separator)), NameOf(c.reason)) << c.why;
    // Callers may rely on their variable keeping its old content after a failure; 42 stands for
    // that content.
    EXPECT_EQ(value, 42) << "a failed conversion leaves the value alone";
    // The form returning bool has to refuse the same texts as the one that gives a reason.
    EXPECT_FALSE(TextToFloat(c.text, value, c.separator)) << c.why;
}

INSTANTIATE_TEST_SUITE_P(Table, TextToFloatRejects, testing::ValuesIn(RejectedTexts));

TEST(TextToFloat, SeparatorAloneAfterMinusIsNegativeZero) {
    for (const char* text : {"-.", "-.e5", " -. "}) {
        long double value = 1;
        ASSERT_TRUE(TextToFloat(text, value, '.')) << text;
        EXPECT_EQ(value, 0.0L);
        // The sign bit is tested separately because -0.0 compares equal to 0.0, so the line above
        // would pass for either zero.
        EXPECT_TRUE(std::signbit(value)) << text;
    }
    long double value = 1;
    ASSERT_TRUE(TextToFloat("-,", value, ','));
    EXPECT_TRUE(std::signbit(value));
}

TEST(TextToFloat, EmbeddedNulIsNotANumber) {
    long double value = 0;
    // The length is given explicitly so that the view includes the NUL. Made from the literal
    // alone, the view would end before it and hold "1", a valid number.
    EXPECT_STREQ(NameOf(ConvertTextToFloat(std::string_view("1\0", 2), value, '.')), "TextAfterNumber");
}

TEST(StrToFloat, MessageHoldsTheTextExactlyAndIsNoFormat) {
    // "%s%n%d" would come out changed if the message were used as a format string. The last text
    // holds bytes above 0x7F, among them 0x98, which the code page leaves unassigned, and a
    // carriage return; the message must carry them through unaltered, which is why its bytes are
    // compared.
    const char* texts[] = {"abc", "", "%s%n%d", "1,000", "\xCF\xF0\xE8\x98\r"};
    for (const char* text : texts) {
        try {
            StrToFloat(AnsiString(text), TFormatSettings{'.'});
            // Reached when StrToFloat returns normally; without it a missing exception would pass
            // unnoticed.
            ADD_FAILURE() << "no error for " << text;
        } catch (const EConvertError& error) {
            EXPECT_EQ(error.Message().Bytes(), std::string("'") + text + "' is not a valid floating point value");
        }
    }
}

TEST(StrToFloat, UsesTheSeparatorInEffect) {
    {
        // The override lasts as long as its object. The inner one replaces it for its own block,
        // and leaving that block must bring back the comma, not the setting from before the test.
        const TFormatSettingsOverride comma(',');
        EXPECT_EQ(StrToFloat("1,5"), 1.5L);
        EXPECT_THROW(StrToFloat("1.5"), EConvertError);
        {
            const TFormatSettingsOverride point('.');
            EXPECT_EQ(StrToFloat("1.5"), 1.5L);
        }
        EXPECT_EQ(FormatSettings().DecimalSeparator, ',') << "the outer override again";
    }
}

// Distance in units of the last place between two finite doubles of the same sign.
std::uint64_t UlpDistance(double a, double b) {
    // The bits of doubles of the same sign, read as integers, run in step with their magnitude, so
    // the difference counts the steps between them: 1.0 and the next double above it differ by 1.
    // Copying with memcpy reads the bits without breaking the aliasing rules.
    std::int64_t ia, ib;
    std::memcpy(&ia, &a, sizeof a);
    std::memcpy(&ib, &b, sizeof b);
    return ia > ib ? static_cast<std::uint64_t>(ia - ib) : static_cast<std::uint64_t>(ib - ia);
}

TEST(TextToFloat, WithinOneUlpOfCorrectRoundingForRandomTexts) {
    // A fixed seed and plain remainders instead of a library distribution give the same texts on
    // each run and platform, so a failure can be repeated.
    std::mt19937_64 random(20261222);
    auto digits = [&](int count) {
        std::string s;
        for (int i = 0; i < count; ++i) s += static_cast<char>('0' + random() % 10);
        return s;
    };
    for (int i = 0; i < 50000; ++i) {
        // From 0 to 15 digits on each side, so "12.", ".5" and a lone "." occur too.
        const int intDigits = static_cast<int>(random() % 16);
        const int fracDigits = static_cast<int>(random() % 16);
        std::string text = digits(intDigits) + "." + digits(fracDigits);
        // About half of the texts get an exponent, from -350 to 349, which reaches past both ends
        // of the range of double.
        if (random() % 2) text += "e" + std::to_string(static_cast<int>(random() % 700) - 350);
        long double extended;
        ASSERT_TRUE(TextToFloat(text, extended, '.')) << text;
        double reference;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), reference);
        // Such texts were accepted above as zero, but from_chars reports an error for them and
        // leaves the reference unset, so this has to come before the check of the end pointer.
        if (text == "." || text.starts_with(".e")) continue; // from_chars needs a digit
        ASSERT_EQ(end, text.data() + text.size()) << text;
        // Here too the reference has not been stored and must not be read.
        if (error == std::errc::result_out_of_range) continue; // beyond or below the double range
        double rounded;
        try {
            // The reference fits a double at this point, so an overflow is a failure. The loop
            // then goes on to the next text, as there is no rounded value to compare.
            rounded = RoundToDouble(extended);
        } catch (const EOverflow&) {
            ADD_FAILURE() << "overflow for " << text;
            continue;
        }
        // One unit is allowed because the value is rounded more than once, in the extended steps
        // and again to double, while from_chars rounds correctly in one go. The texts carry no
        // minus sign, so both numbers meet UlpDistance's condition of equal signs.
        EXPECT_LE(UlpDistance(rounded, reference), 1u) << text;
    }
}

} // namespace
