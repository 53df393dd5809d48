#pragma once

#include <memory>
#include <vector>

#include "TColor.h"
#include "TFont.h"
#include "rtl/AnsiString.h"

namespace forms {

class TButton;
class TControl;
class TEdit;
class TForm;
class TStaticText;

enum TWindowState { wsNormal, wsMinimized, wsMaximized };

// The native side of one control: a window of the backend that mirrors the control's state. The
// control owns its peer and calls these whenever its state changes; the peer reports user input
// back to the control through application::ExceptionBarrier. A peer never outlives its control, and the peers
// of a control's children are destroyed before its own.
class TControlPeer {
public:
    virtual ~TControlPeer() = default;
    // Position and size in the parent's client area (for a form: the outer frame on the screen).
    virtual void SetBounds(int left, int top, int width, int height) = 0;
    // The caption of a button or static text, the text of an edit, the title of a form.
    virtual void SetText(const rtl::AnsiString& text) = 0;
    // Gives the keyboard focus to this control's window.
    virtual void SetFocus() = 0;
};

// The native side of a form: a top-level window.
class TFormPeer : public TControlPeer {
public:
    virtual void SetColor(TColor color) = 0;
    // The font of the window and, by inheritance, of its controls.
    virtual void SetFont(const TFont& font) = 0;
    // The order in which Tab moves the focus: the peers of the focusable controls.
    virtual void SetTabOrder(const std::vector<TControlPeer*>& order) = 0;
    virtual void Show(TWindowState state) = 0;
    virtual void SetWindowState(TWindowState state) = 0;
    // Hides the window (the form has been closed).
    virtual void Hide() = 0;
};

// Creates the peers; a backend (Qt, or a native Win32 one) implements this. Each child peer is
// created inside the peer of its parent.
class TPeerFactory {
public:
    virtual std::unique_ptr<TFormPeer> CreateFormPeer(TForm& form) = 0;
    virtual std::unique_ptr<TControlPeer> CreateButtonPeer(TButton& button, TControlPeer& parent) = 0;
    virtual std::unique_ptr<TControlPeer> CreateEditPeer(TEdit& edit, TControlPeer& parent) = 0;
    virtual std::unique_ptr<TControlPeer> CreateStaticTextPeer(TStaticText& text, TControlPeer& parent) = 0;
    // A plain panel of the control's size, for controls that draw nothing of their own yet.
    virtual std::unique_ptr<TControlPeer> CreatePanelPeer(TControl& control, TControlPeer& parent) = 0;

protected:
    ~TPeerFactory() = default;
};

} // namespace forms
