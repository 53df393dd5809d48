#include "os/LocaleSource.h"

#include "os/PosixGrouping.h"

#include <langinfo.h>
#include <locale.h>

#include <cstdlib>
#include <string_view>

namespace os {
namespace {

// One numeric item of the locale that the environment selects; empty texts count when
// emptyIsValue (a locale may group no digits, but it always has a decimal symbol).
std::optional<std::string> NumericItem(nl_item item, bool emptyIsValue) {
    // The empty name asks for the locale that the environment selects, in POSIX precedence.
    locale_t locale = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
    if (locale == static_cast<locale_t>(nullptr)) return std::nullopt;
    const char* text = nl_langinfo_l(item, locale);
    std::optional<std::string> symbol;
    if (text != nullptr && (*text != '\0' || emptyIsValue)) symbol = text;
    freelocale(locale);
    return symbol;
}

// The value of an environment variable, empty when it is unset.
std::string_view Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string_view(value) : std::string_view();
}

} // namespace

std::vector<std::string> TSystemLocaleSource::UiLanguages() const {
    std::string_view messages = Environment("LC_ALL");
    if (messages.empty()) messages = Environment("LC_MESSAGES");
    if (messages.empty()) messages = Environment("LANG");
    // The C locale's messages are the program's own, untranslated (C.UTF-8 is the C locale too).
    if (messages.empty() || messages == "C" || messages == "POSIX" || messages.substr(0, 2) == "C.") return {"C"};
    std::vector<std::string> names;
    std::string_view list = Environment("LANGUAGE");
    while (!list.empty()) {
        const std::size_t colon = list.find(':');
        const std::string_view name = list.substr(0, colon);
        if (!name.empty()) names.emplace_back(name);
        list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
    }
    names.emplace_back(messages);
    return names;
}

std::optional<std::string> TSystemLocaleSource::DecimalSymbol() const { return NumericItem(RADIXCHAR, false); }

std::optional<std::string> TSystemLocaleSource::ThousandsSymbol() const { return NumericItem(THOUSEP, true); }

std::optional<std::string> TSystemLocaleSource::GroupingPattern() const {
    const std::optional<std::string> grouping = NumericItem(GROUPING, true);
    if (!grouping) return std::nullopt;
    return GroupingPatternOfPosix(*grouping);
}

} // namespace os
