#pragma once

#include <string>

#include "Win32Api.h"

namespace win32 {

enum class TAccessibleText { Name, Description, Value };

// What a window of ours says of itself to MSAA clients where the system's own object for its
// client area says too little (a chart has no class the system knows; an edit's name the system
// takes from a static text before it in z-order, which Form1's fields do not have).
class TWin32AccessibleSource {
public:
    // The window's role (ROLE_SYSTEM_...), 0 for the system object's.
    virtual LONG AccessibleRole() const = 0;
    // The text of that kind as it is now; false for the system object's.
    virtual bool AccessibleText(TAccessibleText kind, std::wstring& text) const = 0;

protected:
    ~TWin32AccessibleSource() = default;
};

// WM_GETOBJECT's answer for a window of ours that is a TWin32AccessibleSource: for OBJID_CLIENT,
// the system's own object for the window's client area with the source's role and texts over it;
// everything else (the location, navigation, the state, the parent) is the system object's. The
// source is found through the window table and read each time a client asks, so a client that
// keeps the object reads what is so now; once the window is gone, the object answers
// CO_E_OBJNOTCONNECTED. COM is set up on the window thread before the first object is handed out
// (UseComOnThisThread). Returns 0, the system's default answer, for other objects or where no
// object could be made.
LRESULT AnswerAccessibleObject(HWND window, WPARAM wParam, LPARAM lParam);

} // namespace win32
