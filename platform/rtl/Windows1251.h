#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "AnsiString.h"

namespace rtl::Windows1251 {

// The byte that the code page leaves unassigned.
inline constexpr unsigned char UnassignedByte = 0x98;
// What the unassigned byte decodes to: the Unicode replacement character.
inline constexpr char32_t Replacement = 0xFFFD;

// The Unicode character of one byte of the code page (Replacement for the unassigned byte).
char32_t ToUnicode(unsigned char byte);
// The byte that holds a Unicode character, or nothing when the code page has no such character.
std::optional<unsigned char> FromUnicode(char32_t ch);

// Decodes 8-bit text to UTF-8; never fails.
std::string Decode(std::string_view bytes);

// Encodes UTF-8 into the code page. Fails (nothing) at the first character the code page cannot
// hold and on malformed UTF-8.
std::optional<AnsiString> Encode(std::string_view utf8);

} // namespace rtl::Windows1251
