// A main window that cannot be created or shown ends the Windows program: reported on standard
// error and in the system's error box (captioned with the application's title, answered here with
// OK), Form1 left empty, and a non-zero exit code. Needs a display (the test's CTest entry starts
// an X server for Wine).

#include <memory>
#include <string>

#include "Program.h"
#include "StartupFailures.h"
#include "Win32Form1.h"
#include "rtl/Exception.h"

namespace {

class StartupFailure : public testing::TestWithParam<TStartupFailure> {};

TEST_P(StartupFailure, AMainWindowThatFailsEndsTheProgramWithTheSystemBoxAndAnEmptyForm1) {
    TRefusingWindowSystem refusing;
    std::wstring title;
    seenBoxes.clear();
    // The box's modal loop hands the thread's timer on: the box is read and answered from there.
    const UINT_PTR timer = SetTimer(nullptr, 0, 50, LookForBox);
    testing::internal::CaptureStderr();
    const int code = RunProgram([&] {
        title = win32::WideFromAnsi(application::Application->Title());
        // In place of the Windows backend's, until the program ends and restores what was before.
        forms::TBackend backend;
        if (GetParam().RefusingWindowSystem) {
            backend = forms::Backend();
            backend.Peers = &refusing;
        }
        forms::SetBackend(backend);
    });
    const std::string standardError = testing::internal::GetCapturedStderr();
    KillTimer(nullptr, timer);

    const std::wstring reported = win32::WideFromAnsi(rtl::AnsiString(GetParam().Message)) + L".";
    EXPECT_NE(code, 0);
    EXPECT_EQ(Form1, nullptr) << "Form1 must not name the window the application destroyed";
    EXPECT_NE(standardError.find(win32::ReadAsAnsi(title + L": " + reported).View()), std::string::npos)
        << standardError;
    ASSERT_EQ(seenBoxes.size(), 1u) << "exactly one box, answered before the program ended";
    const TSeenBox& box = seenBoxes.front();
    EXPECT_EQ(box.text, reported);
    EXPECT_FALSE(title.empty());
    EXPECT_EQ(box.caption, title);
    EXPECT_EQ(box.buttons, std::vector<std::wstring>{L"OK"});
    EXPECT_TRUE(box.icon);
    EXPECT_EQ(forms::Backend().Peers, nullptr) << "nothing of the program's backend is left installed";
}

INSTANTIATE_TEST_SUITE_P(Table, StartupFailure, testing::ValuesIn(StartupFailures()), StartupFailureName);

TEST(StartupFailure, AFailureBeforeTheApplicationObjectExistsIsReportedOnStandardErrorAndInTheSystemBox) {
    // What the backend raises while it is made (the system refusing its window classes) ends the
    // program the same way, under the title taken from the executable's name.
    seenBoxes.clear();
    const UINT_PTR timer = SetTimer(nullptr, 0, 50, LookForBox);
    testing::internal::CaptureStderr();
    TStartupWatch watch;
    watch.NativeStarted = [] { throw rtl::Exception("Cannot register a window class"); };
    watch.PlatformStarted = [] { ADD_FAILURE() << "the platform came up after its failure"; };
    const int code = RunProgram(watch);
    const std::string standardError = testing::internal::GetCapturedStderr();
    KillTimer(nullptr, timer);
    EXPECT_NE(code, 0);
    EXPECT_NE(standardError.find(": Cannot register a window class."), std::string::npos) << standardError;
    ASSERT_EQ(seenBoxes.size(), 1u);
    EXPECT_EQ(seenBoxes.front().text, L"Cannot register a window class.");
    EXPECT_FALSE(seenBoxes.front().caption.empty()) << "captioned with the executable's name";
    EXPECT_EQ(forms::Backend().Peers, nullptr);
    EXPECT_EQ(Form1, nullptr);
}

} // namespace
