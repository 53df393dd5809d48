#pragma once

#include <string>

#include "Win32Api.h"
#include "rtl/AnsiString.h"

namespace win32 {

// Whether the system's message box (MessageBoxW) owned by owner shows text whole on the screen:
// measured in the box's font (the message font), no word is wider than two thirds of the work
// area of the owner's monitor and the text, wrapped at the narrowest width the box may give it,
// is no taller than two thirds of it.
bool SystemBoxShowsWhole(HWND owner, const std::wstring& text);

// The error box for a text the system's box would run off the screen with: a dialog of the
// system's class from a template in memory, with the same caption, error icon, sound, OK button
// and owner (disabled while it is up; with none, the thread's windows) as the system's box,
// centred on the work area of the owner's monitor as that box is. The text is wrapped inside long
// words in a read-only area that scrolls when it is taller than the box may be; the area is a tab
// stop before OK, which has the default and the focus: Tab and Shift+Tab move between them, Enter
// answers OK wherever the focus is, Escape closes. Ctrl+C copies the box as the system's box
// copies itself (the text area's own selection, where it has one and the focus). Screen readers
// name the text area by textAreaName (a hidden label before it in the Tab order). Returns when
// the box is answered.
class TWin32ErrorBox final {
public:
    static void Show(HWND owner, const rtl::AnsiString& caption, const rtl::AnsiString& text,
                     const rtl::AnsiString& textAreaName);
};

} // namespace win32
