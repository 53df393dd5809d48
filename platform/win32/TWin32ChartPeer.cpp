#include "TWin32ChartPeer.h"

#include <commctrl.h>
#include <oleacc.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <optional>
#include <vector>

#include "TGdiCanvas.h"
#include "TWin32Screen.h"
#include "Win32AnsiText.h"
#include "Win32Clipboard.h"
#include "chart/layout/TChartPainter.h"
#include "chart/screen/TPointReadout.h"
#include "rtl/FormatSettings.h"

namespace win32 {
namespace {

constexpr UINT_PTR FrameTimer = 1;
constexpr UINT_PTR ReadoutTimer = 2; // the pointer has rested for the hover time
constexpr UINT_PTR ReadoutTool = 1; // the readout's one tool
// Posted to the chart's own window when its points changed: handled after the command.
constexpr UINT AnnounceMessage = WM_APP + 22;
// Posted to the chart's own window by a still right click: the menu opens once the release is
// handled (the capture given back), at the client position in lParam.
constexpr UINT MenuMessage = WM_APP + 23;

// The screen's device pixels to a logical unit of the chart: its resolution over 96 pixels per
// inch, as Qt's device pixel ratio.
double PixelRatio() { return TWin32Screen().PixelsPerInch() / 96.0; }

POINT ClientPointOf(LPARAM lParam) { return {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))}; }

chart::TPointerButton ButtonOf(UINT message) {
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
        return chart::TPointerButton::Left;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
        return chart::TPointerButton::Right;
    default:
        return chart::TPointerButton::Other;
    }
}

std::int64_t Now() {
    LARGE_INTEGER counter = {};
    QueryPerformanceCounter(&counter);
    return counter.QuadPart;
}

std::int64_t TicksPerSecond() {
    LARGE_INTEGER frequency = {};
    QueryPerformanceFrequency(&frequency);
    return frequency.QuadPart > 0 ? frequency.QuadPart : 1;
}

// A frame of the screen in milliseconds: from its refresh rate, 60 Hz when the display does not
// tell (0 and 1 stand for the hardware's default).
int RefreshMilliseconds(HWND window) {
    int rate = 0;
    if (const HDC dc = GetDC(window)) {
        rate = GetDeviceCaps(dc, VREFRESH);
        ReleaseDC(window, dc);
    }
    if (rate <= 1) rate = 60;
    return (1000 + rate - 1) / rate;
}

} // namespace

TWin32ChartPeer::TWin32ChartPeer(chart::TChart& chart, forms::TControlPeer& parent)
    : ratio_(PixelRatio()), metrics_(ratio_),
      surface_(chart, metrics_, *this, [] { return Now() * 1000 / TicksPerSecond(); }) {
    CreateOwnChild(ChartClassName, 0, parent);
    announcer_ = std::make_unique<TWin32Announcer>(Handle());
    surface_.SetUserSettings(chart.UserSettings());
    UpdateName();
}

void TWin32ChartPeer::SetResolution(int dpi) {
    if (dpi <= 0) return;
    metrics_.SetRatio(dpi / 96.0);
    ratio_ = dpi / 96.0;
    Invalidate();
}

TWin32ChartPeer::~TWin32ChartPeer() {
    // The tooltip is a top-level window owned by the form: it would outlive the chart's window
    // (and goes with the form, should that go first).
    if (readout_ != nullptr && IsWindow(readout_)) DestroyWindow(readout_);
}

TOOLINFOW TWin32ChartPeer::ReadoutToolInfo() const {
    TOOLINFOW tool = {};
    tool.cbSize = sizeof tool;
    tool.hwnd = Handle();
    tool.uId = ReadoutTool;
    return tool;
}

void TWin32ChartPeer::CreateReadout() {
    // Plain text ("&" as it is), shown while the chart's window is not active as well.
    readout_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP,
                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, Handle(), nullptr, Instance(),
                               nullptr);
    if (readout_ == nullptr) return; // the chart works without its readout
    // One tracking tool, placed where the peer says and shown and hidden only when it says
    // (TTM_TRACKPOSITION, TTM_TRACKACTIVATE): the tooltip's own timing, which differs between
    // comctl32 versions (version 6 shows a tool's tip again only after the pointer left the
    // tool), plays no part.
    TOOLINFOW tool = ReadoutToolInfo();
    tool.uFlags = TTF_TRACK | TTF_ABSOLUTE;
    tool.lpszText = const_cast<wchar_t*>(L"");
    SendMessageW(readout_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    // A width makes the tooltip break its text at the line breaks.
    SendMessageW(readout_, TTM_SETMAXTIPWIDTH, 0, 1000);
}

void TWin32ChartPeer::UpdateName() { SetWindowTextW(Handle(), WideFromAnsi(surface_.AccessibleName()).c_str()); }

chart::TPointF TWin32ChartPeer::Logical(POINT client) const {
    return {client.x / ratio_, client.y / ratio_};
}

void TWin32ChartPeer::SetUserSettings(const chart::TUserSettings& settings) { surface_.SetUserSettings(settings); }

void TWin32ChartPeer::Invalidate() { InvalidateRect(Handle(), nullptr, FALSE); }

bool TWin32ChartPeer::StartFrameTimer(int milliseconds) {
    return SetTimer(Handle(), FrameTimer, static_cast<UINT>(milliseconds), nullptr) != 0;
}

int TWin32ChartPeer::FrameMilliseconds() const { return RefreshMilliseconds(Handle()); }

void TWin32ChartPeer::HideReadout() {
    if (readout_ == nullptr) return;
    TOOLINFOW tool = ReadoutToolInfo();
    SendMessageW(readout_, TTM_TRACKACTIVATE, FALSE, reinterpret_cast<LPARAM>(&tool));
}

void TWin32ChartPeer::ShowReadout(const rtl::AnsiString& text, chart::TPointF position) {
    if (readout_ == nullptr) return;
    readoutText_ = WideFromAnsi(text);
    TOOLINFOW tool = ReadoutToolInfo();
    tool.lpszText = readoutText_.data();
    SendMessageW(readout_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
    // Below the pointer by the cursor's height, where the system puts a tooltip, kept whole on
    // the pointer's monitor (a tracking tooltip at an absolute place is not moved by comctl32).
    POINT at = {static_cast<LONG>(std::lround(position.X * ratio_)), static_cast<LONG>(std::lround(position.Y * ratio_))};
    ClientToScreen(Handle(), &at);
    const LONG below = at.y + GetSystemMetrics(SM_CYCURSOR) * 3 / 4;
    const LRESULT bubble = SendMessageW(readout_, TTM_GETBUBBLESIZE, 0, reinterpret_cast<LPARAM>(&tool));
    const LONG width = LOWORD(bubble), height = HIWORD(bubble);
    POINT place = {at.x, below};
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof monitor;
    if (GetMonitorInfoW(MonitorFromPoint(at, MONITOR_DEFAULTTONEAREST), &monitor)) {
        const RECT& area = monitor.rcWork;
        // Above the pointer where there is no room below it.
        if (place.y + height > area.bottom) place.y = at.y - height;
        place.x = std::max(area.left, std::min(place.x, area.right - width));
        place.y = std::max(area.top, std::min(place.y, area.bottom - height));
    }
    SendMessageW(readout_, TTM_TRACKPOSITION, 0, MAKELPARAM(place.x, place.y));
    SendMessageW(readout_, TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&tool));
}

bool TWin32ChartPeer::StartReadoutTimer(int milliseconds) {
    return SetTimer(Handle(), ReadoutTimer, static_cast<UINT>(std::max(1, milliseconds)), nullptr) != 0;
}

void TWin32ChartPeer::StopReadoutTimer() { KillTimer(Handle(), ReadoutTimer); }

void TWin32ChartPeer::TrackLeave() {
    if (trackingLeave_) return;
    TRACKMOUSEEVENT track = {};
    track.cbSize = sizeof track;
    track.dwFlags = TME_LEAVE;
    track.hwndTrack = Handle();
    trackingLeave_ = TrackMouseEvent(&track) != FALSE;
}

bool TWin32ChartPeer::CallWhenIdle() { return PostMessageW(Handle(), AnnounceMessage, 0, 0) != FALSE; }

// A client that keeps what it read of the chart reads its description again, as the Qt backend
// tells its clients by its own description-changed event.
void TWin32ChartPeer::DescriptionChanged() {
    NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, Handle(), OBJID_CLIENT, CHILDID_SELF);
}

void TWin32ChartPeer::Announce(const rtl::AnsiString& text) {
    announcement_ = WideFromAnsi(text);
    NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, Handle(), OBJID_CLIENT, CHILDID_SELF);
    announcer_->Say(announcement_);
}

LONG TWin32ChartPeer::AccessibleRole() const { return ROLE_SYSTEM_CHART; }

bool TWin32ChartPeer::AccessibleText(TAccessibleText kind, std::wstring& text) const {
    switch (kind) {
    case TAccessibleText::Name: text = WideFromAnsi(surface_.AccessibleName()); break;
    case TAccessibleText::Description: text = WideFromAnsi(surface_.AccessibleDescription()); break;
    case TAccessibleText::Value: text = announcement_; break;
    }
    return true;
}

bool TWin32ChartPeer::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    switch (message) {
    case WM_ERASEBKGND:
        result = 1; // the paint covers every pixel
        return true;
    case WM_PAINT:
        Paint();
        result = 0;
        return true;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MOUSEMOVE:
    case WM_MOUSEWHEEL:
        Pointer(message, wParam, lParam);
        result = 0;
        return true;
    case WM_CAPTURECHANGED:
        // Another window took the mouse (or the form was deactivated): the release will not come.
        if (reinterpret_cast<HWND>(lParam) != Handle()) surface_.CancelDrag();
        result = 0;
        return true;
    case WM_GETOBJECT:
        result = AnswerAccessibleObject(Handle(), wParam, lParam);
        return result != 0;
    case AnnounceMessage:
        surface_.AnnouncementDue();
        result = 0;
        return true;
    case MenuMessage:
        OpenMenu(ClientPointOf(lParam));
        result = 0;
        return true;
    case WM_TIMER:
        if (wParam == ReadoutTimer) {
            KillTimer(Handle(), ReadoutTimer);
            tracked_.TimerDue();
            result = 0;
            return true;
        }
        if (wParam != FrameTimer) return false;
        KillTimer(Handle(), FrameTimer);
        surface_.FrameDue();
        result = 0;
        return true;
    case WM_MOUSELEAVE:
        trackingLeave_ = false;
        tracked_.Leave();
        result = 0;
        return true;
    default:
        return TWin32ChildPeer::HandleMessage(message, wParam, lParam, result);
    }
}

void TWin32ChartPeer::Pointer(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
        tracked_.Press(ButtonOf(message), Logical(ClientPointOf(lParam)));
        break;
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
        // The class asks for double clicks: the system sends this in place of the second press.
        surface_.DoubleClick(message == WM_LBUTTONDBLCLK ? chart::TPointerButton::Left : chart::TPointerButton::Right,
                            Logical(ClientPointOf(lParam)));
        break;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
        surface_.Release(ButtonOf(message), Logical(ClientPointOf(lParam)));
        break;
    case WM_MOUSEMOVE:
        // The tooltip is made when the pointer first comes over the chart, not at start-up,
        // whose time it would lengthen for everyone who never hovers.
        if (!readoutTried_) {
            readoutTried_ = true;
            CreateReadout();
        }
        TrackLeave();
        // The system's tooltips wait the double-click time before they show (TTDT_INITIAL).
        tracked_.Move(Logical(ClientPointOf(lParam)), static_cast<int>(GetDoubleClickTime()));
        break;
    case WM_MOUSEWHEEL: {
        // The wheel's position is on the screen; 120 is one notch, finer wheels and touchpads
        // send parts of one.
        POINT at = ClientPointOf(lParam);
        ScreenToClient(Handle(), &at);
        const double notches = static_cast<short>(HIWORD(wParam)) / static_cast<double>(WHEEL_DELTA);
        surface_.Wheel(notches, Logical(at));
        break;
    }
    default:
        break;
    }
    // The mouse stays with the chart while a drag holds a button.
    if (surface_.Dragging() && GetCapture() != Handle()) SetCapture(Handle());
    if (!surface_.Dragging() && GetCapture() == Handle()) ReleaseCapture();
}

namespace {

// A popup menu of its own, destroyed with it.
class TPopupMenu {
public:
    TPopupMenu() : menu_(CreatePopupMenu()) {}
    ~TPopupMenu() {
        if (menu_ != nullptr) DestroyMenu(menu_);
    }
    TPopupMenu(const TPopupMenu&) = delete;
    TPopupMenu& operator=(const TPopupMenu&) = delete;
    HMENU Get() const { return menu_; }

private:
    HMENU menu_;
};

// BeginPaint's pair: the paint ends however painting ends, or the window would be asked to
// paint again and again.
class TPaintScope {
public:
    explicit TPaintScope(HWND window) : window_(window), dc_(BeginPaint(window, &paint_)) {}
    ~TPaintScope() { EndPaint(window_, &paint_); }
    TPaintScope(const TPaintScope&) = delete;
    TPaintScope& operator=(const TPaintScope&) = delete;
    HDC Dc() const { return dc_; }

private:
    HWND window_;
    PAINTSTRUCT paint_ = {};
    HDC dc_;
};

// A memory device context with the bitmap selected, undone in reverse.
class TMemoryDc {
public:
    TMemoryDc(HDC like, HBITMAP bitmap) : dc_(CreateCompatibleDC(like)) {
        if (dc_ != nullptr) saved_ = SelectObject(dc_, bitmap);
    }
    ~TMemoryDc() {
        if (dc_ == nullptr) return;
        SelectObject(dc_, saved_);
        DeleteDC(dc_);
    }
    TMemoryDc(const TMemoryDc&) = delete;
    TMemoryDc& operator=(const TMemoryDc&) = delete;
    HDC Dc() const { return dc_; }

private:
    HDC dc_;
    HGDIOBJ saved_ = nullptr;
};

// One stroke of the drag rectangle, a one-pixel outline (dashes with their gaps left as they are).
void DrawDragStroke(HDC dc, const chart::TDragStroke& stroke, double ratio) {
    const auto edge = [&](double value) { return static_cast<int>(std::lround(std::clamp(value * ratio, -1e6, 1e6))); };
    const int width = std::max(1, static_cast<int>(std::lround(ratio)));
    const TGdiObject<HPEN> pen(CreatePen(stroke.Dashed ? PS_DASH : PS_SOLID, stroke.Dashed ? 1 : width,
                                         RGB(chart::RedOf(stroke.Color), chart::GreenOf(stroke.Color),
                                             chart::BlueOf(stroke.Color))));
    if (pen.Get() == nullptr) return;
    const int saved = SaveDC(dc);
    SelectObject(dc, GetStockObject(NULL_BRUSH));
    SetBkMode(dc, TRANSPARENT);
    SelectObject(dc, pen.Get());
    Rectangle(dc, edge(stroke.Rect.Left), edge(stroke.Rect.Top), edge(stroke.Rect.Right) + 1,
              edge(stroke.Rect.Bottom) + 1);
    SelectObject(dc, GetStockObject(BLACK_PEN)); // the pen is deleted while not selected
    RestoreDC(dc, saved);
}

} // namespace

// One paint of the chart's window, or of its bitmap alone: the DIB section kept between paints at
// the client area's size, painted through a canvas on a memory device context like the screen's
// and on its pixels, put on the screen by one BitBlt, the drag rectangle's strokes over it.
class TWin32ChartPeer::TBitmapPaint final : public chart::TChartWindowPaint {
public:
    TBitmapPaint(TWin32ChartPeer& peer, HDC screen, int width, int height)
        : peer_(peer), screen_(screen), width_(width), height_(height) {}

    TImage PrepareImage() override {
        if (peer_.bitmap_.Get() != nullptr && width_ == peer_.bitmapWidth_ && height_ == peer_.bitmapHeight_) {
            return TImage::Kept;
        }
        BITMAPINFO info = {};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = width_;
        info.bmiHeader.biHeight = -height_; // top-down: row 0 is the top
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        peer_.bits_ = nullptr;
        peer_.bitmap_.Reset(CreateDIBSection(screen_, &info, DIB_RGB_COLORS, &peer_.bits_, nullptr, 0));
        const bool made = peer_.bitmap_.Get() != nullptr;
        peer_.bitmapWidth_ = made ? width_ : 0;
        peer_.bitmapHeight_ = made ? height_ : 0;
        return made ? TImage::New : TImage::Missing;
    }
    void PaintImage(const std::function<void(chart::TChartCanvas&)>& paint) override {
        const TMemoryDc memory(screen_, peer_.bitmap_.Get());
        if (memory.Dc() == nullptr) return;
        chart::TPixelBuffer pixels;
        pixels.Pixels = static_cast<std::uint8_t*>(peer_.bits_);
        pixels.Stride = static_cast<std::ptrdiff_t>(width_) * 4; // 32-bit rows need no padding
        pixels.Width = width_;
        pixels.Height = height_;
        pixels.Format = chart::TPixelFormat::Bgra32;
        TGdiCanvas canvas(memory.Dc(), peer_.ratio_, pixels);
        // GDI's batch is flushed before the bitmap's pixels are read or blitted.
        try {
            paint(canvas);
        } catch (...) {
            GdiFlush();
            throw;
        }
        GdiFlush();
    }
    void Blit() override {
        const TMemoryDc memory(screen_, peer_.bitmap_.Get());
        if (memory.Dc() != nullptr) BitBlt(screen_, 0, 0, width_, height_, memory.Dc(), 0, 0, SRCCOPY);
    }
    void Stroke(const chart::TDragStroke& stroke) override { DrawDragStroke(screen_, stroke, peer_.ratio_); }

private:
    TWin32ChartPeer& peer_;
    HDC screen_;
    int width_;
    int height_;
};

void TWin32ChartPeer::ShowMenu(chart::TPointF position) {
    const POINT client = {static_cast<LONG>(std::lround(position.X * ratio_)), static_cast<LONG>(std::lround(position.Y * ratio_))};
    PostMessageW(Handle(), MenuMessage, 0, MAKELPARAM(client.x, client.y));
}

void TWin32ChartPeer::OpenMenu(POINT client) {
    const TPopupMenu menu;
    if (menu.Get() == nullptr) return;
    const std::vector<chart::TChartMenuItem> items = surface_.MenuItems();
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Item i has the identifier i + 1: TrackPopupMenuEx returns 0 for no choice.
        AppendMenuW(menu.Get(), MF_STRING | (items[i].Enabled ? MF_ENABLED : MF_GRAYED), i + 1,
                    WideFromAnsi(items[i].Text).c_str());
    }
    POINT at = client;
    ClientToScreen(Handle(), &at);
    // The item chosen is returned rather than sent: the command runs here, after the menu closed.
    const UINT flags = TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD | TPM_NONOTIFY;
    const auto chosen = static_cast<std::size_t>(TrackPopupMenuEx(menu.Get(), flags, at.x, at.y, Handle(), nullptr));
    if (chosen == 0 || chosen > items.size()) return;
    surface_.Choose(items[chosen - 1].Command);
}

bool TWin32ChartPeer::CopyPicture() {
    RECT client = {};
    GetClientRect(Handle(), &client);
    const int width = client.right, height = client.bottom;
    if (width <= 0 || height <= 0) return true; // nothing shows, and nothing to copy
    {
        const HDC screen = GetDC(Handle());
        if (screen == nullptr) return true;
        struct TRelease {
            HWND window;
            HDC dc;
            ~TRelease() { ReleaseDC(window, dc); }
        } release{Handle(), screen};
        TBitmapPaint image(*this, screen, width, height);
        if (!surface_.PrepareImage(width / ratio_, height / ratio_, ratio_, image)) return true;
    }
    // A bottom-up 32-bit DIB (the layout every reader of CF_DIB takes; the system makes
    // CF_BITMAP and CF_DIBV5 from it), the unused fourth byte set as opaque for readers that take
    // it as alpha.
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    const std::size_t imageBytes = rowBytes * static_cast<std::size_t>(height);
    TClipboardMemory memory(sizeof(BITMAPINFOHEADER) + imageBytes);
    if (memory.Get() == nullptr) return true; // no memory: nothing to hand over, and nothing to retry
    auto* header = static_cast<BITMAPINFOHEADER*>(GlobalLock(memory.Get()));
    if (header == nullptr) return true;
    *header = {};
    header->biSize = sizeof(BITMAPINFOHEADER);
    header->biWidth = width;
    header->biHeight = height;
    header->biPlanes = 1;
    header->biBitCount = 32;
    header->biCompression = BI_RGB;
    header->biSizeImage = static_cast<DWORD>(imageBytes);
    const int ppm = static_cast<int>(std::lround(ratio_ * 96 / 0.0254));
    header->biXPelsPerMeter = ppm;
    header->biYPelsPerMeter = ppm;
    auto* pixels = reinterpret_cast<std::uint8_t*>(header + 1);
    const auto* bits = static_cast<const std::uint8_t*>(bits_);
    for (int row = 0; row < height; ++row) {
        const std::uint8_t* from = bits + static_cast<std::size_t>(row) * rowBytes;
        std::uint8_t* to = pixels + static_cast<std::size_t>(height - 1 - row) * rowBytes;
        std::memcpy(to, from, rowBytes);
        for (int column = 0; column < width; ++column) to[column * 4 + 3] = 0xFF;
    }
    GlobalUnlock(memory.Get());
    return PutOnClipboard(Handle(), CF_DIB, memory);
}

bool TWin32ChartPeer::CopyText(const rtl::AnsiString& text) {
    return PutTextOnClipboard(Handle(), WideFromAnsi(text));
}

void TWin32ChartPeer::Paint() {
    const TPaintScope paint(Handle());
    const HDC screen = paint.Dc();
    if (screen == nullptr) return;
    RECT client = {};
    GetClientRect(Handle(), &client);
    const int width = client.right, height = client.bottom;
    if (width <= 0 || height <= 0) return;
    TBitmapPaint window(*this, screen, width, height);
    surface_.PaintWindow(width / ratio_, height / ratio_, ratio_, window);
}

} // namespace win32
