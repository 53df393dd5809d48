// The error box on the Windows backend: which box shows a text, the system's where it shows the
// text whole on the screen, else the program's own. What every box shows (its caption, icon,
// button, owner and keys, the text whole, within two thirds of the work area) is a row of the
// table both backends run (tests/support/DesktopBehaviours.h). CTest runs these on a 1280x1024
// and an 800x600 screen besides the default one.

#include "Win32ErrorBoxes.h"
#include "Win32Form1.h"
#include "win32/TWin32ErrorBox.h"

namespace {

std::wstring Repeated(const wchar_t* piece, int times) {
    std::wstring out;
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}

struct BoxCase {
    const char* name;
    std::wstring x;
    bool ownBox;
    WPARAM key;
};

void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.name; }

class Form1ErrorBox : public Form1Window, public testing::WithParamInterface<BoxCase> {};

// Given by an access key from a field, the box is modal to the form, and the focus comes back to
// the field once it is answered.
TEST_P(Form1ErrorBox, TheSystemsBoxForWhatItShowsWholeElseOurOwn) {
    const BoxCase& c = GetParam();
    ShowForm();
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
    EXPECT_EQ(box.className, c.ownBox ? L"PlotErrorBox" : L"#32770");
    EXPECT_TRUE(box.closedByKey);
    EXPECT_EQ(box.text, L"'" + c.x + L"' is not a valid floating point value.");
    EXPECT_EQ(box.owner, FormWindow());
    EXPECT_FALSE(box.ownerEnabled) << "modal to its owner";
    EXPECT_TRUE(IsWindowEnabled(FormWindow()));
    EXPECT_EQ(GetFocus(), HandleOf(*Form1->Edit1)) << "the focus comes back";
    EXPECT_EQ(Form1->Series1->Count(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Form1ErrorBox,
    testing::Values(BoxCase{"ShortTextInTheSystemBox", L"abc", false, VK_RETURN},
                    BoxCase{"LongWordInOurBoxAnsweredWithEnter", std::wstring(5000, L'ж'), true, VK_RETURN},
                    BoxCase{"LongWordAnsweredWithEscape", std::wstring(5000, L'w'), true, VK_ESCAPE},
                    BoxCase{"TallTextInOurBoxAnsweredWithSpace", Repeated(L"ab ", 1666), true, VK_SPACE}),
    [](const testing::TestParamInfo<BoxCase>& info) { return std::string(info.param.name); });

// The decision alone: the system's box for what it shows whole, at this screen's size.
TEST(SystemErrorBox, TakesEveryTextItShowsWholeOnTheScreen) {
    EXPECT_TRUE(win32::SystemBoxShowsWhole(L"'abc' is not a valid floating point value."));
    EXPECT_TRUE(win32::SystemBoxShowsWhole(Repeated(L"word ", 40)));
    EXPECT_FALSE(win32::SystemBoxShowsWhole(std::wstring(5000, L'x')));
    EXPECT_FALSE(win32::SystemBoxShowsWhole(Repeated(L"ab ", 1666)));
}

} // namespace
