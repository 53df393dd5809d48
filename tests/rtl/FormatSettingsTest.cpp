#include "rtl/FormatSettings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "CompiledLocale.h"
#include "rtl/TextToFloat.h"

using namespace rtl;

namespace {

class TFixedLocale final : public os::TLocaleSource {
public:
    explicit TFixedLocale(std::optional<std::string> symbol, std::optional<std::string> thousands = std::nullopt)
        : symbol_(std::move(symbol)), thousands_(std::move(thousands)) {}
    std::optional<std::string> DecimalSymbol() const override { return symbol_; }
    std::optional<std::string> ThousandsSymbol() const override { return thousands_; }

private:
    std::optional<std::string> symbol_;
    std::optional<std::string> thousands_;
};

struct SymbolCase {
    std::optional<std::string> symbol;
    char separator;
};

TEST(FormatSettings, DecimalSeparatorIsTheFirstCharacterOfTheSymbolOrAFullStop) {
    const SymbolCase cases[] = {
        {",", ','},
        {".", '.'},
        {"::", ':'},
        {std::nullopt, '.'},            // cannot be read
        {"", '.'},                      // empty setting
        {"\xD9\xAB", '.'},              // U+066B, not in the code page
        {"\xC2\xB7x", '\xB7'},          // U+00B7 middle dot, one byte in the code page
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatSettingsFrom(TFixedLocale(c.symbol)).DecimalSeparator, c.separator)
            << (c.symbol ? *c.symbol : "<none>");
    }
}

struct ThousandsCase {
    std::optional<std::string> symbol;
    char separator;
    const char* decimal = ".";
};

TEST(FormatSettings, ThousandSeparatorIsTheFirstCharacterOfItsSymbolInTheCodePage) {
    const ThousandsCase cases[] = {
        {",", ','},
        {".", '.', ","},
        {"'", '\''},
        {"\xE2\x80\xAF", '\xA0'},  // U+202F narrow no-break space (glibc's ru_RU): the no-break space
        {"\xC2\xA0", '\xA0'},       // U+00A0 no-break space (Windows' ru-RU)
        {"", '\0'},                  // the locale groups no digits (C)
        {std::nullopt, '\0'},        // cannot be read
        {"\xD9\xAC", '\0'},          // U+066C Arabic thousands separator, not in the code page
        {"5", '\0'},                 // would read as a digit
        {"E", '\0'},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatSettingsFrom(TFixedLocale(c.decimal, c.symbol)).ThousandSeparator, c.separator)
            << (c.symbol ? *c.symbol : "<none>");
    }
    EXPECT_EQ(FormatSettingsFrom(TFixedLocale(",", ",")).ThousandSeparator, '\0')
        << "the same as the decimal separator";
}

TEST(FormatSettings, ReadingAgainChangesWhatTheNextConversionAccepts) {
    const TFormatSettingsOverride restored(FormatSettings());
    ReadFormatSettings(TFixedLocale(","));
    EXPECT_EQ(StrToFloat("1,5"), 1.5L);
    ReadFormatSettings(TFixedLocale("."));
    EXPECT_EQ(StrToFloat("1.5"), 1.5L);
}

// The system source reads the POSIX environment's locale (LC_ALL, LC_NUMERIC, LANG) here. On
// Windows it reads the thread's locale instead, which tests/win32 covers; these need setenv,
// localedef and fork.
#ifndef _WIN32
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value, 1);
    }
    ~ScopedEnv() {
        if (old_) setenv(name_, old_->c_str(), 1);
        else unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(SystemLocaleSource, ReadsTheEnvironmentsLocaleAndFailsForAMissingOne) {
    {
        ScopedEnv all("LC_ALL", "C");
        EXPECT_EQ(os::TSystemLocaleSource().DecimalSymbol(), std::optional<std::string>("."));
        EXPECT_EQ(os::TSystemLocaleSource().ThousandsSymbol(), std::optional<std::string>(""));
        EXPECT_EQ(FormatSettingsFrom(os::TSystemLocaleSource()).ThousandSeparator, '\0');
    }
    {
        ScopedEnv all("LC_ALL", "xx_NOWHERE.UTF-8");
        EXPECT_EQ(os::TSystemLocaleSource().DecimalSymbol(), std::nullopt);
        EXPECT_EQ(FormatSettingsFrom(os::TSystemLocaleSource()).DecimalSeparator, '.');
    }
}

// German and Russian locales compiled into a folder of the test's own.
class CompiledLocales : public testing::Test {
protected:
    static void SetUpTestSuite() {
        german_ = new TCompiledLocale("de_DE", "UTF-8");
        russian_ = new TCompiledLocale("ru_RU", "UTF-8");
    }
    static void TearDownTestSuite() {
        delete german_;
        delete russian_;
        german_ = russian_ = nullptr;
    }
    void SetUp() override {
        if (!german_->Available() || !russian_->Available())
            GTEST_SKIP() << "localedef or the de_DE and ru_RU sources are not installed";
    }
    static TCompiledLocale* german_;
    static TCompiledLocale* russian_;
};
TCompiledLocale* CompiledLocales::german_ = nullptr;
TCompiledLocale* CompiledLocales::russian_ = nullptr;

// A separator the system source reads with these variables set (nullptr: unset). It is read in
// a child process: glibc's newlocale leaks its copy of LOCPATH, and the leak checker of the
// sanitizer build would blame this test for it.
char SeparatorWith(const std::string& locpath, const char* all, const char* numeric, const char* lang,
                   char TFormatSettings::*separator = &TFormatSettings::DecimalSeparator) {
    const pid_t child = fork();
    if (child == 0) {
        setenv("LOCPATH", locpath.c_str(), 1);
        for (auto [name, value] : {std::pair{"LC_ALL", all}, {"LC_NUMERIC", numeric}, {"LANG", lang}}) {
            if (value != nullptr) setenv(name, value, 1);
            else unsetenv(name);
        }
        _exit(static_cast<unsigned char>(FormatSettingsFrom(os::TSystemLocaleSource()).*separator));
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) return '\0';
    return static_cast<char>(WEXITSTATUS(status));
}

TEST_F(CompiledLocales, CommaFromTheLocaleAndThePrecedenceOfTheVariables) {
    const std::string& folder = german_->Folder();
    EXPECT_EQ(SeparatorWith(folder, nullptr, "de_DE.UTF-8", "de_DE.UTF-8"), ',');
    EXPECT_EQ(SeparatorWith(folder, nullptr, nullptr, "de_DE.UTF-8"), ',');
    EXPECT_EQ(SeparatorWith(folder, nullptr, "C", "de_DE.UTF-8"), '.') << "LC_NUMERIC before LANG";
    EXPECT_EQ(SeparatorWith(folder, "de_DE.UTF-8", "C", "C"), ',') << "LC_ALL before both";
}

// glibc's en_IN groups by 3 then 2s; the settings read from it say so (in a child process, as
// above).
TEST(CompiledLocale, IndiasGroupingFromGlibc) {
    const TCompiledLocale indian("en_IN", "UTF-8");
    if (!indian.Available()) GTEST_SKIP() << "localedef or the en_IN sources are not installed";
    const pid_t child = fork();
    if (child == 0) {
        setenv("LOCPATH", indian.Folder().c_str(), 1);
        setenv("LC_ALL", "en_IN.UTF-8", 1);
        const TFormatSettings settings = FormatSettingsFrom(os::TSystemLocaleSource());
        _exit(settings.Grouping == DigitGroupingFrom("3;2;0") && settings.ThousandSeparator == ',' ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST_F(CompiledLocales, ThousandSeparatorsOfGermanAndRussian) {
    constexpr auto thousands = &TFormatSettings::ThousandSeparator;
    EXPECT_EQ(SeparatorWith(german_->Folder(), "de_DE.UTF-8", nullptr, nullptr, thousands), '.');
    // glibc gives U+202F, which the code page lacks: its no-break space stands in.
    EXPECT_EQ(SeparatorWith(russian_->Folder(), "ru_RU.UTF-8", nullptr, nullptr, thousands), '\xA0');
    EXPECT_EQ(SeparatorWith(russian_->Folder(), "ru_RU.UTF-8", nullptr, nullptr), ',');
}
#endif

} // namespace
