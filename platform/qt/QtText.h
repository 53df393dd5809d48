#pragma once

#include <QString>
#include <optional>

#include "rtl/AnsiString.h"

namespace qtui {

// The one crossing between the core's 8-bit text (Windows-1251) and Qt's Unicode.
QString ToQString(const rtl::AnsiString& text);
// The Windows-1251 bytes of a Unicode text, or nothing when it holds a character the code page
// cannot (the caller decides what the user sees then; nothing is replaced silently here).
std::optional<rtl::AnsiString> FromQString(const QString& text);

} // namespace qtui
