#pragma once

#include "DigitGrouping.h"
#include "os/LocaleSource.h"

namespace rtl {

// The regional format settings that conversions and the chart's axes use.
struct TFormatSettings {
    TFormatSettings() = default;
    TFormatSettings(char decimal, char thousand = '\0', TDigitGrouping grouping = {})
        : DecimalSeparator(decimal), ThousandSeparator(thousand), Grouping(grouping) {}

    // One byte of the code page; "." where the locale cannot be read.
    char DecimalSeparator = '.';
    // One byte of the code page put between groups of three digits; '\0' for no grouping (the
    // locale groups no digits, cannot be read, or its symbol has no byte in the code page, is
    // the decimal separator or could be part of a number).
    char ThousandSeparator = '\0';
    // How the digits are grouped (by threes where the locale cannot say).
    TDigitGrouping Grouping;
    friend bool operator==(const TFormatSettings&, const TFormatSettings&) = default;
};

// The settings in effect. Read once before the program's own code runs, and again by
// ReadFormatSettings; nothing else changes them but a TFormatSettingsOverride.
const TFormatSettings& FormatSettings();

// Puts the given settings in effect for its own lifetime and then those that were in effect
// before (for tests: a test that changes the settings cannot leave them changed for the next).
class TFormatSettingsOverride {
public:
    explicit TFormatSettingsOverride(const TFormatSettings& settings);
    // The settings in effect with another decimal separator.
    explicit TFormatSettingsOverride(char decimalSeparator);
    ~TFormatSettingsOverride();
    TFormatSettingsOverride(const TFormatSettingsOverride&) = delete;
    TFormatSettingsOverride& operator=(const TFormatSettingsOverride&) = delete;

private:
    TFormatSettings saved_;
};

// The settings a locale source gives: each separator is the first character of its symbol in
// the code page. The decimal separator is "." when the symbol cannot be read or its first
// character is not in the code page. The narrow no-break space (U+202F, glibc's group separator
// for Russian and French), which the code page lacks, becomes the no-break space (0xA0).
TFormatSettings FormatSettingsFrom(const os::TLocaleSource& source);

// Reads all format settings again from the source (the user's locale when none is given).
void ReadFormatSettings(const os::TLocaleSource& source);
void ReadFormatSettings();

} // namespace rtl
