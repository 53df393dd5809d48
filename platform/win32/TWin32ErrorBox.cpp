#include "TWin32ErrorBox.h"

#include <algorithm>
#include <climits>

#include "Win32Gdi.h"

namespace win32 {
namespace {

constexpr int TextId = 100;

// The message font of the desktop, which the system's box uses.
HFONT CreateMessageFont() {
    NONCLIENTMETRICSW metrics = {};
    metrics.cbSize = sizeof metrics;
    if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) return nullptr;
    return CreateFontIndirectW(&metrics.lfMessageFont);
}

RECT WorkArea() {
    RECT area = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    return area;
}

// The text's size drawn in font at most width wide, wrapped at words; a word wider than width
// widens it (wrapInsideWords false) or is broken (true), as an edit breaks it.
SIZE Measure(HFONT font, const std::wstring& text, int width, bool wrapInsideWords) {
    const HDC screen = GetDC(nullptr);
    const HGDIOBJ previous = SelectObject(screen, font);
    RECT box = {0, 0, std::max(1, width), 0};
    const UINT format = DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX | DT_EXPANDTABS | (wrapInsideWords ? DT_EDITCONTROL : 0);
    DrawTextW(screen, text.c_str(), static_cast<int>(std::min<std::size_t>(text.size(), INT_MAX)), &box, format);
    SelectObject(screen, previous);
    ReleaseDC(nullptr, screen);
    return {box.right - box.left, box.bottom - box.top};
}

// The text with its line ends as an edit shows them.
std::wstring WithCarriageReturns(const std::wstring& text) {
    std::wstring out;
    out.reserve(text.size() + text.size() / 8);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == L'\n' && (i == 0 || text[i - 1] != L'\r')) out += L'\r';
        out += text[i];
    }
    return out;
}

bool IsBlank(wchar_t c) { return c == L' ' || c == L'\t'; }

// Where the text area may wrap a line: before a word, and inside a word that begins the line (a
// word too long for a line breaks where it fills it). Wine's edit, left to its own breaks, puts
// the end of a long word and the words after it on one line wider than the area, cut off at its
// edge: once the line's first word alone is too wide it forgets how wide what it measured was.
// Asked for the break before a position inside the first word, this answers the position before
// it, so the edit tries ever shorter pieces of the word until one fits (and Ctrl+Left there moves
// by a character).
int CALLBACK BreakBeforeWords(LPWSTR text, int current, int length, int code) {
    if (text == nullptr || length <= 0) return 0;
    current = std::clamp(current, 0, length);
    switch (code) {
    case WB_ISDELIMITER: return current < length && IsBlank(text[current]);
    case WB_LEFT: { // the start of the word before current
        int start = current > 0 ? current - 1 : 0;
        while (start > 0 && IsBlank(text[start])) --start;
        while (start > 0 && !IsBlank(text[start - 1])) --start;
        return start > 0 ? start : std::max(0, current - 1);
    }
    case WB_RIGHT: // the start of the word after current
        while (current < length && !IsBlank(text[current])) ++current;
        while (current < length && IsBlank(text[current])) ++current;
        return current;
    default: return 0;
    }
}

} // namespace

bool SystemBoxShowsWhole(const std::wstring& text) {
    const TGdiObject<HFONT> font(CreateMessageFont());
    if (font.Get() == nullptr) return true;
    const HDC screen = GetDC(nullptr);
    const HGDIOBJ previous = SelectObject(screen, font.Get());
    TEXTMETRICW metrics = {};
    GetTextMetricsW(screen, &metrics);
    SelectObject(screen, previous);
    ReleaseDC(nullptr, screen);
    const RECT area = WorkArea();
    const int widest = (area.right - area.left) * 2 / 3;
    const int tallest = (area.bottom - area.top) * 2 / 3;
    // The system's box wraps its text at a width of its own choosing (Wine's at its template's,
    // some 300 pixels; Windows' wider): measured at forty average characters, no wider than it
    // may wrap, the text is at its tallest, and a word wider than that widens the measure.
    const int narrowest = std::min(widest, std::max<int>(1, metrics.tmAveCharWidth) * 40);
    const SIZE size = Measure(font.Get(), text, narrowest, false);
    return size.cx <= widest && size.cy <= tallest;
}

void TWin32ErrorBox::Show(HWND owner, const std::wstring& caption, const std::wstring& text) {
    const TGdiObject<HFONT> font(CreateMessageFont());
    TWin32ErrorBox box;
    RegisterClasses();
    const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
    const DWORD exStyle = WS_EX_DLGMODALFRAME;
    box.CreateOwn(exStyle, ErrorBoxClassName, style, owner);
    const HWND window = box.Handle();
    SetWindowTextW(window, caption.c_str());

    // Measures in the message font: margins of one line's height, the icon, the text area, OK.
    const HDC screen = GetDC(nullptr);
    const HGDIOBJ previous = SelectObject(screen, font.Get());
    TEXTMETRICW metrics = {};
    GetTextMetricsW(screen, &metrics);
    SIZE okText = {};
    GetTextExtentPoint32W(screen, L"OK", 2, &okText);
    SelectObject(screen, previous);
    ReleaseDC(nullptr, screen);
    const int line = std::max<int>(1, metrics.tmHeight);
    const int margin = line;
    const int icon = GetSystemMetrics(SM_CXICON);
    const int scrollBar = GetSystemMetrics(SM_CXVSCROLL);
    const int buttonWidth = std::max<int>(okText.cx + 2 * line, line * 5);
    const int buttonHeight = line * 7 / 4;

    RECT frame = {0, 0, 0, 0};
    AdjustWindowRectEx(&frame, style, FALSE, exStyle);
    const int frameWidth = frame.right - frame.left;
    const int frameHeight = frame.bottom - frame.top;
    const RECT area = WorkArea();
    const int areaWidth = area.right - area.left;
    const int areaHeight = area.bottom - area.top;
    // The whole box within two thirds of the work area.
    const int chromeWidth = frameWidth + 3 * margin + icon + scrollBar;
    const int chromeHeight = frameHeight + 3 * margin + buttonHeight;
    const int widest = std::max(line, areaWidth * 2 / 3 - chromeWidth);
    const int tallest = std::max(line, areaHeight * 2 / 3 - chromeHeight);
    const SIZE wrapped = Measure(font.Get(), text, widest, true);
    const int textWidth = std::min(widest, std::max<int>(wrapped.cx, buttonWidth)) + scrollBar;
    const int textHeight = std::clamp<int>(wrapped.cy, icon, tallest);

    const int clientWidth = 3 * margin + icon + textWidth;
    const int clientHeight = 3 * margin + std::max(icon, textHeight) + buttonHeight;
    const int width = clientWidth + frameWidth;
    const int height = clientHeight + frameHeight;
    RECT place = area;
    if (owner != nullptr) GetWindowRect(owner, &place);
    const int left = std::clamp<int>((place.left + place.right - width) / 2, area.left, std::max<int>(area.left, area.right - width));
    const int top = std::clamp<int>((place.top + place.bottom - height) / 2, area.top, std::max<int>(area.top, area.bottom - height));
    SetWindowPos(window, nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);

    const HWND iconWindow = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_ICON, margin, margin, icon, icon, window,
                                            nullptr, Instance(), nullptr);
    SendMessageW(iconWindow, STM_SETICON, reinterpret_cast<WPARAM>(LoadIconW(nullptr, reinterpret_cast<LPCWSTR>(IDI_HAND))), 0);
    // Without ES_AUTOHSCROLL a multiline edit wraps at words and breaks a word longer than a line.
    const HWND textWindow = CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE | ES_READONLY,
                                            2 * margin + icon, margin, textWidth, textHeight, window,
                                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(TextId)), Instance(), nullptr);
    SendMessageW(textWindow, WM_SETFONT, reinterpret_cast<WPARAM>(font.Get()), FALSE);
    SendMessageW(textWindow, EM_SETLIMITTEXT, 0, 0);
    SendMessageW(textWindow, EM_SETWORDBREAKPROC, 0, reinterpret_cast<LPARAM>(&BreakBeforeWords));
    SetWindowTextW(textWindow, WithCarriageReturns(text).c_str());
    const HWND ok = CreateWindowExW(0, L"BUTTON", L"OK", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON,
                                    (clientWidth - buttonWidth) / 2, clientHeight - margin - buttonHeight, buttonWidth,
                                    buttonHeight, window, reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDOK)), Instance(), nullptr);
    SendMessageW(ok, WM_SETFONT, reinterpret_cast<WPARAM>(font.Get()), FALSE);

    // Modal to its owner, as the system's box is.
    const bool ownerWasEnabled = owner != nullptr && !EnableWindow(owner, FALSE);
    ShowWindow(window, SW_SHOW);
    SetForegroundWindow(window);
    SetFocus(ok);
    MSG message = {};
    while (!box.answered_) {
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got == 0 || got == -1) {
            // For the loop outside, which ends the program.
            if (got == 0) PostQuitMessage(static_cast<int>(message.wParam));
            break;
        }
        if (IsDialogMessageW(window, &message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    if (ownerWasEnabled) EnableWindow(owner, TRUE);
    ShowWindow(window, SW_HIDE);
    if (owner != nullptr) SetActiveWindow(owner);
}

bool TWin32ErrorBox::HandleMessage(UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
    switch (message) {
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
            answered_ = true;
            result = 0;
            return true;
        }
        return false;
    case WM_CLOSE:
        answered_ = true;
        result = 0;
        return true;
    case WM_CTLCOLORSTATIC: // the read-only text on the box's face
        result = reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
        return false;
    default:
        return false;
    }
}

} // namespace win32
