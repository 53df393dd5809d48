#pragma once

namespace rtl {

// The lower-case form of a Windows-1251 character: Latin and Cyrillic capitals (Ё, Ђ, Ѓ, Є, Ѕ, І,
// Ї, Ј, Љ, Њ, Ћ, Ќ, Ў, Џ, Ґ included) become small letters; every other byte stays.
char AnsiLowerChar(char c);

} // namespace rtl
