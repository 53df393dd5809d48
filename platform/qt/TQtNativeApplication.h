#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "application/TNativeApplication.h"
#include "os/Process.h"

namespace qt {

// The application object's native side on Qt. It owns the QApplication, made without the
// process's real arguments so that no Qt option given on the command line changes the program;
// loads Qt's own translations for the desktop's language; runs the event loop; shows the modal
// error box (TQtErrorBox); gives the windows the application's icon, which Qt's ico reader
// decodes; and tells its host of the desktop's announcements of changed settings (Qt's
// locale-change and palette-change events to the application), through the exception barrier.
// Create one per process, before any window. This header includes no Qt.
class TQtNativeApplication final : public application::TNativeApplication {
public:
    TQtNativeApplication();
    ~TQtNativeApplication();

    void RunLoop() override;
    void Quit() override;
    void ShowErrorBox(const rtl::AnsiString& caption, const rtl::AnsiString& text) override;
    void ReleaseMouseCapture() override;
    std::optional<int> StartupShowCommand() const override { return showCommand_; }
    std::string ExecutablePath() const override;
    void SetTitle(const rtl::AnsiString& title) override;
    void SetIcon(std::string_view file) override;
    void SetLanguage(rtl::TLanguage language) override { language_ = language; }
    void SetHost(application::TNativeApplicationHost* host) override;

    // The one the system gave the process (Linux gives none); tests give one here.
    void SetStartupShowCommand(std::optional<int> command) { showCommand_ = command; }

private:
    struct TState;
    std::unique_ptr<TState> state_;
    std::optional<int> showCommand_ = os::StartupShowCommand();
    rtl::TLanguage language_ = rtl::TLanguage::English;
};

} // namespace qt
