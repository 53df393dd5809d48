#pragma once

// The program on the Windows backend as start-up makes it, with Form1, for tests that look at
// its native windows; and a way to read and answer the system's error boxes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "G1.h"
#include "Win32AnsiText.h"
#include "Win32Api.h"
#include "Win32Window.h"
#include "application/TApplication.h"
#include "reader/TResourceTable.h"
#include "rtl/FormatSettings.h"
#include "os/LocaleSource.h"
#include "win32/TWin32BackendScope.h"
#include "win32/TWin32NativeApplication.h"

inline std::wstring WindowText(HWND window) {
    wchar_t text[512] = {};
    GetWindowTextW(window, text, static_cast<int>(std::size(text)));
    return text;
}

inline std::wstring ClassOf(HWND window) {
    wchar_t name[128] = {};
    GetClassNameW(window, name, static_cast<int>(std::size(name)));
    return name;
}

// The face the system selects for font: the font's own face where it is installed, else the
// font mapper's stand-in for it.
inline std::wstring SelectedFace(HFONT font) {
    const HDC screen = GetDC(nullptr);
    const HGDIOBJ previous = SelectObject(screen, font);
    wchar_t face[LF_FACESIZE] = {};
    GetTextFaceW(screen, LF_FACESIZE, face);
    SelectObject(screen, previous);
    ReleaseDC(nullptr, screen);
    return face;
}

inline HWND HandleOf(const forms::TControl& control) { return dynamic_cast<win32::TWin32Window&>(*control.Peer()).Handle(); }

// The program as start-up makes it, with Form1 shown, without its loop: each test hands the
// waiting messages to the loop's own handling.
class Form1Window : public ::testing::Test {
protected:
    Form1Window() : application_(native_, locale_, reader::EmbeddedResources()) {
        application_.CreateForm(Form1);
    }
    ~Form1Window() override { Form1 = nullptr; }

    void ShowForm() {
        Form1->Show();
        Pump();
    }
    void Pump() {
        // Messages that others post while these are handled come in the same turn.
        for (int i = 0; i < 5; ++i) {
            native_.HandlePendingMessages();
            Sleep(10);
        }
    }
    HWND FormWindow() const { return HandleOf(*Form1); }
    // Tab as the keyboard sends it to the window that has the focus.
    void Tab() {
        PostMessageW(GetFocus(), WM_KEYDOWN, VK_TAB, 0);
        Pump();
    }
    // Alt and a character, as the loop's TranslateMessage makes it of the keys.
    void AltKey(wchar_t character) {
        PostMessageW(GetFocus(), WM_SYSCHAR, character, 1 << 29);
        Pump();
    }
    void Type(forms::TEdit& edit, const wchar_t* text) { SetWindowTextW(HandleOf(edit), text); }

    const rtl::TFormatSettingsOverride decimalPoint_{'.'};
    win32::TWin32NativeApplication native_;
    const win32::TWin32BackendScope backend_;
    const os::TSystemLocaleSource locale_;
    application::TApplication application_;
};

// What an error box showed, read while it was up, before it was answered with OK.
struct TSeenBox {
    std::wstring caption;
    std::wstring text;
    std::vector<std::wstring> buttons;
    bool icon = false;
    HWND owner = nullptr;
};
inline std::vector<TSeenBox> seenBoxes;

inline BOOL CALLBACK ReadChild(HWND child, LPARAM box) {
    TSeenBox& seen = *reinterpret_cast<TSeenBox*>(box);
    const std::wstring kind = ClassOf(child);
    if (_wcsicmp(kind.c_str(), L"Button") == 0) seen.buttons.push_back(WindowText(child));
    if (_wcsicmp(kind.c_str(), L"Static") == 0) {
        if ((GetWindowLongPtrW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON) {
            seen.icon = seen.icon || SendMessageW(child, STM_GETICON, 0, 0) != 0;
        } else if (!WindowText(child).empty()) {
            seen.text = WindowText(child);
        }
    }
    return TRUE;
}

inline BOOL CALLBACK AnswerBox(HWND window, LPARAM) {
    if (ClassOf(window) != L"#32770" || !IsWindowVisible(window)) return TRUE;
    TSeenBox seen;
    seen.caption = WindowText(window);
    seen.owner = GetWindow(window, GW_OWNER);
    EnumChildWindows(window, ReadChild, reinterpret_cast<LPARAM>(&seen));
    seenBoxes.push_back(seen);
    PostMessageW(window, WM_COMMAND, IDOK, 0);
    return FALSE;
}

// Runs in the box's own loop.
inline void CALLBACK LookForBox(HWND, UINT, UINT_PTR, DWORD) { EnumThreadWindows(GetCurrentThreadId(), AnswerBox, 0); }
