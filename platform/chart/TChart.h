#pragma once

#include <vector>

#include "TChartSeries.h"
#include "TColor.h"
#include "forms/TControl.h"
#include "rtl/TStrings.h"

namespace chart {

enum TBrushStyle { bsSolid, bsClear };

struct TChartBrush {
    TColor Color = clWhite;
    TBrushStyle Style = bsSolid;
};

struct TChartWall {
    TChartBrush Brush;
};

struct TChartTitle {
    rtl::TStrings Text;
};

// A chart: a title, a three-dimensional plot area with its back wall, a legend, a left and a
// bottom axis, and the series it draws, in order. The chart does not own its series.
class TChart : public forms::TControl {
public:
    explicit TChart(forms::TComponent* owner = nullptr) : forms::TControl(owner) {}

    TChartTitle Title;
    TChartWall BackWall;
    bool View3D = true;

    // Draws the series after those already added.
    void AddSeries(TChartSeries* series) { series_.push_back(series); }
    const std::vector<TChartSeries*>& SeriesList() const { return series_; }

private:
    std::vector<TChartSeries*> series_;
};

} // namespace chart
