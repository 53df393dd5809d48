/*
 * Converts between UTF-16 and UTF-8 with two API calls each way: the first measures, the second
 * fills a string of exactly that size. Empty, oversized or failed input gives an empty string.
 */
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

} // namespace os
