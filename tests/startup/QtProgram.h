#pragma once

// The program's own platform and application object on Qt's offscreen platform, with Form1
// created from its description, as start-up makes them; and a way to answer the error boxes.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <memory>

#include "G1.h"
#include "forms/TApplication.h"
#include "forms/TResourceTable.h"
#include "qt/TQtPlatform.h"
#include "rtl/FormatSettings.h"
#include "rtl/LocaleSource.h"

inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

// What an error box showed before it was answered.
struct TSeenBox {
    QString title;
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    Qt::WindowModality modality = Qt::NonModal;
};

// Answers every error box with OK as soon as it is shown, counting them and, unless told to
// only count, remembering what each showed.
class TBoxAnswerer final : public QObject {
public:
    explicit TBoxAnswerer(bool remember = true) : remember_(remember) { qApp->installEventFilter(this); }
    ~TBoxAnswerer() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* box = qobject_cast<QMessageBox*>(watched);
        if (box != nullptr && event->type() == QEvent::Show) {
            ++count;
            if (remember_)
                seen.push_back({box->windowTitle(), box->text(), box->textFormat(), box->icon(), box->standardButtons(),
                            box->windowModality()});
            QTimer::singleShot(0, box, [box] {
                if (QAbstractButton* ok = box->button(QMessageBox::Ok)) ok->click();
            });
        }
        return false;
    }
    std::size_t count = 0;
    std::vector<TSeenBox> seen;

private:
    bool remember_;
};

class TQtProgram {
public:
    TQtProgram() : application_(platform_.Application(), locale_, forms::EmbeddedResources()) {
        rtl::FormatSettings().DecimalSeparator = '.';
        application_.CreateForm(Form1);
    }
    ~TQtProgram() { Form1 = nullptr; }
    forms::TApplication& Application() { return application_; }
    qtui::TQtApplication& Native() { return platform_.Application(); }

private:
    qtui::TQtPlatform platform_;
    rtl::TSystemLocaleSource locale_;
    forms::TApplication application_;
};

template <typename T>
T* WidgetOf(forms::TControl* control) {
    return dynamic_cast<T*>(control->Peer());
}
