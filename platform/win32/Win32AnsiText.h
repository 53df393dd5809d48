#pragma once

#include <string>
#include <string_view>

#include "rtl/AnsiString.h"

namespace win32 {

// Text between the core (8-bit, Windows-1251) and the wide-character API, through the code
// page's table in rtl::Windows1251 (the table the Qt backend uses too). The windows are Unicode
// windows whatever the system's ANSI code page, so Cyrillic shows right on every Windows; the
// 8-bit API would read the bytes in the system's own code page and show garbage on a
// non-Cyrillic system.
std::wstring WideFromAnsi(std::string_view bytes);
inline std::wstring WideFromAnsi(const rtl::AnsiString& text) { return WideFromAnsi(text.View()); }

// A text the user entered, read through the code page's strict table as the Qt backend reads
// it (rtl::AnsiString::FromUtf16Lossy): "?" for each character the code page lacks (one for a
// surrogate pair, one for an unpaired surrogate), never the look-alike Windows' own conversion
// would pick by its best-fit mapping.
rtl::AnsiString ReadAsAnsi(std::wstring_view text);

} // namespace win32
