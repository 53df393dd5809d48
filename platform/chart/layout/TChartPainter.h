#pragma once

#include "chart/model/TChartCanvas.h"
#include "TChartLayout.h"

namespace chart {

// Paints a laid-out chart: the panel, the walls, grid and axes, the labels, the title, the
// points' squares (series in order, each point in its own colour) and the legend.
void PaintChart(const TChartLayout& layout, TChartCanvas& canvas);
// Paints the chart's plain panel alone, over width x height logical units, in the panel's
// colour of the system colours.
void PaintPanel(double width, double height, const forms::TSystemColors& colors, TChartCanvas& canvas);

} // namespace chart
