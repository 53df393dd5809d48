/*
 * Keeps a chart's layout and painted image up to date and turns window events into view changes,
 * repaints, a readout, a menu and announcements. Cached work goes out of date in two ways: through
 * Stale, or when the view's revision differs from the one laid out. Layout catches up on demand,
 * so hit tests and painting work from the same current layout. Changes to the chart ask for a
 * repaint at once and for one idle call that ends in AnnouncementDue, whereas pointer events pass
 * through PointerDone, which spaces repaints by the frame.
 */
#include "TChartSurface.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

#include "chart/layout/TChartPainter.h"
#include "chart/layout/TSeriesText.h"
#include "TPointsText.h"
#include "rtl/Exception.h"

namespace chart {
namespace {

TPaintFault paintFault = nullptr;

} // namespace

void SetPaintFault(TPaintFault fault) noexcept { paintFault = fault; }

TChartSurface::TChartSurface(TChart& chart, const TTextMetrics& metrics, TChartSurfaceHost& host, TClock clock)
    : chart_(chart), metrics_(metrics), host_(host), clock_(std::move(clock)) {
    chart_.SetChangeListener(this);
}

TChartSurface::~TChartSurface() { chart_.SetChangeListener(nullptr); }

// Also ends the state in which Paint draws the plain panel only, so the next paint tries the chart
// again.
void TChartSurface::Stale() {
    layoutCurrent_ = false;
    imageCurrent_ = false;
    paintFailed_ = false;
}

void TChartSurface::HideReadout() {
    if (!readout_) return;
    // Emptied before the host is called, so a backend that answers by calling ReadoutGone changes
    // nothing more.
    readout_.reset();
    host_.HideReadout();
}

void TChartSurface::SetGeometry(double width, double height, double pixelRatio) {
    // PrepareImage passes the geometry at each paint, so without this return for equal values the
    // kept image would never be reused.
    if (width == width_ && height == height_ && pixelRatio == pixelRatio_) return;
    width_ = width;
    height_ = height;
    pixelRatio_ = pixelRatio;
    Stale();
}

void TChartSurface::SetUserSettings(const TUserSettings& settings) {
    if (settings == settings_) return;
    settings_ = settings;
    AppearanceChanged();
}

void TChartSurface::AppearanceChanged() {
    Stale();
    host_.Invalidate();
}

void TChartSurface::PointAdded(TChart& chart, TChartSeries& series, double x, double y) {
    // Noted before ChartChanged asks for the idle call, so that AnnouncementDue finds the point.
    announcement_.PointAdded(series, x, y);
    ChartChanged(chart);
}

void TChartSurface::PointsChanged(TChart& chart) {
    announcement_.Changed();
    ChartChanged(chart);
}

void TChartSurface::ChartChanged(TChart&) {
    Stale();
    // The point it describes may be gone, or have moved under the pointer.
    HideReadout();
    // Told once the command is over, which may change several series one at a time (and add a
    // loop of points one at a time): the new description, then what the command did.
    if (!announcementDue_) announcementDue_ = host_.CallWhenIdle();
    host_.Invalidate();
}

void TChartSurface::AnnouncementDue() {
    // Cleared before the host is told, so a change made during those calls can ask for an idle
    // call of its own.
    announcementDue_ = false;
    host_.DescriptionChanged();
    if (const std::optional<rtl::AnsiString> text = TakeAnnouncement()) host_.Announce(*text);
}

rtl::AnsiString TChartSurface::AccessibleName() const { return ChartAccessibleName(chart_, settings_.Language); }

rtl::AnsiString TChartSurface::AccessibleDescription() const {
    return ChartAccessibleDescription(chart_, settings_.Format.DecimalSeparator, settings_.Language);
}

const TChartLayout& TChartSurface::Layout() {
    // The revision catches changes made through the view itself, which do not pass through Stale.
    if (!layoutCurrent_ || layoutRevision_ != chart_.View.Revision()) {
        layoutRevision_ = chart_.View.Revision();
        LayoutChart(chart_, width_, height_, pixelRatio_, metrics_, settings_, layout_);
        layoutCurrent_ = true;
        // A pointer event may lay out long before the next paint. By then layoutRevision_ equals
        // the view's revision again, so without this ImageCurrent would accept the old picture.
        imageCurrent_ = false;
    }
    return layout_;
}

void TChartSurface::Paint(TChartCanvas& canvas) {
    if (paintFailed_) {
        PaintPanel(width_, height_, settings_.Colors, canvas);
        return;
    }
    try {
        PaintChart(Layout(), canvas);
        if (paintFault != nullptr) paintFault();
        imageCurrent_ = true;
    } catch (...) {
        // Reported once (the caller's error display gets it); tried again after a change.
        paintFailed_ = true;
        imageCurrent_ = false;
        // Layout itself may have thrown, after layoutRevision_ was already updated, so the layout
        // is marked to be made again.
        layoutCurrent_ = false;
        PaintPanel(width_, height_, settings_.Colors, canvas);
        throw;
    }
}

bool TChartSurface::PrepareImage(double width, double height, double pixelRatio, TChartWindowPaint& image) {
    SetGeometry(width, height, pixelRatio);
    switch (image.PrepareImage()) {
    case TChartWindowPaint::TImage::Missing: return false;
    // A new image does not hold the chart yet, even when the layout is still current, so it has to
    // be painted.
    case TChartWindowPaint::TImage::New: imageCurrent_ = false; break;
    case TChartWindowPaint::TImage::Kept: break;
    }
    // PaintImage may leave Paint uncalled; the image then still counts as out of date and the next
    // paint tries again.
    if (!ImageCurrent()) image.PaintImage([this](TChartCanvas& canvas) { Paint(canvas); });
    return true;
}

void TChartSurface::PaintWindow(double width, double height, double pixelRatio, TChartWindowPaint& window) {
    std::exception_ptr failure;
    try {
        // Without an image there is nothing to blit, and Shown is not called either, so the frame
        // count goes on from the last paint that was really shown.
        if (!PrepareImage(width, height, pixelRatio, window)) return;
    } catch (...) {
        failure = std::current_exception(); // the panel painted instead is shown, then reported
    }
    window.Blit();
    // The strokes go over the blitted copy, so the kept image holds no rectangle to erase and can
    // be blitted again under the next one.
    if (const std::optional<TDragRectangle> drag = DragRectangle()) {
        for (const TDragStroke& stroke : DragStrokes(*drag)) window.Stroke(stroke);
    }
    Shown();
    if (failure) std::rethrow_exception(failure);
}

void TChartSurface::Shown() { lastShown_ = clock_(); }

// The caller reads revisionBefore ahead of the view's handler, so a difference here means that
// this event altered the view. The repaint depends on changed alone, which is what the handler
// returned.
void TChartSurface::PointerDone(bool changed, unsigned long revisionBefore) {
    TChartView& view = chart_.View;
    if (view.Revision() != revisionBefore) {
        HideReadout();
        // A pan or wheel turn keeps its value under the pointer even when the new ranges moved
        // the plot's edges (the left labels changed width): it settles at the second layout.
        Layout();
        // Follow works on the layout just made, and true asks for another one. The limit of two
        // passes ends the loop even if Follow would go on adjusting.
        for (int pass = 0; pass < 2 && view.Follow(layout_); ++pass) Layout();
    }
    if (changed) ScheduleFrame();
}

void TChartSurface::ScheduleFrame() {
    // The repaint already due will show whatever has changed by then, so a burst of moves shares
    // one timer.
    if (frameTimerPending_) return;
    const int frame = std::max(1, host_.FrameMilliseconds());
    // Before the first paint a whole frame counts as elapsed, so the window is painted at once.
    // With a frame of 16 ms and a paint shown 10 ms ago, since is 10 and the timer is set for the
    // remaining 6 ms.
    const std::int64_t since = lastShown_ ? clock_() - *lastShown_ : frame;
    if (since >= frame) {
        host_.Invalidate();
    } else if (host_.StartFrameTimer(static_cast<int>(frame - since))) {
        frameTimerPending_ = true;
    } else {
        host_.Invalidate(); // no timer: paint without waiting
    }
}

void TChartSurface::FrameDue() {
    // Cleared so that the next pointer change can start a timer again.
    frameTimerPending_ = false;
    host_.Invalidate();
}

// Each axis is tested by itself, and a move of exactly the threshold already counts as a drag.
// Without a kept press the answer is false.
bool TChartSurface::StillFrom(TPointF position) const {
    return menuPress_ && std::fabs(position.X - menuPress_->X) < TChartView::DragThreshold &&
           std::fabs(position.Y - menuPress_->Y) < TChartView::DragThreshold;
}

void TChartSurface::Press(TPointerButton button, TPointF position) {
    HideReadout();
    // Anywhere over the chart (the plot, the legend, the title): it is the chart's menu.
    const bool overChart = position.X >= 0 && position.Y >= 0 && position.X < width_ && position.Y < height_;
    if (button == TPointerButton::Right && overChart) {
        menuPress_ = position;
    } else {
        // Another button pressed while the right one is held drops the kept press, so the right
        // button's release then opens no menu.
        menuPress_.reset();
    }
    // Read before the view handles the press, as PointerDone needs the earlier value to compare
    // with.
    const unsigned long revision = chart_.View.Revision();
    PointerDone(chart_.View.Press(button, position, Layout()), revision);
}

void TChartSurface::Move(TPointF position) {
    // A dropped press is not restored, so moving back to where it began before the release opens
    // no menu.
    if (menuPress_ && !StillFrom(position)) menuPress_.reset(); // a drag from now on
    const unsigned long revision = chart_.View.Revision();
    PointerDone(chart_.View.Move(position, Layout()), revision);
    // Off the point it describes: the readout goes, and shows again at the next hover.
    if (readout_ && HitTest(chart_, Layout(), position) != readout_) HideReadout();
}

void TChartSurface::Release(TPointerButton button, TPointF position) {
    const unsigned long revision = chart_.View.Revision();
    PointerDone(chart_.View.Release(button, position, Layout()), revision);
    if (button != TPointerButton::Right) return;
    // Worked out while menuPress_ is still set, since StillFrom reads it. The press is then
    // cleared before ShowMenu, so none is left over if the host opens the menu right away.
    const bool still = StillFrom(position);
    menuPress_.reset();
    if (still) host_.ShowMenu(position);
}

void TChartSurface::DoubleClick(TPointerButton button, TPointF position) {
    // A right double click's second press is a press like the first, for the menu as for the view.
    if (button == TPointerButton::Right) {
        Press(button, position);
        return;
    }
    menuPress_.reset();
    HideReadout();
    const unsigned long revision = chart_.View.Revision();
    PointerDone(chart_.View.DoubleClick(button, position, Layout()), revision);
}

// Unlike Press, this hides the readout only when the turn changed the view, through PointerDone.
void TChartSurface::Wheel(double notches, TPointF position) {
    const unsigned long revision = chart_.View.Revision();
    PointerDone(chart_.View.Wheel(notches, position, Layout()), revision);
}

void TChartSurface::CancelDrag() {
    menuPress_.reset();
    if (chart_.View.Cancel()) ScheduleFrame();
}

std::vector<TChartMenuItem> TChartSurface::MenuItems() const {
    bool anyPoint = false;
    for (const TChartSeries* series : chart_.SeriesList()) anyPoint = anyPoint || series->Count() > 0;
    return {{TChartCommand::FitAll, MenuItemText(TChartCommand::FitAll, settings_.Language), !chart_.View.Automatic()},
            {TChartCommand::CopyPicture, MenuItemText(TChartCommand::CopyPicture, settings_.Language), true},
            {TChartCommand::CopyPoints, MenuItemText(TChartCommand::CopyPoints, settings_.Language), anyPoint}};
}

void TChartSurface::Choose(TChartCommand command) {
    // The items are worked out afresh, because the chart may have changed while the menu was open:
    // "Copy points" chosen after the last point was cleared does nothing.
    bool enabled = false;
    for (const TChartMenuItem& item : MenuItems()) {
        if (item.Command == command) enabled = item.Enabled;
    }
    if (!enabled) return;
    switch (command) {
    case TChartCommand::FitAll:
        // What the double click does, wherever the pointer is now.
        HideReadout();
        chart_.View.Reset();
        // The view is reset here without PointerDone, so the repaint has to be asked for directly.
        host_.Invalidate();
        return;
    case TChartCommand::CopyPicture:
        if (!host_.CopyPicture()) throw rtl::Exception(ClipboardBusyMessage(settings_.Language));
        return;
    case TChartCommand::CopyPoints:
        if (!host_.CopyText(PointsText(chart_, settings_.Format.DecimalSeparator, settings_.Language, host_.LineEnd()))) {
            throw rtl::Exception(ClipboardBusyMessage(settings_.Language));
        }
        return;
    }
}

std::optional<rtl::AnsiString> TChartSurface::Hover(TPointF position) {
    // Only the stored hit is dropped. The host is not asked to hide anything, since the backend
    // that called gets its answer from the returned text or its absence.
    readout_.reset();
    if (Dragging()) return std::nullopt;
    readout_ = HitTest(chart_, Layout(), position);
    if (!readout_) return std::nullopt;
    return ReadoutText(chart_, *readout_, settings_.Format.DecimalSeparator, settings_.Language);
}

std::optional<TDeviceRect> TChartSurface::SquareUnder(TPointF position) {
    if (Dragging()) return std::nullopt;
    const TChartLayout& layout = Layout();
    const std::optional<TPointHit> hit = HitTest(chart_, layout, position);
    if (!hit) return std::nullopt;
    // The hit was found in the chart as it is now, so its indices fit the lists they are used on
    // here.
    const TStoredPoint point = chart_.SeriesList()[hit->Series]->Points()[hit->Index];
    const TDeviceRect square = layout.PointSquare(hit->Series, point.X, point.Y);
    const TDeviceRect& plot = layout.PlotDevice;
    // Cuts the square to the plot: one reaching from 95 to 103 with the plot's right edge at 100
    // comes back as 95 to 100.
    return TDeviceRect{std::max(square.Left, plot.Left), std::max(square.Top, plot.Top),
                       std::min(square.Right, plot.Right), std::min(square.Bottom, plot.Bottom)};
}

std::vector<TDragStroke> DragStrokes(const TDragRectangle& drag) {
    // A drag may run in any direction, so the edges are sorted first: one from X 50 back to X 20
    // gives Left 20 and Right 50.
    const TRectF r{std::min(drag.Rect.Left, drag.Rect.Right), std::min(drag.Rect.Top, drag.Rect.Bottom),
                   std::max(drag.Rect.Left, drag.Rect.Right), std::max(drag.Rect.Top, drag.Rect.Bottom)};
    // The solid white has to come first, as it shows through the gaps of the black dashes stroked
    // over it.
    if (drag.Kind == TDragKind::Zoom) return {{r, clWhite, false}, {r, clBlack, true}};
    constexpr TColor DarkRed = 0x000080;
    // Each step moves the edges in by one unit, so 10 to 20 gives 11 to 19, then 12 to 18. The max
    // keeps a tiny rectangle from turning inside out: 10 to 11 gives 11 to 11, not 11 to 10.
    const TRectF inner{r.Left + 1, r.Top + 1, std::max(r.Left + 1, r.Right - 1), std::max(r.Top + 1, r.Bottom - 1)};
    const TRectF inside{inner.Left + 1, inner.Top + 1, std::max(inner.Left + 1, inner.Right - 1),
                        std::max(inner.Top + 1, inner.Bottom - 1)};
    return {{inside, clWhite, false}, {r, DarkRed, false}, {inner, DarkRed, false}};
}

} // namespace chart
