#pragma once

// Reads the application's error boxes on the Windows backend while they are up, the system's
// (MessageBoxW) and the program's own, and answers each with a key as the keyboard sends it.

#include <algorithm>
#include <string>
#include <vector>

#include "Win32Form1.h"

// What a box showed, read from its windows while it was up.
struct TWin32BoxSeen {
    std::wstring className; // "#32770", the system's dialog class, for both boxes
    bool textArea = false;  // the text in an edit (the program's own box), not a static text
    bool scrollBar = false; // the text's area has a vertical scroll bar
    std::wstring caption;
    std::wstring text; // line ends as "\n"
    std::vector<std::wstring> buttons;
    bool errorIcon = false; // the system's error icon
    HWND owner = nullptr;
    bool ownerEnabled = true;
    RECT frame = {};
    RECT workArea = {};
    bool linesFit = false;      // no line wider than the control that shows the text
    bool textReachable = false; // every line shows, or the control scrolls to it
    bool scrolls = false;       // the text's area has a vertical scroll bar with room to move
    bool okInView = false;      // the OK button lies whole inside the box's client area
    struct TLine {
        std::wstring text;
        bool wrapped; // ends where the edit wrapped the text, not at a line break of it
    };
    std::vector<TLine> lines; // the edit's lines (none for the system's box)
    bool closedByKey = true;  // false once the box is found again after its key
};

inline std::vector<TWin32BoxSeen> boxesSeen;
inline WPARAM boxAnswerKey = VK_RETURN;

inline std::wstring FullText(HWND window) {
    const int length = GetWindowTextLengthW(window);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    text.resize(static_cast<std::size_t>(std::max(0, GetWindowTextW(window, text.data(), length + 1))));
    return text;
}

// The width of text drawn in the font selected into dc.
inline int TextWidth(HDC dc, const std::wstring& text) {
    SIZE size = {};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    return size.cx;
}

// A static text control: the text laid out as the control draws it (at words, within its width),
// and whether that fits its client area.
inline void ReadStaticText(HWND child, TWin32BoxSeen& into) {
    into.text = FullText(child);
    RECT client = {};
    GetClientRect(child, &client);
    const HDC dc = GetDC(child);
    const HGDIOBJ previous = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(child, WM_GETFONT, 0, 0)));
    RECT laid = {0, 0, client.right, 0};
    const UINT prefix = (GetWindowLongPtrW(child, GWL_STYLE) & SS_NOPREFIX) != 0 ? DT_NOPREFIX : 0;
    DrawTextW(dc, into.text.c_str(), static_cast<int>(into.text.size()), &laid, DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS | prefix);
    SelectObject(dc, previous);
    ReleaseDC(child, dc);
    into.linesFit = laid.right <= client.right;
    into.textReachable = laid.bottom <= client.bottom;
}

// A multiline edit: each of its lines as it wraps them measured against its formatting
// rectangle, and its vertical scroll bar.
inline void ReadEditText(HWND child, TWin32BoxSeen& into) {
    const std::wstring raw = FullText(child); // the edit's indices count its "\r\n"
    into.textArea = true;
    // The text without the edit's soft line breaks ("\r\r\n", where a line was wrapped), its own
    // breaks as "\n".
    into.text.clear();
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw.compare(i, 3, L"\r\r\n") == 0) {
            i += 2;
        } else if (raw[i] != L'\r') {
            into.text += raw[i];
        }
    }
    RECT format = {};
    SendMessageW(child, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
    const int lines = static_cast<int>(SendMessageW(child, EM_GETLINECOUNT, 0, 0));
    const HDC dc = GetDC(child);
    const HGDIOBJ previous = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(child, WM_GETFONT, 0, 0)));
    TEXTMETRICW metrics = {};
    GetTextMetricsW(dc, &metrics);
    into.linesFit = true;
    for (int line = 0; line < lines; ++line) {
        const auto start = static_cast<std::size_t>(SendMessageW(child, EM_LINEINDEX, line, 0));
        const auto length = static_cast<std::size_t>(SendMessageW(child, EM_LINELENGTH, start, 0));
        const std::wstring piece = start < raw.size() ? raw.substr(start, length) : std::wstring();
        // Blanks at a line's end show nothing: they may hang past the edge.
        const std::wstring shown = piece.substr(0, piece.find_last_not_of(L" \t") + 1);
        into.linesFit = into.linesFit && TextWidth(dc, shown) <= format.right - format.left;
        const LRESULT next = line + 1 < lines ? SendMessageW(child, EM_LINEINDEX, line + 1, 0) : -1;
        const auto at = static_cast<std::size_t>(next);
        const bool softBreak = next >= 3 && at <= raw.size() && raw.compare(at - 3, 3, L"\r\r\n") == 0;
        const bool atBreak = next > 0 && at <= raw.size() && raw[at - 1] == L'\n' && !softBreak;
        into.lines.push_back({piece, next > 0 && !atBreak});
    }
    SelectObject(dc, previous);
    ReleaseDC(child, dc);
    SCROLLINFO scroll = {};
    scroll.cbSize = sizeof scroll;
    scroll.fMask = SIF_ALL;
    into.scrollBar = (GetWindowLongPtrW(child, GWL_STYLE) & WS_VSCROLL) != 0;
    const bool hasScroll = into.scrollBar && GetScrollInfo(child, SB_VERT, &scroll);
    into.scrolls = hasScroll && scroll.nMax - scroll.nMin + 1 > static_cast<int>(scroll.nPage);
    const int shown = metrics.tmHeight > 0 ? (format.bottom - format.top) / metrics.tmHeight : 0;
    into.textReachable = lines <= shown || (into.scrolls && scroll.nMax - scroll.nMin + 1 >= lines);
}

inline BOOL CALLBACK ReadBoxPart(HWND child, LPARAM box) {
    TWin32BoxSeen& into = *reinterpret_cast<TWin32BoxSeen*>(box);
    const std::wstring kind = ClassOf(child);
    if (_wcsicmp(kind.c_str(), L"Button") == 0) {
        into.buttons.push_back(FullText(child));
        RECT button = {};
        RECT client = {};
        GetWindowRect(child, &button);
        const HWND parent = GetParent(child);
        GetClientRect(parent, &client);
        MapWindowPoints(parent, nullptr, reinterpret_cast<POINT*>(&client), 2);
        into.okInView = button.left >= client.left && button.top >= client.top && button.right <= client.right &&
                        button.bottom <= client.bottom;
    }
    if (_wcsicmp(kind.c_str(), L"Static") == 0) {
        if ((GetWindowLongPtrW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON) {
            const auto icon = reinterpret_cast<HICON>(SendMessageW(child, STM_GETICON, 0, 0));
            into.errorIcon = into.errorIcon || (icon != nullptr && icon == LoadIconW(nullptr, reinterpret_cast<LPCWSTR>(IDI_HAND)));
        } else if (IsWindowVisible(child) && !FullText(child).empty()) {
            ReadStaticText(child, into);
        }
    }
    if (_wcsicmp(kind.c_str(), L"Edit") == 0) ReadEditText(child, into);
    return TRUE;
}

// Marks a box answered with its key: found again, the key did not close it.
inline constexpr const wchar_t* AnsweredMark = L"PlotTestAnswered";

inline BOOL CALLBACK ReadAndAnswerABox(HWND window, LPARAM) {
    const std::wstring kind = ClassOf(window);
    if (kind != L"#32770" || !IsWindowVisible(window)) return TRUE;
    if (GetPropW(window, AnsweredMark) != nullptr) {
        if (!boxesSeen.empty()) boxesSeen.back().closedByKey = false;
        PostMessageW(window, WM_COMMAND, IDOK, 0);
        return FALSE;
    }
    TWin32BoxSeen box;
    box.className = kind;
    box.caption = FullText(window);
    box.owner = GetWindow(window, GW_OWNER);
    box.ownerEnabled = box.owner == nullptr || IsWindowEnabled(box.owner);
    GetWindowRect(window, &box.frame);
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
    box.workArea = monitor.rcWork;
    EnumChildWindows(window, ReadBoxPart, reinterpret_cast<LPARAM>(&box));
    boxesSeen.push_back(box);
    SetPropW(window, AnsweredMark, reinterpret_cast<HANDLE>(1));
    // The key as the keyboard sends it to the box's focused control (its OK button).
    const HWND focused = GetFocus();
    const HWND target = focused != nullptr ? focused : window;
    PostMessageW(target, WM_KEYDOWN, boxAnswerKey, 1);
    PostMessageW(target, WM_KEYUP, boxAnswerKey, static_cast<LPARAM>(1 | (1u << 30) | (1u << 31)));
    return FALSE;
}

// For a thread timer: runs in the box's own loop.
inline void CALLBACK LookForAnErrorBox(HWND, UINT, UINT_PTR, DWORD) {
    EnumThreadWindows(GetCurrentThreadId(), ReadAndAnswerABox, 0);
}
