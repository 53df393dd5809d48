#include "TQtControlPeers.h"

#include <limits>
#include <string>
#include <string_view>

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QDropEvent>
#include <QMouseEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QShortcutEvent>

#include "QtText.h"
#include "application/ExceptionBarrier.h"
#include "forms/FieldName.h"

namespace qt {

TQtButtonPeer::TQtButtonPeer(forms::TButton& button, QWidget* parent) : QPushButton(parent), button_(button) {
    setFocusPolicy(Qt::StrongFocus);
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] { application::ExceptionBarrier([this] { button_.Click(); }); });
}

void TQtButtonPeer::SetText(const rtl::AnsiString& text) { setText(ToQString(text)); }

bool TQtButtonPeer::event(QEvent* event) {
    bool handled = false;
    application::ExceptionBarrier([&] {
        if (event->type() == QEvent::Shortcut && !static_cast<QShortcutEvent*>(event)->isAmbiguous()) {
            handled = true; // a click that fails is done with, as one that succeeds
            button_.Click();
        }
        if (event->type() == QEvent::KeyPress) {
            // Enter and the keypad's Enter press the focused button, as Space does and as they
            // do on Windows (Qt's own buttons take them only as a dialog's default button).
            const auto* key = static_cast<QKeyEvent*>(event);
            const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
            if (enter && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
                handled = true;
                button_.Click();
            }
        }
    });
    return handled || QPushButton::event(event);
}

void TQtButtonPeer::focusInEvent(QFocusEvent* event) {
    QPushButton::focusInEvent(event);
    application::ExceptionBarrier([this] { button_.PeerFocused(); });
}

TQtEditPeer::TQtEditPeer(forms::TEdit& edit, QWidget* parent) : QLineEdit(parent), edit_(edit) {
    setFocusPolicy(Qt::StrongFocus);
    // Any length (Qt's line edit cuts a paste at 32,767 characters otherwise, without a sign);
    // the conversion's rules then decide about a long text.
    setMaxLength(std::numeric_limits<int>::max());
    // Named once, as the window is made: the captions of a form built from its description are
    // in place by then.
    setAccessibleName(ToQString(forms::FieldName(edit)));
    setAccessibleDescription(ToQString(forms::FieldDescription(edit)));
    connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
        application::ExceptionBarrier([&] { edit_.PeerTextChanged(ReadAsAnsi(text)); });
    });
}

void TQtEditPeer::SetText(const rtl::AnsiString& text) { setText(ToQString(text)); }

void TQtEditPeer::PasteFrom(QClipboard::Mode mode) {
    application::ExceptionBarrier([&] {
        const std::u16string pasted = QGuiApplication::clipboard()->text(mode).toStdU16String();
        const std::u16string_view line = forms::TEdit::PastedLine(pasted);
        // As Qt's paste: an empty text pastes nothing unless it replaces a selection. insert
        // replaces the selection, can be undone, and reports the change as typed text.
        if (!line.empty() || hasSelectedText()) {
            insert(QString::fromUtf16(line.data(), static_cast<qsizetype>(line.size())));
        }
    });
}

void TQtEditPeer::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Paste) && !isReadOnly()) {
        PasteFrom(QClipboard::Clipboard);
        event->accept();
        return;
    }
    // Shift+F10 opens the field's menu at its cursor, as the Menu key does (Qt sends the
    // keyboard's context menu event for the Menu key only) and as on Windows and GTK desktops.
    if (event->key() == Qt::Key_F10 && (event->modifiers() & ~Qt::KeypadModifier) == Qt::ShiftModifier) {
        const QPoint at = cursorRect().center();
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, mapToGlobal(at), event->modifiers());
        QCoreApplication::sendEvent(this, &menu);
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TQtEditPeer::contextMenuEvent(QContextMenuEvent* event) {
    // Qt's own menu, its Paste pasting through PasteFrom.
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The Paste item is the one whose choice Qt connected to the line edit's paste (its
    // caption is translated, and Qt names none of the items).
    for (QAction* action : menu->actions()) {
        const bool paste = disconnect(action, &QAction::triggered, this, &QLineEdit::paste) ||
                           disconnect(action, SIGNAL(triggered()), this, SLOT(paste()));
        if (paste) connect(action, &QAction::triggered, this, [this] { PasteFrom(QClipboard::Clipboard); });
    }
    menu->popup(event->globalPos());
}

void TQtEditPeer::mouseReleaseEvent(QMouseEvent* event) {
    // The middle button pastes the selection where the window system has one (X11).
    if (event->button() == Qt::MiddleButton && !isReadOnly() && QGuiApplication::clipboard()->supportsSelection()) {
        deselect();
        PasteFrom(QClipboard::Selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void TQtEditPeer::dropEvent(QDropEvent* event) {
    // Qt's drop, where it inserts the text and how it moves a text dragged inside the field, but
    // of the text's first line only: the dropped data's text is handed on as the line it holds.
    application::ExceptionBarrier([&] {
        const QMimeData* dropped = event->mimeData();
        const std::u16string whole = dropped != nullptr && dropped->hasText() ? dropped->text().toStdU16String() : std::u16string();
        const std::u16string_view line = forms::TEdit::PastedLine(whole);
        if (line.size() == whole.size()) {
            QLineEdit::dropEvent(event);
            return;
        }
        QMimeData first;
        first.setText(QString::fromUtf16(line.data(), static_cast<qsizetype>(line.size())));
        QDropEvent drop(event->position(), event->possibleActions(), &first, event->buttons(), event->modifiers(),
                        event->type());
        drop.setDropAction(event->dropAction());
        drop.setAccepted(false);
        QLineEdit::dropEvent(&drop);
        event->setDropAction(drop.dropAction());
        event->setAccepted(drop.isAccepted());
    });
}

void TQtEditPeer::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    application::ExceptionBarrier([this] { edit_.PeerFocused(); });
}

TQtStaticTextPeer::TQtStaticTextPeer(forms::TStaticText&, QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setFocusPolicy(Qt::NoFocus);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TQtStaticTextPeer::SetText(const rtl::AnsiString& text) { setText(ToQString(text)); }

TQtPanelPeer::TQtPanelPeer(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::NoFocus); }

} // namespace qt
