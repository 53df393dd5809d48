#pragma once

#include <cstddef>
#include <string_view>

#include "Win32Api.h"

namespace win32 {

// Moveable global memory of the given size, for the clipboard; freed unless handed over.
class TClipboardMemory {
public:
    explicit TClipboardMemory(std::size_t size) : memory_(GlobalAlloc(GMEM_MOVEABLE, size)) {}
    ~TClipboardMemory() {
        if (memory_ != nullptr) GlobalFree(memory_);
    }
    TClipboardMemory(const TClipboardMemory&) = delete;
    TClipboardMemory& operator=(const TClipboardMemory&) = delete;
    HGLOBAL Get() const { return memory_; }
    // The clipboard owns it from now on.
    void HandedOver() { memory_ = nullptr; }

private:
    HGLOBAL memory_;
};

// Puts the memory on the clipboard as the one format there, owned by owner. OpenClipboard
// fails while another window has the clipboard open: it is tried ten times 30 ms apart before
// giving up. False when the clipboard did not take it.
bool PutOnClipboard(HWND owner, UINT format, TClipboardMemory& memory);

// The text on the clipboard as CF_UNICODETEXT, the same way. True also when there was no memory
// to copy it into (nothing a retry would mend).
bool PutTextOnClipboard(HWND owner, std::wstring_view text);

} // namespace win32
