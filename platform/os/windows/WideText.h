#pragma once

#include <string>
#include <string_view>

namespace os {

// UTF-16 from the Windows API to UTF-8 and back; an unpaired surrogate becomes U+FFFD.
std::string Utf8FromWide(std::wstring_view text);
std::wstring WideFromUtf8(std::string_view text);

} // namespace os
