#pragma once

// One table of what a user does with the chart and what the view must then show, run on the
// chart's surface with no display and through the native windows of both backends, so that a
// behaviour of the view cannot exist on one side only.

#include <gtest/gtest.h>

#include <cmath>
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
    LeftClick,       // press and release at from, no move between
    RightClick,
    NudgedRightClick, // press at from, a move of 2 units each way, release there
    LeftDoubleClick, // press, release, double click, release at from
    WheelIn,         // one notch away from the user at from
    AddInside,       // Series1 gets a point at the value shown at from
    AddFar,          // Series1 gets a point far right of and above everything
    ClearAll,        // both series cleared
    ClearSeries2,
};

// What a place is measured from: the plot, or the middle of the title's first line or of the
// legend (off the plot, still over the chart).
enum class TPlace { Plot, Title, Legend };

// A place in the plot in fractions of its width and height (or the title or the legend).
struct TAt {
    double Fx;
    double Fy;
    TPlace Where = TPlace::Plot;
};

// How the user answers the chart's menu when it opens: Escape, or one of its items.
enum class TMenuAnswer { Escape, FitAll, CopyPicture, CopyPoints };

struct TGesture {
    TStep Step;
    TAt From{0.5, 0.5};
    TAt To{0.5, 0.5};
    TMenuAnswer Answer = TMenuAnswer::Escape; // for a menu the step opens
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
    return {std::round(plot.Left + at.Fx * plot.Width()), std::round(plot.Top + at.Fy * plot.Height())};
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
        driver.Wheel(120, from);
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

} // namespace gestures
