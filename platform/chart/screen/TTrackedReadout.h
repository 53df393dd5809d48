#pragma once

#include <optional>

#include "TChartSurface.h"

namespace chart {

// What a tracked readout asks of the window system's tooltip, which shows and hides only when
// told (a tracking tooltip): the backend's chart peer.
class TTrackedReadoutHost {
public:
    // Show text (plain, one item a line) near the pointer at position (logical units of the
    // chart's window), at once; a readout already up takes the new text and place.
    virtual void ShowReadout(const rtl::AnsiString& text, TPointF position) = 0;
    // Take down the readout if it shows (the same request as TChartSurfaceHost::HideReadout).
    virtual void HideReadout() = 0;
    // Call TTrackedReadout::TimerDue once, after the given milliseconds, in place of a timer
    // started before. False when no timer could be had.
    virtual bool StartReadoutTimer(int milliseconds) = 0;
    virtual void StopReadoutTimer() = 0;

protected:
    ~TTrackedReadoutHost() = default;
};

// When the readout of a chart surface shows, for a backend whose tooltip keeps no time of its
// own: decided from the screen's own hit test, so that every version of the window system
// shows the same. The readout shows once the pointer has rested over a square for the hover
// time; moving straight from the square it describes onto another square shows that square's
// readout at once (as a tooltip passes from tool to tool); it goes as the pointer leaves the
// square for empty space, leaves the window or presses a button, and whenever the screen takes
// it down (the points or the view changed). The screen and the host must outlive it.
class TTrackedReadout {
public:
    TTrackedReadout(TChartSurface& surface, TTrackedReadoutHost& host) : surface_(surface), host_(host) {}

    // The pointer moved to position: the screen hears of the move (TChartSurface::Move), and the
    // readout follows. hoverMilliseconds is how long the pointer rests before a readout shows.
    void Move(TPointF position, int hoverMilliseconds);
    // A button went down at position: the screen hears of it (TChartSurface::Press), and no
    // readout shows until the pointer rests again after a move.
    void Press(TPointerButton button, TPointF position);
    // The pointer left the chart's window.
    void Leave();
    // The time asked for by StartReadoutTimer has passed.
    void TimerDue();

private:
    void StopTimer();

    TChartSurface& surface_;
    TTrackedReadoutHost& host_;
    std::optional<TPointF> pointer_; // where the pointer rests, while it is over the window
    bool timing_ = false;
};

} // namespace chart
