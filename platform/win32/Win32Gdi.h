#pragma once

#include "Win32Api.h"
#include "forms/TColor.h"
#include "forms/TFont.h"

namespace win32 {

// The RGB value of a colour; a system colour as forms::SystemColors maps it.
COLORREF ColorRefOf(forms::TColor color);

// The system's colours (GetSysColor, high contrast included) read into forms::SystemColors: at
// start and at WM_SYSCOLORCHANGE.
void ReadSystemColors();

// A GDI object deleted with its owner.
template <typename Handle>
class TGdiObject {
public:
    TGdiObject() = default;
    explicit TGdiObject(Handle handle) : handle_(handle) {}
    ~TGdiObject() { Reset(); }
    TGdiObject(const TGdiObject&) = delete;
    TGdiObject& operator=(const TGdiObject&) = delete;
    void Reset(Handle handle = nullptr) {
        if (handle_ != nullptr) DeleteObject(handle_);
        handle_ = handle;
    }
    Handle Get() const { return handle_; }
    // Gives the object up to the caller, who deletes it.
    Handle Release() {
        const Handle handle = handle_;
        handle_ = nullptr;
        return handle;
    }

private:
    Handle handle_ = nullptr;
};

// The font of a TFont: a negative Height is the character height in pixels, a positive one the
// cell height; 0 stands for the default (TFont::DrawnHeight). The face name, charset and styles as given.
HFONT CreateFontOf(const forms::TFont& font);

// The line height (tmHeight) of the font as the screen draws it.
int LineHeightOf(HFONT font);

} // namespace win32
