#pragma once

#include "TWin32ControlPeers.h"
#include "Win32Gdi.h"
#include "chart/TChart.h"
#include "chart/TChartLayout.h"

namespace win32 {

// The chart's window: at every paint the chart is laid out and painted into a top-down 32-bit
// DIB section, which one BitBlt then puts on the screen; the background is never erased
// separately, so resizing does not flicker. It listens to the chart's repaint requests
// (InvalidateRect, which the system merges into one paint) and carries the chart's title as its
// window text, the name assistive technology reads. It never takes the focus. The chart must
// outlive it.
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
    void UpdateName();

    chart::TChart& chart_;
    chart::TChartLayout layout_;
    TGdiObject<HBITMAP> bitmap_;
    void* bits_ = nullptr;
    int bitmapWidth_ = 0;
    int bitmapHeight_ = 0;
};

} // namespace win32
