#include "chart/layout/TChartLayout.h"

#include <gtest/gtest.h>

#include "AnyDouble.h"
#include "CullingOracle.h"
#include "FixedTextMetrics.h"
#include "Form1ChartSettings.h"

#include <cfloat>
#include <cmath>
#include <limits>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "chart/model/TPointSeries.h"
#include "chart/layout/TSeriesText.h"

using namespace chart;

namespace {

// Form1's Chart1 with its two series, built in code.
struct TForm1Chart {
    TChart chart;
    TPointSeries series1;
    TPointSeries series2;

    TForm1Chart() { SetUpLikeForm1Chart(chart, series1, series2); }

    TChartLayout Layout(double width = 400, double height = 250, double ratio = 1) const {
        TChartLayout layout;
        LayoutChart(chart, width, height, ratio, TFixedTextMetrics(), TUserSettings{}, layout);
        return layout;
    }
};

bool Finite(const TRectF& r) {
    return std::isfinite(r.Left) && std::isfinite(r.Top) && std::isfinite(r.Right) && std::isfinite(r.Bottom);
}

void ExpectReadableAxis(const TAxisLayout& axis, const char* which) {
    SCOPED_TRACE(which);
    ASSERT_GE(axis.Labels.size(), 2u);
    ASSERT_EQ(axis.Labels.size(), axis.TickPositions.size());
    for (std::size_t i = 0; i < axis.Labels.size(); ++i) {
        const std::string text = axis.Labels[i].Text.Bytes();
        EXPECT_LE(text.size(), MaxTickLabelLength) << text;
        EXPECT_EQ(text.find_first_of("inIN"), std::string::npos) << text;
        EXPECT_TRUE(Finite(axis.Labels[i].Box));
        EXPECT_TRUE(std::isfinite(axis.TickPositions[i]));
        if (i > 0) {
            EXPECT_NE(axis.Labels[i].Text, axis.Labels[i - 1].Text);
            EXPECT_NE(axis.TickPositions[i], axis.TickPositions[i - 1]);
        }
    }
}

struct TPoint {
    int series;
    double x;
    double y;
};

struct TLayoutCase {
    const char* name;
    std::vector<TPoint> points;
};

class LayoutOfData : public testing::TestWithParam<TLayoutCase> {};

// For any data: finite geometry, readable axes, every square whole inside the plot, labels and
// legend clear of the plot and of each other.
TEST_P(LayoutOfData, IsReadableWholeAndFinite) {
    for (double ratio : {1.0, 1.25, 1.5, 2.0}) {
        SCOPED_TRACE("pixel ratio " + std::to_string(ratio));
        TForm1Chart form;
        std::size_t added = 0;
        for (const TPoint& p : GetParam().points) {
            (p.series == 1 ? form.series1 : form.series2).AddXY(p.x, p.y, {}, p.series == 1 ? clRed : clBlue);
            added += std::isfinite(p.x) && std::isfinite(p.y);
        }
        const TChartLayout layout = form.Layout(400, 250, ratio);

        ASSERT_TRUE(Finite(layout.Plot));
        EXPECT_GT(layout.Plot.Width(), 100);
        EXPECT_GT(layout.Plot.Height(), 100);
        ExpectReadableAxis(layout.LeftAxis, "left");
        ExpectReadableAxis(layout.BottomAxis, "bottom");
        for (const TPlacedText& label : layout.BottomAxis.Labels) {
            EXPECT_FALSE(label.Box.Intersects(layout.Plot));
            EXPECT_GE(label.Box.Left, 0);
            EXPECT_LE(label.Box.Right, layout.Width);
        }
        for (std::size_t i = 1; i < layout.BottomAxis.Labels.size(); ++i) {
            EXPECT_LE(layout.BottomAxis.Labels[i - 1].Box.Right, layout.BottomAxis.Labels[i].Box.Left);
        }
        for (const TPlacedText& label : layout.LeftAxis.Labels) EXPECT_FALSE(label.Box.Intersects(layout.Plot));
        EXPECT_FALSE(layout.LegendBox.Intersects(layout.Plot));

        std::size_t drawn = 0;
        for (const TSeriesSquares& series : layout.Series) {
            for (const TDeviceSquare& square : series.Squares) {
                const TDeviceRect rect{square.X, square.Y, square.X + series.Width, square.Y + series.Height};
                EXPECT_TRUE(layout.PlotDevice.Contains(rect)) << square.X << "," << square.Y;
            }
            drawn += series.Squares.size();
        }
        EXPECT_LE(drawn, added);
        EXPECT_EQ(drawn == 0, added == 0);
    }
}

constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double Tiny = 4.9406564584124654e-324;

INSTANTIATE_TEST_SUITE_P(
    Cases, LayoutOfData,
    testing::Values(TLayoutCase{"Empty", {}}, TLayoutCase{"OnePoint", {{1, 2, 3}}},
                    TLayoutCase{"EqualValues", {{1, 5, 5}, {1, 5, 5}, {2, 5, 5}}},
                    TLayoutCase{"EqualAt1e17", {{1, 1e17, 1e17}, {2, 1e17, 1e17}}},
                    TLayoutCase{"EqualAtLargestDouble", {{1, DBL_MAX, DBL_MAX}}},
                    TLayoutCase{"EqualAtMinusLargestDouble", {{1, -DBL_MAX, -DBL_MAX}}},
                    TLayoutCase{"EqualAtSmallestDouble", {{1, Tiny, Tiny}, {2, Tiny, Tiny}}},
                    TLayoutCase{"NegativeZero", {{1, -0.0, -0.0}, {2, 0.0, -0.0}}},
                    TLayoutCase{"BothFarEnds", {{1, -1e308, -1e308}, {2, 1e308, 1e308}}},
                    TLayoutCase{"AllDoubles", {{1, -DBL_MAX, DBL_MAX}, {2, DBL_MAX, -DBL_MAX}}},
                    TLayoutCase{"SpanOf1e300th", {{1, 0, 0}, {1, 1e-300, 1e-300}}},
                    // 1e17 + 1 is 1e17 as a double; 16 is the smallest span there.
                    TLayoutCase{"At1e17WithSmallestSpan", {{1, 1e17, 1e17}, {2, 1e17 + 16, 1e17 + 16}}},
                    TLayoutCase{"At1e17WithSpanOne", {{1, 1e17, 5}, {2, 1e17, 6}}},
                    TLayoutCase{"BothSeriesAtEqualX", {{1, 2, 3}, {2, 2, 4}, {1, 2, 5}}},
                    // Regression: the scale (pixels per unit) overflowed a double here.
                    TLayoutCase{"SpanNearSmallestNormal",
                                {{1, 7.6e28, -2.5889530736315303e-308}, {2, -8.2e-193, 1.1442000223357681e-307}}},
                    TLayoutCase{"NonFiniteIgnored",
                                {{1, Inf, 1}, {1, 1, -Inf}, {2, std::nan(""), 2}, {2, 3, 4}, {1, 1, 1}}}),
    [](const testing::TestParamInfo<TLayoutCase>& info) { return std::string(info.param.name); });

// Any two finite doubles, drawn from all bit patterns (so every exponent is as likely as any
// other), give readable axes and whole squares.
TEST(ChartLayout, AnyTwoDoublesGiveReadableAxes) {
    std::mt19937_64 random(2026);
    auto anyDouble = [&] { return AnyFiniteDouble(random); };
    for (int i = 0; i < 300; ++i) {
        TForm1Chart form;
        const double x1 = anyDouble(), y1 = anyDouble();
        // Also equal values, and neighbours a few units in the last place apart.
        double x2 = i % 3 == 0 ? x1 : anyDouble();
        double y2 = i % 5 == 0 ? y1 : anyDouble();
        if (i % 7 == 1) x2 = std::nextafter(std::nextafter(x1, Inf), Inf);
        if (i % 11 == 1) y2 = std::nextafter(y1, -Inf);
        form.series1.AddXY(x1, y1, {}, clRed);
        form.series2.AddXY(x2, y2, {}, clBlue);
        SCOPED_TRACE(testing::Message() << x1 << " " << y1 << " " << x2 << " " << y2);
        const TChartLayout layout = form.Layout(400, 250, i % 2 ? 2.0 : 1.0);
        ExpectReadableAxis(layout.LeftAxis, "left");
        ExpectReadableAxis(layout.BottomAxis, "bottom");
        EXPECT_EQ(layout.Series[1].Squares.size(), 1u) << "drawn last, never covered";
        for (const TSeriesSquares& series : layout.Series) {
            for (const TDeviceSquare& q : series.Squares) {
                EXPECT_TRUE(layout.PlotDevice.Contains({q.X, q.Y, q.X + series.Width, q.Y + series.Height}));
            }
        }
        if (HasFatalFailure() || HasNonfatalFailure()) break;
    }
}

// A chart squeezed to nothing, or given a nonsensical size or ratio, still lays out finitely.
TEST(ChartLayout, DegenerateSizesGiveFiniteGeometry) {
    const double nan = std::nan("");
    const double sizes[][3] = {{0, 0, 1}, {10, 10, 1}, {1, 1000, 2}, {1000, 1, 1.5}, {-5, nan, 0}, {Inf, 100, -1}};
    for (const auto& size : sizes) {
        TForm1Chart form;
        form.series1.AddXY(1, 2, "Button 1", clRed);
        form.series2.AddXY(3, 4, "Button 2", clBlue);
        const TChartLayout layout = form.Layout(size[0], size[1], size[2]);
        EXPECT_TRUE(Finite(layout.Plot));
        EXPECT_GT(layout.Plot.Width(), 0);
        EXPECT_GT(layout.Plot.Height(), 0);
        EXPECT_GT(layout.PixelRatio, 0);
        for (const TSeriesSquares& series : layout.Series) {
            for (const TDeviceSquare& square : series.Squares) {
                EXPECT_TRUE(layout.PlotDevice.Left < square.X + series.Width && square.X < layout.PlotDevice.Right);
            }
        }
        for (const TPlacedText& label : layout.LeftAxis.Labels) EXPECT_TRUE(Finite(label.Box));
        for (const TPlacedText& label : layout.BottomAxis.Labels) EXPECT_TRUE(Finite(label.Box));
    }
}

TEST(ChartLayout, PointsMapInOrderAndFitTheAxes) {
    TForm1Chart form;
    form.series1.AddXY(2, 3, {}, clRed);
    form.series1.AddXY(4, 7, {}, clRed);
    form.series2.AddXY(1, 9, {}, clBlue);
    const TChartLayout layout = form.Layout();
    const TDeviceRect a = layout.PointSquare(0, 2, 3);
    const TDeviceRect b = layout.PointSquare(0, 4, 7);
    const TDeviceRect c = layout.PointSquare(1, 1, 9);
    EXPECT_LT(c.Left, a.Left);
    EXPECT_LT(a.Left, b.Left);
    EXPECT_GT(a.Top, b.Top) << "larger Y is higher up";
    EXPECT_GT(b.Top, c.Top);
    ASSERT_EQ(layout.Series[0].Squares.size(), 2u);
    EXPECT_EQ(layout.Series[0].Squares[0].X, a.Left);
    EXPECT_EQ(layout.Series[0].Squares[0].Y, a.Top);
    EXPECT_EQ(layout.Series[0].Squares[0].Color, clRed);
    EXPECT_EQ(layout.Series[1].Squares[0].Color, clBlue);
    // The extremes of the data touch the margins: nothing is wasted and nothing is cut.
    EXPECT_NEAR(c.Left - layout.PlotDevice.Left, layout.PlotDevice.Right - b.Right, 1);
}

TEST(ChartLayout, SquaresSnapToDevicePixelsAtEveryRatio) {
    for (double ratio : {1.0, 1.25, 1.5, 2.0}) {
        TForm1Chart form;
        form.series1.AddXY(0.1, 0.7, {}, clRed);
        form.series1.AddXY(0.35, 0.2, {}, clRed);
        const TChartLayout layout = form.Layout(400, 250, ratio);
        EXPECT_EQ(layout.Series[0].Width, std::lround(9 * ratio));
        for (double edge : {layout.Plot.Left, layout.Plot.Top, layout.Plot.Right, layout.Plot.Bottom}) {
            EXPECT_DOUBLE_EQ(edge * ratio, std::round(edge * ratio));
        }
    }
}

TEST(ChartLayout, HiddenSquaresAreCulledKeepingTheLastDrawn) {
    TForm1Chart form;
    for (int i = 0; i < 1000; ++i) form.series1.AddXY(1, 1, {}, i % 2 ? clRed : clBlue);
    form.series1.AddXY(2, 2, {}, clRed);
    form.series2.AddXY(2, 2, {}, clBlue);
    const TChartLayout layout = form.Layout();
    ASSERT_EQ(layout.Series[0].Squares.size(), 1u) << "the square at (2, 2) is covered by Series2's";
    EXPECT_EQ(layout.Series[0].Squares[0].Color, clRed) << "the last of the thousand";
    ASSERT_EQ(layout.Series[1].Squares.size(), 1u);
    EXPECT_EQ(layout.Series[1].Squares[0].Color, clBlue);
}

// Culling must not change the picture: every square painted in order, and only the kept ones,
// give the same pixels.
TEST(ChartLayout, CullingHidesOnlySquaresThatCannotBeSeen) {
    for (double ratio : {1.0, 1.5}) {
        TForm1Chart form;
        form.series2.Pointer.HorizSize = 2; // a second size, overlapping the first
        std::uint32_t random = 1;
        for (int i = 0; i < 20000; ++i) {
            random = random * 1664525u + 1013904223u;
            (i % 3 ? form.series1 : form.series2)
                .AddXY(i % 500, (random >> 8) % 1000, {}, static_cast<TColor>(random & 0xFFFFFF));
        }
        const TChartLayout layout = form.Layout(400, 250, ratio);
        const TCullingComparison painted = PaintWithAndWithoutCulling(layout, {&form.series1, &form.series2});
        EXPECT_TRUE(painted.SamePicture);
        EXPECT_LT(painted.KeptSquares, 20000u / 2) << "most squares are covered";
    }
}

TEST(ChartLayout, BottomAxisShowsPointLabelsDroppingOverlapsButKeepingFirstAndLast) {
    TForm1Chart form;
    for (int i = 0; i <= 40; ++i) form.series1.AddXY(i, i % 7, rtl::AnsiString("Label " + std::to_string(i)), clRed);
    const TChartLayout layout = form.Layout();
    const TAxisLayout& axis = layout.BottomAxis;
    EXPECT_TRUE(axis.ShowsPointLabels);
    ASSERT_GE(axis.Labels.size(), 2u);
    EXPECT_LT(axis.Labels.size(), 41u);
    EXPECT_EQ(axis.Labels.front().Text, "Label 0");
    EXPECT_EQ(axis.Labels.back().Text, "Label 40");
    EXPECT_DOUBLE_EQ(axis.TickPositions.front(), axis.PointPosition(0));
    EXPECT_DOUBLE_EQ(axis.TickPositions.back(), axis.PointPosition(40));
    for (std::size_t i = 1; i < axis.Labels.size(); ++i)
        EXPECT_LT(axis.Labels[i - 1].Box.Right, axis.Labels[i].Box.Left);
    EXPECT_FALSE(layout.LeftAxis.ShowsPointLabels);
}

TEST(ChartLayout, ButtonLabelIsShownUnderItsPoint) {
    TForm1Chart form;
    form.series1.AddXY(2, 3, "Button 1", clRed);
    const TChartLayout layout = form.Layout();
    ASSERT_EQ(layout.BottomAxis.Labels.size(), 1u);
    EXPECT_EQ(layout.BottomAxis.Labels[0].Text, "Button 1");
    const TRectF& box = layout.BottomAxis.Labels[0].Box;
    const TDeviceRect square = layout.PointSquare(0, 2, 3);
    EXPECT_NEAR(box.Left + box.Right, square.Left + square.Right, 1) << "centred under the square";
    EXPECT_GT(box.Top, layout.Plot.Bottom + layout.Depth);
    form.series1.Clear();
    EXPECT_FALSE(form.Layout().BottomAxis.ShowsPointLabels) << "back to numbers";
}

TEST(ChartLayout, LegendNamesEachSeriesWithItsOwnColourBesideThePlot) {
    TForm1Chart form;
    form.series2.AddXY(1, 1, "Button 2", clBlue);
    TChartLayout layout = form.Layout();
    ASSERT_TRUE(layout.ShowLegend);
    ASSERT_EQ(layout.Legend.size(), 2u);
    EXPECT_EQ(layout.Legend[0].Text.Text, "Series1");
    EXPECT_EQ(layout.Legend[1].Text.Text, "Series2");
    EXPECT_EQ(layout.Legend[0].Color, clRed);
    EXPECT_EQ(layout.Legend[1].Color, clGreen);
    EXPECT_EQ(layout.Series[1].Squares[0].Color, clBlue);
    EXPECT_LE(layout.Plot.Right, layout.LegendBox.Left);
    for (const TLegendEntry& entry : layout.Legend) {
        EXPECT_TRUE(layout.LegendBox.Contains(entry.Swatch));
        EXPECT_DOUBLE_EQ(entry.Swatch.Width(), entry.Swatch.Height());
    }

    form.series2.Title = "Second";
    EXPECT_EQ(form.Layout().Legend[1].Text.Text, "Second");

    TChart single;
    TPointSeries only;
    single.AddSeries(&only);
    LayoutChart(single, 400, 250, 1, TFixedTextMetrics(), TUserSettings{}, layout);
    EXPECT_FALSE(layout.ShowLegend) << "the automatic legend names series only when there are two";
}

TEST(ChartLayout, MarksShowOnlyWhenVisibleAndNeverOverlap) {
    TForm1Chart form;
    for (int i = 0; i < 2000; ++i) form.series1.AddXY(i % 100, i % 37, i % 2 ? "Button 1" : "", clRed);
    EXPECT_TRUE(form.Layout().Marks.empty()) << "Marks.Visible false draws no caption boxes";

    form.series1.Marks.Visible = true;
    form.series1.Marks.ArrowLength = 8;
    const TChartLayout layout = form.Layout();
    ASSERT_FALSE(layout.Marks.empty());
    EXPECT_LT(layout.Marks.size(), 200u);
    for (std::size_t i = 0; i < layout.Marks.size(); ++i) {
        const TMarkLayout& mark = layout.Marks[i];
        const std::string text = mark.Caption.Text.Bytes();
        EXPECT_TRUE(text == "Button 1" || text.find_first_not_of("0123456789") == std::string::npos) << text;
        EXPECT_DOUBLE_EQ(mark.ArrowTo.Y, mark.Caption.Box.Bottom);
        EXPECT_DOUBLE_EQ(mark.ArrowFrom.Y - mark.ArrowTo.Y, 8);
        EXPECT_TRUE((TRectF{0, 0, layout.Width, layout.Height}).Contains(mark.Caption.Box));
        EXPECT_FALSE(mark.Caption.Box.Intersects(layout.LegendBox));
        EXPECT_FALSE(mark.Caption.Box.Intersects(layout.TitleLines[0].Box));
        for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(mark.Caption.Box.Intersects(layout.Marks[j].Caption.Box));
    }
}

TEST(ChartLayout, TitleIsCentredAtTheTopAbovePlot) {
    TForm1Chart form;
    const TChartLayout layout = form.Layout();
    ASSERT_EQ(layout.TitleLines.size(), 1u);
    EXPECT_EQ(layout.TitleLines[0].Text, form.chart.Title.Text[0]);
    const TRectF& box = layout.TitleLines[0].Box;
    EXPECT_NEAR(box.Left + box.Right, 400, 1e-9);
    EXPECT_DOUBLE_EQ(box.Width(), 7.0 * 14);
    EXPECT_LE(box.Bottom, layout.Plot.Top);
}

TEST(ChartLayout, ThreeDimensionalViewAndBackWallBrush) {
    TForm1Chart form;
    TChartLayout layout = form.Layout();
    EXPECT_GT(layout.Depth, 0);
    EXPECT_FALSE(layout.FillBackWall) << "bsClear";
    EXPECT_DOUBLE_EQ(layout.Floor[2].Y, layout.Plot.Bottom + layout.Depth);
    EXPECT_DOUBLE_EQ(layout.LeftWall[3].X, layout.Plot.Left - layout.Depth);
    form.chart.BackWall.Brush.Style = bsSolid;
    form.chart.View3D = false;
    layout = form.Layout();
    EXPECT_TRUE(layout.FillBackWall);
    EXPECT_EQ(layout.BackWallColor, clWhite);
    EXPECT_EQ(layout.Depth, 0);
}

class TCountingChartListener final : public TChartChangeListener {
public:
    void ChartChanged(TChart&) override { ++changes; }
    int changes = 0;
};

TEST(ChartLayout, AddingAndClearingAskForRepaint) {
    TCountingChartListener listener; // outlives the chart, which reports to it until the end
    TForm1Chart form;
    form.chart.SetChangeListener(&listener);
    form.series1.AddXY(1, 2, "Button 1", clRed);
    form.series2.AddXY(1, 2, "Button 2", clBlue);
    form.series1.Clear();
    EXPECT_EQ(listener.changes, 3);

    form.chart.RemoveSeries(&form.series2);
    EXPECT_EQ(listener.changes, 4);
    form.series2.AddXY(1, 2);
    EXPECT_EQ(listener.changes, 4) << "a removed series no longer repaints the chart";
    EXPECT_EQ(form.chart.SeriesList().size(), 1u);
}

// Regression: the marks printed "1.5" while the axes printed "1,5".
TEST(NumberFormat, AxesAndMarksPrintWithTheFormatGiven) {
    TChart chart;
    TPointSeries series1;
    TPointSeries series2;
    SetUpLikeForm1Chart(chart, series1, series2);
    series1.Marks.Visible = true;
    series1.AddXY(1, 1.5);
    series1.AddXY(2, 2.5);
    for (const rtl::TFormatSettings format : {rtl::TFormatSettings{'.', '\0'}, rtl::TFormatSettings{',', '\xA0'}}) {
        SCOPED_TRACE(format.DecimalSeparator);
        TChartLayout layout;
        LayoutChart(chart, 400, 250, 1, TFixedTextMetrics(), TUserSettings{format, {}}, layout);
        const char other = format.DecimalSeparator == '.' ? ',' : '.';
        ASSERT_FALSE(layout.Marks.empty());
        for (const TMarkLayout& mark : layout.Marks) {
            EXPECT_NE(mark.Caption.Text.Bytes().find(format.DecimalSeparator), std::string::npos) << mark.Caption.Text.Bytes();
        }
        bool fraction = false;
        for (const TPlacedText& label : layout.LeftAxis.Labels) {
            EXPECT_EQ(label.Text.Bytes().find(other), std::string::npos) << label.Text.Bytes();
            fraction = fraction || label.Text.Bytes().find(format.DecimalSeparator) != std::string::npos;
        }
        EXPECT_TRUE(fraction) << "the left axis has fractions";
    }
}

TEST(SeriesText, DescribesNameCountAndRangesInTheNumberFormatAndLanguage) {
    using rtl::TLanguage;
    const auto cp = [](const char* utf8) { return rtl::AnsiString::FromUtf8Lossy(utf8); };
    TPointSeries series;
    EXPECT_EQ(DescribeSeries(series, 0, '.', TLanguage::English), "Series1: 0 points");
    EXPECT_EQ(DescribeSeries(series, 0, '.', TLanguage::Russian), cp("Series1: нет точек"));
    series.AddXY(1e6, 0.0001);
    EXPECT_EQ(DescribeSeries(series, 0, ',', TLanguage::English), "Series1: 1 point, X from 1000000 to 1000000, Y from 0,0001 to 0,0001");
    EXPECT_EQ(DescribeSeries(series, 0, ',', TLanguage::Russian), cp("Series1: 1 точка, X от 1000000 до 1000000, Y от 0,0001 до 0,0001"));
    series.Clear();
    series.AddXY(2, 5);
    series.AddXY(1, 3.5);
    EXPECT_EQ(DescribeSeries(series, 1, '.', TLanguage::English), "Series2: 2 points, X from 1 to 2, Y from 3.5 to 5");
    EXPECT_EQ(DescribeSeries(series, 1, ',', TLanguage::English), "Series2: 2 points, X from 1 to 2, Y from 3,5 to 5");
    EXPECT_EQ(DescribeSeries(series, 1, ',', TLanguage::Russian), cp("Series2: 2 точки, X от 1 до 2, Y от 3,5 до 5"));
    for (int i = 0; i < 3; ++i) series.AddXY(-1e15, 1500000);
    EXPECT_EQ(DescribeSeries(series, 1, '.', TLanguage::Russian), cp("Series2: 5 точек, X от -1E15 до 2, Y от 3.5 до 1500000"));
    series.Title = "Mine";
    EXPECT_EQ(SeriesDisplayName(series, 1), "Mine");
}

TEST(SeriesText, TheChartsAccessibleNameIsItsTitleOrTheWordChart) {
    using rtl::TLanguage;
    TChart chart;
    const auto lines = [](std::initializer_list<const char*> texts) {
        rtl::TStrings strings;
        for (const char* text : texts) strings.Add(text);
        return strings;
    };
    chart.Title.Text = lines({"\xCF\xF0\xE8\xEC\xE5\xF0", "two"});
    EXPECT_EQ(ChartAccessibleName(chart, TLanguage::Russian), rtl::AnsiString("\xCF\xF0\xE8\xEC\xE5\xF0 two"));
    EXPECT_EQ(ChartAccessibleName(chart, TLanguage::English), rtl::AnsiString("\xCF\xF0\xE8\xEC\xE5\xF0 two"));
    for (const rtl::TStrings& blank : {lines({}), lines({""}), lines({" ", ""})}) {
        chart.Title.Text = blank;
        EXPECT_EQ(ChartAccessibleName(chart, TLanguage::English), rtl::AnsiString("Chart"));
        EXPECT_EQ(ChartAccessibleName(chart, TLanguage::Russian), rtl::AnsiString::FromUtf8Lossy("График"));
    }
}

} // namespace
