#include "TWin32ChartPeer.h"

#include <commctrl.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "TGdiCanvas.h"
#include "TWin32Screen.h"
#include "Win32AnsiText.h"
#include "chart/TChartPainter.h"
#include "chart/TChartReadout.h"
#include "rtl/FormatSettings.h"

namespace win32 {
namespace {

constexpr UINT_PTR FrameTimer = 1;

// A mouse message's client position: signed, as a captured mouse goes left of or above the window.
chart::TPointF PositionOf(LPARAM lParam) {
    return {static_cast<double>(static_cast<short>(LOWORD(lParam))), static_cast<double>(static_cast<short>(HIWORD(lParam)))};
}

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
int FrameMilliseconds(HWND window) {
    int rate = 0;
    if (const HDC dc = GetDC(window)) {
        rate = GetDeviceCaps(dc, VREFRESH);
        ReleaseDC(window, dc);
    }
    if (rate <= 1) rate = 60;
    return (1000 + rate - 1) / rate;
}

} // namespace

TWin32ChartPeer::TWin32ChartPeer(chart::TChart& chart, forms::TControlPeer& parent) : chart_(chart) {
    CreateOwnChild(ChartClassName, 0, parent);
    chart_.SetChangeListener(this);
    UpdateName();
}

TWin32ChartPeer::~TWin32ChartPeer() {
    chart_.SetChangeListener(nullptr);
    // The tooltip is a top-level window owned by the form: it would outlive the chart's window
    // (and goes with the form, should that go first).
    if (readout_ != nullptr && IsWindow(readout_)) DestroyWindow(readout_);
}

void TWin32ChartPeer::CreateReadout() {
    // Plain text ("&" as it is), shown while the chart's window is not active as well.
    readout_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP,
                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, Handle(), nullptr, Instance(),
                               nullptr);
    if (readout_ == nullptr) return; // the chart works without its readout
    TOOLINFOW tool = {};
    tool.cbSize = sizeof tool;
    tool.uFlags = TTF_IDISHWND;
    tool.hwnd = Handle();
    tool.uId = reinterpret_cast<UINT_PTR>(Handle());
    tool.lpszText = LPSTR_TEXTCALLBACKW;
    SendMessageW(readout_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    // A width makes the tooltip break its text at the line breaks.
    SendMessageW(readout_, TTM_SETMAXTIPWIDTH, 0, 1000);
}

std::wstring TWin32ChartPeer::ReadoutAt(POINT client) const {
    const std::optional<chart::TPointHit> hit =
        chart::HitTest(chart_, layout_, {static_cast<double>(client.x), static_cast<double>(client.y)});
    if (!hit) return {};
    return WideFromAnsi(chart::ReadoutText(chart_, *hit, rtl::FormatSettings().DecimalSeparator));
}

void TWin32ChartPeer::UpdateName() {
    rtl::AnsiString name;
    for (const rtl::AnsiString& line : chart_.Title.Text.Lines()) {
        if (!name.View().empty()) name = rtl::AnsiString(std::string(name.View()) + " ");
        name = rtl::AnsiString(std::string(name.View()) + std::string(line.View()));
    }
    SetWindowTextW(Handle(), WideFromAnsi(name).c_str());
}

void TWin32ChartPeer::ChartChanged(chart::TChart&) {
    imageCurrent_ = false;
    InvalidateRect(Handle(), nullptr, FALSE);
    UpdateName();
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
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MOUSEMOVE:
    case WM_MOUSEWHEEL:
        Pointer(message, wParam, lParam);
        result = 0;
        return true;
    case WM_CAPTURECHANGED:
        // Another window took the mouse (or the form was deactivated): the release will not come.
        if (reinterpret_cast<HWND>(lParam) != Handle() && chart_.View.Cancel()) ScheduleFrame();
        result = 0;
        return true;
    case WM_TIMER:
        if (wParam != FrameTimer) return false;
        KillTimer(Handle(), FrameTimer);
        frameTimerActive_ = false;
        InvalidateRect(Handle(), nullptr, FALSE);
        result = 0;
        return true;
    case WM_SETTINGCHANGE: // the axes' number format may have changed (the form passes it on)
        imageCurrent_ = false;
        InvalidateRect(Handle(), nullptr, FALSE);
        result = 0;
        return true;
    case WM_NOTIFY: {
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        if (header == nullptr || header->hwndFrom != readout_ || header->code != TTN_GETDISPINFOW) return false;
        auto* info = reinterpret_cast<NMTTDISPINFOW*>(lParam);
        // Nothing over empty space or during a drag: a tooltip with no text does not show.
        readoutText_.clear();
        if (GetCapture() != Handle()) readoutText_ = ReadoutAt(lastPointer_);
        info->lpszText = readoutText_.data();
        result = 0;
        return true;
    }
    default:
        return TWin32ChildPeer::HandleMessage(message, wParam, lParam, result);
    }
}

bool TWin32ChartPeer::Pointer(UINT message, WPARAM wParam, LPARAM lParam) {
    const unsigned long revision = chart_.View.Revision();
    bool changed = false;
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
        if (readout_ != nullptr) SendMessageW(readout_, TTM_POP, 0, 0);
        changed = chart_.View.Press(ButtonOf(message), PositionOf(lParam), layout_);
        if (chart_.View.Panning() || chart_.View.ZoomRectangle()) SetCapture(Handle());
        break;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
        changed = chart_.View.Release(ButtonOf(message), PositionOf(lParam), layout_);
        if (!chart_.View.Panning() && !chart_.View.ZoomRectangle() && GetCapture() == Handle()) ReleaseCapture();
        break;
    case WM_MOUSEMOVE: {
        lastPointer_ = ClientPointOf(lParam);
        changed = chart_.View.Move(PositionOf(lParam), layout_);
        // The tooltip is made when the pointer first comes over the chart, not at start-up,
        // whose time it would lengthen for everyone who never hovers.
        if (!readoutTried_) {
            readoutTried_ = true;
            CreateReadout();
        }
        if (readout_ != nullptr) {
            MSG relayed = {Handle(), message, wParam, lParam, static_cast<DWORD>(GetMessageTime()), {}};
            relayed.pt = {static_cast<LONG>(lastPointer_.x), static_cast<LONG>(lastPointer_.y)};
            ClientToScreen(Handle(), &relayed.pt);
            SendMessageW(readout_, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&relayed));
            // Onto another point (or off it): the tooltip shows again after its delay, with the
            // new point's readout.
            if (IsWindowVisible(readout_) && ReadoutAt(lastPointer_) != readoutText_) SendMessageW(readout_, TTM_POP, 0, 0);
        }
        break;
    }
    case WM_MOUSEWHEEL: {
        // The wheel's position is on the screen; 120 is one notch, finer wheels and touchpads
        // send parts of one.
        POINT at = ClientPointOf(lParam);
        ScreenToClient(Handle(), &at);
        const double notches = static_cast<short>(HIWORD(wParam)) / static_cast<double>(WHEEL_DELTA);
        changed = chart_.View.Wheel(notches, {static_cast<double>(at.x), static_cast<double>(at.y)}, layout_);
        break;
    }
    default:
        break;
    }
    if (changed) PointerChanged(revision);
    return changed;
}

void TWin32ChartPeer::PointerChanged(unsigned long revisionBefore) {
    if (chart_.View.Revision() != revisionBefore) imageCurrent_ = false;
    ScheduleFrame();
}

void TWin32ChartPeer::ScheduleFrame() {
    if (frameTimerActive_) return;
    const int frame = FrameMilliseconds(Handle());
    const std::int64_t since = lastPaint_ == 0 ? frame : (Now() - lastPaint_) * 1000 / TicksPerSecond();
    if (since >= frame) {
        InvalidateRect(Handle(), nullptr, FALSE);
    } else if (SetTimer(Handle(), FrameTimer, static_cast<UINT>(frame - since), nullptr) != 0) {
        frameTimerActive_ = true;
    } else {
        InvalidateRect(Handle(), nullptr, FALSE); // no timer: paint without waiting
    }
}

namespace {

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

// The zoom rectangle: black dashes over white, seen on white, on the grid and on squares of
// any colour.
void DrawZoomRectangle(HDC dc, const chart::TRectF& zoom) {
    const auto edge = [](double value) { return static_cast<int>(std::lround(std::clamp(value, -1e6, 1e6))); };
    const int left = edge(std::min(zoom.Left, zoom.Right)), right = edge(std::max(zoom.Left, zoom.Right));
    const int top = edge(std::min(zoom.Top, zoom.Bottom)), bottom = edge(std::max(zoom.Top, zoom.Bottom));
    const TGdiObject<HPEN> pen(CreatePen(PS_DASH, 1, RGB(0, 0, 0)));
    if (pen.Get() == nullptr) return;
    const int saved = SaveDC(dc);
    SelectObject(dc, pen.Get());
    SelectObject(dc, GetStockObject(NULL_BRUSH));
    SetBkMode(dc, OPAQUE); // the dashes' gaps in white
    SetBkColor(dc, RGB(255, 255, 255));
    Rectangle(dc, left, top, right + 1, bottom + 1);
    RestoreDC(dc, saved);
}

} // namespace

void TWin32ChartPeer::Render(HDC like, int width, int height) {
    const TMemoryDc memory(like, bitmap_.Get());
    if (memory.Dc() == nullptr) return;
    {
        chart::TPixelBuffer pixels;
        pixels.Pixels = static_cast<std::uint8_t*>(bits_);
        pixels.Stride = static_cast<std::ptrdiff_t>(width) * 4; // 32-bit rows need no padding
        pixels.Width = width;
        pixels.Height = height;
        pixels.Format = chart::TPixelFormat::Bgra32;
        TGdiCanvas canvas(memory.Dc(), TWin32Screen().PixelsPerInch(), pixels);
        chart::LayoutChart(chart_, width, height, 1.0, canvas, layout_);
        // A pan or wheel turn keeps its value under the pointer even when the new ranges moved
        // the plot's edges (the left labels changed width): at most one layout more.
        if (chart_.View.Follow(layout_)) chart::LayoutChart(chart_, width, height, 1.0, canvas, layout_);
        chart::PaintChart(layout_, canvas);
    }
    GdiFlush();
    imageCurrent_ = true;
    paintedRevision_ = chart_.View.Revision();
}

void TWin32ChartPeer::Paint() {
    const TPaintScope paint(Handle());
    const HDC screen = paint.Dc();
    if (screen == nullptr) return;
    lastPaint_ = Now();
    RECT client = {};
    GetClientRect(Handle(), &client);
    const int width = client.right, height = client.bottom;
    if (width <= 0 || height <= 0) return;
    if (bitmap_.Get() == nullptr || width != bitmapWidth_ || height != bitmapHeight_) {
        BITMAPINFO info = {};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = -height; // top-down: row 0 is the top
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        bits_ = nullptr;
        bitmap_.Reset(CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits_, nullptr, 0));
        bitmapWidth_ = bitmap_.Get() != nullptr ? width : 0;
        bitmapHeight_ = bitmap_.Get() != nullptr ? height : 0;
        imageCurrent_ = false;
    }
    if (bitmap_.Get() == nullptr) return;
    if (!imageCurrent_ || paintedRevision_ != chart_.View.Revision()) Render(screen, width, height);
    const TMemoryDc memory(screen, bitmap_.Get());
    if (memory.Dc() == nullptr) return;
    BitBlt(screen, 0, 0, width, height, memory.Dc(), 0, 0, SRCCOPY);
    if (const std::optional<chart::TRectF> zoom = chart_.View.ZoomRectangle()) DrawZoomRectangle(screen, *zoom);
}

} // namespace win32
