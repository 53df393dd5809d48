#include "Win32Dpi.h"

#include "TWin32Screen.h"

namespace win32 {
namespace {

// Declared by <winuser.h> only for Windows 10 and later, which the program does not require:
// looked up in user32 at run time.
using TGetDpiForWindow = UINT(WINAPI*)(HWND);
using TAdjustWindowRectExForDpi = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);

template <typename TFunction>
TFunction User32Function(const char* name) {
    const HMODULE user32 = GetModuleHandleW(L"user32.dll");
    if (user32 == nullptr) return nullptr;
    return reinterpret_cast<TFunction>(reinterpret_cast<void*>(GetProcAddress(user32, name)));
}

} // namespace

int DpiOf(HWND window) {
    static const auto getDpiForWindow = User32Function<TGetDpiForWindow>("GetDpiForWindow");
    if (getDpiForWindow != nullptr && window != nullptr) {
        if (const UINT dpi = getDpiForWindow(window); dpi > 0) return static_cast<int>(dpi);
    }
    return TWin32Screen().PixelsPerInch();
}

SIZE FrameSizeOf(DWORD style, DWORD exStyle, int dpi) {
    static const auto adjustForDpi = User32Function<TAdjustWindowRectExForDpi>("AdjustWindowRectExForDpi");
    RECT frame = {0, 0, 0, 0};
    const bool adjusted = adjustForDpi != nullptr && dpi > 0
                              ? adjustForDpi(&frame, style, FALSE, exStyle, static_cast<UINT>(dpi)) != FALSE
                              : AdjustWindowRectEx(&frame, style, FALSE, exStyle) != FALSE;
    if (!adjusted) return {0, 0};
    return {frame.right - frame.left, frame.bottom - frame.top};
}

} // namespace win32
