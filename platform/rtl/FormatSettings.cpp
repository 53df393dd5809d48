/*
 * Turns a locale's symbols into one-byte format settings and keeps the single settings object that
 * is in effect. SettingsInEffect creates that object from the system locale on its first call;
 * FormatSettings hands out a reference to it, so a later read or override shows through references
 * already held. Overrides and ReadFormatSettings replace its contents in place.
 */
#include "FormatSettings.h"

#include "Windows1251.h"

namespace rtl {
namespace {

constexpr std::string_view NarrowNoBreakSpace = "\xE2\x80\xAF";
constexpr char NoBreakSpace = '\xA0';

// The first character of a symbol (which may take several bytes in UTF-8) as one byte of the
// code page, or nothing.
std::optional<char> FirstCharacter(const std::optional<std::string>& symbol) {
    if (!symbol || symbol->empty()) return std::nullopt;
    // Takes in the UTF-8 continuation bytes (10xxxxxx) after the lead byte: E2 80 AF gives length
    // 3.
    std::size_t length = 1;
    while (length < symbol->size() && (static_cast<unsigned char>((*symbol)[length]) & 0xC0) == 0x80) ++length;
    const std::string_view first = std::string_view(*symbol).substr(0, length);
    if (first == NarrowNoBreakSpace) return NoBreakSpace;
    if (const auto encoded = Windows1251::Encode(first)) return (*encoded)[0];
    return std::nullopt;
}

bool IsNumberCharacter(char c) {
    return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == 'E' || c == 'e';
}

} // namespace

TFormatSettings FormatSettingsFrom(const os::TLocaleSource& source) {
    TFormatSettings settings;
    // Settled before the group separator, which is compared with it: "," for both symbols leaves
    // ThousandSeparator at '\0'.
    if (const auto decimal = FirstCharacter(source.DecimalSymbol())) settings.DecimalSeparator = *decimal;
    // A group separator that could be read as part of a number would make printed numbers ambiguous.
    if (const auto thousands = FirstCharacter(source.ThousandsSymbol());
        thousands && *thousands != settings.DecimalSeparator && !IsNumberCharacter(*thousands)) {
        settings.ThousandSeparator = *thousands;
    }
    if (const auto pattern = source.GroupingPattern()) settings.Grouping = DigitGroupingFrom(*pattern);
    return settings;
}

namespace {

TFormatSettings& SettingsInEffect() {
    static TFormatSettings settings = FormatSettingsFrom(os::TSystemLocaleSource());
    return settings;
}

} // namespace

const TFormatSettings& FormatSettings() { return SettingsInEffect(); }

TFormatSettingsOverride::TFormatSettingsOverride(const TFormatSettings& settings) : saved_(SettingsInEffect()) {
    SettingsInEffect() = settings;
}

TFormatSettingsOverride::TFormatSettingsOverride(char decimalSeparator) : saved_(SettingsInEffect()) {
    SettingsInEffect().DecimalSeparator = decimalSeparator;
}

// Nested overrides must end in reverse order, since each restores the whole settings it found;
// this also undoes a ReadFormatSettings made meanwhile.
TFormatSettingsOverride::~TFormatSettingsOverride() { SettingsInEffect() = saved_; }

void ReadFormatSettings(const os::TLocaleSource& source) { SettingsInEffect() = FormatSettingsFrom(source); }

void ReadFormatSettings() { ReadFormatSettings(os::TSystemLocaleSource()); }

} // namespace rtl
