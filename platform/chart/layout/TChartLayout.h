#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "TAxisTicks.h"
#include "TCoverageMap.h"
#include "TScaleCaption.h"
#include "TUserSettings.h"
#include "chart/model/TChart.h"
#include "chart/model/TChartCanvas.h"

namespace chart {

// A text placed in its box.
struct TPlacedText {
    rtl::AnsiString Text;
    TRectF Box;
};

// One axis: the data range it fits, where that range lies on the chart, and its labels.
// Positions run along X for the bottom axis and along Y (downwards) for the left axis, in the
// front plane of the 3-D frame: where the axis in front shows a value, and where the centre of
// a point's square lies (the squares stand in front; the back wall shows a value's grid line
// the 3-D depth up and to the right).
class TAxisLayout {
public:
    // The fitted data range, finite with Low < High, and the logical position of Low (inset
    // from the front axis's end by the margin that keeps the extreme squares whole on the back
    // wall).
    long double Low = 0;
    long double High = 1;
    double LowPosition = 0;

    // The positions of the ticks on the axis in front (ascending values), their labels, and the
    // caption of the labels' shared power of ten or offset (empty when the labels are the
    // numbers).
    std::vector<double> TickPositions;
    std::vector<TPlacedText> Labels;
    TAxisScale Scale; // what the labels' numbers stand for
    TScaleCaption Caption;
    // True while the axis shows the points' labels instead of numbers.
    bool ShowsPointLabels = false;

    // The logical position of a value; finite for every finite value.
    double Position(long double value) const { return static_cast<double>(LowPosition + (value - Low) * scale_); }
    // The same for a point's coordinate, faster; the squares and the point labels use this.
    double PointPosition(double value) const {
        if (doubleMapping_) return LowPosition + (value - lowDouble_) * scaleDouble_;
        return Position(value);
    }
    // The value at a logical position: the inverse of Position, up to rounding.
    long double Value(double position) const { return Mapping().Value(position); }
    // The mapping from positions to values alone (what the view's gestures read).
    TAxisMapping Mapping() const { return {Low, LowPosition, scale_}; }
    void SetMapping(long double low, long double high, double lowPosition, double highPosition);

private:
    long double scale_ = 1;
    bool doubleMapping_ = false;
    double lowDouble_ = 0;
    double scaleDouble_ = 1;
};

// One series' squares in drawing order, in device pixels, without those that could not be seen:
// a square wholly outside the plot, and one whose every pixel inside the plot is covered by the
// squares drawn after it, of this series and of later ones, together (whatever their sizes).
// Squares more than 448 pixels wide inside the plot are always kept.
struct TSeriesSquares {
    const TChartSeries* Series = nullptr;
    int Width = 0;
    int Height = 0;
    std::vector<TDeviceSquare> Squares;
};

// One legend entry: the series' name and a square swatch in its colour.
struct TLegendEntry {
    TPlacedText Text;
    TRectF Swatch;
    TColor Color;
};

// A point's caption box, with the arrow from its square to the box (From == To for none).
struct TMarkLayout {
    TPlacedText Caption;
    TPointF ArrowFrom;
    TPointF ArrowTo;
};

// Everything the painter needs, computed from the chart, its size and its pixel ratio. Logical
// units unless named otherwise; edges of rectangles lie on device pixels.
struct TChartLayout {
    double Width = 0;
    double Height = 0;
    double PixelRatio = 1;
    // How the layout prints numbers (the axes' labels, the marks), what the system colours
    // stand for, and the language what it shows is read out in.
    rtl::TFormatSettings Format;
    forms::TSystemColors Colors;
    rtl::TLanguage Language = rtl::TLanguage::English;

    std::vector<TPlacedText> TitleLines;
    // The back wall, where the points are drawn; the 3-D depth (0 without the 3-D view); the
    // left wall and the floor in front of it, as polygons.
    TRectF Plot;
    double Depth = 0;
    std::array<TPointF, 4> LeftWall{};
    std::array<TPointF, 4> Floor{};
    bool FillBackWall = false;
    TColor BackWallColor = clWhite;
    // Where the squares are drawn, each cut to it: the part of the back wall that the axes in
    // front span (all of it but the depth at the top and at the right), in logical units and in
    // device pixels. A view set by hand spans it from edge to edge.
    TRectF PlotArea;
    TDeviceRect PlotDevice;

    TAxisLayout LeftAxis;
    TAxisLayout BottomAxis;

    bool ShowLegend = false;
    TRectF LegendBox;
    std::vector<TLegendEntry> Legend;

    std::vector<TSeriesSquares> Series;
    // The caption boxes of the series whose Marks are visible, in drawing order, none
    // overlapping another.
    std::vector<TMarkLayout> Marks;
    // Scratch storage for finding hidden squares (a bit per device pixel of the plot), given
    // back once the squares are placed: a frame's allocation costs less than the memory held.
    TCoverageMap Coverage;

    // The device square that a point of the series at the given position in the chart gets.
    TDeviceRect PointSquare(std::size_t series, double x, double y) const;
    // What the view's gestures read of this layout (TChartView takes a layout through it).
    operator TViewFrame() const { return {Width, Height, PlotArea, BottomAxis.Mapping(), LeftAxis.Mapping()}; }
};

// The length of the axes' ticks, logical units.
inline constexpr double TickLength = 4;

// Lays the chart out at width x height logical units on a device with the given pixel ratio
// (device pixels per logical unit, > 0), in the user's settings. Reuses layout's storage; never
// fails on any values of the points (non-finite ones are not drawn).
void LayoutChart(const TChart& chart, double width, double height, double pixelRatio, const TTextMetrics& metrics,
                 const TUserSettings& settings, TChartLayout& layout);

} // namespace chart
