// The Windows side of the user's locale: the decimal symbol the user has set.

#include "rtl/LocaleSource.h"

#include "Win32Api.h"
#include "Win32Text.h"

namespace rtl {
namespace {

// LOCALE_SDECIMAL holds at most four characters and the terminating zero; the registry value
// is read into the same room, longer ones are not a decimal symbol.
constexpr DWORD SymbolRoom = 16;

std::optional<std::string> UserRegistrySymbol() {
    wchar_t symbol[SymbolRoom] = {};
    DWORD bytes = sizeof symbol - sizeof(wchar_t); // room for the zero the value may lack
    if (RegGetValueW(HKEY_CURRENT_USER, L"Control Panel\\International", L"sDecimal", RRF_RT_REG_SZ, nullptr, symbol,
                     &bytes) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    const std::wstring_view text(symbol);
    if (text.empty()) return std::nullopt;
    return win32::Utf8FromWide(text);
}

} // namespace

std::optional<std::string> TSystemLocaleSource::DecimalSymbol() const {
    // The user's own setting, where the user's settings are kept, first: SetLocaleInfoW writes
    // it there and every later reading sees the change at once. GetLocaleInfoW may answer with
    // what the process read first (Wine keeps each process's first reading of the user's values),
    // so a re-read after WM_SETTINGCHANGE would miss the change there.
    // A thread whose locale is not the user's default (tests set one) reads its locale's symbol.
    if (GetThreadLocale() == GetUserDefaultLCID()) {
        if (auto symbol = UserRegistrySymbol()) return symbol;
    }
    wchar_t symbol[SymbolRoom] = {};
    const int length = GetLocaleInfoW(GetThreadLocale(), LOCALE_SDECIMAL, symbol, static_cast<int>(std::size(symbol)));
    if (length <= 1) return std::nullopt;
    return win32::Utf8FromWide(std::wstring_view(symbol, static_cast<std::size_t>(length - 1)));
}

} // namespace rtl
