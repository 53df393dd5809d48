#include "TQtCanvas.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPolygonF>

#include <cmath>

#include "QtColor.h"
#include "QtText.h"
#include "chart/layout/TPixelBuffer.h"

namespace qt {
namespace {

bool IsWhole(double value) { return std::fabs(value - std::round(value)) < 1e-9; }

} // namespace

TQtCanvas::TQtCanvas(QPainter& painter, double pixelRatio)
    : painter_(painter), pixelRatio_(pixelRatio), ownMetrics_(std::in_place),
      metrics_(&*ownMetrics_) {
    SetRenderHints();
}

TQtCanvas::TQtCanvas(QPainter& painter, double pixelRatio, const TQtTextMetrics& metrics)
    : painter_(painter), pixelRatio_(pixelRatio), metrics_(&metrics) {
    SetRenderHints();
}

TQtCanvas::~TQtCanvas() {
    if (saved_) painter_.restore();
}

void TQtCanvas::SetRenderHints() {
    // A painter on no device only measures (its hints would be refused with a warning).
    if (!painter_.isActive()) return;
    painter_.save();
    saved_ = true;
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setRenderHint(QPainter::TextAntialiasing, true);
}

double TQtCanvas::TextWidth(const rtl::AnsiString& text, chart::TFontRole role) const {
    return metrics_->TextWidth(text, role);
}

double TQtCanvas::LineHeight(chart::TFontRole role) const { return metrics_->LineHeight(role); }

void TQtCanvas::FillRect(const chart::TRectF& rect, chart::TColor color) {
    painter_.fillRect(QRectF(QPointF(rect.Left, rect.Top), QPointF(rect.Right, rect.Bottom)), ToQColor(color));
}

void TQtCanvas::FillPolygon(std::span<const chart::TPointF> points, chart::TColor color) {
    QPolygonF polygon;
    for (const chart::TPointF& point : points) polygon << QPointF(point.X, point.Y);
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(ToQColor(color));
    painter_.drawPolygon(polygon);
    painter_.setBrush(Qt::NoBrush);
}

void TQtCanvas::DrawLine(chart::TPointF from, chart::TPointF to, chart::TColor color) {
    painter_.setPen(QPen(ToQColor(color), 1.0));
    painter_.drawLine(QPointF(from.X, from.Y), QPointF(to.X, to.Y));
}

void TQtCanvas::DrawText(const chart::TRectF& box, const rtl::AnsiString& text, chart::TFontRole role,
                         chart::TColor color, chart::TTextAlign align) {
    int flags = Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip;
    if (align == chart::TTextAlign::Left) flags |= Qt::AlignLeft;
    if (align == chart::TTextAlign::Center) flags |= Qt::AlignHCenter;
    if (align == chart::TTextAlign::Right) flags |= Qt::AlignRight;
    painter_.setFont(Font(role));
    painter_.setPen(ToQColor(color));
    // drawText with a rectangle lays the text out as plain text: no markup is interpreted.
    painter_.drawText(QRectF(QPointF(box.Left, box.Top), QPointF(box.Right, box.Bottom)), flags, ToQString(text));
}

void TQtCanvas::FillSquares(std::span<const chart::TDeviceSquare> squares, int width, int height,
                            const chart::TDeviceRect& clip) {
    if (FillSquaresInImage(squares, width, height, clip)) return;
    painter_.save();
    const double unit = 1 / pixelRatio_;
    painter_.setClipRect(
        QRectF(clip.Left * unit, clip.Top * unit, (clip.Right - clip.Left) * unit, (clip.Bottom - clip.Top) * unit),
        Qt::IntersectClip);
    for (const chart::TDeviceSquare& square : squares) {
        const int shownWidth = width - square.InsetLeft - square.InsetRight;
        const int shownHeight = height - square.InsetTop - square.InsetBottom;
        if (shownWidth <= 0 || shownHeight <= 0) continue;
        painter_.fillRect(QRectF((square.X + square.InsetLeft) * unit, (square.Y + square.InsetTop) * unit,
                                 shownWidth * unit, shownHeight * unit),
                          ToQColor(square.Color));
    }
    painter_.restore();
}

bool TQtCanvas::FillSquaresInImage(std::span<const chart::TDeviceSquare> squares, int width, int height,
                                   const chart::TDeviceRect& clip) {
    QPaintDevice* device = painter_.device();
    if (device == nullptr || device->devType() != QInternal::Image || painter_.hasClipping()) return false;
    auto* image = static_cast<QImage*>(device);
    const QImage::Format format = image->format();
    if (format != QImage::Format_ARGB32_Premultiplied && format != QImage::Format_RGB32 &&
        format != QImage::Format_ARGB32) {
        return false;
    }
    const QTransform transform = painter_.deviceTransform();
    if (transform.type() > QTransform::TxScale || std::fabs(transform.m11() - pixelRatio_) > 1e-9 ||
        std::fabs(transform.m22() - pixelRatio_) > 1e-9 || !IsWhole(transform.dx()) || !IsWhole(transform.dy())) {
        return false;
    }
    chart::TPixelBuffer buffer;
    buffer.Pixels = image->bits();
    buffer.Stride = image->bytesPerLine();
    buffer.Width = image->width();
    buffer.Height = image->height();
    buffer.Format = chart::TPixelFormat::Argb32;
    const chart::TDevicePoint origin{static_cast<std::int32_t>(std::lround(transform.dx())),
                                     static_cast<std::int32_t>(std::lround(transform.dy()))};
    return chart::FillSquares(buffer, origin, squares, width, height, clip);
}

} // namespace qt
