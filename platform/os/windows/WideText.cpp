#include "WideText.h"

#include <climits>

#include "WindowsApi.h"

namespace os {

std::string Utf8FromWide(std::wstring_view text) {
    // One UTF-16 unit can take three bytes of UTF-8, so the limit keeps the byte count within int.
    if (text.empty() || text.size() > INT_MAX / 4) return {};
    const int length = static_cast<int>(text.size());
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
    if (bytes <= 0) return {};
    std::string result(static_cast<std::size_t>(bytes), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), length, result.data(), bytes, nullptr, nullptr);
    return result;
}

std::wstring WideFromUtf8(std::string_view text) {
    if (text.empty() || text.size() > INT_MAX) return {};
    const int length = static_cast<int>(text.size());
    const int units = MultiByteToWideChar(CP_UTF8, 0, text.data(), length, nullptr, 0);
    if (units <= 0) return {};
    std::wstring result(static_cast<std::size_t>(units), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), length, result.data(), units);
    return result;
}

namespace {

// Whether WideCharToMultiByte takes flags for the code page: not for UTF-7, the ISO 2022 pages,
// ISCII and Symbol ("WideCharToMultiByte function": dwFlags must be 0 for them), nor, but for
// WC_ERR_INVALID_CHARS, for UTF-8.
bool TakesFlags(UINT codePage) {
    switch (codePage) {
    case CP_UTF7:
    case CP_UTF8:
    case 42:
    case 50220:
    case 50221:
    case 50222:
    case 50225:
    case 50227:
    case 50229:
        return false;
    default:
        return codePage < 57002 || codePage > 57011;
    }
}

} // namespace

std::string BytesInCodePage(std::wstring_view text, unsigned codePage) {
    if (text.empty() || text.size() > INT_MAX / 4) return {};
    const int length = static_cast<int>(text.size());
    // UTF-8 and UTF-7 take no default character: the call fails with one, which would lose the
    // whole line (Microsoft documents it; Wine takes one). They need none.
    const bool unicode = codePage == CP_UTF8 || codePage == CP_UTF7;
    const char* fallback = unicode ? nullptr : "?";
    const DWORD flags = TakesFlags(codePage) ? WC_NO_BEST_FIT_CHARS : 0;
    const int bytes = WideCharToMultiByte(codePage, flags, text.data(), length, nullptr, 0, fallback, nullptr);
    if (bytes <= 0) return {};
    std::string result(static_cast<std::size_t>(bytes), '\0');
    WideCharToMultiByte(codePage, flags, text.data(), length, result.data(), bytes, fallback, nullptr);
    return result;
}

} // namespace os
