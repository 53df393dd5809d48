#include "TWin32ChartPeer.h"

#include "TGdiCanvas.h"
#include "TWin32Screen.h"
#include "Win32AnsiText.h"
#include "chart/TChartPainter.h"

namespace win32 {

TWin32ChartPeer::TWin32ChartPeer(chart::TChart& chart, forms::TControlPeer& parent) : chart_(chart) {
    CreateOwnChild(ChartClassName, 0, parent);
    chart_.SetChangeListener(this);
    UpdateName();
}

TWin32ChartPeer::~TWin32ChartPeer() { chart_.SetChangeListener(nullptr); }

void TWin32ChartPeer::UpdateName() {
    rtl::AnsiString name;
    for (const rtl::AnsiString& line : chart_.Title.Text.Lines()) {
        if (!name.View().empty()) name = rtl::AnsiString(std::string(name.View()) + " ");
        name = rtl::AnsiString(std::string(name.View()) + std::string(line.View()));
    }
    SetWindowTextW(Handle(), WideFromAnsi(name).c_str());
}

void TWin32ChartPeer::ChartChanged(chart::TChart&) {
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
    default:
        return TWin32ChildPeer::HandleMessage(message, wParam, lParam, result);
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

} // namespace

void TWin32ChartPeer::Paint() {
    const TPaintScope paint(Handle());
    const HDC screen = paint.Dc();
    if (screen == nullptr) return;
    RECT client = {};
    GetClientRect(Handle(), &client);
    const int width = client.right, height = client.bottom;
    if (width > 0 && height > 0) {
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
        }
        if (bitmap_.Get() == nullptr) return;
        const TMemoryDc memory(screen, bitmap_.Get());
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
            chart::PaintChart(layout_, canvas);
        }
        GdiFlush();
        BitBlt(screen, 0, 0, width, height, memory.Dc(), 0, 0, SRCCOPY);
    }
}

} // namespace win32
