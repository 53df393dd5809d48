// What MSAA clients read of Form1's chart on the Windows backend: its name, role and summary
// through AccessibleObjectFromWindow, and a command's result as the chart's value, told by a
// live-region event once the command is over, the focus staying where it was.

#include "Win32Form1.h"

#include <oleacc.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "rtl/UserLanguage.h"

namespace {

constexpr DWORD LiveRegionChanged = 0x8019; // EVENT_OBJECT_LIVEREGIONCHANGED

// The MSAA client's functions, loaded as a screen reader loads them (the test programs import
// only the DLLs every Windows has at start).
template <typename TFunction>
TFunction Load(const wchar_t* library, const char* name) {
    HMODULE module = LoadLibraryW(library);
    return module != nullptr ? reinterpret_cast<TFunction>(reinterpret_cast<void*>(GetProcAddress(module, name))) : nullptr;
}
const auto accessibleObjectFromWindow = Load<decltype(&AccessibleObjectFromWindow)>(L"oleacc.dll", "AccessibleObjectFromWindow");
const auto sysStringLen = Load<decltype(&SysStringLen)>(L"oleaut32.dll", "SysStringLen");
const auto sysFreeString = Load<decltype(&SysFreeString)>(L"oleaut32.dll", "SysFreeString");

std::vector<HWND>* liveRegionEvents = nullptr;
void CALLBACK RecordLiveRegion(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD, DWORD) {
    if (liveRegionEvents != nullptr && event == LiveRegionChanged && object == OBJID_CLIENT && child == CHILDID_SELF) {
        liveRegionEvents->push_back(window);
    }
}

// A text property of an MSAA object, empty when it has none.
template <typename TGetter>
std::wstring Read(IAccessible* accessible, TGetter getter) {
    VARIANT self;
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR text = nullptr;
    if ((accessible->*getter)(self, &text) != S_OK || text == nullptr) return {};
    std::wstring result(text, sysStringLen(text));
    sysFreeString(text);
    return result;
}

IAccessible* ChartObject(HWND chart) {
    IAccessible* accessible = nullptr;
    if (FAILED(accessibleObjectFromWindow(chart, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                          reinterpret_cast<void**>(&accessible)))) {
        return nullptr;
    }
    return accessible;
}

TEST_F(Form1Window, TheChartIsReadThroughMsaaAndACommandsResultIsAnnounced) {
    ASSERT_NE(accessibleObjectFromWindow, nullptr);
    ASSERT_NE(sysStringLen, nullptr);
    ASSERT_NE(sysFreeString, nullptr);
    ShowForm();
    const HWND chart = HandleOf(*Form1->Chart1);
    IAccessible* accessible = ChartObject(chart);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(Read(accessible, &IAccessible::get_accName), L"Пример графика");
    EXPECT_EQ(Read(accessible, &IAccessible::get_accDescription), L"Series1: 0 points\nSeries2: 0 points");
    VARIANT self;
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    VARIANT role;
    role.vt = VT_EMPTY;
    ASSERT_EQ(accessible->get_accRole(self, &role), S_OK);
    EXPECT_EQ(role.vt, VT_I4);
    EXPECT_EQ(role.lVal, ROLE_SYSTEM_CHART);
    LONG left = 0, top = 0, width = 0, height = 0;
    ASSERT_EQ(accessible->accLocation(&left, &top, &width, &height, self), S_OK);
    RECT bounds;
    GetWindowRect(chart, &bounds);
    EXPECT_EQ(left, bounds.left) << "where the chart's window stands";
    EXPECT_EQ(width, bounds.right - bounds.left);
    accessible->Release();

    std::vector<HWND> events;
    liveRegionEvents = &events;
    const HWINEVENTHOOK hook = SetWinEventHook(LiveRegionChanged, LiveRegionChanged, nullptr, &RecordLiveRegion,
                                               GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
    ASSERT_NE(hook, nullptr);
    Type(*Form1->Edit1, L"2.5");
    Type(*Form1->Edit2, L"3");
    SetFocus(HandleOf(*Form1->Edit2));
    Pump();
    const struct {
        wchar_t key;
        const wchar_t* value;
        const wchar_t* description;
    } presses[] = {
        {L'1', L"Series1: point 2.5; 3", L"Series1: 1 point, X from 2.5 to 2.5, Y from 3 to 3\nSeries2: 0 points"},
        {L'2', L"Series2: point 2.5; 3", nullptr},
        {L'О', L"Chart empty", L"Series1: 0 points\nSeries2: 0 points"},
    };
    for (const auto& press : presses) {
        SCOPED_TRACE(::testing::Message() << "Alt+" << static_cast<unsigned>(press.key));
        events.clear();
        AltKey(press.key);
        Pump();
        EXPECT_EQ(events, std::vector<HWND>{chart}) << "one live-region event for the whole command";
        accessible = ChartObject(chart);
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(Read(accessible, &IAccessible::get_accValue), press.value);
        if (press.description != nullptr) {
            EXPECT_EQ(Read(accessible, &IAccessible::get_accDescription), press.description);
        }
        accessible->Release();
        EXPECT_EQ(GetFocus(), HandleOf(*Form1->Edit2)) << "the field keeps the focus";
    }
    UnhookWinEvent(hook);
    liveRegionEvents = nullptr;
}

// The chart speaks the language Windows shows the user's own texts in (the user's UI language, as
// the application read it at its start), with numbers as people write them. The runs under a
// Western and a Cyrillic locale (their own prefixes) name the language they expect.
TEST_F(Form1Window, TheChartSpeaksTheUsersUiLanguage) {
    const rtl::TLanguage language = rtl::LanguageFrom(locale_);
    if (const char* expected = std::getenv("PLOT_EXPECTED_UI_LANGUAGE")) {
        ASSERT_EQ(language, std::string(expected) == "ru" ? rtl::TLanguage::Russian : rtl::TLanguage::English)
            << "Wine takes the UI language from LC_MESSAGES or LANG";
    }
    ASSERT_EQ(rtl::UserLanguage(), language) << "the application read it at its start";
    ShowForm();
    const HWND chart = HandleOf(*Form1->Chart1);
    Type(*Form1->Edit1, L"1000000");
    Type(*Form1->Edit2, L"0.0001");
    SetFocus(HandleOf(*Form1->Edit2));
    AltKey(L'1');
    Pump();
    const bool russian = language == rtl::TLanguage::Russian;
    IAccessible* accessible = ChartObject(chart);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(Read(accessible, &IAccessible::get_accValue),
              russian ? L"Series1: точка 1000000; 0.0001" : L"Series1: point 1000000; 0.0001");
    EXPECT_EQ(Read(accessible, &IAccessible::get_accDescription),
              russian ? L"Series1: 1 точка, X от 1000000 до 1000000, Y от 0.0001 до 0.0001\nSeries2: нет точек"
                      : L"Series1: 1 point, X from 1000000 to 1000000, Y from 0.0001 to 0.0001\nSeries2: 0 points");
    accessible->Release();
    AltKey(L'О');
    Pump();
    accessible = ChartObject(chart);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(Read(accessible, &IAccessible::get_accValue), russian ? L"График пуст" : L"Chart empty");
    accessible->Release();
}

} // namespace
