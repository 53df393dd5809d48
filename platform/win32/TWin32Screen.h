#pragma once

#include "Win32Api.h"
#include "forms/TScreen.h"

namespace win32 {

// The screen's logical resolution (LOGPIXELSY; the process is DPI-aware through its manifest,
// so this is the real value), 96 when it cannot be read.
class TWin32Screen final : public forms::TScreen {
public:
    int PixelsPerInch() const override;
    // SPI_GETWORKAREA: the primary monitor's work area.
    forms::TScreenArea WorkArea() const override;
    // MonitorFromRect (the nearest monitor where the frame lies on none) and its work area.
    forms::TScreenArea WorkAreaAt(const forms::TScreenArea& frame) const override;
};

// Text heights of fonts as GDI draws them (tmHeight), and widths of texts in them.
// The work area of the monitor window is on (MonitorFromWindow: the nearest one, the primary for
// no window), as the system's message box reads it for its owner.
forms::TScreenArea WorkAreaOf(HWND window);

class TWin32FontMetrics final : public forms::TFontMetrics {
public:
    int TextHeight(const forms::TFont& font) const override;
    // As a static text draws it (GetTextExtentPoint32 on the screen).
    int TextWidth(const forms::TFont& font, const rtl::AnsiString& text) const override;
};

} // namespace win32
