#include "Win32Gdi.h"

#include <algorithm>
#include <cwchar>
#include <string>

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

namespace {

struct TFamilySearch {
    const wchar_t* family;
    bool found = false;
};

int CALLBACK CompareListedFamily(const LOGFONTW* listed, const TEXTMETRICW*, DWORD, LPARAM data) {
    auto& search = *reinterpret_cast<TFamilySearch*>(data);
    search.found = _wcsicmp(listed->lfFaceName, search.family) == 0;
    return search.found ? 0 : 1; // 0 ends the enumeration
}

// Whether the system has a font family of that very name: EnumFontFamiliesExW also lists a
// family for a name that the registry's font substitutes map to it, so the name each family is
// listed under is compared.
bool FamilyInstalled(const wchar_t* family) {
    LOGFONTW wanted = {};
    wanted.lfCharSet = DEFAULT_CHARSET;
    wcsncpy(wanted.lfFaceName, family, LF_FACESIZE - 1);
    const HDC screen = GetDC(nullptr);
    if (screen == nullptr) return false;
    TFamilySearch search{family};
    EnumFontFamiliesExW(screen, &wanted, CompareListedFamily, reinterpret_cast<LPARAM>(&search), 0);
    ReleaseDC(nullptr, screen);
    return search.found;
}

// The line height (tmHeight) of Tahoma at a character height of charHeight pixels.
int TahomaLineHeight(int charHeight) {
    const TGdiObject<HFONT> font(CreateFontW(-charHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                                             OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                             DEFAULT_PITCH | FF_DONTCARE, L"Tahoma"));
    return font.Get() != nullptr ? LineHeightOf(font.Get()) : 0;
}

// The character height Tahoma stands in for "MS Sans Serif" at (a LOGFONT height): the
// smallest near the one asked whose lines are at least as high as MS Sans Serif's, which draws
// a character height of 14 on lines 16 pixels high. The form scales its controls by its font's
// line height, and Tahoma's text is as wide for its line height as MS Sans Serif's (at the
// design's lines of 16 pixels both set the caption between the fields in its 149 pixels), so
// Tahoma at the height asked, whose lines are a pixel higher, would be too wide where the form
// is not scaled. A cell height (positive) is the line height itself. The last height asked is
// kept (a form's font is made in one height several times over; fonts are made on the window
// thread).
int TahomaHeightFor(int height) {
    if (height >= 0) return height;
    static int lastAsked = 0, lastChosen = 0;
    if (height == lastAsked) return lastChosen;
    const int charHeight = -height;
    const int wanted = (charHeight * 16 + 13) / 14; // rounded up
    int best = charHeight;
    for (int candidate = std::max(1, charHeight - 4); candidate <= charHeight + 2; ++candidate) {
        if (TahomaLineHeight(candidate) >= wanted) {
            best = candidate;
            break;
        }
    }
    lastAsked = height;
    lastChosen = -best;
    return lastChosen;
}

// The face a font of that name is made in, and its height. "MS Sans Serif" is a bitmap font on
// Windows, one copy per code page and none linked: on a Windows whose language for non-Unicode
// programs is not Cyrillic it has no Cyrillic, and it is never smoothed. Its TrueType successor,
// "Microsoft Sans Serif", has its metrics and Cyrillic. Windows maps the dialogs' logical face
// "MS Shell Dlg" to it (the FontSubstitutes key), not the name "MS Sans Serif", so the
// substitution for that name is made here; where it is missing (Wine has no copy), Tahoma, which every Windows
// and Wine have, with Cyrillic. Neither is left to the font mapper, whose stand-in for a missing
// face may be any sans serif (Wine's is DejaVu Sans, a fifth wider, which pushes the caption
// between the fields under the Y field). Every other face is as given.
struct TFace {
    std::wstring Name;
    int Height;
};

TFace FaceOf(const forms::TFont& font) {
    std::wstring name = WideFromAnsi(font.Name);
    if (_wcsicmp(name.c_str(), L"MS Sans Serif") != 0) return {std::move(name), font.DrawnHeight()};
    // Which successor the system has is looked up once: a font installed later is seen at the
    // next start.
    static const bool tahoma = !FamilyInstalled(L"Microsoft Sans Serif") && FamilyInstalled(L"Tahoma");
    if (tahoma) return {L"Tahoma", TahomaHeightFor(font.DrawnHeight())};
    return {L"Microsoft Sans Serif", font.DrawnHeight()};
}

} // namespace

HFONT CreateFontOf(const forms::TFont& font) {
    const TFace face = FaceOf(font);
    // CreateFontW takes at most LF_FACESIZE - 1 characters of the face and ignores the rest.
    return CreateFontW(face.Height, 0, 0, 0, (font.Style & forms::fsBold) != 0 ? FW_BOLD : FW_NORMAL,
                       (font.Style & forms::fsItalic) != 0, (font.Style & forms::fsUnderline) != 0,
                       (font.Style & forms::fsStrikeOut) != 0, static_cast<DWORD>(font.Charset & 0xFF),
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                       face.Name.c_str());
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
