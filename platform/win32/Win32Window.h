#pragma once

#include "Win32Api.h"

namespace win32 {

// A window of ours. Every message of every such window passes WindowProc, which runs it inside
// the exception barrier (application::ExceptionBarrier), whether the window is of one of our classes or
// a system control (button, edit, static) whose procedure WindowProc takes over and calls after
// its own handling.
class TWin32Window {
public:
    TWin32Window() = default;
    TWin32Window(const TWin32Window&) = delete;
    TWin32Window& operator=(const TWin32Window&) = delete;

    HWND Handle() const { return handle_; }
    // The window of ours that handle belongs to, or nullptr.
    static TWin32Window* FromHandle(HWND handle);

protected:
    // Destroys the window; its messages from then on no longer reach the object.
    virtual ~TWin32Window();

    // Creates a window of one of the classes RegisterClass made.
    void CreateOwn(DWORD exStyle, const wchar_t* className, DWORD style, HWND parent);
    // Creates a system control and passes its messages through WindowProc first.
    void CreateControl(DWORD exStyle, const wchar_t* className, DWORD style, HWND parent);

    // Handles one message; true with result set when the message is done, false to let the
    // window's own procedure (or DefWindowProcW) handle it. Runs inside application::ExceptionBarrier.
    virtual bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) = 0;
    // The window's own procedure (a system control's) or DefWindowProcW.
    LRESULT DefaultProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) const;

private:
    friend LRESULT CALLBACK WindowProc(HWND, UINT, WPARAM, LPARAM);

    // The window is ours from now on / no longer.
    void Attach(HWND handle);
    // Attach for a window just made, which is destroyed should that fail.
    void AttachMade(HWND handle);
    void Detach();

    HWND handle_ = nullptr;
    WNDPROC controlProc_ = nullptr;
};

// The window procedure of all our windows: no exception ever leaves it.
LRESULT CALLBACK WindowProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam);

// The window classes of this backend, registered once per process.
inline constexpr const wchar_t* FormClassName = L"PlotForm";
inline constexpr const wchar_t* ChartClassName = L"PlotChart";
inline constexpr const wchar_t* PanelClassName = L"PlotPanel";
void RegisterClasses();
// The big and small icons of the forms' windows, each form's from its creation on; taken over
// (destroyed when replaced). Null for none: the windows then go without an icon.
void SetFormIcons(HICON big, HICON little);

// The program's module (the executable).
HINSTANCE Instance();

} // namespace win32
