#pragma once

// The stages of LayoutChart that live in files of their own, and what the stages share. Not
// for use outside the chart's layout.

#include <cfloat>
#include <cstdint>
#include <vector>

#include "DeviceGeometry.h"
#include "TChartLayout.h"
#include "TCoverageMap.h"

namespace chart {

inline constexpr double Padding = 6; // around the chart's contents
inline constexpr double Gap = 6; // between title, plot, legend and neighbouring labels
inline constexpr double LabelGap = 2; // between a tick and its label
inline constexpr double DepthSize = 10; // the 3-D depth
inline constexpr double LegendInset = 4;

// A box of the given size centred on centre horizontally, moved inside [0, chartWidth] as far
// as it fits.
TRectF CentredBox(double centre, double width, double top, double height, double chartWidth);

// The largest double, the bound of every range an axis shows.
inline constexpr long double LargestDouble = DBL_MAX;
// How far beyond an axis's ends (in logical units) a tick or a point's label still counts as on it.
inline constexpr double TickSlack = 0.5;

// Fitting the ranges (TRangeFitting.cpp): for each axis, a range with Low < High holding every
// finite coordinate of the points. Fitted ranges are inset by the margins that keep the extreme
// squares whole; ranges of a view set by hand (not Fitted) span the plot from edge to edge.
struct TRange {
    long double Low;
    long double High;
};
struct TDataRanges {
    TRange X;
    TRange Y;
    bool Fitted = true;
};
TDataRanges FitRanges(const TChart& chart);

// Mapping the axes and settling the ticks (TAxisPlacement.cpp): places the plot between the
// title's bottom and the plot's right edge less the room the axes' labels take, maps both axes
// onto it, and chooses their ticks and labels; then the boxes of the left labels and of the
// power or offset texts.
void SettleAxes(const TChart& chart, const TDataRanges& ranges, double titleBottom, double plotRight,
                const TTextMetrics& metrics, TChartLayout& layout);
void PlaceAxisTexts(const TTextMetrics& metrics, TChartLayout& layout);
// The top of the labels under the bottom axis.
double BottomLabelsTop(const TChartLayout& layout);

// The points' labels under the bottom axis (TPointLabelPlacement.cpp), each centred under its
// point's square, in place of numbers. Overlapping labels are dropped from left to right,
// keeping the first and the last.
void LayoutBottomPointLabels(TAxisLayout& axis, const TChart& chart, const TChartLayout& layout,
                             const TTextMetrics& metrics);

// Laying out the squares (TSquareLayout.cpp): the squares in device pixels of the points that
// show, those that later squares hide left out, with coverage as the scratch map.
void LayoutSquares(const TChart& chart, TChartLayout& layout, TCoverageMap& coverage);

// The marks' caption boxes (TMarkPlacement.cpp), after the squares they point at.
void LayoutMarks(const TChart& chart, const TTextMetrics& metrics, TChartLayout& layout);

} // namespace chart
