#include "TWin32Screen.h"

#include "Win32Gdi.h"

namespace win32 {

int TWin32Screen::PixelsPerInch() const {
    const HDC screen = GetDC(nullptr);
    if (screen == nullptr) return 96;
    const int ppi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return ppi > 0 ? ppi : 96;
}

int TWin32FontMetrics::TextHeight(const forms::TFont& font) const {
    const TGdiObject<HFONT> handle(CreateFontOf(font));
    return handle.Get() != nullptr ? LineHeightOf(handle.Get()) : 0;
}

} // namespace win32
