/*
 * Draws a finished chart layout onto a canvas, back to front, so that what comes later covers what
 * came before. PaintChart derives one palette from the layout's system colours and hands it to the
 * helpers for walls and grid, axes and legend, drawing the title, squares and marks itself.
 * Positions come ready from the layout; the code here adds only small offsets such as the 3-D
 * depth, the tick length and a device pixel. Nothing is kept between calls, and the layout is only
 * read.
 */
#include "TChartPainter.h"

#include <algorithm>

#include "chart/store/TChartColors.h"
#include "chart/model/TChartStyle.h"

namespace chart {
namespace {

void FrameRect(TChartCanvas& canvas, const TRectF& rect, TColor color) {
    canvas.DrawLine({rect.Left, rect.Top}, {rect.Right, rect.Top}, color);
    canvas.DrawLine({rect.Right, rect.Top}, {rect.Right, rect.Bottom}, color);
    canvas.DrawLine({rect.Right, rect.Bottom}, {rect.Left, rect.Bottom}, color);
    canvas.DrawLine({rect.Left, rect.Bottom}, {rect.Left, rect.Top}, color);
}

// Tick positions are in the front plane, so on the back wall each line shifts by the depth, right
// for X and up for Y. With depth 10, a bottom tick at x = 100 gives a wall line at 110 and a
// slanted floor line from 110 back to 100.
void PaintWallsAndGrid(const TChartLayout& layout, const TChartPalette& palette, TChartCanvas& canvas) {
    const TRectF& plot = layout.Plot;
    const double depth = layout.Depth;
    // Without this fill the panel painted earlier by PaintChart shows through as the wall.
    if (layout.FillBackWall) canvas.FillRect(plot, layout.BackWallColor);
    if (depth > 0) {
        canvas.FillPolygon(layout.LeftWall, palette.SideWall);
        canvas.FillPolygon(layout.Floor, palette.SideWall);
    }
    // Grid lines on the back wall, carried over the floor and the left wall to the ticks of the
    // axes in front, which lie the depth down and to the left.
    for (double x : layout.BottomAxis.TickPositions) {
        canvas.DrawLine({x + depth, plot.Top}, {x + depth, plot.Bottom}, palette.Grid);
        if (depth > 0) canvas.DrawLine({x + depth, plot.Bottom}, {x, plot.Bottom + depth}, palette.Grid);
    }
    for (double y : layout.LeftAxis.TickPositions) {
        canvas.DrawLine({plot.Left, y - depth}, {plot.Right, y - depth}, palette.Grid);
        if (depth > 0) canvas.DrawLine({plot.Left, y - depth}, {plot.Left - depth, y}, palette.Grid);
    }
    // Framed after the grid, so that a grid line falling on the wall's edge does not show over it.
    FrameRect(canvas, plot, palette.WallEdge);
    if (depth > 0) {
        // The slanted edges of the floor and the left wall; the top right corner has none, as
        // neither face reaches it.
        canvas.DrawLine({plot.Right, plot.Bottom}, {plot.Right - depth, plot.Bottom + depth}, palette.WallEdge);
        canvas.DrawLine({plot.Left, plot.Top}, {plot.Left - depth, plot.Top + depth}, palette.WallEdge);
        canvas.DrawLine({plot.Left, plot.Bottom}, {plot.Left - depth, plot.Bottom + depth}, palette.WallEdge);
    }
}

// The caption's texts, and its multiplication signs as a cross of two lines over the middle of
// the text line (the code page has no such character).
void PaintScaleCaption(const TScaleCaption& caption, TColor color, TChartCanvas& canvas) {
    for (const TCaptionRun& run : caption.Runs) {
        switch (run.Kind) {
        case TCaptionRun::TKind::Text:
            canvas.DrawText(run.Box, run.Text, TFontRole::Axis, color, TTextAlign::Left);
            break;
        case TCaptionRun::TKind::Exponent:
            canvas.DrawText(run.Box, run.Text, TFontRole::Exponent, color, TTextAlign::Left);
            break;
        case TCaptionRun::TKind::Times: {
            // Half the cross's extent, leaving 1.5 units free on either side but never below 1: a
            // box 9 wide gives 3, a box 4 wide gives 1 instead of 0.5.
            const double arm = std::max(1.0, run.Box.Width() / 2 - 1.5);
            const double x = (run.Box.Left + run.Box.Right) / 2;
            const double y = (run.Box.Top + run.Box.Bottom) / 2 + 0.5;
            canvas.DrawLine({x - arm, y - arm}, {x + arm, y + arm}, color);
            canvas.DrawLine({x - arm, y + arm}, {x + arm, y - arm}, color);
            break;
        }
        }
    }
}

void PaintAxes(const TChartLayout& layout, const TChartPalette& palette, TChartCanvas& canvas) {
    const TRectF& plot = layout.Plot;
    const double depth = layout.Depth;
    // The corner where the front axes meet; with depth 0 it is the back wall's own bottom left
    // corner.
    const double frontLeft = plot.Left - depth;
    const double frontBottom = plot.Bottom + depth;
    canvas.DrawLine({frontLeft, plot.Top + depth}, {frontLeft, frontBottom}, palette.Axis);
    canvas.DrawLine({frontLeft, frontBottom}, {plot.Right - depth, frontBottom}, palette.Axis);
    for (double y : layout.LeftAxis.TickPositions) {
        canvas.DrawLine({frontLeft - TickLength, y}, {frontLeft, y}, palette.Axis);
    }
    for (double x : layout.BottomAxis.TickPositions) {
        canvas.DrawLine({x, frontBottom}, {x, frontBottom + TickLength}, palette.Axis);
    }
    for (const TPlacedText& label : layout.LeftAxis.Labels) {
        canvas.DrawText(label.Box, label.Text, TFontRole::Axis, palette.Axis, TTextAlign::Right);
    }
    for (const TPlacedText& label : layout.BottomAxis.Labels) {
        canvas.DrawText(label.Box, label.Text, TFontRole::Axis, palette.Axis, TTextAlign::Center);
    }
    PaintScaleCaption(layout.LeftAxis.Caption, palette.Axis, canvas);
    PaintScaleCaption(layout.BottomAxis.Caption, palette.Axis, canvas);
}

void PaintLegend(const TChartLayout& layout, const TChartPalette& palette, TChartCanvas& canvas) {
    if (!layout.ShowLegend) return;
    canvas.FillRect(layout.LegendBox, palette.LegendBackground);
    FrameRect(canvas, layout.LegendBox, palette.LegendText);
    for (const TLegendEntry& entry : layout.Legend) {
        // The face in the series' exact colour; the outline lies outside it.
        canvas.FillRect(entry.Swatch, entry.Color);
        // One device pixel in logical units, 0.5 at a ratio of 2. Only the left and top edges move
        // out by it, since the right and bottom lines, drawn at the face's end coordinates,
        // already lie beyond it.
        const double outside = 1 / layout.PixelRatio;
        const TRectF& s = entry.Swatch;
        FrameRect(canvas, {s.Left - outside, s.Top - outside, s.Right, s.Bottom}, palette.LegendText);
        canvas.DrawText(entry.Text.Box, entry.Text.Text, TFontRole::Legend, palette.LegendText, TTextAlign::Left);
    }
}

} // namespace

void PaintPanel(double width, double height, const forms::TSystemColors& colors, TChartCanvas& canvas) {
    canvas.FillRect({0, 0, width, height}, PaletteOf(colors).Panel);
}

void PaintChart(const TChartLayout& layout, TChartCanvas& canvas) {
    const TChartPalette palette = PaletteOf(layout.Colors);
    canvas.FillRect({0, 0, layout.Width, layout.Height}, palette.Panel);
    PaintWallsAndGrid(layout, palette, canvas);
    PaintAxes(layout, palette, canvas);
    for (const TPlacedText& line : layout.TitleLines) {
        canvas.DrawText(line.Box, line.Text, TFontRole::Title, palette.Title, TTextAlign::Center);
    }
    for (const TSeriesSquares& series : layout.Series) {
        // A series can have points and still no squares here, when all lie outside the plot or are
        // hidden by later ones.
        if (series.Squares.empty()) continue;
        canvas.FillSquares(series.Squares, series.Width, series.Height, layout.PlotDevice);
    }
    for (const TMarkLayout& mark : layout.Marks) {
        // Only the heights are compared, so ends at the same Y mean no arrow. The arrow precedes
        // the box, whose fill covers any part reaching inside.
        if (mark.ArrowFrom.Y != mark.ArrowTo.Y) canvas.DrawLine(mark.ArrowFrom, mark.ArrowTo, palette.Axis);
        canvas.FillRect(mark.Caption.Box, palette.MarkBackground);
        FrameRect(canvas, mark.Caption.Box, palette.MarkText);
        canvas.DrawText(mark.Caption.Box, mark.Caption.Text, TFontRole::Legend, palette.MarkText, TTextAlign::Center);
    }
    // Last, so that the legend stays readable over squares and marks it overlaps.
    PaintLegend(layout, palette, canvas);
}

} // namespace chart
