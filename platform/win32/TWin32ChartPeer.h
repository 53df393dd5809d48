#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "TGdiCanvas.h"
#include "TWin32Accessible.h"
#include "TWin32Announcer.h"
#include "TWin32ControlPeers.h"
#include "Win32Gdi.h"
#include "chart/model/TChart.h"
#include "chart/model/TChartPeer.h"
#include "chart/screen/TChartSurface.h"
#include "chart/screen/TTrackedReadout.h"

#include <commctrl.h> // after <windows.h>, which Win32Api.h includes

namespace win32 {

// The chart's native peer: a window that shows a chart::TChartSurface. It translates the mouse
// messages into the screen's calls (in logical units: client pixels over the screen's resolution
// divided by 96 pixels per inch, so that the chart scales by the rule Qt's pixel ratio gives),
// paints the chart into a top-down 32-bit
// DIB section kept between paints, which one BitBlt puts on the screen (the background is never
// erased separately, so resizing does not flicker), and strokes the drag rectangle over it. The
// mouse is captured while a drag holds a button; a drag ends without effect when the capture
// goes elsewhere. Over a square a tracking tooltip (comctl32's, placed and shown by the peer,
// chart::TTrackedReadout deciding when from the chart's own hit test, the pointer's leaving
// told by TrackMouseEvent) shows the point's readout. It carries the
// chart's title as its window text, the name assistive technology reads; MSAA clients read it
// as a chart described series by series, whose value is what the last command changed (a value
// change event once the command is over), and its announcer, a child, says that change. The
// chart's menu is a popup menu that TrackPopupMenuEx shows at the pointer once the right button's
// release is handled; the clipboard gets the picture as CF_DIB and the points as CF_UNICODETEXT.
// It never takes the focus. The chart must outlive it.
class TWin32ChartPeer final : public TWin32ChildPeer,
                              public chart::TChartPeer,
                              public TWin32AccessibleSource,
                              private chart::TChartSurfaceHost,
                              private chart::TTrackedReadoutHost {
public:
    TWin32ChartPeer(chart::TChart& chart, forms::TControlPeer& parent);
    ~TWin32ChartPeer() override;
    void SetText(const rtl::AnsiString&) override {}
    void SetFocus() override {}
    void SetUserSettings(const chart::TUserSettings& settings) override;
    // The layout of what the window shows.
    const chart::TChartLayout& Layout() const { return surface_.Layout(); }
    // The resolution the chart's window is now shown at (its form moved to a monitor of another
    // one): it draws at dpi / 96 device pixels a logical unit from the next paint on.
    void SetResolution(int dpi);

protected:
    bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    void Invalidate() override;
    bool StartFrameTimer(int milliseconds) override;
    int FrameMilliseconds() const override;
    void HideReadout() override; // for the screen and the tracked readout alike
    bool CallWhenIdle() override;
    void DescriptionChanged() override;
    // The chart's accessible value becomes text, and the announcer says it.
    void Announce(const rtl::AnsiString& text) override;
    void ShowReadout(const rtl::AnsiString& text, chart::TPointF position) override;
    bool StartReadoutTimer(int milliseconds) override;
    void StopReadoutTimer() override;
    void ShowMenu(chart::TPointF position) override;
    bool CopyPicture() override;
    bool CopyText(const rtl::AnsiString& text) override;
    std::string_view LineEnd() const override { return "\r\n"; }
    // Shows the chart's menu at a client position and hands the item chosen to the screen.
    void OpenMenu(POINT client);

    class TBitmapPaint;
    void Paint();
    void UpdateName();
    // What MSAA clients read: a chart, named by its title, described by a sentence per series,
    // whose value is what the last command changed.
    LONG AccessibleRole() const override;
    bool AccessibleText(TAccessibleText kind, std::wstring& text) const override;
    void Pointer(UINT message, WPARAM wParam, LPARAM lParam);
    void CreateReadout();
    // The readout's one tool, as the tooltip knows it.
    TOOLINFOW ReadoutToolInfo() const;
    // Asks the system to send WM_MOUSELEAVE when the pointer leaves the window.
    void TrackLeave();
    // A client position in the chart's logical units.
    chart::TPointF Logical(POINT client) const;

    // The screen's device pixels to a logical unit (its resolution over 96 pixels per inch).
    double ratio_;
    // The chart's fonts, made again for a new resolution: the screen lays out between paints
    // too, through metrics_.
    TGdiTextMetrics metrics_;
    mutable chart::TChartSurface surface_;
    TGdiObject<HBITMAP> bitmap_;
    void* bits_ = nullptr;
    int bitmapWidth_ = 0;
    int bitmapHeight_ = 0;
    chart::TTrackedReadout tracked_{surface_, *this};
    HWND readout_ = nullptr;    // the tooltip window, destroyed with this window
    bool readoutTried_ = false; // made at the first pointer move
    std::wstring readoutText_;
    bool trackingLeave_ = false; // WM_MOUSELEAVE asked for and not come yet
    std::wstring announcement_; // what was said last of a change to the points
    std::unique_ptr<TWin32Announcer> announcer_; // a child window, gone before this one
};

} // namespace win32
