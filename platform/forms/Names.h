#pragma once

#include <string>
#include <string_view>

namespace forms {

// Names in the component layer (of components, classes, properties, identifiers and resources)
// are ASCII identifiers that compare without regard to ASCII case.

// Whether c may start an identifier (a letter or "_"), and whether it may follow in one (also a
// digit).
bool IsIdentifierStart(char c);
bool IsIdentifierPart(char c);
// Whether name is a whole identifier.
bool IsIdentifier(std::string_view name);

// The ASCII capital of c; every other byte stays. The one case folding of names.
char AsciiUpper(char c);
// The name with its ASCII letters in capitals.
std::string UpperName(std::string_view name);
// True when the two names are equal ignoring ASCII case.
bool SameName(std::string_view a, std::string_view b);

} // namespace forms
