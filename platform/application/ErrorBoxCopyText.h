#pragma once

#include <string_view>

#include "rtl/AnsiString.h"

namespace application {

// What Ctrl+C in an error box puts on the clipboard, laid out as the Windows message box lays out
// its own copy: a line of 27 dashes, the caption, dashes, the box's text as it stands, dashes,
// each button's caption followed by three blanks, dashes, each line ended by lineEnd ("\r\n" on
// Windows, "\n" on Linux). The text's own line breaks are kept as they are.
rtl::AnsiString ErrorBoxCopyText(const rtl::AnsiString& caption, const rtl::AnsiString& text,
                                 const rtl::AnsiString& button, std::string_view lineEnd);

} // namespace application
