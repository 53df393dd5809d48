#pragma once

#include <cstdint>

#include "TWin32ControlPeers.h"
#include "Win32Gdi.h"
#include "chart/TChart.h"
#include "chart/TChartLayout.h"

namespace win32 {

// The chart's window: the chart is laid out and painted into a top-down 32-bit DIB section,
// which one BitBlt then puts on the screen; the background is never erased separately, so
// resizing does not flicker. It listens to the chart's repaint requests (InvalidateRect, which
// the system merges into one paint) and carries the chart's title as its window text, the name
// assistive technology reads. It never takes the focus. The chart must outlive it.
//
// The mouse drives the chart's view: the buttons, moves and the wheel go to chart::TChartView
// in the layout's units (one to a client pixel: the chart is laid out in pixels, its fonts
// scaled by the screen's resolution), the mouse captured while a button is down. A drag ends
// without effect when the capture goes elsewhere (another window takes it, the form is
// deactivated). The zoom rectangle is drawn over the last image, which is kept while only the
// rectangle changes; pointer changes repaint at most once per frame of the screen. Over a
// square, a tooltip shows the point's readout.
class TWin32ChartPeer final : public TWin32ChildPeer, private chart::TChartChangeListener {
public:
    TWin32ChartPeer(chart::TChart& chart, forms::TControlPeer& parent);
    ~TWin32ChartPeer() override;
    void SetText(const rtl::AnsiString&) override {}
    void SetFocus() override {}
    // The layout of the last paint.
    const chart::TChartLayout& Layout() const { return layout_; }

protected:
    bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    void ChartChanged(chart::TChart& chart) override;
    void Paint();
    void Render(HDC like, int width, int height);
    void UpdateName();
    // After a pointer event that changed the screen: the chart is painted again when its view
    // changed since revisionBefore; otherwise (the zoom rectangle alone) the image kept is.
    void PointerChanged(unsigned long revisionBefore);
    // Repaints now, or when a frame's time has passed since the last paint.
    void ScheduleFrame();
    bool Pointer(UINT message, WPARAM wParam, LPARAM lParam);
    void CreateReadout();
    // The readout's text for the point under the pointer, or "" over empty space.
    std::wstring ReadoutAt(POINT client) const;

    chart::TChart& chart_;
    chart::TChartLayout layout_;
    TGdiObject<HBITMAP> bitmap_;
    void* bits_ = nullptr;
    int bitmapWidth_ = 0;
    int bitmapHeight_ = 0;
    // The bitmap shows the chart as it is (nothing changed since it was painted).
    bool imageCurrent_ = false;
    unsigned long paintedRevision_ = 0; // the view's revision the bitmap shows
    bool frameTimerActive_ = false;
    std::int64_t lastPaint_ = 0; // performance counter ticks; 0 before the first paint
    HWND readout_ = nullptr;     // the tooltip window, destroyed with this window
    bool readoutTried_ = false;  // made at the first pointer move
    std::wstring readoutText_;
    POINT lastPointer_ = {-1, -1};
};

} // namespace win32
