// Linked into every program of the Windows build (as object code, so the linker cannot drop it).
// The conversion needs the x87 unit at 64-bit precision; what a process starts with is up to the
// system (whose own default is 53-bit) and to the C run-time's start-up code.

#include "PlatformFpu.h"

namespace {

// Priority 101, the first that programs may use: before the constructors of every other
// static object, so none of them converts a number with the system's precision.
__attribute__((constructor(101))) void SetFpuAtStartup() { os::SetPlatformFpuControlWord(); }

} // namespace
