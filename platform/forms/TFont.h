#pragma once

#include <cstdint>

#include "TColor.h"
#include "rtl/AnsiString.h"

namespace forms {

class TPropertyTable;

// Character sets of a font.
inline constexpr int ANSI_CHARSET = 0;
inline constexpr int DEFAULT_CHARSET = 1;
inline constexpr int RUSSIAN_CHARSET = 204;

// Font styles, as bits of TFontStyles.
using TFontStyles = std::uint8_t;
inline constexpr TFontStyles fsBold = 1;
inline constexpr TFontStyles fsItalic = 2;
inline constexpr TFontStyles fsUnderline = 4;
inline constexpr TFontStyles fsStrikeOut = 8;

// The height of a font that is not given one.
inline constexpr int DefaultFontHeight = -11;

// A font description. Height < 0 is the character height in pixels without internal leading;
// Height > 0 is the cell height including it; 0 stands for the default height.
struct TFont {
    int Charset = DEFAULT_CHARSET;
    TColor Color = clWindowText;
    int Height = DefaultFontHeight;
    rtl::AnsiString Name = "MS Sans Serif";
    TFontStyles Style = 0;
    friend bool operator==(const TFont&, const TFont&) = default;

    // The height the font is drawn at.
    int DrawnHeight() const { return Height == 0 ? DefaultFontHeight : Height; }
};

// The published properties of a font (a form's Font).
const TPropertyTable& FontProperties();

} // namespace forms
