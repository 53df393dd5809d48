#include "qt/TQtChartPeer.h"
#include "qt/TQtCanvas.h"

#include <gtest/gtest.h>

#include "Form1ChartSettings.h"
#include "PaintCounter.h"
#include "QtTestApplication.h"

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "chart/model/TPointSeries.h"

using namespace chart;

namespace {

const auto* const environment = testing::AddGlobalTestEnvironment(new TQtTestApplication("chart_render_tests"));

const rtl::AnsiString Title("\xCF\xF0\xE8\xEC\xE5\xF0 \xE3\xF0\xE0\xF4\xE8\xEA\xE0"); // "Пример графика"

// Form1's Chart1 as its description sets it up, built in code, with the widget that shows it.
class Form1Chart : public testing::Test {
protected:
    Form1Chart() {
        SetUpLikeForm1Chart(chart, series1, series2);
        widget = std::make_unique<qt::TQtChartPeer>(chart);
        widget->resize(400, 250);
    }

    QImage Render(double ratio, QImage::Format format = QImage::Format_ARGB32_Premultiplied) {
        QImage image(static_cast<int>(std::ceil(400 * ratio)), static_cast<int>(std::ceil(250 * ratio)), format);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::black);
        QPainter painter(&image);
        widget->Render(painter, QSizeF(400, 250), ratio);
        return image;
    }

    static int CountPixels(const QImage& image, const TDeviceRect& area, QRgb color) {
        int count = 0;
        for (int y = area.Top; y < area.Bottom; ++y) {
            for (int x = area.Left; x < area.Right; ++x) count += (image.pixel(x, y) & 0xFFFFFF) == (color & 0xFFFFFF);
        }
        return count;
    }

    static TDeviceRect ToDevice(const TRectF& rect, double ratio) {
        return {static_cast<std::int32_t>(std::floor(rect.Left * ratio)),
                static_cast<std::int32_t>(std::floor(rect.Top * ratio)),
                static_cast<std::int32_t>(std::ceil(rect.Right * ratio)),
                static_cast<std::int32_t>(std::ceil(rect.Bottom * ratio))};
    }

    TChart chart;
    TPointSeries series1;
    TPointSeries series2;
    std::unique_ptr<qt::TQtChartPeer> widget;
};

const QRgb Red = qRgb(255, 0, 0);
const QRgb Green = qRgb(0, 128, 0);
const QRgb Blue = qRgb(0, 0, 255);

class AtPixelRatio : public Form1Chart, public testing::WithParamInterface<double> {};

TEST_P(AtPixelRatio, PointIsAnExactRedSquareWhereTheLayoutPutsIt) {
    const double ratio = GetParam();
    series1.AddXY(2, 3, "Button 1", clRed);
    const QImage image = Render(ratio);
    const TDeviceRect square = widget->Layout().PointSquare(0, 2, 3);
    const int side = square.Right - square.Left;
    EXPECT_EQ(side, std::lround(9 * ratio));
    EXPECT_EQ(CountPixels(image, square, Red), side * (square.Bottom - square.Top)) << "every pixel of the face";
    // Sharp edges: the pixels just around the square are not red.
    const TDeviceRect ring{square.Left - 1, square.Top - 1, square.Right + 1, square.Bottom + 1};
    EXPECT_EQ(CountPixels(image, ring, Red), side * side);
    EXPECT_TRUE(widget->Layout().PlotDevice.Contains(square));
}

TEST_P(AtPixelRatio, Series2PointIsBlueWhileItsLegendSwatchIsGreen) {
    const double ratio = GetParam();
    series1.AddXY(2, 3, "Button 1", clRed);
    series2.AddXY(5, 1, "Button 2", clBlue);
    const QImage image = Render(ratio);
    const TChartLayout& layout = widget->Layout();
    const TDeviceRect square = layout.PointSquare(1, 5, 1);
    EXPECT_EQ(image.pixel((square.Left + square.Right) / 2, (square.Top + square.Bottom) / 2), Blue);
    ASSERT_EQ(layout.Legend.size(), 2u);
    const TRectF& swatch = layout.Legend[1].Swatch;
    EXPECT_EQ(image.pixel(static_cast<int>((swatch.Left + swatch.Right) / 2 * ratio),
                          static_cast<int>((swatch.Top + swatch.Bottom) / 2 * ratio)),
              Green);
    const TRectF& first = layout.Legend[0].Swatch;
    EXPECT_EQ(image.pixel(static_cast<int>((first.Left + first.Right) / 2 * ratio),
                          static_cast<int>((first.Top + first.Bottom) / 2 * ratio)),
              Red);
    EXPECT_EQ(CountPixels(image, layout.PlotDevice, Green), 0) << "nothing green in the plot";
}

// The centres of the runs of black pixels along a line of the image: where the ticks are drawn.
std::vector<double> BlackRunCentres(const QImage& image, bool vertical, int at, int from, int to) {
    std::vector<double> centres;
    int start = -1;
    for (int i = from; i <= to; ++i) {
        const bool black = i < to && (image.pixel(vertical ? at : i, vertical ? i : at) & 0xFFFFFF) == 0;
        if (black && start < 0) start = i;
        if (!black && start >= 0) {
            centres.push_back((start + i) / 2.0);
            start = -1;
        }
    }
    return centres;
}

// The nearest of the centres to a position.
double Nearest(const std::vector<double>& centres, double position) {
    double best = 1e9;
    for (double centre : centres) {
        if (std::fabs(centre - position) < std::fabs(best - position)) best = centre;
    }
    return best;
}

// On screen, a square's centre lines up with the tick of its value on each axis in front, and
// its label sits under it: what a reader sees, not only what the layout says.
TEST_P(AtPixelRatio, SquaresLineUpWithTheirTicksOnTheAxesInFront) {
    const double ratio = GetParam();
    series1.AddXY(2, 3, "Button 1", clRed);
    series1.AddXY(6, 1, "Button 1", clRed);
    series2.AddXY(4, 5, "Button 2", clBlue);
    const QImage image = Render(ratio);
    const TChartLayout& layout = widget->Layout();
    const double frontLeft = (layout.Plot.Left - layout.Depth) * ratio;
    const double frontBottom = (layout.Plot.Bottom + layout.Depth) * ratio;
    // The ticks stick out left of the left axis and below the bottom axis.
    const std::vector<double> leftTicks = BlackRunCentres(image, true, static_cast<int>(frontLeft - 2 * ratio), 0,
                                                          image.height());
    const std::vector<double> bottomTicks = BlackRunCentres(image, false, static_cast<int>(frontBottom + 2 * ratio),
                                                            0, static_cast<int>(layout.Plot.Right * ratio));
    ASSERT_GE(leftTicks.size(), 3u);
    ASSERT_EQ(bottomTicks.size(), 3u) << "one tick under each labelled point";
    const struct {
        std::size_t series;
        double x, y;
    } points[] = {{0, 2, 3}, {0, 6, 1}, {1, 4, 5}};
    for (const auto& point : points) {
        SCOPED_TRACE(testing::Message() << point.x << ", " << point.y);
        const TDeviceRect square = layout.PointSquare(point.series, point.x, point.y);
        const double centreX = (square.Left + square.Right) / 2.0 - 0.5; // pixel centres
        const double centreY = (square.Top + square.Bottom) / 2.0 - 0.5;
        EXPECT_EQ(CountPixels(image, square, point.series == 0 ? Red : Blue),
                  (square.Right - square.Left) * (square.Bottom - square.Top));
        EXPECT_NEAR(Nearest(bottomTicks, centreX), centreX, 1.0);
        // The left axis ticks whole values; the square of Y = 3 lies on the tick labelled 3.
        const std::string label = std::to_string(static_cast<int>(point.y));
        std::size_t tick = 0;
        while (tick < layout.LeftAxis.Labels.size() && layout.LeftAxis.Labels[tick].Text.Bytes() != label) ++tick;
        ASSERT_LT(tick, layout.LeftAxis.Labels.size()) << "a tick labelled " << label;
        const double tickRow = Nearest(leftTicks, layout.LeftAxis.TickPositions[tick] * ratio);
        EXPECT_NEAR(tickRow, centreY, 1.0);
    }
}

// The caption of a far-off range is drawn in the margin above the plot: ink in its box, and
// none on the walls or the floor, where it used to overlap the frame's corner.
TEST_P(AtPixelRatio, ScaleCaptionIsDrawnClearOfTheFrame) {
    const double ratio = GetParam();
    series1.AddXY(0, 1, {}, clRed);
    series2.AddXY(10, 1 + 2e-15, {}, clBlue);
    const QImage image = Render(ratio);
    const TChartLayout& layout = widget->Layout();
    const TScaleCaption& caption = layout.LeftAxis.Caption;
    ASSERT_FALSE(caption.Empty());
    auto darkPixels = [&](const TDeviceRect& area) {
        int count = 0;
        for (int y = std::max(0, area.Top); y < std::min(image.height(), area.Bottom); ++y) {
            for (int x = std::max(0, area.Left); x < std::min(image.width(), area.Right); ++x) {
                const QRgb pixel = image.pixel(x, y);
                count += qRed(pixel) < 100 && qGreen(pixel) < 100 && qBlue(pixel) < 100;
            }
        }
        return count;
    };
    EXPECT_GT(darkPixels(ToDevice(caption.Box, ratio)), 20) << "the caption is drawn";
    EXPECT_GT(darkPixels(ToDevice(caption.Runs.front().Box, ratio)), 2) << "the multiplication sign";
    // Inside the back wall, the left wall and the floor (their edges and the axes aside).
    const TRectF& plot = layout.Plot;
    const double depth = layout.Depth;
    const double inset = 1.5;
    const TRectF frame[] = {{plot.Left + inset, plot.Top + inset, plot.Right - inset, plot.Bottom - inset},
                            {plot.Left - depth + inset, plot.Top + depth + inset, plot.Left - inset, plot.Bottom},
                            {plot.Left, plot.Bottom + inset, plot.Right - depth - inset, plot.Bottom + depth - inset}};
    for (const TRectF& part : frame) EXPECT_EQ(darkPixels(ToDevice(part, ratio)), 0);
}

INSTANTIATE_TEST_SUITE_P(Ratios, AtPixelRatio, testing::Values(1.0, 1.25, 1.5, 2.0));

TEST_F(Form1Chart, TitleIsLaidOutInItsFontAndDrawn) {
    const QImage image = Render(1);
    const TChartLayout& layout = widget->Layout();
    ASSERT_EQ(layout.TitleLines.size(), 1u);
    EXPECT_EQ(layout.TitleLines[0].Text, Title);
    // The box fits the Cyrillic text as Qt sets it: the bytes were decoded as Windows-1251.
    QPainter painter;
    qt::TQtCanvas canvas(painter, 1);
    const double expected =
        QFontMetricsF(canvas.Font(TFontRole::Title)).horizontalAdvance(QStringLiteral(u"Пример графика"));
    EXPECT_NEAR(layout.TitleLines[0].Box.Width(), expected, 1.0);
    const TDeviceRect box = ToDevice(layout.TitleLines[0].Box, 1);
    const int background = CountPixels(image, box, qRgb(240, 240, 240));
    EXPECT_LT(background, (box.Right - box.Left) * (box.Bottom - box.Top) * 9 / 10) << "ink in the title's box";
}

TEST_F(Form1Chart, BottomAxisShowsThePointsLabel) {
    series1.AddXY(2, 3, "Button 1", clRed);
    const QImage image = Render(2);
    const TChartLayout& layout = widget->Layout();
    ASSERT_EQ(layout.BottomAxis.Labels.size(), 1u);
    EXPECT_EQ(layout.BottomAxis.Labels[0].Text, "Button 1");
    const TDeviceRect box = ToDevice(layout.BottomAxis.Labels[0].Box, 2);
    EXPECT_GT(CountPixels(image, box, qRgb(0, 0, 0)), 10) << "the label is drawn";
}

TEST_F(Form1Chart, ClearLeavesNoSquare) {
    series1.AddXY(2, 3, "Button 1", clRed);
    series2.AddXY(2, 4, "Button 2", clBlue);
    series1.Clear();
    series2.Clear();
    const QImage image = Render(1);
    const TDeviceRect plot = widget->Layout().PlotDevice;
    EXPECT_EQ(CountPixels(image, plot, Red), 0);
    EXPECT_EQ(CountPixels(image, plot, Blue), 0);
    EXPECT_FALSE(widget->Layout().BottomAxis.ShowsPointLabels);
}

// The squares written straight into a 32-bit image match those QPainter fills on other images.
TEST_F(Form1Chart, DirectImagePathMatchesPainterPath) {
    for (int i = 0; i < 300; ++i)
        (i % 2 ? series1 : series2).AddXY(i % 37, (i * 7919) % 101, "Button", i % 3 ? clRed : clBlue);
    for (double ratio : {1.0, 2.0}) {
        const QImage direct = Render(ratio);
        const QImage painted =
            Render(ratio, QImage::Format_RGB888).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const TDeviceRect plot = widget->Layout().PlotDevice;
        int differing = 0;
        for (int y = plot.Top; y < plot.Bottom; ++y) {
            for (int x = plot.Left; x < plot.Right; ++x) differing += direct.pixel(x, y) != painted.pixel(x, y);
        }
        EXPECT_EQ(differing, 0) << "ratio " << ratio;
    }
}

TEST_F(Form1Chart, ManyChangesInOneTurnPaintOnce) {
    TPaintCounter counter;
    widget->show();
    QCoreApplication::processEvents();
    widget->installEventFilter(&counter);
    for (int i = 0; i < 100; ++i) series1.AddXY(i, i, "Button 1", clRed);
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.paints, 1);
    EXPECT_EQ(widget->Layout().Series[0].Squares.size(), 100u) << "the paint laid out the new points";

    const QImage grabbed = widget->grab().toImage();
    const TDeviceRect square = widget->Layout().PointSquare(0, 50, 50);
    EXPECT_EQ(grabbed.pixel(square.Left, square.Top), Red);
}

// Registered twice: at the screen's own scale and with QT_SCALE_FACTOR=2.
TEST_F(Form1Chart, PaintsAtTheScreensPixelRatio) {
    series1.AddXY(2, 3, "Button 1", clRed);
    const QImage grabbed = widget->grab().toImage();
    EXPECT_EQ(widget->Layout().PixelRatio, widget->devicePixelRatioF());
    EXPECT_EQ(grabbed.devicePixelRatio(), widget->devicePixelRatioF());
    const TDeviceRect square = widget->Layout().PointSquare(0, 2, 3);
    EXPECT_EQ(grabbed.pixel(square.Left, square.Top), Red);
    EXPECT_EQ(grabbed.pixel(square.Right - 1, square.Bottom - 1), Red);
    EXPECT_NE(grabbed.pixel(square.Right, square.Bottom), Red);
}

// The chart paints with its own settings (crisp edges, antialiased text) and hands the painter
// back as it was given: a caller painting more after it keeps its hints, pen and font.
TEST_F(Form1Chart, RenderingGivesThePainterBackAsItWas) {
    series1.AddXY(2, 3, "Button 1", clRed);
    QImage image(400, 250, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setPen(QPen(Qt::magenta, 3));
    QFont font = painter.font();
    font.setPointSize(31);
    painter.setFont(font);
    widget->Render(painter, QSizeF(400, 250), 1);
    EXPECT_TRUE(painter.testRenderHint(QPainter::Antialiasing));
    EXPECT_FALSE(painter.testRenderHint(QPainter::TextAntialiasing));
    EXPECT_EQ(painter.pen().color(), QColor(Qt::magenta));
    EXPECT_EQ(painter.pen().width(), 3);
    EXPECT_EQ(painter.font().pointSize(), 31);
}

TEST_F(Form1Chart, AccessibleNameIsTheTitleAndDescriptionTellsEachSeries) {
    series1.AddXY(2, 3, "Button 1", clRed);
    series1.AddXY(-1, 0.5, "Button 1", clRed);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget.get());
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::Chart);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral(u"Пример графика"));
    EXPECT_EQ(accessible->text(QAccessible::Description),
              QStringLiteral("Series1: 2 points, X from -1 to 2, Y from 0.5 to 3\nSeries2: 0 points"));
}

} // namespace
