#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QTimer>
#include <QWidget>

#include "TChartRenderer.h"
#include "chart/TChart.h"

class QHelpEvent;

namespace qt {

// The chart on screen: paints a chart::TChart and lays it out again at every paint, at the
// device pixel ratio of the screen it is on at that moment. It listens to the chart's repaint
// requests and turns them into update(), which Qt merges into one paint per turn of the event
// loop however many points were added. Screen readers see it as a chart named after its title,
// described series by series. The widget becomes the chart's one change listener; the chart must
// outlive it.
class TChartWidget : public QWidget, private chart::TChartChangeListener {
    Q_OBJECT

public:
    explicit TChartWidget(chart::TChart& chart, QWidget* parent = nullptr);
    ~TChartWidget() override;

    chart::TChart& Chart() const { return chart_; }
    // Paints the chart at size with painter, exactly as on screen.
    void Render(QPainter& painter, QSizeF size, double pixelRatio);
    // The layout of the last paint or render.
    const chart::TChartLayout& Layout() const { return renderer_.Layout(); }

    // The accessible name (the title's lines) and description (one line per series).
    QString AccessibleName() const;
    QString AccessibleDescription() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void ChartChanged(chart::TChart& chart) override;
    // Repaints now, or when a frame's time has passed since the last paint.
    void ScheduleFrame();
    // After a pointer event that changed the screen: the chart is painted again when its view
    // changed since revisionBefore; otherwise (the zoom rectangle alone) the image kept is.
    void PointerChanged(unsigned long revisionBefore);
    void ShowReadout(QHelpEvent& event);

    chart::TChart& chart_;
    TChartRenderer renderer_;
    QImage image_;
    // The image shows the chart as it is (nothing changed since it was painted).
    bool imageCurrent_ = false;
    QTimer frameTimer_;
    QElapsedTimer sinceLastPaint_;
};

} // namespace qt
