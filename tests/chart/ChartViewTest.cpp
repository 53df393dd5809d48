#include "chart/model/TChartView.h"

#include <gtest/gtest.h>

#include "FixedTextMetrics.h"
#include "Form1ChartSettings.h"

#include <cfloat>
#include <cmath>
#include <string>
#include <vector>

#include "chart/layout/TChartLayout.h"
#include "chart/model/TPointSeries.h"

using namespace chart;

namespace {

struct TPoint {
    double x;
    double y;
};

// Form1's chart with the given points in its first series, laid out at 400 x 250.
struct TViewedChart {
    TChart chart;
    TPointSeries series1;
    TPointSeries series2;
    TChartLayout layout;

    explicit TViewedChart(const std::vector<TPoint>& points, const char* label = "") {
        SetUpLikeForm1Chart(chart, series1, series2);
        for (const TPoint& p : points) series1.AddXY(p.x, p.y, label);
        Relayout();
    }
    void Relayout() { LayoutChart(chart, 400, 250, 1, TFixedTextMetrics(), TUserSettings{}, layout); }
    // Lays out again, and again while the view follows the plot's moved edges, as the screen
    // does after a paint; the view settles at the second layout at most.
    void Settle() {
        Relayout();
        for (int i = 0; i < 3 && chart.View.Follow(layout); ++i) {
            ASSERT_LT(i, 2) << "the view does not settle";
            Relayout();
        }
    }
    TPointF At(double fx, double fy) const {
        return {layout.PlotArea.Left + fx * layout.PlotArea.Width(), layout.PlotArea.Top + fy * layout.PlotArea.Height()};
    }
};

TViewRange ShownX(const TChartLayout& layout) {
    return {layout.BottomAxis.Value(layout.PlotArea.Left), layout.BottomAxis.Value(layout.PlotArea.Right)};
}
TViewRange ShownY(const TChartLayout& layout) {
    return {layout.LeftAxis.Value(layout.PlotArea.Bottom), layout.LeftAxis.Value(layout.PlotArea.Top)};
}

long double SpacingAt(long double magnitude) {
    const double m = static_cast<double>(std::min(magnitude, static_cast<long double>(DBL_MAX)));
    return m >= DBL_MAX ? DBL_MAX - std::nextafter(DBL_MAX, 0.0) : std::nextafter(m, DBL_MAX) - m;
}

// What holds after every step: ranges inside the doubles, neighbouring doubles close enough,
// labels short and apart.
void ExpectSaneView(const TViewedChart& c) {
    const TChartView& view = c.chart.View;
    if (!view.Automatic()) {
        const std::pair<TViewRange, double> axes[] = {{view.X(), c.layout.PlotArea.Width()},
                                                       {view.Y(), c.layout.PlotArea.Height()}};
        for (const auto& [range, length] : axes) {
            ASSERT_TRUE(std::isfinite(range.Low) && std::isfinite(range.High));
            EXPECT_LT(range.Low, range.High);
            EXPECT_GE(range.Low, -static_cast<long double>(DBL_MAX));
            EXPECT_LE(range.High, static_cast<long double>(DBL_MAX));
            const long double spacing = SpacingAt(std::max(std::fabs(range.Low), std::fabs(range.High)));
            EXPECT_LE(spacing / range.Span() * length, MaxDoubleSpacing * (1 + 1e-9))
                << "neighbouring doubles too far apart";
        }
    }
    const TAxisLayout& left = c.layout.LeftAxis;
    const TAxisLayout& bottom = c.layout.BottomAxis;
    EXPECT_GE(left.Labels.size(), 2u);
    if (!bottom.ShowsPointLabels) {
        EXPECT_GE(bottom.Labels.size(), 2u);
    }
    for (const TAxisLayout* axis : {&left, &bottom}) {
        for (std::size_t i = 0; i < axis->Labels.size(); ++i) {
            const std::string text = axis->Labels[i].Text.Bytes();
            EXPECT_LE(text.size(), MaxTickLabelLength) << text;
            EXPECT_EQ(text.find_first_of("inIN"), std::string::npos) << text;
            if (i == 0) continue;
            const TRectF& previous = axis->Labels[i - 1].Box;
            const TRectF& box = axis->Labels[i].Box;
            EXPECT_FALSE(previous.Intersects(box)) << axis->Labels[i - 1].Text.Bytes() << " / " << text;
        }
    }
}

enum class TKind { LeftDrag, RightDrag, Wheel };

// One pointer gesture: from a place in the plot (fractions of its width and height) by (dx, dy)
// logical units; for the wheel, dx notches. Exact gestures are checked to land where asked;
// others only for sanity (they run into the limits of the doubles).
struct TStep {
    TKind kind;
    double fx;
    double fy;
    double dx;
    double dy = 0;
    bool exact = true;
};

struct TViewCase {
    const char* name;
    std::vector<TPoint> points;
    std::vector<TStep> steps;
};

void ExpectNearValue(long double actual, long double expected, long double span, const char* what) {
    EXPECT_LE(std::fabs(actual - expected), span * 1e-9L) << what << ": " << static_cast<double>(actual) << " vs "
                                                           << static_cast<double>(expected);
}

void RunStep(TViewedChart& c, const TStep& step) {
    TChartView& view = c.chart.View;
    const TPointF start = c.At(step.fx, step.fy);
    const TPointF end{start.X + step.dx, start.Y + step.dy};
    const TChartLayout before = c.layout;
    const bool wasAutomatic = view.Automatic();
    switch (step.kind) {
    case TKind::LeftDrag: {
        view.Press(TPointerButton::Left, start, c.layout);
        view.Move(end, c.layout);
        EXPECT_TRUE(view.ZoomRectangle().has_value());
        view.Release(TPointerButton::Left, end, c.layout);
        EXPECT_FALSE(view.ZoomRectangle().has_value());
        c.Settle();
        if (step.dx <= -TChartView::DragThreshold) {
            EXPECT_TRUE(view.Automatic()) << "a drag to the left undoes the zoom";
        } else if (step.dx < TChartView::DragThreshold || std::fabs(step.dy) < TChartView::DragThreshold) {
            EXPECT_EQ(view.Automatic(), wasAutomatic) << "a short drag is no zoom";
            EXPECT_EQ(ShownX(c.layout), ShownX(before));
            EXPECT_EQ(ShownY(c.layout), ShownY(before));
        } else if (step.exact) {
            EXPECT_FALSE(view.Automatic());
            const TViewRange x = ShownX(c.layout);
            const TViewRange y = ShownY(c.layout);
            ExpectNearValue(x.Low, before.BottomAxis.Value(start.X), x.Span(), "left edge");
            ExpectNearValue(x.High, before.BottomAxis.Value(end.X), x.Span(), "right edge");
            ExpectNearValue(y.Low, before.LeftAxis.Value(std::max(start.Y, end.Y)), y.Span(), "bottom edge");
            ExpectNearValue(y.High, before.LeftAxis.Value(std::min(start.Y, end.Y)), y.Span(), "top edge");
        }
        break;
    }
    case TKind::RightDrag: {
        const long double anchorX = before.BottomAxis.Value(start.X);
        const long double anchorY = before.LeftAxis.Value(start.Y);
        view.Press(TPointerButton::Right, start, c.layout);
        for (int i = 1; i <= 4; ++i) {
            view.Move({start.X + step.dx * i / 4, start.Y + step.dy * i / 4}, c.layout);
            c.Settle();
        }
        view.Release(TPointerButton::Right, end, c.layout);
        c.Settle();
        if (step.dx != 0 || step.dy != 0) {
            EXPECT_FALSE(view.Automatic()) << "a pan leaves automatic fitting";
        }
        if (step.exact) {
            EXPECT_NEAR(c.layout.BottomAxis.Position(anchorX), end.X, 0.5) << "the value pressed follows the pointer";
            EXPECT_NEAR(c.layout.LeftAxis.Position(anchorY), end.Y, 0.5) << "the value pressed follows the pointer";
            EXPECT_NEAR(static_cast<double>(ShownX(c.layout).Span() / ShownX(before).Span()), 1, 1e-9);
        }
        break;
    }
    case TKind::Wheel: {
        const long double anchorX = before.BottomAxis.Value(start.X);
        const long double anchorY = before.LeftAxis.Value(start.Y);
        const bool changed = view.Wheel(step.dx, start, c.layout);
        c.Settle();
        EXPECT_FALSE(view.Automatic());
        if (step.exact) {
            EXPECT_TRUE(changed);
            EXPECT_NEAR(c.layout.BottomAxis.Position(anchorX), start.X, 0.5) << "zooms about the pointer";
            EXPECT_NEAR(c.layout.LeftAxis.Position(anchorY), start.Y, 0.5) << "zooms about the pointer";
            const double expected = std::pow(TChartView::ZoomPerNotch, -step.dx);
            EXPECT_NEAR(static_cast<double>(ShownX(c.layout).Span() / ShownX(before).Span()) / expected, 1, 1e-6);
            EXPECT_NEAR(static_cast<double>(ShownY(c.layout).Span() / ShownY(before).Span()) / expected, 1, 1e-6);
        }
        break;
    }
    }
}

class ViewGestures : public testing::TestWithParam<TViewCase> {};

TEST_P(ViewGestures, LandWhereAskedAndKeepTheAxesSane) {
    TViewedChart c(GetParam().points);
    const TViewRange automaticX = ShownX(c.layout);
    const TViewRange automaticY = ShownY(c.layout);
    int number = 0;
    for (const TStep& step : GetParam().steps) {
        SCOPED_TRACE("step " + std::to_string(++number));
        RunStep(c, step);
        ExpectSaneView(c);
        if (c.chart.View.Automatic()) {
            EXPECT_EQ(ShownX(c.layout), automaticX) << "automatic fitting again, as at start";
            EXPECT_EQ(ShownY(c.layout), automaticY);
        }
    }
}

constexpr double Max = DBL_MAX;
constexpr bool Limited = false;

INSTANTIATE_TEST_SUITE_P(
    Ranges, ViewGestures,
    testing::Values(
        TViewCase{"ZoomTwiceThenUndo", {{1, 1}, {2, 3}, {3, 2}},
                  {{TKind::LeftDrag, 0.2, 0.2, 150, 100}, {TKind::LeftDrag, 0.1, 0.1, 60, 40},
                   {TKind::LeftDrag, 0.8, 0.8, -100, -100}}},
        TViewCase{"ShortDragsAreNoZoom", {{1, 1}, {2, 3}},
                  {{TKind::LeftDrag, 0.5, 0.5, 3, 50}, {TKind::LeftDrag, 0.5, 0.5, 50, 3},
                   {TKind::LeftDrag, 0.5, 0.5, -3, -3}, {TKind::LeftDrag, 0.3, 0.3, 50, -30},
                   {TKind::LeftDrag, 0.5, 0.5, 3, 3}}},
        TViewCase{"DragUpwardsZoomsToo", {{1, 1}, {2, 3}}, {{TKind::LeftDrag, 0.3, 0.8, 80, -60}}},
        TViewCase{"PanZoomedOrNot", {{1, 1}, {2, 3}, {3, 2}},
                  {{TKind::RightDrag, 0.5, 0.5, 40, -30}, {TKind::LeftDrag, 0.2, 0.2, 100, 80},
                   {TKind::RightDrag, 0.9, 0.1, -200, 150}, {TKind::LeftDrag, 0.9, 0.9, -50, 0}}},
        TViewCase{"WheelInAndOutAboutThePointer", {{1, 1}, {2, 3}},
                  {{TKind::Wheel, 0.3, 0.6, 1}, {TKind::Wheel, 0.9, 0.1, 0.25}, {TKind::Wheel, 0.5, 0.5, -2.5},
                   {TKind::RightDrag, 0.5, 0.5, 10, 10}, {TKind::Wheel, 0.1, 0.9, 3}}},
        TViewCase{"OnePoint", {{2, 3}},
                  {{TKind::Wheel, 0.5, 0.5, 4}, {TKind::LeftDrag, 0.1, 0.1, 200, 100},
                   {TKind::RightDrag, 0.5, 0.5, -100, 50}}},
        TViewCase{"NoPoints", {},
                  {{TKind::LeftDrag, 0.1, 0.1, 100, 100}, {TKind::Wheel, 0.5, 0.5, -4000, 0, Limited},
                   {TKind::RightDrag, 0.5, 0.5, 300, 200, Limited}, {TKind::Wheel, 0.5, 0.5, 100, 0, Limited},
                   {TKind::Wheel, 0.5, 0.5, 2},
                   {TKind::LeftDrag, 0.5, 0.5, -40, -40}}},
        TViewCase{"WholeDoubleRange", {{-Max, -Max}, {Max, Max}},
                  {{TKind::Wheel, 0.5, 0.5, -10, 0, Limited}, {TKind::RightDrag, 0.5, 0.5, 300, -200, Limited},
                   {TKind::LeftDrag, 0.1, 0.1, 30, 30}, {TKind::RightDrag, 0.5, 0.5, -2000, 2000, Limited},
                   {TKind::Wheel, 0.5, 0.5, 3}}},
        TViewCase{"NearTheLargestDouble", {{Max, Max}, {Max / 2, Max / 2}},
                  {{TKind::Wheel, 0.99, 0.01, 3000, 0, Limited}, {TKind::RightDrag, 0.5, 0.5, -300, 200, Limited},
                   {TKind::Wheel, 0.5, 0.5, 1, 0, Limited}, {TKind::LeftDrag, 0.2, 0.2, 50, 50, Limited}}},
        TViewCase{"SpanOf1e-300", {{1e-300, 1e-300}, {2e-300, 2e-300}},
                  {{TKind::Wheel, 0.5, 0.5, 2}, {TKind::LeftDrag, 0.2, 0.2, 100, 80},
                   {TKind::Wheel, 0.5, 0.5, 5000, 0, Limited}, {TKind::RightDrag, 0.5, 0.5, 100, 100},
                   {TKind::Wheel, 0.5, 0.5, -40}}},
        TViewCase{"SubnormalsAndZero", {{0, 0}, {1e-320, 1e-320}},
                  {{TKind::Wheel, 0.5, 0.5, 50, 0, Limited}, {TKind::RightDrag, 0.5, 0.5, 50, 50, Limited},
                   {TKind::LeftDrag, 0.3, 0.3, 20, 20, Limited}}},
        TViewCase{"NarrowRangeFarFromZero", {{1, 1e15}, {1 + 1e-14, 1e15 + 1}},
                  {{TKind::Wheel, 0.5, 0.5, 20, 0, Limited}, {TKind::RightDrag, 0.5, 0.5, 37, -21, Limited},
                   {TKind::LeftDrag, 0.1, 0.1, 100, 100, Limited}}}),
    [](const testing::TestParamInfo<TViewCase>& info) {
        std::string name = info.param.name;
        for (char& c : name) {
            if (c == '-') c = '_';
        }
        return name;
    });

// Regression: a point added outside a zoomed view, or after Clear, landed out of sight.
TEST(ChartView, NothingAddedIsOutOfSight) {
    const struct {
        const char* name;
        TPoint added;
        bool keeps;
    } cases[] = {
        {"inside", {3, 1}, true},
        {"on the edge", {4, 0}, true},
        {"right of it", {4.5, 1}, false},
        {"below it", {1, -0.1}, false},
        {"far away", {100, -50}, false},
        {"not a number", {std::nan(""), 1}, true},
        {"infinite", {1, HUGE_VAL}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TViewedChart v({{1, 1}, {2, 3}});
        v.chart.View.SetRanges({0, 4}, {0, 4}, 400, 250);
        v.Relayout();
        const TViewRange x = ShownX(v.layout);
        v.series1.AddXY(c.added.x, c.added.y);
        v.Relayout();
        EXPECT_EQ(v.chart.View.Automatic(), !c.keeps);
        if (c.keeps) {
            EXPECT_EQ(ShownX(v.layout), x);
        }
    }
}

TEST(ChartView, ClearingEverySeriesEndsTheHandSetView) {
    TViewedChart c({{1, 1}, {2, 3}});
    c.series2.AddXY(3, 3);
    c.chart.View.SetRanges({0, 4}, {0, 4}, 400, 250);
    c.series1.Clear();
    EXPECT_FALSE(c.chart.View.Automatic()) << "Series2 still has a point";
    c.series2.Clear();
    EXPECT_TRUE(c.chart.View.Automatic());
}

TEST(ChartView, StillClicksAndDoubleClicks) {
    TViewedChart c({{1, 1}, {2, 3}});
    TChartView& view = c.chart.View;
    // A right press and release that moved less than the threshold: no pan, even after a layout
    // in between (where the view follows an active pan).
    view.Press(TPointerButton::Right, c.At(0.5, 0.5), c.layout);
    view.Move({c.At(0.5, 0.5).X + 3, c.At(0.5, 0.5).Y - 3}, c.layout);
    c.Settle();
    view.Release(TPointerButton::Right, {c.At(0.5, 0.5).X + 3, c.At(0.5, 0.5).Y - 3}, c.layout);
    c.Settle();
    EXPECT_TRUE(view.Automatic());
    // A double click with the left button fits again; outside the plot it does nothing.
    view.SetRanges({0, 4}, {0, 4}, 400, 250);
    c.Relayout();
    EXPECT_FALSE(view.DoubleClick(TPointerButton::Left, {c.layout.PlotArea.Left - 5, c.At(0.5, 0.5).Y}, c.layout));
    EXPECT_FALSE(view.Automatic());
    EXPECT_TRUE(view.DoubleClick(TPointerButton::Left, c.At(0.5, 0.5), c.layout));
    EXPECT_TRUE(view.Automatic());
    // With the right button the second press starts a pan like the first.
    view.DoubleClick(TPointerButton::Right, c.At(0.5, 0.5), c.layout);
    EXPECT_TRUE(view.Panning());
}

TEST(ChartView, BottomAxisShowsOnlyTheLabelsOfPointsInView) {
    TViewedChart c({});
    for (int i = 0; i < 10; ++i) c.series1.AddXY(i, i, rtl::AnsiString("P" + std::to_string(i)));
    c.Relayout();
    const TAxisLayout& bottom = c.layout.BottomAxis;
    ASSERT_TRUE(bottom.ShowsPointLabels);
    // Zoom to X from 3.5 to 6.5.
    c.chart.View.SetRanges({3.5, 6.5}, {0, 10}, c.layout.PlotArea.Width(), c.layout.PlotArea.Height());
    c.Relayout();
    std::vector<std::string> texts;
    for (const TPlacedText& label : bottom.Labels) texts.push_back(label.Text.Bytes());
    EXPECT_EQ(texts, (std::vector<std::string>{"P4", "P5", "P6"}));
    for (const TPlacedText& label : bottom.Labels) {
        EXPECT_GE(label.Box.Right, c.layout.PlotArea.Left - c.layout.Depth);
        EXPECT_LE(label.Box.Left, c.layout.PlotArea.Right);
    }
}

// Regression: far-off points mapped to positions beyond the 32-bit pixels (undefined casts).
TEST(ChartView, FarOffPointsAndTheirMarksStayOutOfAZoomedView) {
    TViewedChart c({{-DBL_MAX, -DBL_MAX}, {0.5, 0.5}, {DBL_MAX, DBL_MAX}, {1e300, 0.5}});
    c.series1.Marks.Visible = true;
    c.chart.View.SetRanges({0, 1}, {0, 1}, 400, 250);
    c.Relayout();
    ASSERT_EQ(c.layout.Series[0].Squares.size(), 1u);
    const TDeviceSquare& square = c.layout.Series[0].Squares[0];
    EXPECT_TRUE(c.layout.PlotDevice.Contains({square.X, square.Y, square.X + 1, square.Y + 1}));
    ASSERT_EQ(c.layout.Marks.size(), 1u) << "only the point in view has a caption";
    EXPECT_EQ(c.layout.Marks[0].Caption.Text.Bytes(), "0.5");
}

TEST(ChartView, PressOutsideThePlotAndOtherButtonsDoNothing) {
    TViewedChart c({{1, 1}, {2, 3}});
    TChartView& view = c.chart.View;
    const TPointF outside{c.layout.PlotArea.Left - 5, c.layout.PlotArea.Top + 20};
    EXPECT_FALSE(view.Press(TPointerButton::Left, outside, c.layout));
    EXPECT_FALSE(view.Release(TPointerButton::Left, {outside.X + 100, outside.Y + 100}, c.layout));
    EXPECT_FALSE(view.Wheel(1, outside, c.layout));
    EXPECT_FALSE(view.Press(TPointerButton::Other, c.At(0.5, 0.5), c.layout));
    EXPECT_TRUE(view.Automatic());
    // A press before the first layout (an empty plot) is outside too.
    EXPECT_FALSE(view.Press(TPointerButton::Left, {0, 0}, TChartLayout()));
}

TEST(ChartView, RevisionCountsChangesOfTheViewNotOfTheRectangle) {
    TViewedChart c({{1, 1}, {2, 3}});
    TChartView& view = c.chart.View;
    const unsigned long start = view.Revision();
    view.Press(TPointerButton::Left, c.At(0.2, 0.2), c.layout);
    view.Move(c.At(0.6, 0.6), c.layout);
    EXPECT_EQ(view.Revision(), start) << "dragging the rectangle";
    view.Release(TPointerButton::Left, c.At(0.6, 0.6), c.layout);
    EXPECT_EQ(view.Revision(), start + 1) << "the zoom";
    c.Relayout();
    view.Press(TPointerButton::Left, c.At(0.5, 0.5), c.layout);
    view.Release(TPointerButton::Left, c.At(0.5, 0.5), c.layout);
    EXPECT_EQ(view.Revision(), start + 1) << "a click";
    view.Press(TPointerButton::Left, c.At(0.5, 0.5), c.layout);
    view.Release(TPointerButton::Left, c.At(0.1, 0.1), c.layout);
    EXPECT_EQ(view.Revision(), start + 2) << "the undo";
    c.Relayout();
    view.Wheel(1, c.At(0.5, 0.5), c.layout);
    EXPECT_EQ(view.Revision(), start + 3) << "a wheel turn";
}

TEST(ChartView, ZoomRectangleStaysInsideThePlot) {
    TViewedChart c({{1, 1}, {2, 3}});
    TChartView& view = c.chart.View;
    ASSERT_TRUE(view.Press(TPointerButton::Left, c.At(0.5, 0.5), c.layout));
    EXPECT_TRUE(view.Move({1000, 1000}, c.layout));
    const TRectF rectangle = *view.ZoomRectangle();
    EXPECT_EQ(rectangle.Right, c.layout.PlotArea.Right);
    EXPECT_EQ(rectangle.Bottom, c.layout.PlotArea.Bottom);
    EXPECT_TRUE(view.Cancel());
    EXPECT_FALSE(view.ZoomRectangle().has_value());
    EXPECT_TRUE(view.Automatic());
    // A release lost to another window: the next press starts afresh.
    ASSERT_TRUE(view.Press(TPointerButton::Left, c.At(0.5, 0.5), c.layout));
    ASSERT_TRUE(view.Press(TPointerButton::Left, c.At(0.1, 0.1), c.layout));
    EXPECT_EQ(view.ZoomRectangle()->Left, c.At(0.1, 0.1).X);
}

struct TLimitCase {
    const char* name;
    TViewRange range;
    double length;
    long double about;
};

// Every range LimitRange gives is finite, ordered, inside the doubles and wide enough.
TEST(ViewRange, LimitsAnyRangeToTheDoubles) {
    const long double inf = INFINITY;
    const TLimitCase cases[] = {
        {"ordinary", {1, 2}, 300, 1.5},
        {"reversed", {2, 1}, 300, 1.5},
        {"beyond the doubles", {-inf, inf}, 300, 0},
        {"past the largest double", {1e308L, 1e309L}, 300, 1e308L},
        {"empty at the largest double", {DBL_MAX, DBL_MAX}, 300, DBL_MAX},
        {"empty at zero", {0, 0}, 300, 0},
        {"empty at one", {1, 1}, 300, 1},
        {"NaN", {NAN, 1}, 300, 0},
        {"zero length", {1, 1}, 0, 1},
    };
    for (const TLimitCase& c : cases) {
        SCOPED_TRACE(c.name);
        const TViewRange r = LimitRange(c.range, c.length, c.about);
        ASSERT_TRUE(std::isfinite(r.Low) && std::isfinite(r.High));
        EXPECT_LT(r.Low, r.High);
        EXPECT_GE(r.Low, -static_cast<long double>(DBL_MAX));
        EXPECT_LE(r.High, static_cast<long double>(DBL_MAX));
        EXPECT_GE(r.Span() * MaxDoubleSpacing * (1 + 1e-9),
                  SpacingAt(std::max(std::fabs(r.Low), std::fabs(r.High))) * std::max(c.length, 1.0));
    }
}

TEST(ViewRange, KeepsInsideTheDoublesWithTheSpan) {
    const long double max = DBL_MAX;
    const struct {
        TViewRange range;
        TViewRange inside;
    } cases[] = {
        {{1e308L, 2.5e308L}, {max - 1.5e308L, max}},
        {{-2.5e308L, -1e308L}, {-max, -max + 1.5e308L}},
        {{-1e309L, 1e309L}, {-max, max}},
        {{-INFINITY, 0}, {-max, max}},
        {{1, 2}, {1, 2}},
    };
    for (const auto& c : cases) {
        const TViewRange inside = KeepInsideDoubles(c.range);
        EXPECT_EQ(inside, c.inside) << static_cast<double>(c.range.Low) << " " << static_cast<double>(c.range.High);
    }
}

} // namespace
