#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QPalette>

#include <string>
#include <unordered_map>

#include "chart/TChartCanvas.h"

class QPainter;

namespace qt {

// The chart's canvas on a QPainter whose device maps logical units to device pixels by
// pixelRatio. Squares go straight into the pixels when the painter paints on a 32-bit QImage
// without clipping or rotation; on any other device they are filled one by one.
class TQtCanvas final : public chart::TChartCanvas {
public:
    TQtCanvas(QPainter& painter, double pixelRatio);

    double TextWidth(const rtl::AnsiString& text, chart::TFontRole role) const override;
    double LineHeight(chart::TFontRole role) const override;
    void FillRect(const chart::TRectF& rect, chart::TColor color) override;
    void FillPolygon(std::span<const chart::TPointF> points, chart::TColor color) override;
    void DrawLine(chart::TPointF from, chart::TPointF to, chart::TColor color) override;
    void DrawText(const chart::TRectF& box, const rtl::AnsiString& text, chart::TFontRole role, chart::TColor color,
                  chart::TTextAlign align) override;
    void FillSquares(std::span<const chart::TDeviceSquare> squares, int width, int height,
                     const chart::TDeviceRect& clip) override;

    // The font a text of the role is set in.
    const QFont& Font(chart::TFontRole role) const;

private:
    bool FillSquaresInImage(std::span<const chart::TDeviceSquare> squares, int width, int height,
                            const chart::TDeviceRect& clip);
    const QFontMetricsF& Metrics(chart::TFontRole role) const;

    QPainter& painter_;
    double pixelRatio_;
    QPalette palette_; // for system colours
    QFont titleFont_;
    QFont textFont_;
    QFont exponentFont_;
    QFontMetricsF titleMetrics_;
    QFontMetricsF textMetrics_;
    QFontMetricsF exponentMetrics_;
    // The widths measured so far, by font (title, text, exponent): a layout measures the same labels
    // again and again, and shaping a text costs far more than looking it up.
    mutable std::unordered_map<std::string, double> widths_[3];
};

} // namespace qt
