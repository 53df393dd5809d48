// The error box on the Windows backend: which box shows a text, the system's where it shows the
// text whole on the screen, else the program's own, a dialog of the system's class too. What
// every box shows (its caption, icon, button, owner and keys, the text whole, within two thirds
// of the work area) is a row of the table both backends run (tests/support/DesktopBehaviours.h).
// CTest runs these on a 1280x1024 and an 800x600 screen besides the default one.

#include <atomic>
#include <functional>
#include <thread>

#include "Win32ErrorBoxes.h"
#include "Win32Form1.h"
#include "application/ErrorBoxCopyText.h"
#include "os/windows/WideText.h"
#include "rtl/OwnTexts.h"
#include "rtl/UserLanguage.h"
#include "win32/TWin32ErrorBox.h"
#include "win32/Win32AnsiText.h"

#include <oleacc.h>

namespace {

std::wstring Repeated(const wchar_t* piece, int times) {
    std::wstring out;
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}

// A number of that many digits.
std::wstring Digits(int count) {
    std::wstring digits;
    for (int i = 0; i < count; ++i) digits += static_cast<wchar_t>(L'1' + i % 9);
    return digits;
}

std::wstring NotAFloat(const std::wstring& x) { return L"'" + x + L"' is not a valid floating point value."; }

RECT WorkAreaOfWindow(HWND window) {
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
    return monitor.rcWork;
}

struct BoxCase {
    const char* name;
    std::wstring x;
    bool ownBox;
    WPARAM key;
    bool formAtBottomRight; // else at the work area's top-left corner
    bool scrollBar;         // the text's area has one: only where the text is taller than it
};

void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.name; }

class Form1ErrorBox : public Form1Window, public testing::WithParamInterface<BoxCase> {
protected:
    // Places the form's frame in a corner of its monitor's work area.
    void MoveForm(bool bottomRight) {
        const RECT area = WorkAreaOfWindow(FormWindow());
        RECT frame = {};
        GetWindowRect(FormWindow(), &frame);
        const int width = frame.right - frame.left;
        const int height = frame.bottom - frame.top;
        SetWindowPos(FormWindow(), nullptr, bottomRight ? area.right - width : area.left,
                     bottomRight ? area.bottom - height : area.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        Pump();
    }
};

// Given by an access key from a field, the box is modal to the form, and the focus comes back to
// the field once it is answered. Both boxes open where the system's box opens: centred on the work
// area of the form's monitor, wherever the form is on it.
TEST_P(Form1ErrorBox, TheSystemsBoxForWhatItShowsWholeElseOurOwn) {
    const BoxCase& c = GetParam();
    ShowForm();
    MoveForm(c.formAtBottomRight);
    boxesSeen.clear();
    boxAnswerKey = c.key;
    const UINT_PTR timer = SetTimer(nullptr, 0, 100, LookForAnErrorBox);
    Type(*Form1->Edit1, c.x.c_str());
    Type(*Form1->Edit2, L"3");
    SetFocus(HandleOf(*Form1->Edit1));
    Pump();
    AltKey(L'1');
    KillTimer(nullptr, timer);
    ASSERT_EQ(boxesSeen.size(), 1u) << "one box, answered by its key";
    const TWin32BoxSeen& box = boxesSeen.front();
    EXPECT_EQ(box.className, L"#32770");
    EXPECT_EQ(box.textArea, c.ownBox);
    EXPECT_EQ(box.scrollBar, c.scrollBar);
    EXPECT_TRUE(box.closedByKey);
    EXPECT_EQ(box.text, NotAFloat(c.x));
    EXPECT_EQ(box.owner, FormWindow());
    EXPECT_FALSE(box.ownerEnabled) << "modal to its owner";
    EXPECT_TRUE(IsWindowEnabled(FormWindow()));
    EXPECT_EQ(GetFocus(), HandleOf(*Form1->Edit1)) << "the focus comes back";
    EXPECT_EQ(Form1->Series1->Count(), 0u);
    const RECT& area = box.workArea;
    const RECT& frame = box.frame;
    EXPECT_NEAR(frame.left - area.left, area.right - frame.right, 1) << "centred across the work area";
    EXPECT_NEAR(frame.top - area.top, area.bottom - frame.bottom, 1) << "centred down the work area";
}

INSTANTIATE_TEST_SUITE_P(
    Table, Form1ErrorBox,
    testing::Values(BoxCase{"ShortTextInTheSystemBox", L"abc", false, VK_RETURN, false, false},
                    BoxCase{"ShortTextWithTheFormAtTheBottomRight", L"abc", false, VK_RETURN, true, false},
                    BoxCase{"LongWordInOurBoxAnsweredWithEnter", std::wstring(5000, L'ж'), true, VK_RETURN, false, true},
                    BoxCase{"LongWordWithTheFormAtTheBottomRight", std::wstring(5000, L'ж'), true, VK_RETURN, true, true},
                    BoxCase{"LongWordAnsweredWithEscape", std::wstring(5000, L'w'), true, VK_ESCAPE, false, true},
                    BoxCase{"TallTextInOurBoxAnsweredWithSpace", Repeated(L"ab ", 3333), true, VK_SPACE, false, true},
                    BoxCase{"TextOf200CharactersHasNoScrollBar", Digits(199) + L"x", true, VK_RETURN, false, false},
                    BoxCase{"TextOf400CharactersHasNoScrollBar", Digits(399) + L"x", true, VK_RETURN, false, false}),
    [](const testing::TestParamInfo<BoxCase>& info) { return std::string(info.param.name); });

// The decision alone: the system's box for what it shows whole, at this screen's size.
TEST(SystemErrorBox, TakesEveryTextItShowsWholeOnTheScreen) {
    EXPECT_TRUE(win32::SystemBoxShowsWhole(nullptr, L"'abc' is not a valid floating point value."));
    EXPECT_TRUE(win32::SystemBoxShowsWhole(nullptr, Repeated(L"word ", 40)));
    EXPECT_FALSE(win32::SystemBoxShowsWhole(nullptr, std::wstring(5000, L'x')));
    EXPECT_FALSE(win32::SystemBoxShowsWhole(nullptr, Repeated(L"ab ", 1666)));
    EXPECT_FALSE(win32::SystemBoxShowsWhole(nullptr, Digits(200)));
}

// Steps run one at each tick of a thread timer while a box is up, inside the box's own loop: each
// acts on the box, the next one sees what followed. Once they are done the box is answered.
inline std::vector<std::function<void(HWND)>> boxSteps;
inline std::size_t boxStepsRun = 0;

inline BOOL CALLBACK FindVisibleBox(HWND window, LPARAM found) {
    if (ClassOf(window) != L"#32770" || !IsWindowVisible(window)) return TRUE;
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
}

inline void CALLBACK RunBoxSteps(HWND, UINT, UINT_PTR, DWORD) {
    HWND box = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), FindVisibleBox, reinterpret_cast<LPARAM>(&box));
    if (box == nullptr) return;
    if (boxStepsRun < boxSteps.size()) {
        boxSteps[boxStepsRun++](box);
    } else {
        PostMessageW(box, WM_COMMAND, IDOK, 0);
    }
}

// The thread's keyboard state with a modifier held or let go, as GetKeyState reads it for the
// keys posted after it.
void Hold(BYTE key, bool down) {
    BYTE keys[256] = {};
    GetKeyboardState(keys);
    keys[key] = down ? 0x80 : 0;
    SetKeyboardState(keys);
}

void PostKey(WPARAM key) {
    const HWND focused = GetFocus();
    PostMessageW(focused, WM_KEYDOWN, key, 1);
    PostMessageW(focused, WM_KEYUP, key, static_cast<LPARAM>(1 | (1u << 30) | (1u << 31)));
}

HWND TextAreaOf(HWND box) {
    for (HWND child = GetWindow(box, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        if (_wcsicmp(ClassOf(child).c_str(), L"Edit") == 0) return child;
    }
    return nullptr;
}

// A click in the box's text area, as the mouse gives it.
void ClickText(HWND box) {
    const HWND text = TextAreaOf(box);
    ASSERT_NE(text, nullptr);
    PostMessageW(text, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 4));
    PostMessageW(text, WM_LBUTTONUP, 0, MAKELPARAM(4, 4));
}

std::wstring ClassOfFocus() {
    const HWND focused = GetFocus();
    return focused != nullptr ? ClassOf(focused) : L"";
}

class Form1ErrorBoxSteps : public Form1Window {
protected:
    // Gives X the text and runs the command, the steps running while its box is up; how many of
    // them ran before the box closed.
    std::size_t RunWithBox(const std::wstring& x, std::vector<std::function<void(HWND)>> steps) {
        ShowForm();
        boxSteps = std::move(steps);
        boxStepsRun = 0;
        const UINT_PTR timer = SetTimer(nullptr, 0, 100, RunBoxSteps);
        Type(*Form1->Edit1, x.c_str());
        Type(*Form1->Edit2, L"3");
        SetFocus(HandleOf(*Form1->Edit1));
        Pump();
        AltKey(L'1');
        KillTimer(nullptr, timer);
        Hold(VK_SHIFT, false);
        Hold(VK_CONTROL, false);
        return boxStepsRun;
    }
};

struct KeyCase {
    const char* name;
    bool clickText;   // the text clicked first; else the focus stays where the box put it (OK)
    WPARAM key;
    bool shift;
    bool closes;      // the key answers the box
    const wchar_t* focusAfter; // the class of the control the focus is on after it, while open
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class Form1ErrorBoxKeys : public Form1ErrorBoxSteps, public testing::WithParamInterface<KeyCase> {};

// In the program's own box Tab and Shift+Tab move between the text and OK, wherever the focus
// came from (a click in the text included), Enter presses OK and Escape closes.
TEST_P(Form1ErrorBoxKeys, MoveBetweenTheTextAndOkOrAnswerTheBox) {
    const KeyCase& c = GetParam();
    std::wstring focusBefore, focusAfter;
    const std::size_t run = RunWithBox(std::wstring(5000, L'w'), {
        [&](HWND box) {
            focusBefore = ClassOfFocus();
            if (c.clickText) ClickText(box);
        },
        [&](HWND) {
            focusBefore = ClassOfFocus();
            Hold(VK_SHIFT, c.shift);
            PostKey(c.key);
        },
        [&](HWND) {
            Hold(VK_SHIFT, false);
            focusAfter = ClassOfFocus();
        },
    });
    EXPECT_EQ(focusBefore, c.clickText ? L"Edit" : L"Button");
    if (c.closes) {
        EXPECT_EQ(run, 2u) << "the box stayed open after the key";
    } else {
        ASSERT_EQ(run, 3u) << "the key closed the box";
        EXPECT_EQ(focusAfter, c.focusAfter);
    }
    EXPECT_EQ(GetFocus(), HandleOf(*Form1->Edit1)) << "the focus comes back";
}

INSTANTIATE_TEST_SUITE_P(
    Table, Form1ErrorBoxKeys,
    testing::Values(KeyCase{"TabFromOkReachesTheText", false, VK_TAB, false, false, L"Edit"},
                    KeyCase{"ShiftTabFromOkReachesTheText", false, VK_TAB, true, false, L"Edit"},
                    KeyCase{"TabFromTheClickedTextReachesOk", true, VK_TAB, false, false, L"Button"},
                    KeyCase{"ShiftTabFromTheClickedTextReachesOk", true, VK_TAB, true, false, L"Button"},
                    KeyCase{"EnterInTheClickedTextPressesOk", true, VK_RETURN, false, true, L""},
                    KeyCase{"EscapeInTheClickedTextCloses", true, VK_ESCAPE, false, true, L""},
                    KeyCase{"EnterOnOkPressesOk", false, VK_RETURN, false, true, L""},
                    KeyCase{"EscapeOnOkCloses", false, VK_ESCAPE, false, true, L""}),
    [](const testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

std::wstring ClipboardText() {
    std::wstring text;
    if (!OpenClipboard(nullptr)) return text;
    if (const HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* units = static_cast<const wchar_t*>(GlobalLock(data))) {
            text = units;
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

void EmptyTheClipboard() {
    if (!OpenClipboard(nullptr)) return;
    EmptyClipboard();
    CloseClipboard();
}

struct CopyCase {
    const char* name;
    std::wstring x;
    bool clickText;
};

void PrintTo(const CopyCase& c, std::ostream* os) { *os << c.name; }

class Form1ErrorBoxCopy : public Form1ErrorBoxSteps, public testing::WithParamInterface<CopyCase> {};

// Ctrl+C puts the box on the clipboard as the system's box copies itself: its caption, text and
// button between dashed lines (application::ErrorBoxCopyText, which the Linux box uses too).
TEST_P(Form1ErrorBoxCopy, CtrlCCopiesTheBoxAsTheSystemsBoxDoes) {
    const CopyCase& c = GetParam();
    EmptyTheClipboard();
    std::wstring copied;
    RunWithBox(c.x, {
        [&](HWND box) {
            if (c.clickText) ClickText(box);
        },
        [&](HWND) {
            Hold(VK_CONTROL, true);
            PostKey('C');
        },
        [&](HWND) {
            Hold(VK_CONTROL, false);
            copied = ClipboardText();
        },
    });
    const std::wstring expected = os::WideFromUtf8(
        application::ErrorBoxCopyText(application_.Title(), rtl::AnsiString::FromUtf8Lossy(os::Utf8FromWide(NotAFloat(c.x))),
                                rtl::AnsiString("OK"), "\r\n")
            .ToUtf8());
    if (copied.empty() && c.x.size() < 100) {
        // Wine's MessageBoxW puts nothing on the clipboard; Windows' does (see the README).
        GTEST_SKIP() << "the system's box copied nothing";
    }
    EXPECT_EQ(copied, expected);
}

INSTANTIATE_TEST_SUITE_P(Table, Form1ErrorBoxCopy,
                         testing::Values(CopyCase{"TheSystemsBox", L"abc", false},
                                         CopyCase{"OurBoxFromOk", std::wstring(3000, L'ж'), false},
                                         CopyCase{"OurBoxFromTheTextWithNothingSelected", std::wstring(3000, L'w'), true}),
                         [](const testing::TestParamInfo<CopyCase>& info) { return std::string(info.param.name); });

// The box of a long number is laid out in time linear in its length: while the box for 100,000
// digits opens the window keeps answering, within the 5 seconds after which Windows calls a
// window that does not answer hung (IsHungAppWindow); the box shows the whole number in lines
// that fit. The box is given the message directly: the form's own field takes seconds under Wine
// to hold so long a text, which is not the box's doing.
TEST_F(Form1Window, TheWindowAnswersWhileTheBoxOfAHundredThousandDigitsOpens) {
    ShowForm();
    const HWND form = FormWindow();
    std::atomic<bool> done{false};
    std::atomic<bool> unanswered{false};
    std::atomic<int> answers{0};
    std::thread asker([&] {
        while (!done) {
            DWORD_PTR result = 0;
            if (SendMessageTimeoutW(form, WM_NULL, 0, 0, SMTO_NORMAL, 5000, &result) == 0) {
                unanswered = true;
            } else {
                ++answers;
            }
            Sleep(10);
        }
    });
    boxesSeen.clear();
    boxAnswerKey = VK_RETURN;
    const UINT_PTR timer = SetTimer(nullptr, 0, 100, LookForAnErrorBox);
    const std::wstring message = NotAFloat(Digits(100000));
    win32::TWin32ErrorBox::Show(form, rtl::AnsiString("plot"), rtl::AnsiString(os::Utf8FromWide(message)),
                                rtl::AnsiString("Message"));
    KillTimer(nullptr, timer);
    done = true;
    asker.join();
    EXPECT_FALSE(unanswered) << "the window did not answer for 5 seconds";
    EXPECT_GT(answers.load(), 0);
    ASSERT_EQ(boxesSeen.size(), 1u);
    EXPECT_EQ(boxesSeen.front().text, message);
    EXPECT_TRUE(boxesSeen.front().linesFit);
    EXPECT_TRUE(boxesSeen.front().textReachable);
    EXPECT_TRUE(boxesSeen.front().closedByKey);
}

// A screen reader reads the text area as a text named as it is told (from the hidden label before
// it, as oleacc names an edit), through the system's own accessible object of the edit.
TEST_F(Form1ErrorBoxSteps, TheTextAreaIsANamedText) {
    const HMODULE oleacc = LoadLibraryW(L"oleacc.dll");
    ASSERT_NE(oleacc, nullptr);
    const auto fromWindow = reinterpret_cast<decltype(&AccessibleObjectFromWindow)>(
        reinterpret_cast<void*>(GetProcAddress(oleacc, "AccessibleObjectFromWindow")));
    ASSERT_NE(fromWindow, nullptr);
    std::wstring name;
    LONG role = 0;
    RunWithBox(std::wstring(3000, L'w'), {[&](HWND box) {
        IAccessible* accessible = nullptr;
        if (FAILED(fromWindow(TextAreaOf(box), static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                              reinterpret_cast<void**>(&accessible))) || accessible == nullptr) {
            return;
        }
        VARIANT self = {};
        self.vt = VT_I4;
        self.lVal = CHILDID_SELF;
        BSTR text = nullptr;
        if (accessible->get_accName(self, &text) == S_OK && text != nullptr) name = text; // the BSTR is left to the process
        VARIANT kind = {};
        if (accessible->get_accRole(self, &kind) == S_OK && kind.vt == VT_I4) role = kind.lVal;
        accessible->Release();
    }});
    EXPECT_EQ(name, win32::WideFromAnsi(rtl::OwnText(rtl::TOwnText::ErrorTextAreaName, rtl::UserLanguage())));
    EXPECT_EQ(role, ROLE_SYSTEM_TEXT);
}

} // namespace

