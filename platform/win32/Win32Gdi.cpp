#include "Win32Gdi.h"

#include "Win32AnsiText.h"

#include "forms/TSystemColors.h"

namespace win32 {

COLORREF ColorRefOf(forms::TColor color) {
    const forms::TColor rgb = forms::SystemColors().Rgb(color);
    return RGB(forms::RedOf(rgb), forms::GreenOf(rgb), forms::BlueOf(rgb));
}

void ReadSystemColors() {
    // COLORREF and the table's colours are both 0x00BBGGRR.
    for (unsigned index = 0; index < forms::TSystemColors::Count; ++index) {
        forms::SystemColors().Set(index, GetSysColor(static_cast<int>(index)));
    }
}

HFONT CreateFontOf(const forms::TFont& font) {
    // "MS Sans Serif" is a bitmap font on Windows, one copy per code page and none linked: on a
    // Windows whose language for non-Unicode programs is not Cyrillic it has no Cyrillic, and it
    // is never smoothed. Its TrueType successor has its metrics and Cyrillic; Windows makes the
    // same substitution for dialog fonts. Every other face is as given.
    std::wstring face = WideFromAnsi(font.Name);
    if (_wcsicmp(face.c_str(), L"MS Sans Serif") == 0) face = L"Microsoft Sans Serif";
    // CreateFontW takes at most LF_FACESIZE - 1 characters of the face and ignores the rest.
    return CreateFontW(font.DrawnHeight(), 0, 0, 0, (font.Style & forms::fsBold) != 0 ? FW_BOLD : FW_NORMAL,
                       (font.Style & forms::fsItalic) != 0, (font.Style & forms::fsUnderline) != 0,
                       (font.Style & forms::fsStrikeOut) != 0, static_cast<DWORD>(font.Charset & 0xFF),
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                       face.c_str());
}

int LineHeightOf(HFONT font) {
    const HDC screen = GetDC(nullptr);
    if (screen == nullptr) return 0;
    const HGDIOBJ saved = SelectObject(screen, font);
    TEXTMETRICW metrics = {};
    const bool measured = GetTextMetricsW(screen, &metrics) != 0;
    SelectObject(screen, saved);
    ReleaseDC(nullptr, screen);
    return measured ? metrics.tmHeight : 0;
}

} // namespace win32
