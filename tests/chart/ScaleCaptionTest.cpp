/*
 * Checks the captions that name an axis's power of ten and offset, in two stages. The first test
 * hands ready-made scales to MakeScaleCaption and compares the resulting runs, then the geometry
 * of their boxes. The second lays out whole charts from extreme points, so the scales come from
 * LayoutChart itself, and checks where the captions land among everything else drawn. Both measure
 * text with TFixedTextMetrics, so positions do not depend on a real font.
 */
#include "chart/layout/TChartLayout.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "FixedTextMetrics.h"
#include "Form1ChartSettings.h"
#include "chart/model/TPointSeries.h"
#include "rtl/FormatSettings.h"

using namespace chart;

namespace {

using TKind = TCaptionRun::TKind;

// A run without its box, so that whole vectors of runs compare by kind and bytes alone; the boxes
// are checked separately.
struct TRunText {
    TKind kind;
    std::string text;
    friend bool operator==(const TRunText&, const TRunText&) = default;
};

// Lets a failed EXPECT_EQ print runs in words. The array is indexed by the numeric value of the
// kind, so its words must stand in the order of TKind's values, and a new kind needs a word here
// or the index runs past the end.
std::ostream& operator<<(std::ostream& out, const TRunText& run) {
    const char* kinds[] = {"text", "exponent", "times"};
    return out << kinds[static_cast<int>(run.kind)] << " '" << run.text << "'";
}

// The scale is filled by position, so the cases below depend on the field order of TAxisScale.
struct TCaptionCase {
    const char* name;
    TAxisScale scale;
    std::vector<TRunText> runs;
};

// How a scale is written: "×10" with a raised exponent for the power, the offset after it with
// its sign set apart, a far offset as its mantissa times a power of ten.
TEST(ScaleCaption, WritesThePowerAndTheOffsetAsAReaderWould) {
    // PowerAndOffset reads as power -16, then a positive offset of 1: times sign, 10, raised -16,
    // " + 1". A mantissa of exactly 1 is dropped before a power, so 1 with 17 gives "+ 10" and a
    // raised 17, while 1,5 with 300 keeps its mantissa and times sign. The sign has a space before
    // it only when a power precedes it. The literals break after \xA0 because the hex escape would
    // otherwise swallow the digits 345.
    const TCaptionCase cases[] = {
        {"PowerAndOffset", {true, -16, true, false, "1", 0},
         {{TKind::Times, ""}, {TKind::Text, "10"}, {TKind::Exponent, "-16"}, {TKind::Text, " + 1"}}},
        {"PowerOnly", {true, 17, false, false, "", 0},
         {{TKind::Times, ""}, {TKind::Text, "10"}, {TKind::Exponent, "17"}}},
        {"OffsetAPowerOfTen", {false, 0, true, false, "1", 17},
         {{TKind::Text, "+ "}, {TKind::Text, "10"}, {TKind::Exponent, "17"}}},
        {"NegativeFarOffset", {false, 0, true, true, "1,5", 300},
         {{TKind::Text, "- 1,5"}, {TKind::Times, ""}, {TKind::Text, "10"}, {TKind::Exponent, "300"}}},
        {"NegativeOffsetInFull", {true, 3, true, true, "12\xA0" "345", 0},
         {{TKind::Times, ""}, {TKind::Text, "10"}, {TKind::Exponent, "3"}, {TKind::Text, " - 12\xA0" "345"}}},
        {"Nothing", {}, {}},
    };
    for (const TCaptionCase& c : cases) {
        SCOPED_TRACE(c.name);
        const TScaleCaption caption = MakeScaleCaption(c.scale, 20, 30, TFixedTextMetrics());
        std::vector<TRunText> runs;
        for (const TCaptionRun& run : caption.Runs) runs.push_back({run.Kind, run.Text.Bytes()});
        EXPECT_EQ(runs, c.runs);
        EXPECT_EQ(caption.Empty(), c.scale.Empty());
        // Starts at the left edge passed to MakeScaleCaption and moves to each run's right edge,
        // so a gap or an overlap between runs fails. Any space between them has to be part of a
        // run's text.
        double x = 20;
        for (const TCaptionRun& run : caption.Runs) {
            EXPECT_DOUBLE_EQ(run.Box.Left, x) << "side by side";
            // Holds for the times sign too, whose text is empty, so its width cannot come from
            // measuring that text.
            EXPECT_GT(run.Box.Width(), 0);
            EXPECT_TRUE(caption.Box.Contains(run.Box));
            x = run.Box.Right;
            if (run.Kind == TKind::Exponent) {
                EXPECT_DOUBLE_EQ(run.Box.Top, caption.Box.Top) << "raised";
                EXPECT_LT(run.Box.Bottom, caption.Box.Bottom - 2);
            } else {
                EXPECT_DOUBLE_EQ(run.Box.Bottom, caption.Box.Bottom);
            }
        }
    }
}

// One point for each of two series, and whether the left and the bottom axis are expected to get a
// caption.
struct TPlacementCase {
    const char* name;
    double x1, y1, x2, y2;
    bool left;
    bool bottom;
};

// Wherever a caption is, it lies inside the chart and touches nothing else drawn: not the
// title, the legend, the walls, the floor, the axes with their ticks, the labels, nor the
// other caption, at any size and pixel ratio.
TEST(ScaleCaption, LiesInTheMarginClearOfEverythingAtEveryRatio) {
    const rtl::TFormatSettings format{',', '\xA0'};
    // The spans are tiny beside the values or the values are far from one. Doubles near 1e17 lie
    // 16 apart, so FarOffBoth spans a single step, and 2e-15 above 1 is about nine steps. Only
    // NarrowAroundOne has an ordinary axis, x from 0 to 10, which must stay without a caption.
    const TPlacementCase cases[] = {
        {"NarrowAroundOne", 0, 1, 10, 1 + 2e-15, true, false},
        {"FarOffBoth", 1e17, 1e17, 1e17 + 16, 1e17 + 16, true, true},
        {"SharedPowers", 0, -4e21, 5e20, 1e21, true, true},
        {"TinyBoth", 0, 0, 3e-300, 3e-300, true, true},
        {"FarNegative", -1.234567e300, -1.234567e300, -1.234567e300 * (1 - 1e-14), -1.234567e300 * (1 - 1e-14), true,
         true},
    };
    for (const TPlacementCase& c : cases) {
        for (const auto& size : {std::pair{400.0, 250.0}, {300.0, 180.0}, {900.0, 600.0}}) {
            for (double ratio : {1.0, 1.25, 1.5, 1.75, 2.0, 3.0}) {
                SCOPED_TRACE(testing::Message() << c.name << " " << size.first << "x" << size.second << " ratio "
                                                << ratio);
                // Built anew for each size and ratio, since points added to a kept series would
                // pile up.
                TChart chart;
                TPointSeries series1;
                TPointSeries series2;
                SetUpLikeForm1Chart(chart, series1, series2);
                series1.AddXY(c.x1, c.y1, {}, clRed);
                series2.AddXY(c.x2, c.y2, {}, clBlue);
                TChartLayout layout;
                LayoutChart(chart, size.first, size.second, ratio, TFixedTextMetrics(), TUserSettings{format, {}}, layout);
                // Must hold before the overlap checks mean anything: empty captions are skipped
                // below, so a missing one would pass unnoticed. The same goes for the legend,
                // whose box is compared only as one that is shown.
                ASSERT_EQ(!layout.LeftAxis.Caption.Empty(), c.left);
                ASSERT_EQ(!layout.BottomAxis.Caption.Empty(), c.bottom);
                ASSERT_TRUE(layout.ShowLegend);

                const TRectF& plot = layout.Plot;
                // The frame grows by the depth to the left and downwards only, where the front
                // axes and their ticks stand; at the top and right just half a line's width is
                // added.
                const double depth = layout.Depth;
                // The walls, the floor, the axes in front and their ticks, with the lines' width.
                const TRectF frame{plot.Left - depth - TickLength - 0.5, plot.Top - 0.5, plot.Right + 0.5,
                                   plot.Bottom + depth + TickLength + 0.5};
                std::vector<TRectF> taken{frame, layout.LegendBox};
                for (const TPlacedText& line : layout.TitleLines) taken.push_back(line.Box);
                for (const TPlacedText& label : layout.LeftAxis.Labels) taken.push_back(label.Box);
                for (const TPlacedText& label : layout.BottomAxis.Labels) taken.push_back(label.Box);
                const TRectF chartBox{0, 0, layout.Width, layout.Height};
                for (const TScaleCaption* caption : {&layout.LeftAxis.Caption, &layout.BottomAxis.Caption}) {
                    if (caption->Empty()) continue;
                    EXPECT_TRUE(chartBox.Contains(caption->Box));
                    for (const TRectF& other : taken) {
                        EXPECT_FALSE(caption->Box.Intersects(other))
                            << caption->Box.Left << "," << caption->Box.Top << " " << caption->Box.Right << ","
                            << caption->Box.Bottom << " meets " << other.Left << "," << other.Top << " "
                            << other.Right << "," << other.Bottom;
                    }
                }
                // The captions are not in the taken list, where each would meet itself, so the
                // pair is compared here.
                EXPECT_FALSE(layout.LeftAxis.Caption.Box.Intersects(layout.BottomAxis.Caption.Box));
            }
        }
    }
}

} // namespace
