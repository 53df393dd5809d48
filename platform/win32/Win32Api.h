#pragma once

// The one place that includes <windows.h>, with the settings every file of this folder wants:
// no min/max macros, none of the rarely used headers.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
