#pragma once

#include <string_view>

#include "AnsiString.h"
#include "FormatSettings.h"
#include "NumberTextError.h"

namespace rtl {

// Converts a text to an extended-precision number by the platform's rules:
//   spaces* [+|-] digits* [separator digits*] [(E|e) [+|-] digits*] spaces*
// with at least one digit or the separator before the exponent. Only the space character (32)
// is skipped. The exponent stops being read once it reaches 500, so a digit after that point
// makes the text not a number. The digits are accumulated as one whole number digit by digit in
// extended precision and scaled by 10^(exponent - fraction digits), negated for a minus sign.
//
// Long digit runs follow one rule, before the separator and after it alike: a text whose value
// lies within the extended range (up to about 1.19e4932) converts, however many digits it takes
// to write it, and one whose value lies beyond it (1e4933, or a 1 followed by 5,000 zeros) is not
// a number. A value below the range converts to zero. Digits that would take the accumulation
// past the extended range are not added: one before the separator still counts as a factor of
// ten, one after it is dropped (it lies more than 4,900 places below the leading digit). Texts
// short enough that the accumulation never reaches that point are converted digit by digit
// exactly as described above.
//
// Returns why a text is not a number (None for a number), leaving value untouched for one that
// is not. Reads no more than the text, whatever its length.
TNumberTextError ConvertTextToFloat(std::string_view text, long double& value, char decimalSeparator);

// ConvertTextToFloat, true for a number.
bool TextToFloat(std::string_view text, long double& value, char decimalSeparator);

// TextToFloat with the separator of the settings in effect; raises EConvertError
// "'<text>' is not a valid floating point value" for a text that is not a number.
long double StrToFloat(const AnsiString& text);
long double StrToFloat(const AnsiString& text, const TFormatSettings& settings);

} // namespace rtl
