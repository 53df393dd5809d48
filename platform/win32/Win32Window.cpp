#include "Win32Window.h"

#include <cwchar>
#include <unordered_map>

#include <commctrl.h>

#include "application/ExceptionBarrier.h"
#include "rtl/Exception.h"

namespace win32 {
namespace {

// A window being created announces itself before CreateWindowExW returns (WM_NCCREATE and the
// messages before it): it is handed over here, for the one thread that creates windows.
thread_local TWin32Window* creating = nullptr;

// The icons the forms' class shows, owned here from SetFormIcons on.
struct TFormIcons {
    HICON Big = nullptr;
    HICON Small = nullptr;
};

TFormIcons& FormIcons() {
    static TFormIcons icons;
    return icons;
}

void RegisterOne(const wchar_t* name, UINT style, HBRUSH background) {
    WNDCLASSEXW windowClass = {};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = style;
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = Instance();
    windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    windowClass.hbrBackground = background;
    windowClass.lpszClassName = name;
    if (RegisterClassExW(&windowClass) == 0 && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
        throw rtl::Exception("Cannot register a window class");
}

} // namespace

HINSTANCE Instance() { return GetModuleHandleW(nullptr); }

void SetFormIcons(HICON big, HICON little) {
    TFormIcons& icons = FormIcons();
    if (icons.Big != nullptr) DestroyIcon(icons.Big);
    if (icons.Small != nullptr) DestroyIcon(icons.Small);
    icons = {big, little};
}

void RegisterClasses() {
    static const bool registered = [] {
        // Common controls 6 (the manifest asks for them) draw the buttons and edits; the bar
        // classes hold the tooltip the chart's readout shows in.
        INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_STANDARD_CLASSES | ICC_BAR_CLASSES};
        InitCommonControlsEx(&controls);
        RegisterOne(FormClassName, 0, nullptr); // the form erases its own background
        // The chart paints every pixel: no background, and no repaint of all on resize. A double
        // click fits the chart's view to its points again.
        RegisterOne(ChartClassName, CS_DBLCLKS, nullptr);
        RegisterOne(PanelClassName, 0, GetSysColorBrush(COLOR_BTNFACE));
        return true;
    }();
    (void)registered;
}

namespace {

// Our windows by handle. Nothing is read from a window itself to find its object: the thread
// also owns windows that are not ours (an input method's, a text service's) whose user data is
// their own, and a message may name any window.
std::unordered_map<HWND, TWin32Window*>& OurWindows() {
    static std::unordered_map<HWND, TWin32Window*> windows;
    return windows;
}

} // namespace

TWin32Window* TWin32Window::FromHandle(HWND handle) {
    if (handle == nullptr) return nullptr;
    const auto& windows = OurWindows();
    const auto found = windows.find(handle);
    return found != windows.end() ? found->second : nullptr;
}

void TWin32Window::Attach(HWND handle) {
    OurWindows()[handle] = this;
    handle_ = handle;
}

void TWin32Window::AttachMade(HWND handle) {
    try {
        Attach(handle);
    } catch (...) {
        DestroyWindow(handle); // no window stays behind that nothing of ours would destroy
        throw;
    }
}

void TWin32Window::Detach() {
    if (handle_ == nullptr) return;
    auto& windows = OurWindows();
    if (const auto found = windows.find(handle_); found != windows.end() && found->second == this) windows.erase(found);
}

TWin32Window::~TWin32Window() {
    if (handle_ == nullptr) return;
    // Cut the window from the object first: its last messages must not reach a half-destroyed one.
    Detach();
    if (controlProc_ != nullptr) SetWindowLongPtrW(handle_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(controlProc_));
    DestroyWindow(handle_);
}

void TWin32Window::CreateOwn(DWORD exStyle, const wchar_t* className, DWORD style, HWND parent) {
    RegisterClasses();
    creating = this;
    const HWND handle = CreateWindowExW(exStyle, className, L"", style, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                                        CW_USEDEFAULT, parent, nullptr, Instance(), nullptr);
    creating = nullptr;
    if (handle == nullptr) throw rtl::Exception("Cannot create a window");
    AttachMade(handle);
    if (std::wcscmp(className, FormClassName) == 0) {
        // The class is the forms' own: its icons are the application's, or none.
        SetClassLongPtrW(handle, GCLP_HICON, reinterpret_cast<LONG_PTR>(FormIcons().Big));
        SetClassLongPtrW(handle, GCLP_HICONSM, reinterpret_cast<LONG_PTR>(FormIcons().Small));
    }
}

void TWin32Window::CreateControl(DWORD exStyle, const wchar_t* className, DWORD style, HWND parent) {
    RegisterClasses();
    const HWND handle = CreateWindowExW(exStyle, className, L"", style, 0, 0, 0, 0, parent, nullptr, Instance(), nullptr);
    if (handle == nullptr) throw rtl::Exception("Cannot create a control");
    AttachMade(handle);
    controlProc_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(handle, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&WindowProc)));
}

LRESULT TWin32Window::DefaultProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) const {
    if (controlProc_ != nullptr) return CallWindowProcW(controlProc_, handle, message, wParam, lParam);
    return DefWindowProcW(handle, message, wParam, lParam);
}

LRESULT CALLBACK WindowProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    TWin32Window* window = TWin32Window::FromHandle(handle);
    if (window == nullptr && creating != nullptr) {
        window = creating;
        creating = nullptr;
        // The table may have no room for one more window; nothing is thrown into the system.
        // The window's messages then go to DefWindowProcW until CreateOwn attaches it (or fails
        // in its own code).
        try {
            window->Attach(handle);
        } catch (...) {
            window = nullptr;
        }
    }
    if (window == nullptr) return DefWindowProcW(handle, message, wParam, lParam);
    LRESULT result = 0;
    // A message whose handling failed is done with: the window's own procedure must not act on
    // it as well (a BM_CLICK whose OnClick failed would click the button a second time).
    bool handled = true;
    application::ExceptionBarrier([&] { handled = window->HandleMessage(message, wParam, lParam, result); });
    // The object may have gone while its message was handled (a command closed the form).
    window = TWin32Window::FromHandle(handle);
    if (!handled) {
        result = window != nullptr ? window->DefaultProc(handle, message, wParam, lParam)
                                   : DefWindowProcW(handle, message, wParam, lParam);
    }
    // The handle is the system's again (a parent destroyed it with itself): it may come back
    // as another window's.
    if (message == WM_NCDESTROY && window != nullptr) {
        window->Detach();
        window->handle_ = nullptr;
    }
    return result;
}

} // namespace win32
