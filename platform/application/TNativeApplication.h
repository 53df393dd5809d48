#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "rtl/AnsiString.h"
#include "rtl/OwnTexts.h"

namespace application {

// What the native side tells the application object of the system, as forms::TFormHost is what
// a form tells its owner: each backend translates its system's announcements into these calls,
// inside the exception barrier. The application object implements it.
class TNativeApplicationHost {
public:
    // The user's regional settings changed (how numbers are written): read them again.
    virtual void RegionalSettingsChanged() = 0;
    // The system colours changed; the backend has read the new ones into forms::SystemColors().
    virtual void SystemColorsChanged() = 0;
    // The system asks the program to end (a quit message from outside), as the main window's
    // closing would.
    virtual void QuitRequested() = 0;

protected:
    ~TNativeApplicationHost() = default;
};

// The native side of the application object: the event loop, the modal error box and the few
// process-wide services the application uses. Each backend implements it (TQtNativeApplication,
// TWin32NativeApplication); tests substitute their own.
class TNativeApplication {
public:
    // Handles one message at a time, waiting while there is none, until Quit.
    virtual void RunLoop() = 0;
    // Ends RunLoop once the message being handled is done.
    virtual void Quit() = 0;
    // A modal box owned by the application: caption, the text as plain text, the error icon and
    // a single OK button. Returns when the user has closed it.
    virtual void ShowErrorBox(const rtl::AnsiString& caption, const rtl::AnsiString& text) = 0;
    // Cancels the mouse capture, if some window holds it.
    virtual void ReleaseMouseCapture() = 0;
    // The show command the process was started with, if it was given one (3 maximized,
    // 7 minimized and not active, others normal).
    virtual std::optional<int> StartupShowCommand() const = 0;
    // The path of the running executable (UTF-8), for the application's default title.
    virtual std::string ExecutablePath() const = 0;
    // The application's name on the desktop.
    virtual void SetTitle(const rtl::AnsiString& title) = 0;
    // The application's icon on the desktop, from the bytes of the resource MAINICON as the
    // program's resources hold it (an icon file on Linux, the icon group's directory on
    // Windows): the toolkit decodes them itself and gives the windows every size they hold.
    // Raises rtl::Exception with the reason when it can show nothing of them; the windows then
    // go without an icon.
    virtual void SetIcon(std::string_view icon) = 0;
    // The language of the program's own words in what the native side shows (the error box's
    // names for its parts).
    virtual void SetLanguage(rtl::TLanguage language) = 0;
    // Who hears what the system announces (nullptr for no one): the application object, for
    // its lifetime.
    virtual void SetHost(TNativeApplicationHost* host) = 0;

protected:
    ~TNativeApplication() = default;
};

} // namespace application
