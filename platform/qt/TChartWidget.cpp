/*
 * Shows a chart from a cached image and turns mouse input into changes of the chart's view.
 * paintEvent renders the image anew only when it is stale or its size or pixel ratio differs, then
 * draws the zoom rectangle over it. Mouse handlers pass the view the layout of the last render,
 * and their repaints are held to the screen's refresh rate. Changes reported by the chart itself
 * mark the image stale and ask for a repaint directly. The destructor still calls the chart, so
 * the chart must outlive the widget.
 */
#include "TChartWidget.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QToolTip>
#include <QWheelEvent>

#include <cmath>

#include "QtAccessibility.h"
#include "QtText.h"
#include "chart/TChartReadout.h"
#include "chart/TSeriesText.h"
#include "forms/Dispatch.h"
#include "rtl/FormatSettings.h"

namespace qt {
namespace {

chart::TPointerButton ButtonOf(Qt::MouseButton button) {
    if (button == Qt::LeftButton) return chart::TPointerButton::Left;
    if (button == Qt::RightButton) return chart::TPointerButton::Right;
    return chart::TPointerButton::Other;
}

chart::TPointF PointOf(QPointF position) { return {position.x(), position.y()}; }

// A text shown as plain text with its line breaks by a widget that would take it as rich text.
QString PlainTextAsHtml(const QString& text) {
    // Escaping comes before the line breaks are replaced; the other way round the inserted break
    // tags would be escaped too and shown as text.
    QString html = text.toHtmlEscaped();
    html.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    return QStringLiteral("<p style='white-space:pre'>") + html + QStringLiteral("</p>");
}

} // namespace

TChartWidget::TChartWidget(chart::TChart& chart, QWidget* parent) : QWidget(parent), chart_(chart) {
    InstallAccessibleRoles();
    // Every pixel is painted by the chart.
    setAttribute(Qt::WA_OpaquePaintEvent);
    chart_.SetChangeListener(this);
    // Single shot, so one wait ends in one repaint, however many pointer events arrived during it.
    frameTimer_.setSingleShot(true);
    connect(&frameTimer_, &QTimer::timeout, this, [this] { update(); });
}

// Without this the chart would go on notifying a destroyed widget.
TChartWidget::~TChartWidget() { chart_.SetChangeListener(nullptr); }

void TChartWidget::Render(QPainter& painter, QSizeF size, double pixelRatio) {
    renderer_.Render(painter, chart_, size, pixelRatio);
}

QString TChartWidget::AccessibleName() const {
    QStringList lines;
    for (const rtl::AnsiString& line : chart_.Title.Text.Lines()) lines << ToQString(line);
    return lines.join(QLatin1Char(' '));
}

QString TChartWidget::AccessibleDescription() const {
    QStringList lines;
    const auto& series = chart_.SeriesList();
    for (std::size_t i = 0; i < series.size(); ++i) lines << ToQString(chart::DescribeSeries(*series[i], i));
    return lines.join(QLatin1Char('\n'));
}

void TChartWidget::paintEvent(QPaintEvent*) {
    forms::Dispatch([&] {
        // ScheduleFrame measures the time to the next frame from here.
        sinceLastPaint_.start();
        // Read at every paint: the widget may have moved to a screen with another scale.
        const double ratio = devicePixelRatioF();
        // Rounded up so that the image covers the last partial pixel: a width of 101 at ratio 1.25
        // is 126.25 device pixels and gets 127.
        const QSize deviceSize(static_cast<int>(std::ceil(width() * ratio)),
                               static_cast<int>(std::ceil(height() * ratio)));
        if (image_.size() != deviceSize || image_.devicePixelRatio() != ratio) {
            image_ = QImage(deviceSize, QImage::Format_ARGB32_Premultiplied);
            image_.setDevicePixelRatio(ratio);
            imageCurrent_ = false;
        }
        if (!imageCurrent_) {
            QPainter imagePainter(&image_);
            Render(imagePainter, QSizeF(size()), ratio);
            // A pan or wheel turn keeps its value under the pointer even when the new ranges
            // moved the plot's edges (the left labels changed width): at most one layout more.
            if (chart_.View.Follow(Layout())) Render(imagePainter, QSizeF(size()), ratio);
            // Set only after rendering has succeeded: an exception above leaves the image stale,
            // and the next paint renders it again.
            imageCurrent_ = true;
        }
        QPainter painter(this);
        painter.drawImage(QPointF(0, 0), image_);
        // Drawn on the widget and not into the image, so dragging the rectangle needs no new
        // layout. It is normalized because a drag up or to the left gives corners in reverse
        // order.
        if (const std::optional<chart::TRectF> zoom = chart_.View.ZoomRectangle()) {
            // White under black dashes: seen on white, on the grid and on squares of any colour.
            const QRectF rect = QRectF(QPointF(zoom->Left, zoom->Top), QPointF(zoom->Right, zoom->Bottom)).normalized();
            painter.fillRect(rect, QColor(0, 0, 128, 24));
            painter.setPen(QPen(Qt::white, 1));
            painter.drawRect(rect);
            painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
            painter.drawRect(rect);
        }
    });
}

bool TChartWidget::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::ScreenChangeInternal: // another pixel ratio
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::LocaleChange: // the axes' number format may have changed
        imageCurrent_ = false;
        update();
        break;
    case QEvent::WindowDeactivate: // the release may go to another window
        if (chart_.View.Cancel()) update();
        break;
    case QEvent::ToolTip:
        forms::Dispatch([&] { ShowReadout(static_cast<QHelpEvent&>(*event)); });
        return true;
    default:
        break;
    }
    return QWidget::event(event);
}

void TChartWidget::ShowReadout(QHelpEvent& event) {
    // Tested against the last rendered layout, the one the user is pointing at.
    const std::optional<chart::TPointHit> hit = chart::HitTest(chart_, Layout(), PointOf(event.pos()));
    if (!hit) {
        QToolTip::hideText();
        event.ignore();
        return;
    }
    const rtl::AnsiString text = chart::ReadoutText(chart_, *hit, rtl::FormatSettings().DecimalSeparator);
    QToolTip::showText(event.globalPos(), PlainTextAsHtml(ToQString(text)), this);
}

void TChartWidget::mousePressEvent(QMouseEvent* event) {
    forms::Dispatch([&] {
        // Read before the view handles the event, so that PointerChanged can tell whether handling
        // it altered what the image shows. The other pointer handlers do the same.
        const unsigned long revision = chart_.View.Revision();
        if (chart_.View.Press(ButtonOf(event->button()), PointOf(event->position()), Layout())) PointerChanged(revision);
    });
}

void TChartWidget::mouseMoveEvent(QMouseEvent* event) {
    forms::Dispatch([&] {
        const unsigned long revision = chart_.View.Revision();
        if (chart_.View.Move(PointOf(event->position()), Layout())) PointerChanged(revision);
    });
}

void TChartWidget::mouseReleaseEvent(QMouseEvent* event) {
    forms::Dispatch([&] {
        const unsigned long revision = chart_.View.Revision();
        if (chart_.View.Release(ButtonOf(event->button()), PointOf(event->position()), Layout())) {
            PointerChanged(revision);
        }
    });
}

void TChartWidget::wheelEvent(QWheelEvent* event) {
    forms::Dispatch([&] {
        // 120 eighths of a degree are one notch; finer wheels and touchpads send parts of one.
        const double notches = event->angleDelta().y() / 120.0;
        // Fractions of a notch are passed on unrounded: a delta of 60 is half a notch.
        const unsigned long revision = chart_.View.Revision();
        if (chart_.View.Wheel(notches, PointOf(event->position()), Layout())) PointerChanged(revision);
    });
}

// Called when the view asks for a repaint. With an unchanged revision the cached image stays
// valid, and the frame only copies it and redraws the zoom rectangle.
void TChartWidget::PointerChanged(unsigned long revisionBefore) {
    if (chart_.View.Revision() != revisionBefore) imageCurrent_ = false;
    ScheduleFrame();
}

void TChartWidget::ScheduleFrame() {
    // The repaint already waiting will show the newest state, so this event needs none of its own.
    if (frameTimer_.isActive()) return;
    const QScreen* shownOn = screen();
    const double rate = shownOn != nullptr && shownOn->refreshRate() >= 1 ? shownOn->refreshRate() : 60;
    // Whole milliseconds, rounded up: at 60 Hz a frame is 17 ms, so a request 5 ms after the last
    // paint waits 12 ms. Before the first paint a full frame counts as elapsed, and the update is
    // requested at once.
    const auto frame = static_cast<qint64>(std::ceil(1000 / rate));
    const qint64 since = sinceLastPaint_.isValid() ? sinceLastPaint_.elapsed() : frame;
    if (since >= frame) {
        update();
    } else {
        frameTimer_.start(static_cast<int>(frame - since));
    }
}

// Called by the chart through the listener set in the constructor. Nothing is rendered here:
// several changes before the next paint cost one render.
void TChartWidget::ChartChanged(chart::TChart&) {
    imageCurrent_ = false;
    update();
    // The description is built from the series when it is asked for, so a screen reader has to be
    // told that the text it read earlier is out of date.
    if (QAccessible::isActive()) {
        QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

} // namespace qt
