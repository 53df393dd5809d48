#pragma once

#include "TFont.h"

namespace forms {

// The screen the windows appear on.
class TScreen {
public:
    // Logical pixels per inch (96 on a common desktop, 120 for "large fonts").
    virtual int PixelsPerInch() const = 0;

protected:
    ~TScreen() = default;
};

// Measures fonts as the backend will draw them.
class TFontMetrics {
public:
    // The height of a line of text in the font (ascent plus descent), in pixels.
    virtual int TextHeight(const TFont& font) const = 0;

protected:
    ~TFontMetrics() = default;
};

} // namespace forms
