#pragma once

#include "TChartSeries.h"

namespace forms {
class TComponentClassRegistry;
}

namespace chart {

enum TSeriesPointerStyle { psRectangle, psCircle, psTriangle, psDownTriangle, psCross, psDiagCross, psStar, psDiamond, psSmallDot };

// How a point series draws each point.
struct TSeriesPointer {
    bool Visible = true;
    TSeriesPointerStyle Style = psRectangle;
    // Widen the axis ranges so that the marks at the extremes are drawn whole.
    bool InflateMargins = true;
    // Half the side of a mark, in logical pixels.
    int HorizSize = 4;
    int VertSize = 4;
};

// A series drawn as one mark per point.
class TPointSeries : public TChartSeries {
public:
    using TChartSeries::TChartSeries;

    TSeriesPointer Pointer;
};

// Registers TPointSeries with its published properties.
void RegisterPointSeries(forms::TComponentClassRegistry& registry);

} // namespace chart
