#pragma once

#include "AnsiString.h"

namespace rtl {

// Writes text and a line break to standard error in the character encoding of the user's locale
// (the environment's LC_ALL, LC_CTYPE or LANG, as the program's own locale is set from them: UTF-8
// on every current desktop; ASCII where none is set or the one named is not installed). A
// character that encoding cannot hold is written as "?". The text is written as it is, never
// read as a format. Never throws.
void WriteErrorLine(const AnsiString& text) noexcept;

} // namespace rtl
