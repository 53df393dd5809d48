#pragma once

#include <optional>

#include "TChartCanvas.h"
#include "TViewRange.h"

namespace chart {

// The value at a logical position along an axis as laid out: Low at LowPosition, Scale logical
// units per unit of value.
struct TAxisMapping {
    long double Low = 0;
    double LowPosition = 0;
    long double Scale = 1;
    long double Value(double position) const { return Low + (position - LowPosition) / Scale; }
};

// What the view's gestures read of the chart as laid out on screen: its size, the plot's box and
// the values along the bottom and left axes. The layout gives one (TChartLayout converts to
// it), so that the view, a part of the chart, does not build on the layout.
struct TViewFrame {
    double Width = 0;
    double Height = 0;
    TRectF PlotArea;
    TAxisMapping BottomAxis;
    TAxisMapping LeftAxis;
};

enum class TPointerButton { Left, Right, Other };

// What a left-button drag will do when released where the pointer is now.
enum class TDragKind { Zoom, FitAll };

// The rectangle of a left-button drag, inside the plot, corners in the order dragged, and what
// releasing it now would do.
struct TDragRectangle {
    TRectF Rect;
    TDragKind Kind = TDragKind::Zoom;
};

// What the chart's plot shows: the ranges fitted to the data (automatic), or ranges set by hand
// with the pointer. Nothing the user adds is out of sight: a point added outside a hand-set view
// brings automatic fitting back (one inside it keeps the view), and so does clearing every
// series.
//
// Pointer events come in logical units of the chart, with the layout on screen when they came:
// - the left button pressed in the plot and dragged right of the start and up or down (at least
//   DragThreshold each way) zooms to the rectangle dragged; dragged left of the start (at least
//   DragThreshold) it goes back to automatic fitting;
// - a double click with the left button in the plot goes back to automatic fitting too;
// - the right button pressed in the plot and dragged (at least DragThreshold either way) moves
//   the view with the pointer;
// - a wheel turn over the plot zooms about the value under the pointer, ZoomPerNotch per notch.
// A press and release closer together than DragThreshold changes nothing, whatever the button.
// Every range set is limited by LimitRange, so none ever reaches past the doubles.
class TChartView {
public:
    // Shorter drags, in logical units, are not a zoom.
    static constexpr double DragThreshold = 4;
    static constexpr double ZoomPerNotch = 1.25;

    bool Automatic() const { return automatic_; }
    // The hand-set ranges (meaningful while not Automatic).
    const TViewRange& X() const { return x_; }
    const TViewRange& Y() const { return y_; }
    // Shows exactly these ranges (limited for an axis of the given lengths).
    void SetRanges(TViewRange x, TViewRange y, double width, double height);
    // Back to ranges fitted to the data.
    void Reset();
    // A point was added: a hand-set view that does not hold it (non-finite coordinates are never
    // drawn, so they do not count) goes back to automatic fitting. True when it did.
    bool ShowPoint(double x, double y);
    // Counts the changes of what the plot shows (not of the zoom rectangle), so that a screen
    // can tell whether its last image still holds.
    unsigned long Revision() const { return revision_; }

    // Each returns true when what is on screen changes (the ranges or the zoom rectangle).
    bool Press(TPointerButton button, TPointF position, const TViewFrame& frame);
    bool Move(TPointF position, const TViewFrame& frame);
    bool Release(TPointerButton button, TPointF position, const TViewFrame& frame);
    // A double click's second press (the system sends it in place of Press).
    bool DoubleClick(TPointerButton button, TPointF position, const TViewFrame& frame);
    // notches: the wheel's angle in notches, positive away from the user (zooms in), fractions
    // from high-resolution wheels and touchpads.
    bool Wheel(double notches, TPointF position, const TViewFrame& frame);
    // Ends a drag where it is, without zooming (the pointer was grabbed away); true when a zoom
    // rectangle goes. A press during a drag cancels it first.
    bool Cancel();
    // Puts the value held under the pointer by the last pan or wheel turn back under it in the
    // plot as laid out now: the plot's edges move when the left axis's labels change width.
    // Returns true when the ranges changed (lay out again and call again; it settles at once).
    bool Follow(const TViewFrame& frame);

    // The rectangle being dragged with the left button, and what its release would do.
    std::optional<TDragRectangle> DragRectangle() const;
    std::optional<TRectF> ZoomRectangle() const {
        if (const std::optional<TDragRectangle> drag = DragRectangle()) return drag->Rect;
        return std::nullopt;
    }
    // A button is down in the plot (the pointer should stay with the chart until it goes up).
    bool Dragging() const { return drag_ != TDrag::None; }
    bool Panning() const { return drag_ == TDrag::Pan; }

private:
    enum class TDrag { None, Zoom, Pan };

    // The values to keep under a pointer position, with the spans to show around them.
    struct TAnchor {
        bool Active = false;
        long double X = 0;
        long double Y = 0;
        TPointF At;
        long double SpanX = 1;
        long double SpanY = 1;
    };

    TDrag drag_ = TDrag::None;
    // A right-button drag moves the view only once it has gone DragThreshold from its start.
    bool panMoving_ = false;
    TPointF start_;
    TPointF current_;
    TAnchor anchor_;

    bool automatic_ = true;
    unsigned long revision_ = 0;
    TViewRange x_;
    TViewRange y_;
};

} // namespace chart
