#pragma once

#include <string>
#include <string_view>

namespace os {

// UTF-16 from the Windows API to UTF-8 and back; an unpaired surrogate becomes U+FFFD.
std::string Utf8FromWide(std::wstring_view text);
std::wstring WideFromUtf8(std::string_view text);

// The bytes of text in the Windows code page codePage (a console's or the system's), "?" for
// each character the code page cannot hold, never a look-alike (no best-fit mapping, as the
// POSIX side's conversion has none). UTF-8 and UTF-7 hold every character; an unpaired surrogate
// becomes U+FFFD there.
std::string BytesInCodePage(std::wstring_view text, unsigned codePage);

} // namespace os
