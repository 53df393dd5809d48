#pragma once

// The program's own platform and application object on Qt's offscreen platform, with Form1
// created from its description, as start-up makes them; and a way to answer the error boxes.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <memory>

#include "G1.h"
#include "application/TApplication.h"
#include "reader/TResourceTable.h"
#include "qt/TQtBackendScope.h"
#include "qt/TQtErrorBox.h"
#include "qt/TQtNativeApplication.h"
#include "rtl/FormatSettings.h"
#include "os/LocaleSource.h"

inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

// What an error box showed before it was answered.
struct TSeenBox {
    QString title;
    QString text;
    bool errorIcon = false; // the error icon of Qt's own message boxes
    QDialogButtonBox::StandardButtons buttons;
    Qt::WindowModality modality = Qt::NonModal;
};

// Answers every error box with OK as soon as it is shown, counting them and, unless told to
// only count, remembering what each showed. inspect, when set, looks at each box
// before it is answered; answer, when set, answers it in place of the click on OK (a box it
// leaves open is then answered with OK).
class TBoxAnswerer final : public QObject {
public:
    explicit TBoxAnswerer(bool remember = true) : remember_(remember) { qApp->installEventFilter(this); }
    ~TBoxAnswerer() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* box = qobject_cast<qt::TQtErrorBox*>(watched);
        if (box != nullptr && event->type() == QEvent::Show) {
            ++count;
            if (remember_) {
                QMessageBox reference;
                reference.setIcon(QMessageBox::Critical);
                const QImage errorIcon = reference.iconPixmap().toImage();
                seen.push_back({box->windowTitle(), box->Text(),
                                !errorIcon.isNull() && box->IconLabel()->pixmap().toImage() == errorIcon,
                                box->Buttons()->standardButtons(), box->windowModality()});
            }
            QTimer::singleShot(0, box, [this, box] {
                if (inspect) inspect(*box); // placed and laid out by now
                if (answer) answer(*box);
                if (!box->isVisible()) return;
                if (QAbstractButton* ok = box->Buttons()->button(QDialogButtonBox::Ok)) ok->click();
            });
        }
        return false;
    }
    std::size_t count = 0;
    std::vector<TSeenBox> seen;
    std::function<void(qt::TQtErrorBox&)> inspect;
    std::function<void(qt::TQtErrorBox&)> answer;

private:
    bool remember_;
};

class TQtProgram {
public:
    TQtProgram() : application_(native_, locale_, reader::EmbeddedResources()) {
        application_.CreateForm(Form1);
    }
    ~TQtProgram() { Form1 = nullptr; }
    application::TApplication& Application() { return application_; }
    qt::TQtNativeApplication& Native() { return native_; }

private:
    const rtl::TFormatSettingsOverride decimalPoint_{'.'};
    qt::TQtNativeApplication native_;
    qt::TQtBackendScope backend_;
    os::TSystemLocaleSource locale_;
    application::TApplication application_;
};

template <typename T>
T* WidgetOf(forms::TControl* control) {
    return dynamic_cast<T*>(control->Peer());
}
