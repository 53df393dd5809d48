#include "TChartView.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace chart {
namespace {

bool InPlot(const TViewFrame& frame, TPointF position) {
    const TRectF& plot = frame.PlotArea;
    return plot.Width() > 0 && plot.Height() > 0 && position.X >= plot.Left && position.X <= plot.Right &&
           position.Y >= plot.Top && position.Y <= plot.Bottom;
}

TPointF ClampToPlot(const TViewFrame& frame, TPointF position) {
    const TRectF& plot = frame.PlotArea;
    return {std::clamp(position.X, plot.Left, plot.Right), std::clamp(position.Y, plot.Top, plot.Bottom)};
}

// The values at the plot's edges as the layout shows them.
TViewRange ShownX(const TViewFrame& frame) {
    return {frame.BottomAxis.Value(frame.PlotArea.Left), frame.BottomAxis.Value(frame.PlotArea.Right)};
}
TViewRange ShownY(const TViewFrame& frame) {
    return {frame.LeftAxis.Value(frame.PlotArea.Bottom), frame.LeftAxis.Value(frame.PlotArea.Top)};
}

// A range of the given span that puts value at fraction (0 at Low, 1 at High) of it.
TViewRange Around(long double value, long double fraction, long double span) {
    const long double low = value - span * fraction;
    return {low, low + span};
}

// Whether an end moved by more than a millionth of the span (far less than a pixel) and more
// than the rounding of long double at the ends' magnitude, which near the largest doubles is
// the larger of the two.
bool Moved(const TViewRange& from, const TViewRange& to) {
    const long double magnitude =
        std::max({std::fabs(from.Low), std::fabs(from.High), std::fabs(to.Low), std::fabs(to.High)});
    const long double tolerance = std::max(std::max(from.Span(), to.Span()) * 1e-6L, magnitude * LDBL_EPSILON * 4);
    return !(std::fabs(to.Low - from.Low) <= tolerance && std::fabs(to.High - from.High) <= tolerance);
}

} // namespace

void TChartView::SetRanges(TViewRange x, TViewRange y, double width, double height) {
    x_ = LimitRange(x, width, x.Low + (x.High - x.Low) / 2);
    y_ = LimitRange(y, height, y.Low + (y.High - y.Low) / 2);
    automatic_ = false;
    ++revision_;
    anchor_.Active = false;
}

void TChartView::Reset() {
    if (!automatic_) ++revision_;
    automatic_ = true;
    anchor_.Active = false;
}

bool TChartView::ShowPoint(double x, double y) {
    if (automatic_ || !std::isfinite(x) || !std::isfinite(y)) return false;
    if (x >= x_.Low && x <= x_.High && y >= y_.Low && y <= y_.High) return false;
    Reset();
    return true;
}

bool TChartView::Press(TPointerButton button, TPointF position, const TViewFrame& frame) {
    if (button == TPointerButton::Other || !InPlot(frame, position)) return false;
    // A press during a drag: the drag's release went elsewhere (the pointer was grabbed away).
    Cancel();
    start_ = current_ = position;
    if (button == TPointerButton::Left) {
        drag_ = TDrag::Zoom;
        return true;
    }
    drag_ = TDrag::Pan;
    panMoving_ = false;
    // Inactive until the pan moves: a still click leaves the view as it is.
    anchor_ = {false, frame.BottomAxis.Value(position.X), frame.LeftAxis.Value(position.Y), position,
               ShownX(frame).Span(), ShownY(frame).Span()};
    return false;
}

bool TChartView::DoubleClick(TPointerButton button, TPointF position, const TViewFrame& frame) {
    // Of the other buttons the second press is a press like the first.
    if (button != TPointerButton::Left) return Press(button, position, frame);
    if (!InPlot(frame, position)) return false;
    const bool zooming = Cancel();
    const bool wasAutomatic = automatic_;
    Reset();
    return zooming || !wasAutomatic;
}

bool TChartView::Move(TPointF position, const TViewFrame& frame) {
    if (drag_ == TDrag::Zoom) {
        const TPointF clamped = ClampToPlot(frame, position);
        const bool changed = clamped.X != current_.X || clamped.Y != current_.Y;
        current_ = clamped;
        return changed;
    }
    if (drag_ != TDrag::Pan) return false;
    if (!panMoving_) {
        if (std::fabs(position.X - start_.X) < DragThreshold && std::fabs(position.Y - start_.Y) < DragThreshold) {
            return false;
        }
        panMoving_ = true;
    }
    current_ = position;
    anchor_.At = position;
    anchor_.Active = true;
    return Follow(frame);
}

bool TChartView::Follow(const TViewFrame& frame) {
    const TRectF& plot = frame.PlotArea;
    if (!anchor_.Active || !(plot.Width() > 0 && plot.Height() > 0)) return false;
    // The lengths the ranges are limited for: the chart's, which no plot exceeds, so that a plot
    // widened by the next layout still keeps neighbouring doubles close enough.
    const double width = std::max(frame.Width, plot.Width());
    const double height = std::max(frame.Height, plot.Height());
    const long double fractionX = (anchor_.At.X - plot.Left) / plot.Width();
    const long double fractionY = (plot.Bottom - anchor_.At.Y) / plot.Height();
    const TViewRange x =
        LimitRange(KeepInsideDoubles(Around(anchor_.X, fractionX, anchor_.SpanX)), width, anchor_.X);
    const TViewRange y =
        LimitRange(KeepInsideDoubles(Around(anchor_.Y, fractionY, anchor_.SpanY)), height, anchor_.Y);
    const bool changed = automatic_ || Moved(x_, x) || Moved(y_, y);
    x_ = x;
    y_ = y;
    automatic_ = false;
    if (changed) ++revision_;
    // A span the limits changed is the span from now on (not one that rounding the ends to
    // doubles changed, or the view would never settle).
    if (Moved({0, anchor_.SpanX}, {0, x.Span()})) anchor_.SpanX = x.Span();
    if (Moved({0, anchor_.SpanY}, {0, y.Span()})) anchor_.SpanY = y.Span();
    // Settled: the next layout of another size or data keeps the ranges as they are.
    if (!changed && drag_ != TDrag::Pan) anchor_.Active = false;
    return changed;
}

bool TChartView::Release(TPointerButton button, TPointF position, const TViewFrame& frame) {
    if (drag_ == TDrag::Pan && button == TPointerButton::Right) {
        const bool changed = Move(position, frame);
        drag_ = TDrag::None;
        panMoving_ = false;
        return changed;
    }
    if (drag_ != TDrag::Zoom || button != TPointerButton::Left) return false;
    drag_ = TDrag::None;
    const TPointF end = ClampToPlot(frame, position);
    const double dx = end.X - start_.X;
    const double dy = end.Y - start_.Y;
    if (dx <= -DragThreshold) {
        Reset();
        return true;
    }
    if (dx < DragThreshold || std::fabs(dy) < DragThreshold) return true; // the rectangle goes
    const TAxisMapping& bottom = frame.BottomAxis;
    const TAxisMapping& left = frame.LeftAxis;
    SetRanges({bottom.Value(start_.X), bottom.Value(end.X)},
              {left.Value(std::max(start_.Y, end.Y)), left.Value(std::min(start_.Y, end.Y))},
              std::max(frame.Width, frame.PlotArea.Width()), std::max(frame.Height, frame.PlotArea.Height()));
    return true;
}

bool TChartView::Wheel(double notches, TPointF position, const TViewFrame& frame) {
    if (drag_ != TDrag::None || !std::isfinite(notches) || notches == 0 || !InPlot(frame, position)) return false;
    const long double factor = std::pow(static_cast<long double>(ZoomPerNotch), std::clamp(notches, -1000.0, 1000.0));
    anchor_ = {true, frame.BottomAxis.Value(position.X), frame.LeftAxis.Value(position.Y), position,
               ShownX(frame).Span() / factor, ShownY(frame).Span() / factor};
    return Follow(frame);
}

bool TChartView::Cancel() {
    const bool zooming = drag_ == TDrag::Zoom;
    drag_ = TDrag::None;
    panMoving_ = false;
    return zooming;
}

std::optional<TDragRectangle> TChartView::DragRectangle() const {
    if (drag_ != TDrag::Zoom) return std::nullopt;
    const TDragKind kind = current_.X - start_.X <= -DragThreshold ? TDragKind::FitAll : TDragKind::Zoom;
    return TDragRectangle{{start_.X, start_.Y, current_.X, current_.Y}, kind};
}

} // namespace chart
