#pragma once

#include <string_view>

namespace os {

// Writes UTF-8 text and a line break to standard error in the character encoding of the user's
// locale (the environment's LC_ALL, LC_CTYPE or LANG, as the program's own locale is set from
// them: UTF-8 on every current desktop; ASCII where none is set or the one named is not
// installed; on Windows, a console's own Unicode, else the console's or the system's code page).
// A character that encoding cannot hold is written as "?". The text is written as it is, never
// read as a format. Never throws.
void WriteErrorLine(std::string_view utf8) noexcept;

} // namespace os
