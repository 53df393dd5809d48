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

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "chart/layout/TChartLayout.h"
#include "chart/model/TPointSeries.h"

using namespace chart;

namespace {

const auto* const environment = testing::AddGlobalTestEnvironment(new TQtTestApplication("chart_mouse_tests"));

const QRgb Red = qRgb(255, 0, 0);
const QRgb Blue = qRgb(0, 0, 255);

QPoint QPointOf(TPointF at) { return QPoint(static_cast<int>(std::lround(at.X)), static_cast<int>(std::lround(at.Y))); }

// The gesture table through Qt's events to an empty chart shown in a widget of 400 x 250.
class TQtGestureDriver final : public gestures::TGestureDriver {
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
        widget_->grab();
        return widget_->Layout();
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
    void Drag(Qt::MouseButton button, QPoint from, QPoint to) {
        QTest::mousePress(widget.get(), button, {}, from);
        QTest::mouseMove(widget.get(), (from + to) / 2);
        QTest::mouseMove(widget.get(), to);
        QTest::mouseRelease(widget.get(), button, {}, to);
        Repaint();
    }
    void Wheel(QPoint at, int angle) {
        QWheelEvent wheel(at, widget->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(widget.get(), &wheel);
        Repaint();
    }
    double ShownXLow() const { return static_cast<double>(Layout().BottomAxis.Value(Layout().PlotArea.Left)); }
    double ShownXHigh() const { return static_cast<double>(Layout().BottomAxis.Value(Layout().PlotArea.Right)); }
    double ShownYLow() const { return static_cast<double>(Layout().LeftAxis.Value(Layout().PlotArea.Bottom)); }
    double ShownYHigh() const { return static_cast<double>(Layout().LeftAxis.Value(Layout().PlotArea.Top)); }

    TChart chart;
    TPointSeries series1;
    TPointSeries series2;
    std::unique_ptr<qt::TQtChartPeer> widget;
};

// The rectangle of a drag that zooms and of one that fits all points again: each is seen over
// white and over squares of both colours, and the two are told apart by their colours.
TEST_F(ChartMouse, DragRectangleShowsOnWhiteAndOnSquaresAndTellsZoomFromFitAll) {
    // The rectangle's left or right edge runs through the red square at (2, 3) and the blue one
    // at (2, 2), in the middle of the plot.
    series2.Clear();
    series2.AddXY(2, 2, "", clBlue);
    series1.AddXY(3, 1, "Button 1", clRed);
    Repaint();
    const QPoint red = Centre(0, 2, 3);
    const QPoint blue = Centre(1, 2, 2);
    const QPoint from(red.x(), At(0, 0).y()); // above the top square's centre
    const QRgb White = qRgb(255, 255, 255), Black = qRgb(0, 0, 0), DarkRed = qRgb(128, 0, 0);
    const struct {
        const char* name;
        double toX;
        std::vector<QRgb> strokes;
    } drags[] = {{"zoom", 0.95, {White, Black}}, {"fit all", 0.05, {White, DarkRed}}};
    for (const auto& drag : drags) {
        SCOPED_TRACE(drag.name);
        QTest::mousePress(widget.get(), Qt::LeftButton, {}, from);
        QTest::mouseMove(widget.get(), At(drag.toX, 0.95));
        const QImage image = Repaint();
        QTest::mouseRelease(widget.get(), Qt::LeftButton, {}, At(drag.toX, 0.95));
        QTest::qWait(QApplication::doubleClickInterval()); // no double click with the next press
        const double ratio = image.devicePixelRatio();
        // Down the edge through each background, a colour of the rectangle's strokes shows; the
        // other kind's outline colour does not.
        const std::pair<int, QRgb> backgrounds[] = {{red.y(), Red}, {blue.y(), Blue}, {At(0, 0.5).y(), White}};
        for (const auto& [y, background] : backgrounds) {
            bool seen = false;
            for (int dy = -2; dy <= 2; ++dy) {
                const int deviceY = static_cast<int>((y + dy) * ratio);
                for (int dx = -2; dx <= 2; ++dx) {
                    const QRgb pixel = image.pixel(static_cast<int>(from.x() * ratio) + dx, deviceY) & 0xFFFFFF;
                    const bool stroke = std::any_of(drag.strokes.begin(), drag.strokes.end(),
                                                    [&](QRgb c) { return pixel == (c & 0xFFFFFF); });
                    seen = seen || (pixel != (background & 0xFFFFFF) && stroke);
                    EXPECT_NE(pixel, ((drag.strokes[1] == Black ? DarkRed : Black) & 0xFFFFFF))
                        << "the other kind's outline at " << dx << "," << dy;
                }
            }
            EXPECT_TRUE(seen) << std::hex << background;
        }
    }
}

TEST_F(ChartMouse, HandSetViewKeepsItsRangesForAPointInsideAndClipsSquaresAtThePlot) {
    Wheel(Centre(0, 2, 3), 120 * 3);
    const double xLow = ShownXLow();
    const double xHigh = ShownXHigh();
    series1.AddXY((xLow + xHigh) / 2, (ShownYLow() + ShownYHigh()) / 2, "", clRed);
    Repaint();
    EXPECT_EQ(ShownXLow(), xLow);
    EXPECT_EQ(ShownXHigh(), xHigh);
    // Pan the red square at (2, 3) onto the plot's left edge.
    const int toEdge = static_cast<int>(std::lround(Layout().BottomAxis.Position(2) - Layout().PlotArea.Left));
    Drag(Qt::RightButton, At(0.5, 0.5), At(0.5, 0.5) - QPoint(toEdge, 0));
    const QImage image = Repaint();
    const TDeviceRect plot = Layout().PlotDevice;
    const TDeviceRect square = Layout().PointSquare(0, 2, 3);
    ASSERT_LT(square.Left, plot.Left);
    ASSERT_GT(square.Right, plot.Left);
    int inside = 0;
    for (int y = square.Top; y < square.Bottom; ++y) {
        for (int x = square.Left; x < square.Right; ++x) {
            const bool red = (image.pixel(x, y) & 0xFFFFFF) == (Red & 0xFFFFFF);
            if (x < plot.Left) {
                EXPECT_FALSE(red) << "drawn outside the plot at " << x << "," << y;
            }
            inside += red;
        }
    }
    EXPECT_EQ(inside, (square.Right - plot.Left) * (square.Bottom - square.Top));
}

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
