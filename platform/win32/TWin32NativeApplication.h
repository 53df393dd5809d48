#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "application/TNativeApplication.h"

namespace win32 {

// What the system announces to every top-level window and is the application's to hear.
enum class TSystemAnnouncement {
    RegionalSettings, // WM_SETTINGCHANGE for "intl", or naming nothing
    SystemColors,     // WM_SYSCOLORCHANGE, the new colours read into forms::SystemColors()
};

// The application object's native side on the Windows API: the message loop (with the dialog
// manager's keyboard navigation: Tab, Shift+Tab, and the buttons' access keys), the
// system's message box for errors, and the start-up show state and file name of the process.
// Its host hears what the system announces to the forms' windows (AnnounceToApplication) and a
// quit message from outside. This header includes no <windows.h>.
class TWin32NativeApplication final : public application::TNativeApplication {
public:
    TWin32NativeApplication() = default;
    ~TWin32NativeApplication();
    TWin32NativeApplication(const TWin32NativeApplication&) = delete;
    TWin32NativeApplication& operator=(const TWin32NativeApplication&) = delete;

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
    void SetHost(application::TNativeApplicationHost* host) override;
    // Tells the host what the system announced (nothing without a host).
    void Announce(TSystemAnnouncement announcement);

private:
    bool quit_ = false;
    rtl::TLanguage language_ = rtl::TLanguage::English;
    application::TNativeApplicationHost* host_ = nullptr;
};

// A form's window passes on what the system announced to it: new colours are read into
// forms::SystemColors() at once, and the native application that has a host tells it (nothing
// more happens while none has).
void AnnounceToApplication(TSystemAnnouncement announcement);

} // namespace win32
