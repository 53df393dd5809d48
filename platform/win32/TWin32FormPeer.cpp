#include "TWin32FormPeer.h"

#include <algorithm>
#include <cwchar>

#include "TWin32ChartPeer.h"
#include "TWin32ControlPeers.h"
#include "TWin32NativeApplication.h"
#include "Win32Dpi.h"
#include "Win32AnsiText.h"
#include "os/Process.h"
#include "forms/FormScaling.h"
#include "forms/MulDiv.h"
#include "forms/TBackend.h"
#include "forms/TIntRange.h"

namespace win32 {
namespace {

// WM_GETDPISCALEDSIZE, which <winuser.h> declares only for Windows 10 and later; older systems
// never send it.
constexpr UINT GetDpiScaledSize = 0x02E4;

// The chart's peer whose window that is, or nullptr.
TWin32ChartPeer* ChartPeerOf(HWND window) { return dynamic_cast<TWin32ChartPeer*>(TWin32Window::FromHandle(window)); }

} // namespace

TWin32FormPeer* FormPeerOf(HWND handle) {
    const HWND root = handle != nullptr ? GetAncestor(handle, GA_ROOT) : nullptr;
    return dynamic_cast<TWin32FormPeer*>(TWin32Window::FromHandle(root));
}

TWin32FormPeer::TWin32FormPeer(forms::TForm& form) : form_(form) {
    CreateOwn(WS_EX_CONTROLPARENT, FormClassName, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, nullptr);
    SetColor(form.Color());
}

void TWin32FormPeer::SetBounds(int left, int top, int width, int height) {
    // The form's size is the outer frame's, which is what the system places. The description's
    // size counts on a frame as thin as the one it was designed with; where the frame the window
    // has is thicker (a theme, a larger border, a higher resolution), the frame grows so that
    // its client area still holds every control whole, and the form hears of the size it got.
    const SIZE frame = FrameSize();
    const forms::TForm::TExtent extent = form_.ControlsExtent();
    const auto sizeFor = [](int client, LONG frameSize) {
        return static_cast<int>(std::clamp<long long>(static_cast<long long>(client) + frameSize,
                                                      forms::SizeRange.Min, forms::SizeRange.Max));
    };
    const int needWidth = sizeFor(extent.Right, frame.cx);
    const int needHeight = sizeFor(extent.Bottom, frame.cy);
    const bool grown = needWidth > width || needHeight > height;
    width = std::max(width, needWidth);
    height = std::max(height, needHeight);
    applying_ = true;
    if (IsZoomed(Handle()) || IsIconic(Handle())) {
        SetRestoreBounds(left, top, width, height);
    } else {
        MoveWindow(Handle(), left, top, width, height, TRUE);
    }
    applying_ = false;
    if (grown) form_.PeerBoundsChanged(left, top, width, height);
}

void TWin32FormPeer::SetRestoreBounds(int left, int top, int width, int height) {
    // The window keeps its state; it takes these bounds when it is restored. The placement's
    // rectangle is in workspace coordinates: relative to its monitor's work area.
    WINDOWPLACEMENT placement = {};
    placement.length = sizeof placement;
    if (!GetWindowPlacement(Handle(), &placement)) return;
    POINT workspace = {0, 0};
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof monitor;
    if (GetMonitorInfoW(MonitorFromWindow(Handle(), MONITOR_DEFAULTTONEAREST), &monitor)) {
        workspace = {monitor.rcWork.left - monitor.rcMonitor.left, monitor.rcWork.top - monitor.rcMonitor.top};
    }
    placement.rcNormalPosition = {left - workspace.x, top - workspace.y, left - workspace.x + width,
                                  top - workspace.y + height};
    if (IsZoomed(Handle())) {
        // Maximized where it is now: Wine moves a maximized window to the placement's maximized
        // position when the placement is set (Windows keeps it where it is).
        RECT outer = {};
        GetWindowRect(Handle(), &outer);
        placement.ptMaxPosition = {outer.left - workspace.x, outer.top - workspace.y};
    }
    // SetWindowPlacement also shows the window in the placement's show command, and the one
    // GetWindowPlacement reads of a maximized or minimized window (SW_SHOWMAXIMIZED,
    // SW_SHOWMINIMIZED) activates it ("WINDOWPLACEMENT structure"): a change of the frame's
    // metrics would take the activation from the window the user works in, and show a hidden
    // form. SW_SHOWNA shows it in its current state, the active window staying active; a hidden
    // window stays hidden. (Wine shows a hidden window again, but activates none that it shows
    // in the state it already has.) A window minimized from maximized keeps SW_SHOWMINIMIZED:
    // WPF_RESTORETOMAXIMIZED, which brings it back maximized, is valid only with that command.
    if (!IsWindowVisible(Handle())) {
        placement.showCmd = SW_HIDE;
    } else if (!IsIconic(Handle()) || (placement.flags & WPF_RESTORETOMAXIMIZED) == 0) {
        placement.showCmd = SW_SHOWNA;
    }
    SetWindowPlacement(Handle(), &placement);
}

bool TWin32FormPeer::ScaledSizeFor(int dpi, SIZE& pending) const {
    const forms::TFontMetrics* fonts = forms::Backend().Fonts;
    if (fonts == nullptr || dpi <= 0 || dpi == form_.PixelsPerInch()) return false;
    const forms::TForm::TScreenScale scale = form_.ScaleForScreenOf(dpi, *fonts);
    const SIZE frame = FrameSizeOf(static_cast<DWORD>(GetWindowLongPtrW(Handle(), GWL_STYLE)),
                                   static_cast<DWORD>(GetWindowLongPtrW(Handle(), GWL_EXSTYLE)), dpi);
    const auto sizeFor = [](long long size) {
        return static_cast<LONG>(std::clamp<long long>(size, forms::SizeRange.Min, forms::SizeRange.Max));
    };
    // The pending size (a user's resize may be under way) scaled as the form scales, and never
    // smaller than what holds every control.
    pending.cx = std::max(sizeFor(MulDiv(pending.cx, scale.M, scale.D)),
                          sizeFor(static_cast<long long>(scale.Controls.Right) + frame.cx));
    pending.cy = std::max(sizeFor(MulDiv(pending.cy, scale.M, scale.D)),
                          sizeFor(static_cast<long long>(scale.Controls.Bottom) + frame.cy));
    return true;
}

SIZE TWin32FormPeer::FrameSize() const {
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(Handle(), GWL_STYLE));
    const auto exStyle = static_cast<DWORD>(GetWindowLongPtrW(Handle(), GWL_EXSTYLE));
    // The frame the window still has is the old resolution's until it takes its new rectangle.
    if (changingToDpi_ > 0) return FrameSizeOf(style, exStyle, changingToDpi_);
    // The frame the window has, as the system computed it for its style, theme and metrics; for a
    // window not yet given a size, the one its style gives.
    RECT outer = {}, client = {};
    GetWindowRect(Handle(), &outer);
    GetClientRect(Handle(), &client);
    if (client.right > 0 && client.bottom > 0)
        return {(outer.right - outer.left) - client.right, (outer.bottom - outer.top) - client.bottom};
    return FrameSizeOf(style, exStyle, DpiOf(Handle()));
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
    background_.Reset(CreateSolidBrush(ColorRefOf(color)));
    InvalidateRect(Handle(), nullptr, TRUE);
}

void TWin32FormPeer::SetFont(const forms::TFont& font) {
    // The font the controls draw with is deleted only once every one of them has the new one:
    // a control keeps the handle WM_SETFONT gave it and may paint with it until then.
    const TGdiObject<HFONT> previous(font_.Release());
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
    const std::optional<int> command = os::StartupShowCommand();
    if (!command || *command == SW_HIDE) return SW_SHOWNORMAL;
    return *command;
}

} // namespace

void TWin32FormPeer::Show(forms::TWindowState state) {
    // Made for the screen's resolution; a window that opens on a monitor of another one (the
    // process scales per monitor, and Windows sends no WM_DPICHANGED for where a window starts)
    // scales to that monitor's before it is first seen.
    if (!IsWindowVisible(Handle())) ChangeResolution(DpiOf(Handle()), nullptr);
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
    case WM_ERASEBKGND:
    case WM_CTLCOLORSTATIC:
    case WM_SYSCOLORCHANGE:
        return HandleColours(message, wParam, lParam, result);
    case WM_COMMAND:
    case WM_MOUSEWHEEL:
        return HandleInput(message, wParam, lParam, result);
    case WM_ACTIVATE:
    case WM_SETFOCUS:
        return HandleFocus(message, wParam, result);
    case WM_SIZE:
    case WM_MOVE:
    case GetDpiScaledSize:
    case WM_DPICHANGED:
    case WM_CLOSE:
        return HandleFrame(message, wParam, lParam, result);
    case WM_SETTINGCHANGE:
        HandleSettingChange(wParam, lParam);
        return false;
    case WM_THEMECHANGED:
    case WM_DWMCOMPOSITIONCHANGED:
        FrameChanged();
        return false;

    default:
        return false;
    }
}

bool TWin32FormPeer::HandleColours(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    switch (message) {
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
    default: // WM_SYSCOLORCHANGE
        // New system colours (a theme, high contrast): the application reads them and tells its
        // forms and their controls (the form's background and the charts paint in them). The system's own
        // controls (comctl32's, by the manifest) hear of it from their top-level window only:
        // "Top level windows that use common controls must forward the WM_SYSCOLORCHANGE
        // message to the controls" (WM_SYSCOLORCHANGE, Microsoft's documentation).
        for (HWND child = GetWindow(Handle(), GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
            SendMessageW(child, message, wParam, lParam);
        }
        AnnounceToApplication(TSystemAnnouncement::SystemColors);
        return false;
    }
}

bool TWin32FormPeer::HandleInput(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    if (message == WM_COMMAND) {
        if (auto* child = dynamic_cast<TWin32ChildPeer*>(TWin32Window::FromHandle(reinterpret_cast<HWND>(lParam)))) {
            child->Command(HIWORD(wParam));
            result = 0;
            return true;
        }
        return false;
    }
    // WM_MOUSEWHEEL: the wheel comes to the focused control and up to the form from it; a chart
    // never has the focus, so the turn goes on to the chart under the pointer, if any.
    POINT at = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    ScreenToClient(Handle(), &at);
    const HWND under = ChildWindowFromPointEx(Handle(), at, CWP_SKIPINVISIBLE | CWP_SKIPDISABLED);
    if (under == nullptr || under == Handle() || ChartPeerOf(under) == nullptr) return false;
    result = SendMessageW(under, message, wParam, lParam);
    return true;
}

bool TWin32FormPeer::HandleFocus(UINT message, WPARAM wParam, LRESULT& result) {
    if (message == WM_SETFOCUS) {
        // The window itself given the focus: on to the form's active control, as a dialog
        // passes it on.
        form_.PeerActivated();
        result = 0;
        return true;
    }
    // WM_ACTIVATE
    if (LOWORD(wParam) == WA_INACTIVE) {
        // A drag in one of its windows ends as the form goes inactive: the button's release may
        // go to another window. Releasing the capture tells the window that held it.
        const HWND captured = GetCapture();
        if (captured != nullptr && (captured == Handle() || IsChild(Handle(), captured))) ReleaseCapture();
        form_.PeerDeactivated();
        return false;
    }
    // An icon activated (as a start minimized shows the window) says so here, before its
    // WM_SIZE: the form keeps the focus out until the window is restored.
    if (HIWORD(wParam) != 0) form_.PeerWindowStateChanged(forms::wsMinimized);
    // Back to the control that had the focus before the window lost it (to an error box, say).
    form_.PeerActivated();
    result = 0;
    return true; // the window's own default would take the focus itself
}

bool TWin32FormPeer::HandleFrame(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    switch (message) {
    case WM_SIZE:
        form_.PeerWindowStateChanged(wParam == SIZE_MINIMIZED   ? forms::wsMinimized
                                     : wParam == SIZE_MAXIMIZED ? forms::wsMaximized
                                                                : forms::wsNormal);
        ReportBounds();
        return false;
    case WM_MOVE:
        ReportBounds();
        return false;
    case GetDpiScaledSize: {
        // WM_GETDPISCALEDSIZE, asked first (Per Monitor v2, Windows 10 1703 and later): the size
        // the window takes at the new resolution, the one its text-height scaling gives, which
        // the rectangle WM_DPICHANGED then proposes has. FALSE leaves the system's linear scaling.
        auto* size = reinterpret_cast<SIZE*>(lParam);
        result = size != nullptr && ScaledSizeFor(static_cast<int>(wParam), *size) ? TRUE : FALSE;
        return true;
    }
    case WM_DPICHANGED: {
        // Moved to a monitor of another resolution (the process scales per monitor): the form
        // scales as at creation and takes the rectangle Windows proposes. The resolution's X is
        // in the low word, its Y, the one the form scales by, in the high word; they are equal.
        const auto* proposed = reinterpret_cast<const RECT*>(lParam);
        ChangeResolution(HIWORD(wParam), proposed);
        result = 0;
        return true;
    }
    default: // WM_CLOSE
        // The form owns the window: closing hides it, and the form decides what follows.
        ShowWindow(Handle(), SW_HIDE);
        form_.PeerClosed();
        result = 0;
        return true;
    }
}

void TWin32FormPeer::FrameChanged() {
    // The system computes the frame anew for the window's style (WM_NCCALCSIZE), then the rule
    // of SetBounds grows the window for it.
    SetWindowPos(Handle(), nullptr, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    SetBounds(form_.Left(), form_.Top(), form_.Width(), form_.Height());
}

void TWin32FormPeer::HandleSettingChange(WPARAM wParam, LPARAM lParam) {
    // New window metrics (the caption's height, the border's width): a frame of another size.
    if (wParam == SPI_SETNONCLIENTMETRICS) FrameChanged();
    // The message comes for every change (the taskbar, the environment, a theme); the regional
    // settings' is named "intl", and an announcement naming nothing may be any.
    const auto* area = reinterpret_cast<const wchar_t*>(lParam);
    if (area != nullptr && _wcsicmp(area, L"intl") != 0) return;
    // New regional settings read in the user's (possibly new) default locale; the application
    // reads them and tells the forms (the charts print their axes in them).
    SetThreadLocale(LOCALE_USER_DEFAULT);
    AnnounceToApplication(TSystemAnnouncement::RegionalSettings);
}

void TWin32FormPeer::ChangeResolution(int dpi, const RECT* proposed) {
    if (dpi <= 0 || dpi == form_.PixelsPerInch()) return;
    // The charts draw at the new resolution's pixel ratio.
    for (HWND child = GetWindow(Handle(), GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        if (TWin32ChartPeer* chart = ChartPeerOf(child)) chart->SetResolution(dpi);
    }
    // The frame of the new resolution counts while the form takes its new size.
    changingToDpi_ = dpi;
    struct TChanging {
        int& dpi;
        ~TChanging() { dpi = 0; }
    } const changing{changingToDpi_};
    if (IsZoomed(Handle()) || IsIconic(Handle())) {
        // Maximized or minimized: the rectangle it is restored to scales (the form's bounds are
        // those), and a maximized window takes the maximized rectangle proposed on its monitor.
        forms::ScaleToResolution(form_, dpi, {});
        if (proposed != nullptr && IsZoomed(Handle())) {
            SetWindowPos(Handle(), nullptr, proposed->left, proposed->top, proposed->right - proposed->left,
                         proposed->bottom - proposed->top, SWP_NOZORDER | SWP_NOACTIVATE);
        }
        return;
    }
    forms::TScreenArea place;
    if (proposed != nullptr) {
        place = {proposed->left, proposed->top, proposed->right - proposed->left, proposed->bottom - proposed->top};
    } else {
        // No rectangle offered: the frame keeps its top-left corner and scales with the form.
        RECT outer = {};
        GetWindowRect(Handle(), &outer);
        place = {outer.left, outer.top, MulDiv(outer.right - outer.left, dpi, form_.PixelsPerInch()),
                 MulDiv(outer.bottom - outer.top, dpi, form_.PixelsPerInch())};
    }
    forms::ScaleToResolution(form_, dpi, place);
}

} // namespace win32
