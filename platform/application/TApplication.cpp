#include "TApplication.h"

#include "ApplicationTitle.h"
#include "ExceptionBarrier.h"
#include "ErrorText.h"
#include "forms/TSystemColors.h"
#include "reader/TResourceTable.h"
#include "rtl/Exception.h"
#include "rtl/FormatSettings.h"
#include "rtl/StandardError.h"
#include "rtl/UserLanguage.h"

namespace application {

TApplication* Application = nullptr;

namespace {

// Installed by the application for its lifetime only, so there is always one to hand it to.
void HandleWithApplication(std::exception_ptr error) noexcept { Application->HandleException(error); }

} // namespace

TApplication::TApplication(TNativeApplication& native, const os::TLocaleSource& locale,
                           const reader::TResourceTable& resources)
    : native_(native), locale_(locale) {
    rtl::ReadUserLanguage(locale_);
    native_.SetLanguage(rtl::UserLanguage());
    SetTitle(TitleFromExeName(native_.ExecutablePath()));
    if (const reader::TResource* icon = resources.Find("MAINICON")) {
        try {
            native_.SetIcon(std::string_view(reinterpret_cast<const char*>(icon->Data), icon->Size));
        } catch (const rtl::Exception& error) {
            // The program starts all the same, its windows without an icon.
            rtl::WriteErrorLine(title_ + ": the icon MAINICON is not shown: " + error.Message());
        }
    }
    Application = this;
    SetEventExceptionHandler(&HandleWithApplication);
    native_.SetHost(this);
}

TApplication::~TApplication() {
    native_.SetHost(nullptr);
    // The forms go first, while the application they may still report to exists.
    DestroyComponents();
    SetEventExceptionHandler(nullptr);
    if (Application == this) Application = nullptr;
}

void TApplication::SetTitle(const rtl::AnsiString& title) {
    title_ = title;
    native_.SetTitle(title_);
}

void TApplication::Run() {
    if (mainForm_ == nullptr) return;
    if (const auto command = native_.StartupShowCommand()) {
        if (*command == 3) mainForm_->SetWindowState(forms::wsMaximized);
        if (*command == 7) mainForm_->SetWindowState(forms::wsMinimized);
    }
    mainForm_->Show();
    // RunLoop returns once Quit is asked; a nested loop (a modal box) may have returned early.
    while (!terminated_) native_.RunLoop();
}

void TApplication::Terminate() {
    terminated_ = true;
    native_.Quit();
}

void TApplication::HandleException(std::exception_ptr error) noexcept {
    try {
        native_.ReleaseMouseCapture();
        const TErrorReport report = ReportFor(error);
        if (report.Silent) return;
        native_.ShowErrorBox(title_, report.Text);
    } catch (...) {
        // Showing the box failed: the error is still not lost.
        rtl::WriteErrorLine(ReportFor(error).Text);
    }
}

void TApplication::SettingsChanged() {
    // A failure to read them is shown apart: the forms still hear of the change.
    try {
        if (UpdateFormatSettings) rtl::ReadFormatSettings(locale_);
    } catch (...) {
        HandleException(std::current_exception());
    }
    TellForms();
}

forms::TUserSettings TApplication::UserSettings() const {
    return {rtl::FormatSettings(), forms::SystemColors(), rtl::UserLanguage()};
}

void TApplication::TellForms() {
    const forms::TUserSettings settings = UserSettings();
    for (std::size_t i = 0; i < ComponentCount(); ++i) {
        if (auto* form = dynamic_cast<forms::TForm*>(Components(i))) form->UserSettingsChanged(settings);
    }
}

void TApplication::FormClosed(forms::TForm& form) {
    if (&form == mainForm_) Terminate();
}

} // namespace application
