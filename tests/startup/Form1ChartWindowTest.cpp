// What the commands show on the real Form1's chart, painted by its real peer.

#include <QImage>
#include <QLineEdit>
#include <QTest>

#include "QtProgram.h"
#include "chart/layout/TChartLayout.h"
#include "qt/TQtChartPeer.h"

namespace {

const QRgb Red = qRgb(255, 0, 0);
const QRgb Green = qRgb(0, 128, 0);
const QRgb Blue = qRgb(0, 0, 255);

class Form1Chart : public testing::Test {
protected:
    void SetUp() override {
        program_ = std::make_unique<TQtProgram>();
        Form1->Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(WidgetOf<QWidget>(Form1)));
        chart_ = WidgetOf<qt::TQtChartPeer>(Form1->Chart1);
        ASSERT_NE(chart_, nullptr) << "the chart's peer is the chart widget";
    }

    void Plot(forms::TButton* button, const char* x, const char* y) {
        Form1->Edit1->SetText(x);
        Form1->Edit2->SetText(y);
        QTest::mouseClick(WidgetOf<QPushButton>(button), Qt::LeftButton);
    }
    // The chart as it is on screen, painted again now.
    QImage Screen() { return chart_->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    static QRgb Centre(const QImage& image, const chart::TDeviceRect& r) {
        return image.pixel((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2) | 0xFF000000u;
    }
    static int Count(const QImage& image, const chart::TDeviceRect& r, QRgb colour) {
        int count = 0;
        for (int y = r.Top; y < r.Bottom; ++y)
            for (int x = r.Left; x < r.Right; ++x) count += (image.pixel(x, y) | 0xFF000000u) == colour;
        return count;
    }

    std::unique_ptr<TQtProgram> program_;
    qt::TQtChartPeer* chart_ = nullptr;
};

TEST_F(Form1Chart, APointOfEachSeriesInItsColourWithTheLegendInTheSeriesColours) {
    Plot(Form1->Button1, "2", "3");
    Plot(Form1->Button2, "5", "1");
    const QImage image = Screen();
    const chart::TChartLayout& layout = chart_->Layout();
    const chart::TDeviceRect red = layout.PointSquare(0, 2, 3);
    const int side = red.Right - red.Left;
    ASSERT_GT(side, 2);
    EXPECT_EQ(Count(image, red, Red), side * (red.Bottom - red.Top)) << "an exact red square at (2, 3)";
    EXPECT_EQ(Centre(image, layout.PointSquare(1, 5, 1)), Blue) << "Series2's points are blue";
    ASSERT_EQ(layout.Legend.size(), 2u);
    auto swatch = [&](std::size_t i) {
        const chart::TRectF& s = layout.Legend[i].Swatch;
        return image.pixel(static_cast<int>((s.Left + s.Right) / 2), static_cast<int>((s.Top + s.Bottom) / 2)) |
               0xFF000000u;
    };
    EXPECT_EQ(swatch(0), Red);
    EXPECT_EQ(swatch(1), Green) << "the legend shows Series2 green";
}

TEST_F(Form1Chart, TitleAndBottomAxisLabels) {
    Screen();
    const chart::TChartLayout& empty = chart_->Layout();
    ASSERT_EQ(empty.TitleLines.size(), 1u);
    EXPECT_EQ(empty.TitleLines[0].Text, "\xCF\xF0\xE8\xEC\xE5\xF0 \xE3\xF0\xE0\xF4\xE8\xEA\xE0"); // Пример графика
    Plot(Form1->Button1, "2", "3");
    Screen();
    const chart::TChartLayout& layout = chart_->Layout();
    EXPECT_TRUE(layout.BottomAxis.ShowsPointLabels);
    ASSERT_FALSE(layout.BottomAxis.Labels.empty());
    EXPECT_EQ(layout.BottomAxis.Labels[0].Text, "Button 1");
}

TEST_F(Form1Chart, ClearLeavesNoSquare) {
    Plot(Form1->Button1, "2", "3");
    Plot(Form1->Button2, "4", "4");
    QTest::mouseClick(WidgetOf<QPushButton>(Form1->Button3), Qt::LeftButton);
    const QImage image = Screen();
    const chart::TDeviceRect plot = chart_->Layout().PlotDevice;
    EXPECT_EQ(Count(image, plot, Red), 0);
    EXPECT_EQ(Count(image, plot, Blue), 0);
}

} // namespace

namespace {

// Regression: a dark palette gave a light chart in a dark window. The form and the chart follow
// the desktop's colours when they change, through the one mapping of system colours.
TEST_F(Form1Chart, TheFormAndTheChartFollowTheDesktopsColours) {
    const QPalette saved = QApplication::palette();
    QPalette dark = saved;
    dark.setColor(QPalette::Button, QColor(0x30, 0x30, 0x30));
    dark.setColor(QPalette::ButtonText, QColor(0xF0, 0xF0, 0xF0));
    dark.setColor(QPalette::Base, QColor(0x10, 0x10, 0x10));
    dark.setColor(QPalette::WindowText, QColor(0xE0, 0xE0, 0xE0));
    QApplication::setPalette(dark);
    QCoreApplication::processEvents();
    const QImage image = Screen();
    EXPECT_EQ(image.pixel(1, 1) | 0xFF000000u, qRgb(0x30, 0x30, 0x30)) << "the chart's panel";
    EXPECT_EQ(WidgetOf<QWidget>(Form1)->palette().color(QPalette::Window), QColor(0x30, 0x30, 0x30))
        << "the form's clBtnFace";
    const chart::TRectF& legend = chart_->Layout().LegendBox;
    EXPECT_EQ(image.pixel(static_cast<int>(legend.Left) + 3, static_cast<int>(legend.Top) + 2) | 0xFF000000u,
              qRgb(0x10, 0x10, 0x10))
        << "the legend in the window's colour";
    QApplication::setPalette(saved);
    QCoreApplication::processEvents();
    EXPECT_EQ(Screen().pixel(1, 1) | 0xFF000000u, saved.color(QPalette::Button).rgb() | 0xFF000000u) << "and back";
}

} // namespace
