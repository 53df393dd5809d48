// The application's icon on the Windows backend, loaded by the system from the executable's icon
// group: an icon group the system can make nothing of leaves the form without an icon, is said
// in one line on standard error, and the program starts all the same.

#include <gtest/gtest.h>

#include <string>

#include "BrokenIcons.h"
#include "Win32Form1.h"
#include "application/ApplicationTitle.h"

namespace {

std::string MainIconGroup() {
    const reader::TResource* icon = reader::EmbeddedResources().Find("MAINICON");
    return icon != nullptr ? std::string(reinterpret_cast<const char*>(icon->Data), icon->Size) : std::string();
}

class Win32BrokenIcon : public testing::TestWithParam<TBrokenIcon> {};

TEST_P(Win32BrokenIcon, LeavesTheFormWithoutAnIconSaysSoOnceAndTheProgramStarts) {
    const std::string& icon = GetParam().bytes;
    const reader::TResource* form = reader::EmbeddedResources().Find("TFORM1");
    ASSERT_NE(form, nullptr);
    const reader::TResource entries[] = {
        *form, {"MAINICON", reinterpret_cast<const unsigned char*>(icon.data()), icon.size()}};
    win32::TWin32NativeApplication native;
    const win32::TWin32BackendScope backend;
    const os::TSystemLocaleSource locale;
    testing::internal::CaptureStderr();
    std::string standardError;
    {
        application::TApplication application(native, locale, reader::TResourceTable(entries));
        standardError = testing::internal::GetCapturedStderr();
        application.CreateForm(Form1);
        Form1->Show();
        native.HandlePendingMessages();
        const HWND window = HandleOf(*Form1);
        EXPECT_TRUE(IsWindowVisible(window));
        EXPECT_EQ(GetClassLongPtrW(window, GCLP_HICON), 0);
        EXPECT_EQ(GetClassLongPtrW(window, GCLP_HICONSM), 0);
        Form1 = nullptr;
    }
    const std::string said = std::string(application::TitleFromExeName(native.ExecutablePath()).Bytes()) +
                             ": the icon MAINICON is not shown: Invalid icon: ";
    EXPECT_EQ(standardError.rfind(said, 0), 0u) << standardError;
    EXPECT_EQ(standardError.find('\n'), standardError.size() - 1) << "one line: " << standardError;
}

INSTANTIATE_TEST_SUITE_P(Cases, Win32BrokenIcon, testing::ValuesIn(BrokenIcons(MainIconGroup())),
                         [](const testing::TestParamInfo<TBrokenIcon>& info) { return std::to_string(info.index); });

} // namespace
