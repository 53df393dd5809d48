#include "UserLanguage.h"

#include <string_view>

namespace rtl {
namespace {

bool SameLetters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

} // namespace

TLanguage LanguageOfNames(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        const std::string_view whole(name);
        const std::string_view language = whole.substr(0, whole.find_first_of("_-.@"));
        if (SameLetters(language, "ru")) return TLanguage::Russian;
        if (SameLetters(language, "en") || language == "C" || language == "POSIX") return TLanguage::English;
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
