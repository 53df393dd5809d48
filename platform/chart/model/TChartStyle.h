#pragma once

#include "TChartCanvas.h"
#include "forms/TSystemColors.h"

namespace chart {

// The chart's look: its fonts, which both backends' canvases set their texts in, and its
// colours, which the painter paints in.

// A font of the chart: its size in logical units (pixels at 96 dots per inch), and whether it
// is bold. The canvas sets it in the family its platform gives the application.
struct TChartFont {
    int Size;
    bool Bold;
};

// The chart's texts take three fonts: the title's, one the axes and the legend share, and a
// smaller one for the raised exponent of a scale caption.
inline constexpr int ChartFontCount = 3;
inline constexpr TChartFont ChartFonts[ChartFontCount] = {{13, true}, {11, false}, {8, false}};

// Which of ChartFonts a text of the role is set in.
constexpr int ChartFontIndex(TFontRole role) {
    if (role == TFontRole::Title) return 0;
    return role == TFontRole::Exponent ? 2 : 1;
}
constexpr TChartFont ChartFontOf(TFontRole role) { return ChartFonts[ChartFontIndex(role)]; }

// The chart's colours, all from the system colours: the panel and what is drawn on it in the
// button face's colours, the legend in the window's, the marks in the tooltips'. Under the usual
// light theme: a light grey panel, grey walls and grid, black axes and text, a navy title.
struct TChartPalette {
    TColor Panel;
    TColor SideWall;
    TColor WallEdge;
    TColor Grid;
    TColor Axis; // and the texts on the panel
    TColor Title;
    TColor LegendBackground;
    TColor LegendText; // and the legend's frames
    TColor MarkBackground;
    TColor MarkText; // and the marks' frames and arrows
};
TChartPalette PaletteOf(const forms::TSystemColors& colors);

} // namespace chart
