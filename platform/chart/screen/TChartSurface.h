#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "chart/model/TChart.h"
#include "TChartAnnouncement.h"
#include "chart/layout/TChartLayout.h"
#include "TChartMenu.h"
#include "TPointReadout.h"

namespace chart {

// One outline of the drag rectangle: a rectangle stroked one logical unit wide, solid or in
// dashes, in an RGB colour.
struct TDragStroke {
    TRectF Rect;
    TColor Color;
    bool Dashed;
};

// One paint of the chart's window as a backend does it (TChartSurface::PaintWindow), or the
// image alone (TChartSurface::PrepareImage): the image it keeps between paints, a canvas onto
// that image, the blit and the drag rectangle's strokes over what was blitted.
class TChartWindowPaint {
public:
    enum class TImage {
        Missing, // none could be had: nothing shows
        Kept,    // the image painted last is still at hand
        New,     // made anew (another size or resolution): its pixels are not the chart's yet
    };
    // The image made the size of the window in device pixels.
    virtual TImage PrepareImage() = 0;
    // Calls paint once with a canvas onto the image and finishes what it drew there, whether or
    // not paint throws (what it throws goes on). May leave paint uncalled when no canvas could
    // be had.
    virtual void PaintImage(const std::function<void(TChartCanvas&)>& paint) = 0;
    // Puts the image on the window.
    virtual void Blit() = 0;
    // Strokes one outline of the drag rectangle over what was blitted.
    virtual void Stroke(const TDragStroke& stroke) = 0;

protected:
    ~TChartWindowPaint() = default;
};

// What a chart's screen asks of the window that shows it: each backend's chart peer.
class TChartSurfaceHost {
public:
    // Paint the chart's window soon (the system merges requests into one paint).
    virtual void Invalidate() = 0;
    // Call TChartSurface::FrameDue once, after the given milliseconds. False when no timer could
    // be had.
    virtual bool StartFrameTimer(int milliseconds) = 0;
    // A frame of the screen the window is on, in milliseconds.
    virtual int FrameMilliseconds() const = 0;
    // Take down the readout if it shows.
    virtual void HideReadout() = 0;
    // Call TChartSurface::AnnouncementDue once the event loop is idle again (the command now
    // running is over). False when the call could not be posted.
    virtual bool CallWhenIdle() = 0;
    // What assistive technology reads of the chart (its description, its items) is new: tell it.
    virtual void DescriptionChanged() = 0;
    // Say text (what a command changed in the points) to the user without moving the focus.
    virtual void Announce(const rtl::AnsiString& text) = 0;
    // Open the system's context menu at position (logical units of the chart's window) with the
    // items TChartSurface::MenuItems gives when it opens, and hand the item chosen to
    // TChartSurface::Choose (nothing when the menu is closed otherwise). The backend may open it
    // once the pointer event that asked for it is handled.
    virtual void ShowMenu(TPointF position) = 0;
    // Put the chart as the window shows it now (without readout or drag rectangle), at the
    // window's own resolution, on the system's clipboard as an image. False when the clipboard
    // stayed refused after a few brief tries.
    virtual bool CopyPicture() = 0;
    // Put the 8-bit text on the system's clipboard as plain text; false as for CopyPicture.
    virtual bool CopyText(const rtl::AnsiString& text) = 0;
    // How the system ends the lines of text on its clipboard ("\r\n" on Windows).
    virtual std::string_view LineEnd() const = 0;

protected:
    ~TChartSurfaceHost() = default;
};

// The chart's surface in a window, whatever the window system: what both backends' chart peers
// share (not a monitor: that is forms::TScreen).
// It keeps the layout of what the window shows and when it must be laid out and painted again,
// takes the pointer's events to the chart's view, keeps the view's value under the pointer when
// the plot's edges move (a step of its own, before painting: painting never changes the view),
// repaints for pointer changes at most once a frame, and decides the readout's life: it shows
// at a hover over a square and goes as soon as the points or the view change, or the pointer
// leaves the point it describes. It decides the chart's menu too: a right click that stays
// within the drag threshold anywhere over the chart opens it (a right drag pans and opens none),
// and what each item offers and does.
//
// It runs each paint of the window (the image painted unless it still holds, blitted, the drag
// rectangle stroked over it) and gathers what a command changed into one announcement once the
// event loop is idle again. A backend translates its window system's events into these calls,
// gives the text metrics that its canvas measures with, and does what one paint asks of it
// (TChartWindowPaint). It becomes the chart's one change listener; the chart and the metrics
// must outlive it.
class TChartSurface final : private TChartChangeListener {
public:
    // Milliseconds from any fixed start, never going back.
    using TClock = std::function<std::int64_t()>;

    TChartSurface(TChart& chart, const TTextMetrics& metrics, TChartSurfaceHost& host, TClock clock);
    ~TChartSurface();
    TChartSurface(const TChartSurface&) = delete;
    TChartSurface& operator=(const TChartSurface&) = delete;

    TChart& Chart() const { return chart_; }

    // The window's size in logical units and its device pixels per logical unit.
    void SetGeometry(double width, double height, double pixelRatio);
    // How the chart prints numbers (the axes, the marks, the readout) and the system colours it
    // is painted in, and the language it says things in; when they change, the chart is laid out
    // again and the host asked to paint.
    void SetUserSettings(const TUserSettings& settings);
    const rtl::TFormatSettings& NumberFormat() const { return settings_.Format; }
    // The language the chart says things in (the readout, the announcements, the descriptions).
    rtl::TLanguage Language() const { return settings_.Language; }
    // The fonts, the style or the pixel ratio changed: lay out and paint again.
    void AppearanceChanged();

    // The layout of what the window shows, laid out first if anything changed since.
    const TChartLayout& Layout();
    // Whether the image painted last still shows the chart: a backend that keeps its image
    // blits it again instead of painting.
    bool ImageCurrent() const { return imageCurrent_ && layoutRevision_ == chart_.View.Revision(); }
    // Paints the chart onto canvas, laid out first if needed. A paint that fails leaves the
    // plain panel painted and throws; until the chart, its view or the window changes, the
    // paints after it paint the panel and throw nothing, so the failure is reported once.
    void Paint(TChartCanvas& canvas);
    // Paints the window at the size (logical units) and resolution given: the image painted
    // anew unless it still shows the chart, blitted, the drag rectangle stroked over it, and
    // Shown. A paint that fails is shown too (the plain panel it left), and what it threw is
    // thrown once the window shows it. Nothing shows when no image could be had.
    void PaintWindow(double width, double height, double pixelRatio, TChartWindowPaint& window);
    // The window's image at the size and resolution given, painted as the chart shows now unless
    // it still does (what painting throws goes on, the plain panel painted); false when no image
    // could be had.
    bool PrepareImage(double width, double height, double pixelRatio, TChartWindowPaint& image);
    // The backend put its image on the screen: the next frame is counted from now.
    void Shown();
    // The image painted last is not the one the backend keeps (it painted onto something else,
    // or lost its image): the next paint paints anew.
    void ImageLost() { imageCurrent_ = false; }

    // Pointer events, in logical units of the chart's window.
    void Press(TPointerButton button, TPointF position);
    void Move(TPointF position);
    void Release(TPointerButton button, TPointF position);
    void DoubleClick(TPointerButton button, TPointF position);
    void Wheel(double notches, TPointF position);
    // The pointer was taken away (another window grabbed it, the window went inactive): a drag
    // ends without effect.
    void CancelDrag();
    // A button is held in a drag: the backend keeps the pointer to the chart's window.
    bool Dragging() const { return chart_.View.Dragging(); }
    // The frame timer asked for has fired.
    void FrameDue();

    // The chart's menu as it would open now: "Fit all points" (disabled while the view is
    // automatic), "Copy picture", "Copy points" (disabled while every series is empty).
    std::vector<TChartMenuItem> MenuItems() const;
    // The user chose command on the chart's menu: the view fits all points again, or the picture
    // or the points go to the clipboard. A disabled item does nothing. Copying reads the chart
    // and changes nothing; a clipboard that stays refused throws an rtl::Exception with
    // ClipboardBusyMessage, for the error display.
    void Choose(TChartCommand command);

    // The rectangle dragged with the left button, over the image, and what its release would do.
    std::optional<TDragRectangle> DragRectangle() const { return chart_.View.DragRectangle(); }

    // The pointer rests at position: the readout's text for the square under it (plain text,
    // one item a line, numbers in the number format), or nothing over empty space or during a
    // drag. The readout then counts as shown until HideReadout is asked of the host or the
    // backend reports it gone.
    std::optional<rtl::AnsiString> Hover(TPointF position);
    bool ReadoutShown() const { return readout_.has_value(); }
    // The device pixels of the square on top at position, within the plot: where a readout
    // would describe the same point (nothing over empty space or during a drag).
    std::optional<TDeviceRect> SquareUnder(TPointF position);

    // What assistive technology reads as the chart's name (the title's lines; "Chart" in the
    // chart's language without a title) and description (a sentence per series, numbers in the
    // number format), in plain text.
    rtl::AnsiString AccessibleName() const;
    rtl::AnsiString AccessibleDescription() const;
    // What a screen reader says of the changes to the points since the last call (one sentence
    // in plain text, in the user's language, numbers in the number format), or nothing when
    // there were none.
    std::optional<rtl::AnsiString> TakeAnnouncement() {
        return announcement_.Take(chart_, settings_.Format.DecimalSeparator, settings_.Language);
    }
    // The idle call asked of the host (CallWhenIdle) has come: the command that changed the
    // chart is over. The host is told that the description changed, then says what the command
    // changed in the points, if anything.
    void AnnouncementDue();
    // The backend's readout went away by itself (its time ran out, the pointer left the window).
    void ReadoutGone() { readout_.reset(); }

private:
    void ChartChanged(TChart& chart) override;
    void PointsChanged(TChart& chart) override;
    void PointAdded(TChart& chart, TChartSeries& series, double x, double y) override;
    // What was laid out or painted no longer holds.
    void Stale();
    void HideReadout();
    // After a pointer event: the view's changes laid out at once (following the value held
    // under the pointer), and a repaint within a frame of the last.
    void PointerDone(bool changed, unsigned long revisionBefore);
    void ScheduleFrame();
    // Whether position is within the drag threshold of the right button's press.
    bool StillFrom(TPointF position) const;

    TChart& chart_;
    const TTextMetrics& metrics_;
    TChartSurfaceHost& host_;
    TClock clock_;

    double width_ = 0;
    double height_ = 0;
    double pixelRatio_ = 1;
    TUserSettings settings_;
    TChartLayout layout_;
    bool layoutCurrent_ = false;
    unsigned long layoutRevision_ = 0; // the view's revision laid out
    bool imageCurrent_ = false;
    bool paintFailed_ = false;

    bool frameTimerPending_ = false;
    std::optional<std::int64_t> lastShown_;

    std::optional<TPointHit> readout_;
    TChartAnnouncement announcement_;
    bool announcementDue_ = false; // the idle call is posted and has not come yet
    // Where the right button went down over the chart while it has not moved beyond the drag
    // threshold: its release there opens the menu.
    std::optional<TPointF> menuPress_;
};

// How the drag rectangle is drawn, strokes in order, edges normalised (Left <= Right): a zoom
// as black dashes over white, seen on white, on the grid and on squares of any colour; a drag
// that will fit all points again as a solid double outline in dark red over white, so that the
// user sees before releasing which of the two the release does.
std::vector<TDragStroke> DragStrokes(const TDragRectangle& drag);

// A fault injected into every chart screen's paint while one is installed (nullptr: none, the
// default): called once the chart is painted, before the paint counts as done, so that a fault
// that throws makes the paint fail as a failure while drawing would. Tests install one to make
// the real peers' paints fail; the program never does.
using TPaintFault = void (*)();
void SetPaintFault(TPaintFault fault) noexcept;

} // namespace chart
