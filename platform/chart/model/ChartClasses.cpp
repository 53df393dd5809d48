// The chart's classes in the order they are registered: each base before the classes built on
// it. Each class registers itself and its published properties in its own file.

#include "ChartClasses.h"

#include "TChart.h"
#include "TChartSeries.h"
#include "TPointSeries.h"
#include "forms/TComponentClassRegistry.h"

namespace chart {

void RegisterChartClasses() {
    static const bool registered = [] {
        forms::TComponentClassRegistry& registry = forms::ComponentClasses();
        RegisterChart(registry);
        RegisterChartSeries(registry);
        RegisterPointSeries(registry);
        return true;
    }();
    (void)registered;
}

} // namespace chart
