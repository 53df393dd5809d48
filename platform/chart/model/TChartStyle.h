#pragma once

#include <string_view>

#include "TChartCanvas.h"
#include "forms/TSystemColors.h"

namespace chart {

// The chart's look: its fonts, which both backends' canvases set their texts in, and its
// colours, which the painter paints in.

// The family of the chart's fonts: Tahoma, a face every Windows and Wine have, with Cyrillic,
// whatever the form's font. The Windows canvas asks GDI for it by this name. A Linux desktop
// seldom has it, and Qt would set a missing family in whatever face fontconfig matches to its
// name: the Qt canvas sets the chart's texts in the desktop's own sans-serif face instead, which
// stands in for Tahoma as it stands in for the form's "MS Sans Serif".
inline constexpr std::string_view ChartFontFamily = "Tahoma";

// A font of the chart: its size in logical units (pixels at 96 dots per inch), and whether it
// is bold; in ChartFontFamily.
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
