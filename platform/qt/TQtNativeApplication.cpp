#include "TQtApplication.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QImage>
#include <QMessageBox>
#include <QPixmap>
#include <QWidget>
#include <filesystem>
#include <system_error>

#include "QtText.h"
#include "forms/Dispatch.h"
#include "forms/TApplication.h"

namespace qtui {
namespace {

// Sees the application's locale-change event: Qt's form of the desktop announcing new regional
// settings.
class TSettingsChangeFilter final : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == qApp && event->type() == QEvent::LocaleChange) {
            forms::Dispatch([] {
                if (forms::Application != nullptr) forms::Application->SettingsChanged();
            });
        }
        return false;
    }
};

} // namespace

struct TQtApplication::TState {
    // QApplication keeps references to these for its whole life.
    int argc = 1;
    char name[5] = {'p', 'l', 'o', 't', '\0'};
    char* argv[2] = {name, nullptr};
    QApplication application{argc, argv};
    TSettingsChangeFilter settingsFilter;
};

TQtApplication::TQtApplication() : state_(std::make_unique<TState>()) {
    // The program's windows close the program through the application object, not Qt.
    QApplication::setQuitOnLastWindowClosed(false);
    state_->application.installEventFilter(&state_->settingsFilter);
}

TQtApplication::~TQtApplication() = default;

void TQtApplication::RunLoop() { QApplication::exec(); }

void TQtApplication::Quit() { QApplication::quit(); }

void TQtApplication::ShowErrorBox(const rtl::AnsiString& caption, const rtl::AnsiString& text) {
    QMessageBox box(QMessageBox::Critical, ToQString(caption), ToQString(text), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

void TQtApplication::ReleaseMouseCapture() {
    if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
}

std::string TQtApplication::ExecutablePath() const {
    std::error_code error;
    const std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) return path.string();
    return QCoreApplication::applicationFilePath().toStdString();
}

void TQtApplication::SetTitle(const rtl::AnsiString& title) { QCoreApplication::setApplicationName(ToQString(title)); }

void TQtApplication::SetIcon(const forms::TIconImage& icon) {
    const QImage image(reinterpret_cast<const uchar*>(icon.Pixels.data()), icon.Width, icon.Height,
                       QImage::Format_ARGB32);
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(image.copy())));
}

} // namespace qtui
