#include "TTrackedReadout.h"

namespace chart {

void TTrackedReadout::StopTimer() {
    if (!timing_) return;
    timing_ = false;
    host_.StopReadoutTimer();
}

void TTrackedReadout::Move(TPointF position, int hoverMilliseconds) {
    pointer_ = position;
    const bool wasShown = surface_.ReadoutShown();
    // The screen takes the readout down if the pointer left the point it describes.
    surface_.Move(position);
    if (surface_.ReadoutShown()) return; // still over its point: it stays where it showed
    if (!surface_.SquareUnder(position)) {
        StopTimer();
        return;
    }
    if (wasShown) {
        // Straight onto another square: its readout at once, as a tooltip passes between tools.
        StopTimer();
        if (const std::optional<rtl::AnsiString> text = surface_.Hover(position)) host_.ShowReadout(*text, position);
        return;
    }
    // Over a square the pointer has not rested on yet: the hover time counts from its last move.
    timing_ = host_.StartReadoutTimer(hoverMilliseconds);
}

void TTrackedReadout::Press(TPointerButton button, TPointF position) {
    StopTimer();
    surface_.Press(button, position);
}

void TTrackedReadout::Leave() {
    pointer_.reset();
    StopTimer();
    if (!surface_.ReadoutShown()) return;
    surface_.ReadoutGone();
    host_.HideReadout();
}

void TTrackedReadout::TimerDue() {
    timing_ = false;
    if (!pointer_ || surface_.ReadoutShown()) return;
    if (const std::optional<rtl::AnsiString> text = surface_.Hover(*pointer_)) host_.ShowReadout(*text, *pointer_);
}

} // namespace chart
