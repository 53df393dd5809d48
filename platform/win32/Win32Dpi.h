#pragma once

#include "Win32Api.h"

namespace win32 {

// The resolution a window is shown at, in pixels per inch: its monitor's where the system
// scales per monitor (GetDpiForWindow, Windows 10 1607 and later), else the screen's.
int DpiOf(HWND window);

// How much wider and higher than its client area a window of these styles is at that
// resolution: AdjustWindowRectExForDpi where the system has it (Windows 10 1607 and later),
// else AdjustWindowRectEx, which gives the frame at the system's resolution.
SIZE FrameSizeOf(DWORD style, DWORD exStyle, int dpi);

} // namespace win32
