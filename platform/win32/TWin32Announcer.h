#pragma once

#include <string>

#include "Win32Window.h"

struct IAccPropServices;

namespace win32 {

// Says a sentence to screen readers without moving the focus, as Microsoft's accessibility
// guidance has a Win32 program announce a status ("A screen reader isn't announcing an update to
// a status string"): a static text control of its own, a child of the window it speaks for, of no
// size, never a Tab stop and never focused, named by the sentence (its window text) and annotated
// as a polite live region (LiveSetting = Polite through IAccPropServices::SetHwndProp); each
// sentence then raises EVENT_OBJECT_LIVEREGIONCHANGED on it, and where UI Automation has
// notifications (UiaRaiseNotificationEvent, Windows 10 1709 and later, looked up at run time) a
// notification with the sentence as well. Windows 7 has neither the live-region event, nor the
// LiveSetting property, nor notifications: there the sentence is the control's name, which a
// screen reader reads when it looks, and nothing is said unasked.
class TWin32Announcer final : public TWin32Window {
public:
    explicit TWin32Announcer(HWND parent);
    ~TWin32Announcer() override;

    // Names the control by text and tells screen readers to say it (the same text twice is said
    // twice).
    void Say(const std::wstring& text);

protected:
    bool HandleMessage(UINT, WPARAM, LPARAM, LRESULT&) override { return false; }

private:
    // Annotates the control as a live region, once, before its first event: COM and oleacc are
    // not loaded for a program whose commands are never run.
    void MarkLiveRegion();

    bool marked_ = false;
    IAccPropServices* annotations_ = nullptr; // kept to take the annotation off again
};

} // namespace win32
