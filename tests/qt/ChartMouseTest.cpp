#include "qt/TQtChartPeer.h"

#include <gtest/gtest.h>

#include "ChartGestures.h"
#include "Form1ChartSettings.h"
#include "PaintCounter.h"
#include "QtChartMenu.h"
#include "QtTestApplication.h"

#include <QElapsedTimer>
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>
#include <QWheelEvent>

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "chart/layout/TChartLayout.h"
#include "chart/model/TPointSeries.h"

using namespace chart;

namespace {

const auto* const environment = testing::AddGlobalTestEnvironment(new TQtTestApplication("chart_mouse_tests"));

QPoint QPointOf(TPointF at) { return QPoint(static_cast<int>(std::lround(at.X)), static_cast<int>(std::lround(at.Y))); }

// The gesture tables through Qt's events to an empty chart shown in a widget of 400 x 250.
class TQtGestureDriver final : public gestures::TWindowGestureDriver {
public:
    TQtGestureDriver() {
        SetUpLikeForm1Chart(chart_, series1_, series2_);
        widget_ = std::make_unique<qt::TQtChartPeer>(chart_);
        widget_->resize(400, 250);
        widget_->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(widget_.get()));
    }
    TChart& Chart() override { return chart_; }
    const TChartLayout& Layout() override {
        QCoreApplication::processEvents();
        image_ = widget_->grab().toImage();
        return widget_->Layout();
    }
    TColor Pixel(int x, int y) override {
        const QRgb pixel = image_.pixel(x, y);
        return static_cast<TColor>(qRed(pixel) | qGreen(pixel) << 8 | qBlue(pixel) << 16);
    }
    void Press(bool left, TPointF at) override { QTest::mousePress(widget_.get(), Button(left), {}, QPointOf(at)); }
    void Move(bool, TPointF at) override { QTest::mouseMove(widget_.get(), QPointOf(at)); }
    void Release(bool left, TPointF at) override {
        QTest::mouseRelease(widget_.get(), Button(left), {}, QPointOf(at));
        ReadAndAnswerMenu(*widget_, QPointOf(at), answer_, menus_);
    }
    void DoubleClick(TPointF at) override {
        QMouseEvent event(QEvent::MouseButtonDblClick, QPointOf(at), widget_->mapToGlobal(QPointOf(at)), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(widget_.get(), &event);
    }
    void Wheel(int eighths, TPointF at) override {
        QWheelEvent wheel(QPointOf(at), widget_->mapToGlobal(QPointOf(at)), QPoint(), QPoint(0, eighths), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(widget_.get(), &wheel);
    }
    void Deactivate() override {
        QEvent deactivate(QEvent::WindowDeactivate);
        QApplication::sendEvent(widget_.get(), &deactivate);
    }
    void AnswerMenusWith(gestures::TMenuAnswer answer) override { answer_ = answer; }
    std::vector<gestures::TShownMenu> TakeMenus() override { return std::exchange(menus_, {}); }

private:
    static Qt::MouseButton Button(bool left) { return left ? Qt::LeftButton : Qt::RightButton; }
    gestures::TMenuAnswer answer_ = gestures::TMenuAnswer::Escape;
    std::vector<gestures::TShownMenu> menus_;
    TChart chart_;
    TPointSeries series1_;
    TPointSeries series2_;
    std::unique_ptr<qt::TQtChartPeer> widget_;
    QImage image_;
};

class QtGestures : public testing::TestWithParam<gestures::TGestureCase> {};

TEST_P(QtGestures, ViewAsExpected) {
    TQtGestureDriver driver;
    gestures::RunCase(driver, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Table, QtGestures, testing::ValuesIn(gestures::Cases()), gestures::CaseName);

class QtViewGeometry : public testing::TestWithParam<gestures::TGeometryCase> {};

TEST_P(QtViewGeometry, RangesAsExpected) {
    TQtGestureDriver driver;
    gestures::RunGeometryCase(driver, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Table, QtViewGeometry, testing::ValuesIn(gestures::GeometryCases()), gestures::GeometryCaseName);

class QtChartShown : public testing::TestWithParam<gestures::TShownCase> {};

TEST_P(QtChartShown, AsExpected) {
    TQtGestureDriver driver;
    GetParam().Check(driver);
}

INSTANTIATE_TEST_SUITE_P(Table, QtChartShown, testing::ValuesIn(gestures::ShownCases()), gestures::ShownCaseName);

// Form1's chart with a few points, shown in a widget of 400 x 250.
class ChartMouse : public testing::Test {
protected:
    ChartMouse() {
        SetUpLikeForm1Chart(chart, series1, series2);
        series1.AddXY(1, 1, "Button 1", clRed);
        series1.AddXY(2, 3, "Button 1", clRed);
        series2.AddXY(3, 2, "Button 2", clBlue);
        widget = std::make_unique<qt::TQtChartPeer>(chart);
        widget->resize(400, 250);
        widget->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(widget.get()));
        Repaint();
    }

    // Paints the widget now, as the screen would, and returns what it shows.
    QImage Repaint() { return widget->grab().toImage(); }
    const TChartLayout& Layout() const { return widget->Layout(); }
    QPoint At(double fx, double fy) const {
        const TRectF& plot = Layout().PlotArea;
        return QPoint(static_cast<int>(std::lround(plot.Left + fx * plot.Width())),
                      static_cast<int>(std::lround(plot.Top + fy * plot.Height())));
    }
    // Where a point's square is on the widget, logical units.
    QPoint Centre(std::size_t series, double x, double y) const {
        const TDeviceRect square = Layout().PointSquare(series, x, y);
        const double ratio = Layout().PixelRatio;
        return QPoint(static_cast<int>((square.Left + square.Right) / 2 / ratio),
                      static_cast<int>((square.Top + square.Bottom) / 2 / ratio));
    }

    TChart chart;
    TPointSeries series1;
    TPointSeries series2;
    std::unique_ptr<qt::TQtChartPeer> widget;
};

TEST_F(ChartMouse, HoverShowsTheReadoutOfTheTopSquareAndNothingOverEmptySpace) {
    series1.Title = "<b>Series1</b>";
    const QPoint over = Centre(0, 2, 3);
    QHelpEvent help(QEvent::ToolTip, over, widget->mapToGlobal(over));
    QApplication::sendEvent(widget.get(), &help);
    EXPECT_TRUE(help.isAccepted());
    const QString text = QToolTip::text();
    EXPECT_TRUE(text.contains(QStringLiteral("&lt;b&gt;Series1&lt;/b&gt;"))) << text.toStdString() << " (plain text)";
    EXPECT_TRUE(text.contains(QStringLiteral("Button 1"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("X = 2<br>Y = 3"))) << text.toStdString();

    const QPoint empty = At(0.05, 0.95);
    QHelpEvent nothing(QEvent::ToolTip, empty, widget->mapToGlobal(empty));
    QApplication::sendEvent(widget.get(), &nothing);
    EXPECT_FALSE(nothing.isAccepted());
}

TEST_F(ChartMouse, DragRepaintsAtMostOncePerFrame) {
    TPaintCounter counter;
    QTest::qWait(50); // a frame's time after the last paint
    widget->installEventFilter(&counter);
    QTest::mousePress(widget.get(), Qt::RightButton, {}, At(0.5, 0.5));
    for (int i = 0; i < 50; ++i) QTest::mouseMove(widget.get(), At(0.5, 0.5) + QPoint(i, i / 2));
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.paints, 1) << "moves in one turn of the event loop";

    // The offscreen platform's screen says 60 Hz: a frame of 1000 / 60 = 16.7 ms. Moves a
    // millisecond or two apart for a third of a second paint once a frame, never two paints closer
    // than a frame (less two milliseconds for the timers' rounding).
    ASSERT_EQ(widget->screen()->refreshRate(), 60);
    constexpr double FrameMs = 1000.0 / 60;
    struct TPaintTimes final : QObject {
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint) atMs.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
            return false;
        }
        QElapsedTimer clock;
        std::vector<double> atMs;
    } paints;
    widget->removeEventFilter(&counter);
    paints.clock.start();
    widget->installEventFilter(&paints);
    for (int i = 0; i < 200 && paints.clock.elapsed() < 330; ++i) {
        QTest::mouseMove(widget.get(), At(0.5, 0.5) - QPoint(i / 4, i / 8));
        QTest::qWait(1);
    }
    QTest::qWait(100);
    widget->removeEventFilter(&paints);
    const double elapsedMs = static_cast<double>(paints.clock.nsecsElapsed()) / 1e6;
    EXPECT_GE(paints.atMs.size(), 5u) << "the drag paints as it goes, over " << elapsedMs << " ms";
    EXPECT_LE(static_cast<double>(paints.atMs.size()), elapsedMs / FrameMs + 2) << "over " << elapsedMs << " ms";
    for (std::size_t i = 1; i < paints.atMs.size(); ++i) {
        EXPECT_GE(paints.atMs[i] - paints.atMs[i - 1], FrameMs - 2) << "paints " << i - 1 << " and " << i;
    }
    QTest::mouseRelease(widget.get(), Qt::RightButton, {}, At(0.4, 0.4));
}

} // namespace
