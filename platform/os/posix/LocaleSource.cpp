#include "os/LocaleSource.h"

#include "os/PosixGrouping.h"

#include <langinfo.h>
#include <locale.h>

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

} // namespace

std::optional<std::string> TSystemLocaleSource::DecimalSymbol() const { return NumericItem(RADIXCHAR, false); }

std::optional<std::string> TSystemLocaleSource::ThousandsSymbol() const { return NumericItem(THOUSEP, true); }

std::optional<std::string> TSystemLocaleSource::GroupingPattern() const {
    const std::optional<std::string> grouping = NumericItem(GROUPING, true);
    if (!grouping) return std::nullopt;
    return GroupingPatternOfPosix(*grouping);
}

} // namespace os
