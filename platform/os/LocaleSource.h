#pragma once

#include <optional>
#include <string>
#include <vector>

namespace os {

// Where the regional settings come from. The program reads the user's locale; tests substitute
// their own source.
class TLocaleSource {
public:
    virtual ~TLocaleSource() = default;
    // The decimal symbol of the user's locale as UTF-8, or nothing when it cannot be read.
    virtual std::optional<std::string> DecimalSymbol() const = 0;
    // The symbol that separates groups of digits as UTF-8 ("" when the locale groups no digits),
    // or nothing when it cannot be read.
    virtual std::optional<std::string> ThousandsSymbol() const = 0;
    // How the digits are grouped, in Windows' form ("3;0" by threes, "3;2;0" as in India), or
    // nothing when it cannot be read. Sources that do not say group by threes.
    virtual std::optional<std::string> GroupingPattern() const { return "3;0"; }
    // The languages the user wants the program's texts in, most wanted first, as the system
    // names them ("ru_RU.UTF-8", "ru", "C"); none when it names none. Sources that do not say
    // name none.
    virtual std::vector<std::string> UiLanguages() const { return {}; }
};

// The user's locale as the environment names it: LC_ALL, then LC_NUMERIC, then LANG (the usual
// POSIX precedence). A locale that is not installed cannot be read. On Windows: the thread's
// locale (platform/os/windows).
//
// The interface languages as gettext and Qt's translations take them: the messages locale is
// the first set of LC_ALL, LC_MESSAGES and LANG; LANGUAGE, a list separated by colons, comes
// before it, except when the messages locale is "C" or "POSIX" (or unset), which gettext keeps
// in English whatever LANGUAGE says. Nothing needs to be installed. On Windows: the user's UI
// language (GetUserDefaultUILanguage), by its ISO 639 name.
class TSystemLocaleSource final : public TLocaleSource {
public:
    std::optional<std::string> DecimalSymbol() const override;
    std::optional<std::string> ThousandsSymbol() const override;
    std::optional<std::string> GroupingPattern() const override;
    std::vector<std::string> UiLanguages() const override;
};

#ifdef _WIN32
// The ISO 639 name of a Windows language id ("ru" for 0x0419 and 0x0819, "en" for 0x0409), as
// the system names it; nothing for an id it does not know.
std::optional<std::string> LanguageNameOfId(unsigned short languageId);
#endif

} // namespace os
