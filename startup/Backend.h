#pragma once

// The native side the program starts on: the Windows API in the Windows build, Qt elsewhere.
// The start-up sequence itself (Program.cpp) is the same for both.
#if defined(_WIN32)
#include "win32/TWin32BackendScope.h"
#include "win32/TWin32NativeApplication.h"

namespace startup {
using TNativeApplication = win32::TWin32NativeApplication;
using TBackendScope = win32::TWin32BackendScope;
} // namespace startup
#else
#include "qt/TQtBackendScope.h"
#include "qt/TQtNativeApplication.h"

namespace startup {
using TNativeApplication = qt::TQtNativeApplication;
using TBackendScope = qt::TQtBackendScope;
} // namespace startup
#endif
