#pragma once

#include "TWin32Accessible.h"
#include "Win32Window.h"
#include "forms/TButton.h"
#include "forms/TControl.h"
#include "forms/TEdit.h"
#include "forms/TPeer.h"
#include "forms/TStaticText.h"

namespace win32 {

// The window of a control placed on a form: a child window at the control's place in its
// parent's client area, in the parent's font.
class TWin32ChildPeer : public TWin32Window, public forms::TControlPeer {
public:
    void SetBounds(int left, int top, int width, int height) override;
    void SetText(const rtl::AnsiString& text) override;
    void SetFocus() override;
    // A notification the control sent its parent (WM_COMMAND's code).
    virtual void Command(WORD) {}

protected:
    // Creates the control's window (a system control) inside parent and gives it parent's font.
    void CreateChild(DWORD exStyle, const wchar_t* className, DWORD style, forms::TControlPeer& parent);
    // Creates a window of one of our own classes inside parent.
    void CreateOwnChild(const wchar_t* className, DWORD style, forms::TControlPeer& parent);
    bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    // The control that takes the focus when the window does, or nullptr.
    virtual forms::TControl* FocusTarget() { return nullptr; }
};

// The window of parent (a peer of this backend), for creating a child in it.
HWND HandleOf(forms::TControlPeer& parent);

// A push button. "&" in the caption underlines the access key (the system's rule is the core's:
// "&&" shows one "&"). On Alt+key the dialog manager sends the button BM_CLICK, which here
// clicks it through OnClick without moving the focus (the system's own BM_CLICK would press the
// button with the mouse, focusing it). Space, Enter and the keypad's Enter press the focused
// button: it alone is the default button while it has the focus, and shows the default border.
class TWin32ButtonPeer final : public TWin32ChildPeer {
public:
    TWin32ButtonPeer(forms::TButton& button, forms::TControlPeer& parent);
    void Command(WORD code) override;

protected:
    bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    forms::TControl* FocusTarget() override { return &button_; }

private:
    forms::TButton& button_;
};

// A one-line edit with the sunken edge that scrolls its text sideways. It takes and shows
// whatever the user types or pastes; the edit reads it as Windows-1251 text, with "?" for each
// character the code page lacks (see ReadAsAnsi), as the Qt backend's field does. MSAA clients
// read it as editable text named and described by the caption beside it (forms::FieldName,
// forms::FieldDescription), as the Qt backend's field is: the system would name it after a
// static text before it in z-order, which the tab order leaves none of.
class TWin32EditPeer final : public TWin32ChildPeer, public TWin32AccessibleSource {
public:
    TWin32EditPeer(forms::TEdit& edit, forms::TControlPeer& parent);
    void SetText(const rtl::AnsiString& text) override;
    void Command(WORD code) override;

protected:
    bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    forms::TControl* FocusTarget() override { return &edit_; }
    LONG AccessibleRole() const override;
    bool AccessibleText(TAccessibleText kind, std::wstring& text) const override;

private:
    forms::TEdit& edit_;
    bool settingText_ = false;
};

// Static text: plain text ("&" shown as it is), never focused.
class TWin32StaticTextPeer final : public TWin32ChildPeer {
public:
    TWin32StaticTextPeer(forms::TStaticText& text, forms::TControlPeer& parent);
};

// An empty panel of the control's size.
class TWin32PanelPeer final : public TWin32ChildPeer {
public:
    explicit TWin32PanelPeer(forms::TControlPeer& parent);
    void SetText(const rtl::AnsiString&) override {}
    void SetFocus() override {}
};

} // namespace win32
