#include "TWin32ControlPeers.h"

#include <oleacc.h>

#include "Win32AnsiText.h"
#include "forms/FieldName.h"
#include "rtl/Exception.h"

namespace win32 {

HWND HandleOf(forms::TControlPeer& parent) {
    // A cross-cast from the peer interface to the window base; it gives nullptr for a peer that is
    // not a TWin32Window, which throws just as a window not yet created does.
    auto* window = dynamic_cast<TWin32Window*>(&parent);
    if (window == nullptr || window->Handle() == nullptr) throw rtl::Exception("A control's parent has no window");
    return window->Handle();
}

void TWin32ChildPeer::CreateChild(DWORD exStyle, const wchar_t* className, DWORD style, forms::TControlPeer& parent) {
    const HWND parentHandle = HandleOf(parent);
    CreateControl(exStyle, className, style | WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, parentHandle);
    // The child borrows the parent's font handle and does not own it, so that font must live as
    // long as the child uses it.
    SendMessageW(Handle(), WM_SETFONT, static_cast<WPARAM>(SendMessageW(parentHandle, WM_GETFONT, 0, 0)), FALSE);
}

void TWin32ChildPeer::CreateOwnChild(const wchar_t* className, DWORD style, forms::TControlPeer& parent) {
    CreateOwn(0, className, style | WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, HandleOf(parent));
}

void TWin32ChildPeer::SetBounds(int left, int top, int width, int height) {
    MoveWindow(Handle(), left, top, width, height, TRUE);
}

void TWin32ChildPeer::SetText(const rtl::AnsiString& text) { SetWindowTextW(Handle(), WideFromAnsi(text).c_str()); }

void TWin32ChildPeer::SetFocus() { ::SetFocus(Handle()); }

bool TWin32ChildPeer::HandleMessage(UINT message, WPARAM, LPARAM, LRESULT&) {
    if (message == WM_SETFOCUS) {
        if (forms::TControl* control = FocusTarget()) control->PeerFocused();
    }
    return false;
}

TWin32ButtonPeer::TWin32ButtonPeer(forms::TButton& button, forms::TControlPeer& parent) : button_(button) {
    CreateChild(0, L"BUTTON", BS_PUSHBUTTON, parent);
}

void TWin32ButtonPeer::Command(WORD code) {
    if (code == BN_CLICKED) button_.Click();
}

bool TWin32ButtonPeer::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    if (message == BM_CLICK) {
        button_.Click();
        result = 0;
        return true;
    }
    // The window has no default button of its own: the focused button is the one Enter presses,
    // which the dialog manager does for the control that says it is the default push button. So
    // a button is the default while it has the focus and only then, and shows the default border
    // then, as the dialog manager shows a dialog's: whatever moved the focus (Tab, a click, an
    // activation, the code).
    const auto typeFor = [](bool focused) -> DWORD { return focused ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON; };
    switch (message) {
    case WM_GETDLGCODE: {
        const LRESULT code = DefaultProc(Handle(), message, wParam, lParam) & ~(DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON);
        result = code | (GetFocus() == Handle() ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON);
        return true;
    }
    case BM_SETSTYLE:
        // The dialog manager restyles buttons for a dialog's own default button (Wine's, on Tab,
        // takes the border from every button that says it is the default, the one it has just
        // focused included, for the button DM_GETDEFID names, of which the form has none): the
        // type follows the focus whoever asks.
        result = DefaultProc(Handle(), message, (wParam & ~BS_TYPEMASK) | typeFor(GetFocus() == Handle()), lParam);
        return true;
    case WM_SETFOCUS:
    case WM_KILLFOCUS: {
        const auto style = static_cast<DWORD>(GetWindowLongPtrW(Handle(), GWL_STYLE));
        const DWORD type = typeFor(message == WM_SETFOCUS);
        if ((style & BS_TYPEMASK) != type) DefaultProc(Handle(), BM_SETSTYLE, (style & 0xFFFF & ~BS_TYPEMASK) | type, TRUE);
        break;
    }
    default:
        break;
    }
    return TWin32ChildPeer::HandleMessage(message, wParam, lParam, result);
}

TWin32EditPeer::TWin32EditPeer(forms::TEdit& edit, forms::TControlPeer& parent) : edit_(edit) {
    CreateChild(WS_EX_CLIENTEDGE, L"EDIT", ES_LEFT | ES_AUTOHSCROLL, parent);
    // The field takes any length (an edit control drops what goes beyond 32,767 characters of a
    // paste otherwise, without a sign); the conversion's rules then decide about a long text.
    SendMessageW(Handle(), EM_SETLIMITTEXT, 0, 0);
}

void TWin32EditPeer::SetText(const rtl::AnsiString& text) {
    // SetWindowTextW makes the edit send EN_CHANGE before it returns; the flag lets Command tell
    // the program's own change from the user's.
    settingText_ = true;
    TWin32ChildPeer::SetText(text);
    settingText_ = false;
}

void TWin32EditPeer::Command(WORD code) {
    if (code != EN_CHANGE || settingText_) return;
    const int length = GetWindowTextLengthW(Handle());
    // One more for the terminating null, which GetWindowTextW writes but does not count: for
    // "abc", length is 3, the buffer 4, copied 3. The resize then drops the null, and leaves an
    // empty string when nothing was copied.
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const int copied = GetWindowTextW(Handle(), text.data(), length + 1);
    text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
    edit_.PeerTextChanged(ReadAsAnsi(text));
}

bool TWin32EditPeer::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    if (message == WM_GETOBJECT) {
        result = AnswerAccessibleObject(Handle(), wParam, lParam);
        return result != 0;
    }
    return TWin32ChildPeer::HandleMessage(message, wParam, lParam, result);
}

LONG TWin32EditPeer::AccessibleRole() const { return ROLE_SYSTEM_TEXT; }

bool TWin32EditPeer::AccessibleText(TAccessibleText kind, std::wstring& text) const {
    // The caption beside the field as it is now; the value is the system's reading of the text.
    switch (kind) {
    case TAccessibleText::Name: text = WideFromAnsi(forms::FieldName(edit_)); return true;
    case TAccessibleText::Description: text = WideFromAnsi(forms::FieldDescription(edit_)); return true;
    case TAccessibleText::Value: return false;
    }
    return false;
}

TWin32StaticTextPeer::TWin32StaticTextPeer(forms::TStaticText&, forms::TControlPeer& parent) {
    CreateChild(0, L"STATIC", SS_LEFTNOWORDWRAP | SS_NOPREFIX, parent);
}

TWin32PanelPeer::TWin32PanelPeer(forms::TControlPeer& parent) { CreateOwnChild(PanelClassName, 0, parent); }

} // namespace win32
