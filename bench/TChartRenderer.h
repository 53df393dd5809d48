#pragma once

#include <QSizeF>

#include "chart/model/TChart.h"
#include "chart/layout/TChartLayout.h"

class QPainter;

namespace bench {

// What the paint benchmarks measure of a frame: the chart laid out and painted with a QPainter
// through the Qt canvas, the steps the chart's window takes for each image it paints anew
// (chart::TChartSurface::Paint), without the window's keeping of a layout while nothing changed.
// Keeps the last layout (and its storage, reused by the next render).
class TChartRenderer {
public:
    // Paints chart at size (logical units) with painter, whose device has pixelRatio device
    // pixels per logical unit (a QImage with that device pixel ratio, or a widget's backing).
    void Render(QPainter& painter, const chart::TChart& chart, QSizeF size, double pixelRatio,
                const chart::TUserSettings& settings = {});
    const chart::TChartLayout& Layout() const { return layout_; }

private:
    chart::TChartLayout layout_;
};

} // namespace bench
