// The real Form1 on the Windows backend, looked at through the Windows API: its windows, their
// classes, places and texts, the keyboard, the error box, the show states, the icon, the
// screen's resolution and the regional settings. Needs a display (the test's CTest entry starts
// an X server for Wine).

#include <cfenv>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "DesktopBehaviours.h"
#include "Form1Design.h"
#include "Win32Form1.h"
#include "os/windows/PlatformFpu.h"
#include "win32/TWin32Screen.h"

namespace {

struct WindowCase {
    const char* name;
    const wchar_t* className;
    const wchar_t* text;
};

TEST_F(Form1Window, EveryControlIsItsNativeWindowAtItsPlaceWithItsText) {
    ShowForm();
    const HWND form = FormWindow();
    EXPECT_EQ(ClassOf(form), L"PlotForm");
    EXPECT_EQ(WindowText(form), L"Form1");
    RECT outer = {};
    GetWindowRect(form, &outer);
    EXPECT_EQ(outer.left, Form1->Left());
    EXPECT_EQ(outer.top, Form1->Top());
    EXPECT_EQ(outer.right - outer.left, Form1->Width());
    EXPECT_EQ(outer.bottom - outer.top, Form1->Height());

    const std::vector<std::pair<forms::TControl*, WindowCase>> cases = {
        {Form1->Chart1, {"Chart1", L"PlotChart", L"Пример графика"}},
        {Form1->Button1, {"Button1", L"Button", L"График&1"}},
        {Form1->Button2, {"Button2", L"Button", L"График&2"}},
        {Form1->Edit1, {"Edit1", L"Edit", L""}},
        {Form1->Edit2, {"Edit2", L"Edit", L""}},
        {Form1->StaticText1, {"StaticText1", L"Static", L"X --    координата    -- Y"}},
        {Form1->Button3, {"Button3", L"Button", L"&Очистиь"}},
    };
    for (const auto& [control, expected] : cases) {
        SCOPED_TRACE(expected.name);
        const HWND window = HandleOf(*control);
        EXPECT_EQ(GetParent(window), form);
        EXPECT_EQ(_wcsicmp(ClassOf(window).c_str(), expected.className), 0) << ClassOf(window).c_str();
        EXPECT_EQ(WindowText(window), expected.text);
        RECT place = {};
        GetWindowRect(window, &place);
        MapWindowPoints(nullptr, form, reinterpret_cast<POINT*>(&place), 2);
        EXPECT_EQ(place.left, control->Left());
        EXPECT_EQ(place.top, control->Top());
        EXPECT_EQ(place.right - place.left, control->Width());
        EXPECT_EQ(place.bottom - place.top, control->Height());
        EXPECT_TRUE(IsWindowVisible(window));
    }
    for (const forms::TEdit* edit : {Form1->Edit1, Form1->Edit2}) {
        const HWND window = HandleOf(*edit);
        EXPECT_NE(GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_CLIENTEDGE, 0);
        EXPECT_NE(GetWindowLongPtrW(window, GWL_STYLE) & ES_AUTOHSCROLL, 0);
    }
    // The form's font, made from its description, in every control.
    const HFONT font = reinterpret_cast<HFONT>(SendMessageW(HandleOf(*Form1->Button1), WM_GETFONT, 0, 0));
    ASSERT_NE(font, nullptr);
    LOGFONTW description = {};
    GetObjectW(font, sizeof description, &description);
    // The TrueType successor of "MS Sans Serif", else Tahoma: a face the system has, never one the
    // font mapper stands another in for.
    const std::wstring face = description.lfFaceName;
    EXPECT_TRUE(face == L"Microsoft Sans Serif" || face == L"Tahoma") << "made in " << win32::ReadAsAnsi(face).View();
    EXPECT_EQ(SelectedFace(font), face) << "the system has no such face";
    if (face == L"Tahoma") {
        const HFONT successor = CreateFontW(description.lfHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                                            OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH,
                                            L"Microsoft Sans Serif");
        EXPECT_NE(SelectedFace(successor), L"Microsoft Sans Serif") << "Tahoma where the successor is installed";
        DeleteObject(successor);
    }
    EXPECT_EQ(description.lfHeight, Form1->Font.Height);
}

// The screen's resolution as Wine has it in HKCU\Control Panel\Desktop LogPixels (96 unless
// run_resolution.sh sets it and names it in PLOT_EXPECTED_PPI). The font follows the resolution
// from the design's 120, then the controls and the form's size follow the font's text height
// from the design's 16 (measured here on the font the form's window holds).
TEST_F(Form1Window, ScalesToTheScreensResolution) {
    const char* expected = std::getenv("PLOT_EXPECTED_PPI");
    const int ppi = expected != nullptr ? std::atoi(expected) : 96;
    ASSERT_EQ(win32::TWin32Screen().PixelsPerInch(), ppi);
    const int fontHeight = MulDiv(form1::FontHeight, ppi, form1::PixelsPerInch);
    EXPECT_EQ(Form1->Font.Height, fontHeight);

    ShowForm();
    // The font the form's window was given, as the screen draws it.
    const auto font = reinterpret_cast<HFONT>(SendMessageW(FormWindow(), WM_GETFONT, 0, 0));
    ASSERT_NE(font, nullptr);
    const HDC screen = GetDC(nullptr);
    const HGDIOBJ saved = SelectObject(screen, font);
    TEXTMETRICW metrics = {};
    GetTextMetricsW(screen, &metrics);
    SelectObject(screen, saved);
    ReleaseDC(nullptr, screen);
    const int textHeight = metrics.tmHeight;
    if (ppi == form1::PixelsPerInch) {
        EXPECT_EQ(textHeight, form1::TextHeight) << "the design's own text height";
    }
    EXPECT_EQ(Form1->TextHeight(), textHeight);
    auto scaled = [&](int designed) { return MulDiv(designed, textHeight, form1::TextHeight); };
    RECT outer = {};
    GetWindowRect(FormWindow(), &outer);
    EXPECT_EQ(outer.left, form1::Window.Left);
    EXPECT_EQ(outer.top, form1::Window.Top);
    EXPECT_EQ(outer.right - outer.left, scaled(form1::Window.Width));
    EXPECT_EQ(outer.bottom - outer.top, scaled(form1::Window.Height));
    const struct {
        forms::TControl* control;
        form1::TPlace designed;
    } cases[] = {{Form1->Chart1, form1::Control("Chart1").Place}, {Form1->Button1, form1::Control("Button1").Place},
                 {Form1->Edit2, form1::Control("Edit2").Place}, {Form1->StaticText1, form1::Control("StaticText1").Place}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control->Name().View());
        RECT place = {};
        GetWindowRect(HandleOf(*c.control), &place);
        MapWindowPoints(nullptr, FormWindow(), reinterpret_cast<POINT*>(&place), 2);
        EXPECT_EQ(place.left, scaled(c.designed.Left));
        EXPECT_EQ(place.top, scaled(c.designed.Top));
        if (c.control == Form1->StaticText1) {
            // Grown to the right where its caption is wider (Form1Behaviour checks it shows whole).
            EXPECT_GE(place.right - place.left, scaled(c.designed.Width));
        } else {
            EXPECT_EQ(place.right - place.left, scaled(c.designed.Width));
        }
        EXPECT_EQ(place.bottom - place.top, scaled(c.designed.Height));
    }
}

// Regression: a paste longer than 32,767 characters was cut there without a sign.
TEST_F(Form1Window, AFieldTakesAPasteOfAnyLength) {
    ShowForm();
    const HWND edit = HandleOf(*Form1->Edit1);
    const std::wstring digits(100000, L'7');
    ASSERT_TRUE(OpenClipboard(FormWindow()));
    EmptyClipboard();
    const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (digits.size() + 1) * sizeof(wchar_t));
    ASSERT_NE(memory, nullptr);
    std::memcpy(GlobalLock(memory), digits.c_str(), (digits.size() + 1) * sizeof(wchar_t));
    GlobalUnlock(memory);
    SetClipboardData(CF_UNICODETEXT, memory); // the clipboard owns it from here
    CloseClipboard();
    SetFocus(edit);
    SendMessageW(edit, WM_PASTE, 0, 0);
    Pump();
    EXPECT_EQ(GetWindowTextLengthW(edit), 100000);
    EXPECT_EQ(Form1->Edit1->Text().Length(), 100000u);
}

// Typed characters and pasted texts are taken and shown as they are; the edit reads them as
// Windows-1251 bytes, "?" for each character the code page lacks (one for a pair of halves).
TEST_F(Form1Window, EditsTakeEveryTextAndReadItInTheCodePage) {
    ShowForm();
    const HWND edit = HandleOf(*Form1->Edit1);
    SetFocus(edit);
    for (const wchar_t character : {L'1', L'ж', L'中', L'€'}) PostMessageW(edit, WM_CHAR, character, 1);
    // A character beyond the plane comes as its two halves.
    PostMessageW(edit, WM_CHAR, 0xD83D, 1);
    PostMessageW(edit, WM_CHAR, 0xDE00, 1);
    Pump();
    EXPECT_EQ(Form1->Edit1->Text(), rtl::AnsiString("1\xE6?\x88?"));
    EXPECT_EQ(WindowText(edit), L"1ж中€\xD83D\xDE00");

    SetWindowTextW(edit, L"2,5 中");
    Pump();
    EXPECT_EQ(Form1->Edit1->Text(), rtl::AnsiString("2,5 ?"));
    EXPECT_EQ(WindowText(edit), L"2,5 中");
    SetWindowTextW(edit, L"Ёё");
    Pump();
    EXPECT_EQ(Form1->Edit1->Text(), rtl::AnsiString("\xA8\xB8"));
}

TEST_F(Form1Window, FocusStartsOnButton1AndTabFollowsTheTabOrder) {
    ShowForm();
    EXPECT_EQ(GetFocus(), HandleOf(*Form1->Button1));
    const std::vector<std::pair<const char*, forms::TControl*>> order = {
        {"Button2", Form1->Button2}, {"Edit1", Form1->Edit1},     {"Edit2", Form1->Edit2},
        {"Button3", Form1->Button3}, {"Button1", Form1->Button1},
    };
    for (const auto& [name, control] : order) {
        Tab();
        EXPECT_EQ(GetFocus(), HandleOf(*control)) << "Tab should reach " << name;
    }
}

// Whether a button is the default one as the dialog manager reads it (WM_GETDLGCODE) and as it
// is drawn (its style), for each button as the focus moves: by Tab, to a field, by the code, to
// another window and back.
TEST_F(Form1Window, OnlyTheFocusedButtonIsTheDefaultAndShowsTheDefaultBorder) {
    ShowForm();
    const HWND other = CreateWindowExW(0, L"STATIC", L"other", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(other, nullptr);
    const struct {
        const char* name;
        std::function<void()> move;
        forms::TControl* focused; // nullptr: no control of the form
    } steps[] = {
        {"start", [] {}, Form1->Button1},
        {"Tab", [&] { Tab(); }, Form1->Button2},
        {"Tab to a field", [&] { Tab(); }, Form1->Edit1},
        {"focus by the code", [&] { Form1->Button3->SetFocus(); Pump(); }, Form1->Button3},
        {"Shift+Tab", [&] {
             // The dialog manager reads Shift from the thread's keyboard state.
             BYTE keys[256] = {};
             GetKeyboardState(keys);
             keys[VK_SHIFT] = 0x80;
             SetKeyboardState(keys);
             Tab();
             keys[VK_SHIFT] = 0;
             SetKeyboardState(keys);
         }, Form1->Edit2},
        {"focus to a button again", [&] { SetFocus(HandleOf(*Form1->Button2)); Pump(); }, Form1->Button2},
        {"another window", [&] {
             ShowWindow(other, SW_SHOW);
             SetActiveWindow(other);
             Pump();
         }, nullptr},
        {"back", [&] { SetActiveWindow(FormWindow()); Pump(); }, Form1->Button2},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        step.move();
        if (step.focused != nullptr) {
            ASSERT_EQ(GetFocus(), HandleOf(*step.focused));
        } else {
            ASSERT_FALSE(IsChild(FormWindow(), GetFocus()));
        }
        for (const forms::TButton* button : {Form1->Button1, Form1->Button2, Form1->Button3}) {
            SCOPED_TRACE(button->Name().View());
            const HWND window = HandleOf(*button);
            const bool focused = button == step.focused;
            const LRESULT code = SendMessageW(window, WM_GETDLGCODE, 0, 0);
            EXPECT_EQ((code & DLGC_DEFPUSHBUTTON) != 0, focused);
            EXPECT_EQ((code & DLGC_UNDEFPUSHBUTTON) != 0, !focused);
            const auto type = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE)) & BS_TYPEMASK;
            EXPECT_EQ(type, static_cast<DWORD>(focused ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON));
        }
    }
    DestroyWindow(other);
}

// The window minimized and restored in the ways Windows does it, or left for another window and
// activated again: the focus comes back to the control that had it (Button1 at start), and no
// control takes it while the window is an icon.
struct FocusCase {
    const char* name;
    // How the form is shown first; nullopt: its window is made and left hidden for leave to show.
    std::optional<forms::TWindowState> shownAs;
    const char* focusedBefore; // the control given the focus once shown (nullptr: none)
    void (*leave)(HWND form);
    void (*comeBack)(HWND form);
    const char* focusedAfter;
};

void PrintTo(const FocusCase& c, std::ostream* out) { *out << c.name; }

void SysCommand(HWND form, WPARAM command) { SendMessageW(form, WM_SYSCOMMAND, command, 0); }

const FocusCase FocusCases[] = {
    // Regression: start /min shows the window first as an active icon (SW_SHOWMINIMIZED);
    // restored, no control had the focus, and Space and Enter did nothing until Tab was pressed.
    {"StartedAsAnActiveIconThenRestored", std::nullopt, nullptr, [](HWND form) { ShowWindow(form, SW_SHOWMINIMIZED); },
     [](HWND form) { SysCommand(form, SC_RESTORE); }, "Button1"},
    {"ShownAsAnIconThenActivatedThenRestored", forms::wsMinimized, nullptr,
     [](HWND form) { ShowWindow(form, SW_SHOWMINIMIZED); }, [](HWND form) { ShowWindow(form, SW_RESTORE); }, "Button1"},
    {"StartedAsAnInactiveIconThenRestored", forms::wsMinimized, nullptr, [](HWND) {},
     [](HWND form) { SysCommand(form, SC_RESTORE); }, "Button1"},
    {"MinimizedFromTheTitleBarThenRestored", forms::wsNormal, "Edit2", [](HWND form) { SysCommand(form, SC_MINIMIZE); },
     [](HWND form) { SysCommand(form, SC_RESTORE); }, "Edit2"},
    {"MinimizedActiveThenRestored", forms::wsNormal, "Button3", [](HWND form) { ShowWindow(form, SW_SHOWMINIMIZED); },
     [](HWND form) { ShowWindow(form, SW_RESTORE); }, "Button3"},
    {"MinimizedActiveThenMaximized", forms::wsNormal, "Edit1", [](HWND form) { ShowWindow(form, SW_SHOWMINIMIZED); },
     [](HWND form) { SysCommand(form, SC_MAXIMIZE); }, "Edit1"},
};

class Form1Focus : public Form1Window, public testing::WithParamInterface<FocusCase> {};

TEST_P(Form1Focus, ComesBackToTheControlThatHadIt) {
    const FocusCase& c = GetParam();
    if (c.shownAs) {
        Form1->SetWindowState(*c.shownAs);
        ShowForm();
    } else {
        Form1->HandleNeeded();
    }
    const HWND form = FormWindow();
    if (c.focusedBefore != nullptr) {
        SetFocus(HandleOf(desktop::Control(c.focusedBefore)));
        Pump();
    }
    c.leave(form);
    Pump();
    ASSERT_TRUE(IsIconic(form));
    const HWND whileIconic = GetFocus();
    EXPECT_FALSE(whileIconic != nullptr && IsChild(form, whileIconic)) << "a control of the icon has the focus";
    c.comeBack(form);
    Pump();
    ASSERT_FALSE(IsIconic(form));
    EXPECT_EQ(GetActiveWindow(), form);
    EXPECT_EQ(GetFocus(), HandleOf(desktop::Control(c.focusedAfter)));
    EXPECT_EQ(Form1->ActiveControl(), &desktop::Control(c.focusedAfter));

    // Another window activated, then the form again: the focus is where it was.
    const HWND other = CreateWindowExW(0, L"STATIC", L"other", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, nullptr, nullptr,
                                       nullptr, nullptr);
    ASSERT_NE(other, nullptr);
    SetActiveWindow(other);
    Pump();
    EXPECT_NE(GetActiveWindow(), form);
    SetActiveWindow(form);
    Pump();
    EXPECT_EQ(GetFocus(), HandleOf(desktop::Control(c.focusedAfter))) << "after a reactivation";
    DestroyWindow(other);
}

INSTANTIATE_TEST_SUITE_P(Table, Form1Focus, testing::ValuesIn(FocusCases),
                         [](const testing::TestParamInfo<FocusCase>& info) { return std::string(info.param.name); });

TEST_F(Form1Window, AccessKeysClickOnceWithoutMovingTheFocus) {
    ShowForm();
    Type(*Form1->Edit1, L"2");
    Type(*Form1->Edit2, L"3");
    SetFocus(HandleOf(*Form1->Edit1));
    Pump();
    struct {
        wchar_t key;
        std::size_t series1, series2;
    } const presses[] = {{L'1', 1, 0}, {L'2', 1, 1}, {L'1', 2, 1}, {L'О', 0, 0}, {L'2', 0, 1}, {L'о', 0, 0}};
    for (const auto& press : presses) {
        SCOPED_TRACE(::testing::Message() << "Alt+" << static_cast<unsigned>(press.key));
        AltKey(press.key);
        EXPECT_EQ(Form1->Series1->Count(), press.series1);
        EXPECT_EQ(Form1->Series2->Count(), press.series2);
        EXPECT_EQ(GetFocus(), HandleOf(*Form1->Edit1));
    }
}

TEST_F(Form1Window, ABadNumberShowsTheSystemErrorBoxWithTheTextAsItIs) {
    ShowForm();
    const UINT_PTR timer = SetTimer(nullptr, 0, 50, LookForBox);
    struct {
        const wchar_t* x;
        const wchar_t* text;
        // The x87 unit's exceptions unmasked before the command, as a DLL loaded after start-up
        // may leave them: the conversion is immune, so the box shows rather than a trap.
        bool unmasked = false;
    } const cases[] = {
        {L"abc", L"'abc' is not a valid floating point value."},
        {L"%s&&d", L"'%s&&d' is not a valid floating point value."},
        {L"1e999", L"Floating point overflow."},
        {L"1e999", L"Floating point overflow.", true},
    };
    Type(*Form1->Edit2, L"3");
    for (const auto& c : cases) {
        SCOPED_TRACE(win32::ReadAsAnsi(c.x).View());
        seenBoxes.clear();
        Type(*Form1->Edit1, c.x);
        SetFocus(HandleOf(*Form1->Edit1));
        Pump();
        if (c.unmasked) {
            std::feclearexcept(FE_ALL_EXCEPT); // nothing pending as the exceptions get unmasked
            os::SetFpuControlWord(0x1332);
        }
        AltKey(L'1');
        if (c.unmasked) os::SetPlatformFpuControlWord();
        ASSERT_EQ(seenBoxes.size(), 1u);
        const TSeenBox& box = seenBoxes.front();
        EXPECT_EQ(box.text, c.text);
        EXPECT_EQ(box.caption, win32::WideFromAnsi(application_.Title()));
        EXPECT_EQ(box.buttons, std::vector<std::wstring>{L"OK"});
        EXPECT_TRUE(box.icon);
        EXPECT_EQ(box.owner, FormWindow());
        EXPECT_EQ(Form1->Series1->Count(), 0u);
        EXPECT_EQ(GetFocus(), HandleOf(*Form1->Edit1)) << "the focus comes back";
    }
    KillTimer(nullptr, timer);
}

TEST_F(Form1Window, ShowsInTheStateItIsGiven) {
    const struct {
        const char* name;
        forms::TWindowState state;
        bool zoomed, iconic;
    } cases[] = {{"normal", forms::wsNormal, false, false},
                 {"maximized", forms::wsMaximized, true, false},
                 {"minimized", forms::wsMinimized, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Form1->SetWindowState(c.state);
        ShowForm();
        EXPECT_EQ(IsZoomed(FormWindow()) != 0, c.zoomed);
        EXPECT_EQ(IsIconic(FormWindow()) != 0, c.iconic);
        EXPECT_EQ(Form1->WindowState(), c.state);
    }
}

TEST_F(Form1Window, CarriesMainIconAsItsBigAndSmallIcon) {
    ShowForm();
    const HWND form = FormWindow();
    for (const int index : {GCLP_HICON, GCLP_HICONSM}) {
        const HICON icon = reinterpret_cast<HICON>(GetClassLongPtrW(form, index));
        ASSERT_NE(icon, nullptr) << index;
        ICONINFO info = {};
        ASSERT_TRUE(GetIconInfo(icon, &info));
        BITMAP mask = {};
        GetObjectW(info.hbmMask, sizeof mask, &mask);
        EXPECT_EQ(mask.bmWidth, GetSystemMetrics(index == GCLP_HICON ? SM_CXICON : SM_CXSMICON));
        if (info.hbmColor != nullptr) DeleteObject(info.hbmColor);
        DeleteObject(info.hbmMask);
    }
}

TEST_F(Form1Window, ClosingTheWindowEndsTheLoop) {
    ShowForm();
    PostMessageW(FormWindow(), WM_CLOSE, 0, 0);
    application_.Run(); // returns only once the window has closed
    EXPECT_TRUE(application_.Terminated());
    EXPECT_FALSE(IsWindowVisible(FormWindow()));
}

// The user's decimal symbol set by another program while Form1 runs, announced with
// WM_SETTINGCHANGE: the next command reads it. The symbol is "." again at the end.
class Form1RegionalSettings : public Form1Window {
protected:
    ~Form1RegionalSettings() override { SetDecimal(L"."); }
    // Runs the tool, handling this thread's messages while it waits for the form's answer.
    bool SetDecimal(const wchar_t* symbol) {
        std::wstring command = L"\"" + std::filesystem::path(PLOT_SET_DECIMAL_PATH).wstring() + L"\" " + symbol;
        STARTUPINFOW startup = {};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION process = {};
        if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
            return false;
        while (MsgWaitForMultipleObjects(1, &process.hProcess, FALSE, 30000, QS_ALLINPUT) == WAIT_OBJECT_0 + 1)
            native_.HandlePendingMessages();
        DWORD exitCode = 1;
        GetExitCodeProcess(process.hProcess, &exitCode);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
        Pump();
        return exitCode == 0;
    }
};

TEST_F(Form1RegionalSettings, ANewDecimalSymbolAppliesToTheNextCommand) {
    ShowForm();
    const UINT_PTR timer = SetTimer(nullptr, 0, 50, LookForBox);
    const struct {
        const wchar_t* symbol;
        const wchar_t* x;
        bool plotted;
    } steps[] = {
        {L",", L"1.5", false}, {L",", L"1,5", true}, {L".", L"1.5", true}, {L".", L"1,5", false},
    };
    Type(*Form1->Edit2, L"3");
    std::size_t points = 0;
    for (const auto& step : steps) {
        SCOPED_TRACE(win32::ReadAsAnsi(std::wstring(step.symbol) + L" " + step.x).View());
        ASSERT_TRUE(SetDecimal(step.symbol));
        seenBoxes.clear();
        Type(*Form1->Edit1, step.x);
        AltKey(L'1');
        if (step.plotted) ++points;
        EXPECT_EQ(Form1->Series1->Count(), points);
        EXPECT_EQ(seenBoxes.size(), step.plotted ? 0u : 1u);
    }
    KillTimer(nullptr, timer);
}

} // namespace

namespace {

// The client area of the form's window, and whether every control of the form lies whole in it.
void ExpectClientHoldsEveryControl(HWND form) {
    RECT client = {};
    GetClientRect(form, &client);
    const forms::TForm::TExtent extent = Form1->ControlsExtent();
    ASSERT_GT(extent.Right, 0);
    EXPECT_GE(client.right, extent.Right) << "a control reaches beyond the client area's right edge";
    EXPECT_GE(client.bottom, extent.Bottom) << "a control reaches below the client area";
    for (const forms::TControl* control : Form1->Controls()) {
        RECT place = {};
        GetWindowRect(HandleOf(*control), &place);
        MapWindowPoints(nullptr, form, reinterpret_cast<POINT*>(&place), 2);
        EXPECT_LE(place.right, client.right) << control->Name().View();
        EXPECT_LE(place.bottom, client.bottom) << control->Name().View();
    }
    // The form knows the size its window has.
    RECT outer = {};
    GetWindowRect(form, &outer);
    EXPECT_EQ(Form1->Width(), outer.right - outer.left);
    EXPECT_EQ(Form1->Height(), outer.bottom - outer.top);
}

// At the screen's resolution (run_resolution.sh runs it at 96, 120 and 144 pixels per inch).
TEST_F(Form1Window, TheClientAreaHoldsEveryControl) {
    ShowForm();
    ExpectClientHoldsEveryControl(FormWindow());
}

// Every character of every caption has a glyph in the font the system actually selects for it
// (with Wine's own fonts installed, "MS Sans Serif" is a bitmap font per code page, as on
// Windows, and the Western one has no Cyrillic).
TEST_F(Form1Window, EveryCaptionHasItsGlyphsInTheFontSelected) {
    // The ANSI code page Wine took from the locale, where the test names one.
    if (const char* codePage = std::getenv("PLOT_EXPECTED_CODE_PAGE")) {
        ASSERT_EQ(GetACP(), static_cast<UINT>(std::atoi(codePage))) << "the locale is missing: run scripts/setup-windows.sh";
    }
    ShowForm();
    const forms::TControl* controls[] = {Form1->Button1, Form1->Button2, Form1->Button3, Form1->StaticText1};
    for (const forms::TControl* control : controls) {
        const HWND window = HandleOf(*control);
        std::wstring text = WindowText(window);
        std::erase(text, L'&');
        SCOPED_TRACE(win32::ReadAsAnsi(text).View());
        ASSERT_FALSE(text.empty());
        const HDC dc = GetDC(window);
        const HGDIOBJ saved = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)));
        wchar_t face[LF_FACESIZE] = {};
        GetTextFaceW(dc, LF_FACESIZE, face);
        std::vector<WORD> glyphs(text.size());
        ASSERT_NE(GetGlyphIndicesW(dc, text.c_str(), static_cast<int>(text.size()), glyphs.data(),
                                   GGI_MARK_NONEXISTING_GLYPHS),
                  GDI_ERROR);
        for (std::size_t i = 0; i < text.size(); ++i) {
            EXPECT_NE(glyphs[i], 0xFFFF) << "no glyph for U+" << std::hex << static_cast<unsigned>(text[i])
                                         << " in " << win32::ReadAsAnsi(face).View();
        }
        SelectObject(dc, saved);
        ReleaseDC(window, dc);
    }
}

struct TClickCounter : rtl::TObject {
    int clicks = 0;
    void Clicked(rtl::TObject*) { ++clicks; }
};

// Regression: the loop and the form read the user data of any window as one of ours. The thread
// also owns windows that are not (an input method's), and WM_COMMAND may name any window.
TEST_F(Form1Window, WindowsThatAreNotOursAreLeftAlone) {
    ShowForm();
    TClickCounter counter;
    Form1->Button1->OnClick = forms::TNotifyEvent(&counter, &TClickCounter::Clicked);
    int& clicks = counter.clicks;
    // Windows of a class of someone else's, their user data a pointer that is not an object of
    // ours: top-level (as an input method's), and a child of the form.
    const HWND foreign = CreateWindowExW(0, L"STATIC", L"not ours", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    const HWND foreignChild = CreateWindowExW(0, L"STATIC", L"", WS_CHILD, 0, 0, 1, 1, FormWindow(), nullptr, nullptr, nullptr);
    ASSERT_NE(foreign, nullptr);
    ASSERT_NE(foreignChild, nullptr);
    for (const HWND window : {foreign, foreignChild}) {
        SetWindowLongPtrW(window, GWLP_USERDATA, 0x12345678);
        // Through the loop: the messages of a window that is not ours.
        PostMessageW(window, WM_KEYDOWN, VK_TAB, 0);
        // An access key in a window outside the form (inside it the form's keys apply).
        if (window == foreign) PostMessageW(window, WM_SYSCHAR, L'1', 1 << 29);
        Pump();
        // A command naming it, as another process may send.
        SendMessageW(FormWindow(), WM_COMMAND, MAKEWPARAM(0, BN_CLICKED), reinterpret_cast<LPARAM>(window));
    }
    EXPECT_EQ(clicks, 0);
    DestroyWindow(foreignChild);
    DestroyWindow(foreign);
    // Ours still work.
    SendMessageW(FormWindow(), WM_COMMAND, MAKEWPARAM(0, BN_CLICKED), reinterpret_cast<LPARAM>(HandleOf(*Form1->Button1)));
    EXPECT_EQ(clicks, 1);
}

} // namespace
