#include "TQtControlPeers.h"

#include <QApplication>
#include <QEvent>
#include <QShortcutEvent>
#include <QValidator>

#include "QtText.h"
#include "forms/Dispatch.h"
#include "forms/FieldName.h"
#include "rtl/Windows1251.h"

namespace qt {
namespace {

// Accepts exactly the texts the code page can hold; a text whose check fails is refused.
class TCodePageValidator final : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override {
        State state = Invalid;
        forms::Dispatch([&] { state = rtl::Windows1251::Encode(input.toStdString()) ? Acceptable : Invalid; });
        return state;
    }
};

} // namespace

TQtButtonPeer::TQtButtonPeer(forms::TButton& button, QWidget* parent) : QPushButton(parent), button_(button) {
    setFocusPolicy(Qt::StrongFocus);
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] { forms::Dispatch([this] { button_.Click(); }); });
}

void TQtButtonPeer::SetText(const rtl::AnsiString& text) { setText(ToQString(text)); }

bool TQtButtonPeer::event(QEvent* event) {
    bool handled = false;
    forms::Dispatch([&] {
        if (event->type() == QEvent::Shortcut && !static_cast<QShortcutEvent*>(event)->isAmbiguous()) {
            handled = true; // a click that fails is done with, as one that succeeds
            button_.Click();
        }
    });
    return handled || QPushButton::event(event);
}

void TQtButtonPeer::focusInEvent(QFocusEvent* event) {
    QPushButton::focusInEvent(event);
    forms::Dispatch([this] { button_.PeerFocused(); });
}

TQtEditPeer::TQtEditPeer(forms::TEdit& edit, QWidget* parent) : QLineEdit(parent), edit_(edit) {
    setFocusPolicy(Qt::StrongFocus);
    // Named once, as the window is made: the captions of a form built from its description are
    // in place by then.
    setAccessibleName(ToQString(forms::FieldName(edit)));
    setAccessibleDescription(ToQString(forms::FieldDescription(edit)));
    setValidator(new TCodePageValidator(this));
    connect(this, &QLineEdit::inputRejected, this, [] { forms::Dispatch([] { QApplication::beep(); }); });
    connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
        forms::Dispatch([&] {
            // The validator lets through only what the code page holds.
            if (auto bytes = FromQString(text)) edit_.PeerTextChanged(std::move(*bytes));
        });
    });
}

void TQtEditPeer::SetText(const rtl::AnsiString& text) { setText(ToQString(text)); }

void TQtEditPeer::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    forms::Dispatch([this] { edit_.PeerFocused(); });
}

TQtStaticTextPeer::TQtStaticTextPeer(forms::TStaticText&, QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setFocusPolicy(Qt::NoFocus);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TQtStaticTextPeer::SetText(const rtl::AnsiString& text) { setText(ToQString(text)); }

TQtPanelPeer::TQtPanelPeer(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::NoFocus); }

} // namespace qt
