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

class TFixedLocale final : public TLocaleSource {
public:
    explicit TFixedLocale(std::optional<std::string> symbol) : symbol_(std::move(symbol)) {}
    std::optional<std::string> DecimalSymbol() const override { return symbol_; }

private:
    std::optional<std::string> symbol_;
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

TEST(FormatSettings, ReadingAgainChangesWhatTheNextConversionAccepts) {
    const TFormatSettings saved = FormatSettings();
    ReadFormatSettings(TFixedLocale(","));
    EXPECT_EQ(StrToFloat("1,5"), 1.5L);
    ReadFormatSettings(TFixedLocale("."));
    EXPECT_EQ(StrToFloat("1.5"), 1.5L);
    FormatSettings() = saved;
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
        EXPECT_EQ(TSystemLocaleSource().DecimalSymbol(), std::optional<std::string>("."));
    }
    {
        ScopedEnv all("LC_ALL", "xx_NOWHERE.UTF-8");
        EXPECT_EQ(TSystemLocaleSource().DecimalSymbol(), std::nullopt);
        EXPECT_EQ(FormatSettingsFrom(TSystemLocaleSource()).DecimalSeparator, '.');
    }
}

// A German locale compiled into a folder of the test's own.
class GermanLocale : public testing::Test {
protected:
    static void SetUpTestSuite() { locale_ = new TCompiledLocale("de_DE", "UTF-8"); }
    static void TearDownTestSuite() {
        delete locale_;
        locale_ = nullptr;
    }
    void SetUp() override {
        if (!locale_->Available()) GTEST_SKIP() << "localedef or the de_DE sources are not installed";
    }
    static TCompiledLocale* locale_;
};
TCompiledLocale* GermanLocale::locale_ = nullptr;

// The separator the system source reads with these variables set (nullptr: unset). It is read
// in a child process: glibc's newlocale leaks its copy of LOCPATH, and the leak checker of the
// sanitizer build would blame this test for it.
char SeparatorWith(const std::string& locpath, const char* all, const char* numeric, const char* lang) {
    const pid_t child = fork();
    if (child == 0) {
        setenv("LOCPATH", locpath.c_str(), 1);
        for (auto [name, value] : {std::pair{"LC_ALL", all}, {"LC_NUMERIC", numeric}, {"LANG", lang}}) {
            if (value != nullptr) setenv(name, value, 1);
            else unsetenv(name);
        }
        _exit(static_cast<unsigned char>(FormatSettingsFrom(TSystemLocaleSource()).DecimalSeparator));
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) return '\0';
    return static_cast<char>(WEXITSTATUS(status));
}

TEST_F(GermanLocale, CommaFromTheLocaleAndThePrecedenceOfTheVariables) {
    const std::string& folder = locale_->Folder();
    EXPECT_EQ(SeparatorWith(folder, nullptr, "de_DE.UTF-8", "de_DE.UTF-8"), ',');
    EXPECT_EQ(SeparatorWith(folder, nullptr, nullptr, "de_DE.UTF-8"), ',');
    EXPECT_EQ(SeparatorWith(folder, nullptr, "C", "de_DE.UTF-8"), '.') << "LC_NUMERIC before LANG";
    EXPECT_EQ(SeparatorWith(folder, "de_DE.UTF-8", "C", "C"), ',') << "LC_ALL before both";
}
#endif

} // namespace
