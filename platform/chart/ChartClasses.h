#pragma once

namespace chart {

// Registers TChart, TChartSeries and TPointSeries with their published properties in the
// component layer's class registry, so that form descriptions can hold them. A series nested
// in a chart's object is added to that chart. Safe to call more than once.
void RegisterChartClasses();

} // namespace chart
