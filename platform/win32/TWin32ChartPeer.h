#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "TGdiCanvas.h"
#include "TWin32ControlPeers.h"
#include "Win32Gdi.h"
#include "chart/TChart.h"
#include "chart/TChartScreen.h"

#include <commctrl.h> // after <windows.h>, which Win32Api.h includes

namespace win32 {

// A memory device context of its own, deleted with it.
class TOwnDc {
public:
    TOwnDc() : dc_(CreateCompatibleDC(nullptr)) {}
    ~TOwnDc() {
        if (dc_ != nullptr) DeleteDC(dc_);
    }
    TOwnDc(const TOwnDc&) = delete;
    TOwnDc& operator=(const TOwnDc&) = delete;
    HDC Get() const { return dc_; }

private:
    HDC dc_;
};

// The chart's native peer: a window that shows a chart::TChartScreen. It translates the mouse
// messages into the screen's calls (in logical units: client pixels over the screen's resolution
// divided by 96 pixels per inch, so that the chart scales by the rule Qt's pixel ratio gives),
// paints the chart into a top-down 32-bit
// DIB section kept between paints, which one BitBlt puts on the screen (the background is never
// erased separately, so resizing does not flicker), and strokes the drag rectangle over it. The
// mouse is captured while a drag holds a button; a drag ends without effect when the capture
// goes elsewhere. Over a square a comctl32 tooltip shows the point's readout. It carries the
// chart's title as its window text, the name assistive technology reads; MSAA clients read it
// as a chart described series by series, whose value is what the last command changed, told by
// a live-region event once the command is over. The chart's menu is a popup menu that
// TrackPopupMenuEx shows at the pointer once the right button's release is handled; the clipboard
// gets the picture as CF_DIB and the points as CF_UNICODETEXT. It never takes the focus. The
// chart must outlive it.
class TWin32ChartPeer final : public TWin32ChildPeer, private chart::TChartScreenHost {
public:
    TWin32ChartPeer(chart::TChart& chart, forms::TControlPeer& parent);
    ~TWin32ChartPeer() override;
    void SetText(const rtl::AnsiString&) override {}
    void SetFocus() override {}
    // The layout of what the window shows.
    const chart::TChartLayout& Layout() const { return screen_.Layout(); }
    // The resolution the chart's window is now shown at (its form moved to a monitor of another
    // one): it draws at dpi / 96 device pixels a logical unit from the next paint on.
    void SetResolution(int dpi);

protected:
    bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    void Invalidate() override;
    bool StartFrameTimer(int milliseconds) override;
    int FrameMilliseconds() const override;
    void HideReadout() override;
    void ContentChanged() override;
    void ShowMenu(chart::TPointF position) override;
    bool CopyPicture() override;
    bool CopyText(const rtl::AnsiString& text) override;
    std::string_view LineEnd() const override { return "\r\n"; }
    // Shows the chart's menu at a client position and hands the item chosen to the screen.
    void OpenMenu(POINT client);

    void Paint();
    // Paints the bitmap anew when the screen says it no longer holds.
    void PaintBitmap(HDC like, int width, int height);
    // The bitmap made the client area's size and painted as the screen shows the chart now
    // (what painting throws goes on, the plain panel painted); false without a bitmap.
    bool PrepareBitmap(HDC like, int width, int height);
    void UpdateName();
    // The chart's name and the sentence per series that MSAA clients read.
    std::wstring AccessibleName() const;
    std::wstring AccessibleDescription() const;
    // Says what the last command changed in the points: the chart's accessible value becomes
    // that sentence and a live-region event tells clients to read it.
    void Announce();
    void Pointer(UINT message, WPARAM wParam, LPARAM lParam);
    void CreateReadout();
    // The readout's one tool, as the tooltip knows it.
    TOOLINFOW ReadoutToolInfo() const;
    // The readout's tool covers rect (client pixels; empty for none).
    void SetReadoutRect(const RECT& rect);
    // A client position in the chart's logical units.
    chart::TPointF Logical(POINT client) const;

    // The screen's device pixels to a logical unit (its resolution over 96 pixels per inch).
    double ratio_;
    TOwnDc measureDc_;
    // The chart's fonts on a device context of their own, made again for a new resolution: the
    // screen lays out between paints too, through metrics_.
    class TResolutionMetrics final : public chart::TTextMetrics {
    public:
        TResolutionMetrics(HDC dc, double ratio) : dc_(dc), canvas_(std::make_unique<TGdiCanvas>(dc, ratio)) {}
        void SetRatio(double ratio) { canvas_ = std::make_unique<TGdiCanvas>(dc_, ratio); }
        double TextWidth(const rtl::AnsiString& text, chart::TFontRole role) const override {
            return canvas_->TextWidth(text, role);
        }
        double LineHeight(chart::TFontRole role) const override { return canvas_->LineHeight(role); }

    private:
        HDC dc_;
        std::unique_ptr<TGdiCanvas> canvas_;
    };
    TResolutionMetrics metrics_;
    mutable chart::TChartScreen screen_;
    TGdiObject<HBITMAP> bitmap_;
    void* bits_ = nullptr;
    int bitmapWidth_ = 0;
    int bitmapHeight_ = 0;
    HWND readout_ = nullptr;    // the tooltip window, destroyed with this window
    bool readoutTried_ = false; // made at the first pointer move
    std::wstring readoutText_;
    RECT readoutRect_ = {};
    POINT lastPointer_ = {-1, -1};
    std::wstring announcement_; // what was said last of a change to the points
    bool announcementDue_ = false;
};

} // namespace win32
