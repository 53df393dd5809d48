/*
 * Paints a chart with two series through the Qt widget and checks the resulting pixels against the
 * layout of that same paint. The fixture holds the chart, series and widget; a test adds points,
 * renders into an image, then looks up in the widget's layout where squares, swatches and text
 * boxes lie. The layout is read after painting because its device positions depend on the pixel
 * ratio painted at. Other tests go through the widget's own events, grabbing and accessibility
 * interface.
 */
#include "qt/TChartWidget.h"
#include "qt/TQtCanvas.h"

#include <gtest/gtest.h>

#include "Form1ChartSettings.h"
#include "QtTestApplication.h"

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QPainter>

#include <memory>

#include "chart/TPointSeries.h"

using namespace chart;

namespace {

// Google Test owns and deletes the environment. Registering it during static initialization puts
// it in place before the tests run and fixtures create widgets.
const auto* const environment = testing::AddGlobalTestEnvironment(new TQtTestApplication("chart_render_tests"));

const rtl::AnsiString Title("\xCF\xF0\xE8\xEC\xE5\xF0 \xE3\xF0\xE0\xF4\xE8\xEA\xE0"); // "Пример графика"

// Form1's Chart1 as its description sets it up, built in code, with the widget that shows it.
class Form1Chart : public testing::Test {
protected:
    Form1Chart() {
        SetUpLikeForm1Chart(chart, series1, series2);
        widget = std::make_unique<qt::TChartWidget>(chart);
        widget->resize(400, 250);
    }

    // The size is logical, the image is in device pixels rounded up: ratio 1.25 gives 500 by 313.
    // The ratio must be set before the painter is opened, so that the painter works in logical
    // units.
    QImage Render(double ratio, QImage::Format format = QImage::Format_ARGB32_Premultiplied) {
        QImage image(static_cast<int>(std::ceil(400 * ratio)), static_cast<int>(std::ceil(250 * ratio)), format);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::black);
        QPainter painter(&image);
        widget->Render(painter, QSizeF(400, 250), ratio);
        return image;
    }

    // Right and Bottom are exclusive, and the mask ignores alpha.
    static int CountPixels(const QImage& image, const TDeviceRect& area, QRgb color) {
        int count = 0;
        for (int y = area.Top; y < area.Bottom; ++y) {
            for (int x = area.Left; x < area.Right; ++x) count += (image.pixel(x, y) & 0xFFFFFF) == (color & 0xFFFFFF);
        }
        return count;
    }

    // Rounds outwards so that partly covered pixels are included: at ratio 1.5, edges 10.5 and
    // 20.5 become 15 and 31.
    static TDeviceRect ToDevice(const TRectF& rect, double ratio) {
        return {static_cast<std::int32_t>(std::floor(rect.Left * ratio)),
                static_cast<std::int32_t>(std::floor(rect.Top * ratio)),
                static_cast<std::int32_t>(std::ceil(rect.Right * ratio)),
                static_cast<std::int32_t>(std::ceil(rect.Bottom * ratio))};
    }

    TChart chart;
    TPointSeries series1;
    TPointSeries series2;
    // Declared last so that it is destroyed first, while the chart and series it shows still
    // exist.
    std::unique_ptr<qt::TChartWidget> widget;
};

const QRgb Red = qRgb(255, 0, 0);
const QRgb Green = qRgb(0, 128, 0);
const QRgb Blue = qRgb(0, 0, 255);

// Form1Chart already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class AtPixelRatio : public Form1Chart, public testing::WithParamInterface<double> {};

TEST_P(AtPixelRatio, PointIsAnExactRedSquareWhereTheLayoutPutsIt) {
    const double ratio = GetParam();
    series1.AddXY(2, 3, "Button 1", clRed);
    const QImage image = Render(ratio);
    const TDeviceRect square = widget->Layout().PointSquare(0, 2, 3);
    const int side = square.Right - square.Left;
    // lround takes halves away from zero: 9 * 1.25 = 11.25 gives 11, and 9 * 1.5 = 13.5 gives 14.
    EXPECT_EQ(side, std::lround(9 * ratio));
    EXPECT_EQ(CountPixels(image, square, Red), side * (square.Bottom - square.Top)) << "every pixel of the face";
    // Sharp edges: the pixels just around the square are not red.
    const TDeviceRect ring{square.Left - 1, square.Top - 1, square.Right + 1, square.Bottom + 1};
    // The ring is one pixel wider on each side, yet must hold no more red than the square.
    // Together with the check above, side * side also proves that the height equals the width.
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
    // Swatches are in logical units and need scaling by the ratio, whereas PointSquare already
    // returns device pixels.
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

INSTANTIATE_TEST_SUITE_P(Ratios, AtPixelRatio, testing::Values(1.0, 1.25, 1.5, 2.0));

TEST_F(Form1Chart, TitleIsLaidOutInItsFontAndDrawn) {
    const QImage image = Render(1);
    const TChartLayout& layout = widget->Layout();
    ASSERT_EQ(layout.TitleLines.size(), 1u);
    EXPECT_EQ(layout.TitleLines[0].Text, Title);
    // The box fits the Cyrillic text as Qt sets it: the bytes were decoded as Windows-1251.
    QPainter painter;
    // The painter has no device; the canvas serves only to supply the title font for measuring.
    qt::TQtCanvas canvas(painter, 1);
    const double expected =
        QFontMetricsF(canvas.Font(TFontRole::Title)).horizontalAdvance(QStringLiteral(u"Пример графика"));
    EXPECT_NEAR(layout.TitleLines[0].Box.Width(), expected, 1.0);
    const TDeviceRect box = ToDevice(layout.TitleLines[0].Box, 1);
    const int background = CountPixels(image, box, qRgb(240, 240, 240));
    // More than a tenth of the box must differ from the background: in a box of 2000 pixels, fewer
    // than 1800 may match it.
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
    // Fixed arithmetic gives the same scattered points on every run: i = 1 puts a red point at (1,
    // 41) in series1. X repeats every 37 steps and Y every 101, so no two of the 300 points
    // coincide.
    for (int i = 0; i < 300; ++i)
        (i % 2 ? series1 : series2).AddXY(i % 37, (i * 7919) % 101, "Button", i % 3 ? clRed : clBlue);
    for (double ratio : {1.0, 2.0}) {
        const QImage direct = Render(ratio);
        // Converted back to the first image's format so that pixels compare like for like.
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
    class TPaintCounter final : public QObject {
    public:
        bool eventFilter(QObject*, QEvent* event) override {
            // Returning false afterwards lets the event go on to the widget, so counting does not
            // stop the painting.
            paints += event->type() == QEvent::Paint;
            return false;
        }
        int paints = 0;
    } counter;
    widget->show();
    // Handles the paint caused by show() before the filter is installed, so that it is not
    // counted.
    QCoreApplication::processEvents();
    widget->installEventFilter(&counter);
    for (int i = 0; i < 100; ++i) series1.AddXY(i, i, "Button 1", clRed);
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.paints, 1);
    EXPECT_EQ(widget->Layout().Series[0].Squares.size(), 100u) << "the paint laid out the new points";

    // Grabbing paints the widget again, so it has to follow the check of the counter.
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
    // Right and Bottom are exclusive, so this is the first pixel diagonally outside the square.
    EXPECT_NE(grabbed.pixel(square.Right, square.Bottom), Red);
}

TEST_F(Form1Chart, AccessibleNameIsTheTitleAndDescriptionTellsEachSeries) {
    series1.AddXY(2, 3, "Button 1", clRed);
    series1.AddXY(-1, 0.5, "Button 1", clRed);
    // Qt keeps the interface in its own cache, so the test must not delete it.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget.get());
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::Chart);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral(u"Пример графика"));
    // The second point has the smaller X and Y, so the ranges must come from minimum and maximum,
    // not from the order of adding. An empty series reports its count without ranges.
    EXPECT_EQ(accessible->text(QAccessible::Description),
              QStringLiteral("Series1: 2 points, X from -1 to 2, Y from 0.5 to 3\nSeries2: 0 points"));
}

} // namespace
