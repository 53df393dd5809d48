// The Windows side of the user's locale: the decimal and thousands symbols of the thread's locale.

#include "rtl/LocaleSource.h"

#include "Win32Api.h"
#include "Win32Text.h"

namespace rtl {

namespace {

// One symbol of the thread's locale; "" when the locale sets it empty, nothing when it cannot be
// read.
std::optional<std::string> LocaleSymbol(LCTYPE item) {
    // LOCALE_SDECIMAL and LOCALE_STHOUSAND hold at most four characters and the terminating zero.
    wchar_t symbol[16] = {};
    const int length = GetLocaleInfoW(GetThreadLocale(), item, symbol, static_cast<int>(std::size(symbol)));
    if (length <= 0) return std::nullopt;
    return win32::Utf8FromWide(std::wstring_view(symbol, static_cast<std::size_t>(length - 1)));
}

} // namespace

std::optional<std::string> TSystemLocaleSource::DecimalSymbol() const {
    auto symbol = LocaleSymbol(LOCALE_SDECIMAL);
    if (symbol && symbol->empty()) return std::nullopt;
    return symbol;
}

std::optional<std::string> TSystemLocaleSource::ThousandsSymbol() const { return LocaleSymbol(LOCALE_STHOUSAND); }

} // namespace rtl
