// Ten thousand commands with random texts through the real event loop, every error box answered:
// the program stays up, every failing command shows exactly one box, and the heap stays flat
// (under the sanitizer build LeakSanitizer checks for leaks at exit too).

#include <malloc.h>

#include <QTest>
#include <random>
#include <string>

#include "QtProgram.h"
#include "SoakTexts.h"

namespace {

TEST(Soak, TenThousandCommandsThroughTheEventLoop) {
    TQtProgram program;
    TBoxAnswerer answerer(false); // what it keeps would grow the heap
    std::mt19937 random(2026);
    const int commands = 10000;
    std::size_t expectedBoxes = 0;
    std::size_t heapAfterWarmUp = 0;
    int done = 0;

    // One command per turn of the event loop; the last closes the window, which ends Run.
    std::function<void()> step = [&] {
        if (done == 0 && !QTest::qWaitForWindowActive(WidgetOf<QWidget>(Form1))) {
            ADD_FAILURE() << "the window never became active";
            Form1->Close();
            return;
        }
        if (done == commands) {
            Form1->Close();
            return;
        }
        const int kind = done % 50 == 49 ? 3 : 1 + static_cast<int>(random() % 2);
        if (kind == 3) {
            QTest::keyClick(WidgetOf<QWidget>(Form1), Qt::Key_O, Qt::AltModifier); // not an access key: nothing
            QTest::mouseClick(WidgetOf<QPushButton>(Form1->Button3), Qt::LeftButton);
        } else {
            const std::string x = RandomText(random), y = RandomText(random);
            Form1->Edit1->SetText(rtl::AnsiString(x));
            Form1->Edit2->SetText(rtl::AnsiString(y));
            if (!Plottable(x, y)) ++expectedBoxes;
            if (random() % 2) {
                // Access keys reach the active window; the offscreen platform does not give the
                // activation back to the form after a box closes, as a window manager does.
                if (!WidgetOf<QWidget>(Form1)->isActiveWindow()) {
                    WidgetOf<QWidget>(Form1)->activateWindow();
                    QCoreApplication::processEvents();
                }
                QTest::keyClick(WidgetOf<QWidget>(Form1), kind == 1 ? Qt::Key_1 : Qt::Key_2, Qt::AltModifier);
            } else {
                QTest::mouseClick(WidgetOf<QPushButton>(kind == 1 ? Form1->Button1 : Form1->Button2), Qt::LeftButton);
            }
        }
        if (++done == 1000) heapAfterWarmUp = mallinfo2().uordblks;
        QTimer::singleShot(0, step);
    };
    QTimer::singleShot(0, step);
    program.Application().Run();

    EXPECT_TRUE(program.Application().Terminated());
    EXPECT_EQ(done, commands);
    EXPECT_EQ(answerer.count, expectedBoxes);
    EXPECT_GT(expectedBoxes, 1000u) << "the texts must make many commands fail";
    const auto growth = static_cast<long long>(mallinfo2().uordblks) - static_cast<long long>(heapAfterWarmUp);
    EXPECT_LT(growth, 1 << 18) << "heap grew by " << growth << " bytes over 9000 commands (a quarter of a megabyte is allowed: allocator slack, caches)";
    EXPECT_LE(Form1->Series1->Count() + Form1->Series2->Count(), 50u);
}

} // namespace
