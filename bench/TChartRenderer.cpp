#include "TChartRenderer.h"

#include <QPainter>

#include "chart/layout/TChartPainter.h"
#include "qt/TQtCanvas.h"

namespace bench {

void TChartRenderer::Render(QPainter& painter, const chart::TChart& chart, QSizeF size, double pixelRatio,
                            const chart::TUserSettings& settings) {
    qt::TQtCanvas canvas(painter, pixelRatio);
    chart::LayoutChart(chart, size.width(), size.height(), pixelRatio, canvas, settings, layout_);
    chart::PaintChart(layout_, canvas);
}

} // namespace bench
