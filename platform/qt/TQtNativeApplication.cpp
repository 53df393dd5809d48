#include "TQtNativeApplication.h"

#include <QApplication>
#include <QPointer>
#include <QEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QWidget>

#include "QtColor.h"
#include "QtDisplayCheck.h"
#include "QtIcon.h"
#include "QtText.h"
#include "TQtErrorBox.h"
#include "application/ExceptionBarrier.h"

namespace qt {
namespace {

// Sees the application's events that announce the system's settings: Qt's locale-change event
// (Qt's form of the desktop announcing new regional settings) and its palette change (new
// colours of the desktop), and tells the host.
class TSettingsChangeFilter final : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != qApp) return false;
        if (event->type() == QEvent::ApplicationPaletteChange) {
            application::ExceptionBarrier([this] {
                ReadApplicationColors();
                if (host != nullptr) host->SystemColorsChanged();
            });
        }
        if (event->type() == QEvent::LocaleChange) {
            application::ExceptionBarrier([this] {
                if (host != nullptr) host->RegionalSettingsChanged();
            });
        }
        return false;
    }

    application::TNativeApplicationHost* host = nullptr;
};

} // namespace

struct TQtNativeApplication::TState {
    // Made before the QApplication: Qt's failure to find a platform is reported, not its abort.
    TPlatformStartWatch platformStart;
    // QApplication keeps references to these for its whole life.
    int argc = 1;
    char name[5] = {'p', 'l', 'o', 't', '\0'};
    char* argv[2] = {name, nullptr};
    QApplication application{argc, argv};
    TSettingsChangeFilter settingsFilter;
    QTranslator qtTexts;
};

// A missing display is found before Qt would find it and end the process.
TQtNativeApplication::TQtNativeApplication()
    : state_([] {
          CheckForDisplay();
          return std::make_unique<TState>();
      }()) {
    state_->platformStart.Stop();
    // The windows belong to the desktop entry: a dock shows them under its name and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(PLOT_APP_ID));
    // The program's windows close the program through the application object, not Qt.
    QApplication::setQuitOnLastWindowClosed(false);
    state_->application.installEventFilter(&state_->settingsFilter);
    // The system colours of the desktop's palette, for the forms and the charts alike.
    ReadApplicationColors();
    // Qt's own texts (the edit fields' context menu, the box's button) in the desktop's language,
    // from the translations installed with Qt; the program's own texts are not translated. Where
    // the language has no translation Qt's English stays.
    if (state_->qtTexts.load(QLocale::system(), QStringLiteral("qt"), QStringLiteral("_"),
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&state_->qtTexts);
    }
}

TQtNativeApplication::~TQtNativeApplication() = default;

void TQtNativeApplication::SetHost(application::TNativeApplicationHost* host) { state_->settingsFilter.host = host; }

void TQtNativeApplication::RunLoop() { QApplication::exec(); }

void TQtNativeApplication::Quit() { QApplication::quit(); }

void TQtNativeApplication::ShowErrorBox(const rtl::AnsiString& caption, const rtl::AnsiString& text) {
    const QPointer<QWidget> owner = QApplication::activeWindow();
    const QPointer<QWidget> focused = QApplication::focusWidget();
    TQtErrorBox box(ToQString(caption), ToQString(text), ToQString(rtl::OwnText(rtl::TOwnText::ErrorIconName, language_)),
                    owner);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
    // Back to the window and the control that had the focus, as the Windows backend's form
    // does on its reactivation; a window manager need not give it back by itself.
    if (owner != nullptr && owner->isVisible()) owner->activateWindow();
    if (focused != nullptr && focused->isVisible()) focused->setFocus(Qt::ActiveWindowFocusReason);
}

void TQtNativeApplication::ReleaseMouseCapture() {
    if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
}

std::string TQtNativeApplication::ExecutablePath() const {
    std::string path = os::ExecutablePath();
    if (!path.empty()) return path;
    return QCoreApplication::applicationFilePath().toStdString();
}

void TQtNativeApplication::SetTitle(const rtl::AnsiString& title) { QCoreApplication::setApplicationName(ToQString(title)); }

void TQtNativeApplication::SetIcon(std::string_view file) { QApplication::setWindowIcon(IconFromFile(file)); }

} // namespace qt
