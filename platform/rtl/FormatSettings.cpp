#include "FormatSettings.h"

#include "Windows1251.h"

namespace rtl {

TFormatSettings FormatSettingsFrom(const TLocaleSource& source) {
    TFormatSettings settings;
    if (const auto symbol = source.DecimalSymbol(); symbol && !symbol->empty()) {
        // The first character of the symbol, which may take several bytes in UTF-8.
        std::size_t length = 1;
        while (length < symbol->size() && (static_cast<unsigned char>((*symbol)[length]) & 0xC0) == 0x80) ++length;
        if (const auto encoded = Windows1251::Encode(std::string_view(*symbol).substr(0, length))) {
            settings.DecimalSeparator = (*encoded)[0];
        }
    }
    return settings;
}

TFormatSettings& FormatSettings() {
    static TFormatSettings settings = FormatSettingsFrom(TSystemLocaleSource());
    return settings;
}

void ReadFormatSettings(const TLocaleSource& source) { FormatSettings() = FormatSettingsFrom(source); }

void ReadFormatSettings() { ReadFormatSettings(TSystemLocaleSource()); }

} // namespace rtl
