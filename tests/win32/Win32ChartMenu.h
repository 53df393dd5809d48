#pragma once

// The chart's menu on the Windows backend, read from the system's popup menu while it is up and
// answered with the keys a user presses, from a timer that runs in the menu's own loop.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ChartGestures.h"
#include "Win32Api.h"
#include "os/windows/WideText.h"

namespace win32menu {

inline gestures::TMenuAnswer answer = gestures::TMenuAnswer::Escape;
inline std::vector<gestures::TShownMenu> seenMenus;
// The screen position each menu's window stood at.
inline std::vector<POINT> seenAt;

// The menu window answered last, which Escape closes if it is still up at the next look.
inline HWND answered = nullptr;

// A key pressed as the keyboard sends it: a key-down message with its scan code, which the
// menu's loop translates into a character where the key makes one (Enter's "\r").
inline void PressKey(HWND window, UINT key, UINT scanCode) {
    PostMessageW(window, WM_KEYDOWN, key, 1 | static_cast<LPARAM>(scanCode) << 16);
    PostMessageW(window, WM_KEYUP, key, 1 | static_cast<LPARAM>(scanCode) << 16 | 3u << 30);
}

inline BOOL CALLBACK AnswerMenu(HWND window, LPARAM) {
    wchar_t kind[32] = {};
    GetClassNameW(window, kind, static_cast<int>(std::size(kind)));
    if (std::wstring(kind) != L"#32768" || !IsWindowVisible(window)) return TRUE;
    if (window == answered) {
        PressKey(window, VK_ESCAPE, 0x01); // a disabled item kept it open
        answered = nullptr;
        return FALSE;
    }
    answered = window;
    // MN_GETHMENU: the menu the popup window shows.
    const auto menu = reinterpret_cast<HMENU>(SendMessageW(window, 0x01E1, 0, 0));
    if (menu == nullptr) return TRUE;
    gestures::TShownMenu shown;
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        wchar_t text[256] = {};
        MENUITEMINFOW item = {};
        item.cbSize = sizeof item;
        item.fMask = MIIM_STRING | MIIM_STATE | MIIM_FTYPE;
        item.dwTypeData = text;
        item.cch = static_cast<UINT>(std::size(text) - 1);
        if (!GetMenuItemInfoW(menu, static_cast<UINT>(i), TRUE, &item) || (item.fType & MFT_SEPARATOR) != 0) continue;
        std::wstring plain;
        for (const wchar_t* c = text; *c != 0; ++c) {
            if (*c == L'&' && c[1] != 0) ++c; // the access key's mark; "&&" is one "&"
            plain += *c;
        }
        shown.push_back({os::Utf8FromWide(plain), (item.fState & MFS_GRAYED) == 0});
    }
    seenMenus.push_back(shown);
    RECT frame = {};
    GetWindowRect(window, &frame);
    seenAt.push_back({frame.left, frame.top});
    // The keys a user presses: down to the item (no item is highlighted when a menu opens at a
    // click), then Enter; or Escape.
    const int index = answer == gestures::TMenuAnswer::FitAll        ? 0
                      : answer == gestures::TMenuAnswer::CopyPicture ? 1
                      : answer == gestures::TMenuAnswer::CopyPoints  ? 2
                                                                     : -1;
    if (index < 0) {
        PressKey(window, VK_ESCAPE, 0x01);
        return FALSE;
    }
    for (int i = 0; i <= index; ++i) PressKey(window, VK_DOWN, 0x50);
    PressKey(window, VK_RETURN, 0x1C);
    return FALSE;
}

// Runs in the menu's own loop (and in the test's, where it finds no menu).
inline void CALLBACK LookForMenu(HWND, UINT, UINT_PTR, DWORD) {
    EnumThreadWindows(GetCurrentThreadId(), AnswerMenu, 0);
}

// Looks for the chart's menu while it lives: each menu that opens is read and answered.
class TMenuAnswerer {
public:
    TMenuAnswerer() : timer_(SetTimer(nullptr, 0, 30, LookForMenu)) {
        EXPECT_NE(timer_, 0u);
        seenMenus.clear();
        seenAt.clear();
        answer = gestures::TMenuAnswer::Escape;
        answered = nullptr;
    }
    ~TMenuAnswerer() { KillTimer(nullptr, timer_); }
    TMenuAnswerer(const TMenuAnswerer&) = delete;
    TMenuAnswerer& operator=(const TMenuAnswerer&) = delete;

private:
    UINT_PTR timer_;
};

} // namespace win32menu
