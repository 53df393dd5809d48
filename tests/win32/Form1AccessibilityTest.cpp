// What MSAA clients read of Form1 on the Windows backend, through AccessibleObjectFromWindow as a
// screen reader reads it: each control's role, name and description (the table both backends
// read), the chart as a chart whose texts are read when asked, and a command's result said by the
// chart's announcer, a live region, once the command is over, the focus staying where it was.

#include "Form1Accessibility.h"
#include "InjectedFault.h"
#include "Win32Form1.h"
#include "Win32Com.h"
#include "application/ExceptionBarrier.h"
#include "os/windows/SystemLibrary.h"
#include "os/windows/WideText.h"

#include <initguid.h> // the annotation GUIDs of <oleacc.h> defined here
#include <oleacc.h>

#include <cstdlib>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "rtl/UserLanguage.h"

namespace {

constexpr DWORD LiveRegionChanged = 0x8019; // EVENT_OBJECT_LIVEREGIONCHANGED (Windows 8 and later)

// The MSAA client's functions, loaded as a screen reader loads them (the test programs import
// only the DLLs every Windows has at start).
const auto accessibleObjectFromWindow =
    os::SystemFunction<decltype(&AccessibleObjectFromWindow)>(L"oleacc.dll", "AccessibleObjectFromWindow");
const auto sysStringLen = os::SystemFunction<decltype(&SysStringLen)>(L"oleaut32.dll", "SysStringLen");

// The events a listener out of the program's context hears, as (event, window) for the client
// area itself.
using TEvents = std::vector<std::pair<DWORD, HWND>>;
TEvents* heard = nullptr;
void CALLBACK Hear(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD, DWORD) {
    if (heard != nullptr && object == OBJID_CLIENT && child == CHILDID_SELF) heard->emplace_back(event, window);
}

// Listens to the live-region, description-change and value-change events of this process while
// it lives.
class TEventListener {
public:
    TEventListener() {
        heard = &events_;
        live_ = SetWinEventHook(LiveRegionChanged, LiveRegionChanged, nullptr, &Hear, GetCurrentProcessId(), 0,
                                WINEVENT_OUTOFCONTEXT);
        static_assert(EVENT_OBJECT_DESCRIPTIONCHANGE + 1 == EVENT_OBJECT_VALUECHANGE);
        value_ = SetWinEventHook(EVENT_OBJECT_DESCRIPTIONCHANGE, EVENT_OBJECT_VALUECHANGE, nullptr, &Hear,
                                 GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
    }
    ~TEventListener() {
        if (live_ != nullptr) UnhookWinEvent(live_);
        if (value_ != nullptr) UnhookWinEvent(value_);
        heard = nullptr;
    }
    TEventListener(const TEventListener&) = delete;
    TEventListener& operator=(const TEventListener&) = delete;
    bool Listening() const { return live_ != nullptr && value_ != nullptr; }
    // The kinds of event heard for window since the last Take, in order.
    std::vector<DWORD> KindsFor(HWND window) const {
        std::vector<DWORD> kinds;
        for (const auto& [kind, heardFor] : events_) {
            if (heardFor == window) kinds.push_back(kind);
        }
        return kinds;
    }
    // The events of one kind heard since the last call, by window, in order.
    std::vector<HWND> Take(DWORD event) {
        std::vector<HWND> windows;
        for (const auto& [kind, window] : events_) {
            if (kind == event) windows.push_back(window);
        }
        std::erase_if(events_, [&](const auto& e) { return e.first == event; });
        return windows;
    }

private:
    TEvents events_;
    HWINEVENTHOOK live_ = nullptr;
    HWINEVENTHOOK value_ = nullptr;
};

VARIANT Self() {
    VARIANT self = {};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    return self;
}

// A text property of an MSAA object, empty when it has none.
template <typename TGetter>
std::wstring Read(IAccessible* accessible, TGetter getter) {
    BSTR text = nullptr;
    if ((accessible->*getter)(Self(), &text) != S_OK || text == nullptr) return {};
    std::wstring result(text, sysStringLen(text));
    win32::FreeString(text);
    return result;
}

LONG RoleOf(IAccessible* accessible) {
    VARIANT role = {};
    if (accessible->get_accRole(Self(), &role) != S_OK || role.vt != VT_I4) return 0;
    return role.lVal;
}

// The object of a window's client area as a client gets it (nullptr for none), released with it.
class TObject {
public:
    explicit TObject(HWND window) {
        if (accessibleObjectFromWindow == nullptr ||
            FAILED(accessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                              reinterpret_cast<void**>(&accessible_)))) {
            accessible_ = nullptr;
        }
    }
    ~TObject() {
        if (accessible_ != nullptr) accessible_->Release();
    }
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    IAccessible* operator->() const { return accessible_; }
    IAccessible* Get() const { return accessible_; }
    std::wstring Name() const { return Read(accessible_, &IAccessible::get_accName); }
    std::wstring Description() const { return Read(accessible_, &IAccessible::get_accDescription); }
    std::wstring Value() const { return Read(accessible_, &IAccessible::get_accValue); }

private:
    IAccessible* accessible_ = nullptr;
};

// The chart's announcer: its child of the system's static text class.
HWND AnnouncerOf(HWND chart) { return FindWindowExW(chart, nullptr, L"Static", nullptr); }

// Whether the system keeps what IAccPropServices annotates (Wine 8 keeps nothing: every method
// returns E_NOTIMPL), tried on a window of its own.
bool SystemKeepsAnnotations() {
    static const bool keeps = [] {
        IAccPropServices* services = nullptr;
        if (FAILED(win32::CreateSystemObject(CLSID_AccPropServices, IID_IAccPropServices,
                                             reinterpret_cast<void**>(&services)))) {
            return false;
        }
        const HWND window = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
        const HRESULT set = services->SetHwndPropStr(window, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                                                     PROPID_ACC_HELP, const_cast<wchar_t*>(L"kept"));
        if (SUCCEEDED(set)) services->ClearHwndProps(window, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, &PROPID_ACC_HELP, 1);
        DestroyWindow(window);
        services->Release();
        return SUCCEEDED(set);
    }();
    return keeps;
}

// The LiveSetting UI Automation reads of a window (its annotation, for a system control), -1
// where it cannot be read.
int LiveSettingOf(HWND window) {
    using TNodeFromHandle = HRESULT(WINAPI*)(HWND, void**);
    using TGetPropertyValue = HRESULT(WINAPI*)(void*, int, VARIANT*);
    using TNodeRelease = BOOL(WINAPI*)(void*);
    const auto nodeFromHandle = os::SystemFunction<TNodeFromHandle>(L"uiautomationcore.dll", "UiaNodeFromHandle");
    const auto getPropertyValue = os::SystemFunction<TGetPropertyValue>(L"uiautomationcore.dll", "UiaGetPropertyValue");
    const auto nodeRelease = os::SystemFunction<TNodeRelease>(L"uiautomationcore.dll", "UiaNodeRelease");
    if (nodeFromHandle == nullptr || getPropertyValue == nullptr || nodeRelease == nullptr) return -1;
    void* node = nullptr;
    if (FAILED(nodeFromHandle(window, &node)) || node == nullptr) return -1;
    constexpr int LiveSettingPropertyId = 30135; // UIA_LiveSettingPropertyId
    VARIANT value = {};
    const HRESULT read = getPropertyValue(node, LiveSettingPropertyId, &value);
    nodeRelease(node);
    if (SUCCEEDED(read) && value.vt == VT_I4) return static_cast<int>(value.lVal);
    if (value.vt == VT_UNKNOWN && value.punkVal != nullptr) value.punkVal->Release(); // "not supported"
    return -1;
}

TEST_F(Form1Window, TheChartIsReadThroughMsaaAsAChartNamedByItsTitle) {
    ASSERT_NE(accessibleObjectFromWindow, nullptr);
    ShowForm();
    const HWND chart = HandleOf(*Form1->Chart1);
    const TObject accessible(chart);
    ASSERT_NE(accessible.Get(), nullptr);
    EXPECT_EQ(accessible.Name(), L"Пример графика");
    EXPECT_EQ(accessible.Description(), L"Series1: 0 points\nSeries2: 0 points");
    EXPECT_EQ(RoleOf(accessible.Get()), ROLE_SYSTEM_CHART);
    LONG left = 0, top = 0, width = 0, height = 0;
    ASSERT_EQ(accessible->accLocation(&left, &top, &width, &height, Self()), S_OK);
    RECT bounds;
    GetWindowRect(chart, &bounds);
    EXPECT_EQ(left, bounds.left) << "where the chart's window stands";
    EXPECT_EQ(width, bounds.right - bounds.left);
}

// A client keeps the chart's object across commands, as a screen reader keeps the objects it
// has seen: it reads each command's result, the chart's description as it is now, and hears a
// value change once per command.
TEST_F(Form1Window, TheChartsObjectIsLiveAndTellsOfEachNewValue) {
    ShowForm();
    const HWND chart = HandleOf(*Form1->Chart1);
    const TObject kept(chart);
    ASSERT_NE(kept.Get(), nullptr);
    TEventListener listener;
    ASSERT_TRUE(listener.Listening());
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
        {L'2', L"Series2: point 2.5; 3",
         L"Series1: 1 point, X from 2.5 to 2.5, Y from 3 to 3\nSeries2: 1 point, X from 2.5 to 2.5, Y from 3 to 3"},
        {L'О', L"Chart empty", L"Series1: 0 points\nSeries2: 0 points"},
    };
    for (const auto& press : presses) {
        SCOPED_TRACE(::testing::Message() << "Alt+" << static_cast<unsigned>(press.key));
        listener.Take(EVENT_OBJECT_DESCRIPTIONCHANGE);
        listener.Take(EVENT_OBJECT_VALUECHANGE);
        AltKey(press.key);
        Pump();
        // The new description first, then what the command did: a client reading the value
        // finds the description already new.
        EXPECT_EQ(listener.KindsFor(chart), (std::vector<DWORD>{EVENT_OBJECT_DESCRIPTIONCHANGE, EVENT_OBJECT_VALUECHANGE}))
            << "one change of each for the command";
        EXPECT_EQ(kept.Value(), press.value);
        EXPECT_EQ(kept.Description(), press.description);
    }
}

// An accessibility query is a call from Windows into the program like a message: a fault inside
// it is shown, the client hears of a failure, and the next query is answered.
TEST_F(Form1Window, AnAccessibilityQueryPassesTheBarrier) {
    ShowForm();
    const TObject field(HandleOf(*Form1->Edit1));
    ASSERT_NE(field.Get(), nullptr);
    const UINT_PTR timer = SetTimer(nullptr, 0, 50, LookForBox);
    seenBoxes.clear();
    application::SetBarrierFault(&InjectedFault);
    faultsLeft = 1;
    BSTR name = nullptr;
    EXPECT_EQ(field->get_accName(Self(), &name), E_FAIL);
    EXPECT_EQ(name, nullptr);
    Pump();
    application::SetBarrierFault(nullptr);
    KillTimer(nullptr, timer);
    EXPECT_EQ(faultsLeft, 0) << "the query did not reach the barrier";
    ASSERT_EQ(seenBoxes.size(), 1u);
    EXPECT_EQ(seenBoxes.front().text, L"Injected fault.");
    EXPECT_EQ(field.Name(), L"X");
}

// A command: the X field's text, then the command's access key with Alt.
struct TCommand {
    const wchar_t* X;
    wchar_t AltKey;
};

// What the chart's announcer has said, and the live-region events heard, after the commands of a
// case on a newly shown Form1 with Y = 3 and the focus in the Y field.
struct TAnnouncementCase {
    const char* Name;
    std::vector<TCommand> Commands;
    const wchar_t* Said;          // the announcer's name afterwards
    std::size_t Events;           // live-region events on the announcer, one per command that changed points
    std::size_t Boxes;            // error boxes shown
};

void PrintTo(const TAnnouncementCase& c, std::ostream* out) { *out << c.Name; }

class Announcement : public Form1Window, public testing::WithParamInterface<TAnnouncementCase> {};

TEST_P(Announcement, IsTheLiveRegionsNameAndTheFocusStays) {
    const TAnnouncementCase& c = GetParam();
    ShowForm();
    const HWND chart = HandleOf(*Form1->Chart1);
    const HWND announcer = AnnouncerOf(chart);
    ASSERT_NE(announcer, nullptr) << "the chart has an announcer";
    EXPECT_EQ(GetWindowLongPtrW(announcer, GWL_STYLE) & WS_TABSTOP, 0) << "never a Tab stop";
    TEventListener listener;
    ASSERT_TRUE(listener.Listening());
    Type(*Form1->Edit2, L"3");
    const HWND field = HandleOf(*Form1->Edit2);
    SetFocus(field);
    Pump();
    const UINT_PTR timer = SetTimer(nullptr, 0, 50, LookForBox);
    seenBoxes.clear();
    for (const TCommand& command : c.Commands) {
        Type(*Form1->Edit1, command.X);
        AltKey(command.AltKey);
        Pump();
        EXPECT_EQ(GetFocus(), field) << "the field keeps the focus";
    }
    KillTimer(nullptr, timer);
    EXPECT_EQ(seenBoxes.size(), c.Boxes);
    EXPECT_EQ(listener.Take(LiveRegionChanged), std::vector<HWND>(c.Events, announcer));
    const TObject said(announcer);
    ASSERT_NE(said.Get(), nullptr);
    EXPECT_EQ(said.Name(), c.Said);
    if (SystemKeepsAnnotations()) {
        EXPECT_EQ(LiveSettingOf(announcer), 1) << "annotated Polite";
    } else {
        std::cout << "The system keeps no accessibility annotations: the announcer's LiveSetting is not read back\n";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, Announcement,
    testing::Values(TAnnouncementCase{"Button1AddsAPoint", {{L"2.5", L'1'}}, L"Series1: point 2.5; 3", 1, 0},
                    TAnnouncementCase{"Button2AddsAPoint", {{L"-1", L'2'}}, L"Series2: point -1; 3", 1, 0},
                    TAnnouncementCase{"Button3Clears", {{L"2.5", L'1'}, {L"4", L'2'}, {L"", L'О'}}, L"Chart empty", 3, 0},
                    TAnnouncementCase{"AFailingCommandSaysNothing", {{L"abc", L'1'}}, L"", 0, 1},
                    TAnnouncementCase{"AFailingCommandLeavesTheLastSentence", {{L"2.5", L'2'}, {L"abc", L'1'}},
                                      L"Series2: point 2.5; 3", 1, 1}),
    [](const testing::TestParamInfo<TAnnouncementCase>& info) { return std::string(info.param.Name); });

// MSAA's roles of the table's roles.
LONG MsaaRole(form1::TAccessibleRole role) {
    switch (role) {
    case form1::TAccessibleRole::PushButton: return ROLE_SYSTEM_PUSHBUTTON;
    case form1::TAccessibleRole::EditableText: return ROLE_SYSTEM_TEXT;
    case form1::TAccessibleRole::StaticText: return ROLE_SYSTEM_STATICTEXT;
    case form1::TAccessibleRole::Chart: return ROLE_SYSTEM_CHART;
    }
    return 0;
}

// Whether the system's own objects have the roles of the controls they stand for, as Windows'
// have ("Appendix A: Supported User Interface Elements Reference"): Wine 8's give every window
// the role of a client area. Asked of a button of its own.
bool SystemObjectsHaveRoles() {
    static const bool have = [] {
        const HWND button = CreateWindowExW(0, L"BUTTON", L"", WS_POPUP | BS_PUSHBUTTON, 0, 0, 10, 10, nullptr, nullptr,
                                            nullptr, nullptr);
        LONG role = 0;
        {
            const TObject object(button);
            if (object.Get() != nullptr) role = RoleOf(object.Get());
        }
        DestroyWindow(button);
        return role != ROLE_SYSTEM_CLIENT;
    }();
    return have;
}

class Form1Controls : public Form1Window, public testing::WithParamInterface<form1::TAccessibleControl> {};

TEST_P(Form1Controls, AreReadWithTheirRoleNameAndDescription) {
    const form1::TAccessibleControl& row = GetParam();
    ShowForm();
    auto* control = dynamic_cast<forms::TControl*>(Form1->FindComponent(row.Control));
    ASSERT_NE(control, nullptr);
    const TObject accessible(HandleOf(*control));
    ASSERT_NE(accessible.Get(), nullptr);
    // The system's own controls (the buttons, the static text) have the roles the system's
    // objects give them, which Wine's do not.
    const bool systemControl = row.Role == form1::TAccessibleRole::PushButton || row.Role == form1::TAccessibleRole::StaticText;
    if (systemControl && !SystemObjectsHaveRoles()) {
        EXPECT_EQ(RoleOf(accessible.Get()), ROLE_SYSTEM_CLIENT) << "as the system reads any window";
    } else {
        EXPECT_EQ(RoleOf(accessible.Get()), MsaaRole(row.Role)) << row.Role;
    }
    EXPECT_EQ(os::Utf8FromWide(accessible.Name()), row.Name);
    EXPECT_EQ(os::Utf8FromWide(accessible.Description()), row.Description);
}

INSTANTIATE_TEST_SUITE_P(Table, Form1Controls, testing::ValuesIn(form1::AccessibleControls),
                         [](const testing::TestParamInfo<form1::TAccessibleControl>& info) { return info.param.Control; });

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
    const TObject accessible(chart);
    ASSERT_NE(accessible.Get(), nullptr);
    EXPECT_EQ(accessible.Value(), russian ? L"Series1: точка 1000000; 0.0001" : L"Series1: point 1000000; 0.0001");
    EXPECT_EQ(accessible.Description(),
              russian ? L"Series1: 1 точка, X от 1000000 до 1000000, Y от 0.0001 до 0.0001\nSeries2: нет точек"
                      : L"Series1: 1 point, X from 1000000 to 1000000, Y from 0.0001 to 0.0001\nSeries2: 0 points");
    AltKey(L'О');
    Pump();
    EXPECT_EQ(accessible.Value(), russian ? L"График пуст" : L"Chart empty");
}

} // namespace
