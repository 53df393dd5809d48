// A chart paint that fails inside the real chart widget of Form1 on Qt's offscreen platform
// (tests/support/FailingPaint.h), reported by the application's own error box.

#include <QImage>
#include <QTest>

#include "FailingPaint.h"
#include "PaintCounter.h"
#include "QtProgram.h"
#include "qt/TQtChartPeer.h"

namespace {

class QtFailingPaint : public testing::Test, public failingpaint::TPaintDriver {
protected:
    void SetUp() override {
        program_ = std::make_unique<TQtProgram>();
        Form1->Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(WidgetOf<QWidget>(Form1)));
        chart_ = WidgetOf<qt::TQtChartPeer>(Form1->Chart1);
        ASSERT_NE(chart_, nullptr);
        chart_->installEventFilter(&paints_);
        answerer_ = std::make_unique<TBoxAnswerer>();
    }
    void TearDown() override {
        answerer_.reset();
        program_.reset();
    }

    // A paint through Qt's backing store, as an update of the widget brings it; then the
    // widget's image as its paint makes it.
    failingpaint::TChartImage Repaint() override {
        QCoreApplication::processEvents();
        const int before = paints_.paints;
        chart_->update();
        EXPECT_TRUE(QTest::qWaitFor([&] { return paints_.paints > before; }, 2000)) << "no paint came";
        const QImage image = chart_->grab().toImage().convertToFormat(QImage::Format_RGB32);
        failingpaint::TChartImage out;
        out.Width = image.width();
        out.Height = image.height();
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                out.Pixels.push_back(static_cast<chart::TColor>(qRed(pixel) | qGreen(pixel) << 8 | qBlue(pixel) << 16));
            }
        }
        return out;
    }
    std::vector<std::string> TakeErrors() override {
        std::vector<std::string> texts;
        for (const TSeenBox& box : answerer_->seen) texts.push_back(box.text.toStdString());
        answerer_->seen.clear();
        return texts;
    }
    const chart::TChartLayout& Layout() override { return chart_->Layout(); }

    std::unique_ptr<TQtProgram> program_;
    qt::TQtChartPeer* chart_ = nullptr;
    TPaintCounter paints_;
    std::unique_ptr<TBoxAnswerer> answerer_;
};

TEST_F(QtFailingPaint, ShowsThePlainPanelReportsOnceAndPaintsAgainAfterAChange) { failingpaint::Run(*this); }

} // namespace
