#include "TChartRenderer.h"

#include <QPainter>

#include "TQtCanvas.h"
#include "chart/layout/TChartPainter.h"

namespace qt {

void TChartRenderer::Render(QPainter& painter, const chart::TChart& chart, QSizeF size, double pixelRatio,
                            const chart::TUserSettings& settings) {
    TQtCanvas canvas(painter, pixelRatio);
    chart::LayoutChart(chart, size.width(), size.height(), pixelRatio, canvas, settings, layout_);
    chart::PaintChart(layout_, canvas);
}

} // namespace qt
