// The axes as a reader uses them: values read off the ticks where the squares sit, numbers in
// the user's format, and the scale caption clear of everything else.

#include "chart/layout/TChartLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "FixedTextMetrics.h"
#include "Form1ChartSettings.h"
#include "chart/model/TPointSeries.h"
#include "rtl/FormatSettings.h"

using namespace chart;

namespace {

// Answers only for the two separators. The grouping pattern and the languages are left to the base
// class, whose answer still yields groups of three in the tests below.
class TFixedLocale final : public os::TLocaleSource {
public:
    TFixedLocale(const char* decimal, const char* thousands) : decimal_(decimal), thousands_(thousands) {}
    std::optional<std::string> DecimalSymbol() const override { return decimal_; }
    std::optional<std::string> ThousandsSymbol() const override { return thousands_; }

private:
    std::string decimal_;
    std::string thousands_;
};

// Form1's chart under format settings of the test's own, restored afterwards.
class AxisReading : public testing::Test {
protected:
    // The constructor body runs after every member is built, so the series are set up with the
    // format override already in force. On the way out the override goes first, then the series,
    // and the chart last.
    AxisReading() { SetUpLikeForm1Chart(chart, series1, series2); }

    // Reads the process's format settings at each call. A layout made earlier keeps its old
    // labels, so a test that changes the settings has to call this again.
    TChartLayout Layout(double width = 400, double height = 250, double ratio = 1) const {
        TChartLayout layout;
        // The format the user's settings give, as the screen passes it.
        LayoutChart(chart, width, height, ratio, TFixedTextMetrics(), TUserSettings{rtl::FormatSettings(), {}}, layout);
        return layout;
    }
    static std::vector<std::string> Texts(const std::vector<TPlacedText>& labels) {
        std::vector<std::string> texts;
        for (const TPlacedText& label : labels) texts.push_back(label.Text.Bytes());
        return texts;
    }

    TChart chart;
    TPointSeries series1;
    TPointSeries series2;

private:
    // LabelValue depends on this format: strtod stops at the first character it cannot convert, so
    // "1,000,000" would read as 1.
    const rtl::TFormatSettingsOverride settings_{rtl::TFormatSettings{'.', '\0'}};
};

// What a label printed with "." and no grouping stands for.
double LabelValue(const TPlacedText& label, const TAxisScale& scale) {
    double value = std::strtod(label.Text.Bytes().c_str(), nullptr);
    // With a shared power of 17 the label "0.5" stands for 5e16. An offset in the scale is not
    // added, so this reads only axes without one.
    if (scale.HasPower) value *= std::pow(10.0, scale.Power);
    return value;
}

// xs and ys run in parallel: both need the same length and at least one entry, since the first
// point also serves as the fixed coordinate when ticks are read.
struct TReadingCase {
    const char* name;
    std::vector<double> xs;
    std::vector<double> ys;
};

// The single point spans no range at all, yet both axes must still show at least two labels.
const TReadingCase ReadingCases[] = {
    {"SmallWholeNumbers", {0, 10}, {0, 10}},
    {"Negative", {-7.5, -2.25}, {-3.5, 7.25}},
    {"Millions", {1e6, 5e6}, {2e6, 3e6}},
    {"SharedPower", {1e20, 5e20}, {-4e21, 1e21}},
    {"OnePoint", {2}, {2}},
};

// The fault this guards against: squares drawn on the back wall, the 3-D depth up and to the
// right of their values on the axes in front (a point at 2 read as about 2.2).
TEST_F(AxisReading, EverySquaresCentreReadsAsItsValueOnTheTicksWithinAPixel) {
    for (const TReadingCase& c : ReadingCases) {
        for (double ratio : {1.0, 1.25, 1.5, 2.0, 3.0}) {
            SCOPED_TRACE(testing::Message() << c.name << " at ratio " << ratio);
            // The series outlives each pass, so points of the previous case or ratio would
            // otherwise widen the axes.
            series1.Clear();
            for (std::size_t i = 0; i < c.xs.size(); ++i) series1.AddXY(c.xs[i], c.ys[i], {}, clRed);
            const TChartLayout layout = Layout(400, 250, ratio);
            // One device pixel in layout units: at ratio 2 it is 0.5. Squares are in device
            // pixels, ticks and label boxes in layout units.
            const double pixel = 1 / ratio;
            ASSERT_GE(layout.LeftAxis.Labels.size(), 2u);
            ASSERT_GE(layout.BottomAxis.Labels.size(), 2u);
            for (std::size_t i = 0; i < layout.LeftAxis.Labels.size(); ++i) {
                const double value = LabelValue(layout.LeftAxis.Labels[i], layout.LeftAxis.Scale);
                // Asks where a square would sit if its value were exactly the tick's. Only the
                // height is compared, so any x will do.
                const TDeviceRect square = layout.PointSquare(0, c.xs[0], value);
                // Dividing by 2.0 keeps the half: at ratio 2, edges 100 and 107 give a centre of
                // 103.5 device pixels, or 51.75 units.
                EXPECT_NEAR((square.Top + square.Bottom) / 2.0 * pixel, layout.LeftAxis.TickPositions[i], pixel)
                    << layout.LeftAxis.Labels[i].Text.Bytes();
            }
            for (std::size_t i = 0; i < layout.BottomAxis.Labels.size(); ++i) {
                const double value = LabelValue(layout.BottomAxis.Labels[i], layout.BottomAxis.Scale);
                const TDeviceRect square = layout.PointSquare(0, value, c.ys[0]);
                EXPECT_NEAR((square.Left + square.Right) / 2.0 * pixel, layout.BottomAxis.TickPositions[i], pixel)
                    << layout.BottomAxis.Labels[i].Text.Bytes();
                const TRectF& box = layout.BottomAxis.Labels[i].Box;
                EXPECT_NEAR((box.Left + box.Right) / 2, layout.BottomAxis.TickPositions[i], 1e-9) << "under its tick";
            }
            for (std::size_t i = 0; i < layout.LeftAxis.Labels.size(); ++i) {
                const TRectF& box = layout.LeftAxis.Labels[i].Box;
                EXPECT_NEAR((box.Top + box.Bottom) / 2, layout.LeftAxis.TickPositions[i], 1e-9) << "beside its tick";
            }
            // The squares of the data stay whole on the back wall, off the floor and the left wall.
            for (const TDeviceSquare& q : layout.Series[0].Squares) {
                // A square stores just its corner, as the size is shared by the whole series.
                const TDeviceRect rect{q.X, q.Y, q.X + layout.Series[0].Width, q.Y + layout.Series[0].Height};
                EXPECT_TRUE(layout.PlotDevice.Contains(rect));
                EXPECT_LE(rect.Bottom * pixel, layout.Plot.Bottom + 1e-9);
                EXPECT_GE(rect.Left * pixel, layout.Plot.Left - 1e-9);
            }
        }
    }
}

TEST_F(AxisReading, EachPointsLabelIsCentredUnderItsSquare) {
    for (double ratio : {1.0, 1.5, 2.0}) {
        SCOPED_TRACE(ratio);
        series1.Clear();
        series2.Clear();
        for (int i = 1; i <= 4; ++i) series1.AddXY(i * 10, i, "Button 1", clRed);
        series2.AddXY(25, 3, "Button 2", clBlue);
        const TChartLayout layout = Layout(400, 250, ratio);
        ASSERT_TRUE(layout.BottomAxis.ShowsPointLabels);
        ASSERT_GE(layout.BottomAxis.Labels.size(), 3u);
        for (int i = 1; i <= 4; ++i) {
            // Repeats the coordinates given to AddXY above, so this is the square of point i
            // itself.
            const TDeviceRect square = layout.PointSquare(0, i * 10, i);
            const double centre = (square.Left + square.Right) / 2.0 / ratio;
            bool found = false;
            for (const TPlacedText& label : layout.BottomAxis.Labels) {
                // Labels are searched by position, not by index. The tolerance is half a device
                // pixel, 0.25 units at ratio 2.
                found = found || std::fabs((label.Box.Left + label.Box.Right) / 2 - centre) <= 0.5 / ratio + 1e-9;
            }
            EXPECT_TRUE(found) << "a label under the square of point " << i;
        }
    }
}

// Regression: the axes grouped by threes whatever the user's grouping.
TEST_F(AxisReading, DigitsGroupAsTheUserSets) {
    series1.AddXY(0, 0, {}, clRed);
    series1.AddXY(2e6, 2.5, {}, clRed);
    TChartLayout layout;
    // The pattern takes three digits from the right, then twos: 2000000 becomes 20,00,000 and not
    // 2,000,000. These settings go straight to LayoutChart, bypassing the fixture's override.
    const rtl::TFormatSettings indian{'.', ',', rtl::DigitGroupingFrom("3;2;0")};
    LayoutChart(chart, 400, 250, 1, TFixedTextMetrics(), TUserSettings{indian, {}}, layout);
    const auto bottom = Texts(layout.BottomAxis.Labels);
    EXPECT_NE(std::find(bottom.begin(), bottom.end(), "20,00,000"), bottom.end()) << bottom.back();
    for (const std::string& label : bottom) EXPECT_LE(label.size(), MaxTickLabelLength) << label;
}

TEST_F(AxisReading, NumbersFollowTheFormatSettingsAndTheirRereading) {
    series1.AddXY(0, 0, {}, clRed);
    series1.AddXY(2e6, 2.5, {}, clRed);
    // The separator is three bytes in UTF-8, while a label's separator is a single byte, so the
    // labels are expected to carry the no-break space 0xA0 instead.
    rtl::ReadFormatSettings(TFixedLocale(",", "\xE2\x80\xAF")); // glibc's ru_RU
    TChartLayout layout = Layout();
    auto left = Texts(layout.LeftAxis.Labels);
    auto bottom = Texts(layout.BottomAxis.Labels);
    EXPECT_NE(std::find(left.begin(), left.end(), "2,5"), left.end());
    // The literal is split because a hex escape takes in every hex digit after it, and the zeros
    // would become part of it.
    EXPECT_NE(std::find(bottom.begin(), bottom.end(), "2\xA0" "000\xA0" "000"), bottom.end());

    rtl::ReadFormatSettings(TFixedLocale(".", ","));
    layout = Layout();
    left = Texts(layout.LeftAxis.Labels);
    bottom = Texts(layout.BottomAxis.Labels);
    EXPECT_NE(std::find(left.begin(), left.end(), "2.5"), left.end());
    EXPECT_NE(std::find(bottom.begin(), bottom.end(), "2,000,000"), bottom.end());

    // With no points left in either series the axis still gets ticks, and those must follow the
    // newly read format too.
    series1.Clear();
    rtl::ReadFormatSettings(TFixedLocale(",", "."));
    // Texts copies the strings, so the temporary layout may go at the end of this statement.
    bottom = Texts(Layout().BottomAxis.Labels);
    EXPECT_NE(std::find(bottom.begin(), bottom.end(), "0,2"), bottom.end()) << "the empty chart's bottom axis";
}

} // namespace
