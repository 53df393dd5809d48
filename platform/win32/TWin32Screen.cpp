#include "TWin32Screen.h"

#include <algorithm>
#include <climits>
#include <string>

#include "Win32AnsiText.h"
#include "Win32Gdi.h"

namespace win32 {

int TWin32Screen::PixelsPerInch() const {
    const HDC screen = GetDC(nullptr);
    if (screen == nullptr) return 96;
    const int ppi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return ppi > 0 ? ppi : 96;
}

forms::TScreenArea TWin32Screen::WorkArea() const {
    RECT area = {};
    if (!SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0)) return {};
    return {area.left, area.top, area.right - area.left, area.bottom - area.top};
}

namespace {

forms::TScreenArea WorkAreaOfMonitor(HMONITOR monitor) {
    MONITORINFO info = {};
    info.cbSize = sizeof info;
    if (monitor == nullptr || !GetMonitorInfoW(monitor, &info)) return {};
    const RECT& area = info.rcWork;
    return {area.left, area.top, area.right - area.left, area.bottom - area.top};
}

} // namespace

forms::TScreenArea TWin32Screen::WorkAreaAt(const forms::TScreenArea& frame) const {
    const RECT rect = {frame.Left, frame.Top, frame.Left + frame.Width, frame.Top + frame.Height};
    const forms::TScreenArea area = WorkAreaOfMonitor(MonitorFromRect(&rect, MONITOR_DEFAULTTONEAREST));
    return area.Width > 0 ? area : WorkArea();
}

forms::TScreenArea WorkAreaOf(HWND window) {
    const HMONITOR monitor = window != nullptr ? MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST)
                                               : MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY);
    const forms::TScreenArea area = WorkAreaOfMonitor(monitor);
    return area.Width > 0 ? area : TWin32Screen().WorkArea();
}

int TWin32FontMetrics::TextHeight(const forms::TFont& font) const {
    const TGdiObject<HFONT> handle(CreateFontOf(font));
    return handle.Get() != nullptr ? LineHeightOf(handle.Get()) : 0;
}

int TWin32FontMetrics::TextWidth(const forms::TFont& font, const rtl::AnsiString& text) const {
    const TGdiObject<HFONT> handle(CreateFontOf(font));
    const HDC screen = GetDC(nullptr);
    if (handle.Get() == nullptr || screen == nullptr) {
        if (screen != nullptr) ReleaseDC(nullptr, screen);
        return 0;
    }
    const std::wstring wide = WideFromAnsi(text);
    const HGDIOBJ previous = SelectObject(screen, handle.Get());
    SIZE size = {};
    const bool measured = GetTextExtentPoint32W(screen, wide.c_str(), static_cast<int>(std::min<std::size_t>(wide.size(), INT_MAX)), &size) != 0;
    SelectObject(screen, previous);
    ReleaseDC(nullptr, screen);
    return measured ? size.cx : 0;
}

} // namespace win32
