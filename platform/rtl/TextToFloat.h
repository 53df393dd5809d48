#pragma once

#include <string_view>

#include "AnsiString.h"
#include "FormatSettings.h"

namespace rtl {

// Converts a text to an extended-precision number by the platform's rules:
//   spaces* [+|-] digits* [separator digits*] [(E|e) [+|-] digits*] spaces*
// with at least one digit or the separator before the exponent. Only the space character (32)
// is skipped. The value is accumulated digit by digit in extended precision and scaled by
// 10^(exponent - fraction digits); the exponent stops being read once it reaches 500. A text
// whose value overflows the extended range is not a number. Returns false, leaving value
// untouched, for a text that is not a number.
bool TextToFloat(std::string_view text, long double& value, char decimalSeparator);

// TextToFloat with the separator of the settings in effect; raises EConvertError
// "'<text>' is not a valid floating point value" for a text that is not a number.
long double StrToFloat(const AnsiString& text);
long double StrToFloat(const AnsiString& text, const TFormatSettings& settings);

} // namespace rtl
