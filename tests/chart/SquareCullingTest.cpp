// The squares a layout keeps, and the insets it gives them, paint exactly the picture of every
// square painted in full in drawing order, whatever the order of the points' X, the view, the
// pixel ratio or the size of the squares; and points in X order (culled a column at a time)
// give the same squares as the same points in any other order (culled one by one).
#include "chart/layout/TChartLayout.h"

#include <gtest/gtest.h>

#include "CullingOracle.h"
#include "FixedTextMetrics.h"
#include "Form1ChartSettings.h"

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "chart/model/TPointSeries.h"

using namespace chart;

namespace {

struct TCullCase {
    const char* Name;
    int Points;
    bool AscendingX; // else scattered, and kept in the order added
    bool Zoomed; // both axes set by hand to a part of the data
    double Ratio;
    int HalfSize;
    // Y on one line with a few points a pixel or so above it (a square that shows by one row),
    // else scattered.
    bool Banded = false;
};

struct TCullChart {
    TChart chart;
    TPointSeries series1;
    TPointSeries series2;

    // The case's points; with scatter, one more point of NaN X (never drawn) that keeps the
    // points from counting as in X order.
    TCullChart(const TCullCase& c, bool breakOrder) {
        SetUpLikeForm1Chart(chart, series1, series2);
        for (TPointSeries* series : {&series1, &series2}) {
            series->Pointer.HorizSize = c.HalfSize;
            series->Pointer.VertSize = c.HalfSize;
            if (!c.AscendingX) series->XValues.Order = loNone;
        }
        std::mt19937 random(11);
        constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
        for (int i = 0; i < c.Points; ++i) {
            // Ties: three points share each X in order.
            const double x = c.AscendingX ? static_cast<double>(i / 3) : static_cast<double>(random() % 997);
            double y = static_cast<double>(random() % 100000) / 100;
            // The first two points hold the range of Y at 0 to 1000: about 5.5 a pixel.
            if (c.Banded) y = i < 2 ? 1000.0 * i : 500 + (i % 97 == 0 ? 2.75 * (1 + i % 4) : 0);
            if (i % 251 == 7) y = NaN;
            if (i % 509 == 3) y = std::numeric_limits<double>::infinity();
            const TColor color = i % 17 == 0 ? clTeeColor : static_cast<TColor>(random() & 0xFFFFFF);
            (i % 3 == 0 ? series2 : series1).AddXY(x, y, {}, color);
        }
        if (breakOrder) series1.AddXY(NaN, 500, {}, clRed);
        if (c.Zoomed) {
            const double xHigh = c.AscendingX ? c.Points / 3.0 : 997;
            chart.View.SetRanges({xHigh * 0.4, xHigh * 0.45}, {300, 500}, 400, 250);
        }
    }

    TChartLayout Layout(double ratio) const {
        TChartLayout layout;
        LayoutChart(chart, 400, 250, ratio, TFixedTextMetrics(), TUserSettings{}, layout);
        return layout;
    }
};

class SquareCulling : public testing::TestWithParam<TCullCase> {};
class SquareCullingInXOrder : public testing::TestWithParam<TCullCase> {};

TEST_P(SquareCulling, KeptSquaresLessTheirInsetsPaintThePictureOfAll) {
    const TCullCase& c = GetParam();
    const TCullChart form(c, false);
    const TChartLayout layout = form.Layout(c.Ratio);
    const TCullingComparison painted = PaintWithAndWithoutCulling(layout, {&form.series1, &form.series2});
    EXPECT_EQ(painted.EmptyKeptSquares, 0u) << "a kept square shows";
    EXPECT_TRUE(painted.SamePicture);
    if (c.Points >= 20000 && !c.Zoomed) {
        const TDeviceRect& plot = layout.PlotDevice;
        EXPECT_LT(painted.KeptSquares, static_cast<std::size_t>(c.Points)) << "some squares are covered";
        EXPECT_LT(painted.PaintedArea, 3u * static_cast<std::size_t>((plot.Right - plot.Left) * (plot.Bottom - plot.Top)))
            << "covered edges are not painted";
    }
}

TEST_P(SquareCullingInXOrder, KeepTheSameSquaresAsInAnyOrder) {
    const TCullCase& c = GetParam();
    const TChartLayout byColumns = TCullChart(c, false).Layout(c.Ratio);
    const TChartLayout oneByOne = TCullChart(c, true).Layout(c.Ratio);
    ASSERT_EQ(byColumns.Series.size(), oneByOne.Series.size());
    for (std::size_t s = 0; s < byColumns.Series.size(); ++s) {
        const std::vector<TDeviceSquare>& a = byColumns.Series[s].Squares;
        const std::vector<TDeviceSquare>& b = oneByOne.Series[s].Squares;
        ASSERT_EQ(a.size(), b.size()) << "series " << s;
        for (std::size_t i = 0; i < a.size(); ++i) {
            EXPECT_EQ(a[i].X, b[i].X);
            EXPECT_EQ(a[i].Y, b[i].Y);
            EXPECT_EQ(a[i].Color, b[i].Color);
        }
    }
    ASSERT_EQ(byColumns.BottomAxis.Labels.size(), oneByOne.BottomAxis.Labels.size());
    for (std::size_t i = 0; i < byColumns.BottomAxis.Labels.size(); ++i) {
        EXPECT_EQ(byColumns.BottomAxis.Labels[i].Text, oneByOne.BottomAxis.Labels[i].Text);
    }
}

const TCullCase CullCases[] = {
    TCullCase{"FewInOrder", 40, true, false, 1, 4},
    TCullCase{"FewScattered", 40, false, false, 1, 4},
    TCullCase{"DenseInOrder", 30000, true, false, 1, 4},
    TCullCase{"DenseInOrderRatio2", 30000, true, false, 2, 4},
    TCullCase{"DenseInOrderRatio125", 30000, true, false, 1.25, 4},
    TCullCase{"DenseScattered", 30000, false, false, 1.5, 4},
    TCullCase{"DenseInOrderZoomed", 30000, true, true, 2, 4},
    TCullCase{"DenseScatteredZoomed", 30000, false, true, 1, 4},
    TCullCase{"SmallSquares", 30000, true, false, 1, 0},
    TCullCase{"WideSquares", 3000, true, false, 1, 40},
    TCullCase{"WiderThanTheMapTests", 300, true, false, 2, 120},
    TCullCase{"BandedInOrder", 30000, true, false, 1, 4, true},
    TCullCase{"BandedInOrderRatio2", 30000, true, false, 2, 4, true},
};

std::string CaseName(const testing::TestParamInfo<TCullCase>& info) { return info.param.Name; }

std::vector<TCullCase> CasesInXOrder() {
    std::vector<TCullCase> cases;
    for (const TCullCase& c : CullCases) {
        if (c.AscendingX) cases.push_back(c);
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Cases, SquareCulling, testing::ValuesIn(CullCases), CaseName);
// Only points in X order have two ways of being culled.
INSTANTIATE_TEST_SUITE_P(Cases, SquareCullingInXOrder, testing::ValuesIn(CasesInXOrder()), CaseName);

// Views set by hand anywhere over the doubles, data in X order and not: the squares kept lie in
// the plot (cut to it), paint the picture of all squares, and the points far outside the view
// map without overflow.
TEST(SquareCullingViews, ViewsAnywhereKeepOnlySquaresInThePlot) {
    struct TView {
        const char* Name;
        double XLow, XHigh, YLow, YHigh;
    };
    const TView views[] = {
        {"FarLeft", -1e300, -1e299, 0, 1000},      {"FarRight", 1e300, 1e301, 0, 1000},
        {"AllDoubles", -1.7e308, 1.7e308, -1.7e308, 1.7e308},
        {"TinyAroundAPoint", 5000 - 1e-9, 5000 + 1e-9, 0, 1000},
        {"EdgeOfTheData", 9990, 10010, 990, 1010}, {"BelowTheData", 0, 10000, -3000, -2000},
    };
    for (bool inOrder : {true, false}) {
        for (const TView& view : views) {
            SCOPED_TRACE(view.Name);
            SCOPED_TRACE(inOrder ? "in X order" : "in any order");
            TCullChart form({"View", 0, inOrder, false, 2, 4}, false);
            std::mt19937 random(5);
            for (int i = 0; i < 20000; ++i) {
                const double x = inOrder ? i / 2.0 : static_cast<double>(random() % 10001);
                const double y = static_cast<double>(random() % 1001);
                (i % 2 ? form.series1 : form.series2).AddXY(x, y, {}, static_cast<TColor>(random() & 0xFFFFFF));
            }
            form.chart.View.SetRanges({view.XLow, view.XHigh}, {view.YLow, view.YHigh}, 400, 250);
            const TChartLayout layout = form.Layout(2);
            for (const TSeriesSquares& squares : layout.Series) {
                for (const TDeviceSquare& q : squares.Squares) {
                    EXPECT_LT(q.X, layout.PlotDevice.Right);
                    EXPECT_GT(q.X + squares.Width, layout.PlotDevice.Left);
                    EXPECT_LT(q.Y, layout.PlotDevice.Bottom);
                    EXPECT_GT(q.Y + squares.Height, layout.PlotDevice.Top);
                }
            }
            EXPECT_TRUE(PaintWithAndWithoutCulling(layout, {&form.series1, &form.series2}).SamePicture);
        }
    }
}

} // namespace
