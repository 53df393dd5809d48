/*
 * Checks which point the hit test finds at a position and what text the readout shows for it. Hit
 * tests depend on a layout made after the points were added, and they take logical units while
 * squares are in device pixels, so positions are converted with the layout's pixel ratio.
 * HitByScan, which walks through all points, is the reference for the real search. The text tests
 * cover the lines of a readout and values that must convert back exactly.
 */
#include "chart/screen/TPointReadout.h"

#include <gtest/gtest.h>

#include "AnyDouble.h"
#include "FixedTextMetrics.h"
#include "Form1ChartSettings.h"

#include <cfloat>
#include <cmath>
#include <random>
#include <string>

#include "chart/layout/TChartLayout.h"
#include "chart/model/TPointSeries.h"
#include "chart/layout/TValueText.h"
#include "rtl/TextToFloat.h"

using namespace chart;

namespace {

struct TReadoutChart {
    TChart chart;
    TPointSeries series1;
    TPointSeries series2;
    TChartLayout layout;

    // Does not lay out, so a test adds its points first and then calls Relayout before it uses
    // Centre or HitTest.
    TReadoutChart() { SetUpLikeForm1Chart(chart, series1, series2); }
    void Relayout(double ratio = 1) { LayoutChart(chart, 400, 250, ratio, TFixedTextMetrics(), TUserSettings{}, layout); }
    // The centre of a point's square, in logical units.
    TPointF Centre(std::size_t series, double x, double y) const {
        const TDeviceRect square = layout.PointSquare(series, x, y);
        // Dividing by 2.0 keeps the half pixel of an odd-sized square: from 30 to 39 at a ratio of
        // 1.5 the centre is 34.5 / 1.5 = 23 logical units.
        return {(square.Left + square.Right) / 2.0 / layout.PixelRatio,
                (square.Top + square.Bottom) / 2.0 / layout.PixelRatio};
    }
};

TEST(Readout, TopMostSquareWinsAndEmptySpaceShowsNothing) {
    for (double ratio : {1.0, 1.5, 2.0}) {
        SCOPED_TRACE(ratio);
        TReadoutChart c;
        c.series1.AddXY(1, 1, "A");
        c.series1.AddXY(1.02, 1.02, "B"); // overlaps A, drawn after it
        c.series2.AddXY(3, 3, "C");
        c.series1.AddXY(3.01, 3, "D"); // under C: series 2 is drawn after series 1
        c.Relayout(ratio);
        EXPECT_EQ(HitTest(c.chart, c.layout, c.Centre(0, 1.02, 1.02)), (TPointHit{0, 1}));
        const TDeviceRect a = c.layout.PointSquare(0, 1, 1);
        // B has the larger X and Y, so it covers A towards the upper right and leaves the lower
        // left corner free. The half pixel aims at the middle of a pixel; Bottom is exclusive, so
        // Bottom - 0.5 falls in the last row of the square.
        EXPECT_EQ(HitTest(c.chart, c.layout, {(a.Left + 0.5) / ratio, (a.Bottom - 0.5) / ratio}), (TPointHit{0, 0}))
            << "the corner of A that B leaves free";
        EXPECT_EQ(HitTest(c.chart, c.layout, c.Centre(1, 3, 3)), (TPointHit{1, 0}));
        EXPECT_EQ(HitTest(c.chart, c.layout, c.Centre(0, 2, 2)), std::nullopt) << "empty space";
        EXPECT_EQ(HitTest(c.chart, c.layout, {1, 1}), std::nullopt) << "outside the plot";
        // A pixel just outside a square is not on it (above C: D beside it has the same Y).
        const TDeviceRect square = c.layout.PointSquare(1, 3, 3);
        EXPECT_EQ(HitTest(c.chart, c.layout, {(square.Left + 1) / ratio, (square.Top - 0.5) / ratio}), std::nullopt);
    }
}

TEST(Readout, NothingWhenTheSeriesChangedSinceTheLayout) {
    TReadoutChart c;
    c.series1.AddXY(1, 1);
    c.Relayout();
    const TPointF centre = c.Centre(0, 1, 1);
    // The point belongs to the series that stays, yet nothing may be found, because the layout was
    // made for another list of series.
    c.chart.RemoveSeries(&c.series2);
    EXPECT_EQ(HitTest(c.chart, c.layout, centre), std::nullopt);
}

// The square under a pixel found by walking every point of every series, top one last.
std::optional<TPointHit> HitByScan(const TChart& chart, const TChartLayout& layout, TPointF position) {
    const double ratio = layout.PixelRatio;
    // Rounds down and not towards zero, so a position just left of or above the chart does not
    // count as pixel 0. At a ratio of 1.5 a position of 1.25 gives 1.875 and so pixel 1.
    const auto px = static_cast<std::int32_t>(std::floor(position.X * ratio));
    const auto py = static_cast<std::int32_t>(std::floor(position.Y * ratio));
    const TDeviceRect& plot = layout.PlotDevice;
    if (px < plot.Left || px >= plot.Right || py < plot.Top || py >= plot.Bottom) return std::nullopt;
    std::optional<TPointHit> hit;
    for (std::size_t s = 0; s < chart.SeriesList().size(); ++s) {
        const TPointStore& points = chart.SeriesList()[s]->Points();
        for (std::size_t i = 0; i < points.Count(); ++i) {
            const TStoredPoint p = points[i];
            if (!std::isfinite(p.X) || !std::isfinite(p.Y)) continue;
            const TDeviceRect q = layout.PointSquare(s, p.X, p.Y);
            // A later match replaces an earlier one, which matches the drawing order: the later
            // point, and then the later series, lies on top.
            if (px >= q.Left && px < q.Right && py >= q.Top && py < q.Bottom) hit = TPointHit{s, i};
        }
    }
    return hit;
}

// The hit test searches by X where the points are in X order: it finds what walking every
// point finds, for clustered, equal and spread X, in and out of X order, at every pixel ratio,
// zoomed in or not.
TEST(Readout, SearchFindsWhatAScanFinds) {
    // A fixed seed repeats the same points from run to run. The generator lives outside the loops,
    // so each order and ratio gets points of its own.
    std::mt19937_64 random(7);
    const struct {
        const char* name;
        TChartListOrder order;
        bool zoomed;
    } kinds[] = {{"ascending", loAscending, false}, {"ascending, zoomed", loAscending, true},
                 {"in the order added", loNone, false}, {"descending", loDescending, false}};
    for (const auto& kind : kinds) {
        for (double ratio : {1.0, 1.5, 2.0}) {
            SCOPED_TRACE(std::string(kind.name) + " at " + std::to_string(ratio));
            TReadoutChart c;
            c.series1.XValues.Order = kind.order;
            c.series2.XValues.Order = kind.order;
            std::uniform_real_distribution<double> spread(0, 10);
            std::uniform_int_distribution<int> cluster(0, 4);
            for (int i = 0; i < 300; ++i) {
                // Every third point here has a whole X from 0 to 4, and every fifth one in series
                // 2 has X = 5 exactly, so the search meets long runs of equal X.
                c.series1.AddXY(i % 3 == 0 ? cluster(random) : spread(random), spread(random));
                c.series2.AddXY(i % 5 == 0 ? 5.0 : spread(random), spread(random));
            }
            if (kind.zoomed) {
                // Added before SetRanges on purpose: a finite point that lands outside a hand-set
                // view ends that view and brings back automatic fitting.
                c.series1.AddXY(1e300, 5); // far right of the view
                c.chart.View.SetRanges({4, 6}, {4, 6}, 400, 250);
            }
            c.Relayout(ratio);
            int hits = 0;
            for (double y = 0; y < 250; y += 1.5) {
                for (double x = 0; x < 400; x += 1.25) {
                    const std::optional<TPointHit> expected = HitByScan(c.chart, c.layout, {x, y});
                    ASSERT_EQ(HitTest(c.chart, c.layout, {x, y}), expected) << x << "," << y;
                    hits += expected.has_value();
                }
            }
            // Makes sure the comparison means something, since two searches that both find nothing
            // everywhere would agree as well.
            EXPECT_GT(hits, 300) << "the grid of positions lands on squares";
        }
    }
}

TEST(Readout, TextNamesSeriesLabelAndValues) {
    TReadoutChart c;
    c.series1.Title = "Series1";
    c.series1.AddXY(2.5, 3, "Button 1");
    // Added without a label, so the text goes straight from the title to X. The sum 0.1 + 0.2 is
    // not the double nearest to 0.3 and needs 17 digits to read back.
    c.series2.AddXY(0.1 + 0.2, -1e-300);
    for (const rtl::TLanguage language : {rtl::TLanguage::English, rtl::TLanguage::Russian}) {
        EXPECT_EQ(ReadoutText(c.chart, {0, 0}, ',', language).Bytes(), "Series1\nButton 1\nX = 2,5\nY = 3");
        EXPECT_EQ(ReadoutText(c.chart, {1, 0}, '.', language).Bytes(), "Series2\nX = 0.30000000000000004\nY = -1E-300");
    }
}

// Each text is the shortest that converts back to the same double with the same separator.
TEST(Readout, ValuesReadBackExactlyWithTheSeparator) {
    const double values[] = {0,       -0.0,  1,      2.5,     0.1,      1.0 / 3, -123456.789, 1e21, 1e-7,
                             DBL_MAX, -DBL_MAX, DBL_MIN, 5e-324, 123456789012345680.0};
    for (char separator : {'.', ','}) {
        for (double value : values) {
            const std::string text = FormatValueWith(value, separator).Bytes();
            SCOPED_TRACE(text);
            long double back = 0;
            ASSERT_TRUE(rtl::TextToFloat(text, back, separator));
            // The text is read as a long double, and only its value rounded to double has to
            // match.
            EXPECT_EQ(static_cast<double>(back), value);
            EXPECT_EQ(text.find(separator == '.' ? ',' : '.'), std::string::npos);
            // Shortest: dropping the last significant digit changes the value.
            const std::size_t e = text.find('E');
            std::string mantissa = text.substr(0, e);
            // Only a mantissa with a separator is shortened, since dropping a digit of a whole
            // number would change its size. 2.5 becomes "2." and then "2". For DBL_MIN,
            // 2.2250738585072014E-308 becomes 2.225073858507201E-308, with the exponent put back
            // before reading.
            if (mantissa.size() > 2 && mantissa.find(separator) != std::string::npos) {
                mantissa.pop_back();
                if (mantissa.back() == separator) mantissa.pop_back();
                long double shorter = 0;
                const std::string exponent = e == std::string::npos ? "" : text.substr(e);
                ASSERT_TRUE(rtl::TextToFloat(mantissa + exponent, shorter, separator));
                EXPECT_NE(static_cast<double>(shorter), value);
            }
        }
    }
}

} // namespace
