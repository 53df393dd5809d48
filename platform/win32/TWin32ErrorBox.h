#pragma once

#include <string>

#include "Win32Window.h"

namespace win32 {

// Whether the system's message box (MessageBoxW) shows text whole on the screen: measured in
// the box's font (the message font), no word is wider than two thirds of the work area and the
// text, wrapped at the narrowest width the box may give it, is no taller than two thirds of it.
bool SystemBoxShowsWhole(const std::wstring& text);

// The error box for a text the system's box would run off the screen with: the same caption,
// error icon, OK button and owner (disabled while it is up), Enter, Space and Escape closing it,
// the text wrapped inside long words in a read-only area that scrolls, the box within two thirds
// of the work area. Returns when the box is answered.
class TWin32ErrorBox final : public TWin32Window {
public:
    static void Show(HWND owner, const std::wstring& caption, const std::wstring& text);

protected:
    bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    TWin32ErrorBox() = default;
    ~TWin32ErrorBox() override = default;
    bool answered_ = false;
};

} // namespace win32
