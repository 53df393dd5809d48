// The Windows side of the user's locale: the decimal symbol of the thread's locale.

#include "rtl/LocaleSource.h"

#include "Win32Api.h"
#include "Win32Text.h"

namespace rtl {

std::optional<std::string> TSystemLocaleSource::DecimalSymbol() const {
    // LOCALE_SDECIMAL holds at most four characters and the terminating zero.
    wchar_t symbol[16] = {};
    const int length = GetLocaleInfoW(GetThreadLocale(), LOCALE_SDECIMAL, symbol, static_cast<int>(std::size(symbol)));
    if (length <= 1) return std::nullopt;
    return win32::Utf8FromWide(std::wstring_view(symbol, static_cast<std::size_t>(length - 1)));
}

} // namespace rtl
