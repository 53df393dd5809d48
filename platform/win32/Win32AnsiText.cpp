#include "Win32AnsiText.h"

#include "rtl/Windows1251.h"

namespace win32 {

std::wstring WideFromAnsi(std::string_view bytes) {
    std::wstring wide;
    wide.reserve(bytes.size());
    // Every character of the code page lies in the Basic Multilingual Plane: one unit each.
    for (const char byte : bytes) wide.push_back(static_cast<wchar_t>(rtl::Windows1251::ToUnicode(static_cast<unsigned char>(byte))));
    return wide;
}

rtl::AnsiString ReadAsAnsi(std::wstring_view text) { return rtl::AnsiString::FromUtf16Lossy(text); }

} // namespace win32
