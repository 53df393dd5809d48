#pragma once

#include "LocaleSource.h"

namespace rtl {

// The regional format settings that conversions use.
struct TFormatSettings {
    // One byte of the code page; "." where the locale cannot be read.
    char DecimalSeparator = '.';
};

// The settings in effect. Read once before the program's own code runs, and again by
// ReadFormatSettings.
TFormatSettings& FormatSettings();

// The settings a locale source gives: the decimal separator is the first character of its
// decimal symbol, or "." when the symbol cannot be read or its first character is not in the
// code page.
TFormatSettings FormatSettingsFrom(const TLocaleSource& source);

// Reads all format settings again from the source (the user's locale when none is given).
void ReadFormatSettings(const TLocaleSource& source);
void ReadFormatSettings();

} // namespace rtl
