// The show state the process was started with, honoured by the real window through Run.

#include <QTest>

#include "QtProgram.h"

namespace {

// Starts the program with different show commands and checks the state of its main window, then
// checks the icon its windows carry. The command is set before Run; a zero timer queued beforehand
// fires inside Run's event loop, samples the window and closes Form1, which lets Run return.
struct ShowCase {
    std::optional<int> command;
    Qt::WindowStates expected;
};

class ShowState : public testing::TestWithParam<ShowCase> {};

TEST_P(ShowState, RunShowsTheMainWindowInTheStartupState) {
    TQtProgram program;
    program.Native().SetStartupShowCommand(GetParam().command);
    Qt::WindowStates seen;
    bool visible = false;
    QTimer::singleShot(0, [&] {
        QWidget* window = WidgetOf<QWidget>(Form1);
        // Pending window events are handled first, so the state read is the settled one.
        QCoreApplication::processEvents();
        seen = window->windowState();
        visible = window->isVisible();
        Form1->Close();
    });
    program.Application().Run();
    EXPECT_TRUE(visible);
    EXPECT_EQ(seen, GetParam().expected);
}

// No command at all must give the same normal window as command 1.
INSTANTIATE_TEST_SUITE_P(Table, ShowState,
                         testing::Values(ShowCase{std::nullopt, Qt::WindowNoState}, ShowCase{1, Qt::WindowNoState},
                                         ShowCase{3, Qt::WindowMaximized}, ShowCase{7, Qt::WindowMinimized}));

} // namespace

namespace {

TEST(ApplicationIcon, TheWindowsShowTheEmbeddedIcon) {
    TQtProgram program;
    const QIcon icon = QApplication::windowIcon();
    ASSERT_FALSE(icon.isNull());
    const QImage image = icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
    // Keeps the pixel reads below within the image.
    ASSERT_EQ(image.size(), QSize(32, 32));
    EXPECT_EQ(image.pixel(8, 22), qRgb(255, 0, 0)) << "the icon's red square";
    EXPECT_EQ(image.pixel(0, 0), qRgb(192, 192, 192)) << "its silver face";
}

} // namespace
