#pragma once

#include "TChartCanvas.h"
#include "TChartLayout.h"

namespace chart {

// Paints a laid-out chart: the panel, the walls, grid and axes, the labels, the title, the
// points' squares (series in order, each point in its own colour) and the legend.
void PaintChart(const TChartLayout& layout, TChartCanvas& canvas);
// Paints the chart's plain panel alone, over width x height logical units.
void PaintPanel(double width, double height, TChartCanvas& canvas);

} // namespace chart
