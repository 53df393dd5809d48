#pragma once

// <windows.h> for this folder's Windows side, with no min/max macros and none of the rarely used
// headers.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
