#include "TWin32BackendScope.h"

#include "Win32Gdi.h"
#include "Win32Window.h"

namespace win32 {

TWin32BackendScope::TWin32BackendScope() : scope_({&peers_, &screen_, &fonts_}) {
    // Here rather than when the first window is made, so that start-up reports a refusal with the
    // other failures of the platform's start; should it throw, the members put back the backend
    // that was installed before.
    RegisterClasses();
    // The system colours, for the forms and the charts alike (again at WM_SYSCOLORCHANGE).
    ReadSystemColors();
}

} // namespace win32
