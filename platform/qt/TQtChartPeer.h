#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <QSizeF>
#include <QWidget>

#include "TQtAnnouncer.h"
#include "TQtTextMetrics.h"
#include "chart/model/TChart.h"
#include "chart/model/TChartPeer.h"
#include "chart/screen/ScreenReaderItems.h"
#include "chart/screen/TChartSurface.h"
#include "forms/TPeer.h"

class QHelpEvent;

namespace qt {

// The chart's native peer: a widget that shows a chart::TChartSurface. It translates Qt's events
// into the screen's calls, paints the chart into an image kept between paints (at the device
// pixel ratio of the screen it is on at that moment), blits it and strokes the drag rectangle
// over it; the readout is a tooltip in plain text. The chart's menu is a QMenu popped up at the
// pointer, whose chosen item goes back to the screen once the menu has closed; the clipboard is
// the application's QClipboard. Repaints are update(), which Qt merges into
// one paint per turn of the event loop however many points were added. Screen readers see it as
// a chart named after its title, described series by series; what a command changed in the
// points is said through a notification once the command is over. It never takes the focus. The
// chart must outlive it.
class TQtChartPeer final : public QWidget,
                           public forms::TControlPeer,
                           public chart::TChartPeer,
                           private chart::TChartSurfaceHost {
    Q_OBJECT

public:
    explicit TQtChartPeer(chart::TChart& chart, QWidget* parent = nullptr);
    ~TQtChartPeer() override;

    void SetBounds(int left, int top, int width, int height) override { setGeometry(left, top, width, height); }
    void SetText(const rtl::AnsiString&) override {}
    void SetFocus() override {}
    void SetUserSettings(const chart::TUserSettings& settings) override;

    chart::TChart& Chart() const { return surface_.Chart(); }
    // Paints the chart at size with painter, exactly as on screen (the layout is then that of
    // this paint until the next).
    void Render(QPainter& painter, QSizeF size, double pixelRatio);
    // The layout of what the widget shows.
    const chart::TChartLayout& Layout() const { return surface_.Layout(); }

    // The accessible name (the title's lines) and description (one line per series).
    QString AccessibleName() const;
    QString AccessibleDescription() const;
    // What the chart shows as a screen reader reads it, at most pointsPerSeries points of each
    // series, laid out at the widget's size.
    std::vector<chart::TScreenReaderItem> ReadingItems(std::size_t pointsPerSeries) const;
    // The chart's menu while it is open (nullptr otherwise).
    QMenu* Menu() const { return menu_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void Invalidate() override;
    bool StartFrameTimer(int milliseconds) override;
    int FrameMilliseconds() const override;
    void HideReadout() override;
    bool CallWhenIdle() override;
    void DescriptionChanged() override;
    void Announce(const rtl::AnsiString& text) override;
    void ShowMenu(chart::TPointF position) override;
    bool CopyPicture() override;
    bool CopyText(const rtl::AnsiString& text) override;
    std::string_view LineEnd() const override { return "\n"; }
    void ShowReadout(QHelpEvent& event);

    TQtTextMetrics metrics_;
    QElapsedTimer clock_;
    // Laid out between paints too (the pointer's hit test, the view's follow step).
    mutable chart::TChartSurface surface_;
    QImage image_;
    QTimer frameTimer_;
    TQtAnnouncer announcer_{this};
    QPointer<QMenu> menu_;
};

} // namespace qt
