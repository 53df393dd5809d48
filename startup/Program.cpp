#include "Program.h"

#include <exception>

#include "G1.h"
#include "forms/ErrorText.h"
#include "forms/TApplication.h"
#include "forms/TResourceTable.h"
#include "qt/TQtPlatform.h"
#include "rtl/FormatSettings.h"
#include "rtl/LocaleSource.h"
#include "rtl/StandardError.h"

namespace {

// A failure while starting: reported, and the program ends.
int StartupFailed(qtui::TQtApplication& native, const forms::TApplication& application, std::exception_ptr error) {
    const forms::TErrorReport report = forms::ReportFor(error);
    rtl::WriteErrorLine(application.Title() + ": " + report.Text);
    try {
        native.ShowErrorBox(application.Title(), report.Text);
    } catch (...) {
        // Standard error has it already.
    }
    return 1;
}

} // namespace

int RunProgram(const std::function<void()>& platformStarted) {
    // 1. The platform: the format settings, then the application object and its native side.
    rtl::FormatSettings();
    qtui::TQtPlatform platform;
    const rtl::TSystemLocaleSource userLocale;
    forms::TApplication application(platform.Application(), userLocale, forms::EmbeddedResources());
    if (platformStarted) platformStarted();
    try {
        // 2. and 3. Initialise, and create the main window (Form1 stays empty if that fails).
        application.Initialize();
        application.CreateForm(Form1);
    } catch (...) {
        return StartupFailed(platform.Application(), application, std::current_exception());
    }
    try {
        // 4. Run until the main window is closed; 5. the window goes with the application.
        application.Run();
    } catch (...) {
        return StartupFailed(platform.Application(), application, std::current_exception());
    }
    Form1 = nullptr;
    return 0;
}
