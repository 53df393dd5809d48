#include "chart/TChartReadout.h"

#include <gtest/gtest.h>

#include "AnyDouble.h"
#include "FixedTextMetrics.h"
#include "Form1ChartSettings.h"

#include <cfloat>
#include <cmath>
#include <string>

#include "chart/TChartLayout.h"
#include "chart/TPointSeries.h"
#include "rtl/TextToFloat.h"

using namespace chart;

namespace {

struct TReadoutChart {
    TChart chart;
    TPointSeries series1;
    TPointSeries series2;
    TChartLayout layout;

    TReadoutChart() { SetUpLikeForm1Chart(chart, series1, series2); }
    void Relayout(double ratio = 1) { LayoutChart(chart, 400, 250, ratio, TFixedTextMetrics(), layout); }
    // The centre of a point's square, in logical units.
    TPointF Centre(std::size_t series, double x, double y) const {
        const TDeviceRect square = layout.PointSquare(series, x, y);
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
    c.chart.RemoveSeries(&c.series2);
    EXPECT_EQ(HitTest(c.chart, c.layout, centre), std::nullopt);
}

TEST(Readout, TextNamesSeriesLabelAndValues) {
    TReadoutChart c;
    c.series1.Title = "Series1";
    c.series1.AddXY(2.5, 3, "Button 1");
    c.series2.AddXY(0.1 + 0.2, -1e-300);
    EXPECT_EQ(ReadoutText(c.chart, {0, 0}, ',').Bytes(), "Series1\nButton 1\nX = 2,5\nY = 3");
    EXPECT_EQ(ReadoutText(c.chart, {1, 0}, '.').Bytes(), "Series2\nX = 0.30000000000000004\nY = -1E-300");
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
            EXPECT_EQ(static_cast<double>(back), value);
            EXPECT_EQ(text.find(separator == '.' ? ',' : '.'), std::string::npos);
            // Shortest: dropping the last significant digit changes the value.
            const std::size_t e = text.find('E');
            std::string mantissa = text.substr(0, e);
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
