#pragma once

#include "Win32Gdi.h"
#include "Win32Window.h"
#include "forms/TForm.h"
#include "forms/TPeer.h"

namespace win32 {

// A form's window: a top-level window of the outer size Width x Height at Left, Top, with the
// form's caption, background colour and font (which its controls take), and MAINICON as its big
// and small icon. Moves, resizes, state changes, activation and closing by the user go back to
// the form, which gives the focus back to its active control. The system's announcements of
// changed regional settings (WM_SETTINGCHANGE) and colours (WM_SYSCOLORCHANGE) go to the native
// application, whose host tells the forms and through them the charts; on
// a monitor of another resolution (WM_DPICHANGED) the form and its charts scale to it. The
// client area holds every control whatever the frame's thickness, also after the frame changes
// (new window metrics, a theme, desktop composition). A
// wheel turn that reaches the form goes to the chart under the pointer; deactivation ends a
// drag (the mouse capture) in any of its windows.
class TWin32FormPeer final : public TWin32Window, public forms::TFormPeer {
public:
    explicit TWin32FormPeer(forms::TForm& form);

    void SetBounds(int left, int top, int width, int height) override;
    void SetText(const rtl::AnsiString& text) override;
    void SetFocus() override;
    void SetColor(forms::TColor color) override;
    void SetFont(const forms::TFont& font) override;
    void SetTabOrder(const std::vector<forms::TControlPeer*>& order) override;
    void Show(forms::TWindowState state) override;
    void SetWindowState(forms::TWindowState state) override;
    void Hide() override;

protected:
    bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    // The messages by kind: the form's colours, the input it passes on, the focus it keeps, its
    // frame's size, place and life, and the system's settings.
    bool HandleColours(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
    bool HandleInput(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
    bool HandleFocus(UINT message, WPARAM wParam, LRESULT& result);
    bool HandleFrame(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
    void HandleSettingChange(WPARAM wParam, LPARAM lParam);
    // The form and its charts scaled to a resolution of dpi pixels per inch, its frame placed at
    // proposed (or, with none, kept at its top-left corner); nothing when it is the form's own.
    void ChangeResolution(int dpi, const RECT* proposed);
    // The size to answer WM_GETDPISCALEDSIZE with at dpi for a window of size pending: the
    // form's scaling by its text height, and room for every control in the frame of that
    // resolution. False when the form would not scale.
    bool ScaledSizeFor(int dpi, SIZE& pending) const;
    // The frame around the client area, as wide and high as it is together (while the window
    // changes resolution, the frame of the resolution it changes to).
    SIZE FrameSize() const;
    // The frame's thickness may have changed (the caption's height or the border's width, a
    // theme, desktop composition): the window grows again until its client area holds every
    // control.
    void FrameChanged();
    // A maximized or minimized window's bounds are those it is restored to: its placement's.
    void SetRestoreBounds(int left, int top, int width, int height);
    void ReportBounds();

    forms::TForm& form_;
    TGdiObject<HBRUSH> background_;
    TGdiObject<HFONT> font_;
    bool applying_ = false;
    int changingToDpi_ = 0; // during WM_DPICHANGED: the resolution the window changes to
};

// The form window that handle belongs to (a form itself or a window inside it), or nullptr.
TWin32FormPeer* FormPeerOf(HWND handle);

} // namespace win32
