#include "TChartRenderer.h"

#include <QPainter>

#include "TQtCanvas.h"
#include "chart/layout/TChartPainter.h"

namespace qt {

void TChartRenderer::Render(QPainter& painter, const chart::TChart& chart, QSizeF size, double pixelRatio,
                            const chart::TUserSettings& settings) {
    painter.save();
    // Edges lie on device pixels already; antialiasing would only blur them.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    TQtCanvas canvas(painter, pixelRatio);
    chart::LayoutChart(chart, size.width(), size.height(), pixelRatio, canvas, settings, layout_);
    chart::PaintChart(layout_, canvas);
    painter.restore();
}

} // namespace qt
