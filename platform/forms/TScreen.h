#pragma once

#include "TFont.h"
#include "rtl/AnsiString.h"

namespace forms {

// A rectangle on the screen, in the units of the forms' positions.
struct TScreenArea {
    int Left = 0;
    int Top = 0;
    int Width = 0; // 0: not known
    int Height = 0;
};

// The screen the windows appear on.
class TScreen {
public:
    // Logical pixels per inch (96 on a common desktop, 120 for "large fonts").
    virtual int PixelsPerInch() const = 0;
    // The part of the screen windows may cover (without the panels and task bars), in the units
    // of the forms' positions; a Width of 0 where it is not known.
    virtual TScreenArea WorkArea() const = 0;
    // The work area of the monitor a window with this frame is on (the one it overlaps most, else
    // the nearest); a screen that knows one monitor only gives WorkArea().
    virtual TScreenArea WorkAreaAt(const TScreenArea& frame) const {
        (void)frame;
        return WorkArea();
    }

protected:
    ~TScreen() = default;
};

// Measures fonts as the backend will draw them.
class TFontMetrics {
public:
    // The height of a line of text in the font (ascent plus descent), in pixels.
    virtual int TextHeight(const TFont& font) const = 0;
    // The width of one line of text drawn in the font, in pixels (rounded up).
    virtual int TextWidth(const TFont& font, const rtl::AnsiString& text) const = 0;

protected:
    ~TFontMetrics() = default;
};

} // namespace forms
