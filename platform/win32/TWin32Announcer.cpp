#include "TWin32Announcer.h"

#include <oleacc.h>

#include "Win32Com.h"
#include "os/windows/SystemLibrary.h"

namespace win32 {
namespace {

// Declared by the Windows SDK for Windows 8 and later, which the MinGW headers for Windows 7 lack.
// EVENT_OBJECT_LIVEREGIONCHANGED (<winuser.h>); older systems ignore it.
constexpr DWORD LiveRegionChanged = 0x8019;
// LiveSetting_Property_GUID (<uiautomationcoreapi.h>) and its value Polite (<uiautomationcore.h>).
constexpr GUID LiveSettingProperty = {0xc12bcd8e, 0x2a8e, 0x4950, {0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb}};
constexpr LONG LivePolite = 1;
// CLSID_AccPropServices and IID_IAccPropServices (<oleacc.h>).
constexpr GUID AccPropServicesClass = {0xb5f8350b, 0x0548, 0x48b1, {0xa6, 0xee, 0x88, 0xbd, 0x00, 0xb4, 0xa5, 0xe7}};
constexpr GUID AccPropServicesInterface = {0x6e26e776, 0x04f0, 0x495d, {0x80, 0xe4, 0x33, 0x30, 0x35, 0x2e, 0x31, 0x69}};
// NotificationKind_ActionCompleted and NotificationProcessing_MostRecent (<uiautomationcore.h>,
// Windows 10 1709): the result of a command, of which only the latest is worth saying when several
// come quickly.
constexpr int NotificationActionCompleted = 2;
constexpr int NotificationMostRecent = 3;

// UI Automation's notification, where the system has it; the provider is the one UI Automation
// has for a window (UiaHostProviderFromHwnd, Windows 7 and later), taken as the IUnknown it is.
struct TUiaFunctions {
    using THostProvider = HRESULT(WINAPI*)(HWND, IUnknown**);
    using TRaiseNotification = HRESULT(WINAPI*)(IUnknown*, int, int, BSTR, BSTR);
    THostProvider HostProvider = os::SystemFunction<THostProvider>(L"uiautomationcore.dll", "UiaHostProviderFromHwnd");
    TRaiseNotification RaiseNotification =
        os::SystemFunction<TRaiseNotification>(L"uiautomationcore.dll", "UiaRaiseNotificationEvent");
};

void RaiseNotification(HWND window, const std::wstring& text) {
    static const TUiaFunctions uia;
    if (uia.HostProvider == nullptr || uia.RaiseNotification == nullptr) return;
    IUnknown* provider = nullptr;
    if (FAILED(uia.HostProvider(window, &provider)) || provider == nullptr) return;
    const BSTR display = AllocString(text);
    const BSTR activity = AllocString(L"ChartChanged");
    if (display != nullptr && activity != nullptr)
        uia.RaiseNotification(provider, NotificationActionCompleted, NotificationMostRecent, display, activity);
    FreeString(activity);
    FreeString(display);
    provider->Release();
}

} // namespace

TWin32Announcer::TWin32Announcer(HWND parent) {
    // Plain text ("&" as it is): the control's name is exactly the sentence.
    CreateControl(0, L"STATIC", WS_CHILD | WS_VISIBLE | SS_NOPREFIX, parent);
}

TWin32Announcer::~TWin32Announcer() {
    // The annotation is kept by the system for the window's handle: it goes before the window.
    if (annotations_ == nullptr) return;
    if (Handle() != nullptr) {
        MSAAPROPID property = LiveSettingProperty;
        annotations_->ClearHwndProps(Handle(), static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, &property, 1);
    }
    annotations_->Release();
}

void TWin32Announcer::MarkLiveRegion() {
    if (marked_) return;
    marked_ = true;
    void* services = nullptr;
    if (FAILED(CreateSystemObject(AccPropServicesClass, AccPropServicesInterface, &services)) || services == nullptr)
        return;
    annotations_ = static_cast<IAccPropServices*>(services);
    VARIANT polite = {};
    polite.vt = VT_I4;
    polite.lVal = LivePolite;
    // Wine 8 keeps no annotations (E_NOTIMPL): the events still go out.
    annotations_->SetHwndProp(Handle(), static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, LiveSettingProperty, polite);
}

void TWin32Announcer::Say(const std::wstring& text) {
    MarkLiveRegion();
    SetWindowTextW(Handle(), text.c_str()); // the system tells clients of the new name itself
    NotifyWinEvent(LiveRegionChanged, Handle(), OBJID_CLIENT, CHILDID_SELF);
    RaiseNotification(Handle(), text);
}

} // namespace win32
