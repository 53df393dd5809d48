#pragma once

namespace chart {

// Registers TChart, TChartSeries and TPointSeries with their published properties in the
// component layer's class registry, so that form descriptions can hold them. A series nested
// in a chart's object is added to that chart. Safe to call more than once.
void RegisterChartClasses();

namespace detail {
// Every unit that includes the chart registers its classes before main, so a description
// holding a chart can be read whichever form is built first. Being defined in each such unit,
// it also keeps the linker from leaving the registration out of the static library.
inline const bool chartClassesRegistered = (RegisterChartClasses(), true);
} // namespace detail

} // namespace chart
