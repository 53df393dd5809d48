// The error box on the Windows backend for short, long and tall texts: the system's box where it
// shows the text whole on the screen, else the program's own box with the same caption, icon,
// button, owner and keys, within two thirds of the work area. CTest runs it on a 1280x1024 and an
// 800x600 screen besides the default one.

#include <algorithm>

#include "Win32Form1.h"
#include "win32/TWin32ErrorBox.h"

namespace {

std::wstring FullText(HWND window) {
    const int length = GetWindowTextLengthW(window);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    text.resize(static_cast<std::size_t>(std::max(0, GetWindowTextW(window, text.data(), length + 1))));
    return text;
}

// What a box showed, read while it was up; it is then answered with the key given.
struct TBoxSeen {
    std::wstring className;
    std::wstring caption;
    std::wstring text;
    std::vector<std::wstring> buttons;
    bool icon = false;
    bool scrolls = false; // the text area's vertical scroll bar has room to move
    HWND owner = nullptr;
    RECT frame = {};
    bool ownerEnabled = true;
};
std::vector<TBoxSeen> seen;
WPARAM answerKey = VK_RETURN;

BOOL CALLBACK ReadPart(HWND child, LPARAM box) {
    TBoxSeen& into = *reinterpret_cast<TBoxSeen*>(box);
    const std::wstring kind = ClassOf(child);
    if (_wcsicmp(kind.c_str(), L"Button") == 0) into.buttons.push_back(FullText(child));
    if (_wcsicmp(kind.c_str(), L"Static") == 0) {
        if ((GetWindowLongPtrW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON) {
            into.icon = into.icon || SendMessageW(child, STM_GETICON, 0, 0) != 0;
        } else if (!FullText(child).empty()) {
            into.text = FullText(child);
        }
    }
    if (_wcsicmp(kind.c_str(), L"Edit") == 0) {
        std::wstring text = FullText(child);
        text.erase(std::remove(text.begin(), text.end(), L'\r'), text.end());
        into.text = text;
        SCROLLINFO scroll = {};
        scroll.cbSize = sizeof scroll;
        scroll.fMask = SIF_ALL;
        into.scrolls = GetScrollInfo(child, SB_VERT, &scroll) && scroll.nMax - scroll.nMin + 1 > static_cast<int>(scroll.nPage);
    }
    return TRUE;
}

BOOL CALLBACK AnswerABox(HWND window, LPARAM) {
    const std::wstring kind = ClassOf(window);
    if ((kind != L"#32770" && kind != L"PlotErrorBox") || !IsWindowVisible(window)) return TRUE;
    TBoxSeen box;
    box.className = kind;
    box.caption = FullText(window);
    box.owner = GetWindow(window, GW_OWNER);
    box.ownerEnabled = box.owner == nullptr || IsWindowEnabled(box.owner);
    GetWindowRect(window, &box.frame);
    EnumChildWindows(window, ReadPart, reinterpret_cast<LPARAM>(&box));
    seen.push_back(box);
    // The key as the keyboard sends it to the box's focused control (its OK button).
    const HWND focused = GetFocus();
    PostMessageW(focused != nullptr ? focused : window, WM_KEYDOWN, answerKey, 1);
    PostMessageW(focused != nullptr ? focused : window, WM_KEYUP, answerKey, static_cast<LPARAM>(1 | (1u << 30) | (1u << 31)));
    return FALSE;
}

void CALLBACK LookForABox(HWND, UINT, UINT_PTR, DWORD) { EnumThreadWindows(GetCurrentThreadId(), AnswerABox, 0); }

std::wstring Repeated(const wchar_t* piece, int times) {
    std::wstring out;
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}

struct BoxCase {
    const char* name;
    std::wstring x;
    bool ownBox;
    bool scrolls;
    WPARAM key;
};

void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.name; }

class Form1ErrorBox : public Form1Window, public testing::WithParamInterface<BoxCase> {};

TEST_P(Form1ErrorBox, ShowsTheWholeTextOnTheScreen) {
    const BoxCase& c = GetParam();
    ShowForm();
    seen.clear();
    answerKey = c.key;
    const UINT_PTR timer = SetTimer(nullptr, 0, 100, LookForABox);
    Type(*Form1->Edit1, c.x.c_str());
    Type(*Form1->Edit2, L"3");
    SetFocus(HandleOf(*Form1->Edit1));
    Pump();
    AltKey(L'1');
    KillTimer(nullptr, timer);
    ASSERT_EQ(seen.size(), 1u) << "one box, answered by its key";
    const TBoxSeen& box = seen.front();
    EXPECT_EQ(box.className, c.ownBox ? L"PlotErrorBox" : L"#32770");
    EXPECT_EQ(box.text, L"'" + c.x + L"' is not a valid floating point value.");
    EXPECT_EQ(box.caption, win32::WideFromAnsi(application_.Title()));
    EXPECT_EQ(box.buttons, std::vector<std::wstring>{L"OK"});
    EXPECT_TRUE(box.icon);
    EXPECT_EQ(box.owner, FormWindow());
    EXPECT_FALSE(box.ownerEnabled) << "modal to its owner";
    EXPECT_EQ(box.scrolls, c.scrolls);
    RECT area = {};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    SCOPED_TRACE(testing::Message() << "box " << box.frame.left << "," << box.frame.top << "-" << box.frame.right << ","
                                    << box.frame.bottom << " in " << area.right << "x" << area.bottom);
    EXPECT_GE(box.frame.left, area.left);
    EXPECT_GE(box.frame.top, area.top);
    EXPECT_LE(box.frame.right, area.right);
    EXPECT_LE(box.frame.bottom, area.bottom);
    if (c.ownBox) {
        EXPECT_LE(box.frame.right - box.frame.left, (area.right - area.left) * 2 / 3);
        EXPECT_LE(box.frame.bottom - box.frame.top, (area.bottom - area.top) * 2 / 3);
    }
    EXPECT_TRUE(IsWindowEnabled(FormWindow()));
    EXPECT_EQ(GetFocus(), HandleOf(*Form1->Edit1)) << "the focus comes back";
    EXPECT_EQ(Form1->Series1->Count(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Form1ErrorBox,
    testing::Values(BoxCase{"ShortTextInTheSystemBox", L"abc", false, false, VK_RETURN},
                    BoxCase{"LongWordInOurBoxAnsweredWithEnter", std::wstring(5000, L'ж'), true, true, VK_RETURN},
                    BoxCase{"LongWordAnsweredWithEscape", std::wstring(5000, L'w'), true, true, VK_ESCAPE},
                    BoxCase{"TallTextInOurBoxAnsweredWithSpace", Repeated(L"ab ", 1666), true, true, VK_SPACE}),
    [](const testing::TestParamInfo<BoxCase>& info) { return std::string(info.param.name); });

// The decision alone: the system's box for what it shows whole, at this screen's size.
TEST(SystemErrorBox, TakesEveryTextItShowsWholeOnTheScreen) {
    EXPECT_TRUE(win32::SystemBoxShowsWhole(L"'abc' is not a valid floating point value."));
    EXPECT_TRUE(win32::SystemBoxShowsWhole(Repeated(L"word ", 40)));
    EXPECT_FALSE(win32::SystemBoxShowsWhole(std::wstring(5000, L'x')));
    EXPECT_FALSE(win32::SystemBoxShowsWhole(Repeated(L"ab ", 1666)));
}

} // namespace
