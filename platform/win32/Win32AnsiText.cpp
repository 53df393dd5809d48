#include "Win32AnsiText.h"

#include <optional>

#include "rtl/Windows1251.h"

namespace win32 {
namespace {

bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

} // namespace

std::wstring WideFromAnsi(std::string_view bytes) {
    std::wstring wide;
    wide.reserve(bytes.size());
    // Every character of the code page lies in the Basic Multilingual Plane: one unit each.
    for (const char byte : bytes) wide.push_back(static_cast<wchar_t>(rtl::Windows1251::ToUnicode(static_cast<unsigned char>(byte))));
    return wide;
}

rtl::AnsiString ReadAsAnsi(std::wstring_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t unit = static_cast<char16_t>(text[i]);
        if (IsHighSurrogate(unit) && i + 1 < text.size() && IsLowSurrogate(static_cast<char16_t>(text[i + 1]))) ++i;
        const auto byte = IsHighSurrogate(unit) || IsLowSurrogate(unit) ? std::nullopt : rtl::Windows1251::FromUnicode(unit);
        bytes.push_back(byte ? static_cast<char>(*byte) : '?');
    }
    return rtl::AnsiString(std::move(bytes));
}

} // namespace win32
