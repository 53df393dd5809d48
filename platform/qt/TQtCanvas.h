#pragma once

#include <optional>

#include "TQtTextMetrics.h"
#include "chart/model/TChartCanvas.h"

class QPainter;

namespace qt {

// The chart's canvas on a QPainter whose device maps logical units to device pixels by
// pixelRatio. Squares go straight into the pixels when the painter paints on a 32-bit QImage
// without clipping or rotation; on any other device they are filled one by one. While it lives
// the painter paints as the chart is drawn everywhere (edges lie on device pixels already, so
// without antialiasing, which would only blur them; text antialiased); the painter's state is
// given back when it goes.
class TQtCanvas final : public chart::TChartCanvas {
public:
    // Measures with fonts of its own.
    TQtCanvas(QPainter& painter, double pixelRatio);
    // Measures and paints with metrics' fonts, which must outlive the canvas.
    TQtCanvas(QPainter& painter, double pixelRatio, const TQtTextMetrics& metrics);
    ~TQtCanvas();
    TQtCanvas(const TQtCanvas&) = delete;
    TQtCanvas& operator=(const TQtCanvas&) = delete;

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
    const QFont& Font(chart::TFontRole role) const { return metrics_->Font(role); }

private:
    void SetRenderHints();
    bool FillSquaresInImage(std::span<const chart::TDeviceSquare> squares, int width, int height,
                            const chart::TDeviceRect& clip);

    QPainter& painter_;
    bool saved_ = false; // the painter's state to give back
    double pixelRatio_;
    std::optional<TQtTextMetrics> ownMetrics_;
    const TQtTextMetrics* metrics_;
};

} // namespace qt
