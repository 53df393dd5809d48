// The table of the program's behaviours at the user's level (tests/support/DesktopBehaviours.h)
// through Form1's native windows under the real message loop's keyboard handling, with the
// application's own error box.

#include "CopiedPoints.h"
#include "DesktopBehaviours.h"
#include "Win32ChartMenu.h"
#include "Win32ErrorBoxes.h"
#include "Win32Form1.h"
#include "chart/layout/TChartLayout.h"
#include "os/windows/WideText.h"
#include "win32/TWin32ChartPeer.h"

#include <cmath>
#include <memory>

namespace {

class Form1Behaviour : public Form1Window,
                       public desktop::TBehaviourDriver,
                       public testing::WithParamInterface<desktop::TBehaviourCase> {
protected:
    void SetUp() override {
        ShowForm();
        boxesSeen.clear();
        boxAnswerKey = VK_RETURN;
        timer_ = SetTimer(nullptr, 0, 50, LookForAnErrorBox);
    }
    void TearDown() override {
        KillTimer(nullptr, timer_);
        menus_.reset();
    }

    // The press and release as the system sends them to the chart's window; the menu, opened once
    // they are handled, answered from its own loop.
    std::vector<gestures::TShownMenu> ChooseOnChart(gestures::TMenuAnswer choice) override {
        if (!menus_) menus_ = std::make_unique<win32menu::TMenuAnswerer>();
        win32menu::answer = choice;
        const HWND chart = HandleOf(*Form1->Chart1);
        const auto& peer = dynamic_cast<const win32::TWin32ChartPeer&>(*Form1->Chart1->Peer());
        const chart::TRectF& plot = peer.Layout().PlotArea;
        const double ratio = peer.Layout().PixelRatio;
        const LPARAM at = MAKELPARAM(std::lround((plot.Left + plot.Right) / 2 * ratio), std::lround((plot.Top + plot.Bottom) / 2 * ratio));
        SendMessageW(chart, WM_RBUTTONDOWN, MK_RBUTTON, at);
        SendMessageW(chart, WM_RBUTTONUP, 0, at);
        Pump();
        Pump();
        return std::exchange(win32menu::seenMenus, {});
    }
    // The key as the keyboard sends it to the focused window, the menu it opens answered from its
    // own loop. F10 is a system key: its messages are the system-key ones, with Shift held in the
    // thread's keyboard state, as GetKeyState reads it, while they are handled; DefWindowProc
    // turns Shift+F10 into WM_CONTEXTMENU at lParam -1. For the Menu key it is the system's input
    // that adds WM_CONTEXTMENU at lParam -1 to the key's release ("WM_CONTEXTMENU message"), not
    // the window's procedure (Wine's does not for the key's messages posted), so the driver posts
    // it after them: keyboard input sent through the system could reach another test's window on
    // the Wine server the tests share. The system's edit control answers it with its own menu.
    std::vector<gestures::TShownMenu> MenuFromKeyboard(desktop::TKey key) override {
        if (!menus_) menus_ = std::make_unique<win32menu::TMenuAnswerer>();
        win32menu::answer = gestures::TMenuAnswer::Escape;
        const HWND focused = GetFocus();
        if (key == desktop::TKey::ShiftF10) {
            BYTE keys[256] = {};
            GetKeyboardState(keys);
            keys[VK_SHIFT] = keys[VK_LSHIFT] = 0x80;
            SetKeyboardState(keys);
            PostMessageW(focused, WM_KEYDOWN, VK_SHIFT, 1 | 0x2A << 16);
            PostMessageW(focused, WM_SYSKEYDOWN, VK_F10, 1 | 0x44 << 16);
            PostMessageW(focused, WM_SYSKEYUP, VK_F10, static_cast<LPARAM>(1 | 0x44 << 16 | 3u << 30));
            Pump();
            keys[VK_SHIFT] = keys[VK_LSHIFT] = 0;
            SetKeyboardState(keys);
            PostMessageW(GetFocus(), WM_KEYUP, VK_SHIFT, static_cast<LPARAM>(1 | 0x2A << 16 | 3u << 30));
        } else if (key == desktop::TKey::Menu) {
            const LPARAM scanCode = 0x15D << 16; // an extended key
            PostMessageW(focused, WM_KEYDOWN, VK_APPS, 1 | scanCode);
            PostMessageW(focused, WM_KEYUP, VK_APPS, static_cast<LPARAM>(1 | scanCode | 3u << 30));
            PostMessageW(focused, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(focused), MAKELPARAM(-1, -1));
        } else {
            Press(key);
        }
        Pump();
        Pump();
        return std::exchange(win32menu::seenMenus, {});
    }
    std::vector<std::string> ClipboardLines(bool& everyLineEnded) override {
        std::string text;
        if (OpenClipboard(FormWindow())) {
            if (const HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
                if (const auto* wide = static_cast<const wchar_t*>(GlobalLock(data))) {
                    text = os::Utf8FromWide(wide);
                    GlobalUnlock(data);
                }
            }
            CloseClipboard();
        }
        return copied::SplitLines(text, "\r\n", everyLineEnded);
    }

    // Through the clipboard: the whole text selected, then the edit's own paste.
    void Paste(forms::TEdit& edit, const std::string& utf8) override {
        const HWND field = HandleOf(edit);
        SetFocus(field);
        const std::wstring text = os::WideFromUtf8(utf8);
        const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
        ASSERT_NE(memory, nullptr);
        auto* units = static_cast<wchar_t*>(GlobalLock(memory));
        std::copy(text.begin(), text.end(), units);
        units[text.size()] = L'\0';
        GlobalUnlock(memory);
        ASSERT_TRUE(OpenClipboard(FormWindow()));
        EmptyClipboard();
        const bool placed = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
        CloseClipboard();
        ASSERT_TRUE(placed);
        SendMessageW(field, EM_SETSEL, 0, -1);
        SendMessageW(field, WM_PASTE, 0, 0);
        Pump();
    }
    void Focus(forms::TControl& control) override {
        SetFocus(HandleOf(control));
        Pump();
    }
    // The key's press and release as the keyboard sends them to the focused window; the
    // keypad's Enter is Enter with the extended-key bit.
    void Press(desktop::TKey key) override {
        const WPARAM virtualKey = VirtualKey(key);
        const LPARAM scanCode = (key == desktop::TKey::Space ? 0x39 : key == desktop::TKey::Escape ? 0x01 : 0x1C) << 16;
        const LPARAM extended = key == desktop::TKey::KeypadEnter ? 1 << 24 : 0;
        const HWND focused = GetFocus();
        PostMessageW(focused, WM_KEYDOWN, virtualKey, 1 | scanCode | extended);
        PostMessageW(focused, WM_KEYUP, virtualKey, static_cast<LPARAM>(1 | scanCode | extended | (1u << 30) | (1u << 31)));
        Pump();
    }
    forms::TControl* Focused() override {
        for (forms::TControl* control : desktop::Focusable()) {
            if (HandleOf(*control) == GetFocus()) return control;
        }
        return nullptr;
    }
    // The window draws its focus unless its state hides it (as a window opened with the mouse
    // has it until a key is used).
    bool FocusShown() override {
        const HWND focused = GetFocus();
        return focused != nullptr && (SendMessageW(focused, WM_QUERYUISTATE, 0, 0) & UISF_HIDEFOCUS) == 0;
    }
    std::string Shows(forms::TEdit& edit) override { return os::Utf8FromWide(WindowText(HandleOf(edit))); }
    std::vector<desktop::TShownBox> TakeBoxes() override {
        std::vector<desktop::TShownBox> boxes;
        for (const TWin32BoxSeen& seen : boxesSeen) {
            desktop::TShownBox box;
            box.Text = os::Utf8FromWide(seen.text);
            box.Caption = os::Utf8FromWide(seen.caption);
            box.ErrorIcon = seen.errorIcon;
            for (const std::wstring& button : seen.buttons) box.Buttons.push_back(os::Utf8FromWide(button));
            box.ModalToForm = seen.owner == FormWindow() && !seen.ownerEnabled;
            box.Frame = Area(seen.frame);
            box.WorkArea = Area(seen.workArea);
            box.LinesFit = seen.linesFit;
            box.TextReachable = seen.textReachable;
            // A scroll bar with no room to move counts: the box shows one only for a text it scrolls.
            box.Scrolls = seen.scrolls || seen.scrollBar;
            box.OkInView = seen.okInView;
            for (const TWin32BoxSeen::TLine& line : seen.lines) box.Lines.push_back({os::Utf8FromWide(line.text), line.wrapped});
            box.ClosedByKey = seen.closedByKey;
            boxes.push_back(box);
        }
        boxesSeen.clear();
        return boxes;
    }
    void AnswerBoxesWith(desktop::TKey key) override { boxAnswerKey = VirtualKey(key); }
    std::string Title() override { return application_.Title().ToUtf8(); }

    int CaptionCutBy(forms::TStaticText& text) override {
        const HWND window = HandleOf(text);
        const std::wstring caption = WindowText(window);
        const HDC dc = GetDC(window);
        const HGDIOBJ previous = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(window, WM_GETFONT, 0, 0)));
        SIZE size = {};
        GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &size);
        SelectObject(dc, previous);
        ReleaseDC(window, dc);
        RECT client = {};
        GetClientRect(window, &client);
        return std::max(0L, size.cx - client.right);
    }

    forms::TScreenArea Frame() override {
        RECT frame = {};
        GetWindowRect(FormWindow(), &frame);
        return {frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top};
    }
    // Of the form's monitor.
    forms::TScreenArea WorkArea() override {
        MONITORINFO monitor = {};
        monitor.cbSize = sizeof monitor;
        GetMonitorInfoW(MonitorFromWindow(FormWindow(), MONITOR_DEFAULTTONEAREST), &monitor);
        const RECT& area = monitor.rcWork;
        return {area.left, area.top, area.right - area.left, area.bottom - area.top};
    }

    static WPARAM VirtualKey(desktop::TKey key) {
        switch (key) {
        case desktop::TKey::Space: return VK_SPACE;
        case desktop::TKey::Escape: return VK_ESCAPE;
        case desktop::TKey::ShiftF10: return VK_F10;
        case desktop::TKey::Menu: return VK_APPS;
        case desktop::TKey::Enter:
        case desktop::TKey::KeypadEnter: return VK_RETURN;
        }
        return VK_RETURN;
    }
    static forms::TScreenArea Area(const RECT& r) { return {r.left, r.top, r.right - r.left, r.bottom - r.top}; }

    UINT_PTR timer_ = 0;
    std::unique_ptr<win32menu::TMenuAnswerer> menus_;
};

TEST_F(Form1Behaviour, TheFocusIsOnButton1AndShowsFromTheStart) { desktop::CheckStartUp(*this); }

// At the screen's resolution (run_resolution.sh runs it at 96, 120 and 144 pixels per inch).
TEST_F(Form1Behaviour, TheCaptionBetweenTheFieldsShowsWhole) {
    const int m = Form1->TextHeight();
    // In "Microsoft Sans Serif", which has the design's widths, or (Wine has no copy of it) in
    // Tahoma, a few pixels wider: never in the font mapper's stand-in (Wine's is DejaVu Sans, a
    // fifth wider).
    const auto font = reinterpret_cast<HFONT>(SendMessageW(HandleOf(*Form1->StaticText1), WM_GETFONT, 0, 0));
    SCOPED_TRACE(win32::ReadAsAnsi(SelectedFace(font)).View());
    desktop::CheckCaptionWhole(*this, MulDiv(200, m, 16), MulDiv(149, m, 16), MulDiv(20, m, 16));
}

// At every resolution run_resolution.sh sets, and on the small screen of its own CTest entry.
TEST_F(Form1Behaviour, TheWindowIsWholeOnTheScreen) { desktop::CheckWholeOnScreen(*this, 201, 224); }

TEST_P(Form1Behaviour, RunsAsOnEveryDesktop) { desktop::RunCase(*this, GetParam()); }

INSTANTIATE_TEST_SUITE_P(Table, Form1Behaviour, testing::ValuesIn(desktop::Cases()), desktop::CaseName);

} // namespace
