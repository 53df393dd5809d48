#include "Program.h"

#include <exception>
#include <optional>

#include "Backend.h"
#include "G1.h"
#include "application/ApplicationTitle.h"
#include "application/ErrorText.h"
#include "application/TApplication.h"
#include "reader/TResourceTable.h"
#include "rtl/FormatSettings.h"
#include "os/LocaleSource.h"
#include "os/Process.h"
#include "rtl/StandardError.h"

namespace {

// A failure while starting: on standard error ("title: text", or the text alone before there is
// a title), and in the system's box once the native side is up; the program ends.
int StartupFailed(startup::TNativeApplication* native, const rtl::AnsiString& title, std::exception_ptr error) noexcept {
    const application::TErrorReport report = application::ReportFor(error);
    rtl::WriteErrorLine(title.IsEmpty() ? report.Text : title + ": " + report.Text);
    if (native != nullptr) {
        try {
            native->ShowErrorBox(title, report.Text);
        } catch (...) {
            // Standard error has it already.
        }
    }
    return 1;
}

// The title the application object takes, for a failure before it exists.
rtl::AnsiString DefaultTitle(const startup::TNativeApplication& native) noexcept {
    try {
        return application::TitleFromExeName(native.ExecutablePath());
    } catch (...) {
        return {};
    }
}

// Empties Form1 when it goes out of scope, which is before the application that owns the window
// destroys it: Form1 never names a destroyed window, whichever way start-up ends.
struct TForm1Reset {
    TForm1Reset() = default;
    TForm1Reset(const TForm1Reset&) = delete;
    TForm1Reset& operator=(const TForm1Reset&) = delete;
    ~TForm1Reset() { Form1 = nullptr; }
};

// Steps 1 (from the backend on) to 5 on the native side; what fails here before the application
// object exists passes on to RunProgram's report.
int RunOn(startup::TNativeApplication& native, const TStartupWatch& watch) {
    if (watch.NativeStarted) watch.NativeStarted();
    const startup::TBackendScope backend;
    const os::TSystemLocaleSource userLocale;
    application::TApplication application(native, userLocale, reader::EmbeddedResources());
    const TForm1Reset form1Reset;
    try {
        if (watch.PlatformStarted) watch.PlatformStarted();
        // 2. and 3. Initialise, and create the main window (Form1 stays empty if that fails).
        application.Initialize();
        application.CreateForm(Form1);
    } catch (...) {
        return StartupFailed(&native, application.Title(), std::current_exception());
    }
    try {
        // 4. Run until the main window is closed; 5. the window goes with the application.
        application.Run();
    } catch (...) {
        return StartupFailed(&native, application.Title(), std::current_exception());
    }
    return 0;
}

} // namespace

int RunProgram(const std::function<void()>& platformStarted) { return RunProgram(TStartupWatch{{}, platformStarted}); }

int RunProgram(const TStartupWatch& watch) {
    // 1. The platform: the format settings; the application's native side (Qt's QApplication,
    // or the Windows message loop), then the component layer's backend, whose peers need it;
    // the application object.
    std::optional<startup::TNativeApplication> native;
    try {
        rtl::FormatSettings();
        native.emplace();
    } catch (...) {
        // The title as the application object would take it, from the executable's name.
        rtl::AnsiString title;
        try {
            title = application::TitleFromExeName(os::ExecutablePath());
        } catch (...) {
        }
        return StartupFailed(nullptr, title, std::current_exception());
    }
    try {
        return RunOn(*native, watch);
    } catch (...) {
        return StartupFailed(&*native, DefaultTitle(*native), std::current_exception());
    }
}
