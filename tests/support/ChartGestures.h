#pragma once

// Tables of what a user does with the chart and what the view must then show, run on the
// chart's surface with no display and through the native windows of both backends, so that a
// behaviour of the view cannot exist on one side only: the view's state after each gesture, the
// exact ranges a gesture sets, and (in the windows only, as the surface draws nothing) what the
// window shows.

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "chart/model/TChart.h"
#include "chart/layout/TChartLayout.h"
#include "chart/model/TChartSeries.h"

namespace gestures {

enum class TStep {
    LeftDrag,        // press, two moves and release with the left button, from -> to
    RightDrag,       // the same with the right button
    DeactivatedLeftDrag, // a left press at from and a move to to, the window deactivated, the release at to
    LeftClick,       // press and release at from, no move between
    RightClick,
    NudgedRightClick, // press at from, a move of 2 units each way, release there
    LeftDoubleClick, // press, release, double click, release at from
    WheelIn,         // one notch away from the user (or Eighths of a degree) at from
    AddInside,       // Series1 gets a point at the value shown at from
    AddFar,          // Series1 gets a point far right of and above everything
    ClearAll,        // both series cleared
    ClearSeries2,
};

// What a place is measured from: the plot, or the middle of the title's first line or of the
// legend (off the plot, still over the chart).
enum class TPlace { Plot, Title, Legend };

// A place in the plot in fractions of its width and height (or the title or the legend), and
// logical units further from there.
struct TAt {
    double Fx;
    double Fy;
    TPlace Where = TPlace::Plot;
    double Dx = 0;
    double Dy = 0;
};

// How the user answers the chart's menu when it opens: Escape, or one of its items.
enum class TMenuAnswer { Escape, FitAll, CopyPicture, CopyPoints };

struct TGesture {
    TStep Step;
    TAt From{0.5, 0.5};
    TAt To{0.5, 0.5};
    TMenuAnswer Answer = TMenuAnswer::Escape; // for a menu the step opens
    int Eighths = 120;                        // WheelIn: the wheel's angle, positive away from the user
};

// An item of the chart's menu as it showed (its text without access-key marks, UTF-8).
struct TShownItem {
    std::string Text;
    bool Enabled;
    bool operator==(const TShownItem&) const = default;
};
using TShownMenu = std::vector<TShownItem>;

inline std::ostream& operator<<(std::ostream& out, const TShownItem& item) {
    return out << '"' << item.Text << '"' << (item.Enabled ? "" : " (disabled)");
}

// The menu over a hand-set view with points, over the automatic view with points, and over an
// empty chart.
inline const TShownMenu ZoomedMenu = {{"Fit all points", true}, {"Copy picture", true}, {"Copy points", true}};
inline const TShownMenu AutomaticMenu = {{"Fit all points", false}, {"Copy picture", true}, {"Copy points", true}};
inline const TShownMenu EmptyMenu = {{"Fit all points", false}, {"Copy picture", true}, {"Copy points", false}};
// The menu over a hand-set view with points, in Russian.
inline const TShownMenu RussianZoomedMenu = {{"\xD0\x9F\xD0\xBE\xD0\xBA\xD0\xB0\xD0\xB7\xD0\xB0\xD1\x82\xD1\x8C \xD0\xB2\xD1\x81\xD0\xB5 "
                                              "\xD1\x82\xD0\xBE\xD1\x87\xD0\xBA\xD0\xB8", // Показать все точки
                                              true},
                                             {"\xD0\x9A\xD0\xBE\xD0\xBF\xD0\xB8\xD1\x80\xD0\xBE\xD0\xB2\xD0\xB0\xD1\x82\xD1\x8C "
                                              "\xD0\xB8\xD0\xB7\xD0\xBE\xD0\xB1\xD1\x80\xD0\xB0\xD0\xB6\xD0\xB5\xD0\xBD\xD0\xB8\xD0\xB5", // Копировать изображение
                                              true},
                                             {"\xD0\x9A\xD0\xBE\xD0\xBF\xD0\xB8\xD1\x80\xD0\xBE\xD0\xB2\xD0\xB0\xD1\x82\xD1\x8C "
                                              "\xD1\x82\xD0\xBE\xD1\x87\xD0\xBA\xD0\xB8", // Копировать точки
                                              true}};

struct TGestureCase {
    const char* Name;
    std::vector<TGesture> Steps;
    bool AutomaticAfter;           // the view fits the data again at the end
    std::vector<TShownMenu> Menus = {}; // the chart's menus that opened, in order
};

// The real events a backend delivers to its chart window, in logical units of the chart.
class TGestureDriver {
public:
    virtual chart::TChart& Chart() = 0;
    // The layout on screen after the events so far have been handled and painted.
    virtual const chart::TChartLayout& Layout() = 0;
    virtual void Press(bool left, chart::TPointF at) = 0;
    virtual void Move(bool left, chart::TPointF at) = 0;
    virtual void Release(bool left, chart::TPointF at) = 0;
    // The second press of a double click with the left button (the first press and release
    // come before it; the last release after it).
    virtual void DoubleClick(chart::TPointF at) = 0;
    virtual void Wheel(int eighthsOfDegree, chart::TPointF at) = 0;
    // The window stops being the active one, as when the user switches to another program in
    // the middle of a drag (the release may then go to another window).
    virtual void Deactivate() = 0;
    // The logical position the chart hears of for an event at at: at itself, or the nearest
    // whole device pixel where the system's events come in those.
    virtual chart::TPointF Delivered(chart::TPointF at) { return at; }
    // From now on each menu the chart opens is read and answered with answer (Escape at first),
    // through the system's menu where there is one.
    virtual void AnswerMenusWith(TMenuAnswer answer) = 0;
    // The chart's menus that opened since the last call, each as it showed, in order.
    virtual std::vector<TShownMenu> TakeMenus() = 0;

protected:
    ~TGestureDriver() = default;
};

// The cases. Start: Series1 holds (1, 1) and (2, 3), Series2 (3, 2), the view automatic.
inline const std::vector<TGestureCase>& Cases() {
    static const std::vector<TGestureCase> cases = {
        {"StillRightClickThenFarPoint", {{TStep::RightClick}, {TStep::AddFar}}, true, {AutomaticMenu}},
        {"NudgedRightClickThenFarPoint", {{TStep::NudgedRightClick}, {TStep::AddFar}}, true, {AutomaticMenu}},
        {"StillLeftClick", {{TStep::LeftClick}}, true},
        {"ZoomThenClearThenPlot", {{TStep::LeftDrag, {0.2, 0.2}, {0.6, 0.7}}, {TStep::ClearAll}, {TStep::AddFar}}, true},
        {"WheelThenClear", {{TStep::WheelIn}, {TStep::ClearAll}}, true},
        {"PanThenClear", {{TStep::RightDrag, {0.5, 0.5}, {0.7, 0.3}}, {TStep::ClearAll}}, true},
        {"ZoomThenPointOutside", {{TStep::LeftDrag, {0.2, 0.2}, {0.6, 0.7}}, {TStep::AddFar}}, true},
        {"ZoomThenPointInside", {{TStep::LeftDrag, {0.2, 0.2}, {0.6, 0.7}}, {TStep::AddInside}}, false},
        {"ZoomThenClearOneSeries", {{TStep::LeftDrag, {0.2, 0.2}, {0.6, 0.7}}, {TStep::ClearSeries2}}, false},
        {"PanThenPointOutside", {{TStep::RightDrag, {0.5, 0.5}, {0.9, 0.1}}, {TStep::AddFar}}, true},
        {"ZoomThenDoubleClick", {{TStep::LeftDrag, {0.2, 0.2}, {0.6, 0.7}}, {TStep::LeftDoubleClick}}, true},
        {"WheelThenDoubleClick", {{TStep::WheelIn, {0.3, 0.6}}, {TStep::LeftDoubleClick, {0.5, 0.5}}}, true},
        {"ZoomThenDragLeft", {{TStep::LeftDrag, {0.2, 0.2}, {0.6, 0.7}}, {TStep::LeftDrag, {0.8, 0.8}, {0.3, 0.3}}}, true},
        // The chart's menu: a still right click opens it anywhere over the chart; a right drag
        // pans and opens none.
        {"RightDragPansAndOpensNoMenu", {{TStep::RightDrag, {0.5, 0.5}, {0.7, 0.3}}}, false},
        {"MenuFitAllAfterZoom", {{TStep::LeftDrag, {0.2, 0.2}, {0.6, 0.7}}, {TStep::RightClick, {0.4, 0.4}, {}, TMenuAnswer::FitAll}},
         true, {ZoomedMenu}},
        {"MenuFitAllAfterPan", {{TStep::RightDrag, {0.5, 0.5}, {0.9, 0.1}}, {TStep::RightClick, {0.8, 0.2}, {}, TMenuAnswer::FitAll}},
         true, {ZoomedMenu}},
        {"MenuEscapeAfterZoomKeepsTheView", {{TStep::LeftDrag, {0.2, 0.2}, {0.6, 0.7}}, {TStep::RightClick, {0.4, 0.4}}}, false,
         {ZoomedMenu}},
        {"MenuOnEmptyChart", {{TStep::ClearAll}, {TStep::RightClick}}, true, {EmptyMenu}},
        {"MenuOverTheTitle", {{TStep::LeftDrag, {0.2, 0.2}, {0.6, 0.7}}, {TStep::RightClick, {0.5, 0.5, TPlace::Title}, {}, TMenuAnswer::FitAll}},
         true, {ZoomedMenu}},
        {"MenuOverTheLegend", {{TStep::RightClick, {0.5, 0.5, TPlace::Legend}}}, true, {AutomaticMenu}},
        {"DisabledFitAllDoesNothing", {{TStep::RightClick, {0.5, 0.5}, {}, TMenuAnswer::FitAll}}, true, {AutomaticMenu}},
    };
    return cases;
}

// Shown by name where a test names its parameter.
inline void PrintTo(const TGestureCase& c, std::ostream* out) { *out << c.Name; }

inline std::string CaseName(const testing::TestParamInfo<TGestureCase>& info) { return info.param.Name; }

inline chart::TPointF At(const chart::TChartLayout& layout, TAt at) {
    const chart::TRectF& plot = at.Where == TPlace::Title    ? layout.TitleLines.at(0).Box
                                : at.Where == TPlace::Legend ? layout.LegendBox
                                                             : layout.PlotArea;
    return {std::round(plot.Left + at.Fx * plot.Width()) + at.Dx, std::round(plot.Top + at.Fy * plot.Height()) + at.Dy};
}

inline void Fill(chart::TChart& chart) {
    chart.SeriesList().at(0)->AddXY(1, 1, "Button 1", chart::clRed);
    chart.SeriesList().at(0)->AddXY(2, 3, "Button 1", chart::clRed);
    chart.SeriesList().at(1)->AddXY(3, 2, "Button 2", chart::clBlue);
}

// Whether the square of every finite point of every series lies whole inside the plot.
inline bool EveryPointInView(chart::TChart& chart, const chart::TChartLayout& layout) {
    const std::vector<chart::TChartSeries*>& series = chart.SeriesList();
    for (std::size_t s = 0; s < series.size(); ++s) {
        for (std::size_t i = 0; i < series[s]->Count(); ++i) {
            const chart::TStoredPoint point = series[s]->Points()[i];
            if (!layout.PlotDevice.Contains(layout.PointSquare(s, point.X, point.Y))) return false;
        }
    }
    return true;
}

inline void RunStep(TGestureDriver& driver, const TGesture& gesture) {
    chart::TChart& chart = driver.Chart();
    const chart::TChartLayout& layout = driver.Layout();
    const chart::TPointF from = At(layout, gesture.From);
    const chart::TPointF to = At(layout, gesture.To);
    const chart::TPointF middle{std::round((from.X + to.X) / 2), std::round((from.Y + to.Y) / 2)};
    switch (gesture.Step) {
    case TStep::LeftDrag:
    case TStep::RightDrag: {
        const bool left = gesture.Step == TStep::LeftDrag;
        driver.AnswerMenusWith(gesture.Answer);
        driver.Press(left, from);
        driver.Move(left, middle);
        driver.Move(left, to);
        driver.Release(left, to);
        break;
    }
    case TStep::DeactivatedLeftDrag:
        driver.Press(true, from);
        driver.Move(true, to);
        ASSERT_TRUE(chart.View.ZoomRectangle().has_value()) << "the rectangle follows the pointer";
        driver.Deactivate();
        EXPECT_FALSE(chart.View.ZoomRectangle().has_value()) << "the rectangle went with the deactivation";
        driver.Release(true, to);
        break;
    case TStep::LeftClick:
        driver.Press(true, from);
        driver.Release(true, from);
        break;
    case TStep::RightClick:
    case TStep::NudgedRightClick: {
        // Anything but fitting a hand-set view leaves the view and the points as they were.
        const unsigned long revision = chart.View.Revision();
        const bool wasAutomatic = chart.View.Automatic();
        const std::size_t points = chart.SeriesList().at(0)->Count() + chart.SeriesList().at(1)->Count();
        driver.AnswerMenusWith(gesture.Answer);
        const chart::TPointF end = gesture.Step == TStep::RightClick ? from : chart::TPointF{from.X + 2, from.Y + 2};
        driver.Press(false, from);
        if (gesture.Step == TStep::NudgedRightClick) driver.Move(false, end);
        driver.Release(false, end);
        driver.Layout();
        driver.AnswerMenusWith(TMenuAnswer::Escape);
        if (gesture.Answer != TMenuAnswer::FitAll || wasAutomatic) {
            EXPECT_EQ(chart.View.Revision(), revision) << "the view changed";
        }
        EXPECT_EQ(chart.SeriesList().at(0)->Count() + chart.SeriesList().at(1)->Count(), points);
        break;
    }
    case TStep::LeftDoubleClick:
        driver.Press(true, from);
        driver.Release(true, from);
        driver.DoubleClick(from);
        driver.Release(true, from);
        break;
    case TStep::WheelIn:
        driver.Wheel(gesture.Eighths, from);
        break;
    case TStep::AddInside:
        chart.SeriesList().at(0)->AddXY(static_cast<double>(layout.BottomAxis.Value(from.X)),
                                        static_cast<double>(layout.LeftAxis.Value(from.Y)), "Button 1", chart::clRed);
        break;
    case TStep::AddFar:
        chart.SeriesList().at(0)->AddXY(1000, 1000, "Button 1", chart::clRed);
        break;
    case TStep::ClearAll:
        for (chart::TChartSeries* series : chart.SeriesList()) series->Clear();
        break;
    case TStep::ClearSeries2:
        chart.SeriesList().at(1)->Clear();
        break;
    }
}

// Runs one case: the view's state after each step that must leave it hand-set, and at the end
// the state the case expects; an automatic view shows every point whole.
inline void RunCase(TGestureDriver& driver, const TGestureCase& c) {
    Fill(driver.Chart());
    int number = 0;
    for (const TGesture& gesture : c.Steps) {
        SCOPED_TRACE("step " + std::to_string(++number));
        RunStep(driver, gesture);
    }
    const chart::TChartLayout& layout = driver.Layout();
    EXPECT_EQ(driver.TakeMenus(), c.Menus) << "the chart's menus";
    EXPECT_EQ(driver.Chart().View.Automatic(), c.AutomaticAfter);
    if (c.AutomaticAfter) {
        EXPECT_TRUE(EveryPointInView(driver.Chart(), layout)) << "a point out of sight";
    }
}

// What a gesture must do to the ranges the plot shows, measured exactly.
enum class TOutcome {
    Unchanged, // the ranges as before to the last bit, automatic or hand-set as before
    Rectangle, // hand-set to the values that were shown at the corners of the rectangle dragged
    Pan,       // hand-set, the spans as before, the values under the press now under the release
    Zoom,      // hand-set, both spans by Factor, the values under the pointer still under it
    FitsAgain, // automatic, the ranges exactly those fitted to the points at the start
};

struct TGeometryCase {
    const char* Name;
    std::vector<TGesture> Before; // what brings the view to where the gesture starts
    TGesture Gesture;
    TOutcome Outcome;
    double Factor = 1; // Zoom: each span after the gesture over the span before it
};

inline void PrintTo(const TGeometryCase& c, std::ostream* out) { *out << c.Name; }

inline std::string GeometryCaseName(const testing::TestParamInfo<TGeometryCase>& info) { return info.param.Name; }

// A wheel turn of eighths of a degree at a place.
inline TGesture Turn(int eighths, TAt at) {
    TGesture gesture{TStep::WheelIn, at};
    gesture.Eighths = eighths;
    return gesture;
}

// The cases, from the same points as the table above. The rectangle and the pan are measured
// from the values shown where they start and end; the wheel's turns follow one another from a
// notch in, through half a notch in, to two notches out.
inline const std::vector<TGeometryCase>& GeometryCases() {
    static const std::vector<TGeometryCase> cases = {
        {"LeftDragZoomsToTheRectangle", {}, {TStep::LeftDrag, {0.2, 0.3}, {0.7, 0.9}}, TOutcome::Rectangle},
        {"DragLeftFitsAllAgain", {{TStep::LeftDrag, {0.2, 0.3}, {0.7, 0.9}}}, {TStep::LeftDrag, {0.8, 0.8}, {0.3, 0.3}},
         TOutcome::FitsAgain},
        // Shorter than the drag threshold across, or up or down: no zoom, and the rectangle goes.
        {"NarrowDragIsNoZoom", {}, {TStep::LeftDrag, {0.5, 0.5}, {0.5, 0.5, TPlace::Plot, 3, 30}}, TOutcome::Unchanged},
        {"FlatDragIsNoZoom", {}, {TStep::LeftDrag, {0.5, 0.5}, {0.5, 0.5, TPlace::Plot, 30, 3}}, TOutcome::Unchanged},
        {"NarrowDragKeepsAHandSetView", {{TStep::LeftDrag, {0.2, 0.3}, {0.7, 0.9}}},
         {TStep::LeftDrag, {0.5, 0.5}, {0.5, 0.5, TPlace::Plot, 3, 30}}, TOutcome::Unchanged},
        {"RightDragPansWithThePointer", {}, {TStep::RightDrag, {0.5, 0.5}, {0.5, 0.5, TPlace::Plot, 60, -40}}, TOutcome::Pan},
        {"RightDragPansAZoomedView", {{TStep::LeftDrag, {0.2, 0.3}, {0.7, 0.9}}},
         {TStep::RightDrag, {0.6, 0.4}, {0.6, 0.4, TPlace::Plot, -50, 30}}, TOutcome::Pan},
        {"WheelNotchZoomsInAboutThePointer", {}, Turn(120, {0.3, 0.6}), TOutcome::Zoom, 1 / 1.25},
        {"WheelHalfNotchZoomsInByTheSquareRoot", {Turn(120, {0.3, 0.6})}, Turn(60, {0.3, 0.6}), TOutcome::Zoom,
         1 / std::sqrt(1.25)},
        {"WheelTwoNotchesBackZoomsOut", {Turn(120, {0.3, 0.6}), Turn(60, {0.3, 0.6})}, Turn(-240, {0.3, 0.6}),
         TOutcome::Zoom, 1.25 * 1.25},
        {"PointInsideKeepsTheHandSetRanges", {Turn(360, {0.5, 0.5})}, {TStep::AddInside, {0.5, 0.5}}, TOutcome::Unchanged},
        // A drag the deactivation ended does nothing at its release, whichever way it went.
        {"DeactivationEndsAZoomWithoutEffect", {}, {TStep::DeactivatedLeftDrag, {0.2, 0.2}, {0.6, 0.6}}, TOutcome::Unchanged},
        {"DeactivationEndsADragLeftWithoutEffect", {{TStep::LeftDrag, {0.2, 0.3}, {0.7, 0.9}}},
         {TStep::DeactivatedLeftDrag, {0.8, 0.8}, {0.3, 0.3}}, TOutcome::Unchanged},
    };
    return cases;
}

// The ranges the plot shows, read off the axes at its edges.
struct TShownRanges {
    double XLow;
    double XHigh;
    double YLow;
    double YHigh;
    bool Automatic;
};

inline TShownRanges Shown(TGestureDriver& driver) {
    const chart::TChartLayout& layout = driver.Layout();
    return {static_cast<double>(layout.BottomAxis.Value(layout.PlotArea.Left)),
            static_cast<double>(layout.BottomAxis.Value(layout.PlotArea.Right)),
            static_cast<double>(layout.LeftAxis.Value(layout.PlotArea.Bottom)),
            static_cast<double>(layout.LeftAxis.Value(layout.PlotArea.Top)), driver.Chart().View.Automatic()};
}

inline void ExpectSameRanges(const TShownRanges& shown, const TShownRanges& want) {
    EXPECT_EQ(shown.XLow, want.XLow);
    EXPECT_EQ(shown.XHigh, want.XHigh);
    EXPECT_EQ(shown.YLow, want.YLow);
    EXPECT_EQ(shown.YHigh, want.YHigh);
}

// Runs one case: the steps before, then the gesture, and what it did to the ranges shown.
inline void RunGeometryCase(TGestureDriver& driver, const TGeometryCase& c) {
    Fill(driver.Chart());
    const TShownRanges fitted = Shown(driver);
    ASSERT_TRUE(fitted.Automatic);
    int number = 0;
    for (const TGesture& gesture : c.Before) {
        SCOPED_TRACE("step " + std::to_string(++number));
        RunStep(driver, gesture);
    }
    const TShownRanges before = Shown(driver);
    const chart::TChartLayout& layout = driver.Layout();
    const chart::TPointF from = driver.Delivered(At(layout, c.Gesture.From));
    const chart::TPointF to = driver.Delivered(At(layout, c.Gesture.To));
    const long double xFrom = layout.BottomAxis.Value(from.X), yFrom = layout.LeftAxis.Value(from.Y);
    const long double xTo = layout.BottomAxis.Value(to.X), yTo = layout.LeftAxis.Value(to.Y);
    RunStep(driver, c.Gesture);
    const TShownRanges after = Shown(driver);
    const chart::TChartLayout& now = driver.Layout();
    EXPECT_EQ(driver.TakeMenus(), std::vector<TShownMenu>{}) << "a gesture of the view opens no menu";
    const double spanX = before.XHigh - before.XLow, spanY = before.YHigh - before.YLow;
    switch (c.Outcome) {
    case TOutcome::Unchanged:
        EXPECT_EQ(after.Automatic, before.Automatic);
        ExpectSameRanges(after, before);
        break;
    case TOutcome::Rectangle: {
        EXPECT_FALSE(after.Automatic);
        // Within a billionth of the rectangle's width, on both axes.
        const double span = static_cast<double>(xTo - xFrom);
        EXPECT_NEAR(after.XLow, static_cast<double>(xFrom), span * 1e-9);
        EXPECT_NEAR(after.XHigh, static_cast<double>(xTo), span * 1e-9);
        EXPECT_NEAR(after.YLow, static_cast<double>(yTo), span * 1e-9);
        EXPECT_NEAR(after.YHigh, static_cast<double>(yFrom), span * 1e-9);
        break;
    }
    case TOutcome::Pan:
        EXPECT_FALSE(after.Automatic);
        EXPECT_NEAR(now.BottomAxis.Position(xFrom), to.X, 0.5);
        EXPECT_NEAR(now.LeftAxis.Position(yFrom), to.Y, 0.5);
        EXPECT_NEAR(after.XHigh - after.XLow, spanX, spanX * 1e-9);
        EXPECT_NEAR(after.YHigh - after.YLow, spanY, spanY * 1e-9);
        break;
    case TOutcome::Zoom:
        EXPECT_FALSE(after.Automatic);
        EXPECT_NEAR((after.XHigh - after.XLow) / spanX, c.Factor, 1e-9);
        EXPECT_NEAR((after.YHigh - after.YLow) / spanY, c.Factor, 1e-9);
        EXPECT_NEAR(now.BottomAxis.Position(xFrom), from.X, 0.5);
        EXPECT_NEAR(now.LeftAxis.Position(yFrom), from.Y, 0.5);
        break;
    case TOutcome::FitsAgain:
        EXPECT_TRUE(after.Automatic);
        ExpectSameRanges(after, fitted);
        EXPECT_TRUE(EveryPointInView(driver.Chart(), now)) << "a point out of sight";
        break;
    }
}

// A driver of a real window, whose pixels can be read.
class TWindowGestureDriver : public TGestureDriver {
public:
    // The colour of a device pixel of the chart's window as the last Layout() painted it.
    virtual chart::TColor Pixel(int x, int y) = 0;

protected:
    ~TWindowGestureDriver() = default;
};

// The rectangle of a left drag seen in the window, held where the pointer went: its edge runs
// down through a red square, a blue one and the bare plot, and over each it shows in one of its
// own colours where something else showed before, never in the other kind's outline colour.
inline void DragRectangleShows(TWindowGestureDriver& driver, chart::TDragKind kind) {
    chart::TChart& chart = driver.Chart();
    Fill(chart);
    // Squares at (2, 3) and (2, 2) in the middle of the plot, one above the other.
    chart.SeriesList().at(1)->Clear();
    chart.SeriesList().at(1)->AddXY(2, 2, "", chart::clBlue);
    chart.SeriesList().at(0)->AddXY(3, 1, "Button 1", chart::clRed);
    const chart::TChartLayout& layout = driver.Layout();
    const double ratio = layout.PixelRatio;
    const chart::TDeviceRect red = layout.PointSquare(0, 2, 3);
    const chart::TDeviceRect blue = layout.PointSquare(1, 2, 2);
    // The press above the red square's middle, near the top of the plot.
    const chart::TPointF from{std::round((red.Left + red.Right) / 2.0 / ratio), At(layout, {0, 0.02}).Y};
    const int edge = static_cast<int>(std::lround(from.X * ratio));
    const struct {
        const char* Name;
        int Y;                             // a device row the edge crosses
        std::optional<chart::TColor> Seen; // what shows there before the drag, where known (the
                                           // bare plot shows the system's button face)
    } backgrounds[] = {{"red square", (red.Top + red.Bottom) / 2, chart::clRed},
                       {"blue square", (blue.Top + blue.Bottom) / 2, chart::clBlue},
                       {"bare plot", static_cast<int>(std::lround(At(layout, {0, 0.8}).Y * ratio)), std::nullopt}};
    constexpr chart::TColor DarkRed = 0x000080;
    const bool zoom = kind == chart::TDragKind::Zoom;
    const chart::TColor strokes[] = {chart::clWhite, zoom ? chart::clBlack : DarkRed};
    const chart::TColor otherOutline = zoom ? DarkRed : chart::clBlack;
    // The pixels about the edge, two each way.
    constexpr int Around = 2;
    std::vector<std::vector<chart::TColor>> before;
    for (const auto& b : backgrounds) {
        before.emplace_back();
        for (int dy = -Around; dy <= Around; ++dy) {
            for (int dx = -Around; dx <= Around; ++dx) before.back().push_back(driver.Pixel(edge + dx, b.Y + dy));
        }
        if (b.Seen) {
            EXPECT_EQ(driver.Pixel(edge, b.Y), *b.Seen) << b.Name << " under the edge before the drag";
        }
    }
    const chart::TPointF to = At(layout, {zoom ? 0.95 : 0.05, 0.95});
    driver.Press(true, from);
    driver.Move(true, to);
    driver.Layout();
    ASSERT_TRUE(chart.View.DragRectangle().has_value());
    EXPECT_EQ(chart.View.DragRectangle()->Kind, kind);
    for (std::size_t i = 0; i < std::size(backgrounds); ++i) {
        SCOPED_TRACE(backgrounds[i].Name);
        bool seen = false;
        std::size_t n = 0;
        for (int dy = -Around; dy <= Around; ++dy) {
            for (int dx = -Around; dx <= Around; ++dx, ++n) {
                const chart::TColor pixel = driver.Pixel(edge + dx, backgrounds[i].Y + dy);
                const bool stroke = pixel == strokes[0] || pixel == strokes[1];
                seen = seen || (dx == 0 && stroke && pixel != before[i][n]);
                EXPECT_NE(pixel, otherOutline) << "the other kind's outline at " << dx << "," << dy;
            }
        }
        EXPECT_TRUE(seen) << "the edge, on its column, in its own colours";
    }
    driver.Release(true, to);
}

// A square the pan took half off the plot shows whole inside the plot and not at all outside it.
inline void SquaresClipAtThePlot(TWindowGestureDriver& driver) {
    Fill(driver.Chart());
    // Three notches in about the red square at (2, 3), which grows, then a pan that puts it on
    // the plot's left edge.
    const chart::TChartLayout& layout = driver.Layout();
    const chart::TDeviceRect red = layout.PointSquare(0, 2, 3);
    driver.Wheel(360, {std::round((red.Left + red.Right) / 2.0 / layout.PixelRatio),
                       std::round((red.Top + red.Bottom) / 2.0 / layout.PixelRatio)});
    const chart::TChartLayout& zoomed = driver.Layout();
    const double toEdge = std::round(static_cast<double>(zoomed.BottomAxis.Position(2)) - zoomed.PlotArea.Left);
    RunStep(driver, {TStep::RightDrag, {0.5, 0.5}, {0.5, 0.5, TPlace::Plot, -toEdge, 0}});
    const chart::TChartLayout& shown = driver.Layout();
    const chart::TDeviceRect plot = shown.PlotDevice;
    const chart::TDeviceRect square = shown.PointSquare(0, 2, 3);
    ASSERT_LT(square.Left, plot.Left);
    ASSERT_GT(square.Right, plot.Left);
    int inside = 0;
    for (int y = square.Top; y < square.Bottom; ++y) {
        for (int x = square.Left; x < square.Right; ++x) {
            const bool isRed = driver.Pixel(x, y) == chart::clRed;
            if (x < plot.Left) {
                EXPECT_FALSE(isRed) << "drawn outside the plot at " << x << "," << y;
            }
            inside += isRed;
        }
    }
    EXPECT_EQ(inside, (square.Right - plot.Left) * (square.Bottom - square.Top));
}

// What the window shows, run through both backends (the chart's surface alone draws nothing).
struct TShownCase {
    const char* Name;
    void (*Check)(TWindowGestureDriver&);
};

inline void PrintTo(const TShownCase& c, std::ostream* out) { *out << c.Name; }

inline std::string ShownCaseName(const testing::TestParamInfo<TShownCase>& info) { return info.param.Name; }

inline const std::vector<TShownCase>& ShownCases() {
    static const std::vector<TShownCase> cases = {
        {"ZoomRectangleShowsOverSquaresAndThePlot", [](TWindowGestureDriver& d) { DragRectangleShows(d, chart::TDragKind::Zoom); }},
        {"FitAllRectangleShowsOverSquaresAndThePlot",
         [](TWindowGestureDriver& d) { DragRectangleShows(d, chart::TDragKind::FitAll); }},
        {"SquaresClipAtThePlot", SquaresClipAtThePlot},
    };
    return cases;
}

} // namespace gestures
