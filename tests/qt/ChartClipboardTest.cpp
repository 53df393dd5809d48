// The chart's menu copies to the system's clipboard, read back through QClipboard: the picture is
// the chart as a fresh paint shows it at the widget's pixel ratio (registered at the screen's own
// scale and with QT_SCALE_FACTOR=2), the points are the table's lines under either decimal
// separator; copying changes nothing of the chart.

#include "qt/TQtChartPeer.h"

#include <gtest/gtest.h>

#include "CopiedPoints.h"
#include "Form1ChartSettings.h"
#include "QtChartMenu.h"
#include "QtTestApplication.h"
#include "SettingsInEffect.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QTest>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "chart/layout/TChartLayout.h"
#include "chart/model/TPointSeries.h"
#include "rtl/FormatSettings.h"
#include "rtl/UserLanguage.h"

using namespace chart;

namespace {

const auto* const environment = testing::AddGlobalTestEnvironment(new TQtTestApplication("chart_clipboard_tests"));

class ChartClipboard : public testing::Test {
protected:
    ChartClipboard() {
        SetUpLikeForm1Chart(chart, series1, series2);
        widget = std::make_unique<qt::TQtChartPeer>(chart);
        widget->resize(400, 250);
        widget->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(widget.get()));
        QGuiApplication::clipboard()->clear();
    }
    ~ChartClipboard() override { rtl::UserLanguage() = language; }

    QPoint At(double fx, double fy) {
        widget->grab();
        const TRectF& plot = widget->Layout().PlotArea;
        return QPoint(static_cast<int>(std::lround(plot.Left + fx * plot.Width())),
                      static_cast<int>(std::lround(plot.Top + fy * plot.Height())));
    }
    // Zooms into the middle of the plot, so that a copy can be seen to keep a hand-set view.
    void Zoom() {
        const QPoint from = At(0.1, 0.1), to = At(0.8, 0.9);
        QTest::mousePress(widget.get(), Qt::LeftButton, {}, from);
        QTest::mouseMove(widget.get(), to);
        QTest::mouseRelease(widget.get(), Qt::LeftButton, {}, to);
        widget->grab();
        ASSERT_FALSE(chart.View.Automatic());
    }
    // A still right click in the plot, answered with the item; the one menu it opened as shown.
    gestures::TShownMenu Choose(gestures::TMenuAnswer answer) {
        const QPoint at = At(0.5, 0.5);
        QTest::mousePress(widget.get(), Qt::RightButton, {}, at);
        QTest::mouseRelease(widget.get(), Qt::RightButton, {}, at);
        std::vector<gestures::TShownMenu> menus;
        ReadAndAnswerMenu(*widget, at, answer, menus);
        QCoreApplication::processEvents();
        return menus.size() == 1 ? menus[0] : gestures::TShownMenu{};
    }

    TChart chart;
    TPointSeries series1;
    TPointSeries series2;
    std::unique_ptr<qt::TQtChartPeer> widget;
    const rtl::TLanguage language = rtl::UserLanguage();
};

TEST_F(ChartClipboard, CopyPointsGivesTheTableOfLinesUnderEitherSeparator) {
    copied::Fill(chart);
    Zoom();
    const TViewRange x = chart.View.X(), y = chart.View.Y();
    for (const copied::TCopiedCase& c : copied::Cases()) {
        SCOPED_TRACE(c.Separator);
        const rtl::TFormatSettingsOverride separator(c.Separator);
        rtl::UserLanguage() = c.Language;
        widget->SetUserSettings(SettingsInEffect());
        QGuiApplication::clipboard()->clear();
        // The menu in the user's language too.
        EXPECT_EQ(Choose(gestures::TMenuAnswer::CopyPoints),
                  c.Language == rtl::TLanguage::Russian ? gestures::RussianZoomedMenu : gestures::ZoomedMenu);
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        ASSERT_NE(data, nullptr);
        EXPECT_TRUE(data->hasFormat(QStringLiteral("text/plain")));
        bool everyLineEnded = false;
        EXPECT_EQ(copied::SplitLines(data->text().toStdString(), "\n", everyLineEnded), c.Lines);
        EXPECT_TRUE(everyLineEnded);
        EXPECT_EQ(data->text().count(QLatin1Char('\r')), 0) << "Linux ends lines with a line feed alone";
    }
    EXPECT_FALSE(chart.View.Automatic());
    EXPECT_EQ(chart.View.X(), x);
    EXPECT_EQ(chart.View.Y(), y);
    EXPECT_EQ(series1.Count(), 4u);
    EXPECT_EQ(series2.Count(), 3u);
}

// Of an empty chart there are no points to copy: the item is disabled and the clipboard keeps
// what it held.
TEST_F(ChartClipboard, EmptyChartCopiesNoPoints) {
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    EXPECT_EQ(Choose(gestures::TMenuAnswer::CopyPoints), gestures::EmptyMenu);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
}

TEST_F(ChartClipboard, CopyPictureIsTheChartAsAFreshPaintShowsIt) {
    const char* scale = std::getenv("QT_SCALE_FACTOR");
    const double ratio = scale != nullptr ? std::atof(scale) : 1.0;
    ASSERT_EQ(widget->devicePixelRatioF(), ratio);
    copied::Fill(chart);
    series1.AddXY(3, 2e5, "Button 1", clRed);
    Zoom();
    const TViewRange x = chart.View.X();
    EXPECT_EQ(Choose(gestures::TMenuAnswer::CopyPicture), gestures::ZoomedMenu);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    ASSERT_TRUE(data->hasImage());
    const QImage copied = qvariant_cast<QImage>(data->imageData()).convertToFormat(QImage::Format_RGB32);

    QImage fresh(static_cast<int>(std::ceil(400 * ratio)), static_cast<int>(std::ceil(250 * ratio)),
                 QImage::Format_ARGB32_Premultiplied);
    fresh.setDevicePixelRatio(ratio);
    {
        QPainter painter(&fresh);
        widget->Render(painter, QSizeF(400, 250), ratio);
    }
    fresh = fresh.convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(copied.size(), fresh.size()) << "device pixels of the widget";
    int differing = 0;
    for (int row = 0; row < fresh.height(); ++row) {
        for (int column = 0; column < fresh.width(); ++column) differing += copied.pixel(column, row) != fresh.pixel(column, row);
    }
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(chart.View.X(), x);
    EXPECT_FALSE(chart.View.Automatic());
}

} // namespace
