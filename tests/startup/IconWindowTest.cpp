// The application's icon on Qt: each size that the icon file holds reaches the window system,
// which picks the one nearest to what it shows.

#include <QIcon>
#include <fstream>
#include <iterator>
#include <string>

#include "QtProgram.h"
#include "application/TIconImage.h"

namespace {

TEST(QtIcon, EverySizeOfTheIconReachesTheWindowSystemWithItsPixels) {
    TQtProgram program;
    std::ifstream in(PLOT_TEST_ICONS "/sizes.ico", std::ios::binary);
    const std::string file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const forms::TIcon icon = forms::DecodeIcon(file);
    program.Native().SetIcon(icon);
    const QIcon shown = QApplication::windowIcon();
    const QList<QSize> expected = {QSize(16, 16), QSize(20, 20), QSize(24, 24), QSize(32, 32), QSize(48, 48)};
    EXPECT_EQ(shown.availableSizes(), expected);
    // The 32-pixel image with its alpha, as decoded.
    const QImage image = shown.pixmap(QSize(32, 32)).toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(image.size(), QSize(32, 32));
    // Qt keeps it premultiplied: the colour comes back within a step of rounding.
    for (const QPoint at : {QPoint(5, 9), QPoint(31, 0), QPoint(20, 30)}) {
        const QRgb shownPixel = image.pixel(at);
        const QRgb decoded = icon.Images[3].Pixels[static_cast<std::size_t>(at.y() * 32 + at.x())];
        EXPECT_EQ(qAlpha(shownPixel), qAlpha(decoded));
        EXPECT_NEAR(qRed(shownPixel), qRed(decoded), 2);
        EXPECT_NEAR(qGreen(shownPixel), qGreen(decoded), 2);
        EXPECT_NEAR(qBlue(shownPixel), qBlue(decoded), 2);
    }
}

} // namespace
