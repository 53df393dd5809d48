// Two thousand commands through the real message loop of the Windows backend, every error box
// answered: the program stays up, every failing command shows exactly one box, and the process's
// private bytes stay flat.

#include <random>
#include <string>

#include "Win32Form1.h"
// After <windows.h>, which it needs; its GetProcessMemoryInfo is kernel32's (Windows 7 on).
#include <psapi.h>

#include "SoakTexts.h"

namespace {

std::size_t PrivateBytes() {
    PROCESS_MEMORY_COUNTERS_EX counters = {};
    counters.cb = sizeof counters;
    GetProcessMemoryInfo(GetCurrentProcess(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters), sizeof counters);
    return counters.PrivateUsage;
}

// The soak's state, driven by a thread timer: each tick answers the open box, if there is one,
// or gives the next command.
struct TSoak {
    static constexpr int Commands = 2000;
    std::mt19937 random{2026};
    int done = 0;
    std::size_t expectedBoxes = 0;
    std::size_t boxes = 0;
    std::size_t privateAfterWarmUp = 0;
};
TSoak* soak = nullptr;

BOOL CALLBACK AnswerAnyBox(HWND window, LPARAM) {
    if (ClassOf(window) != L"#32770" || !IsWindowVisible(window)) return TRUE;
    ++soak->boxes;
    PostMessageW(window, WM_COMMAND, IDOK, 0);
    return FALSE;
}

BOOL CALLBACK FindBox(HWND window, LPARAM found) {
    if (ClassOf(window) != L"#32770" || !IsWindowVisible(window)) return TRUE;
    *reinterpret_cast<bool*>(found) = true;
    return FALSE;
}

bool BoxIsOpen() {
    bool open = false;
    EnumThreadWindows(GetCurrentThreadId(), FindBox, reinterpret_cast<LPARAM>(&open));
    return open;
}

void Click(forms::TButton& button) {
    const HWND window = HandleOf(button);
    PostMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    PostMessageW(window, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
}

void CALLBACK Step(HWND, UINT, UINT_PTR, DWORD) {
    if (BoxIsOpen()) {
        EnumThreadWindows(GetCurrentThreadId(), AnswerAnyBox, 0);
        return;
    }
    // After a box the window takes the activation and its focus back first: keys sent before
    // would go to no window.
    const HWND form = HandleOf(*Form1);
    if (GetActiveWindow() != form || !IsChild(form, GetFocus())) return;
    if (soak->done == TSoak::Commands) {
        PostMessageW(form, WM_CLOSE, 0, 0);
        return;
    }
    const int done = soak->done++;
    if (done == 500) soak->privateAfterWarmUp = PrivateBytes();
    if (done % 50 == 49) {
        // Alt+О, then the button itself: both clear.
        PostMessageW(GetFocus(), WM_SYSCHAR, L'О', 1 << 29);
        Click(*Form1->Button3);
        return;
    }
    const std::string x = RandomText(soak->random), y = RandomText(soak->random);
    SetWindowTextW(HandleOf(*Form1->Edit1), win32::WideFromAnsi(rtl::AnsiString(x)).c_str());
    SetWindowTextW(HandleOf(*Form1->Edit2), win32::WideFromAnsi(rtl::AnsiString(y)).c_str());
    if (!Plottable(x, y)) ++soak->expectedBoxes;
    const bool first = soak->random() % 2 == 0;
    if (soak->random() % 2 == 0) {
        PostMessageW(GetFocus(), WM_SYSCHAR, first ? L'1' : L'2', 1 << 29);
    } else {
        Click(first ? *Form1->Button1 : *Form1->Button2);
    }
}

class Form1Soak : public Form1Window {};

TEST_F(Form1Soak, TwoThousandCommandsThroughTheMessageLoop) {
    TSoak state;
    soak = &state;
    const UINT_PTR timer = SetTimer(nullptr, 0, USER_TIMER_MINIMUM, Step);
    application_.Run(); // until the last step closes the window
    KillTimer(nullptr, timer);
    soak = nullptr;

    EXPECT_TRUE(application_.Terminated());
    EXPECT_EQ(state.done, TSoak::Commands);
    EXPECT_EQ(state.boxes, state.expectedBoxes);
    EXPECT_GT(state.expectedBoxes, 200u) << "the texts must make many commands fail";
    const auto growth = static_cast<long long>(PrivateBytes()) - static_cast<long long>(state.privateAfterWarmUp);
    EXPECT_LT(growth, 1 << 20) << "private bytes grew by " << growth << " over 1500 commands";
    EXPECT_LE(Form1->Series1->Count() + Form1->Series2->Count(), 50u);
}

} // namespace
