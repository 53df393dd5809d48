/*
 * Picks the language of the program's own texts from the user's language names, most wanted first,
 * and keeps the choice in one static value handed out by reference. The first request fills it
 * from the system's settings; a later read of a source overwrites it in place.
 */
#include "UserLanguage.h"

#include <string_view>

namespace rtl {

TLanguage LanguageOfNames(const std::vector<std::string>& names) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    for (const std::string& name : names) {
        const std::string_view whole(name);
        const std::string_view language = whole.substr(0, whole.find_first_of("_-.@"));
        if (language == "C" || language == "POSIX") return TLanguage::English;
        // A part such as "fil" or an empty one is passed over.
        if (language.size() != 2) continue;
        const char first = lower(language[0]);
        const char second = lower(language[1]);
        if (first == 'r' && second == 'u') return TLanguage::Russian;
        if (first == 'e' && second == 'n') return TLanguage::English;
    }
    return TLanguage::English;
}

TLanguage LanguageFrom(const os::TLocaleSource& source) { return LanguageOfNames(source.UiLanguages()); }

TLanguage& UserLanguage() {
    static TLanguage language = LanguageFrom(os::TSystemLocaleSource());
    return language;
}

void ReadUserLanguage(const os::TLocaleSource& source) { UserLanguage() = LanguageFrom(source); }

} // namespace rtl
