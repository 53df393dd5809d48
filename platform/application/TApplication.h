#pragma once

#include <exception>

#include "TNativeApplication.h"
#include "forms/TBackend.h"
#include "forms/TComponent.h"
#include "forms/TForm.h"
#include "forms/TFormHost.h"
#include "forms/TUserSettings.h"
#include "os/LocaleSource.h"
#include "reader/CreateForm.h"
#include "rtl/AnsiString.h"

namespace application {

// The application object: one per process. It owns the forms created through CreateForm (the
// first of them is the main window), runs the event loop until the main window closes, shows
// every exception that escapes an event handler in an error box, and hears what the system
// announces through its native side: it reads the format settings again when the desktop
// announces new regional settings, and tells its forms the user's settings (a form tells its
// controls) after each change and when it has made a form. It reads the user's language at its
// start (the program's own texts keep it for the program's life: a desktop's language changes
// for the programs started after).
class TApplication : public forms::TComponent, public forms::TFormHost, private TNativeApplicationHost {
public:
    // Reads the user's language from locale and tells the native side; takes its default title
    // from the executable's file name and hands the bytes of the resource MAINICON to the native
    // side, whose toolkit decodes the icon (an icon it can show nothing of is said once on
    // standard error, and the windows go without one), and installs itself as the handler of
    // exceptions from event handlers and as the native side's host.
    TApplication(TNativeApplication& native, const os::TLocaleSource& locale, const reader::TResourceTable& resources);
    ~TApplication() override;

    const rtl::AnsiString& Title() const { return title_; }
    void SetTitle(const rtl::AnsiString& title);
    forms::TForm* MainForm() const { return mainForm_; }
    bool Terminated() const { return terminated_; }
    // Whether the settings-change message reads the format settings again; on by default.
    bool UpdateFormatSettings = true;

    // The start-up's step that initialises the application before its first form. The
    // application is whole once constructed and the program adds no initialisation of its own,
    // so there is nothing to run: the step stays so that the start-up reads as the program's
    // sequence (initialise, create the main window, run).
    void Initialize() {}

    // Creates a form of class T, owned by the application, from its description, and stores it
    // in reference; the first form created becomes the main window. When creating fails the
    // reference is left empty and the error passes on.
    template <typename T>
    void CreateForm(T*& reference) {
        reference = nullptr;
        T* form = reader::CreateForm<T>(this);
        reference = form;
        form->UserSettingsChanged(UserSettings());
        if (mainForm_ == nullptr) {
            mainForm_ = form;
            // The main window's native window exists from here on, hidden until Run.
            try {
                if (forms::Backend().Peers != nullptr) form->HandleNeeded();
            } catch (...) {
                mainForm_ = nullptr;
                reference = nullptr;
                delete form;
                throw;
            }
        }
    }

    // Shows the main window in the state the process was started with (3: maximized,
    // 7: minimized) and handles messages until Terminate.
    void Run();
    // Ends the event loop; the main window's closing calls it.
    void Terminate();

    // The default error display: cancels the mouse capture, drops EAbort, and shows any other
    // exception's message (with the "." rule) in a modal box captioned with the title.
    void HandleException(std::exception_ptr error) noexcept;
    // The settings-change message: reads all format settings again from the user's locale
    // (unless UpdateFormatSettings is off) and tells the forms.
    void SettingsChanged();
    // The user's settings as the application last read them: its format settings, the system
    // colours its backend reads and the user's language.
    forms::TUserSettings UserSettings() const;

    // The form has been closed; closing the main window ends the program.
    void FormClosed(forms::TForm& form) override;

private:
    void RegionalSettingsChanged() override { SettingsChanged(); }
    void SystemColorsChanged() override { TellForms(); }
    void QuitRequested() override { Terminate(); }
    // Gives every form it owns the user's settings.
    void TellForms();

    TNativeApplication& native_;
    const os::TLocaleSource& locale_;
    rtl::AnsiString title_;
    forms::TForm* mainForm_ = nullptr;
    bool terminated_ = false;
};

// The process's application object, while one exists.
extern TApplication* Application;

} // namespace application
