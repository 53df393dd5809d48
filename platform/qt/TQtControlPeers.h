#pragma once

#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include "forms/TButton.h"
#include "forms/TControl.h"
#include "forms/TEdit.h"
#include "forms/TPeer.h"
#include "forms/TStaticText.h"

namespace qt {

// A button's window. "&" in the caption underlines the access key, as in the core; the access
// key clicks the button through OnClick without moving the focus (Qt's own mnemonic handling
// would focus the button first and click it later). Space, Enter and the keypad's Enter press
// the focused button.
class TQtButtonPeer final : public QPushButton, public forms::TControlPeer {
public:
    TQtButtonPeer(forms::TButton& button, QWidget* parent);
    void SetBounds(int left, int top, int width, int height) override { setGeometry(left, top, width, height); }
    void SetText(const rtl::AnsiString& text) override;
    void SetFocus() override { setFocus(Qt::OtherFocusReason); }

protected:
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    forms::TButton& button_;
};

// An edit's window. It takes and shows whatever the user types or pastes; the edit reads it as
// Windows-1251 text, with "?" for each character the code page lacks (see ReadAsAnsi), as the
// Windows backend's field does. A paste (the paste keys, the context menu's Paste, the middle
// button's selection, a text dropped on the field) inserts what the edit takes of the pasted text
// (TEdit::PastedLine): Qt's own paste and drop would keep its line breaks and show them as spaces.
// Shift+F10 opens the field's menu, as the Menu key does.
class TQtEditPeer final : public QLineEdit, public forms::TControlPeer {
public:
    TQtEditPeer(forms::TEdit& edit, QWidget* parent);
    void SetBounds(int left, int top, int width, int height) override { setGeometry(left, top, width, height); }
    void SetText(const rtl::AnsiString& text) override;
    void SetFocus() override { setFocus(Qt::OtherFocusReason); }

protected:
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void PasteFrom(QClipboard::Mode mode);

    forms::TEdit& edit_;
};

// A static text's window: plain text, never focused.
class TQtStaticTextPeer final : public QLabel, public forms::TControlPeer {
public:
    TQtStaticTextPeer(forms::TStaticText& text, QWidget* parent);
    void SetBounds(int left, int top, int width, int height) override { setGeometry(left, top, width, height); }
    void SetText(const rtl::AnsiString& text) override;
    void SetFocus() override {}
};

// An empty panel of the control's size, for controls that draw nothing of their own yet.
class TQtPanelPeer final : public QWidget, public forms::TControlPeer {
public:
    explicit TQtPanelPeer(QWidget* parent);
    void SetBounds(int left, int top, int width, int height) override { setGeometry(left, top, width, height); }
    void SetText(const rtl::AnsiString&) override {}
    void SetFocus() override {}
};

} // namespace qt
