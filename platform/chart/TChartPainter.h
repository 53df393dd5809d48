#pragma once

#include "TChartCanvas.h"
#include "TChartLayout.h"

namespace chart {

// Paints a laid-out chart: the panel, the walls, grid and axes, the labels, the title, the
// points' squares (series in order, each point in its own colour) and the legend.
void PaintChart(const TChartLayout& layout, TChartCanvas& canvas);

} // namespace chart
