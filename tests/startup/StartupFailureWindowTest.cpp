// A main window that cannot be created or shown ends the program: reported on standard error and
// in the error box, Form1 left empty, and a non-zero exit code.

#include <memory>
#include <string>

#include "Program.h"
#include "QtProgram.h"
#include "StartupFailures.h"
#include "forms/TBackend.h"
#include "rtl/Exception.h"

namespace {

// Answers the boxes of a program that ends before the test does: it lives as long as the
// program's QApplication, and tells the test what it saw.
class TShortLivedAnswerer final : public QObject {
public:
    explicit TShortLivedAnswerer(std::vector<QString>& texts) : QObject(qApp), texts_(texts) { qApp->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* box = qobject_cast<qt::TQtErrorBox*>(watched);
        if (box != nullptr && event->type() == QEvent::Show) {
            texts_.push_back(box->Text());
            QTimer::singleShot(0, box, [box] { box->accept(); });
        }
        return false;
    }

private:
    std::vector<QString>& texts_;
};

class StartupFailure : public testing::TestWithParam<TStartupFailure> {};

TEST_P(StartupFailure, AMainWindowThatFailsEndsTheProgramWithAReportAndAnEmptyForm1) {
    TRefusingWindowSystem noWindows;
    std::vector<QString> boxes;
    testing::internal::CaptureStderr();
    const int code = RunProgram([&] {
        // In place of the Qt backend, until the program ends and removes its backend.
        forms::SetBackend(GetParam().RefusingWindowSystem ? forms::TBackend{&noWindows, nullptr, nullptr} : forms::TBackend{});
        new TShortLivedAnswerer(boxes);
    });
    const std::string standardError = testing::internal::GetCapturedStderr();
    const std::string reported = std::string(GetParam().Message) + ".";
    EXPECT_NE(code, 0);
    EXPECT_EQ(Form1, nullptr) << "Form1 must not name the window the application destroyed";
    EXPECT_NE(standardError.find(reported), std::string::npos) << standardError;
    EXPECT_EQ(boxes, std::vector<QString>{QString::fromStdString(reported)});
    EXPECT_EQ(forms::Backend().Peers, nullptr) << "nothing of the program's backend is left installed";
}

INSTANTIATE_TEST_SUITE_P(Table, StartupFailure, testing::ValuesIn(StartupFailures()), StartupFailureName);

TEST(StartupFailure, AFailureBeforeTheApplicationObjectExistsIsReportedOnStandardErrorAndInTheBox) {
    // What the backend or the application object raises while they are made (the Windows
    // backend's window classes refused, a resource that cannot be read) ends the program the same
    // way, under the title taken from the executable's name.
    std::vector<QString> boxes;
    testing::internal::CaptureStderr();
    TStartupWatch watch;
    watch.NativeStarted = [&] {
        new TShortLivedAnswerer(boxes);
        throw rtl::Exception("Cannot register a window class");
    };
    watch.PlatformStarted = [] { ADD_FAILURE() << "the platform came up after its failure"; };
    const int code = RunProgram(watch);
    const std::string standardError = testing::internal::GetCapturedStderr();
    EXPECT_NE(code, 0);
    EXPECT_NE(standardError.find("startup_window_tests: Cannot register a window class."), std::string::npos) << standardError;
    EXPECT_EQ(boxes, std::vector<QString>{QStringLiteral("Cannot register a window class.")});
    EXPECT_EQ(forms::Backend().Peers, nullptr);
    EXPECT_EQ(Form1, nullptr);
}

} // namespace
