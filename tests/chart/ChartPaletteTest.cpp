// The chart is painted in the system colours it is given: under the usual light theme as it
// always was, and under a dark theme dark, with its texts readable on what they stand on.
#include <gtest/gtest.h>

#include "FixedTextMetrics.h"
#include "Form1ChartSettings.h"

#include <map>
#include <vector>

#include "chart/layout/TChartLayout.h"
#include "chart/layout/TChartPainter.h"
#include "chart/model/TPointSeries.h"

using namespace chart;

namespace {

// What a paint filled and wrote, by colour.
class TColourCanvas final : public TChartCanvas {
public:
    double TextWidth(const rtl::AnsiString& text, TFontRole role) const override { return metrics_.TextWidth(text, role); }
    double LineHeight(TFontRole role) const override { return metrics_.LineHeight(role); }
    void FillRect(const TRectF& rect, TColor color) override { fills.push_back({rect, color}); }
    void FillPolygon(std::span<const TPointF>, TColor color) override { polygons.push_back(color); }
    void DrawLine(TPointF, TPointF, TColor color) override { ++lines[color]; }
    void DrawText(const TRectF&, const rtl::AnsiString& text, TFontRole role, TColor color, TTextAlign) override {
        texts.push_back({text.Bytes(), role, color});
    }
    void FillSquares(std::span<const TDeviceSquare>, int, int, const TDeviceRect&) override {}

    struct TFill {
        TRectF rect;
        TColor color;
    };
    struct TText {
        std::string text;
        TFontRole role;
        TColor color;
    };
    std::vector<TFill> fills;
    std::vector<TColor> polygons;
    std::map<TColor, int> lines;
    std::vector<TText> texts;

private:
    TFixedTextMetrics metrics_;
};

TColourCanvas PaintWith(const forms::TSystemColors& colors) {
    TChart chart;
    TPointSeries series1;
    TPointSeries series2;
    SetUpLikeForm1Chart(chart, series1, series2);
    series1.Marks.Visible = true;
    series1.AddXY(1, 1.5);
    series2.AddXY(2, 2.5, "", clBlue);
    TChartLayout layout;
    LayoutChart(chart, 400, 250, 1, TFixedTextMetrics(), TUserSettings{{}, colors}, layout);
    TColourCanvas canvas;
    PaintChart(layout, canvas);
    return canvas;
}

TEST(ChartPalette, TheLightThemeGivesTheChartsUsualColours) {
    const TColourCanvas canvas = PaintWith(forms::TSystemColors());
    ASSERT_FALSE(canvas.fills.empty());
    EXPECT_EQ(canvas.fills[0].color, 0xF0F0F0u) << "the panel";
    EXPECT_EQ(canvas.polygons, (std::vector<TColor>{0xE8E8E8, 0xE8E8E8})) << "the left wall and the floor";
    EXPECT_GT(canvas.lines.at(0xC8C8C8), 0) << "the grid";
    EXPECT_GT(canvas.lines.at(0x808080), 0) << "the walls' edges";
    for (const auto& text : canvas.texts) {
        const TColor expected = text.role == TFontRole::Title ? 0x800000 : 0x000000;
        EXPECT_EQ(text.color, expected) << text.text;
    }
}

TEST(ChartPalette, ADarkThemeGivesADarkChartWithReadableTexts) {
    forms::TSystemColors dark;
    dark.Set(15, 0x303030); // clBtnFace
    dark.Set(16, 0x202020); // clBtnShadow
    dark.Set(18, 0xF0F0F0); // clBtnText
    dark.Set(5, 0x101010);  // clWindow
    dark.Set(8, 0xE0E0E0);  // clWindowText
    dark.Set(24, 0x404000); // clInfoBk
    dark.Set(23, 0xFFFFFF); // clInfoText
    const TColourCanvas canvas = PaintWith(dark);
    EXPECT_EQ(canvas.fills[0].color, 0x303030u) << "the panel in the button face's colour";
    bool legend = false;
    bool mark = false;
    for (const auto& fill : canvas.fills) {
        legend = legend || fill.color == 0x101010;
        mark = mark || fill.color == 0x404000;
        EXPECT_NE(fill.color, 0xFFFFFFu) << "nothing light left";
    }
    EXPECT_TRUE(legend) << "the legend in the window's colour";
    EXPECT_TRUE(mark) << "the marks in the tooltips' colour";
    for (const auto& text : canvas.texts) {
        EXPECT_TRUE(forms::IsLight(text.color)) << text.text << " is dark on a dark background";
    }
}

} // namespace
