#pragma once

#include "TWin32PeerFactory.h"
#include "TWin32Screen.h"
#include "forms/TBackend.h"

namespace win32 {

// Installs the Windows backend of the component layer (peer factory, screen, font metrics) for
// its lifetime, restoring what was installed before. Registers the window classes of the forms
// and controls first, raising rtl::Exception when the system refuses one. This header includes
// no <windows.h>.
class TWin32BackendScope {
public:
    TWin32BackendScope();

private:
    TWin32PeerFactory peers_;
    TWin32Screen screen_;
    TWin32FontMetrics fonts_;
    forms::TBackendScope scope_;
};

} // namespace win32
