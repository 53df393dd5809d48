#include "rtl/DigitGrouping.h"
#include "os/PosixGrouping.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "rtl/FormatSettings.h"

using namespace rtl;

namespace {

// Patterns in Windows' form and the digits they group, with "," as the separator.
TEST(DigitGrouping, PatternsGroupAsTheyDescribe) {
    const struct {
        const char* pattern;
        const char* digits;
        const char* grouped;
    } cases[] = {
        {"3;0", "1500000", "1,500,000"},
        {"3;0", "150", "150"},
        {"3;2;0", "1500000", "15,00,000"}, // India
        {"3;2;0", "123456789012", "1,23,45,67,89,012"},
        {"3", "1500000", "1500,000"},      // one group of three, no more
        {"3;2", "1234567890", "12345,67,890"},
        {"0", "1500000", "1500000"},
        {"", "1500000", "1500000"},
        {"4;0", "123456789", "1,2345,6789"},
        {"1;0", "1234", "1,2,3,4"},
        {"x", "1500000", "1,500,000"}, // not a pattern: the usual grouping
        {"3;", "1500000", "1,500,000"},
        {"33;0", "1500000", "1,500,000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(GroupDigits(c.digits, ',', DigitGroupingFrom(c.pattern)), c.grouped);
    }
    EXPECT_EQ(GroupDigits("1500000", '\0', DigitGroupingFrom("3;0")), "1500000") << "no separator: no groups";
}

// glibc's grouping strings (bytes of sizes) in Windows' form.
TEST(DigitGrouping, PosixGroupingStringsInWindowsForm) {
    const struct {
        std::string posix;
        const char* pattern;
    } cases[] = {
        {"\3", "3;0"},          // the last size repeats at the string's end
        {"\3\2", "3;2;0"},      // en_IN
        {std::string("\3") + static_cast<char>(CHAR_MAX), "3"}, // no groups after the first
        {"", ""},               // C: none
        {std::string("\3\0", 2), "3;0"},
    };
    for (const auto& c : cases) EXPECT_EQ(os::GroupingPatternOfPosix(c.posix), c.pattern);
}

// A source that tells its grouping; one that does not groups by threes.
class TIndianSource final : public os::TLocaleSource {
public:
    std::optional<std::string> DecimalSymbol() const override { return "."; }
    std::optional<std::string> ThousandsSymbol() const override { return ","; }
    std::optional<std::string> GroupingPattern() const override { return "3;2;0"; }
};

TEST(DigitGrouping, FormatSettingsTakeTheSourcesGrouping) {
    const TFormatSettings settings = FormatSettingsFrom(TIndianSource());
    EXPECT_EQ(GroupDigits("1500000", settings.ThousandSeparator, settings.Grouping), "15,00,000");
    EXPECT_EQ(TFormatSettings().Grouping, DigitGroupingFrom("3;0"));
}

} // namespace
