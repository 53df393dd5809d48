// The application's icon on Qt, decoded by Qt's own ico reader: each image of the icon file
// reaches the window system, which picks the one nearest to what it shows; an icon Qt decodes to
// nothing leaves the windows without one, is said in one line on standard error, and the program
// starts all the same.

#include <QIcon>
#include <QWidget>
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

TEST(QtIcon, EveryImageQtDecodesReachesTheWindowSystem) {
    TQtProgram program;
    // sizes.ico (tools/icon/make_test_icons.py): bitmaps of 4, 8, 24 and 32 bits and PNG entries
    // at 16 to 48 pixels, and at 64 a 16-bit PNG.
    program.Native().SetIcon(FileBytes(PLOT_TEST_ICONS "/sizes.ico"));
    const QList<QSize> shown = QApplication::windowIcon().availableSizes();
    for (const QSize size : {QSize(16, 16), QSize(20, 20), QSize(24, 24), QSize(32, 32), QSize(48, 48)})
        EXPECT_TRUE(shown.contains(size)) << size.width();
}

TEST(QtIcon, TheWindowsGetEverySizeOfTheEmbeddedIcon) {
    TQtProgram program;
    const QIcon icon = WidgetOf<QWidget>(Form1)->windowIcon();
    const QList<QSize> shown = icon.availableSizes();
    for (const int side : {16, 24, 32, 48, 256}) EXPECT_TRUE(shown.contains(QSize(side, side))) << side;
}

class QtBrokenIcon : public testing::TestWithParam<TBrokenIcon> {};

TEST_P(QtBrokenIcon, LeavesTheWindowsWithoutAnIconSaysSoOnceAndTheProgramStarts) {
    const std::string& icon = GetParam().bytes;
    const forms::TResource* form = forms::EmbeddedResources().Find("TFORM1");
    ASSERT_NE(form, nullptr);
    const forms::TResource entries[] = {
        *form, {"MAINICON", reinterpret_cast<const unsigned char*>(icon.data()), icon.size()}};
    qt::TQtNativeApplication native;
    qt::TQtBackendScope backend;
    os::TSystemLocaleSource locale;
    testing::internal::CaptureStderr();
    std::string standardError;
    {
        forms::TApplication application(native, locale, forms::TResourceTable(entries));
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
    const std::string said = std::string(forms::TitleFromExeName(native.ExecutablePath()).Bytes()) +
                             ": the icon MAINICON is not shown: Invalid icon: ";
    EXPECT_EQ(standardError.rfind(said, 0), 0u) << standardError;
    EXPECT_EQ(standardError.find('\n'), standardError.size() - 1) << "one line: " << standardError;
    EXPECT_TRUE(QApplication::windowIcon().isNull());
}

INSTANTIATE_TEST_SUITE_P(Cases, QtBrokenIcon,
                         testing::ValuesIn(BrokenIcons(FileBytes(PLOT_ICON_PATH))),
                         [](const testing::TestParamInfo<TBrokenIcon>& info) { return std::to_string(info.index); });

} // namespace
