#include "TChartWidget.h"

#include <QAccessible>
#include <QPainter>

#include <cmath>

#include "QtAccessibility.h"
#include "QtText.h"
#include "chart/TSeriesText.h"
#include "forms/Dispatch.h"

namespace qt {

TChartWidget::TChartWidget(chart::TChart& chart, QWidget* parent) : QWidget(parent), chart_(chart) {
    InstallAccessibleRoles();
    // Every pixel is painted by the chart.
    setAttribute(Qt::WA_OpaquePaintEvent);
    chart_.SetChangeListener(this);
}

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
        // Read at every paint: the widget may have moved to a screen with another scale.
        const double ratio = devicePixelRatioF();
        const QSize deviceSize(static_cast<int>(std::ceil(width() * ratio)),
                               static_cast<int>(std::ceil(height() * ratio)));
        if (image_.size() != deviceSize) image_ = QImage(deviceSize, QImage::Format_ARGB32_Premultiplied);
        image_.setDevicePixelRatio(ratio);
        {
            QPainter imagePainter(&image_);
            Render(imagePainter, QSizeF(size()), ratio);
        }
        QPainter painter(this);
        painter.drawImage(QPointF(0, 0), image_);
    });
}

bool TChartWidget::event(QEvent* event) {
    // A move to another screen may change the pixel ratio: lay out and paint again.
    if (event->type() == QEvent::ScreenChangeInternal) update();
    return QWidget::event(event);
}

void TChartWidget::ChartChanged(chart::TChart&) {
    update();
    if (QAccessible::isActive()) {
        QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

} // namespace qt
