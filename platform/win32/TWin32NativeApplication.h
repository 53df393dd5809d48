#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "application/TNativeApplication.h"

namespace win32 {

// The application object's native side on the Windows API: the message loop (with the dialog
// manager's keyboard navigation: Tab, Shift+Tab, and the buttons' access keys), the
// system's message box for errors, and the start-up show state and file name of the process.
// This header includes no <windows.h>.
class TWin32NativeApplication final : public application::TNativeApplication {
public:
    TWin32NativeApplication() = default;

    void RunLoop() override;
    // Handles the messages that are waiting, as RunLoop would, and returns (for tests).
    void HandlePendingMessages();
    void Quit() override;
    void ShowErrorBox(const rtl::AnsiString& caption, const rtl::AnsiString& text) override;
    void ReleaseMouseCapture() override;
    std::optional<int> StartupShowCommand() const override;
    std::string ExecutablePath() const override;
    // Windows names a program's windows by their own captions: nothing to do.
    void SetTitle(const rtl::AnsiString&) override {}
    // group: an icon group's directory as the executable's resources hold it. The system picks
    // its image for the forms' big and small icons and decodes it from the executable's icon
    // resources.
    void SetIcon(std::string_view group) override;
    void SetLanguage(rtl::TLanguage language) override { language_ = language; }
    // The language of the names of the error boxes' parts (the system's box names its own).
    rtl::TLanguage Language() const { return language_; }

private:
    bool quit_ = false;
    rtl::TLanguage language_ = rtl::TLanguage::English;
};

} // namespace win32
