#pragma once

#include "AnsiString.h"

namespace rtl {

// Writes text and a line break to standard error as os::WriteErrorLine does (in the encoding of
// the user's locale, "?" for a character it cannot hold). The text is written as it is, never
// read as a format. Never throws.
void WriteErrorLine(const AnsiString& text) noexcept;

} // namespace rtl
