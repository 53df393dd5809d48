#pragma once

#include "TWin32PeerFactory.h"
#include "TWin32Screen.h"
#include "forms/TBackend.h"

namespace win32 {

// Installs the Windows backend of the component layer (peer factory, screen, font metrics) for
// its lifetime, restoring what was installed before. This header includes no <windows.h>.
class TWin32BackendScope {
public:
    TWin32BackendScope() : scope_({&peers_, &screen_, &fonts_}) {}

private:
    TWin32PeerFactory peers_;
    TWin32Screen screen_;
    TWin32FontMetrics fonts_;
    forms::TBackendScope scope_;
};

} // namespace win32
