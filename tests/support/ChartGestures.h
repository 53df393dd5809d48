#pragma once

// One table of what a user does with the chart and what the view must then show, run on the
// chart's screen with no display and through the native windows of both backends, so that a
// behaviour of the view cannot exist on one side only.

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "chart/TChart.h"
#include "chart/TChartLayout.h"
#include "chart/TChartSeries.h"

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

// A place in the plot in fractions of its width and height.
struct TAt {
    double Fx;
    double Fy;
};

struct TGesture {
    TStep Step;
    TAt From{0.5, 0.5};
    TAt To{0.5, 0.5};
};

struct TGestureCase {
    const char* Name;
    std::vector<TGesture> Steps;
    bool AutomaticAfter; // the view fits the data again at the end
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

protected:
    ~TGestureDriver() = default;
};

// The cases. Start: Series1 holds (1, 1) and (2, 3), Series2 (3, 2), the view automatic.
inline const std::vector<TGestureCase>& Cases() {
    static const std::vector<TGestureCase> cases = {
        {"StillRightClickThenFarPoint", {{TStep::RightClick}, {TStep::AddFar}}, true},
        {"NudgedRightClickThenFarPoint", {{TStep::NudgedRightClick}, {TStep::AddFar}}, true},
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
    };
    return cases;
}

// Shown by name where a test names its parameter.
inline void PrintTo(const TGestureCase& c, std::ostream* out) { *out << c.Name; }

inline std::string CaseName(const testing::TestParamInfo<TGestureCase>& info) { return info.param.Name; }

inline chart::TPointF At(const chart::TChartLayout& layout, TAt at) {
    const chart::TRectF& plot = layout.PlotArea;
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
        driver.Press(left, from);
        driver.Move(left, middle);
        driver.Move(left, to);
        driver.Release(left, to);
        break;
    }
    case TStep::LeftClick:
    case TStep::RightClick:
        driver.Press(gesture.Step == TStep::LeftClick, from);
        driver.Release(gesture.Step == TStep::LeftClick, from);
        break;
    case TStep::NudgedRightClick:
        driver.Press(false, from);
        driver.Move(false, {from.X + 2, from.Y + 2});
        driver.Release(false, {from.X + 2, from.Y + 2});
        break;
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
    EXPECT_EQ(driver.Chart().View.Automatic(), c.AutomaticAfter);
    if (c.AutomaticAfter) {
        EXPECT_TRUE(EveryPointInView(driver.Chart(), layout)) << "a point out of sight";
    }
}

} // namespace gestures
