#pragma once

#include "Win32Gdi.h"
#include "Win32Window.h"
#include "forms/TForm.h"
#include "forms/TPeer.h"

namespace win32 {

// A form's window: a top-level window of the outer size Width x Height at Left, Top, with the
// form's caption, background colour and font (which its controls take), and MAINICON as its big
// and small icon. Moves, resizes, state changes, activation and closing by the user go back to
// the form, which gives the focus back to its active control. The system's announcement of changed
// settings (WM_SETTINGCHANGE) goes to the application object, and on to the form's charts; on
// a monitor of another resolution (WM_DPICHANGED) the form and its charts scale to it. The
// client area holds every control whatever the frame's thickness. A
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
    // The frame around the client area, as wide and high as it is together.
    SIZE FrameSize() const;
    void ReportBounds();
    // Sends a message on to the chart windows among the form's children.
    void ForwardToCharts(UINT message, WPARAM wParam, LPARAM lParam);

    forms::TForm& form_;
    TGdiObject<HBRUSH> background_;
    forms::TColor color_ = forms::clBtnFace;
    TGdiObject<HFONT> font_;
    bool applying_ = false;
};

// The form window that handle belongs to (a form itself or a window inside it), or nullptr.
TWin32FormPeer* FormPeerOf(HWND handle);

} // namespace win32
