#include "LocaleSource.h"

#include <langinfo.h>
#include <locale.h>

namespace rtl {

std::optional<std::string> TSystemLocaleSource::DecimalSymbol() const {
    // The empty name asks for the locale that the environment selects, in POSIX precedence.
    locale_t locale = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
    if (locale == static_cast<locale_t>(nullptr)) return std::nullopt;
    const char* radix = nl_langinfo_l(RADIXCHAR, locale);
    std::optional<std::string> symbol;
    if (radix != nullptr && *radix != '\0') symbol = radix;
    freelocale(locale);
    return symbol;
}

} // namespace rtl
