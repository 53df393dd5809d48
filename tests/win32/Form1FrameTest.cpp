// Form1's frame on the Windows backend after start-up: moved to a monitor of another resolution
// (WM_GETDPISCALEDSIZE, then WM_DPICHANGED, sent as Windows sends them: Wine sends neither), in
// each window state, and told that the frame's metrics changed. Needs a display (the test's
// CTest entry starts an X server for Wine).

#include "Win32Form1.h"

#include <string>
#include <vector>

#include "forms/MulDiv.h"

namespace {

// The form window's rectangles after each WM_WINDOWPOSCHANGED, seen by a hook of the thread's.
class TPositionChanges {
public:
    explicit TPositionChanges(HWND window) {
        watched_ = window;
        seen_.clear();
        GetWindowRect(window, &last_);
        hook_ = SetWindowsHookExW(WH_CALLWNDPROCRET, Seen, nullptr, GetCurrentThreadId());
    }
    ~TPositionChanges() {
        if (hook_ != nullptr) UnhookWindowsHookEx(hook_);
        watched_ = nullptr;
    }
    TPositionChanges(const TPositionChanges&) = delete;
    TPositionChanges& operator=(const TPositionChanges&) = delete;
    bool Hooked() const { return hook_ != nullptr; }
    // How many times the window took a place or size other than the one it had (or, sizes
    // alone, a size other than the one it had).
    int Count(bool sizesAlone = false) const {
        int count = 0;
        RECT previous = last_;
        for (const RECT& r : seen_) {
            const bool sized = r.right - r.left != previous.right - previous.left || r.bottom - r.top != previous.bottom - previous.top;
            if (sizesAlone ? sized : !EqualRect(&r, &previous)) ++count;
            previous = r;
        }
        return count;
    }

    std::string Describe() const {
        std::string out = std::to_string(last_.left) + "," + std::to_string(last_.top) + " " +
                          std::to_string(last_.right - last_.left) + "x" + std::to_string(last_.bottom - last_.top);
        for (const RECT& r : seen_) {
            out += " -> " + std::to_string(r.left) + "," + std::to_string(r.top) + " " + std::to_string(r.right - r.left) +
                   "x" + std::to_string(r.bottom - r.top);
        }
        return out;
    }

private:
    static LRESULT CALLBACK Seen(int code, WPARAM wParam, LPARAM lParam) {
        const auto* message = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
        if (code == HC_ACTION && message->hwnd == watched_ && message->message == WM_WINDOWPOSCHANGED) {
            RECT now = {};
            GetWindowRect(message->hwnd, &now);
            seen_.push_back(now);
        }
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }

    static inline HWND watched_ = nullptr;
    static inline std::vector<RECT> seen_;
    RECT last_ = {};
    HHOOK hook_ = nullptr;
};

RECT RestoreRect(HWND window) {
    WINDOWPLACEMENT placement = {};
    placement.length = sizeof placement;
    GetWindowPlacement(window, &placement);
    return placement.rcNormalPosition;
}

class Form1Frame : public Form1Window {
protected:
    Form1Frame() { ShowForm(); }
    // Whether the client area holds every control whole.
    ::testing::AssertionResult ClientHoldsEveryControl() const {
        RECT client = {};
        GetClientRect(FormWindow(), &client);
        const forms::TForm::TExtent extent = Form1->ControlsExtent();
        if (client.right >= extent.Right && client.bottom >= extent.Bottom) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "client " << client.right << "x" << client.bottom << ", controls reach "
                                             << extent.Right << "x" << extent.Bottom;
    }
};

// Windows first asks which size the window takes at the new resolution, then proposes a
// rectangle of that size (here at another place, as on a monitor to the right). The window
// takes it in one change of place and size, never first at its old place; a maximized or
// minimized window keeps its state, and the rectangle it is restored to scales instead.
TEST_F(Form1Frame, TakesTheRectangleWindowsProposesForAnotherResolutionOnceInEachState) {
    const struct {
        const char* name;
        int showCommand;
        int changes; // of the window's place or size, as the messages are handled
    } states[] = {
        {"normal", SW_SHOWNORMAL, 1},
        // Proposed: its maximized rectangle, which it has. Wine moves a maximized window away
        // and back as its placement is set (Windows leaves it): only its size is counted.
        {"maximized", SW_SHOWMAXIMIZED, 0},
        {"minimized", SW_SHOWMINNOACTIVE, 0},
    };
    for (const auto& state : states) {
        SCOPED_TRACE(state.name);
        const int ppi = Form1->PixelsPerInch();
        const int other = ppi == 144 ? 96 : 144;
        ShowWindow(FormWindow(), SW_SHOWNORMAL);
        Pump();
        const RECT normal = RestoreRect(FormWindow());
        const int textHeight = Form1->TextHeight();
        ShowWindow(FormWindow(), state.showCommand);
        Pump();
        RECT before = {};
        GetWindowRect(FormWindow(), &before);

        TPositionChanges changes(FormWindow());
        ASSERT_TRUE(changes.Hooked());
        SIZE size = {before.right - before.left, before.bottom - before.top};
        const bool answered = SendMessageW(FormWindow(), 0x02E4 /* WM_GETDPISCALEDSIZE */, other,
                                           reinterpret_cast<LPARAM>(&size)) != FALSE;
        EXPECT_TRUE(answered) << "the form scales by its text height, not linearly";
        // A normal window goes to the right by 40 pixels at the size it asked for; a maximized
        // one is proposed the maximized rectangle of its (here the same) monitor.
        RECT proposed = before;
        if (state.showCommand == SW_SHOWNORMAL) {
            proposed = {before.left + 40, before.top + 30, before.left + 40 + size.cx, before.top + 30 + size.cy};
        }
        SendMessageW(FormWindow(), WM_DPICHANGED, MAKEWPARAM(other, other), reinterpret_cast<LPARAM>(&proposed));
        EXPECT_EQ(changes.Count(state.showCommand == SW_SHOWMAXIMIZED), state.changes) << changes.Describe();
        RECT after = {};
        GetWindowRect(FormWindow(), &after);
        if (state.showCommand != SW_SHOWNORMAL) {
            EXPECT_TRUE(EqualRect(&after, &before)) << "where it was";
        }
        EXPECT_EQ(Form1->PixelsPerInch(), other);
        EXPECT_EQ(IsZoomed(FormWindow()) != FALSE, state.showCommand == SW_SHOWMAXIMIZED);
        EXPECT_EQ(IsIconic(FormWindow()) != FALSE, state.showCommand == SW_SHOWMINNOACTIVE);
        if (state.showCommand == SW_SHOWNORMAL) {
            RECT now = {};
            GetWindowRect(FormWindow(), &now);
            EXPECT_TRUE(EqualRect(&now, &proposed)) << "the rectangle proposed, with the size answered";
            EXPECT_GE(size.cx, forms::MulDiv(before.right - before.left, Form1->TextHeight(), textHeight))
                << "the size by the text height's scaling";
        }
        // Where it is restored to: its old place, at the size of the new resolution, which
        // holds every control.
        const RECT restore = RestoreRect(FormWindow());
        EXPECT_EQ(restore.right - restore.left, Form1->Width());
        EXPECT_EQ(restore.bottom - restore.top, Form1->Height());
        if (state.showCommand != SW_SHOWNORMAL) {
            EXPECT_EQ(restore.left, normal.left);
            EXPECT_EQ(restore.top, normal.top);
            EXPECT_GE(restore.right - restore.left,
                      forms::MulDiv(normal.right - normal.left, Form1->TextHeight(), textHeight));
        }
        ShowWindow(FormWindow(), SW_SHOWNORMAL);
        Pump();
        EXPECT_TRUE(ClientHoldsEveryControl());

        // Back to the first resolution for the next state.
        RECT outer = {};
        GetWindowRect(FormWindow(), &outer);
        SIZE back = {outer.right - outer.left, outer.bottom - outer.top};
        SendMessageW(FormWindow(), 0x02E4, ppi, reinterpret_cast<LPARAM>(&back));
        RECT first = {outer.left, outer.top, outer.left + back.cx, outer.top + back.cy};
        SendMessageW(FormWindow(), WM_DPICHANGED, MAKEWPARAM(ppi, ppi), reinterpret_cast<LPARAM>(&first));
        Pump();
        ASSERT_EQ(Form1->PixelsPerInch(), ppi);
    }
}

// Regression: the old font was deleted before the controls had the new one, so a control that
// painted in between drew with a font that no longer existed. Each control's font, as it is
// given the new one, is still a font.
std::vector<DWORD> fontKindsSeen; // of the font each control held as WM_SETFONT came
HWND fontsForm = nullptr;

LRESULT CALLBACK BeforeSetFont(int code, WPARAM wParam, LPARAM lParam) {
    const auto* message = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (code == HC_ACTION && message->message == WM_SETFONT && GetParent(message->hwnd) == fontsForm) {
        const auto held = reinterpret_cast<HGDIOBJ>(SendMessageW(message->hwnd, WM_GETFONT, 0, 0));
        fontKindsSeen.push_back(held != nullptr ? GetObjectType(held) : static_cast<DWORD>(OBJ_FONT));
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

TEST_F(Form1Frame, EveryControlsOldFontLivesUntilItHasTheNewOne) {
    std::vector<DWORD>& kindsSeen = fontKindsSeen;
    kindsSeen.clear();
    fontsForm = FormWindow();
    const HHOOK hook = SetWindowsHookExW(WH_CALLWNDPROC, BeforeSetFont, nullptr, GetCurrentThreadId());
    ASSERT_NE(hook, nullptr);
    const int ppi = Form1->PixelsPerInch();
    const int other = ppi == 144 ? 96 : 144;
    RECT outer = {};
    GetWindowRect(FormWindow(), &outer);
    SendMessageW(FormWindow(), WM_DPICHANGED, MAKEWPARAM(other, other), reinterpret_cast<LPARAM>(&outer));
    UnhookWindowsHookEx(hook);
    ASSERT_GE(kindsSeen.size(), 6u) << "every control is given the new font";
    for (const DWORD kind : kindsSeen) EXPECT_EQ(kind, static_cast<DWORD>(OBJ_FONT));
}

// The frame's metrics changed after start-up (a larger caption or border in the settings, a
// theme, desktop composition turned on or off): the window grows again until its client area
// holds every control. The window is first made smaller than its controls need, as a thicker
// frame would leave it; a setting of nothing in the frame grows nothing.
TEST_F(Form1Frame, GrowsAgainToHoldEveryControlWhenTheFrameChanges) {
    const struct {
        const char* name;
        UINT message;
        WPARAM wParam;
        const wchar_t* area;
        bool grows;
    } announcements[] = {
        {"new window metrics", WM_SETTINGCHANGE, SPI_SETNONCLIENTMETRICS, L"WindowMetrics", true},
        {"a theme", WM_THEMECHANGED, 0, nullptr, true},
        {"desktop composition", WM_DWMCOMPOSITIONCHANGED, 0, nullptr, true},
        {"a new wallpaper", WM_SETTINGCHANGE, SPI_SETDESKWALLPAPER, nullptr, false},
    };
    for (const auto& a : announcements) {
        SCOPED_TRACE(a.name);
        RECT outer = {}, client = {};
        GetWindowRect(FormWindow(), &outer);
        GetClientRect(FormWindow(), &client);
        // Twelve pixels each way too small for the controls, as a frame that thickened would leave it.
        const forms::TForm::TExtent extent = Form1->ControlsExtent();
        SetWindowPos(FormWindow(), nullptr, 0, 0, outer.right - outer.left - client.right + extent.Right - 12,
                     outer.bottom - outer.top - client.bottom + extent.Bottom - 12, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        Pump();
        ASSERT_FALSE(ClientHoldsEveryControl()) << "the frame's room shrunk";
        SendMessageW(FormWindow(), a.message, a.wParam, reinterpret_cast<LPARAM>(a.area));
        if (a.grows) {
            EXPECT_TRUE(ClientHoldsEveryControl());
            RECT now = {};
            GetWindowRect(FormWindow(), &now);
            EXPECT_EQ(now.left, outer.left) << "in its place";
            EXPECT_EQ(now.top, outer.top);
            EXPECT_EQ(Form1->Width(), now.right - now.left) << "the form hears of its new size";
        } else {
            EXPECT_FALSE(ClientHoldsEveryControl());
        }
        SetWindowPos(FormWindow(), nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        Pump();
    }
}

} // namespace
