#include "Program.h"

#include <exception>

#include "Backend.h"
#include "G1.h"
#include "forms/ErrorText.h"
#include "forms/TApplication.h"
#include "forms/TResourceTable.h"
#include "rtl/FormatSettings.h"
#include "rtl/LocaleSource.h"
#include "rtl/StandardError.h"

namespace {

// A failure while starting: reported, and the program ends.
int StartupFailed(startup::TNativeApplication& native, const forms::TApplication& application, std::exception_ptr error) {
    const forms::TErrorReport report = forms::ReportFor(error);
    rtl::WriteErrorLine(application.Title() + ": " + report.Text);
    try {
        native.ShowErrorBox(application.Title(), report.Text);
    } catch (...) {
        // Standard error has it already.
    }
    return 1;
}

// Empties Form1 when it goes out of scope, which is before the application that owns the window
// destroys it: Form1 never names a destroyed window, whichever way start-up ends.
struct TForm1Reset {
    TForm1Reset() = default;
    TForm1Reset(const TForm1Reset&) = delete;
    TForm1Reset& operator=(const TForm1Reset&) = delete;
    ~TForm1Reset() { Form1 = nullptr; }
};

} // namespace

int RunProgram(const std::function<void()>& platformStarted) {
    // 1. The platform: the format settings; the application's native side (Qt's QApplication,
    // or the Windows message loop), then the component layer's backend, whose peers need it;
    // the application object.
    rtl::FormatSettings();
    startup::TNativeApplication native;
    const startup::TBackendScope backend;
    const rtl::TSystemLocaleSource userLocale;
    forms::TApplication application(native, userLocale, forms::EmbeddedResources());
    const TForm1Reset form1Reset;
    if (platformStarted) platformStarted();
    try {
        // 2. and 3. Initialise, and create the main window (Form1 stays empty if that fails).
        application.Initialize();
        application.CreateForm(Form1);
    } catch (...) {
        return StartupFailed(native, application, std::current_exception());
    }
    try {
        // 4. Run until the main window is closed; 5. the window goes with the application.
        application.Run();
    } catch (...) {
        return StartupFailed(native, application, std::current_exception());
    }
    return 0;
}
