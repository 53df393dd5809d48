// What a screen reader reads of the chart, in the order a sighted user reads it.

#include "chart/screen/ScreenReaderItems.h"

#include <gtest/gtest.h>

#include "FixedTextMetrics.h"
#include "Form1ChartSettings.h"

#include <string>
#include <vector>

#include "chart/model/TPointSeries.h"

using namespace chart;

namespace {

// A chart with its two series attached on construction. Read lays the chart out afresh into the
// layout member and then lists the items from it, so a test may compare items with f.layout only
// after calling Read, and sees the layout of the latest call.
struct TReadFixture {
    TChart chart;
    TPointSeries series1;
    TPointSeries series2;
    TFixedTextMetrics metrics;
    TChartLayout layout;
    TReadFixture() { SetUpLikeForm1Chart(chart, series1, series2); }
    std::vector<TScreenReaderItem> Read(char separator, std::size_t pointsPerSeries = 100,
                                   rtl::TLanguage language = rtl::TLanguage::English) {
        LayoutChart(chart, 400, 250, 1, metrics, {{separator, '\0'}, {}, language}, layout);
        return ScreenReaderItems(chart, layout, pointsPerSeries);
    }
};

// Keeps the items' order and their raw bytes; a caller that needs UTF-8 converts them itself.
std::vector<std::string> Texts(const std::vector<TScreenReaderItem>& items, TScreenReaderItem::TKind kind) {
    std::vector<std::string> texts;
    for (const TScreenReaderItem& item : items) {
        if (item.Kind == kind) texts.push_back(item.Text.Bytes());
    }
    return texts;
}

// With a comma as decimal separator, the coordinates are parted by a semicolon: "2,5; 3". A point
// with an empty label ends after its y, with no trailing comma. The order check compares kinds as
// numbers, so TKind's values must be declared in reading order.
TEST(ScreenReaderItems, TitleLegendAxesAndPointsInReadingOrder) {
    TReadFixture f;
    f.series1.AddXY(2.5, 3, "Button 1", clRed);
    f.series2.AddXY(1, -1.5, "", clBlue);
    const std::vector<TScreenReaderItem> items = f.Read(',');
    ASSERT_FALSE(items.empty());
    EXPECT_EQ(Texts(items, TScreenReaderItem::TKind::Title), std::vector<std::string>{"\xCF\xF0\xE8\xEC\xE5\xF0 \xE3\xF0\xE0\xF4\xE8\xEA\xE0"});
    EXPECT_EQ(Texts(items, TScreenReaderItem::TKind::LegendEntry), (std::vector<std::string>{"Series1", "Series2"}));
    EXPECT_EQ(Texts(items, TScreenReaderItem::TKind::Point),
              (std::vector<std::string>{"Series1: point 2,5; 3, Button 1", "Series2: point 1; -1,5"}));
    // The kinds come in reading order: the title, the legend, the axes, the points.
    for (std::size_t i = 1; i < items.size(); ++i) EXPECT_LE(items[i - 1].Kind, items[i].Kind) << i;
    // The axes' labels are the layout's, the left one's from the top down, each where it stands.
    std::vector<std::string> laidOut;
    // The layout holds the left labels from the bottom up, so inserting each at the front turns
    // them round; the bottom labels follow in their own order.
    for (const TPlacedText& label : f.layout.LeftAxis.Labels) laidOut.insert(laidOut.begin(), label.Text.Bytes());
    for (const TPlacedText& label : f.layout.BottomAxis.Labels) laidOut.push_back(label.Text.Bytes());
    EXPECT_EQ(Texts(items, TScreenReaderItem::TKind::AxisLabel), laidOut);
    // Below any top inside the chart, so the first left label passes.
    double lastTop = -1;
    for (const TScreenReaderItem& item : items) {
        EXPECT_LT(item.Box.Left, item.Box.Right) << item.Text.Bytes();
        if (item.Kind == TScreenReaderItem::TKind::AxisLabel && item.Box.Left < f.layout.Plot.Left) {
            EXPECT_GT(item.Box.Top, lastTop) << "left axis read downwards";
            lastTop = item.Box.Top;
        }
    }
}

TEST(ScreenReaderItems, PointsOutOfViewAndBeyondTheLimitAreNotRead) {
    TReadFixture f;
    for (int i = 0; i < 10; ++i) f.series1.AddXY(i, i);
    // Ten points in one series and none in the other, so the limit of 3 leaves three in all.
    EXPECT_EQ(Texts(f.Read('.', 3), TScreenReaderItem::TKind::Point).size(), 3u);
    f.chart.View.SetRanges({-0.5, 1.5}, {-0.5, 1.5}, 300, 200); // a view set by hand showing the first points
    // The default limit of 100 exceeds the ten points, so only the view cuts here: 0 and 1 lie
    // within -0.5 to 1.5, 2 does not. Read lays out again and has to keep the ranges set by hand.
    const std::vector<std::string> shown = Texts(f.Read('.'), TScreenReaderItem::TKind::Point);
    EXPECT_EQ(shown, (std::vector<std::string>{"Series1: point 0; 0", "Series1: point 1; 1"}));
}

TEST(ScreenReaderItems, PointsAreReadInTheLayoutsLanguageWithNumbersAsPeopleWriteThem) {
    TReadFixture f;
    // Values chosen around the switch to powers: 1000000 and 0,0001 are written in full, -1e15 as
    // -1E15.
    f.series1.AddXY(1e6, 0.0001, "Button 1", clRed);
    f.series2.AddXY(1500000, -1e15, "", clBlue);
    // Converts to UTF-8 because the expected Russian text below is compared in that encoding. Only
    // the word for a point changes with the language; the comma comes from the separator in both.
    const auto points = [&](rtl::TLanguage language) {
        std::vector<std::string> texts;
        for (const std::string& text : Texts(f.Read(',', 100, language), TScreenReaderItem::TKind::Point)) {
            texts.push_back(rtl::AnsiString(text).ToUtf8());
        }
        return texts;
    };
    EXPECT_EQ(points(rtl::TLanguage::English),
              (std::vector<std::string>{"Series1: point 1000000; 0,0001, Button 1", "Series2: point 1500000; -1E15"}));
    EXPECT_EQ(points(rtl::TLanguage::Russian),
              (std::vector<std::string>{"Series1: точка 1000000; 0,0001, Button 1", "Series2: точка 1500000; -1E15"}));
}

} // namespace
