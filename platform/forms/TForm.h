#pragma once

#include <vector>

#include "TColor.h"
#include "TControl.h"
#include "TFont.h"
#include "TNotifyEvent.h"
#include "TPeer.h"
#include "TScreen.h"
#include "rtl/AnsiString.h"

namespace forms {

class TComponentClassRegistry;

// A top-level window. Left, Top, Width and Height are the outer frame's place and size on the
// screen; the controls placed on it are positioned in its client area. The form's window (its
// peer and the peers of all its controls) is created when the form is first shown.
class TForm : public TControl {
public:
    explicit TForm(TComponent* owner = nullptr);
    ~TForm() override;

    const rtl::AnsiString& Caption() const { return caption_; }
    void SetCaption(const rtl::AnsiString& caption);
    TColor Color() const { return color_; }
    void SetColor(TColor color);
    // The window's background in the new system colours (a system colour stands for another
    // RGB now), then the controls in the settings.
    void UserSettingsChanged(const TUserSettings& settings) override;
    // The window's font, which its controls use too; the window takes it when it is made, so it
    // is set before the form is first shown.
    TFont Font;
    // Kept for the description; the form has no creation handler whose timing it would decide.
    bool OldCreateOrder = false;
    // The screen resolution and the text height of Font that the positions are meant for; after
    // creation, those of the screen the form was scaled to.
    int PixelsPerInch() const { return pixelsPerInch_; }
    void SetPixelsPerInch(int ppi) { pixelsPerInch_ = ppi; }
    int TextHeight() const { return textHeight_; }
    void SetTextHeight(int height) { textHeight_ = height; }

    // How the window is shown: normal, maximized or minimized. The peer honours it when the
    // form is shown, and at once when it is changed while shown; the user's changes come back.
    TWindowState WindowState() const { return windowState_; }
    void SetWindowState(TWindowState state);

    // Creates the window, hidden, unless it exists (raising rtl::Exception when no backend is
    // installed; a window whose creation fails is destroyed again).
    void HandleNeeded();
    // Creates the window on first use (raising rtl::Exception when no backend is installed;
    // a window whose creation fails is destroyed again) and shows it in WindowState.
    void Show();
    // Hides the window and runs OnClose; nothing happens when it is not shown.
    void Close();
    bool Visible() const { return visible_; }
    // Run after the window has been closed, by Close or by the user; then the application is
    // told, which ends its event loop when the main form is closed.
    TNotifyEvent OnClose;

    // The control that has (or, before the window exists, will get) the keyboard focus.
    TControl* ActiveControl() const { return activeControl_; }
    void SetActiveControl(TControl* control);
    // The controls that Tab moves through, in order: those that can take the focus and are tab
    // stops, by ascending TabOrder (ties in placement order), depth first.
    std::vector<TControl*> TabSequence();

    // Scaling on creation. The positions are meant for a screen of PixelsPerInch where Font has
    // a text height of TextHeight. On a screen of another resolution the font height is scaled
    // by screenPpi / PixelsPerInch; then, if the font's text height (measured by metrics) now
    // differs from TextHeight, the position and size of every control, and the form's size,
    // are scaled by (new text height) / TextHeight. PixelsPerInch and TextHeight then describe
    // the new screen. On a screen of PixelsPerInch nothing changes. A form whose window exists
    // gives it the new font.
    void ScaleForScreen(int screenPpi, const TFontMetrics& metrics);
    // Scales the form's size and every control's position and size by m / d.
    void ScaleBy(int m, int d);
    // How far the controls reach in the client area: the rightmost right edge and the lowest
    // bottom edge of the form's own controls (0 where they reach no further).
    struct TExtent {
        int Right = 0;
        int Bottom = 0;
    };
    TExtent ControlsExtent() const;
    // ScaleForScreen for a form whose window moves to a screen of another resolution: the font
    // and the controls scale the same way, but the form's frame is left where it is for the
    // caller to place once (a window system offers the rectangle for the new resolution).
    // Returns the form's outer size as ScaleForScreen would make it.
    struct TSize {
        int Width = 0;
        int Height = 0;
    };
    TSize ScaleContentsForScreen(int screenPpi, const TFontMetrics& metrics);
    // What ScaleForScreen would make of the form on a screen of screenPpi, the form unchanged:
    // its outer size and how far its controls would reach.
    struct TScreenScale {
        TSize Size;
        TExtent Controls;
        int M = 1; // the factor M / D of every position and size
        int D = 1;
    };
    TScreenScale ScaleForScreenOf(int screenPpi, const TFontMetrics& metrics) const;
    // Moves the form just enough for its frame to lie whole inside area; a form larger than the
    // area keeps its top-left corner inside. A form that fits where it is, or an unknown area,
    // moves nothing.
    void KeepInside(const TScreenArea& area);

    // Called by the peer, through the exception barrier.
    // The window became the active one (or, itself, got the keyboard focus): the focus goes on to
    // ActiveControl, the first control of the tab sequence until one has had it. A minimized
    // window takes the focus into a control only once it is restored while active.
    void PeerActivated();
    void PeerDeactivated();
    void PeerClosed();
    void PeerBoundsChanged(int left, int top, int width, int height);
    void PeerWindowStateChanged(TWindowState state);

    // Kept up to date by the controls.
    void FocusMovedTo(TControl* control) { activeControl_ = control; }
    void ControlRemoved(TControl& control);

private:
    TFormPeer* FormPeer() const { return static_cast<TFormPeer*>(Peer()); }
    void CreateWindow(TPeerFactory& factory);
    void Closed();
    // Gives ActiveControl the focus, unless the window is minimized.
    void FocusActiveControl();

    rtl::AnsiString caption_;
    TColor color_ = clBtnFace;
    int pixelsPerInch_ = 96;
    int textHeight_ = 13;
    TWindowState windowState_ = wsNormal;
    bool visible_ = false;
    bool active_ = false;
    TControl* activeControl_ = nullptr;
};

// Registers TForm with its published properties (a form is made through its own class, never
// by name).
void RegisterForm(TComponentClassRegistry& registry);

} // namespace forms
