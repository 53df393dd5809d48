#include "Win32Clipboard.h"

#include <cstring>

namespace win32 {

bool PutOnClipboard(HWND owner, UINT format, TClipboardMemory& memory) {
    constexpr int Attempts = 10;
    bool open = false;
    for (int attempt = 0; attempt < Attempts && !open; ++attempt) {
        if (attempt > 0) Sleep(30);
        open = OpenClipboard(owner) != FALSE;
    }
    if (!open) return false;
    bool placed = false;
    if (EmptyClipboard()) placed = SetClipboardData(format, memory.Get()) != nullptr;
    CloseClipboard();
    if (placed) memory.HandedOver();
    return placed;
}

bool PutTextOnClipboard(HWND owner, std::wstring_view text) {
    TClipboardMemory memory((text.size() + 1) * sizeof(wchar_t));
    if (memory.Get() == nullptr) return true;
    auto* to = static_cast<wchar_t*>(GlobalLock(memory.Get()));
    if (to == nullptr) return true;
    std::memcpy(to, text.data(), text.size() * sizeof(wchar_t));
    to[text.size()] = L'\0';
    GlobalUnlock(memory.Get());
    return PutOnClipboard(owner, CF_UNICODETEXT, memory);
}

} // namespace win32
