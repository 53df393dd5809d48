#pragma once

// The one place that includes <windows.h>, with the settings every file of this folder wants:
// no min/max macros, none of the rarely used headers.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
// The core's font charsets carry the system's names (ANSI_CHARSET, DEFAULT_CHARSET ...), which
// <wingdi.h> makes macros of the same values: the core's declarations come first, before the
// macros exist.
#include "forms/TFont.h"

#include <windows.h>

// This folder calls the wide-character functions by their own names (CreateWindowExW,
// DrawTextW); the generic names, macros of <windows.h>, would rename the core's methods of the
// same names (TForm::CreateWindow, TChartCanvas::DrawText) in every file that includes both.
#undef CreateWindow
#undef DrawText
