// The Windows side of the user's locale: the decimal and thousands symbols the user has set.

#include "os/LocaleSource.h"

#include "WindowsApi.h"
#include "WideText.h"

namespace os {
namespace {

// LOCALE_SDECIMAL and LOCALE_STHOUSAND hold at most four characters and the terminating zero;
// the registry values are read into the same room, longer ones are not a symbol.
constexpr DWORD SymbolRoom = 16;

// The user's value of one symbol in HKCU\Control Panel\International ("" when set empty),
// nothing when it is not there or does not fit.
std::optional<std::string> UserRegistrySymbol(const wchar_t* name) {
    wchar_t symbol[SymbolRoom] = {};
    DWORD bytes = sizeof symbol - sizeof(wchar_t); // room for the zero the value may lack
    if (RegGetValueW(HKEY_CURRENT_USER, L"Control Panel\\International", name, RRF_RT_REG_SZ, nullptr, symbol,
                     &bytes) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    return Utf8FromWide(std::wstring_view(symbol));
}

// One symbol of the thread's locale; "" when the locale sets it empty, nothing when it cannot be
// read.
std::optional<std::string> LocaleSymbol(LCTYPE item) {
    wchar_t symbol[SymbolRoom] = {};
    const int length = GetLocaleInfoW(GetThreadLocale(), item, symbol, static_cast<int>(std::size(symbol)));
    if (length <= 0) return std::nullopt;
    return Utf8FromWide(std::wstring_view(symbol, static_cast<std::size_t>(length - 1)));
}

// The user's own setting, where the user's settings are kept, first: SetLocaleInfoW writes it
// there and every later reading sees the change at once. GetLocaleInfoW may answer with what the
// process read first (Wine keeps each process's first reading of the user's values), so a re-read
// after WM_SETTINGCHANGE would miss the change there. A thread whose locale is not the user's
// default (tests set one) reads its locale's symbol.
std::optional<std::string> UserSymbol(const wchar_t* registryName, LCTYPE item) {
    if (GetThreadLocale() == GetUserDefaultLCID()) {
        if (auto symbol = UserRegistrySymbol(registryName)) return symbol;
    }
    return LocaleSymbol(item);
}

} // namespace

std::optional<std::string> TSystemLocaleSource::DecimalSymbol() const {
    // An empty decimal symbol is no symbol: the registry's empty value falls back to the locale.
    if (GetThreadLocale() == GetUserDefaultLCID()) {
        auto symbol = UserRegistrySymbol(L"sDecimal");
        if (symbol && !symbol->empty()) return symbol;
    }
    auto symbol = LocaleSymbol(LOCALE_SDECIMAL);
    if (symbol && symbol->empty()) return std::nullopt;
    return symbol;
}

// An empty thousands symbol is a setting of its own: no digits are grouped.
std::optional<std::string> TSystemLocaleSource::ThousandsSymbol() const {
    return UserSymbol(L"sThousand", LOCALE_STHOUSAND);
}

// Already in Windows' form ("3;0", "3;2;0").
std::optional<std::string> TSystemLocaleSource::GroupingPattern() const {
    return UserSymbol(L"sGrouping", LOCALE_SGROUPING);
}

} // namespace os

namespace os {

std::optional<std::string> LanguageNameOfId(unsigned short languageId) {
    wchar_t name[16] = {};
    // LOCALE_SISO639LANGNAME holds at most nine characters and the terminating zero.
    const int length = GetLocaleInfoW(MAKELCID(languageId, SORT_DEFAULT), LOCALE_SISO639LANGNAME, name,
                                      static_cast<int>(std::size(name)));
    if (length <= 1) return std::nullopt;
    return Utf8FromWide(std::wstring_view(name, static_cast<std::size_t>(length - 1)));
}

// The language the user's Windows shows its own texts in: the one set for the user's account,
// which the user cannot change without signing in again (so it is read once).
std::vector<std::string> TSystemLocaleSource::UiLanguages() const {
    if (auto name = LanguageNameOfId(GetUserDefaultUILanguage())) return {std::move(*name)};
    return {};
}

} // namespace os
