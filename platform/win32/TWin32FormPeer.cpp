#include "TWin32FormPeer.h"

#include <cwchar>
#include <iterator>

#include "TWin32ControlPeers.h"
#include "Win32AnsiText.h"
#include "Win32Process.h"
#include "forms/TApplication.h"

namespace win32 {
namespace {

bool IsChartWindow(HWND window) {
    wchar_t name[32] = {};
    GetClassNameW(window, name, static_cast<int>(std::size(name)));
    return wcscmp(name, ChartClassName) == 0;
}

} // namespace

void TWin32FormPeer::ForwardToCharts(UINT message, WPARAM wParam, LPARAM lParam) {
    for (HWND child = GetWindow(Handle(), GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        if (IsChartWindow(child)) SendMessageW(child, message, wParam, lParam);
    }
}

TWin32FormPeer* FormPeerOf(HWND handle) {
    const HWND root = handle != nullptr ? GetAncestor(handle, GA_ROOT) : nullptr;
    return dynamic_cast<TWin32FormPeer*>(TWin32Window::FromHandle(root));
}

TWin32FormPeer::TWin32FormPeer(forms::TForm& form) : form_(form) {
    CreateOwn(WS_EX_CONTROLPARENT, FormClassName, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, nullptr);
    SetColor(form.Color());
}

void TWin32FormPeer::SetBounds(int left, int top, int width, int height) {
    // The form's size is the outer frame's, which is what the system places.
    applying_ = true;
    MoveWindow(Handle(), left, top, width, height, TRUE);
    applying_ = false;
}

void TWin32FormPeer::ReportBounds() {
    if (applying_ || IsIconic(Handle()) || IsZoomed(Handle()) || !IsWindowVisible(Handle())) return;
    RECT outer = {};
    GetWindowRect(Handle(), &outer);
    form_.PeerBoundsChanged(outer.left, outer.top, outer.right - outer.left, outer.bottom - outer.top);
}

void TWin32FormPeer::SetText(const rtl::AnsiString& text) { SetWindowTextW(Handle(), WideFromAnsi(text).c_str()); }

void TWin32FormPeer::SetFocus() { SetForegroundWindow(Handle()); }

void TWin32FormPeer::SetColor(forms::TColor color) {
    color_ = color;
    background_.Reset(CreateSolidBrush(ColorRefOf(color)));
    InvalidateRect(Handle(), nullptr, TRUE);
}

void TWin32FormPeer::SetFont(const forms::TFont& font) {
    font_.Reset(CreateFontOf(font));
    // The controls made from here on ask the form for its font (WM_GETFONT); those made before
    // take it now.
    for (HWND child = GetWindow(Handle(), GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT))
        SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font_.Get()), TRUE);
}

void TWin32FormPeer::SetTabOrder(const std::vector<forms::TControlPeer*>& order) {
    // The dialog manager moves through the windows with WS_TABSTOP in their z-order.
    HWND previous = HWND_TOP;
    for (forms::TControlPeer* peer : order) {
        auto* window = dynamic_cast<TWin32Window*>(peer);
        if (window == nullptr) continue;
        const HWND handle = window->Handle();
        SetWindowLongPtrW(handle, GWL_STYLE, GetWindowLongPtrW(handle, GWL_STYLE) | WS_TABSTOP);
        SetWindowPos(handle, previous, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        previous = handle;
    }
}

namespace {

bool firstShow = true;

// How the process's first window shown normally is shown: with the show command the process was
// started with, if it was given one. Windows does so itself for a program's first ShowWindow;
// Wine does not, so a start minimized in a way the application object does not minimize itself
// (2, SW_SHOWMINIMIZED, which Wine's start /min gives) would open normal there. A command that
// would hide the program's only window is not followed.
int FirstNormalShow() {
    const std::optional<int> command = StartupShowCommand();
    if (!command || *command == SW_HIDE) return SW_SHOWNORMAL;
    return *command;
}

} // namespace

void TWin32FormPeer::Show(forms::TWindowState state) {
    const int normal = firstShow ? FirstNormalShow() : SW_SHOWNORMAL;
    firstShow = false;
    switch (state) {
    case forms::wsMaximized: ShowWindow(Handle(), SW_SHOWMAXIMIZED); break;
    case forms::wsMinimized: ShowWindow(Handle(), SW_SHOWMINNOACTIVE); break;
    case forms::wsNormal: ShowWindow(Handle(), normal); break;
    }
    // The focused control shows its focus from the start, whether the window was opened from
    // the keyboard or with the mouse.
    SendMessageW(Handle(), WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
    if (IsIconic(Handle())) return;
    SetForegroundWindow(Handle());
    UpdateWindow(Handle());
}

void TWin32FormPeer::SetWindowState(forms::TWindowState state) { Show(state); }

void TWin32FormPeer::Hide() { ShowWindow(Handle(), SW_HIDE); }

bool TWin32FormPeer::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    switch (message) {
    case WM_GETFONT:
        result = reinterpret_cast<LRESULT>(font_.Get());
        return true;
    case WM_ERASEBKGND: {
        RECT client = {};
        GetClientRect(Handle(), &client);
        FillRect(reinterpret_cast<HDC>(wParam), &client, background_.Get());
        result = 1;
        return true;
    }
    case WM_CTLCOLORSTATIC: {
        // Static text on the form's own background.
        const HDC dc = reinterpret_cast<HDC>(wParam);
        SetBkColor(dc, ColorRefOf(form_.Color()));
        SetTextColor(dc, ColorRefOf(form_.Font.Color));
        result = reinterpret_cast<LRESULT>(background_.Get());
        return true;
    }
    case WM_COMMAND:
        if (auto* child = dynamic_cast<TWin32ChildPeer*>(TWin32Window::FromHandle(reinterpret_cast<HWND>(lParam)))) {
            child->Command(HIWORD(wParam));
            result = 0;
            return true;
        }
        return false;
    case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_INACTIVE) {
            // A drag in one of its windows ends as the form goes inactive: the button's release
            // may go to another window. Releasing the capture tells the window that held it.
            const HWND captured = GetCapture();
            if (captured != nullptr && (captured == Handle() || IsChild(Handle(), captured))) ReleaseCapture();
            return false;
        }
        form_.PeerActivated();
        // Back to the control that had the focus before the window lost it (to an error box,
        // say).
        if (lastFocus_ != nullptr && IsWindow(lastFocus_) && IsChild(Handle(), lastFocus_)) ::SetFocus(lastFocus_);
        result = 0;
        return true; // the window's own default would take the focus itself
    case WM_SETFOCUS:
        // The window itself given the focus: on to the control that had it last, as a dialog
        // passes it on.
        if (lastFocus_ != nullptr && IsWindow(lastFocus_) && IsChild(Handle(), lastFocus_)) {
            ::SetFocus(lastFocus_);
            result = 0;
            return true;
        }
        return false;
    case WM_SIZE:
        form_.PeerWindowStateChanged(wParam == SIZE_MINIMIZED   ? forms::wsMinimized
                                     : wParam == SIZE_MAXIMIZED ? forms::wsMaximized
                                                                : forms::wsNormal);
        ReportBounds();
        return false;
    case WM_MOVE:
        ReportBounds();
        return false;
    case WM_CLOSE:
        // The form owns the window: closing hides it, and the form decides what follows.
        ShowWindow(Handle(), SW_HIDE);
        form_.PeerClosed();
        result = 0;
        return true;
    case WM_SYSCOLORCHANGE:
        // New system colours (a theme, high contrast): the form's background and the charts in
        // them. Common controls hear of it from their top-level window.
        ReadSystemColors();
        SetColor(color_);
        for (HWND child = GetWindow(Handle(), GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
            SendMessageW(child, message, wParam, lParam);
        }
        return false;
    case WM_SETTINGCHANGE: {
        // The message comes for every change (the taskbar, the environment, a theme); the
        // regional settings' is named "intl", and an announcement naming nothing may be any.
        const auto* area = reinterpret_cast<const wchar_t*>(lParam);
        if (area != nullptr && _wcsicmp(area, L"intl") != 0) return false;
        // New regional settings read in the user's (possibly new) default locale.
        SetThreadLocale(LOCALE_USER_DEFAULT);
        if (forms::Application != nullptr) forms::Application->SettingsChanged();
        // The charts print their axes in the format settings: they paint again with the new ones.
        ForwardToCharts(message, wParam, lParam);
        return false;
    }
    case WM_MOUSEWHEEL: {
        // The wheel comes to the focused control and up to the form from it; a chart never has
        // the focus, so the turn goes on to the chart under the pointer, if any.
        POINT at = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        ScreenToClient(Handle(), &at);
        const HWND under = ChildWindowFromPointEx(Handle(), at, CWP_SKIPINVISIBLE | CWP_SKIPDISABLED);
        if (under == nullptr || under == Handle() || !IsChartWindow(under)) return false;
        result = SendMessageW(under, message, wParam, lParam);
        return true;
    }
    default:
        return false;
    }
}

} // namespace win32
