// The application's icon on Qt, decoded by Qt's own ico reader: each image of the icon file
// reaches the window system, which picks the one nearest to what it shows; an icon Qt decodes to
// nothing leaves the windows without one, is said in one line on standard error, and the program
// starts all the same.

#include <QIcon>
#include <QImage>
#include <QWidget>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "BrokenIcons.h"
#include "QtProgram.h"
#include "application/ApplicationTitle.h"

namespace {

std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The formulas of tools/icon/make_test_icons.py.
QRgb Formula(int x, int y, int v, bool alpha) {
    const int a = alpha ? ((x + 2 * y) * 9 + v) & 255 : 255;
    return qRgba((x * 7 + v * 31) & 255, (y * 11 + v * 17) & 255, ((x ^ y) * 5 + v) & 255, a);
}

QRgb PaletteFormula(int index) {
    return qRgba(index & 255, (255 - index) & 255, (index * 7) & 255, index < 128 ? (index * 2) & 255 : 255);
}

TEST(QtIcon, OneImageOfEachSizeReachesTheWindowSystemTheOneOfMostColours) {
    TQtProgram program;
    // sizes.ico: at 16 a 4-bit bitmap and a PNG with a palette, at 32 an 8-bit and a 32-bit
    // bitmap, at 48 an RGBA PNG and a 24-bit bitmap, at 20 and 24 one image each; at 40 and 64
    // two PNG entries whose data do not match their headers, which Qt refuses.
    program.Native().SetIcon(FileBytes(PLOT_TEST_ICONS "/sizes.ico"));
    const QIcon icon = QApplication::windowIcon();
    EXPECT_EQ(icon.availableSizes(),
              (QList<QSize>{QSize(16, 16), QSize(20, 20), QSize(24, 24), QSize(32, 32), QSize(48, 48)}));
    const struct {
        int side;
        QRgb (*pixel)(int x, int y);
    } kept[] = {
        {16, [](int x, int y) { return PaletteFormula((x * 3 + y + 1) & 255); }},
        {32, [](int x, int y) { return Formula(x, y, 4, true); }},
        {48, [](int x, int y) { return Formula(x, y, 5, true); }},
    };
    for (const auto& k : kept) {
        SCOPED_TRACE(k.side);
        const QImage image = icon.pixmap(QSize(k.side, k.side)).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        ASSERT_EQ(image.size(), QSize(k.side, k.side));
        int wrong = 0;
        for (int y = 0; y < k.side; ++y) {
            for (int x = 0; x < k.side; ++x) {
                const QRgb seen = image.pixel(x, y), expected = qPremultiply(k.pixel(x, y));
                const bool near = qAlpha(seen) == qAlpha(expected) && std::abs(qRed(seen) - qRed(expected)) <= 1 &&
                                  std::abs(qGreen(seen) - qGreen(expected)) <= 1 && std::abs(qBlue(seen) - qBlue(expected)) <= 1;
                if (!near && wrong++ < 3)
                    ADD_FAILURE() << "pixel (" << x << ", " << y << ") is " << std::hex << seen << ", not " << expected;
            }
        }
        EXPECT_EQ(wrong, 0);
    }
}

TEST(QtIcon, TheWindowsGetEverySizeOfTheEmbeddedIcon) {
    TQtProgram program;
    const QIcon icon = WidgetOf<QWidget>(Form1)->windowIcon();
    const QList<QSize> shown = icon.availableSizes();
    for (const int side : {16, 24, 32, 48, 256}) EXPECT_TRUE(shown.contains(QSize(side, side))) << side;
}

// The program's icon with the directory entry of its last image (the 256-pixel PNG, whose data
// end the file) or the file's end changed: the image is shown where its data are whole, and
// never read from outside the file.
TEST(QtIcon, APngImageIsShownWhereItsDataAreWholeWhateverItsDirectorySays) {
    const std::string original = FileBytes(PLOT_ICON_PATH);
    ASSERT_GE(original.size(), 6u);
    const std::size_t count = static_cast<unsigned char>(original[4]) | static_cast<unsigned char>(original[5]) << 8;
    ASSERT_GT(count, 0u);
    const std::size_t last = 6 + 16 * (count - 1);
    ASSERT_GE(original.size(), last + 16);
    const auto field = [](std::string& bytes, std::size_t at, unsigned value) {
        for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    const QList<QSize> smaller{QSize(16, 16), QSize(20, 20), QSize(24, 24), QSize(32, 32),
                               QSize(40, 40), QSize(48, 48), QSize(64, 64)};
    QList<QSize> all = smaller;
    all.append(QSize(256, 256));
    const struct {
        const char* what;
        void (*change)(std::string& bytes, std::size_t entry, decltype(field)& set);
        QList<QSize> shown;
    } cases[] = {
        {"its length runs past the end of the file", [](std::string& b, std::size_t e, auto& set) { set(b, e + 8, 1u << 20); }, all},
        {"its data cut short by the end of the file", [](std::string& b, std::size_t, auto&) { b.resize(b.size() - 100); }, smaller},
        {"its offset past the end of the file",
         [](std::string& b, std::size_t e, auto& set) { set(b, e + 12, static_cast<unsigned>(b.size()) + 16); }, smaller},
        {"its offset at the last bytes of the file",
         [](std::string& b, std::size_t e, auto& set) { set(b, e + 12, static_cast<unsigned>(b.size()) - 4); }, smaller},
        {"its offset as large as an offset can be", [](std::string& b, std::size_t e, auto& set) { set(b, e + 12, 0xFFFFFFFFu); }, smaller},
    };
    TQtProgram program;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string bytes = original;
        c.change(bytes, last, field);
        program.Native().SetIcon(bytes);
        EXPECT_EQ(QApplication::windowIcon().availableSizes(), c.shown);
    }
}

class QtBrokenIcon : public testing::TestWithParam<TBrokenIcon> {};

TEST_P(QtBrokenIcon, LeavesTheWindowsWithoutAnIconSaysSoOnceAndTheProgramStarts) {
    const std::string& icon = GetParam().bytes;
    const reader::TResource* form = reader::EmbeddedResources().Find("TFORM1");
    ASSERT_NE(form, nullptr);
    const reader::TResource entries[] = {
        *form, {"MAINICON", reinterpret_cast<const unsigned char*>(icon.data()), icon.size()}};
    qt::TQtNativeApplication native;
    qt::TQtBackendScope backend;
    os::TSystemLocaleSource locale;
    testing::internal::CaptureStderr();
    std::string standardError;
    {
        application::TApplication application(native, locale, reader::TResourceTable(entries));
        standardError = testing::internal::GetCapturedStderr();
        application.CreateForm(Form1);
        bool visible = false;
        QTimer::singleShot(0, [&] {
            QCoreApplication::processEvents();
            visible = WidgetOf<QWidget>(Form1)->isVisible();
            EXPECT_TRUE(WidgetOf<QWidget>(Form1)->windowIcon().isNull());
            Form1->Close();
        });
        application.Run();
        EXPECT_TRUE(visible);
        Form1 = nullptr;
    }
    const std::string said = std::string(application::TitleFromExeName(native.ExecutablePath()).Bytes()) +
                             ": the icon MAINICON is not shown: Invalid icon: ";
    EXPECT_EQ(standardError.rfind(said, 0), 0u) << standardError;
    EXPECT_EQ(standardError.find('\n'), standardError.size() - 1) << "one line: " << standardError;
    EXPECT_TRUE(QApplication::windowIcon().isNull());
}

INSTANTIATE_TEST_SUITE_P(Cases, QtBrokenIcon,
                         testing::ValuesIn(BrokenIcons(FileBytes(PLOT_ICON_PATH))),
                         [](const testing::TestParamInfo<TBrokenIcon>& info) { return std::to_string(info.index); });

} // namespace
