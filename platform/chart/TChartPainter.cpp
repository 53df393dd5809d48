#include "TChartPainter.h"

#include <algorithm>

#include "TChartColors.h"

namespace chart {
namespace {

constexpr TColor PanelColor = RgbOf(clBtnFace);
constexpr TColor SideWallColor = 0xE8E8E8;
constexpr TColor WallEdgeColor = 0x808080;
constexpr TColor GridColor = 0xC8C8C8;
constexpr TColor AxisColor = 0x000000;
constexpr TColor TextColor = 0x000000;
constexpr TColor TitleColor = 0x800000; // navy
constexpr TColor LegendBackground = 0xFFFFFF;
constexpr TColor MarkBackground = 0xE1FFFF; // pale yellow

void FrameRect(TChartCanvas& canvas, const TRectF& rect, TColor color) {
    canvas.DrawLine({rect.Left, rect.Top}, {rect.Right, rect.Top}, color);
    canvas.DrawLine({rect.Right, rect.Top}, {rect.Right, rect.Bottom}, color);
    canvas.DrawLine({rect.Right, rect.Bottom}, {rect.Left, rect.Bottom}, color);
    canvas.DrawLine({rect.Left, rect.Bottom}, {rect.Left, rect.Top}, color);
}

void PaintWallsAndGrid(const TChartLayout& layout, TChartCanvas& canvas) {
    const TRectF& plot = layout.Plot;
    const double depth = layout.Depth;
    if (layout.FillBackWall) canvas.FillRect(plot, layout.BackWallColor);
    if (depth > 0) {
        canvas.FillPolygon(layout.LeftWall, SideWallColor);
        canvas.FillPolygon(layout.Floor, SideWallColor);
    }
    // Grid lines on the back wall, carried over the floor and the left wall to the ticks of the
    // axes in front, which lie the depth down and to the left.
    for (double x : layout.BottomAxis.TickPositions) {
        canvas.DrawLine({x + depth, plot.Top}, {x + depth, plot.Bottom}, GridColor);
        if (depth > 0) canvas.DrawLine({x + depth, plot.Bottom}, {x, plot.Bottom + depth}, GridColor);
    }
    for (double y : layout.LeftAxis.TickPositions) {
        canvas.DrawLine({plot.Left, y - depth}, {plot.Right, y - depth}, GridColor);
        if (depth > 0) canvas.DrawLine({plot.Left, y - depth}, {plot.Left - depth, y}, GridColor);
    }
    FrameRect(canvas, plot, WallEdgeColor);
    if (depth > 0) {
        canvas.DrawLine({plot.Right, plot.Bottom}, {plot.Right - depth, plot.Bottom + depth}, WallEdgeColor);
        canvas.DrawLine({plot.Left, plot.Top}, {plot.Left - depth, plot.Top + depth}, WallEdgeColor);
        canvas.DrawLine({plot.Left, plot.Bottom}, {plot.Left - depth, plot.Bottom + depth}, WallEdgeColor);
    }
}

// The caption's texts, and its multiplication signs as a cross of two lines over the middle of
// the text line (the code page has no such character).
void PaintScaleCaption(const TScaleCaption& caption, TChartCanvas& canvas) {
    for (const TCaptionRun& run : caption.Runs) {
        switch (run.Kind) {
        case TCaptionRun::TKind::Text:
            canvas.DrawText(run.Box, run.Text, TFontRole::Axis, TextColor, TTextAlign::Left);
            break;
        case TCaptionRun::TKind::Exponent:
            canvas.DrawText(run.Box, run.Text, TFontRole::Exponent, TextColor, TTextAlign::Left);
            break;
        case TCaptionRun::TKind::Times: {
            const double arm = std::max(1.0, run.Box.Width() / 2 - 1.5);
            const double x = (run.Box.Left + run.Box.Right) / 2;
            const double y = (run.Box.Top + run.Box.Bottom) / 2 + 0.5;
            canvas.DrawLine({x - arm, y - arm}, {x + arm, y + arm}, TextColor);
            canvas.DrawLine({x - arm, y + arm}, {x + arm, y - arm}, TextColor);
            break;
        }
        }
    }
}

void PaintAxes(const TChartLayout& layout, TChartCanvas& canvas) {
    const TRectF& plot = layout.Plot;
    const double depth = layout.Depth;
    const double frontLeft = plot.Left - depth;
    const double frontBottom = plot.Bottom + depth;
    canvas.DrawLine({frontLeft, plot.Top + depth}, {frontLeft, frontBottom}, AxisColor);
    canvas.DrawLine({frontLeft, frontBottom}, {plot.Right - depth, frontBottom}, AxisColor);
    for (double y : layout.LeftAxis.TickPositions) {
        canvas.DrawLine({frontLeft - TickLength, y}, {frontLeft, y}, AxisColor);
    }
    for (double x : layout.BottomAxis.TickPositions) {
        canvas.DrawLine({x, frontBottom}, {x, frontBottom + TickLength}, AxisColor);
    }
    for (const TPlacedText& label : layout.LeftAxis.Labels) {
        canvas.DrawText(label.Box, label.Text, TFontRole::Axis, TextColor, TTextAlign::Right);
    }
    for (const TPlacedText& label : layout.BottomAxis.Labels) {
        canvas.DrawText(label.Box, label.Text, TFontRole::Axis, TextColor, TTextAlign::Center);
    }
    PaintScaleCaption(layout.LeftAxis.Caption, canvas);
    PaintScaleCaption(layout.BottomAxis.Caption, canvas);
}

void PaintLegend(const TChartLayout& layout, TChartCanvas& canvas) {
    if (!layout.ShowLegend) return;
    canvas.FillRect(layout.LegendBox, LegendBackground);
    FrameRect(canvas, layout.LegendBox, AxisColor);
    for (const TLegendEntry& entry : layout.Legend) {
        // The face in the series' exact colour; the outline lies outside it.
        canvas.FillRect(entry.Swatch, entry.Color);
        const double outside = 1 / layout.PixelRatio;
        const TRectF& s = entry.Swatch;
        FrameRect(canvas, {s.Left - outside, s.Top - outside, s.Right, s.Bottom}, AxisColor);
        canvas.DrawText(entry.Text.Box, entry.Text.Text, TFontRole::Legend, TextColor, TTextAlign::Left);
    }
}

} // namespace

void PaintPanel(double width, double height, TChartCanvas& canvas) {
    canvas.FillRect({0, 0, width, height}, PanelColor);
}

void PaintChart(const TChartLayout& layout, TChartCanvas& canvas) {
    PaintPanel(layout.Width, layout.Height, canvas);
    PaintWallsAndGrid(layout, canvas);
    PaintAxes(layout, canvas);
    for (const TPlacedText& line : layout.TitleLines) {
        canvas.DrawText(line.Box, line.Text, TFontRole::Title, TitleColor, TTextAlign::Center);
    }
    for (const TSeriesSquares& series : layout.Series) {
        if (series.Squares.empty()) continue;
        canvas.FillSquares(series.Squares, series.Width, series.Height, layout.PlotDevice);
    }
    for (const TMarkLayout& mark : layout.Marks) {
        if (mark.ArrowFrom.Y != mark.ArrowTo.Y) canvas.DrawLine(mark.ArrowFrom, mark.ArrowTo, AxisColor);
        canvas.FillRect(mark.Caption.Box, MarkBackground);
        FrameRect(canvas, mark.Caption.Box, AxisColor);
        canvas.DrawText(mark.Caption.Box, mark.Caption.Text, TFontRole::Legend, TextColor, TTextAlign::Center);
    }
    PaintLegend(layout, canvas);
}

} // namespace chart
