#include "rtl/UserLanguage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

using namespace rtl;

namespace {

struct NamesCase {
    std::vector<std::string> names;
    TLanguage language;
};

TEST(UserLanguage, TheFirstNameInEnglishOrRussianDecides) {
    const NamesCase cases[] = {
        {{"ru_RU.UTF-8"}, TLanguage::Russian},
        {{"ru"}, TLanguage::Russian},
        {{"ru-RU"}, TLanguage::Russian},     // Windows' and BCP 47's form
        {{"RU_ru"}, TLanguage::Russian},     // the language part in any case
        {{"ru@petr1708"}, TLanguage::Russian},
        {{"ru_UA.KOI8-U"}, TLanguage::Russian},
        {{"en_US.UTF-8"}, TLanguage::English},
        {{"de_DE", "fr", "ru_RU"}, TLanguage::Russian}, // no texts in German or French
        {{"en_GB", "ru_RU"}, TLanguage::English},
        {{"C"}, TLanguage::English},
        {{"POSIX", "ru"}, TLanguage::English},
        {{"", "ru"}, TLanguage::Russian},
        {{"rus", "russian", "r", "uk_UA", "be_BY"}, TLanguage::English}, // not the language part "ru"
        {{}, TLanguage::English},
    };
    for (const NamesCase& c : cases) {
        std::string names;
        for (const std::string& name : c.names) names += "[" + name + "]";
        EXPECT_EQ(LanguageOfNames(c.names), c.language) << names;
    }
}

#ifndef _WIN32

// The four variables gettext and Qt read, set for one case and put back after it.
class TMessagesEnvironment {
public:
    static constexpr const char* Names[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};

    TMessagesEnvironment() {
        for (std::size_t i = 0; i < std::size(Names); ++i) {
            const char* value = std::getenv(Names[i]);
            saved_[i] = value != nullptr ? std::optional<std::string>(value) : std::nullopt;
        }
    }
    ~TMessagesEnvironment() {
        for (std::size_t i = 0; i < std::size(Names); ++i) Set(Names[i], saved_[i] ? saved_[i]->c_str() : nullptr);
    }
    static void Set(const char* name, const char* value) {
        if (value != nullptr) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }

private:
    std::optional<std::string> saved_[std::size(Names)];
};

struct EnvironmentCase {
    const char* language; // LANGUAGE
    const char* all;      // LC_ALL
    const char* messages; // LC_MESSAGES
    const char* lang;     // LANG
    TLanguage chosen;
};

TEST(UserLanguage, TheEnvironmentChoosesAsGettextDoes) {
    const auto ru = TLanguage::Russian;
    const auto en = TLanguage::English;
    const EnvironmentCase cases[] = {
        {nullptr, nullptr, nullptr, nullptr, en},                            // nothing set: the C locale
        {nullptr, nullptr, nullptr, "ru_RU.UTF-8", ru},
        {nullptr, nullptr, "en_US.UTF-8", "ru_RU.UTF-8", en},               // LC_MESSAGES before LANG
        {nullptr, "ru_RU.UTF-8", "en_US.UTF-8", "en_US.UTF-8", ru},         // LC_ALL before both
        {nullptr, "", "ru_RU.UTF-8", "en_US.UTF-8", ru},                    // set empty is unset
        {"ru:en", nullptr, nullptr, "en_US.UTF-8", ru},                     // LANGUAGE before the locale
        {"en:ru", nullptr, nullptr, "ru_RU.UTF-8", en},
        {"de:fr:ru", nullptr, nullptr, "en_US.UTF-8", ru},                  // the first we have texts for
        {"de:fr", nullptr, nullptr, "ru_RU.UTF-8", ru},                     // none: the messages locale
        {"::ru::", nullptr, nullptr, "en_US.UTF-8", ru},                    // empty entries skipped
        {"", nullptr, nullptr, "ru_RU.UTF-8", ru},
        {"ru", nullptr, nullptr, "C", en},                                  // the C locale ignores LANGUAGE
        {"ru", nullptr, nullptr, "C.UTF-8", en},
        {"ru", "POSIX", nullptr, "ru_RU.UTF-8", en},
        {"ru", nullptr, nullptr, nullptr, en},
        {nullptr, nullptr, nullptr, "de_DE.UTF-8", en},                     // neither language: English
        {nullptr, nullptr, nullptr, "ru_RU.not-installed-here", ru},        // nothing needs installing
    };
    for (const EnvironmentCase& c : cases) {
        const TMessagesEnvironment environment;
        TMessagesEnvironment::Set("LANGUAGE", c.language);
        TMessagesEnvironment::Set("LC_ALL", c.all);
        TMessagesEnvironment::Set("LC_MESSAGES", c.messages);
        TMessagesEnvironment::Set("LANG", c.lang);
        const auto shown = [](const char* value) { return value != nullptr ? "'" + std::string(value) + "'" : std::string("unset"); };
        EXPECT_EQ(LanguageFrom(os::TSystemLocaleSource()), c.chosen)
            << "LANGUAGE=" << shown(c.language) << " LC_ALL=" << shown(c.all) << " LC_MESSAGES=" << shown(c.messages)
            << " LANG=" << shown(c.lang);
    }
}

#else

struct IdCase {
    unsigned short id;
    TLanguage language;
};

// The user's UI language id as the system names it, then chosen from.
TEST(UserLanguage, TheWindowsUiLanguageIdChoosesByItsLanguage) {
    const IdCase cases[] = {
        {0x0419, TLanguage::Russian}, // Russian (Russia)
        {0x0819, TLanguage::Russian}, // Russian (Moldova)
        {0x0409, TLanguage::English}, // English (United States)
        {0x0809, TLanguage::English}, // English (United Kingdom)
        {0x0407, TLanguage::English}, // German: no texts, English
        {0x0422, TLanguage::English}, // Ukrainian
        {0x0423, TLanguage::English}, // Belarusian
        {0x0411, TLanguage::English}, // Japanese
    };
    for (const IdCase& c : cases) {
        const std::optional<std::string> name = os::LanguageNameOfId(c.id);
        ASSERT_TRUE(name) << std::hex << c.id;
        EXPECT_EQ(LanguageOfNames({*name}), c.language) << std::hex << c.id << " " << *name;
    }
}

#endif

} // namespace
